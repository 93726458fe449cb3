/*
 * Turns one solved circuit record into the lesson's text, section by section. ScriviLezione walks
 * kMetodi and calls ScriviSezione, which gives each section a fresh Scrittore and hands it to that
 * method's function; the function appends paragraphs, equations, worked lines and drawings in
 * reading order. The results come from Metodi, and the formulas here are text that must agree with
 * them. A worked line adds its symbol to the writer's table, so a line must come after those that
 * define the symbols it uses.
 */
#include "lezione/lezione.h"

#include "lezione/grafici.h"
#include "lezione/schemi.h"
#include "lezione/testi.h"
#include "verifica/documento.h"

namespace ambivolta::lezione {

namespace {

// Voce keeps its unit as a string_view, so a unit handed to Passaggio must outlive the lesson, as
// these literals do.
constexpr std::string_view kV = "V";
constexpr std::string_view kA = "A";
constexpr std::string_view kOhm = "\u03A9";
constexpr std::string_view kW = "W";
// The load's voltage from its current, as the window's step 5.
constexpr std::string_view kE3DaI3 = "E3 = R3 \u00B7 I3";

// A section under construction: its items, and the symbols worked so far
// with this method's values, which the later lines put in.
class Scrittore {
 public:
  // The table starts with the five given values, so a section's first formula can already use E1,
  // E2, R1, R2 and R3; any other symbol has to be entered first by Passaggio or Simbolo.
  Scrittore(const Metodi& m, std::string_view separatore, const Lingua& lingua)
      : t_{lingua, separatore},
        simboli_{{"E1", m.E1}, {"E2", m.E2}, {"R1", m.R1}, {"R2", m.R2}, {"R3", m.R3}} {}

  const Testi& T() const { return t_; }

  // A paragraph, already in the language.
  void Testo(std::string testo) {
    // The braces follow the field order of Voce: genere, testo, simbolo, svolto, unita, disegno.
    // Reordering that struct means changing every such list in this class.
    voci_.push_back({Genere::Testo, std::move(testo), {}, {}, {}, {}});
  }
  void Equazione(std::string testo) {
    voci_.push_back({Genere::Equazione, std::move(testo), {}, {}, {}, {}});
  }
  // "symbol = formula" worked with the symbols so far; its symbol then
  // stands for valore in the lines that follow. The formula outlives the
  // lesson (a literal, or the test maker's steps).
  void Passaggio(std::string_view formula, std::string_view unita, double valore) {
    // The symbol is what stands before the first " = ": "I3 = E3 / R3" gives "I3". It is a view
    // into formula, not a copy.
    const std::string_view simbolo = formula.substr(0, formula.find(" = "));
    Voce v{Genere::Passaggio,
           {},
           std::string(simbolo),
           verifica::SvolgiFormula(formula, simboli_, valore, t_.separatore),
           unita,
           {}};
    // The full line is composed from the worked parts, so it can be filled in only once svolto
    // exists.
    v.testo = v.svolto.Testo(unita);
    voci_.push_back(std::move(v));
    // Entered after the formula has been worked, so the right-hand side sees just the symbols of
    // the lines before it.
    Simbolo(simbolo, valore);
  }
  // A value a later line puts in, without a line of its own.
  void Simbolo(std::string_view nome, double valore) {
    // A name already in the table gets the new value instead of a second entry, so each symbol has
    // one value at a time.
    for (verifica::Simbolo& s : simboli_)
      if (s.nome == nome) {
        s.valore = valore;
        return;
      }
    simboli_.push_back({nome, valore});
  }
  void Figura(lezione::Disegno d) {
    // The name is copied before the drawing is moved away: a braced list is evaluated left to
    // right, and testo comes before disegno.
    Voce v{Genere::Disegno, d.nome, {}, {}, {}, std::move(d)};
    voci_.push_back(std::move(v));
  }

  // Callable only on an expiring writer, because it takes the items out; it has to be the last use
  // of them.
  std::vector<Voce> Voci() && { return std::move(voci_); }

