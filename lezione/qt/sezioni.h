#pragma once

// The lesson's sections in the window, one under the other in the
// window's scroll area: each its title, its texts (paragraphs, equations
// and worked lines, a run of them one block of text that the keyboard
// reaches and a screen reader reads, every number in it as text) and its
// drawings (figura.h: the partial and equivalent circuits, the plots),
// each a Tab stop named and described with the core's words. Written again,
// all at once, for every change of the circuit: the widgets stay, their
// texts and drawings change, so the focus and the scroll stay where they
// are.

#include <string_view>
#include <vector>

#include <QWidget>

#include "lezione/lezione.h"
#include "verifica/verifica.h"

class QLabel;
class QVBoxLayout;

namespace ambivolta::lezione {

class Figura;

class Sezioni : public QWidget {
 public:
  explicit Sezioni(QWidget* genitore = nullptr);

  // Every section for these values, in the window's language.
  void Aggiorna(const verifica::Valori& valori, std::string_view separatore);

 private:
  // One section's widgets: its title, then its blocks of text and its
  // drawings in their order.
  struct Vista {
    QWidget* riquadro = nullptr;
    QLabel* titolo = nullptr;
    QVBoxLayout* corpo = nullptr;
    std::vector<QWidget*> pezzi;
  };
  void Riempi(Vista& vista, const Sezione& sezione);

  QLabel* circuito_ = nullptr;
  std::vector<Vista> viste_;
};

// The texts of a section as the window shows them: each run of paragraphs,
// equations and worked lines one block, a line each; a drawing ends a run.
// The handout lays out the same blocks.
std::vector<std::string> Blocchi(const Sezione& sezione);

}  // namespace ambivolta::lezione
