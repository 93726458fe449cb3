// The lesson's core: its sections worked for known circuits, line by line
// as a teacher reads them, in the three languages; the drawings' texts and
// marks where the circuit puts them; their SVG read back with a real XML
// parser.
#include <QtTest>

#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "lezione/grafici.h"
#include "lezione/lezione.h"
#include "lezione/schemi.h"
#include "lezione/svg.h"
#include "model/calcola.h"
#include "verifica/documento.h"
#include "sostegno/catalogo.h"
#include "sostegno/circuiti_casuali.h"

using namespace ambivolta;
using namespace ambivolta::lezione;

namespace {

// Decodes as UTF-8, which the symbols such as Ω and ′ in the lesson's texts need.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The reference points into the lesson passed in, so that lesson must be a variable that outlives
// it. qFatal does not return, which is why no value follows it.
const Sezione& SezioneDi(const Lezione& l, std::string_view chiave) {
  for (const Sezione& s : l.sezioni)
    if (ChiaveDi(s.metodo) == chiave) return s;
  qFatal("no section %s", std::string(chiave).c_str());
}

// The worked lines of a section, by symbol, in order.
QStringList Righe(const Sezione& s) {
  // Equations and paragraphs are left out; those are checked by lingue() and generatori().
  QStringList righe;
  for (const Voce& v : s.voci)
    if (v.genere == Genere::Passaggio) righe << Q(v.testo);
  return righe;
}

// The texts of a drawing, in order.
QStringList Scritte(const Disegno& d) {
  QStringList scritte;
  for (const Elemento& e : d.elementi)
    if (const auto* t = std::get_if<Testo>(&e)) scritte << Q(t->testo);
  return scritte;
}

// The value an axis's tick labels say is at x (or y): the line through the
// first two ticks' positions and the numbers their texts hold.
struct Asse {
  // The differences keep their signs, so the same formula serves a y axis whose positions fall as
  // values rise. With ticks 0 at 300 and 20 at 200, position 250 gives 0 + (-50 / -100) · 20 = 10.
  // The two positions must differ.
  double p0 = 0, v0 = 0, p1 = 1, v1 = 1;
  double Valore(double p) const { return v0 + (p - p0) / (p1 - p0) * (v1 - v0); }
};

double Numero(const std::string& testo, std::string_view separatore) {
  QString t = Q(testo);
  // A string_view need not end in a zero byte, so its length goes with it.
  t.replace(QString::fromUtf8(separatore.data(), static_cast<qsizetype>(separatore.size())),
            QStringLiteral("."));
  bool ok = false;
  const double x = t.toDouble(&ok);
  if (!ok) qFatal("tick %s is no number", testo.c_str());
  return x;
}

// The plot's two axes from its tick labels (size 11: under the x axis
// centred, left of the y axis to their end).
std::pair<Asse, Asse> Assi(const Disegno& d, std::string_view separatore) {
  // Tick labels are recognised by their size and then split by anchor. The first two of each list
  // define the axis, so in the drawing the ticks must come before other texts of that size and
  // anchor.
  std::vector<const Testo*> x, y;
  for (const Elemento& e : d.elementi)
    if (const auto* t = std::get_if<Testo>(&e); t != nullptr && t->corpo == 11)
      (t->ancora == Ancora::Centro ? x : y).push_back(t);
  if (x.size() < 2 || y.size() < 2) qFatal("a plot without ticks");
  // A y label's baseline is taken to be 4 units below its tick, and the 4 is removed to get the
  // tick's own position. A centred x label needs no such shift.
  return {Asse{x[0]->punto.x, Numero(x[0]->testo, separatore), x[1]->punto.x,
               Numero(x[1]->testo, separatore)},
          Asse{y[0]->punto.y - 4, Numero(y[0]->testo, separatore), y[1]->punto.y - 4,
               Numero(y[1]->testo, separatore)}};
}

// The filled dots of a drawing in a stroke.
std::vector<Punto> Punti(const Disegno& d, Tratto tratto) {
  // The stroke tells the dots apart: in the plots Evidenza marks the maximum or the working point,
  // and Curva the present R3.
  std::vector<Punto> punti;
  for (const Elemento& e : d.elementi)
    if (const auto* c = std::get_if<Cerchio>(&e); c != nullptr && c->pieno && c->tratto == tratto)
      punti.push_back(c->centro);
  return punti;
}

// What a reader gets back from an SVG document. An empty errore means it was well formed to its
// end.
struct Letto {
  QString errore;
  QXmlStreamAttributes radice;
  QString titolo, descrizione;
  QStringList scritte;
};

// Parses the SVG with Qt's own XML reader, so the writer is judged by independent code. The loop
// also ends at the first error, which is picked up after it.
Letto Leggi(const std::string& svg) {
  Letto l;
  QXmlStreamReader r(QByteArray::fromStdString(svg));
  bool primo = true;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    // The first start element is the root, whose role and label svgBenFormato() checks; the
    // attributes of later elements are ignored.
    if (primo) l.radice = r.attributes();
    primo = false;
    const auto nome = r.name();
    if (nome == QLatin1String("title")) l.titolo = r.readElementText();
    if (nome == QLatin1String("desc")) l.descrizione = r.readElementText();
    // readElementText() reports an error if it meets a child element, so markup that slipped into
    // a text unescaped is noticed here.
    if (nome == QLatin1String("text")) l.scritte << r.readElementText();
  }
  if (r.hasError()) l.errore = r.errorString();
  return l;
}

}  // namespace

