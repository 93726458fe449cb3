// What a screen reader learns of the window, and the window used from the
// keyboard alone: accessible names, roles, values and descriptions, the
// tooltips of the value boxes, the focused panels and Space on buttons.

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "sostegno/collaudo.h"

using ambivolta::sostegno::Collaudo;

namespace {

// The tests drive a real window, with clicks and keys, and compare what Qt's accessibility
// interfaces report with what the widgets show. QtTest calls init() and cleanup() around every
// data row, so each row starts from a new window at its start values and no step carries over to
// the next. The _data functions supply the rows. The keyboard tests send keys through Premi() to
// whichever widget has the focus, so a wrong tab order makes them fail. Expected numbers are
// written with a decimal point.
QString Utf8(const char* testo) { return QString::fromUtf8(testo); }

}  // namespace

class TestAccessibilita : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void nomi_data();
  void nomi();
  void ruoli_data();
  void ruoli();
  void caselle_data();
  void caselle();
  void spiegazioneAllAvvio();
  void spiegazioneDopoUnPasso_data();
  void spiegazioneDopoUnPasso();
  void spiegazioneFuoriScala();
  void spazio_data();
  void spazio();
  void soloTastiera();
  void annuncioPannelli_data();
  void annuncioPannelli();
  void valoreNeiPannelliDeiRisultati();

 private:
  // With no interface the marker text comes back instead of a null dereference, so a failed
  // comparison prints the reason.
  static QString Testo(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QStringLiteral("<no interface>");
  }
  // The key goes to whatever holds the focus, as a real key press would.
  static void Premi(Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Looked up again at every call, because the key before may have moved the focus.
    QWidget* fuoco = QApplication::focusWidget();
    // A failed check returns from this helper only: the test is recorded as failed while the
    // caller goes on to its next line.
    QVERIFY(fuoco);
    QTest::keyClick(fuoco, tasto, mod);
  }
  // Without a focus widget the result is empty, which matches no stop name, so a lost focus shows
  // up as a failed comparison.
  static QString Fuoco() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }
  // Tab (or Shift+Tab) until the focus reaches the stop, at most once round.
  static void TabFino(const char* fermata, bool avanti = true) {
    // The focus is tested before each key, so no key is sent when it is already on the stop. The
    // bound of 26 ends the loop if the stop is never reached.
    for (int i = 0; i < 26 && Fuoco() != QLatin1String(fermata); ++i)
      avanti ? Premi(Qt::Key_Tab) : Premi(Qt::Key_Backtab, Qt::ShiftModifier);
    // The loop ends in the same way on success and on running out of presses; this comparison
    // tells them apart.
    QCOMPARE(Fuoco(), QString::fromLatin1(fermata));
  }

  // Owned here for the length of one row: init() builds it and cleanup() destroys it.
  std::unique_ptr<Collaudo> finestra_;
};

void TestAccessibilita::initTestCase() { ambivolta::sostegno::VerificaSchermo(); }

void TestAccessibilita::init() {
  finestra_ = std::make_unique<Collaudo>();
  // A failure here keeps the body of the test from running on a window that is not ready.
  QVERIFY(finestra_->Pronta());
}

void TestAccessibilita::cleanup() { finestra_.reset(); }

