#include "verifica/qt/stampa.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/qt/dialogo.h"
#include "verifica/qt/pagine.h"

namespace ambivolta::verifica {

void PreparaStampante(QPrinter& stampante) {
  stampante.setResolution(static_cast<int>(kPunti));
  ImpostaA4(stampante);
  // The whole paper: no printer's margin moves or shrinks the page.
  stampante.setFullPage(true);
  stampante.setCreator(QStringLiteral("ambivolta-verifica"));
}

bool Stampa(const Documento& documento, QPrinter& stampante) {
  if (!documento.fogli.empty())
    stampante.setDocName(QString::fromStdString(documento.fogli.front().titolo));
  QPainter p;
  if (!p.begin(&stampante)) return false;
  Disegna(p, stampante, documento);
  return p.end();
}

bool Anteprima(const Documento& documento, QPrinter& stampante, QWidget* genitore) {
  QPrintPreviewDialog anteprima(&stampante, genitore);
  anteprima.setObjectName(QStringLiteral("anteprima"));
  anteprima.setWindowTitle(QCoreApplication::translate("Stampa", "Anteprima di stampa"));
  QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                   [&documento](QPrinter* s) { Stampa(documento, *s); });
  return anteprima.exec() == QDialog::Accepted;
}

// The dialog's "Stampa…": refused as "Salva PDF…" refuses, before any
// printer is asked for.
void Dialogo::StampaFogli() {
  const Esito<Richiesta> r = Leggi();
  if (!r) {
    Avvisa(QString::fromStdString(r.errore));
    return;
  }
  const Esito<std::vector<Fila>> file = Genera(*r.valore);
  if (!file) {
    Avvisa(QString::fromStdString(file.errore));
    return;
  }
  const Documento documento = Scrivi(*r.valore, *file.valore, separatore_);
  QPrinter stampante(QPrinter::HighResolution);
  PreparaStampante(stampante);
  if (Anteprima(documento, stampante, this))
    Avvisa(QCoreApplication::translate("Stampa", "Stampato su %1.").arg(stampante.printerName()));
}

}  // namespace ambivolta::verifica
