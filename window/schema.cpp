#include "window/schema.h"

#include <array>

#include <QPainter>

#include "window/twip.h"

namespace ambivolta {

namespace {

struct Filo {
  int x1, y1, x2, y2;  // twips from the top-left corner of the client area
};

// Where a wire ends inside a panel, the panel in front hides that end.
constexpr std::array<Filo, 13> kFili = {{
    {1920, 2040, 1920, 1320},    // Line1: I1 panel up to the top wire
    {5760, 2040, 5760, 1320},    // Line2: I2 panel up to the top wire
    {10560, 2040, 10560, 1320},  // Line3: I3 panel up to the top wire
    {1920, 1320, 13440, 1320},   // Line4: the top wire
    {1920, 8040, 1920, 7320},    // Line5: bottom wire up into the E1 panel
    {5760, 8040, 5760, 7320},    // Line6: bottom wire up into the E2 panel
    {1920, 8040, 13440, 8040},   // Line7: the bottom wire
    {10575, 8040, 10585, 6240},  // Line8: bottom wire up into the R3 panel
    {10575, 4200, 10585, 3120},  // Line9: R3 panel up into the I3 panel
    {13440, 8040, 13455, 4920},  // Line10: bottom wire up into the E3 panel
    {13440, 3840, 13440, 1320},  // Line11: E3 panel up to the top wire
    {8640, 1080, 8400, 1440},    // Line12: slanted stroke across the top wire
    {8640, 7920, 8400, 8280},    // Line13: slanted stroke across the bottom wire
}};

}  // namespace

Schema::Schema(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("Schema"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(RettangoloTwip(0, 0, 15075, 8775));
}

void Schema::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  for (const Filo& f : kFili) p.drawLine(PuntoTwip(f.x1, f.y1), PuntoTwip(f.x2, f.y2));
}

}  // namespace ambivolta
