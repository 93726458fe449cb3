#pragma once

#include <QWidget>
#include <memory>

namespace ambivolta {

// The yardstick of the benchmarks: a bare Qt Widgets window of the size of
// Form1 (1005 x 585) with as many plain controls, in the same fonts: nine
// panels (QWidget), nine QLineEdit, eleven QPushButton, nine QLabel and one
// hidden QPlainTextEdit of the length of the explanation text. No drawing of
// its own, no style sheet, no pictures, no handlers.
std::unique_ptr<QWidget> FinestraNuda();

// The nine boxes of the bare window, in the order of Form1's refresh
// (E1, E2, E3, R1, R2, R3, I1, I2, I3): objectName "Casella0" to "Casella8".
// Its step buttons are "Tasto0" to "Tasto9", the eleventh "Spiegazione".

// Shows the window centred on its screen, as Form1 is shown.
void MostraNudaAlCentro(QWidget& finestra);

}  // namespace ambivolta
