// The test maker in every method: each method's sheet asks its own
// quantities in the lesson's order with their units, the key's numbers
// against a reference worked apart (exact fractions, rounded half up to
// the hundredth, for circuits with no tie), every line's formula text
// worked to the model's very doubles (model/metodi.h), the same seed the
// same circuits in every method, and each method's typical mistakes named
// where they apply and not where they do not.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "model/testo_valore.h"
#include "verifica/correzione.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/sbagli.h"
#include "verifica/procedimento.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

namespace {

// The length is passed along with the pointer because a string_view need not end in a null byte;
// the bytes are read as UTF-8, which the symbols ′, ″, Ω and η need.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// An unknown code ends the whole run through qFatal. QVERIFY cannot stand here, since on failure
// it expands to a return without a value and this function must return a method.
Metodo MetodoDelCodice(const QString& codice) {
  const std::optional<Metodo> m = MetodoDi(codice.toStdString());
  if (!m) qFatal("no method %s", qPrintable(codice));
  return *m;
}

// The text gives the five values as E1:E2:R1:R2:R3 with a decimal comma, so "24:12:2:4,5:10" has
// R2 = 4,5. Text the reader refuses aborts the run with the reader's own message, because it means
// a badly written row rather than a failed check.
Valori Leggi(const QString& testo) {
  const Esito<Valori> v = LeggiValori(testo.toStdString());
  if (!v) qFatal("%s", v.errore.c_str());
  return *v.valore;
}

// The answers "I1′=3,08; E3=20" put in the sheet's places.
std::vector<std::string> Risposte(const Procedimento& s, const QString& testo) {
  // One place for each question, all starting empty: a symbol the text leaves out stays a blank
  // box, so a row need only give the answers it is about.
  std::vector<std::string> r(s.domande.size());
  for (const QString& parte : testo.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
    // The symbol is cut at the equals sign and later compared whole, so an answer for I1 cannot
    // land in the box of I1′ or I1″.
    const qsizetype uguale = parte.indexOf(QLatin1Char('='));
    const std::string simbolo = parte.left(uguale).toStdString();
    // s.domande holds indices into s.passi, in the order of the sheet; q is the place among the
    // questions, not the index of the line, and it is q that Correggi's answers follow. A symbol
    // the method does not ask aborts the run instead of being dropped unnoticed.
    std::size_t q = 0;
    while (q < s.domande.size() && s.passi[s.domande[q]].simbolo != simbolo) ++q;
    if (q == s.domande.size()) qFatal("no question %s", simbolo.c_str());
    r[q] = parte.mid(uguale + 1).toStdString();
  }
  return r;
}

// The sheet and the key of a one-variant test at the teacher's values.
Documento DocumentoDi(Metodo metodo, const QString& valori) {
  // A single variant with the teacher's values fixed, so the callers can read index 0 of the key
  // and know which circuit it belongs to.
  Richiesta r;
  r.seme = 2027;
  r.file = 1;
  r.metodo = metodo;
  r.valori = {Leggi(valori)};
  const Esito<std::vector<Fila>> file = Genera(r);
  if (!file) qFatal("the values %s make no test", qPrintable(valori));
  return Scrivi(r, *file.valore, ",");
}

}  // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data is no test
// of its own: it fills the table for the slot of the same name, which then runs once for each row.
// QFETCH finds a column by its name, so the variable in the test and the text in addColumn must
// stay the same.
class TstMetodiVerifica : public QObject {
  Q_OBJECT
 private slots:
  void domande_data();
  void domande();
  void chiave_data();
  void chiave();
  void comeIlModello();
  void stessoSeme();
  void sbagli_data();
  void sbagli();
  void tabella_data();
  void tabella();
  void pareggi_data();
  void pareggi();
  void scelta_data();
  void scelta();
  void rendimento_data();
  void rendimento();
  void metodoSconosciuto();
};

void TstMetodiVerifica::domande_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("domande");  // symbol and unit, "?" for the choice
  QTest::newRow("thevenin") << "thevenin" << "Ie A, Ve V, Re \u03A9, I3 A, E3 V, I1 A, I2 A, ?";
  QTest::newRow("nodi") << "nodi" << "E3 V, I1 A, I2 A, I3 A, ?";
  QTest::newRow("maglie") << "maglie" << "Ia A, Ib A, I1 A, I2 A, I3 A, ?";
  QTest::newRow("sovrapposizione")
      << "sovrapposizione"
      << "I1\u2032 A, I2\u2032 A, I3\u2032 A, I1\u2033 A, I2\u2033 A, I3\u2033 A, I1 A, I2 A, I3 A, ?";
  QTest::newRow("millman") << "millman" << "E3 V, I1 A, I2 A, I3 A, ?";
  QTest::newRow("norton") << "norton" << "In A, Rn \u03A9, I3 A, E3 V, I1 A, I2 A, ?";
  // Here the choice comes after PR3 and before η, not at the end as in the other methods, so this
  // row also checks where the choice is put.
  QTest::newRow("potenza") << "potenza"
                           << "PE1 W, PE2 W, PR1 W, PR2 W, PR3 W, ?, \u03B7 %, P3max W, R3max \u03A9";
}

