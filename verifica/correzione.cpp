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

double& Campo(Soluzione& s, std::size_t i) { return s.*kCampiPassi[i]; }

}  // namespace

Correzione Correggi(const Valori& v, const std::array<std::string, 7>& risposte,
                    const std::array<bool, 3>& contro, std::string_view separatore) {
  const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const std::array<Giuste, 7> giuste = RisposteGiuste(v, s);
  Correzione c;
  // The earlier answers as the worked steps put them in, to the hundredth:
  // the student's where right (rounded half up), else the window's; both
  // as the numbers the step shows and as the decimals it is worked on.
  Soluzione conLeGiuste = s;
  std::vector<Noto> noti = DatiDi(v);
  Risposte sbagliate{};
  for (std::size_t i = 0; i < 7; ++i) {
    Voce& voce = c.voci[i];
    const Passo& passo = Passi()[i];
    voce.simbolo = passo.simbolo;
    std::int32_t mostrata = giuste[i].finestra;
    if (!Vuoto(risposte[i])) {
      const Esito<double> letta = LeggiValore(risposte[i], passo.simbolo);
      if (!letta) {
        voce.verdetto = Verdetto::Illeggibile;
      } else if (const double x = *letta.valore; Giusta(giuste[i], x)) {
        voce.verdetto = Verdetto::Giusta;
        ++c.giuste;
        const std::optional<Frazione> d = Decimale(x);
        mostrata = d ? CentesimiMezzoSu(*d).value_or(mostrata) : mostrata;
      } else {
        voce.verdetto = Verdetto::Sbagliata;
        if (const std::optional<std::int32_t> k = Centesimi(x))
          voce.sbaglio = SbaglioDi(passo.simbolo, v, sbagliate, *k);
        sbagliate[i] = x;
        // The step worked on the numbers it shows, as the school rounds.
        const std::optional<Frazione> esatto = Calcola(Espressione(passo), noti);
        const std::optional<std::int32_t> k = esatto ? CentesimiMezzoSu(*esatto) : std::nullopt;
        Soluzione svolta = conLeGiuste;
        Campo(svolta, i) = k ? *k / 100.0 : ValorePasso(i, v, conLeGiuste);
        voce.svolgimento = Svolgimento(passo, v, svolta, separatore);
      }
    }
    Campo(conLeGiuste, i) = mostrata / 100.0;
    noti.push_back({passo.simbolo, Frazione::Centesimi(mostrata)});
  }
  const double correnti[3] = {s.I1, s.I2, s.I3};
  c.versiGiusti = true;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<std::int32_t> k = Centesimi(correnti[i]);
    c.controcorrenti[i] = k && *k < 0;
    c.versiGiusti = c.versiGiusti && c.controcorrenti[i] == contro[i];
  }
  return c;
}

}  // namespace ambivolta::verifica
