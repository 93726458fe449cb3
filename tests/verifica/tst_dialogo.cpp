// The dialog as a teacher uses it: every control named for a screen
// reader, the table of drawn values, the teacher's own values kept, and
// "Salva PDF…" refusing bad input with a message and no file.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "model/testo_valore.h"
#include "verifica/generatore.h"
#include "verifica/qt/dialogo.h"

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

// Qt Test runs rifiuti once for each row that rifiuti_data adds; the other slots run once.
class TstDialogo : public QObject {
  Q_OBJECT
 private slots:
  void nomiPerLoScreenReader();
  void tabella();
  void valoriDellInsegnante();
  void rifiuti_data();
  void rifiuti();
  void salva();
};

// The dialog has to be shown first: children of a hidden window are not visible, the loop would
// skip them all, and the test would pass without checking anything.
void TstDialogo::nomiPerLoScreenReader() {
  Dialogo d(2027);
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  QStringList senzaNome;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) continue;
    // The spin box's own line edit: the reader hears the spin box.
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
    // A control with no accessible interface counts as nameless too. Names are gathered first, so
    // one failure lists all the offenders.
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
  };
  for (const auto& [w, nome] : attesi)
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), nome);
  // A cell says whose value it is.
  QTableWidget* t = Trova<QTableWidget>(d, "valori");
  // Rows and columns count from 0: row 1 is Fila B, and column 3 is R2 in the order E1, E2, R1,
  // R2, R3.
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
  // Hidden files are listed as well, so a leftover whose name starts with a dot would also fail
  // the test.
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

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TstDialogo)
#include "tst_dialogo.moc"
