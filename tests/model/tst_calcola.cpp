// Calcola: the solution stored, then the nine writes in the refresh order.
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "model/calcola.h"

using namespace ambivolta;

namespace {

// Runs the circuit calculation and checks both what it stores in the record and what it sends out
// as text. A recorder hands the calculation a callback and keeps each write in arrival order, so
// the tests can compare box names, displayed texts and out-of-range flags as plain lists. The box
// table checks the per-box queries without running a calculation. The numeric table feeds circuits
// through one calculation each and compares texts, flags and unrounded results. Writes accumulate
// in a recorder, so a test that runs the calculation twice needs two.
struct Registro {
  std::vector<Scrittura> scritture;
  Ricevitore ricevitore() {
    // The callback holds a pointer to this recorder, so the recorder must stay alive and in place
    // while the callback can still be called.
    return [this](const Scrittura& s) { scritture.push_back(s); };
  }
  QStringList testi() const {
    QStringList l;
    for (const auto& s : scritture) l << QString::fromStdString(s.testo);
    return l;
  }
  QStringList fuoriScala() const {
    QStringList l;
    for (const auto& s : scritture)
      if (s.fuoriScala) l << QString::fromUtf8(NomeCasella(s.casella).data());
    return l;
  }
};

Circuito Avvio() {
  Circuito c;
  ImpostaValoriIniziali(c);
  return c;
}

}  // namespace

// Qt Test runs the private slots as tests, and each slot ending in _data supplies the rows for the
// slot of the same name.
class TstCalcola : public QObject {
  Q_OBJECT
 private slots:
  void valoriIniziali();
  void ordine();
  void caselle_data();
  void caselle();
  void testi_data();
  void testi();
  void ripetuto();
};

void TstCalcola::valoriIniziali() {
  const Circuito c = Avvio();
  QCOMPARE(c.E1, 100.0);
  QCOMPARE(c.E2, 100.0);
  QCOMPARE(c.R1, 2.0);
  QCOMPARE(c.R2, 2.0);
  QCOMPARE(c.R3, 20.0);
}

void TstCalcola::ordine() {
  Circuito c = Avvio();
  Registro r;
  // Comparing whole lists makes a missing, extra or swapped write fail alike.
  Calcola(c, ".", r.ricevitore());
  QStringList nomi;
  for (const auto& s : r.scritture) nomi << QString::fromUtf8(NomeCasella(s.casella).data());
  QCOMPARE(nomi, QStringList({"TxE1", "TxE2", "TxE3", "TxR1", "TxR2", "TxR3", "TxI1", "TxI2",
                              "TxI3"}));
}

// What each box is: its symbol, whether the user sets it, whether it is a
// resistance, and its step buttons; the lists of input and display boxes.
void TstCalcola::caselle_data() {
  QTest::addColumn<int>("casella");
  QTest::addColumn<QString>("simbolo");
  QTest::addColumn<bool>("ingresso");
  QTest::addColumn<bool>("resistenza");
  QTest::addColumn<QString>("piu");
  QTest::addColumn<QString>("meno");
  // The box travels as an int to match its column and is cast back in the test; the const char*
  // values are stored as QString.
  const auto riga = [](Casella c, const char* s, bool i, bool r, const char* p, const char* m) {
    QTest::newRow(s) << int(c) << s << i << r << p << m;
  };
  riga(Casella::TxE1, "E1", true, false, "BtE1p", "BtE1m");
  riga(Casella::TxE2, "E2", true, false, "BtE2p", "BtE2m");
  riga(Casella::TxE3, "E3", false, false, "", "");
  riga(Casella::TxR1, "R1", true, true, "BtR1p", "BtR1m");
  riga(Casella::TxR2, "R2", true, true, "BtR2p", "BtR2m");
  riga(Casella::TxR3, "R3", true, true, "BtR3p", "BtR3m");
  riga(Casella::TxI1, "I1", false, false, "", "");
  riga(Casella::TxI2, "I2", false, false, "", "");
  riga(Casella::TxI3, "I3", false, false, "", "");
}

void TstCalcola::caselle() {
  QFETCH(int, casella);
  QFETCH(QString, simbolo);
  QFETCH(bool, ingresso);
  QFETCH(bool, resistenza);
  QFETCH(QString, piu);
  QFETCH(QString, meno);
  const auto c = static_cast<Casella>(casella);
  const auto q = [](std::string_view s) { return QString::fromLatin1(s.data(), s.size()); };
  QCOMPARE(q(Simbolo(c)), simbolo);
  QCOMPARE(Ingresso(c), ingresso);
  QCOMPARE(Resistenza(c), resistenza);
  QCOMPARE(q(NomePasso(c, true)), piu);
  QCOMPARE(q(NomePasso(c, false)), meno);
  // Input boxes must occur once in kIngressi and not in kRisultati, display boxes the reverse, so
  // a duplicate or a box in both lists fails.
  QCOMPARE(std::count(kIngressi.begin(), kIngressi.end(), c), ingresso ? 1 : 0);
  QCOMPARE(std::count(kRisultati.begin(), kRisultati.end(), c), ingresso ? 0 : 1);
}

