#pragma once

#include <QColor>

namespace ambivolta {

// The colours of the schematic. They are the window's own and never the
// desktop's: the rest of the window's colours (wires, captions, box texts,
// box insides, buttons) are those of a light scheme set on the window's
// palette (window/tavolozza.h), so a dark or high-contrast desktop theme
// changes nothing inside it.
inline constexpr QRgb kGrigio = 0xE0E0E0;          // window, panels, grey labels
inline constexpr QRgb kRosa = 0xFFC0C0;            // discs, E3 panel, pink labels
inline constexpr QRgb kNero = 0x000000;            // borders of panels and boxes
inline constexpr QRgb kFondoImmagine = 0xDCDCDC;   // behind the drawing of the pictures

// The greyed text of the four display boxes (E3, I1, I2, I3): 7.0:1 on the
// white inside of a box, enough for a washed-out projector, and 3.0:1 from
// the black of the input boxes, so the results still read as greyed.
inline constexpr QRgb kTestoDisabilitato = 0x595959;

}  // namespace ambivolta
