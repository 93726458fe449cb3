#pragma once

// The window's schematic as an SVG document, drawn from its one description
// (forma::Controlli and forma::Fili) as the window lays it out: the form's
// grey, the thirteen wires, then back to front the nine panels, each with
// its picture (the window's own PNG, embedded, unscaled at the client
// area's top-left corner, cut at its edge) and flat border, the discs, the
// labels and the nine value boxes showing their texts. The step buttons,
// Bt and Tx, which a sheet of paper cannot press, are left out. The same
// drawing as the desktop's (verifica/qt/schema.cpp, with QPainter) and one
// document for the page's sheets and the Moodle file's picture.
//
// One unit is one pixel of the window at 96 dots per inch; the document is
// as wide and high as the window's client area (1005 x 585) and says so in
// width and height, so it shows at that size where nothing scales it. The
// root carries class "schema", role "img" and the accessible name: the
// window's description, then the five given values ("... : E1 24, E2 12,
// R1 2, R2 4,5, R3 10"); each box's text carries data-casella (its box's
// name) and data-genere ("ingresso" or "risultato"). Every text is escaped
// for XML; the document is valid UTF-8. Standard library only.

#include <array>
#include <string>
#include <string_view>

#include "model/lingua.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The nine boxes showing caselle, in the order of kOrdineAggiornamento (as
// Foglio::caselle holds them); the captions and the accessible name in the
// given language.
std::string SchemaSvg(const std::array<std::string, 9>& caselle,
                      const Lingua& lingua = Italiano());

// A variant's schematic as its sheet shows it: the five values as value
// texts with the separator in the input boxes, the four display boxes empty.
std::string SchemaSvg(const Valori& valori, std::string_view separatore,
                      const Lingua& lingua = Italiano());

}  // namespace ambivolta::verifica
