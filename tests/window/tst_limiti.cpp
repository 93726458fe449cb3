// The display limit (-21474836.48 to 21474836.47) and the double range in
// the window: parameters typed, pasted or stepped beyond them, and results
// driven beyond them by parameters inside them, show "OL" in exactly the
// boxes concerned, with "fuoriScala" true there and false everywhere else;
// typing or stepping back brings every box back to its value text.
//
// The texts expected are those of the model for the parameters that each
// row reaches; the boxes that show "OL" are written out by hand, and the
// model must agree with them.

#include <limits>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "model/calcola.h"
#include "model/circuito.h"
#include "sostegno/collaudo.h"
#include "window/qt/toolkit.h"

using ambivolta::sostegno::Collaudo;

namespace {

// The parameter a row expects once the pasted digits exceed what a double can hold, as with 2e308.
constexpr double kInf = std::numeric_limits<double>::infinity();

// E1, E2, R1, R2, R3.
using Parametri = QList<double>;

// Most rows name only the parameter they change and take the others from here, so these must be
// the values a newly opened window holds. Confronta checks every box the model writes, not just
// the changed one.
const Parametri kIniziali = {100, 100, 2, 2, 20};

// Works on its own copy of p, so kIniziali stays intact and calls can be nested to change two
// parameters. indice follows the order above, 0 for E1 to 4 for R3.
Parametri Con(Parametri p, int indice, double valore) {
  p[indice] = valore;
  return p;
}

// The value after n presses of "+" (n > 0) or "-" (n < 0) from v, each
// press one double addition or subtraction of 0.1.
double Passi(double v, int n) {
  // At most one of the two loops runs, since the first leaves n at 0. The steps are added one by
  // one because each sum is rounded to a double: v + n * 0.1 could end in different last bits from
  // the value reached by n presses.
  for (; n > 0; --n) v = v + ambivolta::kPasso;
  for (; n < 0; ++n) v = v - ambivolta::kPasso;
  return v;
}

// n presses of the button.
QStringList Premi(const char* tasto, int n) {
  // The result is a list of actions for Esegui, ready to be appended to typed ones: Premi("BtE1p",
  // 2) gives "BtE1p", "BtE1p".
  QStringList azioni;
  for (int i = 0; i < n; ++i) azioni << QString::fromLatin1(tasto);
  return azioni;
}

// Builds 2^20 = 1048576 digits that repeat 1 to 9 and then puts cifra in front, so '9' gives
// 92345678912 and so on. With a nonzero first digit the number is far beyond the double range, and
// the text is also a test of length.
QString Mega(QChar cifra) {
  QString s(qsizetype{1} << 20, QLatin1Char('0'));
  for (qsizetype i = 0; i < s.size(); ++i) s[i] = QChar(u'1' + static_cast<char16_t>(i % 9));
  s[0] = cifra;
  return s;
}

}  // namespace

// Qt Test calls the private slots by name: initTestCase once at the start, then limiti_data to
// fill the table, then limiti once for each row. Renaming limiti without limiti_data would
// separate the test from its rows.
class TestLimiti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void limiti_data();
  void limiti();

 private:
  // One action of a person: "E1=21474837" types the number into the
  // emptied TxE1 and presses Enter; "E1<text" pastes the text into the
  // emptied TxE1 (the way a decimal point gets in) and presses Enter;
  // "BtE1p" presses that button.
  static void Esegui(const Collaudo& b, const QStringList& azioni);
  // Every box against the model for these parameters; fuori are the boxes
  // that show "OL".
  static void Confronta(const Collaudo& b, const Parametri& p, const QStringList& fuori);
};

// An action is cut by position: two characters for the box, one for the way of entry, the rest as
// text. "E1=21474837" gives the box "TxE1", '=' and "21474837"; in "E1<-5" the minus belongs to
// the text. A failed check leaves only this function, so the caller has to ask whether the test
// has failed.
void TestLimiti::Esegui(const Collaudo& b, const QStringList& azioni) {
  for (const QString& a : azioni) {
    if (a.startsWith(QLatin1String("Bt"))) {
      b.Premi(a);
      continue;
    }
    QLineEdit* box = b.Controllo<QLineEdit>(QStringLiteral("Tx") + a.left(2));
    const QString testo = a.mid(3);
    box->setFocus(Qt::OtherFocusReason);
    // Select all and Backspace remove the old value first, so that the new text stands alone in
    // the box instead of being inserted into the old one.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    if (a.at(2) == QLatin1Char('=')) {
      Collaudo::Batti(box, testo.toStdString());
    } else {
      QGuiApplication::clipboard()->setText(testo);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      // Checked before Enter, while the box should still hold the raw text; afterwards Confronta
      // expects the model's text, such as "OL". A QLineEdit cuts its text at maxLength, 32767
      // characters by default, so a megabyte passes here only if the box admits it whole.
      QVERIFY(box->text() == testo);  // no megabyte in the log
    }
    QTest::keyClick(box, Qt::Key_Return);
  }
}

