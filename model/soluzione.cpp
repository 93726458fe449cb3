/*
 * Runs the steps straight down; later ones read fields set by earlier ones, so their order
 * matters.
 */
#include "model/soluzione.h"

namespace ambivolta {

Soluzione Risolvi(double E1, double E2, double R1, double R2, double R3) noexcept {
  Soluzione s{};
  s.Ie = (E1 - E2) / (R1 + R2);
  s.Ve = E1 - R1 * s.Ie;
  s.Re = (R1 * R2) / (R1 + R2);
  s.I3 = s.Ve / (s.Re + R3);
  s.E3 = R3 * s.I3;
  s.I1 = (E1 - s.E3) / R1;
  s.I2 = (E2 - s.E3) / R2;
  return s;
}

}  // namespace ambivolta
