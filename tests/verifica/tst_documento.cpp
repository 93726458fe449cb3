// The sheets and the key as data: the steps worked three ways, every result
// exactly what the window shows for the variant's values, the sheet's boxes
// with the variant's values, the hint, the questions and the footer; in
// each catalogue's language the same numbers and formulas, no Italian word
// left.
#include <QtTest>

#include <cstdint>
#include <string>
#include <utility>

#include "model/calcola.h"
#include "model/circuito.h"
#include "sostegno/prova_verifica.h"
#include "window/forma.h"
#include "verifica/documento.h"
#include "sostegno/catalogo.h"
#include "verifica/generatore.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

// Checks what a class test's sheets and answer key say, as plain strings before any layout. The
// tests build a request from a seed, a number of variants and sometimes one variant's own values,
// have the document written from it, and compare its texts with fixed lines or with a second
// source. That second source is the calculator: its model run box by box, and its explanation
// text, so that key and window cannot drift apart unnoticed. The language test writes one set of
// variants twice, so a difference can come only from the language.
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What the window's boxes show when the five values are typed in: the
// model's Calcola with the window's refresh, box by box.
QMap<QString, QString> Finestra(const Valori& v, const std::string& sep) {
  // Calcola hands over each text through the callback, which stores it under the box's symbol. A
  // box written twice keeps its last text, and a box that is not written gets no entry;
  // comeLaFinestra relies on that absence to tell which steps have a box to compare with.
  Circuito c;
  c.E1 = v.E1;
  c.E2 = v.E2;
  c.R1 = v.R1;
  c.R2 = v.R2;
  c.R3 = v.R3;
  QMap<QString, QString> testi;
  Calcola(c, sep, [&](const Scrittura& s) {
    // The key is the symbol's first two bytes, cut by the explicit length. comeLaFinestra cuts its
    // symbols the same way, and its lookups would miss if the two differed.
    testi[QString::fromUtf8(ambivolta::Simbolo(s.casella).data(), 2)] = Q(s.testo);
  });
  return testi;
}

// The explanation's seven formula lines, as the window's text box holds them.
QStringList FormuleDellaFinestra() {
  QStringList righe = QString::fromUtf8(forma::TestoSpiegazione().data(),
                                        static_cast<int>(forma::TestoSpiegazione().size()))
                          .split(QStringLiteral("\r\n"));
  QStringList formule;
  // The line numbers count from 1, hence the i - 1. The explanation must keep at least 22 lines
  // with its formulas at these places: a line inserted above them shifts the picks and makes
  // suggerimento fail even with the formulas unchanged.
  for (const int i : {5, 8, 11, 15, 18, 21, 22}) formule << righe[i - 1].trimmed();
  return formule;
}

// Makes a test of two variants in which Fila A stays drawn (nullopt) and Fila B takes v, so
// callers find their values at index 1. A failure ends the whole run through qFatal, since QVERIFY
// returns without a value and cannot be used in a function that returns one.
Documento Documento1(const Valori& v, const std::string& sep, bool suggerimento = false) {
  Richiesta r = sostegno::RichiestaVerifica(2027, 2);
  r.suggerimento = suggerimento;
  r.valori = {std::nullopt, v};
  auto prova = sostegno::PreparaVerifica(r, sep);
  if (!prova) qFatal("%s", prova.errore.c_str());
  return std::move(prova.valore->documento);
}

}  // namespace

// Qt Test runs each private slot as a test; where a slot with the same name plus _data exists, it
// runs first and the test is repeated for each of its rows.
class TstDocumento : public QObject {
  Q_OBJECT
 private slots:
  void svolgimento_data();
  void svolgimento();
  void comeLaFinestra_data();
  void comeLaFinestra();
  void suggerimento();
  void domandeEPiede();
  void nelleLingue_data();
  void nelleLingue();
};

