#pragma once

// The lesson's two plots, drawn once (lezione/disegno.h) for the page, the
// desktop and the handout:
//
//   - the load's power against its resistance, P3(R3) = R3 Ve^2 / (Re +
//     R3)^2, with today's R3 and the maximum P3max at R3 = Re marked;
//   - the equivalent generator's characteristic V = Ve - Re I with the load
//     line V = R3 I, crossing at the working point (I3, E3).
//
// Each has its axes with their quantities and units, ticks at round values
// written with the language's separator, and a name and a text for a
// screen reader that say the maximum and the present point in words. The
// curves are the model's (model/metodi.h); nothing is worked again here.
// Standard library only.

#include <string>
#include <string_view>
#include <vector>

#include "lezione/disegno.h"
#include "model/lingua.h"
#include "model/metodi.h"

namespace ambivolta::lezione {

Disegno GraficoPotenza(const Metodi& m, std::string_view separatore,
                       const Lingua& lingua = Italiano());

Disegno GraficoCaratteristica(const Metodi& m, std::string_view separatore,
                              const Lingua& lingua = Italiano());

// The ticks of an axis from lo to hi (lo <= 0 <= hi): about five at
// multiples of 1, 2 or 5 times a power of ten, each with its value and its
// text (exact: the multiple's digits with the separator put in, "0,25",
// "1500", "-2"). A range narrower than a millionth, or none, is 0 to 1.
struct Tacca {
  double valore;
  std::string testo;
};
std::vector<Tacca> Tacche(double lo, double hi, std::string_view separatore);

}  // namespace ambivolta::lezione
