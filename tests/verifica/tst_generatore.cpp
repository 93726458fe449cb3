// The generator's rules, test by test: textbook values in their ranges,
// answers within bounds, no two variants alike, one shape for all variants,
// the same circuits for the same seed, and the teacher's own values; in
// each catalogue's language the same circuits, its own messages and
// warnings.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "sostegno/catalogo.h"
#include "verifica/controllo.h"
#include "verifica/generatore.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

// Tests how a seed becomes the circuits of a class test. Estrai draws the variants from seed,
// count and option; Genera does the same and puts the teacher's values in place of the drawn ones,
// or refuses them with a message; Avvisi then compares accepted values with what a draw would
// give. The tests check the drawn circuits against the model's own solution and pin one seed's
// output, since a change in how numbers are drawn alters every test already printed from a seed.
// Messages are compared word for word.
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

// Comparing doubles exactly is sound here because whole and half numbers have exact binary forms.
bool Intero(double x) { return std::floor(x) == x; }
// True just for values ending in ,5: 8.5 is not whole but 17 is, so it passes; 8 and 8.25 do not.
bool MezzoOhm(double x) { return !Intero(x) && Intero(x * 2); }

// semeFissato compares these strings with pinned ones, so the format is part of that test. arg
// writes doubles with a dot whatever the system's locale, and without trailing zeros: 8.5 and 41.
QString Descrivi(const Fila& f) {
  return QStringLiteral("Fila %1: %2:%3:%4:%5:%6")
      .arg(QChar(f.lettera))
      .arg(f.valori.E1)
      .arg(f.valori.E2)
      .arg(f.valori.R1)
      .arg(f.valori.R2)
      .arg(f.valori.R3);
}

}  // namespace

// regole and semeFissato look at the draw alone, through Estrai. The tests with given values go
// through Genera, and valoriDellInsegnante sets its result beside a plain draw.
class TstGeneratore : public QObject {
  Q_OBJECT
 private slots:
  void regole_data();
  void regole();
  void semeFissato();
  void interoSenzaDistorsione();
  void valoriDellInsegnante_data();
  void valoriDellInsegnante();
  void nelleLingue_data();
  void nelleLingue();
  void avvisi_data();
  void avvisi();
};

// The same seed, count and option draw the same circuits whatever the
// language; a refusal says the same in the language's words, its numbers
// with the language's separator.
void TstGeneratore::nelleLingue_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<int>("file");
  QTest::addColumn<QStringList>("valori");  // E1:E2:R1:R2:R3 of Fila A, or none
  QTest::addColumn<QString>("errore");
  // Rows with an empty errore expect success; these have no given values, so they compare pure
  // draws.
  for (const char* l : {"en", "de"}) {
    QTest::addRow("%s: seme 2027, 4 file", l) << QString::fromLatin1(l) << std::uint64_t{2027} << 4 << QStringList() << "";
    QTest::addRow("%s: seme 1, 26 file", l) << QString::fromLatin1(l) << std::uint64_t{1} << 26 << QStringList() << "";
  }
  QTest::newRow("en: resistenza") << "en" << std::uint64_t{31} << 2 << QStringList{"24", "12", "0.05", "4", "10"}
      << "Version A: the resistance R1 must be at least 0.1 \u03A9.";
  QTest::newRow("de: resistenza") << "de" << std::uint64_t{31} << 2 << QStringList{"24", "12", "0.05", "4", "10"}
      << "Gruppe A: der Widerstand R1 muss mindestens 0,1 \u03A9 betragen.";
  QTest::newRow("en: decimali") << "en" << std::uint64_t{31} << 2 << QStringList{"24.125", "12", "2", "4", "10"}
      << "Version A: E1 has more than two decimals: the boxes show hundredths.";
  QTest::newRow("de: limite") << "de" << std::uint64_t{31} << 2 << QStringList{"21474837", "12", "2", "4", "10"}
      << "Gruppe A: E1 liegt au\u00DFerhalb dessen, was die Felder zeigen k\u00F6nnen (-21474836,48 bis "
         "21474836,47).";
  // Each value alone is within the limits, but Ie = (21474836 + 21474836) / (0.1 + 0.1) =
  // 214748360 is ten times too large, so the refusal can come only after solving the circuit.
  QTest::newRow("en: risposta oltre") << "en" << std::uint64_t{31} << 2
      << QStringList{"21474836", "-21474836", "0.1", "0.1", "0.1"}
      << "Version A: with these values Ie is beyond what the boxes can show (-21474836.48 to 21474836.47).";
  QTest::newRow("de: 27 file") << "de" << std::uint64_t{31} << 27 << QStringList() << "Die Anzahl der Gruppen "
      "muss eine ganze Zahl von 1 bis 26 sein.";
}