void TstDocumento::nelleLingue_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<bool>("suggerimento");
  QTest::addColumn<bool>("controcorrente");
  QTest::addColumn<QString>("fila");     // the name of Fila B
  QTest::addColumn<QString>("titolo");   // the key's
  // Each language runs once with hint and opposing current both on and once with both off, so the
  // texts of either choice pass through the word check. The last two columns hold words of the
  // catalogue itself, which prove that its language was used.
  QTest::newRow("en") << "en" << true << true << "Version B" << "Solutions";
  QTest::newRow("en, concordi") << "en" << false << false << "Version B" << "Solutions";
  QTest::newRow("de") << "de" << true << true << "Gruppe B" << "L\u00F6sungen";
  QTest::newRow("de, concordi") << "de" << false << false << "Gruppe B" << "L\u00F6sungen";
}

// The same test in another language: the same boxes, the same formulas
// and worked steps, number for number; every word the language's.
void TstDocumento::nelleLingue() {
  QFETCH(QString, lingua);
  QFETCH(bool, suggerimento);
  QFETCH(bool, controcorrente);
  QFETCH(QString, fila);
  QFETCH(QString, titolo);
  const sostegno::LinguaDelCatalogo l(sostegno::CatalogoDi(lingua));
  Richiesta r;
  r.seme = 2027;
  r.file = 3;
  r.suggerimento = suggerimento;
  r.controcorrente = controcorrente;
  // Fila B gets fixed values while A and C are drawn, so teacher and drawn labels both occur. The
  // 4.5 puts a decimal separator into the compared texts.
  r.valori = {std::nullopt, Valori{24, 12, 2, 4.5, 10}};
  const Esito<std::vector<Fila>> file = Genera(r, l);
  QVERIFY(file);
  // Both documents come from the same variants and the same comma, even for English, so boxes,
  // hint and steps can be compared as whole strings.
  const Documento d = Scrivi(r, *file.valore, ",", l);
  const Documento it = Scrivi(r, *file.valore, ",");
  QCOMPARE(Q(d.fogli[1].fila), fila);
  QCOMPARE(Q(d.chiave.titolo), titolo);
  QCOMPARE(d.fogli.size(), it.fogli.size());
  QStringList testi;
  for (std::size_t i = 0; i < d.fogli.size(); ++i) {
    const Foglio& f = d.fogli[i];
    QVERIFY(f.caselle == it.fogli[i].caselle);
    QVERIFY(f.suggerimento == it.fogli[i].suggerimento);
    // Collects the texts that hold words, for the search at the end. With the hint off its title
    // is empty and matches nothing there.
    for (const std::string& t : {f.titolo, f.fila, f.consegna, f.titoloSuggerimento, f.piede}) testi << Q(t);
    for (const auto* righe : {&f.intestazione, &f.domande})
      for (const std::string& t : *righe) testi << Q(t);
    // The questions' numbers, symbols and units as in Italian.
    for (std::size_t q = 0; q < 7; ++q) {
      // From an Italian question such as "1. Ie, ... A" the part before the first comma gives "1.
      // Ie" and the last word gives the unit "A"; the translation must begin and end with the
      // same. The eighth question has no such frame and is checked for Italian words alone.
      QVERIFY(Q(f.domande[q]).startsWith(Q(it.fogli[i].domande[q]).section(',', 0, 0) + ", "));
      QVERIFY(Q(f.domande[q]).endsWith(Q(it.fogli[i].domande[q]).section(' ', -1)));
    }
  }
  for (std::size_t i = 0; i < d.chiave.file.size(); ++i) {
    const SoluzioneFila& s = d.chiave.file[i];
    QVERIFY(s.passi == it.chiave.file[i].passi);
    QVERIFY(s.valori == it.chiave.file[i].valori);
    for (const std::string& t : {s.fila, s.versi}) testi << Q(t);
  }
  for (const std::string& t : {d.chiave.titolo, d.chiave.sottotitolo, d.chiave.nota, d.chiave.piede}) testi << Q(t);
  // No Italian word left.
  const QRegularExpression italiano(QStringLiteral(
      "\\b(Fila|Seme|Soluzioni|Nome|Classe|Data|Suggerimento|corrente|correnti|freccia|valori|verso|"
      "risultati|calcola|Verifica|generatori|tensione|carico|ramo|insegnante)\\b"));
  // The pattern matches whole words and is case sensitive: "Data" is caught, "data" is not. On
  // failure the message shows the offending text.
  for (const QString& t : testi) QVERIFY2(!italiano.match(t).hasMatch(), qPrintable(t));
}

