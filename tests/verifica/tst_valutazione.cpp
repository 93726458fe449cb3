// The grading rule: for each of the seven quantities the window's value,
// the exact value rounded half up and the calculator student's value are
// right, and what lies between them to half a hundredth beyond; a wrong
// sign never is; the Cloze centre and tolerance give the same interval.
// The circuits where binary doubles and a calculator part ways are a table,
// each row checked against the calculator worked apart in the test's
// support (sostegno/calcolatrice.h); so are the variants of many seeds.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/testo_valore.h"
#include "sostegno/calcolatrice.h"
#include "sostegno/prova_verifica.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/sbagli.h"
#include "verifica/valutazione.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

Q_DECLARE_METATYPE(std::uint64_t)

namespace {

Valori Leggi(const QString& testo) {
  const Esito<Valori> v = LeggiValori(testo.toStdString());
  if (!v) qFatal("%s", v.errore.c_str());
  return *v.valore;
}

QString Testo(std::int32_t centesimi) {
  return QString::fromStdString(TestoCentesimi(centesimi, ","));
}

int Segno(std::int64_t k) { return (k > 0) - (k < 0); }

QString Intervallo(const Giuste& g) {
  return QString::fromStdString(TestoMillesimi(g.minimo) + ".." + TestoMillesimi(g.massimo));
}

// As the course platform checks an absolute tolerance: the answer between
// centre - tolerance and centre + tolerance, in doubles, from the texts of
// the answer that covers the whole interval (the file's second answer).
bool ComeMoodle(const Giuste& g, double risposta) {
  const double centro = QByteArray::fromStdString(TestoMillesimi(g.Centro())).toDouble();
  const double tolleranza = QByteArray::fromStdString(TestoMillesimi(g.Tolleranza())).toDouble();
  return risposta >= centro - tolleranza && risposta <= centro + tolleranza;
}

}  // namespace

class TstValutazione : public QObject {
  Q_OBJECT
 private slots:
  void intervalli_data();
  void intervalli();
  void studente_data();
  void studente();
  void ogniVariante_data();
  void ogniVariante();
  void esatte_data();
  void esatte();
  void decimali_data();
  void decimali();
  void millesimi_data();
  void millesimi();
  void nonNumeri();
};

void TstValutazione::intervalli_data() {
  QTest::addColumn<QString>("valori");
  // Ie, Ve, Re, I3, E3, I1, I2: from the smaller right value less half a
  // hundredth to the larger one plus half a hundredth.
  QTest::addColumn<QStringList>("attesi");
  QTest::newRow("del libro: Ve, E3, I1, I2 differ when rounded")
      << "24:12:2:4.5:10"
      << QStringList{"1.845..1.855",   "20.295..20.315", "1.375..1.385",  "1.775..1.785",
                     "17.795..17.845", "3.075..3.105",   "-1.305..-1.285"};
  // I2 = (12 - 17,7) / 4 = -1,425 by calculator: away from zero, -1,43.
  QTest::newRow("I3 one hundredth up, I1 three down, I2 a tie")
      << "24:12:2:4:10"
      << QStringList{"1.995..2.005",   "19.995..20.005", "1.325..1.335",  "1.755..1.775",
                     "17.645..17.705", "3.145..3.185",   "-1.435..-1.405"};
  // Rounded steps give I1 = +0.12 where the window shows -0.12: only the
  // window's value is right, and nothing positive.
  QTest::newRow("rounded steps turn I1's sign: not right")
      << "5:6:0.5:3:26"
      << QStringList{"-0.295..-0.285", "5.135..5.155",   "0.425..0.435", "0.185..0.195",
                     "4.935..5.065",   "-0.125..-0.115", "0.305..0.355"};
  // The same generators: Ie is 0 and so are the rounded steps'; a value
  // shown as 0 has no sign, both signs of the half hundredth are right.
  QTest::newRow("no current between equal generators")
      << "12:12:2:4:10"
      << QStringList{"-0.005..0.005",  "11.995..12.005", "1.325..1.335", "1.055..1.065",
                     "10.585..10.605", "0.695..0.715",   "0.345..0.355"};
}