// The sheet's questions, in order, each with its symbol and unit; the
// choice where the method puts it.
void TstMetodiVerifica::domande() {
  QFETCH(QString, metodo);
  QFETCH(QString, domande);
  Richiesta r;
  r.seme = 2027;
  r.file = 1;
  // Only the method is set and no values are given, so the circuit is the one drawn from the seed;
  // the symbols and units expected do not depend on its numbers.
  r.metodo = MetodoDelCodice(metodo);
  const Esito<std::vector<Fila>> file = Genera(r);
  QVERIFY(file);
  const Documento d = Scrivi(r, *file.valore, ",");
  QStringList lette;
  // A question for a number has a comma and a space between its symbol and its description, and
  // that is how it is told from the choice. Wording a choice with a comma in it would make this
  // loop read it as a number.
  for (const std::string& domanda : d.fogli[0].domande) {
    const QString t = QString::fromStdString(domanda);
    // "3. I3, la corrente nel carico: ____________ A"
    if (!t.contains(QLatin1String(", "))) {
      lette << QStringLiteral("?");
      continue;
    }
    // The second word is the symbol with its comma still attached: "3. I3, la corrente" gives
    // "I3," and then "I3".
    const QString simbolo = t.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(','));
    // What follows the blank is the unit. The twelve underscores must match the sheet's blank
    // exactly, or the unit comes out empty and the row fails.
    const QString unita = t.section(QStringLiteral("____________"), 1).trimmed();
    lette << (unita.isEmpty() ? simbolo : simbolo + QLatin1Char(' ') + unita);
  }
  // Comparing the joined text checks the number of questions, their order, their symbols and their
  // units at once.
  QCOMPARE(lette.join(QStringLiteral(", ")), domande);
}