void TstGeneratore::nelleLingue() {
  QFETCH(QString, lingua);
  QFETCH(std::uint64_t, seme);
  QFETCH(int, file);
  QFETCH(QStringList, valori);
  QFETCH(QString, errore);
  const sostegno::LinguaDelCatalogo l(sostegno::CatalogoDi(lingua));
  Richiesta r;
  r.seme = seme;
  r.file = file;
  // The values go to index 0, Fila A, which the expected messages name. An empty list leaves all
  // variants drawn.
  if (!valori.isEmpty())
    r.valori = {Valori{valori[0].toDouble(), valori[1].toDouble(), valori[2].toDouble(), valori[3].toDouble(),
                       valori[4].toDouble()}};
  const Esito<std::vector<Fila>> qui = Genera(r, l);
  // Without a language argument Genera answers in Italian, which makes this the reference for the
  // circuits and the text that a translated message must differ from.
  const Esito<std::vector<Fila>> italiana = Genera(r);
  if (!errore.isEmpty()) {
    QVERIFY(!qui && !italiana);
    QCOMPARE(QString::fromStdString(qui.errore), errore);
    QVERIFY(qui.errore != italiana.errore);
    // A refused request has no valore to read, so the row ends here.
    return;
  }
  QVERIFY2(qui && italiana, qui.errore.c_str());
  QCOMPARE(qui.valore->size(), italiana.valore->size());
  for (std::size_t i = 0; i < qui.valore->size(); ++i) {
    const Fila& a = qui.valore->at(i);
    const Fila& b = italiana.valore->at(i);
    // Values are compared exactly, without tolerance: the language must not influence a single
    // draw.
    QVERIFY2(a.lettera == b.lettera && a.valori == b.valori, qPrintable(Descrivi(a)));
    QCOMPARE(a.soluzione.E3, b.soluzione.E3);
    QCOMPARE(a.soluzione.I1, b.soluzione.I1);
    QCOMPARE(a.soluzione.I2, b.soluzione.I2);
  }
}

