/*
 * Builds the drawing by appending to one string in paint order, since SVG lets what is written
 * later cover what came before. The caller's nine texts are keyed by their position in
 * kOrdineAggiornamento, which both the accessible name and the value boxes use to find them.
 * Positions go through forma::Pixel, and the writer counts in half pixels, so that centres and
 * thin strokes can fall between whole ones. The overload taking Valori only prepares the nine
 * texts and hands them to the other.
 */
#include "verifica/schema_svg.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/caselle.h"
#include "model/testo_valore.h"
#include "verifica/documento.h"
#include "verifica/figure_png.h"
#include "verifica/xml.h"
#include "window/forma.h"

namespace ambivolta::verifica {

namespace {

// A picture of the schematic: the PNG as a data address, and its size from
// the PNG's header.
struct Figura {
  std::string indirizzo;
  int larghezza = 0;
  int altezza = 0;
};

// Needs at least 24 bytes, as the span is not checked: after the signature and the first chunk's
// length and type, a PNG holds width at byte 16 and height at byte 20, both big-endian.
Figura DaPng(std::span<const std::uint8_t> png) {
  const auto intero = [&](std::size_t i) {
    return static_cast<int>((std::uint32_t{png[i]} << 24) | (std::uint32_t{png[i + 1]} << 16) |
                            (std::uint32_t{png[i + 2]} << 8) | std::uint32_t{png[i + 3]});
  };
  return {"data:image/png;base64," + Base64(png), intero(16), intero(20)};
}

const Figura* FiguraDi(forma::Figura f) {
  // Encoded once, at the first call, and kept for the program's life, so the returned pointers
  // stay valid.
  static const Figura resistenza = DaPng(figure::kPng_resistenza);
  static const Figura su = DaPng(figure::kPng_freccia_su);
  static const Figura giu = DaPng(figure::kPng_freccia_giu);
  switch (f) {
    case forma::Figura::Nessuna: return nullptr;
    case forma::Figura::Resistenza: return &resistenza;
    case forma::Figura::FrecciaSu: return &su;
    case forma::Figura::FrecciaGiu: return &giu;
  }
  return nullptr;
}

void Intero(std::string& s, long long n) {
  // A long long takes at most 20 characters with its sign, so to_chars cannot run out of room.
  char cifre[24];
  s.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr);
}

// A length of mezzi half pixels: "12" or "12.5".
void Mezzi(std::string& s, long long mezzi) {
  // The sign goes first because integer division would lose it: -1 / 2 is 0, yet -1 must read
  // "-0.5".
  if (mezzi < 0) {
    s.push_back('-');
    mezzi = -mezzi;
  }
  Intero(s, mezzi / 2);
  if (mezzi % 2 != 0) s.append(".5");
}

void Colore(std::string& s, forma::Colore c) {
  static constexpr char kCifre[] = "0123456789abcdef";
  s.push_back('#');
  // Six hex digits from the highest of the low 24 bits down: 0x1A2B3C gives "#1a2b3c".
  for (int i = 20; i >= 0; i -= 4) s.push_back(kCifre[(c >> i) & 0xF]);
}

// The document under construction, and its attributes written one by one.
struct Svg {
  std::string s;

  // Leaves the start tag open for attributes; the caller must end it with "/>" or ">".
  void Apri(std::string_view tag) { s.append("<").append(tag); }
  void Mezzi(std::string_view nome, long long mezzi) {
    s.append(" ").append(nome).append("=\"");
    // Qualified because the member of the same name hides the free function here; the same holds
    // for Colore.
    verifica::Mezzi(s, mezzi);
    s.push_back('"');
  }
  void Px(std::string_view nome, long long px) { Mezzi(nome, 2 * px); }
  void Colore(std::string_view nome, forma::Colore c) {
    s.append(" ").append(nome).append("=\"");
    verifica::Colore(s, c);
    s.push_back('"');
  }
  void Testo(std::string_view nome, std::string_view valore) {
    s.append(" ").append(nome).append("=\"");
    AggiungiTestoXml(s, valore);
    s.push_back('"');
  }
  void Rettangolo(const forma::Rettangolo& r, forma::Colore fondo) {
    Apri("rect");
    Px("x", forma::Pixel(r.sinistra));
    Px("y", forma::Pixel(r.alto));
    Px("width", forma::Pixel(r.larghezza));
    Px("height", forma::Pixel(r.altezza));
    Colore("fill", fondo);
    s.append("/>");
  }
  // A flat border one pixel wide along the inside of the outer edge, as a
  // stroke along the middle of that pixel.
  void Cornice(const forma::Rettangolo& r, forma::Colore fondo, bool pieno) {
    Apri("rect");
    // A box at x 4 and 10 wide gets x 4.5 and width 9, so its stroke covers pixels 4 and 13, the
    // first and last of the box.
    Mezzi("x", 2 * forma::Pixel(r.sinistra) + 1);
    Mezzi("y", 2 * forma::Pixel(r.alto) + 1);
    Px("width", forma::Pixel(r.larghezza) - 1);
    Px("height", forma::Pixel(r.altezza) - 1);
    // Without a fill the content already drawn beneath stays visible, and fondo is ignored.
    if (pieno) Colore("fill", fondo);
    else s.append(" fill=\"none\"");
    Colore("stroke", forma::kNero);
    s.append(" stroke-width=\"1\"/>");
  }
  // A described font: its face and those that stand for it, its size in
  // pixels of 96 dots per inch.
  void Carattere(const forma::Carattere& c) {
    s.append(" font-family=\"");
    AggiungiTestoXml(s, c.famiglia);
    s.append(", &#39;Liberation Sans&#39;, Arimo, Helvetica, sans-serif\" font-size=\"");
    // A point is 4/3 of a pixel, hence 400/3 hundredths; the added 1 rounds to the nearest: 8
    // points give 3201 / 3 = 1067, that is 10.67 pixels.
    s.append(TestoCentesimi((c.punti * 400 + 1) / 3, "."));
    s.append(c.grassetto ? "\" font-weight=\"bold\"" : "\" font-weight=\"normal\"");
  }
  // Ends the start tag, so every attribute of the text must be written before it. Preserved space
  // keeps leading and repeated blanks.
  void Scritta(std::string_view testo) {
    s.append(" xml:space=\"preserve\">");
    AggiungiTestoXml(s, testo);
    s.append("</text>");
  }
};

std::string_view NomeGenere(forma::Genere g) {
  return g == forma::Genere::CasellaIngresso ? "ingresso" : "risultato";
}

}  // namespace

