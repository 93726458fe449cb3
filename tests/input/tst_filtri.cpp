// The key filters: which character codes reach an input box.
#include <QtTest>

#include <cstdint>

#include "input/filtri.h"

using namespace ambivolta;

class TstFiltri : public QObject {
  Q_OBJECT
 private slots:
  void filtri_data();
  void filtri();
};

// A row holds one code and whether FiltroE and FiltroR let it through. The refused codes include
// the direct neighbours of the accepted ones, so a bound that is off by one fails a row.
void TstFiltri::filtri_data() {
  QTest::addColumn<int>("codice");
  QTest::addColumn<bool>("passaE");
  QTest::addColumn<bool>("passaR");

  // addRow formats the name, so a failing digit is reported on its own, as "digit 7".
  for (int c = '0'; c <= '9'; ++c)
    QTest::addRow("digit %c", c) << c << true << true;
  QTest::newRow("Backspace 8") << 8 << true << true;
  QTest::newRow("Enter 13") << 13 << true << true;
  QTest::newRow("% 37") << 37 << true << true;
  QTest::newRow("& 38") << 38 << true << true;
  QTest::newRow("' 39") << 39 << true << true;
  QTest::newRow("( 40") << 40 << true << true;
  // The one row where the two filters differ.
  QTest::newRow("- 45: forces only") << 45 << true << false;

  QTest::newRow(". 46") << 46 << false << false;
  QTest::newRow(", 44") << 44 << false << false;
  QTest::newRow("+ 43") << 43 << false << false;
  QTest::newRow(") 41") << 41 << false << false;
  QTest::newRow("blank 32") << 32 << false << false;
  QTest::newRow("$ 36, below %") << 36 << false << false;
  QTest::newRow("/ 47, below 0") << 47 << false << false;
  QTest::newRow(": 58, above 9") << 58 << false << false;
  QTest::newRow("Tab 9") << 9 << false << false;
  QTest::newRow("line feed 10") << 10 << false << false;
  QTest::newRow("12, below Enter") << 12 << false << false;
  QTest::newRow("14, above Enter") << 14 << false << false;
  QTest::newRow("7, below Backspace") << 7 << false << false;
  QTest::newRow("Escape 27") << 27 << false << false;
  QTest::newRow("letter A") << int('A') << false << false;
  QTest::newRow("letter Z") << int('Z') << false << false;
  QTest::newRow("letter a") << int('a') << false << false;
  QTest::newRow("letter e") << int('e') << false << false;
  QTest::newRow("letter z") << int('z') << false << false;
  QTest::newRow("0, already discarded") << 0 << false << false;
  QTest::newRow("DEL 127") << 127 << false << false;
  QTest::newRow("255 y diaeresis") << 255 << false << false;
  QTest::newRow("233 e acute") << 233 << false << false;
  // 304 is 0x130, whose low byte is 48, the code of '0': a filter that narrowed to 8 bits before
  // comparing would let it through.
  QTest::newRow("256, a digit plus 208 in 8 bits") << 256 + 48 << false << false;
  QTest::newRow("32767") << 32767 << false << false;
  QTest::newRow("-1") << -1 << false << false;
  // 0xFFFD is 65533, which as a signed 16-bit value is 65533 - 65536 = -3.
  QTest::newRow("-3, U+FFFD") << -3 << false << false;
  QTest::newRow("-208, 48 in its low 8 bits") << -208 << false << false;
  QTest::newRow("INT16_MIN") << int{INT16_MIN} << false << false;
}

void TstFiltri::filtri() {
  QFETCH(int, codice);
  QFETCH(bool, passaE);
  QFETCH(bool, passaR);
  // The codes in the table lie within int16_t, both ends included, so the cast changes none of
  // them.
  const auto c = static_cast<std::int16_t>(codice);
  // A filter returns the code itself when it passes and 0 when it does not, so for code 0 either
  // verdict would expect the same result.
  QCOMPARE(int{FiltroE(c)}, passaE ? codice : 0);
  QCOMPARE(int{FiltroR(c)}, passaR ? codice : 0);
}

QTEST_APPLESS_MAIN(TstFiltri)
#include "tst_filtri.moc"
