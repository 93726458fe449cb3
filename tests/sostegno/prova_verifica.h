#pragma once

// The test maker's tests build their test here, as the program does for a
// teacher: the variants drawn for a request and the sheets and the key
// written from them with the separator. Standard library only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "verifica/documento.h"
#include "verifica/verifica.h"

namespace ambivolta::sostegno {

// A test as the core makes it.
struct ProvaVerifica {
  std::vector<verifica::Fila> file;
  verifica::Documento documento;
};

// The request for `file` variants from the seed, the rest as the program's
// defaults.
verifica::Richiesta RichiestaVerifica(std::uint64_t seme, int file, bool controcorrente = true);

// The test for the request, or the generator's message when it can draw
// none.
verifica::Esito<ProvaVerifica> PreparaVerifica(const verifica::Richiesta& richiesta,
                                               std::string_view separatore);

}  // namespace ambivolta::sostegno
