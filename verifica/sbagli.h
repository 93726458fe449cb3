#pragma once

// The typical mistakes of a student working the seven steps, one table:
// each row names a mistake of one step, says what it gives (the wrong value,
// worked from the five values and the earlier steps' answers) and carries
// the message that the practice page shows when an answer matches it.
//
// How data flows: the page reads the student's answers, the grading rule
// says which are right; for each wrong one SbaglioDi walks the rows of its
// step in the table's order and gives the first whose wrong value the answer
// matches, to the hundredth, worked from each way of taking the earlier
// steps that the grading rule accepts (exact, or each rounded), or none.
// Correggi (correzione.h) does all of this for a whole sheet of answers.
// Standard library only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/lingua.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The context of the practice page's texts in the catalogues.
inline constexpr std::string_view kContestoEsercizio = "Esercizio";

// Some of the student's answers, in the order of the steps (Ie, Ve, Re, I3,
// E3, I1, I2); none where there is no such answer.
using Risposte = std::array<std::optional<double>, 7>;

struct Sbaglio {
  std::string_view nome;       // "re-serie": the row's name, for tests and the page
  std::string_view simbolo;    // "Re": the step it is a mistake of
  std::string_view messaggio;  // Italian, in the context kContestoEsercizio
  // The wrong value the mistake gives, from the five values and the
  // answers of the earlier steps in prima (its later fields unused).
  double (*valore)(const Valori& v, const Soluzione& prima);
  // The right formula over the student's own earlier answers that are
  // wrong: the mistake is an earlier step's, carried into this one.
  bool trascinato = false;
};

// The table, its rows grouped by step in the steps' order.
std::span<const Sbaglio> Sbagli();

// The step's index, 0 for Ie to 6 for I2; 7 for no step.
std::size_t IndicePasso(std::string_view simbolo);

// The step's right formula (0 for Ie ... 6 for I2) over the earlier
// answers in prima, one double operation after another as Risolvi works it.
double ValorePasso(std::size_t passo, const Valori& v, const Soluzione& prima);

// The first row of the step's mistakes whose wrong value, to the
// hundredth, is the answer's hundredths (centesimi), worked from the
// earlier steps as the grading rule takes them (valutazione.h: exact, or
// each rounded) or, for a carried mistake, from those with the student's
// own wrong answers put in (sbagliate: the earlier answers that the grading
// rule has found wrong); none when no row matches. Only for an answer that
// the grading rule has found wrong.
const Sbaglio* SbaglioDi(std::string_view simbolo, const Valori& v, const Risposte& sbagliate,
                         std::int32_t centesimi);

}  // namespace ambivolta::verifica
