#pragma once

// A Lingua over a catalogue that the page hands to its module, as the
// page's lingua.js reads it: a JavaScript object { context: { Italian text:
// translation } }; {} or null for Italian. Shared by the window's module
// and the test maker's.

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "model/lingua.h"

namespace ambivolta {

class LinguaJs : public Lingua {
 public:
  explicit LinguaJs(emscripten::val catalogo) : catalogo_(std::move(catalogo)) {}

  std::string Traduci(std::string_view contesto, std::string_view testo) const override {
    if (catalogo_.isNull() || catalogo_.isUndefined()) return std::string(testo);
    const emscripten::val testi = catalogo_[std::string(contesto)];
    if (testi.isNull() || testi.isUndefined()) return std::string(testo);
    const emscripten::val t = testi[std::string(testo)];
    return t.isString() ? t.as<std::string>() : std::string(testo);
  }

 private:
  emscripten::val catalogo_;
};

}  // namespace ambivolta
