#pragma once

// Circuits drawn for the tests from a seeded mt19937_64, whose output the
// standard fixes, so every run draws the same: forces are tenths from -1000
// to 1000; resistances are n tenths times a power of ten (n from 1 to 100,
// power 1, 10 or 100), 0.1 to 1000 spread evenly over the decades.

#include <cstdint>
#include <random>

namespace ambivolta::sostegno {

class CircuitiCasuali {
 public:
  explicit CircuitiCasuali(std::uint64_t seme) : gen_(seme) {}
  double Forza() { return static_cast<double>(static_cast<int>(gen_() % 20001) - 10000) / 10; }
  double Resistenza() {
    const int n = static_cast<int>(gen_() % 100) + 1;
    const int scala[] = {1, 10, 100};
    return static_cast<double>(n * scala[gen_() % 3]) / 10;
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace ambivolta::sostegno
