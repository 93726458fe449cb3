/*
 * Turns a solution's steps into intervals of accepted answers. Catena works the steps twice over
 * the same data, once exactly and once rounding at each step, and GiustePassi joins both results
 * with the window's value into one interval per step, which Giusta tests. The other functions
 * adapt a method's lines or the seven quantities to these two. Results are matched by position, so
 * the steps, the window's values and the fields must share one order.
 */
#include "verifica/valutazione.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/testo_valore.h"

namespace ambivolta::verifica {

namespace {

// The window's hundredths of x, taken at the display limit beyond it.
std::int32_t CentesimiAlLimite(double x) {
  // Centesimi gives nothing for a value it cannot hold, and the sign then picks the limit.
  if (const std::optional<std::int32_t> k = Centesimi(x)) return *k;
  if (std::isnan(x)) return 0;
  return x > 0 ? kCentesimiMax : kCentesimiMin;
}

int Segno(std::int64_t k) { return (k > 0) - (k < 0); }

}  // namespace

std::vector<std::optional<Frazione>> Catena(std::span<const Noto> dati,
                                            std::span<const Passo> passi, bool arrotonda) {
  std::vector<Noto> noti(dati.begin(), dati.end());
  std::vector<std::optional<Frazione>> valori;
  for (const Passo& p : passi) {
    // A step that uses one without a value has none itself (its name is
    // not known); a later step that does not use it is worked as ever.
    std::optional<Frazione> x = Calcola(Espressione(p), noti);
    // A rounded value beyond the limit counts as none, so the steps that use it have none either.
    if (x && arrotonda) {
      const std::optional<std::int32_t> k = CentesimiMezzoSu(*x);
      x = k ? std::optional(Frazione::Centesimi(*k)) : std::nullopt;
    }
    // Later steps find this result by its symbol, so passi must list a step before those that use
    // it.
    if (x) noti.push_back({p.simbolo, *x});
    valori.push_back(x);
  }
  return valori;
}

std::vector<Giuste> GiustePassi(std::span<const Noto> dati, std::span<const Passo> passi,
                                std::span<const double> finestra) {
  const std::vector<std::optional<Frazione>> esatti = Catena(dati, passi, false);
  const std::vector<std::optional<Frazione>> calcolati = Catena(dati, passi, true);
  std::vector<Giuste> giuste(passi.size());
  for (std::size_t i = 0; i < giuste.size(); ++i) {
    Giuste& g = giuste[i];
    g.simbolo = passi[i].simbolo;
    // A step with no window value given is taken as 0.
    g.finestra = CentesimiAlLimite(i < finestra.size() ? finestra[i] : 0);
    if (esatti[i]) g.esatta = CentesimiMezzoSu(*esatti[i]);
    if (calcolati[i]) g.calcolatrice = CentesimiMezzoSu(*calcolati[i]);
    g.esattaGiusta = g.esatta && Segno(*g.esatta) == Segno(g.finestra);
    g.calcolatriceGiusta = g.calcolatrice && Segno(*g.calcolatrice) == Segno(g.finestra);
    // Starts from the window's value, which is therefore inside the interval whatever the other
    // two are.
    std::int64_t basso = g.finestra;
    std::int64_t alto = g.finestra;
    for (const auto& [k, conta] :
         {std::pair{g.esatta, g.esattaGiusta}, std::pair{g.calcolatrice, g.calcolatriceGiusta}}) {
      // True only where k holds a value, so k can be read below.
      if (!conta) continue;
      basso = std::min<std::int64_t>(basso, *k);
      alto = std::max<std::int64_t>(alto, *k);
    }
    // From hundredths to thousandths, widened by half a hundredth: 1800 and 1801 give 17995 to
    // 18015.
    g.minimo = basso * 10 - 5;
    g.massimo = alto * 10 + 5;
  }
  return giuste;
}

std::vector<Noto> DatiDi(const Valori& v) {
  std::vector<Noto> dati;
  for (const std::string_view nome : {"E1", "E2", "R1", "R2", "R3"})
    if (const std::optional<Frazione> x = Decimale(ValoreDi(nome, v, Soluzione{})))
      dati.push_back({nome, *x});
  return dati;
}

std::vector<Giuste> RisposteGiuste(const Procedimento& s) {
  return GiustePassi(DatiDi(s.valori), s.passi, s.risultati);
}

std::vector<double> RigheArrotondate(const Procedimento& s) {
  const std::vector<std::optional<Frazione>> c = Catena(DatiDi(s.valori), s.passi, true);
  // Lines without a value keep this NaN.
  std::vector<double> righe(c.size(), std::numeric_limits<double>::quiet_NaN());
  for (std::size_t i = 0; i < c.size(); ++i)
    if (const std::optional<std::int32_t> k = c[i] ? CentesimiMezzoSu(*c[i]) : std::nullopt)
      righe[i] = *k / 100.0;
  return righe;
}

Soluzione PassiArrotondati(const Valori& v) {
  const std::vector<double> righe = RigheArrotondate(Svolgi(Metodo::Thevenin, v));
  Soluzione s{};
  // Relies on the Thévenin lines coming in the order of kCampiPassi, at least one for each field.
  for (std::size_t i = 0; i < kCampiPassi.size(); ++i) s.*kCampiPassi[i] = righe[i];
  return s;
}

std::array<Giuste, 7> RisposteGiuste(const Valori& v, const Soluzione& s) {
  std::array<double, 7> finestra{};
  for (std::size_t i = 0; i < finestra.size(); ++i) finestra[i] = s.*kCampiPassi[i];
  const std::vector<Giuste> g = GiustePassi(DatiDi(v), Passi(), finestra);
  std::array<Giuste, 7> giuste{};
  // The array has seven places, so Passi() must not give more steps than that.
  std::copy(g.begin(), g.end(), giuste.begin());
  return giuste;
}

// NaN fails both comparisons, so it is refused without a test of its own.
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
    // Stops as soon as nothing remains, which leaves out trailing zeros: 50 writes 0, then 5, and
    // ends as ".05".
    for (std::uint64_t peso = 100; resto != 0; peso /= 10) {
      testo.push_back(static_cast<char>('0' + resto / peso));
      resto %= peso;
    }
  }
  return testo;
}

}  // namespace ambivolta::verifica
