// The PDF as a teacher gets it, read back with poppler's tools: its text
// (pdftotext), its fonts (pdffonts) and a sheet rendered to pixels
// (pdftoppm). Every number of the key against the model, every value of a
// sheet in its box, the schematic's pixels where the window has them; in
// every catalogue's language, its words against the catalogue, its sheets
// and key inside their A4 pages.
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
#include "sostegno/catalogo.h"
#include "verifica/qt/pagine.h"
#include "verifica/formula.h"
#include "verifica/procedimento.h"
#include "window/forma.h"
#include "window/qt/lingua.h"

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
  void chiaveNelleLingue_data();
  void chiaveNelleLingue();
  void chiaveDeiMetodi_data();
  void chiaveDeiMetodi();
  void dentroLaPagina_data();
  void dentroLaPagina();
  void titoloLungoNellaChiave();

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
// put in for its symbols and its result, against the model's value texts;
// its words those of the catalogue (Italian for an empty one).
void ControllaChiave(const QString& pdf, const Richiesta& richiesta, const sostegno::Catalogo& catalogo) {
  const auto tr = [&](const char* testo) { return catalogo.Traduci(QStringLiteral("Verifica"), QString::fromUtf8(testo)); };
  const QStringList pagine = Pagine(pdf);
  const QString chiave = pagine.mid(richiesta.file).join('\n');
  const auto modello = Modello(richiesta);
  QVERIFY(chiave.trimmed().startsWith(tr("Soluzioni")));
  const QRegularExpression numero(QStringLiteral("-?\\d+(,\\d+)?"));
  const QRegularExpression simbolo(QStringLiteral("[A-Z][a-z0-9]"));
  for (std::size_t i = 0; i < modello.size(); ++i) {
    const auto& [v, s] = modello[i];
    const QString fila = tr("Fila %1").arg(QChar('A' + static_cast<int>(i)));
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
                                    ? tr("Tutte le correnti scorrono nel verso della loro freccia.")
                                    : tr("Contro la freccia: %1.").arg(contro.join(QStringLiteral(", "))));
  }
}

void TstPdf::chiave() {
  ControllaChiave(pdf_, richiesta_, {});
  QVERIFY(Pagine(pdf_).join(' ').contains(QStringLiteral("ultima cifra")));
}

namespace {

// The test of Prova in a language, written as the program writes it
// (LinguaDi, the built-in catalogue), with the hint, and optionally many
// variants so that the key takes pages.
QString PdfIn(const QTemporaryDir& cartella, const QString& lingua, const Richiesta& r) {
  const QString pdf = cartella.filePath(QStringLiteral("verifica-%1-%2.pdf").arg(lingua).arg(r.file));
  if (QFile::exists(pdf)) return pdf;
  const Esito<std::vector<Fila>> file = Genera(r);
  if (!file) qFatal("%s", file.errore.c_str());
  const QString errore = ScriviPdf(Scrivi(r, *file.valore, ",", LinguaDi(lingua)), pdf);
  if (!errore.isEmpty()) qFatal("%s", qPrintable(errore));
  return pdf;
}

Richiesta Molte() {
  Richiesta r = Prova();
  r.file = 26;
  return r;
}

}  // namespace

void TstPdf::chiaveNelleLingue_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<int>("file");
  for (const char* l : {"", "en", "de"}) {
    QTest::addRow("%s, 5 file", *l ? l : "it") << QString::fromLatin1(l) << 5;
    QTest::addRow("%s, 26 file", *l ? l : "it") << QString::fromLatin1(l) << 26;
  }
}

