#include "verifica/qt/schema.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "model/caselle.h"
#include "window/forma.h"
#include "window/qt/twip.h"

static void RegistraFigure() { Q_INIT_RESOURCE(figure); }

namespace ambivolta::verifica {

namespace {

QString Testo(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The described face, at its size in pixels of 96 dpi, as the window gets
// it from the same points.
QFont Carattere(const forma::Carattere& c) {
  QFont f(Testo(c.famiglia));
  f.setPixelSize((c.punti * 96 + 36) / 72);
  f.setBold(c.grassetto);
  return f;
}

// A picture of the schematic as vectors: its size, and its black pixels as
// one path of rectangles, one for each run of black pixels in a row.
struct Vettoriale {
  QSize dimensione;
  QPainterPath nero;
};

Vettoriale Figura(forma::Figura figura) {
  static const bool registrate = (RegistraFigure(), true);
  (void)registrate;
  QString nome;
  switch (figura) {
    case forma::Figura::Nessuna: return {};
    case forma::Figura::Resistenza: nome = QStringLiteral(":/verifica/resistenza.png"); break;
    case forma::Figura::FrecciaSu: nome = QStringLiteral(":/verifica/freccia_su.png"); break;
    case forma::Figura::FrecciaGiu: nome = QStringLiteral(":/verifica/freccia_giu.png"); break;
  }
  const QImage immagine = QImage(nome).convertToFormat(QImage::Format_RGB32);
  QPainterPath path;
  for (int y = 0; y < immagine.height(); ++y) {
    int x = 0;
    while (x < immagine.width()) {
      if (qGray(immagine.pixel(x, y)) >= 128) {
        ++x;
        continue;
      }
      const int inizio = x;
      while (x < immagine.width() && qGray(immagine.pixel(x, y)) < 128) ++x;
      path.addRect(inizio, y, x - inizio, 1);
    }
  }
  return {immagine.size(), path};
}

// The flat black border one pixel wide along the inside of the outer edge.
void Bordo(QPainter& p, const QRect& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(forma::kNero));
  p.drawRect(QRectF(r.x(), r.y(), r.width(), 1));
  p.drawRect(QRectF(r.x(), r.y() + r.height() - 1, r.width(), 1));
  p.drawRect(QRectF(r.x(), r.y(), 1, r.height()));
  p.drawRect(QRectF(r.x() + r.width() - 1, r.y(), 1, r.height()));
}

}  // namespace

void DisegnaSchema(QPainter& p, const std::array<std::string, 9>& caselle) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, 0, forma::Pixel(forma::kLarghezzaForm), forma::Pixel(forma::kAltezzaForm)),
             QColor(forma::kFondoForm));

  p.setPen(QPen(QColor(forma::kTesto), forma::kSpessoreFilo, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  for (const forma::Filo& f : forma::Fili())
    p.drawLine(PuntoTwip(f.x1, f.y1), PuntoTwip(f.x2, f.y2));

  // Where each panel stands, and the width of its border: its children are
  // placed inside the border, as the window places them.
  QPoint origine;
  int bordo = 0;
  for (const forma::Controllo& c : forma::Controlli()) {
    using forma::Genere;
    if (c.genere == Genere::Pannello) {
      const QRect r = RettangoloTwip(c.twip);
      origine = r.topLeft();
      bordo = c.bordo == forma::Bordo::Piatto ? 1 : 0;
      p.fillRect(r, QColor(*c.fondo));
      const Vettoriale figura = Figura(c.figura);
      if (!figura.dimensione.isEmpty()) {
        // Unscaled at the client area's top-left corner, cut at its edge:
        // the picture's own background, then its black pixels.
        const QRect cliente = r.adjusted(bordo, bordo, -bordo, -bordo);
        p.save();
        p.setClipRect(cliente);
        p.fillRect(QRect(cliente.topLeft(), figura.dimensione), QColor(forma::kFondoImmagine));
        p.translate(cliente.topLeft());
        p.fillPath(figura.nero, QColor(forma::kNero));
        p.restore();
      }
      if (bordo > 0) Bordo(p, r);
      continue;
    }
    const QPoint dentro = origine + QPoint(bordo, bordo);
    switch (c.genere) {
      case Genere::Disco: {
        const QRect r = RettangoloTwip(forma::Cerchio(c.twip)).translated(dentro);
        p.setPen(QPen(QColor(forma::kTesto), 2));
        p.setBrush(QColor(*c.fondo));
        p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
        break;
      }
      case Genere::Etichetta: {
        const QRect r = RettangoloTwip(c.twip).translated(dentro);
        p.fillRect(r, QColor(*c.fondo));
        p.setFont(Carattere(*c.carattere));
        p.setPen(QColor(forma::kTesto));
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop, Testo(c.testo));
        break;
      }
      case Genere::CasellaIngresso:
      case Genere::CasellaRisultato: {
        const QRect r = RettangoloTwip(c.twip).translated(dentro);
        p.fillRect(r, QColor(*c.fondo));
        Bordo(p, r);
        std::size_t i = 0;
        while (i < kOrdineAggiornamento.size() && kOrdineAggiornamento[i] != *c.quantita) ++i;
        p.setFont(Carattere(*c.carattere));
        p.setPen(QColor(forma::kTesto));
        // Inside the border, the line edit's margin of two pixels.
        p.drawText(QRectF(r).adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter,
                   Testo(caselle[i]));
        break;
      }
      default:
        break;
    }
  }
  p.restore();
}

}  // namespace ambivolta::verifica
