/*
 * Connects the page's named controls to the command handlers and shows the solved circuit in the
 * page. Names coming from the page are compared with the known boxes and step buttons, and an
 * unknown name has no effect. Handlers work on the shared circuit and call back through the
 * Finestra interface, where Calcola stores the solution, writes the texts and then refreshes the
 * explanations. Form_Load has to come first, since it gives the circuit its start values.
 */
#include "window/web/pagina.h"

#include <utility>

#include "model/spiegazione.h"
#include "window/forma.h"

namespace ambivolta {

namespace {

// The input box of that name among the nine, if any.
bool IngressoDi(std::string_view nome, Casella& casella) {
  for (const Casella c : kIngressi) {
    if (NomeCasella(c) == nome) {
      casella = c;
      return true;
    }
  }
  return false;
}

// Appends one code point as one to four UTF-8 bytes: the lead byte carries the length and the top
// bits, each later byte six more bits. For example, U+20AC takes the three-byte branch and gives
// E2 82 AC.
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

Pagina::Pagina(Superficie& superficie, std::string separatore, const Lingua& lingua)
    : s_(superficie), separatore_(std::move(separatore)), lingua_(lingua) {}

// The start values must be in the circuit before Calcola solves it.
void Pagina::Form_Load() {
  ImpostaValoriIniziali(circuito_);
  Calcola();
  s_.ImpostaAltezza("Tx", forma::kAltezzaSpiegazione);
}

bool Pagina::Clic(std::string_view nome) {
  for (const Casella c : kIngressi) {
    for (const bool su : {true, false}) {
      if (NomePasso(c, su) == nome) {
        comandi_.Passo(c, su);
        return true;
      }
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
  if (!IngressoDi(nome, casella)) return {};
  // Kept apart from KeyAscii, which KeyPress can change through its reference; comparing the two
  // afterwards tells whether the handler replaced the character.
  const std::int16_t codice = CodiceCarattere(carattere);
  std::int16_t KeyAscii = codice;
  comandi_.KeyPress(casella, KeyAscii);

  std::string testo;
  const char16_t unita = static_cast<char16_t>(KeyAscii);
  // Backspace is tested first because 8 would also pass the test for control codes below 32. That
  // test uses the unsigned unit, so a negative KeyAscii such as -1 counts as 65535, not as a
  // control code.
  if (KeyAscii == 8) {
    testo.push_back('\b');
  } else if (unita < 32 || unita == 127) {
    // 0 discards the key; Enter and the other control codes type nothing.
  } else if (KeyAscii == codice) {
    // Encodes the full code point received, not its 16-bit code.
    AggiungiUtf8(carattere, testo);
  } else {
    // Another character in place of the typed one: its 16-bit code.
    AggiungiUtf8(unita >= 0xD800 && unita <= 0xDFFF ? char32_t{0xFFFD} : unita, testo);
  }
  return testo;
}

void Pagina::Cambio(std::string_view nome) {
  Casella casella{};
  if (!IngressoDi(nome, casella)) return;
  // Change runs before the explanation is built, so that the text describes the updated circuit.
  comandi_.Change(casella);
  s_.ImpostaSpiegazione(nome, Spiegazione(casella, circuito_, soluzione_, separatore_, lingua_));
}

std::string Pagina::LeggiTesto(Casella casella) const {
  return s_.LeggiTesto(NomeCasella(casella));
}

void Pagina::Calcola() {
  // The qualifier is needed: inside the class, plain Calcola would name this method, which takes
  // no arguments. The lambda writes each text into its box.
  soluzione_ = ambivolta::Calcola(
      circuito_, separatore_,
      [this](const Scrittura& w) { s_.ImpostaTesto(NomeCasella(w.casella), w.testo); });
  const Soluzione& soluzione = soluzione_;
  // Runs after the solver has written the texts, because the panel descriptions below read the
  // display boxes back.
  for (const Casella c : kOrdineAggiornamento) {
    const std::string_view nome = NomeCasella(c);
    s_.ImpostaSpiegazione(nome, Spiegazione(c, circuito_, soluzione, separatore_, lingua_));
    // A display box takes no focus, so the panel that holds it, which does,
    // opens its description with the value the box shows.
    if (Ingresso(c)) continue;
    const forma::Controllo* pannello = forma::Trova(forma::Trova(nome)->genitore);
    s_.ImpostaSpiegazione(
        pannello->nome,
        forma::ConValore(
            s_.LeggiTesto(nome),
            forma::Riempi(forma::Tradotto(pannello->descrizioneAccessibile, lingua_), separatore_),
            lingua_));
  }
}

}  // namespace ambivolta
