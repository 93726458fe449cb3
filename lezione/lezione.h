#pragma once

// The lesson's core: the circuit worked by every method of the third year,
// one section a method, as data that the page, the desktop and the handout
// only lay out.
//
// How data flows: the five values are solved once by model/metodi.h
// (RisolviMetodi); ScriviLezione turns that record into the sections, in
// the lesson's language and with its separator. Each section holds, in
// order, its paragraphs (Testo), its equations as stated (Equazione), its
// worked lines (Passaggio), each written three ways as the test maker's
// key writes them, "symbol = formula = numbers = value unit"
// (verifica::SvolgiFormula), and its drawings (Disegno: the partial and
// equivalent circuits of lezione/schemi.h, the plots of lezione/grafici.h),
// each a list of primitives with a name and words for a screen reader,
// written as SVG by lezione/svg.h. Every text goes through the Lingua
// (context "Metodi"); the symbols, the formulas and the numbers are the
// same in every language. Standard library only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lezione/disegno.h"
#include "model/lingua.h"
#include "model/metodi.h"
#include "verifica/passi.h"

namespace ambivolta::lezione {

enum class Metodo { Nodi, Maglie, Sovrapposizione, Millman, Thevenin, Norton, Potenza };

// The sections' order.
inline constexpr std::array<Metodo, 7> kMetodi = {
    Metodo::Nodi,     Metodo::Maglie, Metodo::Sovrapposizione, Metodo::Millman,
    Metodo::Thevenin, Metodo::Norton, Metodo::Potenza};

// A section's key, the same in every language, for the page's anchors and
// element ids and for tests: "nodi", "maglie", "sovrapposizione",
// "millman", "thevenin", "norton", "potenza".
std::string_view ChiaveDi(Metodo metodo) noexcept;

enum class Genere { Testo, Equazione, Passaggio, Disegno };

struct Voce {
  Genere genere = Genere::Testo;
  // Testo: the paragraph. Equazione: the equation as stated
  // ("(E1 - E3) / R1 + (E2 - E3) / R2 = E3 / R3"). Passaggio: the whole
  // worked line, "E3 = R3 · I3 = 20 · 4,76 = 95,24 V". Disegno: its name.
  std::string testo;
  // Passaggio: its symbol ("E3"), its three parts and its unit ("V", "A",
  // "Ω", "W", "%", "Ω²", "V·Ω").
  std::string simbolo;
  verifica::Svolto svolto;
  std::string_view unita;
  // Disegno: the drawing.
  Disegno disegno;
};

struct Sezione {
  Metodo metodo;
  std::string titolo;
  std::vector<Voce> voci;
};

struct Lezione {
  std::string titolo;            // the lesson's title
  std::string circuito;          // "E1 = 100 V, E2 = 100 V, R1 = 2 Ω, R2 = 2 Ω, R3 = 20 Ω"
  std::vector<Sezione> sezioni;  // in the order of kMetodi
};

Lezione ScriviLezione(const Metodi& m, std::string_view separatore,
                      const Lingua& lingua = Italiano());

// One section alone.
Sezione ScriviSezione(Metodo metodo, const Metodi& m, std::string_view separatore,
                      const Lingua& lingua = Italiano());

}  // namespace ambivolta::lezione
