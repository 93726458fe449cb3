// The three pictures of the schematic, as compiled into the program.

#include <QImage>
#include <QTest>

#include "window/qt/immagini.h"

using ambivolta::Figura;

// Lets Figura travel through QVariant, which addColumn and QFETCH use for the test table. The
// macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Figura)

class TestImmagini : public QObject {
  Q_OBJECT

 private slots:
  void dimensioni_data();
  void dimensioni();
  void pixel_data();
  void pixel();
  void freccePerRighe_data();
  void freccePerRighe();
};

void TestImmagini::dimensioni_data() {
  QTest::addColumn<Figura>("figura");
  QTest::addColumn<QSize>("dimensione");
  QTest::newRow("resistor") << Figura::Resistenza << QSize(36, 141);
  QTest::newRow("upward arrow") << Figura::FrecciaSu << QSize(23, 38);
  QTest::newRow("downward arrow") << Figura::FrecciaGiu << QSize(23, 38);
}

// One picture pixel to one pixel, whatever the screen.
void TestImmagini::dimensioni() {
  QFETCH(Figura, figura);
  QFETCH(QSize, dimensione);
  const QPixmap p = ambivolta::Immagine(figura);
  QCOMPARE(p.size(), dimensione);
  // size() counts device pixels, so a picture scaled for a dense screen could keep its size and
  // still be drawn smaller; a ratio of 1 rules that out.
  QCOMPARE(p.devicePixelRatio(), 1.0);
}

// The leads are columns 17 and 18: rows 0 to 33 above, 107 to 140 below. Between them the zig-zag
// touches the right edge at rows 40, 64 and 88 and the left edge at 52, 76 and 100, and the
// "false" rows probe the opposite edge at such heights.
void TestImmagini::pixel_data() {
  QTest::addColumn<Figura>("figura");
  QTest::addColumn<QPoint>("punto");
  QTest::addColumn<bool>("nero");
  const auto R = Figura::Resistenza;
  QTest::newRow("resistor, upper lead top") << R << QPoint(17, 0) << true;
  QTest::newRow("resistor, upper lead right column") << R << QPoint(18, 33) << true;
  QTest::newRow("resistor, left of the upper lead") << R << QPoint(16, 20) << false;
  QTest::newRow("resistor, right of the upper lead") << R << QPoint(19, 20) << false;
  QTest::newRow("resistor, corner") << R << QPoint(0, 0) << false;
  QTest::newRow("resistor, zig-zag start") << R << QPoint(18, 34) << true;
  QTest::newRow("resistor, right edge row 40") << R << QPoint(35, 40) << true;
  QTest::newRow("resistor, right edge row 64") << R << QPoint(35, 64) << true;
  QTest::newRow("resistor, right edge row 88") << R << QPoint(35, 88) << true;
  QTest::newRow("resistor, left edge row 52") << R << QPoint(0, 52) << true;
  QTest::newRow("resistor, left edge row 76") << R << QPoint(0, 76) << true;
  QTest::newRow("resistor, left edge row 100") << R << QPoint(0, 100) << true;
  QTest::newRow("resistor, left edge row 64") << R << QPoint(0, 64) << false;
  QTest::newRow("resistor, right edge row 52") << R << QPoint(35, 52) << false;
  QTest::newRow("resistor, zig-zag end") << R << QPoint(17, 106) << true;
  QTest::newRow("resistor, inside a bend") << R << QPoint(30, 52) << false;
  QTest::newRow("resistor, lower lead top") << R << QPoint(18, 107) << true;
  QTest::newRow("resistor, left of the lower lead top") << R << QPoint(16, 107) << false;
  QTest::newRow("resistor, lower lead bottom") << R << QPoint(17, 140) << true;
  QTest::newRow("resistor, bottom right") << R << QPoint(35, 140) << false;
}

void TestImmagini::pixel() {
  QFETCH(Figura, figura);
  QFETCH(QPoint, punto);
  QFETCH(bool, nero);
  const QImage i = ambivolta::Immagine(figura).toImage();
  // A pixel must be exactly one of two colours, so a smoothed edge with intermediate greys would
  // fail.
  QCOMPARE(QColor(i.pixel(punto)).name(), nero ? QStringLiteral("#000000") : QStringLiteral("#dcdcdc"));
}

// Both arrows, row by row: the black columns, all others #DCDCDC.
void TestImmagini::freccePerRighe_data() {
  QTest::addColumn<int>("riga");  // of the upward arrow
  QTest::addColumn<int>("da");    // first black column, -1 for none
  QTest::addColumn<int>("a");
  struct Tratto {
    int primaRiga, ultimaRiga, da, a;
  };
  // The ranges cover rows 0 to 37 without a gap. The head gains one column on each side every two
  // rows, from 10-12 at row 4 to 5-17 at row 14; the shaft then returns to 10-12.
  for (Tratto t : {Tratto{0, 0, -1, -1}, Tratto{1, 3, 11, 11}, Tratto{4, 5, 10, 12},
                   Tratto{6, 7, 9, 13}, Tratto{8, 9, 8, 14}, Tratto{10, 11, 7, 15},
                   Tratto{12, 13, 6, 16}, Tratto{14, 15, 5, 17}, Tratto{16, 32, 10, 12},
                   Tratto{33, 37, -1, -1}})
    for (int r = t.primaRiga; r <= t.ultimaRiga; ++r) QTest::addRow("row %d", r) << r << t.da << t.a;
}

// Checks one row of the upward arrow and its mirror row in the downward one, over all 23 columns.
void TestImmagini::freccePerRighe() {
  QFETCH(int, riga);
  QFETCH(int, da);
  QFETCH(int, a);
  const QImage su = ambivolta::Immagine(Figura::FrecciaSu).toImage();
  const QImage giu = ambivolta::Immagine(Figura::FrecciaGiu).toImage();
  for (int x = 0; x < 23; ++x) {
    // With da and a both -1 no x from 0 up can match, so the whole row is expected grey.
    const QString atteso = x >= da && x <= a ? QStringLiteral("#000000") : QStringLiteral("#dcdcdc");
    QCOMPARE(QColor(su.pixel(x, riga)).name(), atteso);
    // The downward arrow is the upward one flipped top to bottom: the tip at row 1 is found at row
    // 36.
    QCOMPARE(QColor(giu.pixel(x, 37 - riga)).name(), atteso);
  }
}

QTEST_MAIN(TestImmagini)
#include "tst_immagini.moc"
