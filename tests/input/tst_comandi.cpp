// Step buttons and key handlers, driven through a window without widgets.
//
// Each row is a sequence of actions and checks, separated by blanks, run
// from the start state (start values stored, Calcola run once, its run not
// counted):
//   E1 E2 R1 R2 R3   focus that input box (typing goes to its end)
//   t50              type the characters "5", "0", one key press each
//   k-1              a key press with the raw code -1
//   BS  CR           Backspace (8), Enter (13)
//   sel              select the whole text: the next character typed
//                    replaces it, as a box does
//   =100  =          the box's own editing (pasting over the whole text)
//                    leaves the text "100", or the empty text, without any
//                    key press
// A key that the box takes (a character, a Backspace that deletes) and the
// box's own editing are edits: the box's change handler runs after them, as
// the window runs it after every change of a box's text that it did not
// write.
//   +E1  -R3         a press of BtE1p, of BtR3m
//   X*N              any action above, N times
//   ?E1=100.1        the stored E1 is, bit for bit, the double read from
//                    "100.1" (any of the nine quantities)
//   ?TxE1=100,1      the text of box TxE1
//   ?calcoli=1       Calcola has run once since the start
// After every action, R1, R2 and R3 must be at least 0.1.
#include <QtTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "input/comandi.h"
#include "model/calcola.h"
#include "model/circuito.h"
#include "model/lettura_numero.h"
#include "sostegno/finestra_finta.h"

using namespace ambivolta;
using ambivolta::sostegno::FinestraFinta;

namespace {

// "E1" -> TxE1, ... "I3" -> TxI3.
std::optional<Casella> DaSimbolo(QStringView simbolo) {
  for (const Casella casella : kOrdineAggiornamento)
    if (QLatin1String(Simbolo(casella)) == simbolo) return casella;
  return std::nullopt;
}

QString Mostra(double x) { return QString::number(x, 'g', 17); }

constexpr std::size_t kTutto = std::numeric_limits<std::size_t>::max();

struct Prova {
  Circuito c;
  FinestraFinta f;
  Comandi comandi;
  Casella fuoco = Casella::TxE1;
  int calcoliAllAvvio = 0;

  explicit Prova(const std::string& separatore) : f(c, separatore), comandi(c, f) {
    ImpostaValoriIniziali(c);
    f.Calcola();
    calcoliAllAvvio = f.Calcoli();
  }

  int Calcoli() const { return f.Calcoli() - calcoliAllAvvio; }

  // A key press in the box with the focus: the key handler first, then the
  // box takes the code as the handler left it, then, if that edited the
  // text, the change handler.
  void Tasto(std::int16_t codice) {
    std::int16_t KeyAscii = codice;
    comandi.KeyPress(fuoco, KeyAscii);
    if (f.Ricevi(fuoco, KeyAscii)) comandi.Change(fuoco);
  }

  bool ResistenzeAlPavimento() const {
    // Written so that NaN fails too.
    return c.R1 >= kPavimento && c.R2 >= kPavimento && c.R3 >= kPavimento;
  }

  // One action; false with a message in *errore if the token is unknown.
  bool Azione(const QString& t, QString* errore) {
    if (t.startsWith('=')) {
      f.Seleziona(fuoco, 0, kTutto);
      f.Incolla(fuoco, t.mid(1).toStdString());
      comandi.Change(fuoco);
    } else if (t == "sel") {
      f.Seleziona(fuoco, 0, kTutto);
    } else if (t == "BS") {
      Tasto(8);
    } else if (t == "CR") {
      Tasto(13);
    } else if (t.startsWith('t') && t.size() > 1) {
      for (const QChar ch : t.mid(1)) Tasto(static_cast<std::int16_t>(ch.unicode()));
    } else if (t.startsWith('k') && t.size() > 1) {
      bool ok = false;
      const int codice = t.mid(1).toInt(&ok);
      if (!ok || codice < INT16_MIN || codice > INT16_MAX) return *errore = "bad code", false;
      Tasto(static_cast<std::int16_t>(codice));
    } else if (const auto box = DaSimbolo(t); box && Ingresso(*box)) {
      fuoco = *box;
      f.Seleziona(fuoco, kTutto, kTutto);  // typing goes to the end
    } else if (const auto passo = DaSimbolo(t.mid(1));
               (t.startsWith('+') || t.startsWith('-')) && passo && Ingresso(*passo)) {
      comandi.Passo(*passo, t.startsWith('+'));
    } else {
      return *errore = "unknown action", false;
    }
    return true;
  }

