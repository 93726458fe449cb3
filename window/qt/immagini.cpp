#include "window/qt/immagini.h"

#include <QString>

// The pictures are compiled into this static library (risorse.qrc); its
// initialiser has to be called from code that the program keeps.
static void RegistraRisorse() { Q_INIT_RESOURCE(risorse); }

namespace ambivolta {

QPixmap Immagine(Figura figura) {
  static const bool registrate = (RegistraRisorse(), true);
  (void)registrate;
  switch (figura) {
    case Figura::Nessuna: return {};
    case Figura::Resistenza: return QPixmap(QStringLiteral(":/assets/resistenza.png"));
    case Figura::FrecciaSu: return QPixmap(QStringLiteral(":/assets/freccia_su.png"));
    case Figura::FrecciaGiu: return QPixmap(QStringLiteral(":/assets/freccia_giu.png"));
  }
  return {};
}

}  // namespace ambivolta