std::string NomeSchema(const std::array<std::string, 9>& caselle, const Lingua& lingua) {
  std::string nome = forma::Tradotto(forma::kDescrizioneForm, lingua);
  nome.append(":");
  // The index i runs over all the quantities to stay in step with caselle, while n counts only the
  // inputs written, so that the first follows a space and the others a comma.
  for (std::size_t i = 0, n = 0; i < kOrdineAggiornamento.size(); ++i) {
    if (!Ingresso(kOrdineAggiornamento[i])) continue;
    nome.append(n++ == 0 ? " " : ", ").append(ambivolta::Simbolo(kOrdineAggiornamento[i]));
    nome.append(" ").append(caselle[i]);
  }
  return nome;
}

std::string SchemaSvg(const std::array<std::string, 9>& caselle, const Lingua& lingua) {
  const int larghezza = forma::Pixel(forma::kLarghezzaForm);
  const int altezza = forma::Pixel(forma::kAltezzaForm);
  Svg d;
  d.s.reserve(12000);

  const std::string nome = NomeSchema(caselle, lingua);

  d.s.append("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"schema\" role=\"img\"");
  d.Testo("aria-label", nome);
  d.s.append(" viewBox=\"0 0 ");
  Intero(d.s, larghezza);
  d.s.append(" ");
  Intero(d.s, altezza);
  d.s.append("\"");
  d.Px("width", larghezza);
  d.Px("height", altezza);
  d.s.append(">");
  // The ground must come first, or it would cover everything else.
  d.Rettangolo({0, 0, forma::kLarghezzaForm, forma::kAltezzaForm}, forma::kFondoForm);
  for (const forma::Filo& f : forma::Fili()) {
    d.Apri("line");
    d.Px("x1", forma::Pixel(f.x1));
    d.Px("y1", forma::Pixel(f.y1));
    d.Px("x2", forma::Pixel(f.x2));
    d.Px("y2", forma::Pixel(f.y2));
    d.Colore("stroke", forma::kTesto);
    d.Px("stroke-width", forma::kSpessoreFilo);
    d.s.append(" stroke-linecap=\"round\"/>");
  }

  // Each panel's client area is an inner svg element, which cuts the
  // picture and the children it holds at its edge; the panel's border goes
  // over it when it is closed, before the next panel.
  const forma::Controllo* pannello = nullptr;
  // Does nothing when no panel is open, and clears the pointer so that a panel is not closed
  // twice. The border is written after the inner svg ends, hence in the form's coordinates.
  const auto chiudi = [&] {
    if (pannello == nullptr) return;
    d.s.append("</svg>");
    if (pannello->bordo == forma::Bordo::Piatto) d.Cornice(pannello->twip, forma::kNero, false);
    pannello = nullptr;
  };
  for (const forma::Controllo& c : forma::Controlli()) {
    using forma::Genere;
    // Skipped before the parent check, so a control left out does not close the open panel.
    if (c.genere == Genere::TastoPasso || c.genere == Genere::Tasto ||
        c.genere == Genere::TestoMultiriga)
      continue;
    // The first drawn control with another parent ends the panel, so a panel's children must
    // follow it directly in the list.
    if (pannello != nullptr && c.genitore != pannello->nome) chiudi();
    if (c.genere == Genere::Pannello) {
      const int bordo = c.bordo == forma::Bordo::Piatto ? 1 : 0;
      d.Rettangolo(c.twip, c.fondo.value_or(forma::kFondoForm));
      // The inner svg starts a new origin, so the children's positions are read from the client
      // area's corner. With a border, a panel 100 pixels wide gets a client area 98 wide, one
      // pixel in.
      d.Apri("svg");
      d.Px("x", forma::Pixel(c.twip.sinistra) + bordo);
      d.Px("y", forma::Pixel(c.twip.alto) + bordo);
      d.Px("width", forma::Pixel(c.twip.larghezza) - 2 * bordo);
      d.Px("height", forma::Pixel(c.twip.altezza) - 2 * bordo);
      d.s.append(">");
      if (const Figura* f = FiguraDi(c.figura)) {
        d.Apri("image");
        // A data address in base64: nothing in it to escape.
        d.s.append(" href=\"").append(f->indirizzo).append("\"");
        d.Px("width", f->larghezza);
        d.Px("height", f->altezza);
        d.s.append(" image-rendering=\"pixelated\"/>");
      }
      pannello = &c;
      continue;
    }
    switch (c.genere) {
      case Genere::Disco: {
        // The radius comes from the width alone, so the rectangle has to be square for the circle
        // to fill it.
        const forma::Rettangolo r = forma::Cerchio(c.twip);
        const int x = forma::Pixel(r.sinistra);
        const int y = forma::Pixel(r.alto);
        const int l = forma::Pixel(r.larghezza);
        const int a = forma::Pixel(r.altezza);
        d.Apri("circle");
        // The centre, x + l / 2, is 2x + l in half pixels, which keeps an odd width exact.
        d.Mezzi("cx", 2 * x + l);
        d.Mezzi("cy", 2 * y + a);
        // One pixel less than half the width, so the outer half of the two-pixel stroke stays
        // inside: a width of 40 gives radius 19 and outer edge 20.
        d.Mezzi("r", l - 2);
        d.Colore("fill", c.fondo.value_or(forma::kRosa));
        d.Colore("stroke", forma::kTesto);
        d.s.append(" stroke-width=\"2\"/>");
        break;
      }
      case Genere::Etichetta: {
        // A label without a ground of its own lets what lies behind it show through.
        if (c.fondo) d.Rettangolo(c.twip, *c.fondo);
        d.Apri("text");
        d.Px("x", forma::Pixel(c.twip.sinistra));
        d.Px("y", forma::Pixel(c.twip.alto));
        // Makes y the top of the text instead of its baseline, to match the label's upper edge.
        d.s.append(" dominant-baseline=\"text-before-edge\"");
        d.Colore("fill", forma::kTesto);
        if (c.carattere) d.Carattere(*c.carattere);
        d.Scritta(forma::Tradotto(c.testo, lingua));
        break;
      }
      case Genere::CasellaIngresso:
      case Genere::CasellaRisultato: {
        d.Cornice(c.twip, c.fondo.value_or(forma::kFondoCasella), true);
        std::size_t i = 0;
        while (i < kOrdineAggiornamento.size() && kOrdineAggiornamento[i] != c.quantita) ++i;
        // Inside the border, the box's margin of two pixels.
        d.Apri("text");
        d.Px("x", forma::Pixel(c.twip.sinistra) + 3);
        // The box's middle in half pixels: top 10 and height 21 give 41, written "20.5"; the
        // central baseline then centres the text on it.
        d.Mezzi("y", 2 * forma::Pixel(c.twip.alto) + forma::Pixel(c.twip.altezza));
        d.s.append(" dominant-baseline=\"central\"");
        d.Colore("fill", c.genere == Genere::CasellaRisultato ? forma::kTestoDisabilitato
                                                               : forma::kTesto);
        if (c.carattere) d.Carattere(*c.carattere);
        d.Testo("data-casella", c.nome);
        d.Testo("data-genere", NomeGenere(c.genere));
        // A quantity not found leaves i past the texts, and the box is written empty instead of
        // reading out of range.
        d.Scritta(i < caselle.size() ? std::string_view(caselle[i]) : std::string_view());
        break;
      }
      default:
        break;
    }
  }
  // The loop closes a panel only when another control follows, so the last one is closed here.
  chiudi();
  d.s.append("</svg>\n");
  // A member is not moved implicitly on return; without the move the whole text would be copied.
  return std::move(d.s);
}

std::string SchemaSvg(const Valori& valori, std::string_view separatore, const Lingua& lingua) {
  std::array<std::string, 9> caselle;
  // Filled in the same order in which the other overload looks the texts up.
  for (std::size_t i = 0; i < kOrdineAggiornamento.size(); ++i)
    caselle[i] = TestoCasella(kOrdineAggiornamento[i], valori, separatore);
  return SchemaSvg(caselle, lingua);
}

}  // namespace ambivolta::verifica
