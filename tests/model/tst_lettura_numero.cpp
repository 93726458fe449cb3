// Number reading: the point and the given separator, the first of them the
// one decimal separator; everything after the number ignored.
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "model/lettura_numero.h"

using ambivolta::LeggiNumero;

// Checks how text typed or pasted by a user becomes a double, down to the last bit. Two tables
// supply a separator, a text and the expected value: one covers syntax, separators and range
// limits, the other megabyte-long inputs. Both test bodies pass the bytes with explicit lengths to
// the reader, then compare the result first as a number and then as a bit pattern. Reading never
// reports an error: text without a leading number gives 0, and anything after the number is
// dropped.
class TstLetturaNumero : public QObject {
  Q_OBJECT
 private slots:
  void letture_data();
  void letture();
  void testiEnormi_data();
  void testiEnormi();
};

// Columns are QByteArray so that raw bytes reach the reader unchanged. Literals are wrapped
// because a bare const char* would be stored as a QString and not match the column.
void TstLetturaNumero::letture_data() {
  QTest::addColumn<QByteArray>("separatore");
  QTest::addColumn<QByteArray>("testo");
  QTest::addColumn<double>("valore");
  const double inf = std::numeric_limits<double>::infinity();
  const QByteArray punto(".");

  QTest::newRow("empty") << punto << QByteArray("") << 0.0;
  // Without a digit the sign is dropped and the result is plus zero, unlike "-0" below, which must
  // give minus zero. Only the bit comparison tells the two apart.
  QTest::newRow("minus alone") << punto << QByteArray("-") << 0.0;
  QTest::newRow("minus then plus, no digit") << punto << QByteArray("-+") << 0.0;
  QTest::newRow("minus zero keeps its sign") << punto << QByteArray("-0") << -0.0;
  QTest::newRow("point alone") << punto << QByteArray(".") << 0.0;
  QTest::newRow("leading zeros") << punto << QByteArray("007") << 7.0;
  QTest::newRow("negative") << punto << QByteArray("-5") << -5.0;
  QTest::newRow("plus sign") << punto << QByteArray("+5") << 5.0;
  QTest::newRow("inner minus ends") << punto << QByteArray("12-3") << 12.0;
  QTest::newRow("fraction") << punto << QByteArray("3.75") << 3.75;
  QTest::newRow("leading point") << punto << QByteArray(".5") << 0.5;
  QTest::newRow("trailing point") << punto << QByteArray("5.") << 5.0;
  QTest::newRow("second point ends") << punto << QByteArray("1.2.3") << 1.2;
  QTest::newRow("point: comma ends") << punto << QByteArray("100,1") << 100.0;
  QTest::newRow("point: negative comma ends") << punto << QByteArray("-10,71") << -10.0;
  // The comma is not a separator here, so reading stops after the 0 and the user's one half
  // becomes 0.
  QTest::newRow("point: comma resistance ends") << punto << QByteArray("0,5") << 0.0;
  QTest::newRow("percent ends") << punto << QByteArray("12%") << 12.0;
  QTest::newRow("parenthesis ends") << punto << QByteArray("4(2") << 4.0;
  QTest::newRow("parenthesis first") << punto << QByteArray("(5") << 0.0;
  QTest::newRow("ampersand first") << punto << QByteArray("&5") << 0.0;
  QTest::newRow("apostrophe inside") << punto << QByteArray("3'4") << 3.0;
  QTest::newRow("leading blanks") << punto << QByteArray("  7") << 7.0;
  QTest::newRow("leading tab CR LF") << punto << QByteArray("\t\r\n7") << 7.0;
  // Blanks are skipped only ahead of the sign; after it they end the number before any digit is
  // seen.
  QTest::newRow("blank after sign ends") << punto << QByteArray("- 7") << 0.0;
  QTest::newRow("blank between digits ends") << punto << QByteArray("1 2") << 1.0;
  // Exponents are not read: the result is 1, not 100000.
  QTest::newRow("exponent letter ends") << punto << QByteArray("1e5") << 1.0;
  QTest::newRow("inf is no number") << punto << QByteArray("inf") << 0.0;
  QTest::newRow("nan is no number") << punto << QByteArray("nan") << 0.0;
  // The leading 0 is read as a complete number and the x ends it.
  QTest::newRow("hex is no number") << punto << QByteArray("0x10") << 0.0;
  QTest::newRow("double sign") << punto << QByteArray("--5") << 0.0;
  QTest::newRow("non-ASCII ends") << punto << QByteArray("5\xC3\xA9") << 5.0;
  // 238 and 100 are exact doubles and division rounds correctly, so the quotient is the double
  // nearest to 2.38, which the reader must hit exactly.
  QTest::newRow("shown value 2.38") << punto << QByteArray("2.38") << 238 / 100.0;
  QTest::newRow("largest double") << punto << QByteArray("179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368") << std::numeric_limits<double>::max();
  // One followed by 309 zeros is 1e309, above the largest double of about 1.8e308, so the result
  // is infinity rather than a clamped maximum.
  QTest::newRow("beyond the double range") << punto << "1" + QByteArray(309, '0') << inf;
  QTest::newRow("negative beyond") << punto << "-1" + QByteArray(309, '0') << -inf;
  // 323 zeros and then a 5 make 5e-324, which rounds to the smallest subnormal; flushing tiny
  // values to zero would fail here.
  QTest::newRow("subnormal") << punto << "0." + QByteArray(323, '0') + "5" << 5e-324;
  QTest::newRow("below the smallest subnormal")
      << punto << "0." + QByteArray(400, '0') + "1" << 0.0;

  // The locale's separator, and the point beside it.
  const QByteArray virgola(",");
  QTest::newRow("comma: 100,1") << virgola << QByteArray("100,1") << 100.1;
  QTest::newRow("comma: -10,71") << virgola << QByteArray("-10,71") << -10.71;
  QTest::newRow("comma: 0,5") << virgola << QByteArray("0,5") << 0.5;
  QTest::newRow("comma: the point too") << virgola << QByteArray("2.5") << 2.5;
  QTest::newRow("comma: a second comma ends") << virgola << QByteArray("1,2,3") << 1.2;
  // Whichever separator comes first uses up the single allowance, so the point ends the number at
  // 1,2. The next row has the two swapped.
  QTest::newRow("comma: a point after the comma ends") << virgola << QByteArray("1,2.3") << 1.2;
  QTest::newRow("comma: a comma after the point ends") << virgola << QByteArray("1.2,3") << 1.2;
  QTest::newRow("comma: two commas in a row") << virgola << QByteArray("1,,5") << 1.0;
  QTest::newRow("comma: leading comma") << virgola << QByteArray(",5") << 0.5;
  QTest::newRow("comma: trailing comma") << virgola << QByteArray("5,") << 5.0;
  QTest::newRow("comma: comma alone") << virgola << QByteArray(",") << 0.0;
  // As with a lone minus, a separator without digits leaves plus zero.
  QTest::newRow("comma: minus and comma") << virgola << QByteArray("-,") << 0.0;
  QTest::newRow("comma: minus zero") << virgola << QByteArray("-0,0") << -0.0;
  QTest::newRow("comma: shown value 2,38") << virgola << QByteArray("2,38") << 238 / 100.0;
  // All stages in one text: blank and tab skipped, sign taken, 0,25 read, percent sign ends it.
  QTest::newRow("comma: blanks, sign, percent")
      << virgola << QByteArray(" \t-0,25%") << -0.25;
  QTest::newRow("comma: subnormal")
      << virgola << "0," + QByteArray(323, '0') + "5" << 5e-324;
  QTest::newRow("comma: beyond the double range")
      << virgola << "1" + QByteArray(309, '0') + ",5" << inf;
  // Separators of more than one byte are matched whole.
  const QByteArray araba("\xD9\xAB");  // U+066B, the Arabic decimal separator
  // The literal is split before 25 because a hex escape takes in all hex digits that follow, and
  // would swallow the 2 and the 5.
  QTest::newRow("Arabic separator") << araba << QByteArray("3\xD9\xAB" "25") << 3.25;
  // A lone first byte does not match the two-byte separator, so it ends the number at 3.
  QTest::newRow("Arabic separator, first byte only")
      << araba << QByteArray("3\xD9" "25") << 3.0;
  QTest::newRow("Arabic separator, the point too") << araba << QByteArray("3.25") << 3.25;
  QTest::newRow("two-character separator") << QByteArray("<>") << QByteArray("2<>38") << 2.38;
  QTest::newRow("two-character separator, half of it")
      << QByteArray("<>") << QByteArray("2<38") << 2.0;
  QTest::newRow("two-character separator, then a point")
      << QByteArray("<>") << QByteArray("2<>3.8") << 2.3;
  // The full separator has to be tried before the plain point. Otherwise the point would match
  // alone, the comma would end the number, and the result would be 1.
  QTest::newRow("separator that begins with a point")
      << QByteArray(".,") << QByteArray("1.,5") << 1.5;
  // When the longer separator does not match, the plain point still counts.
  QTest::newRow("separator that begins with a point, the point alone")
      << QByteArray(".,") << QByteArray("1.5") << 1.5;
  QTest::newRow("empty separator: the point only") << QByteArray() << QByteArray("2,5") << 2.0;
  QTest::newRow("empty separator, point") << QByteArray() << QByteArray("2.5") << 2.5;
}

