/*
 * Chains the named focus stops into Qt's Tab order and gives the first one the focus; the controls
 * must already be built under these names.
 */
#include "window/fuoco.h"

#include <array>

#include <QWidget>

namespace ambivolta {

namespace {

constexpr std::array kOrdine = {
    "Picture1", "TxE1",     "BtE1p",    "BtE1m", "Picture2", "BtR1m", "BtR1p",
    "TxR1",     "Picture3", "Picture4", "BtE2m", "BtE2p",    "TxE2",  "Picture5",
    "TxR2",     "BtR2p",    "BtR2m",    "Picture6", "Picture7", "BtR3m", "BtR3p",
    "TxR3",     "Picture8", "Picture9", "Bt",    "Tx"};

QWidget* Fermata(QWidget* form, const char* nome) {
  return form->findChild<QWidget*>(QString::fromLatin1(nome));
}

}  // namespace

void OrdinaFuoco(QWidget* form) {
  QWidget* prima = Fermata(form, kOrdine.front());
  QWidget* precedente = prima;
  // Each call places fermata right after precedente, so linking the pairs from front to back
  // leaves the earlier links intact.
  for (std::size_t i = 1; i < kOrdine.size(); ++i) {
    QWidget* fermata = Fermata(form, kOrdine[i]);
    QWidget::setTabOrder(precedente, fermata);
    precedente = fermata;
  }
  prima->setFocus(Qt::OtherFocusReason);
}

}  // namespace ambivolta
