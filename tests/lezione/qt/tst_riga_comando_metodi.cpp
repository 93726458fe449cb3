// ambivolta-metodi's command line as a teacher scripts it: the real program
// run with bad inputs, each refused with its message and exit status 2 and
// nothing written (a file already there stays as it was); good ones write
// the handout, in --lingua's language, the help and the messages in the
// system's.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Holds what one run left behind. The status starts at -1 and Esegui also gives -1 for a run that
// did not exit normally, so a crash can't pass for the 0, 1 or 2 the tests expect.
struct Corsa {
  int stato = -1;
  QString out;
  QString err;
};

// Runs the program in an Italian locale; lingua, when given, is the
// system's language (LANGUAGE).
Corsa Esegui(const QStringList& argomenti, const QString& cartella, const QString& lingua = {}) {
  QProcess p;
  // A relative file name, such as the lezione.txt of one refusal, would land in this folder, where
  // rifiuti() looks for leftovers.
  p.setWorkingDirectory(cartella);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // LC_ALL outranks LANG and the other LC_ variables, so the machine's own locale can't change the
  // messages. An inherited LANGUAGE could still do so, hence its removal on the next line.
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
  env.remove(QStringLiteral("LANGUAGE"));
  // An empty lingua leaves LANGUAGE unset and the Italian locale decides alone; the rows with ""
  // rely on this to get Italian text.
  if (!lingua.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), lingua);
  // Rules inherited from the developer's shell could turn on log lines, and the tests compare the
  // error stream whole.
  env.remove(QStringLiteral("QT_LOGGING_RULES"));
  // Qt warns on the error stream when this variable is missing. The temporary folder serves, being
  // private to the user as Qt wants.
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella);
  // No display: a refusal needs none, and a handout is made offscreen.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // A platform forced from outside would hide whether the program itself manages without a
  // display.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  p.setProcessEnvironment(env);
  // AMBIVOLTA_METODI must be a string literal defined by the build, since QStringLiteral takes
  // nothing else. The arguments go as a list with no shell between, so quotes, spaces and
  // "--valori=" arrive as written.
  p.start(QStringLiteral(AMBIVOLTA_METODI), argomenti);
  // The wait also returns false when the program could not be started, so this message covers that
  // too. qFatal is used because QVERIFY returns without a value and can't stand in a function that
  // returns one.
  if (!p.waitForFinished(60000)) qFatal("ambivolta-metodi did not finish in 60 s: %s", qPrintable(argomenti.join(' ')));
  // The exit code means something after a normal exit alone, so the exit status is asked first.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Gives a PDF's text by running pdftotext, which must be on the PATH; the "-" sends the text to
// standard output instead of a file. A missing tool, a timeout or a file that is no PDF aborts the
// test program.
QString TestoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("pdftotext failed on %s", qPrintable(pdf));
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Qt Test fills a table with each _data() slot and runs the slot of the same name once per row.
// The rows share nothing: each makes its own temporary folder and starts the program afresh
// through Esegui.
class TstRigaComandoMetodi : public QObject {
  Q_OBJECT
 private slots:
  void rifiuti_data();
  void rifiuti();
  void scrive_data();
  void scrive();
  void aiuto_data();
  void aiuto();
  void cartellaCheNonCe();
};

