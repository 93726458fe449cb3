// The test maker's module for the page: the teacher's choices go in as the
// texts of the form and the address, and come out as the sheets and the key
// (the core's Documento) as plain JavaScript objects, or as the messages
// that say what is wrong, each tied to the field it is about; each sheet's
// schematic comes as the core's SVG document (SchemaSvg), and moodle()
// gives the same choices as the core's Moodle XML file, byte for byte the
// desktop's. The page's JavaScript only lays them out; it reads no number
// and writes no text of its own. Two catalogues come in, as the page's
// lingua.js reads them: the page's language for the messages, the test's
// for the sheets, the key and the Moodle file. The window's description,
// whose geometry the page's tests measure the sheets against, comes from
// the bindings both page modules share (forma(),
// window/web/legame_forma.h), linked into this module beside these.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/caselle.h"
#include "verifica/controllo.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/schema_svg.h"
#include "verifica/uscita.h"
#include "verifica/verifica.h"
#include "verifica/web/metodi_js.h"
#include "window/web/legame_forma.h"

namespace ambivolta::verifica {

namespace {

using emscripten::val;

val Testi(const std::vector<std::string>& righe) {
  val a = val::array();
  for (const std::string& r : righe) a.call<void>("push", r);
  return a;
}

val FoglioJs(const Foglio& f, const Lingua& lingua) {
  val o = val::object();
  o.set("titolo", f.titolo);
  o.set("fila", f.fila);
  o.set("intestazione", Testi(f.intestazione));
  val caselle = val::object();
  for (std::size_t i = 0; i < kOrdineAggiornamento.size(); ++i)
    caselle.set(std::string(NomeCasella(kOrdineAggiornamento[i])), f.caselle[i]);
  o.set("caselle", caselle);
  // The schematic as the core draws it, the same document as the Moodle
  // file's picture.
  o.set("schema", SchemaSvg(f.caselle, lingua));
  o.set("consegna", f.consegna);
  o.set("domande", Testi(f.domande));
  o.set("titoloSuggerimento", f.titoloSuggerimento);
  o.set("suggerimento", Testi(f.suggerimento));
  o.set("piede", f.piede);
  return o;
}

val ChiaveJs(const Chiave& k) {
  val o = val::object();
  o.set("titolo", k.titolo);
  o.set("sottotitolo", k.sottotitolo);
  o.set("nota", k.nota);
  val file = val::array();
  for (const SoluzioneFila& s : k.file) {
    val f = val::object();
    f.set("fila", s.fila);
    f.set("valori", s.valori);
    f.set("passi", Testi(s.passi));
    f.set("versi", s.versi);
    file.call<void>("push", f);
  }
  o.set("file", file);
  o.set("piede", k.piede);
  return o;
}

val DocumentoJs(const Documento& d, const Lingua& lingua) {
  val fogli = val::array();
  for (const Foglio& f : d.fogli) fogli.call<void>("push", FoglioJs(f, lingua));
  val o = val::object();
  o.set("fogli", fogli);
  o.set("chiave", ChiaveJs(d.chiave));
  return o;
}

// The five texts of a variant's input boxes, E1, E2, R1, R2, R3.
val CinqueTesti(const Valori& v, const std::string& separatore) {
  val a = val::array();
  for (const Casella c : kIngressi) a.call<void>("push", TestoCasella(c, v, separatore));
  return a;
}

void Errore(val& errori, const std::string& campo, const std::string& messaggio) {
  val e = val::object();
  e.set("campo", campo);
  e.set("messaggio", messaggio);
  errori.call<void>("push", e);
}

// The request the choices make and its variants: what prepara() and
// moodle() share. On any refusal the messages are in errori and the
// variants are missing; estratte holds the drawn values' texts of each
// variant once the count and the seed are read. The messages in lingua.
struct Letta {
  Richiesta richiesta;
  std::optional<std::vector<Fila>> file;
  val errori = val::array();
  val estratte = val::null();
};

Letta Leggi(val scelte, const std::string& separatore, const Lingua& lingua) {
  Letta l;
  Richiesta& r = l.richiesta;
  val& errori = l.errori;
  const Esito<int> file = LeggiFile(scelte["file"].as<std::string>(), lingua);
  if (file) r.file = *file.valore;
  else Errore(errori, "file", file.errore);
  const Esito<std::uint64_t> seme = LeggiSeme(scelte["seme"].as<std::string>(), lingua);
  if (seme) r.seme = *seme.valore;
  else Errore(errori, "seme", seme.errore);
  r.controcorrente = scelte["controcorrente"].as<bool>();
  r.suggerimento = scelte["suggerimento"].as<bool>();
  r.titolo = scelte["titolo"].as<std::string>();
  const val metodo = scelte["metodo"];
  const Esito<Metodo> m = LeggiMetodo(metodo.isString() ? metodo.as<std::string>() : "thevenin", lingua);
  if (m) r.metodo = *m.valore;
  else Errore(errori, "metodo", m.errore);
  if (!file || !seme || !m) return l;

  const Esito<std::vector<Fila>> estratte = Estrai(r.seme, r.file, r.controcorrente, lingua);
  if (!estratte) {
    Errore(errori, "seme", estratte.errore);
    return l;
  }
  val testi = val::array();
  for (const Fila& f : *estratte.valore) testi.call<void>("push", CinqueTesti(f.valori, separatore));
  l.estratte = testi;

  // The teacher's values of each variant, each read and checked on its own
  // so that every message names its row.
  const val valori = scelte["valori"];
  const int righe = valori.isArray() ? valori["length"].as<int>() : 0;
  for (int i = 0; i < righe && i < r.file; ++i) {
    const val testo = valori[i];
    r.valori.emplace_back();
    if (!testo.isString()) continue;
    const char lettera = static_cast<char>('A' + i);
    const std::string campo = std::string("valori-") + lettera;
    const Esito<Valori> letti = LeggiValori(testo.as<std::string>(), lingua);
    if (!letti) {
      Errore(errori, campo, NomeFila(lettera, lingua) + ": " + letti.errore);
      continue;
    }
    const Esito<Soluzione> controllo = Controlla(*letti.valore, lettera, lingua);
    if (!controllo) {
      Errore(errori, campo, controllo.errore);
      continue;
    }
    r.valori.back() = *letti.valore;
  }
  if (errori["length"].as<int>() == 0) {
    Esito<std::vector<Fila>> variante = Genera(r, lingua);
    if (variante) l.file = std::move(*variante.valore);
    else Errore(errori, "seme", variante.errore);
  }
  return l;
}

// scelte: { file, seme, titolo, metodo (its code): strings; controcorrente, suggerimento,
// linguaScelta (the test's language chosen apart from the page's):
// booleans; valori: for each variant from Fila A on, the teacher's
// "E1:E2:R1:R2:R3" or null for the drawn values }. Gives { errori: [{
// campo, messaggio }], avvisi: the same for the warnings about the
// teacher's values, estratte: the drawn values' texts of each variant,
// or null without a count and a seed; documento: the sheets and the key,
// or null when anything is wrong }. The fields are "file", "seme" and
// "valori-A" ... "valori-Z". The messages in the catalogue's language,
// the document in that of catalogoVerifica, its numbers with separatore,
// the browser's, or with that language's when it is chosen.
val Prepara(val scelte, const std::string& separatore, val catalogo, val catalogoVerifica) {
  const LinguaJs lingua(std::move(catalogo));
  const LinguaJs linguaVerifica(std::move(catalogoVerifica));
  const Letta l = Leggi(scelte, separatore, lingua);
  val esito = val::object();
  val avvisi = val::array();
  esito.set("errori", l.errori);
  esito.set("estratte", l.estratte);
  esito.set("documento", val::null());
  esito.set("avvisi", avvisi);
  if (l.file) {
    const std::string numeri =
        SeparatoreDellaVerifica(scelte["linguaScelta"].as<bool>(), linguaVerifica, separatore);
    esito.set("documento",
              DocumentoJs(Scrivi(l.richiesta, *l.file, numeri, linguaVerifica), linguaVerifica));
    const std::string numeriAvvisi =
        SeparatoreDellaVerifica(scelte["linguaScelta"].as<bool>(), linguaVerifica, SeparatoreDi(lingua));
    for (const Avviso& a : Avvisi(l.richiesta, *l.file, lingua, numeriAvvisi))
      Errore(avvisi, std::string("valori-") + a.lettera, a.messaggio);
  }
  return esito;
}

// The same choices as the test for Moodle: { errori, nome: the proposed
// file name, xml: the file's bytes as a Uint8Array, or null when anything
// is wrong }. The bytes are the core's, byte for byte those the desktop
// writes for the same choices and the same test's language.
val Moodle(val scelte, val catalogo, val catalogoVerifica) {
  const LinguaJs lingua(std::move(catalogo));
  const LinguaJs linguaVerifica(std::move(catalogoVerifica));
  const Letta l = Leggi(scelte, std::string(kSeparatoreMoodle), lingua);
  val esito = val::object();
  esito.set("errori", l.errori);
  esito.set("nome", val::null());
  esito.set("xml", val::null());
  if (!l.file) return esito;
  const std::string xml =
      ScriviMoodle(l.richiesta, *l.file, linguaVerifica,
                   SeparatoreDellaVerifica(scelte["linguaScelta"].as<bool>(), linguaVerifica,
                                           kSeparatoreMoodle));
  esito.set("nome", NomeProposto(l.richiesta, Formato::Moodle));
  // A copy out of the module's memory, which the next call may move.
  const auto byte = reinterpret_cast<const unsigned char*>(xml.data());
  esito.set("xml", val::global("Uint8Array")
                       .new_(emscripten::typed_memory_view(xml.size(), byte)));
  return esito;
}

// Every method, for the form's choice, in the catalogue's language.
val MetodiJs(val catalogo) { return ElencoMetodi(LinguaJs(std::move(catalogo))); }

}  // namespace

}  // namespace ambivolta::verifica

EMSCRIPTEN_BINDINGS(ambivolta_verifica) {
  using namespace emscripten;
  function("prepara", &ambivolta::verifica::Prepara);
  function("moodle", &ambivolta::verifica::Moodle);
  function("metodi", &ambivolta::verifica::MetodiJs);
  constant("titoloPredefinito", std::string(ambivolta::verifica::kTitoloPredefinito));
}
