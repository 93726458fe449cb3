#include "window/qt/spiegazione.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"
#include "window/qt/twip.h"

namespace ambivolta {

QString TestoSpiegazione() { return Tradotto(forma::TestoSpiegazione()); }

QPushButton* CostruisciBt(QWidget& form, const forma::Controllo& c) {
  auto* bt = new QPushButton(Tradotto(c.testo), &form);
  bt->setObjectName(Testo(c.nome));
  bt->setAutoDefault(false);
  bt->setDefault(false);
  bt->setGeometry(RettangoloTwip(c.twip));
  return bt;
}

QPlainTextEdit* CostruisciTx(QWidget& form, const forma::Controllo& c) {
  auto* tx = new QPlainTextEdit(&form);
  tx->setObjectName(Testo(c.nome));
  tx->setPlainText(Tradotto(c.testo));
  tx->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  tx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tx->setTabChangesFocus(true);
  tx->setGeometry(RettangoloTwip(c.twip));
  return tx;
}

namespace {

// The height that Tx's text takes at this font and Tx's width, laid out as
// QPlainTextEdit lays it out: each line wrapped on its own, leading included,
// the document margin all round.
qreal AltezzaTesto(const QPlainTextEdit& tx, const QFont& carattere) {
  const qreal margine = tx.document()->documentMargin();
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

void AdattaCarattere(QPlainTextEdit& tx, QPushButton& bt) {
  tx.ensurePolished();
  QFont carattere = tx.font();
  if (carattere.pointSizeF() <= 0) return;  // a font set in pixels stays as it is
  const qreal spazio = tx.height() - 2 * tx.frameWidth();
  constexpr qreal kMinimo = 6;
  while (carattere.pointSizeF() > kMinimo && AltezzaTesto(tx, carattere) > spazio)
    carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
  if (carattere != tx.font()) {
    tx.setFont(carattere);
    bt.setFont(carattere);
  }
}

}  // namespace ambivolta