  // One check; false with a message in *errore when it does not hold.
  bool Verifica(const QString& t, QString* errore) {
    const qsizetype uguale = t.indexOf('=');
    if (uguale < 0) return *errore = "check without =", false;
    const QString nome = t.mid(1, uguale - 1);
    const QString atteso = t.mid(uguale + 1);
    if (nome == "calcoli") {
      *errore = QString("Calcola ran %1 times").arg(Calcoli());
      return QString::number(Calcoli()) == atteso;
    }
    if (nome.startsWith("Tx")) {
      const auto box = DaSimbolo(nome.mid(2));
      if (!box) return *errore = "unknown box", false;
      const QString testo = QString::fromStdString(f.Testo(*box));
      *errore = QString("text \"%1\"").arg(testo.size() > 40 ? testo.left(40) + "..." : testo);
      return testo == atteso;
    }
    const auto box = DaSimbolo(nome);
    if (!box) return *errore = "unknown quantity", false;
    const QByteArray a = atteso.toLatin1();
    double x = 0;
    const auto r = std::from_chars(a.data(), a.data() + a.size(), x);
    if (r.ec != std::errc() || r.ptr != a.data() + a.size()) return *errore = "bad number", false;
    const double v = Quantita(c, *box);
    *errore = QString("stored %1").arg(Mostra(v));
    return std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(x);
  }

  void Esegui(const QString& sequenza) {
    const QStringList token = sequenza.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < token.size(); ++i) {
      QString t = token[i];
      QString errore;
      const QString dove = QString("step %1 \"%2\": ").arg(i + 1).arg(t);
      if (t.startsWith('?')) {
        QVERIFY2(Verifica(t, &errore), qPrintable(dove + errore));
        continue;
      }
      int volte = 1;
      if (const qsizetype stella = t.lastIndexOf('*'); stella > 0 && stella + 1 < t.size()) {
        bool ok = false;
        volte = t.mid(stella + 1).toInt(&ok);
        QVERIFY2(ok && volte > 0, qPrintable(dove + "bad repeat"));
        t.truncate(stella);
      }
      for (int n = 0; n < volte; ++n) {
        QVERIFY2(Azione(t, &errore), qPrintable(dove + errore));
        QVERIFY2(ResistenzeAlPavimento(),
                 qPrintable(dove + QString("R1 %1, R2 %2, R3 %3").arg(Mostra(c.R1))
                                       .arg(Mostra(c.R2)).arg(Mostra(c.R3))));
      }
    }
  }
};

}  // namespace

class TstComandi : public QObject {
  Q_OBJECT
 private slots:
  void pulsanti_data();
  void pulsanti();
  void tasti_data();
  void tasti();
  void pavimento_data();
  void pavimento();
};

