#pragma once

#include <cstdint>
#include <optional>

namespace ambivolta::prova {

// The hundredths of x the slow way: the double product x * 100, taken apart
// into its mantissa and exponent, rounded to the nearest whole number with
// ties to even in integer arithmetic. Empty for a NaN or infinite product
// and for one of 2^62 or more in size, far beyond the display limit.
std::optional<std::int64_t> CentesimiLenti(double x);

}  // namespace ambivolta::prova
