#include "window/web/pagina.h"

#include <array>
#include <utility>

#include "model/spiegazione.h"
#include "window/forma.h"

namespace ambivolta {

namespace {

struct Passo {
  std::string_view tasto;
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

// The box of that name among the nine, if any.
bool CasellaDi(std::string_view nome, Casella& casella) {
  for (const Casella c : kOrdineAggiornamento) {
    if (NomeCasella(c) == nome) {
      casella = c;
      return true;
    }
  }
  return false;
}

void AggiungiUtf8(char32_t c, std::string& testo) {
  if (c < 0x80) {
    testo.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    testo.push_back(static_cast<char>(0xC0 | (c >> 6)));
    testo.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    testo.push_back(static_cast<char>(0xE0 | (c >> 12)));
    testo.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    testo.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    testo.push_back(static_cast<char>(0xF0 | (c >> 18)));
    testo.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    testo.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    testo.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

Pagina::Pagina(Superficie& superficie, std::string separatore)
    : s_(superficie), separatore_(std::move(separatore)) {}

void Pagina::Form_Load() {
  ImpostaValoriIniziali(circuito_);
  Calcola();
  s_.ImpostaAltezza("Tx", forma::kAltezzaSpiegazione);
}

bool Pagina::Clic(std::string_view nome) {
  for (const Passo& p : kPassi) {
    if (p.tasto == nome) {
      (comandi_.*p.gestore)();
      return true;
    }
  }
  if (nome == "Bt") {
    Bt_Click();
    return true;
  }
  return false;
}

void Pagina::Bt_Click() { s_.ImpostaVisibile("Tx", !s_.Visibile("Tx")); }

std::string Pagina::Tasto(std::string_view nome, char32_t carattere) {
  Casella casella{};
  const forma::Controllo* c = forma::Trova(nome);
  if (!c || c->genere != forma::Genere::CasellaIngresso || !CasellaDi(nome, casella)) return {};
  const std::int16_t codice = CodiceCarattere(carattere);
  std::int16_t KeyAscii = codice;
  comandi_.KeyPress(casella, KeyAscii);

  std::string testo;
  const char16_t unita = static_cast<char16_t>(KeyAscii);
  if (KeyAscii == 8) {
    testo = "\b";
  } else if (unita < 32 || unita == 127) {
    // 0 discards the key; Enter and the other control codes type nothing.
  } else if (KeyAscii == codice) {
    AggiungiUtf8(carattere, testo);
  } else {
    // Another character in place of the typed one: its 16-bit code.
    AggiungiUtf8(unita >= 0xD800 && unita <= 0xDFFF ? char32_t{0xFFFD} : unita, testo);
  }
  return testo;
}

void Pagina::Cambio(std::string_view nome) {
  Casella casella{};
  const forma::Controllo* c = forma::Trova(nome);
  if (!c || c->genere != forma::Genere::CasellaIngresso || !CasellaDi(nome, casella)) return;
  comandi_.Change(casella);
}

std::string Pagina::LeggiTesto(Casella casella) const {
  return s_.LeggiTesto(NomeCasella(casella));
}

void Pagina::Calcola() {
  const Soluzione soluzione = ambivolta::Calcola(
      circuito_, separatore_,
      [this](const Scrittura& w) { s_.ImpostaTesto(NomeCasella(w.casella), w.testo); });
  for (const Casella c : kOrdineAggiornamento) {
    const std::string_view nome = NomeCasella(c);
    s_.ImpostaSpiegazione(nome, Spiegazione(c, circuito_, soluzione, separatore_));
    // A display box takes no focus, so the panel that holds it, which does,
    // opens its description with the value the box shows.
    const forma::Controllo* box = forma::Trova(nome);
    if (box->genere != forma::Genere::CasellaRisultato) continue;
    const forma::Controllo* pannello = forma::Trova(box->genitore);
    s_.ImpostaSpiegazione(
        pannello->nome,
        forma::ConValore(s_.LeggiTesto(nome),
                         forma::Riempi(pannello->descrizioneAccessibile, separatore_)));
  }
}

}  // namespace ambivolta
