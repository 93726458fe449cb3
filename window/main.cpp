/*
 * Creates the application before the window, then runs the event loop.
 */
#include <QApplication>

#include "window/form1.h"
#include "window/toolkit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ambivolta::Form1 finestra;
  ambivolta::MostraAlCentro(finestra);
  return app.exec();
}
