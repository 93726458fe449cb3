/*
 * Passes or discards key codes by fixed lists; the two filters share one list and differ only in
 * the minus sign.
 */
#include "input/filtri.h"

namespace ambivolta {

namespace {

bool Comune(std::int16_t c) {
  if (c >= 48 && c <= 57) return true;
  return c == 8 || c == 13 || c == 37 || c == 38 || c == 39 || c == 40;
}

}  // namespace

std::int16_t FiltroE(std::int16_t KeyAscii) noexcept {
  return Comune(KeyAscii) || KeyAscii == 45 ? KeyAscii : std::int16_t{0};
}

std::int16_t FiltroR(std::int16_t KeyAscii) noexcept {
  return Comune(KeyAscii) ? KeyAscii : std::int16_t{0};
}

}  // namespace ambivolta
