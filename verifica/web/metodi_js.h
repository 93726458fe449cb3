#pragma once

// The methods for a page's choice, as both page modules hand them over (the
// test maker's and the practice page's): [{ codice: "millman", nome: its
// name in the language }], in the order of kMetodi.

#include <emscripten/val.h>

#include <string>

#include "verifica/metodo.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

inline emscripten::val ElencoMetodi(const Lingua& lingua) {
  emscripten::val metodi = emscripten::val::array();
  for (const Metodo m : kMetodi) {
    emscripten::val voce = emscripten::val::object();
    voce.set("codice", std::string(CodiceMetodo(m)));
    voce.set("nome", Tr(lingua, NomeMetodo(m)));
    metodi.call<void>("push", voce);
  }
  return metodi;
}

}  // namespace ambivolta::verifica
