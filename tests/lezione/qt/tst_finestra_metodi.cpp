// The lesson's window as a teacher uses it, offscreen at 96 dpi: typing a
// value and Enter, or a step button, works every section again at once,
// with the window's own reading and floor; every drawing is a picture
// named and described for a screen reader with the core's words, and a
// Tab stop like every block of text; the drawings take the desktop
// theme's ink, dark themes included. Leaves its screenshots for the README.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "lezione/lezione.h"
#include "lezione/qt/dispensa.h"
#include "lezione/qt/figura.h"
#include "lezione/qt/finestra.h"
#include "model/metodi.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "sostegno/collaudo.h"
#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"

using namespace ambivolta;
using namespace ambivolta::lezione;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A section's frame by its key ("millman").
QWidget* RiquadroDi(const QWidget& f, Metodo m) {
  return sostegno::Controllo(f, QStringLiteral("sezione-") + Q(std::string(ChiaveDi(m))));
}

// Everything a section shows as text, its blocks in order.
QString TestoDi(const QWidget& sezione) {
  QStringList testi;
  for (const QLabel* l : sezione.findChildren<QLabel*>()) testi << l->text();
  return testi.join('\n');
}

// The value text of x with the window's separator (the point here).
QString V(double x) { return Q(TestoValore(x, ".").value_or("OL")); }

// The window's own Thévenin answers for these values, as its boxes show them.
struct Attese {
  QString E3, I1, I2, I3;
};
Attese DellaFinestra(double E1, double E2, double R1, double R2, double R3) {
  const Soluzione s = Risolvi(E1, E2, R1, R2, R3);
  return {V(s.E3), V(s.I1), V(s.I2), V(s.I3)};
}

void Scrivi(QLineEdit* box, const char* testo) {
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  for (const char* c = testo; *c; ++c) QTest::keyClick(box, sostegno::Tasto(*c));
  QTest::keyClick(box, Qt::Key_Return);
}

// The methods whose sections end with E3, I1, I2 and I3 as the window has them.
constexpr Metodo kRisolutivi[] = {Metodo::Nodi, Metodo::Maglie, Metodo::Sovrapposizione,
                                  Metodo::Millman, Metodo::Thevenin, Metodo::Norton};

}  // namespace

class TstFinestraMetodi : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void valoriDInizio();
  void scriviEInvio_data();
  void scriviEInvio();
  void ogniTasto();
  void tastiDiPasso();
  void nomiDeiDisegni();
  void tastiera();
  void salvaPdf();
  void anteprima();
  void temaScuro();
  void fotografie();

 private:
  std::unique_ptr<FinestraLezione> f_;
  QLineEdit* Box(const char* nome) const { return sostegno::Controllo<QLineEdit>(*f_, nome); }
};

void TstFinestraMetodi::init() {
  Circuito c;
  ImpostaValoriIniziali(c);
  f_ = std::make_unique<FinestraLezione>(verifica::Valori{c.E1, c.E2, c.R1, c.R2, c.R3});
  f_->resize(1100, 800);
  f_->show();
  f_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f_.get()));
  sostegno::VerificaSchermo(*f_);
}

void TstFinestraMetodi::cleanup() { f_.reset(); }

// The window's start values in the boxes, and every section worked for them.
void TstFinestraMetodi::valoriDInizio() {
  QCOMPARE(Box("TxE1")->text(), QStringLiteral("100"));
  QCOMPARE(Box("TxE2")->text(), QStringLiteral("100"));
  QCOMPARE(Box("TxR1")->text(), QStringLiteral("2"));
  QCOMPARE(Box("TxR2")->text(), QStringLiteral("2"));
  QCOMPARE(Box("TxR3")->text(), QStringLiteral("20"));
  const Attese a = DellaFinestra(100, 100, 2, 2, 20);
  for (const Metodo m : kRisolutivi) {
    const QString t = TestoDi(*RiquadroDi(*f_, m));
    QVERIFY2(t.contains(" = " + a.E3 + " V"), qPrintable(t));
    QVERIFY2(t.contains(" = " + a.I3 + " A"), qPrintable(t));
  }
}