void TstValutazione::intervalli() {
  QFETCH(QString, valori);
  QFETCH(QStringList, attesi);
  const Valori v = Leggi(valori);
  const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const std::array<Giuste, 7> giuste = RisposteGiuste(v, s);
  QStringList intervalli;
  for (const Giuste& g : giuste) intervalli << Intervallo(g);
  QCOMPARE(intervalli, attesi);
}

void TstValutazione::studente_data() {
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("simbolo");
  QTest::addColumn<QString>("finestra");  // the window's value: the key's number
  QTest::addColumn<QString>("esatta");    // the exact value, half up
  // The calculator student's steps, from Ie to this one, each rounded half
  // up and worked on exactly.
  QTest::addColumn<QString>("passi");
  // Typed answers and their verdicts.
  QTest::addColumn<QStringList>("verdetti");
  QTest::newRow("seed 19, Ve = 8 - 1,5 * (-6,67) = 18,005, a tie")
      << "8:38:1,5:3:38" << "Ve" << "18" << "18" << "-6,67; 18,01"
      << QStringList{"18 giusta", "18,01 giusta", "18,005 giusta", "18,015 giusta",
                     "18,016 sbagliata", "17,99 sbagliata", "-18,01 sbagliata"};
  QTest::newRow("seed 19, I1 from the rounded steps")
      << "8:38:1,5:3:38" << "I1" << "-6,36" << "-6,36" << "-6,67; 18,01; 1; 0,46; 17,48; -6,32"
      << QStringList{"-6,32 giusta", "-6,36 giusta", "-6,34 giusta", "-6,31 sbagliata",
                     "6,32 sbagliata"};
  // Seed 207039738, Fila C: every answer of the calculator right.
  QTest::newRow("Fila C, Ve = 57 - 5,5 * 6,53 = 21,085, a tie")
      << "57:8:5,5:2:12" << "Ve" << "21,07" << "21,07" << "6,53; 21,09"
      << QStringList{"21,09 giusta", "21,07 giusta", "21,08 giusta", "21,1 sbagliata"};
  QTest::newRow("Fila C, I3 carries the tie on")
      << "57:8:5,5:2:12" << "I3" << "1,56" << "1,56" << "6,53; 21,09; 1,47; 1,57"
      << QStringList{"1,57 giusta", "1,56 giusta", "1,575 giusta", "1,58 sbagliata"};
  QTest::newRow("Fila C, E3 carried")
      << "57:8:5,5:2:12" << "E3" << "18,77" << "18,77" << "6,53; 21,09; 1,47; 1,57; 18,84"
      << QStringList{"18,84 giusta", "18,77 giusta", "18,8 giusta", "18,85 sbagliata"};
  QTest::newRow("Fila C, I1 carried")
      << "57:8:5,5:2:12" << "I1" << "6,95" << "6,95" << "6,53; 21,09; 1,47; 1,57; 18,84; 6,94"
      << QStringList{"6,94 giusta", "6,95 giusta", "6,93 sbagliata"};
  QTest::newRow("Fila C, I2 carried")
      << "57:8:5,5:2:12" << "I2" << "-5,39" << "-5,39" << "6,53; 21,09; 1,47; 1,57; 18,84; 6,94; -5,42"
      << QStringList{"-5,42 giusta", "-5,39 giusta", "-5,43 sbagliata", "5,42 sbagliata"};
  // 1,125 is a double exactly: the window's ties to even give 1,12.
  QTest::newRow("Re = (1,5 * 4,5) / (1,5 + 4,5) = 1,125, a tie in binary too")
      << "24:12:1,5:4,5:10" << "Re" << "1,12" << "1,13" << "2; 21; 1,13"
      << QStringList{"1,12 giusta", "1,13 giusta", "1,125 giusta", "1,14 sbagliata",
                     "1,11 sbagliata"};
  QTest::newRow("seed 82, I3 = 37,8 / 43,2 = 0,875, below it in binary")
      << "42:21:1,5:6:42" << "I3" << "0,87" << "0,88" << "2,8; 37,8; 1,2; 0,88"
      << QStringList{"0,87 giusta", "0,88 giusta", "0,89 sbagliata", "0,86 sbagliata"};
  QTest::newRow("Ve = 5 - 0,5 * (-0,29) = 5,145, a tie")
      << "5:6:0,5:3:26" << "Ve" << "5,14" << "5,14" << "-0,29; 5,15"
      << QStringList{"5,15 giusta", "5,14 giusta", "5,16 sbagliata"};
  // The calculator gives I1 = +0,12 where the window shows -0,12.
  QTest::newRow("the calculator's steps turn I1's sign: not right")
      << "5:6:0,5:3:26" << "I1" << "-0,12" << "-0,12" << "-0,29; 5,15; 0,43; 0,19; 4,94; 0,12"
      << QStringList{"-0,12 giusta", "-0,125 giusta", "0,12 sbagliata", "-0,11 sbagliata"};
}

