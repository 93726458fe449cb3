#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambivolta {

// Hundredths of x: x * 100 as one double product, then rounded to the
// nearest integer with ties to even (12.5 -> 12, 87.5 -> 88, -0.5 -> 0).
// Empty when the result leaves the signed 32-bit range, that is when the
// product is NaN, at least 2147483647.5, or below -2147483648.5: the display
// limit, -21474836.48 to 21474836.47 in shown values.
std::optional<std::int32_t> Centesimi(double x) noexcept;

// The text of k hundredths: "-" when negative, the whole part without leading
// zeros, then, only when k is no multiple of 100, the separator, the tenths
// digit, and the hundredths digit unless it is 0. 238 -> "2.38",
// -1071 -> "-10.71", 10 -> "0.1", 10000 -> "100", 0 -> "0".
// The separator is the locale's, as a string; it may be longer than one
// character.
std::string TestoCentesimi(std::int32_t k, std::string_view separatore);

// The value text of x, or nothing beyond the display limit.
std::optional<std::string> TestoValore(double x, std::string_view separatore);

// The same text written over testo, whose storage is reused; false, with
// testo left empty, beyond the display limit.
bool ScriviValore(double x, std::string_view separatore, std::string& testo);

// What a box shows for a quantity without a value text: the overload mark
// of a multimeter.
inline constexpr std::string_view kFuoriScala = "OL";

// Ends of the display limit, in hundredths.
inline constexpr std::int32_t kCentesimiMin = INT32_MIN;
inline constexpr std::int32_t kCentesimiMax = INT32_MAX;

}  // namespace ambivolta