// The lesson is tested from three sides: its worked lines as plain strings, its drawings as lists
// of elements whose positions are turned back into values through Assi(), and its SVG as read back
// by Leggi().
class TstLezione : public QObject {
  Q_OBJECT
 private slots:
  void righe_data();
  void righe();
  void comeLaFinestra_data();
  void comeLaFinestra();
  void lingue_data();
  void lingue();
  void generatori_data();
  void generatori();
  void tacche_data();
  void tacche();
  void separatoreDegliAssi_data();
  void separatoreDegliAssi();
  void massimoARe_data();
  void massimoARe();
  void puntoDiLavoro();
  void schemi();
  void svgBenFormato();
  void svgEscape();
  void ogniCircuito();
  void nelRiquadro_data();
  void nelRiquadro();
};

// Lines that a teacher checks against the board, at the start values and
// with E2 absorbing.
void TstLezione::righe_data() {
  // E2 is the one circuit value that varies; righe() fixes E1 = 100, R1 = R2 = 2 and R3 = 20. With
  // E2 = 100 both generators deliver, with 50 the second absorbs.
  QTest::addColumn<double>("E2");
  QTest::addColumn<QString>("sezione");
  QTest::addColumn<QString>("riga");
  // The expected line is read as UTF-8 because of Ω, ∥, ′ and η; the section's key is plain ASCII.
  const auto riga = [](const char* nome, double E2, const char* sezione, const char* r) {
    QTest::newRow(nome) << E2 << QString::fromLatin1(sezione) << QString::fromUtf8(r);
  };
  // By hand: the numerator is 50 + 50 = 100, the denominator 0,5 + 0,5 + 0,05 = 1,05, and 100 /
  // 1,05 = 95,238.
  riga("nodes: E3", 100, "nodi",
       "E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3) = (100 / 2 + 100 / 2) / (1 / 2 + "
       "1 / 2 + 1 / 20) = 95,24 V");
  riga("nodes: I1", 100, "nodi", "I1 = (E1 - E3) / R1 = (100 - 95,24) / 2 = 2,38 A");
  riga("meshes: D", 100, "maglie",
       "D = (R1 + R2) · (R2 + R3) - R2 · R2 = (2 + 2) · (2 + 20) - 2 · 2 = 84 Ω²");
  riga("meshes: Ia", 100, "maglie", "Ia = Da / D = 200 / 84 = 2,38 A");
  // Results come from the unrounded numbers, not from those printed. Here 3,5714 - 14,2857 =
  // -10,7143 prints as -10,71, while the printed 3,57 - 14,29 would give -10,72.
  riga("meshes: I2", 50, "maglie", "I2 = Ib - Ia = 3,57 - 14,29 = -10,71 A");
  // A plain renaming shows its value once; a step "= 2,38 = 2,38 A" would add nothing.
  riga("meshes: I1 once", 100, "maglie", "I1 = Ia = 2,38 A");
  // R2∥R3 is 2 · 20 / 22 = 1,818, shown as 1,82 in the substituted step, and 100 / 3,818 = 26,19.
  riga("superposition: I1'", 100, "sovrapposizione",
       "I1′ = E1 / (R1 + R2∥R3) = 100 / (2 + 1,82) = 26,19 A");
  // The minus stands in the formula because each branch current keeps the arrow it has in the full
  // circuit, even where its generator is shorted and the current runs the other way.
  riga("superposition: I2' down through R2", 100, "sovrapposizione",
       "I2′ = -E3′ / R2 = -47,62 / 2 = -23,81 A");
  riga("superposition: I1'' of E2 alone", 100, "sovrapposizione",
       "I1″ = -E3″ / R1 = -47,62 / 2 = -23,81 A");
  // A negative number after a sign is put in brackets, while a positive one is left bare.
  riga("superposition: the sum's signs", 100, "sovrapposizione",
       "I1 = I1′ + I1″ = 26,19 + (-23,81) = 2,38 A");
  // A negative first term gets brackets too. The second, 50 / 3,818 = 13,095, rounds to 13,10 and
  // loses its last zero.
  riga("superposition: E2 absorbing", 50, "sovrapposizione",
       "I2 = I2′ + I2″ = (-23,81) + 13,1 = -10,71 A");
  riga("Millman: E3", 50, "millman",
       "E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3) = (100 / 2 + 50 / 2) / (1 / 2 + 1 "
       "/ 2 + 1 / 20) = 71,43 V");
  riga("Thévenin: the window's step", 100, "thevenin",
       "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76 A");
  riga("Norton: In", 100, "norton", "In = E1 / R1 + E2 / R2 = 100 / 2 + 100 / 2 = 100 A");
  riga("Norton: I3", 100, "norton", "I3 = In · Rn / (Rn + R3) = 100 · 1 / (1 + 20) = 4,76 A");
  riga("power: PE2 negative", 50, "potenza", "PE2 = E2 · I2 = 50 · (-10,71) = -535,71 W");
  // Another line where rounding too early would show: 4,7619² · 20 is 453,51, but the printed 4,76
  // squared and multiplied would give 453,15.
  riga("power: PR3", 100, "potenza", "PR3 = R3 · I3² = 20 · 4,76² = 453,51 W");
  // A generator that absorbs drops out of the delivered power, leaving 100 · 14,2857 = 1428,57.
  riga("power: delivered by E1 alone", 50, "potenza", "Pe = PE1 = 1428,57 W");
  // The absorbing generator moves to this side with its sign turned: 408,16 + 229,59 + 255,10 =
  // 892,86, and 535,71 more makes 1428,57, equal to the delivered power, so the balance closes at
  // zero.
  riga("power: absorbed with E2's", 50, "potenza",
       "Pa = PR1 + PR2 + PR3 - PE2 = 408,16 + 229,59 + 255,1 - (-535,71) = 1428,57 W");
  riga("power: the balance", 100, "potenza", "ΣP = Pe - Pa = 476,19 - 476,19 = 0 W");
  riga("power: efficiency", 50, "potenza", "η = PR3 / Pe = 255,1 / 1428,57 = 17,86 %");
  riga("power: P3max", 100, "potenza", "P3max = Ve² / (4 · Re) = 100² / (4 · 1) = 2500 W");
}