void TstValutazione::studente() {
  QFETCH(QString, valori);
  QFETCH(QString, simbolo);
  QFETCH(QString, finestra);
  QFETCH(QString, esatta);
  QFETCH(QString, passi);
  QFETCH(QStringList, verdetti);
  const Valori v = Leggi(valori);
  const std::array<Giuste, 7> giuste = RisposteGiuste(v, Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3));
  const sostegno::Calcolatrice riferimento = sostegno::ConLaCalcolatrice(v);
  const std::size_t i = IndicePasso(simbolo.toStdString());
  QVERIFY(i < 7);
  const Giuste& g = giuste[i];
  QCOMPARE(Testo(g.finestra), finestra);
  QVERIFY(g.esatta.has_value());
  QCOMPARE(Testo(*g.esatta), esatta);
  QCOMPARE(Testo(riferimento.esatta[i]), esatta);
  QStringList delCore, delRiferimento;
  const Soluzione arrotondati = PassiArrotondati(v);
  for (std::size_t j = 0; j <= i; ++j) {
    QVERIFY(giuste[j].calcolatrice.has_value());
    delCore << Testo(*giuste[j].calcolatrice);
    QCOMPARE(*Centesimi(arrotondati.*kCampiPassi[j]), *giuste[j].calcolatrice);
    delRiferimento << Testo(riferimento.arrotondata[j]);
  }
  QCOMPARE(delCore.join(QStringLiteral("; ")), passi);
  QCOMPARE(delRiferimento.join(QStringLiteral("; ")), passi);
  for (const QString& r : verdetti) {
    const QString risposta = r.section(' ', 0, 0);
    const Esito<double> x = LeggiValore(risposta.toStdString(), "x");
    QVERIFY2(x, qPrintable(risposta));
    QCOMPARE(risposta + (Giusta(g, *x.valore) ? " giusta" : " sbagliata"), r);
  }
}

void TstValutazione::ogniVariante_data() {
  QTest::addColumn<std::uint64_t>("primo");
  QTest::addColumn<std::uint64_t>("ultimo");
  QTest::addColumn<int>("quante");
  QTest::addColumn<bool>("controcorrente");
  for (const std::uint64_t seme : {std::uint64_t{1}, std::uint64_t{2027}, std::uint64_t{99},
                                   std::uint64_t{18446744073709551615u}}) {
    QTest::addRow("seme %llu", static_cast<unsigned long long>(seme)) << seme << seme << 26 << true;
    QTest::addRow("seme %llu, correnti concordi", static_cast<unsigned long long>(seme))
        << seme << seme << 26 << false;
  }
  QTest::newRow("seeds 1 to 300, four variants each")
      << std::uint64_t{1} << std::uint64_t{300} << 4 << true;
  QTest::newRow("seeds 1 to 300, four variants each, correnti concordi")
      << std::uint64_t{1} << std::uint64_t{300} << 4 << false;
}

