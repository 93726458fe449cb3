// Explanations of the boxes: the full value and the formula of its step.
#include <QtTest>

#include <limits>

#include "model/calcola.h"
#include "model/spiegazione.h"

using namespace ambivolta;

// Two table-driven tests: testoEsteso checks the number text alone, and spiegazioni checks whole
// messages in which such numbers are embedded.
class TstSpiegazione : public QObject {
  Q_OBJECT
 private slots:
  void testoEsteso_data();
  void testoEsteso();
  void spiegazioni_data();
  void spiegazioni();
};

// The rows fix the text at 15 significant digits, with trailing zeros dropped and the separator
// passed in by the caller.
void TstSpiegazione::testoEsteso_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("testo");
  QTest::newRow("100/21, comma") << 100.0 / 21 << "," << "4,76190476190476";
  QTest::newRow("whole") << 100.0 << "," << "100";
  // Small leftovers of repeated stepping are shown with an exponent instead of being flattened to
  // 0; the separator applies to the mantissa too.
  QTest::newRow("step drift near zero") << 2.7755575615628914e-17 << ","
                                        << "2,77555756156289e-17";
  // The 17-digit drift disappears at 15 digits, so a person who stepped E1 reads 100.2.
  QTest::newRow("drift of E1 stepped") << 100.19999999999999 << "." << "100.2";
  QTest::newRow("negative") << -10.714285714285714 << "." << "-10.7142857142857";
  // The sign of a negative zero must not reach the text.
  QTest::newRow("negative zero") << -0.0 << "," << "0";
  QTest::newRow("beyond fifteen digits") << 1e20 << "," << "1e+20";
  // Values that are not finite become Italian words, whatever the separator.
  QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "," << "infinito";
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "," << "non definito";
}

void TstSpiegazione::testoEsteso() {
  QFETCH(double, x);
  QFETCH(QString, separatore);
  QFETCH(QString, testo);
  QCOMPARE(QString::fromStdString(TestoEsteso(x, separatore.toStdString())), testo);
}

void TstSpiegazione::spiegazioni_data() {
  QTest::addColumn<double>("E1");
  QTest::addColumn<int>("casella");
  QTest::addColumn<QString>("testo");
  // The box travels as an int, a type that test tables take without registration, and spiegazioni
  // casts it back. fromUtf8 is needed for the accented letters in the texts.
  const auto riga = [](const char* nome, double E1, Casella c, const char* testo) {
    QTest::newRow(nome) << E1 << static_cast<int>(c) << QString::fromUtf8(testo);
  };
  // A parameter has no step behind it, so its message stops after the unrounded value.
  riga("E1", 100, Casella::TxE1,
       "E1: forza elettromotrice del generatore 1\nValore non arrotondato: 100");
  riga("R3", 100, Casella::TxR3, "R3: resistenza del carico\nValore non arrotondato: 20");
  // The formula appears first with names and then with numbers: Ve = 100 and Re = 2 * 2 / 4 = 1
  // give 100 / 21.
  riga("I3", 100, Casella::TxI3,
       "I3: corrente nel carico\nValore non arrotondato: 4,76190476190476\n"
       "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76190476190476");
  riga("E3", 100, Casella::TxE3,
       "E3: tensione sul carico\nValore non arrotondato: 95,2380952380952\n"
       "E3 = R3 * I3 = 20 * 4,76190476190476 = 95,2380952380952");
  riga("I1", 100, Casella::TxI1,
       "I1: corrente del ramo del generatore 1\nValore non arrotondato: 2,38095238095238\n"
       "I1 = (E1 - E3) / R1 = (100 - 95,2380952380952) / 2 = 2,38095238095238");
  riga("I2", 100, Casella::TxI2,
       "I2: corrente del ramo del generatore 2\nValore non arrotondato: 2,38095238095238\n"
       "I2 = (E2 - E3) / R2 = (100 - 95,2380952380952) / 2 = 2,38095238095238");
  // In hundredths the value is 2147483700, above the 32-bit maximum of 2147483647. The extra line
  // explains "OL", while the unrounded value is still given in full.
  riga("E1 beyond the display limit", 21474837, Casella::TxE1,
       "E1: forza elettromotrice del generatore 1\nValore non arrotondato: 21474837\n"
       "Il valore è oltre ciò che la casella può mostrare (da -21474836,48 a 21474836,47): "
       "la casella mostra \"OL\".");
}

// The starting values must be set before E1 is replaced, or they would overwrite the row's force.
// Calcola runs for the solution it returns, so its callback drops the box texts. The message is
// built from the circuit and solution together, and the two must belong to the same calculation.
void TstSpiegazione::spiegazioni() {
  QFETCH(double, E1);
  QFETCH(int, casella);
  QFETCH(QString, testo);
  Circuito c;
  ImpostaValoriIniziali(c);
  c.E1 = E1;
  const Soluzione s = Calcola(c, ",", [](const Scrittura&) {});
  QCOMPARE(QString::fromStdString(Spiegazione(static_cast<Casella>(casella), c, s, ",")), testo);
}

QTEST_APPLESS_MAIN(TstSpiegazione)
#include "tst_spiegazione.moc"