void TestAccessibilita::nomi_data() {
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("descrizione");  // "*": any text but the empty one
  // The control's name also serves as the row's tag. Names and descriptions go through UTF-8
  // because some contain an accented letter.
  auto riga = [](const QByteArray& c, const QByteArray& n, const QByteArray& d) {
    QTest::newRow(c.constData()) << QString::fromLatin1(c) << Utf8(n) << Utf8(d);
  };
  for (const char* s : {"E1", "E2", "E3", "R1", "R2", "R3", "I1", "I2", "I3"})
    riga(QByteArray("Tx") + s, s, "*");
  // E3 and the currents are missing because they are results and have no step buttons. For "R1"
  // the two rows are BtR1p, "+ R1, aumenta di 0.1", and BtR1m, "- R1, diminuisci di 0.1".
  for (const char* s : {"E1", "E2", "R1", "R2", "R3"}) {
    const QByteArray q(s);
    riga("Bt" + q + "p", "+ " + q + ", aumenta di 0.1", "");
    // Only the "-" of a resistance has a lower limit to announce; for the "-" of E1 and E2 the
    // description must be empty.
    riga("Bt" + q + "m", "- " + q + ", diminuisci di 0.1",
         q.startsWith('R') ? "Non scende sotto 0.1" : "");
  }
  riga("Picture1", "Generatore 1", "*");
  riga("Picture2", "Resistenza interna R1", "*");
  riga("Picture3", "Corrente I1", "*");
  riga("Picture4", "Generatore 2", "*");
  riga("Picture5", "Resistenza interna R2", "*");
  riga("Picture6", "Corrente I2", "*");
  riga("Picture7", "Carico R3", "*");
  riga("Picture8", "Corrente I3", "*");
  riga("Picture9", "Tensione sul carico E3", "*");
  riga("Bt", "Uando Th\u00E9venin in sette passaggi",
       "Mostra o nasconde i sette passaggi del calcolo");
  riga("Tx", "Sette passaggi di Th\u00E9venin", "Il metodo di calcolo, passo per passo");
  // The labels repeat what the boxes are named; they say nothing more.
  for (auto [l, s] : {std::pair{"LabE1", "E1"}, std::pair{"Label4", "E2"}, std::pair{"LabE3", "E3"},
                      std::pair{"LabR1", "R1"}, std::pair{"Label2", "R2"}, std::pair{"LabR3", "R3"},
                      std::pair{"LabI1", "I1"}, std::pair{"Label3", "I2"}, std::pair{"LabI3", "I3"}})
    riga(l, s, "");
  riga("Form1", "Ambivolta", "Due generatori reali in parallelo su un carico");
}

void TestAccessibilita::nomi() {
  QFETCH(QString, controllo);
  QFETCH(QString, nome);
  QFETCH(QString, descrizione);
  // Form1 is the window itself, so it comes from Form() and not from the lookup of controls.
  QWidget* w = controllo == "Form1" ? &finestra_->Form() : finestra_->Controllo(controllo);
  QCOMPARE(Testo(w, QAccessible::Name), nome);
  if (descrizione == "*")
    QVERIFY(!Testo(w, QAccessible::Description).isEmpty());
  else
    QCOMPARE(Testo(w, QAccessible::Description), descrizione);
}

void TestAccessibilita::ruoli_data() {
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<int>("ruolo");
  QTest::addColumn<bool>("fermata");  // a focus stop
  for (const char* p : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6",
                        "Picture7", "Picture8", "Picture9"})
    QTest::newRow(p) << p << int(QAccessible::Grouping) << true;
  QTest::newRow("TxE1") << "TxE1" << int(QAccessible::EditableText) << true;
  // A result box keeps the role of an editable text but must not be a focus stop, unlike TxE1
  // above.
  QTest::newRow("TxI3") << "TxI3" << int(QAccessible::EditableText) << false;
  QTest::newRow("BtR3m") << "BtR3m" << int(QAccessible::PushButton) << true;
  QTest::newRow("Bt") << "Bt" << int(QAccessible::PushButton) << true;
  QTest::newRow("LabE1") << "LabE1" << int(QAccessible::StaticText) << false;
}

void TestAccessibilita::ruoli() {
  QFETCH(QString, controllo);
  QFETCH(int, ruolo);
  QFETCH(bool, fermata);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(finestra_->Controllo(controllo));
  QVERIFY(i);
  // The role travels as an int, so the enum needs no metatype of its own in the data table.
  QCOMPARE(int(i->role()), ruolo);
  // Both flags count: a disabled control is no stop even if it reports itself as focusable.
  QCOMPARE(i->state().focusable && !i->state().disabled, fermata);
}

// Name, value and description of each box, as the reader gets them.
void TestAccessibilita::caselle_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("valore");
  QTest::addColumn<QString>("inizio");  // of the description
  // One short name gives the row's tag, the box ("E1" becomes TxE1) and the expected accessible
  // name.
  auto riga = [](const char* s, const char* v, const char* d) {
    QTest::newRow(s) << QStringLiteral("Tx") + QLatin1String(s) << QString::fromLatin1(s)
                     << QString::fromLatin1(v) << QString::fromLatin1(d);
  };
  riga("E1", "100", "E1: forza elettromotrice del generatore 1\nValore non arrotondato: 100");
  riga("E2", "100", "E2: forza elettromotrice del generatore 2\nValore non arrotondato: 100");
  // With both generators at 100 and 2, Ve = 100 and Re = 2 * 2 / (2 + 2) = 1. Then I3 = 100 / 21 =
  // 4.7619... and E3 = 20 * I3 = 95.238..., shown as 95.24.
  riga("E3", "95.24", "E3: tensione sul carico\nValore non arrotondato: 95.2380952380952");
  riga("R1", "2", "R1: resistenza interna del generatore 1\nValore non arrotondato: 2");
  riga("R2", "2", "R2: resistenza interna del generatore 2\nValore non arrotondato: 2");
  riga("R3", "20", "R3: resistenza del carico\nValore non arrotondato: 20");
  // The unrounded value is 2.38 too: it agrees with (100 - 95.24) / 2, which takes E3 as
  // displayed. The full E3 would give 2.38095...
  riga("I1", "2.38", "I1: corrente del ramo del generatore 1\nValore non arrotondato: 2.38");
  riga("I2", "2.38", "I2: corrente del ramo del generatore 2\nValore non arrotondato: 2.38");
  riga("I3", "4.76", "I3: corrente nel carico\nValore non arrotondato: 4.76190476190476");
}

