#pragma once

class QWidget;

namespace ambivolta {

// Builds the nine panels of the schematic on the form, with their discs,
// labels, value boxes and step buttons, each control named as in the
// schematic (Picture1, Shape1, LabE1, TxE1, BtE1p ...). Back to front:
// Picture1 ... Picture9, and inside each panel the disc, the label, the box,
// the buttons. The value boxes hold "Text1" until the first refresh.
void CostruisciPannelli(QWidget* form);

}  // namespace ambivolta
