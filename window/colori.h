#pragma once

#include <QColor>

namespace ambivolta {

// The fixed colours of the schematic. The window-text colour (wires, disc
// outlines, captions, box texts) and the window-background colour (inside of
// the boxes) come from the desktop's palette: QPalette::WindowText and
// QPalette::Base.
inline constexpr QRgb kGrigio = 0xE0E0E0;          // window, panels, grey labels
inline constexpr QRgb kRosa = 0xFFC0C0;            // discs, E3 panel, pink labels
inline constexpr QRgb kNero = 0x000000;            // borders of panels and boxes
inline constexpr QRgb kFondoImmagine = 0xDCDCDC;   // behind the drawing of the pictures

}  // namespace ambivolta
