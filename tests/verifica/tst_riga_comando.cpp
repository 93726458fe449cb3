// The command line as a teacher scripts it: the real program run with bad
// inputs, each refused with its message and exit status 2, and nothing
// written (a file already there stays as it was); good ones write the PDF,
// in the language of --lingua, the help and the messages in the system's;
// values of the teacher's own unlike the drawn ones are warned about and
// written all the same; and no note of the toolkit reaches the terminal.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// A stato of -1 means that the program did not exit normally. The tests expect 0, 1 or 2, so a
// crash fails their comparison.
struct Corsa {
  int stato = -1;
  QString out;
  QString err;
};

// Runs the program in an Italian locale, or the one given; lingua, when
// given, is the system's language for messages (LANGUAGE). Without pulita,
// as a terminal runs it: no runtime folder, Qt's logging as it comes.
Corsa Esegui(const QStringList& argomenti, const QString& cartella, const QString& lingua = {},
             bool pulita = true, const QString& locale = QStringLiteral("it_IT.UTF-8")) {
  QProcess p;
  p.setWorkingDirectory(cartella);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), locale);
  env.remove(QStringLiteral("LANGUAGE"));
  if (!lingua.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), lingua);
  env.remove(QStringLiteral("QT_LOGGING_RULES"));
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  if (pulita) {
    // Qt's own notes (such as one on a missing runtime folder) are not ours.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella);
  }
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(AMBIVOLTA_VERIFICA), argomenti);
  if (!p.waitForFinished(60000)) qFatal("ambivolta-verifica did not finish");
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

class TstRigaComando : public QObject {
  Q_OBJECT
 private slots:
  void rifiuti_data();
  void rifiuti();
  void estensione_data();
  void estensione();
  void moodle();
  void aiuto();
  void scrive();
  void cartellaCheNonCe();
  void messaggiNelleLingue_data();
  void messaggiNelleLingue();
  void fogliNellaLingua_data();
  void fogliNellaLingua();
  void separatoreDellaLingua_data();
  void separatoreDellaLingua();
  void avvisi_data();
  void avvisi();
  void senzaCartellaDiRuntime();
  void stessoSemeInOgniMetodo();
};

