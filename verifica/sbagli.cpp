#include "verifica/sbagli.h"

#include <cmath>

#include "model/testo_valore.h"
#include "verifica/passi.h"
#include "verifica/valutazione.h"

namespace ambivolta::verifica {

namespace {

template <std::size_t passo>
double Trascina(const Valori& v, const Soluzione& p) {
  return ValorePasso(passo, v, p);
}

// The messages, one per mistake, in the practice page's context
// (kContestoEsercizio).
constexpr std::string_view kTrascinato = DA_TRADURRE(
    "Esercizio",
    "Il calcolo di questo passaggio è giusto, ma parte da un tuo risultato sbagliato di un "
    "passaggio precedente: correggi prima quello.");
constexpr std::string_view kControFreccia = DA_TRADURRE(
    "Esercizio",
    "Il valore è giusto ma il segno no: una corrente che scorre nel verso della sua freccia è "
    "positiva, una che scorre contro la freccia è negativa.");
constexpr std::string_view kTroncato = DA_TRADURRE(
    "Esercizio",
    "Hai troncato invece di arrotondare: al centesimo si arrotonda, e quando la terza cifra "
    "decimale è 5 o più la seconda sale di uno.");
constexpr std::string_view kMetaI3 = DA_TRADURRE(
    "Esercizio",
    "I3 non si divide a metà fra i due rami: I1 e I2 sono uguali solo se i due generatori sono "
    "uguali. Ogni ramo ha la sua formula, con E3.");

// A value cut, not rounded, to the hundredth, toward zero.
double Troncato(double x) { return std::trunc(x * 100) / 100; }

const Sbaglio kSbagli[] = {
    // 1. Ie = (E1 - E2) / (R1 + R2)
    {"ie-scambiati", "Ie",
     DA_TRADURRE(
         "Esercizio",
         "Hai scambiato E1 ed E2: il segno di Ie è il contrario. Ie = (E1 - E2) / (R1 + R2), "
         "con E1 per prima, come la freccia di Ie."),
     [](const Valori& v, const Soluzione&) { return (v.E2 - v.E1) / (v.R1 + v.R2); }},
    {"ie-somma", "Ie",
     DA_TRADURRE("Esercizio",
                 "Nella maglia dei due generatori E1 ed E2 si oppongono: si sottraggono, non si "
                 "sommano. Ie = (E1 - E2) / (R1 + R2)."),
     [](const Valori& v, const Soluzione&) { return (v.E1 + v.E2) / (v.R1 + v.R2); }},
    {"ie-troncato", "Ie", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(0, v, p)); }},
    // 2. Ve = E1 - R1 * Ie
    {"ve-trascinato", "Ve", kTrascinato, Trascina<1>, true},
    {"ve-segno", "Ve",
     DA_TRADURRE(
         "Esercizio",
         "La caduta di tensione su R1 si sottrae da E1: Ve = E1 - R1 * Ie, non E1 + R1 * Ie."),
     [](const Valori& v, const Soluzione& p) { return v.E1 + v.R1 * p.Ie; }},
    {"ve-r2", "Ve",
     DA_TRADURRE("Esercizio",
                 "Con E1 va la sua resistenza R1: Ve = E1 - R1 * Ie (oppure, dal lato di E2, "
                 "Ve = E2 + R2 * Ie)."),
     [](const Valori& v, const Soluzione& p) { return v.E1 - v.R2 * p.Ie; }},
    {"ve-media", "Ve",
     DA_TRADURRE("Esercizio",
                 "Ve non è la media di E1 ed E2: lo sarebbe solo con R1 = R2. Ve = E1 - R1 * Ie, "
                 "la tensione di E1 meno la caduta su R1."),
     [](const Valori& v, const Soluzione&) { return (v.E1 + v.E2) / 2; }},
    {"ve-troncato", "Ve", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(1, v, p)); }},
    // 3. Re = (R1 * R2) / (R1 + R2)
    {"re-serie", "Re",
     DA_TRADURRE("Esercizio",
                 "Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: "
                 "Re = (R1 * R2) / (R1 + R2), non R1 + R2."),
     [](const Valori& v, const Soluzione&) { return v.R1 + v.R2; }},
    {"re-reciproco", "Re",
     DA_TRADURRE("Esercizio",
                 "1/R1 + 1/R2 è 1/Re: manca l'ultimo passo, il reciproco. "
                 "Re = (R1 * R2) / (R1 + R2)."),
     [](const Valori& v, const Soluzione&) { return 1 / v.R1 + 1 / v.R2; }},
    {"re-troncato", "Re", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(2, v, p)); }},
    // 4. I3 = Ve / (Re + R3)
    {"i3-trascinato", "I3", kTrascinato, Trascina<3>, true},
    {"i3-senza-re", "I3",
     DA_TRADURRE("Esercizio",
                 "Manca Re: il carico R3 è in serie con la resistenza del generatore equivalente, "
                 "I3 = Ve / (Re + R3), non Ve / R3."),
     [](const Valori& v, const Soluzione& p) { return p.Ve / v.R3; }},
    {"i3-re-serie", "I3",
     DA_TRADURRE("Esercizio",
                 "Nel denominatore va Re, R1 e R2 in parallelo, non R1 + R2: "
                 "I3 = Ve / (Re + R3) con Re = (R1 * R2) / (R1 + R2)."),
     [](const Valori& v, const Soluzione& p) { return p.Ve / (v.R1 + v.R2 + v.R3); }},
    {"i3-contro-freccia", "I3", kControFreccia,
     [](const Valori& v, const Soluzione& p) { return -ValorePasso(3, v, p); }},
    {"i3-troncato", "I3", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(3, v, p)); }},
    // 5. E3 = R3 * I3
    {"e3-trascinato", "E3", kTrascinato, Trascina<4>, true},
    {"e3-da-ve", "E3",
     DA_TRADURRE("Esercizio",
                 "E3 non è Ve: Ve è la tensione a vuoto, senza il carico. Con il carico attaccato "
                 "E3 = R3 * I3, meno di Ve per la caduta su Re."),
     [](const Valori&, const Soluzione& p) { return p.Ve; }},
    {"e3-troncato", "E3", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(4, v, p)); }},
    // 6. I1 = (E1 - E3) / R1
    {"i1-trascinato", "I1", kTrascinato, Trascina<5>, true},
    {"i1-contro-freccia", "I1", kControFreccia,
     [](const Valori& v, const Soluzione& p) { return -ValorePasso(5, v, p); }},
    {"i1-senza-e3", "I1",
     DA_TRADURRE("Esercizio",
                 "Manca E3: la corrente del ramo 1 viene dalla differenza fra E1 e la tensione sul "
                 "carico, I1 = (E1 - E3) / R1, non E1 / R1."),
     [](const Valori& v, const Soluzione&) { return v.E1 / v.R1; }},
    {"i1-meta", "I1", kMetaI3, [](const Valori&, const Soluzione& p) { return p.I3 / 2; }},
    {"i1-troncato", "I1", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(5, v, p)); }},
    // 7. I2 = (E2 - E3) / R2
    {"i2-trascinato", "I2", kTrascinato, Trascina<6>, true},
    {"i2-contro-freccia", "I2", kControFreccia,
     [](const Valori& v, const Soluzione& p) { return -ValorePasso(6, v, p); }},
    {"i2-senza-e3", "I2",
     DA_TRADURRE("Esercizio",
                 "Manca E3: la corrente del ramo 2 viene dalla differenza fra E2 e la tensione sul "
                 "carico, I2 = (E2 - E3) / R2, non E2 / R2."),
     [](const Valori& v, const Soluzione&) { return v.E2 / v.R2; }},
    {"i2-meta", "I2", kMetaI3, [](const Valori&, const Soluzione& p) { return p.I3 / 2; }},
    {"i2-troncato", "I2", kTroncato,
     [](const Valori& v, const Soluzione& p) { return Troncato(ValorePasso(6, v, p)); }},
};

