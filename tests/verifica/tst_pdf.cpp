// The PDF as a teacher gets it, read back with poppler's tools: its text
// (pdftotext), its fonts (pdffonts) and a sheet rendered to pixels
// (pdftoppm). Every number of the key against the model, every value of a
// sheet in its box, the schematic's pixels where the window has them.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/passi.h"
#include "verifica/qt/pagine.h"
#include "window/forma.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(double x) { return Q(TestoValore(x, ",").value_or("OL")); }

// A poppler tool's standard output; the run fails when it does.
QByteArray Poppler(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
  return p.readAllStandardOutput();
}

// The pages' texts, one string a page, in reading order.
QStringList Pagine(const QString& pdf) {
  QStringList pagine = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                           .split(QChar(u'\f'));
  if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty()) pagine.removeLast();
  return pagine;
}

// The request of the test: four drawn variants and one of the teacher's,
// with a negative electromotive force and a half ohm load.
Richiesta Prova() {
  Richiesta r;
  r.seme = 2027;
  r.file = 5;
  r.suggerimento = true;
  r.valori = {std::nullopt, std::nullopt, Valori{-5, 12, 1.5, 0.1, 7.25}};
  return r;
}

// The variants the model makes, independently of the document: the values
// drawn again, the teacher's in their place, and each solved by Risolvi.
std::vector<std::pair<Valori, Soluzione>> Modello(const Richiesta& r) {
  const Esito<std::vector<Fila>> estratte = Estrai(r.seme, r.file, r.controcorrente);
  if (!estratte) qFatal("%s", estratte.errore.c_str());
  std::vector<std::pair<Valori, Soluzione>> m;
  for (std::size_t i = 0; i < estratte.valore->size(); ++i) {
    Valori v = estratte.valore->at(i).valori;
    if (i < r.valori.size() && r.valori[i]) v = *r.valori[i];
    m.emplace_back(v, Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3));
  }
  return m;
}

}  // namespace

class TstPdf : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void pagineECaratteri();
  void chiave();
  void fogli();
  void caselle();
  void sonde_data();
  void sonde();
  void titoliLunghi_data();
  void titoliLunghi();

 private:
  QTemporaryDir cartella_;
  QString pdf_;
  Richiesta richiesta_;
  QImage foglio_;
};

void TstPdf::initTestCase() {
  QVERIFY(cartella_.isValid());
  pdf_ = cartella_.filePath(QStringLiteral("verifica.pdf"));
  richiesta_ = Prova();
  const Esito<std::vector<Fila>> file = Genera(richiesta_);
  QVERIFY2(file, file.errore.c_str());
  QCOMPARE(ScriviPdf(Scrivi(richiesta_, *file.valore, ","), pdf_), QString());
  // The first sheet at 288 dots per inch: one window pixel two by two page
  // pixels; without smoothing of the edges, as the window draws them.
  Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-aa"),
                                       QStringLiteral("no"), QStringLiteral("-aaVector"),
                                       QStringLiteral("no"), QStringLiteral("-r"),
                                       QStringLiteral("288"), QStringLiteral("-f"),
                                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                       QStringLiteral("-singlefile"), pdf_,
                                       cartella_.filePath(QStringLiteral("foglio"))});
  foglio_ = QImage(cartella_.filePath(QStringLiteral("foglio.png")));
  QVERIFY(!foglio_.isNull());
}

void TstPdf::pagineECaratteri() {
  const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf_}));
  QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))),
           qPrintable(info));
  const QStringList pagine = Pagine(pdf_);
  // One sheet a variant, then the key.
  QVERIFY(pagine.size() > richiesta_.file);
  for (int i = 0; i < richiesta_.file; ++i)
    QVERIFY(pagine[i].contains(QStringLiteral("Fila %1").arg(QChar('A' + i))));
  QVERIFY(pagine[richiesta_.file].trimmed().startsWith(QStringLiteral("Soluzioni")));
  // Every face embedded, with its Unicode map so that the text is text.
  const QStringList righe = QString::fromUtf8(Poppler(QStringLiteral("pdffonts"), {pdf_}))
                                .split('\n', Qt::SkipEmptyParts)
                                .mid(2);
  QVERIFY(!righe.isEmpty());
  for (const QString& riga : righe) {
    const QStringList campi = riga.split(' ', Qt::SkipEmptyParts);
    QVERIFY2(campi.size() >= 7 && campi[campi.size() - 5] == QStringLiteral("yes") &&
                 campi[campi.size() - 3] == QStringLiteral("yes"),
             qPrintable(riga));
  }
}

