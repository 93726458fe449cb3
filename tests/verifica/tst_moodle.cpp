// The Moodle XML file read back with a real XML parser (QXmlStreamReader)
// and checked for well-formedness by xmllint: one category named after the
// test, one Cloze question a variant with its name and idnumber, the
// picture's bytes the core's SVG of the sheet, every numerical part's
// first answer the key's number to half a hundredth, its answers holding
// the model's value, the exact value half up and the calculator student's
// (worked apart, sostegno/calcolatrice.h) and never a negated one, from the
// smallest of those to the largest, the multiple response's right choices, the
// title escaped so that it stays text, and the general feedback word for
// word the PDF key's, read from the PDF with pdftotext.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "model/testo_valore.h"
#include "sostegno/calcolatrice.h"
#include "sostegno/prova_verifica.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/qt/pagine.h"
#include "verifica/schema_svg.h"
#include "verifica/procedimento.h"
#include "verifica/valutazione.h"
#include "window/qt/lingua.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

Q_DECLARE_METATYPE(std::uint64_t)

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct DomandaLetta {
  QString tipo, nome, testo, figuraNome, figuraCodifica, riscontro, idnumber;
  QByteArray figura;
};

struct FileLetto {
  QString errore;
  QString categoria;
  QList<DomandaLetta> domande;  // the Cloze questions
  int categorie = 0;
};

FileLetto Leggi(const std::string& xml) {
  FileLetto f;
  QXmlStreamReader r(QByteArray::fromStdString(xml));
  DomandaLetta d;
  QString dove;  // the element whose <text> comes next
  while (!r.atEnd()) {
    const QXmlStreamReader::TokenType t = r.readNext();
    if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("question") &&
        d.tipo == QLatin1String("cloze"))
      f.domande << d;
    if (t != QXmlStreamReader::StartElement) continue;
    const QString nome = r.name().toString();
    if (nome == QLatin1String("question")) {
      d = {};
      d.tipo = r.attributes().value("type").toString();
      if (d.tipo == QLatin1String("category")) ++f.categorie;
    } else if (nome == QLatin1String("text")) {
      const QString testo = r.readElementText();
      if (dove == QLatin1String("category")) f.categoria = testo;
      if (dove == QLatin1String("name")) d.nome = testo;
      if (dove == QLatin1String("questiontext")) d.testo = testo;
      if (dove == QLatin1String("generalfeedback")) d.riscontro = testo;
    } else if (nome == QLatin1String("file")) {
      d.figuraNome = r.attributes().value("name").toString();
      d.figuraCodifica = r.attributes().value("encoding").toString();
      d.figura = QByteArray::fromBase64(r.readElementText().toLatin1(),
                                        QByteArray::AbortOnBase64DecodingErrors);
    } else if (nome == QLatin1String("idnumber")) {
      d.idnumber = r.readElementText();
    } else {
      dove = nome;
    }
  }
  if (r.hasError()) f.errore = r.errorString();
  return f;
}

