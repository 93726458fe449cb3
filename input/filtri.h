#pragma once

#include <cstdint>

namespace ambivolta {

// Key filters of the input boxes. Each takes the character code of a key
// press and gives it back if it may reach the box, else 0 (key discarded).
//   both:     "0".."9" (48..57), Backspace 8, Enter 13, "%" 37, "&" 38,
//             "'" 39, "(" 40
//   FiltroE:  also "-" 45 (the electromotive forces may be negative)
// Compared as signed 16-bit values, so no code can fail.
std::int16_t FiltroE(std::int16_t KeyAscii) noexcept;
std::int16_t FiltroR(std::int16_t KeyAscii) noexcept;

}  // namespace ambivolta