// Every number on the key: the five values, and in each step the numbers
// put in for its symbols and its result, against the model's value texts.
void TstPdf::chiave() {
  const QStringList pagine = Pagine(pdf_);
  const QString chiave = pagine.mid(richiesta_.file).join('\n');
  const auto modello = Modello(richiesta_);
  const QRegularExpression numero(QStringLiteral("-?\\d+(,\\d+)?"));
  const QRegularExpression simbolo(QStringLiteral("[A-Z][a-z0-9]"));
  for (std::size_t i = 0; i < modello.size(); ++i) {
    const auto& [v, s] = modello[i];
    const QString fila = QStringLiteral("Fila %1").arg(QChar('A' + static_cast<int>(i)));
    const qsizetype inizio = chiave.indexOf(QRegularExpression("^" + fila + "\\b", QRegularExpression::MultilineOption));
    QVERIFY2(inizio >= 0, qPrintable(fila));
    const QStringList righe = chiave.mid(inizio).split('\n');
    const QString ohm = QStringLiteral(" \u03A9");
    QCOMPARE(righe[1].simplified(), QStringLiteral("E1 = %1 V E2 = %2 V R1 = %3%6 R2 = %4%6 R3 = %5%6")
                                        .arg(T(v.E1), T(v.E2), T(v.R1), T(v.R2), T(v.R3), ohm));
    for (int p = 0; p < 7; ++p) {
      const QString riga = righe[2 + p];
      const Passo& passo = Passi()[static_cast<std::size_t>(p)];
      QVERIFY2(riga.startsWith(Q(passo.formula) + " = "), qPrintable(riga));
      // The symbols of the formula's right side, in order, then its own.
      const QString destra = Q(passo.formula).section(QStringLiteral(" = "), 1);
      QStringList attesi;
      for (auto m = simbolo.globalMatch(destra); m.hasNext();)
        attesi << T(ValoreDi(m.next().captured().toStdString(), v, s));
      attesi << T(ValoreDi(passo.simbolo, v, s));
      QStringList trovati;
      // The numbers after the formula, brackets of a negative number aside.
      const QString numeri = riga.mid(passo.formula.size() + 3);
      for (auto m = numero.globalMatch(numeri); m.hasNext();) trovati << m.next().captured();
      QVERIFY2(trovati == attesi, qPrintable(fila + ": " + riga + " | " + attesi.join(' ')));
      QVERIFY2(riga.endsWith(" " + Q(std::string(UnitaDi(passo.simbolo)))), qPrintable(riga));
    }
    QStringList contro;
    if (*Centesimi(s.I1) < 0) contro << QStringLiteral("I1");
    if (*Centesimi(s.I2) < 0) contro << QStringLiteral("I2");
    if (*Centesimi(s.I3) < 0) contro << QStringLiteral("I3");
    QCOMPARE(righe[9].trimmed(), contro.isEmpty()
                                    ? QStringLiteral("Tutte le correnti scorrono nel verso della loro freccia.")
                                    : "Contro la freccia: " + contro.join(QStringLiteral(", ")) + ".");
  }
  QVERIFY(chiave.contains(QStringLiteral("ultima cifra")));
}

// Each sheet: its title, its variant, its footer, the hint's formulas.
void TstPdf::fogli() {
  const QStringList pagine = Pagine(pdf_);
  for (int i = 0; i < richiesta_.file; ++i) {
    const QString& pagina = pagine[i];
    const QString fila = QStringLiteral("Fila %1").arg(QChar('A' + i));
    QVERIFY(pagina.contains(Q(richiesta_.titolo)));
    QVERIFY(pagina.contains(QStringLiteral("Seme 2027 \u00B7 ") + fila));
    QCOMPARE(pagina.contains(QStringLiteral("valori dell'insegnante")), i == 2);
    for (const Passo& p : Passi()) QVERIFY(pagina.contains(Q(p.formula)));
    for (int d = 1; d <= 8; ++d) QVERIFY(pagina.contains(QStringLiteral("\n%1. ").arg(d)));
  }
}

