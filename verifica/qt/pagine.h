#pragma once

// The sheets and the key laid out on A4 pages by Qt's own PDF writer: one
// sheet a page, then the key ("Soluzioni") on as many pages as it needs.
// Text stays text (selectable, its font embedded), the schematic is drawn
// as vectors (schema.h). The file is written through QSaveFile: a failure
// leaves no half file, and a file already there stays whole until the new
// one is complete.

#include <QPointF>
#include <QString>

#include "verifica/documento.h"

namespace ambivolta::verifica {

// Page units are points, 1/72 inch; A4 is 595 x 842 of them.
inline constexpr double kPunti = 72;
// The schematic on a sheet: its client area's top-left corner on the page,
// in points, and points to one window pixel (96 dpi). So rendered at 144
// dots per inch a window pixel is one page pixel.
inline constexpr QPointF kOrigineSchema{46, 118};
inline constexpr double kScalaSchema = 0.5;

// Writes the document to percorso; an empty text when done, else the
// message, in the program's language, of what went wrong (nothing is then left at percorso
// but what was there before).
QString ScriviPdf(const Documento& documento, const QString& percorso);

}  // namespace ambivolta::verifica
