#pragma once

// The handout: every section of the lesson for one circuit, its worked
// lines, its circuits and its plots, laid out on A4 pages with the test
// maker's layout (verifica/qt/pagine.h: its margins, its face, its footer
// and page numbers), as vectors and selectable text. The PDF and the
// printer (Qt's print preview, verifica/qt/stampa.h) get the same pages.

#include <string_view>

#include <QString>

#include "lezione/lezione.h"
#include "model/lingua.h"
#include "verifica/verifica.h"

class QPagedPaintDevice;
class QPainter;

namespace ambivolta::lezione {

// The lesson for these values: its texts in lingua, its numbers with the
// separator.
Lezione LezioneDi(const verifica::Valori& valori, std::string_view separatore,
                  const Lingua& lingua);

// Lays the handout out with p, begun on dispositivo (in points, A4, as
// verifica::ImpostaA4 sets it).
void DisegnaDispensa(QPainter& p, QPagedPaintDevice& dispositivo, const Lezione& lezione);

// Writes the handout to percorso as a PDF, its title the lesson's; an
// empty text when done, else the message, in the program's language, of
// what went wrong (nothing is then left at percorso but what was there
// before).
QString ScriviDispensa(const Lezione& lezione, const QString& percorso);

}  // namespace ambivolta::lezione
