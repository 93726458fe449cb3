// The window in each language of translations/: every text a person sees
// or hears compared whole with what the catalogue says it should be; each
// text fitting its control as the Italian does; and the language chosen
// from the system's user-interface languages, the decimal separator still
// from the number settings. A new catalogue in translations/ is a new row
// of every table here.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

#include "model/spiegazione.h"
#include "sostegno/catalogo.h"
#include "sostegno/collaudo.h"
#include "window/forma.h"
#include "window/qt/lingua.h"

using ambivolta::sostegno::Catalogo;
using ambivolta::sostegno::Collaudo;

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Accessibile(QWidget* w, QAccessible::Text t) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(t) : QStringLiteral("<no accessible interface>");
}

// The catalogue's text with "%1", "%2" ... filled in.
QString Riempito(QString modello, const QStringList& valori) {
  for (qsizetype i = 0; i < valori.size(); ++i)
    modello.replace(QStringLiteral("%") + QString::number(i + 1), valori[i]);
  return modello;
}

// One row for each catalogue, named by its code.
void RighePerLingua(bool conItaliano) {
  QTest::addColumn<QString>("codice");
  if (conItaliano) QTest::newRow("it, the program's own") << QString();
  for (const Catalogo& c : ambivolta::sostegno::Cataloghi())
    QTest::newRow(qPrintable(c.codice)) << c.codice;
}

// The lines of Tx that the layout wraps at that font and Tx's width, as
// QPlainTextEdit lays them out.
QStringList RigheSpezzate(const QPlainTextEdit& tx, const QFont& carattere) {
  const qreal larghezza = tx.viewport()->width() - 2 * tx.document()->documentMargin();
  QTextOption opzione = tx.document()->defaultTextOption();
  opzione.setWrapMode(tx.wordWrapMode());
  QStringList spezzate;
  for (const QString& riga : tx.toPlainText().split(QLatin1Char('\n'))) {
    QTextLayout impaginazione(riga, carattere);
    impaginazione.setTextOption(opzione);
    impaginazione.beginLayout();
    int linee = 0;
    for (QTextLine l = impaginazione.createLine(); l.isValid(); l = impaginazione.createLine()) {
      l.setLineWidth(larghezza);
      ++linee;
    }
    impaginazione.endLayout();
    if (linee > 1) spezzate << riga;
  }
  return spezzate;
}

}  // namespace

class TestLingue : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void catalogoIntero_data() { RighePerLingua(false); }
  void catalogoIntero();
  void scelta_data();
  void scelta();
  void testi_data() { RighePerLingua(false); }
  void testi();
  void spiegazioni_data() { RighePerLingua(false); }
  void spiegazioni();
  void misure_data() { RighePerLingua(true); }
  void misure();
  void menuDiQt_data() { RighePerLingua(true); }
  void menuDiQt();
  void sistema();
};

void TestLingue::initTestCase() {
  ambivolta::sostegno::VerificaSchermo();
  QVERIFY2(!ambivolta::sostegno::Cataloghi().isEmpty(), "no catalogue in translations/");
}

void TestLingue::cleanup() { ambivolta::InstallaLingua(*qApp, QString()); }

// The catalogue in the folder is the one built into the program, whole:
// nothing unfinished, and no text left in Italian (as Linguist's "copy
// source" would leave it). The desktop entry's name "Ambivolta" may stay,
// and so may the test maker's decimal separator, which German shares.
void TestLingue::catalogoIntero() {
  QFETCH(QString, codice);
  QVERIFY2(ambivolta::LingueDisponibili().contains(codice),
           "the catalogue is not built into the program");
  const Catalogo c = ambivolta::sostegno::CatalogoDi(codice);
  QVERIFY2(c.incompiute.isEmpty(), qPrintable(c.incompiute.join(QLatin1Char('\n'))));
  QStringList italiane;
  for (auto contesto = c.contesti.cbegin(); contesto != c.contesti.cend(); ++contesto) {
    if (contesto.key() == QLatin1String("Desktop")) continue;
    for (auto t = contesto->cbegin(); t != contesto->cend(); ++t)
      if (t.key() == t.value() && !(contesto.key() == QLatin1String("Verifica") && t.key() == QLatin1String(",")))
        italiane << contesto.key() + QStringLiteral(": ") + t.key();
  }
  QVERIFY2(italiane.isEmpty(), qPrintable(italiane.join(QLatin1Char('\n'))));
  // Every marker a text fills in is still there: "%p", "%f", "%1" ...
  QStringList marcatori;
  for (auto contesto = c.contesti.cbegin(); contesto != c.contesti.cend(); ++contesto) {
    for (auto t = contesto->cbegin(); t != contesto->cend(); ++t) {
      for (const QString m : {"%p", "%f", "%1", "%2", "%3"})
        if (t.key().count(m) != t.value().count(m))
          marcatori << m + QStringLiteral(" in ") + t.value();
    }
  }
  QVERIFY2(marcatori.isEmpty(), qPrintable(marcatori.join(QLatin1Char('\n'))));
}