// Each language's PDF: every key number against the model, every word of
// the key and of each sheet the catalogue's, the same numbers on each
// sheet in every language.
void TstPdf::chiaveNelleLingue() {
  QFETCH(QString, lingua);
  QFETCH(int, file);
  const Richiesta r = file == 26 ? Molte() : Prova();
  const QString pdf = PdfIn(cartella_, lingua, r);
  const sostegno::Catalogo catalogo = sostegno::CatalogoDi(lingua);
  ControllaChiave(pdf, r, catalogo);
  // The sheets' words, as the catalogue gives them.
  const sostegno::LinguaDelCatalogo secondo(catalogo);
  const Documento atteso = Scrivi(r, *Genera(r).valore, ",", secondo);
  const QStringList pagine = Pagine(pdf);
  for (int i = 0; i < r.file; ++i) {
    const Foglio& f = atteso.fogli[static_cast<std::size_t>(i)];
    const QString pagina = pagine[i].simplified();
    for (const std::string& t : {f.fila, f.consegna, f.titoloSuggerimento, f.piede})
      QVERIFY2(pagina.contains(Q(t).simplified()), qPrintable(Q(t)));
    for (const std::string& d : f.domande) QVERIFY2(pagina.contains(Q(d).simplified()), qPrintable(Q(d)));
  }
  const QString chiave = pagine.mid(r.file).join(' ').simplified();
  QVERIFY(chiave.contains(Q(atteso.chiave.nota).simplified()));
  QVERIFY(chiave.contains(Q(atteso.chiave.piede)));
}

void TstPdf::chiaveDeiMetodi_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("lingua");
  for (const Metodo m : kMetodi)
    for (const char* l : {"", "en", "de"})
      QTest::addRow("%s, %s", CodiceMetodo(m).data(), *l ? l : "it")
          << QString::fromUtf8(CodiceMetodo(m).data()) << QString::fromLatin1(l);
}

// The test in each method and language, read back: each sheet asks the
// method's questions; the key works every line of the method, each number
// put in and each result the core's value text, each line with its unit,
// then the choice's answer in the language.
void TstPdf::chiaveDeiMetodi() {
  QFETCH(QString, metodo);
  QFETCH(QString, lingua);
  Richiesta r = Prova();
  r.file = 3;
  r.metodo = *MetodoDi(metodo.toStdString());
  const QString pdf = cartella_.filePath(QStringLiteral("metodo-%1-%2.pdf").arg(metodo, lingua));
  const std::vector<Fila> file = *Genera(r).valore;
  const LinguaDi l(lingua);
  const Documento d = Scrivi(r, file, ",", l);
  QCOMPARE(ScriviPdf(d, pdf), QString());
  const QStringList pagine = Pagine(pdf);
  QVERIFY(pagine.size() > r.file);
  const QString chiave = pagine.mid(r.file).join('\n');
  const QRegularExpression numero(QStringLiteral("-?\\d+(,\\d+)?"));
  for (std::size_t i = 0; i < file.size(); ++i) {
    const QString pagina = pagine[static_cast<int>(i)].simplified();
    for (const std::string& q : d.fogli[i].domande)
      QVERIFY2(pagina.contains(Q(q).simplified()), qPrintable(Q(q)));
    const Procedimento s = Svolgi(r.metodo, file[i].valori);
    const QString fila = Q(NomeFila(file[i].lettera, l));
    const qsizetype inizio =
        chiave.indexOf(QRegularExpression("^" + fila + "\\b", QRegularExpression::MultilineOption));
    QVERIFY2(inizio >= 0, qPrintable(fila));
    const QStringList righe = chiave.mid(inizio).split('\n');
    QVERIFY(righe.size() > static_cast<qsizetype>(s.passi.size()) + 2);
    for (std::size_t k = 0; k < s.passi.size(); ++k) {
      const Passo& passo = s.passi[k];
      const QString riga = righe[2 + static_cast<qsizetype>(k)].trimmed();
      QVERIFY2(riga.startsWith(Q(passo.formula) + " = "), qPrintable(riga));
      // The numbers after the formula: each symbol's value text and each
      // whole number of the formula, in order, then the result.
      const std::string_view destra = Espressione(passo.formula);
      QStringList attesi;
      std::size_t lettere = 0;
      while (lettere < destra.size() && ParteSimbolo(destra, lettere)) ++lettere;
      const bool soloUnSimbolo = lettere == destra.size() && InizioSimbolo(destra, 0);
      for (std::size_t j = 0; j < destra.size() && !soloUnSimbolo;) {
        std::size_t fine = j + 1;
        if (Operatore(destra, j)) {
          fine = j + 2;
        } else if (InizioSimbolo(destra, j)) {
          while (fine < destra.size() && ParteSimbolo(destra, fine)) ++fine;
          QString t = T(*ValoreDi(s, destra.substr(j, fine - j)));
          // "-E3′" written "-4,21", and "-(-4,21)" read as "-4,21".
          if (j > 0 && destra[j - 1] == '-' && !t.startsWith('-')) t.prepend('-');
          attesi << t;
        } else if (destra[j] >= '0' && destra[j] <= '9') {
          while (fine < destra.size() && destra[fine] >= '0' && destra[fine] <= '9') ++fine;
          attesi << Q(std::string(destra.substr(j, fine - j)));
        }
        j = fine;
      }
      attesi << T(s.risultati[k]);
      QStringList trovati;
      for (auto m = numero.globalMatch(riga.mid(Q(passo.formula).size() + 3));
           m.hasNext();)
        trovati << m.next().captured();
      QVERIFY2(trovati == attesi, qPrintable(fila + ": " + riga + " | " + attesi.join(' ')));
      if (!passo.unita.empty()) QVERIFY2(riga.endsWith(" " + Q(std::string(passo.unita))), qPrintable(riga));
    }
    QCOMPARE(righe[2 + static_cast<qsizetype>(s.passi.size())].trimmed(), Q(RispostaScelta(s, l)));
  }
}

