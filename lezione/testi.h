#pragma once

// What every text of the lesson is composed with: the language, where each
// Italian piece (DA_TRADURRE("Metodi", ...)) is looked up, and the
// separator, with which each value is written as the window writes it.
// Standard library only.

#include <string>
#include <string_view>

#include "model/lingua.h"

namespace ambivolta::lezione {

inline constexpr std::string_view kContestoMetodi = "Metodi";

struct Testi {
  const Lingua& lingua;
  std::string_view separatore;

  // The Italian text in the lesson's language.
  std::string Tr(std::string_view italiano) const;
  // The value text of x (hundredths, the separator), or the overload mark
  // beyond the display limit.
  std::string Valore(double x) const;
};

}  // namespace ambivolta::lezione
