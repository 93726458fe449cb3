// The main window as built, started and shown: texts, places, colours,
// focus order, the explanation panel, and the wiring of buttons and boxes.

#include <array>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "sostegno/collaudo.h"
#include "window/qt/form1.h"
#include "window/qt/spiegazione.h"
#include "window/qt/toolkit.h"

using ambivolta::Form1;
using ambivolta::sostegno::Collaudo;

namespace {

// Twips to pixels at 96 dpi, worked out here on its own.
int Px(int twip) { return static_cast<int>(std::lround(twip / 15.0)); }

// The 26 focus stops in Tab order.
const std::array<const char*, 26> kFermate = {
    "Picture1", "TxE1",     "BtE1p",    "BtE1m", "Picture2", "BtR1m", "BtR1p",
    "TxR1",     "Picture3", "Picture4", "BtE2m", "BtE2p",    "TxE2",  "Picture5",
    "TxR2",     "BtR2p",    "BtR2m",    "Picture6", "Picture7", "BtR3m", "BtR3p",
    "TxR3",     "Picture8", "Picture9", "Bt",    "Tx"};

}  // namespace

// Every slot that is not a _data function drives a real window through simulated clicks and keys,
// then reads the widgets back. init builds a fresh window before each test and each data row, and
// cleanup destroys it, so no row inherits texts, focus or panel state from the one before.
// Expected numbers start from the window's start values: E1 = E2 = 100, R1 = R2 = 2, R3 = 20.
class TestForm1 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void arialELiberationSans();
  void caratteri_data();
  void caratteri();
  void testiIniziali_data();
  void testiIniziali();
  void avvio();
  void geometria_data();
  void geometria();
  void fuocoAllaPrimaMostra();
  void tab_data();
  void tab();
  void bt_data();
  void bt();
  void copertura_data();
  void copertura();
  void pixel_data();
  void pixel();
  void ridimensiona_data();
  void ridimensiona();
  void tastiPasso_data();
  void tastiPasso();
  void invio_data();
  void invio();
  void fuoriScala();
  void caselleVisualizzazione_data();
  void caselleVisualizzazione();
  void spiegazione();

 private:
  // Brings Tx to the wanted state with at most one press of Bt. A failed QCOMPARE returns only
  // from this helper: the calling test is marked as failed but still runs on.
  void MostraSpiegazione(bool mostra) {
    // Bt toggles the panel, so it is pressed only when the state differs; an unconditional press
    // would hide a panel that is already shown.
    if (ambivolta::Visibile(*finestra_->Controllo("Tx")) != mostra)
      QTest::mouseClick(finestra_->Controllo("Bt"), Qt::LeftButton);
    QCOMPARE(finestra_->Controllo("Tx")->isVisible(), mostra);
  }
  // Clears an input box with Backspace, types the keys and presses Enter.
  void Scrivi(const char* casella, const QList<Qt::Key>& tasti, Qt::Key invio) {
    // Works through key events rather than setText, so the box sees the same input as from a user.
    auto* box = finestra_->Controllo<QLineEdit>(casella);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    // The length is read once, before the first Backspace: "100" gives three presses. The cursor
    // must already be at the end, or characters to its right would survive.
    for (qsizetype i = box->text().size(); i > 0; --i) QTest::keyClick(box, Qt::Key_Backspace);
    for (Qt::Key k : tasti) QTest::keyClick(box, k);
    // A real keypad Enter carries the keypad modifier and Return does not, so the simulated event
    // copies that difference.
    QTest::keyClick(box, invio, invio == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  }

  // Null between tests; init fills it and cleanup empties it.
  std::unique_ptr<Collaudo> finestra_;
};

// Every pixel count below assumes 96 dpi and one device pixel per pixel.
void TestForm1::initTestCase() { ambivolta::sostegno::VerificaSchermo(); }

// Qt Test calls this before every data row too. If the window does not become ready, the failure
// here keeps the test body from running.
void TestForm1::init() {
  finestra_ = std::make_unique<Collaudo>();
  QVERIFY(finestra_->Pronta());
}

