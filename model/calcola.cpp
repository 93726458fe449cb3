/*
 * Solves the circuit, stores the results in it and reports every box's new text through a
 * callback. The refresh can also run alone, without solving.
 */
#include "model/calcola.h"

#include "model/testo_valore.h"

namespace ambivolta {

double Quantita(const Circuito& c, Casella casella) noexcept {
  switch (casella) {
    case Casella::TxE1: return c.E1;
    case Casella::TxE2: return c.E2;
    case Casella::TxE3: return c.E3;
    case Casella::TxR1: return c.R1;
    case Casella::TxR2: return c.R2;
    case Casella::TxR3: return c.R3;
    case Casella::TxI1: return c.I1;
    case Casella::TxI2: return c.I2;
    case Casella::TxI3: return c.I3;
  }
  return 0;
}

void Aggiorna(const Circuito& c, std::string_view separatore, const Ricevitore& ricevitore) {
  // One write, its text rebuilt in place for each box.
  Scrittura s{Casella::TxE1, {}, false};
  for (const Casella casella : kOrdineAggiornamento) {
    s.casella = casella;
    // When ScriviValore returns false the quantity has no value text, and the mark replaces
    // whatever s.testo holds.
    s.fuoriScala = !ScriviValore(Quantita(c, casella), separatore, s.testo);
    if (s.fuoriScala) s.testo = kFuoriScala;
    // s is reused for the next box, so a receiver that keeps the text must copy it.
    ricevitore(s);
  }
}

Soluzione Calcola(Circuito& c, std::string_view separatore, const Ricevitore& ricevitore) {
  const Soluzione s = Risolvi(c.E1, c.E2, c.R1, c.R2, c.R3);
  // Stored before the refresh, which reads all nine quantities from c.
  c.E3 = s.E3;
  c.I1 = s.I1;
  c.I2 = s.I2;
  c.I3 = s.I3;
  Aggiorna(c, separatore, ricevitore);
  return s;
}

}  // namespace ambivolta
