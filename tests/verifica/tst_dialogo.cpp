// The dialog as a teacher uses it: every control named for a screen
// reader, the table of drawn values, the teacher's own values kept, and
// "Salva PDF…" refusing bad input with a message and no file; the dialog in
// the program's language, the sheets in the test's; the teacher's own
// values unlike the drawn ones warned about at their row.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "model/testo_valore.h"
#include "verifica/generatore.h"
#include "sostegno/catalogo.h"
#include "verifica/qt/dialogo.h"
#include "window/qt/lingua.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

namespace {

// Drives a Dialogo through its child widgets and its own Leggi, Salva and Messaggio, with a fresh
// dialog on seed 2027 in each test. Trova fetches a control by object name and type and aborts the
// run when there is none, so callers use the pointer unchecked. Estratta asks the generator
// directly for the row the table ought to show, and Riga reads the row it does show. Edits are
// made by setting values in code, and the result is read at once, with no event loop in between.
template <class T>
T* Trova(const QWidget& d, const char* nome) {
  T* w = d.findChild<T*>(QString::fromLatin1(nome));
  if (!w) qFatal("no control %s", nome);
  return w;
}

// Every cell of the row must already hold an item, since the text is read through the item
// pointer.
QStringList Riga(QTableWidget* t, int r) {
  QStringList testi;
  for (int c = 0; c < t->columnCount(); ++c) testi << t->item(r, c)->text();
  return testi;
}

// Draws only fila + 1 variants, which relies on a shorter draw being the start of a longer one.
// Numbers are written with a point, so a drawn 8.5 must stand in the table as 8.5.
QStringList Estratta(std::uint64_t seme, int fila) {
  const auto file = Estrai(seme, fila + 1, true);
  const Valori& v = file.valore->at(static_cast<std::size_t>(fila)).valori;
  QStringList testi;
  for (const double x : {v.E1, v.E2, v.R1, v.R2, v.R3})
    testi << QString::fromStdString(*TestoValore(x, "."));
  return testi;
}

void Scrivi(QTableWidget* t, int r, int c, const QString& testo) {
  t->item(r, c)->setText(testo);  // as the cell's editor commits it
}

}  // namespace

class TstDialogo : public QObject {
  Q_OBJECT
 private slots:
  void nomiPerLoScreenReader();
  void tabella();
  void valoriDellInsegnante();
  void rifiuti_data();
  void rifiuti();
  void salva();
  void esportaComeLaRigaDiComando_data();
  void esportaComeLaRigaDiComando();
  void testiNellaLingua_data();
  void testiNellaLingua();
  void linguaDellaVerifica_data();
  void linguaDellaVerifica();
  void avvisi_data();
  void avvisi();
  void cleanup();
};

// Each case begins in Italian, the program's own language.
void TstDialogo::cleanup() { InstallaLingua(*qApp, QString()); }

// Every text of the dialog in the program's language: each one a
// translation the catalogue holds (context Verifica), none left Italian.
void TstDialogo::testiNellaLingua_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QString>("titolo");
  QTest::newRow("en") << "en" << "Prepare a test";
  QTest::newRow("de") << "de" << "Test vorbereiten";
}

void TstDialogo::testiNellaLingua() {
  QFETCH(QString, lingua);
  QFETCH(QString, titolo);
  QVERIFY(InstallaLingua(*qApp, lingua));
  const sostegno::Catalogo catalogo = sostegno::CatalogoDi(lingua);
  // The test maker's texts and its Moodle export's.
  QHash<QString, QString> testi = catalogo.contesti.value(QStringLiteral("Verifica"));
  testi.insert(catalogo.contesti.value(QStringLiteral("Moodle")));
  QVERIFY(!testi.isEmpty());
  Dialogo d(2027);
  QCOMPARE(d.windowTitle(), titolo);
  QStringList italiani;
  const auto controlla = [&](const QString& t, const QString& dove) {
    // A symbol, a number or a unit is the same in every language.
    if (t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("^[-0-9,.:()Ω A-Z0-9V]*$"))))
      return;
    if (!testi.values().contains(t) &&
        !testi.values().contains(QString(t).replace(QRegularExpression(QStringLiteral("[A-Z]$")),
                                                    QStringLiteral("%1"))))
      italiani << dove + ": " + t;
  };
  for (QWidget* w : d.findChildren<QWidget*>()) {
    controlla(w->accessibleName(), w->objectName() + " name");
    controlla(w->accessibleDescription(), w->objectName() + " description");
    if (auto* b = qobject_cast<QAbstractButton*>(w)) controlla(b->text(), w->objectName());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName() != QStringLiteral("messaggio"))
      controlla(l->text(), QStringLiteral("label"));
  }
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  for (int r = 0; r < t->rowCount(); ++r) controlla(t->verticalHeaderItem(r)->text(), "row");
  QVERIFY2(italiani.isEmpty(), qPrintable(italiani.join('\n')));
  // The test's language is the program's until the teacher chooses.
  QCOMPARE(d.LinguaVerifica(), lingua);
  QCOMPARE(Trova<QLineEdit>(d, "titolo")->text(),
           catalogo.Traduci("Verifica", "Verifica: due generatori reali in parallelo"));
}