// The message column leaves out the program's name and the final newline, which rifiuti() adds, so
// a row holds the sentence as the user reads it.
void TstRigaComandoMetodi::rifiuti_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QString>("messaggio");
  // Shared by five rows: too few values, too many, a word, a doubled separator and an empty value
  // are one kind of mistake to the user and get one answer.
  const QString valori = QStringLiteral(
      "I valori del circuito devono essere cinque numeri separati da due punti, E1:E2:R1:R2:R3 "
      "(per esempio 24:12:2:4,5:10).");
  const QString limite = QStringLiteral("(da -21474836,48 a 21474836,47).");
  QTest::newRow("quattro valori") << "" << QStringList{"--valori", "24:12:2:4"} << valori;
  QTest::newRow("sei valori") << "" << QStringList{"--valori", "24:12:2:4:10:1"} << valori;
  QTest::newRow("una parola") << "" << QStringList{"--valori", "24:12:due:4:10"} << valori;
  // The comma is a decimal separator here, so "2,5,1" is a single value with two separators, not
  // three values.
  QTest::newRow("due virgole") << "" << QStringList{"--valori", "24:12:2,5,1:4:10"} << valori;
  // Written with "=", the option does have a value, an empty one. The answer is therefore about
  // the five numbers and not the "Manca il valore" that a bare --valori gets further down.
  QTest::newRow("vuoto") << "" << QStringList{"--valori="} << valori;
  // 0,05 is a well-formed number with two decimals, so the floor is what refuses it; the message
  // names the resistance by its place in the list, the fourth value being R2.
  QTest::newRow("resistenza sotto 0,1")
      << "" << QStringList{"--valori", "24:12:2:0,05:10"}
      << QStringLiteral("--valori: la resistenza R2 deve essere almeno 0,1 \u03A9.");
  QTest::newRow("resistenza zero")
      << "" << QStringList{"--valori", "24:12:0:4:10"}
      << QStringLiteral("--valori: la resistenza R1 deve essere almeno 0,1 \u03A9.");
  // A third decimal is refused rather than rounded. The point is read as a separator even in
  // Italian, or 10.125 would get the message about the five numbers.
  QTest::newRow("tre decimali")
      << "" << QStringList{"--valori", "24:12:2:4:10.125"}
      << QStringLiteral("--valori: R3 ha pi\u00F9 di due decimali: le caselle mostrano i centesimi.");
  // 21474837 is the first whole number above the upper bound of 21474836,47.
  QTest::newRow("E1 oltre il limite")
      << "" << QStringList{"--valori", "21474837:12:2:4:10"}
      << "--valori: E1 \u00E8 oltre ci\u00F2 che le caselle possono mostrare " + limite;
  QTest::newRow("opzione sconosciuta")
      << "" << QStringList{"--colore", "rosso"}
      << QStringLiteral("Opzione sconosciuta: --colore (--help per l'elenco).");
  QTest::newRow("valori senza valore") << "" << QStringList{"--valori"}
                                       << QStringLiteral("Manca il valore di --valori.");
  // Both values are good by themselves, so the repetition alone can cause the refusal.
  QTest::newRow("valori due volte")
      << "" << QStringList{"--valori", "1:1:1:1:1", "--valori", "2:2:2:2:2"}
      << QStringLiteral("L'opzione --valori \u00E8 data pi\u00F9 volte.");
  QTest::newRow("argomento in pi\u00F9") << "" << QStringList{"lezione.pdf"}
                                         << QStringLiteral("Argomento inatteso: lezione.pdf (--help per l'uso).");
  QTest::newRow("lingua senza catalogo")
      << "" << QStringList{"--lingua", "fr"}
      << QStringLiteral("La lingua \u00ABfr\u00BB non ha un catalogo: le lingue sono de, en, it.");
  QTest::newRow("non un PDF") << "" << QStringList{"-o", "lezione.txt"}
                              << QStringLiteral("La dispensa si scrive in PDF: il nome del file deve "
                                                "finire in .pdf (lezione.txt).");
  // The comma typed is read in English too, while the message writes 0.1: what is typed may use
  // either separator, what is answered uses the language's.
  QTest::newRow("en: resistenza")
      << "en" << QStringList{"--valori", "24:12:2:0,05:10"}
      << QStringLiteral("--valori: the resistance R2 must be at least 0.1 \u03A9.");
  QTest::newRow("de: resistenza")
      << "de" << QStringList{"--valori", "24:12:2:0,05:10"}
      << QStringLiteral("--valori: der Widerstand R2 muss mindestens 0,1 \u03A9 betragen.");
  QTest::newRow("en: quattro valori")
      << "en" << QStringList{"--valori", "24:12:2:4"}
      << QStringLiteral("The circuit's values must be five numbers separated by colons, "
                        "E1:E2:R1:R2:R3 (for example 24:12:2:4.5:10).");
  QTest::newRow("de: quattro valori")
      << "de" << QStringList{"--valori", "24:12:2:4"}
      << QStringLiteral("Die Werte der Schaltung m\u00FCssen f\u00FCnf durch Doppelpunkte "
                        "getrennte Zahlen sein, E1:E2:R1:R2:R3 (zum Beispiel 24:12:2:4,5:10).");
  QTest::newRow("en: lingua") << "en" << QStringList{"--lingua", "fr"}
                              << "The language \u201Cfr\u201D has no catalogue: the languages are de, en, it.";
}

