// Every text a person reads in the window, compared whole, character by
// character, against the text written out here: the caption of each label
// and button, the explanation in Tx, and what the tooltips and a screen
// reader say of a few circuits. The numbers in those are written with the
// decimal separator of LC_ALL, the point under C.UTF-8 and the comma under
// it_IT.UTF-8; both texts are given for each row.

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "sostegno/collaudo.h"
#include "window/qt/spiegazione.h"

using ambivolta::sostegno::Collaudo;

namespace {

// The explanation as the program holds it: 22 lines, each ended by CR LF.
const QString kSpiegazione = QStringLiteral(
    "    'si sostituisce il circuito dei due Ambivolta con il bipolo equivalente\r\n"
    "    'di cui si calcola la tensione e la resistenza equivalente\r\n"
    "    \r\n"
    "    'la corrente nella maglia dei due generatori \u00E9\r\n"
    "    Ie = (E1 - E2) / (R1 + R2)\r\n"
    "    \r\n"
    "    'la tensione sul dipolo equivalente \u00E9\r\n"
    "    Ve = E1 - R1 * Ie\r\n"
    "    \r\n"
    "    'la resistenza del dipolo equivalente cortocircuitando i generatori \u00E9\r\n"
    "    Re = (R1 * R2) / (R1 + R2)\r\n"
    "    \r\n"
    "    'si riattacco il carico R3 e si calcola:\r\n"
    "    'la corrente I3\r\n"
    "    I3 = Ve / (Re + R3)\r\n"
    "    \r\n"
    "    'la tensione sul carico E3\r\n"
    "    E3 = R3 * I3\r\n"
    "    \r\n"
    "    'le correnti I1 e I2\r\n"
    "    I1 = (E1 - E3) / R1\r\n"
    "    I2 = (E2 - E3) / R2\r\n");

QString Codice(const QString& testo, qsizetype i) {
  if (i >= testo.size()) return QStringLiteral("end of text");
  return QStringLiteral("U+%1 '%2'")
      .arg(testo[i].unicode(), 4, 16, QLatin1Char('0'))
      .arg(testo[i] == QLatin1Char('\r')   ? QStringLiteral("\\r")
           : testo[i] == QLatin1Char('\n') ? QStringLiteral("\\n")
                                           : QString(testo[i]));
}

// The line of the text that holds character i, its line end shown as
// "\r\n" or "\n".
QString Riga(const QString& testo, qsizetype i) {
  const qsizetype inizio = i == 0 ? 0 : testo.lastIndexOf(QLatin1Char('\n'), i - 1) + 1;
  qsizetype fine = testo.indexOf(QLatin1Char('\n'), i);
  fine = fine < 0 ? testo.size() : fine + 1;
  QString riga = testo.mid(inizio, fine - inizio);
  riga.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  riga.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return riga;
}

// Empty when the texts are equal; otherwise where they first differ, by
// character, line and column, what each has there, and that line of each.
QString Differenza(const QString& visto, const QString& atteso) {
  if (visto == atteso) return {};
  qsizetype i = 0;
  while (i < visto.size() && i < atteso.size() && visto[i] == atteso[i]) ++i;
  const qsizetype riga = atteso.left(i).count(QLatin1Char('\n')) + 1;
  const qsizetype colonna = i - (i == 0 ? 0 : atteso.lastIndexOf(QLatin1Char('\n'), i - 1) + 1) + 1;
  return QStringLiteral("first difference at character %1 (line %2, column %3): seen %4, "
                        "expected %5; %6 characters seen, %7 expected\nseen:     \"%8\"\n"
                        "expected: \"%9\"")
      .arg(i + 1)
      .arg(riga)
      .arg(colonna)
      .arg(Codice(visto, i), Codice(atteso, i))
      .arg(visto.size())
      .arg(atteso.size())
      .arg(Riga(visto, i), Riga(atteso, i));
}

#define CONFRONTA_TESTO(visto, atteso)                \
  do {                                                \
    const QString d_ = Differenza((visto), (atteso)); \
    QVERIFY2(d_.isEmpty(), qPrintable(d_));           \
  } while (false)

// The separator the window should write numbers with, by the locale that
// the test was started under.
QString SeparatoreAtteso() {
  const QByteArray locale = qgetenv("LC_ALL");
  if (locale == "it_IT.UTF-8") return QStringLiteral(",");
  if (locale == "C.UTF-8") return QStringLiteral(".");
  return {};
}

}  // namespace

