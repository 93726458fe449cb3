// The test maker: 26 variants with the key, drawn and written as data, the
// same laid out as the PDF that a teacher saves, and written as the Moodle
// file, with the files' sizes.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/moodle.h"
#include "verifica/qt/esporta.h"
#include "verifica/qt/pagine.h"

namespace {

using namespace ambivolta::verifica;

Richiesta Ventisei(std::uint64_t seme) {
  Richiesta r;
  r.seme = seme;
  r.file = 26;
  r.suggerimento = true;
  return r;
}

// The generator and the document alone.
void BM_FileEChiave(benchmark::State& state) {
  std::uint64_t seme = 1;
  for (auto _ : state) {
    const Richiesta r = Ventisei(seme++);
    const Esito<std::vector<Fila>> file = Genera(r);
    benchmark::DoNotOptimize(Scrivi(r, *file.valore, ","));
  }
}
BENCHMARK(BM_FileEChiave)->Unit(benchmark::kMicrosecond);

// Everything "Salva PDF…" does: the variants, the document, the 26 sheets
// and the key written to a file.
void BM_Pdf(benchmark::State& state) {
  QTemporaryDir cartella;
  const QString pdf = cartella.filePath(QStringLiteral("verifica.pdf"));
  std::uint64_t seme = 1;
  for (auto _ : state) {
    const Richiesta r = Ventisei(seme++);
    const Esito<std::vector<Fila>> file = Genera(r);
    if (!ScriviPdf(Scrivi(r, *file.valore, ","), pdf).isEmpty()) state.SkipWithError("not written");
  }
  state.counters["PDF_KB"] = static_cast<double>(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// Everything "Esporta per Moodle…" does: the variants, the document, the
// 26 schematics as SVG, the questions with their tolerances, the file.
void BM_Moodle(benchmark::State& state) {
  QTemporaryDir cartella;
  const QString xml = cartella.filePath(QStringLiteral("verifica.xml"));
  std::uint64_t seme = 1;
  for (auto _ : state) {
    const Richiesta r = Ventisei(seme++);
    const Esito<std::vector<Fila>> file = Genera(r);
    if (!ScriviXml(ScriviMoodle(r, *file.valore), xml).isEmpty())
      state.SkipWithError("not written");
  }
  state.counters["XML_KB"] = static_cast<double>(QFileInfo(xml).size()) / 1024.0;
}
BENCHMARK(BM_Moodle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
