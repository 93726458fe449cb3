#pragma once

#include <array>
#include <cstddef>

#include "model/calcola.h"
#include "window/forma.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ambivolta {

class Disco;
class Pannello;

// The "+" and "-" buttons of one input box.
struct TastiPasso {
  QPushButton* piu = nullptr;
  QPushButton* meno = nullptr;
};

// Every control of the window as built from its description, by what it is
// for. The arrays are indexed by the Casella of the quantity (Indice): the
// panel of E1, its label, its box, its step buttons. The four display
// boxes have no step buttons, and only the generator panels a disc.
struct Controlli {
  std::array<Pannello*, 9> pannelli{};
  std::array<Disco*, 9> dischi{};
  std::array<QLabel*, 9> etichette{};
  std::array<QLineEdit*, 9> caselle{};
  std::array<TastiPasso, 9> passi{};
  QPushButton* Bt = nullptr;
  QPlainTextEdit* Tx = nullptr;

  static constexpr std::size_t Indice(Casella casella) noexcept {
    return static_cast<std::size_t>(casella);
  }

  QLineEdit* Box(Casella casella) const noexcept { return caselle[Indice(casella)]; }
  // The "+" (verso +1) or "-" (verso -1) of an input box.
  QPushButton* Passo(Casella casella, int verso) const noexcept {
    return verso > 0 ? passi[Indice(casella)].piu : passi[Indice(casella)].meno;
  }

  // The control built from this entry of forma::Controlli().
  QWidget* Di(const forma::Controllo& c) const noexcept;
};

// Builds every control of the description on the form, back to front as
// listed there (the panels Picture1 ... Picture9, inside each the disc, the
// label, the box and the buttons, then Bt and, in front of all, Tx), each
// with the properties described. Tx is hidden, the value boxes hold
// "Text1" until the first refresh.
Controlli CostruisciControlli(QWidget& form);

}  // namespace ambivolta
