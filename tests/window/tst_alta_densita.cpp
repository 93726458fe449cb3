// The window on a high-density screen: Qt scales the whole layout by the
// device pixel ratio (QT_SCALE_FACTOR), every text still fits its control,
// and the pictures are enlarged pixel by pixel, never blended.
//
// Registered once for each ratio, 1, 1.25, 1.5 and 2, with QT_SCALE_FACTOR
// set to it; the block probes need a ratio of 2 and run there only.

#include <cmath>
#include <memory>
#include <utility>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>

#include "sostegno/collaudo.h"
#include "window/qt/form1.h"
#include "window/qt/immagini.h"

using ambivolta::Figura;
using ambivolta::sostegno::Collaudo;

Q_DECLARE_METATYPE(Figura)

namespace {

// The ratio the test was started for.
double Rapporto() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

// The device pixel under the centre of logical pixel v. Its own centre lies
// inside v, never on v's edge, so the painting of v alone decides it.
int Dispositivo(int v, double r) { return static_cast<int>(std::floor((v + 0.5) * r)); }

// The logical pixels under the centre of device pixel d: one, or the two on
// either side when the centre falls on their common edge (at 1.25 and 1.5
// some do, and either may then be drawn there).
std::pair<int, int> Logici(int d, double r) {
  const double c = (d + 0.5) / r;
  const double bordo = std::round(c);
  if (std::abs(c - bordo) < 1e-9) return {static_cast<int>(bordo) - 1, static_cast<int>(bordo)};
  const int v = static_cast<int>(std::floor(c));
  return {v, v};
}

QString Nome(QRgb c) { return QColor(c).name(); }

}  // namespace

class TestAltaDensita : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void disposizione_data();
  void disposizione();
  void etichette_data();
  void etichette();
  void tasti_data();
  void tasti();
  void caselle_data();
  void caselle();
  void spiegazione();
  void sonde_data();
  void sonde();
  void blocchi_data();
  void blocchi();
  void immagini_data();
  void immagini();

 private:
  std::unique_ptr<Collaudo> finestra_;
};

void TestAltaDensita::initTestCase() {
  QVERIFY2(Rapporto() >= 1, "QT_SCALE_FACTOR not set");
  ambivolta::sostegno::VerificaSchermo(Rapporto());
}

void TestAltaDensita::init() {
  finestra_ = std::make_unique<Collaudo>();
  QVERIFY(finestra_->Pronta());
  QVERIFY(QTest::qWaitForWindowExposed(&finestra_->Form()));
}

void TestAltaDensita::cleanup() { finestra_.reset(); }

// The layout is the one of a plain screen, in logical pixels; the grab has
// as many more device pixels as the ratio says.
void TestAltaDensita::disposizione_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QRect>("geometria");
  QTest::newRow("Form1") << "Form1" << QRect(0, 0, 1005, 585);
  QTest::newRow("Picture1") << "Picture1" << QRect(64, 352, 139, 139);
  QTest::newRow("TxE1") << "TxE1" << QRect(32, 64, 73, 27);
  QTest::newRow("LabE3") << "LabE3" << QRect(17, 1, 57, 33);
  QTest::newRow("Bt") << "Bt" << QRect(240, 0, 393, 41);
}

void TestAltaDensita::disposizione() {
  QFETCH(QString, nome);
  QFETCH(QRect, geometria);
  QWidget* w = nome == "Form1" ? &finestra_->Form() : finestra_->Controllo(nome);
  QCOMPARE(QRect(nome == "Form1" ? QPoint() : w->pos(), w->size()), geometria);
  const QPixmap p = w->grab();
  QCOMPARE(p.devicePixelRatio(), Rapporto());
  QCOMPARE(p.size(), (QSizeF(geometria.size()) * Rapporto()).toSize());
}

// A caption fits inside its label, ink included.
void TestAltaDensita::etichette_data() {
  QTest::addColumn<QString>("nome");
  for (const char* n : {"LabE1", "Label4", "LabE3", "LabR1", "Label2", "LabR3", "LabI1", "Label3",
                        "LabI3"})
    QTest::newRow(n) << n;
}

void TestAltaDensita::etichette() {
  QFETCH(QString, nome);
  const auto* l = finestra_->Controllo<QLabel>(nome);
  const QFontMetricsF fm(l->font(), l);
  const QRectF inchiostro = fm.boundingRect(l->text());
  const QRectF spazio = l->contentsRect();
  QVERIFY2(fm.horizontalAdvance(l->text()) <= spazio.width() && inchiostro.right() <= spazio.width(),
           qPrintable(QStringLiteral("%1 of %2").arg(fm.horizontalAdvance(l->text())).arg(spazio.width())));
  QVERIFY(fm.height() <= spazio.height());
}

