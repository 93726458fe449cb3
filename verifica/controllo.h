#pragma once

// Whether a teacher's values make a variant that the sheet and the key can
// show, and that the window shows the same when they are typed into it;
// and, for values that do, whether the variant is still like the drawn
// ones.

#include <string>
#include <string_view>
#include <vector>

#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The values' solution, or why they cannot make a variant:
//   - a resistance below the window's floor of 0.1 ohm (kPavimento);
//   - a value with more than two decimals, which the sheet's boxes would
//     show rounded, so that the key would not follow the sheet;
//   - a value or an answer (Ie, Ve, Re, I3, E3, I1, I2) beyond the display
//     limit, which a box cannot show.
// The message, in lingua with its separator (SeparatoreDi), names the variant
// ("Fila B") and the quantity.
Esito<Soluzione> Controlla(const Valori& v, char lettera, const Lingua& lingua = Italiano());

// The same checks, the message opening with dove ("--valori: la resistenza
// R2 deve essere almeno 0,1 Ω."): the lesson's circuit (lezione/).
Esito<Soluzione> ControllaValori(const Valori& v, std::string_view dove,
                                 const Lingua& lingua = Italiano());

// The lesson's circuit from a text "E1:E2:R1:R2:R3" (its --valori, its
// page's ?valori=): read as LeggiValori reads a circuit, then held to
// ControllaValori's limits. The values, or the first fault's message, opening
// with dove.
Esito<Valori> LeggiCircuito(std::string_view testo, std::string_view dove,
                            const Lingua& lingua = Italiano());

// A warning about a variant of the teacher's own values: the variant is
// made as they are (it is the teacher's choice), but it is not like the
// drawn ones.
struct Avviso {
  char lettera = 'A';     // the variant's row
  std::string messaggio;  // "Fila B: ...", in lingua
  friend bool operator==(const Avviso&, const Avviso&) = default;
};

// The warnings of the variants that Genera made for richiesta, of the
// teacher's values only, in the order of the variants, at most two each:
//   - the currents against their arrows are not the test's (those that the
//     seed's shape makes flow against them in every drawn variant); in the
//     power balance, whose sheet asks it, the generators that absorb power;
//   - answers of the request's method outside the drawn ones' range, in
//     the order of the method's lines (procedimento.h): those of the seven
//     (Ie ... I2) that its key writes outside kRispostaMin..kRispostaMax in
//     magnitude, the drawing's own range, and any other line of its key
//     beyond the display limit, which the key would write as "OL" (the
//     power balance's PE1 = E1 · I1, the meshes' determinants): a line the
//     method's key does not write is never warned about.
// Their numbers with separatore, as the test's (SeparatoreDellaVerifica);
// empty, the language's.
std::vector<Avviso> Avvisi(const Richiesta& richiesta, const std::vector<Fila>& file,
                           const Lingua& lingua = Italiano(), std::string_view separatore = {});

}  // namespace ambivolta::verifica