void TestForm1::cleanup() { finestra_.reset(); }

// QFontInfo reports the font actually chosen by the system, while QFont::family() would merely
// repeat the requested "Arial". The font checks in caratteri expect the same resolved family.
void TestForm1::arialELiberationSans() {
  QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

void TestForm1::caratteri_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<int>("punti");  // 0: the default font, regular
  for (const char* n : {"LabE1", "Label4", "LabE3", "LabR1", "Label2", "LabR3", "LabI1", "Label3",
                        "LabI3"})
    QTest::newRow(n) << n << 18;
  for (const char* n : {"TxE1", "TxE2", "TxE3", "TxR1", "TxR2", "TxR3", "TxI1", "TxI2", "TxI3",
                        "BtE1p", "BtE1m", "BtE2p", "BtE2m", "BtR1p", "BtR1m", "BtR2p", "BtR2m",
                        "BtR3p", "BtR3m"})
    QTest::newRow(n) << n << 12;
  QTest::newRow("Bt") << "Bt" << 0;
  QTest::newRow("Tx") << "Tx" << 0;
}

// Checks both the requested font and the one it resolves to; punti selects between the default
// font and a bold one of fixed size.
void TestForm1::caratteri() {
  QFETCH(QString, nome);
  QFETCH(int, punti);
  const QWidget* w = finestra_->Controllo(nome);
  const QFontInfo info(w->font());
  QVERIFY(!info.italic());
  QVERIFY(!w->font().underline());
  QVERIFY(!w->font().strikeOut());
  if (punti == 0) {
    // Compared with the default that the application holds for this class of widget, so the test
    // does not depend on which font the desktop sets.
    QCOMPARE(w->font().family(), QApplication::font(w).family());
    QCOMPARE(info.weight(), int(QFont::Normal));
  } else {
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pointSize(), punti);
    // A point is 1/72 inch, so at 96 dpi pixels are points times 4/3: 18 gives 24 and 12 gives 16,
    // both exact in integer arithmetic.
    QCOMPARE(info.pixelSize(), punti * 4 / 3);
    QVERIFY(info.bold());
  }
}

void TestForm1::testiIniziali_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  QTest::newRow("E1") << "TxE1" << "100";
  QTest::newRow("E2") << "TxE2" << "100";
  QTest::newRow("E3") << "TxE3" << "95.24";
  QTest::newRow("R1") << "TxR1" << "2";
  QTest::newRow("R2") << "TxR2" << "2";
  QTest::newRow("R3") << "TxR3" << "20";
  QTest::newRow("I1") << "TxI1" << "2.38";
  QTest::newRow("I2") << "TxI2" << "2.38";
  QTest::newRow("I3") << "TxI3" << "4.76";
}

void TestForm1::testiIniziali() {
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  const auto* box = finestra_->Controllo<QLineEdit>(casella);
  QCOMPARE(box->text(), testo);
  QCOMPARE(box->property("fuoriScala").toBool(), false);
  // The five parameters E1, E2, R1, R2 and R3 accept input; E3 and the three currents are display
  // boxes and stay disabled.
  QCOMPARE(box->isEnabled(), casella == "TxE1" || casella == "TxE2" || casella.startsWith("TxR"));
}