void TstComandi::pulsanti_data() {
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("sequenza");

  // R1 from its start value 2 down to the floor and below it.
  QTest::newRow("R1 down 1") << "." << "-R1 ?R1=1.9 ?TxR1=1.9 ?calcoli=1";
  QTest::newRow("R1 down 2") << "." << "-R1*2 ?R1=1.7999999999999998 ?TxR1=1.8 ?calcoli=2";
  QTest::newRow("R1 down 10") << "." << "-R1*10 ?R1=0.9999999999999992 ?TxR1=1";
  QTest::newRow("R1 down 18") << "." << "-R1*18 ?R1=0.19999999999999937 ?TxR1=0.2";
  QTest::newRow("R1 down 19: just below the floor, raised")
      << "." << "-R1*19 ?R1=0.1 ?TxR1=0.1 ?calcoli=19";
  QTest::newRow("R1 down 20 and on: stays, solves, changes no box")
      << "." << "-R1*20 ?R1=0.1 ?TxR1=0.1 ?TxI3=4.98 -R1*30 ?R1=0.1 ?TxR1=0.1 ?TxI3=4.98 "
                "?calcoli=50";
  // From the floor up: nineteen down and nineteen up miss 2.
  QTest::newRow("R1 floor up 1") << "." << "-R1*19 +R1 ?R1=0.2 ?TxR1=0.2";
  QTest::newRow("R1 floor up 2") << "." << "-R1*19 +R1*2 ?R1=0.30000000000000004 ?TxR1=0.3";
  QTest::newRow("R1 floor up 19") << "." << "-R1*19 +R1*19 ?R1=2.0000000000000004 ?TxR1=2";
  // R1 typed as 1: just above the floor after nine, raised at the tenth.
  QTest::newRow("R1 typed 1, down 9")
      << "." << "R1 = t1 CR ?R1=1 -R1*9 ?R1=0.10000000000000014 ?TxR1=0.1";
  QTest::newRow("R1 typed 1, down 10") << "." << "R1 = t1 CR -R1*10 ?R1=0.1 ?TxR1=0.1";
  QTest::newRow("R2 and R3 have the floor too")
      << "." << "-R2*25 ?R2=0.1 ?TxR2=0.1 -R3*250 ?R3=0.1 ?TxR3=0.1 ?TxE3=51.22";

  QTest::newRow("E1 up 1") << "." << "+E1 ?E1=100.1 ?TxE1=100.1 ?TxE3=95.29";
  QTest::newRow("E1 up 2") << "." << "+E1*2 ?E1=100.19999999999999 ?TxE1=100.2";
  QTest::newRow("E1 up 3") << "." << "+E1*3 ?E1=100.29999999999998 ?TxE1=100.3";
  QTest::newRow("E1 up 1, comma") << "," << "+E1 ?E1=100.1 ?TxE1=100,1 ?TxE3=95,29";
  QTest::newRow("E1 has no floor") << "." << "E1 = t0 CR ?E1=0 -E1 ?E1=-0.1 ?TxE1=-0.1";
  QTest::newRow("E1 0, up 3, down 3: not 0, shown 0")
      << "." << "E1 = t0 CR +E1*3 -E1*3 ?E1=2.7755575615628914e-17 ?TxE1=0";
  QTest::newRow("E2 down to negative") << "." << "-E2*1001 ?TxE2=-0.1 ?TxE3=47.57";
  QTest::newRow("E2 up") << "." << "+E2 ?E2=100.1 ?TxE2=100.1";

  // Typing left without Enter is what the next solve uses, and shows.
  QTest::newRow("typing left without Enter counts at another box's press")
      << "." << "E1 =123 R3 =7 +E2 ?TxE1=123 ?TxR3=7 ?E1=123 ?R3=7 ?TxE3=97.61";
}

void TstComandi::pulsanti() {
  QFETCH(QString, separatore);
  QFETCH(QString, sequenza);
  Prova(separatore.toStdString()).Esegui(sequenza);
}

