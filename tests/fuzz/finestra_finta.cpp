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
  });
}

void FinestraFinta::Sostituisci(Stato& stato, std::string_view testo) {
  const std::size_t da = std::min(stato.ancora, stato.cursore);
  const std::size_t a = std::max(stato.ancora, stato.cursore);
  stato.testo.replace(da, a - da, testo);
  stato.cursore = stato.ancora = da + testo.size();
}

void FinestraFinta::Ricevi(Casella casella, std::int16_t KeyAscii) {
  Stato& stato = StatoDi(casella);
  if (KeyAscii == 8) {
    if (stato.ancora == stato.cursore && stato.cursore > 0) --stato.ancora;
    Sostituisci(stato, "");
  } else if (KeyAscii >= 32 && KeyAscii < 127) {
    const char carattere = static_cast<char>(KeyAscii);
    Sostituisci(stato, std::string_view(&carattere, 1));
  }
}

void FinestraFinta::Incolla(Casella casella, std::string_view testo) {
  Sostituisci(StatoDi(casella), testo);
}

void FinestraFinta::Seleziona(Casella casella, std::size_t ancora, std::size_t cursore) {
  Stato& stato = StatoDi(casella);
  stato.ancora = std::min(ancora, stato.testo.size());
  stato.cursore = std::min(cursore, stato.testo.size());
}

}  // namespace ambivolta::prova