void TestAccessibilita::caselle() {
  QFETCH(QString, casella);
  QFETCH(QString, nome);
  QFETCH(QString, valore);
  QFETCH(QString, inizio);
  auto* box = finestra_->Controllo<QLineEdit>(casella);
  QCOMPARE(Testo(box, QAccessible::Name), nome);
  QCOMPARE(Testo(box, QAccessible::Value), valore);
  // The reader must hear exactly what the box shows, whatever the row expects.
  QCOMPARE(Testo(box, QAccessible::Value), box->text());
  // Only the beginning is compared, so the description may go on after these two lines; on failure
  // the whole text is printed.
  QVERIFY2(Testo(box, QAccessible::Description).startsWith(inizio),
           qPrintable(Testo(box, QAccessible::Description)));
  QCOMPARE(Testo(box, QAccessible::Description), box->toolTip());
}

void TestAccessibilita::spiegazioneAllAvvio() {
  auto* i3 = finestra_->Controllo<QLineEdit>("TxI3");
  QVERIFY2(i3->toolTip().contains("I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4.76190476190476"),
           qPrintable(i3->toolTip()));
  QCOMPARE(i3->accessibleDescription(), i3->toolTip());
  // At the start values everything fits its box, so no tooltip may mention the overload mark.
  for (QLineEdit* box : finestra_->Form().findChildren<QLineEdit*>())
    QVERIFY2(!box->toolTip().contains("OL"), qPrintable(box->objectName()));
}

// A press changes the explanations of its own box and of the results.
void TestAccessibilita::spiegazioneDopoUnPasso_data() {
  QTest::addColumn<QString>("tasto");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("proprio");  // in the tooltip of the stepped box
  QTest::addColumn<QString>("i3");       // in the tooltip of TxI3
  // With equal internal resistances Ve is the mean of 100.1 and 100, that is 100.05, and Re stays
  // 1. The expected text stops before the result.
  QTest::newRow("BtE1p") << "BtE1p" << "TxE1" << "Valore non arrotondato: 100.1"
                         << "I3 = Ve / (Re + R3) = 100.05 / (1 + 20) = ";
  // Re = 1.9 * 2 / 3.9 = 0.974358974358974, while Ve stays 100 because both generators still have
  // the same voltage.
  QTest::newRow("BtR1m") << "BtR1m" << "TxR1" << "Valore non arrotondato: 1.9"
                         << "I3 = Ve / (Re + R3) = 100 / (0.974358974358974 + 20) = ";
  QTest::newRow("BtR3p") << "BtR3p" << "TxR3" << "Valore non arrotondato: 20.1"
                         << "I3 = Ve / (Re + R3) = 100 / (1 + 20.1) = ";
}

void TestAccessibilita::spiegazioneDopoUnPasso() {
  QFETCH(QString, tasto);
  QFETCH(QString, casella);
  QFETCH(QString, proprio);
  QFETCH(QString, i3);
  auto* box = finestra_->Controllo<QLineEdit>(casella);
  auto* boxI3 = finestra_->Controllo<QLineEdit>("TxI3");
  // Both tooltips are copied before the click, since the widgets will hold only the new ones
  // afterwards.
  const QString prima = box->toolTip();
  const QString primaI3 = boxI3->toolTip();
  QTest::mouseClick(finestra_->Controllo(tasto), Qt::LeftButton);
  QVERIFY(box->toolTip() != prima);
  QVERIFY(boxI3->toolTip() != primaI3);
  QVERIFY2(box->toolTip().contains(proprio), qPrintable(box->toolTip()));
  QVERIFY2(boxI3->toolTip().contains(i3), qPrintable(boxI3->toolTip()));
  // All boxes are checked, not just the two read above: description and tooltip must change
  // together.
  for (QLineEdit* b : finestra_->Form().findChildren<QLineEdit*>())
    QCOMPARE(b->accessibleDescription(), b->toolTip());
}

