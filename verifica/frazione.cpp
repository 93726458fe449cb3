#include "verifica/frazione.h"

#include <cmath>
#include <limits>

#include "model/testo_valore.h"

namespace ambivolta::verifica {

Frazione FrazioneRidotta(std::int64_t n, std::int64_t d) noexcept;
Frazione FrazioneRidotta(std::int64_t n, std::int64_t d) noexcept { return Frazione(n, d); }

namespace {

// Products of two 64-bit numbers, and sums of two such products, fit.
__extension__ typedef __int128 Largo;
__extension__ typedef unsigned __int128 LargoSenzaSegno;

constexpr Largo kMax64 = std::numeric_limits<std::int64_t>::max();

LargoSenzaSegno Modulo(Largo x) {
  return x < 0 ? 0 - static_cast<LargoSenzaSegno>(x) : static_cast<LargoSenzaSegno>(x);
}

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
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Largo g = static_cast<Largo>(Mcd(Modulo(n), static_cast<LargoSenzaSegno>(d)));
  n /= g;
  d /= g;
  if (n > kMax64 || n < -kMax64 || d > kMax64) return std::nullopt;
  return FrazioneRidotta(static_cast<std::int64_t>(n), static_cast<std::int64_t>(d));
}

// The formula's reader: one pass from left to right over the text.
class Lettore {
 public:
  Lettore(std::string_view testo, std::span<const Noto> noti) : t_(testo), noti_(noti) {}

  std::optional<Frazione> Tutto() {
    std::optional<Frazione> x = Espressione();
    Spazi();
    if (i_ != t_.size()) return std::nullopt;
    return x;
  }

 private:
  void Spazi() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Prendi(char c) {
    Spazi();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  static bool Lettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool Cifra(char c) { return c >= '0' && c <= '9'; }

  // The depth of brackets is bounded, so that no text runs the stack out.
  static constexpr int kProfonditaMax = 64;

  using Operazione = std::optional<Frazione> (*)(const Frazione&, const Frazione&) noexcept;
  struct Operatore {
    char segno;
    Operazione fai;
  };
  static constexpr Operatore kSomme[] = {{'+', Somma}, {'-', Differenza}};
  static constexpr Operatore kProdotti[] = {{'*', Prodotto}, {'/', Quoziente}};

  // Operands of the next level joined by the operators of this one, from
  // left to right.
  std::optional<Frazione> Livello(std::optional<Frazione> (Lettore::*operando)(),
                                  std::span<const Operatore> operatori) {
    std::optional<Frazione> x = (this->*operando)();
    while (x) {
      const Operatore* o = nullptr;
      for (const Operatore& c : operatori)
        if (!o && Prendi(c.segno)) o = &c;
      if (!o) break;
      const std::optional<Frazione> y = (this->*operando)();
      x = y ? o->fai(*x, *y) : std::nullopt;
    }
    return x;
  }

  std::optional<Frazione> Espressione() { return Livello(&Lettore::Termine, kSomme); }
  std::optional<Frazione> Termine() { return Livello(&Lettore::Fattore, kProdotti); }

  std::optional<Frazione> Fattore() {
    if (++profondita_ > kProfonditaMax) return std::nullopt;
    std::optional<Frazione> x = Primo();
    --profondita_;
    return x;
  }

  std::optional<Frazione> Primo() {
    if (Prendi('-')) {
      const std::optional<Frazione> x = Fattore();
      return x ? Differenza(Frazione::Centesimi(0), *x) : std::nullopt;
    }
    if (Prendi('+')) return Fattore();
    if (Prendi('(')) {
      std::optional<Frazione> x = Espressione();
      return Prendi(')') ? x : std::nullopt;
    }
    Spazi();
    const std::size_t inizio = i_;
    if (i_ < t_.size() && Lettera(t_[i_])) {
      while (i_ < t_.size() && (Lettera(t_[i_]) || Cifra(t_[i_]))) ++i_;
      const std::string_view nome = t_.substr(inizio, i_ - inizio);
      for (const Noto& n : noti_)
        if (n.simbolo == nome) return n.valore;
      return std::nullopt;
    }
    // A number: digits, then the point and digits; at most 18 digits in all.
    std::int64_t cifre = 0;
    std::int64_t scala = 1;
    int quante = 0;
    bool punto = false;
    while (i_ < t_.size() && (Cifra(t_[i_]) || (t_[i_] == '.' && !punto))) {
      if (t_[i_] == '.') {
        punto = true;
      } else {
        if (++quante > 18) return std::nullopt;
        cifre = cifre * 10 + (t_[i_] - '0');
        if (punto) scala *= 10;
      }
      ++i_;
    }
    if (quante == 0) return std::nullopt;
    return Frazione::Di(cifre, scala);
  }

  std::string_view t_;
  std::span<const Noto> noti_;
  std::size_t i_ = 0;
  int profondita_ = 0;
};

}  // namespace

std::optional<Frazione> Frazione::Di(std::int64_t n, std::int64_t d) noexcept {
  return Riduci(n, d);
}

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
    const double y = std::nearbyint(x * scala);
    // Beyond 2^53 a double holds no more digits than its whole part.
    if (std::fabs(y) >= 9007199254740992.0) return std::nullopt;
    // Both exact, and the quotient correctly rounded: the nearest double to
    // the decimal y / 10^posti.
    if (y / scala == x)
      return Frazione::Di(static_cast<std::int64_t>(y), static_cast<std::int64_t>(scala));
  }
  return std::nullopt;
}

std::optional<std::int32_t> CentesimiMezzoSu(const Frazione& f) noexcept {
  // |k| = floor(|n| * 100 / d + 1/2) = (200 |n| + d) / (2 d).
  const LargoSenzaSegno n = Modulo(f.Numeratore());
  const LargoSenzaSegno d = static_cast<LargoSenzaSegno>(f.Denominatore());
  const LargoSenzaSegno k = (200 * n + d) / (2 * d);
  const Largo con = f.Numeratore() < 0 ? -static_cast<Largo>(k) : static_cast<Largo>(k);
  if (con > kCentesimiMax || con < kCentesimiMin) return std::nullopt;
  return static_cast<std::int32_t>(con);
}

std::optional<Frazione> Calcola(std::string_view espressione, std::span<const Noto> noti) {
  return Lettore(espressione, noti).Tutto();
}

}  // namespace ambivolta::verifica
