#include "verifica/valutazione.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "model/testo_valore.h"
#include "verifica/passi.h"

namespace ambivolta::verifica {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x rounded to hundredths as the window writes it, NaN beyond the limit.
double AlCentesimo(double x) {
  const std::optional<std::int32_t> k = Centesimi(x);
  return k ? static_cast<double>(*k) / 100 : kNaN;
}

// The window's hundredths of x, taken at the display limit beyond it.
std::int32_t CentesimiAlLimite(double x) {
  if (const std::optional<std::int32_t> k = Centesimi(x)) return *k;
  if (std::isnan(x)) return 0;
  return x > 0 ? kCentesimiMax : kCentesimiMin;
}

int Segno(std::int64_t k) { return (k > 0) - (k < 0); }

}  // namespace

Soluzione PassiArrotondati(const Valori& v) {
  Soluzione s{};
  for (std::size_t i = 0; i < kCampiPassi.size(); ++i)
    s.*kCampiPassi[i] = AlCentesimo(RisolviPasso(i, v.E1, v.E2, v.R1, v.R2, v.R3, s));
  return s;
}

std::array<Giuste, 7> RisposteGiuste(const Valori& v, const Soluzione& s) {
  const Soluzione a = PassiArrotondati(v);
  std::array<Giuste, 7> giuste{};
  for (std::size_t i = 0; i < giuste.size(); ++i) {
    Giuste& g = giuste[i];
    g.simbolo = Passi()[i].simbolo;
    g.finestra = CentesimiAlLimite(ValoreDi(g.simbolo, v, s));
    const double arrotondata = ValoreDi(g.simbolo, v, a);
    const std::optional<std::int32_t> k = Centesimi(arrotondata);
    g.arrotondata = k.value_or(g.finestra);
    g.arrotondataGiusta = k.has_value() && Segno(*k) == Segno(g.finestra);
    std::int64_t basso = g.finestra;
    std::int64_t alto = g.finestra;
    if (g.arrotondataGiusta) {
      basso = std::min<std::int64_t>(basso, g.arrotondata);
      alto = std::max<std::int64_t>(alto, g.arrotondata);
    }
    g.minimo = basso * 10 - 5;
    g.massimo = alto * 10 + 5;
  }
  return giuste;
}

bool Giusta(const Giuste& g, double risposta) noexcept {
  // Both ends are exact in thousandths; the comparison is of the typed
  // double with the nearest doubles to the ends.
  return risposta >= static_cast<double>(g.minimo) / 1000 &&
         risposta <= static_cast<double>(g.massimo) / 1000;
}

std::string TestoMillesimi(std::int64_t k) {
  const bool negativo = k < 0;
  // Through unsigned, so that the magnitude of INT64_MIN fits.
  const std::uint64_t assoluto =
      negativo ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  std::string testo;
  if (negativo) testo.push_back('-');
  char cifre[24];
  testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, assoluto / 1000).ptr);
  std::uint64_t resto = assoluto % 1000;
  if (resto != 0) {
    testo.push_back('.');
    for (std::uint64_t peso = 100; resto != 0; peso /= 10) {
      testo.push_back(static_cast<char>('0' + resto / peso));
      resto %= peso;
    }
  }
  return testo;
}

}  // namespace ambivolta::verifica