void TstDocumento::svolgimento_data() {
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("valori");
  QTest::addColumn<QStringList>("passi");
  QTest::addColumn<QString>("versi");
  const QString ohm = QStringLiteral("\u03A9");
  // The printed operands are rounded but the calculation is not: 20 / 11,333 gives 1,7647, shown
  // as 1,76, and E3 = 17,647 is shown as 17,65, where 10 * 1,76 would give 17,6. Carrying rounded
  // values from step to step would break this row.
  QTest::newRow("del libro, virgola")
      << "," << "E1 = 24 V   E2 = 12 V   R1 = 2 " + ohm + "   R2 = 4 " + ohm + "   R3 = 10 " + ohm
      << QStringList{"Ie = (E1 - E2) / (R1 + R2) = (24 - 12) / (2 + 4) = 2 A",
                     "Ve = E1 - R1 * Ie = 24 - 2 * 2 = 20 V",
                     "Re = (R1 * R2) / (R1 + R2) = (2 * 4) / (2 + 4) = 1,33 " + ohm,
                     "I3 = Ve / (Re + R3) = 20 / (1,33 + 10) = 1,76 A",
                     "E3 = R3 * I3 = 10 * 1,76 = 17,65 V",
                     "I1 = (E1 - E3) / R1 = (24 - 17,65) / 2 = 3,18 A",
                     "I2 = (E2 - E3) / R2 = (12 - 17,65) / 4 = -1,41 A"}
      << "Contro la freccia: I2.";
  QTest::newRow("del libro, punto")
      << "." << "E1 = 24 V   E2 = 12 V   R1 = 2 " + ohm + "   R2 = 4 " + ohm + "   R3 = 10 " + ohm
      << QStringList{"Ie = (E1 - E2) / (R1 + R2) = (24 - 12) / (2 + 4) = 2 A",
                     "Ve = E1 - R1 * Ie = 24 - 2 * 2 = 20 V",
                     "Re = (R1 * R2) / (R1 + R2) = (2 * 4) / (2 + 4) = 1.33 " + ohm,
                     "I3 = Ve / (Re + R3) = 20 / (1.33 + 10) = 1.76 A",
                     "E3 = R3 * I3 = 10 * 1.76 = 17.65 V",
                     "I1 = (E1 - E3) / R1 = (24 - 17.65) / 2 = 3.18 A",
                     "I2 = (E2 - E3) / R2 = (12 - 17.65) / 4 = -1.41 A"}
      << "Contro la freccia: I2.";
  // Negative numbers put in go in brackets; two currents against their
  // arrows.
  QTest::newRow("E1 negativo")
      << "," << "E1 = -5 V   E2 = 12 V   R1 = 1 " + ohm + "   R2 = 1 " + ohm + "   R3 = 1 " + ohm
      << QStringList{"Ie = (E1 - E2) / (R1 + R2) = ((-5) - 12) / (1 + 1) = -8,5 A",
                     "Ve = E1 - R1 * Ie = (-5) - 1 * (-8,5) = 3,5 V",
                     "Re = (R1 * R2) / (R1 + R2) = (1 * 1) / (1 + 1) = 0,5 " + ohm,
                     "I3 = Ve / (Re + R3) = 3,5 / (0,5 + 1) = 2,33 A",
                     "E3 = R3 * I3 = 1 * 2,33 = 2,33 V",
                     "I1 = (E1 - E3) / R1 = ((-5) - 2,33) / 1 = -7,33 A",
                     "I2 = (E2 - E3) / R2 = (12 - 2,33) / 1 = 9,67 A"}
      << "Contro la freccia: I1.";
  // Equal generators give Ie = 0, written as plain "0", and three positive branch currents, which
  // select the other closing sentence.
  QTest::newRow("nessuna contro la freccia")
      << "," << "E1 = 10 V   E2 = 10 V   R1 = 2 " + ohm + "   R2 = 2 " + ohm + "   R3 = 4 " + ohm
      << QStringList{"Ie = (E1 - E2) / (R1 + R2) = (10 - 10) / (2 + 2) = 0 A",
                     "Ve = E1 - R1 * Ie = 10 - 2 * 0 = 10 V",
                     "Re = (R1 * R2) / (R1 + R2) = (2 * 2) / (2 + 2) = 1 " + ohm,
                     "I3 = Ve / (Re + R3) = 10 / (1 + 4) = 2 A",
                     "E3 = R3 * I3 = 4 * 2 = 8 V",
                     "I1 = (E1 - E3) / R1 = (10 - 8) / 2 = 1 A",
                     "I2 = (E2 - E3) / R2 = (10 - 8) / 2 = 1 A"}
      << "Tutte le correnti scorrono nel verso della loro freccia.";
}