// Each refusal with and without -o: the window never opens (there is no
// display here), the message alone on the error stream, status 2, and no
// file written, an old one left whole.
void TstRigaComandoMetodi::rifiuti() {
  QFETCH(QString, lingua);
  QFETCH(QStringList, argomenti);
  QFETCH(QString, messaggio);
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  const QString pdf = cartella.filePath(QStringLiteral("lezione.pdf"));
  // Pass 0 gives no output file, pass 1 names one that does not exist, pass 2 names one that
  // already holds text.
  for (const int prova : {0, 1, 2}) {
    // Empties the folder between passes. Hidden files count too, since a half-written output often
    // starts with a dot.
    for (const QString& f : QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden))
      QFile::remove(cartella.filePath(f));
    if (prova == 2) {
      // The block closes the file at its end, so the text is on disk before the program starts.
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("la lezione di ieri");
    }
    // The row that tests a bad file name brings its own -o. A second one would be a repeated
    // option and could draw another message than the one expected.
    const bool uscita = prova > 0 && !argomenti.contains(QStringLiteral("-o"));
    const Corsa c = Esegui(argomenti + (uscita ? QStringList{"-o", pdf} : QStringList{}), cartella.path(), lingua);
    QCOMPARE(c.stato, 2);
    // The comparison is of the whole stream, so an extra warning from Qt fails the test as a wrong
    // message would.
    QCOMPARE(c.err, "ambivolta-metodi: " + messaggio + "\n");
    QCOMPARE(c.out, QString());
    const QStringList dentro = QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(dentro, prova == 2 ? QStringList{QStringLiteral("lezione.pdf")} : QStringList{});
    // The name still being there is not enough: a file opened for writing and then abandoned would
    // be present but empty.
    if (prova == 2) {
      QFile f(pdf);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("la lezione di ieri"));
    }
  }
}

// Good values, with the point or the comma, a negative force, the floor:
// the handout written over an old file, in --lingua's language or the
// system's, with the five values as the circuit's line writes them.
void TstRigaComandoMetodi::scrive_data() {
  QTest::addColumn<QString>("sistema");
  QTest::addColumn<QStringList>("argomenti");
  QTest::addColumn<QString>("parola");   // of the handout's language
  QTest::addColumn<QString>("valori");   // as the handout writes them
  QTest::newRow("la virgola") << "" << QStringList{"--valori", "24:12:2:4,5:10"} << "Sovrapposizione"
                              << "E1 = 24 V, E2 = 12 V, R1 = 2 \u03A9, R2 = 4,5 \u03A9, R3 = 10 \u03A9";
  // The same expectation as the row above: neither the "=" form nor the point may change the
  // handout, which writes 4,5 in Italian.
  QTest::newRow("il punto, con =") << "" << QStringList{"--valori=24:12:2:4.5:10"} << "Sovrapposizione"
                                   << "E1 = 24 V, E2 = 12 V, R1 = 2 \u03A9, R2 = 4,5 \u03A9, R3 = 10 \u03A9";
  // Mixes both separators in one argument, and puts R1 and R2 exactly on the floor of 0,1, which
  // is accepted where 0,05 is refused.
  QTest::newRow("negativa, al pavimento")
      << "" << QStringList{"--valori", "-5:12:0,1:0.1:7,25"} << "Sovrapposizione"
      << "E1 = -5 V, E2 = 12 V, R1 = 0,1 \u03A9, R2 = 0,1 \u03A9, R3 = 7,25 \u03A9";
  QTest::newRow("i valori d'inizio") << "" << QStringList{} << "Sovrapposizione"
                                      << "E1 = 100 V, E2 = 100 V, R1 = 2 \u03A9, R2 = 2 \u03A9, R3 = 20 \u03A9";
  // A language chosen brings its separator, as the test maker's --lingua
  // does: the point in English under an Italian locale.
  QTest::newRow("--lingua en, its point")
      << "" << QStringList{"--lingua", "en", "--valori", "24:12:2:4,5:10"} << "Superposition"
      << "R2 = 4.5 \u03A9, R3 = 10 \u03A9";
  // The option wins over the system's language, so the typed 4.5 comes out as 4,5 although
  // LANGUAGE is en.
  QTest::newRow("--lingua it, the comma")
      << "en" << QStringList{"--lingua", "it", "--valori", "24:12:2:4.5:10"} << "Sovrapposizione"
      << "R2 = 4,5 \u03A9, R3 = 10 \u03A9";
  // An empty last column skips the check of the values; the word alone tells which language was
  // written.
  QTest::newRow("--lingua de") << "en" << QStringList{"--lingua=de"} << "\u00DCberlagerung" << "";
  QTest::newRow("quella del sistema, de") << "de" << QStringList{} << "\u00DCberlagerung" << "";
}

