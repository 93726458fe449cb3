// The generator's rules, test by test: textbook values in their ranges,
// answers within bounds, no two variants alike, one shape for all variants,
// the same circuits for the same seed, and the teacher's own values.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "verifica/generatore.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

// Checks the generator's results against rules worked out again here. Estrai draws variants from a
// seed, and regole solves each one afresh with Risolvi and compares it with the first variant and
// with the ones before it. Genera starts from the same draw and puts the teacher's values over it,
// so valoriDellInsegnante uses Estrai's output as its reference for the untouched variants. The
// metatype declaration lets 64-bit seeds be used as test data.
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

bool Intero(double x) { return std::floor(x) == x; }
// True for 8.5, which is not whole while 17 is; false for 8 and for 8.25. Halves are exact in a
// double, so no tolerance is needed.
bool MezzoOhm(double x) { return !Intero(x) && Intero(x * 2); }

// arg writes a double with a point in any locale, so the strings pinned in semeFissato do not
// depend on the machine's settings.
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

class TstGeneratore : public QObject {
  Q_OBJECT
 private slots:
  void regole_data();
  void regole();
  void semeFissato();
  void interoSenzaDistorsione();
  void valoriDellInsegnante_data();
  void valoriDellInsegnante();
};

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
  // Forty more seeds, 100 to 139: the even ones ask for one current against its arrow, the odd
  // ones for none.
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
  // Fila A sets the pattern that all the other variants are held to.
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
    // The inequality of two bools means exactly one: 8.5 with 1 passes, while 8.5 with 2.5 and 2
    // with 4 both fail.
    QVERIFY2(MezzoOhm(x.R1) != MezzoOhm(x.R2), qPrintable(chi + " one half ohm of R1, R2"));
    QVERIFY2(Intero(x.R3) && x.R3 >= kCaricoMin && x.R3 <= kCaricoMax, qPrintable(chi));
    // The model's own answers, all within bounds and with value texts.
    const Soluzione s = Risolvi(x.E1, x.E2, x.R1, x.R2, x.R3);
    for (const double r : {s.Ie, s.Ve, s.Re, s.I3, s.E3, s.I1, s.I2}) {
      QCOMPARE(std::isnan(r), false);
      // The lower bound rules out an answer of zero and one so small that its two-decimal text
      // would read as zero.
      QVERIFY2(std::fabs(r) >= 0.05 && std::fabs(r) <= 1000, qPrintable(chi));
      QVERIFY2(Centesimi(r).has_value(), qPrintable(chi));
    }
    // QCOMPARE allows doubles a tiny relative difference, so this asks for the same solution, not
    // for identical bits.
    QCOMPARE(f.soluzione.E3, s.E3);
    QCOMPARE(f.soluzione.I1, s.I1);
    QCOMPARE(f.soluzione.I2, s.I2);
    QCOMPARE(f.soluzione.I3, s.I3);
    // Equally hard: the same half ohm, the same currents against their arrows.
    QVERIFY2(FormaDi(x, s) == forma, qPrintable(chi + " differs in shape from Fila A"));
    // Each comparison counts as 0 or 1, so the sum is the number of negative currents: exactly one
    // with the option, none without it.
    const int contro = (s.I1 < 0) + (s.I2 < 0) + (s.I3 < 0);
    QCOMPARE(contro, controcorrente ? 1 : 0);
    // Each variant is compared with all the earlier ones, which for 26 variants covers all 325
    // pairs.
    for (std::size_t j = 0; j < i; ++j)
      QVERIFY2(!(v[j].valori == x), qPrintable(chi + " repeats " + Descrivi(v[j])));
  }
  // The same seed, count and option: the same circuits; fewer variants:
  // the first ones again.
  const Esito<std::vector<Fila>> ancora = Estrai(seme, file, controcorrente);
  QVERIFY(ancora);
  for (std::size_t i = 0; i < v.size(); ++i) QVERIFY(ancora.valore->at(i).valori == v[i].valori);
  // A draw of one must give the same Fila A as the longer draw, so the count must not influence
  // the values drawn first.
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
  // Any change in the number or order of the random draws changes these lines, even if every rule
  // in regole still holds. The fields are E1:E2:R1:R2:R3; in Fila A I1 comes to about -1.12 A and
  // is the one current against its arrow.
  const QStringList attesi = {
      QStringLiteral("Fila A: 41:53:8.5:1:37"), QStringLiteral("Fila B: 37:45:8.5:2:32"),
      QStringLiteral("Fila C: 18:60:9.5:5:24"), QStringLiteral("Fila D: 24:40:0.5:6:33"),
  };
  QCOMPARE(trovati, attesi);
}

