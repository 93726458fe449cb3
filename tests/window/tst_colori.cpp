// The window in its own colours, whatever the desktop's theme. Built under
// a dark or a high-contrast application palette (what a desktop theme gives
// Qt), or with the palette changed while it shows, the window is the same
// picture pixel for pixel as under the palette the process started with,
// the explanation and a tooltip included. Every text a person reads, its
// darkest glyph pixels against the background right behind them, has a
// contrast of at least 4.5:1, and the greyed results stay apart from the
// black of the input boxes.
//
// Registered at QT_SCALE_FACTOR 1 and 2 on the offscreen screen, and under
// Xvfb with Qt's GTK platform theme and GNOME's dark theme
// (AMBIVOLTA_TEMA_SCURO=1), where the starting palette is the desktop's dark.

#include <cmath>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include "contrasto.h"
#include "sostegno/collaudo.h"

using ambivolta::sostegno::Collaudo;

namespace {

enum class Tema { Iniziale, Scuro, AltoContrasto };

QPalette& PaletteIniziale() {
  static QPalette p;
  return p;
}

// A palette as a desktop theme hands it to Qt: text, ground, buttons,
// boxes, greyed text, selection and tooltips in the theme's colours.
QPalette Palette(Tema tema) {
  struct Colori {
    QRgb testo, fondo, tasto, casella, grigio, luce, ombra, selezione, testoSelezione,
        fondoSuggerimento, testoSuggerimento;
  };
  Colori c{};
  switch (tema) {
    case Tema::Iniziale:
      return PaletteIniziale();
    case Tema::Scuro:  // as Qt's GTK theme reads Adwaita:dark
      c = {0xF0F0F0, 0x323232, 0x323232, 0x242424, 0x919191, 0x4B4B4B,
           0x191919, 0x308CC6, 0xF0F0F0, 0x1E1E1E, 0xF0F0F0};
      break;
    case Tema::AltoContrasto:  // black window, white text
      c = {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x3FF23F, 0xFFFFFF,
           0xFFFFFF, 0x1AEBFF, 0x000000, 0x000000, 0xFFFFFF};
      break;
  }
  QPalette p(QColor(c.testo), QColor(c.tasto), QColor(c.luce), QColor(c.ombra), QColor(c.ombra),
             QColor(c.testo), QColor(c.luce), QColor(c.casella), QColor(c.fondo));
  for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, ruolo, QColor(c.grigio));
  p.setColor(QPalette::Highlight, QColor(c.selezione));
  p.setColor(QPalette::HighlightedText, QColor(c.testoSelezione));
  p.setColor(QPalette::ToolTipBase, QColor(c.fondoSuggerimento));
  p.setColor(QPalette::ToolTipText, QColor(c.testoSuggerimento));
  return p;
}

// The desktop's theme as Qt takes it at start-up: the application's
// palette and the tooltips' (which Qt copies from the application's when a
// tooltip first needs it, and never changes again on its own).
void Applica(Tema tema) {
  const QPalette p = Palette(tema);
  QApplication::setPalette(p);
  QToolTip::setPalette(p);
}

double Scala() {
  const double r = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
  return r > 0 ? r : 1.0;
}

// The tooltip of the control, shown where the mouse would rest on it,
// grabbed, and gone again.
QImage Suggerimento(QWidget* controllo, QRect* testo = nullptr) {
  QToolTip::showText(controllo->mapToGlobal(controllo->rect().center()), controllo->toolTip(),
                     controllo);
  QWidget* etichetta = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) etichetta = w;
  if (!etichetta) return {};
  const QImage foto = etichetta->grab().toImage();
  if (testo) *testo = etichetta->contentsRect();
  QToolTip::hideText();
  delete etichetta;  // the next tooltip is built anew, with the palette then in force
  return foto;
}

struct Foto {
  QImage finestra;      // as it first shows
  QImage spiegazione;   // after a click on Bt, with Tx shown
  QImage suggerimento;  // the tooltip of TxI3
};

// The window built and shown under the theme; with cambio, the theme is
// applied only once the window shows.
Foto Scatta(Tema tema, bool cambio) {
  if (!cambio) Applica(tema);
  Collaudo b;
  if (!b.Pronta()) qFatal("window not active");
  if (cambio) {
    QApplication::setPalette(Palette(tema));  // the desktop switched its theme
    QCoreApplication::processEvents();
  }
  Foto f;
  f.finestra = b.Form().grab().toImage();
  b.Premi(u"Bt");
  f.spiegazione = b.Form().grab().toImage();
  f.suggerimento = Suggerimento(b.Controllo(u"TxI3"));
  return f;
}

