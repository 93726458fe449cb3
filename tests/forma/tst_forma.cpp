// The window as data: a few facts of the layout, the wires, the Tab order
// and the explanation text, as a person measuring the window would find them.
#include <QtTest>

#include <set>
#include <string>
#include <string_view>

#include "window/forma.h"

using namespace ambivolta::forma;

// Lets a Genere be a column of a QTest data table, which stores its values by meta-type. The macro
// specialises a Qt template, so it stands at global scope with the full name.
Q_DECLARE_METATYPE(ambivolta::forma::Genere)

namespace {

// Takes pointer and length, so the view needs no closing zero. Sizes taken from the result count
// UTF-16 units, not bytes: the é of Bt's text is two bytes but counts once.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Looks a control up by name. An unknown name ends the whole program through qFatal, so callers
// use the reference without a test.
const Controllo& Di(const char* nome) {
  const Controllo* c = Trova(nome);
  if (!c) qFatal("no control %s", nome);
  return *c;
}

}  // namespace

// QTest runs the private slots in the order declared; a test that is not declared here as a slot
// does not run. controlli_data is no test of its own: its name pairs it with controlli, which runs
// once for each row.
class TstForma : public QObject {
  Q_OBJECT
 private slots:
  void controlli_data();
  void controlli();
  void finestra();
  void caratteri();
  void dischi();
  void fili();
  void davantiDietro();
  void fuoco();
  void spiegazione();
  void descrizioni();
};

void TstForma::controlli_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<Genere>("genere");
  QTest::addColumn<QString>("genitore");
  QTest::addColumn<QRect>("twip");
  QTest::addColumn<QString>("testo");
  const auto riga = [](const char* n, Genere g, const char* p, QRect r, const char* t) {
    // The control's name is also the row's tag, so a failure names the control. The values must
    // follow the order and the types of the columns above.
    QTest::newRow(n) << n << g << p << r << QString::fromUtf8(t);
  };
  riga("Picture1", Genere::Pannello, "Form1", {960, 5280, 2090, 2085}, "");
  riga("Picture7", Genere::Pannello, "Form1", {10320, 4200, 1845, 2090}, "");
  riga("Picture8", Genere::Pannello, "Form1", {9960, 2040, 1365, 1125}, "");
  riga("Label4", Genere::Etichetta, "Picture4", {480, 240, 975, 495}, "+  E2");
  riga("LabE3", Genere::Etichetta, "Picture9", {240, 0, 855, 495}, "+  E3");
  riga("LabR3", Genere::Etichetta, "Picture7", {960, 360, 495, 495}, "R3");
  riga("TxE1", Genere::CasellaIngresso, "Picture1", {480, 960, 1095, 405}, "Text1");
  riga("TxR2", Genere::CasellaIngresso, "Picture5", {600, 960, 1095, 405}, "Text1");
  riga("TxI3", Genere::CasellaRisultato, "Picture8", {120, 600, 1095, 405}, "Text1");
  riga("BtE2m", Genere::TastoPasso, "Picture4", {1080, 1440, 495, 405}, "-");
  riga("BtR1p", Genere::TastoPasso, "Picture2", {600, 1440, 495, 405}, "+");
  riga("Bt", Genere::Tasto, "Form1", {3600, 0, 5895, 615}, "Uando Th\u00E9venin in sette passaggi");
  // The expected text is TestoSpiegazione itself, so this row checks only that Tx carries it; its
  // content is checked in spiegazione. The std::string supplies the closing zero that a view does
  // not promise.
  riga("Tx", Genere::TestoMultiriga, "Form1", {3600, 600, 5895, 615},
       std::string(TestoSpiegazione()).c_str());
}

// QFETCH finds a column by the variable's name and type, so both must match controlli_data.
void TstForma::controlli() {
  QFETCH(QString, nome);
  QFETCH(Genere, genere);
  QFETCH(QString, genitore);
  QFETCH(QRect, twip);
  QFETCH(QString, testo);
  const Controllo& c = Di(nome.toLatin1().constData());
  QCOMPARE(c.genere, genere);
  QCOMPARE(Q(c.genitore), genitore);
  QCOMPARE(QRect(c.twip.sinistra, c.twip.alto, c.twip.larghezza, c.twip.altezza), twip);
  QCOMPARE(Q(c.testo), testo);
}