void TstLezione::righe() {
  QFETCH(double, E2);
  QFETCH(QString, sezione);
  QFETCH(QString, riga);
  const Lezione l = ScriviLezione(RisolviMetodi(100, E2, 2, 2, 20), ",");
  // The search is for a whole line, not a part of one, so spacing, signs and units must match too;
  // a failure prints the section's lines.
  const QStringList righe = Righe(SezioneDi(l, sezione.toStdString()));
  QVERIFY2(righe.contains(riga), qPrintable(righe.join('\n')));
}

// Each section's last E3, I1, I2, I3 are the window's own texts.
void TstLezione::comeLaFinestra_data() {
  QTest::addColumn<QList<double>>("valori");
  QTest::newRow("start values") << QList<double>{100, 100, 2, 2, 20};
  QTest::newRow("E2 absorbing") << QList<double>{100, 50, 2, 2, 20};
  QTest::newRow("the handout's values") << QList<double>{24, 12, 2, 4.5, 10};
  QTest::newRow("at the floors") << QList<double>{0.1, 0.1, 0.1, 0.1, 0.1};
  // Forces of opposite sign and nearly equal size over tenths of an ohm: huge currents and
  // differences that cancel, where two ways of computing are most likely to round to different
  // hundredths.
  QTest::newRow("large E, small R") << QList<double>{1000000, -999999.9, 0.1, 0.2, 0.3};
}

void TstLezione::comeLaFinestra() {
  QFETCH(QList<double>, valori);
  Circuito c;
  c.E1 = valori[0];
  c.E2 = valori[1];
  c.R1 = valori[2];
  c.R2 = valori[3];
  c.R3 = valori[4];
  QMap<QString, QString> finestra;
  // Calcola hands over each box's text as the window would show it. The symbol is taken from the
  // third and fourth characters of the box's name, so a name needs at least four; a later text for
  // the same symbol replaces the earlier.
  Calcola(c, ",", [&](const Scrittura& s) {
    finestra[QString::fromLatin1(NomeCasella(s.casella).substr(2).data(), 2)] = Q(s.testo);
  });
  const Lezione l = ScriviLezione(RisolviMetodi(c.E1, c.E2, c.R1, c.R2, c.R3), ",");
  for (const Sezione& s : l.sezioni) {
    // The power section works out powers and an efficiency rather than these four quantities.
    if (s.metodo == Metodo::Potenza) continue;
    // Assigning again to the same symbol overwrites it, so after the loop the map holds a
    // section's last value, the one it concludes with.
    QMap<QString, QString> ultimo;
    for (const Voce& v : s.voci)
      if (v.genere == Genere::Passaggio) ultimo[Q(v.simbolo)] = Q(v.svolto.valore);
    // A symbol the section lacks reads as an empty string, and so fails against the text in the
    // window's box.
    for (const char* simbolo : {"E3", "I1", "I2", "I3"}) {
      const QString nome = QLatin1String(simbolo);
      QVERIFY2(ultimo.value(nome) == finestra.value(nome),
               qPrintable(QStringLiteral("%1: %2 %3, the window %4")
                              .arg(Q(s.titolo), nome, ultimo.value(nome), finestra.value(nome))));
    }
  }
}

// In English and German: the same sections, the paragraphs and titles the
// catalogue's, every worked line the Italian one with the language's
// separator.
void TstLezione::lingue_data() {
  // Italian is the language of the source texts and goes under the empty name, with no translation
  // to look for.
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QString>("separatore");
  QTest::newRow("it") << QString() << ",";
  QTest::newRow("en") << "en"
                      << ".";
  QTest::newRow("de") << "de"
                      << ",";
}

void TstLezione::lingue() {
  QFETCH(QString, lingua);
  QFETCH(QString, separatore);
  const sostegno::Catalogo catalogo = sostegno::CatalogoDi(lingua);
  const sostegno::LinguaDelCatalogo l(catalogo);
  // The Italian text itself is the key of the catalogue's entry, so the expected translation is
  // found from the Italian lesson built beside the translated one.
  const auto tr = [&](const std::string& t) {
    return catalogo.Traduci(QStringLiteral("Metodi"), Q(t));
  };
  // The start values, and E2 absorbing.
  for (const double E2 : {100.0, 50.0}) {
    const Metodi m = RisolviMetodi(100, E2, 2, 2, 20);
    const Lezione italiana = ScriviLezione(m, ",");
    const Lezione tradotta = ScriviLezione(m, separatore.toStdString(), l);
    QCOMPARE(Q(tradotta.titolo), tr(italiana.titolo));
    // A failed QCOMPARE leaves the test at once, so these size checks also keep the indexes below
    // in range for both lessons.
    QCOMPARE(tradotta.sezioni.size(), italiana.sezioni.size());
    for (std::size_t i = 0; i < italiana.sezioni.size(); ++i) {
      const Sezione& a = italiana.sezioni[i];
      const Sezione& b = tradotta.sezioni[i];
      QCOMPARE(Q(b.titolo), tr(a.titolo));
      QCOMPARE(b.voci.size(), a.voci.size());
      for (std::size_t j = 0; j < a.voci.size(); ++j) {
        const Voce& va = a.voci[j];
        const Voce& vb = b.voci[j];
        QCOMPARE(vb.genere, va.genere);
        // Symbols and units don't change with the language. Replacing every comma works because
        // the commas in these lines are decimal separators: in English "95,24 V" is expected as
        // "95.24 V".
        if (va.genere == Genere::Passaggio || va.genere == Genere::Equazione)
          QCOMPARE(Q(vb.testo), Q(va.testo).replace(',', separatore));
        // A paragraph identical to the Italian one means its translation is absent.
        if (va.genere == Genere::Testo && !lingua.isEmpty())
          QVERIFY2(vb.testo != va.testo, qPrintable(Q(va.testo) + " left in Italian"));
      }
    }
  }
  const Lezione tradotta =
      ScriviLezione(RisolviMetodi(100, 50, 2, 2, 20), separatore.toStdString(), l);
  // The words about E2 and the plot's name in the language.
  const Sezione& potenza = SezioneDi(tradotta, "potenza");
  // The translation is looked up with %1 and %2 still in place and filled afterwards; a sentence
  // already holding E2 and I2 would not match the key.
  const QString assorbe = catalogo
                              .Traduci(QStringLiteral("Metodi"),
                                       QString::fromUtf8("%1 assorbe potenza: la sua corrente %2 "
                                                         "scorre contro la sua freccia, e il "
                                                         "generatore si carica come un carico."))
                              .arg(QStringLiteral("E2"), QStringLiteral("I2"));
  bool trovato = false;
  for (const Voce& v : potenza.voci) trovato = trovato || Q(v.testo) == assorbe;
  QVERIFY2(trovato, qPrintable(assorbe));
  // The catalogue's own list of unfinished entries must name none from the Metodi context.
  if (!lingua.isEmpty()) QVERIFY(catalogo.incompiute.filter(QStringLiteral("Metodi")).isEmpty());
}