// The values of each sheet inside their own boxes of the schematic, and
// nothing in the four display boxes: the words' places from pdftotext's
// boxes, against the boxes of the window's description put on the page.
void TstPdf::caselle() {
  const QString html = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-bbox"), pdf_, QStringLiteral("-")}));
  const QStringList pagine = html.split(QStringLiteral("<page "));
  const auto modello = Modello(richiesta_);
  const QRegularExpression parola(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (int i = 0; i < richiesta_.file; ++i) {
    const Valori& v = modello[static_cast<std::size_t>(i)].first;
    struct Parola {
      QRectF r;
      QString t;
    };
    QList<Parola> parole;
    for (auto m = parola.globalMatch(pagine[i + 1]); m.hasNext();) {
      const auto w = m.next();
      parole.append({QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                            QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                     w.captured(5)});
    }
    // Each value box's rectangle on the page.
    QPoint pannello;
    int bordo = 0;
    for (const forma::Controllo& c : forma::Controlli()) {
      if (c.genere == forma::Genere::Pannello) {
        pannello = QPoint(forma::Pixel(c.twip.sinistra), forma::Pixel(c.twip.alto));
        bordo = c.bordo == forma::Bordo::Piatto ? 1 : 0;
      }
      if (c.genere != forma::Genere::CasellaIngresso && c.genere != forma::Genere::CasellaRisultato)
        continue;
      const QRectF px(pannello.x() + bordo + forma::Pixel(c.twip.sinistra),
                      pannello.y() + bordo + forma::Pixel(c.twip.alto), forma::Pixel(c.twip.larghezza),
                      forma::Pixel(c.twip.altezza));
      const QRectF pagina(kOrigineSchema + px.topLeft() * kScalaSchema, px.size() * kScalaSchema);
      QStringList dentro;
      for (const Parola& w : parole)
        if (pagina.contains(w.r.center())) dentro << w.t;
      QString atteso;
      switch (*c.quantita) {
        case Casella::TxE1: atteso = T(v.E1); break;
        case Casella::TxE2: atteso = T(v.E2); break;
        case Casella::TxR1: atteso = T(v.R1); break;
        case Casella::TxR2: atteso = T(v.R2); break;
        case Casella::TxR3: atteso = T(v.R3); break;
        default: break;
      }
      QCOMPARE(dentro.join(' '), atteso);
    }
  }
}

void TstPdf::sonde_data() {
  QTest::addColumn<QPoint>("punto");
  QTest::addColumn<QString>("colore");
  QFile file(QStringLiteral(AMBIVOLTA_SONDE));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", AMBIVOLTA_SONDE);
  while (!file.atEnd()) {
    const QString riga = QString::fromUtf8(file.readLine()).trimmed();
    if (riga.isEmpty() || riga.startsWith('#')) continue;
    const QStringList campi = riga.split('\t');
    if (campi.size() != 5) qFatal("bad line: %s", qPrintable(riga));
    // The window with Tx hidden: the sheet has no explanation box.
    if (campi[3] != QStringLiteral("no")) continue;
    QTest::newRow(qPrintable(campi[4])) << QPoint(campi[0].toInt(), campi[1].toInt()) << campi[2];
  }
}

// The pixel table of the window, scaled to the page: at 288 dots per inch
// a window pixel (x, y) is the block of page pixels from the schematic's
// origin plus (2x, 2y), two wide and two high; its lower right pixel is the
// one that no edge of a neighbouring pixel touches.
void TstPdf::sonde() {
  QFETCH(QPoint, punto);
  QFETCH(QString, colore);
  const double pixelPerPunto = 288.0 / kPunti;
  QCOMPARE(kScalaSchema * pixelPerPunto, 2.0);
  const QPoint origine = (kOrigineSchema * pixelPerPunto).toPoint();
  QCOMPARE(QColor(foglio_.pixel(origine + 2 * punto + QPoint(1, 1))).name(), QColor(colore).name());
}

void TstPdf::titoliLunghi_data() {
  QTest::addColumn<QString>("titolo");
  QTest::newRow("due righe") << QStringLiteral(
      "Verifica di elettrotecnica della classe terza sezione B, secondo quadrimestre, anno 2026/27");
  QTest::newRow("molte righe") << QStringLiteral("Verifica della classe terza, ").repeated(12);
  QTest::newRow("una parola lunga") << QStringLiteral("x").repeated(300);
}

// A long title stays in the heading: left of the variant's name and above
// the schematic, shortened with "…" when even a small face cannot hold it.
void TstPdf::titoliLunghi() {
  QFETCH(QString, titolo);
  Richiesta r;
  r.seme = 3;
  r.file = 1;
  r.titolo = titolo.toStdString();
  const Esito<std::vector<Fila>> file = Genera(r);
  QVERIFY(file);
  const QString pdf = cartella_.filePath(QStringLiteral("titolo.pdf"));
  QCOMPARE(ScriviPdf(Scrivi(r, *file.valore, ","), pdf), QString());
  const QString html = QString::fromUtf8(Poppler(
      QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                                    pdf, QStringLiteral("-")}));
  const QRegularExpression parola(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  // The variant's name, wherever the text puts it, and the title's words:
  // those before "Nome e cognome" but the name.
  QRectF fila;
  QList<QRectF> intestazione;
  QString letto;
  bool titoloFinito = false;
  for (auto m = parola.globalMatch(html); m.hasNext();) {
    const auto w = m.next();
    const QRectF dove(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
    const QString testo = w.captured(5);
    if ((testo == QStringLiteral("Fila") || testo == QStringLiteral("A")) && dove.left() > 400) {
      fila = fila.isNull() ? dove : fila.united(dove);
      continue;
    }
    if (testo == QStringLiteral("Nome")) titoloFinito = true;
    if (titoloFinito) continue;
    intestazione << dove;
    letto += (letto.isEmpty() ? QString() : QStringLiteral(" ")) + testo;
  }
  QVERIFY(!fila.isNull());
  QVERIFY(!intestazione.isEmpty());
  for (const QRectF& dove : intestazione) {
    QVERIFY2(dove.right() < fila.left(), qPrintable(letto));
    QVERIFY2(dove.bottom() < kOrigineSchema.y(), qPrintable(letto));
  }
  // The whole title, or its beginning and "…".
  if (letto.simplified() != titolo.simplified()) {
    QVERIFY2(letto.endsWith(QChar(u'\u2026')), qPrintable(letto));
    QVERIFY2(titolo.simplified().startsWith(letto.chopped(1).simplified()), qPrintable(letto));
  }
}

QTEST_MAIN(TstPdf)
#include "tst_pdf.moc"
