// The command line as a teacher scripts it: the real program run with bad
// inputs, each refused with its message and exit status 2, and nothing
// written (a file already there stays as it was); good ones write the PDF.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Corsa {
  int stato = -1;
  QString out;
  QString err;
};

Corsa Esegui(const QStringList& argomenti, const QString& cartella) {
  QProcess p;
  p.setWorkingDirectory(cartella);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
  // Qt's own notes (such as one on a missing runtime folder) are not ours.
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella);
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
  QCOMPARE(c.err, QString());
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
          "--suggerimento", "--concordi", "--titolo"})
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
  Corsa c = Esegui({"--file", "2", "--seme", "5", "-o", pdf, "--valori", "-5:12:2:4.5:10",
                    "--valori=24:12:2:4,5:10"},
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
  QCOMPARE(c.stato, 1);
  QVERIFY2(c.err.startsWith("ambivolta-verifica: Non si pu\u00F2 scrivere il file " + pdf), qPrintable(c.err));
  QVERIFY(!QFile::exists(pdf));
}

QTEST_GUILESS_MAIN(TstRigaComando)
#include "tst_riga_comando.moc"
