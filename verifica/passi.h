#pragma once

// The seven steps of the solution as the sheet asks them and the key works
// them: each with its symbol, its unit, what it is in words, and its
// formula exactly as the window's explanation writes it (the seven formula
// lines of forma::TestoSpiegazione):
//
//   1. Ie = (E1 - E2) / (R1 + R2)   A
//   2. Ve = E1 - R1 * Ie            V
//   3. Re = (R1 * R2) / (R1 + R2)   ohm
//   4. I3 = Ve / (Re + R3)          A
//   5. E3 = R3 * I3                 V
//   6. I1 = (E1 - E3) / R1          A
//   7. I2 = (E2 - E3) / R2          A

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/testo_valore.h"
#include "verifica/formula.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

inline constexpr std::string_view kVolt = "V";
inline constexpr std::string_view kAmpere = "A";
inline constexpr std::string_view kOhm = "\u03A9";
inline constexpr std::string_view kWatt = "W";

struct Passo {
  std::string_view simbolo;      // "Ie"
  std::string_view unita;        // kAmpere
  // "la corrente nella maglia dei due generatori", Italian: the sheet looks
  // it up in the test's language (Tr).
  std::string_view descrizione;
  std::string formula;           // "Ie = (E1 - E2) / (R1 + R2)"
  // Its place among the sheet's questions, from 1; 0 for a line only the
  // key works (procedimento.h).
  int domanda = 0;
};

// The seven steps, in their order.
const std::array<Passo, 7>& Passi();

// The step's index, 0 for Ie to 6 for I2; 7 for no step.
std::size_t IndicePasso(std::string_view simbolo);

// The formula's right-hand side, after its " = ": "(E1 - E2) / (R1 + R2)".
inline std::string_view Espressione(const Passo& passo) { return Espressione(passo.formula); }

// The value of a symbol of the formulas: one of the five parameters or one
// of the seven answers.
double ValoreDi(std::string_view simbolo, const Valori& v, const Soluzione& s);

// The unit of a symbol: V for E1, E2, E3, Ve; ohm for R1, R2, R3, Re; A for
// the currents.
std::string_view UnitaDi(std::string_view simbolo);

// The step worked three ways, with value texts (hundredths, the separator),
// a negative number in brackets:
//   "Ie = (E1 - E2) / (R1 + R2) = (24 - 12) / (2 + 4) = 2 A".
// The result is the model's answer rounded only in the writing; the numbers
// put in for earlier answers are their value texts too.
std::string Svolgimento(const Passo& passo, const Valori& v, const Soluzione& s,
                        std::string_view separatore);

// A number put into a formula: its value text, in brackets when negative;
// the limit's text for none.
std::string NumeroInFormula(std::optional<double> x, std::string_view separatore);

// Any line worked three ways, as Svolgimento: its formula, the formula with
// each symbol's value put in (numero(simbolo), an std::optional<double>),
// and the result with the unit.
template <class Numero>
std::string Riga(const Passo& passo, double risultato, const Numero& numero,
                 std::string_view separatore) {
  std::string testo(passo.formula);
  const std::string_view espressione = Espressione(passo.formula);
  // "R3max = Re = 1,38 Ω": a line that only names an earlier one shows its
  // number once.
  std::size_t lettere = 0;
  while (lettere < espressione.size() && ParteSimbolo(espressione[lettere])) ++lettere;
  if (espressione.empty() || lettere < espressione.size() || !InizioSimbolo(espressione[0])) {
    testo.append(" = ");
    testo.append(ConNumeri(espressione, [&](std::string_view simbolo) {
      return NumeroInFormula(numero(simbolo), separatore);
    }));
  }
  testo.append(" = ");
  testo.append(TestoValore(risultato, separatore).value_or(std::string(kFuoriScala)));
  if (!passo.unita.empty()) testo.append(" ").append(passo.unita);
  return testo;
}

}  // namespace ambivolta::verifica
