#pragma once

#include <QPixmap>

namespace ambivolta {

// The three pictures of the schematic, black on #DCDCDC, drawn one picture
// pixel to one logical pixel.
enum class Figura {
  Resistenza,   // 36 x 141, the R1, R2 and R3 panels
  FrecciaSu,    // 23 x 38, the I1 and I2 panels
  FrecciaGiu,   // 23 x 38, the I3 panel
};

QPixmap Immagine(Figura figura);

}  // namespace ambivolta
