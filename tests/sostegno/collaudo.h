#pragma once

// The widget fixture of the window tests and of the window benchmark: the
// screen that every pixel count assumes, the controls found by name, and the
// main window built, shown and active on it, typed into as a person does it,
// key by key.

#include <memory>
#include <string_view>

#include <QAnyStringView>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "model/caselle.h"
#include "window/qt/form1.h"

namespace ambivolta::sostegno {

// What differs from the screen that every window test assumes, 96 dpi and
// rapporto device pixels to a pixel (1, or the scale factor that a
// high-density test was started for), for the window and its screen; empty
// when nothing does.
QString SchermoDiverso(const QWidget& finestra, qreal rapporto = 1.0);

// The same as a check of the running test: on a Form1 shown centred, or on
// a shown window of the test's own.
void VerificaSchermo(qreal rapporto = 1.0);
void VerificaSchermo(const QWidget& finestra, qreal rapporto = 1.0);

// The control of that name and type inside finestra, or null.
template <class T = QWidget>
T* Cerca(const QWidget& finestra, QAnyStringView nome) {
  return finestra.findChild<T*>(nome.toString());
}

// Ends the run, naming the control that a test needed and did not find.
[[noreturn]] void Manca(QAnyStringView nome);

// A control that must be there; without it the run ends at once.
template <class T = QWidget>
T* Controllo(const QWidget& finestra, QAnyStringView nome) {
  T* w = Cerca<T>(finestra, nome);
  if (!w) Manca(nome);
  return w;
}

// A box's object name, "TxE1" ... "TxI3".
QString Nome(Casella casella);

// The Qt key of a printable ASCII character: its own code, the capital for
// a letter ("a" and "A" are both Qt::Key_A).
Qt::Key Tasto(char c);

// The main window on the test screen.
class Collaudo {
 public:
  // A new window, shown centred and active. Check Pronta() before use.
  Collaudo();
  // The same with a window of the test's own making.
  explicit Collaudo(std::unique_ptr<Form1> form);

  bool Pronta() const { return pronta_; }
  Form1& Form() const { return *form_; }

  template <class T = QWidget>
  T* Controllo(QAnyStringView nome) const {
    return sostegno::Controllo<T>(*form_, nome);
  }
  QLineEdit* Casella(ambivolta::Casella c) const { return Controllo<QLineEdit>(Nome(c)); }

  // Keys for the characters of testo, one click each, to the box as it is.
  static void Batti(QLineEdit* box, std::string_view testo);

  // Focuses the box, selects its whole text and deletes it, types the
  // characters and presses Enter: what a person does to set a parameter.
  void Scrivi(ambivolta::Casella c, std::string_view testo) const;

  // A left click on the control.
  void Premi(QAnyStringView nome) const;

 private:
  std::unique_ptr<Form1> form_;
  bool pronta_ = false;
};

}  // namespace ambivolta::sostegno