// Empty when the pictures are the same; else where and how they differ.
QString Differenza(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return QStringLiteral("size %1x%2, not %3x%4")
        .arg(b.width()).arg(b.height()).arg(a.width()).arg(a.height());
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int diversi = 0;
  QString primo;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c)
      if (x.pixel(c, r) != y.pixel(c, r)) {
        if (diversi++ == 0)
          primo = QStringLiteral("(%1, %2) %3, not %4")
                      .arg(c).arg(r).arg(QColor(y.pixel(c, r)).name(), QColor(x.pixel(c, r)).name());
      }
  if (diversi == 0) return {};
  return QStringLiteral("%1 device pixels differ, the first at %2").arg(diversi).arg(primo);
}

QString Testo(const contrasto::Misura& m) {
  return QStringLiteral("%1 on %2, %3:1 (%4 glyph pixels)")
      .arg(QColor(m.testo).name(), QColor(m.fondo).name())
      .arg(m.rapporto, 0, 'f', 2)
      .arg(m.inchiostro);
}

}  // namespace

Q_DECLARE_METATYPE(Tema)

class TestColori : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void wcag_data();
  void wcag();
  void temi_data();
  void temi();
  void contrasto_data();
  void contrasto();
  void risultatiGrigi_data();
  void risultatiGrigi();
};

void TestColori::initTestCase() {
  ambivolta::sostegno::VerificaSchermo(Scala());
  PaletteIniziale() = QApplication::palette();
  if (qEnvironmentVariableIntValue("AMBIVOLTA_TEMA_SCURO"))
    QVERIFY2(contrasto::Luminanza(PaletteIniziale().color(QPalette::Window).rgb()) < 0.1,
             "the desktop's theme is not dark here (Qt's GTK platform theme missing?)");
}

void TestColori::cleanup() { Applica(Tema::Iniziale); }

// Published values: black on white, the lightest grey with 4.5:1 on white
// and the next lighter one, and a colour of the window.
void TestColori::wcag_data() {
  QTest::addColumn<QRgb>("a");
  QTest::addColumn<QRgb>("b");
  QTest::addColumn<double>("rapporto");
  QTest::newRow("black on white") << QRgb(0x000000) << QRgb(0xFFFFFF) << 21.0;
  QTest::newRow("white on black") << QRgb(0xFFFFFF) << QRgb(0x000000) << 21.0;
  QTest::newRow("#767676 on white") << QRgb(0x767676) << QRgb(0xFFFFFF) << 4.54;
  QTest::newRow("#777777 on white") << QRgb(0x777777) << QRgb(0xFFFFFF) << 4.48;
  QTest::newRow("#BEBEBE on white") << QRgb(0xBEBEBE) << QRgb(0xFFFFFF) << 1.86;
  QTest::newRow("red on white") << QRgb(0xFF0000) << QRgb(0xFFFFFF) << 4.00;
}

void TestColori::wcag() {
  QFETCH(QRgb, a);
  QFETCH(QRgb, b);
  QFETCH(double, rapporto);
  QCOMPARE(std::round(contrasto::Rapporto(a, b) * 100) / 100, rapporto);
}

// The same pixels under every theme: the window, the explanation and a
// tooltip.
void TestColori::temi_data() {
  QTest::addColumn<Tema>("tema");
  QTest::addColumn<bool>("cambio");
  QTest::newRow("built under a dark palette") << Tema::Scuro << false;
  QTest::newRow("built under a high-contrast palette") << Tema::AltoContrasto << false;
  QTest::newRow("dark palette set while it shows") << Tema::Scuro << true;
  QTest::newRow("high-contrast palette set while it shows") << Tema::AltoContrasto << true;
}

void TestColori::temi() {
  QFETCH(Tema, tema);
  QFETCH(bool, cambio);
  const Foto prima = Scatta(Tema::Iniziale, false);
  QVERIFY(!prima.suggerimento.isNull());
  const Foto dopo = Scatta(tema, cambio);
  QVERIFY(!dopo.suggerimento.isNull());
  const QString finestra = Differenza(prima.finestra, dopo.finestra);
  QVERIFY2(finestra.isEmpty(), qPrintable(QStringLiteral("window: ") + finestra));
  const QString spiegazione = Differenza(prima.spiegazione, dopo.spiegazione);
  QVERIFY2(spiegazione.isEmpty(), qPrintable(QStringLiteral("with Tx shown: ") + spiegazione));
  const QString suggerimento = Differenza(prima.suggerimento, dopo.suggerimento);
  QVERIFY2(suggerimento.isEmpty(), qPrintable(QStringLiteral("tooltip: ") + suggerimento));
}

