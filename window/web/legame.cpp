// The page's module: Pagina over a Superficie that the page's JavaScript
// provides, the window's description as plain JavaScript objects, and the
// model's conversions for the tests that compare results bit for bit.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "model/lettura_numero.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "window/forma.h"
#include "window/web/lingua_js.h"
#include "window/web/pagina.h"

namespace ambivolta {

namespace {

using emscripten::val;

// Superficie over a JavaScript object with the methods impostaTesto(nome,
// testo), leggiTesto(nome), impostaSpiegazione(nome, testo),
// visibile(nome), impostaVisibile(nome, visibile), impostaAltezza(nome, px).
class SuperficieJs : public Superficie {
 public:
  explicit SuperficieJs(val js) : js_(std::move(js)) {}

  void ImpostaTesto(std::string_view nome, std::string_view testo) override {
    js_.call<void>("impostaTesto", std::string(nome), std::string(testo));
  }
  std::string LeggiTesto(std::string_view nome) const override {
    return js_.call<std::string>("leggiTesto", std::string(nome));
  }
  void ImpostaSpiegazione(std::string_view nome, std::string_view testo) override {
    js_.call<void>("impostaSpiegazione", std::string(nome), std::string(testo));
  }
  bool Visibile(std::string_view nome) const override {
    return js_.call<bool>("visibile", std::string(nome));
  }
  void ImpostaVisibile(std::string_view nome, bool visibile) override {
    js_.call<void>("impostaVisibile", std::string(nome), visibile);
  }
  void ImpostaAltezza(std::string_view nome, int twip) override {
    js_.call<void>("impostaAltezza", std::string(nome), forma::Pixel(twip));
  }

 private:
  val js_;
};

// What the page holds: the surface, the language and the window over them.
class PaginaJs {
 public:
  // In Italian, the program's own language.
  PaginaJs(val superficie, std::string separatore)
      : PaginaJs(std::move(superficie), std::move(separatore), val::null()) {}
  PaginaJs(val superficie, std::string separatore, val catalogo)
      : superficie_(std::move(superficie)),
        lingua_(std::move(catalogo)),
        pagina_(superficie_, std::move(separatore), lingua_) {}

  void Avvia() { pagina_.Form_Load(); }
  bool Clic(const std::string& nome) { return pagina_.Clic(nome); }
  void Cambio(const std::string& nome) { pagina_.Cambio(nome); }
  std::string Tasto(const std::string& nome, int carattere) {
    return carattere < 0 ? std::string() : pagina_.Tasto(nome, static_cast<char32_t>(carattere));
  }