 private:
  Testi t_;
  // The five given values first, then the results in the order they were first entered.
  std::vector<verifica::Simbolo> simboli_;
  std::vector<Voce> voci_;
};

// The generators' branch currents from E3, the window's last two steps.
void Rami(Scrittore& s, double I1, double I2) {
  // Both formulas use E3, so a caller must have written its E3 line first; Millman and Norton both
  // do.
  s.Passaggio("I1 = (E1 - E3) / R1", kA, I1);
  s.Passaggio("I2 = (E2 - E3) / R2", kA, I2);
}

// Millman's formula, then the three currents from E3: the node method's
// solution and Millman's theorem alike.
void Millman(Scrittore& s, const ambivolta::Millman& mi) {
  // E3 leads because the three currents are worked from it. With E1 = E2 = 100, R1 = R2 = 2 and R3
  // = 20 it is 100 / 1.05 = 95.24 V, then I1 = I2 = 4.76 / 2 = 2.38 A and I3 = 95.24 / 20 = 4.76
  // A.
  s.Passaggio("E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3)", kV, mi.E3);
  Rami(s, mi.I1, mi.I2);
  s.Passaggio("I3 = E3 / R3", kA, mi.I3);
}

// A value in a stated equation: its value text, in brackets when negative.
std::string Tra(const Testi& t, double x) {
  // The sign is read from the finished text, so the brackets match what is printed: -2 becomes
  // "(-2)", and the equation reads "+ (-2) · Ib" rather than "+ -2 · Ib".
  const std::string v = t.Valore(x);
  return v.starts_with('-') ? "(" + v + ")" : v;
}

// Collecting the E3 terms of the node equation gives exactly Millman's formula, which is why this
// section can finish with m.millman and the shared lines.
void Nodi(Scrittore& s, const Metodi& m) {
  const Testi& t = s.T();
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "Al nodo superiore la corrente che entra è uguale a quella che esce: "
                           "I1 + I2 = I3. Ogni corrente si scrive con la tensione E3:")));
  s.Figura(SchemaCircuito(m, false, s.T().separatore, s.T().lingua));
  s.Equazione("(E1 - E3) / R1 + (E2 - E3) / R2 = E3 / R3");
  s.Testo(t.Tr(DA_TRADURRE("Metodi", "Risolta per E3, e poi le correnti:")));
  Millman(s, m.millman);
}

void Maglie(Scrittore& s, const Metodi& m) {
  const Testi& t = s.T();
  // The qualifier is needed: inside this namespace plain Maglie is the function, which hides the
  // type of the same name. Sovrapposizione, Millman and Norton need it for the same reason.
  const ambivolta::Maglie& ma = m.maglie;
  s.Testo(t.Tr(DA_TRADURRE(
      "Metodi",
      "Due correnti di maglia, tutte e due in senso orario: Ia nella maglia di E1, R1, R2 ed E2; "
      "Ib nella maglia di E2, R2 e R3. Allora I1 = Ia, I2 = Ib - Ia, I3 = Ib. Le equazioni "
      "delle due maglie:")));
  s.Figura(SchemaCircuito(m, true, t.separatore, t.lingua));
  // Each mesh equation is stated in symbols and then with its coefficients. For 100 V, 100 V, 2, 2
  // and 20 ohm the two read 4 · Ia + (-2) · Ib = 0 and (-2) · Ia + 22 · Ib = 100.
  s.Equazione("(R1 + R2) \u00B7 Ia - R2 \u00B7 Ib = E1 - E2:   " + Tra(t, ma.a11) +
              " \u00B7 Ia + " + Tra(t, ma.a12) + " \u00B7 Ib = " + Tra(t, ma.b1));
  s.Equazione("-R2 \u00B7 Ia + (R2 + R3) \u00B7 Ib = E2:   " + Tra(t, ma.a21) + " \u00B7 Ia + " +
              Tra(t, ma.a22) + " \u00B7 Ib = " + Tra(t, ma.b2));
  s.Testo(t.Tr(DA_TRADURRE("Metodi", "Con la regola di Cramer:")));
  // The determinants come before the quotients that use them. In the same circuit D = 4 · 22 - 4 =
  // 84, Da = 200 and Db = 400, so Ia = 2.38 A and Ib = 4.76 A.
  s.Passaggio("D = (R1 + R2) \u00B7 (R2 + R3) - R2 \u00B7 R2", "\u03A9\u00B2", ma.D);
  s.Passaggio("Da = (E1 - E2) \u00B7 (R2 + R3) + R2 \u00B7 E2", "V\u00B7\u03A9", ma.Da);
  s.Passaggio("Db = (R1 + R2) \u00B7 E2 + R2 \u00B7 (E1 - E2)", "V\u00B7\u03A9", ma.Db);
  s.Passaggio("Ia = Da / D", kA, ma.Ia);
  s.Passaggio("Ib = Db / D", kA, ma.Ib);
  s.Testo(t.Tr(DA_TRADURRE("Metodi", "Le correnti dei rami, con i loro segni:")));
  s.Passaggio("I1 = Ia", kA, ma.I1);
  s.Passaggio("I2 = Ib - Ia", kA, ma.I2);
  s.Passaggio("I3 = Ib", kA, ma.I3);
  s.Passaggio(kE3DaI3, kV, ma.E3);
}

