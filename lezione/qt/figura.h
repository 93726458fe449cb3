#pragma once

// One of the lesson's drawings in the window: painted from the core's
// primitives (pittura.h) in the desktop theme's colours, as large as the
// section's width allows with its proportions kept; a Tab stop that a
// screen reader meets as a picture (role Graphic), named and described
// with the core's own words.

#include <QRectF>
#include <QWidget>

#include "lezione/disegno.h"

class QPainter;

namespace ambivolta::lezione {

// The keyboard's focus on w: a frame inside its edge in the theme's
// highlight, on the drawings and on the blocks of text alike.
void CorniceDiFuoco(QPainter& p, const QWidget& w);

class Figura : public QWidget {
  Q_OBJECT

 public:
  explicit Figura(QWidget* genitore = nullptr);

  void Imposta(Disegno disegno);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int larghezza) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Disegno disegno_;
  QRectF estensione_;  // what it covers, labels included (pittura.h)
};

}  // namespace ambivolta::lezione
