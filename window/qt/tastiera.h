#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>

#include "input/carattere.h"

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace ambivolta {

// The key-press event of an input box as its handler expects it: KeyAscii,
// the signed 16-bit code of what the key types, handed to the handler before
// the key has any effect on the box.
//
// Reported, decided on key() and the modifiers:
//   Return, keypad Enter, with any modifiers ............................ 13
//   Backspace, alone or with Shift ....................................... 8
//   a character key (key() below Qt::Key_Escape, or one that Qt has no name
//   for) that types a text, unless the modifiers are Ctrl or Ctrl+Shift and
//   no others: each typed character
//   a text committed by an input method (dead keys, compose sequences,
//   IMEs; under X11 dead keys arrive this way): each committed character
// Not reported, left to the box's own editing: Tab and Backtab (focus),
// arrows, Home, End, Delete, Insert, Escape, function keys, a dead key on
// its own, and Ctrl or Ctrl+Shift with any key (Ctrl+V, Ctrl+Z, Ctrl+A,
// Ctrl+Backspace, Ctrl+5 ...), Shift+Insert, Shift+Delete, Alt+Backspace.
//
// Modifiers. QLineEdit types a key's text under any modifiers but exactly
// Ctrl and Ctrl+Shift (so Ctrl with a keypad digit types it), and the same
// keys are reported here: whatever a key would type passes the handler first. Under X11, AltGr adds
// neither Ctrl nor Alt: its characters come like Shift's. Windows reports AltGr as Ctrl+Alt, so
// Ctrl+Alt with a text is a character ("@" on an Italian keyboard), while a
// Ctrl+Alt shortcut types no text and is not reported. Alt+5 or Meta+5,
// where they reach the box with the text "5", are a "5". Format characters
// (the ZWNJ that Windows types with Ctrl+Shift+2 on Persian layouts) are
// characters under any modifiers, as in QLineEdit.
//
// Codes: CodiceCarattere (input/carattere.h) of each character. A key
// whose text holds a control character (Ctrl+H typing "\b" under X11)
// types nothing and is not reported.
//
// After the handler, the box takes the code as the handler left it: the
// code unchanged, the key as it came (Enter adds nothing and only emits
// returnPressed); 0, nothing; any other code, that character in place of
// the typed one (8 deleting as Backspace does, other control codes adding
// nothing). Several characters in one key's text or in one commit go
// through the handler one at a time, each reading the text with the
// characters before it already in place. A reported key ends at its box.
// Enter above all: no shortcut, default button or parent widget takes it.
// A key that is some shortcut's (Alt+S for a button, say) stays the
// shortcut's, as with any QLineEdit, and never reaches the box.

// What a key press types as the handler sees it: "\r" for Return and Enter,
// "\b" for Backspace, the key's text for a character key; empty when the
// key is not reported.
QString TestoTasto(const QKeyEvent& evento);

// Runs the handler on every key press and input-method commit of the box,
// for the box's whole life (the box is its parent).
class TastiPremuti : public QObject {
 public:
  using Gestore = std::function<void(std::int16_t& KeyAscii)>;

  TastiPremuti(QLineEdit* casella, Gestore gestore);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  // Each character of testo through the handler; with a key event, a lone
  // character left unchanged reaches the box as that event.
  void Digita(QStringView testo, QKeyEvent* tasto);
  void Scrivi(std::int16_t codice, QStringView carattere);

  QLineEdit* casella_;
  Gestore gestore_;
};

}  // namespace ambivolta
