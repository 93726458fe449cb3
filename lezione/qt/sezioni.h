#pragma once

// The lesson's sections in the window, one under the other in the
// window's scroll area: each its title, its worked lines as text that a
// keyboard reaches and a screen reader reads, and its drawings (the
// partial and equivalent circuits, the plots), each named and described
// with the core's words. Written again, all at once, for every change of
// the circuit.

#include <string_view>
#include <vector>

#include <QWidget>

#include "verifica/verifica.h"

namespace ambivolta::lezione {

class Sezioni : public QWidget {
 public:
  explicit Sezioni(QWidget* genitore = nullptr);

  // Every section for these values, in the window's language.
  void Aggiorna(const verifica::Valori& valori, std::string_view separatore);
};

}  // namespace ambivolta::lezione
