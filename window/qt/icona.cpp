#include "window/qt/icona.h"

#include <array>

#include <QString>

// The icon is compiled into this static library (icona.qrc); its
// initialiser has to be called from code that the program keeps.
static void RegistraIcona() { Q_INIT_RESOURCE(icona); }

namespace ambivolta {

QIcon IconaApplicazione() {
  static const bool registrata = (RegistraIcona(), true);
  (void)registrata;
  QIcon icona;
  for (int lato : std::array{16, 32, 48, 64, 128, 256})
    icona.addFile(QStringLiteral(":/icona/ambivolta-%1.png").arg(lato), QSize(lato, lato));
  return icona;
}

}  // namespace ambivolta
