#pragma once

// Which typed answers to the seven quantities are right: one rule for every
// place that grades a student (the Moodle file's tolerances, the practice
// page). Standard library only.
//
// For each quantity two values in hundredths are right:
//   - the window's: the model's answer rounded only in the writing, as the
//     key writes it;
//   - the rounded steps': the value a student reaches who rounds every
//     earlier step to hundredths and works on with the rounded numbers (the
//     key's own note says the last digit may then differ), when it has the
//     window's sign.
// Right is every number from half a hundredth below the smaller of the two
// to half a hundredth above the larger, both ends included: an answer with
// more digits that rounds to either, and anything between them. A wrong
// sign is never right: the rounded steps' value counts only with the
// window's sign (positive, negative, or both zero), so the interval never
// reaches zero for a value the window shows as non-zero.

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "verifica/svolto.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

// What is right for one quantity.
struct Giuste {
  std::string_view simbolo;   // "Ie", as in Passi()
  std::int32_t finestra = 0;  // the window's value, hundredths
  std::int32_t arrotondata = 0;  // the rounded steps' value, hundredths
  bool arrotondataGiusta = false;  // it has the window's sign, so it counts
  // The interval of right answers, both ends included, in thousandths.
  std::int64_t minimo = 0;
  std::int64_t massimo = 0;
  // The same as a Cloze NUMERICAL answer: centre and absolute tolerance,
  // in thousandths (the tolerance at least half a hundredth).
  std::int64_t Centro() const noexcept { return (minimo + massimo) / 2; }
  std::int64_t Tolleranza() const noexcept { return (massimo - minimo) / 2; }
};

// The seven answers of a student who rounds every step to hundredths as the
// window rounds (ties to even) and works each next step with the rounded
// numbers of the earlier ones. A step beyond the display limit is NaN, and
// so is every step that uses it.
Soluzione PassiArrotondati(const Valori& v);

// The lines of a method (svolto.h) as a student works them who rounds
// every line to hundredths and works each next one from the rounded
// earlier ones, in the method's own order; NaN beyond the display limit,
// and every line that uses it.
std::vector<double> RigheArrotondate(const Svolto& s);

// What is right for each line of the method, in the order of s.passi:
// the window's value and the rounded lines' (RigheArrotondate), by the
// rule above.
std::vector<Giuste> RisposteGiuste(const Svolto& s);

// What is right for each of the seven quantities, in the order of Passi()
// (Ie, Ve, Re, I3, E3, I1, I2), for a variant Genera made (its answers
// within the display limit; beyond it the window's value is taken at the
// limit, NaN as 0).
std::array<Giuste, 7> RisposteGiuste(const Valori& v, const Soluzione& s);

// Whether a number the student typed (already read) is right: within the
// interval, ends included. NaN is never right.
bool Giusta(const Giuste& g, double risposta) noexcept;

// A number of thousandths as Cloze writes it, with the point and no
// trailing zeros: 4765 -> "4.765", -50 -> "-0.05", 2000 -> "2".
std::string TestoMillesimi(std::int64_t k);

}  // namespace ambivolta::verifica
