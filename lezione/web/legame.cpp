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

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "input/comandi.h"
#include "lezione/lezione.h"
#include "lezione/svg.h"
#include "model/calcola.h"
#include "model/caselle.h"
#include "model/circuito.h"
#include "model/metodi.h"
#include "window/web/legame_forma.h"
#include "verifica/controllo.h"
#include "verifica/lettura.h"

namespace ambivolta {

namespace {

using emscripten::val;

val S(std::string_view s) { return val(std::string(s)); }

verifica::Valori ValoriDi(const Circuito& c) { return {c.E1, c.E2, c.R1, c.R2, c.R3}; }

const char* NomeGenere(lezione::Genere g) {
  switch (g) {
    case lezione::Genere::Testo: return "testo";
    case lezione::Genere::Equazione: return "equazione";
    case lezione::Genere::Passaggio: return "passaggio";
    case lezione::Genere::Disegno: return "disegno";
  }
  return "";
}

// The lesson for the circuit as it stands, as the core writes it:
// { titolo, circuito: "E1 = 100 V, ...", sezioni: [{ id: "nodi" ...,
// titolo, voci: [{ genere: 'testo' | 'equazione' | 'passaggio' |
// 'disegno', testo: the paragraph, the equation, the worked line or the
// drawing's name; for a drawing also svg, the core's SVG document, and
// descrizione, its words for a screen reader }] }] }, every text in the
// catalogue's language with the separator.
val ScriviLezioneJs(const Circuito& c, std::string_view separatore, const Lingua& lingua) {
  const lezione::Lezione l =
      lezione::ScriviLezione(RisolviMetodi(c.E1, c.E2, c.R1, c.R2, c.R3), separatore, lingua);
  val sezioni = val::array();
  for (const lezione::Sezione& s : l.sezioni) {
    val voci = val::array();
    for (const lezione::Voce& v : s.voci) {
      val o = val::object();
      o.set("genere", val(NomeGenere(v.genere)));
      o.set("testo", v.testo);
      if (v.genere == lezione::Genere::Disegno) {
        o.set("svg", lezione::DisegnoSvg(v.disegno));
        o.set("descrizione", v.disegno.descrizione);
      }
      voci.call<void>("push", o);
    }
    val o = val::object();
    o.set("id", S(lezione::ChiaveDi(s.metodo)));
    o.set("titolo", s.titolo);
    o.set("voci", voci);
    sezioni.call<void>("push", o);
  }
  val o = val::object();
  o.set("titolo", l.titolo);
  o.set("circuito", l.circuito);
  o.set("sezioni", sezioni);
  return o;
}

// The lesson over a JavaScript object with leggiTesto(nome), the whole
// text of an input box ("TxE1" ... "TxR3"), impostaTesto(nome, testo),
// and mostra(lezione), which lays out the lesson (ScriviLezioneJs) with
// valori: '100:100:2:2:20', the circuit for the address.
class LezioneJs : public Finestra {
 public:
  LezioneJs(val superficie, std::string separatore, val catalogo)
      : js_(std::move(superficie)), separatore_(std::move(separatore)), lingua_(std::move(catalogo)) {
    ImpostaValoriIniziali(circuito_);
  }

  // The circuit of the address's text ('' for the window's start values),
  // read and checked as the desktop's --valori (the test maker's reading
  // and the window's limits), every section shown for it. Gives '' or the
  // message of a text that is no circuit, opening with dove ("Il
  // circuito"), when the start values are shown.
  std::string Apri(const std::string& testo, const std::string& dove) {
    ImpostaValoriIniziali(circuito_);
    std::string messaggio;
    if (!testo.empty()) {
      const verifica::Esito<verifica::Valori> e = verifica::LeggiCircuito(testo, dove, lingua_);
      if (e) {
        circuito_.E1 = e.valore->E1;
        circuito_.E2 = e.valore->E2;
        circuito_.R1 = e.valore->R1;
        circuito_.R2 = e.valore->R2;
        circuito_.R3 = e.valore->R3;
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
    if (riscrivi)
      Aggiorna(circuito_, separatore_, [&](const Scrittura& w) {
        if (Ingresso(w.casella)) js_.call<void>("impostaTesto", S(NomeCasella(w.casella)), w.testo);
      });
    val lezione = ScriviLezioneJs(circuito_, separatore_, lingua_);
    lezione.set("valori", verifica::ScriviValori(ValoriDi(circuito_), separatore_));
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