// A teacher's values unlike the drawn ones: the variant made all the same,
// and warned about, in each language; none for values like the drawn.
void TstGeneratore::avvisi_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<bool>("controcorrente");
  QTest::addColumn<QStringList>("valori");  // of Fila B
  QTest::addColumn<QStringList>("avvisi");
  QTest::addColumn<QString>("metodo");  // its code; empty: Thévenin
  // Seed 2027: I1 flows against its arrow in the drawn variants, none when
  // concordant.
  const QStringList libro{"24", "12", "2", "4", "10"};
  // With these values I2 = (12 - 17,65) / 4 = -1,41 A while I1 and I3 are positive, so the
  // opposing current is I2 instead of the drawn variants' I1. One current against its arrow in
  // both cases is not enough: it must be the same one.
  QTest::newRow("it: segni") << "" << true << libro << QStringList{
      "Fila B: correnti contro la freccia con questi valori: I2; nelle file estratte: I1. La fila non "
      "\u00E8 come le altre."} << "";
  QTest::newRow("en: segni, concordi") << "en" << false << libro << QStringList{
      "Version B: currents against their arrows with these values: I2; in the drawn variants: none. The "
      "variant is not like the others."} << "";
  // Equal generators cause two warnings: Ie = 0 is under 0,05, and I1 = 0,71 and I2 = 0,35 both
  // follow their arrows where the drawn variants have I1 reversed.
  QTest::newRow("de: segni e intervallo") << "de" << true << QStringList{"12", "12", "2", "4", "10"} << QStringList{
      "Gruppe B: Str\u00F6me gegen den Pfeil mit diesen Werten: keiner; in den gezogenen Gruppen: I1. Die "
      "Gruppe ist nicht wie die anderen.",
      "Gruppe B: mit diesen Werten Ie = 0 A, au\u00DFerhalb des Bereichs der gezogenen Antworten (0,05 bis "
      "1000 im Betrag)."} << "";
  // The power balance's sheet asks which generators absorb: E1 in the
  // drawn variants, whose E1 and E2 are positive.
  QTest::newRow("it, potenza: chi assorbe") << "" << true << libro << QStringList{
      "Fila B: generatori che assorbono potenza con questi valori: E2; nelle file estratte: E1. La "
      "fila non \u00E8 come le altre."} << "potenza";
  QTest::newRow("en, potenza: chi assorbe, concordi") << "en" << false << libro << QStringList{
      "Version B: generators absorbing power with these values: E2; in the drawn variants: none. The "
      "variant is not like the others."} << "potenza";
  QTest::newRow("de, potenza: chi assorbe") << "de" << true << libro << QStringList{
      "Gruppe B: Generatoren, die Leistung aufnehmen, mit diesen Werten: E2; in den gezogenen "
      "Gruppen: E1. Die Gruppe ist nicht wie die anderen."} << "potenza";
  // I1 = (12 - 14,12) / 2 = -1,06 A, so E1 absorbs as in the drawn variants. Neither R1 nor R2 has
  // a half ohm here, unlike in a draw, and that alone calls for no warning.
  QTest::newRow("potenza: E1 assorbe, come le estratte")
      << "" << true << QStringList{"12", "24", "2", "4", "10"} << QStringList() << "potenza";
  // Ie = (2000 - 3000) / 1 = -1000 is not listed: the range is taken in magnitude and includes its
  // ends. I1 = -975,12 is inside as well and negative as in the drawn variants, so only the range
  // is warned about.
  QTest::newRow("it: oltre mille") << "" << true << QStringList{"2000", "3000", "0.5", "0.5", "50"} << QStringList{
      "Fila B: con questi valori Ve = 2500 V, E3 = 2487,56 V, I2 = 1024,88 A, fuori dall'intervallo delle "
      "risposte estratte (da 0,05 a 1000 in valore assoluto)."} << "";
  QTest::newRow("come le estratte") << "" << true << QStringList{"12", "24", "2", "4", "10"} << QStringList() << "";
  // The answers of the method's key: lines beyond the display limit, which
  // it would write as "OL", with Thévenin's answers all within the range;
  // and Thévenin's answers outside it that the method's key does not write.
  const QStringList potenza{"0", "1000000", "1", "1000", "1"};
  QTest::newRow("thevenin: potenze non chieste") << "" << true << potenza << QStringList() << "";
  // Its E1 = 0 neither delivers nor absorbs, though I1 runs against its
  // arrow as in the drawn variants.
  QTest::newRow("it, potenza: oltre la scala") << "" << true << potenza << QStringList{
      "Fila B: con questi valori PE2 = OL W, PR2 = OL W, Pe = OL W, Pa = OL W, fuori dall'intervallo "
      "delle risposte estratte (da 0,05 a 1000 in valore assoluto).",
      "Fila B: generatori che assorbono potenza con questi valori: nessuno; nelle file estratte: E1. "
      "La fila non \u00E8 come le altre."} << "potenza";
  // Thévenin's answers are all in range here, for example I1 = -0,1 A and I2 = 0,2 A. R1 * R2 is
  // already 10^9, which puts the determinants past the display limit.
  QTest::newRow("en, maglie: determinanti oltre la scala") << "en" << true
      << QStringList{"0", "200000", "1000", "1000000", "1000"} << QStringList{
      "Version B: with these values D = OL \u03A9\u00B2, Da = OL V\u00B7\u03A9, Db = OL V\u00B7\u03A9, "
      "outside the range of the drawn answers (0.05 to 1000 in magnitude)."} << "maglie";
  const QStringList pari{"12", "12", "2", "4", "10"};
  // Both branch currents follow their arrows, as concordant variants require, so Ie = 0 is the one
  // thing left to warn about. The next rows show that it counts only for methods whose key writes
  // Ie.
  QTest::newRow("concordi, thevenin: Ie = 0") << "" << false << pari << QStringList{
      "Fila B: con questi valori Ie = 0 A, fuori dall'intervallo delle risposte estratte (da 0,05 a 1000 "
      "in valore assoluto)."} << "";
  QTest::newRow("concordi, millman: Ie non chiesta") << "" << false << pari << QStringList() << "millman";
  QTest::newRow("concordi, norton: Ie non chiesta") << "" << false << pari << QStringList() << "norton";
  QTest::newRow("concordi, potenza: Ie tra i passi") << "" << false << pari << QStringList{
      "Fila B: con questi valori Ie = 0 A, fuori dall'intervallo delle risposte estratte (da 0,05 a 1000 "
      "in valore assoluto)."} << "potenza";
  // Seed 2027's own Fila P and Fila R: a power of 1328,05 W and a partial
  // current of 0,04 A, as drawn variants have them.
  QTest::newRow("come la fila P, potenza") << "" << true << QStringList{"46", "58", "0.5", "3", "18"}
      << QStringList() << "potenza";
  // E2 alone drives about 2,46 A, of which 0,5 / 33,5 flows through R3: 0,037 A, shown as 0,04.
  // That is under 0,05 but only a partial current, so no warning is due.
  QTest::newRow("come la fila R, sovrapposizione") << "" << true
      << QStringList{"13", "16", "0.5", "6", "33"} << QStringList() << "sovrapposizione";
}

