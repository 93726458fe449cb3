// Value texts: hundredths rounded half to even, written with the locale's
// separator; nothing beyond the display limit.
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/lettura_numero.h"
#include "model/testo_valore.h"

using ambivolta::Centesimi;
using ambivolta::TestoValore;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TstTestoValore : public QObject {
  Q_OBJECT
 private slots:
  void testi_data();
  void testi();
  void oltreIlLimite_data();
  void oltreIlLimite();
  void separatoreLungo();
  void rilettura();
};

// The columns follow one value through both stages: x to whole hundredths, then those hundredths
// to text with a point and with a comma.
void TstTestoValore::testi_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<int>("centesimi");
  QTest::addColumn<QString>("punto");
  QTest::addColumn<QString>("virgola");

  QTest::newRow("whole") << 100.0 << 10000 << "100" << "100";
  QTest::newRow("E3 at start") << 95.2380952380952 << 9524 << "95.24" << "95,24";
  QTest::newRow("I1 at start") << 2.38095238095238 << 238 << "2.38" << "2,38";
  QTest::newRow("negative") << -10.7142857142857 << -1071 << "-10.71" << "-10,71";
  // Ten hundredths are written as one decimal, while the next row needs the inner zero: 5 must
  // give 0.05 and not 0.5.
  QTest::newRow("tenth, no trailing zero") << 0.1 << 10 << "0.1" << "0,1";
  QTest::newRow("leading zero of hundredths") << 0.05 << 5 << "0.05" << "0,05";
  // 12.5 goes to the even 12, and in the next row 87.5 goes to the even 88. Rounding halves away
  // from zero would give 0.13 here.
  QTest::newRow("tie to even, down") << 0.125 << 12 << "0.12" << "0,12";
  QTest::newRow("tie to even, up") << 0.875 << 88 << "0.88" << "0,88";
  QTest::newRow("negative tie to even") << -0.125 << -12 << "-0.12" << "-0,12";
  // The double nearest 2.675 lies slightly below it, but its product with 100 rounds to exactly
  // 267.5, which then ties to 268. The rounding is thus applied to the product and not to the
  // exact decimal value of x; the next row shows a product that stays below the half.
  QTest::newRow("2.675: product rounds to 267.5") << 2.675 << 268 << "2.68" << "2,68";
  QTest::newRow("1.005: product 100.49999999999999") << 1.005 << 100 << "1" << "1";
  QTest::newRow("small positive") << 0.004 << 0 << "0" << "0";
  // The sign has to come from the rounded hundredths, not from x, or this would read "-0".
  QTest::newRow("small negative, no minus") << -0.004 << 0 << "0" << "0";
  QTest::newRow("-0.005 ties to 0") << -0.005 << 0 << "0" << "0";
  QTest::newRow("negative zero") << -0.0 << 0 << "0" << "0";
  QTest::newRow("millions") << 1234567.891 << 123456789 << "1234567.89" << "1234567,89";
  QTest::newRow("largest") << 21474836.47 << 2147483647 << "21474836.47" << "21474836,47";
  QTest::newRow("smallest") << -21474836.48 << INT32_MIN << "-21474836.48"
                            << "-21474836,48";
  // The tie goes to the even -2147483648, which still fits 32 bits. On the positive side
  // 2147483647.5 ties to 2147483648, which does not fit, so the limits are not symmetric.
  QTest::newRow("-2147483648.5 ties to even, shown")
      << -21474836.485 << INT32_MIN << "-21474836.48" << "-21474836,48";
  QTest::newRow("subnormal") << 5e-324 << 0 << "0" << "0";
}

void TstTestoValore::testi() {
  QFETCH(double, x);
  QFETCH(int, centesimi);
  QFETCH(QString, punto);
  QFETCH(QString, virgola);
  // This check comes first because a mismatch leaves the test here, before value() could throw on
  // an empty optional.
  QCOMPARE(Centesimi(x), std::optional<std::int32_t>(centesimi));
  QCOMPARE(QString::fromStdString(TestoValore(x, ".").value()), punto);
  QCOMPARE(QString::fromStdString(TestoValore(x, ",").value()), virgola);
  // The buffer starts longer than most results, so any leftover characters would show up in the
  // comparison.
  std::string riusato = "-88888888.88";  // an older, longer text
  QVERIFY(ambivolta::ScriviValore(x, ",", riusato));
  QCOMPARE(QString::fromStdString(riusato), virgola);
}

void TstTestoValore::oltreIlLimite_data() {
  QTest::addColumn<double>("x");
  QTest::newRow("21474836.475") << 21474836.475;
  // Dividing by 100 here gives an x whose product returns to the exact tie, so the row tests the
  // rounding at the limit and not a nearby value.
  QTest::newRow("product exactly 2147483647.5") << 2147483647.5 / 100;
  QTest::newRow("E1 = 21474837") << 21474837.0;
  // This is -2147483649 hundredths, one below the smallest 32-bit integer.
  QTest::newRow("below the smallest") << -21474836.49;
  QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
  QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

// Beyond the limit the three functions must agree: no hundredths, no text, and a false result from
// ScriviValore. The reused string must also be emptied, so that a caller cannot go on showing the
// old "1".
void TstTestoValore::oltreIlLimite() {
  QFETCH(double, x);
  QCOMPARE(Centesimi(x), std::nullopt);
  QCOMPARE(TestoValore(x, "."), std::nullopt);
  std::string riusato = "1";
  QVERIFY(!ambivolta::ScriviValore(x, ".", riusato));
  QCOMPARE(riusato, std::string());
}

void TstTestoValore::separatoreLungo() {
  QCOMPARE(TestoValore(2.38095238095238, "<>").value(), std::string("2<>38"));
  QCOMPARE(TestoValore(-0.1, "\u066B").value(), std::string("-0\u066B1"));
  QCOMPARE(TestoValore(7.0, "<>").value(), std::string("7"));
}

// Read with the separator it was written with, a value text gives back its
// shown value: the hundredths divided by 100.
void TstTestoValore::rilettura() {
  // The samples include both ends of the 32-bit range, where the hundredths leave no room for a
  // sign change or an increment.
  const std::int32_t campioni[] = {0, 1, -1, 5, 10, 99, 100, 101, 238, -1071, 26750,
                                   123456789, INT32_MAX, INT32_MIN, INT32_MAX - 1};
  for (const char* separatore : {".", ",", "\u066B", "<>"}) {
    for (const std::int32_t k : campioni) {
      const std::string testo = ambivolta::TestoCentesimi(k, separatore);
      // Bit for bit: QCOMPARE on doubles forgives the last bits.
      QCOMPARE(std::bit_cast<quint64>(ambivolta::LeggiNumero(testo, separatore)),
               std::bit_cast<quint64>(k / 100.0));
      // Dividing by 100 and multiplying again each round, yet the result must land on the same k,
      // so a value read back from its text is shown unchanged.
      QCOMPARE(Centesimi(k / 100.0), std::optional<std::int32_t>(k));
    }
  }
}

QTEST_APPLESS_MAIN(TstTestoValore)
#include "tst_testo_valore.moc"
