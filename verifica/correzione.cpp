#include "verifica/correzione.h"

#include <optional>

#include "model/soluzione.h"
#include "model/testo_valore.h"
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
  // The earlier answers as the worked steps put them in: the student's
  // where right, else the window's.
  Soluzione conLeGiuste = s;
  Risposte sbagliate{};
  for (std::size_t i = 0; i < 7; ++i) {
    Voce& voce = c.voci[i];
    const Passo& passo = Passi()[i];
    voce.simbolo = passo.simbolo;
    if (Vuoto(risposte[i])) continue;
    const Esito<double> letta = LeggiValore(risposte[i], passo.simbolo);
    if (!letta) {
      voce.verdetto = Verdetto::Illeggibile;
      continue;
    }
    const double x = *letta.valore;
    if (Giusta(giuste[i], x)) {
      voce.verdetto = Verdetto::Giusta;
      ++c.giuste;
      Campo(conLeGiuste, i) = x;
      continue;
    }
    voce.verdetto = Verdetto::Sbagliata;
    if (const std::optional<std::int32_t> k = Centesimi(x))
      voce.sbaglio = SbaglioDi(passo.simbolo, v, sbagliate, *k);
    sbagliate[i] = x;
    Soluzione svolta = conLeGiuste;
    Campo(svolta, i) = ValorePasso(i, v, conLeGiuste);
    voce.svolgimento = Svolgimento(passo, v, svolta, separatore);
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
