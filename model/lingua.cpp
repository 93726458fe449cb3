/*
 * Supplies the language that leaves each text unchanged, and the step that puts values into a
 * text.
 */
#include "model/lingua.h"

namespace ambivolta {

namespace {

class LinguaItaliana : public Lingua {
 public:
  std::string Traduci(std::string_view, std::string_view testo) const override {
    return std::string(testo);
  }
};

}  // namespace

const Lingua& Italiano() noexcept {
  static const LinguaItaliana italiano;
  return italiano;
}

std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori) {
  std::string testo;
  for (std::size_t i = 0; i < modello.size(); ++i) {
    const char c = modello[i];
    // Turns the next character into an index: '1' gives 0, '9' gives 8. Anything below '1' wraps
    // to a huge value, so "%0" fails the size test and stays as text.
    const std::size_t n =
        i + 1 < modello.size() ? static_cast<std::size_t>(modello[i + 1] - '1') : 9;
    if (c == '%' && n < valori.size()) {
      testo.append(valori.begin()[n]);
      ++i;
    } else {
      testo.push_back(c);
    }
  }
  return testo;
}

}  // namespace ambivolta
