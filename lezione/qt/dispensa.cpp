#include "lezione/qt/dispensa.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "lezione/qt/riga_comando.h"
#include "verifica/lettura.h"
#include "verifica/qt/pagine.h"

namespace ambivolta::lezione {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void DisegnaDispensa(QPainter& p, QPagedPaintDevice& dispositivo, const verifica::Valori& valori,
                     std::string_view separatore, const Lingua& lingua) {
  const double larghezza = dispositivo.width() - 2 * verifica::kMargine;
  verifica::Penna penna(p, larghezza);
  penna.Scrivi(Q(lingua.Traduci(kContestoLezione, DA_TRADURRE("Metodi", "Ambivolta: i metodi"))),
               verifica::Carattere(15, true), 6);
  penna.Scrivi(Q(verifica::ScriviValori(valori, separatore)), verifica::Carattere(10), 6);
  verifica::Piede(p, larghezza, QStringLiteral("ambivolta-metodi"), 1);
}

QString ScriviDispensa(const verifica::Valori& valori, std::string_view separatore,
                       const Lingua& lingua, const QString& percorso) {
  const std::string s(separatore);
  return verifica::ScriviPdf(
      percorso, QStringLiteral("ambivolta-metodi"),
      Q(lingua.Traduci(kContestoLezione, DA_TRADURRE("Metodi", "Ambivolta: i metodi"))),
      [&](QPainter& p, QPagedPaintDevice& d) { DisegnaDispensa(p, d, valori, s, lingua); });
}

}  // namespace ambivolta::lezione