void TstRigaComando::rifiuti_data() {
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QString>("messaggio");
  const QString file = QStringLiteral("Il numero di file deve essere un numero intero da 1 a 26.");
  const QString seme = QStringLiteral("Il seme deve essere un numero intero da 0 a 18446744073709551615.");
  const QString valori = QStringLiteral(
      "I valori di una fila devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 "
      "(per esempio 24:12:2:4,5:10).");
  const QString limite = QStringLiteral("(da -21474836,48 a 21474836,47).");
  QTest::newRow("nessuna fila") << QStringList{"--file", "0"} << file;
  QTest::newRow("27 file") << QStringList{"--file", "27"} << file;
  QTest::newRow("file a parole") << QStringList{"--file=quattro"} << file;
  QTest::newRow("seme negativo") << QStringList{"--seme", "-1"} << seme;
  QTest::newRow("seme con la virgola") << QStringList{"--seme", "2,5"} << seme;
  QTest::newRow("seme oltre 64 bit") << QStringList{"--seme", "18446744073709551616"} << seme;
  QTest::newRow("quattro valori") << QStringList{"--valori", "24:12:2:4"} << valori;
  QTest::newRow("sei valori") << QStringList{"--valori", "24:12:2:4:10:1"} << valori;
  QTest::newRow("un valore non numero") << QStringList{"--valori", "24:12:due:4:10"} << valori;
  QTest::newRow("resistenza sotto 0,1")
      << QStringList{"--valori", "24:12:2:0,05:10"}
      << QStringLiteral("Fila A: la resistenza R2 deve essere almeno 0,1 \u03A9.");
  QTest::newRow("E1 oltre il limite")
      << QStringList{"--valori", "21474837:12:2:4:10"}
      << "Fila A: E1 \u00E8 oltre ci\u00F2 che le caselle possono mostrare " + limite;
  QTest::newRow("una risposta oltre il limite")
      << QStringList{"--file", "2", "--valori", "1:1:1:1:1", "--valori",
                     "21474836:-21474836:0.1:0.1:0.1"}
      << "Fila B: con questi valori Ie \u00E8 oltre ci\u00F2 che le caselle possono mostrare " +
             limite;
  QTest::newRow("pi\u00F9 valori che file")
      << QStringList{"--file", "1", "--valori", "24:12:2:4:10", "--valori", "24:12:2:4:10"}
      << QStringLiteral("Ci sono valori per pi\u00F9 file di quante ne ha la verifica.");
  QTest::newRow("opzione sconosciuta")
      << QStringList{"--colore", "rosso"}
      << QStringLiteral("Opzione sconosciuta: --colore (--help per l'elenco).");
  QTest::newRow("seme senza valore") << QStringList{"--seme"}
                                     << QStringLiteral("Manca il valore di --seme.");
  QTest::newRow("file due volte") << QStringList{"--file", "4", "--file", "5"}
                                  << QStringLiteral("L'opzione --file \u00E8 data pi\u00F9 volte.");
  QTest::newRow("argomento in pi\u00F9") << QStringList{"verifica.pdf"}
                                         << QStringLiteral("Argomento inatteso: verifica.pdf (--help per l'uso).");
  QTest::newRow("lingua senza catalogo")
      << QStringList{"--lingua", "fr"}
      << QStringLiteral("La lingua \u00ABfr\u00BB non ha un catalogo: le lingue sono de, en, it.");
  QTest::newRow("lingua vuota")
      << QStringList{"--lingua="}
      << QStringLiteral("La lingua \u00AB\u00BB non ha un catalogo: le lingue sono de, en, it.");
  QTest::newRow("lingua due volte") << QStringList{"--lingua", "en", "--lingua", "de"}
                                    << QStringLiteral("L'opzione --lingua \u00E8 data pi\u00F9 volte.");
  const QString metodi =
      QStringLiteral("thevenin, nodi, maglie, sovrapposizione, millman, norton, potenza.");
  QTest::newRow("metodo sconosciuto")
      << QStringList{"--metodo", "kirchhoff"}
      << QStringLiteral("Il metodo \u00ABkirchhoff\u00BB non c'\u00E8: i metodi sono ") + metodi;
  QTest::newRow("metodo in maiuscole") << QStringList{"--metodo=Millman"}
                                       << QStringLiteral("Il metodo \u00ABMillman\u00BB non c'\u00E8: i metodi sono ") + metodi;
  QTest::newRow("metodo vuoto") << QStringList{"--metodo="}
                                << QStringLiteral("Il metodo \u00AB\u00BB non c'\u00E8: i metodi sono ") + metodi;
  QTest::newRow("metodo senza valore") << QStringList{"--metodo"}
                                       << QStringLiteral("Manca il valore di --metodo.");
  QTest::newRow("metodo due volte") << QStringList{"--metodo", "norton", "--metodo", "millman"}
                                    << QStringLiteral("L'opzione --metodo \u00E8 data pi\u00F9 volte.");
}

void TstRigaComando::rifiuti() {
  QFETCH(QStringList, argomenti);
  QFETCH(QString, messaggio);
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  // Into a new file, and over one that is there; the PDF and the Moodle
  // file alike.
  const std::pair<bool, const char*> prove[] = {{false, "verifica.pdf"},
                                                {true, "verifica.pdf"},
                                                {false, "verifica.xml"},
                                                {true, "verifica.xml"}};
  for (const auto& [cera, file] : prove) {
    const QString nome = QString::fromLatin1(file);
    for (const QString& f : QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden))
      QFile::remove(cartella.filePath(f));
    const QString pdf = cartella.filePath(nome);
    if (cera) {
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("la verifica di ieri");
    }
    const Corsa c = Esegui(argomenti + QStringList{"-o", pdf}, cartella.path());
    QCOMPARE(c.stato, 2);
    QCOMPARE(c.err, "ambivolta-verifica: " + messaggio + "\n");
    QCOMPARE(c.out, QString());
    // Nothing written: no new file, no half file, the old one whole.
    QStringList dentro = QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(dentro, cera ? QStringList{nome} : QStringList{});
    if (cera) {
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("la verifica di ieri"));
    }
  }
  // Without -o the program says so before anything else.
  if (!argomenti.contains(QStringLiteral("-o"))) {
    const Corsa c = Esegui({"--file", "4"}, cartella.path());
    QCOMPARE(c.stato, 2);
    QCOMPARE(c.err, QStringLiteral(
                        "ambivolta-verifica: Manca il file da scrivere: -o FILE.pdf (--help per l'uso).\n"));
  }
}

