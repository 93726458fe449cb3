// The benchmark table of Ambivolta against a bare Qt Widgets window of the
// same size and controls:
//  - start-up, from the spawn of the process to its first painted frame,
//    and the peak memory of the process (ru_maxrss), on the offscreen
//    platform and on the xcb platform under an Xvfb of our own; the two
//    programs are started in turn, the first round of each is not counted;
//  - one Calcola and the storms of key presses and clicks, by
//    bench_finestra on the offscreen platform.
//
//   bench_ambivolta            the full run (about half a minute)
//   bench_ambivolta --quick    a few rounds of each, to show that it all runs
//
// Times and sizes are only printed. The exit status is 1 when a program
// failed or a storm lost an event.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mediana.h"
#include "processo.h"
#include "tabella.h"

namespace {

using ambivolta::Cifre;
using ambivolta::Corsa;
using ambivolta::Esegui;
using ambivolta::Mediana;

struct Misura {
  int avvii;
  int campioni;
  int eventi;
  int ripetizioni;
};

constexpr Misura kPiena{20, 2000, 10000, 3};
constexpr Misura kRapida{2, 50, 200, 1};

// Targets.
constexpr double kTempoRelativo = 1.3;   // start-up within 1.3 times the bare window's
constexpr double kMemoriaInPiuMiB = 8;   // peak memory within the bare window's plus 8 MiB
constexpr double kCalcolaMaxUs = 50;     // one Calcola under 50 µs
constexpr double kEventiMinAlS = 20000;  // storms at 20,000 events a second or more

int fallimenti = 0;

void Fallito(const std::string& cosa, const std::string& dettagli) {
  std::cerr << "bench_ambivolta: " << cosa << '\n' << dettagli << '\n';
  ++fallimenti;
}

struct Avvii {
  std::vector<double> ms;
  std::vector<double> mib;
};

// The first line of the launcher's output: the steady clock at its first
// frame, in nanoseconds.
bool PrimoFotogramma(const Corsa& corsa, double& ms) {
  long long ns = 0;
  const char* inizio = corsa.uscita.data();
  const auto [fine, errore] = std::from_chars(inizio, inizio + corsa.uscita.size(), ns);
  if (errore != std::errc() || fine == inizio) return false;
  const auto partenza =
      std::chrono::duration_cast<std::chrono::nanoseconds>(corsa.inizio.time_since_epoch());
  ms = static_cast<double>(ns - partenza.count()) / 1e6;
  return true;
}

// Ambivolta and the bare window started in turn, giri + 1 times each.
std::array<Avvii, 2> MisuraAvvii(int giri, const std::vector<std::string>& ambiente) {
  const std::array<std::string, 2> programmi = {AMBIVOLTA_BENCH_AVVIO_AMBIVOLTA,
                                                AMBIVOLTA_BENCH_AVVIO_NUDA};
  std::array<Avvii, 2> avvii;
  for (int giro = 0; giro <= giri; ++giro) {
    for (std::size_t k = 0; k < programmi.size(); ++k) {
      const Corsa corsa = Esegui({programmi[k]}, ambiente);
      double ms = 0;
      if (!corsa.riuscita || !PrimoFotogramma(corsa, ms)) {
        Fallito(programmi[k] + " did not report its first frame", corsa.errori);
        return avvii;
      }
      if (giro == 0) continue;
      avvii[k].ms.push_back(ms);
      avvii[k].mib.push_back(static_cast<double>(corsa.memoriaKiB) / 1024);
    }
  }
  return avvii;
}

std::string Verdetto(bool buono, const char* altrimenti) { return buono ? "ok" : altrimenti; }

void RigheAvvio(ambivolta::Tabella& t, const char* piattaforma, const std::array<Avvii, 2>& a) {
  if (a[0].ms.empty() || a[1].ms.empty()) {
    t.Riga(
        {std::string("start-up to first frame, ") + piattaforma, "n/a", "n/a", "", "", "failed"});
    return;
  }
  const double ms_a = Mediana(a[0].ms), ms_n = Mediana(a[1].ms);
  const double mib_a = Mediana(a[0].mib), mib_n = Mediana(a[1].mib);
  t.Riga({std::string("start-up to first frame, ") + piattaforma, Cifre(ms_a, 1) + " ms",
          Cifre(ms_n, 1) + " ms", Cifre(ms_a / ms_n, 2) + " x",
          "<= " + Cifre(kTempoRelativo, 2) + " x",
          Verdetto(ms_a <= kTempoRelativo * ms_n, "over")});
  t.Riga({std::string("peak memory, ") + piattaforma, Cifre(mib_a, 1) + " MiB",
          Cifre(mib_n, 1) + " MiB", (mib_a >= mib_n ? "+" : "") + Cifre(mib_a - mib_n, 1) + " MiB",
          "<= +" + Cifre(kMemoriaInPiuMiB, 0) + " MiB",
          Verdetto(mib_a - mib_n <= kMemoriaInPiuMiB, "over")});
}

std::map<std::string, double> Figure(const std::string& uscita) {
  std::map<std::string, double> figure;
  std::istringstream righe(uscita);
  std::string nome;
  double valore = 0;
  while (righe >> nome >> valore) figure[nome] = valore;
  return figure;
}

double Figura(const std::map<std::string, double>& figure, const std::string& nome) {
  const auto i = figure.find(nome);
  return i == figure.end() ? std::nan("") : i->second;
}

void RigheFinestra(ambivolta::Tabella& t, const std::map<std::string, double>& f) {
  const double c_a = Figura(f, "calcola_ambivolta_ns") / 1000;
  const double c_n = Figura(f, "calcola_nuda_ns") / 1000;
  t.Riga({"one Calcola", Cifre(c_a, 1) + " µs", Cifre(c_n, 1) + " µs", Cifre(c_a / c_n, 2) + " x",
          "< " + Cifre(kCalcolaMaxUs, 0) + " µs", Verdetto(c_a < kCalcolaMaxUs, "over")});
  const double d_a = Figura(f, "calcola_disegno_ambivolta_ns") / 1000;
  const double d_n = Figura(f, "calcola_disegno_nuda_ns") / 1000;
  t.Riga({"one Calcola and its repaint", Cifre(d_a, 1) + " µs", Cifre(d_n, 1) + " µs",
          Cifre(d_a / d_n, 2) + " x", "", ""});

  const std::string tasti = Cifre(Figura(f, "tasti"), 0);
  const std::string clic = Cifre(Figura(f, "clic"), 0);
  struct Tempesta {
    std::string nome;
    const char* chiave;
  };
  const Tempesta tempeste[] = {
      {tasti + " key presses into TxE1, burst", "tasti_%_raffica"},
      {tasti + " key presses into TxE1, each painted", "tasti_%_uno_a_uno"},
      {clic + " clicks on BtE1p/BtE1m, burst", "clic_%_raffica"},
      {clic + " clicks on BtE1p/BtE1m, each painted", "clic_%_uno_a_uno"},
  };
  for (const Tempesta& s : tempeste) {
    auto chiave = [&s](const char* chi) {
      std::string k = s.chiave;
      return k.replace(k.find('%'), 1, chi);
    };
    const double r_a = Figura(f, chiave("ambivolta"));
    const double r_n = Figura(f, chiave("nuda"));
    const double persi =
        Figura(f, "persi_" + chiave("ambivolta")) + Figura(f, "persi_" + chiave("nuda"));
    std::string verdetto = Verdetto(r_a >= kEventiMinAlS, "below");
    if (!(persi == 0)) verdetto = "LOST " + Cifre(persi, 0);
    t.Riga({s.nome, Cifre(r_a, 0) + " /s", Cifre(r_n, 0) + " /s", Cifre(r_a / r_n, 2) + " x",
            ">= " + Cifre(kEventiMinAlS, 0) + " /s", verdetto});
  }
}

std::string Numero(int n) { return Cifre(n, 0); }

}  // namespace

