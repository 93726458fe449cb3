#pragma once

// The bench of the widget tests: the main window built, shown and active on
// the offscreen screen, its controls found by name, and typing as a person
// does it, key by key.

#include <memory>
#include <string_view>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "model/calcola.h"
#include "window/form1.h"
#include "window/toolkit.h"

namespace banco {

// Every test on the window assumes 96 dpi and one device pixel per pixel,
// or as many as the scale factor that a high-density test was started for.
inline void VerificaSchermo(qreal rapporto = 1.0) {
  ambivolta::Form1 f;
  ambivolta::MostraAlCentro(f);
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.logicalDpiX(), 96);
  QCOMPARE(f.logicalDpiY(), 96);
  QCOMPARE(f.devicePixelRatio(), rapporto);
  QCOMPARE(f.screen()->devicePixelRatio(), rapporto);
}

// The Qt key of a printable ASCII character: its own code, the capital for
// a letter ("a" and "A" are both Qt::Key_A).
inline Qt::Key Tasto(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return static_cast<Qt::Key>(c);
}

class Banco {
 public:
  // A new window, shown centred and active. Check Pronta() before use.
  Banco() : Banco(std::make_unique<ambivolta::Form1>()) {}
  // The same with a window of the test's own making.
  explicit Banco(std::unique_ptr<ambivolta::Form1> form) : form_(std::move(form)) {
    ambivolta::MostraAlCentro(*form_);
    // On an X server without a window manager nothing else gives it the focus.
    form_->activateWindow();
    pronta_ = QTest::qWaitForWindowActive(form_.get());
  }

  bool Pronta() const { return pronta_; }
  ambivolta::Form1& Form() const { return *form_; }

  template <class T = QWidget>
  T* Controllo(QStringView nome) const {
    T* w = form_->findChild<T*>(nome.toString());
    if (!w) qFatal("no control %s", qPrintable(nome.toString()));
    return w;
  }

  QLineEdit* Casella(ambivolta::Casella c) const {
    const std::string_view nome = ambivolta::NomeCasella(c);
    return Controllo<QLineEdit>(
        QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())));
  }

  // Keys for the characters of testo, one click each, to the box as it is.
  static void Batti(QLineEdit* box, std::string_view testo) {
    for (char c : testo) QTest::keyClick(box, Tasto(c));
  }

  // Focuses the box, selects its whole text and deletes it, types the
  // characters and presses Enter: what a person does to set a parameter.
  void Scrivi(ambivolta::Casella c, std::string_view testo) const {
    QLineEdit* box = Casella(c);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    Batti(box, testo);
    QTest::keyClick(box, Qt::Key_Return);
  }

  void Premi(QStringView tasto) const { QTest::mouseClick(Controllo(tasto), Qt::LeftButton); }

 private:
  std::unique_ptr<ambivolta::Form1> form_;
  bool pronta_ = false;
};

}  // namespace banco
