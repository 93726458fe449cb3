// Under an Italian locale the value texts are written with the comma.
// Registered with LC_ALL=it_IT.UTF-8.

#include <QLineEdit>
#include <QTest>

#include "sostegno/collaudo.h"
#include "window/qt/form1.h"

// Builds a new form for each data row and compares one box's text, found by the box's name, with
// the expected string.
class TestSeparatoreIt : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void testiIniziali_data();
  void testiIniziali();
};

void TestSeparatoreIt::testiIniziali_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  // A whole value has no separator or trailing zeros, so this row and R3 read the same under a
  // point locale.
  QTest::newRow("E1") << "TxE1" << "100";
  // I3 = 100 / (1 + 20) = 4.7619..., so E3 = 20 * I3 = 95.238..., cut to two decimals by rounding.
  QTest::newRow("E3") << "TxE3" << "95,24";
  QTest::newRow("R3") << "TxR3" << "20";
  QTest::newRow("I1") << "TxI1" << "2,38";
  QTest::newRow("I2") << "TxI2" << "2,38";
  QTest::newRow("I3") << "TxI3" << "4,76";
}

void TestSeparatoreIt::testiIniziali() {
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  // The form is never shown, so the texts must already be in place after construction.
  ambivolta::Form1 form;
  QCOMPARE(ambivolta::sostegno::Controllo<QLineEdit>(form, casella)->text(), testo);
}

QTEST_MAIN(TestSeparatoreIt)
#include "tst_separatore_it.moc"
