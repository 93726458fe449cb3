// Which way the strokes and the arrows of the schematic point, seen in the
// grabbed window: the two slanted strokes across the top and bottom wires
// run from upper right to lower left, the arrows of I1 and I2 point up and
// the arrow of I3 down.

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>
#include <QTest>

#include "sostegno/collaudo.h"

using ambivolta::sostegno::Collaudo;

namespace {

bool Nero(const QImage& immagine, int x, int y) {
  return QColor(immagine.pixel(x, y)) == QColor(Qt::black);
}

}  // namespace

class TestTratti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void obliqui_data();
  void obliqui();
  void frecce_data();
  void frecce();
};

void TestTratti::initTestCase() { ambivolta::sostegno::VerificaSchermo(); }

// A slanted stroke probed on one pixel row at a quarter of its height from
// either end, away from its midpoint, where the same stroke drawn the other
// way (upper left to lower right) passes 8 pixels off.
void TestTratti::obliqui_data() {
  QTest::addColumn<QLine>("twip");       // upper end, lower end, as the stroke is declared
  QTest::addColumn<double>("frazione");  // of the way from the upper end down
  const QLine line12(8640, 1080, 8400, 1440);
  const QLine line13(8640, 7920, 8400, 8280);
  QTest::newRow("Line12, a quarter down") << line12 << 0.25;
  QTest::newRow("Line12, three quarters down") << line12 << 0.75;
  QTest::newRow("Line13, a quarter down") << line13 << 0.25;
  QTest::newRow("Line13, three quarters down") << line13 << 0.75;
}

void TestTratti::obliqui() {
  QFETCH(QLine, twip);
  QFETCH(double, frazione);
  Collaudo b;
  QVERIFY(b.Pronta());
  const QImage immagine = b.Form().grab().toImage();
  // 15 twips to a pixel; the pixel row whose middle lies at that fraction.
  const double x1 = twip.x1() / 15.0, y1 = twip.y1() / 15.0;
  const double x2 = twip.x2() / 15.0, y2 = twip.y2() / 15.0;
  const int riga = static_cast<int>(std::floor(y1 + frazione * (y2 - y1)));
  const double t = (riga + 0.5 - y1) / (y2 - y1);
  const double atteso = x1 + t * (x2 - x1);    // where the stroke crosses the row
  const double rovescio = x2 + t * (x1 - x2);  // where it would, drawn the other way
  // The black pixels of the row across the stroke's width and 4 pixels more.
  double somma = 0;
  int neri = 0;
  QString visti;
  for (int x = static_cast<int>(std::min(x1, x2)) - 4; x <= static_cast<int>(std::max(x1, x2)) + 4;
       ++x) {
    if (!Nero(immagine, x, riga)) continue;
    somma += x + 0.5;
    ++neri;
    visti += QStringLiteral(" %1").arg(x);
  }
  const QString messaggio = QStringLiteral("row %1: black at%2; the stroke crosses at %3, "
                                           "drawn the other way at %4")
                                .arg(riga)
                                .arg(visti.isEmpty() ? QStringLiteral(" none") : visti)
                                .arg(atteso)
                                .arg(rovescio);
  QVERIFY2(neri >= 1 && neri <= 4, qPrintable(messaggio));  // a 2-pixel pen, slanted
  QVERIFY2(std::abs(somma / neri - atteso) <= 1.0, qPrintable(messaggio));
}

// Rows of each arrow in its grabbed panel, as '#' for black and '.' for the
// picture's #DCDCDC, 23 columns from the picture's left edge. The picture
// stands inside the panel's 1-pixel border.
void TestTratti::frecce_data() {
  QTest::addColumn<QString>("pannello");
  QTest::addColumn<int>("riga");  // of the picture
  QTest::addColumn<QString>("atteso");
  const QString vuota = QStringLiteral(".......................");
  const QString punta = QStringLiteral("...........#...........");
  const QString larga = QStringLiteral(".....#############.....");
  const QString asta = QStringLiteral("..........###..........");
  for (auto [pannello, nome] : {std::pair{"Picture3", "I1"}, std::pair{"Picture6", "I2"}}) {
    QTest::addRow("%s up: above the tip, row 0", nome) << pannello << 0 << vuota;
    QTest::addRow("%s up: tip, row 1", nome) << pannello << 1 << punta;
    QTest::addRow("%s up: tip, row 3", nome) << pannello << 3 << punta;
    QTest::addRow("%s up: widest, row 14", nome) << pannello << 14 << larga;
    QTest::addRow("%s up: shaft, row 16", nome) << pannello << 16 << asta;
    QTest::addRow("%s up: shaft, row 32", nome) << pannello << 32 << asta;
    QTest::addRow("%s up: below the shaft, row 33", nome) << pannello << 33 << vuota;
  }
  QTest::newRow("I3 down: above the shaft, row 4") << "Picture8" << 4 << vuota;
  QTest::newRow("I3 down: shaft, row 5") << "Picture8" << 5 << asta;
  QTest::newRow("I3 down: shaft, row 21") << "Picture8" << 21 << asta;
  QTest::newRow("I3 down: widest, row 23") << "Picture8" << 23 << larga;
  QTest::newRow("I3 down: tip, row 34") << "Picture8" << 34 << punta;
  QTest::newRow("I3 down: tip, row 36") << "Picture8" << 36 << punta;
  QTest::newRow("I3 down: below the tip, row 37") << "Picture8" << 37 << vuota;
}

void TestTratti::frecce() {
  QFETCH(QString, pannello);
  QFETCH(int, riga);
  QFETCH(QString, atteso);
  Collaudo b;
  QVERIFY(b.Pronta());
  const QImage immagine = b.Controllo(pannello)->grab().toImage();
  QString vista;
  for (int x = 0; x < 23; ++x) {
    const QColor c(immagine.pixel(1 + x, 1 + riga));
    vista += c == QColor(Qt::black)          ? QLatin1Char('#')
             : c == QColor(0xDC, 0xDC, 0xDC) ? QLatin1Char('.')
                                             : QLatin1Char('?');
  }
  QCOMPARE(vista, atteso);
}

QTEST_MAIN(TestTratti)
#include "tst_tratti.moc"
