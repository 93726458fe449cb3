#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace ambivolta::prova {

// A text as a C string literal, cut after 200 bytes, for failure messages.
inline std::string Citato(std::string_view testo) {
  std::ostringstream o;
  o << '"';
  const std::size_t n = testo.size() < 200 ? testo.size() : 200;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(testo[i]);
    if (c == '"' || c == '\\') {
      o << '\\' << testo[i];
    } else if (c >= 32 && c < 127) {
      o << testo[i];
    } else {
      o << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{c} << std::dec;
    }
  }
  o << '"';
  if (n < testo.size()) o << "... (" << testo.size() << " bytes)";
  return o.str();
}

// A whole number, for failure messages.
inline std::string Intero(long long n) {
  std::ostringstream o;
  o << n;
  return o.str();
}

// A double with all its digits and its bits.
inline std::string Esatto(double d) {
  std::ostringstream o;
  o << std::setprecision(17) << d << " (" << std::hexfloat << d << ", 0x" << std::hex
    << std::bit_cast<std::uint64_t>(d) << ")";
  return o.str();
}

// A property does not hold: say which, and abort so that the fuzzer keeps
// the input.
[[noreturn]] inline void Fallisci(const std::string& messaggio) {
  std::cerr << "\nPROPERTY FAILED: " << messaggio << '\n' << std::flush;
  std::abort();
}

inline bool StessiBit(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace ambivolta::prova
