// The bare window started the same way, with the same probe.
#include <QApplication>

#include "finestra_nuda.h"
#include "sonda_primo_disegno.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto finestra = ambivolta::FinestraNuda();
  new ambivolta::SondaPrimoDisegno(finestra.get());
  ambivolta::MostraNudaAlCentro(*finestra);
  return app.exec();
}
