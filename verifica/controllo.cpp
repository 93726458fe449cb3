/*
 * Decides whether five given values can be printed on a sheet and solved within the display limit.
 * The resistances are tested against the floor first, then each value is written as text and read
 * back, and only then is the circuit solved, so Risolvi receives no resistance below kPavimento.
 * The first failed test ends the check with a message that opens with the variant's name. On
 * success the solution is returned, so Genera can store it without solving again.
 */
#include "verifica/controllo.h"

#include "model/circuito.h"
#include "model/lettura_numero.h"
#include "model/testo_valore.h"

namespace ambivolta::verifica {

namespace {

constexpr std::string_view kVirgola = ",";

// "Fila B: "
std::string Prefisso(char lettera) { return NomeFila(lettera) + ": "; }

// The display limit as the messages write it.
std::string Limite() {
  return "da " + TestoCentesimi(kCentesimiMin, kVirgola) + " a " +
         TestoCentesimi(kCentesimiMax, kVirgola);
}

}  // namespace

Esito<Soluzione> Controlla(const Valori& v, char lettera) {
  using R = Esito<Soluzione>;
  const std::pair<std::string_view, double> dati[] = {
      {"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}};
  for (const auto& [nome, x] : {dati[2], dati[3], dati[4]}) {
    // Written as a negated >= so that a NaN, which fails each such comparison, is refused as well.
    if (!(x >= kPavimento))
      return R::Male(Prefisso(lettera) + "la resistenza " + std::string(nome) +
                     " deve essere almeno " + *TestoValore(kPavimento, kVirgola) + " \u03A9.");
  }
  for (const auto& [nome, x] : dati) {
    const std::optional<std::string> testo = TestoValore(x, kVirgola);
    if (!testo)
      return R::Male(Prefisso(lettera) + std::string(nome) +
                     " \u00E8 oltre ci\u00F2 che le caselle possono mostrare (" + Limite() + ").");
    // A value that its box would show rounded: the key would not follow the
    // sheet.
    if (LeggiNumero(*testo, kVirgola) != x)
      return R::Male(Prefisso(lettera) + std::string(nome) +
                     " ha pi\u00F9 di due decimali: le caselle mostrano i centesimi.");
  }
  const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const std::pair<std::string_view, double> risposte[] = {{"Ie", s.Ie}, {"Ve", s.Ve}, {"Re", s.Re},
                                                          {"I3", s.I3}, {"E3", s.E3}, {"I1", s.I1},
                                                          {"I2", s.I2}};
  for (const auto& [nome, x] : risposte) {
    // Answers are tested for range only. Unlike the given values they may have endless decimals,
    // because the key rounds them in the writing.
    if (!Centesimi(x))
      return R::Male(Prefisso(lettera) + "con questi valori " + std::string(nome) +
                     " \u00E8 oltre ci\u00F2 che le caselle possono mostrare (" + Limite() + ").");
  }
  return R::Bene(s);
}

}  // namespace ambivolta::verifica