void TstGeneratore::avvisi() {
  QFETCH(QString, lingua);
  QFETCH(bool, controcorrente);
  QFETCH(QStringList, valori);
  QFETCH(QStringList, avvisi);
  QFETCH(QString, metodo);
  const sostegno::LinguaDelCatalogo l(sostegno::CatalogoDi(lingua));
  Richiesta r;
  r.seme = 2027;
  r.file = 3;
  r.controcorrente = controcorrente;
  // MetodoDi's result is dereferenced unchecked, so a row must name a known code; an empty one
  // leaves the request's default method.
  if (!metodo.isEmpty()) r.metodo = *MetodoDi(metodo.toStdString());
  r.valori = {std::nullopt, Valori{valori[0].toDouble(), valori[1].toDouble(), valori[2].toDouble(),
                                   valori[3].toDouble(), valori[4].toDouble()}};
  const Esito<std::vector<Fila>> file = Genera(r, l);
  // Unusual values are not refused: the variant must exist before its warnings are asked for.
  QVERIFY2(file, file.errore.c_str());
  QStringList trovati;
  for (const Avviso& a : Avvisi(r, *file.valore, l)) {
    QCOMPARE(a.lettera, 'B');
    trovati << QString::fromStdString(a.messaggio);
  }
  // Sorting both lists makes the order of the warnings irrelevant. The order of the answers inside
  // one message still counts.
  trovati.sort();
  avvisi.sort();
  QCOMPARE(trovati, avvisi);
  // Drawn variants are never warned about.
  QVERIFY(Avvisi(r, *Estrai(r.seme, r.file, controcorrente).valore, l).empty());
}

void TstGeneratore::regole_data() {
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<int>("file");
  QTest::addColumn<bool>("controcorrente");
  QTest::newRow("seme 0, una fila") << std::uint64_t{0} << 1 << true;
  QTest::newRow("seme 2027, quattro file") << std::uint64_t{2027} << 4 << true;
  QTest::newRow("seme 2027, quattro file concordi") << std::uint64_t{2027} << 4 << false;
  QTest::newRow("seme 1, 26 file") << std::uint64_t{1} << 26 << true;
  QTest::newRow("seme 7, 26 file concordi") << std::uint64_t{7} << 26 << false;
  QTest::newRow("seme massimo, 26 file")
      << std::numeric_limits<std::uint64_t>::max() << 26 << true;
  // Forty seeds, 100 to 139: the even ones draw one opposing current, the odd ones none.
  for (std::uint64_t s = 100; s < 140; ++s)
    QTest::addRow("seme %llu, 26 file", static_cast<unsigned long long>(s))
        << s << 26 << (s % 2 == 0);
}

