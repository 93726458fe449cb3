/*
 * Turns the solved circuits into flat lists of drawing primitives, with y growing downward. The
 * four public builders format the solution's numbers into Ramo records, whose texts are complete
 * before any layout starts. Schema then places those branches at fixed heights and a fixed
 * spacing, and gathers the same labels into the spoken description. In a Ramo an empty text means
 * that its part is not drawn, so the builders shape a circuit by what they leave empty. The mesh
 * drawing adds its loops after Schema, and so has to find the same first x again.
 */
#include "lezione/schemi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lezione/testi.h"

namespace ambivolta::lezione {

namespace {

constexpr double kPrimo = 120;     // the first branch's x, at the least
constexpr double kDistanza = 230;  // between branches
constexpr double kAlto = 50;       // the top wire
constexpr double kBasso = 250;     // the bottom wire
constexpr double kMargineDestro = 170;  // after the last branch, at the least
constexpr double kBordo = 6;            // between a text and the drawing's edge
constexpr double kAltezza = 280;
constexpr double kCorpo = 13;
constexpr double kRaggio = 20;  // a source's circle

// The texts at the left of a branch end this far from its wire; those at
// the right start this far.
constexpr double kDaResistenza = 16;
// Eight past the circle's rim, so a source's label ends 28 from the wire.
constexpr double kDaSorgente = kRaggio + 8;
constexpr double kCorrenteDestra = 26;
constexpr double kTensioneDestra = 26;

// Measures at kCorpo, the size that Schema gives its labels; the weight passed here must also
// match the drawn one, or the room reserved is wrong.
double Largo(const std::string& testo, bool grassetto) {
  return LarghezzaStimata(Testo{{}, testo, Ancora::Inizio, kCorpo, grassetto});
}

// The first branch's x: far enough from the left edge for its labels,
// which stand at its left.
double Primo(const std::vector<Ramo>& rami) {
  // Only the first branch is measured, since later ones have kDistanza before them. A resistor
  // label 110 wide needs 6 + 110 + 16 = 132, which moves the branch from 120 to 132.
  double x = kPrimo;
  if (rami.empty()) return x;
  const Ramo& r = rami.front();
  if (!r.resistenzaTesto.empty())
    x = std::max(x, kBordo + Largo(r.resistenzaTesto, false) + kDaResistenza);
  // A short circuit's label is drawn in normal weight and the other sources' in bold, the same
  // choice that Schema makes.
  if (r.sorgente != Sorgente::Nessuna)
    x = std::max(x, kBordo + Largo(r.sorgenteTesto, r.sorgente != Sorgente::Corto) + kDaSorgente);
  return x;
}

// A resistor as its rectangle, from y a to y b, with its wires.
void Resistenza(Disegno& d, double x, double a, double b) {
  // Four corners are enough: the final true closes the outline, which gives the left side.
  d.elementi.push_back(
      Polilinea{{{x - 9, a}, {x + 9, a}, {x + 9, b}, {x - 9, b}}, Tratto::Filo, true});
}

// The unit follows whatever valore holds, the overload mark included.
std::string Uguale(std::string_view simbolo, const std::string& valore, std::string_view unita) {
  std::string s(simbolo);
  s.append(" = ").append(valore).append(" ").append(unita);
  return s;
}

// A mesh current: five sixths of a circle turning clockwise (on the
// screen, y downward) about c, its head at the end, its value above.
void Maglia(Disegno& d, Punto c, std::string testo) {
  constexpr double kRaggioMaglia = 32;
  Polilinea arco{{}, Tratto::Corrente, false};
  // From -60 to 240 degrees in steps of 10 gives 31 points over 300 degrees. With y downward a
  // growing angle turns clockwise, and the 60 degree gap lies at the top, under the value.
  for (int gradi = -60; gradi <= 240; gradi += 10) {
    const double a = gradi * std::numbers::pi / 180;
    arco.punti.push_back({c.x + kRaggioMaglia * std::cos(a), c.y + kRaggioMaglia * std::sin(a)});
  }
  // Both points are copied before the arc is moved into the list. The last step of the arc gives
  // the arrow its direction, close to the tangent there.
  const Punto fine = arco.punti.back();
  const Punto prima = arco.punti[arco.punti.size() - 2];
  d.elementi.push_back(std::move(arco));
  d.elementi.push_back(Freccia{prima, fine, Tratto::Corrente});
  d.elementi.push_back(Testo{{c.x, c.y - kRaggioMaglia - 8}, testo, Ancora::Centro, kCorpo, false});
  // Schema has already closed the description with a full stop, so each mesh current becomes a
  // short sentence of its own after it.
  d.descrizione.append(" ").append(testo).append(".");
}

}  // namespace

// Lays out the branches from left to right and returns the finished drawing. An empty list is
// accepted: both wires then have no length and the load's voltage is still written.
Disegno Schema(const std::vector<Ramo>& rami, std::string_view tensione, std::string nome) {
  Disegno d;
  const double primo = Primo(rami);
  // The empty case is tested first because size() - 1 would wrap round on an unsigned zero. Three
  // branches from 120 put the last at 120 + 2 * 230 = 580.
  const double ultimo =
      primo + kDistanza * static_cast<double>(rami.empty() ? 0 : rami.size() - 1);
  // Room at the right for the load's voltage and the last branch's current.
  double destra = std::max(kMargineDestro, kTensioneDestra + Largo(std::string(tensione), true));
  // Only the last branch's current text can run past the right end; those before it have the next
  // branch's space.
  if (!rami.empty() && !rami.back().correnteTesto.empty())
    destra = std::max(destra, kCorrenteDestra + Largo(rami.back().correnteTesto, false));
  // With short labels destra is 170, so the width is 580 + 176 = 756 for three branches starting
  // at 120.
  d.larghezza = ultimo + std::max(kMargineDestro, destra + kBordo);
  d.altezza = kAltezza;
  d.nome = std::move(nome);
  d.elementi.push_back(Linea{{primo, kAlto}, {ultimo, kAlto}, Tratto::Filo});
  d.elementi.push_back(Linea{{primo, kBasso}, {ultimo, kBasso}, Tratto::Filo});
  std::string parole;
  // Collects the words for the description; empty texts are skipped so that no separator stands
  // alone.
  const auto aggiungi = [&](const std::string& t) {
    if (t.empty()) return;
    if (!parole.empty()) parole.append("; ");
    parole.append(t);
  };
  for (std::size_t i = 0; i < rami.size(); ++i) {
    const Ramo& r = rami[i];
    const double x = primo + kDistanza * static_cast<double>(i);
    const bool conSorgente = r.sorgente != Sorgente::Nessuna;
    const bool conResistenza = !r.resistenzaTesto.empty();
    // With a source: the resistor above it; alone, the resistor in the middle.
    const double ra = conSorgente ? 75 : 125;
    // With a source the resistor spans 75 to 125 and the circle 170 to 210, leaving a gap for the
    // current's arrow. Alone it spans 125 to 175, centred between the wires at 50 and 250.
    const double rb = ra + 50;
    const double sc = 190;  // the source's centre
    // The lower end of what is drawn so far. It stays on the top wire when there is no resistor,
    // so the next piece always joins without a gap.
    double y = kAlto;
    if (conResistenza) {
      d.elementi.push_back(Linea{{x, y}, {x, ra}, Tratto::Filo});
      Resistenza(d, x, ra, rb);
      d.elementi.push_back(
          Testo{{x - kDaResistenza, (ra + rb) / 2 + 5}, r.resistenzaTesto, Ancora::Fine, kCorpo, false});
      y = rb;
    }
    switch (r.sorgente) {
      case Sorgente::Tensione:
      case Sorgente::Corrente:
        // The circle is not filled, so the wire stops at its rim and resumes below it; a single
        // line would show through.
        d.elementi.push_back(Linea{{x, y}, {x, sc - kRaggio}, Tratto::Filo});
        d.elementi.push_back(Cerchio{{x, sc}, kRaggio, Tratto::Filo, false});
        d.elementi.push_back(Linea{{x, sc + kRaggio}, {x, kBasso}, Tratto::Filo});
        if (r.sorgente == Sorgente::Tensione) {
          d.elementi.push_back(Testo{{x, sc - 5}, "+", Ancora::Centro, 15, true});
          d.elementi.push_back(Testo{{x, sc + 15}, "\u2212", Ancora::Centro, 15, true});
        } else {
          // A current source's arrow points up whatever correnteSu says, as that flag only turns
          // the arrow beside the branch.
          d.elementi.push_back(Freccia{{x, sc + 13}, {x, sc - 13}, Tratto::Filo});
        }
        break;
      case Sorgente::Corto:
      // A short circuit and a missing source are the same plain wire; only the label written below
      // tells them apart.
      case Sorgente::Nessuna: d.elementi.push_back(Linea{{x, y}, {x, kBasso}, Tratto::Filo}); break;
    }
    if (conSorgente)
      d.elementi.push_back(Testo{{x - kDaSorgente, sc + 5},
                                 r.sorgenteTesto,
                                 Ancora::Fine,
                                 kCorpo,
                                 r.sorgente != Sorgente::Corto});
    if (!r.correnteTesto.empty()) {
      // Beside the wire under the resistor, or beside a lone resistor.
      const double a = conSorgente ? 134 : 132;
      // Under a source the arrow spans 134 to 162, inside the gap from 125 to 170. Beside a lone
      // resistor it spans 132 to 168, and its x + 16 clears the rectangle's edge at x + 9.
      const double b = conSorgente ? 162 : 168;
      d.elementi.push_back(r.correnteSu ? Freccia{{x + 16, b}, {x + 16, a}, Tratto::Corrente}
                                        : Freccia{{x + 16, a}, {x + 16, b}, Tratto::Corrente});
      d.elementi.push_back(
          Testo{{x + kCorrenteDestra, (a + b) / 2 + 5}, r.correnteTesto, Ancora::Inizio, kCorpo, false});
    }
    // Dots mark the junctions on inner branches only, because the end branches meet the wires at
    // corners. Three branches give one pair of dots, two give none.
    if (i > 0 && i + 1 < rami.size()) {
      d.elementi.push_back(Cerchio{{x, kAlto}, 3.5, Tratto::Filo, true});
      d.elementi.push_back(Cerchio{{x, kBasso}, 3.5, Tratto::Filo, true});
    }
    aggiungi(r.sorgenteTesto);
    aggiungi(r.resistenzaTesto);
    aggiungi(r.correnteTesto);
  }
  // The load's voltage: the top wire over the bottom one.
  d.elementi.push_back(Testo{{ultimo + 12, kAlto - 8}, "+", Ancora::Inizio, 15, true});
  d.elementi.push_back(Testo{{ultimo + 12, kBasso + 20}, "\u2212", Ancora::Inizio, 15, true});
  d.elementi.push_back(
      Testo{{ultimo + kTensioneDestra, kAlto - 12}, std::string(tensione), Ancora::Inizio, kCorpo, true});
  aggiungi(std::string(tensione));
  // Reads d.nome because the parameter nome has been moved from by now.
  d.descrizione = d.nome + ": " + parole + ".";
  return d;
}

// The branch currents and their E3 come from the Thévenin solution, while the mesh drawing takes
// Ia, Ib and E3 from the mesh solution.
Disegno SchemaCircuito(const Metodi& m, bool maglie, std::string_view separatore,
                       const Lingua& lingua) {
  const Testi t{lingua, separatore};
  const Soluzione& s = m.thevenin;
  // An empty text makes Schema leave out the branch arrow, so the mesh drawing shows only its
  // loops.
  const auto corrente = [&](std::string_view simbolo, double x) {
    return maglie ? std::string() : Uguale(simbolo, t.Valore(x), "A");
  };
  const Ramo r1{Sorgente::Tensione, Uguale("E1", t.Valore(m.E1), "V"),
                Uguale("R1", t.Valore(m.R1), "\u03A9"), corrente("I1", s.I1), true};
  const Ramo r2{Sorgente::Tensione, Uguale("E2", t.Valore(m.E2), "V"),
                Uguale("R2", t.Valore(m.R2), "\u03A9"), corrente("I2", s.I2), true};
  const Ramo r3{
      Sorgente::Nessuna, {}, Uguale("R3", t.Valore(m.R3), "\u03A9"), corrente("I3", s.I3), false};
  if (!maglie)
    return Schema({r1, r2, r3}, Uguale("E3", t.Valore(s.E3), "V"),
                  t.Tr(DA_TRADURRE("Metodi", "Il circuito, con le correnti dei rami")));
  const std::vector<Ramo> rami = {r1, r2, r3};
  Disegno d =
      Schema(rami, Uguale("E3", t.Valore(m.maglie.E3), "V"),
             t.Tr(DA_TRADURRE("Metodi", "Il circuito, con le correnti di maglia in senso orario")));
  // Must be computed from the very list given to Schema, or the loops would drift from the meshes
  // when a long label moves the first branch.
  const double primo = Primo(rami);
  // At 85 of the 230 between branches the loop covers 53 to 117, leaving the right part of the
  // mesh to the next branch's labels. The height 150 is midway between the wires.
  Maglia(d, {primo + 85, 150}, Uguale("Ia", t.Valore(m.maglie.Ia), "A"));
  Maglia(d, {primo + kDistanza + 85, 150}, Uguale("Ib", t.Valore(m.maglie.Ib), "A"));
  return d;
}

// The active branch takes Ig and the shorted one Io, so the two swap places between I1 and I2 when
// primo changes. Both arrows stay up, and a reversed current shows as a negative value.
Disegno SchemaParziale(const Metodi& m, bool primo, std::string_view separatore,
                       const Lingua& lingua) {
  const Testi t{lingua, separatore};
  const Parziale& p = primo ? m.sovrapposizione.primo : m.sovrapposizione.secondo;
  // One prime marks the quantities due to E1 and two those due to E2; source and resistor labels
  // carry none, as their values do not change.
  const std::string_view apice = primo ? "\u2032" : "\u2033";
  const auto simbolo = [&](std::string_view s) { return std::string(s).append(apice); };
  Ramo r1{primo ? Sorgente::Tensione : Sorgente::Corto,
          primo ? Uguale("E1", t.Valore(m.E1), "V")
                : t.Tr(DA_TRADURRE("Metodi", "E1 in cortocircuito")),
          Uguale("R1", t.Valore(m.R1), "\u03A9"),
          Uguale(simbolo("I1"), t.Valore(primo ? p.Ig : p.Io), "A"), true};
  Ramo r2{primo ? Sorgente::Corto : Sorgente::Tensione,
          primo ? t.Tr(DA_TRADURRE("Metodi", "E2 in cortocircuito"))
                : Uguale("E2", t.Valore(m.E2), "V"),
          Uguale("R2", t.Valore(m.R2), "\u03A9"),
          Uguale(simbolo("I2"), t.Valore(primo ? p.Io : p.Ig), "A"), true};
  Ramo r3{Sorgente::Nessuna,
          {},
          Uguale("R3", t.Valore(m.R3), "\u03A9"),
          Uguale(simbolo("I3"), t.Valore(p.I3), "A"),
          false};
  return Schema({r1, r2, r3}, Uguale(simbolo("E3"), t.Valore(p.E3), "V"),
                primo ? t.Tr(DA_TRADURRE("Metodi", "Circuito con E1 solo, E2 in cortocircuito"))
                      : t.Tr(DA_TRADURRE("Metodi", "Circuito con E2 solo, E1 in cortocircuito")));
}

Disegno SchemaThevenin(const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi t{lingua, separatore};
  const Soluzione& s = m.thevenin;
  // No current text here: in a single loop the source's current is the load's I3, already shown on
  // the other branch.
  Ramo equivalente{Sorgente::Tensione,
                   Uguale("Ve", t.Valore(s.Ve), "V"),
                   Uguale("Re", t.Valore(s.Re), "\u03A9"),
                   {},
                   true};
  Ramo carico{Sorgente::Nessuna,
              {},
              Uguale("R3", t.Valore(m.R3), "\u03A9"),
              Uguale("I3", t.Valore(s.I3), "A"),
              false};
  return Schema(
      {equivalente, carico}, Uguale("E3", t.Valore(s.E3), "V"),
      t.Tr(DA_TRADURRE("Metodi", "Generatore equivalente di Th\u00E9venin sul carico R3")));
}

Disegno SchemaNorton(const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi t{lingua, separatore};
  const Norton& n = m.norton;
  // Source and resistor are separate branches so that they stand in parallel; in one Ramo they
  // would be drawn in series.
  Ramo generatore{Sorgente::Corrente, Uguale("In", t.Valore(n.In), "A"), {}, {}, true};
  // As the middle branch of three it receives the junction dots. The false has no effect, since
  // without a current text there is no arrow.
  Ramo resistenza{Sorgente::Nessuna, {}, Uguale("Rn", t.Valore(n.Rn), "\u03A9"), {}, false};
  Ramo carico{Sorgente::Nessuna,
              {},
              Uguale("R3", t.Valore(m.R3), "\u03A9"),
              Uguale("I3", t.Valore(n.I3), "A"),
              false};
  return Schema({generatore, resistenza, carico}, Uguale("E3", t.Valore(n.E3), "V"),
                t.Tr(DA_TRADURRE("Metodi", "Generatore equivalente di Norton sul carico R3")));
}

}  // namespace ambivolta::lezione
