#include "lezione/disegno.h"

#include <cmath>

namespace ambivolta::lezione {

double LarghezzaStimata(const Testo& t) noexcept {
  double caratteri = 0;
  // A code point's first byte: any byte but a UTF-8 continuation.
  for (const char c : t.testo)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) caratteri += 1;
  return caratteri * t.corpo * (t.grassetto ? 0.72 : 0.66);
}

Punta PuntaDi(const Freccia& f) noexcept {
  // A head 9 long and 7 wide, along the arrow.
  constexpr double kLunghezza = 9;
  constexpr double kMezzaLarghezza = 3.5;
  const double dx = f.a.x - f.da.x;
  const double dy = f.a.y - f.da.y;
  const double l = std::hypot(dx, dy);
  const double ux = l > 0 ? dx / l : 0;
  const double uy = l > 0 ? dy / l : -1;
  const Punto base{f.a.x - kLunghezza * ux, f.a.y - kLunghezza * uy};
  return {f.a,
          {base.x - kMezzaLarghezza * uy, base.y + kMezzaLarghezza * ux},
          {base.x + kMezzaLarghezza * uy, base.y - kMezzaLarghezza * ux}};
}

}  // namespace ambivolta::lezione
