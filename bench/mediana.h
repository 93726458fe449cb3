#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace ambivolta {

using Orologio = std::chrono::steady_clock;

inline double Secondi(Orologio::duration d) { return std::chrono::duration<double>(d).count(); }

// The middle sample (the mean of the two middle ones for an even count);
// 0 for no samples.
inline double Mediana(std::vector<double> campioni) {
  if (campioni.empty()) return 0;
  const auto meta = campioni.begin() + static_cast<std::ptrdiff_t>(campioni.size() / 2);
  std::nth_element(campioni.begin(), meta, campioni.end());
  if (campioni.size() % 2 == 1) return *meta;
  const double sopra = *meta;
  const double sotto = *std::max_element(campioni.begin(), meta);
  return (sotto + sopra) / 2;
}

}  // namespace ambivolta
