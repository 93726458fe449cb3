#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "window/qt/tastiera.h"

class QAbstractButton;
class QString;
class QLineEdit;
class QWidget;

namespace ambivolta {

// What the window needs of Qt, and nothing more: box texts, visibility,
// heights, and the click and key-press events. Positions and sizes in twips.

// A UTF-8 text of the model as Qt's string.
QString Testo(std::string_view utf8);

// The box shows exactly this text (UTF-8) from now on, in place of its whole
// former text. Starts none of our handlers.
void ImpostaTesto(QLineEdit& casella, std::string_view testo);

// The whole text that the box holds at this moment, as UTF-8.
std::string LeggiTesto(const QLineEdit& casella);

// What the control says of itself (UTF-8): its tooltip and, the same text,
// the description that a screen reader reads after its name and value.
// Starts none of our handlers.
void ImpostaSpiegazione(QWidget& controllo, std::string_view testo);

// Whether the control is set visible (its own flag: a control in a window
// that has not been shown yet still reads as visible).
bool Visibile(const QWidget& controllo);

// A hidden control is neither drawn nor takes input.
void ImpostaVisibile(QWidget& controllo, bool visibile);

// The top edge stays where it is.
void ImpostaAltezza(QWidget& controllo, int twip);

// One run of the handler for each press of the button.
void AlClic(QAbstractButton& tasto, std::function<void()> gestore);

// The handler gets each key press of the box as KeyAscii before the box
// does, and may replace it (0 discards the key). See TastiPremuti.
void AlTasto(QLineEdit& casella, TastiPremuti::Gestore gestore);

// One run of the handler after each change of the box's text that the
// program did not write: a typed or deleted character, a paste, a drop, a
// cut, undo and redo, a replaced selection, an input method's commit, and a
// text set, inserted or deleted through the accessibility interface.
// ImpostaTesto is the program's own and runs it not; neither does anything
// that leaves the text as it was.
void AlCambio(QLineEdit& casella, std::function<void()> gestore);

// Shows the window for the first time with its client area centred on the
// available area of its screen.
void MostraAlCentro(QWidget& finestra);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), as
// UTF-8: what the value texts are written with.
std::string SeparatoreDecimale();

}  // namespace ambivolta
