/*
 * Walks the described focus positions once, linking each control to the one before it, then
 * focuses the first.
 */
#include "window/qt/fuoco.h"

#include <QWidget>

#include "window/qt/controlli.h"
#include "window/forma.h"

namespace ambivolta {

void OrdinaFuoco(const Controlli& controlli) {
  const auto descritti = forma::Controlli();
  QWidget* prima = nullptr;
  QWidget* precedente = nullptr;
  for (const std::size_t posizione : forma::PosizioniFuoco()) {
    QWidget* fermata = controlli.Di(descritti[posizione]);
    // The first stop has no predecessor, so linking starts at the second.
    if (precedente) QWidget::setTabOrder(precedente, fermata);
    if (!prima) prima = fermata;
    precedente = fermata;
  }
  if (prima) prima->setFocus(Qt::OtherFocusReason);
}

}  // namespace ambivolta
