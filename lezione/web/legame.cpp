// The lesson page's module. How data flows: the page's JavaScript hands it
// the five boxes' texts as they stand and the presses of the ten step
// buttons, by the boxes' names; the input layer (Comandi, the window's own
// handlers) reads each text with the window's number reading and floors,
// or steps a value; then every method is worked again for the circuit as
// it now stands and the sections go back to the page as plain JavaScript
// objects (titles, worked lines, words, drawings and plots as the core's
// SVG documents), with the five value texts and the address's circuit.
// The page lays them out; it reads no number and writes no value text of
// its own. The address's ?valori= is read here too, by the core's reading.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "input/comandi.h"
#include "model/calcola.h"
#include "model/caselle.h"
#include "model/circuito.h"
#include "model/soluzione.h"
#include "window/web/legame_forma.h"
#include "verifica/documento.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/schema_svg.h"

namespace ambivolta {

namespace {

using emscripten::val;

val S(std::string_view s) { return val(std::string(s)); }

verifica::Valori ValoriDi(const Circuito& c) { return {c.E1, c.E2, c.R1, c.R2, c.R3}; }

// The sections of the lesson for the circuit as it stands: [{ id, titolo,
// righe: [text], parole: [text], disegni: [{ nome, svg }] }], every text
// in the catalogue's language with the separator.
val Sezioni(const Circuito& c, const Soluzione& s, std::string_view separatore, const Lingua& lingua) {
  const verifica::Valori v = ValoriDi(c);
  val sezioni = val::array();
  val sezione = val::object();
  sezione.set("id", S("thevenin"));
  sezione.set("titolo", S("Thévenin"));
  val righe = val::array();
  for (const verifica::Passo& p : verifica::Passi())
    righe.call<void>("push", verifica::Svolgimento(p, v, s, separatore));
  sezione.set("righe", righe);
  sezione.set("parole", val::array());
  val disegni = val::array();
  std::array<std::string, 9> caselle{};
  std::size_t i = 0;
  Aggiorna(c, separatore, [&](const Scrittura& w) { caselle[i++] = w.testo; });
  val disegno = val::object();
  disegno.set("nome", verifica::NomeSchema(caselle, lingua));
  disegno.set("svg", verifica::SchemaSvg(caselle, lingua));
  disegni.call<void>("push", disegno);
  sezione.set("disegni", disegni);
  sezioni.call<void>("push", sezione);
  return sezioni;
}

// The lesson over a JavaScript object with leggiTesto(nome), the whole
// text of an input box ("TxE1" ... "TxR3"), impostaTesto(nome, testo),
// and mostra(lezione), which lays out { caselle: { TxE1: '100', ... }, the
// five value texts; valori: '100:100:2:2:20', the circuit for the address;
// sezioni }.
class LezioneJs : public Finestra {
 public:
  LezioneJs(val superficie, std::string separatore, val catalogo)
      : js_(std::move(superficie)), separatore_(std::move(separatore)), lingua_(std::move(catalogo)) {
    ImpostaValoriIniziali(circuito_);
  }

  // The circuit of the address's text ('' for the window's start values),
  // every section shown for it. Gives '' or the message of a text that is
  // no circuit, when the start values are shown.
  std::string Apri(const std::string& testo) {
    ImpostaValoriIniziali(circuito_);
    std::string messaggio;
    if (!testo.empty()) {
      const verifica::Esito<verifica::Valori> e = verifica::LeggiValori(testo, lingua_);
      if (e) {
        circuito_.E1 = e.valore->E1;
        circuito_.E2 = e.valore->E2;
        circuito_.R1 = e.valore->R1;
        circuito_.R2 = e.valore->R2;
        circuito_.R3 = e.valore->R3;
        // The window's floor, as its change handlers keep it.
        for (double* r : {&circuito_.R1, &circuito_.R2, &circuito_.R3})
          if (!(*r >= kPavimento)) *r = kPavimento;
      } else {
        messaggio = e.errore;
      }
    }
    Calcola();
    return messaggio;
  }

  // A step button, by its box and direction: the window's handler, which
  // rewrites the boxes and every section.
  void Passo(const std::string& nome, bool su) {
    if (const auto c = CasellaDi(nome)) comandi_.Passo(*c, su);
  }

  // The user changed a box's text: read as the window reads it, every
  // section worked again; the box keeps the text as typed.
  void Cambio(const std::string& nome) {
    if (const auto c = CasellaDi(nome)) {
      comandi_.Change(*c);
      Mostra(false);
    }
  }

  std::string LeggiTesto(Casella casella) const override {
    return js_.call<std::string>("leggiTesto", S(NomeCasella(casella)));
  }
  std::string_view Separatore() const override { return separatore_; }
  void Calcola() override { Mostra(true); }

 private:
  static std::optional<Casella> CasellaDi(std::string_view nome) {
    for (const Casella c : kIngressi)
      if (NomeCasella(c) == nome) return c;
    return std::nullopt;
  }

  // Every section for the circuit as it stands; the five boxes rewritten
  // with their value texts when riscrivi.
  void Mostra(bool riscrivi) {
    val caselle = val::object();
    Circuito c = circuito_;
    const Soluzione s = ambivolta::Calcola(c, separatore_, [&](const Scrittura& w) {
      if (Ingresso(w.casella)) caselle.set(S(NomeCasella(w.casella)), w.testo);
    });
    if (riscrivi)
      for (const Casella k : kIngressi)
        js_.call<void>("impostaTesto", S(NomeCasella(k)), caselle[S(NomeCasella(k))]);
    val lezione = val::object();
    lezione.set("caselle", caselle);
    lezione.set("valori", verifica::ScriviValori(ValoriDi(circuito_), separatore_));
    lezione.set("sezioni", Sezioni(c, s, separatore_, lingua_));
    js_.call<void>("mostra", lezione);
  }

  val js_;
  std::string separatore_;
  LinguaJs lingua_;
  Circuito circuito_;
  Comandi comandi_{circuito_, *this};
};

}  // namespace

}  // namespace ambivolta

EMSCRIPTEN_BINDINGS(ambivolta_lezione) {
  using namespace emscripten;
  // new Lezione(superficie, separatore, catalogo)
  class_<ambivolta::LezioneJs>("Lezione")
      .constructor<val, std::string, val>()
      .function("apri", &ambivolta::LezioneJs::Apri)
      .function("passo", &ambivolta::LezioneJs::Passo)
      .function("cambio", &ambivolta::LezioneJs::Cambio);
}
