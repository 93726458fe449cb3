// The window's description handed to a page's JavaScript (legame_forma.h).
// Both page modules link it: the window's page draws the window from it,
// the test maker's page each sheet's schematic.

#include "window/web/legame_forma.h"

#include <emscripten/bind.h>

#include "window/forma.h"

namespace ambivolta {

using emscripten::val;

// Looks up the catalogue in two steps, first by context and then by the source text itself, which
// serves as the key. Whatever is not found at either step comes back as the source text, so a
// partial catalogue still yields a complete window.
std::string LinguaJs::Traduci(std::string_view contesto, std::string_view testo) const {
  // The test must come before the indexing: reading a property of null or undefined throws in
  // JavaScript. The same holds for the context's table below.
  if (catalogo_.isNull() || catalogo_.isUndefined()) return std::string(testo);
  const val testi = catalogo_[std::string(contesto)];
  if (testi.isNull() || testi.isUndefined()) return std::string(testo);
  const val t = testi[std::string(testo)];
  // A missing key reads as undefined, which is no string and falls back. An empty string is a
  // string and is returned as the translation.
  return t.isString() ? t.as<std::string>() : std::string(testo);
}

namespace {

val S(std::string_view s) { return val(std::string(s)); }

// Position and size are rounded separately, so the right edge can differ by a pixel from its own
// rounding: left 22 and width 22 twips give 1 + 1 = 2, while 44 twips alone would give 3.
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
  // Reached only by a value outside the cases above. Without a default case, a compiler that
  // checks enum switches can report a newly added kind.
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

}  // namespace

// Controls, wires and Tab order become arrays in the order in which forma lists them. The
// catalogue moves into lingua, so every text below must be translated through that.
val FormaJs(const std::string& separatore, val catalogo) {
  const LinguaJs lingua(std::move(catalogo));
  val controlli = val::array();
  for (const forma::Controllo& c : forma::Controlli()) {
    val o = val::object();
    o.set("nome", S(c.nome));
    o.set("genere", val(NomeGenere(c.genere)));
    o.set("genitore", S(c.genitore));
    // A disc's circle is worked out in twips, before the rounding to pixels.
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
    // Presence is tested, not the value: black goes out as the number 0, and only a control
    // without a background gets null.
    o.set("fondo", c.fondo ? val(*c.fondo) : val::null());
    o.set("bordo", val(NomeBordo(c.bordo)));
    o.set("figura", val(NomeFigura(c.figura)));
    o.set("fermata", c.fermata);
    o.set("visibile", c.visibile);
    // Translation comes before filling in the separator, because the catalogue is keyed by the
    // unfilled text.
    o.set("nomeAccessibile",
          val(forma::Riempi(forma::Tradotto(c.nomeAccessibile, lingua), separatore)));
    o.set("descrizione",
          val(forma::Riempi(forma::Tradotto(c.descrizioneAccessibile, lingua), separatore)));
    controlli.call<void>("push", o);
  }
  val fili = val::array();
  // Each end is rounded by itself, so a slight slant survives: x from 10575 to 10585 twips becomes
  // 705 to 706 pixels.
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
  // Translated but not passed through Riempi, unlike the controls' descriptions, so the separator
  // never enters this text.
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

namespace {

// The same in Italian, the program's own language.
val FormaItalianaJs(const std::string& separatore) { return FormaJs(separatore, val::null()); }


}  // namespace

}  // namespace ambivolta

EMSCRIPTEN_BINDINGS(ambivolta_forma) {
  // forma(separatore[, catalogo]): without a catalogue, Italian.
  emscripten::function("forma", &ambivolta::FormaJs);
  // Embind picks an overload by the number of arguments and does not see C++ default arguments,
  // hence a separate one-argument function under the same name.
  emscripten::function("forma", &ambivolta::FormaItalianaJs);
}
