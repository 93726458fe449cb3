#pragma once

// The lesson's circuits drawn (lezione/disegno.h): branches side by side
// between the top wire and the bottom one, each a source (a voltage
// source, a current source, or the short circuit that replaces a source)
// under a resistor, with its current's arrow and value beside it, and the
// voltage across the load. So are drawn the whole circuit, superposition's two partial
// circuits, Thévenin's equivalent (Ve in series with Re, feeding R3) and
// Norton's (In in parallel with Rn, feeding R3). The arrows keep the
// window's directions, I1 and I2 up, I3 down, and the values their signs.
// Every text in the given language, with its separator. Standard library
// only.

#include <string>
#include <string_view>
#include <vector>

#include "lezione/disegno.h"
#include "model/lingua.h"
#include "model/metodi.h"

namespace ambivolta::lezione {

enum class Sorgente { Nessuna, Tensione, Corrente, Corto };

struct Ramo {
  Sorgente sorgente = Sorgente::Nessuna;
  std::string sorgenteTesto;    // "E1 = 100 V", "E2: cortocircuito"
  std::string resistenzaTesto;  // "R1 = 2 Ω"; empty: no resistor
  std::string correnteTesto;    // "I1′ = 26,19 A"; empty: no arrow
  bool correnteSu = true;       // the arrow up (a generator's) or down (the load's)
};

// The branches left to right, the load's voltage written at the right.
// The screen reader's words say every label.
Disegno Schema(const std::vector<Ramo>& rami, std::string_view tensione, std::string nome);

// The whole circuit: with the branch currents' arrows and values and the
// voltage E3 (maglie false, the node method's drawing), or with the two
// mesh currents Ia and Ib turning clockwise in their meshes (maglie true).
Disegno SchemaCircuito(const Metodi& m, bool maglie, std::string_view separatore,
                       const Lingua& lingua = Italiano());

// Superposition's partial circuit: E1 alone with E2 shorted (primo), or E2
// alone with E1 shorted.
Disegno SchemaParziale(const Metodi& m, bool primo, std::string_view separatore,
                       const Lingua& lingua = Italiano());

Disegno SchemaThevenin(const Metodi& m, std::string_view separatore,
                       const Lingua& lingua = Italiano());

Disegno SchemaNorton(const Metodi& m, std::string_view separatore,
                     const Lingua& lingua = Italiano());

}  // namespace ambivolta::lezione
