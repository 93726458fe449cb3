#pragma once

// The window's description for a page's JavaScript: forma(separatore[,
// catalogo]) hands it over as plain JavaScript objects, from which a page
// draws the window (window/web/pagina.js) or a sheet's schematic
// (verifica/web/fogli.js). Each page module links this one library
// (ambivolta_legame_forma) beside its own bindings; the catalogue is the
// page's, { context: { Italian text: translation } }.

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/lingua.h"

namespace ambivolta {

// The page's language over its catalogue; {} or null for Italian.
class LinguaJs : public Lingua {
 public:
  explicit LinguaJs(emscripten::val catalogo) : catalogo_(std::move(catalogo)) {}

  std::string Traduci(std::string_view contesto, std::string_view testo) const override;

 private:
  emscripten::val catalogo_;
};

// The window's description, in pixels at 96 dots per inch, colours as
// 0xRRGGBB numbers, texts in the language of the catalogue, descriptions
// written with the separator.
emscripten::val FormaJs(const std::string& separatore, emscripten::val catalogo);

}  // namespace ambivolta
