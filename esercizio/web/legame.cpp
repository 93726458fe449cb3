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
#include <vector>

#include "model/caselle.h"
#include "model/testo_valore.h"
#include "window/web/legame_forma.h"
#include "verifica/correzione.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/procedimento.h"
#include "verifica/schema_svg.h"
#include "verifica/sbagli.h"
#include "verifica/verifica.h"
#include "verifica/web/metodi_js.h"

namespace ambivolta::verifica {

namespace {

using emscripten::val;

// The method of the address's ?metodo=, by its code; Thévenin's for none
// or for a code that is no method's (the page says so).
Metodo MetodoDa(std::string_view codice) { return MetodoDi(codice).value_or(Metodo::Thevenin); }

// The exercise of a seed: the test maker's Fila A for it, with one current
// against its arrow as the test maker draws by default, the same in every
// method.
std::optional<Fila> Esercizio(std::string_view testo) {
  const Esito<std::uint64_t> seme = LeggiSeme(testo);
  if (!seme) return std::nullopt;
  const Esito<std::vector<Fila>> file = Estrai(*seme.valore, 1, true);
  if (!file) return std::nullopt;
  return file.valore->front();
}

// The method's questions and choice as the page asks them, in the
// catalogue's language: { metodo: its code; nome: its name; metodoSbagliato:
// true when the code asked for is no method's; metodi: [{ codice, nome }]
// of every method; domande: [{ simbolo, unita, testo: "I1′, the current
// ..." }] in the sheet's order; domandaScelta: the choice's question;
// scelte: ['I1', 'I2', 'I3'] or ['E1', 'E2'] }.
void MetodoJs(val& o, std::string_view codice, const Lingua& lingua) {
  const Metodo m = MetodoDa(codice);
  o.set("metodo", std::string(CodiceMetodo(m)));
  o.set("nome", Tr(lingua, NomeMetodo(m)));
  o.set("metodoSbagliato", !codice.empty() && !MetodoDi(codice));
  o.set("metodi", ElencoMetodi(lingua));
  // The questions are the same for every circuit.
  const Procedimento p = Svolgi(m, Valori{1, 1, 1, 1, 1});
  val domande = val::array();
  for (const std::size_t i : p.domande) {
    val d = val::object();
    d.set("simbolo", std::string(p.passi[i].simbolo));
    d.set("unita", std::string(p.passi[i].unita));
    d.set("testo", std::string(p.passi[i].simbolo) + ", " + Tr(lingua, p.passi[i].descrizione));
    domande.call<void>("push", d);
  }
  o.set("domande", domande);
  o.set("domandaScelta", Tr(lingua, TestoScelta(p.scelta)));
  val scelte = val::array();
  for (const char* nome : p.scelta == Scelta::Versi ? std::initializer_list<const char*>{"I1", "I2", "I3"}
                                                    : std::initializer_list<const char*>{"E1", "E2"})
    scelte.call<void>("push", std::string(nome));
  o.set("scelte", scelte);
}

// { errore: false, or true for a text that is no seed; seme: its digits; caselle: { TxE1:
// '24', ..., TxE3: '' }, the nine box texts of the sheet; valori: "E1 = 24 V
// ...", the five values with their units; schema: the schematic as the
// sheet shows it, an SVG document (the core's), in the catalogue's
// language; lezione: the lesson program's address at this circuit,
// "metodi.html?valori=24:12:2:4,5:10"; and the method's fields (MetodoJs) }.
val EsercizioJs(const std::string& testo, const std::string& separatore, val catalogo,
                const std::string& metodo) {
  val o = val::object();
  const LinguaJs lingua(catalogo);
  MetodoJs(o, metodo, lingua);
  const std::optional<Fila> f = Esercizio(testo);
  o.set("errore", !f);
  if (!f) return o;
  o.set("lezione", "metodi.html?valori=" + ScriviValori(f->valori, ","));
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
  o.set("schema", SchemaSvg(f->valori, separatore, lingua));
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

// The seed's exercise checked in the method: risposte, the boxes' texts in
// the order of its questions, contro, its choice's checkboxes (I1, I2, I3,
// or E1, E2). Gives { voci: [{ simbolo, esito: 'vuota' | 'illeggibile' |
// 'giusta' | 'sbagliata', sbaglio: the mistake's name or '', messaggio: its
// Italian message (a key of the catalogue's context Esercizio) or '',
// svolgimento: the worked line of a wrong answer or '' }], giuste: how many
// are right, versi: { giusto, contro: the currents that flow against their
// arrows, "I2", or the generators that absorb power, "E2" } }, or null
// for a seed that cannot be read.
val ControllaJs(const std::string& seme, val risposte, val contro, const std::string& separatore,
                const std::string& metodo) {
  const std::optional<Fila> f = Esercizio(seme);
  if (!f) return val::null();
  const Metodo m = MetodoDa(metodo);
  const Procedimento p = Svolgi(m, f->valori);
  std::vector<std::string> testi(p.domande.size());
  for (std::size_t i = 0; i < testi.size(); ++i) {
    const val t = risposte[i];
    if (t.isString()) testi[i] = t.as<std::string>();
  }
  std::array<bool, 3> spunte{};
  for (std::size_t i = 0; i < spunte.size(); ++i) spunte[i] = contro[i].isTrue();
  const Correzione c = Correggi(m, f->valori, testi, spunte, separatore);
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
  versi.set("contro", p.scelta == Scelta::Versi ? ControcorrentiDi(p) : Assorbitori(p));
  o.set("versi", versi);
  return o;
}

// The Italian texts of the context Verifica that the page looks up: the
// methods' names, their questions' words and their choices' questions.
// The packer keeps just these of each catalogue's context.
val TestiVerificaJs() {
  val testi = val::array();
  for (const Metodo m : kMetodi) {
    testi.call<void>("push", std::string(NomeMetodo(m)));
    const Procedimento p = Svolgi(m, Valori{1, 1, 1, 1, 1});
    for (const std::size_t i : p.domande) testi.call<void>("push", std::string(p.passi[i].descrizione));
    testi.call<void>("push", std::string(TestoScelta(p.scelta)));
  }
  return testi;
}

}  // namespace

}  // namespace ambivolta::verifica

EMSCRIPTEN_BINDINGS(ambivolta_esercizio) {
  using namespace emscripten;
  function("esercizio", &ambivolta::verifica::EsercizioJs);
  function("controlla", &ambivolta::verifica::ControllaJs);
  function("testiVerifica", &ambivolta::verifica::TestiVerificaJs);
}