// Before the first show the boxes are already filled and Tx has its working
// height; the window opens centred.
void TestForm1::avvio() {
  // A second window that is never shown, because the one in finestra_ has already been through its
  // first show and cannot prove what holds before it.
  Form1 f;
  QVERIFY(!f.isVisible());
  auto* tx = ambivolta::sostegno::Controllo<QPlainTextEdit>(f, "Tx");
  QVERIFY(tx->isHidden());
  // The same rectangle as Tx's row in geometria_data: 3600, 600, 5895 and 4455 twips divided by
  // 15.
  QCOMPARE(tx->geometry(), QRect(240, 40, 393, 297));
  // Only tells that the boxes no longer hold "Text1"; testiIniziali checks the actual values.
  for (const char* n : {"TxE1", "TxE2", "TxE3", "TxR1", "TxR2", "TxR3", "TxI1", "TxI2", "TxI3"})
    QVERIFY(ambivolta::sostegno::Controllo<QLineEdit>(f, n)->text() != QStringLiteral("Text1"));

  QCOMPARE(finestra_->Form().windowTitle(), QStringLiteral("Ambivolta"));
  // The icon of the desktop entry, in each of its sizes.
  for (int lato : {16, 32, 48, 64, 128, 256})
    QCOMPARE(finestra_->Form().windowIcon().pixmap(QSize(lato, lato)).size(), QSize(lato, lato));
  QCOMPARE(finestra_->Form().size(), QSize(1005, 585));
  // Centred in the available area, which leaves out space reserved by the desktop such as panels.
  QCOMPARE(finestra_->Form().geometry().center(),
           finestra_->Form().screen()->availableGeometry().center());
}

// Positions are in twips and relative to the container named in the row, not to the window.
void TestForm1::geometria_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("contenitore");
  QTest::addColumn<int>("bordo");  // of the container, in pixels
  QTest::addColumn<QRect>("twip");
  // The control's name doubles as the row name, so a failure names the control at once.
  auto riga = [](const char* n, const char* c, int b, QRect r) {
    QTest::newRow(n) << n << c << b << r;
  };
  riga("Picture1", "Form1", 0, {960, 5280, 2090, 2085});
  riga("Picture2", "Form1", 0, {1680, 3120, 1845, 2090});
  riga("Picture3", "Form1", 0, {1320, 2040, 1365, 1125});
  riga("Picture4", "Form1", 0, {4800, 5280, 2090, 2085});
  riga("Picture5", "Form1", 0, {5520, 3120, 1845, 2090});
  riga("Picture6", "Form1", 0, {5160, 2040, 1365, 1125});
  riga("Picture7", "Form1", 0, {10320, 4200, 1845, 2090});
  riga("Picture8", "Form1", 0, {9960, 2040, 1365, 1125});
  riga("Picture9", "Form1", 0, {12840, 3840, 1365, 1125});
  // 615 twips are 41 pixels, so Bt takes rows 0 to 40, while Tx starts at 600 / 15 = 40. The two
  // share one pixel row, which copertura probes.
  riga("Bt", "Form1", 0, {3600, 0, 5895, 615});
  riga("Tx", "Form1", 0, {3600, 600, 5895, 4455});
  // The two source panels share one layout except for the label: 600 + 855 and 480 + 975 both end
  // at 1455 twips, so a wider label grows to the left.
  for (auto [p, s, l, t, lx, lw, pi, me] :
       {std::tuple{"Picture1", "Shape1", "LabE1", "TxE1", 600, 855, "BtE1p", "BtE1m"},
        std::tuple{"Picture4", "Shape2", "Label4", "TxE2", 480, 975, "BtE2p", "BtE2m"}}) {
    riga(s, p, 0, {0, 0, 2055, 2055});
    riga(l, p, 0, {lx, 240, lw, 495});
    riga(t, p, 0, {480, 960, 1095, 405});
    riga(pi, p, 0, {480, 1440, 495, 405});
    riga(me, p, 0, {1080, 1440, 495, 405});
  }
  // The three resistance panels are identical inside; only the names differ.
  for (auto [p, l, t, pi, me] : {std::tuple{"Picture2", "LabR1", "TxR1", "BtR1p", "BtR1m"},
                                 std::tuple{"Picture5", "Label2", "TxR2", "BtR2p", "BtR2m"},
                                 std::tuple{"Picture7", "LabR3", "TxR3", "BtR3p", "BtR3m"}}) {
    riga(l, p, 0, {960, 360, 495, 495});
    riga(t, p, 0, {600, 960, 1095, 405});
    riga(pi, p, 0, {600, 1440, 495, 405});
    riga(me, p, 0, {1200, 1440, 495, 405});
  }
  // These containers have a one-pixel border that shifts their children. TxI1 at (120, 600) twips
  // lands at (8 + 1, 40 + 1) = (9, 41) pixels.
  for (auto [p, l, t] : {std::tuple{"Picture3", "LabI1", "TxI1"},
                         std::tuple{"Picture6", "Label3", "TxI2"},
                         std::tuple{"Picture8", "LabI3", "TxI3"}}) {
    riga(l, p, 1, {480, 0, 495, 495});
    riga(t, p, 1, {120, 600, 1095, 405});
  }
  // Same layout as the current panels, but the label is 855 twips wide instead of 495, so it has
  // its own row.
  riga("LabE3", "Picture9", 1, {240, 0, 855, 495});
  riga("TxE3", "Picture9", 1, {120, 600, 1095, 405});
}