namespace {

QString TestoDelPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("pdftotext failed");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The separators of the key's results ("= -1,26 A", "= 9.5 Ω"), each once.
QSet<QString> SeparatoriDeiRisultati(const QString& testo) {
  static const QRegularExpression risultato(QStringLiteral("= -?\\d+([.,])\\d+ (A|V|Ω)"));
  QSet<QString> s;
  for (auto m = risultato.globalMatch(testo); m.hasNext();) s << m.next().captured(1);
  return s;
}

}  // namespace

// "Lingua della verifica": each catalogue's language named in its own
// words; the sheets and the key in the one chosen, whatever the program's;
// a title left as it was follows the choice.
void TstDialogo::linguaDellaVerifica_data() {
  QTest::addColumn<QString>("programma");
  QTest::addColumn<QString>("scelta");
  QTest::addColumn<QStringList>("parole");
  QTest::addColumn<QStringList>("altrui");
  QTest::addColumn<QString>("pdf");     // the separator of the PDF's numbers
  QTest::addColumn<QString>("moodle");  // and of the Moodle file's key
  const QStringList it{"Fila A", "Soluzioni", "Seme 2027", "Verifica: due generatori reali in parallelo"};
  const QStringList en{"Version A", "Solutions", "Seed 2027", "Test: two real generators in parallel"};
  const QStringList de{"Gruppe A", "L\u00F6sungen", "Startwert 2027",
                       "Test: zwei reale Generatoren in Parallelschaltung"};
  // The numbers with the chosen language's separator; with the program's
  // own language, as without a choice, the locale's (C here) in the PDF and
  // the comma in the Moodle file.
  QTest::newRow("it, fogli en") << "" << "en" << en << it + de << "." << ".";
  QTest::newRow("en, fogli de") << "en" << "de" << de << it + en << "," << ",";
  QTest::newRow("de, fogli it") << "de" << "" << it << en + de << "," << ",";
  QTest::newRow("de, fogli de") << "de" << "de" << de << it + en << "." << ",";
}

void TstDialogo::linguaDellaVerifica() {
  QFETCH(QString, programma);
  QFETCH(QString, scelta);
  QFETCH(QStringList, parole);
  QFETCH(QStringList, altrui);
  QFETCH(QString, pdf);
  QFETCH(QString, moodle);
  QVERIFY(InstallaLingua(*qApp, programma));
  Dialogo d(2027);
  auto* lingua = Trova<QComboBox>(d, "lingua");
  QStringList nomi;
  for (int i = 0; i < lingua->count(); ++i) nomi << lingua->itemText(i);
  QCOMPARE(nomi, (QStringList{"Italiano", "Deutsch", "English"}));
  QCOMPARE(lingua->currentData().toString(), programma);
  lingua->setCurrentIndex(lingua->findData(scelta));
  QCOMPARE(d.LinguaVerifica(), scelta);
  QCOMPARE(Trova<QLineEdit>(d, "titolo")->text(), parole.last());
  QTemporaryDir cartella;
  QVERIFY2(d.Salva(cartella.filePath(QStringLiteral("v.pdf"))), qPrintable(d.Messaggio()));
  const QString testo = TestoDelPdf(cartella.filePath(QStringLiteral("v.pdf")));
  for (const QString& p : parole) QVERIFY2(testo.contains(p), qPrintable(p));
  for (const QString& p : altrui) QVERIFY2(!testo.contains(p), qPrintable(p));
  QCOMPARE(SeparatoriDeiRisultati(testo), QSet<QString>{pdf});
  QVERIFY2(d.Esporta(cartella.filePath(QStringLiteral("v.xml"))), qPrintable(d.Messaggio()));
  QFile xml(cartella.filePath(QStringLiteral("v.xml")));
  QVERIFY(xml.open(QIODevice::ReadOnly));
  QCOMPARE(SeparatoriDeiRisultati(QString::fromUtf8(xml.readAll())), QSet<QString>{moodle});
  // The title the teacher typed stays whatever the language.
  Trova<QLineEdit>(d, "titolo")->setText(QStringLiteral("Compito in classe"));
  lingua->setCurrentIndex(lingua->findData(QString()));
  QCOMPARE(Trova<QLineEdit>(d, "titolo")->text(), QStringLiteral("Compito in classe"));
}

