#pragma once

#include <QPalette>

class QWidget;

namespace ambivolta {

// The light scheme of the window: the light palette of Qt's own Fusion
// style on a light desktop (black text, white box insides, light buttons),
// whatever the desktop's theme, with the greyed
// text of disabled controls in kTestoDisabilitato, the inside of a disabled
// box white like an enabled one, and tooltips black on light yellow. Every
// role of every colour group is set, so that nothing of the application's
// palette, which follows the desktop's theme, shows through.
QPalette TavolozzaChiara();

// Gives the window the light scheme with its own background (kGrigio); every
// control inherits it. Tooltips, which are windows of their own and inherit
// nothing, get the light scheme too.
void ImpostaColori(QWidget& form);

}  // namespace ambivolta
