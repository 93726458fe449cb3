/*
 * Builds the seven steps and works formulas into lines that show symbols, numbers and result. The
 * formulas are taken from the text of forma::TestoSpiegazione, so a change to its formula lines
 * changes the steps too. Svolgimento puts the twelve known values into a table, SvolgiFormula
 * replaces the symbols with their value texts, and Svolto::Testo joins the parts. The result is
 * handed in by the caller and is not calculated from the formula text.
 */
#include "verifica/passi.h"

#include "model/testo_valore.h"
#include "window/forma.h"

namespace ambivolta::verifica {

namespace {

bool Lettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Cifra(char c) { return c >= '0' && c <= '9'; }

// The formula of a step as the explanation's text writes it: the line that
// starts with "Ie = " (after its blanks), without blanks and CR LF.
std::string FormulaDellaSpiegazione(std::string_view simbolo) {
  std::string_view testo = forma::TestoSpiegazione();
  while (!testo.empty()) {
    const std::size_t fine = testo.find('\n');
    std::string_view riga = testo.substr(0, fine);
    // The last line may have no line feed; taking the whole rest then empties testo and ends the
    // loop.
    testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.remove_suffix(1);
    while (!riga.empty() && riga.front() == ' ') riga.remove_prefix(1);
    // The length test asks for at least one character after " = ", and the symbol must be followed
    // directly by " = ", so prose that merely begins with "Ie" is passed over.
    if (riga.size() > simbolo.size() + 3 && riga.starts_with(simbolo) &&
        riga.substr(simbolo.size(), 3) == " = ")
      return std::string(riga);
  }
  // With no matching line the step keeps an empty formula; nothing else signals it.
  return {};
}

std::array<Passo, 7> CostruisciPassi() {
  std::array<Passo, 7> passi = {{
      {"Ie", kAmpere, DA_TRADURRE("Verifica", "la corrente nella maglia dei due generatori"), {}},
      {"Ve", kVolt, DA_TRADURRE("Verifica", "la tensione sul dipolo equivalente"), {}},
      {"Re", kOhm,
       DA_TRADURRE("Verifica",
                   "la resistenza del dipolo equivalente cortocircuitando i generatori"),
       {}},
      {"I3", kAmpere, DA_TRADURRE("Verifica", "la corrente nel carico"), {}},
      {"E3", kVolt, DA_TRADURRE("Verifica", "la tensione sul carico"), {}},
      {"I1", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo del generatore 1"), {}},
      {"I2", kAmpere, DA_TRADURRE("Verifica", "la corrente del ramo del generatore 2"), {}},
  }};
  int domanda = 0;
  for (Passo& p : passi) {
    p.formula = FormulaDellaSpiegazione(p.simbolo);
    p.domanda = ++domanda;
  }
  return passi;
}

// A number put into a formula: its value text, in brackets when negative.
std::string Numero(double x, std::string_view separatore) {
  const std::string testo = TestoValore(x, separatore).value_or(std::string(kFuoriScala));
  // The brackets keep a minus sign apart from the operator before it: E1 - E2 with E2 = -5 reads
  // "24 - (-5)".
  return testo.starts_with('-') ? "(" + testo + ")" : testo;
}

// The five values and the seven answers, by their symbols.
std::array<Simbolo, 12> SimboliDi(const Valori& v, const Soluzione& s) {
  return {{{"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}, {"Ie", s.Ie},
           {"Ve", s.Ve}, {"Re", s.Re}, {"I3", s.I3}, {"E3", s.E3}, {"I1", s.I1}, {"I2", s.I2}}};
}

}  // namespace

const std::array<Passo, 7>& Passi() {
  // Built on the first call and kept until the program ends, so references and views into the
  // steps stay valid.
  static const std::array<Passo, 7> passi = CostruisciPassi();
  return passi;
}

std::size_t IndicePasso(std::string_view simbolo) {
  std::size_t i = 0;
  while (i < Passi().size() && Passi()[i].simbolo != simbolo) ++i;
  return i;
}

double ValoreDi(std::string_view simbolo, const Valori& v, const Soluzione& s) {
  for (const Simbolo& t : SimboliDi(v, s))
    if (t.nome == simbolo) return t.valore;
  // An unknown name gives 0, which looks the same as a true zero; callers should pass one of the
  // twelve names in the table.
  return 0;
}

std::string_view UnitaDi(std::string_view simbolo) {
  if (simbolo.empty()) return {};
  if (simbolo.front() == 'I') return kAmpere;
  if (simbolo.front() == 'R') return kOhm;
  return kVolt;
}

std::string Svolto::Testo(std::string_view unita) const {
  std::string testo = formula;
  // A formula that is one symbol ("I1 = Ia") has its number once, a
  // negative one too.
  if (numeri != valore && numeri != "(" + valore + ")") testo.append(" = ").append(numeri);
  testo.append(" = ").append(valore);
  if (!unita.empty()) testo.append(" ").append(unita);
  return testo;
}

Svolto SvolgiFormula(std::string_view formula, std::span<const Simbolo> simboli, double valore,
                     std::string_view separatore) {
  // Without " = " the expression is empty, the loop below does not run and numeri stays empty.
  const std::size_t uguale = formula.find(" = ");
  const std::string_view espressione =
      uguale == std::string_view::npos ? std::string_view() : formula.substr(uguale + 3);
  // What may not follow a symbol: a letter or digit, or a prime (U+2032,
  // U+2033: E2 80 B2 and E2 80 B3 in UTF-8).
  const auto continua = [&](std::size_t j) {
    if (j >= espressione.size()) return false;
    const char c = espressione[j];
    return Lettera(c) || Cifra(c) ||
           (espressione.substr(j, 2) == "\xE2\x80" && j + 2 < espressione.size() &&
            (espressione[j + 2] == '\xB2' || espressione[j + 2] == '\xB3'));
  };
  Svolto svolto{std::string(formula), {}, {}};
  std::string& conNumeri = svolto.numeri;
  for (std::size_t i = 0; i < espressione.size();) {
    // A symbol may begin only where no letter or digit comes just before, so the "E1" inside a
    // longer name is left alone.
    const bool inizio = i == 0 || !(Lettera(espressione[i - 1]) || Cifra(espressione[i - 1]));
    // Several names can fit at one place: at "R2∥R3" both "R2" and "R2∥R3" match, as "∥" does not
    // continue a name, and the longer one must win.
    const Simbolo* trovato = nullptr;
    if (inizio)
      for (const Simbolo& s : simboli)
        if (espressione.substr(i).starts_with(s.nome) && !continua(i + s.nome.size()) &&
            (trovato == nullptr || s.nome.size() > trovato->nome.size()))
          trovato = &s;
    if (trovato != nullptr) {
      conNumeri.append(Numero(trovato->valore, separatore));
      i += trovato->nome.size();
    } else if (Lettera(espressione[i])) {
      // A name that is no symbol of the table stays whole.
      std::size_t j = i + 1;
      while (j < espressione.size() && (Lettera(espressione[j]) || Cifra(espressione[j]))) ++j;
      conNumeri.append(espressione.substr(i, j - i));
      i = j;
    } else {
      // Copied byte by byte, which keeps signs of several UTF-8 bytes intact because their bytes
      // follow in order.
      conNumeri.push_back(espressione[i++]);
    }
  }
  svolto.valore = TestoValore(valore, separatore).value_or(std::string(kFuoriScala));
  return svolto;
}

std::string Svolgimento(const Passo& passo, const Valori& v, const Soluzione& s,
                        std::string_view separatore) {
  // The table of symbols is a temporary that lives until this whole expression ends, long enough
  // for the span; Svolto owns its strings, so nothing points back into the table.
  return SvolgiFormula(passo.formula, SimboliDi(v, s), ValoreDi(passo.simbolo, v, s), separatore)
      .Testo(passo.unita);
}

}  // namespace ambivolta::verifica
