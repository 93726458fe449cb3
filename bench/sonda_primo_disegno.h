#pragma once

#include <QObject>

class QWidget;

namespace ambivolta {

// Watches a top-level window for its first frame. The frame begins with the
// window's own first Paint event (on xcb that comes only after the window is
// exposed); the children paint in the same pass and the pass ends with the
// frame handed to the window system. A call queued at that Paint event runs
// after the pass: it writes the steady clock (CLOCK_MONOTONIC) in
// nanoseconds to standard output, one line, and ends the event loop.
class SondaPrimoDisegno : public QObject {
 public:
  explicit SondaPrimoDisegno(QWidget* finestra);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  QWidget* finestra_;
  bool visto_ = false;
};

}  // namespace ambivolta