// Which generator delivers and which absorbs, said after its power.
void TstLezione::generatori_data() {
  // The resistances are fixed in generatori() at 4,7, 1,5 and 8 Ω, so the two forces alone decide
  // each sign.
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<QString>("E1dice");
  QTest::addColumn<QString>("E2dice");
  const QString eroga = QStringLiteral("%1 eroga potenza.");
  const QString assorbe = QString::fromUtf8(
      "%1 assorbe potenza: la sua corrente %2 scorre contro la sua freccia, e il generatore si "
      "carica come un carico.");
  const QString nulla = QString::fromUtf8("%1 non eroga né assorbe potenza.");
  QTest::newRow("both deliver") << 100.0 << 100.0 << eroga.arg("E1") << eroga.arg("E2");
  // A narrow case: E3 comes to about 54,4 V, just above the 50 V of E2, so I2 is about -2,9 A.
  QTest::newRow("E2 absorbs") << 100.0 << 50.0 << eroga.arg("E1") << assorbe.arg("E2", "I2");
  QTest::newRow("E1 absorbs") << 5.0 << 30.0 << assorbe.arg("E1", "I1") << eroga.arg("E2");
  // The sign of the power decides, not that of the current: E3 is about 17,4 V, so I1 = (-12 -
  // 17,4) / 4,7 = -6,2 A, and -12 · -6,2 is positive.
  QTest::newRow("E1 negative, its current too: it delivers")
      << -12.0 << 30.0 << eroga.arg("E1") << eroga.arg("E2");
  // A current still flows through the branch of E2, but zero volts times that current is no power,
  // so neither word applies.
  QTest::newRow("E2 = 0") << 100.0 << 0.0 << eroga.arg("E1") << nulla.arg("E2");
  QTest::newRow("E1 = E2 = 0") << 0.0 << 0.0 << nulla.arg("E1") << nulla.arg("E2");
}

void TstLezione::generatori() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(QString, E1dice);
  QFETCH(QString, E2dice);
  const Sezione s = ScriviSezione(Metodo::Potenza, RisolviMetodi(E1, E2, 4.7, 1.5, 8), ",");
  QStringList dopo;  // the paragraph after PE1's line and PE2's
  // The bound of i + 1 keeps the look at the following entry inside the section, even if a power
  // line were the last.
  for (std::size_t i = 0; i + 1 < s.voci.size(); ++i)
    if (s.voci[i].simbolo == "PE1" || s.voci[i].simbolo == "PE2") dopo << Q(s.voci[i + 1].testo);
  QCOMPARE(dopo, (QStringList{E1dice, E2dice}));
  // η = PR3 / Pe is a line only when some power is delivered; else the
  // key's words say it has no value.
  const QString indefinito = Q(verifica::RendimentoIndefinito(Italiano()));
  bool eta = false, detto = false;
  for (const Voce& v : s.voci) {
    eta = eta || Q(v.simbolo) == QString::fromUtf8("η");
    detto = detto || Q(v.testo) == indefinito;
  }
  // Whether power is delivered is derived from the row's expected sentences. With both forces at
  // zero nothing is, and the efficiency would be 0 / 0.
  const bool eroga =
      E1dice == QStringLiteral("E1 eroga potenza.") || E2dice == QStringLiteral("E2 eroga potenza.");
  // The two checks exclude each other: the line for η or the words in its place, not both and not
  // neither.
  QCOMPARE(eta, eroga);
  QCOMPARE(detto, !eroga);
}