class TestTesti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void didascalie_data();
  void didascalie();
  void spiegazioneConservata();
  void spiegazioneInTx();
  void descrizioni_data();
  void descrizioni();
  void passi_data();
  void passi();
};

void TestTesti::initTestCase() {
  ambivolta::sostegno::VerificaSchermo();
  QVERIFY2(!SeparatoreAtteso().isEmpty(), "run with LC_ALL=C.UTF-8 or LC_ALL=it_IT.UTF-8");
}

// The caption of each label and each button, on its own control.
void TestTesti::didascalie_data() {
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<QString>("didascalia");
  QTest::newRow("LabE1, E1 panel") << "LabE1" << "+  E1";
  QTest::newRow("Label4, E2 panel") << "Label4" << "+  E2";
  QTest::newRow("LabE3, E3 panel") << "LabE3" << "+  E3";
  QTest::newRow("LabR1, R1 panel") << "LabR1" << "R1";
  QTest::newRow("Label2, R2 panel") << "Label2" << "R2";
  QTest::newRow("LabR3, R3 panel") << "LabR3" << "R3";
  QTest::newRow("LabI1, I1 panel") << "LabI1" << "I1";
  QTest::newRow("Label3, I2 panel") << "Label3" << "I2";
  QTest::newRow("LabI3, I3 panel") << "LabI3" << "I3";
  QTest::newRow("BtE1p, E1 +") << "BtE1p" << "+";
  QTest::newRow("BtE1m, E1 -") << "BtE1m" << "-";
  QTest::newRow("BtE2p, E2 +") << "BtE2p" << "+";
  QTest::newRow("BtE2m, E2 -") << "BtE2m" << "-";
  QTest::newRow("BtR1p, R1 +") << "BtR1p" << "+";
  QTest::newRow("BtR1m, R1 -") << "BtR1m" << "-";
  QTest::newRow("BtR2p, R2 +") << "BtR2p" << "+";
  QTest::newRow("BtR2m, R2 -") << "BtR2m" << "-";
  QTest::newRow("BtR3p, R3 +") << "BtR3p" << "+";
  QTest::newRow("BtR3m, R3 -") << "BtR3m" << "-";
  QTest::newRow("Bt, explanation")
      << "Bt" << QStringLiteral("Uando Th\u00E9venin in sette passaggi");
}

void TestTesti::didascalie() {
  QFETCH(QString, controllo);
  QFETCH(QString, didascalia);
  Collaudo b;
  QVERIFY(b.Pronta());
  QWidget* w = b.Controllo(controllo);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    QCOMPARE(l->textFormat(), Qt::PlainText);  // the blanks of "+  E1" as they stand
    CONFRONTA_TESTO(l->text(), didascalia);
  } else {
    auto* t = qobject_cast<QAbstractButton*>(w);
    QVERIFY(t);
    CONFRONTA_TESTO(t->text(), didascalia);
  }
}

// The explanation as stored, CR LF line ends included.
void TestTesti::spiegazioneConservata() {
  QCOMPARE(kSpiegazione.size(), 652);
  CONFRONTA_TESTO(ambivolta::TestoSpiegazione(), kSpiegazione);
}

// What Tx holds once the window shows, and after Bt shows it. Qt's text
// document keeps no CR: each CR LF becomes one line break, and
// toPlainText() gives the lines back joined by LF alone. The last CR LF
// opens a 23rd, empty, line.
void TestTesti::spiegazioneInTx() {
  Collaudo b;
  QVERIFY(b.Pronta());
  auto* tx = b.Controllo<QPlainTextEdit>(u"Tx");
  QString atteso = kSpiegazione;
  atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(atteso.size(), 652 - 22);
  QCOMPARE(tx->document()->blockCount(), 23);
  CONFRONTA_TESTO(tx->toPlainText(), atteso);
  b.Premi(u"Bt");
  QVERIFY(tx->isVisible());
  CONFRONTA_TESTO(tx->toPlainText(), atteso);
}

