// The window's tooltips for a person who moves with the keyboard: Tab and
// Shift+Tab through every stop of Form1 show the tooltip of a box (of a
// display box for its panel) at once, where the mouse's would be, clear of
// every step button and of the box; typing goes on under it, which it
// follows; Escape hides it and does nothing else; a click that gives the
// focus shows none.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "sostegno/collaudo.h"

using ambivolta::sostegno::Collaudo;

class TestSuggerimentoFuoco : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void tabEShiftTab();
  void scriveSotto();
  void clicNonMostra();
};

namespace {

// The window's tooltip, shown or not.
const QLabel* Suggerimento() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Suggerimento")) return qobject_cast<QLabel*>(w);
  return nullptr;
}

bool Mostrato() { return Suggerimento() && Suggerimento()->isVisible(); }

QRect Globale(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The box whose tooltip the focus on w shows: w's own, or the display box
// its panel holds; null for none.
const QLineEdit* Spiegata(const QWidget* w) {
  if (auto* box = qobject_cast<const QLineEdit*>(w)) return box;
  for (const QLineEdit* box : w->findChildren<QLineEdit*>())
    if (!box->isEnabled()) return box;
  return nullptr;
}

// A key to the widget that has the focus.
void Premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = {}) {
  QWidget* qui = QApplication::focusWidget();
  QVERIFY(qui);
  QTest::keyClick(qui, tasto, modificatori);
}

}  // namespace

// Every stop, forward and back: the tooltip of its box shows, with its
// text, clear of the step buttons and of the box; none at the other stops.
void TestSuggerimentoFuoco::tabEShiftTab() {
  Collaudo b;
  QVERIFY(b.Pronta());
  QVERIFY(!Mostrato());
  QList<QRect> passi;
  for (QPushButton* p : b.Form().findChildren<QPushButton*>())
    if (p->objectName().size() == 5) passi << Globale(p);  // BtE1p ... BtR3m
  QCOMPARE(passi.size(), 10);
  int visti = 0;
  for (Qt::KeyboardModifiers verso : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    for (int i = 0; i < 25; ++i) {  // every shown stop once, back to Picture1
      Premi(Qt::Key_Tab, verso);
      const QWidget* qui = QApplication::focusWidget();
      const QLineEdit* box = Spiegata(qui);
      const QString dove = qui->objectName();
      if (!box) {
        QVERIFY2(!Mostrato(), qPrintable(dove + QStringLiteral(": a tooltip shows")));
        continue;
      }
      ++visti;
      QVERIFY2(Mostrato(), qPrintable(dove + QStringLiteral(": no tooltip")));
      QCOMPARE(Suggerimento()->text(), box->toolTip());
      const QRect tip = Suggerimento()->frameGeometry();
      QVERIFY2(!tip.intersects(Globale(box)), qPrintable(dove + QStringLiteral(" over its box")));
      for (const QRect& p : passi)
        QVERIFY2(!tip.intersects(p), qPrintable(dove + QStringLiteral(" over a step button")));
    }
  }
  QCOMPARE(visti, 18);  // the nine boxes, each way
}

// Typing goes on while it shows; Enter renews the box's text and its
// tooltip, which follows; Escape hides it, the focus and the text staying.
void TestSuggerimentoFuoco::scriveSotto() {
  Collaudo b;
  QVERIFY(b.Pronta());
  Premi(Qt::Key_Tab);
  QLineEdit* e1 = b.Casella(ambivolta::Casella::TxE1);
  QCOMPARE(QApplication::focusWidget(), e1);
  QVERIFY(Mostrato());
  const QString i3 = b.Casella(ambivolta::Casella::TxI3)->toolTip();
  Collaudo::Batti(e1, "5");
  QCOMPARE(e1->text(), QStringLiteral("5"));
  // It follows the value as typed, which the circuit uses; the results'
  // tooltips wait for Enter.
  QVERIFY(Mostrato());
  QVERIFY2(Suggerimento()->text().endsWith(QStringLiteral(": 5")), qPrintable(Suggerimento()->text()));
  QCOMPARE(Suggerimento()->text(), e1->toolTip());
  QCOMPARE(b.Casella(ambivolta::Casella::TxI3)->toolTip(), i3);
  Premi(Qt::Key_Return);
  QVERIFY(Mostrato());
  QCOMPARE(Suggerimento()->text(), e1->toolTip());
  QVERIFY(b.Casella(ambivolta::Casella::TxI3)->toolTip() != i3);
  Premi(Qt::Key_Escape);
  QVERIFY(!Mostrato());
  QCOMPARE(QApplication::focusWidget(), e1);
  QCOMPARE(e1->text(), QStringLiteral("5"));
  Collaudo::Batti(e1, "0");
  QCOMPARE(e1->text(), QStringLiteral("50"));
  QVERIFY(!Mostrato());
  // The focus leaves, to a step button, which has none.
  Premi(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BtE1p"));
  QVERIFY(!Mostrato());
}

// A click that focuses a box shows nothing: the mouse has its hover.
void TestSuggerimentoFuoco::clicNonMostra() {
  Collaudo b;
  QVERIFY(b.Pronta());
  QLineEdit* r3 = b.Casella(ambivolta::Casella::TxR3);
  QTest::mouseClick(r3, Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(QApplication::focusWidget(), r3);
  QTest::qWait(50);
  QVERIFY(!Mostrato());
}

QTEST_MAIN(TestSuggerimentoFuoco)
#include "tst_suggerimento_fuoco.moc"
