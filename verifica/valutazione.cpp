#include "verifica/valutazione.h"

#include <algorithm>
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

std::vector<double> RigheArrotondate(const Svolto& s) {
  std::vector<double> a(s.passi.size(), kNaN);
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = AlCentesimo(ValoreRiga(s, i, a));
  return a;
}

std::vector<Giuste> RisposteGiuste(const Svolto& s) {
  const std::vector<double> a = RigheArrotondate(s);
  std::vector<Giuste> giuste(s.passi.size());
  for (std::size_t i = 0; i < giuste.size(); ++i) {
    Giuste& g = giuste[i];
    g.simbolo = s.passi[i].simbolo;
    g.finestra = CentesimiAlLimite(s.risultati[i]);
    const std::optional<std::int32_t> k = Centesimi(a[i]);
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

Soluzione PassiArrotondati(const Valori& v) {
  const std::vector<double> a = RigheArrotondate(Svolgi(Metodo::Thevenin, v));
  Soluzione s{};
  for (std::size_t i = 0; i < kCampiPassi.size(); ++i) s.*kCampiPassi[i] = a[i];
  return s;
}

std::array<Giuste, 7> RisposteGiuste(const Valori& v, const Soluzione& s) {
  Svolto svolto = Svolgi(Metodo::Thevenin, v);
  for (std::size_t i = 0; i < kCampiPassi.size(); ++i) svolto.risultati[i] = s.*kCampiPassi[i];
  const std::vector<Giuste> tutte = RisposteGiuste(svolto);
  std::array<Giuste, 7> giuste{};
  std::copy(tutte.begin(), tutte.begin() + 7, giuste.begin());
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
