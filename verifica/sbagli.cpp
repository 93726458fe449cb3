/*
 * Recognises which typical mistake a student's wrong answer comes from. A constant table pairs
 * each mistake with a message and with a formula or a rule for its wrong value. The search takes
 * the rows about the given line in table order, works each wrong value out from the earlier lines,
 * and compares it with the answer in whole hundredths. The first match wins, so the order of the
 * rows is part of the behaviour. No state is kept between calls, and the result points into the
 * table.
 */
#include "verifica/sbagli.h"

#include <cmath>

#include "verifica/formula.h"

#include "model/testo_valore.h"
#include "verifica/passi.h"
#include "verifica/valutazione.h"

namespace ambivolta::verifica {

namespace {

// The messages, one per mistake, in the practice page's context
// (kContestoEsercizio).
constexpr std::string_view kTrascinato = DA_TRADURRE(
    "Esercizio",
    "Il calcolo di questo passaggio è giusto, ma parte da un tuo risultato sbagliato di un "
    "passaggio precedente: correggi prima quello.");
// Shared by the Thévenin rows for I3, I1 and I2 and by the sign row of the other methods, so its
// wording must fit any current.
constexpr std::string_view kControFreccia = DA_TRADURRE(
    "Esercizio",
    "Il valore è giusto ma il segno no: una corrente che scorre nel verso della sua freccia è "
    "positiva, una che scorre contro la freccia è negativa.");
constexpr std::string_view kTroncato = DA_TRADURRE(
    "Esercizio",
    "Hai troncato invece di arrotondare: al centesimo si arrotonda, e quando la terza cifra "
    "decimale è 5 o più la seconda sale di uno.");
// With E1 12, E2 6, R1 3, R2 6 and R3 3, I3 is 2: half of it is 1.00 for either branch, while I1
// is 2 and I2 is 0.
constexpr std::string_view kMetaI3 = DA_TRADURRE(
    "Esercizio",
    "I3 non si divide a metà fra i due rami: I1 e I2 sono uguali solo se i due generatori sono "
    "uguali. Ogni ramo ha la sua formula, con E3.");

// The wrong formulas of Ia and Ib solve the mesh system with +R2 in both equations. The
// determinant stays the same, because the two R2 terms are multiplied together and their signs
// cancel; only the numerators change. With E1 12, E2 6, R1 3, R2 6 and R3 3, Ia becomes (6 * 9 - 6
// * 6) / 45 = 0.40 instead of (54 + 36) / 45 = 2.
constexpr std::string_view kSegnoR2 = DA_TRADURRE(
    "Esercizio",
    "R2 \u00E8 comune alle due maglie, e le due correnti la percorrono in versi opposti: il suo "
    "termine ha il segno meno, (R1 + R2) * Ia - R2 * Ib = E1 - E2 e -R2 * Ia + (R2 + R3) * Ib = "
    "E2.");
// Its rows work out the full branch current, with both generators in place. With E1 12, E2 6, R1
// 3, R2 6 and R3 3 that gives 2 for the first branch, where E1 alone gives 12 / (3 + 2) = 2.40.
constexpr std::string_view kNonCortocircuitato = DA_TRADURRE(
    "Esercizio",
    "Con un generatore solo, l'altro va sostituito da un cortocircuito: lasciandolo al suo posto "
    "si trova la corrente dei due generatori insieme, non l'effetto parziale.");
// The same values show the difference: 12 / (3 + 6 + 3) = 1.00 with the resistances in series, 12
// / (3 + 2) = 2.40 with R2 and R3 in parallel.
constexpr std::string_view kSerie = DA_TRADURRE(
    "Esercizio",
    "Con l'altro generatore in cortocircuito, la sua resistenza e R3 sono in parallelo, non in "
    "serie: nel denominatore va R2\u2225R3 (o R1\u2225R3), il prodotto diviso la somma.");
// The rows add absolute values, so they differ from the right sum only when a partial current is
// negative: 2.40 and -0.40 make 2.00, the row gives 2.80. With both effects positive the row
// yields the right value.
constexpr std::string_view kSegnoSomma = DA_TRADURRE(
    "Esercizio",
    "Nella somma ogni effetto parziale va con il suo segno: una corrente parziale contro la "
    "freccia \u00E8 negativa e si sottrae.");
constexpr std::string_view kAssorbeComeEroga = DA_TRADURRE(
    "Esercizio",
    "Questo generatore assorbe potenza: la sua corrente scorre contro la freccia, quindi E * I "
    "\u00E8 negativa, come per un carico.");
// Used for the power and for the resistance. With Ve 10, R1 3 and R2 6 the rows give 100 / 36 =
// 2.78 and 9, where Re = 2 leads to 100 / 8 = 12.50 and 2.
constexpr std::string_view kMassimo = DA_TRADURRE(
    "Esercizio",
    "Il massimo trasferimento si ha con R3 uguale alla resistenza del generatore equivalente, "
    "Re = (R1 * R2) / (R1 + R2), non R1 + R2.");

// Millman's formula is the node equation solved for E3, so both methods share the rows about E3.
constexpr unsigned kNodoEMillman = Di(Metodo::Nodi) | Di(Metodo::Millman);
// Every method but Thévenin, whose seven steps have rows of their own.
constexpr unsigned kAltri = ((1u << kMetodi.size()) - 1) & ~Di(Metodo::Thevenin);

// A row that leaves out its kind and methods is a Formula row for Thévenin; rows of other methods
// must name both. Kinds other than Formula carry no formula, since their value comes from the
// line's own or from the answer. Ie and Re have no carried row, as they use only the given values.
// Rows of the other methods belong between the general carried row and the two general rows at the
// end, or those would answer first. Formulas are read only when a row is tried: one that does not
// read compiles, and its row simply never matches.
const Sbaglio kSbagli[] = {
    // 1. Ie = (E1 - E2) / (R1 + R2)
    {"ie-scambiati", "Ie",
     DA_TRADURRE(
         "Esercizio",
         "Hai scambiato E1 ed E2: il segno di Ie è il contrario. Ie = (E1 - E2) / (R1 + R2), "
         "con E1 per prima, come la freccia di Ie."),
     "(E2 - E1) / (R1 + R2)"},
    {"ie-somma", "Ie",
     DA_TRADURRE("Esercizio",
                 "Nella maglia dei due generatori E1 ed E2 si oppongono: si sottraggono, non si "
                 "sommano. Ie = (E1 - E2) / (R1 + R2)."),
     "(E1 + E2) / (R1 + R2)"},
    {"ie-troncato", "Ie", kTroncato,
     {}, Genere::Troncato},
    // 2. Ve = E1 - R1 * Ie
    {"ve-trascinato", "Ve", kTrascinato, {}, Genere::Trascinato},
    {"ve-segno", "Ve",
     DA_TRADURRE(
         "Esercizio",
         "La caduta di tensione su R1 si sottrae da E1: Ve = E1 - R1 * Ie, non E1 + R1 * Ie."),
     "E1 + R1 * Ie"},
    {"ve-r2", "Ve",
     DA_TRADURRE("Esercizio",
                 "Con E1 va la sua resistenza R1: Ve = E1 - R1 * Ie (oppure, dal lato di E2, "
                 "Ve = E2 + R2 * Ie)."),
     "E1 - R2 * Ie"},
    {"ve-media", "Ve",
     DA_TRADURRE("Esercizio",
                 "Ve non è la media di E1 ed E2: lo sarebbe solo con R1 = R2. Ve = E1 - R1 * Ie, "
                 "la tensione di E1 meno la caduta su R1."),
     "(E1 + E2) / 2"},
    {"ve-troncato", "Ve", kTroncato,
     {}, Genere::Troncato},
    // 3. Re = (R1 * R2) / (R1 + R2)
    {"re-serie", "Re",
     DA_TRADURRE("Esercizio",
                 "Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: "
                 "Re = (R1 * R2) / (R1 + R2), non R1 + R2."),
     "R1 + R2"},
    {"re-reciproco", "Re",
     DA_TRADURRE("Esercizio",
                 "1/R1 + 1/R2 è 1/Re: manca l'ultimo passo, il reciproco. "
                 "Re = (R1 * R2) / (R1 + R2)."),
     "1 / R1 + 1 / R2"},
    {"re-troncato", "Re", kTroncato,
     {}, Genere::Troncato},
    // 4. I3 = Ve / (Re + R3)
    {"i3-trascinato", "I3", kTrascinato, {}, Genere::Trascinato},
    {"i3-senza-re", "I3",
     DA_TRADURRE("Esercizio",
                 "Manca Re: il carico R3 è in serie con la resistenza del generatore equivalente, "
                 "I3 = Ve / (Re + R3), non Ve / R3."),
     "Ve / R3"},
    {"i3-re-serie", "I3",
     DA_TRADURRE("Esercizio",
                 "Nel denominatore va Re, R1 e R2 in parallelo, non R1 + R2: "
                 "I3 = Ve / (Re + R3) con Re = (R1 * R2) / (R1 + R2)."),
     "Ve / (R1 + R2 + R3)"},
    {"i3-contro-freccia", "I3", kControFreccia,
     {}, Genere::ControFreccia},
    {"i3-troncato", "I3", kTroncato,
     {}, Genere::Troncato},
    // 5. E3 = R3 * I3
    {"e3-trascinato", "E3", kTrascinato, {}, Genere::Trascinato},
    {"e3-da-ve", "E3",
     DA_TRADURRE("Esercizio",
                 "E3 non è Ve: Ve è la tensione a vuoto, senza il carico. Con il carico attaccato "
                 "E3 = R3 * I3, meno di Ve per la caduta su Re."),
     "Ve"},
    {"e3-troncato", "E3", kTroncato,
     {}, Genere::Troncato},
    // 6. I1 = (E1 - E3) / R1
    {"i1-trascinato", "I1", kTrascinato, {}, Genere::Trascinato},
    {"i1-contro-freccia", "I1", kControFreccia,
     {}, Genere::ControFreccia},
    {"i1-senza-e3", "I1",
     DA_TRADURRE("Esercizio",
                 "Manca E3: la corrente del ramo 1 viene dalla differenza fra E1 e la tensione sul "
                 "carico, I1 = (E1 - E3) / R1, non E1 / R1."),
     "E1 / R1"},
    {"i1-meta", "I1", kMetaI3, "I3 / 2"},
    {"i1-troncato", "I1", kTroncato,
     {}, Genere::Troncato},
    // 7. I2 = (E2 - E3) / R2
    {"i2-trascinato", "I2", kTrascinato, {}, Genere::Trascinato},
    {"i2-contro-freccia", "I2", kControFreccia,
     {}, Genere::ControFreccia},
    {"i2-senza-e3", "I2",
     DA_TRADURRE("Esercizio",
                 "Manca E3: la corrente del ramo 2 viene dalla differenza fra E2 e la tensione sul "
                 "carico, I2 = (E2 - E3) / R2, non E2 / R2."),
     "E2 / R2"},
    {"i2-meta", "I2", kMetaI3, "I3 / 2"},
    {"i2-troncato", "I2", kTroncato,
     {}, Genere::Troncato},

    // The other methods: a mistake of the method's own, or the kinds that
    // every line of theirs can have (a carried mistake first, the sign and
    // the cut last).
    {"trascinato", "", kTrascinato, {}, Genere::Trascinato, kAltri},
    // Kirchhoff's node and Millman: E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)
    {"millman-senza-r3", "E3",
     DA_TRADURRE("Esercizio",
                 "Nel denominatore vanno le conduttanze di tutti i rami, anche 1/R3 del carico: "
                 "senza, si trova la tensione a vuoto Ve, non E3."),
     "(E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2)", Genere::Formula, kNodoEMillman},
    {"millman-per", "E3",
     DA_TRADURRE("Esercizio",
                 "Ogni generatore porta E / R, la sua corrente di cortocircuito, non E * R: "
                 "E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)."),
     "(E1 \u00B7 R1 + E2 \u00B7 R2) / (1 / R1 + 1 / R2 + 1 / R3)", Genere::Formula, kNodoEMillman},
    // Meshes: (R1 + R2) * Ia - R2 * Ib = E1 - E2, -R2 * Ia + (R2 + R3) * Ib = E2
    {"maglie-segno-r2", "Ia", kSegnoR2, "((E1 - E2) \u00B7 (R2 + R3) - R2 \u00B7 E2) / D", Genere::Formula,
     Di(Metodo::Maglie)},
    {"maglie-segno-r2-ib", "Ib", kSegnoR2, "((R1 + R2) \u00B7 E2 - R2 \u00B7 (E1 - E2)) / D",
     Genere::Formula, Di(Metodo::Maglie)},
    // Superposition
    {"sovr-non-cortocircuitato", "I1\u2032", kNonCortocircuitato,
     "(E1 - (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)) / R1", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-serie", "I1\u2032", kSerie, "E1 / (R1 + R2 + R3)", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-non-cortocircuitato-2", "I2\u2033", kNonCortocircuitato,
     "(E2 - (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)) / R2", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-serie-2", "I2\u2033", kSerie, "E2 / (R2 + R1 + R3)", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-segno-i1", "I1", kSegnoSomma, "|I1\u2032| + |I1\u2033|", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-segno-i2", "I2", kSegnoSomma, "|I2\u2032| + |I2\u2033|", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    {"sovr-segno-i3", "I3", kSegnoSomma, "|I3\u2032| + |I3\u2033|", Genere::Formula,
     Di(Metodo::Sovrapposizione)},
    // Norton
    {"norton-in-ie", "In",
     DA_TRADURRE("Esercizio",
                 "(E1 - E2) / (R1 + R2) \u00E8 Ie, la corrente nella maglia dei due generatori. "
                 "La corrente di Norton \u00E8 quella di cortocircuito dei morsetti: "
                 "In = E1 / R1 + E2 / R2."),
     "(E1 - E2) / (R1 + R2)", Genere::Formula, Di(Metodo::Norton)},
    {"norton-rn-serie", "Rn",
     DA_TRADURRE("Esercizio",
                 "Con i generatori cortocircuitati R1 e R2 sono in parallelo, non in serie: "
                 "Rn = (R1 * R2) / (R1 + R2), come Re."),
     "R1 + R2", Genere::Formula, Di(Metodo::Norton)},
    {"norton-partitore", "I3",
     DA_TRADURRE("Esercizio",
                 "Il partitore di corrente \u00E8 capovolto: al carico va la parte di In data "
                 "dalla resistenza dell'altro ramo, I3 = In * Rn / (Rn + R3), non "
                 "In * R3 / (Rn + R3)."),
     "In \u00B7 R3 / (Rn + R3)", Genere::Formula, Di(Metodo::Norton)},
    // The power balance
    {"potenza-assorbe-e1", "PE1", kAssorbeComeEroga, "|E1 \u00B7 I1|", Genere::Formula,
     Di(Metodo::Potenza)},
    {"potenza-assorbe-e2", "PE2", kAssorbeComeEroga, "|E2 \u00B7 I2|", Genere::Formula,
     Di(Metodo::Potenza)},
    {"rendimento-assorbita", "\u03B7",
     DA_TRADURRE("Esercizio",
                 "Un generatore che assorbe potenza non la eroga: il rendimento \u00E8 la "
                 "potenza sul carico divisa per quella dei soli generatori che la erogano."),
     "PR3 / (|PE1| + |PE2|) \u00B7 100", Genere::Formula, Di(Metodo::Potenza)},
    {"rendimento-oltre-uno", "\u03B7",
     DA_TRADURRE("Esercizio",
                 "Un rendimento non supera mai il 100 %: la potenza sul carico \u00E8 una parte "
                 "di quella erogata. \u03B7 = PR3 / Pe, non il contrario."),
     {}, Genere::OltreUno, Di(Metodo::Potenza)},
    {"massimo-r1-r2", "P3max", kMassimo, "Ve\u00B2 / (4 \u00B7 (R1 + R2))", Genere::Formula,
     Di(Metodo::Potenza)},
    {"massimo-r1-r2-r3", "R3max", kMassimo, "R1 + R2", Genere::Formula, Di(Metodo::Potenza)},
    {"contro-freccia", "", kControFreccia, {}, Genere::ControFreccia, kAltri},
    {"troncato", "", kTroncato, {}, Genere::Troncato, kAltri},
};

// Cuts toward zero, so both signs lose their extra digits alike: 2.346 gives 2.34 and -2.346 gives
// -2.34, where rounding would give 2.35 and -2.35.
double Troncato(double x) { return std::trunc(x * 100) / 100; }

// Passed to Ambito as its function on numbers, it changes nothing, so a wrong formula works on the
// values exactly as prima holds them.
double Identita(double x) { return x; }

// The value of line riga over the earlier lines in prima: the right one,
// or the row's wrong formula.
std::optional<double> Valore(const Procedimento& s, std::size_t riga, const std::vector<double>& prima,
                             std::string_view formula) {
  return Valuta(formula, Ambito<double>{s, prima, riga, Identita});
}

}  // namespace

// The span covers a static array, so it and pointers to its rows stay valid while the program
// runs.
std::span<const Sbaglio> Sbagli() { return kSbagli; }

// The method's bit is tested first, so a Thévenin row for I3 stays out of Norton's I3. Symbols are
// compared whole: a row for I1 does not take the line I1′. In a row without a symbol, the sign's
// mistake goes by the first letter: Ia and In pass, PE1 and E3 do not.
bool Riguarda(const Sbaglio& sbaglio, Metodo metodo, std::string_view simbolo) noexcept {
  if ((sbaglio.metodi & Di(metodo)) == 0) return false;
  if (!sbaglio.simbolo.empty()) return sbaglio.simbolo == simbolo;
  // A line of the other methods: the sign's mistake for its currents only.
  return sbaglio.genere != Genere::ControFreccia || simbolo.starts_with('I');
}

// riga must be a line of s, as it is used as an index unchecked. The values in prima decide what
// the result means, so the caller chooses them to suit the row's kind.
std::optional<double> ValoreSbagliato(const Sbaglio& sbaglio, const Procedimento& s, std::size_t riga,
                                      const std::vector<double>& prima) {
  const std::optional<double> giusto = Valore(s, riga, prima, Espressione(s.passi[riga].formula));
  switch (sbaglio.genere) {
    case Genere::Formula: return Valore(s, riga, prima, sbaglio.formula);
    // The same value as the right one by formula; it turns wrong only because SbaglioDi has put
    // the student's wrong answers into prima.
    case Genere::Trascinato: return giusto;
    case Genere::ControFreccia:
      if (giusto) return -*giusto;
      return std::nullopt;
    case Genere::Troncato:
      if (giusto) return Troncato(*giusto);
      return std::nullopt;
    case Genere::OltreUno: return std::nullopt;
  }
  return std::nullopt;
}

// Needs a valid riga, while sbagliate may be shorter than the list of lines: missing entries count
// as not wrong. The caller must expect a null result, as many wrong answers fit no row.
const Sbaglio* SbaglioDi(const Procedimento& s, std::size_t riga,
                         const std::vector<std::optional<double>>& sbagliate, double risposta) {
  // Whole hundredths compare exactly where doubles would not: a worked 3.3333 and an answer of
  // 3.33 both become 333. Without a value here, only the OltreUno row can still match.
  const std::optional<std::int32_t> centesimi = Centesimi(risposta);
  // The earlier lines as the grading rule takes them: the window's, or
  // each one rounded (a line beyond the display limit there is NaN, and
  // matches nothing).
  const std::vector<double> basi[] = {s.risultati, RigheArrotondate(s)};
  // A carried mistake needs a wrong earlier answer to carry.
  bool prima = false;
  // Without this check a carried row could blame an earlier answer when none was wrong.
  for (std::size_t i = 0; i < riga && i < sbagliate.size(); ++i)
    prima = prima || sbagliate[i].has_value();
  const std::string_view simbolo = s.passi[riga].simbolo;
  for (const Sbaglio& sb : kSbagli) {
    if (!Riguarda(sb, s.metodo, simbolo) || (sb.genere == Genere::Trascinato && !prima)) continue;
    // Decided before the test on centesimi, because this row compares the answer itself and works
    // out no value. Exactly 100 does not match.
    if (sb.genere == Genere::OltreUno) {
      if (risposta > 100) return &sb;
      continue;
    }
    if (!centesimi) continue;
    // Both bases are tried before the next row, since they can differ by a hundredth: with E1 12,
    // R1 3 and Ie 2/3, the wrong E1 + R1 * Ie gives 14.00, but 14.01 from Ie rounded to 0.67. The
    // copy is deliberate: the student's answers written into it must not reach later rows.
    for (std::vector<double> base : basi) {
      // The base of a carried mistake: the student's own wrong answers put in.
      if (sb.genere == Genere::Trascinato)
        for (std::size_t i = 0; i < riga && i < sbagliate.size(); ++i)
          if (sbagliate[i]) base[i] = *sbagliate[i];
      const std::optional<double> x = ValoreSbagliato(sb, s, riga, base);
      // A formula that gave nothing and a value without hundredths both end as an empty k, which
      // skips this base instead of matching.
      const std::optional<std::int32_t> k = x ? Centesimi(*x) : std::nullopt;
      if (k && *k == *centesimi) return &sb;
    }
  }
  return nullptr;
}

}  // namespace ambivolta::verifica