void TstMetodiVerifica::chiave_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("attese");  // the asked lines, the key's numbers
  QTest::newRow("thevenin, start values") << "thevenin" << "100:100:2:2:20" << "Ie=0,00; Ve=100,00; Re=1,00; I3=4,76; E3=95,24; I1=2,38; I2=2,38";
  QTest::newRow("nodi, start values") << "nodi" << "100:100:2:2:20" << "E3=95,24; I1=2,38; I2=2,38; I3=4,76";
  QTest::newRow("millman, start values") << "millman" << "100:100:2:2:20" << "E3=95,24; I1=2,38; I2=2,38; I3=4,76";
  QTest::newRow("maglie, start values") << "maglie" << "100:100:2:2:20" << "Ia=2,38; Ib=4,76; I1=2,38; I2=2,38; I3=4,76";
  QTest::newRow("sovrapposizione, start values") << "sovrapposizione" << "100:100:2:2:20" << "I1′=26,19; I2′=-23,81; I3′=2,38; I1″=-23,81; I2″=26,19; I3″=2,38; I1=2,38; I2=2,38; I3=4,76";
  QTest::newRow("norton, start values") << "norton" << "100:100:2:2:20" << "In=100,00; Rn=1,00; I3=4,76; E3=95,24; I1=2,38; I2=2,38";
  // With Ve = 100 and Re = 1 the load's greatest power is Ve² / (4 · Re) = 10000 / 4 = 2500,
  // reached at R3 = Re = 1.
  QTest::newRow("potenza, start values") << "potenza" << "100:100:2:2:20" << "PE1=238,10; PE2=238,10; PR1=11,34; PR2=11,34; PR3=453,51; η=95,24; P3max=2500,00; R3max=1,00";
  // E2 absorbs because the node stands above it: I2 = (12 - 17,84) / 4,5 = -1,30. The minus
  // belongs to the answer, as the current runs against its arrow.
  QTest::newRow("thevenin, E2 absorbing") << "thevenin" << "24:12:2:4,5:10" << "Ie=1,85; Ve=20,31; Re=1,38; I3=1,78; E3=17,84; I1=3,08; I2=-1,30";
  QTest::newRow("nodi, E2 absorbing") << "nodi" << "24:12:2:4,5:10" << "E3=17,84; I1=3,08; I2=-1,30; I3=1,78";
  QTest::newRow("millman, E2 absorbing") << "millman" << "24:12:2:4,5:10" << "E3=17,84; I1=3,08; I2=-1,30; I3=1,78";
  // Ia is the current I1 and Ib the current I3; the shared branch is their difference, I2 = Ib -
  // Ia = 1,78 - 3,08 = -1,30.
  QTest::newRow("maglie, E2 absorbing") << "maglie" << "24:12:2:4,5:10" << "Ia=3,08; Ib=1,78; I1=3,08; I2=-1,30; I3=1,78";
  // The totals come from the unrounded partials. Adding the printed ones would give I2 = -3,24 +
  // 1,95 = -1,29, while the exact sum -3,2432 + 1,9459 = -1,2973 rounds to -1,30.
  QTest::newRow("sovrapposizione, E2 absorbing") << "sovrapposizione" << "24:12:2:4,5:10" << "I1′=4,70; I2′=-3,24; I3′=1,46; I1″=-1,62; I2″=1,95; I3″=0,32; I1=3,08; I2=-1,30; I3=1,78";
  QTest::newRow("norton, E2 absorbing") << "norton" << "24:12:2:4,5:10" << "In=14,67; Rn=1,38; I3=1,78; E3=17,84; I1=3,08; I2=-1,30";
  // Only the delivered power goes into η: 31,82 / 73,95 = 43,03 %. The -15,57 of E2, which
  // absorbs, is neither added nor subtracted.
  QTest::newRow("potenza, E2 absorbing") << "potenza" << "24:12:2:4,5:10" << "PE1=73,95; PE2=-15,57; PR1=18,99; PR2=7,57; PR3=31,82; η=43,03; P3max=74,46; R3max=1,38";
  // Equal generators make Ie zero but not the branch currents, which still split by resistance: I1
  // = 1,55 through 1,5 Ω and I2 = 0,58 through 4 Ω.
  QTest::newRow("thevenin, E1 = E2") << "thevenin" << "30:30:1,5:4:13" << "Ie=0,00; Ve=30,00; Re=1,09; I3=2,13; E3=27,68; I1=1,55; I2=0,58";
  QTest::newRow("nodi, E1 = E2") << "nodi" << "30:30:1,5:4:13" << "E3=27,68; I1=1,55; I2=0,58; I3=2,13";
  QTest::newRow("millman, E1 = E2") << "millman" << "30:30:1,5:4:13" << "E3=27,68; I1=1,55; I2=0,58; I3=2,13";
  QTest::newRow("maglie, E1 = E2") << "maglie" << "30:30:1,5:4:13" << "Ia=1,55; Ib=2,13; I1=1,55; I2=0,58; I3=2,13";
  QTest::newRow("sovrapposizione, E1 = E2") << "sovrapposizione" << "30:30:1,5:4:13" << "I1′=6,58; I2′=-5,03; I3′=1,55; I1″=-5,03; I2″=5,61; I3″=0,58; I1=1,55; I2=0,58; I3=2,13";
  QTest::newRow("norton, E1 = E2") << "norton" << "30:30:1,5:4:13" << "In=27,50; Rn=1,09; I3=2,13; E3=27,68; I1=1,55; I2=0,58";
  QTest::newRow("potenza, E1 = E2") << "potenza" << "30:30:1,5:4:13" << "PE1=46,45; PE2=17,42; PR1=3,60; PR2=1,35; PR3=58,93; η=92,26; P3max=206,25; R3max=1,09";
  // Re = 2 · 3 / 5 = 1,2 is the load itself, so E3 is half of Ve, 8 of 16, and in the potenza row
  // of this circuit PR3 and P3max are both 53,33.
  QTest::newRow("thevenin, R3 = Re") << "thevenin" << "20:10:2:3:1,2" << "Ie=2,00; Ve=16,00; Re=1,20; I3=6,67; E3=8,00; I1=6,00; I2=0,67";
  QTest::newRow("nodi, R3 = Re") << "nodi" << "20:10:2:3:1,2" << "E3=8,00; I1=6,00; I2=0,67; I3=6,67";
  QTest::newRow("millman, R3 = Re") << "millman" << "20:10:2:3:1,2" << "E3=8,00; I1=6,00; I2=0,67; I3=6,67";
  QTest::newRow("maglie, R3 = Re") << "maglie" << "20:10:2:3:1,2" << "Ia=6,00; Ib=6,67; I1=6,00; I2=0,67; I3=6,67";
  QTest::newRow("sovrapposizione, R3 = Re") << "sovrapposizione" << "20:10:2:3:1,2" << "I1′=7,00; I2′=-2,00; I3′=5,00; I1″=-1,00; I2″=2,67; I3″=1,67; I1=6,00; I2=0,67; I3=6,67";
  QTest::newRow("norton, R3 = Re") << "norton" << "20:10:2:3:1,2" << "In=13,33; Rn=1,20; I3=6,67; E3=8,00; I1=6,00; I2=0,67";
  QTest::newRow("potenza, R3 = Re") << "potenza" << "20:10:2:3:1,2" << "PE1=120,00; PE2=6,67; PR1=72,00; PR2=1,33; PR3=53,33; η=42,11; P3max=53,33; R3max=1,20";
  // Three equal resistors of 0,1 Ω: E3 = (5 + 1) / 30 = 0,20, above E2 = 0,1, so I2 = -1,00 even
  // at values this small.
  QTest::newRow("thevenin, floors") << "thevenin" << "0,5:0,1:0,1:0,1:0,1" << "Ie=2,00; Ve=0,30; Re=0,05; I3=2,00; E3=0,20; I1=3,00; I2=-1,00";
  QTest::newRow("nodi, floors") << "nodi" << "0,5:0,1:0,1:0,1:0,1" << "E3=0,20; I1=3,00; I2=-1,00; I3=2,00";
  QTest::newRow("millman, floors") << "millman" << "0,5:0,1:0,1:0,1:0,1" << "E3=0,20; I1=3,00; I2=-1,00; I3=2,00";
  QTest::newRow("maglie, floors") << "maglie" << "0,5:0,1:0,1:0,1:0,1" << "Ia=3,00; Ib=2,00; I1=3,00; I2=-1,00; I3=2,00";
  QTest::newRow("sovrapposizione, floors") << "sovrapposizione" << "0,5:0,1:0,1:0,1:0,1" << "I1′=3,33; I2′=-1,67; I3′=1,67; I1″=-0,33; I2″=0,67; I3″=0,33; I1=3,00; I2=-1,00; I3=2,00";
  QTest::newRow("norton, floors") << "norton" << "0,5:0,1:0,1:0,1:0,1" << "In=6,00; Rn=0,05; I3=2,00; E3=0,20; I1=3,00; I2=-1,00";
  QTest::newRow("potenza, floors") << "potenza" << "0,5:0,1:0,1:0,1:0,1" << "PE1=1,50; PE2=-0,10; PR1=0,90; PR2=0,10; PR3=0,40; η=26,67; P3max=0,45; R3max=0,05";
  QTest::newRow("thevenin, large E, small R") << "thevenin" << "900:850:0,5:0,3:0,2" << "Ie=62,50; Ve=868,75; Re=0,19; I3=2241,94; E3=448,39; I1=903,23; I2=1338,71";
  QTest::newRow("nodi, large E, small R") << "nodi" << "900:850:0,5:0,3:0,2" << "E3=448,39; I1=903,23; I2=1338,71; I3=2241,94";
  QTest::newRow("millman, large E, small R") << "millman" << "900:850:0,5:0,3:0,2" << "E3=448,39; I1=903,23; I2=1338,71; I3=2241,94";
  QTest::newRow("maglie, large E, small R") << "maglie" << "900:850:0,5:0,3:0,2" << "Ia=903,23; Ib=2241,94; I1=903,23; I2=1338,71; I3=2241,94";
  QTest::newRow("sovrapposizione, large E, small R") << "sovrapposizione" << "900:850:0,5:0,3:0,2" << "I1′=1451,61; I2′=-580,65; I3′=870,97; I1″=-548,39; I2″=1919,35; I3″=1370,97; I1=903,23; I2=1338,71; I3=2241,94";
  QTest::newRow("norton, large E, small R") << "norton" << "900:850:0,5:0,3:0,2" << "In=4633,33; Rn=0,19; I3=2241,94; E3=448,39; I1=903,23; I2=1338,71";
  // The largest numbers of the table: 1137903,23 W is 113790323 hundredths, which still fits the
  // 32-bit integer that Centesimi returns.
  QTest::newRow("potenza, large E, small R") << "potenza" << "900:850:0,5:0,3:0,2" << "PE1=812903,23; PE2=1137903,23; PR1=407908,43; PR2=537643,08; PR3=1005254,94; η=51,53; P3max=1006302,08; R3max=0,19";
}