// A caption fits the part of its button that the style leaves for it.
void TestAltaDensita::tasti_data() {
  QTest::addColumn<QString>("nome");
  for (const char* n : {"BtE1p", "BtE1m", "BtE2p", "BtE2m", "BtR1p", "BtR1m", "BtR2p", "BtR2m",
                        "BtR3p", "BtR3m", "Bt"})
    QTest::newRow(n) << n;
}

void TestAltaDensita::tasti() {
  QFETCH(QString, nome);
  const auto* b = finestra_->Controllo<QPushButton>(nome);
  QStyleOptionButton opzioni;
  opzioni.initFrom(b);
  opzioni.text = b->text();
  const QRect spazio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, b);
  const QFontMetricsF fm(b->font(), b);
  QVERIFY2(fm.horizontalAdvance(b->text()) <= spazio.width(),
           qPrintable(QStringLiteral("%1 of %2").arg(fm.horizontalAdvance(b->text())).arg(spazio.width())));
  QVERIFY(fm.height() <= spazio.height());
}

// The start value of each box, and a wider one, fit the box's text area:
// the style's contents less the two-pixel margin that QLineEdit keeps.
void TestAltaDensita::caselle_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("testo");  // empty: the box's own
  for (const char* n : {"TxE1", "TxE2", "TxE3", "TxR1", "TxR2", "TxR3", "TxI1", "TxI2", "TxI3"})
    QTest::newRow(n) << n << QString();
  QTest::newRow("TxI1, negative") << "TxI1" << "-21.98";
  QTest::newRow("TxE3, overload mark") << "TxE3" << "OL";
}

void TestAltaDensita::caselle() {
  QFETCH(QString, nome);
  QFETCH(QString, testo);
  const auto* c = finestra_->Controllo<QLineEdit>(nome);
  if (testo.isEmpty()) testo = c->text();
  QStyleOptionFrame opzioni;
  opzioni.initFrom(c);
  opzioni.lineWidth = c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, c);
  const QRect spazio = c->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opzioni, c)
                           .marginsRemoved(c->textMargins())
                           .adjusted(2, 1, -2, -1);
  const QFontMetricsF fm(c->font(), c);
  QVERIFY2(fm.horizontalAdvance(testo) <= spazio.width(),
           qPrintable(QStringLiteral("%1 of %2").arg(fm.horizontalAdvance(testo)).arg(spazio.width())));
  QVERIFY(fm.height() <= spazio.height());
}

// Shown, Tx holds all 22 lines of the explanation without a scroll bar:
// the last one ends inside it.
void TestAltaDensita::spiegazione() {
  QTest::mouseClick(finestra_->Controllo("Bt"), Qt::LeftButton);
  auto* tx = finestra_->Controllo<QPlainTextEdit>("Tx");
  QVERIFY(tx->isVisible());
  QTextCursor ultima(tx->document()->lastBlock().previous());
  ultima.movePosition(QTextCursor::EndOfBlock);
  QCOMPARE(ultima.block().text(), QStringLiteral("    I2 = (E2 - E3) / R2"));
  const QRect r = tx->cursorRect(ultima);
  QVERIFY2(r.bottom() < tx->viewport()->height(),
           qPrintable(QStringLiteral("%1 of %2").arg(r.bottom()).arg(tx->viewport()->height())));
}

// Colours of the grabbed window at logical pixels, read where the centre of
// a device pixel lies: fills, the inside of a box, picture pixels.
void TestAltaDensita::sonde_data() {
  QTest::addColumn<QPoint>("punto");
  QTest::addColumn<QRgb>("colore");
  const QRgb grigio = 0xE0E0E0, rosa = 0xFFC0C0, nero = 0, fondo = 0xDCDCDC, bianco = 0xFFFFFF;
  QTest::newRow("background") << QPoint(3, 3) << grigio;
  QTest::newRow("E1 disc fill") << QPoint(84, 420) << rosa;
  QTest::newRow("E3 panel fill") << QPoint(860, 320) << rosa;
  QTest::newRow("TxE1 inside") << QPoint(160, 430) << bianco;
  QTest::newRow("R1 picture background") << QPoint(142, 230) << fondo;
  QTest::newRow("R1 picture zig-zag at the left edge") << QPoint(112, 260) << nero;
  QTest::newRow("R1 picture lead, last shown row") << QPoint(129, 346) << nero;
  QTest::newRow("R1 picture cut off below the panel") << QPoint(129, 347) << grigio;
  QTest::newRow("I1 arrow tip") << QPoint(100, 138) << nero;
  QTest::newRow("I1 arrow above the tip") << QPoint(100, 137) << fondo;
  QTest::newRow("I3 arrow tip") << QPoint(676, 173) << nero;
}

void TestAltaDensita::sonde() {
  QFETCH(QPoint, punto);
  QFETCH(QRgb, colore);
  const double r = Rapporto();
  const QImage i = finestra_->Form().grab().toImage();
  const QPoint d(Dispositivo(punto.x(), r), Dispositivo(punto.y(), r));
  QCOMPARE(Nome(i.pixel(d)), Nome(colore));
}