int main(int argc, char** argv) {
  const bool rapida = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
  if (argc > 2 || (argc == 2 && !rapida)) {
    std::cerr << "usage: bench_ambivolta [--quick]\n";
    return 2;
  }
  const Misura m = rapida ? kRapida : kPiena;
  const std::string offscreen =
      std::string("QT_QPA_PLATFORM=offscreen:configfile=") + AMBIVOLTA_BENCH_SCHERMO;

  const auto avvii_off = MisuraAvvii(m.avvii, {offscreen});
  std::array<Avvii, 2> avvii_x;
  bool con_x = false;
  {
    ambivolta::ServerX x;
    if (x.display()) {
      con_x = true;
      avvii_x = MisuraAvvii(m.avvii, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + *x.display()});
    }
  }
  const Corsa finestra = Esegui(
      {AMBIVOLTA_BENCH_FINESTRA, Numero(m.campioni), Numero(m.eventi), Numero(m.ripetizioni)},
      {offscreen});
  if (!finestra.riuscita) Fallito("bench_finestra failed", finestra.errori);

  std::cout << "Ambivolta against a bare Qt Widgets window (1005 x 585, the same controls)\n"
            << "start-up: medians of " << m.avvii << " runs of each; window figures: medians of "
            << m.campioni << " samples and of " << m.ripetizioni << " storms, offscreen\n\n";
  ambivolta::Tabella t({"quantity", "Ambivolta", "bare window", "ratio", "target", "verdict"});
  RigheAvvio(t, "offscreen", avvii_off);
  if (con_x)
    RigheAvvio(t, "Xvfb", avvii_x);
  else
    t.Riga({"start-up under Xvfb", "n/a", "n/a", "", "", "no Xvfb"});
  RigheFinestra(t, Figure(finestra.uscita));
  t.Stampa(std::cout);
  std::cout
      << "\nstart-up: spawn of the process to the end of the pass that paints the window for\n"
         "  the first time (on xcb after the expose); peak memory: ru_maxrss of the process.\n"
         "one Calcola: the solution and the nine box texts written, with all that Calcola sets\n"
         "  besides, the repaint requested but not done; bare window: nine QLineEdit::setText\n"
         "  of the same texts. \"and its repaint\": the same, then the event loop paints it.\n"
         "storms: events queued to the widget as the platform would; a key press is a press\n"
         "  and a release, a click a mouse press and release. Burst: all queued, then handled;\n"
         "  each painted: every key or click handled and painted before the next. Checked as\n"
         "  they run: after each Enter the box shows the digits typed, after each run of 50\n"
         "  clicks on + or - the box shows 105 or 100; LOST counts what was lost or wrong.\n";
  return fallimenti == 0 ? 0 : 1;
}
