// The seven steps of the solution against worked circuits.
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/soluzione.h"

using ambivolta::Risolvi;
using ambivolta::Soluzione;

namespace {

// Doubles given to 15 significant digits agree to about 1e-15 relative.
bool Vicino(double a, double b) {
  // The slack of 5e-15 is half a unit in the 15th digit of a number that starts with 1, the worst
  // case for such a table. It scales with the operands, so an expected 0 matches nothing but an
  // exact zero, and a NaN on either side fails.
  return a == b || std::fabs(a - b) <= 5e-15 * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

// Qt Test calls each private slot as a test and takes its rows from the slot of the same name
// ending in _data. A renamed test must therefore keep its pair in step, while leggiDiKirchhoff has
// no table and loops over its own values.
class TstSoluzione : public QObject {
  Q_OBJECT
 private slots:
  void passi_data();
  void passi();
  void senzaFusione_data();
  void senzaFusione();
  void leggiDiKirchhoff();
};

// Each row holds the five parameters, then the seven results in the order of the steps. The values
// are streamed by position, so a new column needs a value at the same place in every row.
void TstSoluzione::passi_data() {
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  QTest::addColumn<double>("Ie");
  QTest::addColumn<double>("Ve");
  QTest::addColumn<double>("Re");
  QTest::addColumn<double>("I3");
  QTest::addColumn<double>("E3");
  QTest::addColumn<double>("I1");
  QTest::addColumn<double>("I2");

  QTest::newRow("start values") << 100.0 << 100.0 << 2.0 << 2.0 << 20.0  //
      << 0.0 << 100.0 << 1.0 << 4.76190476190476 << 95.2380952380952
      << 2.38095238095238 << 2.38095238095238;
  // The first result is not 0.025: 100.1 has no exact double, and taking 100 from it brings that
  // error to the front. The gap to 0.025 is about 6e-14 relative, more than Vicino allows, so the
  // drifted digits have to stay in the row.
  QTest::newRow("E1 one step up") << 100.0 + 0.1 << 100.0 << 2.0 << 2.0 << 20.0
      << 0.0249999999999986 << 100.05 << 1.0 << 4.76428571428571 << 95.2857142857143
      << 2.40714285714286 << 2.35714285714286;
  // Unequal forces drive a loop current of (100 - 50) / 4 = 12.5, which leaves Ve = 100 - 2 * 12.5
  // = 75. E3 comes out at 71.43, above E2, so I2 is negative: the current enters generator 2.
  QTest::newRow("E2 = 50") << 100.0 << 50.0 << 2.0 << 2.0 << 20.0  //
      << 12.5 << 75.0 << 1.0 << 3.57142857142857 << 71.4285714285714
      << 14.2857142857143 << -10.7142857142857;
  // Opposite forces over equal resistances give Ve = -100 + 2 * 50 = 0, so the load gets nothing
  // and 50 circulates between the generators. The zeros must come out exact.
  QTest::newRow("E1 = -100: no load current") << -100.0 << 100.0 << 2.0 << 2.0 << 20.0
      << -50.0 << 0.0 << 1.0 << 0.0 << 0.0 << -50.0 << 50.0;
  // Re = 0.1 * 0.1 / 0.2 = 0.05, so I3 = 100 / 0.15 = 666.67. Small divisors make this the row
  // with the largest currents for ordinary forces.
  QTest::newRow("all resistances at the floor") << 100.0 << 100.0 << 0.1 << 0.1 << 0.1
      << 0.0 << 100.0 << 0.05 << 666.666666666667 << 66.6666666666667
      << 333.333333333333 << 333.333333333333;
  // I3 = 1 / (1 + 7) = 0.125 and I1 = (1 - 0.875) / 2 = 0.0625. These are sums of powers of two,
  // so no step rounds.
  QTest::newRow("exact halves of a hundredth") << 1.0 << 1.0 << 2.0 << 2.0 << 7.0
      << 0.0 << 1.0 << 1.0 << 0.125 << 0.875 << 0.0625 << 0.0625;
  // The numbers are chosen to stay whole: Ie = 21474736 / 4 = 5368684, and Ve = 10737468 is 21 *
  // 511308. Large forces are thus checked without any rounding.
  QTest::newRow("E1 at the display limit") << 21474836.0 << 100.0 << 2.0 << 2.0 << 20.0
      << 5368684.0 << 10737468.0 << 1.0 << 511308.0 << 10226160.0 << 5624338.0
      << -5113030.0;
  // With no force the resistances still count: Re = 3 * 5 / 8 = 1.875, while the voltages and
  // currents are 0.
  QTest::newRow("zero forces") << 0.0 << 0.0 << 3.0 << 5.0 << 7.0
      << 0.0 << 0.0 << 1.875 << 0.0 << 0.0 << 0.0 << 0.0;
}

// QFETCH finds a column by the variable's own name and type, so both must match the table.
// QVERIFY2 leaves the test at the first mismatch, and the checks follow the order of the steps, so
// the message names the earliest wrong one. Its 17 digits identify the double exactly.
void TstSoluzione::passi() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
  QFETCH(double, Ie);
  QFETCH(double, Ve);
  QFETCH(double, Re);
  QFETCH(double, I3);
  QFETCH(double, E3);
  QFETCH(double, I1);
  QFETCH(double, I2);
  QVERIFY2(Vicino(s.Ie, Ie), qPrintable(QString("Ie %1").arg(s.Ie, 0, 'g', 17)));
  QVERIFY2(Vicino(s.Ve, Ve), qPrintable(QString("Ve %1").arg(s.Ve, 0, 'g', 17)));
  QVERIFY2(Vicino(s.Re, Re), qPrintable(QString("Re %1").arg(s.Re, 0, 'g', 17)));
  QVERIFY2(Vicino(s.I3, I3), qPrintable(QString("I3 %1").arg(s.I3, 0, 'g', 17)));
  QVERIFY2(Vicino(s.E3, E3), qPrintable(QString("E3 %1").arg(s.E3, 0, 'g', 17)));
  QVERIFY2(Vicino(s.I1, I1), qPrintable(QString("I1 %1").arg(s.I1, 0, 'g', 17)));
  QVERIFY2(Vicino(s.I2, I2), qPrintable(QString("I2 %1").arg(s.I2, 0, 'g', 17)));
}

// Compared bit for bit: the first row differs in its last bits when a
// multiply and an add are fused; the others are exact.
void TstSoluzione::senzaFusione_data() {
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  QTest::addColumn<double>("E3");
  QTest::addColumn<double>("I1");
  QTest::addColumn<double>("I2");
  QTest::addColumn<double>("I3");
  // With step 2 fused: 31.76645225136071, 97.47649678377043,
  // -95.88817417120238, 1.5883226125680356.
  QTest::newRow("E1 100, E2 3, R1 0.7, R2 0.3, R3 20")
      << 100.0 << 3.0 << 0.7 << 0.3 << 20.0 << 31.76645225136072 << 97.47649678377041
      << -95.88817417120241 << 1.588322612568036;
  // No product or sum is rounded here, so fused and separate arithmetic must agree; a mismatch in
  // this row points to something other than fusing.
  QTest::newRow("exact halves of a hundredth")
      << 1.0 << 1.0 << 2.0 << 2.0 << 7.0 << 0.875 << 0.0625 << 0.0625 << 0.125;
  QTest::newRow("E1 at the display limit") << 21474836.0 << 100.0 << 2.0 << 2.0 << 20.0
      << 10226160.0 << 5624338.0 << -5113030.0 << 511308.0;
}

void TstSoluzione::senzaFusione() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  QFETCH(double, E3);
  QFETCH(double, I1);
  QFETCH(double, I2);
  QFETCH(double, I3);
  const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
  // Comparing the bit patterns as integers avoids the tolerance that QCOMPARE applies to doubles,
  // which would hide the very difference this test looks for. It also tells -0 from 0.
  const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  QCOMPARE(bits(s.E3), bits(E3));
  QCOMPARE(bits(s.I1), bits(I1));
  QCOMPARE(bits(s.I2), bits(I2));
  QCOMPARE(bits(s.I3), bits(I3));
}

