#pragma once

#include <QPixmap>

#include "window/forma.h"

namespace ambivolta {

// The three pictures of the schematic, black on #DCDCDC, drawn one picture
// pixel to one logical pixel: the resistor, 36 x 141, of the R1, R2 and R3
// panels; the upward arrow, 23 x 38, of the I1 and I2 panels; the downward
// arrow, 23 x 38, of the I3 panel.
using Figura = forma::Figura;

// The picture; none for Figura::Nessuna.
QPixmap Immagine(Figura figura);

}  // namespace ambivolta