void TestForm1::geometria() {
  QFETCH(QString, nome);
  QFETCH(QString, contenitore);
  QFETCH(int, bordo);
  QFETCH(QRect, twip);
  const QWidget* w = finestra_->Controllo(nome);
  // geometry() is relative to the parent, so the parent is checked first; the right numbers inside
  // the wrong container would mean nothing.
  QCOMPARE(w->parentWidget()->objectName(), contenitore);
  // Each of the four numbers is rounded on its own, and the border is added after rounding.
  // Picture1's width of 2090 twips is 139.33 and becomes 139 pixels.
  QCOMPARE(w->geometry(), QRect(bordo + Px(twip.x()), bordo + Px(twip.y()), Px(twip.width()),
                                Px(twip.height())));
}

// Picture1 is also the first entry of kFermate, so Tab from a newly opened window starts at the
// beginning of the order.
void TestForm1::fuocoAllaPrimaMostra() {
  QCOMPARE(QApplication::focusWidget(), finestra_->Controllo("Picture1"));
}

// Each neighbouring pair gives two rows, one forward and one back, so a break in either direction
// is reported with both names.
void TestForm1::tab_data() {
  QTest::addColumn<bool>("spiegazione");
  QTest::addColumn<QString>("da");
  QTest::addColumn<bool>("avanti");
  QTest::addColumn<QString>("a");
  for (bool mostra : {false, true}) {
    // Tx is the last stop and drops out while hidden, leaving 25. This relies on Tx staying at the
    // end of kFermate.
    const std::size_t n = mostra ? kFermate.size() : kFermate.size() - 1;
    const char* stato = mostra ? "Tx shown" : "Tx hidden";
    for (std::size_t i = 0; i < n; ++i) {
      const char* da = kFermate[i];
      // The modulo closes the ring: with Tx hidden, Bt at index 24 leads to 25 % 25 = 0, which is
      // Picture1; with Tx shown, Bt leads to Tx and Tx to Picture1.
      const char* a = kFermate[(i + 1) % n];
      QTest::addRow("%s: Tab %s -> %s", stato, da, a) << mostra << da << true << a;
      QTest::addRow("%s: Shift+Tab %s -> %s", stato, a, da) << mostra << a << false << da;
    }
  }
}

void TestForm1::tab() {
  QFETCH(bool, spiegazione);
  QFETCH(QString, da);
  QFETCH(bool, avanti);
  QFETCH(QString, a);
  // Comes before the focus is set, since a click on Bt may itself move the focus.
  MostraSpiegazione(spiegazione);
  QWidget* partenza = finestra_->Controllo(da);
  partenza->setFocus(Qt::OtherFocusReason);
  // Confirms that the starting control really took the focus; otherwise the key would prove
  // nothing about the order.
  QCOMPARE(QApplication::focusWidget(), partenza);
  // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so the backward case sends that
  // pair.
  if (avanti)
    QTest::keyClick(partenza, Qt::Key_Tab);
  else
    QTest::keyClick(partenza, Qt::Key_Backtab, Qt::ShiftModifier);
  // Guards the next line, which would dereference null if the key left no widget focused.
  QVERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), a);
}