void TstDocumento::svolgimento() {
  QFETCH(QString, separatore);
  QFETCH(QString, valori);
  QFETCH(QStringList, passi);
  QFETCH(QString, versi);
  // The five values, back from the expected line.
  const QStringList parti = valori.split(QStringLiteral("   "));
  double x[5];
  for (int i = 0; i < 5; ++i)
    x[i] = parti[i].section(' ', 2, 2).replace(',', '.').toDouble();
  const Documento d = Documento1({x[0], x[1], x[2], x[3], x[4]}, separatore.toStdString());
  // Index 1 is Fila B, where Documento1 puts the values; the label must say that they are the
  // teacher's.
  const SoluzioneFila& k = d.chiave.file.at(1);
  QCOMPARE(Q(k.fila), QStringLiteral("Fila B (valori dell'insegnante)"));
  QCOMPARE(Q(k.valori), valori);
  QStringList trovati;
  for (const std::string& p : k.passi) trovati << Q(p);
  QCOMPARE(trovati, passi);
  QCOMPARE(Q(k.versi), versi);
  QVERIFY(Q(d.chiave.nota).contains(QStringLiteral("ultima cifra")));
  QCOMPARE(Q(d.chiave.titolo), QStringLiteral("Soluzioni"));
}

void TstDocumento::comeLaFinestra_data() {
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<bool>("controcorrente");
  QTest::addColumn<QString>("separatore");
  QTest::newRow("seme 2027, virgola") << std::uint64_t{2027} << true << ",";
  QTest::newRow("seme 2027, punto") << std::uint64_t{2027} << true << ".";
  QTest::newRow("seme 5, concordi, virgola") << std::uint64_t{5} << false << ",";
  // This separator takes two bytes in UTF-8, so code that treats the separator as a single char
  // fails here.
  QTest::newRow("seme 99, separatore arabo") << std::uint64_t{99} << true << "\u066B";
}

// Every variant of 26: the key's results and the sheet's boxes are the
// window's texts for the variant's values.
void TstDocumento::comeLaFinestra() {
  QFETCH(std::uint64_t, seme);
  QFETCH(bool, controcorrente);
  QFETCH(QString, separatore);
  const std::string sep = separatore.toStdString();
  const auto prova = sostegno::PreparaVerifica(sostegno::RichiestaVerifica(seme, 26, controcorrente), sep);
  QVERIFY2(prova, prova.errore.c_str());
  const Documento& d = prova.valore->documento;
  QCOMPARE(d.fogli.size(), std::size_t{26});
  QCOMPARE(d.chiave.file.size(), std::size_t{26});
  for (std::size_t i = 0; i < 26; ++i) {
    const Fila& f = prova.valore->file.at(i);
    // The map is const, so operator[] returns an empty string for a missing symbol instead of
    // inserting it; otherwise a lookup could make contains true below.
    const QMap<QString, QString> finestra = Finestra(f.valori, sep);
    const Foglio& foglio = d.fogli[i];
    const QString chi = Q(foglio.fila);
    QCOMPARE(chi, QStringLiteral("Fila %1").arg(QChar('A' + static_cast<int>(i))));
    for (std::size_t j = 0; j < kOrdineAggiornamento.size(); ++j) {
      const Casella c = kOrdineAggiornamento[j];
      const QString simbolo = QString::fromUtf8(ambivolta::Simbolo(c).data(), 2);
      // The sheet's boxes follow kOrdineAggiornamento. Input boxes show the variant's value and
      // the others are blank for the pupil to fill in; a null QString equals an empty one.
      const QString atteso = Ingresso(c) ? finestra[simbolo] : QString();
      QVERIFY2(Q(foglio.caselle[j]) == atteso, qPrintable(chi + " " + simbolo));
    }
    // The result of each step: the window's box for I3, E3, I1, I2.
    const SoluzioneFila& k = d.chiave.file[i];
    QCOMPARE(k.passi.size(), std::size_t{7});
    for (const std::string& p : k.passi) {
      const QString passo = Q(p);
      const QString simbolo = passo.left(2);
      // Takes what follows the last " = " and drops the unit: "I3 = ... = 1,76 A" gives "1,76".
      // Steps whose symbol has no box in the window are passed over.
      const QString risultato = passo.section(QStringLiteral(" = "), -1).section(' ', 0, 0);
      if (finestra.contains(simbolo))
        QVERIFY2(risultato == finestra[simbolo], qPrintable(chi + ": " + passo));
    }
    // Which currents flow against their arrows: those the window shows
    // with a minus.
    QStringList contro;
    // The order of this list is the order in which the key must name the currents.
    for (const QString s : {"I1", "I2", "I3"})
      if (finestra[s].startsWith('-')) contro << s;
    QCOMPARE(Q(k.versi), contro.isEmpty()
                             ? QStringLiteral("Tutte le correnti scorrono nel verso della loro freccia.")
                             : "Contro la freccia: " + contro.join(", ") + ".");
  }
}