void TstRigaComando::estensione_data() {
  QTest::addColumn<QString>("nome");
  QTest::newRow("text") << QStringLiteral("verifica.txt");
  QTest::newRow("none") << QStringLiteral("verifica");
  QTest::newRow("the extension alone") << QStringLiteral(".xml");
  QTest::newRow("after the extension") << QStringLiteral("verifica.xml.bak");
  QTest::newRow("a folder named .pdf") << QStringLiteral("cartella.pdf/verifica");
  QTest::newRow("HTML") << QStringLiteral("verifica.html");
}

// Any extension but .pdf and .xml: refused with status 2, nothing written,
// a file of that name left as it was.
void TstRigaComando::estensione() {
  QFETCH(QString, nome);
  QTemporaryDir cartella;
  QDir().mkpath(cartella.filePath(QStringLiteral("cartella.pdf")));
  const QString percorso = cartella.filePath(nome);
  for (const bool cera : {false, true}) {
    if (cera && !nome.endsWith(QStringLiteral(".xml"))) {
      QFile f(percorso);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("di ieri");
    }
    const Corsa c = Esegui({"--file", "2", "--seme", "1", "-o", percorso}, cartella.path());
    QCOMPARE(c.stato, 2);
    QCOMPARE(c.err,
             "ambivolta-verifica: Il file " + percorso +
                 " non finisce in .pdf (i fogli e le soluzioni) n\u00E9 in .xml (Moodle XML).\n");
    QCOMPARE(c.out, QString());
    QStringList dentro = QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList sotto = QDir(cartella.filePath(QStringLiteral("cartella.pdf")))
                            .entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(dentro.size() + sotto.size(), cera && !nome.endsWith(QStringLiteral(".xml")) ? 1 : 0);
    if (cera && QFile::exists(percorso)) {
      QFile f(percorso);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("di ieri"));
    }
  }
}

// -o FILE.xml writes Moodle XML, over an old file, whatever the case of
// the extension; the same choices give the same bytes under any locale.
void TstRigaComando::moodle() {
  QTemporaryDir cartella;
  const QString xml = cartella.filePath(QStringLiteral("verifica.XML"));
  QFile vecchio(xml);
  QVERIFY(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("la verifica di ieri");
  vecchio.close();
  const QStringList argomenti{
      "--file",         "3",        "--seme", "2027", "--valori", "24:12:2:4.5:10", "--concordi",
      "--suggerimento", "--titolo", "3B",     "-o",   xml};
  Corsa c = Esegui(argomenti, cartella.path());
  // The teacher's values with all currents along their arrows are warned
  // about, and written.
  for (const QString& riga : c.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    QVERIFY2(riga.startsWith(QStringLiteral("ambivolta-verifica: Fila A: ")), qPrintable(riga));
  QCOMPARE(c.stato, 0);
  QFile f(xml);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray primo = f.readAll();
  f.close();
  QVERIFY(primo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"));
  QCOMPARE(primo.count("<question type=\"cloze\">"), 3);
  QVERIFY(primo.contains("Seme 2027 \xC2\xB7 correnti concordi \xC2\xB7 3B"));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(AMBIVOLTA_VERIFICA), argomenti);
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitCode(), 0);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), primo);
}

void TstRigaComando::aiuto() {
  QTemporaryDir cartella;
  for (const QString& a : {QStringLiteral("--help"), QStringLiteral("-h")}) {
    const Corsa c = Esegui({a}, cartella.path());
    QCOMPARE(c.stato, 0);
    QVERIFY(c.out.startsWith(QStringLiteral("Uso: ambivolta-verifica --file N --seme S -o FILE.pdf")));
    for (const char* opzione :
         {"--file", "--seme", "-o FILE.pdf", "-o FILE.xml", "--valori E1:E2:R1:R2:R3",
          "--suggerimento", "--concordi", "--titolo", "--lingua L"})
      QVERIFY2(c.out.contains(QLatin1String(opzione)), opzione);
    QCOMPARE(c.err, QString());
  }
}

