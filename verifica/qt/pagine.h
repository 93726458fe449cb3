#pragma once

// The sheets and the key laid out on A4 pages by Qt's own PDF writer, or
// by the printer (stampa.h): one sheet a page, then the key ("Soluzioni")
// on as many pages as it needs.
// Text stays text (selectable, its font embedded), the schematic is drawn
// as vectors (schema.h). The file is written through QSaveFile: a failure
// leaves no half file, and a file already there stays whole until the new
// one is complete.

#include <functional>

#include <QFont>
#include <QPointF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

#include "verifica/documento.h"

namespace ambivolta::verifica {

// Page units are points, 1/72 inch; A4 is 595 x 842 of them.
inline constexpr double kPunti = 72;
// The schematic on a sheet: its client area's top-left corner on the page,
// in points, and points to one window pixel (96 dpi). So rendered at 144
// dots per inch a window pixel is one page pixel.
inline constexpr QPointF kOrigineSchema{46, 118};
inline constexpr double kScalaSchema = 0.5;

// A4 upright, no margins: the page's origin is the paper's corner.
void ImpostaA4(QPagedPaintDevice& dispositivo);

// The pieces of the layout, which the lesson's handout (lezione/qt) lays
// its pages out with too: the margins, the face, the footer.
inline constexpr double kMargine = 46;     // left, right, top
inline constexpr double kPiedeAlto = 800;  // the footer's top edge

// "Arial" (Liberation Sans) at that size in points.
QFont Carattere(double punti, bool grassetto = false);

// Writes text from the top down, wrapping at the page's right margin.
class Penna {
 public:
  Penna(QPainter& p, double larghezza) : p_(p), larghezza_(larghezza) {}

  double y = kMargine;

  // One paragraph; returns its height. Nothing is drawn when solo misura.
  double Scrivi(const QString& testo, const QFont& font, double dopo = 0, bool misura = false);

 private:
  QPainter& p_;
  double larghezza_;
};

// The footer: its text on the left, the page's number on the right.
void Piede(QPainter& p, double larghezza, const QString& testo, int pagina);

// What lays a document's pages out with a painter begun on the device (the
// PDF writer or the printer, both set by ImpostaA4, in points).
using Impaginazione = std::function<void(QPainter&, QPagedPaintDevice&)>;

// Writes the pages that disegna lays out to percorso as a PDF, its creator
// and title those given; an empty text when done, else the message, in the
// program's language, of what went wrong (nothing is then left at percorso
// but what was there before).
QString ScriviPdf(const QString& percorso, const QString& creatore, const QString& titolo,
                  const Impaginazione& disegna);

// Lays the document out with p, begun on dispositivo: one sheet a page,
// then the key. dispositivo counts in points (a resolution of kPunti) on
// the page ImpostaA4 sets, as the PDF writer and the printer both do, so
// that the printed pages are the PDF's.
void Disegna(QPainter& p, QPagedPaintDevice& dispositivo, const Documento& documento);

// Writes the document to percorso; an empty text when done, else the
// message, in the program's language, of what went wrong (nothing is then left at percorso
// but what was there before).
QString ScriviPdf(const Documento& documento, const QString& percorso);

}  // namespace ambivolta::verifica
