#include "window/form1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/spiegazione.h"
#include "window/accessibilita.h"
#include "window/fuoco.h"
#include "window/icona.h"
#include "window/pannelli.h"
#include "window/schema.h"
#include "window/spiegazione.h"
#include "window/suggerimento.h"
#include "window/tavolozza.h"
#include "window/toolkit.h"
#include "window/twip.h"

namespace ambivolta {

namespace {

struct Passo {
  const char* tasto;
  void (Comandi::*gestore)();
};

constexpr std::array<Passo, 10> kPassi = {{
    {"BtE1p", &Comandi::BtE1p_Click},
    {"BtE1m", &Comandi::BtE1m_Click},
    {"BtE2p", &Comandi::BtE2p_Click},
    {"BtE2m", &Comandi::BtE2m_Click},
    {"BtR1p", &Comandi::Btr1p_Click},
    {"BtR1m", &Comandi::Btr1m_Click},
    {"BtR2p", &Comandi::Btr2p_Click},
    {"BtR2m", &Comandi::Btr2m_Click},
    {"BtR3p", &Comandi::Btr3p_Click},
    {"BtR3m", &Comandi::Btr3m_Click},
}};

constexpr std::array kIngressi = {Casella::TxE1, Casella::TxE2, Casella::TxR1, Casella::TxR2,
                                  Casella::TxR3};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), separatore_(SeparatoreDecimale()) {
  Costruisci();
  Collega();
  Form_Load();
}

void Form1::Costruisci() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Ambivolta"));
  setWindowIcon(IconaApplicazione());
  ImpostaColori(*this);  // before any control, which inherits it
  setAutoFillBackground(true);
  resize(RettangoloTwip(0, 0, 15075, 8775).size());

  RegistraInterfacce();
  // Back to front: the wires, the panels, Bt, Tx.
  new Schema(this);
  CostruisciPannelli(this);
  CostruisciSpiegazione(this);
  tx_ = findChild<QPlainTextEdit*>(QStringLiteral("Tx"));
  for (Casella c : kOrdineAggiornamento)
    caselle_[static_cast<std::size_t>(c)] = findChild<QLineEdit*>(Testo(NomeCasella(c)));
  OrdinaFuoco(this);
  NominaControlli(this, separatore_);
}

void Form1::Collega() {
  for (const Passo& p : kPassi) {
    auto* tasto = findChild<QPushButton*>(QString::fromLatin1(p.tasto));
    AlClic(*tasto, [this, g = p.gestore] { (comandi_.*g)(); });
  }
  for (Casella c : kIngressi) {
    AlTasto(*Box(c), [this, c](std::int16_t& KeyAscii) { comandi_.KeyPress(c, KeyAscii); });
    AlCambio(*Box(c), [this, c] { comandi_.Change(c); });
  }
  AlClic(*findChild<QPushButton*>(QStringLiteral("Bt")), [this] { Bt_Click(); });
  // The tooltips of the boxes open above them and let every click through.
  new Suggerimenti(*this);
}

void Form1::Form_Load() {
  ImpostaValoriIniziali(circuito_);
  Calcola();
  ImpostaAltezza(*tx_, 4455);
  AdattaCarattere(this);
}

void Form1::Bt_Click() { ImpostaVisibile(*tx_, !Visibile(*tx_)); }

std::string Form1::LeggiTesto(Casella casella) const {
  return ambivolta::LeggiTesto(*Box(casella));
}

std::string_view Form1::Separatore() const { return separatore_; }

void Form1::Calcola() {
  const Soluzione soluzione = ambivolta::Calcola(circuito_, separatore_, [this](const Scrittura& s) {
    QLineEdit* casella = Box(s.casella);
    ImpostaTesto(*casella, s.testo);
    casella->setProperty("fuoriScala", s.fuoriScala);
  });
  // What each box now shows, explained with the numbers of this solution.
  for (Casella c : kOrdineAggiornamento)
    ImpostaSpiegazione(*Box(c), Spiegazione(c, circuito_, soluzione, separatore_));
}

QLineEdit* Form1::Box(Casella casella) const {
  return caselle_[static_cast<std::size_t>(casella)];
}

}  // namespace ambivolta
