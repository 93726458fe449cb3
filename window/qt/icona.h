#pragma once

#include <QIcon>

namespace ambivolta {

// The program's icon, the two generators in parallel, in every size the
// desktop entry installs (16 to 256 pixels).
QIcon IconaApplicazione();

// The desktop entry's name, by which a desktop matches the window to it.
inline constexpr const char* kIdDesktop = "it.ambivolta.ambivolta";

}  // namespace ambivolta
