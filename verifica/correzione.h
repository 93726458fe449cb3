#pragma once

// A student's answers to one variant checked, as the practice page checks
// them: each of the seven boxes read with the project's number reading
// (the point or the comma), graded with the one grading rule
// (valutazione.h), a typical mistake named where a wrong answer matches a
// row of the table (sbagli.h), and the step worked for each wrong answer,
// written as the key writes it, its result worked exactly from the numbers
// it shows and rounded as the school rounds; then the question of the
// currents against their arrows. Standard library only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "verifica/sbagli.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

enum class Verdetto {
  Vuota,        // nothing typed: not checked
  Illeggibile,  // not a number: not checked, the box says so
  Giusta,
  Sbagliata,
};

struct Voce {
  std::string_view simbolo;  // "Ie", "I1′"
  Verdetto verdetto = Verdetto::Vuota;
  const Sbaglio* sbaglio = nullptr;  // the typical mistake a wrong answer matches
  // For a wrong answer, the line worked three ways as the key writes it
  // (Svolgimento), with the student's own earlier answers where they are
  // right (to the hundredth, half up) and the window's where they are not,
  // and its result worked exactly from those numbers, half up.
  std::string svolgimento;
};

struct Correzione {
  std::vector<Voce> voci;  // the lines the sheet asks, in its order
  int giuste = 0;          // of those
  // The choice's right boxes: the currents that flow against their arrows
  // (their value texts negative), I1, I2, I3, or for the power balance the
  // generators that absorb power, E1, E2; and whether the student ticked
  // just those.
  std::array<bool, 3> controcorrenti{};
  bool versiGiusti = false;
};

// The answers as the boxes hold them, in the order of the sheet's
// questions (Procedimento::domande; fewer: the rest blank), and the choice's
// checkboxes (I1 to I3, or E1 and E2), for the variant's values worked by
// the method; value texts with the separator.
Correzione Correggi(Metodo metodo, const Valori& v, const std::vector<std::string>& risposte,
                    const std::array<bool, 3>& contro, std::string_view separatore);

// The same for Thévenin's seven steps, Ie to I2.
Correzione Correggi(const Valori& v, const std::array<std::string, 7>& risposte,
                    const std::array<bool, 3>& contro, std::string_view separatore);

}  // namespace ambivolta::verifica