void TstDocumento::suggerimento() {
  const Valori v{24, 12, 2, 4, 10};
  const Documento senza = Documento1(v, ",", false);
  QVERIFY(senza.fogli[0].suggerimento.empty());
  QVERIFY(senza.fogli[0].titoloSuggerimento.empty());
  const Documento con = Documento1(v, ",", true);
  // Fila A is drawn and Fila B has given values, yet both must carry the same formulas in the same
  // order: the hint holds symbols, not the variant's numbers.
  for (const Foglio& f : con.fogli) {
    QStringList formule;
    for (const std::string& s : f.suggerimento) formule << Q(s);
    QCOMPARE(formule, FormuleDellaFinestra());
    QVERIFY(!f.titoloSuggerimento.empty());
  }
}

void TstDocumento::domandeEPiede() {
  // The seed is the largest 64-bit unsigned number; passing through a signed type it would print
  // as -1 in the footers.
  Richiesta r = sostegno::RichiestaVerifica(18446744073709551615ULL, 3, false);
  // The title's markup characters must come out as typed, since the document holds plain text.
  r.titolo = "Verifica di <b>elettrotecnica</b>";
  const auto prova = sostegno::PreparaVerifica(r, ",");
  QVERIFY2(prova, prova.errore.c_str());
  const Documento& d = prova.valore->documento;
  // The two lists run in parallel, in the order of the worked steps: question 4, at index 3, asks
  // for I3 in A.
  const QStringList simboli = {"Ie", "Ve", "Re", "I3", "E3", "I1", "I2"};
  const QStringList unita = {"A", "V", "\u03A9", "A", "V", "A", "A"};
  for (const Foglio& f : d.fogli) {
    QCOMPARE(Q(f.titolo), QStringLiteral("Verifica di <b>elettrotecnica</b>"));
    QCOMPARE(f.domande.size(), std::size_t{8});
    for (int i = 0; i < 7; ++i) {
      const QString dom = Q(f.domande[static_cast<std::size_t>(i)]);
      QVERIFY2(dom.startsWith(QStringLiteral("%1. %2, ").arg(i + 1).arg(simboli[i])), qPrintable(dom));
      QVERIFY2(dom.endsWith(" " + unita[i]), qPrintable(dom));
    }
    QVERIFY(Q(f.domande[7]).contains(QStringLiteral("freccia")));
    // A sheet's footer names its own variant between seed and option; the key's footer, which
    // stands for all variants, leaves the name out.
    QCOMPARE(Q(f.piede), "Seme 18446744073709551615 \u00B7 " + Q(f.fila) +
                             " \u00B7 correnti concordi");
  }
  QCOMPARE(Q(d.chiave.piede), QStringLiteral("Seme 18446744073709551615 \u00B7 correnti concordi"));
}

QTEST_APPLESS_MAIN(TstDocumento)
#include "tst_documento.moc"
