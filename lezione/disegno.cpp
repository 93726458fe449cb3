#include "lezione/disegno.h"

#include <cmath>

namespace ambivolta::lezione {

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
