/*
 * Looks up the test maker's texts under their one catalogue context, and builds the number
 * separator and the variant's name on that lookup.
 */
#include "verifica/verifica.h"

namespace ambivolta::verifica {

std::string Tr(const Lingua& lingua, std::string_view testo) {
  return lingua.Traduci(kContestoVerifica, testo);
}

std::string SeparatoreDi(const Lingua& lingua) {
  std::string s = Tr(lingua, kSeparatoreDellaLingua);
  return s == "." ? s : std::string(",");
}

std::string SeparatoreDellaVerifica(bool linguaScelta, const Lingua& lingua,
                                    std::string_view altrimenti) {
  return linguaScelta ? SeparatoreDi(lingua) : std::string(altrimenti);
}

std::string NomeFila(char lettera, const Lingua& lingua) {
  // The closing 0 makes the single letter a C string, which Componi takes as text.
  const char nome[2] = {lettera, 0};
  return Componi(Tr(lingua, DA_TRADURRE("Verifica", "Fila %1")), {nome});
}

}  // namespace ambivolta::verifica
