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
    testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.remove_suffix(1);
    while (!riga.empty() && riga.front() == ' ') riga.remove_prefix(1);
    if (riga.size() > simbolo.size() + 3 && riga.starts_with(simbolo) &&
        riga.substr(simbolo.size(), 3) == " = ")
      return std::string(riga);
  }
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
  for (Passo& p : passi) p.formula = FormulaDellaSpiegazione(p.simbolo);
  return passi;
}

// A number put into a formula: its value text, in brackets when negative.
std::string Numero(double x, std::string_view separatore) {
  const std::string testo = TestoValore(x, separatore).value_or(std::string(kFuoriScala));
  return testo.starts_with('-') ? "(" + testo + ")" : testo;
}

}  // namespace

const std::array<Passo, 7>& Passi() {
  static const std::array<Passo, 7> passi = CostruisciPassi();
  return passi;
}

std::string_view Espressione(const Passo& passo) {
  const std::string_view formula = passo.formula;
  const std::size_t uguale = formula.find(" = ");
  return uguale == std::string_view::npos ? std::string_view() : formula.substr(uguale + 3);
}

double ValoreDi(std::string_view simbolo, const Valori& v, const Soluzione& s) {
  const std::pair<std::string_view, double> tutti[] = {
      {"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}, {"Ie", s.Ie},
      {"Ve", s.Ve}, {"Re", s.Re}, {"I3", s.I3}, {"E3", s.E3}, {"I1", s.I1}, {"I2", s.I2}};
  for (const auto& [nome, x] : tutti)
    if (nome == simbolo) return x;
  return 0;
}

std::string_view UnitaDi(std::string_view simbolo) {
  if (simbolo.empty()) return {};
  if (simbolo.front() == 'I') return kAmpere;
  if (simbolo.front() == 'R') return kOhm;
  return kVolt;
}

std::string Svolgimento(const Passo& passo, const Valori& v, const Soluzione& s,
                        std::string_view separatore) {
  const std::string_view espressione = Espressione(passo);
  std::string conNumeri;
  for (std::size_t i = 0; i < espressione.size();) {
    if (Lettera(espressione[i])) {
      std::size_t j = i + 1;
      while (j < espressione.size() && (Lettera(espressione[j]) || Cifra(espressione[j]))) ++j;
      conNumeri.append(Numero(ValoreDi(espressione.substr(i, j - i), v, s), separatore));
      i = j;
    } else {
      conNumeri.push_back(espressione[i++]);
    }
  }
  std::string testo(passo.formula);
  testo.append(" = ").append(conNumeri).append(" = ");
  testo.append(TestoValore(ValoreDi(passo.simbolo, v, s), separatore)
                   .value_or(std::string(kFuoriScala)));
  testo.append(" ").append(passo.unita);
  return testo;
}

}  // namespace ambivolta::verifica
