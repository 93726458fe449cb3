#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/comandi.h"
#include "model/calcola.h"
#include "model/circuito.h"

namespace ambivolta::sostegno {

// The fake window of the input tests and of the fuzz targets, without a
// toolkit: nine one-line boxes, each with its text, cursor and selection,
// that take keys and pastes as a line edit does. Calcola runs the model's
// Calcola and writes the nine texts; like a line edit given a new text, a
// box then has its cursor at the end and nothing selected. It also keeps,
// for each box, the text it wrote and the quantity it wrote it for.
class FinestraFinta : public Finestra {
 public:
  FinestraFinta(Circuito& circuito, std::string separatore)
      : c_(circuito), separatore_(std::move(separatore)) {}

  std::string LeggiTesto(Casella casella) const override { return StatoDi(casella).testo; }
  std::string_view Separatore() const override { return separatore_; }
  void Calcola() override;

  // The box takes the code as the key handler left it: a character (the
  // code's 16-bit unit, written in UTF-8) enters at the cursor, over the
  // selection; Backspace deletes the selection, or else the byte before the
  // cursor; 0, Enter and the other control codes change nothing.
  // Whether that was an edit, after which the window runs the box's change
  // handler: a character, and a Backspace that deleted something.
  bool Ricevi(Casella casella, std::int16_t KeyAscii);
  // The toolkit's own editing: any bytes at the cursor, over the selection,
  // without a key press. An edit, as a line edit's insert() is.
  void Incolla(Casella casella, std::string_view testo);
  // Selects from ancora to cursore, both cut to the length of the text.
  void Seleziona(Casella casella, std::size_t ancora, std::size_t cursore);

  const std::string& Testo(Casella casella) const { return StatoDi(casella).testo; }
  int Calcoli() const { return calcoli_; }
  // What the last Calcola wrote into the box, and the quantity it was for.
  const std::string& Scritto(Casella casella) const { return StatoDi(casella).scritto; }
  double ValoreScritto(Casella casella) const { return StatoDi(casella).valore; }
  // The writes of the last Calcola, in their order.
  const std::vector<Scrittura>& UltimeScritture() const { return scritture_; }

 private:
  struct Stato {
    std::string testo;
    std::size_t cursore = 0;
    std::size_t ancora = 0;  // the other end of the selection
    std::string scritto;
    double valore = 0;
  };
  Stato& StatoDi(Casella casella) { return caselle_[static_cast<std::size_t>(casella)]; }
  const Stato& StatoDi(Casella casella) const {
    return caselle_[static_cast<std::size_t>(casella)];
  }
  // The selection, or the empty span at the cursor, gives way to testo.
  static void Sostituisci(Stato& stato, std::string_view testo);

  Circuito& c_;
  std::string separatore_;
  std::array<Stato, 9> caselle_{};
  std::vector<Scrittura> scritture_;
  int calcoli_ = 0;
};

}  // namespace ambivolta::sostegno