void TstComandi::tasti_data() {
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("sequenza");

  const QString e2a50 = "E2 BS ?E2=10 BS ?E2=1 BS ?E2=0 t5 ?E2=5 t0 ?E2=50 ?TxE2=50 ";
  QTest::newRow("E2 100 to 50, the parameter follows every key, Enter solves")
      << "." << e2a50 + "?calcoli=0 ?TxE3=95.24 CR ?E2=50 ?calcoli=1 "
                        "?TxE2=50 ?TxE3=71.43 ?TxI1=14.29 ?TxI2=-10.71 ?TxI3=3.57";
  QTest::newRow("E2 typed 50 without Enter, then +: 50.1")
      << "." << e2a50 + "+E2 ?E2=50.1 ?TxE2=50.1 ?calcoli=1";
  QTest::newRow("E2 typed 50, then a letter: nothing read, nothing solved")
      << "." << e2a50 + "ta ?E2=50 ?TxE2=50 ?calcoli=0 ?TxE3=95.24 +E2 ?TxE2=50.1";
  QTest::newRow("R3 typed 25 without Enter, then + of E1: R3 is 25")
      << "." << "R3 = t25 ?R3=25 +E1 ?TxR3=25 ?R3=25 ?TxE1=100.1 ?TxE3=96.2";
  QTest::newRow("R1 emptied: the floor at once; 5 gives 5, then + 5.1")
      << "." << "R1 = ?R1=0.1 t5 ?R1=5 ?TxR1=5 +R1 ?R1=5.1 ?TxR1=5.1";
  QTest::newRow("R1 emptied, 0, Enter") << "." << "R1 = t0 ?R1=0.1 CR ?R1=0.1 ?TxR1=0.1";
  QTest::newRow("E1 emptied, -, 5, Enter (a lone - reads as 0)")
      << "." << "E1 = ?E1=0 t- ?E1=0 ?TxE1=- t5 ?E1=-5 ?TxE1=-5 CR ?E1=-5 ?TxE1=-5";
  QTest::newRow("E2 takes - too") << "." << "E2 = t-7 CR ?E2=-7 ?TxE2=-7";
  QTest::newRow("- in R3: discarded, R3 unchanged")
      << "." << "R3 =7 ?R3=7 t- ?R3=7 ?TxR3=7 ?calcoli=0";
  QTest::newRow("- in R1 and R2: discarded") << "." << "R1 t- ?TxR1=2 R2 t- ?TxR2=2 CR ?R2=2";
  QTest::newRow("point and comma: discarded, nothing read, no solving")
      << "." << "E1 =12 t. ?E1=12 ?TxE1=12 t, ?E1=12 ?TxE1=12 R2 =3 t.,. ?R2=3 ?TxR2=3 "
                "?calcoli=0";
  QTest::newRow("12% reads 12, Enter") << "." << "E1 = t12% ?E1=12 ?TxE1=12% CR ?E1=12 ?TxE1=12";
  QTest::newRow("the four others pass: 7&'( Enter")
      << "." << "E1 = t7&'( ?E1=7 ?TxE1=7&'( CR ?E1=7 ?TxE1=7";
  QTest::newRow("(5 in R2: floor") << "." << "R2 = t( ?R2=0.1 t5 ?R2=0.1 CR ?R2=0.1 ?TxR2=0.1";
  QTest::newRow("(5 in E2: 0") << "." << "E2 = t(5 ?E2=0 CR ?TxE2=0";
  QTest::newRow("007 Enter") << "." << "E1 = t007 ?E1=7 CR ?E1=7 ?TxE1=7";
  QTest::newRow("selection replaced by 7")
      << "." << "E1 sel t7 ?E1=7 ?TxE1=7 CR ?E1=7 ?TxE1=7";
  QTest::newRow("selection replaced by 7, then +: 7.1")
      << "." << "E1 sel t7 +E1 ?E1=7.1 ?TxE1=7.1";
  QTest::newRow("ten presses down, Enter in the unchanged box keeps the drift")
      << "." << "-R1*10 ?R1=0.9999999999999992 ?TxR1=1 R1 CR ?R1=0.9999999999999992 ?TxR1=1";
  QTest::newRow("ten presses down, a filtered key and Enter keep the drift")
      << "." << "-R1*10 R1 ta k0 CR ?R1=0.9999999999999992 ?calcoli=11";
  QTest::newRow("ten presses down, a digit and Backspace: R1 reads 1")
      << "." << "-R1*10 R1 t5 ?R1=15 BS ?R1=1 ?TxR1=1";
  QTest::newRow("comma: Enter in an unchanged 100,1 keeps 100.1")
      << "," << "+E1 ?TxE1=100,1 E1 CR ?E1=100.1 ?TxE1=100,1 ?calcoli=2";
  QTest::newRow("point: Enter in an unchanged 100.1 keeps 100.1")
      << "." << "+E1 ?TxE1=100.1 E1 CR ?E1=100.1 ?TxE1=100.1";
  QTest::newRow("comma: 0,5 stays through a filtered key, a 5 at its end gives 0.55")
      << "," << "R1 = t1 CR -R1*5 ?TxR1=0,5 ?R1=0.5000000000000001 ta ?R1=0.5000000000000001 "
                "?calcoli=6 ?TxR1=0,5 t5 ?R1=0.55 ?TxR1=0,55 CR ?R1=0.55 ?TxR1=0,55";
  QTest::newRow("comma: 100,1 with its last digit deleted reads 100")
      << "," << "+E1 E1 BS ?E1=100 ?TxE1=100, t7 ?E1=100.7 CR ?TxE1=100,7";
  QTest::newRow("two Enters: nothing read, solved twice")
      << "." << "E1 =007 ?E1=7 CR ?TxE1=7 CR ?E1=7 ?TxE1=7 ?calcoli=2";
  QTest::newRow("21474837 Enter: beyond the display limit, and kept through Enter")
      << "." << "E1 = t21474837 ?E1=21474837 CR ?E1=21474837 ?TxE1=OL ?TxE3=10226160.48 CR "
                "?E1=21474837 ?TxE1=OL ?calcoli=2 +E2 ?E1=21474837 ?TxE1=OL";
  QTest::newRow("a key typed into OL reads the new text")
      << "." << "E1 = t21474837 CR ?TxE1=OL t5 ?E1=0 ?TxE1=OL5";
  QTest::newRow("Enter in another box solves with the typing left")
      << "." << "E1 =5 t0 ?E1=50 R2 CR ?E1=50 ?TxE1=50 ?TxR2=2";
  QTest::newRow("codes no filter passes: discarded, nothing read")
      << "." << "E2 =42 k0 k-1 k-32768 k32767 k255 k233 k127 k32 k304 ?E2=42 ?TxE2=42 ?calcoli=0";
  QTest::newRow("Backspace on an empty box: no edit")
      << "." << "R3 = ?R3=0.1 BS ?R3=0.1 ?TxR3= t9 ?R3=9 CR ?R3=9";

  // Pasted texts count at once, with either separator where it is the comma.
  QTest::newRow("a paste counts without a key") << "." << "R1 =2.5 ?R1=2.5 +R1 ?TxR1=2.6";
  QTest::newRow("point: 2,5 pasted reads 2") << "." << "R1 =2,5 ?R1=2 +R1 ?TxR1=2.1";
  QTest::newRow("comma: 2,5 pasted reads 2.5") << "," << "R1 =2,5 ?R1=2.5 +R1 ?TxR1=2,6";
  QTest::newRow("comma: 2.5 pasted reads 2.5") << "," << "R1 =2.5 ?R1=2.5 +R1 ?TxR1=2,6";
  QTest::newRow("comma: 1,2.3 and 1.2,3 stop at the second separator")
      << "," << "E1 =1,2.3 ?E1=1.2 =1.2,3 ?E1=1.2 =1,,5 ?E1=1";
  QTest::newRow("a separator of two bytes, matched whole")
      << "\xD9\xAB" << "E1 =3\xD9\xAB" "25 ?E1=3.25 =3\xD9" "25 ?E1=3 =3.5 ?E1=3.5 +E1 "
                        "?TxE1=3\xD9\xAB" "6";
}

