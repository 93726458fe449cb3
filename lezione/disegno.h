#pragma once

// A drawing of the lesson as a short list of primitives: lines, polylines,
// circles, texts and arrows, in one unit (a pixel at 96 dots per inch, y
// downward). The lesson's core draws each partial circuit, each equivalent
// and each plot once, into a Disegno; the page shows it as SVG (lezione/
// svg.h), the desktop paints the same list with QPainter, the handout
// prints it. The drawing holds finished texts (already in the language,
// with its separator) and never looks at a toolkit. Standard library only.

#include <string>
#include <variant>
#include <vector>

namespace ambivolta::lezione {

struct Punto {
  double x = 0;
  double y = 0;
};

// How a stroke is drawn; each toolkit maps it onto its pen (and the SVG
// onto a class of the same name, so a style sheet can colour it, dark
// theme included).
enum class Tratto {
  Filo,      // a wire, a component's outline: the ink, medium width
  Sottile,   // a plot's grid and ticks: thin
  Asse,      // a plot's axes
  Curva,     // a plot's curve: wide
  Secondo,   // a second curve (the load line): wide, dashed
  Evidenza,  // a marked point or line of a plot: the accent colour
  Corrente,  // a current's arrow: the accent colour
};

// Where a text stands against its point: its start, its middle or its end
// on the baseline.
enum class Ancora { Inizio, Centro, Fine };

struct Linea {
  Punto da, a;
  Tratto tratto = Tratto::Filo;
};

// Open, or closed back to its first point (a resistor's rectangle).
struct Polilinea {
  std::vector<Punto> punti;
  Tratto tratto = Tratto::Filo;
  bool chiusa = false;
};

struct Cerchio {
  Punto centro;
  double raggio = 0;
  Tratto tratto = Tratto::Filo;
  bool pieno = false;  // a dot (a node, a marked point) rather than a ring
};

struct Testo {
  Punto punto;        // on the baseline
  std::string testo;  // UTF-8, finished
  Ancora ancora = Ancora::Inizio;
  double corpo = 13;  // the font's size, in the same unit
  bool grassetto = false;
};

// A straight arrow from da to a, its head at a.
struct Freccia {
  Punto da, a;
  Tratto tratto = Tratto::Corrente;
};

using Elemento = std::variant<Linea, Polilinea, Cerchio, Testo, Freccia>;

struct Disegno {
  double larghezza = 0;
  double altezza = 0;
  // What a screen reader says of the drawing: its name, and in words what
  // it shows with every number (the page's aria-label, the desktop's
  // accessible name and description).
  std::string nome;
  std::string descrizione;
  std::vector<Elemento> elementi;
};

// A generous estimate of a text's advance, for a layout that must keep it
// inside the drawing: every character as wide as a sans font's digit,
// bold a little wider. No toolkit's metrics: the core has none.
double LarghezzaStimata(const Testo& t) noexcept;

// A head's two barbs for the arrow from da to a: the three points of the
// filled triangle, tip first. The toolkits draw a Freccia as its line and
// this triangle.
struct Punta {
  Punto punta, sinistra, destra;
};
Punta PuntaDi(const Freccia& f) noexcept;

}  // namespace ambivolta::lezione
