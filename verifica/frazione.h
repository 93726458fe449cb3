#pragma once

// Exact arithmetic for a student's steps: the numbers a student works with
// are decimals with few digits (the five values, the earlier answers to the
// hundredth), so every step of a formula can be worked as an exact fraction,
// with no binary rounding, and rounded to hundredths as the school rounds
// (half up, a tie away from zero). Standard library only.
//
// How data flows: a value of the circuit (a double) becomes the decimal it
// stands for (Decimale); a formula as the sheet writes it, "(E1 - E2) /
// (R1 + R2)", is worked over the known values by name (Calcola); the result
// is rounded (CentesimiMezzoSu). Any step that has no exact result (a zero
// denominator, a number beyond the fraction's range, a name not known, a
// formula that does not parse) gives none, and so does every step after it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ambivolta::verifica {

// A fraction in lowest terms, the denominator positive; numerator and
// denominator within 64 bits. Made only by the functions below.
class Frazione {
 public:
  // n / d in lowest terms; none for d = 0.
  static std::optional<Frazione> Di(std::int64_t n, std::int64_t d) noexcept;
  // k hundredths.
  static Frazione Centesimi(std::int32_t k) noexcept;

  std::int64_t Numeratore() const noexcept { return n_; }
  std::int64_t Denominatore() const noexcept { return d_; }
  int Segno() const noexcept { return (n_ > 0) - (n_ < 0); }
  friend bool operator==(const Frazione&, const Frazione&) = default;

 private:
  Frazione(std::int64_t n, std::int64_t d) noexcept : n_(n), d_(d) {}
  // n / d already in lowest terms, d positive.
  friend Frazione FrazioneRidotta(std::int64_t n, std::int64_t d) noexcept;
  std::int64_t n_ = 0;
  std::int64_t d_ = 1;
};

// The four operations, exact; none when the result leaves the range (or, for
// the quotient, when the divisor is zero).
std::optional<Frazione> Somma(const Frazione& a, const Frazione& b) noexcept;
std::optional<Frazione> Differenza(const Frazione& a, const Frazione& b) noexcept;
std::optional<Frazione> Prodotto(const Frazione& a, const Frazione& b) noexcept;
std::optional<Frazione> Quoziente(const Frazione& a, const Frazione& b) noexcept;

// The decimal a double stands for: the one with the fewest places, at most
// nine, whose nearest double is x (0.1 -> 1/10, 18.005 -> 3601/200); none
// for NaN, an infinity, or a double no such decimal rounds to.
std::optional<Frazione> Decimale(double x) noexcept;

// f to hundredths as the school rounds: when the third decimal is 5 or more
// the second goes up, a negative value away from zero (18.005 -> 1801,
// -1.125 -> -113, 1.124999 -> 112); none beyond the display limit.
std::optional<std::int32_t> CentesimiMezzoSu(const Frazione& f) noexcept;

// A value known by its name, for a formula.
struct Noto {
  std::string_view simbolo;  // "E1", "Ie"
  Frazione valore;
};

// The expression worked exactly over the known values: numbers written with
// the point, names of known values, + - * /, a sign before a term, and
// brackets, with blanks anywhere between them. None for an expression that
// does not parse, a name not in noti, or a step without an exact result.
std::optional<Frazione> Calcola(std::string_view espressione, std::span<const Noto> noti);

}  // namespace ambivolta::verifica
