/*
 * Times a window's first frame from inside an event filter, then stops the program's event loop.
 */
#include "sonda_primo_disegno.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <iostream>

namespace ambivolta {

SondaPrimoDisegno::SondaPrimoDisegno(QWidget* finestra) : QObject(finestra), finestra_(finestra) {
  finestra_->installEventFilter(this);
}

bool SondaPrimoDisegno::eventFilter(QObject* oggetto, QEvent* evento) {
  if (!visto_ && oggetto == finestra_ && evento->type() == QEvent::Paint) {
    // Set before the call is queued, so later Paint events add no second line.
    visto_ = true;
    QMetaObject::invokeMethod(
        this,
        [] {
          const auto adesso = std::chrono::steady_clock::now().time_since_epoch();
          std::cout << std::chrono::duration_cast<std::chrono::nanoseconds>(adesso).count()
                    << std::endl;
          QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
  }
  // Never swallows the event: the window must still paint itself.
  return false;
}

}  // namespace ambivolta