void TstFinestraMetodi::scriviEInvio_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QList<double>>("valori");  // E1, E2, R1, R2, R3 after Enter
  QTest::addColumn<QString>("mostra");         // the box after Enter
  QTest::newRow("R3 10") << "TxR3" << "10" << QList<double>{100, 100, 2, 2, 10} << "10";
  QTest::newRow("E2 absorbing") << "TxE2" << "12" << QList<double>{100, 12, 2, 2, 20} << "12";
  // The window's key filter of a resistance keeps digits only: the point
  // typed is discarded, as in the window.
  QTest::newRow("R1, the point discarded") << "TxR1" << "4.5" << QList<double>{100, 100, 45, 2, 20} << "45";
  QTest::newRow("R2 below the floor") << "TxR2" << "0" << QList<double>{100, 100, 2, 0.1, 20} << "0.1";
  QTest::newRow("E1 negative") << "TxE1" << "-5" << QList<double>{-5, 100, 2, 2, 20} << "-5";
  // Beyond what a box shows: the window's overload mark, in the box and in
  // the sections, which are worked all the same.
  QTest::newRow("E1 beyond the display limit")
      << "TxE1" << "99999999999" << QList<double>{99999999999, 100, 2, 2, 20} << "OL";
}

// Typing a value and Enter: the box rewritten as the window does, every
// section worked again for the new circuit, its answers the window's.
void TstFinestraMetodi::scriviEInvio() {
  QFETCH(QString, box);
  QFETCH(QString, testo);
  QFETCH(QList<double>, valori);
  QFETCH(QString, mostra);
  QStringList prima;
  for (const Metodo m : kMetodi) prima << TestoDi(*RiquadroDi(*f_, m));
  Scrivi(Box(qPrintable(box)), qPrintable(testo));
  QCOMPARE(Box(qPrintable(box))->text(), mostra);
  const verifica::Valori v = f_->Valori();
  QCOMPARE((QList<double>{v.E1, v.E2, v.R1, v.R2, v.R3}), valori);
  const Attese a = DellaFinestra(valori[0], valori[1], valori[2], valori[3], valori[4]);
  for (const Metodo m : kRisolutivi) {
    const QString t = TestoDi(*RiquadroDi(*f_, m));
    for (const QString& atteso : {a.E3 + " V", a.I1 + " A", a.I2 + " A", a.I3 + " A"})
      QVERIFY2(t.contains(" = " + atteso), qPrintable(Q(std::string(ChiaveDi(m))) + ": " + atteso + "\n" + t));
  }
  // Every section, the power's too, says something else now.
  for (std::size_t i = 0; i < kMetodi.size(); ++i)
    QVERIFY2(TestoDi(*RiquadroDi(*f_, kMetodi[i])) != prima[static_cast<qsizetype>(i)],
             ChiaveDi(kMetodi[i]).data());
  // What the sections show is the core's lesson for the circuit.
  const Lezione l = ScriviLezione(RisolviMetodi(v.E1, v.E2, v.R1, v.R2, v.R3), ".");
  for (const lezione::Sezione& s : l.sezioni) {
    const QString t = TestoDi(*RiquadroDi(*f_, s.metodo));
    for (const Voce& voce : s.voci)
      if (voce.genere != Genere::Disegno) QVERIFY2(t.contains(Q(voce.testo)), qPrintable(Q(voce.testo)));
  }
}

