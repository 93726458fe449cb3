#include "lezione/grafici.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "lezione/testi.h"

namespace ambivolta::lezione {

namespace {

// The plot's frame: the drawing's size, and the plotting area within it.
constexpr double kLarghezza = 540;
constexpr double kAltezza = 340;
constexpr double kSinistra = 78;
constexpr double kDestra = 510;
constexpr double kAlto = 36;
constexpr double kBasso = 288;
constexpr double kCorpoTacche = 11;
constexpr double kAmpiezzaMinima = 1e-6;

double PotenzaDiDieci(int k) {
  double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  for (int i = 0; i > k; --i) p /= 10;
  return p;
}

// The text of n times ten to the k, exact.
std::string TestoMultiplo(long long n, int k, std::string_view separatore) {
  std::string testo;
  if (n < 0) testo.push_back('-');
  char buf[32];
  std::string cifre(buf, std::to_chars(buf, buf + sizeof buf, std::llabs(n)).ptr);
  if (n == 0) return "0";
  if (k >= 0) return testo + cifre + std::string(static_cast<std::size_t>(k), '0');
  const auto decimali = static_cast<std::size_t>(-k);
  if (cifre.size() <= decimali) cifre.insert(0, decimali + 1 - cifre.size(), '0');
  std::string intero = cifre.substr(0, cifre.size() - decimali);
  std::string frazione = cifre.substr(cifre.size() - decimali);
  while (!frazione.empty() && frazione.back() == '0') frazione.pop_back();
  testo.append(intero);
  if (!frazione.empty()) testo.append(separatore).append(frazione);
  return testo;
}

// Where a value of an axis from lo to hi falls between a and b.
struct Scala {
  double lo, hi, a, b;
  double operator()(double v) const { return a + (v - lo) / (hi - lo) * (b - a); }
};

struct Piano {
  Scala x, y;
  Punto operator()(double vx, double vy) const { return {x(vx), y(vy)}; }
};

// The axes, the grid and the ticks from the ticks' ends, with each axis's
// quantity and unit: "R3 (Ω)" under the right end, "P3 (W)" over the top.
Piano Assi(Disegno& d, const std::vector<Tacca>& tx, const std::vector<Tacca>& ty,
           std::string_view nomeX, std::string_view nomeY) {
  const Piano p{{tx.front().valore, tx.back().valore, kSinistra, kDestra},
                {ty.front().valore, ty.back().valore, kBasso, kAlto}};
  for (const Tacca& t : tx) {
    d.elementi.push_back(Linea{{p.x(t.valore), kAlto}, {p.x(t.valore), kBasso}, Tratto::Sottile});
    d.elementi.push_back(
        Testo{{p.x(t.valore), kBasso + 17}, t.testo, Ancora::Centro, kCorpoTacche, false});
  }
  for (const Tacca& t : ty) {
    d.elementi.push_back(
        Linea{{kSinistra, p.y(t.valore)}, {kDestra, p.y(t.valore)}, Tratto::Sottile});
    d.elementi.push_back(
        Testo{{kSinistra - 6, p.y(t.valore) + 4}, t.testo, Ancora::Fine, kCorpoTacche, false});
  }
  d.elementi.push_back(Linea{{p.x(0), kBasso + 4}, {p.x(0), kAlto - 8}, Tratto::Asse});
  d.elementi.push_back(Linea{{kSinistra - 4, p.y(0)}, {kDestra + 8, p.y(0)}, Tratto::Asse});
  d.elementi.push_back(
      Testo{{kDestra + 8, kBasso + 36}, std::string(nomeX), Ancora::Fine, 13, true});
  d.elementi.push_back(
      Testo{{kSinistra - 6, kAlto - 16}, std::string(nomeY), Ancora::Inizio, 13, true});
  return p;
}

// A text moved, where it would cross the drawing's edge, to just inside
// it (a long label near the frame's side, a long value): an SVG viewer
// clips at the edge.
Testo Dentro(Testo t) {
  constexpr double kBordo = 4;
  const double largo = LarghezzaStimata(t);
  const double spostamento = t.ancora == Ancora::Inizio ? 0 : t.ancora == Ancora::Centro ? largo / 2 : largo;
  const double inizio = std::clamp(t.punto.x - spostamento, kBordo,
                                   std::max(kBordo, kLarghezza - kBordo - largo));
  t.punto.x = inizio + spostamento;
  t.punto.y = std::clamp(t.punto.y, kBordo + t.corpo, kAltezza - kBordo - t.corpo / 3);
  return t;
}

// A label beside a point: to its right in the plot's left half, else to its
// left; above it, or below when sotto.
void Etichetta(Disegno& d, Punto punto, std::string testo, bool sotto) {
  const bool destra = punto.x < (kSinistra + kDestra) / 2;
  d.elementi.push_back(Dentro(Testo{{punto.x + (destra ? 10 : -10), punto.y + (sotto ? 20 : -10)},
                                    std::move(testo),
                                    destra ? Ancora::Inizio : Ancora::Fine,
                                    12,
                                    false}));
}

}  // namespace

std::vector<Tacca> Tacche(double lo, double hi, std::string_view separatore) {
  // Nothing to show, or only a rounding's residue far below what any value
  // text shows (Ve of 1e-17 V where the decimals give 0): from 0 to 1.
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi - lo > kAmpiezzaMinima)) {
    lo = 0;
    hi = 1;
  }
  // The smallest of 1, 2 and 5 times a power of ten that needs at most
  // six steps.
  int k = static_cast<int>(std::floor(std::log10((hi - lo) / 6)));
  long long s = 1;
  for (;; ++k) {
    const double p = PotenzaDiDieci(k);
    if (std::ceil(hi / p - 1e-9) - std::floor(lo / p + 1e-9) <= 6) break;
    if (std::ceil(hi / (2 * p) - 1e-9) - std::floor(lo / (2 * p) + 1e-9) <= 6) {
      s = 2;
      break;
    }
    if (std::ceil(hi / (5 * p) - 1e-9) - std::floor(lo / (5 * p) + 1e-9) <= 6) {
      s = 5;
      break;
    }
  }
  const double passo = static_cast<double>(s) * PotenzaDiDieci(k);
  const auto primo = static_cast<long long>(std::floor(lo / passo + 1e-9));
  const auto ultimo = static_cast<long long>(std::ceil(hi / passo - 1e-9));
  std::vector<Tacca> tacche;
  for (long long n = primo; n <= ultimo; ++n) {
    const long long multiplo = n * s;
    const double valore = k >= 0 ? static_cast<double>(multiplo) * PotenzaDiDieci(k)
                                 : static_cast<double>(multiplo) / PotenzaDiDieci(-k);
    tacche.push_back({valore, TestoMultiplo(multiplo, k, separatore)});
  }
  return tacche;
}

