#include "lezione/qt/dispensa.h"

#include <algorithm>

#include <QPagedPaintDevice>
#include <QPainter>

#include "lezione/lezione.h"
#include "lezione/qt/pittura.h"
#include "lezione/qt/sezioni.h"
#include "model/metodi.h"
#include "verifica/qt/pagine.h"

namespace ambivolta::lezione {

namespace {

using verifica::Carattere;
using verifica::kMargine;
using verifica::kPiedeAlto;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A drawing's unit, a pixel at 96 dpi, in points: the window's size on paper.
constexpr double kPuntiPerPixel = 0.75;
constexpr double kFondo = kPiedeAlto - 8;

// Lays the pages out from the top down, a new page with its footer where
// the next piece does not fit.
class Impagina {
 public:
  Impagina(QPainter& p, QPagedPaintDevice& d, QString piede)
      : p_(p),
        d_(d),
        larghezza_(d.width() - 2 * kMargine),
        penna_(p, larghezza_),
        piede_(std::move(piede)) {}

  // Room for altezza points below, else a new page.
  void Spazio(double altezza) {
    if (penna_.y + altezza <= kFondo || penna_.y <= kMargine) return;
    verifica::Piede(p_, larghezza_, piede_, pagina_++);
    d_.newPage();
    penna_.y = kMargine;
  }

  void Scrivi(const QString& testo, const QFont& font, double dopo, double conIlSeguente = 0) {
    Spazio(penna_.Scrivi(testo, font, dopo, true) + conIlSeguente);
    penna_.Scrivi(testo, font, dopo);
  }

  double Misura(const QString& testo, const QFont& font, double dopo) {
    return penna_.Scrivi(testo, font, dopo, true);
  }

  // Drawings side by side while they fit across the page, each at the
  // window's size or smaller, each row centred.
  void Disegni(const std::vector<const Disegno*>& disegni) {
    // Each as large as the window shows it, or as the page allows.
    std::vector<QRectF> posti;
    for (const Disegno* d : disegni) {
      const QRectF e = Estensione(*d, Carattere(10));
      const double scala = std::min(kPuntiPerPixel, larghezza_ / e.width());
      posti.emplace_back(0, 0, e.width() * scala, e.height() * scala);
    }
    std::size_t i = 0;
    while (i < disegni.size()) {
      const std::size_t primo = i;
      double largo = 0;
      double alto = 0;
      while (i < disegni.size()) {
        const double w = posti[i].width();
        if (i > primo && largo + 12 + w > larghezza_) break;
        largo += (i > primo ? 12 : 0) + w;
        alto = std::max(alto, posti[i].height());
        ++i;
      }
      Spazio(alto + 8);
      // The row centred across the page.
      double x = kMargine + (larghezza_ - largo) / 2;
      for (std::size_t j = primo; j < i; ++j) {
        Dipingi(p_, *disegni[j], QRectF(QPointF(x, penna_.y), posti[j].size()), ColoriDellaCarta(),
                Carattere(10));
        x += posti[j].width() + 12;
      }
      penna_.y += alto + 8;
    }
  }

  void Fine() { verifica::Piede(p_, larghezza_, piede_, pagina_); }

 private:
  QPainter& p_;
  QPagedPaintDevice& d_;
  double larghezza_;
  verifica::Penna penna_;
  QString piede_;
  int pagina_ = 1;
};

}  // namespace

Lezione LezioneDi(const verifica::Valori& valori, std::string_view separatore,
                  const Lingua& lingua) {
  return ScriviLezione(RisolviMetodi(valori.E1, valori.E2, valori.R1, valori.R2, valori.R3),
                       separatore, lingua);
}

void DisegnaDispensa(QPainter& p, QPagedPaintDevice& dispositivo, const Lezione& lezione) {
  Impagina pagine(p, dispositivo,
                  Q(lezione.titolo) + QStringLiteral(" \u00B7 ") + Q(lezione.circuito));
  pagine.Scrivi(Q(lezione.titolo), Carattere(15, true), 4);
  pagine.Scrivi(Q(lezione.circuito), Carattere(10.5), 14);
  for (const Sezione& s : lezione.sezioni) {
    // A title never ends a page: it goes with the section's first piece.
    const std::vector<std::string> blocchi = Blocchi(s);
    const double primo =
        blocchi.empty() ? 0
                        : pagine.Misura(Q(blocchi.front().substr(0, blocchi.front().find('\n'))),
                                        Carattere(10), 0);
    pagine.Scrivi(Q(s.titolo), Carattere(12.5, true), 5, primo);
    std::vector<const Disegno*> disegni;
    for (const Voce& v : s.voci) {
      if (v.genere == Genere::Disegno) {
        disegni.push_back(&v.disegno);
        continue;
      }
      if (!disegni.empty()) {
        pagine.Disegni(disegni);
        disegni.clear();
      }
      pagine.Scrivi(Q(v.testo), Carattere(v.genere == Genere::Testo ? 10 : 10.5), 3);
    }
    pagine.Disegni(disegni);
    pagine.Scrivi(QString(), Carattere(6), 8);
  }
  pagine.Fine();
}

QString ScriviDispensa(const Lezione& lezione, const QString& percorso) {
  return verifica::ScriviPdf(
      percorso, QStringLiteral("ambivolta-metodi"), Q(lezione.titolo),
      [&lezione](QPainter& p, QPagedPaintDevice& d) { DisegnaDispensa(p, d, lezione); });
}

}  // namespace ambivolta::lezione