// Each key that changes a value works the sections again at once, before
// Enter; the box keeps what was typed.
void TstFinestraMetodi::ogniTasto() {
  QLineEdit* r3 = Box("TxR3");
  r3->setFocus(Qt::OtherFocusReason);
  r3->end(false);
  QTest::keyClick(r3, Qt::Key_Backspace);
  QCOMPARE(r3->text(), QStringLiteral("2"));
  QCOMPARE(f_->Valori().R3, 2.0);
  const Attese a = DellaFinestra(100, 100, 2, 2, 2);
  for (const Metodo m : kRisolutivi)
    QVERIFY2(TestoDi(*RiquadroDi(*f_, m)).contains(" = " + a.E3 + " V"), ChiaveDi(m).data());
  QTest::keyClick(r3, Qt::Key_5);
  QCOMPARE(r3->text(), QStringLiteral("25"));
  QVERIFY(TestoDi(*RiquadroDi(*f_, Metodo::Millman)).contains(" = " + DellaFinestra(100, 100, 2, 2, 25).E3 + " V"));
}

// The step buttons: by 0.1, R1 down to its floor and no further, each
// click working every section again.
void TstFinestraMetodi::tastiDiPasso() {
  auto* su = sostegno::Controllo<QToolButton>(*f_, "BtE1p");
  QTest::mouseClick(su, Qt::LeftButton);
  QCOMPARE(Box("TxE1")->text(), QStringLiteral("100.1"));
  QVERIFY(TestoDi(*RiquadroDi(*f_, Metodo::Millman)).contains(DellaFinestra(100.1, 100, 2, 2, 20).E3 + " V"));
  auto* giu = sostegno::Controllo<QToolButton>(*f_, "BtR1m");
  for (int i = 0; i < 25; ++i) QTest::mouseClick(giu, Qt::LeftButton);
  QCOMPARE(Box("TxR1")->text(), QStringLiteral("0.1"));
  QCOMPARE(f_->Valori().R1, kPavimento);
  const Attese a = DellaFinestra(100.1, 100, kPavimento, 2, 20);
  for (const Metodo m : kRisolutivi)
    QVERIFY2(TestoDi(*RiquadroDi(*f_, m)).contains(" = " + a.I1 + " A"), ChiaveDi(m).data());
  // The buttons say what they do, as the window's do.
  QCOMPARE(giu->accessibleName(), QStringLiteral("- R1, diminuisci di 0.1"));
  QCOMPARE(giu->accessibleDescription(), QStringLiteral("Non scende sotto 0.1"));
  QCOMPARE(su->accessibleName(), QStringLiteral("+ E1, aumenta di 0.1"));
}

// Every drawing of the lesson shown, a picture to a screen reader, named
// and described with the core's words, which change with the circuit.
void TstFinestraMetodi::nomiDeiDisegni() {
  Scrivi(Box("TxE2"), "12");
  const verifica::Valori v = f_->Valori();
  const Lezione l = ScriviLezione(RisolviMetodi(v.E1, v.E2, v.R1, v.R2, v.R3), ".");
  int disegni = 0;
  for (const lezione::Sezione& s : l.sezioni) {
    const QList<Figura*> figure = RiquadroDi(*f_, s.metodo)->findChildren<Figura*>();
    qsizetype i = 0;
    for (const Voce& voce : s.voci) {
      if (voce.genere != Genere::Disegno) continue;
      ++disegni;
      QVERIFY2(i < figure.size(), ChiaveDi(s.metodo).data());
      Figura* fig = figure[i++];
      QVERIFY(!voce.disegno.nome.empty());
      QCOMPARE(fig->accessibleName(), Q(voce.disegno.nome));
      QCOMPARE(fig->accessibleDescription(), Q(voce.disegno.descrizione));
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(fig);
      QVERIFY(a);
      QCOMPARE(a->role(), QAccessible::Graphic);
      QCOMPARE(a->text(QAccessible::Name), Q(voce.disegno.nome));
      QCOMPARE(a->text(QAccessible::Description), Q(voce.disegno.descrizione));
      QVERIFY(fig->isVisibleTo(f_.get()));
      QVERIFY(fig->height() > 50);
    }
    QCOMPARE(i, figure.size());
  }
  // The two partial circuits, the two equivalents and the two plots.
  QVERIFY2(disegni >= 6, qPrintable(QString::number(disegni)));
}

