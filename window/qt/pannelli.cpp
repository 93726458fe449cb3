#include "window/qt/pannelli.h"

#include <limits>

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window/qt/immagini.h"
#include "window/qt/pannello.h"
#include "window/qt/tavolozza.h"
#include "window/qt/toolkit.h"

namespace ambivolta {

namespace {

// The described face, size and weight; upright, neither underlined nor
// struck out.
QFont Carattere(const forma::Carattere& c) {
  return QFont(Testo(c.famiglia), c.punti, c.grassetto ? QFont::Bold : QFont::Normal);
}

}  // namespace

Pannello* CostruisciPannello(QWidget& form, const forma::Controllo& c) {
  return new Pannello(&form, c.nome, c.twip, *c.fondo, c.bordo == forma::Bordo::Piatto,
                      Immagine(c.figura));
}

Disco* CostruisciDisco(Pannello& pannello, const forma::Controllo& c) {
  return new Disco(&pannello, c.nome, forma::Cerchio(c.twip), *c.fondo);
}

QLabel* CostruisciEtichetta(Pannello& pannello, const forma::Controllo& c) {
  auto* l = new QLabel(Testo(c.testo), &pannello);
  l->setObjectName(Testo(c.nome));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setMargin(0);
  l->setIndent(0);
  l->setFont(Carattere(*c.carattere));
  QPalette t = l->palette();
  t.setColor(QPalette::Window, QColor(*c.fondo));
  l->setPalette(t);
  l->setAutoFillBackground(true);
  l->setFocusPolicy(Qt::NoFocus);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  pannello.Posiziona(l, c.twip);
  return l;
}

// A single-line box with a flat black border; the five input boxes are
// enabled, the four display boxes disabled (no focus, no input, greyed: the
// window's palette gives their text forma::kTestoDisabilitato on the same
// white).
QLineEdit* CostruisciCasella(Pannello& pannello, const forma::Controllo& c) {
  auto* b = new QLineEdit(Testo(c.testo), &pannello);
  b->setObjectName(Testo(c.nome));
  b->setFont(Carattere(*c.carattere));
  b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  b->setMaxLength(std::numeric_limits<int>::max());
  // A control with a style sheet inherits no palette from its panel, and the
  // sheet's palette() colours are the application's, which follow the
  // desktop's theme: the box takes the light scheme itself, and its sheet
  // names the described inside.
  b->setPalette(TavolozzaChiara());
  b->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; }")
                       .arg(QColor(forma::kNero).name(), QColor(*c.fondo).name()));
  b->setEnabled(c.genere == forma::Genere::CasellaIngresso);
  pannello.Posiziona(b, c.twip);
  return b;
}

QPushButton* CostruisciPasso(Pannello& pannello, const forma::Controllo& c) {
  auto* b = new QPushButton(Testo(c.testo), &pannello);
  b->setObjectName(Testo(c.nome));
  b->setFont(Carattere(*c.carattere));
  b->setAutoDefault(false);
  b->setDefault(false);
  pannello.Posiziona(b, c.twip);
  return b;
}

}  // namespace ambivolta