// Name and description that a screen reader gets, and the tooltip, of
// controls whose texts carry numbers, after the parameters were typed as a
// person types them ("E2=50": 50 and Enter into TxE2).
void TestTesti::descrizioni_data() {
  QTest::addColumn<QStringList>("digitati");
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("conPunto");
  QTest::addColumn<QString>("conVirgola");
  QTest::addColumn<bool>("suggerimento");  // the tooltip says the same as the description

  const QStringList avvio;
  QTest::newRow("start, TxE1") << avvio << "TxE1" << "E1"
      << "E1: forza elettromotrice del generatore 1\nValore non arrotondato: 100"
      << "E1: forza elettromotrice del generatore 1\nValore non arrotondato: 100" << true;
  QTest::newRow("start, TxR3") << avvio << "TxR3" << "R3"
      << "R3: resistenza del carico\nValore non arrotondato: 20"
      << "R3: resistenza del carico\nValore non arrotondato: 20" << true;
  QTest::newRow("start, TxE3") << avvio << "TxE3" << "E3"
      << "E3: tensione sul carico\nValore non arrotondato: 95.2380952380952\n"
         "E3 = R3 * I3 = 20 * 4.76190476190476 = 95.2380952380952"
      << "E3: tensione sul carico\nValore non arrotondato: 95,2380952380952\n"
         "E3 = R3 * I3 = 20 * 4,76190476190476 = 95,2380952380952"
      << true;
  QTest::newRow("start, TxI1") << avvio << "TxI1" << "I1"
      << "I1: corrente del ramo del generatore 1\nValore non arrotondato: 2.38095238095238\n"
         "I1 = (E1 - E3) / R1 = (100 - 95.2380952380952) / 2 = 2.38095238095238"
      << "I1: corrente del ramo del generatore 1\nValore non arrotondato: 2,38095238095238\n"
         "I1 = (E1 - E3) / R1 = (100 - 95,2380952380952) / 2 = 2,38095238095238"
      << true;
  QTest::newRow("start, TxI3") << avvio << "TxI3" << "I3"
      << "I3: corrente nel carico\nValore non arrotondato: 4.76190476190476\n"
         "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4.76190476190476"
      << "I3: corrente nel carico\nValore non arrotondato: 4,76190476190476\n"
         "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76190476190476"
      << true;
  QTest::newRow("start, I3 panel") << avvio << "Picture8" << "Corrente I3"
      << "Valore: 4.76. Corrente nel carico, positiva nel verso della freccia: verso il basso, "
         "dal filo in alto attraverso il carico; uguale alla somma di I1 e I2."
      << "Valore: 4,76. Corrente nel carico, positiva nel verso della freccia: verso il basso, "
         "dal filo in alto attraverso il carico; uguale alla somma di I1 e I2."
      << false;
  QTest::newRow("start, R1 panel") << avvio << "Picture2" << "Resistenza interna R1"
      << "Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per "
         "aumentarla e diminuirla di 0.1; non scende sotto 0.1."
      << "Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per "
         "aumentarla e diminuirla di 0,1; non scende sotto 0,1."
      << false;

  // E2 = 50: the second generator takes current in, I2 is negative.
  const QStringList e2 = {"E2=50"};
  QTest::newRow("E2 50, TxI2 negative") << e2 << "TxI2" << "I2"
      << "I2: corrente del ramo del generatore 2\nValore non arrotondato: -10.7142857142857\n"
         "I2 = (E2 - E3) / R2 = (50 - 71.4285714285714) / 2 = -10.7142857142857"
      << "I2: corrente del ramo del generatore 2\nValore non arrotondato: -10,7142857142857\n"
         "I2 = (E2 - E3) / R2 = (50 - 71,4285714285714) / 2 = -10,7142857142857"
      << true;
  QTest::newRow("E2 50, I2 panel negative") << e2 << "Picture6" << "Corrente I2"
      << "Valore: -10.71. Corrente del ramo del secondo generatore, positiva nel verso della "
         "freccia: verso l'alto, dal generatore al filo in alto."
      << "Valore: -10,71. Corrente del ramo del secondo generatore, positiva nel verso della "
         "freccia: verso l'alto, dal generatore al filo in alto."
      << false;
  QTest::newRow("E2 50, TxI3") << e2 << "TxI3" << "I3"
      << "I3: corrente nel carico\nValore non arrotondato: 3.57142857142857\n"
         "I3 = Ve / (Re + R3) = 75 / (1 + 20) = 3.57142857142857"
      << "I3: corrente nel carico\nValore non arrotondato: 3,57142857142857\n"
         "I3 = Ve / (Re + R3) = 75 / (1 + 20) = 3,57142857142857"
      << true;

  // Beyond the display limit: the box shows "OL" and says why.
  QTest::newRow("E1 21474837, TxE1 OL") << QStringList{"E1=21474837"} << "TxE1" << "E1"
      << QStringLiteral("E1: forza elettromotrice del generatore 1\nValore non arrotondato: "
                        "21474837\nIl valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 "
                        "mostrare (da -21474836.48 a 21474836.47): la casella mostra \"OL\".")
      << QStringLiteral("E1: forza elettromotrice del generatore 1\nValore non arrotondato: "
                        "21474837\nIl valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 "
                        "mostrare (da -21474836,48 a 21474836,47): la casella mostra \"OL\".")
      << true;
  QTest::newRow("E1 21474837, TxE3 still shown") << QStringList{"E1=21474837"} << "TxE3" << "E3"
      << "E3: tensione sul carico\nValore non arrotondato: 10226160.4761905\n"
         "E3 = R3 * I3 = 20 * 511308.023809524 = 10226160.4761905"
      << "E3: tensione sul carico\nValore non arrotondato: 10226160,4761905\n"
         "E3 = R3 * I3 = 20 * 511308,023809524 = 10226160,4761905"
      << true;
  QTest::newRow("E2 -21474837, TxE2 OL") << QStringList{"E2=-21474837"} << "TxE2" << "E2"
      << QStringLiteral("E2: forza elettromotrice del generatore 2\nValore non arrotondato: "
                        "-21474837\nIl valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 "
                        "mostrare (da -21474836.48 a 21474836.47): la casella mostra \"OL\".")
      << QStringLiteral("E2: forza elettromotrice del generatore 2\nValore non arrotondato: "
                        "-21474837\nIl valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 "
                        "mostrare (da -21474836,48 a 21474836,47): la casella mostra \"OL\".")
      << true;
  // R1 and R2 typed 0 stay at 0.1; each branch then carries 214748360.
  const QStringList correnti = {"E1=21474836", "E2=-21474836", "R1=0", "R2=0"};
  QTest::newRow("currents beyond, TxI1 OL") << correnti << "TxI1" << "I1"
      << QStringLiteral("I1: corrente del ramo del generatore 1\nValore non arrotondato: "
                        "214748360\nI1 = (E1 - E3) / R1 = (21474836 - 0) / 0.1 = 214748360\n"
                        "Il valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 mostrare "
                        "(da -21474836.48 a 21474836.47): la casella mostra \"OL\".")
      << QStringLiteral("I1: corrente del ramo del generatore 1\nValore non arrotondato: "
                        "214748360\nI1 = (E1 - E3) / R1 = (21474836 - 0) / 0,1 = 214748360\n"
                        "Il valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 mostrare "
                        "(da -21474836,48 a 21474836,47): la casella mostra \"OL\".")
      << true;
  QTest::newRow("currents beyond, I2 panel OL") << correnti << "Picture6" << "Corrente I2"
      << "Valore: OL. Corrente del ramo del secondo generatore, positiva nel verso della "
         "freccia: verso l'alto, dal generatore al filo in alto."
      << "Valore: OL. Corrente del ramo del secondo generatore, positiva nel verso della "
         "freccia: verso l'alto, dal generatore al filo in alto."
      << false;
}

