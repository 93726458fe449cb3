#pragma once

// Printing the test from the dialog. How data flows: "Stampa…" reads the
// dialog into the same Documento that "Salva PDF…" writes, and opens Qt's
// print preview of it; the preview and the printer are drawn by the PDF's
// own layout (Disegna, pagine.h) on a printer set to the PDF's page and
// unit (A4, no margins, points), so that they hold exactly the PDF's pages,
// unscaled. The preview's print button asks for the printer in Qt's print
// dialog; on Linux Qt hands the job to CUPS.

#include <QString>

#include "verifica/qt/pagine.h"

class QPrinter;
class QWidget;

namespace ambivolta::verifica {

struct Documento;

// A4 upright, the whole paper from its corner, in points: the PDF's pages.
void PreparaStampante(QPrinter& stampante,
                      const QString& creatore = QStringLiteral("ambivolta-verifica"));

// Qt's print preview of the pages that disegna lays out, as the PDF writer
// gets them (ScriviPdf), on stampante, modal over genitore, printing there
// when the user prints. Returns when it closes: true when printed.
bool Anteprima(const Impaginazione& disegna, QPrinter& stampante, QWidget* genitore);

// Draws the pages that disegna lays out on the printer; false when it
// cannot begin.
bool Stampa(const Impaginazione& disegna, QPrinter& stampante);

// Qt's print preview of the document on stampante, modal over genitore,
// printing there when the teacher prints. Returns when it closes: true
// when printed.
bool Anteprima(const Documento& documento, QPrinter& stampante, QWidget* genitore);

}  // namespace ambivolta::verifica
