#pragma once

// The texts of the program are Italian, its own language, and stand in the
// code as they are, each marked with DA_TRADURRE where it stands. Qt
// Linguist's lupdate reads those marks (as QT_TRANSLATE_NOOP) into the
// catalogues of translations/; a toolkit hands its Lingua, built from the
// chosen catalogue, to whatever composes a text, which looks each piece up
// before putting it together. Standard library only.

#include <initializer_list>
#include <string>
#include <string_view>

// A text to translate, in a context of the catalogue. It stands for the
// text itself: the code keeps the Italian, the look-up happens where the
// text is shown (Lingua::Traduci, with the same context).
#define DA_TRADURRE(contesto, testo) testo

namespace ambivolta {

// The contexts of the catalogues: the window's own texts, and the
// explanations that each refresh writes into the boxes' tooltips.
inline constexpr std::string_view kContestoForm = "Form1";
inline constexpr std::string_view kContestoSpiegazione = "Spiegazione";

// One language of the user interface.
class Lingua {
 public:
  virtual ~Lingua() = default;
  // The translation of the Italian text in that context, UTF-8; the text
  // itself when the catalogue has none.
  virtual std::string Traduci(std::string_view contesto, std::string_view testo) const = 0;
};

// Italian, the program's own language: every text as it stands.
const Lingua& Italiano() noexcept;

// A text with "%1" ... "%9" replaced by the values, in order; any other "%"
// stays. A translation may move the markers about to suit its language.
std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori);

}  // namespace ambivolta
