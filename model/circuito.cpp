/*
 * Sets the five parameters by plain assignment; E3 and the currents keep whatever they held.
 */
#include "model/circuito.h"

namespace ambivolta {

void ImpostaValoriIniziali(Circuito& c) {
  c.E1 = 100;
  c.E2 = 100;
  c.R1 = 2;
  c.R2 = 2;
  c.R3 = 20;
}

}  // namespace ambivolta
