// The window's own tooltips on a small window of their own: a box with a
// tooltip, hemmed in by buttons on every side so that no place beside it is
// free. The tip then opens above the box, over a button, and must let the
// press through; and it closes as a tooltip does.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window/qt/suggerimento.h"

class TestSuggerimento : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void copreMaLasciaPassare();
  void chiude_data();
  void chiude();

 private:
  // Rests the pointer on the box until the tip shows.
  bool Riposa();
  const QLabel* Etichetta() const {
    return static_cast<const QLabel*>(&suggerimenti_->Etichetta());
  }

  std::unique_ptr<QWidget> finestra_;
  QLineEdit* box_ = nullptr;
  QPushButton* sopra_ = nullptr;
  QPushButton* altro_ = nullptr;
  ambivolta::Suggerimenti* suggerimenti_ = nullptr;
  int premuto_ = 0;
};

void TestSuggerimento::init() {
  finestra_ = std::make_unique<QWidget>();
  finestra_->resize(400, 300);
  box_ = new QLineEdit(finestra_.get());
  box_->setGeometry(100, 130, 80, 27);
  box_->setToolTip(QStringLiteral("E1: forza elettromotrice del generatore 1\nValore: 100"));
  // Above, below, left and right, wider than any tip: no free place.
  sopra_ = new QPushButton(QStringLiteral("+"), finestra_.get());
  sopra_->setGeometry(0, 0, 400, 128);
  auto* sotto = new QPushButton(QStringLiteral("-"), finestra_.get());
  sotto->setGeometry(0, 159, 400, 141);
  auto* sinistra = new QPushButton(finestra_.get());
  sinistra->setGeometry(0, 128, 98, 31);
  altro_ = new QPushButton(finestra_.get());
  altro_->setGeometry(182, 128, 218, 31);
  premuto_ = 0;
  connect(sopra_, &QPushButton::clicked, this, [this] { ++premuto_; });
  suggerimenti_ = new ambivolta::Suggerimenti(*finestra_);
  finestra_->show();
  QVERIFY(QTest::qWaitForWindowActive(finestra_.get()));
}

void TestSuggerimento::cleanup() { finestra_.reset(); }

bool TestSuggerimento::Riposa() {
  QTest::mouseMove(box_, QPoint(8, 10));
  QTest::mouseMove(box_, QPoint(10, 13));
  return QTest::qWaitFor([this] { return Etichetta()->isVisible(); }, 5000);
}

// Everywhere beside the box covers a button: the tip goes above the box,
// over the button there, as a window that takes no input, so that the press
// reaches the button beneath.
void TestSuggerimento::copreMaLasciaPassare() {
  QVERIFY(Riposa());
  QCOMPARE(Etichetta()->text(), box_->toolTip());
  const QRect tip = Etichetta()->frameGeometry();
  const QRect box(box_->mapToGlobal(QPoint(0, 0)), box_->size());
  QCOMPARE(tip.left(), box.left());
  QVERIFY2(tip.bottom() < box.top(), "the tip is not above the box");
  QVERIFY(tip.intersects(QRect(sopra_->mapToGlobal(QPoint(0, 0)), sopra_->size())));
  QVERIFY(Etichetta()->windowFlags() & Qt::WindowTransparentForInput);
  QVERIFY(Etichetta()->testAttribute(Qt::WA_TransparentForMouseEvents));
  // A press at that point: nothing of the tip's takes it (the desktop hands
  // it to the window beneath), the button runs once, and the tip closes.
  const QPoint centro = tip.center();
  QTest::mouseMove(sopra_, sopra_->mapFromGlobal(centro));
  QTest::mouseClick(sopra_, Qt::LeftButton, {}, sopra_->mapFromGlobal(centro));
  QCOMPARE(premuto_, 1);
  QVERIFY(!Etichetta()->isVisible());
}

void TestSuggerimento::chiude_data() {
  QTest::addColumn<QString>("come");
  QTest::newRow("the pointer leaves the box") << "lascia";
  QTest::newRow("a key in the box") << "tasto";
  QTest::newRow("a press elsewhere") << "clic";
  QTest::newRow("the box is hidden") << "nascosta";
}

void TestSuggerimento::chiude() {
  QFETCH(QString, come);
  QVERIFY(Riposa());
  if (come == QLatin1String("lascia")) {
    QTest::mouseMove(altro_, QPoint(100, 15));
  } else if (come == QLatin1String("tasto")) {
    box_->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box_, Qt::Key_5);
  } else if (come == QLatin1String("clic")) {
    QTest::mouseClick(altro_, Qt::LeftButton);
  } else {
    box_->hide();
  }
  QVERIFY(!Etichetta()->isVisible());
}

QTEST_MAIN(TestSuggerimento)
#include "tst_suggerimento.moc"