// The language for the user-interface languages, most preferred first.
void TestLingue::scelta_data() {
  QTest::addColumn<QStringList>("preferite");
  QTest::addColumn<QString>("attesa");
  const QStringList disponibili{"de", "en", "pt_BR"};
  QTest::newRow("English of the US") << QStringList{"en-US", "en"} << "en";
  QTest::newRow("LANGUAGE=en as Qt gives it") << QStringList{"en", "en-Latn-US", "en-US"} << "en";
  QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
  QTest::newRow("Italian before English") << QStringList{"it-IT", "en"} << "";
  QTest::newRow("English before Italian") << QStringList{"en", "it-IT"} << "en";
  QTest::newRow("French, then German") << QStringList{"fr-FR", "fr", "de"} << "de";
  QTest::newRow("French alone") << QStringList{"fr-FR", "fr"} << "";
  QTest::newRow("nothing") << QStringList{} << "";
  QTest::newRow("C locale") << QStringList{"C"} << "";
  QTest::newRow("the exact region first") << QStringList{"pt-BR"} << "pt_BR";
  QTest::newRow("underscore and case") << QStringList{"EN_gb"} << "en";
  QTest::newRow("Portugal has no catalogue") << QStringList{"pt-PT", "en"} << "en";
}

void TestLingue::scelta() {
  QFETCH(QStringList, preferite);
  QFETCH(QString, attesa);
  QCOMPARE(ambivolta::ScegliLingua(preferite, {"de", "en", "pt_BR"}), attesa);
}

// Each control's caption, accessible name and description, the text of Tx
// and the window's own, compared whole with the catalogue. Symbols,
// formulas and numbers stay as they are: a text the catalogue lacks is
// expected unchanged.
void TestLingue::testi() {
  QFETCH(QString, codice);
  QVERIFY(ambivolta::InstallaLingua(*qApp, codice));
  const Catalogo cat = ambivolta::sostegno::CatalogoDi(codice);
  const auto t = [&cat](std::string_view testo) {
    return cat.Traduci(QStringLiteral("Form1"), Q(testo));
  };
  Collaudo b;
  QVERIFY(b.Pronta());
  const QString sep = Q(b.Form().Separatore());

  QCOMPARE(b.Form().windowTitle(), QStringLiteral("Ambivolta"));
  QCOMPARE(Accessibile(&b.Form(), QAccessible::Description), t(ambivolta::forma::kDescrizioneForm));
  for (const ambivolta::forma::Controllo& c : ambivolta::forma::Controlli()) {
    QWidget* w = b.Controllo(Q(c.nome));
    const QString nome = Q(c.nome);
    if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), t(c.testo));
    if (auto* p = qobject_cast<QAbstractButton*>(w)) QCOMPARE(p->text(), t(c.testo));
    if (auto* x = qobject_cast<QPlainTextEdit*>(w)) {
      QCOMPARE(x->toPlainText(), t(c.testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
      // The formulas and the blank lines stay as they are.
      const QStringList righe = t(c.testo).split(QStringLiteral("\r\n"));
      const QStringList italiane = Q(c.testo).split(QStringLiteral("\r\n"));
      QCOMPARE(righe.size(), italiane.size());
      QCOMPARE(righe.last(), QString());  // after the last CR LF
      for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
        QVERIFY2(righe[i].startsWith(QStringLiteral("    ")), qPrintable(righe[i]));
        if (!italiane[i].contains(QLatin1Char('\''))) QCOMPARE(righe[i], italiane[i]);
      }
    }
    // The step and the lowest resistance, 0.1 both, with the separator.
    const auto riempi = [&sep](QString testo) {
      const QString passo = QStringLiteral("0") + sep + QStringLiteral("1");
      return testo.replace(QStringLiteral("%p"), passo).replace(QStringLiteral("%f"), passo);
    };
    if (!c.nomeAccessibile.empty())
      QVERIFY2(Accessibile(w, QAccessible::Name) == riempi(t(c.nomeAccessibile)),
               qPrintable(nome + QStringLiteral(": ") + Accessibile(w, QAccessible::Name)));
    // A step button's name opens with what it shows, in every language.
    if (c.genere == ambivolta::forma::Genere::TastoPasso) {
      QVERIFY2(Accessibile(w, QAccessible::Name).startsWith(Q(c.testo) + QLatin1Char(' ')),
               qPrintable(nome + QStringLiteral(": ") + Accessibile(w, QAccessible::Name)));
      // And its description does not say the name again: the quantity is
      // named once.
      const QString simbolo = nome.mid(2, 2);
      QVERIFY2(!Accessibile(w, QAccessible::Description).contains(simbolo),
               qPrintable(nome + QStringLiteral(": ") + Accessibile(w, QAccessible::Description)));
    }
    if (c.descrizioneAccessibile.empty()) continue;
    QString descrizione = riempi(t(c.descrizioneAccessibile));
    // A panel that holds a display box opens with the value it shows.
    for (const QLineEdit* box : w->findChildren<QLineEdit*>())
      if (!box->isEnabled())
        descrizione = Riempito(t("Valore: %1. %2"), {box->text(), descrizione});
    QVERIFY2(Accessibile(w, QAccessible::Description) == descrizione,
             qPrintable(nome + QStringLiteral(":\nseen:     ") +
                        Accessibile(w, QAccessible::Description) + QStringLiteral("\nexpected: ") +
                        descrizione));
  }
}

