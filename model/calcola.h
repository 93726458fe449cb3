#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/caselle.h"
#include "model/circuito.h"
#include "model/soluzione.h"

namespace ambivolta {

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