// One generator alone: the lines of Parziale (model/metodi.h).
struct Formule {
  // Each member is a whole "symbol = formula" text, named after the Parziale field that holds its
  // value. Ig is the current of the generator left on, Io that of the other generator's branch.
  std::string_view Rp, Ig, E3, Io, I3;
};
// The primed names are symbols of their own, so partial and total currents can stand in one table.
// The minus in the fourth line is there because the current driven by E1 runs down through R2,
// against the arrow of I2.
constexpr Formule kSoloE1{"R2\u2225R3 = R2 \u00B7 R3 / (R2 + R3)",
                          "I1\u2032 = E1 / (R1 + R2\u2225R3)",
                          "E3\u2032 = R2\u2225R3 \u00B7 I1\u2032", "I2\u2032 = -E3\u2032 / R2",
                          "I3\u2032 = E3\u2032 / R3"};
// The same five steps with 1 and 2 exchanged, marked with a double prime; here Ig is I2″ and Io is
// I1″.
constexpr Formule kSoloE2{"R1\u2225R3 = R1 \u00B7 R3 / (R1 + R3)",
                          "I2\u2033 = E2 / (R2 + R1\u2225R3)",
                          "E3\u2033 = R1\u2225R3 \u00B7 I2\u2033", "I1\u2033 = -E3\u2033 / R1",
                          "I3\u2033 = E3\u2033 / R3"};

void Sovrapposizione(Scrittore& s, const Metodi& m, std::string_view separatore,
                     const Lingua& lingua) {
  const Testi& t = s.T();
  const ambivolta::Sovrapposizione& so = m.sovrapposizione;
  s.Testo(t.Tr(DA_TRADURRE(
      "Metodi",
      "Ogni generatore agisce da solo, l'altro sostituito da un cortocircuito. Le correnti "
      "parziali sono prese lungo le frecce di I1, I2 e I3: una corrente negativa scorre contro la "
      "sua freccia.")));
  // One flag picks the formulas, the values, the heading and the drawing, which keeps them on the
  // same generator. The five lines run in order of dependence, each using results above it.
  for (const bool primo : {true, false}) {
    const Formule& f = primo ? kSoloE1 : kSoloE2;
    const Parziale& p = primo ? so.primo : so.secondo;
    s.Testo(primo ? t.Tr(DA_TRADURRE("Metodi", "E1 da solo, E2 in cortocircuito:"))
                  : t.Tr(DA_TRADURRE("Metodi", "E2 da solo, E1 in cortocircuito:")));
    s.Figura(SchemaParziale(m, primo, separatore, lingua));
    s.Passaggio(f.Rp, kOhm, p.Rp);
    s.Passaggio(f.Ig, kA, p.Ig);
    s.Passaggio(f.E3, kV, p.E3);
    s.Passaggio(f.Io, kA, p.Io);
    s.Passaggio(f.I3, kA, p.I3);
  }
  s.Testo(t.Tr(DA_TRADURRE("Metodi", "Le somme, ogni termine con il suo segno:")));
  // The sums need both passes of the loop, which left the primed symbols in the table. With 100 V,
  // 100 V, 2, 2 and 20 ohm, I1 = 26.19 + (-23.81) = 2.38 A.
  s.Passaggio("I1 = I1\u2032 + I1\u2033", kA, so.I1);
  s.Passaggio("I2 = I2\u2032 + I2\u2033", kA, so.I2);
  s.Passaggio("I3 = I3\u2032 + I3\u2033", kA, so.I3);
  s.Passaggio("E3 = E3\u2032 + E3\u2033", kV, so.E3);
}

