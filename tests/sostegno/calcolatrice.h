#pragma once

// A student with a calculator, worked apart from the core for the tests to
// check the grading rule against: the seven formulas written out here over
// exact fractions of 128-bit integers, rounded as the school rounds (the
// third decimal 5 or more, the second goes up; a negative value away from
// zero). For the five values of a variant, each with at most two decimals.
// Standard library only.

#include <array>
#include <cstdint>

#include "verifica/verifica.h"

namespace ambivolta::sostegno {

struct Calcolatrice {
  // The exact value of each step, Ie ... I2, to hundredths, half up.
  std::array<std::int32_t, 7> esatta{};
  // The student who rounds every step so and works on with those decimals.
  std::array<std::int32_t, 7> arrotondata{};
};

Calcolatrice ConLaCalcolatrice(const verifica::Valori& v);

}  // namespace ambivolta::sostegno