// By the keyboard alone: Tab from the first box reaches every drawing and
// every block of text, and the scroll area brings each into view.
void TstFinestraMetodi::tastiera() {
  Box("TxE1")->setFocus(Qt::TabFocusReason);
  QSet<QWidget*> raggiunti;
  auto* scorrimento = sostegno::Controllo<QScrollArea>(*f_, "scorrimento");
  for (int i = 0; i < 400 && !raggiunti.contains(QApplication::focusWidget()); ++i) {
    QWidget* w = QApplication::focusWidget();
    raggiunti.insert(w);
    if (qobject_cast<Figura*>(w) || (qobject_cast<QLabel*>(w) && scorrimento->widget()->isAncestorOf(w))) {
      const QRect dove(w->mapTo(scorrimento->viewport(), QPoint()), w->size());
      QVERIFY2(scorrimento->viewport()->rect().intersects(dove), qPrintable(w->accessibleName()));
    }
    QTest::keyClick(w, Qt::Key_Tab);
  }
  for (Figura* fig : f_->findChildren<Figura*>())
    QVERIFY2(raggiunti.contains(fig), qPrintable(fig->accessibleName()));
  for (QLabel* l : scorrimento->widget()->findChildren<QLabel*>())
    if (l->focusPolicy() == Qt::StrongFocus) QVERIFY2(raggiunti.contains(l), qPrintable(l->text().left(60)));
  // Where the focus is shows: a frame in the theme's highlight at the
  // edge of the drawing or block that has it, none on the others.
  QWidget* figura = f_->findChildren<Figura*>().first();
  QWidget* blocco = RiquadroDi(*f_, Metodo::Millman)->findChildren<QLabel*>().last();
  const QColor evidenza = f_->palette().color(QPalette::Highlight);
  for (QWidget* w : {figura, blocco}) {
    const auto bordo = [w] { return w->grab().toImage().pixelColor(1, w->height() / 2); };
    QVERIFY(bordo() != evidenza);
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(bordo(), evidenza);
  }
}

// "Salva PDF…" once the file is chosen: the handout of the circuit as the
// window holds it; a folder that is not there, the writer's message.
void TstFinestraMetodi::salvaPdf() {
  Scrivi(Box("TxE2"), "12");
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("lezione.pdf"));
  QCOMPARE(f_->SalvaDispensa(pdf), QString());
  QProcess testo;
  testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  QVERIFY(testo.waitForFinished(60000));
  const QString letto = QString::fromUtf8(testo.readAllStandardOutput()).simplified();
  const verifica::Valori v = f_->Valori();
  const Lezione l = ScriviLezione(RisolviMetodi(v.E1, v.E2, v.R1, v.R2, v.R3), ".");
  QVERIFY2(letto.contains(Q(l.circuito)), qPrintable(letto.left(200)));
  QVERIFY(letto.contains(QStringLiteral("E2 = 12 V")));
  const QString manca = cartella.filePath(QStringLiteral("manca/lezione.pdf"));
  QVERIFY2(f_->SalvaDispensa(manca).startsWith(QStringLiteral("Non si pu\u00F2 scrivere il file ") + manca),
           qPrintable(f_->SalvaDispensa(manca)));
  QVERIFY(!QFile::exists(manca));
  QVERIFY(!sostegno::Controllo<QPushButton>(*f_, "salva")->accessibleDescription().isEmpty());
}

// "Stampa…" opens Qt's print preview of the handout for the circuit as it
// stands: as many pages as the PDF of the same lesson.
void TstFinestraMetodi::anteprima() {
  Scrivi(Box("TxE2"), "12");
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("lezione.pdf"));
  QCOMPARE(ScriviDispensa(LezioneDi(f_->Valori(), ".", LinguaQt()), pdf), QString());
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  QVERIFY(info.waitForFinished(60000));
  const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
  const int attese = pagine.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
  QVERIFY(attese >= 2);
  int viste = -1;
  QTimer mano;
  mano.setInterval(50);
  QElapsedTimer attesa;
  attesa.start();
  connect(&mano, &QTimer::timeout, f_.get(), [&] {
    auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!vista) return;
    const auto* w = vista->findChild<QPrintPreviewWidget*>();
    // A preview that never shows its pages is closed, and the check below
    // says so.
    if ((!w || w->pageCount() == 0) && !attesa.hasExpired(30000)) return;
    viste = w ? w->pageCount() : 0;
    if (!qEnvironmentVariableIsEmpty("AMBIVOLTA_FOTO"))
      vista->grab().save(qEnvironmentVariable("AMBIVOLTA_FOTO") + "/metodi-anteprima.png");
    vista->reject();
  });
  mano.start();
  QTest::mouseClick(sostegno::Controllo<QPushButton>(*f_, "stampa"), Qt::LeftButton);
  mano.stop();
  QCOMPARE(viste, attese);
}

