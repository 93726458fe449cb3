// The handout as a teacher gets it, read back with poppler's tools in each
// language: A4 pages with the test maker's footer and numbers; every
// paragraph, equation and worked line of the core's lesson there as text,
// every label of every drawing too (the drawings are vectors and text,
// not pictures); each method's E3, I1, I2 and I3 the window's hundredths;
// nothing past the margins or into the footer.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "lezione/lezione.h"
#include "lezione/qt/dispensa.h"
#include "model/metodi.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "sostegno/catalogo.h"
#include "window/qt/lingua.h"

using namespace ambivolta;
using namespace ambivolta::lezione;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text as pdftotext gives it back, on one line: where a line broke at a
// word's hyphen ("short-" "circuited") it joins the word without it, so a
// hyphen between letters counts for nothing on either side.
QString Piano(const QString& testo) {
  static const QRegularExpression trattino(QStringLiteral("(?<=\\p{L})-(?=\\p{L})"));
  return QString(testo).replace(trattino, QString()).simplified();
}

QByteArray Poppler(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
  return p.readAllStandardOutput();
}

struct Circuito5 {
  double E1, E2, R1, R2, R3;
};

}  // namespace

class TstDispensa : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(cartella_.isValid()); }
  void dispensa_data();
  void dispensa();

 private:
  QTemporaryDir cartella_;
};

void TstDispensa::dispensa_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QList<double>>("valori");
  const QList<double> inizio{100, 100, 2, 2, 20};
  const QList<double> assorbe{24, 12, 2, 4.5, 10};  // I2 < 0: E2 absorbs
  const QList<double> massimo{10, 10, 2, 2, 1};      // R3 = Re
  for (const char* l : {"", "en", "de"}) {
    const char* nome = *l ? l : "it";
    QTest::addRow("%s, start values", nome) << QString::fromLatin1(l) << inizio;
    QTest::addRow("%s, E2 absorbing", nome) << QString::fromLatin1(l) << assorbe;
  }
  QTest::addRow("it, R3 = Re") << QString() << massimo;
}

void TstDispensa::dispensa() {
  QFETCH(QString, lingua);
  QFETCH(QList<double>, valori);
  const verifica::Valori v{valori[0], valori[1], valori[2], valori[3], valori[4]};
  const QString pdf = cartella_.filePath(QStringLiteral("lezione-%1.pdf").arg(QTest::currentDataTag()));
  // Written as the program writes it, through the built-in catalogue; the
  // lesson expected as the test reads the catalogue apart.
  const LinguaDi delProgramma(lingua);
  QVERIFY(delProgramma.Caricata());
  QCOMPARE(ScriviDispensa(LezioneDi(v, ",", delProgramma), pdf), QString());
  const sostegno::LinguaDelCatalogo secondo(sostegno::CatalogoDi(lingua));
  const Metodi m = RisolviMetodi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const Lezione attesa = ScriviLezione(m, ",", secondo);

  const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
  QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))), qPrintable(info));
  QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(Q(attesa.titolo)) + "\n")),
           qPrintable(info));
  QStringList pagine = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                           .split(QChar(u'\f'));
  if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty()) pagine.removeLast();
  QVERIFY(pagine.size() >= 2);
  const QString tutto = Piano(pagine.join(' '));
  QVERIFY(tutto.startsWith(Piano(Q(attesa.titolo))));
  QVERIFY(tutto.contains(Piano(Q(attesa.circuito))));
  // Every page's footer: the lesson and the circuit, and its number.
  for (qsizetype i = 0; i < pagine.size(); ++i) {
    const QString pagina = pagine[i].simplified();
    QVERIFY2(pagina.contains(Q(attesa.circuito)), qPrintable(QString::number(i + 1)));
    QVERIFY2(pagina.endsWith(QString::number(i + 1)), qPrintable(pagina.right(80)));
  }
  int disegni = 0;
  for (const Sezione& s : attesa.sezioni) {
    QVERIFY2(tutto.contains(Piano(Q(s.titolo))), qPrintable(Q(s.titolo)));
    for (const Voce& voce : s.voci) {
      if (voce.genere != Genere::Disegno) {
        QVERIFY2(tutto.contains(Piano(Q(voce.testo))), qPrintable(Q(voce.testo)));
        continue;
      }
      ++disegni;
      for (const Elemento& e : voce.disegno.elementi)
        if (const auto* t = std::get_if<Testo>(&e))
          QVERIFY2(tutto.contains(Piano(Q(t->testo))), qPrintable(Q(voce.disegno.nome) + ": " + Q(t->testo)));
    }
  }
  QVERIFY(disegni >= 6);
  // Each method's answers as the window shows them.
  const Soluzione w = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const std::pair<const char*, double> risposte[] = {{"E3", w.E3}, {"I1", w.I1}, {"I2", w.I2}, {"I3", w.I3}};
  for (const Metodo metodo : {Metodo::Nodi, Metodo::Maglie, Metodo::Sovrapposizione, Metodo::Millman,
                              Metodo::Thevenin, Metodo::Norton}) {
    const Sezione& s = attesa.sezioni[static_cast<std::size_t>(metodo)];
    for (const auto& [simbolo, x] : risposte) {
      const QString finale = Q(*TestoValore(x, ",")) + (simbolo[0] == 'E' ? " V" : " A");
      bool trovata = false;
      for (const Voce& voce : s.voci)
        if (voce.genere == Genere::Passaggio && voce.simbolo == simbolo) {
          QVERIFY2(Q(voce.testo).endsWith(" = " + finale), qPrintable(Q(voce.testo) + " | " + finale));
          trovata = true;
        }
      QVERIFY2(trovata, qPrintable(Q(std::string(ChiaveDi(metodo))) + ": " + simbolo));
    }
  }
  // Nothing past the margins, nothing running into the footer.
  const QString html = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
  const QRegularExpression parola(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = parola.globalMatch(html); it.hasNext();) {
    const auto p = it.next();
    const double x0 = p.captured(1).toDouble(), y0 = p.captured(2).toDouble();
    const double x1 = p.captured(3).toDouble(), y1 = p.captured(4).toDouble();
    const QString dove = QStringLiteral("%1 at %2,%3-%4,%5").arg(p.captured(5)).arg(x0).arg(y0).arg(x1).arg(y1);
    QVERIFY2(x0 >= 46 - 0.5 && x1 <= 595 - 46 + 0.5, qPrintable(dove));
    QVERIFY2(y1 <= 800 - 2 || y0 >= 800 - 0.5, qPrintable(dove));
  }
  // The pages as pictures, to look at.
  if (!qEnvironmentVariableIsEmpty("AMBIVOLTA_FOTO") && QTest::currentDataTag() == QStringLiteral("it, E2 absorbing"))
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                         qEnvironmentVariable("AMBIVOLTA_FOTO") + "/dispensa"});
}

QTEST_MAIN(TstDispensa)
#include "tst_dispensa.moc"