void TstLetturaNumero::letture() {
  QFETCH(QByteArray, separatore);
  QFETCH(QByteArray, testo);
  QFETCH(double, valore);
  const double letto = LeggiNumero(std::string_view(testo.constData(), testo.size()),
                                   std::string_view(separatore.constData(), separatore.size()));
  // The numeric comparison comes first so that a failure prints readable doubles; the bit patterns
  // would print as integers.
  QCOMPARE(letto, valore);
  // QCOMPARE on doubles is fuzzy and blind to the sign of zero: the bits too.
  QCOMPARE(std::bit_cast<quint64>(letto), std::bit_cast<quint64>(valore));
}

// A pasted megabyte: read exactly, in linear time (a quadratic reading
// would not finish within the test's timeout).
void TstLetturaNumero::testiEnormi_data() {
  QTest::addColumn<QByteArray>("separatore");
  QTest::addColumn<QByteArray>("testo");
  QTest::addColumn<double>("valore");
  // 2 to the power 20, or 1048576 bytes.
  const int mega = 1 << 20;
  const QByteArray punto(".");
  QTest::newRow("a megabyte of digits") << punto << QByteArray(mega, '7')
                                        << std::numeric_limits<double>::infinity();
  // Leading zeros must not count towards magnitude or use up a digit limit, or the 12.5 at the end
  // would be lost.
  QTest::newRow("a megabyte of leading zeros") << punto << QByteArray(mega, '0') + "12.5" << 12.5;
  QTest::newRow("a megabyte of fraction") << punto << "1." + QByteArray(mega, '0') + "1" << 1.0;
  QTest::newRow("a megabyte of tiny") << punto << "0." + QByteArray(mega, '0') + "1" << 0.0;
  QTest::newRow("a megabyte of blanks") << punto << QByteArray(mega, ' ') + "-3" << -3.0;
  QTest::newRow("a megabyte after the number") << punto << "42%" + QByteArray(mega, '9') << 42.0;
  // Just above one half in the last place, decided by a digit far away.
  QTest::newRow("rounding decided a megabyte away")
      << punto << "9007199254740993." + QByteArray(mega, '0') + "1" << 9007199254740994.0;
  // Without that last digit the tie is exact and goes to the even neighbour, 992.
  QTest::newRow("exact tie a megabyte long")
      << punto << "9007199254740993." + QByteArray(mega, '0') << 9007199254740992.0;
  QTest::newRow("comma: a megabyte of fraction")
      << QByteArray(",") << "1," + QByteArray(mega, '0') + "1" << 1.0;
  QTest::newRow("comma: rounding decided a megabyte away")
      << QByteArray(",") << "9007199254740993," + QByteArray(mega, '0') + "1"
      << 9007199254740994.0;
  // The second comma ends the number, so the long tail must not change the 4.2 already read.
  QTest::newRow("comma: a megabyte of commas after the number")
      << QByteArray(",") << "4,2" + QByteArray(mega, ',') << 4.2;
}

void TstLetturaNumero::testiEnormi() {
  QFETCH(QByteArray, separatore);
  QFETCH(QByteArray, testo);
  QFETCH(double, valore);
  const double letto = LeggiNumero(std::string_view(testo.constData(), testo.size()),
                                   std::string_view(separatore.constData(), separatore.size()));
  QCOMPARE(letto, valore);
  // Needed for the tie rows: results ending in 992 and 994 differ by about 2 parts in 10^16, which
  // the fuzzy comparison accepts as equal.
  QCOMPARE(std::bit_cast<quint64>(letto), std::bit_cast<quint64>(valore));
}

QTEST_APPLESS_MAIN(TstLetturaNumero)
#include "tst_lettura_numero.moc"
