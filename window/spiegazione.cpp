#include "window/spiegazione.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "window/twip.h"

namespace ambivolta {

QString TestoSpiegazione() {
  return QStringLiteral(
      "    'si sostituisce il circuito dei due Ambivolta con il bipolo equivalente\r\n"
      "    'di cui si calcola la tensione e la resistenza equivalente\r\n"
      "    \r\n"
      "    'la corrente nella maglia dei due generatori \u00E9\r\n"
      "    Ie = (E1 - E2) / (R1 + R2)\r\n"
      "    \r\n"
      "    'la tensione sul dipolo equivalente \u00E9\r\n"
      "    Ve = E1 - R1 * Ie\r\n"
      "    \r\n"
      "    'la resistenza del dipolo equivalente cortocircuitando i generatori \u00E9\r\n"
      "    Re = (R1 * R2) / (R1 + R2)\r\n"
      "    \r\n"
      "    'si riattacco il carico R3 e si calcola:\r\n"
      "    'la corrente I3\r\n"
      "    I3 = Ve / (Re + R3)\r\n"
      "    \r\n"
      "    'la tensione sul carico E3\r\n"
      "    E3 = R3 * I3\r\n"
      "    \r\n"
      "    'le correnti I1 e I2\r\n"
      "    I1 = (E1 - E3) / R1\r\n"
      "    I2 = (E2 - E3) / R2\r\n");
}

void CostruisciSpiegazione(QWidget* form) {
  auto* bt = new QPushButton(QStringLiteral("Uando Th\u00E9venin in sette passaggi"), form);
  bt->setObjectName(QStringLiteral("Bt"));
  bt->setAutoDefault(false);
  bt->setDefault(false);
  bt->setGeometry(RettangoloTwip(3600, 0, 5895, 615));

  auto* tx = new QPlainTextEdit(form);
  tx->setObjectName(QStringLiteral("Tx"));
  tx->setPlainText(TestoSpiegazione());
  tx->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  tx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setTabChangesFocus(true);
  tx->setGeometry(RettangoloTwip(3600, 600, 5895, 615));
  tx->hide();
}

}  // namespace ambivolta
