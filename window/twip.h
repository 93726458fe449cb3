#pragma once

#include <QPoint>
#include <QRect>

namespace ambivolta {

// Every position and size of the window is given in twips, 1/1440 inch:
// 15 twips to a logical pixel at 96 dots per inch. A value that is no whole
// number of pixels goes to the nearest one (no value in whole twips is ever
// exactly half-way).
constexpr int Pixel(int twip) noexcept {
  return twip >= 0 ? (twip + 7) / 15 : -((-twip + 7) / 15);
}

// Left, Top, Width, Height in twips; each value rounded on its own.
constexpr QRect RettangoloTwip(int sinistra, int alto, int larghezza, int altezza) noexcept {
  return {Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza)};
}

constexpr QPoint PuntoTwip(int x, int y) noexcept { return {Pixel(x), Pixel(y)}; }

}  // namespace ambivolta
