/*
 * Strokes the described wires, converted from twips to pixels, at each repaint of a form-sized
 * widget.
 */
#include "window/qt/schema.h"

#include <QPainter>

#include "window/forma.h"
#include "window/qt/twip.h"

namespace ambivolta {

Schema::Schema(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("Schema"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Starting at the form's origin lets wire coordinates, given for the form, serve here without an
  // offset.
  setGeometry(RettangoloTwip(0, 0, forma::kLarghezzaForm, forma::kAltezzaForm));
}

void Schema::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), forma::kSpessoreFilo, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  for (const forma::Filo& f : forma::Fili())
    p.drawLine(PuntoTwip(f.x1, f.y1), PuntoTwip(f.x2, f.y2));
}

}  // namespace ambivolta