void TstRigaComando::scrive() {
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
  QFile vecchio(pdf);
  QVERIFY(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("la verifica di ieri");
  vecchio.close();
  // A value may begin with a minus sign, and take the point or the comma.
  Corsa c = Esegui({"--file", "2", "--seme", "5", "-o", pdf, "--valori", "-5:60:1.5:2:2",
                    "--valori=12:24:2:4,5:10"},
                   cartella.path());
  QCOMPARE(c.err, QString());
  QCOMPARE(c.stato, 0);
  QCOMPARE(c.out, QString());
  QFile f(pdf);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QVERIFY(f.readAll().startsWith("%PDF-"));
  // Without a seed one is drawn, and said, so the test can be made again.
  c = Esegui({"--file", "1", "-o", pdf}, cartella.path());
  QCOMPARE(c.stato, 0);
  QVERIFY2(QRegularExpression(QStringLiteral("^Seme \\d+\\n$")).match(c.out).hasMatch(), qPrintable(c.out));
}

void TstRigaComando::cartellaCheNonCe() {
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("manca/verifica.pdf"));
  const Corsa c = Esegui({"--file", "1", "--seme", "1", "-o", pdf}, cartella.path());
  // Status 1 sets a failed write apart from the 2 of refused arguments: the arguments here are
  // good, but the folder "manca" was never created.
  QCOMPARE(c.stato, 1);
  // Only the beginning is compared, so this test does not fix what follows the path in the
  // message.
  QVERIFY2(c.err.startsWith("ambivolta-verifica: Non si pu\u00F2 scrivere il file " + pdf), qPrintable(c.err));
  QVERIFY(!QFile::exists(pdf));
}

// The help and the messages in the system's language.
void TstRigaComando::messaggiNelleLingue_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QString>("inizio");  // of the standard output
  QTest::addColumn<QString>("errore");
  QTest::newRow("it: aiuto") << "it" << QStringList{"--help"}
                             << "Uso: ambivolta-verifica --file N --seme S -o FILE.pdf [opzioni]\n" << "";
  QTest::newRow("en: aiuto") << "en" << QStringList{"--help"}
                             << "Usage: ambivolta-verifica --file N --seme S -o FILE.pdf [options]\n" << "";
  QTest::newRow("de: aiuto") << "de" << QStringList{"-h"}
                             << "Aufruf: ambivolta-verifica --file N --seme S -o DATEI.pdf [Optionen]\n" << "";
  QTest::newRow("en: file") << "en" << QStringList{"--file", "27", "-o", "v.pdf"} << ""
                            << "The number of variants must be a whole number from 1 to 26.";
  QTest::newRow("de: file") << "de" << QStringList{"--file", "27", "-o", "v.pdf"} << ""
                            << "Die Anzahl der Gruppen muss eine ganze Zahl von 1 bis 26 sein.";
  QTest::newRow("en: resistenza") << "en" << QStringList{"--valori", "24:12:2:0,05:10", "-o", "v.pdf"} << ""
                                  << "Version A: the resistance R2 must be at least 0.1 \u03A9.";
  QTest::newRow("de: resistenza") << "de" << QStringList{"--valori", "24:12:2:0,05:10", "-o", "v.pdf"} << ""
                                  << "Gruppe A: der Widerstand R2 muss mindestens 0,1 \u03A9 betragen.";
  QTest::newRow("en: lingua") << "en" << QStringList{"--lingua", "fr", "-o", "v.pdf"} << ""
                              << "The language \u201Cfr\u201D has no catalogue: the languages are de, en, it.";
  QTest::newRow("de: lingua") << "de" << QStringList{"--lingua", "fr", "-o", "v.pdf"} << ""
                              << "Die Sprache \u201Efr\u201C hat keinen Katalog: die Sprachen sind de, en, it.";
  QTest::newRow("de: manca -o") << "de" << QStringList{"--file", "2"} << ""
                                << "Die zu schreibende Datei fehlt: -o DATEI.pdf (--help f\u00FCr den Aufruf).";
  QTest::newRow("en: seme estratto") << "en" << QStringList{"--file", "1", "-o", "v.pdf"} << "Seed " << "";
}

