/*
 * Builds a repeatable series of key presses from a fixed seed, tracking the box's text so that
 * each Enter carries the text expected after it.
 */
#include "tempesta.h"

#include <cstdint>

namespace ambivolta {

TempestaTasti CreaTempestaTasti(std::size_t n) {
  TempestaTasti t;
  t.pressioni.reserve(n);
  std::string testo = "100";
  std::uint32_t seme = 12345;
  auto caso = [&seme](std::uint32_t quanti) {
    seme = seme * 1664525u + 1013904223u;  // the LCG of Numerical Recipes
    // Taken from the high bits, as the low bits of such a generator repeat quickly.
    return (seme >> 16) % quanti;
  };
  for (;;) {
    const std::size_t cifre = 1 + caso(7);
    // A block is added only whole: replacing "100" by 3 digits takes 3 + 3 + 1 = 7 presses.
    if (n - t.pressioni.size() < testo.size() + cifre + 1) break;
    for (std::size_t i = 0; i < testo.size(); ++i)
      t.pressioni.push_back({TempestaTasti::Tasto::Backspace, 0, {}});
    testo.clear();
    for (std::size_t i = 0; i < cifre; ++i) {
      const char c = static_cast<char>('0' + (i == 0 ? 1 + caso(9) : caso(10)));
      testo += c;
      t.pressioni.push_back({TempestaTasti::Tasto::Cifra, c, {}});
    }
    t.pressioni.push_back({TempestaTasti::Tasto::Invio, 0, testo});
  }
  while (t.pressioni.size() < n) t.pressioni.push_back({TempestaTasti::Tasto::Invio, 0, testo});
  return t;
}

}  // namespace ambivolta