// The key's number of every asked line, in the sheet's order, against the
// reference; the key's line ends in that number and the line's unit.
void TstMetodiVerifica::chiave() {
  QFETCH(QString, metodo);
  QFETCH(QString, valori);
  QFETCH(QString, attese);
  // The procedure is worked here a second time, apart from the document, to have the unrounded
  // results and the indices of the asked lines; both follow the same line order, so index i means
  // the same line in the key.
  const Procedimento s = Svolgi(MetodoDelCodice(metodo), Leggi(valori));
  const Documento d = DocumentoDi(MetodoDelCodice(metodo), valori);
  QStringList lette;
  for (const std::size_t i : s.domande) {
    // Centesimi may give no value, so the check must come before k is read; its message is the
    // formula of the line at fault.
    const std::optional<std::int32_t> k = Centesimi(s.risultati[i]);
    QVERIFY2(k, s.passi[i].formula.c_str());
    // The text drops trailing zeros, so 2 comes out as "2" and the loop below pads it to "2," and
    // then "2,00" for the comparison with the reference.
    const QString numero = QString::fromStdString(TestoCentesimi(*k, ","));
    // Two decimals, as the reference writes them.
    QString due = numero.contains(QLatin1Char(',')) ? numero : numero + QStringLiteral(",");
    while (due.section(QLatin1Char(','), 1).size() < 2) due += QLatin1Char('0');
    lette << Q(s.passi[i].simbolo) + QLatin1Char('=') + due;
    const QString riga = QString::fromStdString(d.chiave.file[0].passi[i]);
    QVERIFY2(riga.startsWith(Q(s.passi[i].simbolo) + QStringLiteral(" = ")), qPrintable(riga));
    // The key is compared with the unpadded number, as the key writes it. The leading " = " makes
    // the match cover the whole number: without it, "1,78 A" would also match a line ending in
    // "11,78 A". A line with no unit gets no trailing blank.
    const QString fine = QStringLiteral(" = ") + numero +
                         (s.passi[i].unita.empty() ? QString() : QLatin1Char(' ') + Q(s.passi[i].unita));
    QVERIFY2(riga.endsWith(fine), qPrintable(riga + QStringLiteral(" / ") + fine));
  }
  QCOMPARE(lette.join(QStringLiteral("; ")), attese);
}