// An odd number of presses leaves the panel shown, an even number leaves it hidden.
void TestForm1::bt_data() {
  QTest::addColumn<int>("pressioni");
  QTest::addColumn<bool>("mostrata");
  QTest::newRow("never pressed") << 0 << false;
  QTest::newRow("1 press") << 1 << true;
  QTest::newRow("2 presses") << 2 << false;
  QTest::newRow("3 presses") << 3 << true;
  QTest::newRow("4 presses") << 4 << false;
}

void TestForm1::bt() {
  QFETCH(int, pressioni);
  QFETCH(bool, mostrata);
  auto* tx = finestra_->Controllo<QPlainTextEdit>("Tx");
  // Taken before the first press, so the later comparison shows that toggling leaves the
  // explanation as it was.
  const QString testo = tx->toPlainText();
  for (int i = 0; i < pressioni; ++i) QTest::mouseClick(finestra_->Controllo("Bt"), Qt::LeftButton);
  QCOMPARE(tx->isVisible(), mostrata);
  // Holds whether Tx ends shown or hidden: a press changes its visibility, not its place.
  QCOMPARE(tx->geometry(), QRect(240, 40, 393, 297));
  QCOMPARE(tx->toPlainText(), testo);
  QCOMPARE(finestra_->Controllo<QPushButton>("Bt")->text(),
           QStringLiteral("Uando Th\u00E9venin in sette passaggi"));
  // Still the start value of E3, so pressing Bt has not altered the result.
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), QStringLiteral("95.24"));
}

// What lies at the centre of each control (and on Bt's lowest row) while Tx
// is shown: Tx covers the E2 branch above the E2 panel, nothing else.
void TestForm1::copertura_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<bool>("coperto");
  // Tx spans x 240 to 632 and y 40 to 336. TxR2 starts at (408, 272) and falls inside, while TxE2
  // starts at y 416 and lies below.
  for (const char* n : {"TxI2", "TxR2", "BtR2p", "BtR2m"})
    QTest::newRow(n) << n << true;
  for (const char* n : {"TxE1", "BtE1p", "BtE1m", "TxR1", "BtR1p", "BtR1m", "TxI1", "TxE2", "BtE2p",
                        "BtE2m", "TxR3", "BtR3p", "BtR3m", "TxI3", "TxE3", "Bt"})
    QTest::newRow(n) << n << false;
}

void TestForm1::copertura() {
  QFETCH(QString, nome);
  QFETCH(bool, coperto);
  QWidget* w = finestra_->Controllo(nome);
  QWidget* tx = finestra_->Controllo("Tx");
  // Fixed once in window coordinates, so all probes hit the same point whatever lies on top.
  const QPoint centro = w->mapTo(&finestra_->Form(), w->rect().center());
  // childAt returns the deepest widget at the point, which inside Tx may be one of its own
  // children; such a hit is counted as Tx itself.
  auto sotto = [&](QPoint p) {
    QWidget* c = finestra_->Form().childAt(p);
    return c == tx || tx->isAncestorOf(c) ? tx : c;
  };
  // The control must be reachable while Tx is hidden; without this a later "covered" could come
  // from some other widget.
  QCOMPARE(sotto(centro), w);
  MostraSpiegazione(true);
  QCOMPARE(sotto(centro), coperto ? tx : w);
  if (nome == "Bt") QCOMPARE(sotto(QPoint(centro.x(), 40)), tx);  // Bt's lowest row
  MostraSpiegazione(false);
  // Hiding the panel must give the covered controls back.
  QCOMPARE(sotto(centro), w);
}

