// The window as data against the Qt window as it is built: every control at
// its place, with its parent, caption, font, colour, focus and visibility;
// the Tab chain; every wire where the description puts it.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "sostegno/collaudo.h"
#include "window/qt/form1.h"
#include "window/forma.h"

using namespace ambivolta::forma;
using ambivolta::sostegno::Cerca;

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int BordoDi(std::string_view genitore) {
  const Controllo* p = Trova(genitore);
  return p && p->bordo == Bordo::Piatto ? 1 : 0;
}

}  // namespace

class TstFormaQt : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void init() { form_ = std::make_unique<ambivolta::Form1>(); }
  void cleanup() { form_.reset(); }
  void controlli_data();
  void controlli();
  void catenaDelFuoco();
  void fili_data();
  void fili();

 private:
  std::unique_ptr<ambivolta::Form1> form_;
};

void TstFormaQt::controlli_data() {
  QTest::addColumn<QString>("nome");
  for (const Controllo& c : Controlli()) QTest::newRow(Q(c.nome).toLatin1()) << Q(c.nome);
}

void TstFormaQt::controlli() {
  QFETCH(QString, nome);
  const Controllo& c = *Trova(nome.toStdString());
  const QWidget* w = Cerca(*form_, c.nome);
  QVERIFY2(w, "no widget of this name");
  QCOMPARE(w->parentWidget()->objectName(), Q(c.genitore));

  Rettangolo r = c.genere == Genere::Disco ? Cerchio(c.twip) : c.twip;
  if (c.nome == "Tx") r.altezza = kAltezzaSpiegazione;  // Form_Load has run
  const int b = BordoDi(c.genitore);
  QCOMPARE(w->geometry(),
           QRect(b + Pixel(r.sinistra), b + Pixel(r.alto), Pixel(r.larghezza), Pixel(r.altezza)));

  QCOMPARE(w->isHidden(), !c.visibile);
  QCOMPARE(w->isEnabled(), c.genere != Genere::CasellaRisultato);
  // A disabled box keeps its policy but takes no focus.
  QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus) && w->isEnabled(), c.fermata);

  if (auto* l = qobject_cast<const QLabel*>(w)) QCOMPARE(l->text(), Q(c.testo));
  if (auto* t = qobject_cast<const QAbstractButton*>(w)) QCOMPARE(t->text(), Q(c.testo));
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
    QCOMPARE(p->toPlainText(), Q(TestoSpiegazione()).replace(QStringLiteral("\r\n"), "\n"));

  if (c.carattere && !c.carattere->famiglia.empty()) {
    QCOMPARE(w->font().family(), Q(c.carattere->famiglia));
    QCOMPARE(w->font().pointSize(), c.carattere->punti);
    QCOMPARE(w->font().bold(), c.carattere->grassetto);
  } else if (c.carattere) {
    QCOMPARE(w->font().bold(), false);
  }
  if (c.genere == Genere::Pannello || c.genere == Genere::Etichetta)
    QCOMPARE(w->palette().color(QPalette::Window).rgb() & 0xFFFFFF, *c.fondo);
}

// From Picture1 along Qt's focus chain: the stops in the described order.
void TstFormaQt::catenaDelFuoco() {
  QStringList attesa;
  for (std::string_view n : OrdineFuoco()) attesa << Q(n);
  QStringList catena;
  QWidget* w = Cerca(*form_, OrdineFuoco().front());
  do {
    if (attesa.contains(w->objectName())) catena << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Cerca(*form_, OrdineFuoco().front()) && catena.size() < 100);
  QCOMPARE(catena, attesa);
}

void TstFormaQt::fili_data() {
  QTest::addColumn<int>("indice");
  for (std::size_t i = 0; i < Fili().size(); ++i)
    QTest::newRow(Q(Fili()[i].nome).toLatin1()) << int(i);
}

// Every wire's midpoint is visible, and the window shows a wire there.
void TstFormaQt::fili() {
  QFETCH(int, indice);
  const Filo& f = Fili()[static_cast<std::size_t>(indice)];
  const QImage immagine = form_->grab().toImage();
  const QPoint medio(Pixel((f.x1 + f.x2) / 2), Pixel((f.y1 + f.y2) / 2));
  QVERIFY2(qGray(immagine.pixel(medio)) < 64,
           qPrintable(QStringLiteral("no wire at %1, %2").arg(medio.x()).arg(medio.y())));
}

QTEST_MAIN(TstFormaQt)
#include "tst_forma_qt.moc"
