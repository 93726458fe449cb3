#pragma once

#include <memory>

#include <QBasicTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ambivolta {

class EtichettaSuggerimento;

// The tooltips of one window, shown by the window itself rather than by Qt.
// Qt opens a tooltip under the pointer, where on this window it lies over
// the step buttons below the box the pointer rested on, and its window takes
// a press meant for them for as long as it stays open after the pointer
// left the box. Here instead:
//   - a tooltip opens next to its control where it covers no control of
//     the window: above it if it can (its left edge at the control's, else
//     its right edge), else to the right, to the left or below, on the
//     screen; above it when every place would cover one;
//   - it lets every mouse event through to whatever lies beneath it, so a
//     press right after resting on a box always reaches the button pressed;
//   - shown by the mouse, it closes as soon as the pointer leaves its
//     control, at any key or mouse press or wheel turn, when the window is
//     deactivated, and after Qt's display time (10 s, longer for long
//     texts);
//   - keyboard focus that comes by Tab or Shift+Tab shows it at once, in
//     the same place, for a display box when the panel that holds it takes
//     the focus; it stays while the focus does, as the user types, until
//     Escape (which does nothing else) or the focus leaves; a click that
//     gives the focus shows none, the mouse having its hover.
// Its look is Qt's: the tooltip palette, font, margin and frame of the style.
// The text is the control's toolTip(); a change of it while shown (Calcola
// renews it) shows the new one.
class Suggerimenti : public QObject {
 public:
  // For every control in finestra (the window itself included) as it is now.
  explicit Suggerimenti(QWidget& finestra);
  ~Suggerimenti() override;

  // The tooltip window: named "Suggerimento", hidden when no tip is shown.
  const QWidget& Etichetta() const;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void timerEvent(QTimerEvent* evento) override;

 private:
  void Mostra(QWidget& controllo);
  void Nascondi();

  std::unique_ptr<EtichettaSuggerimento> etichetta_;
  QPointer<QWidget> controllo_;  // whose tip is shown
  QPointer<QWidget> fuoco_;      // the focus stop that showed it, if the focus did
  QBasicTimer scadenza_;
};

}  // namespace ambivolta