// At a ratio of 2 each logical pixel is a 2 x 2 block of one colour: the
// wires are 4 device pixels wide, the borders 2, the picture pixels crisp.
void TestAltaDensita::blocchi_data() {
  QTest::addColumn<QPoint>("punto");
  QTest::addColumn<QRgb>("colore");
  const QRgb grigio = 0xE0E0E0, rosa = 0xFFC0C0, nero = 0, fondo = 0xDCDCDC;
  QTest::newRow("above the top wire") << QPoint(300, 86) << grigio;
  QTest::newRow("top wire, upper row") << QPoint(300, 87) << nero;
  QTest::newRow("top wire, lower row") << QPoint(300, 88) << nero;
  QTest::newRow("below the top wire") << QPoint(300, 89) << grigio;
  QTest::newRow("left of Line1") << QPoint(126, 110) << grigio;
  QTest::newRow("Line1, left column") << QPoint(127, 110) << nero;
  QTest::newRow("Line1, right column") << QPoint(128, 110) << nero;
  QTest::newRow("right of Line1") << QPoint(129, 110) << grigio;
  QTest::newRow("I1 panel left border") << QPoint(88, 170) << nero;
  QTest::newRow("I1 panel bottom border over the R1 lead") << QPoint(129, 210) << nero;
  QTest::newRow("R1 lead below the I1 panel") << QPoint(129, 211) << nero;
  QTest::newRow("R1 picture background") << QPoint(142, 230) << fondo;
  QTest::newRow("R1 picture zig-zag") << QPoint(112, 260) << nero;
  QTest::newRow("I1 arrow tip") << QPoint(100, 138) << nero;
  QTest::newRow("I1 arrow above the tip") << QPoint(100, 137) << fondo;
  QTest::newRow("E1 disc outline") << QPoint(64, 420) << nero;
  QTest::newRow("E1 disc fill") << QPoint(84, 420) << rosa;
}

void TestAltaDensita::blocchi() {
  QFETCH(QPoint, punto);
  QFETCH(QRgb, colore);
  if (Rapporto() != 2) QSKIP("a whole ratio of 2 only");
  const QImage i = finestra_->Form().grab().toImage();
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx)
      QCOMPARE(Nome(i.pixel(2 * punto.x() + dx, 2 * punto.y() + dy)), Nome(colore));
}

// Every device pixel of a panel's picture has the colour of the picture
// pixel under its centre: nearest neighbour, only black and #DCDCDC.
void TestAltaDensita::immagini_data() {
  QTest::addColumn<QString>("pannello");
  QTest::addColumn<Figura>("figura");
  QTest::addColumn<int>("bordo");
  QTest::newRow("R1 panel, resistor") << "Picture2" << Figura::Resistenza << 0;
  QTest::newRow("R3 panel, resistor") << "Picture7" << Figura::Resistenza << 0;
  QTest::newRow("I1 panel, upward arrow") << "Picture3" << Figura::FrecciaSu << 1;
  QTest::newRow("I3 panel, downward arrow") << "Picture8" << Figura::FrecciaGiu << 1;
}

void TestAltaDensita::immagini() {
  QFETCH(QString, pannello);
  QFETCH(Figura, figura);
  QFETCH(int, bordo);
  const double r = Rapporto();
  const QImage disegno = ambivolta::Immagine(figura).toImage();
  QWidget* p = finestra_->Controllo(pannello);
  const QImage schermo = p->grab().toImage();
  const QRect area(bordo, bordo, disegno.width(),
                   std::min(disegno.height(), p->height() - 2 * bordo));
  const auto colore = [&](int x, int y) { return Nome(disegno.pixel(x - bordo, y - bordo)); };
  int nere = 0;
  for (int dy = 0; dy < schermo.height(); ++dy) {
    const auto [y1, y2] = Logici(dy, r);
    if (!area.contains(area.left(), y1) || !area.contains(area.left(), y2)) continue;
    for (int dx = 0; dx < schermo.width(); ++dx) {
      const auto [x1, x2] = Logici(dx, r);
      if (!area.contains(x1, area.top()) || !area.contains(x2, area.top())) continue;
      const QString visto = Nome(schermo.pixel(dx, dy));
      const bool vicino = visto == colore(x1, y1) || visto == colore(x1, y2) ||
                          visto == colore(x2, y1) || visto == colore(x2, y2);
      if (!vicino)
        QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is %3, not as picture pixel (%4, %5)")
                             .arg(dx).arg(dy).arg(visto).arg(x1 - bordo).arg(y1 - bordo)));
      nere += visto == Nome(0);
    }
  }
  QVERIFY(nere > 0);
}

QTEST_MAIN(TestAltaDensita)
#include "tst_alta_densita.moc"
