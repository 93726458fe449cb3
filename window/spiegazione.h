#pragma once

#include <QString>

class QWidget;

namespace ambivolta {

// The text of the explanation box Tx: the seven steps by which Calcola
// solves the circuit, 22 lines, each followed by CR LF.
QString TestoSpiegazione();

// Builds, in front of the panels, the explanation button Bt and, in front
// of everything, the explanation box Tx: hidden, 615 twips high, just below
// Bt and as wide, over Bt's lowest 15 twips. Multi-line, wrapping, no scroll
// bars, editable; Tab leaves it instead of typing a tab.
void CostruisciSpiegazione(QWidget* form);

// Once Tx has its working height: Tx and Bt take the default font at the
// largest size, not above the default one and in steps of half a point, at
// which the whole explanation shows inside Tx, wrapped lines included.
// Without it the wide default faces of some desktops push the last steps
// below Tx's lower edge, where no scroll bar leads to them.
void AdattaCarattere(QWidget* form);

}  // namespace ambivolta