// Pixels of the grabbed window, in its own coordinates, from the table that
// the tests of the real window under Xvfb read too.
void TestForm1::pixel_data() {
  QTest::addColumn<bool>("spiegazione");
  QTest::addColumn<QPoint>("punto");
  QTest::addColumn<QString>("colore");
  QFile file(QStringLiteral(AMBIVOLTA_SONDE));
  // An unreadable table stops the whole program at once instead of leaving a test without rows.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", AMBIVOLTA_SONDE);
  int righe = 0;
  while (!file.atEnd()) {
    const QString riga = QString::fromUtf8(file.readLine()).trimmed();
    // Blank lines and lines that start with # carry no probe.
    if (riga.isEmpty() || riga.startsWith(QLatin1Char('#'))) continue;
    const QStringList campi = riga.split(QLatin1Char('\t'));
    bool x_ok = false, y_ok = false;
    // value() yields an empty string for a missing field, so a short line sets the ok flags to
    // false instead of reading out of range.
    const QPoint punto(campi.value(0).toInt(&x_ok), campi.value(1).toInt(&y_ok));
    // The field count is tested first; short-circuiting then keeps campi[2] and campi[3] from
    // being read on a line with too few fields.
    if (campi.size() != 5 || !x_ok || !y_ok || !QColor::isValidColorName(campi[2]) ||
        (campi[3] != QLatin1String("yes") && campi[3] != QLatin1String("no")))
      qFatal("%s: bad line: %s", AMBIVOLTA_SONDE, qPrintable(riga));
    // The fields are x, y, colour, yes or no for the panel, and a description that becomes the row
    // name.
    QTest::newRow(qPrintable(campi[4])) << (campi[3] == QLatin1String("yes")) << punto << campi[2];
    ++righe;
  }
  // Counts accepted rows, so a table holding nothing but remarks cannot pass for a test.
  if (righe == 0) qFatal("%s holds no pixel", AMBIVOLTA_SONDE);
}

void TestForm1::pixel() {
  QFETCH(bool, spiegazione);
  QFETCH(QPoint, punto);
  QFETCH(QString, colore);
  MostraSpiegazione(spiegazione);
  // grab() renders the window and its children into a pixmap, so other windows on the screen
  // cannot disturb the colours.
  const QImage immagine = finestra_->Form().grab().toImage();
  // A size other than 1005 x 585 would shift the meaning of every coordinate in the table.
  QCOMPARE(immagine.size(), QSize(1005, 585));
  // Both sides go through QColor::name(), so any valid spelling in the table compares as #rrggbb.
  QCOMPARE(QColor(immagine.pixel(punto)).name(), QColor(colore).name());
}

void TestForm1::ridimensiona_data() {
  QTest::addColumn<QSize>("dimensione");
  QTest::newRow("larger") << QSize(1400, 900);
  QTest::newRow("smaller") << QSize(200, 30);
}

// The controls keep their places at any window size; nothing is rearranged and no scroll bar
// appears.
void TestForm1::ridimensiona() {
  QFETCH(QSize, dimensione);
  MostraSpiegazione(true);
  QList<QRect> prima;
  // One list serves both passes, so index i in prima and in controlli means the same widget.
  const auto controlli = finestra_->Form().findChildren<QWidget*>();
  for (const QWidget* w : controlli) prima << w->geometry();
  finestra_->Form().resize(dimensione);
  // The 200 x 30 row also shows that no minimum size holds the window back.
  QCOMPARE(finestra_->Form().size(), dimensione);
  for (qsizetype i = 0; i < controlli.size(); ++i)
    QCOMPARE(controlli[i]->geometry(), prima[i]);
  for (const QScrollBar* s : finestra_->Form().findChildren<QScrollBar*>())
    QVERIFY(!s->isVisible());
  const QImage immagine = finestra_->Form().grab().toImage();
  // For 200 x 30 the point is (197, 27), short of Bt, which begins at x 240. For 1400 x 900 it is
  // (1397, 897), outside the original 1005 x 585 area, so the newly exposed part must carry the
  // background too.
  const QPoint angolo(dimensione.width() - 3, dimensione.height() - 3);  // left of Bt
  QCOMPARE(QColor(immagine.pixel(angolo)).name(), QStringLiteral("#e0e0e0"));
}

