#pragma once

#include <QPoint>
#include <QRect>

#include "window/forma.h"

namespace ambivolta {

// Every position and size of the window is given in twips, 1/1440 inch:
// 15 twips to a logical pixel at 96 dots per inch. A value that is no whole
// number of pixels goes to the nearest one (forma::Pixel).
using forma::Pixel;

// Left, Top, Width, Height in twips; each value rounded on its own.
constexpr QRect RettangoloTwip(int sinistra, int alto, int larghezza, int altezza) noexcept {
  return {Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza)};
}

constexpr QRect RettangoloTwip(const forma::Rettangolo& r) noexcept {
  return RettangoloTwip(r.sinistra, r.alto, r.larghezza, r.altezza);
}

constexpr QPoint PuntoTwip(int x, int y) noexcept { return {Pixel(x), Pixel(y)}; }

}  // namespace ambivolta