// This overload takes the whole record and adds the theorem's wording; the call below picks the
// other one by the type of m.millman.
void Millman(Scrittore& s, const Metodi& m) {
  s.Testo(s.T().Tr(DA_TRADURRE(
      "Metodi",
      "Per generatori in parallelo la tensione comune è la somma delle correnti di cortocircuito "
      "dei generatori divisa per la somma delle conduttanze dei rami:")));
  Millman(s, m.millman);
}

void Thevenin(Scrittore& s, const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi& t = s.T();
  s.Testo(t.Tr(DA_TRADURRE("Metodi", "I sette passaggi della finestra:")));
  // The steps are the test maker's own list, and each value is looked up in m.thevenin by the
  // step's symbol. The paragraph above says seven in words, so it has to change if the list grows
  // or shrinks.
  for (const verifica::Passo& p : verifica::Passi())
    s.Passaggio(p.formula, p.unita, verifica::ValoreDi(p.simbolo, {}, m.thevenin));
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "Il generatore equivalente: Ve in serie con Re, che alimenta il carico "
                           "R3.")));
  s.Figura(SchemaThevenin(m, separatore, lingua));
  s.Testo(
      t.Tr(DA_TRADURRE("Metodi",
                       "La sua caratteristica esterna V = Ve - Re \u00B7 I e la retta di carico "
                       "V = R3 \u00B7 I si incontrano nel punto di lavoro (I3, E3):")));
  s.Figura(GraficoCaratteristica(m, separatore, lingua));
}

void Norton(Scrittore& s, const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi& t = s.T();
  const ambivolta::Norton& n = m.norton;
  s.Testo(
      t.Tr(DA_TRADURRE("Metodi",
                       "In è la corrente di cortocircuito dei due generatori; Rn è la "
                       "resistenza vista dal carico con i generatori cortocircuitati, Rn = Re:")));
  // The load current comes first here, then E3 from it, and E3 in turn serves Rami. For 100 V, 100
  // V, 2, 2 and 20 ohm: In = 100 A, Rn = 1 ohm, I3 = 100 / 21 = 4.76 A, E3 = 95.24 V.
  s.Passaggio("In = E1 / R1 + E2 / R2", kA, n.In);
  s.Passaggio("Rn = R1 \u00B7 R2 / (R1 + R2)", kOhm, n.Rn);
  s.Passaggio("I3 = In \u00B7 Rn / (Rn + R3)", kA, n.I3);
  s.Passaggio(kE3DaI3, kV, n.E3);
  Rami(s, n.I1, n.I2);
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "Il generatore equivalente: In in parallelo con Rn, che alimenta il "
                           "carico R3.")));
  s.Figura(SchemaNorton(m, separatore, lingua));
}

// What a generator does with power, in words.
std::string Generatore(const Testi& t, std::string_view E, std::string_view I, double P) {
  if (P < 0)
    return Componi(t.Tr(DA_TRADURRE("Metodi",
                                    "%1 assorbe potenza: la sua corrente %2 scorre contro la sua "
                                    "freccia, e il generatore si carica come un carico.")),
                   {E, I});
  if (P > 0) return Componi(t.Tr(DA_TRADURRE("Metodi", "%1 eroga potenza.")), {E});
  return Componi(t.Tr(DA_TRADURRE("Metodi", "%1 non eroga né assorbe potenza.")), {E});
}

