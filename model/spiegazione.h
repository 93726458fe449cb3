#pragma once

#include <string>
#include <string_view>

#include "model/calcola.h"
#include "model/circuito.h"
#include "model/lingua.h"
#include "model/soluzione.h"

namespace ambivolta {

// A double in full, for explanations (never for the value boxes): fifteen
// significant digits, correctly rounded, trailing zeros dropped, with the
// given decimal separator; an exponent only where the plain form would need
// more than fifteen digits ("1,38777878078145e-16"). -0 is written "0";
// infinities and NaN in words, in the given language.
std::string TestoEsteso(double x, std::string_view separatore, const Lingua& lingua = Italiano());

// What a box's tooltip and accessible description say, in the given
// language (Italian unless told): what the
// quantity is, its unrounded value, and for E3, I1, I2, I3 the formula of its
// step with the numbers of the last solution filled in, e.g.
//   "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76190476190476".
// A box that shows the overload mark also says that the value lies beyond
// what the box can show, the display limit written with the separator
// ("da -21474836,48 a 21474836,47").
// c and s are the circuit and the solution of the same run of Calcola; an
// input box's explanation reads only its own parameter from c, so it may be
// written for the parameter as it stands before the next Calcola.
std::string Spiegazione(Casella casella, const Circuito& c, const Soluzione& s,
                        std::string_view separatore, const Lingua& lingua = Italiano());

// "forza elettromotrice del generatore 1" ... "corrente nel carico", in
// Italian (translated by Spiegazione).
std::string_view Descrizione(Casella casella) noexcept;

}  // namespace ambivolta
