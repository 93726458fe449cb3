// The lesson's core, as an edit runs it: every method solved, all seven
// sections written with their worked lines, the four circuits and the two
// plots drawn, and those six drawings written as SVG, as the page does on
// every edit. Aim: well under a millisecond.
#include <benchmark/benchmark.h>

#include "lezione/lezione.h"
#include "lezione/svg.h"

namespace {

using namespace ambivolta;

// R3 stepped up by a tenth each run, as a held "+" button does.
void BM_Metodi(benchmark::State& state) {
  double R3 = 20;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RisolviMetodi(100, 50, 2, 2, R3));
    R3 += 0.1;
  }
}
BENCHMARK(BM_Metodi)->Unit(benchmark::kNanosecond);

void BM_Sezioni(benchmark::State& state) {
  double R3 = 20;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lezione::ScriviLezione(RisolviMetodi(100, 50, 2, 2, R3), ","));
    R3 += 0.1;
  }
}
BENCHMARK(BM_Sezioni)->Unit(benchmark::kMicrosecond);

void BM_SezioniESvg(benchmark::State& state) {
  double R3 = 20;
  std::size_t byte = 0;
  for (auto _ : state) {
    const lezione::Lezione l = lezione::ScriviLezione(RisolviMetodi(100, 50, 2, 2, R3), ",");
    byte = 0;
    for (const lezione::Sezione& s : l.sezioni)
      for (const lezione::Voce& v : s.voci)
        if (v.genere == lezione::Genere::Disegno) byte += lezione::DisegnoSvg(v.disegno).size();
    benchmark::DoNotOptimize(byte);
    R3 += 0.1;
  }
  state.counters["SVG_KB"] = static_cast<double>(byte) / 1024.0;
}
BENCHMARK(BM_SezioniESvg)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
