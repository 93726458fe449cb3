/*
 * Imitates the editing of nine text boxes in memory. Typing, Backspace and pasting all end in
 * Sostituisci, which replaces the selected bytes and leaves the cursor after the new text. Calcola
 * runs the model, overwrites the boxes through a callback and records each write. Edits do not
 * start a calculation; the caller does that.
 */
#include "sostegno/finestra_finta.h"

#include <algorithm>

namespace ambivolta::sostegno {

void FinestraFinta::Calcola() {
  ++calcoli_;
  scritture_.clear();
  // The qualified name reaches the model's function, which the member of the same name hides.
  ambivolta::Calcola(c_, separatore_, [this](const Scrittura& s) {
    scritture_.push_back(s);
    Stato& stato = StatoDi(s.casella);
    stato.testo = s.testo;
    stato.cursore = stato.ancora = stato.testo.size();
    stato.scritto = s.testo;
    stato.valore = Quantita(c_, s.casella);
  });
}

void FinestraFinta::Sostituisci(Stato& stato, std::string_view testo) {
  // A selection can be made backwards, so the anchor may lie after the cursor.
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
      // Moving the anchor back one byte turns the empty span into a one-byte selection to delete.
      // The test for 0 above keeps the unsigned position from wrapping.
      --stato.ancora;
    }
    Sostituisci(stato, "");
    return true;
  }
  // The code as a 16-bit unit, as a line edit takes it; control codes type
  // nothing, a lone surrogate half types U+FFFD.
  char32_t unita = static_cast<char16_t>(KeyAscii);
  if (unita < 32 || unita == 127) return false;
  if (unita >= 0xD800 && unita <= 0xDFFF) unita = 0xFFFD;
  std::string carattere;  // UTF-8
  if (unita < 0x80) {
    carattere.push_back(static_cast<char>(unita));
  } else if (unita < 0x800) {
    // For example, 0xE9 becomes the two bytes 0xC3 0xA9.
    carattere.push_back(static_cast<char>(0xC0 | (unita >> 6)));
    carattere.push_back(static_cast<char>(0x80 | (unita & 0x3F)));
  } else {
    carattere.push_back(static_cast<char>(0xE0 | (unita >> 12)));
    carattere.push_back(static_cast<char>(0x80 | ((unita >> 6) & 0x3F)));
    carattere.push_back(static_cast<char>(0x80 | (unita & 0x3F)));
  }
  Sostituisci(stato, carattere);
  return true;
}

void FinestraFinta::Incolla(Casella casella, std::string_view testo) {
  Sostituisci(StatoDi(casella), testo);
}

void FinestraFinta::Seleziona(Casella casella, std::size_t ancora, std::size_t cursore) {
  Stato& stato = StatoDi(casella);
  stato.ancora = std::min(ancora, stato.testo.size());
  stato.cursore = std::min(cursore, stato.testo.size());
}

}  // namespace ambivolta::sostegno