void TstCalcola::testi_data() {
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QStringList>("testi");
  QTest::addColumn<QStringList>("fuoriScala");

  // Rows must match the column types exactly, hence a typed empty list for rows with nothing out
  // of range.
  const QStringList nessuna;
  // Texts follow the write order, so E3 is third. Here the two sources act as 100 behind 1: I3 =
  // 100 / 21 = 4.76, E3 = 20 * I3 = 95.24, I1 = (100 - 95.24) / 2 = 2.38.
  QTest::newRow("start values") << 100.0 << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"100", "100", "95.24", "2", "2", "20", "2.38", "2.38", "4.76"} << nessuna;
  QTest::newRow("start values, comma") << 100.0 << 100.0 << 2.0 << 2.0 << 20.0 << ","
      << QStringList{"100", "100", "95,24", "2", "2", "20", "2,38", "2,38", "4,76"} << nessuna;
  // Each current is rounded on its own: 2.407 and 2.357 show as 2.41 and 2.36, which add to 4.77,
  // while I3 = 4.764 shows as 4.76.
  QTest::newRow("E1 one step up: currents need not add up")
      << 100.0 + 0.1 << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"100.1", "100", "95.29", "2", "2", "20", "2.41", "2.36", "4.76"} << nessuna;
  QTest::newRow("E2 = 50") << 100.0 << 50.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"100", "50", "71.43", "2", "2", "20", "14.29", "-10.71", "3.57"} << nessuna;
  QTest::newRow("E1 = -100") << -100.0 << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"-100", "100", "0", "2", "2", "20", "-50", "50", "0"} << nessuna;
  QTest::newRow("resistances at the floor") << 100.0 << 100.0 << 0.1 << 0.1 << 0.1 << "."
      << QStringList{"100", "100", "66.67", "0.1", "0.1", "0.1", "333.33", "333.33", "666.67"}
      << nessuna;
  // These values are exact in binary, so they show ties going to the even digit: I3 = 0.125 gives
  // 0.12 and E3 = 0.875 gives 0.88.
  QTest::newRow("exact halves") << 1.0 << 1.0 << 2.0 << 2.0 << 7.0 << "."
      << QStringList{"1", "1", "0.88", "2", "2", "7", "0.06", "0.06", "0.12"} << nessuna;
  QTest::newRow("E1 = 21474836") << 21474836.0 << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"21474836", "100", "10226160", "2", "2", "20", "5624338", "-5113030",
                     "511308"} << nessuna;
  // Only the display of E1 overflows; the calculation still uses its full value, so the results
  // stay numeric.
  QTest::newRow("E1 = 21474837: E1 itself beyond the limit")
      << 21474837.0 << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"OL", "100", "10226160.48", "2", "2", "20", "5624338.26", "-5113030.24",
                     "511308.02"} << QStringList{"TxE1"};
  // Opposite forces cancel, leaving E3 and I3 at 0, but I1 = 21474836 / 0.1 is ten times the
  // largest input and shows OL.
  QTest::newRow("results beyond, parameters inside")
      << 21474836.0 << -21474836.0 << 0.1 << 0.1 << 1000.0 << "."
      << QStringList{"21474836", "-21474836", "0", "0.1", "0.1", "1000", "OL", "OL", "0"}
      << QStringList{"TxI1", "TxI2"};
  QTest::newRow("infinite force: every result NaN or infinite")
      << std::numeric_limits<double>::infinity() << 100.0 << 2.0 << 2.0 << 20.0 << "."
      << QStringList{"OL", "100", "OL", "2", "2", "20", "OL", "OL", "OL"}
      << QStringList{"TxE1", "TxE3", "TxI1", "TxI2", "TxI3"};
}

void TstCalcola::testi() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  QFETCH(QString, separatore);
  QFETCH(QStringList, testi);
  QFETCH(QStringList, fuoriScala);
  // Initialisation is positional: E1, E2, E3, R1, R2, R3, I1, I2, I3. Results start at 0, to be
  // overwritten by the calculation.
  Circuito c{E1, E2, 0, R1, R2, R3, 0, 0, 0};
  Registro r;
  const Soluzione s = Calcola(c, separatore.toStdString(), r.ricevitore());
  QCOMPARE(r.testi(), testi);
  QCOMPARE(r.fuoriScala(), fuoriScala);
  // The record keeps full doubles; the parameters stay as they were.
  QCOMPARE(c.E3, s.E3);
  // In the infinite-force row I1 is infinity minus infinity, a NaN; this passes because QCOMPARE
  // treats two NaNs as equal.
  QCOMPARE(c.I1, s.I1);
  QCOMPARE(c.I2, s.I2);
  QCOMPARE(c.I3, s.I3);
  QCOMPARE(c.E1, E1);
  QCOMPARE(c.R3, R3);
}

// The second run starts from a record that already holds results, so equal texts show that old
// results do not feed into new ones.
void TstCalcola::ripetuto() {
  Circuito c = Avvio();
  Registro primo, secondo;
  Calcola(c, ",", primo.ricevitore());
  Calcola(c, ",", secondo.ricevitore());
  QCOMPARE(secondo.testi(), primo.testi());
  QCOMPARE(secondo.scritture.size(), std::size_t{9});
}

// No application object is created, as nothing here needs an event loop. The moc include must
// follow because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TstCalcola)
#include "tst_calcola.moc"
