#pragma once

#include <string_view>

namespace ambivolta {

// Reads a parameter from the text of an input box:
//   1. blanks (space, tab, CR, LF) at the start are skipped;
//   2. an optional sign, "-" negative, "+" nothing;
//   3. digits with at most one decimal separator among them: the point, or
//      the given separator (the locale's, as a string, matched whole when
//      longer than one character), whichever comes first;
//   4. the first character that cannot continue this ends the number, and
//      everything from there on is ignored: a second separator of either
//      kind among them.
// So every value text reads back as its shown value with the separator it
// was written with, and a text with the point reads the same under every
// separator. With "." as the separator only the point counts ("2,5" reads
// 2). An empty separator is the point alone.
// No digit read gives 0. Otherwise the double nearest to the decimal read;
// beyond the double range plus or minus infinity, below the smallest
// subnormal 0 with its sign. Linear in the length of the text, of any length.
double LeggiNumero(std::string_view testo, std::string_view separatore) noexcept;

}  // namespace ambivolta
