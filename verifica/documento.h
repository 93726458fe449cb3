#pragma once

// The students' sheets and the key as data, ready for a toolkit to lay out
// on A4 pages: one Foglio per variant, then the key (Chiave) with every
// variant worked in full. Every number is a value text: hundredths, the
// chosen decimal separator, and the units V, A and ohm where a unit goes.
// Every word is in the test's language (the Lingua given to Scrivi); the
// symbols, the formulas and the numbers are the same in all.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/caselle.h"
#include "verifica/procedimento.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// One student's sheet.
struct Foglio {
  std::string titolo;                    // the test's title
  std::string fila;                      // "Fila B"
  std::vector<std::string> intestazione; // "Nome e cognome: ____", "Classe: ____", "Data: ____"
  // What each of the nine boxes of the schematic shows, in the order of
  // kOrdineAggiornamento: the five input boxes the variant's values (no
  // unit, as in the window), the four display boxes nothing.
  std::array<std::string, 9> caselle;
  std::string consegna;                  // the task in one sentence
  std::vector<std::string> domande;      // the seven quantities, then the arrows
  std::string titoloSuggerimento;        // empty without the hint
  std::vector<std::string> suggerimento; // the seven formulas, or none
  std::string piede;                     // "Seme 2027 · Fila B"
};

// The key of one variant.
struct SoluzioneFila {
  std::string fila;                      // "Fila B"
  std::string valori;                    // "E1 = 24 V   E2 = 12 V   R1 = 2 Ω   ..."
  std::vector<std::string> passi;        // the method's lines worked (Svolgimento)
  std::string versi;                     // the choice's answer (RispostaScelta)
};

struct Chiave {
  std::string titolo;                    // "Soluzioni"
  std::string sottotitolo;               // the test's title
  std::string nota;                      // results rounded only in the writing
  std::vector<SoluzioneFila> file;
  std::string piede;                     // "Seme 2027"
};

struct Documento {
  std::vector<Foglio> fogli;
  Chiave chiave;
};

inline constexpr std::string_view kTitoloChiave = DA_TRADURRE("Verifica", "Soluzioni");

// The text of a box for the variant: a value text for an input box, empty
// for a display box.
std::string TestoCasella(Casella casella, const Valori& v, std::string_view separatore);

// Which currents of the solution flow against their arrows, by the sign of
// their value texts (a current shown as "0" flows along no arrow): "I2" or
// "I1, I2", empty when none does.
std::string Controcorrenti(const Soluzione& s);

// The question of the choice, Italian (context "Verifica").
std::string_view TestoScelta(Scelta scelta);

// The choice's answer as the key writes it: "Contro la freccia: I2." or
// "Assorbe potenza, come un carico: E2.", or that none does.
std::string RispostaScelta(const Procedimento& s, const Lingua& lingua);

// The efficiency's line when no generator delivers power (Pe = 0, so
// η = PR3 / Pe has no value), in lingua: the key's and the lesson's.
std::string RendimentoIndefinito(const Lingua& lingua);

// The sheets and the key of the variants that Genera made for richiesta,
// in lingua. The default title (kTitoloPredefinito) reads in lingua too.
Documento Scrivi(const Richiesta& richiesta, const std::vector<Fila>& file,
                 std::string_view separatore, const Lingua& lingua = Italiano());

// The test's title as the sheets write it: the teacher's, or the default
// one in lingua.
std::string Titolo(const Richiesta& richiesta, const Lingua& lingua);

// The footer of a variant's sheet: "Seme 2027 · Fila B", with
// " · correnti concordi" when no current is to flow against its arrow and
// " · valori dell'insegnante" for values of the teacher's own.
std::string Piede(const Richiesta& richiesta, const Fila& fila, const Lingua& lingua = Italiano());

}  // namespace ambivolta::verifica
