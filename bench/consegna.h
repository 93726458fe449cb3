#pragma once

#include <cstddef>
#include <functional>

#include "tempesta.h"

class QLineEdit;
class QPushButton;

namespace ambivolta {

// How a storm reaches the window. Either way every event goes through
// Qt's event queue (QCoreApplication::postEvent) to its widget, as the
// platform hands it over.
enum class Ritmo {
  // All events queued at once, then the event loop runs until the queue is
  // empty: each event is handled in order and the window paints when the
  // queue has drained, as after a burst from the window system.
  Raffica,
  // Each press and release queued, then handled and painted before the
  // next: every event gets its own frame.
  UnoAUno,
};

struct Esito {
  double alSecondo;       // key presses (each a press and a release) or clicks a second
  std::size_t sbagliati;  // events lost, out of order, or followed by a wrong text
};

// The storm into the box, checked at each key release: releases arrive in
// the order of the presses, and after each Enter the box shows the text that
// the storm expects.
Esito ConsegnaTasti(QLineEdit& casella, const TempestaTasti& tempesta, Ritmo ritmo);

// n clicks (mouse press and release on the button's centre) in runs of
// fifty on piu, then fifty on meno. Checked after each click, once the
// window's own handlers have run: the clicks arrive in order, and at the end
// of each run controlla(run was on piu) tells whether the window shows what
// the run leads to.
Esito ConsegnaClic(QPushButton& piu, QPushButton& meno, std::size_t n,
                   const std::function<bool(bool)>& controlla, Ritmo ritmo);

}  // namespace ambivolta
