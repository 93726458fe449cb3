// The grading rule over any five values a teacher may type, and any
// formula worked exactly over them. The input is lines of text:
//
//   the teacher's "E1:E2:R1:R2:R3", read and checked as the test maker
//     reads and checks them (LeggiValori, Controlla);
//   then, optionally, a formula over E1 ... R3 (frazione.h's Calcola).
//
// Checked, however large the values: for each of the seven steps the
// window's value is right and, when it is not zero, its negation never;
// the exact value half up and the calculator student's count exactly when
// they have the window's sign, and then lie inside the interval, which
// reaches half a hundredth beyond the smallest and the largest of those
// that count; and for values like the drawn ones (at most 100 in
// magnitude) both are those of the calculator worked apart in the tests'
// support (sostegno/calcolatrice.h). In every method (procedimento.h) each
// line's window value is right and its negation never, and the window's
// answers checked as the practice page checks them are all right. A
// formula ends in a value or in none, never in a crash.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "segnala.h"
#include "sostegno/calcolatrice.h"
#include "model/testo_valore.h"
#include "verifica/controllo.h"
#include "verifica/correzione.h"
#include "verifica/procedimento.h"
#include "verifica/frazione.h"
#include "verifica/lettura.h"
#include "verifica/valutazione.h"

using namespace ambivolta;
using namespace ambivolta::prova;
using namespace ambivolta::verifica;

namespace {

int Segno(std::int64_t k) { return (k > 0) - (k < 0); }

void Deve(bool vero, const std::string& cosa, std::string_view testo, const Giuste& g) {
  if (!vero)
    Fallisci(cosa + " for " + std::string(g.simbolo) + " of " + Citato(testo) + ": window " +
             Intero(g.finestra) + ", exact " + Intero(g.esatta.value_or(-1)) + ", calculator " +
             Intero(g.calcolatrice.value_or(-1)) + ", interval " + Intero(g.minimo) + ".." +
             Intero(g.massimo));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view tutto(reinterpret_cast<const char*>(dati), n);
  const std::size_t a_capo = tutto.find('\n');
  const std::string_view riga = tutto.substr(0, a_capo);
  const Esito<Valori> letti = LeggiValori(riga);
  if (!letti) return 0;
  const Valori& v = *letti.valore;
  const Esito<Soluzione> s = Controlla(v, 'A');
  if (!s) return 0;

  const bool comeEstratti =
      std::fabs(v.E1) <= 100 && std::fabs(v.E2) <= 100 && v.R1 <= 100 && v.R2 <= 100 && v.R3 <= 100;
  const sostegno::Calcolatrice riferimento =
      comeEstratti ? sostegno::ConLaCalcolatrice(v) : sostegno::Calcolatrice{};
  const std::array<Giuste, 7> giuste = RisposteGiuste(v, *s.valore);
  for (std::size_t i = 0; i < giuste.size(); ++i) {
    const Giuste& g = giuste[i];
    Deve(Giusta(g, g.finestra / 100.0), "the window's value not right", riga, g);
    Deve(g.finestra == 0 || !Giusta(g, -g.finestra / 100.0), "the negated window right", riga, g);
    std::int64_t basso = g.finestra;
    std::int64_t alto = g.finestra;
    for (const auto& [k, conta] :
         {std::pair{g.esatta, g.esattaGiusta}, std::pair{g.calcolatrice, g.calcolatriceGiusta}}) {
      Deve(conta == (k && Segno(*k) == Segno(g.finestra)), "counted against its sign", riga, g);
      if (!conta) continue;
      Deve(Giusta(g, *k / 100.0), "a value that counts not right", riga, g);
      basso = std::min<std::int64_t>(basso, *k);
      alto = std::max<std::int64_t>(alto, *k);
    }
    Deve(g.minimo == basso * 10 - 5 && g.massimo == alto * 10 + 5, "the interval's ends", riga, g);
    if (comeEstratti)
      Deve(g.esatta == riferimento.esatta[i] && g.calcolatrice == riferimento.arrotondata[i],
           "not the calculator's worked apart", riga, g);
  }

  for (const Metodo m : kMetodi) {
    const Procedimento p = Svolgi(m, v);
    const std::vector<Giuste> righe = RisposteGiuste(p);
    std::vector<std::string> testi;
    for (const std::size_t i : p.domande) {
      const Giuste& g = righe[i];
      Deve(Giusta(g, g.finestra / 100.0), "a method's window value not right", riga, g);
      Deve(g.finestra == 0 || !Giusta(g, -(g.finestra / 100.0)), "a method's negated window right",
           riga, g);
      testi.push_back(TestoCentesimi(g.finestra, ","));
    }
    const Correzione c = Correggi(m, v, testi, {}, ",");
    if (c.giuste != static_cast<int>(testi.size()))
      Fallisci("the window's answers in " + std::string(CodiceMetodo(m)) + " not all right for " +
               Citato(riga));
  }

  if (a_capo != std::string_view::npos) {
    const std::vector<Noto> noti = DatiDi(v);
    const std::optional<Frazione> x = Calcola(tutto.substr(a_capo + 1), noti);
    if (x && x->Denominatore() <= 0) Fallisci("a fraction without a positive denominator");
  }
  return 0;
}
