/*
 * Keeps the boxes of a window in memory: each has a text, a selection between two ends, and a
 * record of what the last refresh wrote. Typing and pasting both go through Sostituisci and change
 * the text alone; passing the new text on to the circuit is left to the caller.
 */
#include "finestra_finta.h"

#include <algorithm>

namespace ambivolta::prova {

void FinestraFinta::Calcola() {
  ++calcoli_;
  scritture_.clear();
  ambivolta::Calcola(c_, separatore_, [this](const Scrittura& s) {
    scritture_.push_back(s);
    Stato& stato = StatoDi(s.casella);
    stato.testo = s.testo;
    stato.cursore = stato.ancora = stato.testo.size();
    stato.scritto = s.testo;
    // Kept beside the text because the text alone cannot tell whether the quantity has moved since
    // this write.
    stato.valore = Quantita(c_, s.casella);
  });
}

void FinestraFinta::Sostituisci(Stato& stato, std::string_view testo) {
  // The selection may run backwards: ancora 5 and cursore 2 replace bytes 2 to 4.
  const std::size_t da = std::min(stato.ancora, stato.cursore);
  const std::size_t a = std::max(stato.ancora, stato.cursore);
  stato.testo.replace(da, a - da, testo);
  stato.cursore = stato.ancora = da + testo.size();
}

bool FinestraFinta::Ricevi(Casella casella, std::int16_t KeyAscii) {
  Stato& stato = StatoDi(casella);
  if (KeyAscii == 8) {
    if (stato.ancora == stato.cursore) {
      if (stato.cursore == 0) return false;
      // Backspace without a selection first selects the byte before the cursor, so that the
      // replacement below deletes it.
      --stato.ancora;
    }
    Sostituisci(stato, "");
    return true;
  }
  if (KeyAscii >= 32 && KeyAscii < 127) {
    const char carattere = static_cast<char>(KeyAscii);
    Sostituisci(stato, std::string_view(&carattere, 1));
    return true;
  }
  return false;
}

void FinestraFinta::Incolla(Casella casella, std::string_view testo) {
  Sostituisci(StatoDi(casella), testo);
}

void FinestraFinta::Seleziona(Casella casella, std::size_t ancora, std::size_t cursore) {
  Stato& stato = StatoDi(casella);
  // Both ends stay within the text, since std::string::replace throws when it starts past the end.
  stato.ancora = std::min(ancora, stato.testo.size());
  stato.cursore = std::min(cursore, stato.testo.size());
}

}  // namespace ambivolta::prova
