#pragma once

#include <cstdint>

namespace ambivolta {

// KeyAscii of a typed character, the same for every toolkit: its UTF-16
// code as a signed 16-bit integer, U+8000 and up as negative values ("é"
// 233, U+FF15 "５" -235). A character beyond the 16-bit range (an emoji,
// two UTF-16 units) or a lone surrogate has kFuoriIntervallo, which no
// filter passes.

// U+FFFD, the replacement character, that is -3.
inline constexpr std::int16_t kFuoriIntervallo = static_cast<std::int16_t>(0xFFFD);

// The code of one character, a Unicode code point.
std::int16_t CodiceCarattere(char32_t carattere) noexcept;

}  // namespace ambivolta
