#include "window/pannelli.h"

#include <limits>
#include <optional>

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window/colori.h"
#include "window/immagini.h"
#include "window/pannello.h"
#include "window/tavolozza.h"

namespace ambivolta {

namespace {

// Bold, upright, neither underlined nor struck out.
QFont Arial(int punti) { return QFont(QStringLiteral("Arial"), punti, QFont::Bold); }

// An opaque rectangle in the colour behind it, so that only the caption
// shows: one line, left-aligned from the top-left corner.
void Etichetta(Pannello* p, const char* nome, const char* testo, QRect twip, QRgb riempimento) {
  auto* l = new QLabel(QString::fromLatin1(testo), p);
  l->setObjectName(QString::fromLatin1(nome));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setMargin(0);
  l->setIndent(0);
  l->setFont(Arial(18));
  QPalette t = l->palette();
  t.setColor(QPalette::Window, QColor(riempimento));
  l->setPalette(t);
  l->setAutoFillBackground(true);
  l->setFocusPolicy(Qt::NoFocus);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  p->Posiziona(l, twip);
}

// A single-line box with a flat black border; the five input boxes are
// enabled, the four display boxes disabled (no focus, no input, greyed: the
// window's palette gives their text kTestoDisabilitato on the same white).
void Casella(Pannello* p, const char* nome, QRect twip, bool ingresso) {
  auto* c = new QLineEdit(QStringLiteral("Text1"), p);
  c->setObjectName(QString::fromLatin1(nome));
  c->setFont(Arial(12));
  c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  c->setMaxLength(std::numeric_limits<int>::max());
  // A control with a style sheet inherits no palette from its panel, and the
  // sheet's palette() colours are the application's, which follow the
  // desktop's theme: the box takes the light scheme itself, and its sheet
  // names the scheme's inside.
  const QPalette chiara = TavolozzaChiara();
  c->setPalette(chiara);
  c->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: %1; }")
                       .arg(chiara.color(QPalette::Base).name()));
  c->setEnabled(ingresso);
  p->Posiziona(c, twip);
}

void TastoPasso(Pannello* p, const char* nome, const char* testo, QRect twip) {
  auto* b = new QPushButton(QString::fromLatin1(testo), p);
  b->setObjectName(QString::fromLatin1(nome));
  b->setFont(Arial(12));
  b->setAutoDefault(false);
  b->setDefault(false);
  p->Posiziona(b, twip);
}

struct Generatore {
  const char* pannello;
  int sinistra, alto;
  const char* disco;
  const char* etichetta;
  const char* didascalia;
  int sinistraEtichetta, larghezzaEtichetta;
  const char* casella;
  const char* piu;
  const char* meno;
};

void PannelloGeneratore(QWidget* form, const Generatore& g) {
  auto* p = new Pannello(form, g.pannello, {g.sinistra, g.alto, 2090, 2085}, kGrigio, false);
  new Disco(p, g.disco, {-120, 0, 2295, 2055}, kRosa);
  Etichetta(p, g.etichetta, g.didascalia, {g.sinistraEtichetta, 240, g.larghezzaEtichetta, 495},
            kRosa);
  Casella(p, g.casella, {480, 960, 1095, 405}, true);
  TastoPasso(p, g.piu, "+", {480, 1440, 495, 405});
  TastoPasso(p, g.meno, "-", {1080, 1440, 495, 405});
}

struct Resistore {
  const char* pannello;
  int sinistra, alto;
  const char* etichetta;
  const char* didascalia;
  const char* casella;
  const char* piu;
  const char* meno;
};

void PannelloResistore(QWidget* form, const Resistore& r) {
  auto* p = new Pannello(form, r.pannello, {r.sinistra, r.alto, 1845, 2090}, kGrigio, false,
                         Immagine(Figura::Resistenza));
  Etichetta(p, r.etichetta, r.didascalia, {960, 360, 495, 495}, kGrigio);
  Casella(p, r.casella, {600, 960, 1095, 405}, true);
  TastoPasso(p, r.piu, "+", {600, 1440, 495, 405});
  TastoPasso(p, r.meno, "-", {1200, 1440, 495, 405});
}

struct Corrente {
  const char* pannello;
  int sinistra, alto;
  const char* etichetta;
  const char* didascalia;
  const char* casella;
  Figura freccia;
};

void PannelloCorrente(QWidget* form, const Corrente& c) {
  auto* p = new Pannello(form, c.pannello, {c.sinistra, c.alto, 1365, 1125}, kGrigio, true,
                         Immagine(c.freccia));
  Etichetta(p, c.etichetta, c.didascalia, {480, 0, 495, 495}, kGrigio);
  Casella(p, c.casella, {120, 600, 1095, 405}, false);
}

void PannelloTensione(QWidget* form) {
  auto* p = new Pannello(form, "Picture9", {12840, 3840, 1365, 1125}, kRosa, true);
  Etichetta(p, "LabE3", "+  E3", {240, 0, 855, 495}, kRosa);
  Casella(p, "TxE3", {120, 600, 1095, 405}, false);
}

}  // namespace

void CostruisciPannelli(QWidget* form) {
  PannelloGeneratore(form, {"Picture1", 960, 5280, "Shape1", "LabE1", "+  E1", 600, 855, "TxE1",
                            "BtE1p", "BtE1m"});
  PannelloResistore(form, {"Picture2", 1680, 3120, "LabR1", "R1", "TxR1", "BtR1p", "BtR1m"});
  PannelloCorrente(form, {"Picture3", 1320, 2040, "LabI1", "I1", "TxI1", Figura::FrecciaSu});
  PannelloGeneratore(form, {"Picture4", 4800, 5280, "Shape2", "Label4", "+  E2", 480, 975, "TxE2",
                            "BtE2p", "BtE2m"});
  PannelloResistore(form, {"Picture5", 5520, 3120, "Label2", "R2", "TxR2", "BtR2p", "BtR2m"});
  PannelloCorrente(form, {"Picture6", 5160, 2040, "Label3", "I2", "TxI2", Figura::FrecciaSu});
  PannelloResistore(form, {"Picture7", 10320, 4200, "LabR3", "R3", "TxR3", "BtR3p", "BtR3m"});
  PannelloCorrente(form, {"Picture8", 9960, 2040, "LabI3", "I3", "TxI3", Figura::FrecciaGiu});
  PannelloTensione(form);
}

}  // namespace ambivolta
