/*
 * Maps a path to an output format by the end of its file name, and a format back to the extension
 * of the proposed name.
 */
#include "verifica/uscita.h"

#include "verifica/lettura.h"
#include "verifica/moodle.h"

namespace ambivolta::verifica {

namespace {

// Whether s ends with the ASCII suffix, in any case.
bool FinisceCon(std::string_view s, std::string_view fine) {
  // Must come first, as remove_prefix may not take more than the view holds.
  if (s.size() < fine.size()) return false;
  s.remove_prefix(s.size() - fine.size());
  for (std::size_t i = 0; i < fine.size(); ++i) {
    char c = s[i];
    // Only s is lowered, so the suffix has to be given in lower case.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != fine[i]) return false;
  }
  return true;
}

}  // namespace

Esito<Formato> FormatoDi(std::string_view percorso, const Lingua& lingua) {
  // The name alone, after the last folder.
  const std::size_t barra = percorso.find_last_of('/');
  const std::string_view nome =
      barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
  // More than four characters, so a name that is nothing but ".pdf" is refused; "a.pdf" passes.
  if (nome.size() > 4 && FinisceCon(nome, ".pdf")) return Esito<Formato>::Bene(Formato::Pdf);
  if (nome.size() > 4 && FinisceCon(nome, ".xml")) return Esito<Formato>::Bene(Formato::Moodle);
  return Esito<Formato>::Male(Componi(
      lingua.Traduci(kContestoMoodle,
                     DA_TRADURRE("Moodle", "Il file %1 non finisce in .pdf (i fogli e le soluzioni) "
                                           "n\u00E9 in .xml (Moodle XML).")),
      {percorso}));
}

std::string NomeProposto(const Richiesta& richiesta, Formato formato) {
  return "verifica-" + ScriviSeme(richiesta.seme) + (formato == Formato::Pdf ? ".pdf" : ".xml");
}

}  // namespace ambivolta::verifica
