// The practice page's module: the exercise drawn from a seed given as text,
// and the student's answers, given as the texts of the boxes, read, graded
// and answered with the verdicts as plain JavaScript objects. The page's
// JavaScript only lays them out; it reads no number and writes no value
// text of its own. Every rule is the core's (verifica/): the test maker's
// generator, the number reading, the grading rule, the table of typical
// mistakes, the worked steps of the key and the sheet's schematic.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/caselle.h"
#include "model/testo_valore.h"
#include "window/web/legame_forma.h"
#include "verifica/correzione.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/schema_svg.h"
#include "verifica/sbagli.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

namespace {

using emscripten::val;

// The exercise of a seed: the test maker's Fila A for it, with one current
// against its arrow as the test maker draws by default.
std::optional<Fila> Esercizio(std::string_view testo) {
  const Esito<std::uint64_t> seme = LeggiSeme(testo);
  if (!seme) return std::nullopt;
  const Esito<std::vector<Fila>> file = Estrai(*seme.valore, 1, true);
  if (!file) return std::nullopt;
  return file.valore->front();
}

// { errore: false, or true for a text that is no seed; seme: its digits; caselle: { TxE1:
// '24', ..., TxE3: '' }, the nine box texts of the sheet; valori: "E1 = 24 V
// ...", the five values with their units; circuito: "24:12:2:4,5:10", the
// same for the lesson's address; schema: the schematic as the
// sheet shows it, an SVG document (the core's), in the catalogue's
// language }.
val EsercizioJs(const std::string& testo, const std::string& separatore, val catalogo) {
  val o = val::object();
  const std::optional<Fila> f = Esercizio(testo);
  o.set("errore", !f);
  if (!f) return o;
  o.set("seme", ScriviSeme(*LeggiSeme(testo).valore));
  val caselle = val::object();
  for (const Casella c : kOrdineAggiornamento)
    caselle.set(std::string(NomeCasella(c)), TestoCasella(c, f->valori, separatore));
  o.set("caselle", caselle);
  std::string valori;
  for (const Casella c : kIngressi) {
    if (!valori.empty()) valori.append(", ");
    const std::string_view simbolo = ambivolta::Simbolo(c);
    valori.append(simbolo).append(" = ").append(TestoCasella(c, f->valori, separatore));
    valori.append(" ").append(UnitaDi(simbolo));
  }
  o.set("valori", valori);
  // The same circuit as the lesson's address reads it: "24:12:2:4,5:10".
  o.set("circuito", ScriviValori(f->valori, separatore));
  o.set("schema", SchemaSvg(f->valori, separatore, LinguaJs(std::move(catalogo))));
  return o;
}

const char* NomeVerdetto(Verdetto v) {
  switch (v) {
    case Verdetto::Vuota: return "vuota";
    case Verdetto::Illeggibile: return "illeggibile";
    case Verdetto::Giusta: return "giusta";
    case Verdetto::Sbagliata: return "sbagliata";
  }
  return "";
}

// The seed's exercise checked: risposte, the seven boxes' texts (Ie ...
// I2), contro, the three checkboxes (I1, I2, I3). Gives { voci: [{ simbolo,
// esito: 'vuota' | 'illeggibile' | 'giusta' | 'sbagliata', sbaglio: the
// mistake's name or '', messaggio: its Italian message (a key of the
// catalogue's context Esercizio) or '', svolgimento: the worked step of a
// wrong answer or '' }], giuste: how many of the seven are right, versi: {
// giusto, contro: the currents that flow against their arrows, "I2" } },
// or null for a seed that cannot be read.
val ControllaJs(const std::string& seme, val risposte, val contro, const std::string& separatore) {
  const std::optional<Fila> f = Esercizio(seme);
  if (!f) return val::null();
  std::array<std::string, 7> testi{};
  for (std::size_t i = 0; i < testi.size(); ++i) {
    const val t = risposte[i];
    if (t.isString()) testi[i] = t.as<std::string>();
  }
  std::array<bool, 3> spunte{};
  for (std::size_t i = 0; i < spunte.size(); ++i) spunte[i] = contro[i].isTrue();
  const Correzione c = Correggi(f->valori, testi, spunte, separatore);
  val voci = val::array();
  for (const Voce& v : c.voci) {
    val o = val::object();
    o.set("simbolo", std::string(v.simbolo));
    o.set("esito", std::string(NomeVerdetto(v.verdetto)));
    o.set("sbaglio", v.sbaglio ? std::string(v.sbaglio->nome) : std::string());
    o.set("messaggio", v.sbaglio ? std::string(v.sbaglio->messaggio) : std::string());
    o.set("svolgimento", v.svolgimento);
    voci.call<void>("push", o);
  }
  val o = val::object();
  o.set("voci", voci);
  o.set("giuste", c.giuste);
  val versi = val::object();
  versi.set("giusto", c.versiGiusti);
  versi.set("contro", Controcorrenti(f->soluzione));
  o.set("versi", versi);
  return o;
}

}  // namespace

}  // namespace ambivolta::verifica

EMSCRIPTEN_BINDINGS(ambivolta_esercizio) {
  using namespace emscripten;
  function("esercizio", &ambivolta::verifica::EsercizioJs);
  function("controlla", &ambivolta::verifica::ControllaJs);
}
