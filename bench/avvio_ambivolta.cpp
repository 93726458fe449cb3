// The program as main.cpp starts it, with a probe that ends it at the
// window's first painted frame and writes the time of that frame.
#include <QApplication>

#include "sonda_primo_disegno.h"
#include "window/qt/form1.h"
#include "window/qt/toolkit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ambivolta::Form1 finestra;
  new ambivolta::SondaPrimoDisegno(&finestra);
  ambivolta::MostraAlCentro(finestra);
  return app.exec();
}