// The earlier answers of base with the student's own wrong ones put in:
// the base of a carried mistake.
Soluzione ConLeRisposte(Soluzione base, const Risposte& r) {
  double* campi[7] = {&base.Ie, &base.Ve, &base.Re, &base.I3, &base.E3, &base.I1, &base.I2};
  for (std::size_t i = 0; i < 7; ++i)
    if (r[i]) *campi[i] = *r[i];
  return base;
}

}  // namespace

double ValorePasso(std::size_t passo, const Valori& v, const Soluzione& p) {
  return RisolviPasso(passo, v.E1, v.E2, v.R1, v.R2, v.R3, p);
}

std::span<const Sbaglio> Sbagli() { return kSbagli; }

std::size_t IndicePasso(std::string_view simbolo) {
  std::size_t i = 0;
  while (i < Passi().size() && Passi()[i].simbolo != simbolo) ++i;
  return i;
}

const Sbaglio* SbaglioDi(std::string_view simbolo, const Valori& v, const Risposte& sbagliate,
                         std::int32_t centesimi) {
  // The earlier steps as the grading rule takes them: exact, or each one
  // rounded (a step beyond the display limit there is NaN, and matches
  // nothing).
  const Soluzione basi[] = {Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3), PassiArrotondati(v)};
  // A carried mistake needs a wrong earlier answer to carry.
  const std::size_t passo = IndicePasso(simbolo);
  bool prima = false;
  for (std::size_t i = 0; i < passo && i < sbagliate.size(); ++i)
    prima = prima || sbagliate[i].has_value();
  for (const Sbaglio& s : kSbagli) {
    if (s.simbolo != simbolo || (s.trascinato && !prima)) continue;
    for (const Soluzione& base : basi) {
      const Soluzione p = s.trascinato ? ConLeRisposte(base, sbagliate) : base;
      const std::optional<std::int32_t> k = Centesimi(s.valore(v, p));
      if (k && *k == centesimi) return &s;
    }
  }
  return nullptr;
}

}  // namespace ambivolta::verifica
