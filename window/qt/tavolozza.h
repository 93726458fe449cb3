#pragma once

#include <QPalette>

class QWidget;

namespace ambivolta {

// The light scheme of the window, whatever the desktop's theme: the light
// palette of Qt's Fusion style on a light desktop (black text, white box
// insides, light buttons), with the greyed text of disabled controls in
// forma::kTestoDisabilitato, the inside of a disabled box white like an
// enabled one, and tooltips black on light yellow. Every role of every
// colour group is set, so that nothing of the application's palette, which
// follows the desktop's theme, shows through.
QPalette TavolozzaChiara();

// Gives the window the light scheme with its own background
// (forma::kFondoForm); its controls inherit it, but for those with a style
// sheet, which inherit no palette and take the scheme themselves. Tooltips, windows of their own
// that inherit nothing either, get the light scheme too.
void ImpostaColori(QWidget& form);

}  // namespace ambivolta