void TstRigaComando::messaggiNelleLingue() {
  QFETCH(QString, lingua);
  QFETCH(QStringList, argomenti);
  QFETCH(QString, inizio);
  QFETCH(QString, errore);
  QTemporaryDir cartella;
  const Corsa c = Esegui(argomenti, cartella.path(), lingua);
  QCOMPARE(c.stato, errore.isEmpty() ? 0 : 2);
  if (!inizio.isEmpty()) QVERIFY2(c.out.startsWith(inizio), qPrintable(c.out));
  else QCOMPARE(c.out, QString());
  QCOMPARE(c.err, errore.isEmpty() ? QString() : "ambivolta-verifica: " + errore + "\n");
  if (argomenti.contains(QStringLiteral("--help")) || argomenti.contains(QStringLiteral("-h")))
    QVERIFY2(c.out.contains(QStringLiteral("--lingua L")), qPrintable(c.out));
}

namespace {

QString Testo(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("pdftotext failed");
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The sheets and the key in --lingua's language, whatever the system's;
// by default the system's. The same seed draws the same values in all.
void TstRigaComando::fogliNellaLingua_data() {
  QTest::addColumn<QString>("sistema");
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QStringList>("parole");
  QTest::addColumn<QStringList>("altrui");  // words of the other languages
  QTest::addColumn<QString>("separatore");  // of the key's numbers
  // The default title last.
  const QStringList it{"Fila A", "Soluzioni", "Seme 2027", "Nome e cognome:",
                       "Verifica: due generatori reali in parallelo"};
  const QStringList en{"Version A", "Solutions", "Seed 2027", "Class:", "Test: two real generators in parallel"};
  const QStringList de{"Gruppe A", "L\u00F6sungen", "Startwert 2027", "Klasse:",
                       "Test: zwei reale Generatoren in Parallelschaltung"};
  QTest::newRow("it da it") << "it" << QStringList{"--lingua", "it"} << it << en + de << ",";
  QTest::newRow("en da it") << "it" << QStringList{"--lingua", "en"} << en << it + de << ".";
  QTest::newRow("de da en") << "en" << QStringList{"--lingua", "de"} << de << it + en << ",";
  QTest::newRow("it da de") << "de" << QStringList{"--lingua=it"} << it << en + de << ",";
  // Without --lingua the locale's separator, Italian here.
  QTest::newRow("de, quella del sistema") << "de" << QStringList{} << de << it + en << ",";
  QTest::newRow("en, quella del sistema") << "en" << QStringList{} << en << it + de << ",";
}

void TstRigaComando::fogliNellaLingua() {
  QFETCH(QString, sistema);
  QFETCH(QStringList, argomenti);
  QFETCH(QStringList, parole);
  QFETCH(QStringList, altrui);
  QFETCH(QString, separatore);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("v.pdf"));
  const Corsa c = Esegui(argomenti + QStringList{"--file", "2", "--seme", "2027", "-o", pdf}, cartella.path(),
                         sistema);
  QCOMPARE(c.err, QString());
  QCOMPARE(c.stato, 0);
  const QString testo = Testo(pdf);
  for (const QString& p : parole) QVERIFY2(testo.contains(p), qPrintable(p));
  // The PDF's title, as a viewer shows it, the test's in its language.
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  QVERIFY(info.waitForFinished(60000));
  const QString righe = QString::fromUtf8(info.readAllStandardOutput());
  QVERIFY2(righe.contains(QRegularExpression("^Title:\\s+" + QRegularExpression::escape(parole.last()) + "$",
                                             QRegularExpression::MultilineOption)),
           qPrintable(righe));
  for (const QString& p : altrui) QVERIFY2(!testo.contains(p), qPrintable(p));
  // The same circuits in every language: the key's step lines, which hold
  // no words, as the Italian test has them, with the separator of the row.
  const Corsa italiana = Esegui({"--file", "2", "--seme", "2027", "-o", cartella.filePath("it.pdf")},
                                cartella.path(), QStringLiteral("it"));
  QCOMPARE(italiana.stato, 0);
  const QRegularExpression passo(QStringLiteral("^\\s*(Ie|Ve|Re|I3|E3|I1|I2) = .*$"),
                                 QRegularExpression::MultilineOption);
  QStringList questi, quelli;
  for (auto m = passo.globalMatch(testo); m.hasNext();) questi << m.next().captured().trimmed();
  for (auto m = passo.globalMatch(Testo(cartella.filePath("it.pdf"))); m.hasNext();)
    quelli << m.next().captured().trimmed().replace(QLatin1Char(','), separatore);
  QCOMPARE(questi.size(), 2 * 7);
  QCOMPARE(questi, quelli);
}

namespace {

// The decimal separators of a text's numbers, "," and ".", each once, and
// how many numbers have one.
QSet<QChar> Separatori(const QString& testo, int* numeri) {
  static const QRegularExpression numero(QStringLiteral("\\d([.,])\\d"));
  QSet<QChar> s;
  *numeri = 0;
  for (auto m = numero.globalMatch(testo); m.hasNext(); ++*numeri) s << m.next().captured(1).at(0);
  return s;
}

QString TestiDelleDomande(const QString& xml) {
  QXmlStreamReader r(xml);
  QString testi;
  QStringList dove;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isEndElement()) dove.removeLast();
    if (!r.isStartElement()) continue;
    if (r.name() == QLatin1String("text") && !dove.isEmpty() &&
        (dove.last() == QLatin1String("questiontext") || dove.last() == QLatin1String("generalfeedback")))
      testi += r.readElementText() + QLatin1Char('\n');  // up to its end
    else
      dove << r.name().toString();
  }
  if (r.hasError()) qFatal("the Moodle file is no XML: %s", qPrintable(r.errorString()));
  return testi;
}