// What the tooltips and a screen reader say of the value boxes, in the
// language, with the numbers as the separator writes them: at start-up, and
// beyond the display limit.
void TestLingue::spiegazioni() {
  QFETCH(QString, codice);
  QVERIFY(ambivolta::InstallaLingua(*qApp, codice));
  const Catalogo cat = ambivolta::sostegno::CatalogoDi(codice);
  const auto s = [&cat](const char* testo) {
    return cat.Traduci(QStringLiteral("Spiegazione"), QString::fromUtf8(testo));
  };
  Collaudo b;
  QVERIFY(b.Pronta());
  const QString sep = Q(b.Form().Separatore());
  const auto n = [&sep](QString x) { return x.replace(QLatin1Char('.'), sep); };
  const auto controlla = [&b](ambivolta::Casella c, const QString& atteso) {
    QLineEdit* box = b.Casella(c);
    QVERIFY2(box->toolTip() == atteso, qPrintable(QStringLiteral("seen:     ") + box->toolTip() +
                                                  QStringLiteral("\nexpected: ") + atteso));
    QCOMPARE(Accessibile(box, QAccessible::Description), atteso);
  };
  controlla(ambivolta::Casella::TxE1,
            QStringLiteral("E1: ") + s("forza elettromotrice del generatore 1") +
                QLatin1Char('\n') +
                Riempito(s("Valore non arrotondato: %1"), {QStringLiteral("100")}));
  controlla(ambivolta::Casella::TxI3,
            QStringLiteral("I3: ") + s("corrente nel carico") + QLatin1Char('\n') +
                Riempito(s("Valore non arrotondato: %1"), {n("4.76190476190476")}) +
                n("\nI3 = Ve / (Re + R3) = 100 / (1 + 20) = 4.76190476190476"));
  b.Scrivi(ambivolta::Casella::TxE1, "21474837");
  controlla(
      ambivolta::Casella::TxE1,
      QStringLiteral("E1: ") + s("forza elettromotrice del generatore 1") + QLatin1Char('\n') +
          Riempito(s("Valore non arrotondato: %1"), {QStringLiteral("21474837")}) +
          QLatin1Char('\n') +
          Riempito(s("Il valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 mostrare (da %1 a "
                     "%2): la casella mostra \"%3\"."),
                   {n("-21474836.48"), n("21474836.47"), QStringLiteral("OL")}));
}

