#pragma once

// Whether a teacher's values make a variant that the sheet and the key can
// show, and that the window shows the same when they are typed into it.

#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The values' solution, or why they cannot make a variant:
//   - a resistance below the window's floor of 0.1 ohm (kPavimento);
//   - a value with more than two decimals, which the sheet's boxes would
//     show rounded, so that the key would not follow the sheet;
//   - a value or an answer (Ie, Ve, Re, I3, E3, I1, I2) beyond the display
//     limit, which a box cannot show.
// The message, in Italian with the decimal comma, names the variant
// ("Fila B") and the quantity.
Esito<Soluzione> Controlla(const Valori& v, char lettera);

}  // namespace ambivolta::verifica
