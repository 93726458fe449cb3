#pragma once

#include <string_view>

namespace ambivolta {

// Reads a parameter from the text of an input box:
//   1. blanks (space, tab, CR, LF) at the start are skipped;
//   2. an optional sign, "-" negative, "+" nothing;
//   3. digits with at most one point among them; the point is the only
//      decimal separator, whatever the locale;
//   4. the first character that cannot continue this ends the number, and
//      everything from there on is ignored.
// No digit read gives 0. Otherwise the double nearest to the decimal read;
// beyond the double range plus or minus infinity, below the smallest
// subnormal 0 with its sign. Linear in the length of the text, of any length.
double LeggiNumero(std::string_view testo) noexcept;

}  // namespace ambivolta
