#pragma once

#include <QWidget>

namespace ambivolta {

// The thirteen wires Line1 ... Line13 of the description (forma::Fili),
// drawn straight onto the window's background, behind every panel: the top
// and bottom wires, the short wires that join the four branches to them,
// and the two slanted strokes across them. Solid, forma::kSpessoreFilo
// pixels wide, in the window-text colour. Takes no input.
class Schema : public QWidget {
 public:
  explicit Schema(QWidget* form);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace ambivolta