// Every line's formula text, worked in doubles over the earlier lines, is
// the model's value to the last bit: the key's formulas are the lesson's.
void TstMetodiVerifica::comeIlModello() {
  // A fixed seed, so a failure comes back with the same circuits on the next run.
  std::mt19937_64 motore(34);
  // Drawn as whole tenths: voltages from -60,0 to 60,0 and resistances from 0,1 to 50,0. The lower
  // bound of 1 keeps a resistance from ever being zero, which would put a division by zero into
  // the formulas.
  std::uniform_int_distribution<int> volt(-600, 600), ohm(1, 500);
  for (int n = 0; n < 3000; ++n) {
    // The braces evaluate their parts from left to right, so the draws always go to E1, E2, R1,
    // R2, R3 in this order; a call with parentheses would leave the order to the compiler.
    const Valori v{volt(motore) / 10.0, volt(motore) / 10.0, ohm(motore) / 10.0, ohm(motore) / 10.0,
                   ohm(motore) / 10.0};
    for (const Metodo m : kMetodi) {
      const Procedimento s = Svolgi(m, v);
      for (std::size_t i = 0; i < s.passi.size(); ++i) {
        // The formula reads the model's own results for the earlier lines, so a difference shows
        // at the line where it begins and is not carried on to those after it.
        const double formula = ValoreRiga(s, i, s.risultati);
        // Equality is exact on purpose: a tolerance would hide a formula worked in another order
        // than the model's. NaN never equals itself, so two undefined results, such as η with no
        // power delivered, are matched apart.
        const bool uguali = formula == s.risultati[i] || (std::isnan(formula) && std::isnan(s.risultati[i]));
        if (!uguali)
          QFAIL(qPrintable(QStringLiteral("%1 %2: %3 gives %4, the model %5")
                               .arg(Q(CodiceMetodo(m)), Q(s.passi[i].formula))
                               .arg(QString::fromStdString(ScriviValori(v, ",")))
                               .arg(formula, 0, 'g', 17)
                               .arg(s.risultati[i], 0, 'g', 17)));
      }
    }
  }
}

// A seed draws the same circuits whatever the method.
void TstMetodiVerifica::stessoSeme() {
  for (std::uint64_t seme = 1; seme <= 60; ++seme) {
    Richiesta r;
    r.seme = seme;
    r.file = 3;
    // Drawn before any method is set, with the request's default; this list is what the other
    // methods are held to.
    const std::vector<Fila> thevenin = *Genera(r).valore;
    for (const Metodo m : kMetodi) {
      r.metodo = m;
      const std::vector<Fila> file = *Genera(r).valore;
      // The sizes come first: a failed QCOMPARE leaves the test, so the loop after it cannot index
      // past the shorter list.
      QCOMPARE(file.size(), thevenin.size());
      for (std::size_t i = 0; i < file.size(); ++i) QVERIFY(file[i].valori == thevenin[i].valori);
    }
  }
}

