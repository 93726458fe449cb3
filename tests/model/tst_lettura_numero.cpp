// Number reading: the point only, everything after the number ignored.
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "model/lettura_numero.h"

using ambivolta::LeggiNumero;

class TstLetturaNumero : public QObject {
  Q_OBJECT
 private slots:
  void letture_data();
  void letture();
  void testiEnormi_data();
  void testiEnormi();
};

void TstLetturaNumero::letture_data() {
  QTest::addColumn<QByteArray>("testo");
  QTest::addColumn<double>("valore");
  const double inf = std::numeric_limits<double>::infinity();

  QTest::newRow("empty") << QByteArray("") << 0.0;
  QTest::newRow("minus alone") << QByteArray("-") << 0.0;
  QTest::newRow("minus then plus, no digit") << QByteArray("-+") << 0.0;
  QTest::newRow("minus zero keeps its sign") << QByteArray("-0") << -0.0;
  QTest::newRow("point alone") << QByteArray(".") << 0.0;
  QTest::newRow("leading zeros") << QByteArray("007") << 7.0;
  QTest::newRow("negative") << QByteArray("-5") << -5.0;
  QTest::newRow("plus sign") << QByteArray("+5") << 5.0;
  QTest::newRow("inner minus ends") << QByteArray("12-3") << 12.0;
  QTest::newRow("fraction") << QByteArray("3.75") << 3.75;
  QTest::newRow("leading point") << QByteArray(".5") << 0.5;
  QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
  QTest::newRow("second point ends") << QByteArray("1.2.3") << 1.2;
  QTest::newRow("comma ends") << QByteArray("100,1") << 100.0;
  QTest::newRow("negative comma") << QByteArray("-10,71") << -10.0;
  QTest::newRow("comma resistance") << QByteArray("0,5") << 0.0;
  QTest::newRow("percent ends") << QByteArray("12%") << 12.0;
  QTest::newRow("parenthesis ends") << QByteArray("4(2") << 4.0;
  QTest::newRow("parenthesis first") << QByteArray("(5") << 0.0;
  QTest::newRow("ampersand first") << QByteArray("&5") << 0.0;
  QTest::newRow("apostrophe inside") << QByteArray("3'4") << 3.0;
  QTest::newRow("leading blanks") << QByteArray("  7") << 7.0;
  QTest::newRow("leading tab CR LF") << QByteArray("\t\r\n7") << 7.0;
  QTest::newRow("blank after sign ends") << QByteArray("- 7") << 0.0;
  QTest::newRow("blank between digits ends") << QByteArray("1 2") << 1.0;
  QTest::newRow("exponent letter ends") << QByteArray("1e5") << 1.0;
  QTest::newRow("inf is no number") << QByteArray("inf") << 0.0;
  QTest::newRow("nan is no number") << QByteArray("nan") << 0.0;
  QTest::newRow("hex is no number") << QByteArray("0x10") << 0.0;
  QTest::newRow("double sign") << QByteArray("--5") << 0.0;
  QTest::newRow("non-ASCII ends") << QByteArray("5\xC3\xA9") << 5.0;
  QTest::newRow("shown value 2.38") << QByteArray("2.38") << 238 / 100.0;
  QTest::newRow("largest double") << QByteArray("179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368") << std::numeric_limits<double>::max();
  QTest::newRow("beyond the double range") << "1" + QByteArray(309, '0') << inf;
  QTest::newRow("negative beyond") << "-1" + QByteArray(309, '0') << -inf;
  QTest::newRow("subnormal") << "0." + QByteArray(323, '0') + "5" << 5e-324;
  QTest::newRow("below the smallest subnormal")
      << "0." + QByteArray(400, '0') + "1" << 0.0;
}

void TstLetturaNumero::letture() {
  QFETCH(QByteArray, testo);
  QFETCH(double, valore);
  const double letto = LeggiNumero(std::string_view(testo.constData(), testo.size()));
  QCOMPARE(letto, valore);
  // QCOMPARE on doubles is fuzzy and blind to the sign of zero: the bits too.
  QCOMPARE(std::bit_cast<quint64>(letto), std::bit_cast<quint64>(valore));
}

// A pasted megabyte: read exactly, in linear time (a quadratic reading
// would not finish within the test's timeout).
void TstLetturaNumero::testiEnormi_data() {
  QTest::addColumn<QByteArray>("testo");
  QTest::addColumn<double>("valore");
  const int mega = 1 << 20;
  QTest::newRow("a megabyte of digits") << QByteArray(mega, '7')
                                        << std::numeric_limits<double>::infinity();
  QTest::newRow("a megabyte of leading zeros") << QByteArray(mega, '0') + "12.5" << 12.5;
  QTest::newRow("a megabyte of fraction") << "1." + QByteArray(mega, '0') + "1" << 1.0;
  QTest::newRow("a megabyte of tiny") << "0." + QByteArray(mega, '0') + "1" << 0.0;
  QTest::newRow("a megabyte of blanks") << QByteArray(mega, ' ') + "-3" << -3.0;
  QTest::newRow("a megabyte after the number") << "42%" + QByteArray(mega, '9') << 42.0;
  // Just above one half in the last place, decided by a digit far away.
  QTest::newRow("rounding decided a megabyte away")
      << "9007199254740993." + QByteArray(mega, '0') + "1" << 9007199254740994.0;
  QTest::newRow("exact tie a megabyte long")
      << "9007199254740993." + QByteArray(mega, '0') << 9007199254740992.0;
}

void TstLetturaNumero::testiEnormi() {
  QFETCH(QByteArray, testo);
  QFETCH(double, valore);
  const double letto = LeggiNumero(std::string_view(testo.constData(), testo.size()));
  QCOMPARE(letto, valore);
  QCOMPARE(std::bit_cast<quint64>(letto), std::bit_cast<quint64>(valore));
}

QTEST_APPLESS_MAIN(TstLetturaNumero)
#include "tst_lettura_numero.moc"
