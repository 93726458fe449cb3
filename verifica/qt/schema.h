#pragma once

#include <array>
#include <string>

class QPainter;

namespace ambivolta::verifica {

// Draws the window's schematic from its one description (forma::Controlli
// and forma::Fili), as the window draws it: the form's grey, the thirteen
// wires, then back to front the nine panels with their pictures and flat
// borders, the discs, the labels and the nine value boxes, each showing
// its text from caselle (in the order of kOrdineAggiornamento). The step
// buttons, Bt and Tx, which a sheet of paper cannot press, are left out.
//
// In the painter's coordinates one unit is one pixel of the window at 96
// dots per inch, the client area's top-left corner at (0, 0); everything is
// drawn as vector paths and text: the pictures black pixel by pixel as
// filled squares, so they print sharp at any size.
void DisegnaSchema(QPainter& p, const std::array<std::string, 9>& caselle);

}  // namespace ambivolta::verifica