// The Cloze parts of the questions' texts.
const QRegularExpression kCloze(QStringLiteral("\\{\\d+:[A-Z_]+:[^}]*\\}"));

}  // namespace

// The numbers of the sheets, the key and the Moodle text with the
// separator of --lingua's language whatever the locale: the comma for
// Italian and German, the point for English. Without --lingua the PDF's
// the locale's, as the window writes them, and the Moodle file's the comma.
void TstRigaComando::separatoreDellaLingua_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QString>("pdf");
  QTest::addColumn<QString>("moodle");
  const std::pair<const char*, const char*> locali[] = {
      {"it_IT.UTF-8", ","}, {"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."}, {"C.UTF-8", "."}};
  for (const auto& [locale, suo] : locali) {
    for (const char* lingua : {"it", "de", "en"}) {
      const QString s = QLatin1String(lingua) == QLatin1String("en") ? "." : ",";
      QTest::addRow("%s, --lingua %s", locale, lingua) << locale << QStringList{"--lingua", lingua} << s << s;
    }
    QTest::addRow("%s, senza --lingua", locale) << locale << QStringList{} << suo << ",";
  }
}

void TstRigaComando::separatoreDellaLingua() {
  QFETCH(QString, locale);
  QFETCH(QStringList, argomenti);
  QFETCH(QString, pdf);
  QFETCH(QString, moodle);
  QTemporaryDir cartella;
  // The teacher's values with one decimal, typed with the point, and the
  // hint: a sheet's values, the key's steps, a warning's numbers.
  argomenti << "--file" << "2" << "--seme" << "2027" << "--suggerimento" << "--valori" << "24:12:2:4.5:10";
  const Corsa c = Esegui(argomenti + QStringList{"-o", "v.pdf"}, cartella.path(), {}, true, locale);
  QCOMPARE(c.stato, 0);
  int numeri = 0;
  QCOMPARE(Separatori(Testo(cartella.filePath("v.pdf")), &numeri), QSet<QChar>{pdf.at(0)});
  QVERIFY2(numeri >= 2 * 7, qPrintable(QString::number(numeri)));
  QCOMPARE(Esegui(argomenti + QStringList{"-o", "v.xml"}, cartella.path(), {}, true, locale).stato, 0);
  QFile xml(cartella.filePath("v.xml"));
  QVERIFY(xml.open(QIODevice::ReadOnly));
  const QString testi = TestiDelleDomande(QString::fromUtf8(xml.readAll()));
  QString risposte;
  for (auto m = kCloze.globalMatch(testi); m.hasNext();) risposte += m.next().captured() + QLatin1Char('\n');
  QCOMPARE(Separatori(QString(testi).remove(kCloze), &numeri), QSet<QChar>{moodle.at(0)});
  QVERIFY2(numeri >= 2 * 7, qPrintable(QString::number(numeri)));
  // Moodle's numerical answers with the point, in any language.
  QCOMPARE(Separatori(risposte, &numeri), QSet<QChar>{QLatin1Char('.')});
}

