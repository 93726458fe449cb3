// "Stampa…" as a teacher prints: the dialog's button opens Qt's print
// preview, which holds as many pages as the saved PDF; its print button
// asks for the printer in Qt's print dialog, and the job goes through a
// real CUPS scheduler to Debian's virtual PDF printer (cups-pdf), both
// started here by cups.sh with a configuration and a spool of their own.
// The printed file, read back with poppler, must be the saved PDF on paper:
// the same pages, each A4, the same words in the same places (not scaled
// to fit, not moved by a printer's margins), and the same picture.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "verifica/qt/dialogo.h"

using namespace ambivolta::verifica;

namespace {

// A tool's standard output; the run fails when it does.
QByteArray Esegui(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
  return p.readAllStandardOutput();
}

struct Parola {
  QRectF r;
  QString t;
};

struct Pagina {
  QSizeF misura;  // points
  QList<Parola> parole;
};

// A glyph whose text the print's PostScript does not keep: pdftotext
// gives a control code for it, which no XML may hold.
constexpr char16_t kSenzaTesto = u'\uFFFD';

// The pages of a PDF with their words' boxes (pdftotext -bbox), a control
// code read as kSenzaTesto.
QList<Pagina> Leggi(const QString& pdf) {
  QByteArray testo =
      Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  for (char& c : testo)
    if (c > 0 && c < 0x20 && c != '\n' && c != '\t' && c != '\r') c = 0x1A;
  testo.replace('\x1a', QStringView(&kSenzaTesto, 1).toUtf8());
  QXmlStreamReader xml(testo);
  QList<Pagina> pagine;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const auto n = [&a](const char* nome) { return a.value(QLatin1String(nome)).toDouble(); };
    if (xml.name() == QLatin1String("page")) {
      pagine.append({QSizeF(n("width"), n("height")), {}});
    } else if (xml.name() == QLatin1String("word") && !pagine.isEmpty()) {
      const QRectF r(QPointF(n("xMin"), n("yMin")), QPointF(n("xMax"), n("yMax")));
      pagine.last().parole.append({r, xml.readElementText()});
    }
  }
  if (xml.hasError())
    qFatal("pdftotext -bbox of %s: %s", qPrintable(pdf), qPrintable(xml.errorString()));
  return pagine;
}

// A word, or the part of one on either side of a glyph without text.
struct Pezzo {
  QString t;
  const Parola* intera;  // the word, when the piece is all of it
};

// The words' pieces: a glyph beyond Latin-1 as kSenzaTesto, alone.
QList<Pezzo> Pezzi(const QList<Parola>& parole) {
  QList<Pezzo> pezzi;
  for (const Parola& w : parole) {
    QStringList parti(QString{});
    for (const QChar c : w.t) {
      if (c.unicode() > 0xFF) {
        parti << QString(QChar(kSenzaTesto)) << QString();
      } else {
        parti.last() += c;
      }
    }
    parti.removeAll(QString());
    for (const QString& t : parti) pezzi.append({t, parti.size() == 1 ? &w : nullptr});
  }
  return pezzi;
}

// A page rendered in grey at 36 dpi (pdftoppm), into prefisso-N.pgm.
QImage Immagine(const QString& pdf, int pagina, const QString& prefisso) {
  const QString radice = QStringLiteral("%1-%2").arg(prefisso).arg(pagina);
  Esegui(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-gray"),
          QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
          QStringLiteral("-l"), QString::number(pagina), pdf, radice});
  QImage i(radice + QStringLiteral(".pgm"));
  if (i.isNull()) qFatal("pdftoppm made no page %d of %s", pagina, qPrintable(pdf));
  return i.convertToFormat(QImage::Format_Grayscale8);
}

// The share of pixels that differ by more than a third of the grey scale.
double Diversi(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1;
  qint64 diversi = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* pa = a.constScanLine(y);
    const uchar* pb = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) diversi += std::abs(int(pa[x]) - int(pb[x])) > 85;
  }
  return double(diversi) / (double(a.width()) * a.height());
}

}  // namespace

class TstStampa : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void stampa_data();
  void stampa();

 private:
  QTemporaryDir cartella_;
  QProcess cups_;
  QString stampati_;
  int lavori_ = 0;  // the jobs sent so far
};

