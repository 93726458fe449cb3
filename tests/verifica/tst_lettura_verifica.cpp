// The teacher's choices read from text: the count, the seed and the five
// values, each accepted or refused with its message.
#include <QtTest>

#include <cstdint>

#include "verifica/lettura.h"

using namespace ambivolta::verifica;

namespace {

// The messages are written out whole here and compared character by character, so a change of
// wording or of a bound in the reader shows up as a failed row.
const QString kFile = QStringLiteral("Il numero di file deve essere un numero intero da 1 a 26.");
const QString kSeme =
    QStringLiteral("Il seme deve essere un numero intero da 0 a 18446744073709551615.");
const QString kValori = QStringLiteral(
    "I valori di una fila devono essere cinque numeri separati da due punti, "
    "E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10).");

}  // namespace

class TstLetturaVerifica : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls the function ending in _data first, then the slot of the same name once for
  // every row, so the two names must stay paired.
  void file_data();
  void file();
  void seme_data();
  void seme();
  void valori_data();
  void valori();
};

void TstLetturaVerifica::file_data() {
  QTest::addColumn<QString>("testo");
  QTest::addColumn<int>("file");  // 0: refused
  QTest::newRow("quattro") << "4" << 4;
  QTest::newRow("una") << "1" << 1;
  QTest::newRow("ventisei, tra spazi") << " 26 " << 26;
  QTest::newRow("zero") << "0" << 0;
  QTest::newRow("ventisette") << "27" << 0;
  QTest::newRow("negativo") << "-1" << 0;
  QTest::newRow("con decimali") << "4,0" << 0;
  QTest::newRow("vuoto") << "" << 0;
  QTest::newRow("lettere") << "quattro" << 0;
  QTest::newRow("oltre un int") << "99999999999999999999" << 0;
}

void TstLetturaVerifica::file() {
  QFETCH(QString, testo);
  QFETCH(int, file);
  const Esito<int> e = LeggiFile(testo.toStdString());
  // Zero can stand for a refusal because the accepted counts start at 1: the row "0" expects the
  // message, just as "27" does.
  if (file == 0) {
    QVERIFY(!e);
    QCOMPARE(QString::fromStdString(e.errore), kFile);
  } else {
    QVERIFY(e);
    QCOMPARE(*e.valore, file);
  }
}

void TstLetturaVerifica::seme_data() {
  QTest::addColumn<QString>("testo");
  // A separate flag is needed here, as 0 is itself a good seed and cannot mark a refusal.
  QTest::addColumn<bool>("letto");
  QTest::addColumn<quint64>("seme");
  QTest::newRow("2027") << "2027" << true << quint64{2027};
  QTest::newRow("zero") << "0" << true << quint64{0};
  QTest::newRow("il massimo") << "18446744073709551615" << true << quint64{18446744073709551615ULL};
  // One more than 2^64 - 1, the largest quint64: a reader that let the number wrap round would
  // give 0 here instead of the message.
  QTest::newRow("oltre il massimo") << "18446744073709551616" << false << quint64{0};
  QTest::newRow("negativo") << "-1" << false << quint64{0};
  QTest::newRow("con la virgola") << "12,5" << false << quint64{0};
  QTest::newRow("esponente") << "1e3" << false << quint64{0};
  QTest::newRow("vuoto") << "  " << false << quint64{0};
  QTest::newRow("con il segno") << "+5" << false << quint64{0};
}

void TstLetturaVerifica::seme() {
  QFETCH(QString, testo);
  QFETCH(bool, letto);
  QFETCH(quint64, seme);
  const Esito<std::uint64_t> e = LeggiSeme(testo.toStdString());
  QCOMPARE(bool(e), letto);
  if (letto) {
    // The braces rule out a narrowing conversion and give QCOMPARE two operands of the same type,
    // which it needs where std::uint64_t and quint64 are different types.
    QCOMPARE(quint64{*e.valore}, seme);
  } else {
    QCOMPARE(QString::fromStdString(e.errore), kSeme);
  }
}

void TstLetturaVerifica::valori_data() {
  QTest::addColumn<QString>("testo");
  QTest::addColumn<bool>("letti");
  QTest::addColumn<QString>("riscritti");  // with the comma
  QTest::newRow("interi") << "24:12:2:4:10" << true << "24:12:2:4:10";
  QTest::newRow("virgola") << "24:12:2:4,5:10" << true << "24:12:2:4,5:10";
  QTest::newRow("punto") << "24:12:2.5:4.5:10" << true << "24:12:2,5:4,5:10";
  // Spaces around a number and a leading plus are accepted and leave no trace in the rewritten
  // text, unlike the seed, where "+5" is refused.
  QTest::newRow("segni e spazi") << " -24 : +12 :0,1: 4 :10 " << true << "-24:12:0,1:4:10";
  QTest::newRow("quattro") << "24:12:2:4" << false << "";
  QTest::newRow("sei") << "24:12:2:4:10:1" << false << "";
  QTest::newRow("uno vuoto") << "24::2:4:10" << false << "";
  QTest::newRow("lettere in coda") << "24:12:2:4:10V" << false << "";
  QTest::newRow("due separatori") << "24:12:2,5.1:4:10" << false << "";
  QTest::newRow("punto e virgola") << "24;12;2;4;10" << false << "";
  QTest::newRow("solo il segno") << "24:-:2:4:10" << false << "";
  QTest::newRow("niente") << "" << false << "";
}

void TstLetturaVerifica::valori() {
  QFETCH(QString, testo);
  QFETCH(bool, letti);
  QFETCH(QString, riscritti);
  const Esito<Valori> e = LeggiValori(testo.toStdString());
  QCOMPARE(bool(e), letti);
  if (letti) {
    // Writing the values back checks all five and their order in one comparison: 2.5 read with a
    // point must come out as 2,5.
    QCOMPARE(QString::fromStdString(ScriviValori(*e.valore, ",")), riscritti);
  } else {
    QCOMPARE(QString::fromStdString(e.errore), kValori);
  }
}

// No application object is created, since these tests only pass strings to functions and need no
// event loop.
QTEST_APPLESS_MAIN(TstLetturaVerifica)
#include "tst_lettura_verifica.moc"
