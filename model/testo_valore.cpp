#include "model/testo_valore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ambivolta {

std::optional<std::int32_t> Centesimi(double x) noexcept {
  const double p = x * 100;
  // The comparisons are false for NaN, so NaN ends here too. Both bounds are
  // exact doubles.
  if (!(p >= -2147483648.5 && p < 2147483647.5)) return std::nullopt;
  // Within that range floor is exact and p - f is exact, so the tie test
  // needs no rounding mode of the floating-point environment.
  double f = std::floor(p);
  const double resto = p - f;
  if (resto > 0.5 || (resto == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1;
  return static_cast<std::int32_t>(f);
}

namespace {

// Appends the text of k hundredths to testo. Every text below is built in
// place with it, so that none is moved or copied on its way out.
void ScriviCentesimi(std::int32_t k, std::string_view separatore, std::string& testo) {
  // Widened so that the magnitude of INT32_MIN fits.
  const std::int64_t assoluto = std::llabs(static_cast<std::int64_t>(k));
  const std::int64_t intero = assoluto / 100;
  const int resto = static_cast<int>(assoluto % 100);

  testo.reserve(12 + separatore.size());
  if (k < 0) testo.push_back('-');
  char cifre[24];
  const auto fine = std::to_chars(cifre, cifre + sizeof cifre, intero).ptr;
  testo.append(cifre, fine);
  if (resto != 0) {
    testo.append(separatore);
    testo.push_back(static_cast<char>('0' + resto / 10));
    if (resto % 10 != 0) testo.push_back(static_cast<char>('0' + resto % 10));
  }
}

}  // namespace

std::string TestoCentesimi(std::int32_t k, std::string_view separatore) {
  std::string testo;
  ScriviCentesimi(k, separatore, testo);
  return testo;
}

std::optional<std::string> TestoValore(double x, std::string_view separatore) {
  std::optional<std::string> testo;
  if (const auto k = Centesimi(x)) ScriviCentesimi(*k, separatore, testo.emplace());
  return testo;
}

bool ScriviValore(double x, std::string_view separatore, std::string& testo) {
  testo.clear();
  const auto k = Centesimi(x);
  if (k) ScriviCentesimi(*k, separatore, testo);
  return k.has_value();
}

}  // namespace ambivolta
