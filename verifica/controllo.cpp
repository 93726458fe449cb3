#include "verifica/controllo.h"

#include <cmath>

#include "model/circuito.h"
#include "model/lettura_numero.h"
#include "model/testo_valore.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/procedimento.h"

namespace ambivolta::verifica {

namespace {

// A number of a message, with the separator given.
std::string Numero(double x, std::string_view separatore) {
  return TestoValore(x, separatore).value_or(std::string(kFuoriScala));
}

std::string Male(const Lingua& lingua, std::string_view prefisso, std::string_view modello,
                 std::initializer_list<std::string_view> valori) {
  return std::string(prefisso) + ": " + Componi(Tr(lingua, modello), valori);
}

// The names whose signs are negative: "I1", "I1, I2" or empty.
std::string Negativi(std::initializer_list<std::pair<const char*, int>> segni) {
  std::string nomi;
  for (const auto& [nome, segno] : segni) {
    if (segno >= 0) continue;
    if (!nomi.empty()) nomi.append(", ");
    nomi.append(nome);
  }
  return nomi;
}

// The currents that the shape makes flow against their arrows, as
// Controcorrenti names them: "I1", "I1, I2" or empty.
std::string ControcorrentiDi(const Forma& f) {
  return Negativi({{"I1", f.segnoI1}, {"I2", f.segnoI2}, {"I3", f.segnoI3}});
}

// The generators that absorb power in every variant of the shape, as
// Assorbitori names them: a drawn E is positive, so a generator absorbs
// where its current runs against its arrow.
std::string AssorbitoriDi(const Forma& f) { return Negativi({{"E1", f.segnoI1}, {"E2", f.segnoI2}}); }

}  // namespace

Esito<Soluzione> Controlla(const Valori& v, char lettera, const Lingua& lingua) {
  return ControllaValori(v, NomeFila(lettera, lingua), lingua);
}

Esito<Soluzione> ControllaValori(const Valori& v, std::string_view dove, const Lingua& lingua) {
  using R = Esito<Soluzione>;
  const std::string separatore = SeparatoreDi(lingua);
  const std::pair<std::string_view, double> dati[] = {
      {"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}};
  for (const auto& [nome, x] : {dati[2], dati[3], dati[4]}) {
    if (!(x >= kPavimento))
      return R::Male(Male(lingua, dove,
                          DA_TRADURRE("Verifica", "la resistenza %1 deve essere almeno %2 \u03A9."),
                          {nome, Numero(kPavimento, separatore)}));
  }
  for (const auto& [nome, x] : dati) {
    const std::optional<std::string> testo = TestoValore(x, ",");
    if (!testo)
      return R::Male(Male(lingua, dove,
                          DA_TRADURRE("Verifica", "%1 \u00E8 oltre ci\u00F2 che le caselle possono "
                                                  "mostrare (da %2 a %3)."),
                          {nome, TestoCentesimi(kCentesimiMin, separatore),
                           TestoCentesimi(kCentesimiMax, separatore)}));
    // A value that its box would show rounded: the key would not follow the
    // sheet.
    if (LeggiNumero(*testo, ",") != x)
      return R::Male(Male(lingua, dove,
                          DA_TRADURRE("Verifica", "%1 ha pi\u00F9 di due decimali: le caselle "
                                                  "mostrano i centesimi."),
                          {nome}));
  }
  const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const std::pair<std::string_view, double> risposte[] = {{"Ie", s.Ie}, {"Ve", s.Ve}, {"Re", s.Re},
                                                          {"I3", s.I3}, {"E3", s.E3}, {"I1", s.I1},
                                                          {"I2", s.I2}};
  for (const auto& [nome, x] : risposte) {
    if (!Centesimi(x))
      return R::Male(Male(lingua, dove,
                          DA_TRADURRE("Verifica", "con questi valori %1 \u00E8 oltre ci\u00F2 che le "
                                                  "caselle possono mostrare (da %2 a %3)."),
                          {nome, TestoCentesimi(kCentesimiMin, separatore),
                           TestoCentesimi(kCentesimiMax, separatore)}));
  }
  return R::Bene(s);
}

Esito<Valori> LeggiCircuito(std::string_view testo, std::string_view dove, const Lingua& lingua) {
  Esito<Valori> letti = LeggiValori(testo, lingua, Dove::Circuito);
  if (!letti) return letti;
  const Esito<Soluzione> limiti = ControllaValori(*letti.valore, dove, lingua);
  if (!limiti) return Esito<Valori>::Male(limiti.errore);
  return letti;
}

std::vector<Avviso> Avvisi(const Richiesta& richiesta, const std::vector<Fila>& file,
                           const Lingua& lingua, std::string_view separatore) {
  const std::string numeri = separatore.empty() ? SeparatoreDi(lingua) : std::string(separatore);
  std::vector<Avviso> avvisi;
  // The sheet's choice: the power balance asks which generators absorb,
  // the other methods which currents run against their arrows.
  const bool potenza = richiesta.metodo == Metodo::Potenza;
  const Forma forma = FormaDellaVerifica(richiesta.seme, richiesta.controcorrente);
  const std::string estratte = potenza ? AssorbitoriDi(forma) : ControcorrentiDi(forma);
  const std::string nessuna = potenza ? Tr(lingua, DA_TRADURRE("Verifica", "nessuno"))
                                      : Tr(lingua, DA_TRADURRE("Verifica", "nessuna"));
  for (const Fila& f : file) {
    if (!f.dellInsegnante) continue;
    const Procedimento svolto = Svolgi(richiesta.metodo, f.valori);
    const std::string proprie = potenza ? Assorbitori(svolto) : Controcorrenti(f.soluzione);
    if (proprie != estratte)
      avvisi.push_back(
          {f.lettera,
           Male(lingua, NomeFila(f.lettera, lingua),
                potenza ? DA_TRADURRE("Verifica",
                                      "generatori che assorbono potenza con questi valori: %1; "
                                      "nelle file estratte: %2. La fila non \u00E8 come le altre.")
                        : DA_TRADURRE("Verifica",
                                      "correnti contro la freccia con questi valori: %1; nelle "
                                      "file estratte: %2. La fila non \u00E8 come le altre."),
                {proprie.empty() ? nessuna : proprie, estratte.empty() ? nessuna : estratte})});
    // The answers as the method's key writes them: the seven that the
    // drawing keeps within its range, as the drawing solved them, and every
    // other line only where the key could show no number ("OL").
    std::string fuori;
    for (std::size_t i = 0; i < svolto.passi.size(); ++i) {
      const Passo& p = svolto.passi[i];
      const bool estratta = IndicePasso(p.simbolo) < Passi().size();
      const double x = estratta ? ValoreDi(p.simbolo, f.valori, f.soluzione) : svolto.risultati[i];
      if (estratta ? std::fabs(x) >= kRispostaMin && std::fabs(x) <= kRispostaMax
                   : Centesimi(x).has_value())
        continue;
      if (!fuori.empty()) fuori.append(", ");
      fuori.append(p.simbolo).append(" = ").append(Numero(x, numeri));
      fuori.append(" ").append(p.unita);
    }
    if (!fuori.empty())
      avvisi.push_back(
          {f.lettera,
           Male(lingua, NomeFila(f.lettera, lingua),
                DA_TRADURRE("Verifica", "con questi valori %1, fuori dall'intervallo delle risposte "
                                        "estratte (da %2 a %3 in valore assoluto)."),
                {fuori, Numero(kRispostaMin, numeri), Numero(kRispostaMax, numeri)})});
  }
  return avvisi;
}

}  // namespace ambivolta::verifica
