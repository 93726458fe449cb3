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
#include <span>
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

// A symbol of a formula and the value it stands for.
struct Simbolo {
  std::string_view nome;  // "E1", "I1\u2032", "R2\u2225R3"
  double valore;
};

// A line worked three ways, in its three parts: the formula as given
// ("E3 = R3 * I3"), the same with each symbol's value text put in, a
// negative one in brackets ("20 * 4,76"), and the result's value text.
struct Svolto {
  std::string formula;
  std::string numeri;
  std::string valore;
  // "E3 = R3 * I3 = 20 * 4,76 = 95,24 V": the three parts, then the unit;
  // the numbers only once when they are the value ("I1 = Ia = 2,38 A").
  std::string Testo(std::string_view unita) const;
};

// Any formula "symbol = expression" worked with the given symbols: in the
// expression every symbol of the table (the longest first, so "Da" before
// "D" and "I1\u2032" before "I1", and only where no letter, digit or prime
// goes on) is replaced by its value text, every other character kept; the
// result is valore, rounded only in the writing. Beyond the display limit a
// value is the overload mark.
Svolto SvolgiFormula(std::string_view formula, std::span<const Simbolo> simboli, double valore,
                     std::string_view separatore);

// The step worked three ways, with value texts (hundredths, the separator),
// a negative number in brackets:
//   "Ie = (E1 - E2) / (R1 + R2) = (24 - 12) / (2 + 4) = 2 A".
// The result is the model's answer rounded only in the writing; the numbers
// put in for earlier answers are their value texts too.
std::string Svolgimento(const Passo& passo, const Valori& v, const Soluzione& s,
                        std::string_view separatore);


}  // namespace ambivolta::verifica
