// Under an Italian locale the descriptions write numbers with the comma,
// as the boxes do. Registered with LC_ALL=it_IT.UTF-8.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "sostegno/collaudo.h"
#include "window/qt/form1.h"

// Four accessible descriptions are checked for numbers with a decimal comma, both fixed limits
// such as 0,1 and computed results such as 95,2380952380952. The rows pair a control with a
// fragment its description must contain, and the comma comes from the locale the process is
// started with, so under another one they fail.
class TestAccessibilitaIt : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void descrizioni_data();
  void descrizioni();
};

void TestAccessibilitaIt::descrizioni_data() {
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<QString>("testo");  // in its accessible description
  QTest::newRow("BtR1m") << "BtR1m" << "Non scende sotto 0,1";
  QTest::newRow("Picture7") << "Picture7" << "non scende sotto 0,1";
  QTest::newRow("TxI3") << "TxI3" << "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76190476190476";
  QTest::newRow("TxE3") << "TxE3" << "Valore non arrotondato: 95,2380952380952";
}

void TestAccessibilitaIt::descrizioni() {
  QFETCH(QString, controllo);
  QFETCH(QString, testo);
  // Built anew for each row, and destroyed when the row ends.
  ambivolta::Form1 form;
  const QWidget* w = ambivolta::sostegno::Controllo(form, controllo);
  QVERIFY2(w->accessibleDescription().contains(testo), qPrintable(w->accessibleDescription()));
}

QTEST_MAIN(TestAccessibilitaIt)
#include "tst_accessibilita_it.moc"