void TstLezione::tacche_data() {
  QTest::addColumn<double>("lo");
  QTest::addColumn<double>("hi");
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QStringList>("testi");
  // The ticks run on past the largest value to the next whole step: with steps of 20, 83,4 lies
  // between 80 and 100, so the axis ends at 100.
  QTest::newRow("P3 up to 83,4 W")
      << 0.0 << 83.4 << "," << QStringList{"0", "20", "40", "60", "80", "100"};
  QTest::newRow("tenths, comma") << 0.0 << 0.56 << ","
                                 << QStringList{"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6"};
  QTest::newRow("tenths, point") << 0.0 << 0.56 << "."
                                 << QStringList{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"};
  // Below zero the axis extends downward likewise: -15,84 with steps of 5 starts at -20. Zero is
  // written without a sign.
  QTest::newRow("negative") << -15.84 << 0.0 << "," << QStringList{"-20", "-15", "-10", "-5", "0"};
  QTest::newRow("thousandths") << 0.0 << 0.0054 << ","
                               << QStringList{"0",     "0,001", "0,002", "0,003",
                                              "0,004", "0,005", "0,006"};
  // Large numbers are written out in full, with neither grouping marks nor an exponent.
  QTest::newRow("hundred thousands")
      << 0.0 << 416666.75 << "."
      << QStringList{"0", "100000", "200000", "300000", "400000", "500000"};
  // A range of zero width has no step to derive and would leave the axis without a scale, so it
  // becomes 0 to 1.
  QTest::newRow("nothing to show: 0 to 1")
      << 0.0 << 0.0 << "," << QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"};
}

void TstLezione::tacche() {
  QFETCH(double, lo);
  QFETCH(double, hi);
  QFETCH(QString, separatore);
  QFETCH(QStringList, testi);
  QStringList letti;
  for (const Tacca& t : Tacche(lo, hi, separatore.toStdString())) {
    letti << Q(t.testo);
    // A tick's text must state the value it is drawn at; a label rounded to too few decimals would
    // fail here.
    QCOMPARE(t.valore, Numero(t.testo, separatore.toStdString()));
  }
  QCOMPARE(letti, testi);
}

// Every number of both plots, ticks and labels, with the language's
// separator, and none with the other.
void TstLezione::separatoreDegliAssi_data() {
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("altro");
  QTest::newRow("comma") << ","
                         << ".";
  QTest::newRow("point") << "."
                         << ",";
}

void TstLezione::separatoreDegliAssi() {
  QFETCH(QString, separatore);
  QFETCH(QString, altro);
  // Ve = 1 V, Re = 0,5 Ω, P3max = 0,5 W: ticks in tenths.
  const Metodi m = RisolviMetodi(1, 1, 1, 1, 1.5);
  // A separator counts when it has a digit on both sides, so commas and full stops of ordinary
  // sentences don't. The escape matters for the point, which in a pattern would match any
  // character.
  const QRegularExpression con(QStringLiteral("\\d") + QRegularExpression::escape(separatore) +
                               QStringLiteral("\\d"));
  const QRegularExpression senza(QStringLiteral("\\d") + QRegularExpression::escape(altro) +
                                 QStringLiteral("\\d"));
  for (const Disegno& d : {GraficoPotenza(m, separatore.toStdString()),
                           GraficoCaratteristica(m, separatore.toStdString())}) {
    const QStringList scritte = Scritte(d);
    // First that the right separator does occur: without a decimal number in the plot, the search
    // for the wrong one would prove nothing.
    QVERIFY2(!scritte.filter(con).isEmpty(), qPrintable(scritte.join(" | ")));
    QVERIFY2(scritte.filter(senza).isEmpty(), qPrintable(scritte.filter(senza).join(" | ")));
    QVERIFY2(!Q(d.descrizione).contains(senza), qPrintable(Q(d.descrizione)));
  }
}

// The maximum is marked at R3 = Re, at P3max, and the present point at
// today's R3 on the curve; the words say both.
void TstLezione::massimoARe_data() {
  QTest::addColumn<QList<double>>("valori");
  QTest::addColumn<QString>("parole");
  QTest::newRow("start values") << QList<double>{100, 100, 2, 2, 20}
                                << QString::fromUtf8(
                                       "Il massimo, P3max = 2500 W, si ha per R3 = "
                                       "Re = 1 Ω. Ora R3 = 20 Ω e P3 = 453,51 W.");
  QTest::newRow("the handout's values") << QList<double>{24, 12, 2, 4.5, 10}
                                        << QString::fromUtf8(
                                               "Il massimo, P3max = 74,46 W, si ha per R3 = Re "
                                               "= 1,38 Ω. Ora R3 = 10 Ω e P3 = 31,82 W.");
  // 3 · 6 / 9 = 2, so R3 is already at the maximum. Ve = (24 / 3 + 12 / 6) · 2 = 20 and 20² / (4 ·
  // 2) = 50, and the two dots fall on the same spot.
  QTest::newRow("R3 = Re") << QList<double>{24, 12, 3, 6, 2}
                           << QString::fromUtf8(
                                  "Il massimo, P3max = 50 W, si ha per R3 = Re = 2 "
                                  "Ω. Ora R3 = 2 Ω e P3 = 50 W.");
}

void TstLezione::massimoARe() {
  QFETCH(QList<double>, valori);
  QFETCH(QString, parole);
  const Metodi m = RisolviMetodi(valori[0], valori[1], valori[2], valori[3], valori[4]);
  const Disegno d = GraficoPotenza(m, ",");
  QCOMPARE(Q(d.descrizione), parole);
  // Positions are read through the printed ticks, as a person reads the plot, so a dot that
  // disagrees with the labels fails even if the drawing's own scale is consistent.
  const auto [x, y] = Assi(d, ",");
  const std::vector<Punto> massimo = Punti(d, Tratto::Evidenza);
  QCOMPARE(massimo.size(), std::size_t{1});
  const double Re = m.thevenin.Re;
  QVERIFY2(std::fabs(x.Valore(massimo[0].x) - Re) <= 1e-9 * Re,
           qPrintable(QStringLiteral("the maximum marked at R3 = %1, Re = %2")
                          .arg(x.Valore(massimo[0].x))
                          .arg(Re)));
  QVERIFY(std::fabs(y.Valore(massimo[0].y) - m.potenza.P3max) <= 1e-9 * m.potenza.P3max);
  const std::vector<Punto> ora = Punti(d, Tratto::Curva);
  QCOMPARE(ora.size(), std::size_t{1});
  QVERIFY(std::fabs(x.Valore(ora[0].x) - m.R3) <= 1e-9 * m.R3);
  // The tolerance is a share of P3max, the height of the curve, because PR3 may be far smaller and
  // the error of reading a position grows with the axis.
  QVERIFY(std::fabs(y.Valore(ora[0].y) - m.potenza.PR3) <= 1e-9 * m.potenza.P3max);
}

// The working point where the two lines cross, at (I3, E3); the
// characteristic from (0, Ve) to (Ve / Re, 0).
void TstLezione::puntoDiLavoro() {
  // By hand: Re = 2 · 4,5 / 6,5 = 1,385, Ve = (12 + 2,667) · 1,385 = 20,31, and I3 = 20,31 /
  // 11,385 = 1,78.
  const Metodi m = RisolviMetodi(24, 12, 2, 4.5, 10);
  const Disegno d = GraficoCaratteristica(m, ",");
  QCOMPARE(Q(d.descrizione),
           QString::fromUtf8("La caratteristica V = Ve - Re · I va da V = Ve = 20,31 V a vuoto a "
                             "I = Ve / Re = 14,67 A in cortocircuito. La retta di carico V = R3 · "
                             "I la incontra nel punto di lavoro I3 = 1,78 A ed E3 = 17,84 V."));
  const auto [x, y] = Assi(d, ",");
  const std::vector<Punto> lavoro = Punti(d, Tratto::Evidenza);
  QCOMPARE(lavoro.size(), std::size_t{1});
  QVERIFY(std::fabs(x.Valore(lavoro[0].x) - m.thevenin.I3) <= 1e-9);
  QVERIFY(std::fabs(y.Valore(lavoro[0].y) - m.thevenin.E3) <= 1e-9);
  bool caratteristica = false;
  // The end on the current axis is compared with Norton's current, which is Ve / Re under another
  // name: 20,31 / 1,385 = 14,67 A.
  for (const Elemento& e : d.elementi)
    if (const auto* l = std::get_if<Linea>(&e); l != nullptr && l->tratto == Tratto::Curva)
      caratteristica = std::fabs(x.Valore(l->da.x)) < 1e-9 &&
                       std::fabs(y.Valore(l->da.y) - m.thevenin.Ve) < 1e-9 &&
                       std::fabs(x.Valore(l->a.x) - m.norton.In) < 1e-9 &&
                       std::fabs(y.Valore(l->a.y)) < 1e-9;
  QVERIFY(caratteristica);
}

// The partial circuits and the equivalents carry every value with its sign
// and arrow, and their words say them all.
void TstLezione::schemi() {
  const Metodi m = RisolviMetodi(100, 100, 2, 2, 20);
  const Disegno primo = SchemaParziale(m, true, ",");
  // The filter keeps the labels that state a value; the note on the shorted generator has no "="
  // and is checked by itself. The order counts as well, since whole lists are compared.
  QCOMPARE(Scritte(primo).filter(QRegularExpression("=")),
           (QStringList{"R1 = 2 Ω", "E1 = 100 V", "I1′ = 26,19 A", "R2 = 2 Ω", "I2′ = -23,81 A",
                        "R3 = 20 Ω", "I3′ = 2,38 A", "E3′ = 47,62 V"}));
  QVERIFY(Scritte(primo).contains("E2 in cortocircuito"));
  QCOMPARE(Q(primo.descrizione),
           QString::fromUtf8("Circuito con E1 solo, E2 in cortocircuito: E1 = 100 V; R1 = 2 Ω; "
                             "I1′ = 26,19 A; E2 in cortocircuito; R2 = 2 Ω; I2′ = -23,81 A; R3 = "
                             "20 Ω; I3′ = 2,38 A; E3′ = 47,62 V."));
  // With false E2 is left alone. Equal forces and equal R1 and R2 make this circuit the mirror of
  // the first, so the values of I1 and I2 change places.
  const Disegno secondo = SchemaParziale(m, false, ",");
  QVERIFY(Scritte(secondo).contains("I1″ = -23,81 A"));
  QVERIFY(Scritte(secondo).contains("I2″ = 26,19 A"));
  QCOMPARE(Scritte(SchemaThevenin(m, ",")).filter(QRegularExpression("=")),
           (QStringList{"Re = 1 Ω", "Ve = 100 V", "R3 = 20 Ω", "I3 = 4,76 A", "E3 = 95,24 V"}));
  QCOMPARE(Scritte(SchemaNorton(m, ",")).filter(QRegularExpression("=")),
           (QStringList{"In = 100 A", "Rn = 1 Ω", "R3 = 20 Ω", "I3 = 4,76 A", "E3 = 95,24 V"}));
  // The meshes' currents with their values, both turning clockwise on the
  // screen (y downward: a positive shoelace sum).
  const Disegno maglie = SchemaCircuito(m, true, ",");
  QVERIFY(Scritte(maglie).contains("Ia = 2,38 A"));
  QVERIFY(Scritte(maglie).contains("Ib = 4,76 A"));
  // With the mesh currents shown, the branch currents I1, I2 and I3 must be absent, or the drawing
  // would mix two sets of unknowns.
  QVERIFY(Scritte(maglie).filter(QRegularExpression("^I[123] ")).isEmpty());
  int archi = 0;
  for (const Elemento& e : maglie.elementi)
    if (const auto* p = std::get_if<Polilinea>(&e); p != nullptr && p->tratto == Tratto::Corrente) {
      double area = 0;
      // Adds the cross products of neighbouring points. For (0,0), (1,0), (1,1), (0,1), which goes
      // right, down and then left on the screen, the terms are 0, 1 and 1: positive, so clockwise.
      for (std::size_t i = 0; i + 1 < p->punti.size(); ++i)
        area += p->punti[i].x * p->punti[i + 1].y - p->punti[i + 1].x * p->punti[i].y;
      QVERIFY2(area > 0, "a mesh current drawn anticlockwise");
      ++archi;
    }
  QCOMPARE(archi, 2);
  QCOMPARE(Scritte(SchemaCircuito(m, false, ",")).filter(QRegularExpression("^I[123] ")),
           (QStringList{"I1 = 2,38 A", "I2 = 2,38 A", "I3 = 4,76 A"}));
  // I3 down through the load, the generators' currents up.
  int su = 0, giu = 0;
  for (const Elemento& e : primo.elementi)
    if (const auto* f = std::get_if<Freccia>(&e)) (f->a.y < f->da.y ? su : giu) += 1;
  // I2′ is -23,81 A and its arrow still points up: arrows keep the reference direction and the
  // sign stays in the number. An arrow points up when its tip has the smaller y.
  QCOMPARE(su, 2);
  QCOMPARE(giu, 1);
}

// Every drawing of the lesson is a well-formed SVG document, named for a
// screen reader with its words, its texts those of the drawing.
void TstLezione::svgBenFormato() {
  for (const char* lingua : {"", "en", "de"}) {
    const sostegno::LinguaDelCatalogo l(sostegno::CatalogoDi(QLatin1String(lingua)));
    const Lezione lezione = ScriviLezione(RisolviMetodi(24, 12, 2, 4.5, 10), ",", l);
    int disegni = 0;
    for (const Sezione& s : lezione.sezioni)
      for (const Voce& v : s.voci) {
        if (v.genere != Genere::Disegno) continue;
        ++disegni;
        const Letto letto = Leggi(DisegnoSvg(v.disegno));
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        QCOMPARE(letto.radice.value("role").toString(), QStringLiteral("img"));
        QCOMPARE(letto.radice.value("aria-label").toString(), Q(v.disegno.nome));
        QCOMPARE(letto.titolo, Q(v.disegno.nome));
        QCOMPARE(letto.descrizione, Q(v.disegno.descrizione));
        // Checked apart, because two empty descriptions would compare as equal above.
        QVERIFY(!letto.descrizione.isEmpty());
        QCOMPARE(letto.scritte, Scritte(v.disegno));
      }
    // The circuit twice (nodes, meshes), two partial circuits, two
    // equivalents, two plots.
    QCOMPARE(disegni, 8);
  }
}

// Whatever a text holds, the document stays well-formed and reads it back:
// markup as text, a byte that is no UTF-8 as U+FFFD.
void TstLezione::svgEscape() {
  // The name ends up both in an attribute and in an element, which need different escapes: the
  // double quotes would close the attribute, the angle brackets would open a tag.
  Disegno d{100, 50, "<b>\"nome\" & 'altro'</b>", "desc </desc><script>x</script>", {}};
  d.elementi.push_back(Testo{{1, 2}, "a < b && c > \"d\"", Ancora::Centro, 11, true});
  // \xC3 announces a two-byte UTF-8 character, but a space follows, so the sequence is broken.
  // \x01 is good UTF-8 but a character XML 1.0 forbids even when escaped. Both must come out as
  // U+FFFD.
  d.elementi.push_back(Testo{{1, 2}, std::string("bad \xC3 byte \x01"), Ancora::Fine, 11, false});
  const Letto l = Leggi(DisegnoSvg(d));
  QVERIFY2(l.errore.isEmpty(), qPrintable(l.errore));
  QCOMPARE(l.radice.value("aria-label").toString(), QStringLiteral("<b>\"nome\" & 'altro'</b>"));
  QCOMPARE(l.descrizione, QStringLiteral("desc </desc><script>x</script>"));
  QCOMPARE(l.scritte,
           (QStringList{"a < b && c > \"d\"", QString::fromUtf8("bad \uFFFD byte \uFFFD")}));
}

// Drawn circuits and the extremes: every section written, every drawing
// with finite coordinates inside its frame's reach and well-formed SVG.
void TstLezione::ogniCircuito() {
  // Chosen for the edges: no force at all, equal and opposite forces that leave no voltage across
  // the load, the largest forces over the smallest and the largest resistances, and resistances
  // ten thousand times apart.
  std::vector<std::array<double, 5>> circuiti = {{0, 0, 0.1, 0.1, 0.1},
                                                 {0.1, -0.1, 0.1, 0.1, 0.1},
                                                 {-100, 100, 2, 2, 20},
                                                 {21474836, -21474836, 0.1, 0.1, 0.1},
                                                 {21474836, 21474836, 1e6, 1e6, 1e6},
                                                 {-5, -7, 1000, 0.1, 1000}};
  sostegno::CircuitiCasuali estratti(34);
  for (int i = 0; i < 300; ++i)
    circuiti.push_back({estratti.Forza(), estratti.Forza(), estratti.Resistenza(),
                        estratti.Resistenza(), estratti.Resistenza()});
  for (const auto& c : circuiti) {
    const Lezione l = ScriviLezione(RisolviMetodi(c[0], c[1], c[2], c[3], c[4]), ",");
    // Even a circuit where nothing flows gets one section for each method.
    QCOMPARE(l.sezioni.size(), kMetodi.size());
    for (const Sezione& s : l.sezioni)
      for (const Voce& v : s.voci) {
        if (v.genere != Genere::Disegno) continue;
        const Disegno& d = v.disegno;
        // A loose bound, one whole frame beyond each side: a drawing 100 wide allows x between
        // -100 and 200. It catches NaN, infinity and scales that run away; nelRiquadro() holds its
        // circuits to the frame itself.
        const auto dentro = [&](Punto p) {
          return std::isfinite(p.x) && std::isfinite(p.y) && p.x > -d.larghezza &&
                 p.x < 2 * d.larghezza && p.y > -d.altezza && p.y < 2 * d.altezza;
        };
        bool ok = true;
        for (const Elemento& e : d.elementi)
          std::visit(
              [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Polilinea>) {
                  for (const Punto& p : x.punti) ok = ok && dentro(p);
                } else if constexpr (std::is_same_v<T, Cerchio>) {
                  ok = ok && dentro(x.centro);
                } else if constexpr (std::is_same_v<T, Testo>) {
                  ok = ok && dentro(x.punto);
                } else {
                  // Lines and arrows come here, both having two ends. An element of a new kind
                  // without them would not compile, which forces a decision about it.
                  ok = ok && dentro(x.da) && dentro(x.a);
                }
              },
              e);
        QVERIFY2(ok, qPrintable(QStringLiteral("%1 at E1 %2 E2 %3 R1 %4 R2 %5 R3 %6")
                                    .arg(Q(d.nome))
                                    .arg(c[0])
                                    .arg(c[1])
                                    .arg(c[2])
                                    .arg(c[3])
                                    .arg(c[4])));
        QVERIFY(Leggi(DisegnoSvg(d)).errore.isEmpty());
      }
  }
}

