/*
 * Puts an explanation button and a hidden read-out box on a form, then shrinks their common font
 * until the box's text fits its height. AdattaCarattere finds both widgets by object name, so
 * CostruisciSpiegazione must have run on the same form first. It measures Tx's current text and
 * size at each candidate font, so a resize or edit afterwards is not taken into account.
 */
#include "window/spiegazione.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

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

  // Created after Bt, so it stacks above it: Bt fills pixel rows 0 to 40 and Tx starts at row 40,
  // covering the last one.
  auto* tx = new QPlainTextEdit(form);
  tx->setObjectName(QStringLiteral("Tx"));
  tx->setPlainText(TestoSpiegazione());
  tx->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  tx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setTabChangesFocus(true);
  tx->setGeometry(RettangoloTwip(3600, 600, 5895, 615));
  // An explicit hide keeps the box closed when the form itself is shown.
  tx->hide();
}

namespace {

// The height that Tx's text takes at this font and Tx's width, laid out as
// QPlainTextEdit lays it out: each line wrapped on its own, leading included,
// the document margin all round.
qreal AltezzaTesto(const QPlainTextEdit& tx, const QFont& carattere) {
  const qreal margine = tx.document()->documentMargin();
  // Frame and margin count on both sides: a width of 393 pixels with frame 1 and margin 4 leaves
  // 383 for the text.
  const qreal larghezza = tx.width() - 2 * tx.frameWidth() - 2 * margine;
  QTextOption opzione = tx.document()->defaultTextOption();
  opzione.setWrapMode(tx.wordWrapMode());
  qreal altezza = 2 * margine;
  // The last line break opens an empty line that need not show.
  QString testo = tx.toPlainText();
  if (testo.endsWith(QLatin1Char('\n'))) testo.chop(1);
  for (const QString& riga : testo.split(QLatin1Char('\n'))) {
    QTextLayout impaginazione(riga, carattere, &tx);
    impaginazione.setTextOption(opzione);
    impaginazione.beginLayout();
    // The width must be set before the next createLine, which starts where this line broke; the
    // height is read once width and leading are set.
    for (QTextLine linea = impaginazione.createLine(); linea.isValid();
         linea = impaginazione.createLine()) {
      linea.setLeadingIncluded(true);
      linea.setLineWidth(larghezza);
      altezza += linea.height();
    }
    impaginazione.endLayout();
  }
  return altezza;
}

}  // namespace

void AdattaCarattere(QWidget* form) {
  auto* tx = form->findChild<QPlainTextEdit*>(QStringLiteral("Tx"));
  auto* bt = form->findChild<QPushButton*>(QStringLiteral("Bt"));
  tx->ensurePolished();
  QFont carattere = tx->font();
  if (carattere.pointSizeF() <= 0) return;  // a font set in pixels stays as it is
  // The document margin is not subtracted here because AltezzaTesto already counts it.
  const qreal spazio = tx->height() - 2 * tx->frameWidth();
  constexpr qreal kMinimo = 6;
  // Stops at the first size that fits, or once at 6 points or less even if the text is still too
  // tall; 10 points goes to 9.5, then 9.
  while (carattere.pointSizeF() > kMinimo && AltezzaTesto(*tx, carattere) > spazio)
    carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
  // A later call starts from the reduced font, so it can shrink it further but never enlarge it.
  if (carattere != tx->font()) {
    tx->setFont(carattere);
    bt->setFont(carattere);
  }
}

}  // namespace ambivolta
