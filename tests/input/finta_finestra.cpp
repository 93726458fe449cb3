/*
 * Keeps the box texts in an array indexed by Casella; Calcola counts its run, then has the model's
 * solver write its texts through Testo.
 */
#include "finta_finestra.h"

#include "model/calcola.h"

using namespace ambivolta;

std::string FintaFinestra::LeggiTesto(Casella casella) const {
  return testi_[static_cast<std::size_t>(casella)];
}

std::string& FintaFinestra::Testo(Casella casella) {
  return testi_[static_cast<std::size_t>(casella)];
}

void FintaFinestra::Calcola() {
  ++calcoli;
  ambivolta::Calcola(c_, separatore_, [this](const Scrittura& s) { Testo(s.casella) = s.testo; });
}