 private:
  SuperficieJs superficie_;
  LinguaJs lingua_;
  Pagina pagina_;
};

val S(std::string_view s) { return val(std::string(s)); }

val Rettangolo(const forma::Rettangolo& r) {
  val o = val::object();
  o.set("x", forma::Pixel(r.sinistra));
  o.set("y", forma::Pixel(r.alto));
  o.set("larghezza", forma::Pixel(r.larghezza));
  o.set("altezza", forma::Pixel(r.altezza));
  return o;
}

const char* NomeGenere(forma::Genere g) {
  switch (g) {
    case forma::Genere::Pannello: return "pannello";
    case forma::Genere::Disco: return "disco";
    case forma::Genere::Etichetta: return "etichetta";
    case forma::Genere::CasellaIngresso: return "ingresso";
    case forma::Genere::CasellaRisultato: return "risultato";
    case forma::Genere::TastoPasso: return "passo";
    case forma::Genere::Tasto: return "tasto";
    case forma::Genere::TestoMultiriga: return "multiriga";
  }
  return "";
}

const char* NomeBordo(forma::Bordo b) {
  switch (b) {
    case forma::Bordo::Nessuno: return "nessuno";
    case forma::Bordo::Piatto: return "piatto";
    case forma::Bordo::Incassato: return "incassato";
    case forma::Bordo::Rilievo: return "rilievo";
  }
  return "";
}

// The picture's file in assets/, without extension; "" for none.
const char* NomeFigura(forma::Figura f) {
  switch (f) {
    case forma::Figura::Nessuna: return "";
    case forma::Figura::Resistenza: return "resistenza";
    case forma::Figura::FrecciaSu: return "freccia_su";
    case forma::Figura::FrecciaGiu: return "freccia_giu";
  }
  return "";
}

// The window's description, in pixels at 96 dots per inch, colours as
// 0xRRGGBB numbers, texts in the language of the catalogue, descriptions
// written with the separator.
val FormaJs(const std::string& separatore, val catalogo) {
  const LinguaJs lingua(std::move(catalogo));
  val controlli = val::array();
  for (const forma::Controllo& c : forma::Controlli()) {
    val o = val::object();
    o.set("nome", S(c.nome));
    o.set("genere", val(NomeGenere(c.genere)));
    o.set("genitore", S(c.genitore));
    o.set("px", Rettangolo(c.genere == forma::Genere::Disco ? forma::Cerchio(c.twip) : c.twip));
    o.set("testo", val(forma::Tradotto(c.testo, lingua)));
    if (c.carattere) {
      val f = val::object();
      f.set("famiglia", S(c.carattere->famiglia));
      f.set("punti", c.carattere->punti);
      f.set("grassetto", c.carattere->grassetto);
      o.set("carattere", f);
    } else {
      o.set("carattere", val::null());
    }
    o.set("fondo", c.fondo ? val(*c.fondo) : val::null());
    o.set("bordo", val(NomeBordo(c.bordo)));
    o.set("figura", val(NomeFigura(c.figura)));
    o.set("fermata", c.fermata);
    o.set("visibile", c.visibile);
    o.set("nomeAccessibile",
          val(forma::Riempi(forma::Tradotto(c.nomeAccessibile, lingua), separatore)));
    o.set("descrizione",
          val(forma::Riempi(forma::Tradotto(c.descrizioneAccessibile, lingua), separatore)));
    controlli.call<void>("push", o);
  }
  val fili = val::array();
  for (const forma::Filo& f : forma::Fili()) {
    val o = val::object();
    o.set("nome", S(f.nome));
    o.set("x1", forma::Pixel(f.x1));
    o.set("y1", forma::Pixel(f.y1));
    o.set("x2", forma::Pixel(f.x2));
    o.set("y2", forma::Pixel(f.y2));
    fili.call<void>("push", o);
  }
  val ordine = val::array();
  for (std::string_view n : forma::OrdineFuoco()) ordine.call<void>("push", S(n));

  val colori = val::object();
  colori.set("testo", forma::kTesto);
  colori.set("fondoCasella", forma::kFondoCasella);
  colori.set("testoDisabilitato", forma::kTestoDisabilitato);
  colori.set("fondoImmagine", forma::kFondoImmagine);
  colori.set("bordo", forma::kNero);

  val f = val::object();
  f.set("nome", S(forma::kNomeForm));
  f.set("titolo", S(forma::kTitolo));
  f.set("descrizione", val(forma::Tradotto(forma::kDescrizioneForm, lingua)));
  f.set("larghezza", forma::Pixel(forma::kLarghezzaForm));
  f.set("altezza", forma::Pixel(forma::kAltezzaForm));
  f.set("fondo", forma::kFondoForm);
  f.set("colori", colori);
  f.set("spessoreFilo", forma::kSpessoreFilo);
  f.set("controlli", controlli);
  f.set("fili", fili);
  f.set("ordineFuoco", ordine);
  f.set("spiegazione", val(forma::Tradotto(forma::TestoSpiegazione(), lingua)));
  return f;
}

// The same in Italian, the program's own language.
val FormaItalianaJs(const std::string& separatore) { return FormaJs(separatore, val::null()); }

val RisolviJs(double E1, double E2, double R1, double R2, double R3) {
  const Soluzione s = ambivolta::Risolvi(E1, E2, R1, R2, R3);
  val o = val::object();
  o.set("Ie", s.Ie);
  o.set("Ve", s.Ve);
  o.set("Re", s.Re);
  o.set("I3", s.I3);
  o.set("E3", s.E3);
  o.set("I1", s.I1);
  o.set("I2", s.I2);
  return o;
}

double LeggiNumeroJs(const std::string& testo, const std::string& separatore) {
  return LeggiNumero(testo, separatore);
}

// The value text, or null beyond the display limit.
val TestoValoreJs(double x, const std::string& separatore) {
  const auto t = ambivolta::TestoValore(x, separatore);
  return t ? val(*t) : val::null();
}

}  // namespace

}  // namespace ambivolta

EMSCRIPTEN_BINDINGS(ambivolta) {
  using namespace emscripten;
  class_<ambivolta::PaginaJs>("Pagina")
      .constructor<val, std::string>()
      .constructor<val, std::string, val>()
      .function("avvia", &ambivolta::PaginaJs::Avvia)
      .function("clic", &ambivolta::PaginaJs::Clic)
      .function("tasto", &ambivolta::PaginaJs::Tasto)
      .function("cambio", &ambivolta::PaginaJs::Cambio);
  // forma(separatore[, catalogo]), new Pagina(superficie, separatore[, catalogo]):
  // without a catalogue, Italian.
  function("forma", &ambivolta::FormaJs);
  function("forma", &ambivolta::FormaItalianaJs);
  function("risolvi", &ambivolta::RisolviJs);
  function("leggiNumero", &ambivolta::LeggiNumeroJs);
  function("testoValore", &ambivolta::TestoValoreJs);
}
