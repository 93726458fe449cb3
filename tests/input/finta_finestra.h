#pragma once

#include <array>
#include <string>

#include "input/comandi.h"
#include "model/circuito.h"

// A window without widgets: nine box texts that the change handlers read and
// that Calcola rewrites, with the value texts of the model, as the real
// window does.
class FintaFinestra : public ambivolta::Finestra {
 public:
  FintaFinestra(ambivolta::Circuito& circuito, std::string separatore)
      : c_(circuito), separatore_(std::move(separatore)) {}

  std::string LeggiTesto(ambivolta::Casella casella) const override;
  std::string_view Separatore() const override { return separatore_; }
  void Calcola() override;

  // The text of a box, for the toolkit's own editing (typing, pasting);
  // whoever edits it runs the box's change handler.
  std::string& Testo(ambivolta::Casella casella);

  // Runs of Calcola so far.
  int calcoli = 0;

 private:
  ambivolta::Circuito& c_;
  std::string separatore_;
  std::array<std::string, 9> testi_;
};