void TstGeneratore::regole() {
  QFETCH(std::uint64_t, seme);
  QFETCH(int, file);
  QFETCH(bool, controcorrente);
  const Esito<std::vector<Fila>> esito = Estrai(seme, file, controcorrente);
  QVERIFY2(esito, esito.errore.c_str());
  const std::vector<Fila>& v = *esito.valore;
  QCOMPARE(static_cast<int>(v.size()), file);
  // Fila A sets the shape that the other variants are measured against.
  const Forma forma = FormaDi(v[0].valori, v[0].soluzione);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Fila& f = v[i];
    const Valori& x = f.valori;
    const QString chi = Descrivi(f);
    QCOMPARE(f.lettera, static_cast<char>('A' + i));
    QVERIFY2(!f.dellInsegnante, qPrintable(chi));
    // Values a teacher would set by hand.
    for (const double e : {x.E1, x.E2})
      QVERIFY2(Intero(e) && e >= kVoltMin && e <= kVoltMax, qPrintable(chi));
    for (const double r : {x.R1, x.R2})
      QVERIFY2(Intero(r * 2) && r >= 0.5 && r <= 10, qPrintable(chi));
    // The inequality works as an exclusive or: exactly one of R1 and R2 has a half ohm, like 8.5
    // and 1. Two halves or none would make the sums easier or harder than on the other sheets.
    QVERIFY2(MezzoOhm(x.R1) != MezzoOhm(x.R2), qPrintable(chi + " one half ohm of R1, R2"));
    QVERIFY2(Intero(x.R3) && x.R3 >= kCaricoMin && x.R3 <= kCaricoMax, qPrintable(chi));
    // The model's own answers, all within bounds and with value texts.
    const Soluzione s = Risolvi(x.E1, x.E2, x.R1, x.R2, x.R3);
    for (const double r : {s.Ie, s.Ve, s.Re, s.I3, s.E3, s.I1, s.I2}) {
      QCOMPARE(std::isnan(r), false);
      // The bounds apply before rounding. An answer of at least 0,05 in magnitude cannot show as
      // zero in hundredths.
      QVERIFY2(std::fabs(r) >= 0.05 && std::fabs(r) <= 1000, qPrintable(chi));
      QVERIFY2(Centesimi(r).has_value(), qPrintable(chi));
    }
    // QCOMPARE on doubles allows a tiny relative difference, unlike the exact comparison of the
    // values below.
    QCOMPARE(f.soluzione.E3, s.E3);
    QCOMPARE(f.soluzione.I1, s.I1);
    QCOMPARE(f.soluzione.I2, s.I2);
    QCOMPARE(f.soluzione.I3, s.I3);
    // Equally hard: the same half ohm, the same currents against their arrows.
    QVERIFY2(FormaDi(x, s) == forma, qPrintable(chi + " differs in shape from Fila A"));
    // Each comparison counts as 0 or 1, so the sum is the number of reversed currents.
    const int contro = (s.I1 < 0) + (s.I2 < 0) + (s.I3 < 0);
    QCOMPARE(contro, controcorrente ? 1 : 0);
    // Looking only at earlier variants compares each pair once; for 26 variants that is 325 pairs.
    for (std::size_t j = 0; j < i; ++j)
      QVERIFY2(!(v[j].valori == x), qPrintable(chi + " repeats " + Descrivi(v[j])));
  }
  // The same seed, count and option: the same circuits; fewer variants:
  // the first ones again.
  const Esito<std::vector<Fila>> ancora = Estrai(seme, file, controcorrente);
  QVERIFY(ancora);
  for (std::size_t i = 0; i < v.size(); ++i) QVERIFY(ancora.valore->at(i).valori == v[i].valori);
  // Asking for a single variant must give the same Fila A: the count may not influence the first
  // draw, or adding a variant would change sheets already handed out.
  const Esito<std::vector<Fila>> meno = Estrai(seme, 1, controcorrente);
  QVERIFY(meno);
  QVERIFY(meno.valore->at(0).valori == v[0].valori);
}