Disegno GraficoPotenza(const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const double Ve = m.thevenin.Ve;
  const double Re = m.thevenin.Re;
  const double R3 = m.R3;
  const Potenza& p = m.potenza;
  const Testi t{lingua, separatore};

  Disegno d{kLarghezza,
            kAltezza,
            t.Tr(DA_TRADURRE("Metodi", "Potenza sul carico P3 in funzione di R3")),
            {},
            {}};
  d.descrizione = Componi(
      t.Tr(DA_TRADURRE("Metodi",
                       "Il massimo, P3max = %1 W, si ha per R3 = Re = %2 \u03A9. Ora R3 = %3 "
                       "\u03A9 e P3 = %4 W.")),
      {t.Valore(p.P3max), t.Valore(p.R3max), t.Valore(R3), t.Valore(p.PR3)});

  const double xmax = std::max(R3, 2 * p.R3max) * 1.25;
  const double ymax = p.P3max > 0 ? p.P3max * 1.12 : 1;
  const Piano piano =
      Assi(d, Tacche(0, xmax, separatore), Tacche(0, ymax, separatore), "R3 (\u03A9)", "P3 (W)");
  const double fine = piano.x.hi;
  Polilinea curva{{}, Tratto::Curva, false};
  constexpr int kCampioni = 160;
  for (int i = 0; i <= kCampioni; ++i) {
    const double r = fine * i / kCampioni;
    curva.punti.push_back(piano(r, PotenzaCarico(Ve, Re, r)));
  }
  d.elementi.push_back(std::move(curva));

  const Punto massimo = piano(p.R3max, p.P3max);
  d.elementi.push_back(Linea{piano(p.R3max, 0), massimo, Tratto::Evidenza});
  d.elementi.push_back(Cerchio{massimo, 4.5, Tratto::Evidenza, true});
  Etichetta(d, massimo,
            Componi(t.Tr(DA_TRADURRE("Metodi", "massimo: P3max = %1 W a R3 = Re = %2 \u03A9")),
                    {t.Valore(p.P3max), t.Valore(p.R3max)}),
            false);
  const Punto ora = piano(R3, PotenzaCarico(Ve, Re, R3));
  d.elementi.push_back(Linea{piano(R3, 0), ora, Tratto::Sottile});
  d.elementi.push_back(Cerchio{ora, 4.5, Tratto::Curva, true});
  Etichetta(d, ora,
            Componi(t.Tr(DA_TRADURRE("Metodi", "ora: R3 = %1 \u03A9, P3 = %2 W")),
                    {t.Valore(R3), t.Valore(p.PR3)}),
            true);
  return d;
}