// Every text a person reads: the measured zone holds the text and its
// background only (inside a box's border, the contents of a button inside
// its frame, Tx's viewport), in the window as grabbed, under the palette the
// process started with and under a dark one.
void TestColori::contrasto_data() {
  QTest::addColumn<QString>("controllo");
  const char* etichette[][2] = {{"LabE1", "+  E1"}, {"Label4", "+  E2"}, {"LabE3", "+  E3"},
                                {"LabR1", "R1"},    {"Label2", "R2"},    {"LabR3", "R3"},
                                {"LabI1", "I1"},    {"Label3", "I2"},    {"LabI3", "I3"}};
  for (const auto& e : etichette)
    QTest::addRow("caption \"%s\" (%s)", e[1], e[0]) << QString::fromLatin1(e[0]);
  for (const char* c : {"TxE1", "TxE2", "TxR1", "TxR2", "TxR3"})
    QTest::addRow("input box %s", c) << QString::fromLatin1(c);
  for (const char* c : {"TxE3", "TxI1", "TxI2", "TxI3"})
    QTest::addRow("greyed result %s", c) << QString::fromLatin1(c);
  for (const char* t : {"BtE1p", "BtE1m", "BtE2p", "BtE2m", "BtR1p", "BtR1m", "BtR2p", "BtR2m",
                        "BtR3p", "BtR3m"})
    QTest::addRow("step button %s", t) << QString::fromLatin1(t);
  QTest::newRow("caption of Bt") << "Bt";
  QTest::newRow("explanation in Tx") << "Tx";
  QTest::newRow("tooltip of TxI3") << "tooltip";
}

void TestColori::contrasto() {
  QFETCH(QString, controllo);
  const double r = Scala();
  for (Tema tema : {Tema::Iniziale, Tema::Scuro}) {
    Applica(tema);
    Collaudo b;
    QVERIFY(b.Pronta());
    QImage foto;
    QRect zona;  // logical pixels of foto
    if (controllo == "tooltip") {
      foto = Suggerimento(b.Controllo(u"TxI3"), &zona);
      QVERIFY(!foto.isNull());
    } else {
      if (controllo == "Tx") b.Premi(u"Bt");
      QWidget* w = b.Controllo(controllo);
      QRect locale = w->rect();
      if (auto* tx = qobject_cast<QPlainTextEdit*>(w)) {
        locale = tx->viewport()->geometry();
      } else if (qobject_cast<QLineEdit*>(w)) {
        locale = locale.adjusted(2, 2, -2, -2);  // inside the border and the caret's column
      } else if (auto* tasto = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opzioni;
        opzioni.initFrom(tasto);
        opzioni.text = tasto->text();
        locale = tasto->style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, tasto);
      }
      zona = QRect(w->mapTo(&b.Form(), locale.topLeft()), locale.size());
      foto = b.Form().grab().toImage();
    }
    const contrasto::Misura m = contrasto::MisuraTesto(foto, contrasto::Dispositivo(zona, r));
    const QString nome = tema == Tema::Iniziale ? QStringLiteral("starting palette")
                                                : QStringLiteral("dark palette");
    qInfo("%s, %s: %s", qPrintable(controllo), qPrintable(nome), qPrintable(Testo(m)));
    QVERIFY2(m.inchiostro > 0, qPrintable(nome + QStringLiteral(": no text found")));
    QVERIFY2(m.rapporto >= 4.5, qPrintable(nome + QStringLiteral(": ") + Testo(m)));
  }
}

// The four results in their grey, plainly lighter than the black text of an
// input box beside them, so they still read as results.
void TestColori::risultatiGrigi_data() {
  QTest::addColumn<QString>("risultato");
  for (const char* c : {"TxE3", "TxI1", "TxI2", "TxI3"}) QTest::newRow(c) << QString::fromLatin1(c);
}

void TestColori::risultatiGrigi() {
  QFETCH(QString, risultato);
  const double r = Scala();
  Collaudo b;
  QVERIFY(b.Pronta());
  const QImage foto = b.Form().grab().toImage();
  const auto misura = [&](QStringView nome) {
    QWidget* w = b.Controllo(nome);
    const QRect zona(w->mapTo(&b.Form(), QPoint(2, 2)), w->size() - QSize(4, 4));
    return contrasto::MisuraTesto(foto, contrasto::Dispositivo(zona, r));
  };
  const contrasto::Misura grigio = misura(risultato);
  const contrasto::Misura nero = misura(u"TxE1");
  QVERIFY(grigio.inchiostro > 0 && nero.inchiostro > 0);
  const double distanza = contrasto::Rapporto(grigio.testo, nero.testo);
  QVERIFY2(contrasto::Luminanza(grigio.testo) > contrasto::Luminanza(nero.testo) && distanza >= 2.5,
           qPrintable(QStringLiteral("result %1, input %2: %3:1")
                          .arg(QColor(grigio.testo).name(), QColor(nero.testo).name())
                          .arg(distanza, 0, 'f', 2)));
}

QTEST_MAIN(TestColori)
#include "tst_colori.moc"
