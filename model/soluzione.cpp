/*
 * Solves the circuit as a chain: RisolviPasso works one formula, and Risolvi stores each result
 * for the steps after it.
 */
#include "model/soluzione.h"

namespace ambivolta {

double RisolviPasso(std::size_t passo, double E1, double E2, double R1, double R2, double R3,
                    const Soluzione& p) noexcept {
  switch (passo) {
    case 0: return (E1 - E2) / (R1 + R2);
    case 1: return E1 - R1 * p.Ie;
    case 2: return (R1 * R2) / (R1 + R2);
    case 3: return p.Ve / (p.Re + R3);
    case 4: return R3 * p.I3;
    case 5: return (E1 - p.E3) / R1;
    default: return (E2 - p.E3) / R2;
  }
}

Soluzione Risolvi(double E1, double E2, double R1, double R2, double R3) noexcept {
  Soluzione s{};
  // The order of kCampiPassi is the order of work: I3 needs Ve and Re already stored.
  for (std::size_t i = 0; i < kCampiPassi.size(); ++i)
    s.*kCampiPassi[i] = RisolviPasso(i, E1, E2, R1, R2, R3, s);
  return s;
}

}  // namespace ambivolta
