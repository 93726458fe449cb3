// The sheets and the key of one test as the core writes them, one text a
// line in reading order, a form feed after each sheet, each of the
// schematic's nine boxes after a tab ("\tTxE1 24"): what the page must
// print, for the page's print test to compare with.
//   documento_verifica [--lingua=CODE] FILE SEME CONTROCORRENTE SUGGERIMENTO TITOLO SEPARATORE
//                      [VALORI...]
// CONTROCORRENTE and SUGGERIMENTO are 0 or 1; TITOLO "-" for the default;
// each VALORI, E1:E2:R1:R2:R3 or "-" for the drawn ones, gives a variant
// from Fila A on. --lingua, the test's language (de, en; Italian without
// it), looked up in the catalogue of translations/ as the tests read it.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/caselle.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "sostegno/catalogo.h"
#include "verifica/lettura.h"

namespace {

using namespace ambivolta::verifica;

void Righe(const std::vector<std::string>& righe) {
  for (const std::string& r : righe) std::cout << r << '\n';
}

int Male(std::string_view messaggio) {
  std::cerr << messaggio << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QString codice;
  if (argc > 1 && std::string_view(argv[1]).starts_with("--lingua=")) {
    codice = QString::fromUtf8(argv[1] + 9);
    --argc;
    ++argv;
  }
  const ambivolta::sostegno::LinguaDelCatalogo lingua(ambivolta::sostegno::CatalogoDi(codice));
  if (argc < 7)
    return Male(
        "usage: documento_verifica FILE SEME CONTROCORRENTE SUGGERIMENTO TITOLO SEPARATORE [VALORI...]");
  Richiesta r;
  const Esito<int> file = LeggiFile(argv[1]);
  const Esito<std::uint64_t> seme = LeggiSeme(argv[2]);
  if (!file) return Male(file.errore);
  if (!seme) return Male(seme.errore);
  r.file = *file.valore;
  r.seme = *seme.valore;
  r.controcorrente = std::string_view(argv[3]) == "1";
  r.suggerimento = std::string_view(argv[4]) == "1";
  if (std::string_view(argv[5]) != "-") r.titolo = argv[5];
  const std::string separatore = argv[6];
  for (int i = 7; i < argc; ++i) {
    r.valori.emplace_back();
    if (std::string_view(argv[i]) == "-") continue;
    const Esito<Valori> v = LeggiValori(argv[i]);
    if (!v) return Male(v.errore);
    r.valori.back() = *v.valore;
  }
  const Esito<std::vector<Fila>> variante = Genera(r);
  if (!variante) return Male(variante.errore);
  const Documento d = Scrivi(r, *variante.valore, separatore, lingua);
  for (const Foglio& f : d.fogli) {
    std::cout << f.titolo << '\n' << f.fila << '\n';
    Righe(f.intestazione);
    for (std::size_t i = 0; i < f.caselle.size(); ++i)
      std::cout << '\t' << ambivolta::NomeCasella(ambivolta::kOrdineAggiornamento[i]) << ' ' << f.caselle[i] << '\n';
    std::cout << f.consegna << '\n';
    Righe(f.domande);
    if (!f.titoloSuggerimento.empty()) std::cout << f.titoloSuggerimento << '\n';
    Righe(f.suggerimento);
    std::cout << f.piede << "\n\f\n";
  }
  const Chiave& k = d.chiave;
  std::cout << k.titolo << '\n' << k.sottotitolo << '\n' << k.nota << '\n';
  for (const SoluzioneFila& s : k.file) {
    std::cout << s.fila << '\n' << s.valori << '\n';
    Righe(s.passi);
    std::cout << s.versi << '\n';
  }
  std::cout << k.piede << '\n';
  return 0;
}
