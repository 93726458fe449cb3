// The page's module: Pagina over a Superficie that the page's JavaScript
// provides, and the model's conversions for the tests that compare results
// bit for bit. The window's description, forma(), comes from the bindings
// both page modules share (legame_forma.h), linked in beside these.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "model/lettura_numero.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "window/forma.h"
#include "window/web/legame_forma.h"
#include "window/web/pagina.h"

namespace ambivolta {

namespace {

using emscripten::val;

// Superficie over a JavaScript object with the methods impostaTesto(nome,
// testo), leggiTesto(nome), impostaSpiegazione(nome, testo),
// visibile(nome), impostaVisibile(nome, visibile), impostaAltezza(nome, px).
class SuperficieJs : public Superficie {
 public:
  // Takes over a handle to the JavaScript object; the methods look up their counterpart by name at
  // the moment of the call, so a missing one shows only when it is first used.
  explicit SuperficieJs(val js) : js_(std::move(js)) {}

  // Both views are copied into std::string, which embind turns from UTF-8 into a JavaScript
  // string; a view has no such conversion and might not end in a null character.
  void ImpostaTesto(std::string_view nome, std::string_view testo) override {
    js_.call<void>("impostaTesto", std::string(nome), std::string(testo));
  }
  std::string LeggiTesto(std::string_view nome) const override {
    // Asks the page each time and keeps no copy, so what the user has just typed is seen. The
    // JavaScript string comes back as UTF-8.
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
    // The interface speaks twips and the page pixels; this is the one method of the surface that
    // converts.
    js_.call<void>("impostaAltezza", std::string(nome), forma::Pixel(twip));
  }

 private:
  // The handle keeps the JavaScript object from being collected for as long as this surface
  // exists.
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

  // Calls back into the JavaScript object before it returns, so that object must be ready to
  // answer by now.
  void Avvia() { pagina_.Form_Load(); }
  bool Clic(const std::string& nome) { return pagina_.Clic(nome); }
  void Cambio(const std::string& nome) { pagina_.Cambio(nome); }
  std::string Tasto(const std::string& nome, int carattere) {
    // A negative number is no code point, and the cast would turn -1 into 0xFFFFFFFF; it gives "",
    // which types nothing, and no handler runs.
    return carattere < 0 ? std::string() : pagina_.Tasto(nome, static_cast<char32_t>(carattere));
  }

 private:
  SuperficieJs superficie_;
  LinguaJs lingua_;
  Pagina pagina_;
};

// Numbers cross as JavaScript numbers, which are doubles too, so the arguments reach Risolvi
// without rounding or a detour through text.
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

// Gives LeggiNumero a signature of std::string and double, both of which embind can pass.
double LeggiNumeroJs(const std::string& testo, const std::string& separatore) {
  return LeggiNumero(testo, separatore);
}

// The value text, or null beyond the display limit.
val TestoValoreJs(double x, const std::string& separatore) {
  // The result is either a string or null, two JavaScript types, which is why the function returns
  // a val.
  const auto t = ambivolta::TestoValore(x, separatore);
  return t ? val(*t) : val::null();
}

}  // namespace

}  // namespace ambivolta

EMSCRIPTEN_BINDINGS(ambivolta) {
  using namespace emscripten;
  // new Pagina(superficie, separatore[, catalogo]): without a catalogue, Italian.
  class_<ambivolta::PaginaJs>("Pagina")
      .constructor<val, std::string>()
      .constructor<val, std::string, val>()
      .function("avvia", &ambivolta::PaginaJs::Avvia)
      .function("clic", &ambivolta::PaginaJs::Clic)
      .function("tasto", &ambivolta::PaginaJs::Tasto)
      .function("cambio", &ambivolta::PaginaJs::Cambio);
  function("risolvi", &ambivolta::RisolviJs);
  function("leggiNumero", &ambivolta::LeggiNumeroJs);
  function("testoValore", &ambivolta::TestoValoreJs);
}