void TstMetodiVerifica::sbagli_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("risposte");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("sbaglio");  // the row named, or none
  // Nearly all the rows use this circuit, since its negative I2 makes a lost sign, an absorbing
  // generator and a wrong η each give a number of its own.
  const QString assorbe = QStringLiteral("24:12:2:4,5:10");  // I2 < 0: E2 absorbs
  const QString eroga = QStringLiteral("100:100:2:2:20");    // both deliver
  // Superposition: the other generator left in place, R2 + R3 for R2∥R3,
  // a partial current's sign lost in the sum.
  QTest::newRow("sovr: E2 left in place") << "sovrapposizione" << assorbe << "I1\u2032=3,08" << "I1\u2032" << "sovr-non-cortocircuitato";
  // 24 / (2 + 4,5 + 10) = 1,45, where the parallel of R2 and R3 gives 24 / 5,10 = 4,70.
  QTest::newRow("sovr: R2 + R3 in series") << "sovrapposizione" << assorbe << "I1\u2032=1,45" << "I1\u2032" << "sovr-serie";
  QTest::newRow("sovr: E1 left in place") << "sovrapposizione" << assorbe << "I2\u2033=-1,3" << "I2\u2033" << "sovr-non-cortocircuitato-2";
  // The partials 4,70 and -1,62 added as if both were positive: 6,32 in place of 3,08. The row
  // after it does the same with 3,24 + 1,95 = 5,19.
  QTest::newRow("sovr: I1 sign lost") << "sovrapposizione" << assorbe << "I1=6,32" << "I1" << "sovr-segno-i1";
  QTest::newRow("sovr: I2 sign lost") << "sovrapposizione" << assorbe << "I2=5,19" << "I2" << "sovr-segno-i2";
  QTest::newRow("sovr: I3's partials both along, no sign to lose") << "sovrapposizione" << assorbe << "I3=1,78" << "I3" << "";
  // 1,46 - 0,32 = 1,14 is a wrong answer that matches no known mistake: it must be marked wrong
  // and still carry no name.
  QTest::newRow("sovr: I3 a difference, not named as the sum's sign") << "sovrapposizione" << assorbe << "I3=1,14" << "I3" << "";
  QTest::newRow("sovr: I2\u2032 against its arrow") << "sovrapposizione" << assorbe << "I2\u2032=3,24" << "I2\u2032" << "contro-freccia";
  // Millman and the node: 1/R3 left out, E1 * R1 for E1 / R1.
  QTest::newRow("millman: without 1/R3") << "millman" << assorbe << "E3=20,31" << "E3" << "millman-senza-r3";
  // (24 · 2 + 12 · 4,5) / (1/2 + 1/4,5 + 1/10) = 102 / 0,8222 = 124,05.
  QTest::newRow("millman: E * R") << "millman" << assorbe << "E3=124,05" << "E3" << "millman-per";
  QTest::newRow("nodi: without 1/R3") << "nodi" << assorbe << "E3=20,31" << "E3" << "millman-senza-r3";
  // The same circuit and the same 20,31 as in the Millman row, but another name: leaving out 1/R3
  // gives exactly Ve, and this method has Ve among its own lines.
  QTest::newRow("thevenin: Ve for E3 is its own mistake") << "thevenin" << assorbe << "E3=20,31" << "E3" << "e3-da-ve";
  // The box looked at is I1, not E3. It follows correctly from the wrong voltage, (24 - 20,31) / 2
  // = 1,845, rounded to 1,85, so it is named as carried over and not as a mistake of its own.
  QTest::newRow("millman: I1 carried from a wrong E3") << "millman" << assorbe << "E3=20,31; I1=1,85" << "I1" << "trascinato";
  // Norton: In taken as Ie, the divider upside down.
  QTest::newRow("norton: In as Ie") << "norton" << assorbe << "In=1,85" << "In" << "norton-in-ie";
  // The divider with R3 on top: 14,67 · 10 / 11,38 = 12,88, where the right one has Rn on top and
  // gives 1,78.
  QTest::newRow("norton: divider upside down") << "norton" << assorbe << "I3=12,88" << "I3" << "norton-partitore";
  QTest::newRow("norton: Rn in series") << "norton" << assorbe << "Rn=6,5" << "Rn" << "norton-rn-serie";
  QTest::newRow("norton: In cut") << "norton" << assorbe << "In=14,66" << "In" << "troncato";
  // Meshes: the sign of the shared resistor's term.
  QTest::newRow("maglie: +R2 in Ia") << "maglie" << assorbe << "Ia=1,62" << "Ia" << "maglie-segno-r2";
  QTest::newRow("maglie: +R2 in Ib") << "maglie" << assorbe << "Ib=0,32" << "Ib" << "maglie-segno-r2-ib";
  // Power: an absorbing generator counted as delivering, the maximum at
  // R1 + R2, an efficiency above 1.
  QTest::newRow("potenza: E2 absorbing counted as delivering") << "potenza" << assorbe << "PE2=15,57" << "PE2" << "potenza-assorbe-e2";
  QTest::newRow("potenza: E2 delivering, a sign turned is no absorber's") << "potenza" << eroga << "PE2=-238,1" << "PE2" << "";
  // The absorbed power added to the delivered: 31,82 / (73,95 + 15,57) = 35,55 %.
  QTest::newRow("potenza: the absorbed power in \u03B7") << "potenza" << assorbe << "\u03B7=35,55" << "\u03B7" << "rendimento-assorbita";
  QTest::newRow("potenza: both deliver, \u03B7 the same") << "potenza" << eroga << "\u03B7=95,24" << "\u03B7" << "";
  // The fraction upside down: 73,95 / 31,82 = 232,4 %.
  QTest::newRow("potenza: \u03B7 above 100 %") << "potenza" << assorbe << "\u03B7=232,4" << "\u03B7" << "rendimento-oltre-uno";
  QTest::newRow("potenza: maximum at R1 + R2") << "potenza" << assorbe << "R3max=6,5" << "R3max" << "massimo-r1-r2-r3";
  // Ve² / (4 · R) with R1 + R2 = 6,5 in the place of Re: 412,4 / 26 = 15,86.
  QTest::newRow("potenza: P3max at R1 + R2") << "potenza" << assorbe << "P3max=15,86" << "P3max" << "massimo-r1-r2";
}

void TstMetodiVerifica::sbagli() {
  QFETCH(QString, metodo);
  QFETCH(QString, valori);
  QFETCH(QString, risposte);
  QFETCH(QString, casella);
  QFETCH(QString, sbaglio);
  const Metodo m = MetodoDelCodice(metodo);
  const Valori v = Leggi(valori);
  const Procedimento s = Svolgi(m, v);
  // The whole sheet is corrected even though a row fills only one or two boxes, because a carried
  // mistake can be seen only beside the answer it comes from.
  const Correzione c = Correggi(m, v, Risposte(s, risposte), {}, ",");
  std::size_t q = 0;
  while (q < c.voci.size() && Q(c.voci[q].simbolo) != casella) ++q;
  QVERIFY(q < c.voci.size());
  const Voce& voce = c.voci[q];
  // A row whose wrong value is the right one is never named: the answer
  // is right there.
  const bool giusta = sbaglio.isEmpty() && (risposte == QLatin1String("I3=1,78") ||
                                            risposte.startsWith(QChar(0x03B7)));
  // An empty name is not enough to expect a right answer: I3=1,14 and PE2=-238,1 have no name and
  // are still wrong.
  QCOMPARE(voce.verdetto, giusta ? Verdetto::Giusta : Verdetto::Sbagliata);
  QCOMPARE(voce.sbaglio ? Q(voce.sbaglio->nome) : QString(), sbaglio);
  // The named mistake must also be one that concerns this method and this symbol, so a name cannot
  // come from another method's list by a chance match of numbers.
  if (voce.sbaglio) QVERIFY(Riguarda(*voce.sbaglio, m, voce.simbolo));
}