// A teacher's values unlike the drawn ones: the warning at the row (its
// mark, its tooltip, its cells' description) and in the message line, in
// the program's language; the test is saved all the same.
void TstDialogo::avvisi_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QStringList>("valori");
  QTest::addColumn<QString>("avviso");
  QTest::addColumn<QString>("verifica");  // a test's language then chosen
  QTest::addColumn<QString>("allora");    // and the warning then
  QTest::addColumn<QString>("metodo");    // a method then chosen
  QTest::addColumn<QString>("poi");       // and the warning then
  QTest::newRow("it: segni") << "" << QStringList{"24", "12", "2", "4", "10"}
      << "Fila B: correnti contro la freccia con questi valori: I2; nelle file estratte: I1. La fila "
         "non \u00E8 come le altre." << "" << "" << "" << "";
  QTest::newRow("en: segni") << "en" << QStringList{"24", "12", "2", "4", "10"}
      << "Version B: currents against their arrows with these values: I2; in the drawn variants: I1. "
         "The variant is not like the others." << "" << "" << "" << "";
  QTest::newRow("de: intervallo") << "de" << QStringList{"12", "24", "0,1", "0,1", "1000"}
      << "Gruppe B: mit diesen Werten I3 = 0,02 A, "
         "au\u00DFerhalb des Bereichs der gezogenen Antworten (0,05 bis 1000 im Betrag)." << "" << "" << "" << "";
  QTest::newRow("come le estratte") << "" << QStringList{"12", "24", "2", "4", "10"} << "" << "" << "" << "" << "";
  // A test's language chosen: the numbers as its sheets have them.
  QTest::newRow("it, verifica en: intervallo") << "" << QStringList{"12", "24", "0,1", "0,1", "1000"}
      << "Fila B: con questi valori I3 = 0,02 A, "
         "fuori dall'intervallo delle risposte estratte (da 0,05 a 1000 in valore assoluto)." << "en"
      << "Fila B: con questi valori I3 = 0.02 A, "
         "fuori dall'intervallo delle risposte estratte (da 0.05 a 1000 in valore assoluto)." << ""
      << "";
  // A method then chosen: the warnings about its key's answers.
  QTest::newRow("it, potenza: oltre la scala") << "" << QStringList{"0", "1000000", "1", "1000", "1"}
      << "" << "" << "" << "potenza"
      << "Fila B: generatori che assorbono potenza con questi valori: nessuno; nelle file estratte: "
         "E1. La fila non \u00E8 come le altre.\n"
         "Fila B: con questi valori PE2 = OL W, PR2 = OL W, Pe = OL W, Pa = OL W, "
         "fuori dall'intervallo delle risposte estratte (da 0,05 a 1000 in valore assoluto).";
  QTest::newRow("de, millman: Ie non chiesta") << "de" << QStringList{"12", "12", "2", "4", "10"}
      << "Gruppe B: Str\u00F6me gegen den Pfeil mit diesen Werten: keiner; in den gezogenen Gruppen: I1. "
         "Die Gruppe ist nicht wie die anderen.\nGruppe B: mit diesen Werten Ie = 0 A, "
         "au\u00DFerhalb des Bereichs der gezogenen Antworten (0,05 bis 1000 im Betrag)." << "" << ""
      << "millman"
      << "Gruppe B: Str\u00F6me gegen den Pfeil mit diesen Werten: keiner; in den gezogenen Gruppen: I1. "
         "Die Gruppe ist nicht wie die anderen.";
}