// The teacher's own values unlike the drawn ones: warned about on the error
// stream in the system's language, and the test written all the same, its
// key that of the values given.
void TstRigaComando::avvisi_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QStringList>("valori");
  QTest::addColumn<QString>("avvisi");
  // Seed 2027: in the drawn variants I1 flows against its arrow.
  QTest::newRow("it: segni") << "it" << QStringList{"--valori", "24:12:2:4:10"}
      << "ambivolta-verifica: Fila A: correnti contro la freccia con questi valori: I2; nelle file "
         "estratte: I1. La fila non \u00E8 come le altre.\n";
  QTest::newRow("en: segni") << "en" << QStringList{"--valori", "24:12:2:4:10"}
      << "ambivolta-verifica: Version A: currents against their arrows with these values: I2; in the "
         "drawn variants: I1. The variant is not like the others.\n";
  QTest::newRow("de: segni") << "de" << QStringList{"--valori", "24:12:2:4:10"}
      << "ambivolta-verifica: Gruppe A: Str\u00F6me gegen den Pfeil mit diesen Werten: I2; in den "
         "gezogenen Gruppen: I1. Die Gruppe ist nicht wie die anderen.\n";
  QTest::newRow("it: intervallo e segni, fila B")
      << "it" << QStringList{"--valori", "12:24:2:4:10", "--valori", "1:2:0,1:0,1:1000"}
      << "ambivolta-verifica: Fila B: con questi valori I3 = 0 A, fuori dall'intervallo delle "
         "risposte estratte (da 0,05 a 1000 in valore assoluto).\n";
  QTest::newRow("en: segni e intervallo") << "en" << QStringList{"--valori", "12:12:2:4:10"}
      << "ambivolta-verifica: Version A: currents against their arrows with these values: none; in "
         "the drawn variants: I1. The variant is not like the others.\n"
         "ambivolta-verifica: Version A: with these values Ie = 0 A, outside the range of the drawn "
         "answers (0.05 to 1000 in magnitude).\n";
  QTest::newRow("de: segni e intervallo") << "de" << QStringList{"--valori", "12:12:2:4:10"}
      << "ambivolta-verifica: Gruppe A: Str\u00F6me gegen den Pfeil mit diesen Werten: keiner; in "
         "den gezogenen Gruppen: I1. Die Gruppe ist nicht wie die anderen.\n"
         "ambivolta-verifica: Gruppe A: mit diesen Werten Ie = 0 A, au\u00DFerhalb des Bereichs der "
         "gezogenen Antworten (0,05 bis 1000 im Betrag).\n";
  // With --lingua, the numbers as the test's.
  QTest::newRow("it, verifica en: il punto")
      << "it" << QStringList{"--lingua", "en", "--valori", "12:24:2:4:10", "--valori", "1:2:0,1:0,1:1000"}
      << "ambivolta-verifica: Fila B: con questi valori I3 = 0 A, fuori dall'intervallo delle "
         "risposte estratte (da 0.05 a 1000 in valore assoluto).\n";
  QTest::newRow("en, verifica de: la virgola")
      << "en" << QStringList{"--lingua", "de", "--valori", "12:24:2:4:10", "--valori", "1:2:0,1:0,1:1000"}
      << "ambivolta-verifica: Version B: with these values I3 = 0 A, outside the range of the drawn "
         "answers (0,05 to 1000 in magnitude).\n";
  QTest::newRow("come le estratte: nessun avviso") << "it" << QStringList{"--valori", "12:24:2:4:10"}
      << "";
  // The method's own answers: the power balance's key would write PE2 and
  // more as "OL", Thévenin's answers all within the range; Millman's key
  // does not write Ie, which Thévenin's warns about.
  QTest::newRow("it, potenza: oltre la scala")
      << "it" << QStringList{"--metodo", "potenza", "--valori", "0:1000000:1:1000:1"}
      << "ambivolta-verifica: Fila A: generatori che assorbono potenza con questi valori: nessuno; "
         "nelle file estratte: E1. La fila non \u00E8 come le altre.\n"
         "ambivolta-verifica: Fila A: con questi valori PE2 = OL W, PR2 = OL W, Pe = OL W, Pa = OL W, "
         "fuori dall'intervallo delle risposte estratte (da 0,05 a 1000 in valore assoluto).\n";
  QTest::newRow("it, thevenin: potenze non chieste") << "it" << QStringList{"--valori", "0:1000000:1:1000:1"}
      << "";
  QTest::newRow("en, millman: Ie non chiesta")
      << "en" << QStringList{"--metodo", "millman", "--valori", "12:12:2:4:10"}
      << "ambivolta-verifica: Version A: currents against their arrows with these values: none; in "
         "the drawn variants: I1. The variant is not like the others.\n";
}