// E1 typed beyond the display limit: its box shows "OL" and says why.
void TestAccessibilita::spiegazioneFuoriScala() {
  auto* e1 = finestra_->Controllo<QLineEdit>("TxE1");
  e1->setFocus();
  QTest::keyClick(e1, Qt::Key_End);
  // The length is read once, before the first deletion, so the shrinking text does not cut the
  // loop short: "100" gets three Backspaces.
  for (qsizetype i = e1->text().size(); i > 0; --i) QTest::keyClick(e1, Qt::Key_Backspace);
  // The digits spell 21474837, the first whole number above the limit of 21474836.47.
  for (Qt::Key k : {Qt::Key_2, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_4, Qt::Key_8, Qt::Key_3,
                    Qt::Key_7})
    QTest::keyClick(e1, k);
  QTest::keyClick(e1, Qt::Key_Return);
  QCOMPARE(e1->text(), QStringLiteral("OL"));
  QVERIFY2(e1->toolTip().contains("Valore non arrotondato: 21474837"), qPrintable(e1->toolTip()));
  QVERIFY2(e1->toolTip().contains(Utf8("oltre ci\u00F2 che la casella pu\u00F2 mostrare "
                                       "(da -21474836.48 a 21474836.47)")),
           qPrintable(e1->toolTip()));
  QVERIFY(e1->toolTip().contains("\"OL\""));
  QCOMPARE(Testo(e1, QAccessible::Description), e1->toolTip());
  QCOMPARE(Testo(e1, QAccessible::Value), QStringLiteral("OL"));
  // E3 is then about 10226160.48, still within the range, so the notice must stay on E1 alone.
  QVERIFY(!finestra_->Controllo<QLineEdit>("TxE3")->toolTip().contains("oltre"));
}

// Space on a focused button presses it, as the mouse would.
void TestAccessibilita::spazio_data() {
  QTest::addColumn<QString>("tasto");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  QTest::newRow("BtE1p") << "BtE1p" << "TxE1" << "100.1";
  QTest::newRow("BtE1m") << "BtE1m" << "TxE1" << "99.9";
  QTest::newRow("BtE2p") << "BtE2p" << "TxE2" << "100.1";
  QTest::newRow("BtE2m") << "BtE2m" << "TxE2" << "99.9";
  QTest::newRow("BtR1p") << "BtR1p" << "TxR1" << "2.1";
  QTest::newRow("BtR1m") << "BtR1m" << "TxR1" << "1.9";
  QTest::newRow("BtR2p") << "BtR2p" << "TxR2" << "2.1";
  QTest::newRow("BtR2m") << "BtR2m" << "TxR2" << "1.9";
  QTest::newRow("BtR3p") << "BtR3p" << "TxR3" << "20.1";
  QTest::newRow("BtR3m") << "BtR3m" << "TxR3" << "19.9";
}

void TestAccessibilita::spazio() {
  QFETCH(QString, tasto);
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  QWidget* b = finestra_->Controllo(tasto);
  b->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), b);
  Premi(Qt::Key_Space);
  QCOMPARE(finestra_->Controllo<QLineEdit>(casella)->text(), testo);
  // The focus has to stay on the button, or the second Space would go elsewhere.
  QCOMPARE(QApplication::focusWidget(), b);
  Premi(Qt::Key_Space);
  // Another step must follow, for example from 100.1 to 100.2; only the change is checked.
  QVERIFY(finestra_->Controllo<QLineEdit>(casella)->text() != testo);
}

