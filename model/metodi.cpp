/*
 * Solves one circuit by six methods and gathers their records in a Metodi. RisolviMetodi runs them
 * in turn, and the order matters twice: Norton takes Millman's numerator, and the power balance
 * takes the currents, Ve and Re of Thévenin's solution. Millman, the mesh method and Norton close
 * with RisolviPasso, so their last figures come from the same arithmetic as the window's. The
 * functions keep no state between calls.
 */
#include "model/metodi.h"

namespace ambivolta {

namespace {

// The window's steps that other methods end with, worked by RisolviPasso
// from the quantities these methods found: step 3 (Re), 5 (E3 from I3),
// 6 and 7 (I1, I2 from E3).
constexpr std::size_t kPassoRe = 2;
// Indices count from 0, so the window's step 5 is 4 here.
constexpr std::size_t kPassoE3 = 4;
constexpr std::size_t kPassoI1 = 5;
constexpr std::size_t kPassoI2 = 6;

struct Rami {
  double I1, I2;
};

// Fills in E3 alone, because steps 6 and 7 read no other field of the Soluzione.
Rami RamiDa(double E1, double E2, double R1, double R2, double R3, double E3) noexcept {
  Soluzione s{};
  s.E3 = E3;
  return {RisolviPasso(kPassoI1, E1, E2, R1, R2, R3, s),
          RisolviPasso(kPassoI2, E1, E2, R1, R2, R3, s)};
}

double E3Da(double E1, double E2, double R1, double R2, double R3, double I3) noexcept {
  Soluzione s{};
  s.I3 = I3;
  return RisolviPasso(kPassoE3, E1, E2, R1, R2, R3, s);
}

Millman RisolviMillman(double E1, double E2, double R1, double R2, double R3) noexcept {
  Millman m{};
  m.A1 = E1 / R1;
  m.A2 = E2 / R2;
  m.G1 = 1 / R1;
  m.G2 = 1 / R2;
  m.G3 = 1 / R3;
  m.numeratore = m.A1 + m.A2;
  m.denominatore = m.G1 + m.G2 + m.G3;
  m.E3 = m.numeratore / m.denominatore;
  m.I3 = m.E3 / R3;
  const Rami r = RamiDa(E1, E2, R1, R2, R3, m.E3);
  m.I1 = r.I1;
  m.I2 = r.I2;
  return m;
}

// With E1 = E2 = 100, R1 = R2 = 2 and R3 = 20, D = 4 * 22 - 4 = 84, Da = 200 and Db = 400, so I1 =
// 2.38 and I3 = 4.76.
Maglie RisolviMaglie(double E1, double E2, double R1, double R2, double R3) noexcept {
  Maglie m{};
  m.a11 = R1 + R2;
  m.a12 = -R2;
  m.a21 = -R2;
  m.a22 = R2 + R3;
  m.b1 = E1 - E2;
  m.b2 = E2;
  m.D = m.a11 * m.a22 - m.a12 * m.a21;
  m.Da = m.b1 * m.a22 - m.a12 * m.b2;
  m.Db = m.a11 * m.b2 - m.b1 * m.a21;
  m.Ia = m.Da / m.D;
  m.Ib = m.Db / m.D;
  m.I1 = m.Ia;
  m.I2 = m.Ib - m.Ia;
  m.I3 = m.Ib;
  m.E3 = E3Da(E1, E2, R1, R2, R3, m.I3);
  return m;
}

Sovrapposizione RisolviSovrapposizione(double E1, double E2, double R1, double R2,
                                       double R3) noexcept {
  Sovrapposizione s{};
  s.primo = RisolviParziale(E1, R1, R2, R3);
  s.secondo = RisolviParziale(E2, R2, R1, R3);
  // Io is already negative for a positive E, so these are plain sums: with the same values I1 =
  // 26.19 + (-23.81) = 2.38.
  s.I1 = s.primo.Ig + s.secondo.Io;
  s.I2 = s.primo.Io + s.secondo.Ig;
  s.I3 = s.primo.I3 + s.secondo.I3;
  s.E3 = s.primo.E3 + s.secondo.E3;
  return s;
}

Norton RisolviNorton(double E1, double E2, double R1, double R2, double R3,
                     double numeratoreMillman) noexcept {
  Norton n{};
  n.In = numeratoreMillman;
  n.Rn = RisolviPasso(kPassoRe, E1, E2, R1, R2, R3, Soluzione{});
  n.I3 = n.In * n.Rn / (n.Rn + R3);
  n.E3 = E3Da(E1, E2, R1, R2, R3, n.I3);
  const Rami r = RamiDa(E1, E2, R1, R2, R3, n.E3);
  n.I1 = r.I1;
  n.I2 = r.I2;
  return n;
}

Potenza RisolviPotenza(double E1, double E2, double R1, double R2, double R3,
                       const Soluzione& s) noexcept {
  Potenza p{};
  p.PE1 = E1 * s.I1;
  p.PE2 = E2 * s.I2;
  p.PR1 = R1 * s.I1 * s.I1;
  p.PR2 = R2 * s.I2 * s.I2;
  p.PR3 = R3 * s.I3 * s.I3;
  p.assorbe1 = p.PE1 < 0;
  p.assorbe2 = p.PE2 < 0;
  // Each generator counts on one side only. With E1 = 100, E2 = 10, R1 = R2 = 2 and R3 = 20, I2 is
  // -21.19, so PE2 = -211.9 adds nothing here and 211.9 to assorbita.
  p.erogata = (p.assorbe1 ? 0 : p.PE1) + (p.assorbe2 ? 0 : p.PE2);
  p.assorbita = p.PR1 + p.PR2 + p.PR3 + (p.assorbe1 ? -p.PE1 : 0) + (p.assorbe2 ? -p.PE2 : 0);
  p.bilancio = p.erogata - p.assorbita;
  // With both voltages at 0 nothing is delivered, and the test avoids 0 / 0.
  p.rendimento = p.erogata > 0 ? p.PR3 / p.erogata : 0;
  p.P3max = PotenzaMassima(s.Ve, s.Re);
  p.R3max = s.Re;
  return p;
}

}  // namespace

Parziale RisolviParziale(double E, double R, double Ro, double R3) noexcept {
  Parziale p{};
  p.Rp = Ro * R3 / (Ro + R3);
  p.Ig = E / (R + p.Rp);
  p.E3 = p.Rp * p.Ig;
  p.Io = -p.E3 / Ro;
  p.I3 = p.E3 / R3;
  return p;
}

Metodi RisolviMetodi(double E1, double E2, double R1, double R2, double R3) noexcept {
  Metodi m{};
  m.E1 = E1;
  m.E2 = E2;
  m.R1 = R1;
  m.R2 = R2;
  m.R3 = R3;
  m.thevenin = Risolvi(E1, E2, R1, R2, R3);
  m.millman = RisolviMillman(E1, E2, R1, R2, R3);
  m.maglie = RisolviMaglie(E1, E2, R1, R2, R3);
  m.sovrapposizione = RisolviSovrapposizione(E1, E2, R1, R2, R3);
  m.norton = RisolviNorton(E1, E2, R1, R2, R3, m.millman.numeratore);
  m.potenza = RisolviPotenza(E1, E2, R1, R2, R3, m.thevenin);
  return m;
}

// For Ve = 100 and Re = 1, R3 = 1 gives 10000 / 4 = 2500, the value of PotenzaMassima.
double PotenzaCarico(double Ve, double Re, double R3) noexcept {
  return R3 * Ve * Ve / ((Re + R3) * (Re + R3));
}

double PotenzaMassima(double Ve, double Re) noexcept { return Ve * Ve / (4 * Re); }

double Caratteristica(double Ve, double Re, double I) noexcept { return Ve - Re * I; }

double RettaCarico(double R3, double I) noexcept { return R3 * I; }

}  // namespace ambivolta
