// Text made safe for XML and bytes as base64, as the schematic and the
// Moodle file are written.
#include <QtTest>

#include <cstdint>
#include <span>
#include <string>

#include "verifica/xml.h"

using namespace ambivolta::verifica;

// Checks TestoXml and Base64 against tables of byte strings. Qt Test runs a _data slot before the
// test slot it is named after, then runs that test once per row. The column names and types set up
// there must match the QFETCH lines of the test.
class TstXml : public QObject {
  Q_OBJECT
 private slots:
  void testo_data();
  void testo();
  void base64_data();
  void base64();
};

void TstXml::testo_data() {
  QTest::addColumn<QByteArray>("ingresso");
  QTest::addColumn<QByteArray>("atteso");
  QTest::newRow("plain") << QByteArray("Verifica 3B") << QByteArray("Verifica 3B");
  QTest::newRow("the five entities") << QByteArray("<a href=\"x\">&'</a>")
                                     << QByteArray("&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
  QTest::newRow("UTF-8 kept") << QByteArray("Th\xC3\xA9venin \xE2\x80\x94 \xF0\x9F\x94\x8B")
                              << QByteArray("Th\xC3\xA9venin \xE2\x80\x94 \xF0\x9F\x94\x8B");
  QTest::newRow("tab, LF, CR kept") << QByteArray("a\tb\nc\rd") << QByteArray("a\tb\nc\rd");
  // The literals are split because a hex escape takes every hex digit after it: "\x01b" would be
  // the single byte 0x1B.
  QTest::newRow("controls replaced") << QByteArray("a\x01" "b\x1B" "c", 5)
                                     << QByteArray("a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c");
  // Without the length 3, QByteArray would stop at the NUL and hold only "a".
  QTest::newRow("NUL replaced") << QByteArray("a\0b", 3) << QByteArray("a\xEF\xBF\xBD" "b");
  QTest::newRow("a lone continuation byte") << QByteArray("a\x80z") << QByteArray("a\xEF\xBF\xBDz");
  QTest::newRow("Latin-1, not UTF-8") << QByteArray("caff\xE8") << QByteArray("caff\xEF\xBF\xBD");
  QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
  // Malformed input gives one U+FFFD per byte, not per sequence: ED A0 80 becomes three.
  QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80")
                               << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  QTest::newRow("cut at the end") << QByteArray("ab\xE2\x82") << QByteArray("ab\xEF\xBF\xBD\xEF\xBF\xBD");
  // Well-formed UTF-8, but a character XML 1.0 excludes, so its three bytes give a single U+FFFD.
  QTest::newRow("U+FFFF") << QByteArray("\xEF\xBF\xBF") << QByteArray("\xEF\xBF\xBD");
  QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                  << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

void TstXml::testo() {
  QFETCH(QByteArray, ingresso);
  QFETCH(QByteArray, atteso);
  // The explicit size carries embedded NULs through to TestoXml.
  const std::string uscita = TestoXml(std::string_view(ingresso.constData(), static_cast<std::size_t>(ingresso.size())));
  QCOMPARE(QByteArray::fromStdString(uscita), atteso);
}

void TstXml::base64_data() {
  QTest::addColumn<QByteArray>("byte");
  // RFC 4648's own vectors, and every byte value.
  for (const char* s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) QTest::newRow(s) << QByteArray(s);
  QByteArray tutti;
  for (int i = 0; i < 256; ++i) tutti.append(static_cast<char>(i));
  // 256 is 85 groups of three and one byte over, so this row also ends in "==" padding.
  QTest::newRow("every byte") << tutti;
}

void TstXml::base64() {
  QFETCH(QByteArray, byte);
  const std::span<const std::uint8_t> s(reinterpret_cast<const std::uint8_t*>(byte.constData()),
                                        static_cast<std::size_t>(byte.size()));
  // Qt's encoder is the reference, with its default alphabet and padding.
  QCOMPARE(QByteArray::fromStdString(Base64(s)), byte.toBase64());
}

QTEST_GUILESS_MAIN(TstXml)
#include "tst_xml.moc"
