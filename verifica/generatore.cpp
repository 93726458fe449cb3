#include "verifica/generatore.h"

#include <cmath>
#include <limits>

#include "verifica/controllo.h"
#include "verifica/lettura.h"

namespace ambivolta::verifica {

namespace {

int Segno(double x) { return x < 0 ? -1 : 1; }

// A whole number from lo to hi, both included.
int Tra(std::mt19937_64& motore, int lo, int hi) {
  return lo + static_cast<int>(Intero(motore, static_cast<std::uint64_t>(hi - lo + 1)));
}

Forma EstraiForma(std::mt19937_64& motore, bool controcorrente) {
  Forma f;
  f.mezzoR1 = Intero(motore, 2) == 0;
  // With both electromotive forces positive, I3 always flows along its
  // arrow; the current against its arrow is that of the weaker generator,
  // which the stronger one charges: I1 when E1 < E2 (Ie < 0), I2 when
  // E1 > E2.
  const bool primo = Intero(motore, 2) == 0;
  f.segnoIe = primo ? -1 : 1;
  if (controcorrente) {
    f.segnoI1 = primo ? -1 : 1;
    f.segnoI2 = primo ? 1 : -1;
  }
  return f;
}

Valori Candidato(std::mt19937_64& motore, const Forma& forma) {
  Valori v;
  v.E1 = Tra(motore, kVoltMin, kVoltMax);
  v.E2 = Tra(motore, kVoltMin, kVoltMax);
  // The half ohm: an odd number of half ohms; the whole: an even one.
  const double mezzo = (2 * Tra(motore, kOhmMin / 2, (kOhmMax - 1) / 2) + 1) / 2.0;
  const double intero = Tra(motore, (kOhmMin + 1) / 2, kOhmMax / 2);
  v.R1 = forma.mezzoR1 ? mezzo : intero;
  v.R2 = forma.mezzoR1 ? intero : mezzo;
  v.R3 = Tra(motore, kCaricoMin, kCaricoMax);
  return v;
}

}  // namespace

std::uint64_t Intero(std::mt19937_64& motore, std::uint64_t n) {
  if (n == 0) return 0;  // an empty range has no value to give
  constexpr std::uint64_t kMassimo = std::numeric_limits<std::uint64_t>::max();
  // The largest multiple of n that the engine's 2^64 outputs hold whole.
  const std::uint64_t scarto = (kMassimo % n + 1) % n;
  const std::uint64_t limite = kMassimo - scarto;  // draws above it are drawn again
  for (;;) {
    const std::uint64_t x = motore();
    if (scarto == 0 || x <= limite) return x % n;
  }
}

Forma FormaDellaVerifica(std::uint64_t seme, bool controcorrente) {
  std::mt19937_64 motore(seme);
  return EstraiForma(motore, controcorrente);
}

Forma FormaDi(const Valori& v, const Soluzione& s) {
  Forma f;
  f.mezzoR1 = std::floor(v.R1) != v.R1;
  f.segnoIe = Segno(s.Ie);
  f.segnoI1 = Segno(s.I1);
  f.segnoI2 = Segno(s.I2);
  f.segnoI3 = Segno(s.I3);
  return f;
}

bool RisposteNeiLimiti(const Soluzione& s) {
  for (const double x : {s.Ie, s.Ve, s.Re, s.I3, s.E3, s.I1, s.I2}) {
    const double m = std::fabs(x);
    if (!(m >= kRispostaMin && m <= kRispostaMax)) return false;
  }
  return true;
}

Esito<std::vector<Fila>> Estrai(std::uint64_t seme, int file, bool controcorrente,
                                const Lingua& lingua) {
  using R = Esito<std::vector<Fila>>;
  if (file < kFileMin || file > kFileMax) return R::Male(MessaggioFile(lingua));
  std::mt19937_64 motore(seme);
  const Forma forma = EstraiForma(motore, controcorrente);
  std::vector<Fila> estratte;
  estratte.reserve(static_cast<std::size_t>(file));
  int tentativi = 0;
  while (static_cast<int>(estratte.size()) < file) {
    if (++tentativi > kTentativi)
      return R::Male(Tr(lingua, DA_TRADURRE("Verifica", "Non si trovano abbastanza circuiti "
                                                        "diversi per tante file: provare un altro seme.")));
    const Valori v = Candidato(motore, forma);
    const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
    if (!RisposteNeiLimiti(s) || FormaDi(v, s) != forma) continue;
    bool nuova = true;
    for (const Fila& f : estratte) nuova = nuova && !(f.valori == v);
    if (!nuova) continue;
    Fila fila;
    fila.lettera = static_cast<char>('A' + estratte.size());
    fila.valori = v;
    fila.soluzione = s;
    estratte.push_back(fila);
  }
  return R::Bene(std::move(estratte));
}

Esito<std::vector<Fila>> Genera(const Richiesta& richiesta, const Lingua& lingua) {
  using R = Esito<std::vector<Fila>>;
  R esito = Estrai(richiesta.seme, richiesta.file, richiesta.controcorrente, lingua);
  if (!esito) return esito;
  if (richiesta.valori.size() > static_cast<std::size_t>(richiesta.file))
    return R::Male(Tr(lingua, DA_TRADURRE("Verifica", "Ci sono valori per pi\u00F9 file di quante "
                                                      "ne ha la verifica.")));
  std::vector<Fila>& file = *esito.valore;
  for (std::size_t i = 0; i < richiesta.valori.size(); ++i) {
    if (!richiesta.valori[i]) continue;
    const Esito<Soluzione> controllo = Controlla(*richiesta.valori[i], file[i].lettera, lingua);
    if (!controllo) return R::Male(controllo.errore);
    file[i].valori = *richiesta.valori[i];
    file[i].soluzione = *controllo.valore;
    file[i].dellInsegnante = true;
  }
  return esito;
}

}  // namespace ambivolta::verifica
