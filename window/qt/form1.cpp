#include "window/qt/form1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/spiegazione.h"
#include "window/forma.h"
#include "window/qt/accessibilita.h"
#include "window/qt/fuoco.h"
#include "window/qt/icona.h"
#include "window/qt/lingua.h"
#include "window/qt/schema.h"
#include "window/qt/spiegazione.h"
#include "window/qt/suggerimento.h"
#include "window/qt/tavolozza.h"
#include "window/qt/toolkit.h"
#include "window/qt/twip.h"

namespace ambivolta {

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

  RegistraInterfacce();
  // Back to front: the wires, then the controls as the description lists
  // them, the panels, Bt and Tx.
  new Schema(this);
  controlli_ = CostruisciControlli(*this);
  OrdinaFuoco(controlli_);
  NominaControlli(*this, controlli_, separatore_);
}

void Form1::Collega() {
  for (Casella c : kIngressi) {
    for (bool su : {true, false})
      AlClic(*controlli_.Passo(c, su ? +1 : -1), [this, c, su] { comandi_.Passo(c, su); });
    AlTasto(*Box(c), [this, c](std::int16_t& KeyAscii) { comandi_.KeyPress(c, KeyAscii); });
    AlCambio(*Box(c), [this, c] {
      comandi_.Change(c);
      SpiegaIngresso(c);
    });
  }
  // Qt's accessibility interface lets an assistive technology set the text
  // of a disabled box too: a display box given a text that the refresh did
  // not write shows its quantity again at once.
  for (Casella c : kRisultati) AlCambio(*Box(c), [this, c] { MostraRisultato(c); });
  AlClic(*controlli_.Bt, [this] { Bt_Click(); });
  // The tooltips of the boxes open above them and let every click through.
  new Suggerimenti(*this);
}

void Form1::Form_Load() {
  ImpostaValoriIniziali(circuito_);
  Calcola();
  ImpostaAltezza(*controlli_.Tx, forma::kAltezzaSpiegazione);
  AdattaCarattere(*controlli_.Tx, *controlli_.Bt);
}

void Form1::Bt_Click() { ImpostaVisibile(*controlli_.Tx, !Visibile(*controlli_.Tx)); }

std::string Form1::LeggiTesto(Casella casella) const {
  return ambivolta::LeggiTesto(*Box(casella));
}

std::string_view Form1::Separatore() const { return separatore_; }

void Form1::Calcola() {
  soluzione_ = ambivolta::Calcola(circuito_, separatore_, [this](const Scrittura& s) {
    QLineEdit* casella = Box(s.casella);
    ImpostaTesto(*casella, s.testo);
    casella->setProperty("fuoriScala", s.fuoriScala);
  });
  // What each box now shows, explained with the numbers of this solution.
  for (Casella c : kOrdineAggiornamento)
    ImpostaSpiegazione(*Box(c), Spiegazione(c, circuito_, soluzione_, separatore_, LinguaQt()));
}

void Form1::SpiegaIngresso(Casella casella) {
  ImpostaSpiegazione(*Box(casella),
                     Spiegazione(casella, circuito_, soluzione_, separatore_, LinguaQt()));
}

void Form1::MostraRisultato(Casella casella) {
  Aggiorna(circuito_, separatore_, [this, casella](const Scrittura& s) {
    if (s.casella == casella) ImpostaTesto(*Box(casella), s.testo);
  });
}

QLineEdit* Form1::Box(Casella casella) const { return controlli_.Box(casella); }

}  // namespace ambivolta