// Works in two stages: the model's out-of-range boxes against the handwritten list, then the
// window against the model. The first stage keeps a row from passing merely because model and
// window share the same mistake about which boxes are concerned.
void TestLimiti::Confronta(const Collaudo& b, const Parametri& p, const QStringList& fuori) {
  ambivolta::Circuito c{};
  c.E1 = p[0];
  c.E2 = p[1];
  c.R1 = p[2];
  c.R2 = p[3];
  c.R3 = p[4];
  QList<ambivolta::Scrittura> attese;
  // Calcola hands over its results one at a time; they are copied into a list because both stages
  // below go through them. The texts take the separator in use, while the rows spell theirs with a
  // point, so the two agree only where that separator is a point.
  ambivolta::Calcola(c, ambivolta::SeparatoreDecimale(),
                     [&](const ambivolta::Scrittura& s) { attese << s; });
  QStringList fuoriModello;
  for (const auto& s : attese) {
    const std::string_view n = ambivolta::NomeCasella(s.casella);
    if (s.fuoriScala)
      fuoriModello << QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
  }
  // The comparison depends on order as well as content: fuori must list the boxes in the order in
  // which Calcola reports them, so "TxI1" before "TxE3" would fail.
  QVERIFY2(fuoriModello == fuori,  // the row agrees with the model
           qPrintable(QStringLiteral("the model shows OL in: ") + fuoriModello.join(u' ')));

  for (const auto& s : attese) {
    const QLineEdit* box = b.Casella(s.casella);
    // The cut hides no difference as long as the expected text is shorter than 40 characters: a
    // longer text in the box still leaves 40 characters, which cannot equal it.
    QCOMPARE(box->text().left(40), QString::fromStdString(s.testo));  // no megabyte in the log
    // A box on which the property was never set gives an invalid QVariant, which reads as false
    // here.
    QCOMPARE(box->property("fuoriScala").toBool(), s.fuoriScala);
  }
}

namespace {

// The rows fill this with designated initializers, which must follow the order of the declaration.
// A new field also needs a column in limiti_data, a value in Aggiungi and a QFETCH in limiti.
struct Riga {
  const char* nome;
  QStringList azioni;
  Parametri parametri;  // after the actions
  QStringList fuori;    // the boxes that show "OL", in refresh order
  const char* casella;  // the box the row is about
  const char* testo;    // and its text
  QStringList ritorno;  // the way back
  Parametri parametriRitorno;
};

// The values go into the columns by position, so this order must be the order of the addColumn
// calls in limiti_data.
void Aggiungi(const Riga& r) {
  QTest::newRow(r.nome) << r.azioni << r.parametri << r.fuori << QString::fromLatin1(r.casella)
                        << QString::fromLatin1(r.testo) << r.ritorno << r.parametriRitorno;
}

}  // namespace

