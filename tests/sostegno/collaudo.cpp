/*
 * Checks the screen that the window tests count on and drives a real main window with synthetic
 * keys and clicks. A Collaudo shows its window, activates it and waits, and the input methods then
 * act on controls looked up by name. A control that is not found ends the process, so callers
 * never handle null.
 */
#include "sostegno/collaudo.h"

#include <QScreen>
#include <QTest>

#include "window/qt/toolkit.h"

namespace ambivolta::sostegno {

QString SchermoDiverso(const QWidget& finestra, qreal rapporto) {
  QStringList diverso;
  if (finestra.logicalDpiX() != 96 || finestra.logicalDpiY() != 96)
    diverso << QStringLiteral("%1 x %2 dpi, not 96")
                   .arg(finestra.logicalDpiX())
                   .arg(finestra.logicalDpiY());
  if (finestra.devicePixelRatio() != rapporto)
    diverso << QStringLiteral("a device pixel ratio of %1, not %2")
                   .arg(finestra.devicePixelRatio())
                   .arg(rapporto);
  // The null test must come before the screen's ratio is read; a window's ratio and its screen's
  // are checked separately.
  if (!finestra.screen())
    diverso << QStringLiteral("no screen");
  else if (finestra.screen()->devicePixelRatio() != rapporto)
    diverso << QStringLiteral("a screen of ratio %1, not %2")
                   .arg(finestra.screen()->devicePixelRatio())
                   .arg(rapporto);
  return diverso.join(QStringLiteral("; "));
}

void VerificaSchermo(const QWidget& finestra, qreal rapporto) {
  const QString diverso = SchermoDiverso(finestra, rapporto);
  // A failure is recorded and leaves this helper, not the calling test, which runs on unless it
  // checks for itself.
  QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
}

void VerificaSchermo(qreal rapporto) {
  Form1 f;
  MostraAlCentro(f);
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  VerificaSchermo(f, rapporto);
}

void Manca(QAnyStringView nome) { qFatal("no control %s", qPrintable(nome.toString())); }

QString Nome(Casella casella) {
  const std::string_view nome = NomeCasella(casella);
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

Qt::Key Tasto(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return static_cast<Qt::Key>(c);
}

Collaudo::Collaudo() : Collaudo(std::make_unique<Form1>()) {}

Collaudo::Collaudo(std::unique_ptr<Form1> form) : form_(std::move(form)) {
  MostraAlCentro(*form_);
  // On an X server without a window manager nothing else gives it the focus.
  form_->activateWindow();
  // If the wait times out, pronta_ is false and the object still exists; keys sent then may not
  // arrive.
  pronta_ = QTest::qWaitForWindowActive(form_.get());
}

void Collaudo::Batti(QLineEdit* box, std::string_view testo) {
  for (char c : testo) QTest::keyClick(box, Tasto(c));
}

void Collaudo::Scrivi(ambivolta::Casella c, std::string_view testo) const {
  // Casella here is the member function that finds the box, which is why the parameter's type is
  // written with its namespace.
  QLineEdit* box = Casella(c);
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  Batti(box, testo);
  QTest::keyClick(box, Qt::Key_Return);
}

void Collaudo::Premi(QAnyStringView nome) const {
  QTest::mouseClick(Controllo(nome), Qt::LeftButton);
}

}  // namespace ambivolta::sostegno
