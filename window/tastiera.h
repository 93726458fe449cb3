#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace ambivolta {

// The key-press event of an input box, as the handlers expect it: the
// character code of the typed character (KeyAscii), handed to the handler
// before the character reaches the box; the box then takes the code as the
// handler left it, 0 discarding the key.
//
// Reported: typed characters with their code, Backspace as 8, Return and
// keypad Enter as 13. Not reported, so the box handles them as usual: Tab
// and Backtab (focus), navigation, Delete, and editing shortcuts (Ctrl+V,
// Shift+Insert, Ctrl+Z ...).
std::optional<std::int16_t> CodiceTasto(const QKeyEvent& evento);

class TastiPremuti : public QObject {
 public:
  using Gestore = std::function<void(std::int16_t& KeyAscii)>;

  // Watches the box's key presses for its whole life (the box is the parent).
  TastiPremuti(QLineEdit* casella, Gestore gestore);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  QLineEdit* casella_;
  Gestore gestore_;
};

}  // namespace ambivolta
