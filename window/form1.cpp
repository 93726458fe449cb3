/*
 * Builds the window, connects its controls and shows the solved circuit. The constructor runs
 * Costruisci, Collega and Form_Load in that order, since handlers need existing controls and the
 * first calculation needs boxes to write to. From then on keys, changes and step clicks go to
 * comandi_, while Calcola solves circuito_ and refreshes the boxes with their explanations.
 */
#include "window/form1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/spiegazione.h"
#include "window/accessibilita.h"
#include "window/forma.h"
#include "window/fuoco.h"
#include "window/icona.h"
#include "window/schema.h"
#include "window/spiegazione.h"
#include "window/suggerimento.h"
#include "window/tavolozza.h"
#include "window/toolkit.h"
#include "window/twip.h"

namespace ambivolta {

namespace {

// The step buttons by the box they step and their direction.
struct Passo {
  Casella casella;
  int verso;  // +1 "+", -1 "-"
  void (Comandi::*gestore)();
};

constexpr std::array<Passo, 10> kPassi = {{
    {Casella::TxE1, +1, &Comandi::BtE1p_Click},
    {Casella::TxE1, -1, &Comandi::BtE1m_Click},
    {Casella::TxE2, +1, &Comandi::BtE2p_Click},
    {Casella::TxE2, -1, &Comandi::BtE2m_Click},
    {Casella::TxR1, +1, &Comandi::Btr1p_Click},
    {Casella::TxR1, -1, &Comandi::Btr1m_Click},
    {Casella::TxR2, +1, &Comandi::Btr2p_Click},
    {Casella::TxR2, -1, &Comandi::Btr2m_Click},
    {Casella::TxR3, +1, &Comandi::Btr3p_Click},
    {Casella::TxR3, -1, &Comandi::Btr3m_Click},
}};

constexpr std::array kIngressi = {Casella::TxE1, Casella::TxE2, Casella::TxR1, Casella::TxR2,
                                  Casella::TxR3};

}  // namespace

// The separator is read once, before Costruisci passes it to the accessible texts, and the same
// one then serves every calculation.
Form1::Form1(QWidget* parent) : QWidget(parent), separatore_(SeparatoreDecimale()) {
  Costruisci();
  Collega();
  Form_Load();
}

void Form1::Costruisci() {
  setObjectName(Testo(forma::kNomeForm));
  setWindowTitle(Testo(forma::kTitolo));
  setWindowIcon(IconaApplicazione());
  ImpostaColori(*this);  // before any control, which inherits it
  setAutoFillBackground(true);
  resize(RettangoloTwip(0, 0, forma::kLarghezzaForm, forma::kAltezzaForm).size());

  // Registered before any panel exists, so that no panel can be given Qt's plain interface first.
  RegistraInterfacce();
  // Back to front: the wires, then the controls as the description lists
  // them, the panels, Bt and Tx.
  new Schema(this);
  controlli_ = CostruisciControlli(*this);
  OrdinaFuoco(controlli_);
  NominaControlli(*this, controlli_, separatore_);
}

void Form1::Collega() {
  for (const Passo& p : kPassi) {
    QPushButton* tasto = controlli_.Passo(p.casella, p.verso);
    // The handler is a pointer to a member, copied into the lambda and called on this form's
    // comandi_.
    AlClic(*tasto, [this, g = p.gestore] { (comandi_.*g)(); });
  }
  for (Casella c : kIngressi) {
    // The key code goes by reference, so KeyPress can change it for the caller.
    AlTasto(*Box(c), [this, c](std::int16_t& KeyAscii) { comandi_.KeyPress(c, KeyAscii); });
    AlCambio(*Box(c), [this, c] { comandi_.Change(c); });
  }
  AlClic(*controlli_.Bt, [this] { Bt_Click(); });
  // The tooltips of the boxes open above them and let every click through.
  new Suggerimenti(*this);
}

void Form1::Form_Load() {
  ImpostaValoriIniziali(circuito_);
  Calcola();
  // Tx gets its full height here, once, so Bt_Click only has to switch its visibility.
  ImpostaAltezza(*controlli_.Tx, forma::kAltezzaSpiegazione);
  AdattaCarattere(*controlli_.Tx, *controlli_.Bt);
}

void Form1::Bt_Click() { ImpostaVisibile(*controlli_.Tx, !Visibile(*controlli_.Tx)); }

std::string Form1::LeggiTesto(Casella casella) const {
  // The qualifier selects the free function; the bare name would find this member.
  return ambivolta::LeggiTesto(*Box(casella));
}

std::string_view Form1::Separatore() const { return separatore_; }

void Form1::Calcola() {
  // The callback writes each box as its text arrives; the returned solution then feeds the
  // explanations below.
  const Soluzione soluzione = ambivolta::Calcola(circuito_, separatore_, [this](const Scrittura& s) {
    QLineEdit* casella = Box(s.casella);
    ImpostaTesto(*casella, s.testo);
    casella->setProperty("fuoriScala", s.fuoriScala);
  });
  // What each box now shows, explained with the numbers of this solution.
  for (Casella c : kOrdineAggiornamento)
    ImpostaSpiegazione(*Box(c), Spiegazione(c, circuito_, soluzione, separatore_));
}

QLineEdit* Form1::Box(Casella casella) const { return controlli_.Box(casella); }

}  // namespace ambivolta