void TstRigaComando::avvisi() {
  QFETCH(QString, lingua);
  QFETCH(QStringList, valori);
  QFETCH(QString, avvisi);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("v.pdf"));
  const Corsa c = Esegui(QStringList{"--file", "2", "--seme", "2027", "-o", pdf} + valori, cartella.path(),
                         lingua);
  QCOMPARE(c.err, avvisi);
  QCOMPARE(c.stato, 0);
  QVERIFY(QFile::exists(pdf));
}

// A terminal as root (or any user) gives no runtime folder: Qt would say
// so; the command line says only its own.
void TstRigaComando::senzaCartellaDiRuntime() {
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("v.pdf"));
  const Corsa c = Esegui({"--file", "1", "--seme", "1", "-o", pdf}, cartella.path(), {}, false);
  QCOMPARE(c.err, QString());
  QCOMPARE(c.stato, 0);
  QVERIFY(QFile::exists(pdf));
}

// The same seed in every method: the same circuits on the key, each
// method's own lines; its name in the key's footer.
void TstRigaComando::stessoSemeInOgniMetodo() {
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  QStringList valori;
  for (const char* metodo : {"thevenin", "nodi", "maglie", "sovrapposizione", "millman", "norton",
                             "potenza"}) {
    const QString pdf = cartella.filePath(QString::fromLatin1(metodo) + ".pdf");
    const Corsa c =
        Esegui({"--file", "3", "--seme", "2027", "--metodo", metodo, "-o", pdf}, cartella.path());
    QCOMPARE(c.stato, 0);
    QCOMPARE(c.err, QString());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    QStringList righe;
    for (const QString& r : testo.split('\n'))
      if (r.startsWith(QStringLiteral("E1 = "))) righe << r.simplified();
    QCOMPARE(righe.size(), 3);
    if (valori.isEmpty()) valori = righe;
    QCOMPARE(righe, valori);
    const QString riga = QString::fromLatin1(metodo) == QLatin1String("sovrapposizione")
                             ? QStringLiteral("I1\u2032 = E1 / (R1 + R2\u2225R3) = ")
                         : QString::fromLatin1(metodo) == QLatin1String("potenza")
                             ? QStringLiteral("PE1 = E1 \u00B7 I1 = ")
                         : QString::fromLatin1(metodo) == QLatin1String("norton")
                             ? QStringLiteral("In = E1 / R1 + E2 / R2 = ")
                         : QString::fromLatin1(metodo) == QLatin1String("maglie")
                             ? QStringLiteral("Ia = Da / D = ")
                         : QString::fromLatin1(metodo) == QLatin1String("thevenin")
                             ? QStringLiteral("Ie = (E1 - E2) / (R1 + R2) = ")
                             : QStringLiteral("E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3) = ");
    QVERIFY2(testo.contains(riga), qPrintable(riga));
    QCOMPARE(testo.contains(QStringLiteral("Teorema di Th\u00E9venin")), false);
  }
}

// Creates a QCoreApplication and no window system connection; these tests need just processes and
// files, so the test program itself can run without a display.
QTEST_GUILESS_MAIN(TstRigaComando)
#include "tst_riga_comando.moc"
