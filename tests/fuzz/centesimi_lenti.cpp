/*
 * Rounds x * 100 by taking the product's bits apart, so that after the multiplication only integer
 * shifts, masks and comparisons decide the result.
 */
#include "centesimi_lenti.h"

#include <bit>

namespace ambivolta::prova {

std::optional<std::int64_t> CentesimiLenti(double x) {
  const double prodotto = x * 100;
  const auto bits = std::bit_cast<std::uint64_t>(prodotto);
  const bool negativo = (bits >> 63) != 0;
  const auto esponente = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t frazione = bits & ((std::uint64_t{1} << 52) - 1);
  if (esponente == 0x7FF) return std::nullopt;  // NaN or infinity
  // prodotto = +-m * 2^q
  const std::uint64_t m = esponente == 0 ? frazione : frazione | (std::uint64_t{1} << 52);
  const int q = esponente == 0 ? -1074 : esponente - 1075;

  std::uint64_t intero = 0;
  if (q >= 0) {
    if (q >= 10) return std::nullopt;  // m >= 2^52, so m * 2^q >= 2^62
    intero = m << q;
  } else if (q > -54) {
    const int s = -q;
    intero = m >> s;
    const std::uint64_t resto = m & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t meta = std::uint64_t{1} << (s - 1);
    // For x = 0.125 the product 12.5 gives s = 49, intero 12 and a tie; 12 is even and stays,
    // while 13.5 goes to 14.
    if (resto > meta || (resto == meta && intero % 2 == 1)) ++intero;
  }
  // else: m < 2^53 <= 2^(-q-1), below one half, so 0.
  const auto valore = static_cast<std::int64_t>(intero);
  return negativo ? -valore : valore;
}

}  // namespace ambivolta::prova
