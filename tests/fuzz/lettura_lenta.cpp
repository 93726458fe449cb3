/*
 * Judges a decimal reading without rounding anything itself. ScansioneLenta reduces the text to a
 * sign, significant digits and a power of ten; ErroreDiArrotondamento takes that result with a
 * double and checks that the number lies between the midpoints on either side of it. Confronta
 * does each comparison on whole numbers of any size.
 */
#include "lettura_lenta.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "naturale.h"

namespace ambivolta::prova {

NumeroLetto ScansioneLenta(std::string_view testo, std::string_view separatore) {
  NumeroLetto numero;
  std::size_t i = testo.find_first_not_of(" \t\r\n");
  if (i == std::string_view::npos) return numero;
  if (testo[i] == '+' || testo[i] == '-') {
    numero.negativo = testo[i] == '-';
    ++i;
  }
  const bool altro = !separatore.empty() && separatore != ".";
  std::string tutte;
  bool separato = false;
  long long decimali = 0;
  while (i < testo.size()) {
    const char c = testo[i];
    // Digits are tested before the separator, so a separator that begins with a digit is never
    // recognised.
    if (c >= '0' && c <= '9') {
      tutte.push_back(c);
      if (separato) ++decimali;
      ++i;
    } else if (separato) {
      // A second separator ends the number: "1.2.3" reads as 1.2.
      break;
    } else if (altro && testo.substr(i, separatore.size()) == separatore) {
      separato = true;
      i += separatore.size();
    } else if (c == '.') {
      separato = true;
      ++i;
    } else {
      break;
    }
  }
  numero.cifre = !tutte.empty();
  numero.esponente = -decimali;
  const std::size_t primaNonZero = tutte.find_first_not_of('0');
  if (primaNonZero == std::string::npos) return numero;  // zero, or no digit
  const std::size_t ultimaNonZero = tutte.find_last_not_of('0');
  // "01.500" collects 01500 with three decimals; the two trailing zeros raise the exponent from -3
  // to -1, leaving 15 * 10^-1.
  numero.esponente += static_cast<long long>(tutte.size() - 1 - ultimaNonZero);
  numero.significative = tutte.substr(primaNonZero, ultimaNonZero + 1 - primaNonZero);
  return numero;
}

namespace {

Naturale Intero(const std::string& cifre) {
  Naturale n;
  for (const char c : cifre) n.MoltiplicaESomma(10, static_cast<std::uint32_t>(c - '0'));
  return n;
}

// Sign of s * 10^e - b * 2^t, all in whole numbers.
int Confronta(const Naturale& s, long long e, std::uint64_t b, long long t) {
  // A negative power moves to the other side as a positive one, which keeps both sides whole.
  // Comparing 15 * 10^-1 with 3 * 2^-1 becomes 15 * 2 against 3 * 10, which are equal.
  Naturale decimale = s;
  Naturale binario(b);
  Naturale& per10 = e >= 0 ? decimale : binario;
  const auto e10 = static_cast<std::size_t>(e >= 0 ? e : -e);
  per10.PerPotenzaDi5(e10);
  per10.PerPotenzaDi2(e10);
  if (t >= 0) {
    binario.PerPotenzaDi2(static_cast<std::size_t>(t));
  } else {
    decimale.PerPotenzaDi2(static_cast<std::size_t>(-t));
  }
  return Confronta(decimale, binario);
}

}  // namespace

std::string ErroreDiArrotondamento(const NumeroLetto& numero, double d) {
  if (numero.significative.empty()) {
    return d == 0 ? "" : "the number is zero";
  }
  const Naturale s = Intero(numero.significative);
  const long long e = numero.esponente;
  if (d == 0) {
    // Up to half the smallest subnormal, which ties to the even 0.
    return Confronta(s, e, 1, -1075) <= 0 ? "" : "nonzero number read as 0";
  }
  if (std::isinf(d)) {
    // (2^54 - 1) * 2^970 is the midpoint between the largest finite double and 2^1024; a tie there
    // counts as infinity.
    return Confronta(s, e, (std::uint64_t{1} << 54) - 1, 970) >= 0
               ? ""
               : "number below the overflow threshold read as infinity";
  }
  const auto bits = std::bit_cast<std::uint64_t>(d);
  // No mask for the sign bit: this relies on d being nonnegative.
  const auto esponente = static_cast<long long>(bits >> 52);
  const std::uint64_t frazione = bits & ((std::uint64_t{1} << 52) - 1);
  // d = m * 2^q
  const std::uint64_t m = esponente == 0 ? frazione : frazione | (std::uint64_t{1} << 52);
  const long long q = esponente == 0 ? -1074 : esponente - 1075;
  const bool pari = m % 2 == 0;

  // The midpoint above d is (m + 1/2) * 2^q, written as (2m + 1) * 2^(q-1) to stay whole. Below a
  // power of two it is (m - 1/4) * 2^q, except at exponent 1, where the subnormals beneath have
  // the same spacing.
  const int sopra = Confronta(s, e, 2 * m + 1, q - 1);
  // At the bottom of a binade the double below is half as far away.
  const int sotto = frazione == 0 && esponente > 1 ? Confronta(s, e, 4 * m - 1, q - 2)
                                                   : Confronta(s, e, 2 * m - 1, q - 1);
  // A number exactly on a midpoint belongs to d only when m is even.
  if (sopra > 0 || (sopra == 0 && !pari)) return "the double above is nearer";
  if (sotto < 0 || (sotto == 0 && !pari)) return "the double below is nearer";
  return "";
}

}  // namespace ambivolta::prova
