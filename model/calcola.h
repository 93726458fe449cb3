#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/circuito.h"
#include "model/soluzione.h"

namespace ambivolta {

// The nine value boxes, in the order in which Calcola rewrites them.
enum class Casella { TxE1, TxE2, TxE3, TxR1, TxR2, TxR3, TxI1, TxI2, TxI3 };

inline constexpr std::array<Casella, 9> kOrdineAggiornamento = {
    Casella::TxE1, Casella::TxE2, Casella::TxE3, Casella::TxR1, Casella::TxR2,
    Casella::TxR3, Casella::TxI1, Casella::TxI2, Casella::TxI3};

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

// The quantity that a box shows.
double Quantita(const Circuito& c, Casella casella) noexcept;

// One write of the refresh: the box, its new text, and whether that text is
// the overload mark because the quantity has no value text.
struct Scrittura {
  Casella casella;
  std::string testo;
  bool fuoriScala;
};

using Ricevitore = std::function<void(const Scrittura&)>;

// Solves the circuit from E1, E2, R1, R2, R3 as they stand, stores E3, I1,
// I2, I3, then hands all nine value texts to the receiver, in the order of
// kOrdineAggiornamento, written with the given decimal separator. Returns
// the solution with its intermediates.
Soluzione Calcola(Circuito& c, std::string_view separatore, const Ricevitore& ricevitore);

// The refresh alone: the nine writes for the circuit as it stands.
void Aggiorna(const Circuito& c, std::string_view separatore, const Ricevitore& ricevitore);

}  // namespace ambivolta