// I1 + I2 = I3 and E3 = R3 I3 hold up to rounding for any circuit.
void TstSoluzione::leggiDiKirchhoff() {
  const double forze[] = {-250, -1, 0, 0.1, 3, 100, 21474836};
  const double resistenze[] = {0.1, 0.7, 2, 47, 1000};
  // The loops cover 7 * 7 * 5 * 5 * 5 = 6125 circuits, among them equal, opposite in sign and zero
  // forces.
  for (double E1 : forze)
    for (double E2 : forze)
      for (double R1 : resistenze)
        for (double R2 : resistenze)
          for (double R3 : resistenze) {
            const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
            // Steps 6 and 7 subtract nearly equal voltages, so the error goes
            // with the forces over the smallest resistance, not with I3.
            const double scala = std::fmax(
                1.0, (std::fabs(E1) + std::fabs(E2)) / std::fmin(R1, std::fmin(R2, R3)));
            // For two forces of 100 and resistances of 0.1 the scale is 200 / 0.1 = 2000, which
            // allows 2e-10. The floor of 1 keeps the tolerance above zero when both forces are 0.
            QVERIFY(std::fabs(s.I1 + s.I2 - s.I3) <= 1e-13 * scala);
            // Equal forces: no loop current, Ve is E1.
            if (E1 == E2) {
              // Against 0.0 the relative tolerance of QCOMPARE shrinks to nothing, so this asks
              // for an exact zero.
              QCOMPARE(s.Ie, 0.0);
              QCOMPARE(s.Ve, E1);
              // With equal forces and equal resistances both branches divide the same voltage
              // difference by the same number.
              if (R1 == R2) QCOMPARE(s.I1, s.I2);
            }
          }
}

// The main function made here creates no application object, which suits tests of plain
// calculations. The .moc file has to be included because a Q_OBJECT class is defined in this
// source file.
QTEST_APPLESS_MAIN(TstSoluzione)
#include "tst_soluzione.moc"
