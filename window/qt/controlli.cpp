/*
 * Turns the table of described controls into widgets and finds each widget again from its entry.
 * CostruisciControlli walks the table in order, stores each pointer under its quantity's index,
 * then looks up every entry through Di and aborts on a null. A panel must come before its
 * children, which are built on the stored pointer.
 */
#include "window/qt/controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>

#include "window/qt/pannelli.h"
#include "window/qt/pannello.h"
#include "window/qt/spiegazione.h"

namespace ambivolta {

QWidget* Controlli::Di(const forma::Controllo& c) const noexcept {
  using forma::Genere;
  // Every entry but Bt and Tx has its quantity.
  const std::size_t q = c.quantita ? Indice(*c.quantita) : 0;
  switch (c.genere) {
    case Genere::Pannello: return pannelli[q];
    case Genere::Disco: return dischi[q];
    case Genere::Etichetta: return etichette[q];
    case Genere::CasellaIngresso:
    case Genere::CasellaRisultato: return caselle[q];
    case Genere::TastoPasso: return Passo(*c.quantita, c.verso);
    case Genere::Tasto: return Bt;
    case Genere::TestoMultiriga: return Tx;
  }
  // Reached only by a value outside the enumeration, since the switch covers every Genere.
  return nullptr;
}

Controlli CostruisciControlli(QWidget& form) {
  using forma::Genere;
  Controlli k;
  for (const forma::Controllo& c : forma::Controlli()) {
    // Bt and Tx get 0 as a filler; their cases store nothing by index.
    const std::size_t q = c.quantita ? Controlli::Indice(*c.quantita) : 0;
    // The panel of the quantity, built before its children (both checked
    // in the description); none yet for a panel itself, Bt and Tx.
    Pannello* pannello = k.pannelli[q];
    QWidget* fatto = nullptr;
    switch (c.genere) {
      case Genere::Pannello: fatto = k.pannelli[q] = CostruisciPannello(form, c); break;
      case Genere::Disco: fatto = k.dischi[q] = CostruisciDisco(*pannello, c); break;
      case Genere::Etichetta: fatto = k.etichette[q] = CostruisciEtichetta(*pannello, c); break;
      case Genere::CasellaIngresso:
      case Genere::CasellaRisultato: fatto = k.caselle[q] = CostruisciCasella(*pannello, c); break;
      case Genere::TastoPasso:
        // The conditional is an lvalue: verso +1 stores into piu, -1 into meno, matching what
        // Passo reads.
        fatto = (c.verso > 0 ? k.passi[q].piu : k.passi[q].meno) = CostruisciPasso(*pannello, c);
        break;
      case Genere::Tasto: fatto = k.Bt = CostruisciBt(form, c); break;
      case Genere::TestoMultiriga: fatto = k.Tx = CostruisciTx(form, c); break;
    }
    // An explicit hide keeps the control hidden when the form itself is shown later.
    if (!c.visibile) fatto->hide();
  }
  for (const forma::Controllo& c : forma::Controlli())
    if (!k.Di(c)) qFatal("control %.*s not built", static_cast<int>(c.nome.size()), c.nome.data());
  return k;
}

}  // namespace ambivolta