// Under a dark theme the drawings' strokes and texts take the theme's
// light ink: a drawing in black on the dark background would be lost.
void TstFinestraMetodi::temaScuro() {
  QPalette scura;
  scura.setColor(QPalette::Window, QColor(30, 30, 30));
  scura.setColor(QPalette::WindowText, QColor(235, 235, 235));
  scura.setColor(QPalette::Base, QColor(20, 20, 20));
  scura.setColor(QPalette::Text, QColor(235, 235, 235));
  scura.setColor(QPalette::Highlight, QColor(90, 160, 255));
  scura.setColor(QPalette::Mid, QColor(90, 90, 90));
  scura.setColor(QPalette::Button, QColor(50, 50, 50));
  scura.setColor(QPalette::ButtonText, QColor(235, 235, 235));
  f_->setPalette(scura);
  QApplication::processEvents();
  for (Figura* fig : f_->findChildren<Figura*>()) {
    QImage img(fig->size(), QImage::Format_RGB32);
    img.fill(scura.color(QPalette::Window));
    fig->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    int chiari = 0;
    int scuri = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const int l = qGray(img.pixel(x, y));
        chiari += l > 200;
        scuri += l < 10;
      }
    QVERIFY2(chiari > 200, qPrintable(fig->accessibleName()));
    QCOMPARE(scuri, 0);
  }
  if (!qEnvironmentVariableIsEmpty("AMBIVOLTA_FOTO"))
    f_->grab().save(qEnvironmentVariable("AMBIVOLTA_FOTO") + "/metodi-scuro.png");
}

// The window at E2 = 12, the power section with E2 absorbing in view.
void TstFinestraMetodi::fotografie() {
  if (qEnvironmentVariableIsEmpty("AMBIVOLTA_FOTO")) QSKIP("AMBIVOLTA_FOTO names no folder");
  const QString cartella = qEnvironmentVariable("AMBIVOLTA_FOTO");
  QVERIFY(QDir().mkpath(cartella));
  QVERIFY(f_->grab().save(cartella + "/metodi.png"));
  auto* scorrimento = sostegno::Controllo<QScrollArea>(*f_, "scorrimento");
  Scrivi(Box("TxE2"), "12");
  // Superposition from its title down.
  QApplication::processEvents();
  scorrimento->verticalScrollBar()->setValue(RiquadroDi(*f_, Metodo::Sovrapposizione)->y());
  QApplication::processEvents();
  QVERIFY(f_->grab().save(cartella + "/metodi-sovrapposizione.png"));
  scorrimento->ensureWidgetVisible(RiquadroDi(*f_, Metodo::Potenza), 0, 0);
  QApplication::processEvents();
  QVERIFY(f_->grab().save(cartella + "/metodi-potenza.png"));
  // The keyboard's focus on a block of Millman's section, as Tab leaves it.
  auto* blocco = RiquadroDi(*f_, Metodo::Millman)->findChildren<QLabel*>().last();
  blocco->setFocus(Qt::TabFocusReason);
  scorrimento->ensureWidgetVisible(blocco);
  QApplication::processEvents();
  QVERIFY(f_->grab().save(cartella + "/metodi-fuoco.png"));
}

QTEST_MAIN(TstFinestraMetodi)
#include "tst_finestra_metodi.moc"
