#include <QApplication>

#include "window/qt/form1.h"
#include "window/qt/icona.h"
#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"

// On a high-density screen Qt scales the whole window by the screen's
// device pixel ratio, in logical pixels, so the layout keeps its shape. Qt 6
// passes fractional ratios through unrounded (a desktop at 120 dpi gives
// 1.25, at 144 dpi 1.5); QT_SCALE_FACTOR_ROUNDING_POLICY=Round would make
// them 1 and 2 instead, and QT_SCALE_FACTOR sets a ratio of its own.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ambivolta::kIdDesktop));
  // Italian, or the first of the system's user-interface languages that has
  // a catalogue; the decimal separator still follows the number settings.
  ambivolta::InstallaLinguaDiSistema(app);
  ambivolta::Form1 finestra;
  ambivolta::MostraAlCentro(finestra);
  return app.exec();
}