void TstStampa::initTestCase() {
  for (const char* t : {"pdftotext", "pdftoppm"})
    if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty())
      QSKIP(qPrintable(QStringLiteral("%1 is missing (poppler-utils)").arg(QLatin1String(t))));
  QVERIFY(cartella_.isValid());
  // CUPS runs its filters as the user lp, who must reach the spool inside.
  QVERIFY(QFile::setPermissions(
      cartella_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  const QString cups = cartella_.filePath(QStringLiteral("cups"));
  cups_.setProcessChannelMode(QProcess::MergedChannels);
  cups_.start(QStringLiteral("bash"), {QStringLiteral(AMBIVOLTA_CUPS), cups});
  QByteArray detto;
  while (!detto.contains("pronto\n") && !detto.contains("SKIP:") &&
         cups_.state() != QProcess::NotRunning && cups_.waitForReadyRead(30000))
    detto += cups_.readAllStandardOutput();
  if (cups_.state() == QProcess::NotRunning) detto += cups_.readAllStandardOutput();
  if (detto.contains("SKIP:")) {
    cups_.waitForFinished();
    QSKIP(detto.trimmed().constData());
  }
  QVERIFY2(detto.contains("pronto\n"), detto.constData());
  stampati_ = cups + QStringLiteral("/stampati");
  // Qt's CUPS support and libcups read these when they first print: this
  // scheduler, and no user's own printer settings.
  qputenv("CUPS_SERVER", (cups + QStringLiteral("/cups.sock")).toLocal8Bit());
  qputenv("HOME", cartella_.path().toLocal8Bit());
}

void TstStampa::cleanupTestCase() {
  if (cups_.state() == QProcess::NotRunning) return;
  cups_.terminate();
  QVERIFY(cups_.waitForFinished(30000));
}

void TstStampa::stampa_data() {
  QTest::addColumn<int>("file");
  QTest::addColumn<bool>("suggerimento");
  QTest::newRow("quattro file") << 4 << false;
  QTest::newRow("una fila con le formule") << 1 << true;
}

void TstStampa::stampa() {
  QFETCH(int, file);
  QFETCH(bool, suggerimento);
  Dialogo d(2027);
  d.findChild<QSpinBox*>(QStringLiteral("file"))->setValue(file);
  d.findChild<QCheckBox*>(QStringLiteral("suggerimento"))->setChecked(suggerimento);
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  const QString salvato = cartella_.filePath(QStringLiteral("salvato.pdf"));
  QVERIFY(d.Salva(salvato));
  const QList<Pagina> attese = Leggi(salvato);
  for (const QString& f : QDir(stampati_).entryList(QDir::Files))
    QFile::remove(stampati_ + '/' + f);

  // The teacher's part: the preview, its print button, the print dialog's
  // Print. Each dialog is modal; the timer finds each as it opens.
  int anteprima = -1;
  QString stampante;
  bool premuto = false;
  QTimer mano;
  mano.setInterval(50);
  QElapsedTimer attesa;
  attesa.start();
  connect(&mano, &QTimer::timeout, &d, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    // A dialog that never gets this far is closed, and the checks below
    // say what was missing.
    if (attesa.hasExpired(60000)) {
      if (auto* aperto = qobject_cast<QDialog*>(modale)) aperto->reject();
      return;
    }
    if (auto* dialogo = qobject_cast<QPrintDialog*>(modale)) {
      stampante = dialogo->printer()->printerName();
      dialogo->accept();
    } else if (auto* vista = qobject_cast<QPrintPreviewDialog*>(modale); vista && !premuto) {
      const auto* pagine = vista->findChild<QPrintPreviewWidget*>();
      if (!pagine || pagine->pageCount() == 0) return;
      anteprima = pagine->pageCount();
      // For a look: the preview as the teacher sees it.
      vista->grab().save(QStringLiteral("stampa-anteprima.png"));
      // Later: the print dialog it opens must find this timer free.
      for (QAction* a : vista->findChildren<QAction*>())
        if (a->text() == QPrintPreviewDialog::tr("Print")) {
          premuto = true;
          QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
          return;
        }
    }
  });
  mano.start();
  QPushButton* stampa = d.findChild<QPushButton*>(QStringLiteral("stampa"));
  QCOMPARE(stampa->accessibleName(), QStringLiteral("Stampa\u2026"));
  QTest::mouseClick(stampa, Qt::LeftButton);
  mano.stop();
  ++lavori_;
  QCOMPARE(anteprima, attese.size());
  QVERIFY2(premuto, "the preview has no Print button");
  QCOMPARE(stampante, QStringLiteral("Ambivolta"));
  QCOMPARE(d.Messaggio(), QStringLiteral("Stampato su Ambivolta."));

  // cups-pdf writes the job's PDF; CUPS counts the job completed once it is
  // written whole.
  QString stampato;
  QDeadlineTimer scadenza(120000);
  for (;;) {
    const QStringList pdf = QDir(stampati_).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    const QByteArray fatti =
        Esegui(QStringLiteral("lpstat"),
               {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
    if (pdf.size() == 1 && fatti.count('\n') == lavori_) {
      stampato = stampati_ + '/' + pdf.front();
      break;
    }
    if (scadenza.hasExpired()) {
      QFile log(stampati_ + QStringLiteral("/../log/error_log"));
      QVERIFY(log.open(QIODevice::ReadOnly));
      QFAIL(qPrintable(QStringLiteral("no printed PDF in 2 minutes; the scheduler's log ends:\n") +
                       QString::fromUtf8(log.readAll().right(3000))));
    }
    QTest::qWait(200);
  }
  const QList<Pagina> stampate = Leggi(stampato);
  QCOMPARE(stampate.size(), attese.size());
  for (qsizetype i = 0; i < attese.size(); ++i) {
    const QString pagina = QStringLiteral("page %1: ").arg(i + 1);
    // A4, as the PDF.
    QVERIFY2(std::abs(stampate[i].misura.width() - 595) < 1 &&
                 std::abs(stampate[i].misura.height() - 842) < 1,
             qPrintable(pagina + QStringLiteral("%1 x %2 points")
                                     .arg(stampate[i].misura.width())
                                     .arg(stampate[i].misura.height())));
    // The same words in the same places. The PostScript that CUPS hands
    // to cups-pdf keeps the text of every glyph but those beyond Latin-1
    // ("Ω"), which it still draws (the picture below sees them), in a face
    // of their own: such a glyph of the saved PDF counts as one without
    // text, and as a word of its own.
    const QList<Pezzo> attesi = Pezzi(attese[i].parole);
    const QList<Pezzo> letti = Pezzi(stampate[i].parole);
    QStringList parole;
    QStringList lette;
    for (const Pezzo& w : attesi) parole << w.t;
    for (const Pezzo& w : letti) lette << w.t;
    QCOMPARE(lette, parole);
    for (qsizetype k = 0; k < attesi.size(); ++k) {
      // A glyph without text has a box of its face's own making.
      if (!attesi[k].intera || !letti[k].intera || attesi[k].t == QChar(kSenzaTesto)) continue;
      const QRectF& a = attesi[k].intera->r;
      const QRectF& b = letti[k].intera->r;
      QVERIFY2(std::abs(a.left() - b.left()) < 0.5 && std::abs(a.right() - b.right()) < 0.5 &&
                   std::abs(a.bottom() - b.bottom()) < 0.5,
               qPrintable(pagina + QStringLiteral("\"%1\" at %2, %3 to %4, printed at %5, %6 to %7")
                                       .arg(attesi[k].t)
                                       .arg(a.left())
                                       .arg(a.bottom())
                                       .arg(a.right())
                                       .arg(b.left())
                                       .arg(b.bottom())
                                       .arg(b.right())));
    }
    // The same picture: the schematic, the lines and every glyph.
    const double diversi =
        Diversi(Immagine(salvato, int(i) + 1, cartella_.path() + QStringLiteral("/a")),
                Immagine(stampato, int(i) + 1, cartella_.path() + QStringLiteral("/b")));
    QVERIFY2(diversi < 0.005,
             qPrintable(pagina + QStringLiteral("%1 % of the pixels differ").arg(diversi * 100)));
  }
}

QTEST_MAIN(TstStampa)
#include "tst_stampa.moc"
