#pragma once

// What the test maker writes, chosen by the file's extension, and the name
// it proposes for the file. Standard library only.

#include <string>
#include <string_view>

#include "model/lingua.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

enum class Formato {
  Pdf,     // the sheets and the key, to print
  Moodle,  // Moodle XML, for a course's question bank
};

// The format of a file name by its extension, ".pdf" or ".xml" in any
// case; any other extension, or none, is refused with a message that names
// the file.
Esito<Formato> FormatoDi(std::string_view percorso, const Lingua& lingua = Italiano());

// The proposed file name: "verifica-2027.pdf", "verifica-2027.xml".
std::string NomeProposto(const Richiesta& richiesta, Formato formato);

}  // namespace ambivolta::verifica
