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

}  // namespace

Colori ColoriDellaCarta() { return {QColor(0, 0, 0), QColor(0, 70, 170), QColor(170, 170, 170)}; }

void Dipingi(QPainter& p, const Disegno& d, const QRectF& dove, const Colori& colori,
             const QFont& carattere) {
  if (d.larghezza <= 0 || d.altezza <= 0) return;
  const double scala = std::min(dove.width() / d.larghezza, dove.height() / d.altezza);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(dove.x() + (dove.width() - d.larghezza * scala) / 2,
              dove.y() + (dove.height() - d.altezza * scala) / 2);
  p.scale(scala, scala);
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
            p.setBrush(Qt::NoBrush);
            if (x.chiusa) p.drawPolygon(poligono);
            else p.drawPolyline(poligono);
          } else if constexpr (std::is_same_v<T, Cerchio>) {
            const QPen penna = Penna(x.tratto, colori);
            p.setPen(penna);
            p.setBrush(x.pieno ? QBrush(penna.color()) : QBrush(Qt::NoBrush));
            p.drawEllipse(P(x.centro), x.raggio, x.raggio);
          } else if constexpr (std::is_same_v<T, Testo>) {
            QFont f(carattere);
            f.setPointSizeF(x.corpo * punti);
            f.setBold(x.grassetto);
            p.setFont(f);
            p.setPen(colori.inchiostro);
            const QString testo = QString::fromStdString(x.testo);
            const double largo = QFontMetricsF(f, p.device()).horizontalAdvance(testo);
            double sx = x.punto.x;
            if (x.ancora == Ancora::Centro) sx -= largo / 2;
            if (x.ancora == Ancora::Fine) sx -= largo;
            p.drawText(QPointF(sx, x.punto.y), testo);
          } else {
            const QPen penna = Penna(x.tratto, colori);
            p.setPen(penna);
            p.drawLine(P(x.da), P(x.a));
            const Punta t = PuntaDi(x);
            p.setBrush(penna.color());
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF{P(t.punta), P(t.sinistra), P(t.destra)});
          }
        },
        e);
  }
  p.restore();
}

}  // namespace ambivolta::lezione