// HTML text as a reader sees it: without its tags, the entities the file
// uses written out, one paragraph or heading a line.
QStringList Righe(QString html) {
  html.replace(QRegularExpression(QStringLiteral("</(p|h3)>\\n?")), QStringLiteral("\n"));
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  const std::pair<const char*, const char*> entita[] = {
      {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},
      {"&#123;", "{"}, {"&#125;", "}"}, {"&amp;", "&"}};
  for (const auto& [e, c] : entita) html.replace(QLatin1String(e), QLatin1String(c));
  QStringList righe = html.split(QChar(u'\n'));
  while (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
  return righe;
}

// The words of a text, blanks of any kind between them.
QStringList Parole(const QString& t) {
  return t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QByteArray Uscita(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
  return p.readAllStandardOutput();
}

}  // namespace

class TstMoodle : public QObject {
  Q_OBJECT
 private slots:
  void file_data();
  void file();
  void metodi_data();
  void metodi();
};

void TstMoodle::file_data() {
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<int>("quante");
  QTest::addColumn<bool>("controcorrente");
  QTest::addColumn<bool>("suggerimento");
  QTest::addColumn<QByteArray>("titolo");
  QTest::addColumn<QStringList>("valori");  // the teacher's, by variant; "" keeps the drawn
  const QByteArray predefinito(kTitoloPredefinito.data(),
                               static_cast<int>(kTitoloPredefinito.size()));
  QTest::newRow("defaults") << std::uint64_t{2027} << 4 << true << false << predefinito
                            << QStringList{};
  QTest::newRow("26 variants, the hint")
      << std::uint64_t{99} << 26 << true << true << predefinito << QStringList{};
  // Fila D's rounded steps give I1 = +0,12 where the window shows -0,12.
  QTest::newRow("the teacher's values")
      << std::uint64_t{5} << 4 << true << false << QByteArray("Verifica 3B")
      << QStringList{"", "24:12:2:4,5:10", "-5:12:0,5:3:26", "5:6:0,5:3:26"};
  // Ties at the third decimal, where the calculator and binary doubles part
  // ways: Fila C's Ve is 57 - 5,5 * 6,53 = 21,085, and the calculator's
  // 21,09 carries on to the rest; seed 19's Ve 18,005; Re 1,125.
  QTest::newRow("seed 207039738, Fila C by calculator")
      << std::uint64_t{207039738} << 3 << true << false << predefinito << QStringList{};
  QTest::newRow("ties of seed 19 and Re 1,125, the teacher's values")
      << std::uint64_t{19} << 3 << true << false << predefinito
      << QStringList{"", "8:38:1,5:3:38", "24:12:1,5:4,5:10"};
  QTest::newRow("a hostile title")
      << std::uint64_t{7} << 2 << true << false
      << QByteArray(
             "</text><script>alert(1)</script> {1:NUMERICAL:=1} ]]> a/b & \"q\" 'x' \xFF\x01")
      << QStringList{};
  QTest::newRow("no current against its arrow")
      << std::uint64_t{2027} << 5 << false << false << QByteArray("") << QStringList{};
}

void TstMoodle::file() {
  QFETCH(std::uint64_t, seme);
  QFETCH(int, quante);
  QFETCH(bool, controcorrente);
  QFETCH(bool, suggerimento);
  QFETCH(QByteArray, titolo);
  QFETCH(QStringList, valori);
  Richiesta r = sostegno::RichiestaVerifica(seme, quante, controcorrente);
  r.suggerimento = suggerimento;
  r.titolo = titolo.toStdString();
  for (const QString& v : valori) {
    r.valori.emplace_back();
    if (!v.isEmpty()) r.valori.back() = *LeggiValori(v.toStdString()).valore;
  }
  const Esito<sostegno::ProvaVerifica> prova = sostegno::PreparaVerifica(r, ",");
  QVERIFY2(prova, prova.errore.c_str());
  const std::vector<Fila>& file = prova.valore->file;
  const Documento& d = prova.valore->documento;
  const std::string xml = ScriviMoodle(r, file);
  QVERIFY(xml.size() < 1024 * 1024);

  // Well-formed for xmllint too.
  QTemporaryDir cartella;
  const QString percorso = cartella.filePath(QStringLiteral("verifica.xml"));
  {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml.data(), static_cast<qint64>(xml.size()));
  }
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), percorso});
  if (!xmllint.waitForStarted()) QSKIP("xmllint is missing; scripts/setup.sh --tests installs it");
  QVERIFY(xmllint.waitForFinished(60000));
  QCOMPARE(xmllint.readAllStandardError(), QByteArray());
  QCOMPARE(xmllint.exitCode(), 0);

  const FileLetto letto = Leggi(xml);
  QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
  QCOMPARE(letto.categorie, 1);
  // The title as the teacher typed it, bytes that are no UTF-8 as U+FFFD
  // and the control as U+FFFD too (XML has no room for it).
  QString atteso = QString::fromUtf8(titolo).replace(QChar(1), QChar(0xFFFD));
  const QString seme10 = Q(ScriviSeme(seme));
  QString categoria = QStringLiteral("$course$/top/Seme ") + seme10;
  if (!controcorrente) categoria += QStringLiteral(" \u00B7 correnti concordi");
  QString doppie = atteso;
  doppie.replace('/', QStringLiteral("//"));
  if (!atteso.isEmpty()) categoria += QStringLiteral(" \u00B7 ") + doppie;
  QCOMPARE(letto.categoria, categoria);
  QCOMPARE(letto.domande.size(), quante);

  // The PDF key's words, as pdftotext reads them.
  const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
  QCOMPARE(ScriviPdf(d, pdf), QString());
  const QStringList pagine =
      QString::fromUtf8(Uscita(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
          .split(QChar(u'\f'));
  const QString chiavePdf = pagine.mid(quante).join(QChar(u'\n'));

  for (int i = 0; i < quante; ++i) {
    const DomandaLetta& q = letto.domande[i];
    const Fila& f = file[static_cast<std::size_t>(i)];
    const QString fila = Q(NomeFila(f.lettera));
    QCOMPARE(q.nome, fila + QStringLiteral(" \u00B7 Seme ") + seme10);
    QCOMPARE(q.idnumber, seme10 + '-' + QChar::fromLatin1(f.lettera));

    // The picture: the core's SVG of the sheet, byte for byte, referred to
    // by the text.
    QCOMPARE(q.figuraNome, QStringLiteral("schema.svg"));
    QCOMPARE(q.figuraCodifica, QStringLiteral("base64"));
    QCOMPARE(q.figura,
             QByteArray::fromStdString(SchemaSvg(d.fogli[static_cast<std::size_t>(i)].caselle)));
    QVERIFY(q.testo.contains(QStringLiteral("<img src=\"@@PLUGINFILE@@/schema.svg\" alt=\"")));

    // The title stays text: no element of its own, no Cloze part.
    QVERIFY(!q.testo.contains(QStringLiteral("<script")));
    QCOMPARE(q.testo.count(QStringLiteral("{1:")), 8);
    const QStringList righe = Righe(q.testo);
    QCOMPARE(righe.value(0), atteso);
    QCOMPARE(righe.value(1), fila);

    // The seven numerical parts, in the sheet's order: the first answer,
    // and the one that covers the rest of the interval when there is more.
    static const QRegularExpression numerica(
        QStringLiteral("\\{1:NUMERICAL:=(-?[0-9.]+):([0-9.]+)(?:~%100%(-?[0-9.]+):([0-9.]+))?\\}"));
    struct Parte {
      QString chiave;                             // the first answer's number, as written
      QList<std::pair<double, double>> risposte;  // centre and tolerance of each answer
    };
    QList<Parte> parti;
    for (const QRegularExpressionMatch& m : numerica.globalMatch(q.testo)) {
      Parte p{m.captured(1), {{m.captured(1).toDouble(), m.captured(2).toDouble()}}};
      QCOMPARE(m.captured(2), QStringLiteral("0.005"));
      if (m.hasCaptured(3)) p.risposte.append({m.captured(3).toDouble(), m.captured(4).toDouble()});
      parti.append(p);
    }
    QCOMPARE(parti.size(), 7);
    const Soluzione& s = f.soluzione;
    const double modello[7] = {s.Ie, s.Ve, s.Re, s.I3, s.E3, s.I1, s.I2};
    const sostegno::Calcolatrice calcolatrice = sostegno::ConLaCalcolatrice(f.valori);
    // As Moodle grades a part: right when any answer's interval holds it,
    // widened by 1e-14 of the answer (at least of 1), as its numerical
    // answers are (qtype_numerical_answer::get_tolerance_interval).
    const auto dentro = [&](int k, double x) {
      for (const auto& [centro, tolleranza] : parti[k].risposte) {
        const double t = tolleranza + 1e-14 * std::max(1.0, std::fabs(centro));
        if (x >= centro - t && x <= centro + t) return true;
      }
      return false;
    };
    const SoluzioneFila& chiaveFila = d.chiave.file[static_cast<std::size_t>(i)];
    for (int k = 0; k < 7; ++k) {
      const QByteArray dove = (fila + ", part " + QString::number(k + 1)).toUtf8();
      // The first answer is the key's number: the last number of its step
      // in the key, "... = 20,31 V".
      const QStringList passo = Q(chiaveFila.passi[static_cast<std::size_t>(k)]).split(' ');
      QCOMPARE(parti[k].chiave, passo.value(passo.size() - 2).replace(',', '.'));
      const std::int32_t finestra = *Centesimi(modello[k]);
      QVERIFY2(dentro(k, finestra / 100.0), dove);
      QVERIFY2(dentro(k, modello[k]), dove);
      QVERIFY2(!dentro(k, -finestra / 100.0), dove);
      // The exact value and the calculator's right with the window's sign,
      // and then never negated; with the other sign never right. The
      // answers reach from the smallest right value to the largest.
      std::int32_t basso = finestra;
      std::int32_t alto = finestra;
      for (const std::int32_t altra : {calcolatrice.esatta[k], calcolatrice.arrotondata[k]}) {
        const double x = altra / 100.0;
        if ((altra > 0) == (finestra > 0) && (altra < 0) == (finestra < 0)) {
          QVERIFY2(dentro(k, x), dove);
          QVERIFY2(!dentro(k, -x), dove);
          basso = std::min(basso, altra);
          alto = std::max(alto, altra);
        } else {
          QVERIFY2(!dentro(k, x), dove);
        }
      }
      QVERIFY2(dentro(k, basso / 100.0 - 0.005) && dentro(k, alto / 100.0 + 0.005), dove);
      QVERIFY2(!dentro(k, basso / 100.0 - 0.006) && !dentro(k, alto / 100.0 + 0.006), dove);
    }

    // The multiple response: its right choices are the currents against
    // their arrows, or "Nessuna".
    static const QRegularExpression multipla(QStringLiteral("\\{1:MULTIRESPONSE:([^}]*)\\}"));
    const QRegularExpressionMatch m = multipla.match(q.testo);
    QVERIFY(m.hasMatch());
    QStringList giuste;
    for (const QString& scelta : m.captured(1).split('~'))
      if (!scelta.startsWith(QStringLiteral("%-"))) giuste << scelta.section('%', 2);
    const QString contro = Q(Controcorrenti(s));
    QCOMPARE(giuste.join(QStringLiteral(", ")),
             contro.isEmpty() ? QStringLiteral("Nessuna") : contro);

    // The sheet's questions, each blank the part; the hint when asked for.
    const Foglio& foglio = d.fogli[static_cast<std::size_t>(i)];
    QCOMPARE(righe.contains(Q(foglio.consegna)), true);
    for (const std::string& formula : foglio.suggerimento) QVERIFY(righe.contains(Q(formula)));
    QCOMPARE(righe.contains(QStringLiteral("Suggerimento: le formule dei sette passaggi")),
             suggerimento);
    QStringList domande;
    // After the title and the variant, which are the teacher's text.
    for (const QString& riga : righe.mid(2))
      if (riga.contains(QStringLiteral("{1:")))
        domande << QString(riga).replace(QRegularExpression(QStringLiteral("\\{1:[^}]*\\}")),
                                         QStringLiteral("____________"));
    QStringList domandeFoglio;
    for (const std::string& t : foglio.domande) domandeFoglio << Q(t);
    QCOMPARE(domande, domandeFoglio);

    // The general feedback: the key's lines of this variant, and word for
    // word a run of the PDF key.
    QStringList chiave{Q(d.chiave.titolo), Q(d.chiave.nota), Q(chiaveFila.fila),
                       Q(chiaveFila.valori)};
    for (const std::string& p : chiaveFila.passi) chiave << Q(p);
    chiave << Q(chiaveFila.versi);
    QCOMPARE(Righe(q.riscontro), chiave);
    const QString parole = Parole(chiave.mid(2).join(' ')).join(' ');
    QVERIFY2(Parole(chiavePdf).join(' ').contains(parole), qPrintable(parole));
  }
}

void TstMoodle::metodi_data() {
  QTest::addColumn<QString>("metodo");
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QString>("valori");     // Fila A's, the teacher's; "" keeps the drawn
  QTest::addColumn<QString>("accettate");  // answers of a calculator student, worked apart
  for (const Metodo m : kMetodi)
    for (const char* l : {"", "en"})
      QTest::addRow("%s, %s", CodiceMetodo(m).data(), *l ? l : "it")
          << QString::fromUtf8(CodiceMetodo(m).data()) << QString::fromLatin1(l) << QString()
          << QString();
  // E3 = 27,42 rounded, then I1 = (5 - 27,42) / 1,5 = -14,95 -> -9,09 ... by
  // the calculator, where the exact value is -9,08.
  QTest::newRow("millman, the calculator's I1") << "millman" << "" << "5:47:1,5:3:50" << "I1=-9,09; I1=-9,08";
  // The partial currents each rounded, then summed: -1,62 for the exact -1,61.
  QTest::newRow("sovrapposizione, the calculator's I1")
      << "sovrapposizione" << "" << "20:42:9:2,5:25" << "I1=-1,62; I1=-1,61";
}

// Every method's questions as Cloze parts, in the sheet's order: each
// line the sheet asks a NUMERICAL part whose first answer is the key's
// number to half a hundredth, all its answers the grading rule's interval
// (never the window's value negated); the choice a MULTIRESPONSE at its
// place, right for the currents against their arrows or the absorbing
// generators; the feedback the key's lines of the variant.
void TstMoodle::metodi() {
  QFETCH(QString, metodo);
  QFETCH(QString, lingua);
  QFETCH(QString, valori);
  QFETCH(QString, accettate);
  Richiesta r = sostegno::RichiestaVerifica(2027, 2, true);
  r.metodo = *MetodoDi(metodo.toStdString());
  if (!valori.isEmpty()) r.valori = {*LeggiValori(valori.toStdString()).valore};
  const std::vector<Fila> file = *Genera(r).valore;
  const LinguaDi l(lingua);
  const FileLetto letto = Leggi(ScriviMoodle(r, file, l));
  QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
  QCOMPARE(letto.domande.size(), 2);
  const Documento d = Scrivi(r, file, kSeparatoreMoodle, l);
  static const QRegularExpression parte(QStringLiteral("\\{1:(NUMERICAL|MULTIRESPONSE):([^}]*)\\}"));
  for (std::size_t i = 0; i < file.size(); ++i) {
    const DomandaLetta& q = letto.domande[static_cast<int>(i)];
    const Procedimento s = Svolgi(r.metodo, file[i].valori);
    const std::vector<Giuste> giuste = RisposteGiuste(s);
    QList<QRegularExpressionMatch> parti;
    for (const QRegularExpressionMatch& m : parte.globalMatch(q.testo)) parti << m;
    QCOMPARE(parti.size(), static_cast<qsizetype>(s.domande.size()) + 1);
    std::size_t numero = 0;
    for (qsizetype k = 0; k < parti.size(); ++k) {
      const QRegularExpressionMatch& m = parti[k];
      if (static_cast<std::size_t>(k) == s.sceltaDopo) {
        QCOMPARE(m.captured(1), QStringLiteral("MULTIRESPONSE"));
        QStringList giusteScelte;
        for (const QString& scelta : m.captured(2).split('~'))
          if (!scelta.startsWith(QStringLiteral("%-"))) giusteScelte << scelta.section('%', 2);
        QString attese = Q(s.scelta == Scelta::Versi ? ControcorrentiDi(s) : Assorbitori(s));
        if (attese.isEmpty())
          attese = Q(l.Traduci(kContestoMoodle, s.scelta == Scelta::Versi ? "Nessuna" : "Nessuno"));
        QCOMPARE(giusteScelte.join(QStringLiteral(", ")), attese);
        continue;
      }
      QCOMPARE(m.captured(1), QStringLiteral("NUMERICAL"));
      const std::size_t riga = s.domande[numero++];
      const Giuste& g = giuste[riga];
      // "=20.31:0.005~%100%20.305:0.015"
      QList<std::pair<double, double>> risposte;
      const QStringList voci = m.captured(2).split('~');
      for (const QString& voce : voci) {
        const QString t = voce.startsWith('=') ? voce.mid(1) : voce.section('%', 2);
        risposte.append({t.section(':', 0, 0).toDouble(), t.section(':', 1).toDouble()});
      }
      const QString simbolo = Q(std::string(s.passi[riga].simbolo));
      const QByteArray dove = (simbolo + " in " + Q(NomeFila(file[i].lettera))).toUtf8();
      QVERIFY2(voci.first().startsWith('='), dove);
      QCOMPARE(voci.first().section(':', 0, 0).mid(1), Q(TestoMillesimi(std::int64_t{g.finestra} * 10)));
      QCOMPARE(voci.first().section(':', 1), QStringLiteral("0.005"));
      const auto dentro = [&](double x) {
        for (const auto& [centro, tolleranza] : risposte)
          if (x >= centro - tolleranza - 1e-9 && x <= centro + tolleranza + 1e-9) return true;
        return false;
      };
      const double minimo = static_cast<double>(g.minimo) / 1000;
      const double massimo = static_cast<double>(g.massimo) / 1000;
      QVERIFY2(dentro(minimo) && dentro(massimo), dove);
      QVERIFY2(!dentro(minimo - 0.001) && !dentro(massimo + 0.001), dove);
      if (g.finestra != 0) QVERIFY2(!dentro(-g.finestra / 100.0), dove);
      // The calculator's answers worked apart, for Fila A.
      for (const QString& a : accettate.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        if (i == 0 && a.section('=', 0, 0) == simbolo)
          QVERIFY2(dentro(a.section('=', 1).replace(',', '.').toDouble()), qPrintable(a));
    }
    // The feedback: the key of the variant, line by line.
    const SoluzioneFila& k = d.chiave.file[i];
    QStringList chiave{Q(d.chiave.titolo), Q(d.chiave.nota), Q(k.fila), Q(k.valori)};
    for (const std::string& p : k.passi) chiave << Q(p);
    chiave << Q(k.versi);
    QCOMPARE(Righe(q.riscontro), chiave);
  }
}

QTEST_MAIN(TstMoodle)
#include "tst_moodle.moc"
