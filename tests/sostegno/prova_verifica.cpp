/*
 * Chains the generator and the writer, so that a test gets the variants and their documents from a
 * single request.
 */
#include "sostegno/prova_verifica.h"

#include <utility>

#include "verifica/generatore.h"

namespace ambivolta::sostegno {

verifica::Richiesta RichiestaVerifica(std::uint64_t seme, int file, bool controcorrente) {
  verifica::Richiesta r;
  r.seme = seme;
  r.file = file;
  r.controcorrente = controcorrente;
  return r;
}

verifica::Esito<ProvaVerifica> PreparaVerifica(const verifica::Richiesta& richiesta,
                                               std::string_view separatore) {
  verifica::Esito<std::vector<verifica::Fila>> file = verifica::Genera(richiesta);
  // On failure the generator's message passes through unchanged and Scrivi never runs.
  if (!file) return verifica::Esito<ProvaVerifica>::Male(std::move(file.errore));
  verifica::Documento documento = verifica::Scrivi(richiesta, *file.valore, separatore);
  // The variants are moved only now, because Scrivi above still reads them.
  return verifica::Esito<ProvaVerifica>::Bene({std::move(*file.valore), std::move(documento)});
}

}  // namespace ambivolta::sostegno