// The circuits of one seed, pinned: a teacher who makes a test again from
// the seed on its footer gets the same sheets, from any build.
void TstGeneratore::semeFissato() {
  const Esito<std::vector<Fila>> esito = Estrai(2027, 4, true);
  QVERIFY(esito);
  QStringList trovati;
  for (const Fila& f : *esito.valore) trovati << Descrivi(f);
  // In Fila A, Ie = (41 - 53) / 9.5 = -1.26 A and I1 = (41 - 50.52) / 8.5 = -1.12 A, the one
  // opposing current. Any change in the order or number of draws shows up here.
  const QStringList attesi = {
      QStringLiteral("Fila A: 41:53:8.5:1:37"), QStringLiteral("Fila B: 37:45:8.5:2:32"),
      QStringLiteral("Fila C: 18:60:9.5:5:24"), QStringLiteral("Fila D: 24:40:0.5:6:33"),
  };
  QCOMPARE(trovati, attesi);
}

// The mapping of the engine's raw output to a range gives every value in
// it, and only those.
void TstGeneratore::interoSenzaDistorsione() {
  // The C++ standard fixes this engine's raw sequence for a given seed, so the 3000 draws per
  // range are the same in each run and the test cannot fail by chance.
  std::mt19937_64 motore(5);
  for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                std::uint64_t{56}, std::numeric_limits<std::uint64_t>::max()}) {
    QList<std::uint64_t> visti;
    for (int i = 0; i < 3000; ++i) {
      // The qualified name means the generator's mapping, not the one-argument Intero at the top
      // of these tests.
      const std::uint64_t x = verifica::Intero(motore, n);
      QVERIFY(x < n);
      // Values are collected for the small ranges only; for the largest n the upper bound is all
      // that can be checked. With n = 1 the single possible result is 0.
      if (n <= 56 && !visti.contains(x)) visti << x;
    }
    if (n <= 56) QCOMPARE(static_cast<std::uint64_t>(visti.size()), n);
  }
}

