// What one refresh costs: the solution and the nine value texts, against the
// same nine numbers formatted by snprintf, and the two stages alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/calcola.h"
#include "model/circuito.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"

namespace {

using ambivolta::Circuito;

// A few circuits of the kind the window meets, taken in turn so that no
// single set of digits is measured.
const std::array<Circuito, 8> kCircuiti = {{
    {100, 100, 0, 2, 2, 20, 0, 0, 0},
    {100 + 0.1, 100, 0, 2, 2, 20, 0, 0, 0},
    {100, 50, 0, 2, 2, 20, 0, 0, 0},
    {-100, 100, 0, 2, 2, 20, 0, 0, 0},
    {100, 100, 0, 0.1, 0.1, 0.1, 0, 0, 0},
    {12.5, -3.7, 0, 4.7, 0.1, 1000, 0, 0, 0},
    {-230.4, 0, 0, 56, 33, 0.3, 0, 0, 0},
    {21474836, 100, 0, 2, 2, 20, 0, 0, 0},
}};

// The receiver keeps the nine texts, as a window's boxes would; after the
// first round each assignment reuses the string's storage.
void BM_CalcolaTesti(benchmark::State& state) {
  std::array<std::string, 9> testi;
  const ambivolta::Ricevitore ricevitore = [&testi](const ambivolta::Scrittura& s) {
    testi[static_cast<std::size_t>(s.casella)] = s.testo;
  };
  std::size_t i = 0;
  for (auto _ : state) {
    Circuito c = kCircuiti[i++ % kCircuiti.size()];
    benchmark::DoNotOptimize(ambivolta::Calcola(c, ".", ricevitore));
    benchmark::DoNotOptimize(testi.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalcolaTesti);

// The same solution, its nine numbers written by snprintf("%.2f").
void BM_RisolviSnprintf(benchmark::State& state) {
  char testi[9][32];
  std::size_t i = 0;
  for (auto _ : state) {
    const Circuito& c = kCircuiti[i++ % kCircuiti.size()];
    const ambivolta::Soluzione s = ambivolta::Risolvi(c.E1, c.E2, c.R1, c.R2, c.R3);
    const double valori[9] = {c.E1, c.E2, s.E3, c.R1, c.R2, c.R3, s.I1, s.I2, s.I3};
    for (std::size_t k = 0; k < 9; ++k)
      std::snprintf(testi[k], sizeof testi[k], "%.2f", valori[k]);
    benchmark::DoNotOptimize(testi);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RisolviSnprintf);

void BM_Risolvi(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Circuito& c = kCircuiti[i++ % kCircuiti.size()];
    benchmark::DoNotOptimize(ambivolta::Risolvi(c.E1, c.E2, c.R1, c.R2, c.R3));
  }
}
BENCHMARK(BM_Risolvi);

// One value text, over the nine quantities of the first circuits in turn.
void BM_TestoValore(benchmark::State& state) {
  std::array<double, 36> valori{};
  for (std::size_t k = 0; k < 4; ++k) {
    Circuito c = kCircuiti[k];
    ambivolta::Calcola(c, ".", [](const ambivolta::Scrittura&) {});
    for (std::size_t q = 0; q < 9; ++q)
      valori[9 * k + q] = ambivolta::Quantita(c, ambivolta::kOrdineAggiornamento[q]);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ambivolta::TestoValore(valori[i++ % valori.size()], "."));
  }
}
BENCHMARK(BM_TestoValore);

}  // namespace

BENCHMARK_MAIN();
