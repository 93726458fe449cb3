// The grading rule: for each of the seven quantities the window's value and
// the rounded steps' value are right, and what lies between them to half a
// hundredth beyond; a wrong sign never is; the Cloze centre and tolerance
// give the same interval.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/testo_valore.h"
#include "sostegno/prova_verifica.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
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

QString Intervallo(const Giuste& g) {
  return QString::fromStdString(TestoMillesimi(g.minimo) + ".." + TestoMillesimi(g.massimo));
}

// As the course platform checks an absolute tolerance: the answer between
// centre - tolerance and centre + tolerance, in doubles, from the texts the
// file holds.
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
  void ogniVariante_data();
  void ogniVariante();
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
  QTest::newRow("I3 one hundredth up, I1 three down")
      << "24:12:2:4:10"
      << QStringList{"1.995..2.005",   "19.995..20.005", "1.325..1.335",  "1.755..1.775",
                     "17.645..17.705", "3.145..3.185",   "-1.425..-1.405"};
  // Rounded steps give I1 = +0.12 where the window shows -0.12: only the
  // window's value is right, and nothing positive.
  QTest::newRow("rounded steps turn I1's sign: not right")
      << "5:6:0.5:3:26"
      << QStringList{"-0.295..-0.285", "5.135..5.145",   "0.425..0.435", "0.185..0.195",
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

void TstValutazione::ogniVariante_data() {
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<bool>("controcorrente");
  for (const std::uint64_t seme : {std::uint64_t{1}, std::uint64_t{2027}, std::uint64_t{99},
                                   std::uint64_t{18446744073709551615u}}) {
    QTest::addRow("seme %llu", static_cast<unsigned long long>(seme)) << seme << true;
    QTest::addRow("seme %llu, correnti concordi", static_cast<unsigned long long>(seme))
        << seme << false;
  }
}

// Every quantity of every variant of 26: the window's value right, the
// rounded steps' value right exactly when its sign is the window's, the
// negated value and one hundredth beyond either end never; the Cloze
// centre and tolerance the same interval as the platform reads them.
void TstValutazione::ogniVariante() {
  QFETCH(std::uint64_t, seme);
  QFETCH(bool, controcorrente);
  const Esito<std::vector<Fila>> file =
      Genera(sostegno::RichiestaVerifica(seme, 26, controcorrente));
  QVERIFY(file);
  for (const Fila& f : *file.valore) {
    const Soluzione a = PassiArrotondati(f.valori);
    for (const Giuste& g : RisposteGiuste(f.valori, f.soluzione)) {
      const QByteArray dove = NomeFila(f.lettera).append(", ").append(g.simbolo).c_str();
      const double finestra = g.finestra / 100.0;
      const double arrotondata = g.arrotondata / 100.0;
      QVERIFY2(Giusta(g, finestra) && ComeMoodle(g, finestra), dove);
      QVERIFY2(Giusta(g, ValoreDi(g.simbolo, f.valori, f.soluzione)), dove);
      QCOMPARE(g.arrotondata, *Centesimi(ValoreDi(g.simbolo, f.valori, a)));
      const bool stessoSegno =
          (g.arrotondata > 0) == (g.finestra > 0) && (g.arrotondata < 0) == (g.finestra < 0);
      QCOMPARE(g.arrotondataGiusta, stessoSegno);
      QCOMPARE(Giusta(g, arrotondata), stessoSegno);
      QCOMPARE(ComeMoodle(g, arrotondata), Giusta(g, arrotondata));
      QVERIFY2(!Giusta(g, -finestra) && !ComeMoodle(g, -finestra), dove);
      QVERIFY2(!Giusta(g, -arrotondata) && !ComeMoodle(g, -arrotondata), dove);
      QVERIFY2(!Giusta(g, 0) && !ComeMoodle(g, 0), dove);
      const double sotto = static_cast<double>(g.minimo - 10) / 1000;
      const double sopra = static_cast<double>(g.massimo + 10) / 1000;
      QVERIFY2(!Giusta(g, sotto) && !ComeMoodle(g, sotto), dove);
      QVERIFY2(!Giusta(g, sopra) && !ComeMoodle(g, sopra), dove);
      QVERIFY2(g.Tolleranza() >= 5, dove);
    }
  }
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