void TstRigaComandoMetodi::scrive() {
  QFETCH(QString, sistema);
  QFETCH(QStringList, argomenti);
  QFETCH(QString, parola);
  QFETCH(QString, valori);
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("lezione.pdf"));
  QFile vecchio(pdf);
  QVERIFY(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("la lezione di ieri");
  // The object lives to the end of the test, so without this the text could still sit in its
  // buffer while the program writes the same path.
  vecchio.close();
  const Corsa c = Esegui(argomenti + QStringList{"-o", pdf}, cartella.path(), sistema);
  // Compared before the status, so that a failing run shows the program's own message first.
  QCOMPARE(c.err, QString());
  QCOMPARE(c.stato, 0);
  QCOMPARE(c.out, QString());
  // Also proves the old file was replaced: its plain sentence is no PDF, and pdftotext would fail
  // on it.
  const QString testo = TestoPdf(pdf);
  QVERIFY2(testo.contains(parola), qPrintable(testo.left(400)));
  // pdftotext may break the line of values or pad it with spaces; simplified() turns each run of
  // white space into one space before the search.
  if (!valori.isEmpty()) QVERIFY2(testo.simplified().contains(valori), qPrintable(testo.left(400)));
}

void TstRigaComandoMetodi::aiuto_data() {
  QTest::addColumn<QString>("lingua");
  QTest::addColumn<QString>("inizio");
  // The option names are the same in the three languages while the first word and the file's
  // placeholder change. The newline in the text makes sure the usage line ends there.
  QTest::newRow("it") << "it" << "Uso: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o FILE.pdf]\n";
  QTest::newRow("en") << "en" << "Usage: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o FILE.pdf]\n";
  QTest::newRow("de") << "de" << "Aufruf: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o DATEI.pdf]\n";
}

void TstRigaComandoMetodi::aiuto() {
  QFETCH(QString, lingua);
  QFETCH(QString, inizio);
  QTemporaryDir cartella;
  for (const QString& a : {QStringLiteral("--help"), QStringLiteral("-h")}) {
    const Corsa c = Esegui({a}, cartella.path(), lingua);
    QCOMPARE(c.stato, 0);
    QVERIFY2(c.out.startsWith(inizio), qPrintable(c.out));
    for (const char* opzione : {"--valori E1:E2:R1:R2:R3", "--lingua L", "-o ", "-h, --help", "de, en, it"})
      QVERIFY2(c.out.contains(QLatin1String(opzione)), opzione);
    // Help that was asked for is a result, not an error: it goes to standard output with status 0.
    QCOMPARE(c.err, QString());
  }
}

// The folder "manca" is not created, so the arguments are good and the writing itself fails. That
// gives status 1, apart from the 2 of a bad command line.
void TstRigaComandoMetodi::cartellaCheNonCe() {
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("manca/lezione.pdf"));
  const Corsa c = Esegui({"-o", pdf}, cartella.path());
  QCOMPARE(c.stato, 1);
  // The test fixes the message up to the path and leaves free whatever follows it.
  QVERIFY2(c.err.startsWith("ambivolta-metodi: Non si pu\u00F2 scrivere il file " + pdf), qPrintable(c.err));
  QVERIFY(!QFile::exists(pdf));
}

// The test process runs without a GUI application, so it needs no display of its own.
QTEST_GUILESS_MAIN(TstRigaComandoMetodi)
#include "tst_riga_comando_metodi.moc"
