/*
 * Turns a drawing's list of elements into strokes and texts at the size it is given. Estensione
 * finds the area covered; Dipingi maps that area into the target and paints the elements in list
 * order, so a later one lies over an earlier one. Both size and anchor texts through Faccia and
 * Inizio, so a change there affects measuring and painting together.
 */
#include "lezione/qt/pittura.h"

#include <algorithm>
#include <variant>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "lezione/disegno.h"

namespace ambivolta::lezione {

namespace {

QPointF P(const Punto& p) { return {p.x, p.y}; }

QPen Penna(Tratto tratto, const Colori& c) {
  // Filo, Asse, Curva and Secondo adjust this pen and keep its flat ends; the other three replace
  // it and take QPen's default square ends.
  QPen penna(c.inchiostro, 1.5);
  penna.setCapStyle(Qt::FlatCap);
  switch (tratto) {
    case Tratto::Filo: break;
    case Tratto::Sottile: penna = QPen(c.griglia, 0.75); break;
    case Tratto::Asse: penna.setWidthF(1.25); break;
    case Tratto::Curva: penna.setWidthF(2.5); break;
    case Tratto::Secondo:
      penna.setWidthF(2);
      penna.setStyle(Qt::DashLine);
      break;
    case Tratto::Evidenza: penna = QPen(c.accento, 2); break;
    case Tratto::Corrente: penna = QPen(c.accento, 1.5); break;
  }
  return penna;
}

// A text's face at its size, in the drawing's unit (a pixel at 96 dpi, the
// device's when painting).
QFont Faccia(const QFont& carattere, const Testo& t, double punti) {
  QFont f(carattere);
  f.setPointSizeF(t.corpo * punti);
  f.setBold(t.grassetto);
  return f;
}

// The left end of a text on its baseline.
double Inizio(const Testo& t, double largo) {
  // With x at 100 and a width of 40 the text starts at 80 for Centro, at 60 for Fine, and at 100
  // otherwise.
  if (t.ancora == Ancora::Centro) return t.punto.x - largo / 2;
  if (t.ancora == Ancora::Fine) return t.punto.x - largo;
  return t.punto.x;
}

}  // namespace

QRectF Estensione(const Disegno& d, const QFont& carattere) {
  QRectF tutto(0, 0, d.larghezza, d.altezza);
  for (const Elemento& e : d.elementi) {
    const auto* t = std::get_if<Testo>(&e);
    if (!t) continue;
    // Measured at 96 dpi, the drawing's unit.
    const QFontMetricsF m(Faccia(carattere, *t, 0.75));
    const QString testo = QString::fromStdString(t->testo);
    const double largo = m.horizontalAdvance(testo);
    // The area grows to hold each text, with 1 to spare at either side: a text 50 wide that ends
    // at x 30 starts at -20, so the left edge moves to -21.
    tutto |=
        QRectF(Inizio(*t, largo) - 1, t->punto.y - m.ascent(), largo + 2, m.ascent() + m.descent());
  }
  return tutto;
}

Colori ColoriDellaCarta() { return {QColor(0, 0, 0), QColor(0, 70, 170), QColor(170, 170, 170)}; }

void Dipingi(QPainter& p, const Disegno& d, const QRectF& dove, const Colori& colori,
             const QFont& carattere) {
  const QRectF tutto = Estensione(d, carattere);
  if (tutto.width() <= 0 || tutto.height() <= 0) return;
  const double scala = std::min(dove.width() / tutto.width(), dove.height() / tutto.height());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // These transforms act on a point from the last to the first: the extent's corner goes to 0,
  // then comes the scale, then the place in dove. An extent of 600 by 200 in a target of 300 by
  // 300 gets scale 0.5 and starts 100 down.
  p.translate(dove.x() + (dove.width() - tutto.width() * scala) / 2,
              dove.y() + (dove.height() - tutto.height() * scala) / 2);
  p.scale(scala, scala);
  p.translate(-tutto.topLeft());
  // The drawing's text sizes are pixels at 96 dpi: in the device's points.
  const double punti = 72.0 / std::max(1, p.device()->logicalDpiY());
  for (const Elemento& e : d.elementi) {
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, Linea>) {
            p.setPen(Penna(x.tratto, colori));
            p.drawLine(P(x.da), P(x.a));
          } else if constexpr (std::is_same_v<T, Polilinea>) {
            QPolygonF poligono;
            for (const Punto& q : x.punti) poligono << P(q);
            p.setPen(Penna(x.tratto, colori));
            // The brush stays from one element to the next; without this a closed outline would be
            // filled with the colour of an arrowhead painted before it.
            p.setBrush(Qt::NoBrush);
            if (x.chiusa)
              p.drawPolygon(poligono);
            else
              p.drawPolyline(poligono);
          } else if constexpr (std::is_same_v<T, Cerchio>) {
            const QPen penna = Penna(x.tratto, colori);
            p.setPen(penna);
            p.setBrush(x.pieno ? QBrush(penna.color()) : QBrush(Qt::NoBrush));
            p.drawEllipse(P(x.centro), x.raggio, x.raggio);
          } else if constexpr (std::is_same_v<T, Testo>) {
            const QFont f = Faccia(carattere, x, punti);
            p.setFont(f);
            p.setPen(colori.inchiostro);
            const QString testo = QString::fromStdString(x.testo);
            const double largo = QFontMetricsF(f, p.device()).horizontalAdvance(testo);
            p.drawText(QPointF(Inizio(x, largo), x.punto.y), testo);
          } else {
            // The arrow, the one kind left: a new kind of element needs a branch of its own before
            // this one.
            const QPen penna = Penna(x.tratto, colori);
            p.setPen(penna);
            p.drawLine(P(x.da), P(x.a));
            const Punta t = PuntaDi(x);
            p.setBrush(penna.color());
            // An outline would make the head larger than the triangle PuntaDi gives.
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF{P(t.punta), P(t.sinistra), P(t.destra)});
          }
        },
        e);
  }
  p.restore();
}

}  // namespace ambivolta::lezione
