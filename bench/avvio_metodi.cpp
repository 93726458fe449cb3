// The lesson program's window as its main.cpp starts it, at the window's
// start values, with the probe that ends it at its first painted frame and
// writes the time of that frame; beside bench_avvio_ambivolta, for the
// lesson's start-up against the window's.
#include <QApplication>

#include "lezione/qt/finestra.h"
#include "lezione/qt/riga_comando.h"
#include "sonda_primo_disegno.h"
#include "window/qt/toolkit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ambivolta::lezione::FinestraLezione finestra(ambivolta::lezione::ValoriDi({}));
  new ambivolta::SondaPrimoDisegno(&finestra);
  ambivolta::MostraAlCentro(finestra);
  return app.exec();
}
