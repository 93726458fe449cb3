/*
 * Whole-number arithmetic in place on 32-bit parts, with carries held in 64 bits. Values are kept
 * without zero parts at the top, so zero is the empty vector and Confronta can order numbers of
 * different length by their part count alone.
 */
#include "naturale.h"

namespace ambivolta::prova {

Naturale::Naturale(std::uint64_t valore) {
  while (valore != 0) {
    parti_.push_back(static_cast<std::uint32_t>(valore));
    valore >>= 32;
  }
}

void Naturale::Normalizza() {
  while (!parti_.empty() && parti_.back() == 0) parti_.pop_back();
}

void Naturale::MoltiplicaESomma(std::uint32_t fattore, std::uint32_t addendo) {
  std::uint64_t riporto = addendo;
  for (std::uint32_t& parte : parti_) {
    // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
    const std::uint64_t t = std::uint64_t{parte} * fattore + riporto;
    parte = static_cast<std::uint32_t>(t);
    riporto = t >> 32;
  }
  if (riporto != 0) parti_.push_back(static_cast<std::uint32_t>(riporto));
  // A factor of 0 leaves only zero parts, which must go for Zero and Confronta to hold.
  Normalizza();
}

void Naturale::PerPotenzaDi2(std::size_t bit) {
  if (Zero()) return;
  parti_.insert(parti_.begin(), bit / 32, 0);
  const unsigned resto = static_cast<unsigned>(bit % 32);
  // Needed because the loop would otherwise shift a 32-bit part by 32, which is undefined.
  if (resto == 0) return;
  std::uint32_t riporto = 0;
  for (std::uint32_t& parte : parti_) {
    const std::uint32_t alta = parte >> (32 - resto);
    parte = (parte << resto) | riporto;
    riporto = alta;
  }
  if (riporto != 0) parti_.push_back(riporto);
}

void Naturale::PerPotenzaDi5(std::size_t esponente) {
  constexpr std::uint32_t k5alla13 = 1220703125;  // the largest power of 5 below 2^32
  for (; esponente >= 13; esponente -= 13) MoltiplicaESomma(k5alla13, 0);
  std::uint32_t f = 1;
  for (; esponente > 0; --esponente) f *= 5;
  MoltiplicaESomma(f, 0);
}

int Confronta(const Naturale& a, const Naturale& b) noexcept {
  if (a.parti_.size() != b.parti_.size()) return a.parti_.size() < b.parti_.size() ? -1 : 1;
  for (std::size_t i = a.parti_.size(); i-- > 0;) {
    if (a.parti_[i] != b.parti_[i]) return a.parti_[i] < b.parti_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace ambivolta::prova