// From the start, with the keyboard alone: Tab to R3's "-" and press it, type
// a value into E2, then open and read the explanation.
void TestAccessibilita::soloTastiera() {
  QCOMPARE(Fuoco(), QStringLiteral("Picture1"));
  TabFino("BtR3m");
  Premi(Qt::Key_Space);
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxR3")->text(), QStringLiteral("19.9"));
  // 100 / (1 + 19.9) * 19.9 = 95.215..., shown as 95.22.
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), QStringLiteral("95.22"));

  TabFino("TxE2", false);
  Premi(Qt::Key_End);
  // Three deletions empty the box, which still holds its start value "100".
  for (int i = 0; i < 3; ++i) Premi(Qt::Key_Backspace);
  Premi(Qt::Key_5);
  Premi(Qt::Key_0);
  Premi(Qt::Key_Return);
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE2")->text(), QStringLiteral("50"));
  // With E2 at 50, Ve is 75 and E3 about 71.41, above E2, so the current of that branch reverses:
  // (50 - 71.41) / 2 is about -10.7.
  QVERIFY(finestra_->Controllo<QLineEdit>("TxI2")->text().startsWith('-'));

  TabFino("Bt");
  Premi(Qt::Key_Space);
  QVERIFY(finestra_->Controllo("Tx")->isVisible());
  // Once shown, Tx is a stop between Bt and Picture1, and Tab must also lead out of it.
  Premi(Qt::Key_Tab);
  QCOMPARE(Fuoco(), QStringLiteral("Tx"));
  Premi(Qt::Key_Tab);
  QCOMPARE(Fuoco(), QStringLiteral("Picture1"));
}

// Landing on a panel with Tab, the focus is on a named, focused group (what
// a reader announces) and the panel looks as it did: no focus mark.
void TestAccessibilita::annuncioPannelli_data() {
  QTest::addColumn<QString>("da");
  QTest::addColumn<QString>("pannello");
  QTest::addColumn<QString>("nome");
  // Here Tx has not been opened, so Picture1 follows Bt directly. In each row "da" is the stop
  // just before the panel.
  QTest::newRow("Picture1") << "Bt" << "Picture1" << "Generatore 1";
  QTest::newRow("Picture2") << "BtE1m" << "Picture2" << "Resistenza interna R1";
  QTest::newRow("Picture3") << "TxR1" << "Picture3" << "Corrente I1";
  QTest::newRow("Picture4") << "Picture3" << "Picture4" << "Generatore 2";
  QTest::newRow("Picture5") << "TxE2" << "Picture5" << "Resistenza interna R2";
  QTest::newRow("Picture6") << "BtR2m" << "Picture6" << "Corrente I2";
  QTest::newRow("Picture7") << "Picture6" << "Picture7" << "Carico R3";
  QTest::newRow("Picture8") << "TxR3" << "Picture8" << "Corrente I3";
  QTest::newRow("Picture9") << "Picture8" << "Picture9" << "Tensione sul carico E3";
}

void TestAccessibilita::annuncioPannelli() {
  QFETCH(QString, da);
  QFETCH(QString, pannello);
  QFETCH(QString, nome);
  QWidget* p = finestra_->Controllo(pannello);
  finestra_->Controllo(da)->setFocus(Qt::OtherFocusReason);
  // Grabbed while the focus is still on the stop before, to be compared pixel by pixel once the
  // panel has it.
  const QImage senza = p->grab().toImage();
  Premi(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), p);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
  QCOMPARE(i->text(QAccessible::Name), nome);
  QCOMPARE(i->role(), QAccessible::Grouping);
  QVERIFY(i->state().focused);
  QCOMPARE(p->grab().toImage(), senza);
}

// The result boxes take no focus; the panel that holds each, which does,
// tells its current value first. Parameter panels tell no value.
void TestAccessibilita::valoreNeiPannelliDeiRisultati() {
  // The full stop and space after the number pin its end, so a value with more decimals would not
  // match.
  QVERIFY(Testo(finestra_->Controllo("Picture8"), QAccessible::Description)
              .startsWith("Valore: 4.76. "));
  QVERIFY(Testo(finestra_->Controllo("Picture9"), QAccessible::Description)
              .startsWith("Valore: 95.24. "));
  QVERIFY(!Testo(finestra_->Controllo("Picture1"), QAccessible::Description).startsWith("Valore"));
  QTest::mouseClick(finestra_->Controllo("BtE1p"), Qt::LeftButton);
  // After the step E3 shows 95.29, and (100.1 - 95.29) / 2 = 2.405 is told as 2.41.
  QVERIFY(Testo(finestra_->Controllo("Picture3"), QAccessible::Description)
              .startsWith("Valore: 2.41. "));
  QVERIFY(Testo(finestra_->Controllo("Picture9"), QAccessible::Description)
              .startsWith("Valore: 95.29. "));
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestAccessibilita)
#include "tst_accessibilita.moc"
