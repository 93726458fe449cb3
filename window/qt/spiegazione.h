#pragma once

#include <QString>

#include "window/forma.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ambivolta {

// The text of the explanation box Tx as Qt's string: the seven steps by
// which Calcola solves the circuit, 22 lines, each followed by CR LF
// (forma::TestoSpiegazione), in the window's language.
QString TestoSpiegazione();

// The builders of the explanation panel, from the window's description,
// each returning the control it built, owned by the form.

// The explanation button Bt, in front of the panels.
QPushButton* CostruisciBt(QWidget& form, const forma::Controllo& c);

// The explanation box Tx, in front of everything, over Bt's lowest 15
// twips, 615 twips high until start-up, with the explanation text.
// Multi-line, wrapping, no scroll bars, editable; Tab leaves it instead of
// typing a tab.
QPlainTextEdit* CostruisciTx(QWidget& form, const forma::Controllo& c);

// Once Tx has its working height: Tx and Bt take the default font at the
// largest size, not above the default one and in steps of half a point, at
// which the whole explanation shows inside Tx, wrapped lines included.
// Without it the wide default faces of some desktops push the last steps
// below Tx's lower edge, where no scroll bar leads to them.
void AdattaCarattere(QPlainTextEdit& tx, QPushButton& bt);

}  // namespace ambivolta