void TestTesti::descrizioni() {
  QFETCH(QStringList, digitati);
  QFETCH(QString, controllo);
  QFETCH(QString, nome);
  QFETCH(QString, conPunto);
  QFETCH(QString, conVirgola);
  QFETCH(bool, suggerimento);
  Collaudo b;
  QVERIFY(b.Pronta());
  for (const QString& d : digitati) {
    const QStringList parti = d.split(QLatin1Char('='));
    QCOMPARE(parti.size(), 2);
    bool trovata = false;
    for (ambivolta::Casella c : ambivolta::kOrdineAggiornamento) {
      const std::string_view simbolo = ambivolta::NomeCasella(c).substr(2);
      if (QLatin1String(simbolo.data(), static_cast<qsizetype>(simbolo.size())) != parti[0])
        continue;
      b.Scrivi(c, parti[1].toStdString());
      trovata = true;
    }
    QVERIFY2(trovata, qPrintable(d));
  }
  const QString atteso = SeparatoreAtteso() == QLatin1String(",") ? conVirgola : conPunto;
  QWidget* w = b.Controllo(controllo);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  QVERIFY(i);
  CONFRONTA_TESTO(i->text(QAccessible::Name), nome);
  CONFRONTA_TESTO(i->text(QAccessible::Description), atteso);
  CONFRONTA_TESTO(w->toolTip(), suggerimento ? atteso : QString());
}

