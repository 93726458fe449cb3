#pragma once

// How readable a text is on screen, as WCAG 2 measures it: the relative
// luminance of a colour and the contrast ratio of two colours, and the
// measure of a text in a grabbed picture, its darkest glyph pixel against
// the background right behind it.

#include <algorithm>
#include <cmath>
#include <map>

#include <QColor>
#include <QImage>
#include <QRect>

namespace contrasto {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double Luminanza(QRgb colore) {
  const auto lineare = [](int canale) {
    const double c = canale / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) +
         0.0722 * lineare(qBlue(colore));
}

// Contrast ratio, 1 (the same luminance) to 21 (black on white), whichever
// colour is the lighter one.
inline double Rapporto(QRgb a, QRgb b) {
  const double la = Luminanza(a);
  const double lb = Luminanza(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Misura {
  QRgb testo = 0;      // the darkest glyph pixel
  QRgb fondo = 0;      // the background on its row
  double rapporto = 1;
  int inchiostro = 0;  // how many glyph pixels there are
};

// The device pixels lying wholly inside a rectangle of logical pixels, on
// a picture of the given device pixel ratio.
inline QRect Dispositivo(const QRect& logico, double rapporto) {
  const auto giu = [rapporto](int v) { return static_cast<int>(std::floor(v * rapporto + 1e-9)); };
  const auto su = [rapporto](int v) { return static_cast<int>(std::ceil(v * rapporto - 1e-9)); };
  return QRect(QPoint(su(logico.x()), su(logico.y())),
               QPoint(giu(logico.x() + logico.width()) - 1, giu(logico.y() + logico.height()) - 1));
}

// The text inside zona (device pixels of the picture, holding the text and
// its background only). The background of each pixel row is its most
// frequent colour; a glyph pixel is one that differs from it; the measure
// is the darkest glyph pixel against the background of its row. A text
// lighter than its background shows as a poor ratio: its darkest glyph
// pixels are the edges that blend into the background.
inline Misura MisuraTesto(const QImage& immagine, const QRect& zona) {
  Misura m;
  double piuScuro = 2;
  const QRect area = zona.intersected(immagine.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::map<QRgb, int> quanti;
    for (int x = area.left(); x <= area.right(); ++x) ++quanti[immagine.pixel(x, y) | 0xFF000000];
    const QRgb fondo =
        std::max_element(quanti.begin(), quanti.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = immagine.pixel(x, y) | 0xFF000000;
      if (c == fondo) continue;
      ++m.inchiostro;
      if (const double l = Luminanza(c); l < piuScuro) {
        piuScuro = l;
        m.testo = c;
        m.fondo = fondo;
      }
    }
  }
  if (m.inchiostro > 0) m.rapporto = Rapporto(m.testo, m.fondo);
  return m;
}

}  // namespace contrasto
