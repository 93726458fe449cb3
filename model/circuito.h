#pragma once

namespace ambivolta {

// The nine quantities of the circuit: two real generators (E1 behind R1,
// E2 behind R2) in parallel across the load R3.
//
// Signs follow the schematic: each generator's "+" faces the top wire; E3 is
// the top wire against the bottom wire; I1 and I2 count upward through their
// generator into the top wire, I3 downward through the load. So I1 + I2 = I3
// up to the rounding of double arithmetic.
//
// E1, E2, R1, R2, R3 are the parameters the user sets; E3, I1, I2, I3 are
// written by Calcola only. R1, R2 and R3 are never below kPavimento.
struct Circuito {
  double E1 = 0;
  double E2 = 0;
  double E3 = 0;
  double R1 = 0;
  double R2 = 0;
  double R3 = 0;
  double I1 = 0;
  double I2 = 0;
  double I3 = 0;
};

// The step of the "+" and "-" buttons, and the lowest value a resistance
// may hold: the double nearest to one tenth.
inline constexpr double kPasso = 0.1;
inline constexpr double kPavimento = 0.1;

// Stores the start values E1 = 100, E2 = 100, R1 = 2, R2 = 2, R3 = 20, in
// that order. The results are left for Calcola to write.
void ImpostaValoriIniziali(Circuito& c);

}  // namespace ambivolta
