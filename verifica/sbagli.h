#pragma once

// The typical mistakes of a student working a method's lines, one table for
// every method: each row names a mistake of one line (or a kind any line of
// its methods can have), says what it gives (the wrong value, worked from
// the five values and the earlier lines) and carries the message that the
// practice page shows when an answer matches it.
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
#include <vector>

#include "model/lingua.h"
#include "verifica/procedimento.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The context of the practice page's texts in the catalogues.
inline constexpr std::string_view kContestoEsercizio = "Esercizio";

// What a row's wrong value is.
enum class Genere {
  Formula,        // the row's own wrong formula over the earlier lines
  Trascinato,     // the right formula over the student's own wrong earlier answers
  ControFreccia,  // the right value with its sign turned (a current's)
  Troncato,       // the right value cut, not rounded, to the hundredth
  OltreUno,       // not a value: any answer above 100 (an efficiency in %)
};

// The methods a row is about, one bit each.
constexpr unsigned Di(Metodo m) noexcept { return 1u << static_cast<unsigned>(m); }

struct Sbaglio {
  std::string_view nome;       // "re-serie": the row's name, for tests and the page
  // The line it is a mistake of ("Re", "I1′"); empty for every line of its
  // methods (a kind that any line can have).
  std::string_view simbolo;
  std::string_view messaggio;  // Italian, in the context kContestoEsercizio
  // The wrong formula's right-hand side, as the key writes formulas
  // (formula.h): over the five values and the earlier lines.
  std::string_view formula;
  Genere genere = Genere::Formula;
  unsigned metodi = Di(Metodo::Thevenin);
};

// The table, the rows of each method's line together, in the lines' order;
// the first matching row of a line wins.
std::span<const Sbaglio> Sbagli();

// Whether the row is about that line of the method.
bool Riguarda(const Sbaglio& sbaglio, Metodo metodo, std::string_view simbolo) noexcept;

// The wrong value the row gives for line riga of s, over the earlier lines'
// values in prima; none for a row that gives no value (OltreUno) or a
// formula that does not read.
std::optional<double> ValoreSbagliato(const Sbaglio& sbaglio, const Procedimento& s, std::size_t riga,
                                      const std::vector<double>& prima);

// The first row about line riga whose wrong value, to the hundredth, is the
// answer's, worked from the earlier lines as the grading rule takes them
// (valutazione.h: the window's, or each rounded) or, for a carried mistake,
// from those with the student's own wrong answers put in (sbagliate, by
// line: the earlier answers the grading rule has found wrong); none when
// no row matches. Only for an answer that the grading rule has found wrong.
const Sbaglio* SbaglioDi(const Procedimento& s, std::size_t riga,
                         const std::vector<std::optional<double>>& sbagliate, double risposta);

}  // namespace ambivolta::verifica
