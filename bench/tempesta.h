#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ambivolta {

// A storm of key presses into an input box that starts with the text
// "100": blocks of Backspaces that empty the box, one to seven digits (the
// first not 0) and Enter, then Enters up to the wanted count. A digit string
// without a leading zero and below 21474836 is its own value text, so after
// each Enter the box shows exactly the digits of its block, in any locale;
// a plain QLineEdit, where Enter changes nothing, shows the same.
struct TempestaTasti {
  enum class Tasto { Cifra, Backspace, Invio };
  struct Pressione {
    Tasto tasto;
    char cifra;          // '0' to '9' for Tasto::Cifra
    std::string atteso;  // for Tasto::Invio: the whole text of the box after it
  };
  std::vector<Pressione> pressioni;
};

TempestaTasti CreaTempestaTasti(std::size_t pressioni);

}  // namespace ambivolta