// Each text within its control, as the Italian is: the caption of Bt within
// Bt, every line of the explanation within Tx without wrapping, at a font
// no smaller than the Italian's (Tx and Bt shrink their font together when
// the explanation does not fit).
void TestLingue::misure() {
  QFETCH(QString, codice);
  QFont italiano;
  {
    Collaudo b;
    QVERIFY(b.Pronta());
    italiano = b.Controllo<QPlainTextEdit>(u"Tx")->font();
  }
  QVERIFY(ambivolta::InstallaLingua(*qApp, codice));
  Collaudo b;
  QVERIFY(b.Pronta());
  auto* bt = b.Controllo<QPushButton>(u"Bt");
  auto* tx = b.Controllo<QPlainTextEdit>(u"Tx");
  b.Premi(u"Bt");
  QVERIFY(tx->isVisible());
  QVERIFY2(bt->sizeHint().width() <= bt->width(),
           qPrintable(QStringLiteral("\"%1\" needs %2 pixels, Bt is %3 wide")
                          .arg(bt->text())
                          .arg(bt->sizeHint().width())
                          .arg(bt->width())));
  const QStringList spezzate = RigheSpezzate(*tx, italiano);
  QVERIFY2(
      spezzate.isEmpty(),
      qPrintable(
          QStringLiteral("wrapped in Tx at the Italian's %1 points:\n").arg(italiano.pointSizeF()) +
          spezzate.join(QLatin1Char('\n'))));
  QCOMPARE(tx->font().pointSizeF(), italiano.pointSizeF());
  // The grab with Tx shown, to look at: finestra-<code>.png in the test's folder.
  b.Form().grab().save(
      QStringLiteral("finestra-%1.png").arg(codice.isEmpty() ? QStringLiteral("it") : codice));
}

// Qt's own texts in the same language: the context menu of a box, as Qt's
// catalogue for that language has it (Italian for the program's own).
void TestLingue::menuDiQt() {
  QFETCH(QString, codice);
  QTranslator qt;
  const QString lingua = codice.isEmpty() ? QStringLiteral("it") : codice;
  if (!qt.load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QSKIP("Qt has no catalogue of its own for this language here (qt6-translations-l10n)");
  QString annulla = qt.translate("QLineEdit", "&Undo");
  if (annulla.isEmpty()) annulla = QStringLiteral("&Undo");  // English, Qt's own
  QVERIFY(ambivolta::InstallaLingua(*qApp, codice));
  Collaudo b;
  QVERIFY(b.Pronta());
  std::unique_ptr<QMenu> menu(b.Casella(ambivolta::Casella::TxE1)->createStandardContextMenu());
  QVERIFY(!menu->actions().isEmpty());
  const QString prima = menu->actions().first()->text();
  QVERIFY2(prima.startsWith(annulla), qPrintable(prima + QStringLiteral(", expected ") + annulla));
}

// The program's own choice at start-up, under the environment the test was
// started with: AMBIVOLTA_LINGUA_ATTESA names the language it must pick ("it"
// for Italian), AMBIVOLTA_SEPARATORE_ATTESO the decimal separator, which
// comes from LC_NUMERIC whatever the language.
void TestLingue::sistema() {
  const QString attesa = qEnvironmentVariable("AMBIVOLTA_LINGUA_ATTESA");
  const QString separatore = qEnvironmentVariable("AMBIVOLTA_SEPARATORE_ATTESO");
  if (attesa.isEmpty())
    QSKIP("run with AMBIVOLTA_LINGUA_ATTESA and LANGUAGE set (see CMakeLists.txt)");
  const QString scelta = ambivolta::InstallaLinguaDiSistema(*qApp);
  QCOMPARE(scelta.isEmpty() ? QStringLiteral("it") : scelta, attesa);
  const Catalogo cat = ambivolta::sostegno::CatalogoDi(scelta);
  Collaudo b;
  QVERIFY(b.Pronta());
  QCOMPARE(b.Controllo<QPushButton>(u"Bt")->text(),
           cat.Traduci(QStringLiteral("Form1"),
                       QStringLiteral("Uando Th\u00E9venin in sette passaggi")));
  const QString e3 = QStringLiteral("95") + separatore + QStringLiteral("24");
  QCOMPARE(b.Casella(ambivolta::Casella::TxE3)->text(), e3);
  QVERIFY2(b.Casella(ambivolta::Casella::TxI3)
               ->toolTip()
               .endsWith(QStringLiteral("= 4") + separatore + QStringLiteral("76190476190476")),
           qPrintable(b.Casella(ambivolta::Casella::TxI3)->toolTip()));
}

QTEST_MAIN(TestLingue)
#include "tst_lingue.moc"