void TstLezione::nelRiquadro_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QList<double>>("valori");
  const QList<QPair<const char*, QList<double>>> circuiti = {
      {"start values", {100, 100, 2, 2, 20}},
      {"E2 absorbing", {24, 12, 2, 4.5, 10}},
      {"floors", {0.5, 0.1, 0.1, 0.1, 0.1}},
      {"large E, small R", {900, 850, 0.5, 0.3, 0.2}},
      {"the boxes' limits", {21474836, -21474836, 0.1, 0.1, 0.1}},
      {"negative E", {-100, -20, 1000, 0.1, 1000}}};
  // Language matters for the frame because translated labels differ in length, so each circuit is
  // tried in each language, eighteen rows in all. Italian is passed as the empty name, as in
  // lingue_data().
  for (const char* lingua : {"it", "en", "de"})
    for (const auto& [nome, valori] : circuiti)
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(lingua, nome)))
          << QString::fromLatin1(lingua == std::string_view("it") ? "" : lingua) << valori;
}

// Every stroke and every text of every drawing lies inside the drawing's
// box, the SVG's viewBox, where a viewer clips. A text's extent is
// estimated: a digit's advance of a sans font (0,64 em, bold 0,7 em) for
// each character, 0,8 em above its baseline and 0,25 em below.
void TstLezione::nelRiquadro() {
  QFETCH(QString, lingua);
  QFETCH(QList<double>, valori);
  const sostegno::LinguaDelCatalogo l(sostegno::CatalogoDi(lingua));
  const Lezione lezione = ScriviLezione(
      RisolviMetodi(valori[0], valori[1], valori[2], valori[3], valori[4]), ",", l);
  for (const Sezione& s : lezione.sezioni)
    for (const Voce& v : s.voci) {
      if (v.genere != Genere::Disegno) continue;
      const Disegno& d = v.disegno;
      // Collects whatever sticks out and reports it once per drawing, so one run shows all that
      // has to move.
      QStringList fuori;
      // Takes a box by its left, top, right and bottom. Touching the border is allowed, since the
      // comparisons are strict.
      const auto prova = [&](double x0, double y0, double x1, double y1, const QString& cosa) {
        if (x0 < 0 || y0 < 0 || x1 > d.larghezza || y1 > d.altezza)
          fuori << QStringLiteral("%1 [%2, %3]-[%4, %5]")
                       .arg(cosa)
                       .arg(x0)
                       .arg(y0)
                       .arg(x1)
                       .arg(y1);
      };
      const auto punto = [&](Punto p, const QString& cosa) { prova(p.x, p.y, p.x, p.y, cosa); };
      for (const Elemento& e : d.elementi)
        std::visit(
            [&](const auto& x) {
              using T = std::decay_t<decltype(x)>;
              if constexpr (std::is_same_v<T, Linea>) {
                punto(x.da, QStringLiteral("a line"));
                punto(x.a, QStringLiteral("a line"));
              } else if constexpr (std::is_same_v<T, Polilinea>) {
                for (const Punto& p : x.punti) punto(p, QStringLiteral("a polyline"));
              } else if constexpr (std::is_same_v<T, Cerchio>) {
                // The radius is added on both sides; a dot whose centre is inside may still be cut
                // by the border.
                prova(x.centro.x - x.raggio, x.centro.y - x.raggio, x.centro.x + x.raggio,
                      x.centro.y + x.raggio, QStringLiteral("a circle"));
              } else if constexpr (std::is_same_v<T, Testo>) {
                // Counts code points, so a character outside the basic plane is one and not two.
                // "R3 = 20 Ω" has 9, which at size 11 in regular weight makes 9 · 11 · 0,64 = 63,4
                // units.
                const double largo = static_cast<double>(Q(x.testo).toUcs4().size()) * x.corpo *
                                     (x.grassetto ? 0.7 : 0.64);
                // The anchor says which part of the text sits at its point. Those 63,4 units
                // centred on x = 100 run from 68,3 to 131,7; anchored at the end they would run
                // from 36,6 to 100.
                const double da = x.ancora == Ancora::Inizio  ? x.punto.x
                                  : x.ancora == Ancora::Centro ? x.punto.x - largo / 2
                                                               : x.punto.x - largo;
                prova(da, x.punto.y - 0.8 * x.corpo, da + largo, x.punto.y + 0.25 * x.corpo,
                      QStringLiteral("\"%1\"").arg(Q(x.testo)));
              } else {
                // Arrows are what remains for this branch. The head is wider than the shaft, so
                // its tip and two corners are tested along with the tail.
                const Punta t = PuntaDi(x);
                for (const Punto& p : {x.da, t.punta, t.sinistra, t.destra})
                  punto(p, QStringLiteral("an arrow"));
              }
            },
            e);
      QVERIFY2(fuori.isEmpty(),
               qPrintable(QStringLiteral("%1 (%2 x %3): %4")
                              .arg(Q(d.nome))
                              .arg(d.larghezza)
                              .arg(d.altezza)
                              .arg(fuori.join(QStringLiteral("; ")))));
    }
}

// No application object is created: these tests work on values and strings in memory and need
// neither an event loop nor a display.
QTEST_APPLESS_MAIN(TstLezione)
#include "tst_lezione.moc"
