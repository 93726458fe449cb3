#pragma once

// The circuits of a test, one per variant, drawn from the seed.
//
// The engine is std::mt19937_64 seeded with the seed; its raw 64-bit output
// is mapped to each range by rejection (Intero), never by a standard
// distribution, whose results differ between libraries: the same seed,
// count and option give the same circuits on every machine, the page's
// WebAssembly included.
//
// Draws, in this order: first, once for the test, its shape (Forma): which
// of R1, R2 is a half ohm, and the signs of Ie, I1, I2, I3 against their
// arrows; then for each variant in turn candidates E1, E2, R1, R2, R3 until
// one is accepted:
//   E1, E2 whole volts, kVoltMin to kVoltMax;
//   R1, R2 from kOhmMin to kOhmMax, one of them (the shape's) a half ohm
//     (0.5, 1.5, ... 9.5), the other whole (1 ... 10);
//   R3 whole ohms, kCaricoMin to kCaricoMax.
// A candidate is accepted when its seven answers (Risolvi: Ie, Ve, Re, I3,
// E3, I1, I2) lie between kRispostaMin and kRispostaMax in magnitude, its
// signs are the shape's, and no earlier variant has the same five values.
// So every variant of a test has the same shape: equally hard. Variant A's
// circuit does not depend on how many variants follow it.

#include <cstdint>
#include <random>
#include <vector>

#include "verifica/verifica.h"

namespace ambivolta::verifica {

inline constexpr int kVoltMin = 5;
inline constexpr int kVoltMax = 60;
inline constexpr int kOhmMin = 1;    // half ohms: 0.5 ohm
inline constexpr int kOhmMax = 20;   // half ohms: 10 ohm
inline constexpr int kCaricoMin = 2;
inline constexpr int kCaricoMax = 50;
inline constexpr double kRispostaMin = 0.05;
inline constexpr double kRispostaMax = 1000;

// Candidates tried for one test before giving up; far more than any count
// of variants needs with the ranges above.
inline constexpr int kTentativi = 1000000;

// The shape shared by all variants of a test.
struct Forma {
  bool mezzoR1 = false;  // R1 the half ohm, else R2
  // +1 along the arrow, -1 against it.
  int segnoIe = 1;
  int segnoI1 = 1;
  int segnoI2 = 1;
  int segnoI3 = 1;
  friend bool operator==(const Forma&, const Forma&) = default;
};

// The shape of the test drawn from the seed: the first draws of the engine,
// before any variant's, so the same for every count of variants.
Forma FormaDellaVerifica(std::uint64_t seme, bool controcorrente);

// An integer from 0 to n - 1 from the engine's raw output: draws at or
// above the largest multiple of n are drawn again. 0 for n = 0.
std::uint64_t Intero(std::mt19937_64& motore, std::uint64_t n);

// The shape a circuit has: which of its resistances is the half ohm (R1
// when R1 is not whole) and the signs of its four currents.
Forma FormaDi(const Valori& v, const Soluzione& s);

// Every answer between kRispostaMin and kRispostaMax in magnitude.
bool RisposteNeiLimiti(const Soluzione& s);

// The variants of the request: drawn from its seed and option, each one
// replaced by the teacher's values where the request gives them (after
// Controlla). Fails for a count outside kFileMin..kFileMax, more values
// than variants, values that Controlla refuses, or (never with the ranges
// above) when no circuit of the shape is left to draw; the messages in
// lingua.
Esito<std::vector<Fila>> Genera(const Richiesta& richiesta, const Lingua& lingua = Italiano());

// The drawn circuits alone, without the teacher's values.
Esito<std::vector<Fila>> Estrai(std::uint64_t seme, int file, bool controcorrente,
                                const Lingua& lingua = Italiano());

}  // namespace ambivolta::verifica
