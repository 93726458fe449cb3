#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ambivolta::prova {

// A natural number of any size, with just what an exact comparison of a
// decimal against a double needs. Slow and plain on purpose: it is the
// reference the fast readings are checked against.
class Naturale {
 public:
  explicit Naturale(std::uint64_t valore = 0);

  bool Zero() const noexcept { return parti_.empty(); }

  // *this = *this * fattore + addendo.
  void MoltiplicaESomma(std::uint32_t fattore, std::uint32_t addendo);
  // *this = *this * 2^bit.
  void PerPotenzaDi2(std::size_t bit);
  // *this = *this * 5^esponente.
  void PerPotenzaDi5(std::size_t esponente);

  // Negative, zero or positive as a is below, equal to or above b.
  friend int Confronta(const Naturale& a, const Naturale& b) noexcept;

 private:
  void Normalizza();

  std::vector<std::uint32_t> parti_;  // base 2^32, least significant first
};

}  // namespace ambivolta::prova
