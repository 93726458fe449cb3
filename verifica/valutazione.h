#pragma once

// Which typed answers to the steps of a solution are right: one rule for
// every place that grades a student (the Moodle file's answers, the
// practice page). Standard library only.
//
// For each step three values in hundredths are right:
//   - the window's: the model's answer (binary doubles, operation by
//     operation) rounded only in the writing, as the key writes it;
//   - the exact one: the step's exact value from the five values, as
//     decimals, rounded as the school rounds (half up, a tie away from
//     zero);
//   - the calculator's: the value of a student who rounds every earlier
//     step the same way and works each step exactly on those rounded
//     decimals, as a calculator does (8 - 1.5 * (-6.67) = 18.005 -> 18.01);
// the last two only when they have the window's sign (positive, negative,
// or both zero), so that a wrong sign is never right. Right is every number
// from half a hundredth below the smallest to half a hundredth above the
// largest, both ends included.
//
// How data flows: the known values by name (Noto: the five values, as the
// decimals they stand for) and the steps with their formulas as the sheet
// writes them (Passo) go into GiustePassi with the window's values of the
// steps; each formula is worked exactly (frazione.h) over the known values
// and the earlier steps, exact or rounded. RisposteGiuste is that for a
// method's lines (procedimento.h), Thévenin's seven steps among them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "verifica/frazione.h"
#include "verifica/passi.h"
#include "verifica/procedimento.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// What is right for one step.
struct Giuste {
  std::string_view simbolo;   // "Ie", as in Passi()
  std::int32_t finestra = 0;  // the window's value, hundredths: the key's number
  std::optional<std::int32_t> esatta;        // the exact value, half up; none beyond the limit
  std::optional<std::int32_t> calcolatrice;  // the calculator's, half up
  bool esattaGiusta = false;                 // it has the window's sign, so it counts
  bool calcolatriceGiusta = false;           // the same
  // The interval of right answers, both ends included, in thousandths.
  std::int64_t minimo = 0;
  std::int64_t massimo = 0;
  // The interval as one centre and absolute tolerance, in thousandths.
  std::int64_t Centro() const noexcept { return (minimo + massimo) / 2; }
  std::int64_t Tolleranza() const noexcept { return (massimo - minimo) / 2; }
};

// The steps' values worked exactly over dati, each step's formula (the
// text after its " = ") over the known values and the earlier steps: the
// earlier steps exact, or (arrotonda) each rounded half up to hundredths as
// a calculator student writes it down. None for a step without an exact
// result, and for every step that uses it.
std::vector<std::optional<Frazione>> Catena(std::span<const Noto> dati,
                                            std::span<const Passo> passi, bool arrotonda);

// What is right for each step of passi, from dati and finestra, the
// window's value of each step (a value beyond the display limit taken at
// the limit, NaN as 0).
std::vector<Giuste> GiustePassi(std::span<const Noto> dati, std::span<const Passo> passi,
                                std::span<const double> finestra);

// The five values of a variant by name, E1 ... R3, each as the decimal it
// stands for (a value with no such decimal left out).
std::vector<Noto> DatiDi(const Valori& v);

// What is right for each line of a method (procedimento.h), in the order of
// s.passi, from the window's values s.risultati: GiustePassi over the
// method's own lines, in its own order.
std::vector<Giuste> RisposteGiuste(const Procedimento& s);

// The method's lines as the calculator student works them, each rounded
// half up to hundredths; NaN for a line without one, and every line after.
std::vector<double> RigheArrotondate(const Procedimento& s);

// The seven answers of the calculator student, each rounded half up to
// hundredths; NaN for a step without one, and for every step after it.
Soluzione PassiArrotondati(const Valori& v);

// What is right for each of the seven quantities, in the order of Passi()
// (Ie, Ve, Re, I3, E3, I1, I2), with s the window's solution of v.
std::array<Giuste, 7> RisposteGiuste(const Valori& v, const Soluzione& s);

// Whether a number the student typed (already read) is right: within the
// interval, ends included. NaN is never right.
bool Giusta(const Giuste& g, double risposta) noexcept;

// A number of thousandths as Cloze writes it, with the point and no
// trailing zeros: 4765 -> "4.765", -50 -> "-0.05", 2000 -> "2".
std::string TestoMillesimi(std::int64_t k);

}  // namespace ambivolta::verifica