void TstMetodiVerifica::tabella_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<int>("seme");
  QTest::addColumn<QString>("risposte");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("verdetto");
  QTest::addColumn<QString>("sbaglio");
  QFile f(QStringLiteral(AMBIVOLTA_ESERCIZI_METODI));
  QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), AMBIVOLTA_ESERCIZI_METODI);
  while (!f.atEnd()) {
    // Only the line break is removed. Trimming would also take a trailing tab, and a row whose
    // last column, the mistake, is empty would lose that column.
    const QString riga = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
    if (riga.isEmpty() || riga.startsWith(QLatin1Char('#'))) continue;
    const QStringList c = riga.split(QLatin1Char('\t'));
    // Row name, method, seed, answers, box, verdict, mistake. A line with another count stops the
    // loading here, before the columns are read by index.
    QCOMPARE(c.size(), 7);
    QTest::newRow(qPrintable(c[0])) << c[1] << c[2].toInt() << c[3] << c[4] << c[5] << c[6];
  }
}

// The practice page's table of the other methods (played by the page's
// test too): the seed's Fila A checked in the method, the verdict and the
// mistake of the box the row looks at, or every box right.
void TstMetodiVerifica::tabella() {
  QFETCH(QString, metodo);
  QFETCH(int, seme);
  QFETCH(QString, risposte);
  QFETCH(QString, casella);
  QFETCH(QString, verdetto);
  QFETCH(QString, sbaglio);
  const Metodo m = MetodoDelCodice(metodo);
  // The circuit is not in the table: it is drawn again from the seed, so a change in how circuits
  // are drawn makes the rows' answers stop matching.
  const Valori v = Estrai(static_cast<std::uint64_t>(seme), 1, true).valore->front().valori;
  const Procedimento s = Svolgi(m, v);
  const Correzione c = Correggi(m, v, Risposte(s, risposte), {}, ",");
  int date = 0;
  for (const Voce& voce : c.voci) {
    // The equals sign closes the symbol, so looking for I1 does not find I1′ in the answers. Boxes
    // the row leaves blank are passed over.
    if (!risposte.contains(Q(voce.simbolo) + QLatin1Char('='))) continue;
    // Counted before the filter on the box, so that a "*" row can be held to having answered every
    // question.
    ++date;
    if (casella != QLatin1String("*") && Q(voce.simbolo) != casella) continue;
    // Any word but "giusta" in the verdict column stands for a wrong answer. With "*" this check
    // runs on each answered box.
    QCOMPARE(voce.verdetto, verdetto == QLatin1String("giusta") ? Verdetto::Giusta : Verdetto::Sbagliata);
    QCOMPARE(voce.sbaglio ? Q(voce.sbaglio->nome) : QString(), sbaglio);
  }
  if (casella == QLatin1String("*")) {
    QCOMPARE(date, static_cast<int>(c.voci.size()));
    QCOMPARE(c.giuste, date);
  }
}

void TstMetodiVerifica::pareggi_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("risposta");  // symbol=text
  QTest::addColumn<bool>("giusta");
  // In = 5 / 8 + 5 / 1 = 5,625 exactly: half up 5,63; the binary double
  // is the tie itself too.
  QTest::newRow("norton In 5,625, half up") << "norton" << "5:5:8:1:10" << "In=5,63" << true;
  QTest::newRow("norton In 5,625, the window's") << "norton" << "5:5:8:1:10" << "In=5,62" << true;
  QTest::newRow("norton In 5,625, a hundredth beyond") << "norton" << "5:5:8:1:10" << "In=5,64" << false;
  // I2 = (30 - 27,5) / 4 = 0,625 in every method that gives it.
  QTest::newRow("millman I2 0,625, half up") << "millman" << "30:30:1,5:4:12" << "I2=0,63" << true;
  QTest::newRow("millman I2 0,625, below") << "millman" << "30:30:1,5:4:12" << "I2=0,61" << false;
  QTest::newRow("maglie I2 0,625, half up") << "maglie" << "30:30:1,5:4:12" << "I2=0,63" << true;
  // I2″ = 30 / (4 + 1,5 · 12 / 13,5) = 5,625.
  QTest::newRow("sovrapposizione I2\u2033 5,625, half up")
      << "sovrapposizione" << "30:30:1,5:4:12" << "I2\u2033=5,63" << true;
  // PR1 = 2 · 6,25² = 78,125.
  QTest::newRow("potenza PR1 78,125, half up") << "potenza" << "20:10:2:2:1" << "PR1=78,13" << true;
  QTest::newRow("potenza PR1 78,125, its sign turned") << "potenza" << "20:10:2:2:1" << "PR1=-78,13" << false;
}

// The one rule's ties, in the methods' own lines: the exact value rounded
// half up is right beside the window's, a hundredth beyond is not.
void TstMetodiVerifica::pareggi() {
  QFETCH(QString, metodo);
  QFETCH(QString, valori);
  QFETCH(QString, risposta);
  QFETCH(bool, giusta);
  const Metodo m = MetodoDelCodice(metodo);
  const Valori v = Leggi(valori);
  const Correzione c = Correggi(m, v, Risposte(Svolgi(m, v), risposta), {}, ",");
  // Only one box is filled, so the count of right answers is 1 or 0 and stands for the verdict of
  // that box.
  QCOMPARE(c.giuste, giusta ? 1 : 0);
}

