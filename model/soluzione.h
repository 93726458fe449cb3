#pragma once

#include <array>
#include <cstddef>

namespace ambivolta {

// The circuit solved by Thévenin's theorem, in seven steps. Each step is one
// IEEE double operation after another, in the order and with the operands
// as written (the project builds with -ffp-contract=off, so no step is
// fused into a multiply-add):
//
//   1. Ie = (E1 - E2) / (R1 + R2)   current around the loop of the two
//                                   generators, with the load detached
//   2. Ve = E1 - R1 * Ie            open-circuit voltage of the equivalent
//                                   two-terminal circuit
//   3. Re = (R1 * R2) / (R1 + R2)   its resistance with both generators
//                                   short-circuited (R1 parallel R2)
//   4. I3 = Ve / (Re + R3)          load current, load attached again
//   5. E3 = R3 * I3                 load voltage
//   6. I1 = (E1 - E3) / R1          branch current of generator 1
//   7. I2 = (E2 - E3) / R2          branch current of generator 2
//
// Symbols map one to one onto the fields below. With R1, R2, R3 at least
// 0.1 every denominator is positive; nothing here tests it.
struct Soluzione {
  double Ie;
  double Ve;
  double Re;
  double I3;
  double E3;
  double I1;
  double I2;
};

Soluzione Risolvi(double E1, double E2, double R1, double R2, double R3) noexcept;

// The fields of the seven steps, in their order.
inline constexpr std::array<double Soluzione::*, 7> kCampiPassi = {
    &Soluzione::Ie, &Soluzione::Ve, &Soluzione::Re, &Soluzione::I3,
    &Soluzione::E3, &Soluzione::I1, &Soluzione::I2};

// Step passo alone (0 for Ie ... 6 for I2), as written above, from the five
// values and the earlier steps as prima holds them (its later fields are
// not read): Risolvi is each step in turn over the ones it worked, and a
// student's steps can be worked again from the student's own earlier ones.
double RisolviPasso(std::size_t passo, double E1, double E2, double R1, double R2, double R3,
                    const Soluzione& prima) noexcept;

}  // namespace ambivolta