void TstGeneratore::valoriDellInsegnante_data() {
  QTest::addColumn<int>("file");
  // The position counts from 0, so 2 stands for Fila C.
  QTest::addColumn<int>("posizione");
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  QTest::addColumn<QString>("errore");  // empty: accepted
  QTest::newRow("del libro, fila B") << 4 << 1 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0 << QString();
  // 0.1 is the smallest resistance accepted, and -5.25 is allowed since only resistances have a
  // lower bound of that kind.
  QTest::newRow("centesimi e negativi") << 2 << 0 << -5.25 << 12.0 << 0.1 << 4.5 << 0.1 << QString();
  // Position 25 is the last possible variant, Fila Z. Its equal generators give Ie = 0, which
  // Genera accepts: such a result is a matter for Avvisi.
  QTest::newRow("ultima fila") << 26 << 25 << 100.0 << 100.0 << 2.0 << 2.0 << 20.0 << QString();
  QTest::newRow("resistenza sotto 0,1")
      << 4 << 2 << 24.0 << 12.0 << 2.0 << 0.09 << 10.0
      << QStringLiteral("Fila C: la resistenza R2 deve essere almeno 0,1 \u03A9.");
  // 0.001 also has too many decimals, yet the message speaks of the minimum, so the minimum has to
  // be checked first.
  QTest::newRow("resistenza di un millesimo")
      << 4 << 1 << 24.0 << 12.0 << 0.001 << 4.0 << 10.0
      << QStringLiteral("Fila B: la resistenza R1 deve essere almeno 0,1 \u03A9.");
  QTest::newRow("resistenza zero")
      << 4 << 0 << 24.0 << 12.0 << 2.0 << 4.0 << 0.0
      << QStringLiteral("Fila A: la resistenza R3 deve essere almeno 0,1 \u03A9.");
  QTest::newRow("tre decimali")
      << 4 << 3 << 24.125 << 12.0 << 2.0 << 4.0 << 10.0
      << QStringLiteral("Fila D: E1 ha pi\u00F9 di due decimali: le caselle mostrano i centesimi.");
  QTest::newRow("E1 oltre il limite")
      << 4 << 0 << 21474837.0 << 12.0 << 2.0 << 4.0 << 10.0
      << QStringLiteral("Fila A: E1 \u00E8 oltre ci\u00F2 che le caselle possono mostrare "
                        "(da -21474836,48 a 21474836,47).");
  // I1 and I2 exceed the limit here as well, but the message names only Ie, the first answer in
  // the order of the steps.
  QTest::newRow("una risposta oltre il limite")
      << 4 << 1 << 21474836.0 << -21474836.0 << 0.1 << 0.1 << 0.1
      << QStringLiteral("Fila B: con questi valori Ie \u00E8 oltre ci\u00F2 che le caselle "
                        "possono mostrare (da -21474836,48 a 21474836,47).");
  // Position 2 makes a list of three entries for two variants. Its length counts, even though the
  // first two entries are empty.
  QTest::newRow("pi\u00F9 valori che file")
      << 2 << 2 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0
      << QStringLiteral("Ci sono valori per pi\u00F9 file di quante ne ha la verifica.");
  // One entry for zero variants would also be more values than variants; the message about the
  // count must win.
  QTest::newRow("nessuna fila") << 0 << 0 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0
                                << QStringLiteral("Il numero di file deve essere un numero "
                                                  "intero da 1 a 26.");
  QTest::newRow("27 file") << 27 << 0 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0
                           << QStringLiteral("Il numero di file deve essere un numero intero "
                                             "da 1 a 26.");
}

void TstGeneratore::valoriDellInsegnante() {
  QFETCH(int, file);
  QFETCH(int, posizione);
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  QFETCH(QString, errore);
  Richiesta r;
  r.seme = 31;
  r.file = file;
  // Entries before the position stay empty and mean a drawn variant. The list may be shorter than
  // the number of variants, which leaves those after it drawn too.
  r.valori.resize(static_cast<std::size_t>(posizione) + 1);
  r.valori.back() = Valori{E1, E2, R1, R2, R3};
  const Esito<std::vector<Fila>> esito = Genera(r);
  if (!errore.isEmpty()) {
    QVERIFY(!esito);
    QCOMPARE(QString::fromStdString(esito.errore), errore);
    return;
  }
  QVERIFY2(esito, esito.errore.c_str());
  // The request leaves controcorrente at its default, so the comparison holds only while that
  // default is true.
  const Esito<std::vector<Fila>> estratte = Estrai(r.seme, file, true);
  QVERIFY(estratte);
  for (int i = 0; i < file; ++i) {
    const Fila& f = esito.valore->at(static_cast<std::size_t>(i));
    // A given circuit must not shift the draws of the variants before or after it.
    if (i != posizione) {
      // The other variants keep their drawn circuits.
      QVERIFY(f.valori == estratte.valore->at(static_cast<std::size_t>(i)).valori);
      QVERIFY(!f.dellInsegnante);
      continue;
    }
    QVERIFY(f.dellInsegnante);
    // The extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    QVERIFY((f.valori == Valori{E1, E2, R1, R2, R3}));
    // The key follows: the solution is the model's for these values.
    const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
    QCOMPARE(f.soluzione.Ie, s.Ie);
    QCOMPARE(f.soluzione.E3, s.E3);
    QCOMPARE(f.soluzione.I1, s.I1);
    QCOMPARE(f.soluzione.I2, s.I2);
    QCOMPARE(f.soluzione.I3, s.I3);
  }
}

QTEST_APPLESS_MAIN(TstGeneratore)
#include "tst_generatore.moc"
