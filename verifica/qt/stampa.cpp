/*
 * Prints the test through Qt's preview. The dialog's path checks the form, generates the variants,
 * builds the document and opens the preview, and stops with a message at the first refusal.
 * Documents and bare layouts go through the same preview and the same drawing routine, so screen
 * and paper come from one set of drawing calls.
 */
#include "verifica/qt/stampa.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "model/lingua.h"
#include "verifica/controllo.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/qt/dialogo.h"
#include "verifica/qt/pagine.h"
#include "window/qt/lingua.h"

namespace ambivolta::verifica {

void PreparaStampante(QPrinter& stampante, const QString& creatore) {
  stampante.setResolution(static_cast<int>(kPunti));
  ImpostaA4(stampante);
  // The whole paper: no printer's margin moves or shrinks the page.
  stampante.setFullPage(true);
  stampante.setCreator(creatore);
}

// Nothing is laid out unless the painter has begun, so disegna gets an active one; a failure to
// close it also gives false.
bool Stampa(const Impaginazione& disegna, QPrinter& stampante) {
  QPainter p;
  if (!p.begin(&stampante)) return false;
  disegna(p, stampante);
  return p.end();
}

bool Anteprima(const Impaginazione& disegna, QPrinter& stampante, QWidget* genitore) {
  QPrintPreviewDialog anteprima(&stampante, genitore);
  anteprima.setObjectName(QStringLiteral("anteprima"));
  anteprima.setWindowTitle(
      QString::fromStdString(Tr(LinguaQt(), DA_TRADURRE("Verifica", "Anteprima di stampa"))));
  // Qt asks for the pages again when the preview is refreshed and when it prints, so disegna may
  // run several times and must draw the same pages each time. The reference stays valid because
  // exec() blocks until the dialog closes.
  QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                   [&disegna](QPrinter* s) { Stampa(disegna, *s); });
  return anteprima.exec() == QDialog::Accepted;
}

bool Anteprima(const Documento& documento, QPrinter& stampante, QWidget* genitore) {
  // front() needs at least one sheet; without any, the printer's document name is left as it was.
  if (!documento.fogli.empty())
    stampante.setDocName(QString::fromStdString(documento.fogli.front().titolo));
  return Anteprima(
      [&documento](QPainter& p, QPagedPaintDevice& s) { Disegna(p, s, documento); }, stampante,
      genitore);
}

// The dialog's "Stampa…": the document "Salva PDF…" writes, refused as it
// refuses, before any printer is asked for; once printed, the message line
// says where, with the warnings about the teacher's values under it.
void Dialogo::StampaFogli() {
  const Esito<Richiesta> r = Leggi();
  if (!r) {
    Avvisa(QString::fromStdString(r.errore));
    return;
  }
  const Esito<std::vector<Fila>> file = Genera(*r.valore, LinguaQt());
  if (!file) {
    Avvisa(QString::fromStdString(file.errore));
    return;
  }
  const LinguaDi lingua(LinguaVerifica());
  const Documento documento = Scrivi(*r.valore, *file.valore, SeparatoreVerifica(separatore_), lingua);
  QPrinter stampante(QPrinter::HighResolution);
  PreparaStampante(stampante);
  if (!Anteprima(documento, stampante, this)) return;
  QString fatto =
      QString::fromStdString(Componi(Tr(LinguaQt(), DA_TRADURRE("Verifica", "Stampato su %1.")),
                                     {stampante.printerName().toStdString()}));
  for (const Avviso& a : AvvisiDi(*r.valore, *file.valore))
    fatto += QLatin1Char('\n') + QString::fromStdString(a.messaggio);
  Avvisa(fatto);
}

}  // namespace ambivolta::verifica