// One press changes a parameter by 0.1. E1 at 100.1 gives E3 = (50.05 + 50) / 1.05 = 95.29; R1 at
// 2.1 gives (47.62 + 50) / (0.4762 + 0.5 + 0.05) = 95.13.
void TestForm1::tastiPasso_data() {
  QTest::addColumn<QString>("tasto");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QString>("testoE3");
  QTest::newRow("BtE1p") << "BtE1p" << "TxE1" << "100.1" << "95.29";
  QTest::newRow("BtE1m") << "BtE1m" << "TxE1" << "99.9" << "95.19";
  QTest::newRow("BtE2p") << "BtE2p" << "TxE2" << "100.1" << "95.29";
  QTest::newRow("BtE2m") << "BtE2m" << "TxE2" << "99.9" << "95.19";
  QTest::newRow("BtR1p") << "BtR1p" << "TxR1" << "2.1" << "95.13";
  QTest::newRow("BtR1m") << "BtR1m" << "TxR1" << "1.9" << "95.35";
  QTest::newRow("BtR2p") << "BtR2p" << "TxR2" << "2.1" << "95.13";
  QTest::newRow("BtR2m") << "BtR2m" << "TxR2" << "1.9" << "95.35";
  QTest::newRow("BtR3p") << "BtR3p" << "TxR3" << "20.1" << "95.26";
  QTest::newRow("BtR3m") << "BtR3m" << "TxR3" << "19.9" << "95.22";
}

void TestForm1::tastiPasso() {
  QFETCH(QString, tasto);
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  QFETCH(QString, testoE3);
  QTest::mouseClick(finestra_->Controllo(tasto), Qt::LeftButton);
  QCOMPARE(finestra_->Controllo<QLineEdit>(casella)->text(), testo);
  // No Enter is sent, so the press itself must have solved the circuit.
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), testoE3);
}

// Enter, from the main keyboard or the keypad, reaches the box's handler as
// 13, which solves the circuit; nothing else in the window acts on it.
void TestForm1::invio_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<int>("invio");
  QTest::addColumn<QString>("testoE3");
  QTest::addColumn<QString>("testoI1");
  struct Riga {
    const char* casella;
    const char* e3;
    const char* i1;
  };
  // The box named in the row is set to 7, the others keep their start values. With E1 = 7, E3 =
  // (3.5 + 50) / 1.05 = 50.95 and I1 = (7 - 50.95) / 2 = -21.98; the current is negative because
  // E3 exceeds E1.
  for (Riga r : {Riga{"TxE1", "50.95", "-21.98"}, Riga{"TxE2", "50.95", "24.52"},
                 Riga{"TxR1", "92.78", "1.03"}, Riga{"TxR2", "92.78", "3.61"},
                 Riga{"TxR3", "87.5", "6.25"}}) {
    QTest::addRow("%s, Return", r.casella) << r.casella << int(Qt::Key_Return) << r.e3 << r.i1;
    QTest::addRow("%s, keypad Enter", r.casella) << r.casella << int(Qt::Key_Enter) << r.e3 << r.i1;
  }
}

void TestForm1::invio() {
  QFETCH(QString, casella);
  QFETCH(int, invio);
  QFETCH(QString, testoE3);
  QFETCH(QString, testoI1);
  // A default button could be triggered by Enter, so none may be default or become so through
  // focus.
  for (const QPushButton* b : finestra_->Form().findChildren<QPushButton*>()) {
    QVERIFY(!b->isDefault());
    QVERIFY(!b->autoDefault());
  }
  // Kept in a named variable because the calls below take a plain pointer into it, which must stay
  // valid until the last of them.
  const QByteArray nome = casella.toLatin1();
  Scrivi(nome.constData(), {Qt::Key_7}, static_cast<Qt::Key>(invio));
  QCOMPARE(finestra_->Controllo<QLineEdit>(nome.constData())->text(), QStringLiteral("7"));
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), testoE3);
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxI1")->text(), testoI1);
  QCOMPARE(QApplication::focusWidget(), finestra_->Controllo(nome.constData()));
  // Tx still hidden means that Enter did not press Bt.
  QVERIFY(finestra_->Controllo("Tx")->isHidden());
}