void TstDialogo::avvisi() {
  QFETCH(QString, lingua);
  QFETCH(QStringList, valori);
  QFETCH(QString, avviso);
  QVERIFY(InstallaLingua(*qApp, lingua));
  Dialogo d(2027);
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  for (int c = 0; c < 5; ++c) Scrivi(t, 1, c, valori[c]);
  QCOMPARE(d.AvvisoDi(1), avviso);
  QCOMPARE(d.AvvisoDi(0), QString());
  QCOMPARE(d.Messaggio(), avviso);
  QCOMPARE(t->verticalHeaderItem(1)->icon().isNull(), avviso.isEmpty());
  QVERIFY(t->verticalHeaderItem(0)->icon().isNull());
  if (!avviso.isEmpty()) QCOMPARE(t->verticalHeaderItem(1)->toolTip(), avviso);
  QCOMPARE(t->item(1, 2)->data(Qt::AccessibleDescriptionRole).toString(), avviso);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("v.pdf"));
  QVERIFY(d.Salva(pdf));
  QVERIFY(QFile::exists(pdf));
  QVERIFY(d.Messaggio().endsWith(avviso));
  // A test's language, then a method, chosen: the warnings as they make
  // the test.
  const auto scegli = [&](const char* campo, const QString& codice, const QString& avvisoPoi) {
    if (codice.isEmpty()) return;
    auto* scelta = Trova<QComboBox>(d, campo);
    scelta->setCurrentIndex(scelta->findData(codice));
    QCOMPARE(d.AvvisoDi(1), avvisoPoi);
    QCOMPARE(d.Messaggio(), avvisoPoi);
    QCOMPARE(t->verticalHeaderItem(1)->icon().isNull(), avvisoPoi.isEmpty());
  };
  QFETCH(QString, verifica);
  QFETCH(QString, allora);
  scegli("lingua", verifica, allora);
  if (QTest::currentTestFailed()) return;
  QFETCH(QString, metodo);
  QFETCH(QString, poi);
  scegli("metodo", metodo, poi);
  if (QTest::currentTestFailed()) return;
  // Back to the drawn values: no warning left.
  Trova<QPushButton>(d, "ripristina")->click();
  QCOMPARE(d.AvvisoDi(1), QString());
  QVERIFY(t->verticalHeaderItem(1)->icon().isNull());
}

