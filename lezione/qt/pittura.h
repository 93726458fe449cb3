#pragma once

// The lesson's drawings (lezione/disegno.h) painted with QPainter: the one
// renderer of the desktop, so the window's figures and the handout's are
// the same strokes. The drawing's unit is a pixel at 96 dpi; it is scaled
// into the rectangle it is given, its proportions kept.

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace ambivolta::lezione {

struct Disegno;

// The colours of a drawing: the ink of wires, outlines and texts, the
// accent of the currents' arrows and of what a plot marks, and the grid's.
struct Colori {
  QColor inchiostro;
  QColor accento;
  QColor griglia;
};

// The black of paper with a blue accent, for the handout.
Colori ColoriDellaCarta();

// What d covers, in its own unit: its box and every text as wide as
// carattere's family writes it, so that a label longer in one language
// than the drawing's room stays whole.
QRectF Estensione(const Disegno& d, const QFont& carattere);

// Paints d into dove, all it covers (Estensione) centred and as large as
// fits, its texts in carattere's family at the drawing's own sizes.
void Dipingi(QPainter& p, const Disegno& d, const QRectF& dove, const Colori& colori,
             const QFont& carattere);

}  // namespace ambivolta::lezione