void TstComandi::tasti() {
  QFETCH(QString, separatore);
  QFETCH(QString, sequenza);
  Prova(separatore.toStdString()).Esegui(sequenza);
}

// A resistance box given any text by the toolkit's own editing holds the
// floored reading of that text at once, and never less than 0.1 whatever
// key follows: a key that leaves the text as it is leaves the resistance
// too, one that edits it reads the new text.
void TstComandi::pavimento_data() {
  QTest::addColumn<QString>("separatore");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<double>("letto");
  const double inf = std::numeric_limits<double>::infinity();

  QTest::newRow("empty") << "." << "" << 0.1;
  QTest::newRow("-5") << "." << "-5" << 0.1;
  QTest::newRow("-0") << "." << "-0" << 0.1;
  QTest::newRow("0.05") << "." << "0.05" << 0.1;
  QTest::newRow("0.09999999999999999") << "." << "0.09999999999999999" << 0.1;
  QTest::newRow("0.1") << "." << "0.1" << 0.1;
  QTest::newRow("0.1000000000000001") << "." << "0.1000000000000001" << 0.1000000000000001;
  QTest::newRow("nan") << "." << "nan" << 0.1;
  QTest::newRow("inf") << "." << "inf" << 0.1;
  QTest::newRow("1e-9 reads as 1") << "." << "1e-9" << 1.0;
  QTest::newRow("0.000000001") << "." << "0.000000001" << 0.1;
  QTest::newRow("point: 0,5") << "." << "0,5" << 0.1;
  QTest::newRow("comma: 0,5") << "," << "0,5" << 0.5;
  QTest::newRow("comma: 0,05") << "," << "0,05" << 0.1;
  QTest::newRow("comma: 0.05") << "," << "0.05" << 0.1;
  QTest::newRow("comma: -0,5") << "," << "-0,5" << 0.1;
  QTest::newRow("a megabyte of zeros") << "." << QString(1 << 20, '0') << 0.1;
  QTest::newRow("0. a megabyte of zeros 1: underflow")
      << "." << "0." + QString(1 << 20, '0') + "1" << 0.1;
  QTest::newRow("comma: 0, a megabyte of zeros 1: underflow")
      << "," << "0," + QString(1 << 20, '0') + "1" << 0.1;
  QTest::newRow("-1 and 400 zeros: minus infinity") << "." << "-1" + QString(400, '0') << 0.1;
  QTest::newRow("1 and 400 zeros: infinity, not below") << "." << "1" + QString(400, '0') << inf;
}