void TestLimiti::limiti_data() {
  QTest::addColumn<QStringList>("azioni");
  QTest::addColumn<Parametri>("parametri");
  QTest::addColumn<QStringList>("fuori");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QStringList>("ritorno");
  QTest::addColumn<Parametri>("parametriRitorno");

  // The four computed boxes in refresh order, to be appended after "TxE1". The rows for R1 and R3
  // write their lists out, because the resistances come between "TxE3" and the currents.
  const QStringList risultati = {"TxE3", "TxI1", "TxI2", "TxI3"};
  // The largest whole number inside the limit on both sides, which matters because the keys type
  // no point: 21474837 is already beyond, and the fractions in between are reached by stepping or
  // pasting.
  const double e = 21474836;
  const Parametri& ini = kIniziali;

  // Typed and stepped parameters beyond the display limit; the results stay
  // inside it.
  Aggiungi({.nome = "E1 typed 21474837: E1 alone beyond",
            .azioni = {"E1=21474837"},
            .parametri = Con(ini, 0, 21474837),
            .fuori = {"TxE1"},
            .casella = "TxE3",
            .testo = "10226160.48",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  // The way back stops at -21474836, the last whole number inside the limit, rather than at the
  // initial value, so the box must recover right at the edge.
  Aggiungi({.nome = "E1 typed -21474837: E1 alone beyond",
            .azioni = {"E1=-21474837"},
            .parametri = Con(ini, 0, -21474837),
            .fuori = {"TxE1"},
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = {"E1=-21474836"},
            .parametriRitorno = Con(ini, 0, -e)});
  Aggiungi({.nome = "E1 typed 21474836, one +: shown 21474836.1",
            .azioni = QStringList{"E1=21474836"} << Premi("BtE1p", 1),
            .parametri = Con(ini, 0, Passi(e, 1)),
            .fuori = {},
            .casella = "TxE1",
            .testo = "21474836.1",
            .ritorno = Premi("BtE1m", 1),
            .parametriRitorno = Con(ini, 0, Passi(Passi(e, 1), -1))});
  Aggiungi({.nome = "E1 stepped to 21474836.4: still shown",
            .azioni = QStringList{"E1=21474836"} << Premi("BtE1p", 4),
            .parametri = Con(ini, 0, Passi(e, 4)),
            .fuori = {},
            .casella = "TxE1",
            .testo = "21474836.4",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  // With steps of 0.1 the limit of .47 falls between the fourth press (.4) and the fifth (.5), so
  // one press back is enough to bring the value text back.
  Aggiungi({.nome = "E1 stepped to 21474836.5: beyond",
            .azioni = QStringList{"E1=21474836"} << Premi("BtE1p", 5),
            .parametri = Con(ini, 0, Passi(e, 5)),
            .fuori = {"TxE1"},
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = Premi("BtE1m", 1),
            .parametriRitorno = Con(ini, 0, Passi(Passi(e, 5), -1))});
  Aggiungi({.nome = "E2 stepped to -21474836.5: beyond",
            .azioni = QStringList{"E2=-21474836"} << Premi("BtE2m", 5),
            .parametri = Con(ini, 1, Passi(-e, -5)),
            .fuori = {"TxE2"},
            .casella = "TxE2",
            .testo = "OL",
            .ritorno = Premi("BtE2p", 1),
            .parametriRitorno = Con(ini, 1, Passi(Passi(-e, -5), 1))});
  // With R3 this large, I3 is about 100 / 21474836.5 = 0.0000047, which is 0 at two decimals. A
  // parameter that shows "OL" still takes part in the calculation with its real value.
  Aggiungi({.nome = "R3 stepped to 21474836.5: R3 beyond, the currents 0",
            .azioni = QStringList{"R3=21474836"} << Premi("BtR3p", 5),
            .parametri = Con(ini, 4, Passi(e, 5)),
            .fuori = {"TxR3"},
            .casella = "TxI3",
            .testo = "0",
            .ritorno = Premi("BtR3m", 1),
            .parametriRitorno = Con(ini, 4, Passi(Passi(e, 5), -1))});
  // E3 is (21474837/2 + 21474837/2) / (1/2 + 1/2 + 1/20) = 21474837 / 1.05 = 20452225.71, inside
  // the limit although both sources are beyond it.
  Aggiungi({.nome = "E1 and E2 typed 21474837: E3 stays inside",
            .azioni = {"E1=21474837", "E2=21474837"},
            .parametri = Con(Con(ini, 0, 21474837), 1, 21474837),
            .fuori = {"TxE1", "TxE2"},
            .casella = "TxE3",
            .testo = "20452225.71",
            .ritorno = {"E1=100", "E2=100"},
            .parametriRitorno = ini});

  // The edges of the display limit, by pasting: the keys type no point.
  Aggiungi({.nome = "E1 pasted 21474836.47: the largest shown",
            .azioni = {"E1<21474836.47"},
            .parametri = Con(ini, 0, 21474836.47),
            .fuori = {},
            .casella = "TxE1",
            .testo = "21474836.47",
            .ritorno = Premi("BtE1m", 1),
            .parametriRitorno = Con(ini, 0, Passi(21474836.47, -1))});
  Aggiungi({.nome = "E1 pasted 21474836.48: beyond",
            .azioni = {"E1<21474836.48"},
            .parametri = Con(ini, 0, 21474836.48),
            .fuori = {"TxE1"},
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = Premi("BtE1m", 1),
            .parametriRitorno = Con(ini, 0, Passi(21474836.48, -1))});
  // In hundredths this is 2147483647.5, a tie that goes to the even 2147483648, one more than the
  // positive side can show. The row for -21474836.485 is the counterpart: 2147483648.5 goes to the
  // same even number, which the negative side still shows.
  Aggiungi({.nome = "E1 pasted 21474836.475: beyond, not rounded down to .47",
            .azioni = {"E1<21474836.475"},
            .parametri = Con(ini, 0, 21474836.475),
            .fuori = {"TxE1"},
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = {"E1=0"},
            .parametriRitorno = Con(ini, 0, 0)});
  Aggiungi({.nome = "E1 pasted -21474836.48: the lowest shown",
            .azioni = {"E1<-21474836.48"},
            .parametri = Con(ini, 0, -21474836.48),
            .fuori = {},
            .casella = "TxE1",
            .testo = "-21474836.48",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "E1 pasted -21474836.485: the tie at the edge rounds to even, shown",
            .azioni = {"E1<-21474836.485"},
            .parametri = Con(ini, 0, -21474836.485),
            .fuori = {},
            .casella = "TxE1",
            .testo = "-21474836.48",
            .ritorno = Premi("BtE1p", 1),
            .parametriRitorno = Con(ini, 0, Passi(-21474836.485, 1))});
  Aggiungi({.nome = "E1 pasted -21474836.49: beyond",
            .azioni = {"E1<-21474836.49"},
            .parametri = Con(ini, 0, -21474836.49),
            .fuori = {"TxE1"},
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = Premi("BtE1p", 1),
            .parametriRitorno = Con(ini, 0, Passi(-21474836.49, 1))});

  // The double range: finite but far beyond the display limit, then
  // infinite, then not a number.
  const QString cento = QStringLiteral("1") + QString(308, QLatin1Char('0'));  // 1e308
  // Both numbers have 309 digits, but DBL_MAX is about 1.8e308: 1e308 stays finite and 2e308
  // becomes infinite.
  const QString oltre = QStringLiteral("2") + QString(308, QLatin1Char('0'));  // beyond DBL_MAX
  // The row that uses this appends "7", for 2 + 1048573 + 1 = 2^20 characters in all. The value,
  // 7e-1048574, is far below the smallest positive double and so reads as 0.
  const QString zeri = QStringLiteral("0.") + QString((qsizetype{1} << 20) - 3, QLatin1Char('0'));
  Aggiungi({.nome = "E1 pasted 1e308 in full: finite, every result beyond",
            .azioni = {"E1<" + cento},
            .parametri = Con(ini, 0, 1e308),
            .fuori = QStringList{"TxE1"} << risultati,
            .casella = "TxE2",
            .testo = "100",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "E1 pasted 2e308 in full: infinite",
            .azioni = {"E1<" + oltre},
            .parametri = Con(ini, 0, kInf),
            .fuori = QStringList{"TxE1"} << risultati,
            .casella = "TxE1",
            .testo = "OL",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "E1 a megabyte of digits: infinite, the results no number",
            .azioni = {"E1<" + Mega(u'9')},
            .parametri = Con(ini, 0, kInf),
            .fuori = QStringList{"TxE1"} << risultati,
            .casella = "TxE3",
            .testo = "OL",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "E1 minus a megabyte of digits: minus infinite",
            .azioni = {"E1<-" + Mega(u'9')},
            .parametri = Con(ini, 0, -kInf),
            .fuori = QStringList{"TxE1"} << risultati,
            .casella = "TxI2",
            .testo = "OL",
            .ritorno = {"E1=100"},
            .parametriRitorno = ini});
  // An infinite R1 is not treated as an open branch, which would leave finite results: E3 and the
  // three currents all show "OL", while E1 and E2 keep their texts.
  Aggiungi({.nome = "R1 a megabyte of digits: infinite",
            .azioni = {"R1<" + Mega(u'9')},
            .parametri = Con(ini, 2, kInf),
            .fuori = {"TxE3", "TxR1", "TxI1", "TxI2", "TxI3"},
            .casella = "TxE1",
            .testo = "100",
            .ritorno = {"R1=2"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "R3 a megabyte of digits: I3 0, the other results no number",
            .azioni = {"R3<" + Mega(u'9')},
            .parametri = Con(ini, 4, kInf),
            .fuori = {"TxE3", "TxR3", "TxI1", "TxI2"},
            .casella = "TxI3",
            .testo = "0",
            .ritorno = {"R3=20"},
            .parametriRitorno = ini});
  Aggiungi({.nome = "R1 a megabyte of zeros after the point: 0, raised to 0.1",
            .azioni = {"R1<" + zeri + "7"},
            .parametri = Con(ini, 2, 0.1),
            .fuori = {},
            .casella = "TxR1",
            .testo = "0.1",
            .ritorno = {"R1=2"},
            .parametriRitorno = ini});

  // Currents beyond the limit from parameters inside it.
  const Parametri opposti = {e, -e, 0.1, 0.1, 20};
  const Parametri uguali = {e, e, 0.1, 0.1, 0.1};
  // The zeros typed for R1 and R2 are expected as 0.1. The sources cancel out, so E3 is 0 and I1
  // is 21474836 / 0.1 = 214748360, ten times the limit. The way back resets only the sources, so
  // both resistances stay at 0.1.
  Aggiungi({.nome = "E1 21474836, E2 -21474836, R1 and R2 typed 0: I1 and I2 beyond",
            .azioni = {"E1=21474836", "E2=-21474836", "R1=0", "R2=0"},
            .parametri = opposti,
            .fuori = {"TxI1", "TxI2"},
            .casella = "TxE2",
            .testo = "-21474836",
            .ritorno = {"E1=100", "E2=100"},
            .parametriRitorno = {100, 100, 0.1, 0.1, 20}});
  // With three equal resistances E3 is two thirds of 21474836, or 14316557.33, and the remaining
  // third over 0.1 gives about 71582787 for I1 and I2. R3 back at 20 brings E3 close to the
  // sources, which puts all three currents inside the limit again.
  Aggiungi({.nome = "E1 and E2 21474836, every resistance typed 0: the three currents beyond",
            .azioni = {"E1=21474836", "E2=21474836", "R1=0", "R2=0", "R3=0"},
            .parametri = uguali,
            .fuori = {"TxI1", "TxI2", "TxI3"},
            .casella = "TxE3",
            .testo = "14316557.33",
            .ritorno = {"R3=20"},
            .parametriRitorno = Con(uguali, 4, 20)});
  // From 20 down to 0.1 takes 199 presses of 0.1; the other 11 would carry R3 below zero if it did
  // not stop at its floor.
  Aggiungi(
      {.nome = "the same with R3 stepped down to its floor",
       .azioni = QStringList{"E1=21474836", "E2=21474836", "R1=0", "R2=0"} << Premi("BtR3m", 210),
       .parametri = uguali,
       .fuori = {"TxI1", "TxI2", "TxI3"},
       .casella = "TxR3",
       .testo = "0.1",
       .ritorno = {"R3=20"},
       .parametriRitorno = Con(uguali, 4, 20)});
}

void TestLimiti::limiti() {
  QFETCH(QStringList, azioni);
  QFETCH(Parametri, parametri);
  QFETCH(QStringList, fuori);
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  QFETCH(QStringList, ritorno);
  QFETCH(Parametri, parametriRitorno);

  // Each row opens its own window, so it starts from kIniziali whatever the row before it did.
  Collaudo b;
  QVERIFY(b.Pronta());
  Esegui(b, azioni);
  // QVERIFY and QCOMPARE inside a helper return from the helper only. Without this question the
  // row would go on with a window in an unknown state and report errors that merely follow from
  // the first.
  if (QTest::currentTestFailed()) return;
  Confronta(b, parametri, fuori);
  if (QTest::currentTestFailed()) return;
  // The text is written by hand in the row, so this holds the value itself to something other than
  // the model.
  QCOMPARE(b.Controllo<QLineEdit>(casella)->text(), testo);

  // Continues in the same window, so parametriRitorno must include whatever the first actions
  // changed and the way back leaves alone. The empty list below demands that no box shows "OL" any
  // more.
  Esegui(b, ritorno);
  if (QTest::currentTestFailed()) return;
  Confronta(b, parametriRitorno, {});
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it has to be
// included here, after the class; without it the test would not link.
QTEST_MAIN(TestLimiti)
#include "tst_limiti.moc"