void TstPdf::dentroLaPagina_data() {
  QTest::addColumn<QString>("lingua");
  QTest::newRow("it") << QString();
  QTest::newRow("en") << QStringLiteral("en");
  QTest::newRow("de") << QStringLiteral("de");
}

// Long words stay inside the page: no word of a sheet or the key past the
// margins or into the footer, each question on one line (no number cut
// from its unit), in every language.
void TstPdf::dentroLaPagina() {
  QFETCH(QString, lingua);
  const Richiesta r = Molte();
  const QString pdf = PdfIn(cartella_, lingua, r);
  const QString html = QString::fromUtf8(Poppler(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
  const QRegularExpression parola(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  const QStringList pagine = html.split(QStringLiteral("<page ")).mid(1);
  QVERIFY(pagine.size() > r.file);
  for (int i = 0; i < pagine.size(); ++i) {
    for (auto m = parola.globalMatch(pagine[i]); m.hasNext();) {
      const auto w = m.next();
      const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
      const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
      const QString dove = QStringLiteral("page %1: %2 at %3,%4-%5,%6")
                               .arg(i + 1).arg(w.captured(5)).arg(x0).arg(y0).arg(x1).arg(y1);
      QVERIFY2(x0 >= 46 - 0.5 && x1 <= 595 - 46 + 0.5, qPrintable(dove));
      // Above the footer, or the footer itself.
      QVERIFY2(y1 <= 800 - 2 || y0 >= 800 - 0.5, qPrintable(dove));
    }
  }
  // Each question a line of its own, as the core wrote it.
  const Documento atteso = Scrivi(r, *Genera(r).valore, ",", LinguaDi(lingua));
  const QStringList testi = Pagine(pdf);
  for (int i = 0; i < r.file; ++i) {
    const QStringList righe = testi[i].split('\n');
    for (const std::string& d : atteso.fogli[static_cast<std::size_t>(i)].domande)
      QVERIFY2(righe.contains(Q(d)), qPrintable(Q(d)));
  }
}

// A title of one long word on the key as on the sheets: shortened with
// "…", never past the right margin.
void TstPdf::titoloLungoNellaChiave() {
  Richiesta r;
  r.seme = 3;
  r.file = 1;
  r.titolo = std::string(300, 'x');
  const QString pdf = cartella_.filePath(QStringLiteral("parola.pdf"));
  QCOMPARE(ScriviPdf(Scrivi(r, *Genera(r).valore, ","), pdf), QString());
  const QString html = QString::fromUtf8(Poppler(
      QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
                                    QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")}));
  const QRegularExpression parola(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">(x+\u2026?)</word>"));
  QStringList letti;
  for (auto m = parola.globalMatch(html); m.hasNext();) {
    const auto w = m.next();
    QVERIFY2(w.captured(2).toDouble() <= 595 - 46 + 0.5, qPrintable(w.captured(3)));
    letti << w.captured(3);
  }
  QVERIFY2(!letti.isEmpty() && letti.last().endsWith(QChar(u'\u2026')), qPrintable(letti.join(' ')));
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