// Every quantity of every variant: the exact value and the calculator's as
// the calculator worked apart gives them; each right exactly when its sign
// is the window's, and the interval from the smallest of those right to
// the largest; the model's value right; the negated values and one
// hundredth beyond either end never; the Cloze centre and tolerance the
// same interval as the platform reads them.
void TstValutazione::ogniVariante() {
  QFETCH(std::uint64_t, primo);
  QFETCH(std::uint64_t, ultimo);
  QFETCH(int, quante);
  QFETCH(bool, controcorrente);
  for (std::uint64_t seme = primo;; ++seme) {
    const Esito<std::vector<Fila>> file =
        Genera(sostegno::RichiestaVerifica(seme, quante, controcorrente));
    QVERIFY(file);
    for (const Fila& f : *file.valore) {
      const sostegno::Calcolatrice riferimento = sostegno::ConLaCalcolatrice(f.valori);
      const std::array<Giuste, 7> giuste = RisposteGiuste(f.valori, f.soluzione);
      for (std::size_t k = 0; k < giuste.size(); ++k) {
        const Giuste& g = giuste[k];
        const QByteArray dove = ("seme " + ScriviSeme(seme) + ", " + NomeFila(f.lettera) + ", ")
                                    .append(g.simbolo)
                                    .c_str();
        QVERIFY2(g.esatta && g.calcolatrice, dove);
        QCOMPARE(*g.esatta, riferimento.esatta[k]);
        QCOMPARE(*g.calcolatrice, riferimento.arrotondata[k]);
        std::int64_t basso = g.finestra;
        std::int64_t alto = g.finestra;
        for (const auto& [valore, giusta] : {std::pair{*g.esatta, g.esattaGiusta},
                                             std::pair{*g.calcolatrice, g.calcolatriceGiusta}}) {
          QCOMPARE(giusta, Segno(valore) == Segno(g.finestra));
          QCOMPARE(Giusta(g, valore / 100.0), giusta);
          QCOMPARE(ComeMoodle(g, valore / 100.0), giusta);
          if (!giusta) continue;
          QVERIFY2(!Giusta(g, -valore / 100.0) && !ComeMoodle(g, -valore / 100.0), dove);
          basso = std::min<std::int64_t>(basso, valore);
          alto = std::max<std::int64_t>(alto, valore);
        }
        QCOMPARE(g.minimo, basso * 10 - 5);
        QCOMPARE(g.massimo, alto * 10 + 5);
        const double finestra = g.finestra / 100.0;
        QVERIFY2(Giusta(g, finestra) && ComeMoodle(g, finestra), dove);
        QVERIFY2(Giusta(g, ValoreDi(g.simbolo, f.valori, f.soluzione)), dove);
        QVERIFY2(!Giusta(g, -finestra) && !ComeMoodle(g, -finestra), dove);
        QVERIFY2(!Giusta(g, 0) && !ComeMoodle(g, 0), dove);
        const double sotto = static_cast<double>(g.minimo - 10) / 1000;
        const double sopra = static_cast<double>(g.massimo + 10) / 1000;
        QVERIFY2(!Giusta(g, sotto) && !ComeMoodle(g, sotto), dove);
        QVERIFY2(!Giusta(g, sopra) && !ComeMoodle(g, sopra), dove);
        QVERIFY2(g.Tolleranza() >= 5, dove);
      }
    }
    if (seme == ultimo) break;
  }
}

QString Testo(const std::optional<Frazione>& f) {
  if (!f) return QStringLiteral("none");
  return QString::number(f->Numeratore()) + '/' + QString::number(f->Denominatore());
}

void TstValutazione::esatte_data() {
  QTest::addColumn<QString>("espressione");
  QTest::addColumn<QString>("frazione");  // in lowest terms, or "none"
  QTest::addColumn<QString>("centesimi");  // half up, or "none"
  QTest::newRow("a tie, worked exactly") << "E1 - R1 * Ie" << "3601/200" << "18,01";
  QTest::newRow("brackets first, then * and / before + and -")
      << "(E1 - 2) / (R1 + 4.5) * 2 - 1" << "1/1" << "1";
  QTest::newRow("a negative tie, away from zero") << "-(R1 * 4.5) / (R1 + 4.5)" << "-9/8" << "-1,13";
  QTest::newRow("just below a tie") << "1.124999" << "1124999/1000000" << "1,12";
  QTest::newRow("a sign before a bracket") << "-(-R1)" << "3/2" << "1,5";
  QTest::newRow("blanks anywhere") << "  E1*R1  " << "12/1" << "12";
  QTest::newRow("a zero denominator") << "E1 / (R1 - 1.5)" << "none" << "none";
  QTest::newRow("a name not known") << "E1 + E9" << "none" << "none";
  QTest::newRow("a bracket not closed") << "(E1 + 1" << "none" << "none";
  QTest::newRow("an operator without its operand") << "E1 +" << "none" << "none";
  QTest::newRow("two numbers side by side") << "1 2" << "none" << "none";
  QTest::newRow("a comma") << "1,5" << "none" << "none";
  QTest::newRow("empty") << "" << "none" << "none";
  QTest::newRow("beyond 64 bits") << "10000000000 * 10000000000" << "none" << "none";
  QTest::newRow("a number of 19 digits") << "1234567890123456789" << "none" << "none";
  QTest::newRow("brackets too deep for the reader")
      << QString(100, '(') + "1" + QString(100, ')') << "none" << "none";
  QTest::newRow("beyond the display limit") << "30000000" << "30000000/1" << "none";
}