void TstMetodiVerifica::scelta_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("chiave");  // the key's answer
  QTest::addColumn<QString>("spunte");  // the right boxes: I1 I2 I3, or E1 E2
  QTest::newRow("potenza, E2 absorbs") << "potenza" << "24:12:2:4,5:10"
                                       << "Assorbe potenza, come un carico: E2." << "E2";
  // The first circuit with its two branches swapped, so the node is still at 17,84 and it is now
  // E1 = 12 that lies below it.
  QTest::newRow("potenza, E1 absorbs") << "potenza" << "12:24:4,5:2:10"
                                       << "Assorbe potenza, come un carico: E1." << "E1";
  QTest::newRow("potenza, both deliver")
      << "potenza" << "100:100:2:2:20"
      << "Nessun generatore assorbe potenza: tutti e due la erogano." << "";
  // E3 = (10 + 15 / 5) / (1 + 1 / 5 + 1 / 10) = 10 = E1: I1 = 0.
  QTest::newRow("potenza, I1 zero") << "potenza" << "10:15:1:5:10"
                                    << QString::fromUtf8("Nessun generatore assorbe potenza: E2 la "
                                                         "eroga, E1 non eroga né assorbe.")
                                    << "";
  QTest::newRow("potenza, E1 = E2 = 0")
      << "potenza" << "0:0:2:2:10" << QString::fromUtf8("Nessun generatore eroga né assorbe potenza.")
      << "";
  QTest::newRow("sovrapposizione, I2 against") << "sovrapposizione" << "24:12:2:4,5:10"
                                              << "Contro la freccia: I2." << "I2";
  QTest::newRow("maglie, I1 against") << "maglie" << "12:24:4,5:2:10" << "Contro la freccia: I1."
                                     << "I1";
  QTest::newRow("millman, none against")
      << "millman" << "100:100:2:2:20" << "Tutte le correnti scorrono nel verso della loro freccia."
      << "";
}

// The question after the numbers: the key's answer, and the boxes the
// practice page takes as right.
void TstMetodiVerifica::scelta() {
  QFETCH(QString, metodo);
  QFETCH(QString, valori);
  QFETCH(QString, chiave);
  QFETCH(QString, spunte);
  const Metodo m = MetodoDelCodice(metodo);
  const Valori v = Leggi(valori);
  QCOMPARE(QString::fromStdString(RispostaScelta(Svolgi(m, v), Italiano())), chiave);
  // No answers are given: the boxes to tick depend on the circuit alone, not on what the student
  // wrote.
  const Correzione c = Correggi(m, v, {}, {}, ",");
  // The same three flags mean currents in the other methods and generators in potenza, where the
  // third has no name because there are two generators.
  const char* nomi[2][3] = {{"I1", "I2", "I3"}, {"E1", "E2", ""}};
  QStringList giuste;
  for (std::size_t i = 0; i < 3; ++i)
    if (c.controcorrenti[i]) giuste << QString::fromLatin1(nomi[m == Metodo::Potenza ? 1 : 0][i]);
  QCOMPARE(giuste.join(QLatin1Char(' ')), spunte);
}

// With no power delivered the key says in words that η has no value,
// where a number would be 0 / 0; with some delivered it works η.
void TstMetodiVerifica::rendimento_data() {
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QString>("riga");  // the key's line of η
  QTest::newRow("E1 = E2 = 0")
      << "0:0:2:2:10"
      << QString::fromUtf8("η = PR3 / Pe · 100 — Nessun generatore eroga potenza: il rendimento "
                           "non è definito.");
  // With I1 = 0 only E2 delivers: I2 = (15 - 10) / 5 = 1 gives Pe = 15 W, and PR3 = 10² / 10 = 10
  // W.
  QTest::newRow("I1 zero, E2 delivers")
      << "10:15:1:5:10" << QString::fromUtf8("η = PR3 / Pe · 100 = 10 / 15 · 100 = 66,67 %");
}

void TstMetodiVerifica::rendimento() {
  QFETCH(QString, valori);
  QFETCH(QString, riga);
  const Procedimento s = Svolgi(Metodo::Potenza, Leggi(valori));
  const Documento d = DocumentoDi(Metodo::Potenza, valori);
  // The position of η is looked up by its symbol, not fixed, and then used on the key, whose lines
  // run in the same order as the procedure's. The check after the loop keeps a missing η from
  // indexing past the end.
  std::size_t eta = 0;
  while (eta < s.passi.size() && s.passi[eta].simbolo != "\u03B7") ++eta;
  QVERIFY(eta < s.passi.size());
  QCOMPARE(QString::fromStdString(d.chiave.file[0].passi[eta]), riga);
}

// An unknown code is no method; every code reads back as its method.
void TstMetodiVerifica::metodoSconosciuto() {
  for (const Metodo m : kMetodi) QCOMPARE(MetodoDi(CodiceMetodo(m)), std::optional<Metodo>(m));
  // The match is exact: no change of case, accent, trailing blank or added digit is forgiven, and
  // the empty text does not fall back to a default method.
  for (const char* codice : {"", "Thevenin", "thévenin", "kirchhoff", "millman ", "norton2"})
    QVERIFY(!MetodoDi(codice));
  // The whole list is compared as text, so adding, renaming or reordering a method must be matched
  // here.
  QCOMPARE(Q(CodiciMetodi()),
           QStringLiteral("thevenin, nodi, maglie, sovrapposizione, millman, norton, potenza"));
}

// This main creates no application object, so the tests in this class must not use anything that
// needs one, such as an event loop or widgets.
QTEST_APPLESS_MAIN(TstMetodiVerifica)
#include "tst_metodi_verifica.moc"