// E1 beyond the display limit: its box shows the overload mark and says so.
void TestForm1::fuoriScala() {
  // Types 21474837, digit by digit.
  Scrivi("TxE1", {Qt::Key_2, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_4, Qt::Key_8, Qt::Key_3,
                  Qt::Key_7},
         Qt::Key_Return);
  for (const char* n : {"TxE1", "TxE2", "TxE3", "TxR1", "TxR2", "TxR3", "TxI1", "TxI2", "TxI3"}) {
    const auto* box = finestra_->Controllo<QLineEdit>(n);
    // Only E1 passes the limit; E3 at about 10.2 million and the currents still show as numbers.
    const bool ol = QByteArray(n) == "TxE1";
    QCOMPARE(box->property("fuoriScala").toBool(), ol);
    if (ol) QCOMPARE(box->text(), QStringLiteral("OL"));
  }
  // The result comes from the number typed, not from the mark: (21474837 / 2 + 50) / 1.05 =
  // 10226160.48.
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), QStringLiteral("10226160.48"));
}

void TestForm1::caselleVisualizzazione_data() {
  QTest::addColumn<QString>("casella");
  for (const char* n : {"TxE3", "TxI1", "TxI2", "TxI3"}) QTest::newRow(n) << n;
}

// A click neither focuses a display box nor changes its text.
void TestForm1::caselleVisualizzazione() {
  QFETCH(QString, casella);
  auto* box = finestra_->Controllo<QLineEdit>(casella);
  const QString testo = box->text();
  QVERIFY(!box->isEnabled());
  // A double click would select a word in an enabled box, so it is the stronger probe for the
  // selection check at the end.
  QTest::mouseDClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_1);
  // Picture1 holds the focus from the first show, so finding it there proves that the click moved
  // nothing.
  QCOMPARE(QApplication::focusWidget(), finestra_->Controllo("Picture1"));
  QCOMPARE(box->text(), testo);
  QVERIFY(!box->hasSelectedText());
}

void TestForm1::spiegazione() {
  const QString testo = ambivolta::TestoSpiegazione();
  // The text is checked twice: as the source string with CR LF line ends, and as the lines that Tx
  // holds.
  QCOMPARE(testo.size(), 652);
  QCOMPARE(testo.count(QStringLiteral("\r\n")), 22);
  QVERIFY(testo.endsWith(QStringLiteral("    I2 = (E2 - E3) / R2\r\n")));

  auto* tx = finestra_->Controllo<QPlainTextEdit>("Tx");
  // toPlainText() separates lines with a bare \n, whatever line ends the text was given.
  const QStringList righe = tx->toPlainText().split(QLatin1Char('\n'));
  QCOMPARE(righe.size(), 23);  // the last CR LF ends line 22
  QCOMPARE(righe[4], QStringLiteral("    Ie = (E1 - E2) / (R1 + R2)"));
  QCOMPARE(righe[9], QStringLiteral("    'la resistenza del dipolo equivalente cortocircuitando i generatori \u00E9"));
  QCOMPARE(righe[22], QString());
  QCOMPARE(tx->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(tx->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(tx->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QVERIFY(!tx->isReadOnly());

  // Typing stays in Tx across hiding and showing; Tab leaves without typing.
  MostraSpiegazione(true);
  tx->setFocus();
  QTest::keyClick(tx, Qt::Key_X);
  QTest::keyClick(tx, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), finestra_->Controllo("Picture1"));
  // The typed x stands in front because the cursor of the untouched Tx is at the start of the
  // text.
  QString atteso = QLatin1Char('x') + testo;
  // Needed before comparing, since Tx returns \n where the source string has \r\n.
  atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString scritto = tx->toPlainText();
  QCOMPARE(scritto, atteso);
  MostraSpiegazione(false);
  MostraSpiegazione(true);
  QCOMPARE(tx->toPlainText(), scritto);
  // Typing in the explanation has no effect on the circuit.
  QCOMPARE(finestra_->Controllo<QLineEdit>("TxE3")->text(), QStringLiteral("95.24"));
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