void TstForma::finestra() {
  QCOMPARE(Q(kTitolo), QStringLiteral("Ambivolta"));
  QCOMPARE(Pixel(kLarghezzaForm), 1005);
  QCOMPARE(Pixel(kAltezzaForm), 585);
  QCOMPARE(kFondoForm, 0xE0E0E0u);
  // The fondo of a control is dereferenced untested, so the names used here must be controls that
  // have a background. Label4 has the colour of the discs, LabI1 that of the form.
  QCOMPARE(*Di("Picture9").fondo, 0xFFC0C0u);
  QCOMPARE(*Di("Picture5").fondo, 0xE0E0E0u);
  QCOMPARE(*Di("Label4").fondo, 0xFFC0C0u);
  QCOMPARE(*Di("LabI1").fondo, 0xE0E0E0u);
  // Borders: the current panels and E3 flat, generators and resistors none.
  QCOMPARE(Di("Picture3").bordo, Bordo::Piatto);
  QCOMPARE(Di("Picture9").bordo, Bordo::Piatto);
  QCOMPARE(Di("Picture4").bordo, Bordo::Nessuno);
  QCOMPARE(Di("Picture2").bordo, Bordo::Nessuno);
  QCOMPARE(Di("TxE3").bordo, Bordo::Piatto);
  QCOMPARE(Di("Tx").bordo, Bordo::Incassato);
  QCOMPARE(Di("Picture5").figura, Figura::Resistenza);
  QCOMPARE(Di("Picture6").figura, Figura::FrecciaSu);
  // Picture8 holds the I3 box, and I3 is counted downward through the load.
  QCOMPARE(Di("Picture8").figura, Figura::FrecciaGiu);
  QCOMPARE(Di("Picture9").figura, Figura::Nessuna);
  // Tx is built hidden and 615 high; from start-up on it spans 600 to 5055.
  QVERIFY(!Di("Tx").visibile);
  QCOMPARE(Di("Tx").twip.alto + kAltezzaSpiegazione, 5055);
  // The resistor panel is 139 pixels high, the picture 141: cut off.
  QCOMPARE(Pixel(Di("Picture2").twip.altezza), 139);
}

// Goes through all the controls, so a new one must fit the font of its kind. A kind not listed
// falls to the default case and must have no font at all.
void TstForma::caratteri() {
  int etichette = 0;
  for (const Controllo& c : Controlli()) {
    switch (c.genere) {
      case Genere::Etichetta:
        ++etichette;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        QCOMPARE(*c.carattere, (Carattere{"Arial", 18, true}));
        break;
      case Genere::CasellaIngresso:
      case Genere::CasellaRisultato:
      case Genere::TastoPasso:
        QCOMPARE(*c.carattere, (Carattere{"Arial", 12, true}));
        break;
      case Genere::Tasto:
      case Genere::TestoMultiriga:
        QVERIFY(c.carattere->famiglia.empty());
        QVERIFY(!c.carattere->grassetto);
        break;
      default:
        QVERIFY(!c.carattere);
    }
  }
  // Shows that the loop really met the labels: an empty table would pass every check above.
  QCOMPARE(etichette, 9);
}

// The disc: the circle inscribed in Left -120, Top 0, 2295 x 2055.
void TstForma::dischi() {
  for (const char* n : {"Shape1", "Shape2"}) {
    // The diameter is the shorter side, 2055, and the circle is centred in the width: -120 + (2295
    // - 2055) / 2 = 0 for its left edge.
    QCOMPARE(Cerchio(Di(n).twip), (Rettangolo{0, 0, 2055, 2055}));
    QCOMPARE(*Di(n).fondo, 0xFFC0C0u);
  }
}

void TstForma::fili() {
  const auto f = Fili();
  // A failed QCOMPARE returns from the test, so the fixed indices below, up to 12, are reached
  // only when they exist.
  QCOMPARE(f.size(), std::size_t{13});
  QCOMPARE(Q(f[3].nome), QStringLiteral("Line4"));
  QCOMPARE(QLine(f[3].x1, f[3].y1, f[3].x2, f[3].y2), QLine(1920, 1320, 13440, 1320));
  // The ends are compared as stored, first and second point in order. This wire is not quite
  // vertical: x goes from 10575 to 10585.
  QCOMPARE(QLine(f[7].x1, f[7].y1, f[7].x2, f[7].y2), QLine(10575, 8040, 10585, 6240));
  QCOMPARE(QLine(f[9].x1, f[9].y1, f[9].x2, f[9].y2), QLine(13440, 8040, 13455, 4920));
  QCOMPARE(QLine(f[12].x1, f[12].y1, f[12].x2, f[12].y2), QLine(8640, 7920, 8400, 8280));
  for (std::size_t i = 0; i < f.size(); ++i)
    QCOMPARE(Q(f[i].nome), QStringLiteral("Line%1").arg(i + 1));
  QCOMPARE(kSpessoreFilo, 2);
}

