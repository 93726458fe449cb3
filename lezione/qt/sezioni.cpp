/*
 * Shows the lesson as a text of the circuit followed by one framed panel for each method, and
 * rewrites them in place. The constructor makes the panels without content; Aggiorna computes a
 * new lesson and passes each section to Riempi with its Vista. Neighbouring texts of a section
 * share one block, while a drawing gets a figure of its own. Blocchi and Riempi split a section by
 * this same rule and must change together.
 */
#include "lezione/qt/sezioni.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "lezione/qt/dispensa.h"
#include "lezione/qt/figura.h"
#include "window/qt/lingua.h"

namespace ambivolta::lezione {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A block of the section's text: wrapped, selectable, reached by Tab, the
// keyboard's focus drawn around it as on a drawing.
class Blocco : public QLabel {
 public:
  explicit Blocco(QWidget* genitore) : QLabel(genitore) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must come after the interaction flags: QLabel sets a click-only focus policy along with
    // them, and Tab would then pass the block by.
    setFocusPolicy(Qt::StrongFocus);
    // Leaves room for the focus frame, 2 wide, beside the text.
    setContentsMargins(3, 3, 3, 3);
  }

 protected:
  void paintEvent(QPaintEvent* evento) override {
    QLabel::paintEvent(evento);
    if (!hasFocus()) return;
    QPainter p(this);
    CorniceDiFuoco(p, *this);
  }
};

}  // namespace

std::vector<std::string> Blocchi(const Sezione& sezione) {
  // Texts a and b, a drawing, then text c give two blocks: a and b on two lines, and c. The
  // drawing closes the open block but adds none.
  std::vector<std::string> blocchi;
  bool aperto = false;
  for (const Voce& v : sezione.voci) {
    if (v.genere == Genere::Disegno) {
      aperto = false;
      continue;
    }
    if (!aperto)
      blocchi.emplace_back();
    else
      blocchi.back().push_back('\n');
    blocchi.back() += v.testo;
    aperto = true;
  }
  return blocchi;
}

Sezioni::Sezioni(QWidget* genitore) : QWidget(genitore) {
  setObjectName(QStringLiteral("sezioni"));
  auto* colonna = new QVBoxLayout(this);
  circuito_ = new Blocco(this);
  circuito_->setObjectName(QStringLiteral("circuito-testo"));
  colonna->addWidget(circuito_);
  // viste_ follows the order of kMetodi and Aggiorna pairs it with the lesson's sections by index,
  // so the two orders must agree.
  for (const Metodo metodo : kMetodi) {
    Vista v;
    auto* riquadro = new QFrame(this);
    riquadro->setFrameShape(QFrame::StyledPanel);
    riquadro->setObjectName(QStringLiteral("sezione-") + Q(std::string(ChiaveDi(metodo))));
    v.riquadro = riquadro;
    auto* dentro = new QVBoxLayout(riquadro);
    v.titolo = new QLabel(riquadro);
    QFont grande = v.titolo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    v.titolo->setFont(grande);
    dentro->addWidget(v.titolo);
    v.corpo = new QVBoxLayout;
    dentro->addLayout(v.corpo);
    colonna->addWidget(riquadro);
    viste_.push_back(v);
  }
  colonna->addStretch(1);
}

void Sezioni::Riempi(Vista& vista, const Sezione& sezione) {
  vista.titolo->setText(Q(sezione.titolo));
  vista.riquadro->setAccessibleName(Q(sezione.titolo));
  // The pieces this section needs: a block for each run of texts, a
  // figure for each drawing.
  std::vector<bool> figure;
  // Two texts, a drawing and a text give false, true, false.
  bool aperto = false;
  for (const Voce& v : sezione.voci) {
    if (v.genere == Genere::Disegno) {
      figure.push_back(true);
      aperto = false;
    } else if (!aperto) {
      figure.push_back(false);
      aperto = true;
    }
  }
  // When the kinds match in number and order the widgets are kept, so typing a value neither
  // rebuilds the panel nor takes the focus from a block. Comparing the sizes first keeps the loop
  // inside pezzi.
  bool uguali = figure.size() == vista.pezzi.size();
  for (std::size_t i = 0; uguali && i < figure.size(); ++i)
    uguali = figure[i] == (dynamic_cast<Figura*>(vista.pezzi[i]) != nullptr);
  if (!uguali) {
    // Deleting a widget also takes it out of its layout and its parent; the list is then cleared,
    // since its pointers no longer lead to anything.
    for (QWidget* w : vista.pezzi) delete w;
    vista.pezzi.clear();
    for (const bool figura : figure) {
      QWidget* w =
          figura ? static_cast<QWidget*>(new Figura(vista.riquadro)) : new Blocco(vista.riquadro);
      vista.corpo->addWidget(w);
      vista.pezzi.push_back(w);
    }
  }
  const std::vector<std::string> blocchi = Blocchi(sezione);
  std::size_t b = 0;
  std::size_t i = 0;
  aperto = false;
  for (const Voce& v : sezione.voci) {
    if (v.genere == Genere::Disegno) {
      // The casts rely on pezzi having the kinds found above in the same order; i counts widgets,
      // b only the blocks of text.
      static_cast<Figura*>(vista.pezzi[i++])->Imposta(v.disegno);
      aperto = false;
    } else if (!aperto) {
      static_cast<QLabel*>(vista.pezzi[i++])->setText(Q(blocchi[b++]));
      aperto = true;
    }
  }
}

void Sezioni::Aggiorna(const verifica::Valori& valori, std::string_view separatore) {
  const Lezione lezione = LezioneDi(valori, separatore, LinguaQt());
  circuito_->setText(Q(lezione.circuito));
  for (std::size_t i = 0; i < viste_.size() && i < lezione.sezioni.size(); ++i)
    Riempi(viste_[i], lezione.sezioni[i]);
}

}  // namespace ambivolta::lezione
