#pragma once

// The nine value boxes of the schematic, each named after the control that
// shows it, and what the rest of the system needs to know of each: its name,
// the symbol of its quantity, whether the user sets it, whether it is a
// resistance, and the names of its two step buttons.

#include <array>
#include <string_view>

namespace ambivolta {

// The nine value boxes, in the order in which Calcola rewrites them.
enum class Casella { TxE1, TxE2, TxE3, TxR1, TxR2, TxR3, TxI1, TxI2, TxI3 };

inline constexpr std::array<Casella, 9> kOrdineAggiornamento = {
    Casella::TxE1, Casella::TxE2, Casella::TxE3, Casella::TxR1, Casella::TxR2,
    Casella::TxR3, Casella::TxI1, Casella::TxI2, Casella::TxI3};

// The five input boxes, those of the parameters, in the same order: each
// has a key handler, a change handler and a "+" and a "-" button.
inline constexpr std::array<Casella, 5> kIngressi = {Casella::TxE1, Casella::TxE2, Casella::TxR1,
                                                     Casella::TxR2, Casella::TxR3};

// The four display boxes, those of the results, in the same order.
inline constexpr std::array<Casella, 4> kRisultati = {Casella::TxE3, Casella::TxI1, Casella::TxI2,
                                                      Casella::TxI3};

// "TxE1" ... "TxI3": the name of the box's control in the window.
constexpr std::string_view NomeCasella(Casella casella) noexcept {
  switch (casella) {
    case Casella::TxE1: return "TxE1";
    case Casella::TxE2: return "TxE2";
    case Casella::TxE3: return "TxE3";
    case Casella::TxR1: return "TxR1";
    case Casella::TxR2: return "TxR2";
    case Casella::TxR3: return "TxR3";
    case Casella::TxI1: return "TxI1";
    case Casella::TxI2: return "TxI2";
    case Casella::TxI3: return "TxI3";
  }
  return {};
}

// The symbol of the box's quantity: "E1" ... "I3".
constexpr std::string_view Simbolo(Casella casella) noexcept {
  return NomeCasella(casella).substr(2);
}

// R1, R2 or R3: never left below kPavimento, and "-" has no key for it.
constexpr bool Resistenza(Casella casella) noexcept {
  return casella == Casella::TxR1 || casella == Casella::TxR2 || casella == Casella::TxR3;
}

// One of the five input boxes.
constexpr bool Ingresso(Casella casella) noexcept {
  return casella == Casella::TxE1 || casella == Casella::TxE2 || Resistenza(casella);
}

// The name of an input box's step button: the "+" ("BtE1p") when su, else
// the "-" ("BtE1m"). Empty for the four display boxes.
constexpr std::string_view NomePasso(Casella casella, bool su) noexcept {
  switch (casella) {
    case Casella::TxE1: return su ? "BtE1p" : "BtE1m";
    case Casella::TxE2: return su ? "BtE2p" : "BtE2m";
    case Casella::TxR1: return su ? "BtR1p" : "BtR1m";
    case Casella::TxR2: return su ? "BtR2p" : "BtR2m";
    case Casella::TxR3: return su ? "BtR3p" : "BtR3m";
    default: return {};
  }
}

}  // namespace ambivolta
