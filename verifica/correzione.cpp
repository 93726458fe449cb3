/*
 * Grades a student's typed answers in one pass over the method's lines, asked or not. Svolgi gives
 * the lines, RisposteGiuste what counts as right for each, and every line leaves a number behind
 * for the lines after it, so the pass must follow their order. The asked lines' results are then
 * copied out in the sheet's order, and the choice's checkboxes are compared last.
 */
#include "verifica/correzione.h"

#include <optional>
#include <vector>

#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "verifica/frazione.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/valutazione.h"

namespace ambivolta::verifica {

namespace {

bool Vuoto(std::string_view t) {
  for (const char c : t)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

}  // namespace

Correzione Correggi(Metodo metodo, const Valori& v, const std::vector<std::string>& risposte,
                    const std::array<bool, 3>& contro, std::string_view separatore) {
  const Procedimento s = Svolgi(metodo, v);
  const std::vector<Giuste> giuste = RisposteGiuste(s);
  // Each asked line's answer, by line.
  std::vector<const std::string*> testi(s.passi.size(), nullptr);
  // Missing answers leave a null pointer, so their lines stay Vuota; answers beyond the last
  // question are ignored.
  for (std::size_t q = 0; q < s.domande.size() && q < risposte.size(); ++q)
    testi[s.domande[q]] = &risposte[q];
  std::vector<Voce> voci(s.passi.size());
  Correzione c;
  // The earlier lines as the worked lines put them in, to the hundredth:
  // the student's where right (rounded half up), else the window's; both
  // as the numbers the line shows and as the decimals it is worked on.
  std::vector<double> conLeGiuste = s.risultati;
  std::vector<Noto> noti = DatiDi(v);
  std::vector<std::optional<double>> sbagliate(s.passi.size());
  for (std::size_t i = 0; i < s.passi.size(); ++i) {
    Voce& voce = voci[i];
    const Passo& passo = s.passi[i];
    voce.simbolo = passo.simbolo;
    // The window's hundredths stand unless a right answer replaces them below, so a blank,
    // unreadable or wrong answer never enters the numbers that later lines are worked on.
    std::int32_t mostrata = giuste[i].finestra;
    if (testi[i] != nullptr && !Vuoto(*testi[i])) {
      const Esito<double> letta = LeggiValore(*testi[i], voce.simbolo);
      if (!letta) {
        voce.verdetto = Verdetto::Illeggibile;
      } else if (const double x = *letta.valore; Giusta(giuste[i], x)) {
        voce.verdetto = Verdetto::Giusta;
        ++c.giuste;
        const std::optional<Frazione> d = Decimale(x);
        mostrata = d ? CentesimiMezzoSu(*d).value_or(mostrata) : mostrata;
      } else {
        voce.verdetto = Verdetto::Sbagliata;
        voce.sbaglio = SbaglioDi(s, i, sbagliate, x);
        // Stored after SbaglioDi has run, which therefore sees the wrong answers of earlier lines
        // alone.
        sbagliate[i] = x;
        // The line worked on the numbers it shows, as the school rounds.
        const std::optional<Frazione> esatto = Calcola(Espressione(passo), noti);
        const std::optional<std::int32_t> k = esatto ? CentesimiMezzoSu(*esatto) : std::nullopt;
        // A copy, so that this line's own result does not spill into conLeGiuste.
        std::vector<double> svolta = conLeGiuste;
        svolta[i] = k ? *k / 100.0 : ValoreRiga(s, i, conLeGiuste);
        voce.svolgimento = Svolgimento(s, i, svolta, separatore);
      }
    }
    // Done for blank and unasked lines too, since later lines may build on them: 240 hundredths
    // become 2.4 here and an exact fraction in noti.
    conLeGiuste[i] = mostrata / 100.0;
    noti.push_back({passo.simbolo, Frazione::Centesimi(mostrata)});
  }
  for (const std::size_t i : s.domande) c.voci.push_back(voci[i]);
  const std::string giusti = s.scelta == Scelta::Versi ? ControcorrentiDi(s) : Assorbitori(s);
  const std::string_view nomi[2][3] = {{"I1", "I2", "I3"}, {"E1", "E2", ""}};
  c.versiGiusti = true;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view nome = nomi[s.scelta == Scelta::Versi ? 0 : 1][i];
    // The power balance's empty third name must be skipped, since find would match it at position
    // 0; its box is then right only when unticked.
    c.controcorrenti[i] = !nome.empty() && giusti.find(nome) != std::string::npos;
    c.versiGiusti = c.versiGiusti && c.controcorrenti[i] == contro[i];
  }
  return c;
}

Correzione Correggi(const Valori& v, const std::array<std::string, 7>& risposte,
                    const std::array<bool, 3>& contro, std::string_view separatore) {
  return Correggi(Metodo::Thevenin, v, std::vector<std::string>(risposte.begin(), risposte.end()),
                  contro, separatore);
}

}  // namespace ambivolta::verifica
