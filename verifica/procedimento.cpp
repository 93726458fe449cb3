/*
 * Works one circuit by a chosen method into an ordered list of lines, then answers queries about
 * that list. Svolgi is the entry: it copies the method's rows from constant tables (or from
 * Passi()) into passi, fills risultati in parallel from the model, and indexes the asked lines in
 * domande. The other public functions take the finished Procedimento as read-only input and find
 * values by symbol, so the symbol texts in the tables, in the formulas and in DalModello have to
 * agree byte for byte. Formulas are also worked here, by ValoreRiga, but the stored results come
 * from the model.
 */
#include "verifica/procedimento.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "model/metodi.h"
#include "model/testo_valore.h"
#include "verifica/formula.h"

namespace ambivolta::verifica {

namespace {

// The units of the mesh determinants: D is a sum of products of two resistances, so ohm squared,
// while Da and Db multiply a voltage by a resistance.
constexpr std::string_view kOhmQuadri = "\u03A9\u00B2";
constexpr std::string_view kVoltOhm = "V\u00B7\u03A9";

// One row of a method's table. The views point at string literals, so rows can be constexpr and
// copied without ownership concerns.
struct RigaTabella {
  std::string_view simbolo;
  std::string_view unita;
  std::string_view descrizione;
  std::string_view formula;
  // The line's place among the questions, counted from 1; 0 marks a line that is worked but not
  // asked. Within one method the places have to be distinct for the sheet's order to be fixed by
  // them alone.
  int domanda;
};

// Descriptions shared by several tables. They are marked for translation but stay in the source
// language here, so whoever shows a line has to translate them.
constexpr std::string_view kTensioneCarico = DA_TRADURRE("Verifica", "la tensione sul carico");
constexpr std::string_view kCorrenteCarico = DA_TRADURRE("Verifica", "la corrente nel carico");
constexpr std::string_view kRamo1 = DA_TRADURRE("Verifica", "la corrente del ramo del generatore 1");
constexpr std::string_view kRamo2 = DA_TRADURRE("Verifica", "la corrente del ramo del generatore 2");
// Shared by the node and the Millman tables, which differ in the description of E3 and not in its
// working. With E1 = 12, E2 = 3 and three resistances of 1, E3 = 15 / 3 = 5, and the currents that
// follow are I1 = 7, I2 = -2, I3 = 5.
constexpr std::string_view kMillman =
    "E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)";

// The branch currents from E3, after the node's or Millman's E3.
constexpr RigaTabella kCorrentiDaE3[] = {
    {"I1", kAmpere, kRamo1, "I1 = (E1 - E3) / R1", 2},
    {"I2", kAmpere, kRamo2, "I2 = (E2 - E3) / R2", 3},
    {"I3", kAmpere, kCorrenteCarico, "I3 = E3 / R3", 4},
};

// Holds E3 alone as question 1; Svolgi appends kCorrentiDaE3, whose places therefore start at 2.
constexpr RigaTabella kNodi[] = {
    {"E3", kVolt,
     DA_TRADURRE("Verifica",
                 "il potenziale del nodo superiore, dall'equazione al nodo I1 + I2 = I3"),
     kMillman, 1},
};

constexpr RigaTabella kMillmanRighe[] = {
    {"E3", kVolt, DA_TRADURRE("Verifica", "la tensione sul carico, con il teorema di Millman"),
     kMillman, 1},
};

// Row order is dependency order: a formula may use only the parameters and symbols of rows above
// it, since ValoreRiga does not look further. With E1 = 12, E2 = 3 and resistances of 1: D = 4 - 1
// = 3, Da = 18 + 3 = 21, Db = 6 + 9 = 15, so Ia = 7, Ib = 5, I2 = 5 - 7 = -2 and E3 = 5.
constexpr RigaTabella kMaglie[] = {
    {"D", kOhmQuadri, DA_TRADURRE("Verifica", "il determinante del sistema delle due maglie"),
     "D = (R1 + R2) \u00B7 (R2 + R3) - R2 \u00B7 R2", 0},
    {"Da", kVoltOhm,
     DA_TRADURRE("Verifica", "il determinante con i termini noti nella colonna di Ia"),
     "Da = (E1 - E2) \u00B7 (R2 + R3) + R2 \u00B7 E2", 0},
    {"Db", kVoltOhm,
     DA_TRADURRE("Verifica", "il determinante con i termini noti nella colonna di Ib"),
     "Db = (R1 + R2) \u00B7 E2 + R2 \u00B7 (E1 - E2)", 0},
    {"Ia", kAmpere,
     DA_TRADURRE("Verifica",
                 "la corrente della maglia di sinistra (E1, R1, R2, E2), in senso orario"),
     "Ia = Da / D", 1},
    {"Ib", kAmpere,
     DA_TRADURRE("Verifica", "la corrente della maglia di destra (E2, R2, R3), in senso orario"),
     "Ib = Db / D", 2},
    {"I1", kAmpere, kRamo1, "I1 = Ia", 3},
    {"I2", kAmpere, kRamo2, "I2 = Ib - Ia", 4},
    {"I3", kAmpere, kCorrenteCarico, "I3 = Ib", 5},
    {"E3", kVolt, kTensioneCarico, "E3 = R3 \u00B7 I3", 0},
};

// The places do not follow the rows for the second source: I2″ has to be worked before I1″,
// because E3″ comes from it, yet the sheet asks for I1″ first (4 before 5). With E1 = 12, E2 = 3
// and resistances of 1, E1 alone gives 8, -4, 4 and E2 alone gives -1, 2, 1 for the three
// currents; the sums are 7, -2 and 5.
constexpr RigaTabella kSovrapposizione[] = {
    {"R2\u2225R3", kOhm,
     DA_TRADURRE("Verifica", "R2 e R3 in parallelo, con il solo E1 (E2 in cortocircuito)"),
     "R2\u2225R3 = R2 \u00B7 R3 / (R2 + R3)", 0},
    {"I1\u2032", kAmpere,
     DA_TRADURRE("Verifica", "la corrente del ramo 1 con il solo E1 (E2 in cortocircuito)"),
     "I1\u2032 = E1 / (R1 + R2\u2225R3)", 1},
    {"E3\u2032", kVolt, DA_TRADURRE("Verifica", "la tensione sul carico con il solo E1"),
     "E3\u2032 = R2\u2225R3 \u00B7 I1\u2032", 0},
    {"I2\u2032", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo 2 con il solo E1"),
     "I2\u2032 = -E3\u2032 / R2", 2},
    {"I3\u2032", kAmpere, DA_TRADURRE("Verifica", "la corrente nel carico con il solo E1"),
     "I3\u2032 = E3\u2032 / R3", 3},
    {"R1\u2225R3", kOhm,
     DA_TRADURRE("Verifica", "R1 e R3 in parallelo, con il solo E2 (E1 in cortocircuito)"),
     "R1\u2225R3 = R1 \u00B7 R3 / (R1 + R3)", 0},
    {"I2\u2033", kAmpere,
     DA_TRADURRE("Verifica", "la corrente del ramo 2 con il solo E2 (E1 in cortocircuito)"),
     "I2\u2033 = E2 / (R2 + R1\u2225R3)", 5},
    {"E3\u2033", kVolt, DA_TRADURRE("Verifica", "la tensione sul carico con il solo E2"),
     "E3\u2033 = R1\u2225R3 \u00B7 I2\u2033", 0},
    {"I1\u2033", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo 1 con il solo E2"),
     "I1\u2033 = -E3\u2033 / R1", 4},
    {"I3\u2033", kAmpere, DA_TRADURRE("Verifica", "la corrente nel carico con il solo E2"),
     "I3\u2033 = E3\u2033 / R3", 6},
    {"I1", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo 1, somma dei due effetti"),
     "I1 = I1\u2032 + I1\u2033", 7},
    {"I2", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo 2, somma dei due effetti"),
     "I2 = I2\u2032 + I2\u2033", 8},
    {"I3", kAmpere, DA_TRADURRE("Verifica", "la corrente nel carico, somma dei due effetti"),
     "I3 = I3\u2032 + I3\u2033", 9},
    {"E3", kVolt, DA_TRADURRE("Verifica", "la tensione sul carico, somma dei due effetti"),
     "E3 = E3\u2032 + E3\u2033", 0},
};

// The load current comes before the load voltage here, so E3 is derived from I3 and the branch
// currents from E3. With E1 = 12, E2 = 3 and resistances of 1: In = 15, Rn = 0.5, I3 = 7.5 / 1.5 =
// 5.
constexpr RigaTabella kNorton[] = {
    {"In", kAmpere,
     DA_TRADURRE("Verifica", "la corrente di cortocircuito del generatore equivalente di Norton"),
     "In = E1 / R1 + E2 / R2", 1},
    {"Rn", kOhm, DA_TRADURRE("Verifica", "la resistenza del generatore equivalente di Norton"),
     "Rn = R1 \u00B7 R2 / (R1 + R2)", 2},
    {"I3", kAmpere, kCorrenteCarico, "I3 = In \u00B7 Rn / (Rn + R3)", 3},
    {"E3", kVolt, kTensioneCarico, "E3 = R3 \u00B7 I3", 4},
    {"I1", kAmpere, kRamo1, "I1 = (E1 - E3) / R1", 5},
    {"I2", kAmpere, kRamo2, "I2 = (E2 - E3) / R2", 6},
};

// After the seven steps, which give the currents.
constexpr RigaTabella kPotenza[] = {
    {"PE1", kWatt, DA_TRADURRE("Verifica", "la potenza del generatore 1, positiva se la eroga"),
     "PE1 = E1 \u00B7 I1", 1},
    {"PE2", kWatt, DA_TRADURRE("Verifica", "la potenza del generatore 2, positiva se la eroga"),
     "PE2 = E2 \u00B7 I2", 2},
    {"PR1", kWatt, DA_TRADURRE("Verifica", "la potenza dissipata in R1"), "PR1 = R1 \u00B7 I1\u00B2", 3},
    {"PR2", kWatt, DA_TRADURRE("Verifica", "la potenza dissipata in R2"), "PR2 = R2 \u00B7 I2\u00B2", 4},
    {"PR3", kWatt, DA_TRADURRE("Verifica", "la potenza sul carico R3"), "PR3 = R3 \u00B7 I3\u00B2", 5},
    // Pe's and Pa's formulas are the circuit's (Svolgi).
    {"Pe", kWatt, DA_TRADURRE("Verifica", "la potenza erogata dai generatori che la erogano"), "",
     0},
    {"Pa", kWatt,
     DA_TRADURRE("Verifica", "la potenza assorbita dalle resistenze e dai generatori che la assorbono"),
     "", 0},
    {"\u03A3P", kWatt, DA_TRADURRE("Verifica", "il bilancio, zero"), "\u03A3P = Pe - Pa", 0},
    {"\u03B7", "%",
     DA_TRADURRE("Verifica", "il rendimento, la potenza sul carico su quella erogata"),
     "\u03B7 = PR3 / Pe \u00B7 100", 6},
    {"P3max", kWatt,
     DA_TRADURRE("Verifica", "la potenza massima che il carico pu\u00F2 ricevere, con R3 = Re"),
     "P3max = Ve\u00B2 / (4 \u00B7 Re)", 7},
    {"R3max", kOhm, DA_TRADURRE("Verifica", "il valore di R3 che riceve la potenza massima"),
     "R3max = Re", 8},
};

// Appends, so tables can be chained into one method. The formula is turned into a string of its
// own because Svolgi rewrites it for Pe and Pa; an std::string_view does not convert to
// std::string implicitly.
void Aggiungi(Procedimento& s, std::span<const RigaTabella> righe) {
  for (const RigaTabella& r : righe)
    s.passi.push_back({r.simbolo, r.unita, r.descrizione, std::string(r.formula), r.domanda});
}

// The seven steps, as only the key's lines (the power balance's currents).
void AggiungiPassiNascosti(Procedimento& s) {
  // Taken by value so that clearing domanda changes the copy and leaves the shared steps as they
  // are. The lines themselves are needed: PE1 reads I1, and P3max reads Ve and Re. With place 0
  // they stay out of domande, and question 1 is PE1.
  for (Passo p : Passi()) {
    p.domanda = 0;
    s.passi.push_back(std::move(p));
  }
}


// Ambito passes each parameter through a conversion to its number type; for double there is
// nothing to convert.
double Identita(double x) { return x; }

// The model's value of a line (model/metodi.h), by the line's symbol in
// the method; NaN for a symbol the method has not.
double DalModello(const Metodi& m, Metodo metodo, std::string_view x) {
  // Each array below pairs a line's symbol with the model's field. A symbol changed in a method's
  // table has to change here too, or its result becomes NaN without any error.
  const Soluzione& t = m.thevenin;
  const std::pair<std::string_view, double> thevenin[] = {
      {"Ie", t.Ie}, {"Ve", t.Ve}, {"Re", t.Re}, {"I3", t.I3},
      {"E3", t.E3}, {"I1", t.I1}, {"I2", t.I2}};
  // The node method reads these values as well, its lines having the same symbols and formulas.
  const Millman& mi = m.millman;
  const std::pair<std::string_view, double> millman[] = {
      {"E3", mi.E3}, {"I1", mi.I1}, {"I2", mi.I2}, {"I3", mi.I3}};
  const Maglie& ma = m.maglie;
  const std::pair<std::string_view, double> maglie[] = {
      {"D", ma.D},   {"Da", ma.Da}, {"Db", ma.Db}, {"Ia", ma.Ia},
      {"Ib", ma.Ib}, {"I1", ma.I1}, {"I2", ma.I2}, {"I3", ma.I3}, {"E3", ma.E3}};
  const Sovrapposizione& so = m.sovrapposizione;
  // Ig is the current of the branch whose source is on and Io that of the other branch, so they
  // swap places between the two halves: with E1 alone Ig is I1′ and Io is I2′, with E2 alone Ig is
  // I2″ and Io is I1″.
  const std::pair<std::string_view, double> sovrapposizione[] = {
      {"R2\u2225R3", so.primo.Rp},  {"I1\u2032", so.primo.Ig},   {"E3\u2032", so.primo.E3},
      {"I2\u2032", so.primo.Io},    {"I3\u2032", so.primo.I3},   {"R1\u2225R3", so.secondo.Rp},
      {"I2\u2033", so.secondo.Ig},  {"E3\u2033", so.secondo.E3}, {"I1\u2033", so.secondo.Io},
      {"I3\u2033", so.secondo.I3},  {"I1", so.I1},               {"I2", so.I2},
      {"I3", so.I3},                {"E3", so.E3}};
  const Norton& no = m.norton;
  const std::pair<std::string_view, double> norton[] = {
      {"In", no.In}, {"Rn", no.Rn}, {"I3", no.I3}, {"E3", no.E3}, {"I1", no.I1}, {"I2", no.I2}};
  const Potenza& po = m.potenza;
  // The model keeps the efficiency as a fraction, while the line's unit is % and its formula
  // multiplies by 100: a PR3 of 25 over a Pe of 84 is about 0.298 there and 29.8 here.
  const std::pair<std::string_view, double> potenza[] = {
      {"PE1", po.PE1}, {"PE2", po.PE2},     {"PR1", po.PR1},          {"PR2", po.PR2},
      {"PR3", po.PR3}, {"Pe", po.erogata}, {"Pa", po.assorbita}, {"\u03A3P", po.bilancio},
      {"\u03B7", po.rendimento * 100}, {"P3max", po.P3max},
      {"R3max", po.R3max}};
  // A span, because the arrays differ in length. It views locals of this call, so it must not
  // outlive it.
  std::span<const std::pair<std::string_view, double>> voci;
  switch (metodo) {
    case Metodo::Thevenin: voci = thevenin; break;
    case Metodo::Nodi:
    case Metodo::Millman: voci = millman; break;
    case Metodo::Maglie: voci = maglie; break;
    case Metodo::Sovrapposizione: voci = sovrapposizione; break;
    case Metodo::Norton: voci = norton; break;
    case Metodo::Potenza: voci = potenza; break;
  }
  for (const auto& [nome, valore] : voci)
    if (nome == x) return valore;
  // The power balance's currents are the window's seven steps.
  if (metodo == Metodo::Potenza) return DalModello(m, Metodo::Thevenin, x);
  // The recursion above goes one level at most, since it passes Thevenin; a symbol unknown there
  // as well ends here.
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// Needs i to be a valid line and risultati to hold at least i values, as Ambito does not check the
// vector's length. Passing i as the limit keeps the line from reading itself: for i = 0 the
// formula sees the five parameters alone.
double ValoreRiga(const Procedimento& s, std::size_t i, const std::vector<double>& risultati) {
  const Ambito<double> ambito{s, risultati, i, Identita};
  return Valuta(Espressione(s.passi[i].formula), ambito)
      .value_or(std::numeric_limits<double>::quiet_NaN());
}

// The order matters: passi is filled first, because risultati is built in step with it and domande
// stores positions in it. Inserting or removing a line afterwards would shift both.
Procedimento Svolgi(Metodo metodo, const Valori& v) {
  Procedimento s;
  s.metodo = metodo;
  s.valori = v;
  switch (metodo) {
    case Metodo::Thevenin:
      for (const Passo& p : Passi()) s.passi.push_back(p);
      break;
    case Metodo::Nodi:
      Aggiungi(s, kNodi);
      Aggiungi(s, kCorrentiDaE3);
      break;
    case Metodo::Millman:
      Aggiungi(s, kMillmanRighe);
      Aggiungi(s, kCorrentiDaE3);
      break;
    case Metodo::Maglie: Aggiungi(s, kMaglie); break;
    case Metodo::Sovrapposizione: Aggiungi(s, kSovrapposizione); break;
    case Metodo::Norton: Aggiungi(s, kNorton); break;
    case Metodo::Potenza: AggiungiPassiNascosti(s); Aggiungi(s, kPotenza);
      // The choice is about absorbing generators, which can be told once PE1 to PR3, questions 1
      // to 5, are answered; it therefore stands before the efficiency, question 6.
      s.scelta = Scelta::Assorbimento;
      s.sceltaDopo = 5;
      break;
  }
  // Solves by all the methods whichever was asked, and DalModello then picks the fields of this
  // one.
  const Metodi modello = RisolviMetodi(v.E1, v.E2, v.R1, v.R2, v.R3);
  for (const Passo& p : s.passi) s.risultati.push_back(DalModello(modello, metodo, p.simbolo));
  if (metodo == Metodo::Potenza) {
    // The delivered power, of the generators whose PE is positive, and
    // the absorbed, of the resistances and the generators whose PE is
    // negative, as the lesson writes them.
    static constexpr std::string_view kErogata[] = {"Pe = 0", "Pe = PE1", "Pe = PE2",
                                                    "Pe = PE1 + PE2"};
    static constexpr std::string_view kAssorbita[] = {
        "Pa = PR1 + PR2 + PR3", "Pa = PR1 + PR2 + PR3 - PE1", "Pa = PR1 + PR2 + PR3 - PE2",
        "Pa = PR1 + PR2 + PR3 - PE1 - PE2"};
    const Potenza& p = modello.potenza;
    // Two bits as an index, E1 worth 1 and E2 worth 2. With PE1 = 84 and PE2 = -6 eroga is 1,
    // giving "Pe = PE1". A generator at exactly zero sets no bit here.
    const std::size_t eroga = (p.PE1 > 0 ? 1u : 0u) + (p.PE2 > 0 ? 2u : 0u);
    // The same coding from the model's own flags. When the second generator alone absorbs, the
    // index is 2 and the formula subtracts PE2, whose negative value adds to the sum: 49 + 4 + 25
    // + 6 = 84.
    const std::size_t assorbe = (p.assorbe1 ? 1u : 0u) + (p.assorbe2 ? 2u : 0u);
    // The table leaves both formulas empty, so ValoreRiga and Svolgimento depend on this pass. The
    // results above are unaffected, since they were not worked from the texts.
    for (Passo& passo : s.passi) {
      if (passo.simbolo == "Pe") passo.formula = kErogata[eroga];
      if (passo.simbolo == "Pa") passo.formula = kAssorbita[assorbe];
    }
  }
  for (std::size_t i = 0; i < s.passi.size(); ++i)
    if (s.passi[i].domanda > 0) s.domande.push_back(i);
  // Puts line indexes into question order. For superposition the collected indexes 1, 3, 4, 6, 8,
  // 9, 10, 11, 12 become 1, 3, 4, 8, 6, 9, 10, 11, 12.
  std::stable_sort(s.domande.begin(), s.domande.end(), [&](std::size_t a, std::size_t b) {
    return s.passi[a].domanda < s.passi[b].domanda;
  });
  // For the other methods the choice follows the last question, so domande has to be complete by
  // now: 6 for Norton, 9 for superposition.
  if (metodo != Metodo::Potenza) s.sceltaDopo = s.domande.size();
  return s;
}

// With the limit past the last line the search starts from the end, so a repeated symbol gives its
// latest result.
std::optional<double> ValoreDi(const Procedimento& s, std::string_view simbolo) {
  return Ambito<double>{s, s.risultati, s.passi.size(), Identita}(simbolo);
}

// Reads valori up to and including i, so it needs at least i + 1 entries. The parameters come from
// s, the other operands from valori; a student's wrong earlier number is thus carried into this
// line's working.
std::string Svolgimento(const Procedimento& s, std::size_t i, const std::vector<double>& valori,
                        std::string_view separatore) {
  const Valori& v = s.valori;
  std::vector<Simbolo> simboli = {{"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}};
  // An earlier line's symbol stands for its latest value (I3 after I3 in
  // the power balance's own lines).
  for (std::size_t k = 0; k < i; ++k) {
    // Overwriting in place keeps one entry per symbol, so the substitution cannot pick an outdated
    // value.
    bool nuovo = true;
    for (Simbolo& t : simboli)
      if (t.nome == s.passi[k].simbolo) {
        t.valore = valori[k];
        nuovo = false;
      }
    if (nuovo) simboli.push_back({s.passi[k].simbolo, valori[k]});
  }
  return SvolgiFormula(s.passi[i].formula, simboli, valori[i], separatore).Testo(s.passi[i].unita);
}

namespace {

// The names whose lines' value texts pass the test on their hundredths.
std::string Nomi(const Procedimento& s,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> voci,
                 bool (*prova)(std::int32_t)) {
  // In each pair the first text is the line looked up and the second the name written out. A
  // symbol the method lacks, or a value without hundredths, is skipped, so an empty result can
  // also mean that nothing could be tested.
  std::string nomi;
  for (const auto& [simbolo, nome] : voci) {
    const std::optional<double> x = ValoreDi(s, simbolo);
    const std::optional<std::int32_t> k = x ? Centesimi(*x) : std::nullopt;
    if (k && prova(*k)) {
      if (!nomi.empty()) nomi.append(", ");
      nomi.append(nome);
    }
  }
  return nomi;
}

// Tests on whole hundredths, so a value counts as zero when its hundredths are zero, even if the
// double behind it is not.
bool Negativo(std::int32_t k) { return k < 0; }
bool Nullo(std::int32_t k) { return k == 0; }

}  // namespace

std::string Assorbitori(const Procedimento& s) {
  return Nomi(s, {{"PE1", "E1"}, {"PE2", "E2"}}, Negativo);
}

std::string Fermi(const Procedimento& s) {
  return Nomi(s, {{"PE1", "E1"}, {"PE2", "E2"}}, Nullo);
}

// Compares the double itself, not its hundredths. It is false as well for a method without a Pe
// line and for NaN, as NaN > 0 is false.
bool RendimentoDefinito(const Procedimento& s) {
  const std::optional<double> pe = ValoreDi(s, "Pe");
  return pe && *pe > 0;
}

std::string ControcorrentiDi(const Procedimento& s) {
  return Nomi(s, {{"I1", "I1"}, {"I2", "I2"}, {"I3", "I3"}}, Negativo);
}

}  // namespace ambivolta::verifica
