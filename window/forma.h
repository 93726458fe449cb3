#pragma once

// The window Form1 as data, for every toolkit that shows it: each control
// with its kind, name, parent, rectangle, caption, font, colours, picture and
// focus stop; the thirteen wires of the schematic; the explanation text; the
// Tab order; and what each control tells a screen reader. Standard library
// only. The texts are Italian, each marked for translation where it stands
// (DA_TRADURRE, context Form1); a toolkit shows them through Tradotto. Positions and sizes are in
// twips, 15 to a pixel at 96 dots per inch.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/calcola.h"
#include "model/lingua.h"

namespace ambivolta::forma {

// Left, Top, Width, Height of a control's outer edge, border included, in
// twips from the top-left corner of its parent's client area.
struct Rettangolo {
  int sinistra;
  int alto;
  int larghezza;
  int altezza;
  friend constexpr bool operator==(const Rettangolo&, const Rettangolo&) = default;
};

// A twip length to whole pixels at 96 dots per inch, to the nearest (no
// length in whole twips lies exactly half-way).
constexpr int Pixel(int twip) noexcept { return twip >= 0 ? (twip + 7) / 15 : -((-twip + 7) / 15); }

// RGB, 0xRRGGBB.
using Colore = std::uint32_t;

inline constexpr Colore kGrigio = 0xE0E0E0;         // window, panels, grey labels
inline constexpr Colore kRosa = 0xFFC0C0;           // discs, E3 panel, pink labels
inline constexpr Colore kNero = 0x000000;           // flat borders of panels and boxes
inline constexpr Colore kFondoImmagine = 0xDCDCDC;  // behind the drawing of the pictures
// The one light scheme: the window-text colour (wires, disc outlines,
// captions, box texts), the window-background colour (inside of the value
// boxes and of Tx), and the greyed text of the four display boxes: 7.0:1 on
// white, 3.0:1 from the black of the input boxes, as on the desktop.
inline constexpr Colore kTesto = 0x000000;
inline constexpr Colore kFondoCasella = 0xFFFFFF;
inline constexpr Colore kTestoDisabilitato = 0x595959;

enum class Genere {
  Pannello,          // child window of Form1: background, border, picture, children
  Disco,             // filled circle inscribed in its box, outlined in kTesto
  Etichetta,         // one line of caption on a fill the colour behind it
  CasellaIngresso,   // value box, enabled and editable
  CasellaRisultato,  // value box, disabled: no focus, no input, greyed text
  TastoPasso,        // "+" or "-" step button, caption centred
  Tasto,             // the explanation button Bt
  TestoMultiriga,    // the explanation box Tx
};

enum class Bordo {
  Nessuno,
  Piatto,     // a black line one pixel wide along the inside of the outer edge
  Incassato,  // the toolkit's ordinary sunken border of a text box
  Rilievo,    // the toolkit's ordinary raised look of a push button
};

enum class Figura { Nessuna, Resistenza, FrecciaSu, FrecciaGiu };

// A font: the face ("" for the toolkit's default user-interface font, at
// its default size), the size in points, bold or regular. Never italic,
// underlined or struck out.
struct Carattere {
  std::string_view famiglia;
  int punti;
  bool grassetto;
  friend constexpr bool operator==(const Carattere&, const Carattere&) = default;
};

inline constexpr Carattere kEtichette{"Arial", 18, true};
inline constexpr Carattere kCaselle{"Arial", 12, true};
inline constexpr Carattere kSistema{"", 0, false};

struct Controllo {
  std::string_view nome;  // "Picture1", "TxE1", "BtR3m" ...
  Genere genere;
  std::string_view genitore;  // "Form1" or the panel that holds it
  Rettangolo twip;
  std::string_view testo;              // caption, or the text it holds when built
  std::optional<Carattere> carattere;  // none for panels and discs
  std::optional<Colore> fondo;         // background or fill; none: the toolkit's
  Bordo bordo;
  Figura figura;  // drawn unscaled at the client area's top-left corner
  bool fermata;   // a Tab stop
  bool visibile;  // when built
  // What a screen reader calls it. A step button's begins with its caption
  // ("+ E1, aumenta di %p"), so that the name holds what the button shows.
  std::string_view nomeAccessibile;
  // What a screen reader says after the name. In both, "%p" stands for the
  // step of the buttons, "%f" for the lowest resistance, both written as
  // value texts (Riempi). Empty for the value boxes, whose description is
  // the explanation that each refresh writes; a step button's adds only
  // what its name lacks (the least value a resistance's "-" stops at), so
  // that a reader says nothing twice.
  std::string_view descrizioneAccessibile;
  // The quantity it belongs to: a panel and all it holds (disc, label, box,
  // step buttons) carry the Casella of the panel's box; Bt and Tx none.
  std::optional<Casella> quantita{};
  // A step button's direction: +1 for "+", -1 for "-"; 0 for the others.
  int verso = 0;
};

// The form itself.
inline constexpr std::string_view kNomeForm = "Form1";
inline constexpr std::string_view kTitolo = "Ambivolta";
inline constexpr int kLarghezzaForm = 15075;  // client area, twips
inline constexpr int kAltezzaForm = 8775;
inline constexpr Colore kFondoForm = kGrigio;
inline constexpr std::string_view kDescrizioneForm =
    DA_TRADURRE("Form1", "Due generatori reali in parallelo su un carico");

// The text every value box holds until the first refresh replaces it.
inline constexpr std::string_view kSegnaposto = "Text1";

// The height of Tx from start-up on; it is built 615 high.
inline constexpr int kAltezzaSpiegazione = 4455;

// Every control, back to front: a parent before its children, the panels
// Picture1 to Picture9, inside each panel the disc, the label, the boxes
// and the buttons; then Bt and, in front of all, Tx.
std::span<const Controllo> Controlli() noexcept;

// The control of that name, or none.
const Controllo* Trova(std::string_view nome) noexcept;

// The circle of a disc: the square inscribed in its declared box, its side
// the smaller side of the box, centred in it.
constexpr Rettangolo Cerchio(const Rettangolo& scatola) noexcept {
  const int d = scatola.larghezza < scatola.altezza ? scatola.larghezza : scatola.altezza;
  return {scatola.sinistra + (scatola.larghezza - d) / 2, scatola.alto + (scatola.altezza - d) / 2,
          d, d};
}

// One wire of the schematic: a straight segment, in twips from the top-left
// corner of Form1's client area, solid, kSpessoreFilo pixels wide, in
// kTesto, behind every panel.
struct Filo {
  std::string_view nome;  // "Line1" ... "Line13"
  int x1, y1, x2, y2;
};

inline constexpr int kSpessoreFilo = 2;  // pixels

std::span<const Filo> Fili() noexcept;

// The 26 focus stops in the order in which Tab visits them (Shift+Tab
// backward, after the last the first again); a hidden Tx is skipped. The
// first holds the focus when the window first shows.
std::span<const std::string_view> OrdineFuoco() noexcept;

// The same stops, as positions in Controlli().
std::span<const std::size_t> PosizioniFuoco() noexcept;

// The text of Tx when built: 22 lines, each followed by CR LF, UTF-8.
std::string_view TestoSpiegazione() noexcept;

// An accessible name or description with "%p" and "%f" written out as value
// texts with the given decimal separator.
std::string Riempi(std::string_view descrizione, std::string_view separatore);

// The description of a panel that holds a display box: the box takes no
// focus, so the panel, which does, opens with the value the box shows.
// "Valore: 4,76. Corrente nel carico ...", in the given language (the
// description already in it).
std::string ConValore(std::string_view valore, std::string_view descrizione,
                      const Lingua& lingua = Italiano());

// A text of the description (a caption, an accessible name or description,
// the explanation text, kDescrizioneForm) in the given language.
std::string Tradotto(std::string_view testo, const Lingua& lingua);

}  // namespace ambivolta::forma