void TstDialogo::nomiPerLoScreenReader() {
  Dialogo d(2027);
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  QStringList senzaNome;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) continue;
    // The spin box's own line edit: the reader hears the spin box.
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
      senzaNome << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
  }
  QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(", ")));
  // The controls a teacher looks for, each by its own name.
  const QList<QPair<QWidget*, QString>> attesi = {
      {Trova<QSpinBox>(d, "file"), "Numero di file"},
      {Trova<QLineEdit>(d, "seme"), "Seme"},
      {Trova<QLineEdit>(d, "titolo"), "Titolo"},
      {Trova<QCheckBox>(d, "controcorrente"), "Una corrente scorre contro la sua freccia"},
      {Trova<QCheckBox>(d, "suggerimento"), "Le formule dei sette passaggi come suggerimento"},
      {Trova<QTableWidget>(d, "valori"), "Valori delle file"},
      {Trova<QPushButton>(d, "salva"), "Salva PDF\u2026"},
      {Trova<QPushButton>(d, "esporta"), "Esporta per Moodle\u2026"},
  };
  for (const auto& [w, nome] : attesi)
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), nome);
  // A cell says whose value it is.
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  QCOMPARE(t->item(1, 3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Fila B, R2"));
}

void TstDialogo::tabella() {
  Dialogo d(2027);
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  QCOMPARE(Trova<QLineEdit>(d, "seme")->text(), QStringLiteral("2027"));
  QCOMPARE(Trova<QLineEdit>(d, "titolo")->text(),
           QStringLiteral("Verifica: due generatori reali in parallelo"));
  QVERIFY(Trova<QCheckBox>(d, "controcorrente")->isChecked());
  QVERIFY(!Trova<QCheckBox>(d, "suggerimento")->isChecked());
  QCOMPARE(t->rowCount(), 4);
  for (int r = 0; r < 4; ++r) {
    QCOMPARE(t->verticalHeaderItem(r)->text(), QStringLiteral("Fila %1").arg(QChar('A' + r)));
    QCOMPARE(Riga(t, r), Estratta(2027, r));
  }
  // setValue signals the change before it returns, so the table must have its 26 rows by the next
  // line. Row 25 is Fila Z.
  Trova<QSpinBox>(d, "file")->setValue(26);
  QCOMPARE(t->rowCount(), 26);
  QCOMPARE(Riga(t, 25), Estratta(2027, 25));
  // setText emits textChanged but not textEdited or editingFinished, so the table has to follow
  // the seed on that signal.
  Trova<QLineEdit>(d, "seme")->setText(QStringLiteral("9"));
  QCOMPARE(Riga(t, 0), Estratta(9, 0));
}

// The teacher's values stay through a change of count or seed, until the
// drawn values are asked back.
void TstDialogo::valoriDellInsegnante() {
  Dialogo d(2027);
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  const QStringList propri = {"24", "12", "2", "4,5", "10"};
  for (int c = 0; c < 5; ++c) Scrivi(t, 1, c, propri[c]);
  // Going down to one variant takes row B off the table, and going back to three must bring its
  // typed values back, so they have to outlive the row.
  Trova<QSpinBox>(d, "file")->setValue(1);
  Trova<QSpinBox>(d, "file")->setValue(3);
  Trova<QLineEdit>(d, "seme")->setText(QStringLiteral("11"));
  QCOMPARE(Riga(t, 1), propri);
  QCOMPARE(Riga(t, 0), Estratta(11, 0));
  const Esito<Richiesta> r = d.Leggi();
  QVERIFY(r);
  // Three variants are asked for, but the list ends at the last row the teacher changed: index 0
  // is empty, meaning drawn, and index 1 holds Fila B.
  QCOMPARE(r.valore->valori.size(), std::size_t{2});
  QVERIFY(!r.valore->valori[0]);
  // The typed "4,5" is read as 4.5. The inner parentheses keep the commas in the braces from
  // splitting the macro's argument.
  QVERIFY((*r.valore->valori[1] == Valori{24, 12, 2, 4.5, 10}));
  // The restored row comes from the seed now in the box, 11, not from the 2027 the dialog opened
  // with.
  Trova<QPushButton>(d, "ripristina")->click();
  QCOMPARE(Riga(t, 1), Estratta(11, 1));
}

// The changed cell is always in row 1, which is why each cell message begins with Fila B; colonna
// 3 is R2, 0 is E1 and 4 is R3.
void TstDialogo::rifiuti_data() {
  QTest::addColumn<QString>("seme");
  QTest::addColumn<int>("colonna");  // -1: no cell changed
  QTest::addColumn<QString>("cella");
  QTest::addColumn<QString>("messaggio");
  QTest::newRow("seme non intero") << "20,27" << -1 << ""
      << "Il seme deve essere un numero intero da 0 a 18446744073709551615.";
  QTest::newRow("seme vuoto") << "" << -1 << ""
      << "Il seme deve essere un numero intero da 0 a 18446744073709551615.";
  QTest::newRow("cella non numero") << "2027" << 3 << "quattro"
      << "Fila B: R2 deve essere un numero (per esempio 12 o 2,5).";
  QTest::newRow("cella vuota") << "2027" << 0 << ""
      << "Fila B: E1 deve essere un numero (per esempio 12 o 2,5).";
  // 0,05 reads as a number, so this row gets past the check for numbers and is refused for its
  // size.
  QTest::newRow("resistenza sotto 0,1") << "2027" << 4 << "0,05"
      << "Fila B: la resistenza R3 deve essere almeno 0,1 \u03A9.";
  QTest::newRow("oltre il limite") << "2027" << 0 << "30000000"
      << "Fila B: E1 \u00E8 oltre ci\u00F2 che le caselle possono mostrare (da -21474836,48 a 21474836,47).";
}

void TstDialogo::rifiuti() {
  QFETCH(QString, seme);
  QFETCH(int, colonna);
  QFETCH(QString, cella);
  QFETCH(QString, messaggio);
  Dialogo d(2027);
  Trova<QLineEdit>(d, "seme")->setText(seme);
  if (colonna >= 0) Scrivi(Trova<QTableWidget>(d, "valori"), 1, colonna, cella);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
  QVERIFY(!d.Salva(pdf));
  QCOMPARE(d.Messaggio(), messaggio);
  QCOMPARE(Trova<QLabel>(d, "messaggio")->text(), messaggio);
  QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  // "Esporta per Moodle…" refuses the same.
  Trova<QLabel>(d, "messaggio")->clear();
  QVERIFY(!d.Esporta(cartella.filePath(QStringLiteral("verifica.xml"))));
  QCOMPARE(d.Messaggio(), messaggio);
  QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstDialogo::salva() {
  Dialogo d(2027);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
  QVERIFY(d.Salva(pdf));
  QCOMPARE(d.Messaggio(), "Salvato: " + QDir::toNativeSeparators(pdf));
  QFile f(pdf);
  QVERIFY(f.open(QIODevice::ReadOnly));
  // A PDF file opens with this signature; the pages themselves are not examined here.
  QVERIFY(f.readAll().startsWith("%PDF-"));
}

void TstDialogo::esportaComeLaRigaDiComando_data() {
  QTest::addColumn<int>("file");
  QTest::addColumn<QString>("seme");
  QTest::addColumn<QString>("titolo");
  QTest::addColumn<bool>("controcorrente");
  QTest::addColumn<bool>("suggerimento");
  QTest::addColumn<QStringList>("valori");  // the teacher's, from Fila A on
  QTest::addColumn<QString>("metodo");
  const QString predefinito = QStringLiteral("Verifica: due generatori reali in parallelo");
  QTest::newRow("the defaults") << 4 << "2027" << predefinito << true << false << QStringList{}
                                << "thevenin";
  QTest::newRow("Millman, the hint") << 3 << "2027" << predefinito << true << true << QStringList{}
                                     << "millman";
  QTest::newRow("the power balance, the teacher's values")
      << 2 << "5" << predefinito << true << false << QStringList{"24:12:2:4,5:10"} << "potenza";
  QTest::newRow("26 variants with the hint")
      << 26 << "99" << predefinito << true << true << QStringList{} << "thevenin";
  QTest::newRow("the teacher's values")
      << 3 << "5" << "Verifica 3B" << true << false
      << QStringList{"24:12:2:4,5:10", "-5:12:0,5:3:26"} << "thevenin";
  QTest::newRow("a hostile title")
      << 2 << "7"
      << QStringLiteral("</text><script>alert(1)</script> {1:NUMERICAL:=1} ]]> a/b & \"q\" 'x'")
      << true << false << QStringList{} << "thevenin";
  QTest::newRow("no current against its arrow")
      << 5 << "2027" << "" << false << false << QStringList{} << "sovrapposizione";
}

// The dialog's Moodle file is the command line's, byte for byte, for the
// same choices, the method among them: the file's numbers do not follow
// the locale (the comma here, whatever the cells were typed with).
void TstDialogo::esportaComeLaRigaDiComando() {
  QFETCH(int, file);
  QFETCH(QString, seme);
  QFETCH(QString, titolo);
  QFETCH(bool, controcorrente);
  QFETCH(bool, suggerimento);
  QFETCH(QStringList, valori);
  QFETCH(QString, metodo);
  Dialogo d(1);
  QComboBox* scelta = Trova<QComboBox>(d, "metodo");
  scelta->setCurrentIndex(scelta->findData(metodo));
  QVERIFY(scelta->currentIndex() >= 0);
  Trova<QSpinBox>(d, "file")->setValue(file);
  Trova<QLineEdit>(d, "seme")->setText(seme);
  Trova<QLineEdit>(d, "titolo")->setText(titolo);
  Trova<QCheckBox>(d, "controcorrente")->setChecked(controcorrente);
  Trova<QCheckBox>(d, "suggerimento")->setChecked(suggerimento);
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  for (int r = 0; r < valori.size(); ++r) {
    const QStringList cinque = valori[r].split(':');
    for (int c = 0; c < 5; ++c) Scrivi(t, r, c, cinque[c]);
  }
  QTemporaryDir cartella;
  const QString dialogo = cartella.filePath(QStringLiteral("dialogo.xml"));
  QVERIFY(d.Esporta(dialogo));
  // Then the warnings about the teacher's values, if any.
  QCOMPARE(d.Messaggio().section(QLatin1Char('\n'), 0, 0),
           "Salvato: " + QDir::toNativeSeparators(dialogo));

  QStringList argomenti{"--file", QString::number(file), "--seme", seme, "--titolo", titolo};
  if (!controcorrente) argomenti << "--concordi";
  if (suggerimento) argomenti << "--suggerimento";
  for (const QString& v : valori) argomenti << "--valori" << v;
  if (metodo != QLatin1String("thevenin")) argomenti << "--metodo" << metodo;
  const QString riga = cartella.filePath(QStringLiteral("riga.xml"));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(AMBIVOLTA_VERIFICA), argomenti << "-o" << riga);
  QVERIFY(p.waitForFinished(60000));
  // Warnings about the teacher's values only.
  for (const QByteArray& linea : p.readAllStandardError().split('\n'))
    QVERIFY2(linea.isEmpty() || linea.startsWith("ambivolta-verifica: Fila "), linea.constData());
  QCOMPARE(p.exitCode(), 0);
  QFile a(dialogo);
  QFile b(riga);
  QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  const QByteArray daDialogo = a.readAll();
  QVERIFY(daDialogo.startsWith("<?xml"));
  QVERIFY(daDialogo == b.readAll());
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TstDialogo)
#include "tst_dialogo.moc"