// Back to front: the panels in their order, each control after its parent,
// Bt in front of the panels, Tx in front of everything.
void TstForma::davantiDietro() {
  const auto c = Controlli();
  QStringList pannelli;
  for (const Controllo& x : c)
    if (x.genere == Genere::Pannello) pannelli << Q(x.nome);
  QCOMPARE(pannelli, QStringList({"Picture1", "Picture2", "Picture3", "Picture4", "Picture5",
                                  "Picture6", "Picture7", "Picture8", "Picture9"}));
  QCOMPARE(Q(c[c.size() - 2].nome), QStringLiteral("Bt"));
  QCOMPARE(Q(c.back().nome), QStringLiteral("Tx"));
  // Inside a generator panel the disc is behind the label.
  const auto indice = [&](const char* n) { return &Di(n) - c.data(); };
  QVERIFY(indice("Shape1") < indice("LabE1"));
  QVERIFY(indice("LabE1") < indice("TxE1"));
}

void TstForma::fuoco() {
  const auto ordine = OrdineFuoco();
  QCOMPARE(ordine.size(), std::size_t{26});
  QStringList o;
  // In the stretches compared below, a panel is a stop itself and comes before the controls it
  // holds.
  for (std::string_view n : ordine) o << Q(n);
  // The R1 panel: "-", "+", the box; the R2 panel: the box, "+", "-".
  QCOMPARE(o.mid(0, 9), QStringList({"Picture1", "TxE1", "BtE1p", "BtE1m", "Picture2", "BtR1m",
                                     "BtR1p", "TxR1", "Picture3"}));
  QCOMPARE(o.mid(13, 4), QStringList({"Picture5", "TxR2", "BtR2p", "BtR2m"}));
  QCOMPARE(o.mid(23), QStringList({"Picture9", "Bt", "Tx"}));
  // The stops are exactly the controls that take the focus.
  std::set<std::string_view> fermate(ordine.begin(), ordine.end());
  for (const Controllo& c : Controlli())
    QCOMPARE(fermate.count(c.nome) == 1, c.fermata);
  QVERIFY(!Di("TxE3").fermata);
  QVERIFY(!Di("LabE1").fermata);
}

void TstForma::spiegazione() {
  const QString t = Q(TestoSpiegazione());
  // Counts the line ends too: 22 lines with two characters each make 44 of the 652.
  QCOMPARE(t.size(), 652);
  QVERIFY(t.endsWith(QStringLiteral("\r\n")));
  QStringList righe = t.split(QStringLiteral("\r\n"));
  // The text ends with a line break, so the split leaves an empty last piece; it is taken off
  // before the lines are counted.
  QCOMPARE(righe.takeLast(), QString());
  QCOMPARE(righe.size(), 22);
  for (const QString& r : righe) {
    QVERIFY2(r.startsWith(QStringLiteral("    ")), qPrintable(r));
    // Any CR or LF left after the split would be half of a broken pair.
    QVERIFY(!r.contains(QLatin1Char('\r')) && !r.contains(QLatin1Char('\n')));
  }
  QCOMPARE(righe[3], QStringLiteral("    'la corrente nella maglia dei due generatori \u00E9"));
  // The formulas among the lines of prose, found by position, so adding a line above one moves its
  // index. They are the seven steps as RisolviPasso works them; a change to a formula there must
  // be made in the text too.
  const QStringList passi = {righe[4], righe[7], righe[10], righe[14], righe[17], righe[20],
                             righe[21]};
  QCOMPARE(passi, QStringList({"    Ie = (E1 - E2) / (R1 + R2)", "    Ve = E1 - R1 * Ie",
                               "    Re = (R1 * R2) / (R1 + R2)", "    I3 = Ve / (Re + R3)",
                               "    E3 = R3 * I3", "    I1 = (E1 - E3) / R1",
                               "    I2 = (E2 - E3) / R2"}));
  // A blank line still carries the indent of four spaces, which the loop above asks of every line.
  QCOMPARE(righe[2], QStringLiteral("    "));
  QCOMPARE(Q(Di("Bt").testo).size(), 32);
}

// What a screen reader is told, with the step written as the value texts write it.
void TstForma::descrizioni() {
  // Riempi puts the given separator into the number: with "," the lowest resistance reads 0,1.
  QCOMPARE(Q(Riempi(Di("BtR3m").descrizioneAccessibile, ",")), QStringLiteral("Non scende sotto 0,1"));
  QCOMPARE(Q(Di("BtE1p").descrizioneAccessibile), QString());
  QCOMPARE(Q(Di("Picture7").nomeAccessibile), QStringLiteral("Carico R3"));
  QCOMPARE(Q(Di("TxI2").nomeAccessibile), QStringLiteral("I2"));
  // No marker may be left over in the finished text.
  QVERIFY(Riempi(Di("Picture2").descrizioneAccessibile, ",").find('%') == std::string::npos);
}

// Starts without an application object, which is enough because the tests read tables and texts
// and open no window. The moc file included after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_APPLESS_MAIN(TstForma)
#include "tst_forma.moc"