void Potenze(Scrittore& s, const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi& t = s.T();
  const Potenza& p = m.potenza;
  const Soluzione& so = m.thevenin;
  // This section's writer knows only the given values, so the solved quantities are entered
  // silently: the currents for the power lines, Ve and Re for the maximum further down.
  s.Simbolo("I1", so.I1);
  s.Simbolo("I2", so.I2);
  s.Simbolo("I3", so.I3);
  s.Simbolo("Ve", so.Ve);
  s.Simbolo("Re", so.Re);
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "Con la convenzione dei generatori la potenza di un generatore è "
                           "positiva quando la eroga, negativa quando la assorbe.")));
  s.Passaggio("PE1 = E1 \u00B7 I1", kW, p.PE1);
  s.Testo(Generatore(t, "E1", "I1", p.PE1));
  s.Passaggio("PE2 = E2 \u00B7 I2", kW, p.PE2);
  s.Testo(Generatore(t, "E2", "I2", p.PE2));
  s.Passaggio("PR1 = R1 \u00B7 I1\u00B2", kW, p.PR1);
  s.Passaggio("PR2 = R2 \u00B7 I2\u00B2", kW, p.PR2);
  s.Passaggio("PR3 = R3 \u00B7 I3\u00B2", kW, p.PR3);
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "La potenza erogata Pe è quella dei generatori che la erogano; la "
                           "potenza assorbita Pa è quella delle resistenze e dei generatori che la "
                           "assorbono:")));
  static constexpr std::string_view kErogata[] = {"Pe = 0", "Pe = PE1", "Pe = PE2",
                                                  "Pe = PE1 + PE2"};
  static constexpr std::string_view kAssorbita[] = {
      "Pa = PR1 + PR2 + PR3", "Pa = PR1 + PR2 + PR3 - PE1", "Pa = PR1 + PR2 + PR3 - PE2",
      "Pa = PR1 + PR2 + PR3 - PE1 - PE2"};
  // Each index is a two-bit mask, 1 for E1 and 2 for E2, so the order of the two tables must match
  // it. If E1 delivers and E2 absorbs, eroga is 1 ("Pe = PE1") and assorbe is 2 ("... - PE2"); PE2
  // is negative, so subtracting it adds the absorbed power.
  const std::size_t eroga = (p.PE1 > 0 ? 1u : 0u) + (p.PE2 > 0 ? 2u : 0u);
  const std::size_t assorbe = (p.assorbe1 ? 1u : 0u) + (p.assorbe2 ? 2u : 0u);
  s.Passaggio(kErogata[eroga], kW, p.erogata);
  s.Passaggio(kAssorbita[assorbe], kW, p.assorbita);
  s.Testo(
      t.Tr(DA_TRADURRE("Metodi", "Il bilancio: la potenza erogata meno quella assorbita è zero.")));
  s.Passaggio("\u03A3P = Pe - Pa", kW, p.bilancio);
  // With no power delivered the quotient would divide by zero, so a sentence takes the place of
  // the worked line.
  if (p.erogata > 0) {
    s.Testo(t.Tr(DA_TRADURRE(
        "Metodi", "Il rendimento è la potenza sul carico divisa per la potenza erogata:")));
    // The ratio is scaled to match its unit: 453.51 W out of 476.19 W is 0.9524, shown as 95.24 %.
    s.Passaggio("\u03B7 = PR3 / Pe", "%", p.rendimento * 100);
  } else {
    s.Testo(verifica::RendimentoIndefinito(t.lingua));
  }
  s.Testo(t.Tr(DA_TRADURRE("Metodi",
                           "Il carico riceve la potenza massima quando la sua resistenza è uguale "
                           "a quella del generatore equivalente, R3 = Re:")));
  // Uses the Ve and Re entered at the start of the section; with 100 V and 1 ohm the maximum is
  // 10000 / 4 = 2500 W.
  s.Passaggio("P3max = Ve\u00B2 / (4 \u00B7 Re)", kW, p.P3max);
  s.Testo(Componi(t.Tr(DA_TRADURRE("Metodi",
                                   "Il massimo si ha per R3 = Re = %1 \u03A9; ora R3 = %2 \u03A9 "
                                   "e P3 = %3 W.")),
                  {t.Valore(p.R3max), t.Valore(m.R3), t.Valore(p.PR3)}));
  s.Figura(GraficoPotenza(m, separatore, lingua));
}

