#pragma once

// The circuit solved by every method of the third year: Kirchhoff's node
// and mesh laws, superposition, Millman, Thévenin, Norton, the power
// balance and the maximum transfer. Standard library only.
//
// The five values go in; each method comes out as a plain record of its
// intermediate quantities, in the order a student works them, so that the
// lesson (lezione/) and the test maker write every worked line from these
// numbers. Each quantity is one IEEE double operation after another, in
// the order and with the operands written beside it (the project builds
// with -ffp-contract=off). Thévenin is the window's own seven steps
// (Risolvi), never worked again here; where another method ends with a
// step the window has (E3 = R3 * I3, I1 = (E1 - E3) / R1, I2 = (E2 - E3) /
// R2, Re = R1 * R2 / (R1 + R2)) it is the window's step, RisolviPasso.
//
// Conventions, the window's: I1 and I2 count upward through their
// generators, out of the "+" terminal; I3 downward through R3; E3 is the
// top node over the bottom one. A negative current flows against its
// arrow. The mesh currents Ia (around E1, R1, R2, E2) and Ib (around E2,
// R2, R3) both turn clockwise, so I1 = Ia, I2 = Ib - Ia, I3 = Ib. With R1,
// R2, R3 at least 0.1 every denominator is positive; nothing here tests it.

#include "model/soluzione.h"

namespace ambivolta {

// Millman's theorem, and the node method, whose one equation
//   (E1 - E3) / R1 + (E2 - E3) / R2 = E3 / R3
// solved for E3 is the same formula:
//   A1 = E1 / R1, A2 = E2 / R2            each generator's short-circuit current
//   G1 = 1 / R1, G2 = 1 / R2, G3 = 1 / R3 the conductances
//   numeratore   = A1 + A2
//   denominatore = G1 + G2 + G3
//   E3 = numeratore / denominatore
// then the window's steps: I3 = E3 / R3, I1 = (E1 - E3) / R1,
// I2 = (E2 - E3) / R2.
struct Millman {
  double A1, A2;
  double G1, G2, G3;
  double numeratore;
  double denominatore;
  double E3;
  double I1, I2, I3;
};

// The mesh currents by Cramer's rule. The two mesh equations
//   (R1 + R2) * Ia -        R2 * Ib = E1 - E2
//          -R2 * Ia + (R2 + R3) * Ib = E2
// as a11 Ia + a12 Ib = b1, a21 Ia + a22 Ib = b2:
//   a11 = R1 + R2, a12 = -R2, a21 = -R2, a22 = R2 + R3, b1 = E1 - E2, b2 = E2
//   D  = a11 * a22 - a12 * a21
//   Da = b1 * a22 - a12 * b2
//   Db = a11 * b2 - b1 * a21
//   Ia = Da / D, Ib = Db / D
//   I1 = Ia, I2 = Ib - Ia, I3 = Ib, E3 = R3 * I3
struct Maglie {
  double a11, a12, a21, a22;
  double b1, b2;
  double D, Da, Db;
  double Ia, Ib;
  double I1, I2, I3;
  double E3;
};

// One generator alone, the other replaced by a short circuit. For E1
// alone (E = E1, R = R1, the other branch Ro = R2):
//   Rp = Ro * R3 / (Ro + R3)     the other branch in parallel with the load
//   Ig = E / (R + Rp)            the generator's own current, along its arrow
//   E3 = Rp * Ig                 the load's voltage
//   Io = -E3 / Ro                the other branch's current along its arrow
//                                (it flows down through Ro: a minus sign)
//   I3 = E3 / R3                 the load's current
// E2 alone is the same with E = E2, R = R2, Ro = R1.
struct Parziale {
  double Rp;
  double Ig;
  double E3;
  double Io;
  double I3;
};

// Superposition: E1 alone gives I1' = primo.Ig, I2' = primo.Io, I3', E3';
// E2 alone gives I2'' = secondo.Ig, I1'' = secondo.Io, I3'', E3''. The
// sums hold along the fixed arrows, each term with its sign:
//   I1 = I1' + I1'', I2 = I2' + I2'', I3 = I3' + I3'', E3 = E3' + E3''.
struct Sovrapposizione {
  Parziale primo;    // E1 alone, E2 shorted
  Parziale secondo;  // E2 alone, E1 shorted
  double I1, I2, I3;
  double E3;
};

// Norton's equivalent:
//   In = E1 / R1 + E2 / R2       the short-circuit current of the two
//                                generators (Millman's numerator)
//   Rn = R1 * R2 / (R1 + R2)     = Re, the window's step 3
//   I3 = In * Rn / (Rn + R3)     the current divider
// then the window's steps E3 = R3 * I3, I1 = (E1 - E3) / R1,
// I2 = (E2 - E3) / R2.
struct Norton {
  double In;
  double Rn;
  double I3;
  double E3;
  double I1, I2;
};

// The power balance, with the generator convention for E1 and E2:
//   PE1 = E1 * I1, PE2 = E2 * I2      positive when delivered, negative when
//                                     the generator absorbs (its current
//                                     runs against its arrow: it is charged,
//                                     as a load)
//   PR1 = R1 * I1 * I1, PR2 = R2 * I2 * I2, PR3 = R3 * I3 * I3
//   erogata   = the sum of PE1 and PE2 that are positive (delivered)
//   assorbita = PR1 + PR2 + PR3, plus -PE of each absorbing generator
//   bilancio  = erogata - assorbita           zero up to rounding
//   rendimento = PR3 / erogata                0 when nothing is delivered
// The maximum transfer, with Thévenin's Ve and Re:
//   P3max = Ve * Ve / (4 * Re), at R3 = Re.
struct Potenza {
  double PE1, PE2;
  double PR1, PR2, PR3;
  bool assorbe1, assorbe2;  // PE1 < 0, PE2 < 0
  double erogata;
  double assorbita;
  double bilancio;
  double rendimento;
  double P3max;
  double R3max;  // = Re
};

// Every method for one circuit, with the five values it was solved for.
struct Metodi {
  double E1, E2, R1, R2, R3;
  Soluzione thevenin;  // the window's seven steps, Risolvi
  Millman millman;     // also the node method
  Maglie maglie;
  Sovrapposizione sovrapposizione;
  Norton norton;
  Potenza potenza;
};

// Solves the circuit by every method.
Metodi RisolviMetodi(double E1, double E2, double R1, double R2, double R3) noexcept;

// One generator alone, as written at Parziale: E behind R, the other branch
// Ro, the load R3.
Parziale RisolviParziale(double E, double R, double Ro, double R3) noexcept;

// The load's power against R3, for the equivalent generator Ve, Re:
//   P3(R3) = R3 * Ve * Ve / ((Re + R3) * (Re + R3))
double PotenzaCarico(double Ve, double Re, double R3) noexcept;

// The maximum of P3(R3), reached at R3 = Re:
//   P3max = Ve * Ve / (4 * Re)
double PotenzaMassima(double Ve, double Re) noexcept;

// The equivalent generator's external characteristic, the voltage at its
// terminals when it delivers the current I:
//   V = Ve - Re * I
// from (0, Ve) to the short circuit (Ve / Re, 0).
double Caratteristica(double Ve, double Re, double I) noexcept;

// The load line, the voltage across R3 carrying I:
//   V = R3 * I
// It crosses the characteristic at the working point (I3, E3).
double RettaCarico(double R3, double I) noexcept;

}  // namespace ambivolta