Disegno GraficoCaratteristica(const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Soluzione& s = m.thevenin;
  const double Icc = m.norton.In;
  const Testi t{lingua, separatore};

  Disegno d{
      kLarghezza,
      kAltezza,
      t.Tr(DA_TRADURRE("Metodi", "Caratteristica del generatore equivalente e retta di carico")),
      {},
      {}};
  d.descrizione = Componi(
      t.Tr(DA_TRADURRE("Metodi",
                       "La caratteristica V = Ve - Re \u00B7 I va da V = Ve = %1 V a vuoto a I = "
                       "Ve / Re = %2 A in cortocircuito. La retta di carico V = R3 \u00B7 I la "
                       "incontra nel punto di lavoro I3 = %3 A ed E3 = %4 V.")),
      {t.Valore(s.Ve), t.Valore(Icc), t.Valore(s.I3), t.Valore(s.E3)});

  const auto tacche = [&](double v) {
    return Tacche(std::min(0.0, v) * 1.08, std::max(0.0, v) * 1.08, separatore);
  };
  const Piano piano = Assi(d, tacche(Icc), tacche(s.Ve), "I (A)", "V (V)");
  d.elementi.push_back(Linea{piano(0, s.Ve), piano(Icc, 0), Tratto::Curva});
  // The load line from the origin to the frame, on the working point's side.
  const double verso = (s.I3 != 0 ? s.I3 : Icc) < 0 ? -1 : 1;
  double fineI = verso > 0 ? piano.x.hi : piano.x.lo;
  const double limiteV = m.R3 * fineI > 0 ? piano.y.hi : piano.y.lo;
  if (std::fabs(m.R3 * fineI) > std::fabs(limiteV)) fineI = limiteV / m.R3;
  d.elementi.push_back(Linea{piano(0, 0), piano(fineI, RettaCarico(m.R3, fineI)), Tratto::Secondo});
  // Each line named beside it: the characteristic at two thirds of its
  // length, the load line at its end.
  const Punto suCaratteristica = piano(Icc * 2 / 3, s.Ve / 3);
  d.elementi.push_back(Dentro(Testo{{suCaratteristica.x + 6, suCaratteristica.y - 8},
                                    "V = Ve - Re \u00B7 I",
                                    Ancora::Inizio,
                                    12,
                                    false}));
  const Punto fineRetta = piano(fineI, RettaCarico(m.R3, fineI));
  // Away from the frame's edges that the end of the line meets.
  const bool aDestra = fineRetta.x > (kSinistra + kDestra) / 2;
  const bool inBasso = fineRetta.y > (kAlto + kBasso) / 2;
  d.elementi.push_back(Dentro(Testo{{fineRetta.x + (aDestra ? -8 : 6), fineRetta.y + (inBasso ? -8 : 14)},
                                    "V = R3 \u00B7 I",
                                    aDestra ? Ancora::Fine : Ancora::Inizio,
                                    12,
                                    false}));

  const Punto lavoro = piano(s.I3, s.E3);
  d.elementi.push_back(Cerchio{lavoro, 4.5, Tratto::Evidenza, true});
  Etichetta(d, lavoro,
            Componi(t.Tr(DA_TRADURRE("Metodi", "punto di lavoro: I3 = %1 A; E3 = %2 V")),
                    {t.Valore(s.I3), t.Valore(s.E3)}),
            // Between the two lines, where the characteristic leaves room.
            s.Ve < 0);
  return d;
}

}  // namespace ambivolta::lezione