// The exact arithmetic of a student's steps (frazione.h), over E1 = 8,
// R1 = 1,5, Ie = -6,67.
void TstValutazione::esatte() {
  QFETCH(QString, espressione);
  QFETCH(QString, frazione);
  QFETCH(QString, centesimi);
  const Noto noti[] = {{"E1", *Frazione::Di(8, 1)},
                       {"R1", *Frazione::Di(3, 2)},
                       {"Ie", Frazione::Centesimi(-667)}};
  const std::string testo = espressione.toStdString();
  const std::optional<Frazione> f = Calcola(testo, noti);
  QCOMPARE(Testo(f), frazione);
  const std::optional<std::int32_t> k = f ? CentesimiMezzoSu(*f) : std::nullopt;
  QCOMPARE(k ? Testo(*k) : QStringLiteral("none"), centesimi);
}

void TstValutazione::decimali_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<QString>("frazione");
  QTest::newRow("0.1, no double exactly") << 0.1 << "1/10";
  QTest::newRow("18.005, a double below it") << 18.005 << "3601/200";
  QTest::newRow("1.125, a double exactly") << 1.125 << "9/8";
  QTest::newRow("negative") << -6.67 << "-667/100";
  QTest::newRow("whole") << 38.0 << "38/1";
  QTest::newRow("nine places") << 0.123456789 << "123456789/1000000000";
  QTest::newRow("a third: no decimal of nine places") << 1.0 / 3 << "none";
  QTest::newRow("beyond 2^53") << 1e300 << "none";
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "none";
  QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << "none";
}

// The decimal a value stands for: the one the teacher typed or the
// generator drew, not the binary double's digits.
void TstValutazione::decimali() {
  QFETCH(double, x);
  QFETCH(QString, frazione);
  QCOMPARE(Testo(Decimale(x)), frazione);
}

void TstValutazione::millesimi_data() {
  QTest::addColumn<qint64>("k");
  QTest::addColumn<QString>("testo");
  QTest::newRow("three decimals") << qint64{4765} << "4.765";
  QTest::newRow("trailing zeros dropped") << qint64{4750} << "4.75";
  QTest::newRow("whole") << qint64{2000} << "2";
  QTest::newRow("zero") << qint64{0} << "0";
  QTest::newRow("below one, negative") << qint64{-50} << "-0.05";
  QTest::newRow("one thousandth") << qint64{1} << "0.001";
  QTest::newRow("the lowest") << qint64{std::numeric_limits<std::int64_t>::min()}
                              << "-9223372036854775.808";
}

void TstValutazione::millesimi() {
  QFETCH(qint64, k);
  QFETCH(QString, testo);
  QCOMPARE(QString::fromStdString(TestoMillesimi(k)), testo);
}

void TstValutazione::nonNumeri() {
  const Valori v = Leggi(QStringLiteral("24:12:2:4.5:10"));
  const std::array<Giuste, 7> giuste = RisposteGiuste(v, Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3));
  for (const Giuste& g : giuste) {
    QVERIFY(!Giusta(g, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!Giusta(g, std::numeric_limits<double>::infinity()));
    QVERIFY(!Giusta(g, -std::numeric_limits<double>::infinity()));
  }
}

QTEST_GUILESS_MAIN(TstValutazione)
#include "tst_valutazione.moc"