// The mapping of the engine's raw output to a range gives every value in
// it, and only those.
void TstGeneratore::interoSenzaDistorsione() {
  // The C++ standard fixes this engine's output for a given seed, so the test sees the same
  // numbers on every platform.
  std::mt19937_64 motore(5);
  for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                std::uint64_t{56}, std::numeric_limits<std::uint64_t>::max()}) {
    QList<std::uint64_t> visti;
    for (int i = 0; i < 3000; ++i) {
      // The qualified name is the generator's function, not this file's one-argument helper.
      const std::uint64_t x = verifica::Intero(motore, n);
      QVERIFY(x < n);
      // Values are collected only for the small ranges; for the largest n nearly every draw would
      // be new and the list would just grow.
      if (n <= 56 && !visti.contains(x)) visti << x;
    }
    // Every x was already found to be below n, so n different values mean that the whole range was
    // reached.
    if (n <= 56) QCOMPARE(static_cast<std::uint64_t>(visti.size()), n);
  }
}

// The teacher's values go to the variant at posizione, counted from 0, so 1 stands for Fila B.
void TstGeneratore::valoriDellInsegnante_data() {
  QTest::addColumn<int>("file");
  QTest::addColumn<int>("posizione");
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  QTest::addColumn<QString>("errore");  // empty: accepted
  QTest::newRow("del libro, fila B") << 4 << 1 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0 << QString();
  // Exactly 0.1 is accepted, as are a negative voltage and two decimals: the limits for a teacher
  // are wider than the ranges of the draw.
  QTest::newRow("centesimi e negativi") << 2 << 0 << -5.25 << 12.0 << 0.1 << 4.5 << 0.1 << QString();
  // Equal voltages send no current against its arrow, yet the row is accepted: the shape shared by
  // drawn variants is not demanded of the teacher's.
  QTest::newRow("ultima fila") << 26 << 25 << 100.0 << 100.0 << 2.0 << 2.0 << 20.0 << QString();
  QTest::newRow("resistenza sotto 0,1")
      << 4 << 2 << 24.0 << 12.0 << 2.0 << 0.09 << 10.0
      << QStringLiteral("Fila C: la resistenza R2 deve essere almeno 0,1 \u03A9.");
  // 0.001 also has more than two decimals; the message expected is the one about the minimum, so
  // that check has to come first.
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
  // Both voltages are within the limits, but Ie = 42949672 / 0.2 = 214748360 is not, so the
  // answers must be checked as well as the inputs.
  QTest::newRow("una risposta oltre il limite")
      << 4 << 1 << 21474836.0 << -21474836.0 << 0.1 << 0.1 << 0.1
      << QStringLiteral("Fila B: con questi valori Ie \u00E8 oltre ci\u00F2 che le caselle "
                        "possono mostrare (da -21474836,48 a 21474836,47).");
  // Position 2 makes a list of three entries for two variants.
  QTest::newRow("pi\u00F9 valori che file")
      << 2 << 2 << 24.0 << 12.0 << 2.0 << 4.0 << 10.0
      << QStringLiteral("Ci sono valori per pi\u00F9 file di quante ne ha la verifica.");
  // One entry for zero variants is also too many, but the message about the count must win.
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
  // The places before posizione stay empty, which leaves those variants to the draw.
  r.valori.resize(static_cast<std::size_t>(posizione) + 1);
  r.valori.back() = Valori{E1, E2, R1, R2, R3};
  const Esito<std::vector<Fila>> esito = Genera(r);
  if (!errore.isEmpty()) {
    QVERIFY(!esito);
    QCOMPARE(QString::fromStdString(esito.errore), errore);
    return;
  }
  QVERIFY2(esito, esito.errore.c_str());
  // The request leaves controcorrente at its default, so the true here must agree with that
  // default or the drawn variants would differ.
  const Esito<std::vector<Fila>> estratte = Estrai(r.seme, file, true);
  QVERIFY(estratte);
  for (int i = 0; i < file; ++i) {
    const Fila& f = esito.valore->at(static_cast<std::size_t>(i));
    if (i != posizione) {
      // The other variants keep their drawn circuits.
      QVERIFY(f.valori == estratte.valore->at(static_cast<std::size_t>(i)).valori);
      QVERIFY(!f.dellInsegnante);
      continue;
    }
    QVERIFY(f.dellInsegnante);
    QVERIFY((f.valori == Valori{E1, E2, R1, R2, R3}));
    // The key follows: the solution is the model's for these values.
    const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
    // The stored solution must belong to the teacher's circuit, not to the drawn one it replaced,
    // or the key would answer another sheet.
    QCOMPARE(f.soluzione.Ie, s.Ie);
    QCOMPARE(f.soluzione.E3, s.E3);
    QCOMPARE(f.soluzione.I1, s.I1);
    QCOMPARE(f.soluzione.I2, s.I2);
    QCOMPARE(f.soluzione.I3, s.I3);
  }
}

QTEST_APPLESS_MAIN(TstGeneratore)
#include "tst_generatore.moc"
