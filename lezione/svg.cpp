/*
 * Writes a drawing as SVG text by appending to a single string. DisegnoSvg opens the root and its
 * descriptive elements, then visits each primitive with one Svg object, whose call operators write
 * one element per kind, in list order, so later ones paint over earlier ones. Coordinates go
 * through Numero and the drawing's texts through AggiungiTestoXml.
 */
#include "lezione/svg.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "verifica/xml.h"

namespace ambivolta::lezione {

namespace {

using verifica::AggiungiTestoXml;

// A coordinate to a tenth: "12", "12.5", "-0.3".
void Numero(std::string& s, double x) {
  // llround has no defined result for an infinity or a NaN, so these become 0.
  if (!std::isfinite(x)) x = 0;
  // Rounding comes before the sign test: 12.46 gives 125 and "12.5", while -0.04 gives 0 and "0",
  // not "-0".
  long long decimi = std::llround(x * 10);
  if (decimi < 0) {
    // The sign is written apart because -3 / 10 is 0 in integers, which would turn -0.3 into 0.3.
    s.push_back('-');
    decimi = -decimi;
  }
  char cifre[24];
  // to_chars ignores the locale and adds no terminator, so the returned pointer marks the end; 24
  // characters hold any long long.
  s.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, decimi / 10).ptr);
  if (decimi % 10 != 0) {
    s.push_back('.');
    s.push_back(static_cast<char>('0' + decimi % 10));
  }
}

// The views point at string literals, so a Stile may be copied and kept freely.
struct Stile {
  std::string_view classe;
  std::string_view colore;
  std::string_view larghezza;
  std::string_view tratteggio;
};

Stile StileDi(Tratto t) {
  switch (t) {
    case Tratto::Filo: return {"filo", "#000000", "2", ""};
    case Tratto::Sottile: return {"sottile", "#b0b0b0", "1", ""};
    case Tratto::Asse: return {"asse", "#000000", "1.5", ""};
    case Tratto::Curva: return {"curva", "#0b4f9c", "2.5", ""};
    case Tratto::Secondo: return {"secondo", "#8a4b00", "2.5", "7 4"};
    case Tratto::Evidenza: return {"evidenza", "#b00020", "1.5", "5 3"};
    case Tratto::Corrente: return {"corrente", "#b00020", "1.5", ""};
  }
  // Reached only by a value outside the enumeration, drawn as a plain wire.
  return {"filo", "#000000", "2", ""};
}

struct Svg {
  std::string s;

  void Attributo(std::string_view nome, double x) {
    s.append(" ").append(nome).append("=\"");
    Numero(s, x);
    s.push_back('"');
  }
  void Attributo(std::string_view nome, std::string_view testo) {
    s.append(" ").append(nome).append("=\"");
    AggiungiTestoXml(s, testo);
    s.push_back('"');
  }
  // The parameter's type is qualified because this method's name hides it inside the struct.
  void Tratto(lezione::Tratto t, bool pieno) {
    const Stile st = StileDi(t);
    Attributo("class", st.classe);
    Attributo("stroke", st.colore);
    Attributo("stroke-width", st.larghezza);
    if (!st.tratteggio.empty()) Attributo("stroke-dasharray", st.tratteggio);
    // "none" has to be written out: the root sets a black fill, which an open shape would
    // otherwise inherit.
    Attributo("fill", pieno ? st.colore : std::string_view("none"));
  }
  void Punti(const std::vector<Punto>& punti) {
    s.append(" points=\"");
    for (std::size_t i = 0; i < punti.size(); ++i) {
      if (i > 0) s.push_back(' ');
      Numero(s, punti[i].x);
      s.push_back(',');
      Numero(s, punti[i].y);
    }
    s.push_back('"');
  }

  void operator()(const Linea& l) {
    s.append("<line");
    Attributo("x1", l.da.x);
    Attributo("y1", l.da.y);
    Attributo("x2", l.a.x);
    Attributo("y2", l.a.y);
    Tratto(l.tratto, false);
    s.append("/>\n");
  }
  void operator()(const Polilinea& p) {
    s.append(p.chiusa ? "<polygon" : "<polyline");
    Punti(p.punti);
    // Closed outlines stay unfilled too, so a resistor is an empty rectangle.
    Tratto(p.tratto, false);
    s.append(" stroke-linejoin=\"round\"/>\n");
  }
  void operator()(const Cerchio& c) {
    s.append("<circle");
    Attributo("cx", c.centro.x);
    Attributo("cy", c.centro.y);
    Attributo("r", c.raggio);
    Tratto(c.tratto, c.pieno);
    s.append("/>\n");
  }
  void operator()(const Testo& t) {
    s.append("<text");
    Attributo("x", t.punto.x);
    Attributo("y", t.punto.y);
    Attributo("font-size", t.corpo);
    if (t.grassetto) s.append(" font-weight=\"bold\"");
    switch (t.ancora) {
      // SVG anchors text at its start by default, so nothing is written.
      case Ancora::Inizio: break;
      case Ancora::Centro: s.append(" text-anchor=\"middle\""); break;
      case Ancora::Fine: s.append(" text-anchor=\"end\""); break;
    }
    s.append(">");
    AggiungiTestoXml(s, t.testo);
    s.append("</text>\n");
  }
  void operator()(const Freccia& f) {
    const Punta p = PuntaDi(f);
    // The group carries class and stroke for both shaft and head, so a style sheet restyles them
    // together.
    s.append("<g");
    Tratto(f.tratto, false);
    s.append("><line");
    Attributo("x1", f.da.x);
    Attributo("y1", f.da.y);
    // The shaft ends at the middle of the head's base, so a thick line does not blunt the tip.
    Attributo("x2", (p.sinistra.x + p.destra.x) / 2);
    Attributo("y2", (p.sinistra.y + p.destra.y) / 2);
    s.append("/><polygon");
    Punti({p.punta, p.sinistra, p.destra});
    // Overrides the group's "none" to make the head solid; its outline is kept undashed even when
    // the shaft is dashed.
    Attributo("fill", StileDi(f.tratto).colore);
    s.append(" stroke-dasharray=\"none\"/></g>\n");
  }
};

}  // namespace

std::string DisegnoSvg(const Disegno& disegno) {
  Svg svg;
  std::string& s = svg.s;
  s.append("<svg xmlns=\"http://www.w3.org/2000/svg\"");
  svg.Attributo("width", disegno.larghezza);
  svg.Attributo("height", disegno.altezza);
  s.append(" viewBox=\"0 0 ");
  Numero(s, disegno.larghezza);
  s.push_back(' ');
  Numero(s, disegno.altezza);
  s.append("\" class=\"disegno\" role=\"img\"");
  svg.Attributo("aria-label", disegno.nome);
  s.append(" font-family=\"sans-serif\" fill=\"#000000\">\n<title>");
  AggiungiTestoXml(s, disegno.nome);
  s.append("</title>\n<desc>");
  AggiungiTestoXml(s, disegno.descrizione);
  s.append("</desc>\n");
  // svg is passed as an lvalue, so every visit appends to the same string that s refers to.
  for (const Elemento& e : disegno.elementi) std::visit(svg, e);
  s.append("</svg>\n");
  return s;
}

}  // namespace ambivolta::lezione