// What a screen reader and voice control get of the ten step buttons: a
// name that opens with the caption the button shows, so that "+" is found
// by what it shows, then the quantity and the step; and a description
// that says only what the name lacks (the least value of a resistance's
// "-"), so that a reader says nothing twice.
void TestTesti::passi_data() {
  QTest::addColumn<QString>("controllo");
  QTest::addColumn<QString>("nomeConPunto");
  QTest::addColumn<QString>("nomeConVirgola");
  QTest::addColumn<QString>("conPunto");
  QTest::addColumn<QString>("conVirgola");
  QTest::newRow("BtE1p") << "BtE1p" << "+ E1, aumenta di 0.1" << "+ E1, aumenta di 0,1" << "" << "";
  QTest::newRow("BtE1m") << "BtE1m" << "- E1, diminuisci di 0.1" << "- E1, diminuisci di 0,1" << ""
                         << "";
  QTest::newRow("BtE2p") << "BtE2p" << "+ E2, aumenta di 0.1" << "+ E2, aumenta di 0,1" << "" << "";
  QTest::newRow("BtE2m") << "BtE2m" << "- E2, diminuisci di 0.1" << "- E2, diminuisci di 0,1" << ""
                         << "";
  QTest::newRow("BtR1p") << "BtR1p" << "+ R1, aumenta di 0.1" << "+ R1, aumenta di 0,1" << "" << "";
  QTest::newRow("BtR1m") << "BtR1m" << "- R1, diminuisci di 0.1" << "- R1, diminuisci di 0,1"
                         << "Non scende sotto 0.1" << "Non scende sotto 0,1";
  QTest::newRow("BtR2p") << "BtR2p" << "+ R2, aumenta di 0.1" << "+ R2, aumenta di 0,1" << "" << "";
  QTest::newRow("BtR2m") << "BtR2m" << "- R2, diminuisci di 0.1" << "- R2, diminuisci di 0,1"
                         << "Non scende sotto 0.1" << "Non scende sotto 0,1";
  QTest::newRow("BtR3p") << "BtR3p" << "+ R3, aumenta di 0.1" << "+ R3, aumenta di 0,1" << "" << "";
  QTest::newRow("BtR3m") << "BtR3m" << "- R3, diminuisci di 0.1" << "- R3, diminuisci di 0,1"
                         << "Non scende sotto 0.1" << "Non scende sotto 0,1";
}

void TestTesti::passi() {
  QFETCH(QString, controllo);
  QFETCH(QString, nomeConPunto);
  QFETCH(QString, nomeConVirgola);
  QFETCH(QString, conPunto);
  QFETCH(QString, conVirgola);
  Collaudo b;
  QVERIFY(b.Pronta());
  const bool virgola = SeparatoreAtteso() == QLatin1String(",");
  QWidget* w = b.Controllo(controllo);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  QVERIFY(i);
  CONFRONTA_TESTO(i->text(QAccessible::Name), virgola ? nomeConVirgola : nomeConPunto);
  CONFRONTA_TESTO(i->text(QAccessible::Description), virgola ? conVirgola : conPunto);
}

QTEST_MAIN(TestTesti)
#include "tst_testi.moc"
