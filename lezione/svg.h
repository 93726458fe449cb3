#pragma once

// A drawing of the lesson (lezione/disegno.h) as a standalone SVG document:
// the root with its size in width, height and viewBox, class "disegno",
// role "img", the drawing's name as aria-label and <title>, its words as
// <desc>; then each primitive in order, its stroke a class named after its
// Tratto ("filo", "sottile", "asse", "curva", "secondo", "evidenza",
// "corrente") with the default look written inline, so the document shows
// the same on its own and a page's style sheet may restyle it (a dark
// theme). Coordinates to a tenth, with a point; every text escaped for XML
// (verifica/xml.h), so the document is well-formed UTF-8 whatever the texts
// hold. Standard library only.

#include <string>

#include "lezione/disegno.h"

namespace ambivolta::lezione {

std::string DisegnoSvg(const Disegno& disegno);

}  // namespace ambivolta::lezione