void TstComandi::pavimento() {
  QFETCH(QString, separatore);
  QFETCH(QString, testo);
  QFETCH(double, letto);
  const char* const nomi[] = {"R1", "R2", "R3"};
  const std::int16_t tasti[] = {'5', 'a', '-', '.', 8, 0, -1, 13};
  const auto stessi = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  for (const char* nome : nomi) {
    Prova incollato(separatore.toStdString());
    incollato.Esegui(QString("%1 =%2").arg(nome, testo));
    const double r0 = Quantita(incollato.c, incollato.fuoco);
    QVERIFY2(stessi(r0, letto), qPrintable(QString("%1: read ").arg(nome) + Mostra(r0)));
    for (const std::int16_t tasto : tasti) {
      Prova b(separatore.toStdString());
      b.Esegui(QString("%1 =%2").arg(nome, testo));
      const std::string prima = b.f.Testo(b.fuoco);
      b.Tasto(tasto);
      const std::string dopo = b.f.Testo(b.fuoco);
      double atteso = letto;
      if (dopo != prima && tasto != 13) {
        atteso = LeggiNumero(dopo, separatore.toStdString());
        if (!(atteso >= kPavimento)) atteso = kPavimento;
      }
      const double r = Quantita(b.c, b.fuoco);
      const QString dove = QString("%1, key %2").arg(nome).arg(tasto);
      QVERIFY2(stessi(r, atteso), qPrintable(dove + ": read " + Mostra(r)));
      QVERIFY2(r >= kPavimento, qPrintable(dove));
      if (tasto == 13 && std::isinf(r)) {
        // An infinite resistance takes the solution to NaN: the results
        // have no value text, and no resistance moves.
        QVERIFY2(std::isnan(b.c.E3), qPrintable(dove));
        QCOMPARE(b.f.Testo(Casella::TxE3), std::string("OL"));
        QCOMPARE(b.f.Testo(b.fuoco), std::string("OL"));
      }
      // The "-" button of the same resistance, from wherever the key left it.
      b.Esegui(QString("-%1*2").arg(nome));
      if (QTest::currentTestFailed()) return;
    }
  }
}

QTEST_APPLESS_MAIN(TstComandi)
#include "tst_comandi.moc"
