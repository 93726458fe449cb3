/*
 * Works decimal formulas exactly, as fractions held in 64 bits and computed in 128. Every fraction
 * is built through Riduci, which alone decides whether a result exists, so lowest terms and a
 * positive denominator hold throughout. Calcola hands the text to the reader Valuta with Esatto as
 * its number type, and a missing result then travels through the remaining operations as a value.
 * Decimale and CentesimiMezzoSu are the way in from doubles and the way out to hundredths.
 */
#include "verifica/frazione.h"


#include <cmath>
#include <limits>

#include "model/testo_valore.h"
#include "verifica/formula.h"

namespace ambivolta::verifica {

// The friend declaration in the class is not found by a call with plain integers, so Riduci needs
// this one. It stays outside the unnamed namespace, where it would name a different function
// without access to the constructor.
Frazione FrazioneRidotta(std::int64_t n, std::int64_t d) noexcept;
Frazione FrazioneRidotta(std::int64_t n, std::int64_t d) noexcept { return Frazione(n, d); }

namespace {

// Products of two 64-bit numbers, and sums of two such products, fit.
__extension__ typedef __int128 Largo;
__extension__ typedef unsigned __int128 LargoSenzaSegno;

// The range is symmetric: the lowest 64-bit value is refused as a numerator, so any numerator can
// change sign without overflow.
constexpr Largo kMax64 = std::numeric_limits<std::int64_t>::max();

// The negation is done unsigned, where it is defined even for the lowest Largo.
LargoSenzaSegno Modulo(Largo x) {
  return x < 0 ? 0 - static_cast<LargoSenzaSegno>(x) : static_cast<LargoSenzaSegno>(x);
}

// Euclid's algorithm. With a = 0 it returns b, so zero over any denominator reduces to 0/1.
LargoSenzaSegno Mcd(LargoSenzaSegno a, LargoSenzaSegno b) {
  while (b != 0) {
    const LargoSenzaSegno r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// n / d in lowest terms, when both then fit in 64 bits.
std::optional<Frazione> Riduci(Largo n, Largo d) {
  if (d == 0) return std::nullopt;
  // A quotient by a negative fraction arrives with a negative denominator; the sign moves to the
  // numerator.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Largo g = static_cast<Largo>(Mcd(Modulo(n), static_cast<LargoSenzaSegno>(d)));
  n /= g;
  d /= g;
  // Checked after the reduction, so a wide intermediate product is accepted when its lowest terms
  // fit.
  if (n > kMax64 || n < -kMax64 || d > kMax64) return std::nullopt;
  return FrazioneRidotta(static_cast<std::int64_t>(n), static_cast<std::int64_t>(d));
}

// A fraction or none, for the formula's reader (formula.h): each operation
// on none, or without an exact result, gives none.
class Esatto {
 public:
  // The reader writes its zero as T(0), which needs this constructor.
  explicit Esatto(int n) : f_(Frazione::Di(n, 1)) {}
  explicit Esatto(std::optional<Frazione> f) : f_(f) {}
  const std::optional<Frazione>& Valore() const { return f_; }

  friend Esatto operator+(const Esatto& a, const Esatto& b) { return Fai(a, b, Somma); }
  friend Esatto operator-(const Esatto& a, const Esatto& b) { return Fai(a, b, Differenza); }
  friend Esatto operator*(const Esatto& a, const Esatto& b) { return Fai(a, b, Prodotto); }
  friend Esatto operator/(const Esatto& a, const Esatto& b) { return Fai(a, b, Quoziente); }
  friend Esatto operator-(const Esatto& a) { return Esatto(0) - a; }
  // None on either side compares as false, so an absolute value of none stays none.
  friend bool operator<(const Esatto& a, const Esatto& b) {
    return a.f_ && b.f_ && Differenza(*a.f_, *b.f_).value_or(*b.f_).Segno() < 0;
  }

 private:
  using Operazione = std::optional<Frazione> (*)(const Frazione&, const Frazione&) noexcept;
  static Esatto Fai(const Esatto& a, const Esatto& b, Operazione fai) {
    return Esatto(a.f_ && b.f_ ? fai(*a.f_, *b.f_) : std::nullopt);
  }
  std::optional<Frazione> f_;
};

}  // namespace

std::optional<Frazione> Frazione::Di(std::int64_t n, std::int64_t d) noexcept {
  return Riduci(n, d);
}

// Di cannot give none here: the denominator is 100 and the numerator has only 32 bits.
Frazione Frazione::Centesimi(std::int32_t k) noexcept { return *Di(k, 100); }

std::optional<Frazione> Somma(const Frazione& a, const Frazione& b) noexcept {
  return Riduci(Largo{a.Numeratore()} * b.Denominatore() + Largo{b.Numeratore()} * a.Denominatore(),
                Largo{a.Denominatore()} * b.Denominatore());
}

std::optional<Frazione> Differenza(const Frazione& a, const Frazione& b) noexcept {
  return Riduci(Largo{a.Numeratore()} * b.Denominatore() - Largo{b.Numeratore()} * a.Denominatore(),
                Largo{a.Denominatore()} * b.Denominatore());
}

std::optional<Frazione> Prodotto(const Frazione& a, const Frazione& b) noexcept {
  return Riduci(Largo{a.Numeratore()} * b.Numeratore(), Largo{a.Denominatore()} * b.Denominatore());
}

std::optional<Frazione> Quoziente(const Frazione& a, const Frazione& b) noexcept {
  return Riduci(Largo{a.Numeratore()} * b.Denominatore(), Largo{a.Denominatore()} * b.Numeratore());
}

std::optional<Frazione> Decimale(double x) noexcept {
  if (!std::isfinite(x)) return std::nullopt;
  double scala = 1;
  for (int posti = 0; posti <= 9; ++posti, scala *= 10) {
    // The product may be rounded; the division below decides whether y is the right decimal. For
    // 18.005 the first match is 18005 / 1000, reduced to 3601/200.
    const double y = std::nearbyint(x * scala);
    // Beyond 2^53 a double holds no more digits than its whole part.
    if (std::fabs(y) >= 9007199254740992.0) return std::nullopt;
    // Both exact, and the quotient correctly rounded: the nearest double to
    // the decimal y / 10^posti.
    if (y / scala == x)
      return Frazione::Di(static_cast<std::int64_t>(y), static_cast<std::int64_t>(scala));
  }
  // Reached by a value such as the double nearest 1/3, which nine places do not reproduce.
  return std::nullopt;
}

std::optional<std::int32_t> CentesimiMezzoSu(const Frazione& f) noexcept {
  // |k| = floor(|n| * 100 / d + 1/2) = (200 |n| + d) / (2 d).
  const LargoSenzaSegno n = Modulo(f.Numeratore());
  const LargoSenzaSegno d = static_cast<LargoSenzaSegno>(f.Denominatore());
  // Working on the magnitude makes the truncating division a floor, and the sign put back
  // afterwards sends ties away from zero: -9/8 gives (1800 + 8) / 16 = 113, then -113.
  const LargoSenzaSegno k = (200 * n + d) / (2 * d);
  const Largo con = f.Numeratore() < 0 ? -static_cast<Largo>(k) : static_cast<Largo>(k);
  if (con > kCentesimiMax || con < kCentesimiMin) return std::nullopt;
  return static_cast<std::int32_t>(con);
}

std::optional<Frazione> Calcola(std::string_view espressione, std::span<const Noto> noti) {
  const auto simbolo = [&](std::string_view nome) -> std::optional<Esatto> {
    // If a name occurs twice in noti, the first one counts.
    for (const Noto& n : noti)
      if (n.simbolo == nome) return Esatto(n.valore);
    return std::nullopt;
  };
  const auto numero = [](std::int64_t cifre, std::int64_t scala) {
    return std::optional<Esatto>(Esatto(Frazione::Di(cifre, scala)));
  };
  const std::optional<Esatto> x = Valuta<Esatto>(espressione, simbolo, numero);
  // Two levels of none meet here: x is empty when the text does not parse or a name is unknown,
  // while a zero divisor leaves x present with an empty fraction inside.
  return x ? x->Valore() : std::nullopt;
}

}  // namespace ambivolta::verifica
