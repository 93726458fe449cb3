/*
 * Runs one routine, Passi, twice over the same values, passing the rounding in as a function: the
 * identity for the exact results, a cut to hundredths for the student's. Every operator reduces
 * its result through Ridotta, and MezzoSu turns fractions into whole hundredths only at the end.
 */
#include "sostegno/calcolatrice.h"

#include <cmath>
#include <functional>

namespace ambivolta::sostegno {

namespace {

__extension__ typedef __int128 Intero;

Intero Mcd(Intero a, Intero b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Intero r = a % b;
    a = b;
    b = r;
  }
  // Zero comes out only when both arguments are 0; the 1 keeps Ridotta from dividing by it.
  return a == 0 ? 1 : a;
}

struct Q {
  Intero n = 0;
  Intero d = 1;
};

Q Ridotta(Intero n, Intero d) {
  // Dividing by a negative fraction leaves the sign below; MezzoSu reads it from n alone.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Intero g = Mcd(n, d);
  return {n / g, d / g};
}

Q operator+(Q a, Q b) { return Ridotta(a.n * b.d + b.n * a.d, a.d * b.d); }
Q operator-(Q a, Q b) { return Ridotta(a.n * b.d - b.n * a.d, a.d * b.d); }
Q operator*(Q a, Q b) { return Ridotta(a.n * b.n, a.d * b.d); }
Q operator/(Q a, Q b) { return Ridotta(a.n * b.d, a.d * b.n); }

// The hundredths, and one more when the third decimal is 5 or more.
std::int32_t MezzoSu(Q q) {
  // Working on the magnitude rounds -1/8 to -13: 12 hundredths, third decimal 5, sign restored
  // last.
  const Intero a = q.n < 0 ? -q.n : q.n;
  const Intero centesimi = a * 100 / q.d;
  const Intero terza = a * 1000 / q.d % 10;
  const Intero k = centesimi + (terza >= 5 ? 1 : 0);
  return static_cast<std::int32_t>(q.n < 0 ? -k : k);
}

// A value of at most two decimals as hundredths.
Q DueDecimali(double x) { return Ridotta(static_cast<Intero>(std::llround(x * 100)), 100); }

// The seven steps, each rounded by tieni before the next uses it.
std::array<std::int32_t, 7> Passi(const verifica::Valori& v, const std::function<Q(Q)>& tieni) {
  const Q E1 = DueDecimali(v.E1), E2 = DueDecimali(v.E2), R1 = DueDecimali(v.R1),
          R2 = DueDecimali(v.R2), R3 = DueDecimali(v.R3);
  const Q Ie = (E1 - E2) / (R1 + R2);
  const Q Ve = E1 - R1 * tieni(Ie);
  const Q Re = (R1 * R2) / (R1 + R2);
  const Q I3 = tieni(Ve) / (tieni(Re) + R3);
  const Q E3 = R3 * tieni(I3);
  const Q I1 = (E1 - tieni(E3)) / R1;
  const Q I2 = (E2 - tieni(E3)) / R2;
  // Ie to I3 are rounded here from their unrounded fractions, which gives the same hundredths that
  // tieni passed on.
  return {MezzoSu(Ie), MezzoSu(Ve), MezzoSu(Re), MezzoSu(I3),
          MezzoSu(E3), MezzoSu(I1), MezzoSu(I2)};
}

}  // namespace

Calcolatrice ConLaCalcolatrice(const verifica::Valori& v) {
  Calcolatrice c;
  c.esatta = Passi(v, [](Q q) { return q; });
  c.arrotondata = Passi(v, [](Q q) { return Ridotta(MezzoSu(q), 100); });
  return c;
}

}  // namespace ambivolta::sostegno
