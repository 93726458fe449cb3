#pragma once

#include "window/forma.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ambivolta {

class Disco;
class Pannello;

// The builders of the schematic's panels and of what they hold, each from
// its entry in the window's description (window/forma.h), named as there
// (Picture1, Shape1, LabE1, TxE1, BtE1p ...). Each returns the control it
// built, owned by its parent.

// A panel on the form, with its background, border and picture.
Pannello* CostruisciPannello(QWidget& form, const forma::Controllo& c);

// A disc on its panel: the circle inscribed in the described box.
Disco* CostruisciDisco(Pannello& pannello, const forma::Controllo& c);

// A label: an opaque rectangle in the colour behind it, so that only the
// caption shows, on one line, left-aligned from the top-left corner.
QLabel* CostruisciEtichetta(Pannello& pannello, const forma::Controllo& c);

// A value box holding its placeholder until the first refresh: an input
// box enabled, a display box disabled.
QLineEdit* CostruisciCasella(Pannello& pannello, const forma::Controllo& c);

// A "+" or "-" step button.
QPushButton* CostruisciPasso(Pannello& pannello, const forma::Controllo& c);

}  // namespace ambivolta
