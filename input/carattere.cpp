#include "input/carattere.h"

namespace ambivolta {

std::int16_t CodiceCarattere(char32_t carattere) noexcept {
  // Beyond the 16-bit range, or half of a surrogate pair: no character of it.
  if (carattere > 0xFFFF || (carattere >= 0xD800 && carattere <= 0xDFFF)) return kFuoriIntervallo;
  // U+8000 and up wrap to negative values, as C++20 defines.
  return static_cast<std::int16_t>(carattere);
}

}  // namespace ambivolta