std::string TitoloDi(Metodo metodo, const Testi& t) {
  switch (metodo) {
    case Metodo::Nodi: return t.Tr(DA_TRADURRE("Metodi", "Kirchhoff: il metodo dei nodi"));
    case Metodo::Maglie: return t.Tr(DA_TRADURRE("Metodi", "Kirchhoff: il metodo delle maglie"));
    case Metodo::Sovrapposizione:
      return t.Tr(DA_TRADURRE("Metodi", "Sovrapposizione degli effetti"));
    case Metodo::Millman: return t.Tr(DA_TRADURRE("Metodi", "Teorema di Millman"));
    case Metodo::Thevenin: return t.Tr(DA_TRADURRE("Metodi", "Teorema di Th\u00E9venin"));
    case Metodo::Norton: return t.Tr(DA_TRADURRE("Metodi", "Teorema di Norton"));
    case Metodo::Potenza:
      return t.Tr(DA_TRADURRE("Metodi", "Bilancio delle potenze e massimo trasferimento"));
  }
  // Reached only by a value outside the enumerators, which gets an empty title. A new method needs
  // a case here, in ChiaveDi and in ScriviSezione.
  return {};
}

}  // namespace

std::string_view ChiaveDi(Metodo metodo) noexcept {
  switch (metodo) {
    case Metodo::Nodi: return "nodi";
    case Metodo::Maglie: return "maglie";
    case Metodo::Sovrapposizione: return "sovrapposizione";
    case Metodo::Millman: return "millman";
    case Metodo::Thevenin: return "thevenin";
    case Metodo::Norton: return "norton";
    case Metodo::Potenza: return "potenza";
  }
  return {};
}

Sezione ScriviSezione(Metodo metodo, const Metodi& m, std::string_view separatore,
                      const Lingua& lingua) {
  // A new writer for each section keeps one method's symbols out of the next, so a section comes
  // out the same alone or within the lesson.
  Scrittore s(m, separatore, lingua);
  switch (metodo) {
    case Metodo::Nodi: Nodi(s, m); break;
    case Metodo::Maglie: Maglie(s, m); break;
    case Metodo::Sovrapposizione: Sovrapposizione(s, m, separatore, lingua); break;
    case Metodo::Millman: Millman(s, m); break;
    case Metodo::Thevenin: Thevenin(s, m, separatore, lingua); break;
    case Metodo::Norton: Norton(s, m, separatore, lingua); break;
    case Metodo::Potenza: Potenze(s, m, separatore, lingua); break;
  }
  // The list is evaluated left to right: the title is read through the writer first, and its items
  // are moved out last.
  return {metodo, TitoloDi(metodo, s.T()), std::move(s).Voci()};
}

Lezione ScriviLezione(const Metodi& m, std::string_view separatore, const Lingua& lingua) {
  const Testi t{lingua, separatore};
  Lezione l;
  l.titolo =
      t.Tr(DA_TRADURRE("Metodi", "Due generatori in parallelo su un carico: tutti i metodi"));
  l.circuito = "E1 = " + t.Valore(m.E1) + " V, E2 = " + t.Valore(m.E2) +
               " V, R1 = " + t.Valore(m.R1) + " \u03A9, R2 = " + t.Valore(m.R2) +
               " \u03A9, R3 = " + t.Valore(m.R3) + " \u03A9";
  // Following kMetodi fixes the order of the sections; a method missing from that array would get
  // no section in the lesson.
  for (const Metodo metodo : kMetodi)
    l.sezioni.push_back(ScriviSezione(metodo, m, separatore, lingua));
  return l;
}

}  // namespace ambivolta::lezione
