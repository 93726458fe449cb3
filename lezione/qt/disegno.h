#pragma once

// The core's drawings painted with QPainter, the one renderer of the
// desktop: the window's figures and the handout's are the same strokes.

class QColor;
class QPainter;
class QRectF;

namespace ambivolta::lezione {

}  // namespace ambivolta::lezione
