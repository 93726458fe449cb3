#include "verifica/qt/pagine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "verifica/qt/schema.h"
#include "window/forma.h"

namespace ambivolta::verifica {

namespace {

constexpr double kMargine = 46;      // left, right, top
constexpr double kPiedeAlto = 800;   // the footer's top edge
constexpr QColor kInchiostro{0, 0, 0};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFont Carattere(double punti, bool grassetto = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  return f;
}

// Writes text from the top down, wrapping at the page's right margin.
class Penna {
 public:
  Penna(QPainter& p, double larghezza) : p_(p), larghezza_(larghezza) {}

  double y = kMargine;

  // One paragraph; returns its height. Nothing is drawn when solo misura.
  double Scrivi(const QString& testo, const QFont& font, double dopo = 0, bool misura = false) {
    p_.setFont(font);
    const QRectF spazio(kMargine, y, larghezza_, 10000);
    const QRectF occupato =
        p_.boundingRect(spazio, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, testo);
    if (!misura) {
      p_.setPen(kInchiostro);
      p_.drawText(spazio, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, testo);
      y += occupato.height() + dopo;
    }
    return occupato.height() + dopo;
  }

 private:
  QPainter& p_;
  double larghezza_;
};

void Piede(QPainter& p, double larghezza, const QString& testo, int pagina) {
  p.setFont(Carattere(8));
  p.setPen(kInchiostro);
  const QRectF riga(kMargine, kPiedeAlto, larghezza, 14);
  p.drawText(riga, Qt::AlignLeft | Qt::AlignTop, testo);
  p.drawText(riga, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1").arg(pagina));
}

void Foglio1(QPainter& p, double larghezza, const Foglio& f, int pagina) {
  Penna penna(p, larghezza);
  // The title on the left, the variant on the right, on one line.
  p.setFont(Carattere(15, true));
  p.setPen(kInchiostro);
  const QRectF testata(kMargine, kMargine, larghezza, 40);
  p.drawText(testata, Qt::AlignRight | Qt::AlignTop, Q(f.fila));
  const double fila = p.boundingRect(testata, Qt::AlignRight | Qt::AlignTop, Q(f.fila)).width();
  // The title on at most two lines: a long one in a smaller face, down to
  // 9 points, and beyond that shortened word by word, ending in "…", so
  // that it never runs into the variant's name or the schematic.
  const QRectF spazio(kMargine, kMargine, larghezza - fila - 12, 10000);
  const int a = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  double punti = 15;
  p.setFont(Carattere(punti, true));
  const double dueRighe = 2 * QFontMetricsF(Carattere(15, true), p.device()).lineSpacing() + 1;
  QString titolo = Q(f.titolo);
  // Too high, or too wide where a word is longer than the line.
  const auto troppo = [&] {
    const QRectF r = p.boundingRect(spazio, a, titolo);
    return r.height() > dueRighe || r.width() > spazio.width() + 0.5;
  };
  while (punti > 9 && troppo()) p.setFont(Carattere(punti -= 0.5, true));
  while (troppo() && titolo.size() > 1) {
    titolo.chop(1);
    const qsizetype spazioBianco = titolo.lastIndexOf(' ');
    titolo = titolo.left(spazioBianco > 0 ? spazioBianco : titolo.size() - 1) + QChar(u'\u2026');
  }
  p.drawText(spazio, a, titolo);
  penna.y = kMargine + p.boundingRect(spazio, a, titolo).height() + 6;
  penna.y = std::max(penna.y, kMargine + 26);
  // Name, class and date on one line each pair.
  QString intestazione;
  for (const std::string& riga : f.intestazione)
    intestazione += (intestazione.isEmpty() ? QString() : QStringLiteral("     ")) + Q(riga);
  penna.Scrivi(intestazione, Carattere(10), 0);

  p.save();
  p.translate(kOrigineSchema);
  p.scale(kScalaSchema, kScalaSchema);
  DisegnaSchema(p, f.caselle);
  p.restore();

  penna.y = kOrigineSchema.y() + forma::Pixel(forma::kAltezzaForm) * kScalaSchema + 16;
  penna.Scrivi(Q(f.consegna), Carattere(10.5), 8);
  for (const std::string& d : f.domande) penna.Scrivi(Q(d), Carattere(10.5), 9);
  if (!f.suggerimento.empty()) {
    penna.y += 4;
    penna.Scrivi(Q(f.titoloSuggerimento), Carattere(10, true), 3);
    for (const std::string& s : f.suggerimento) penna.Scrivi(Q(s), Carattere(10), 1);
  }
  Piede(p, larghezza, Q(f.piede), pagina);
}

// The key, a variant after the other, a new page where the next does not
// fit whole.
int Chiave1(QPagedPaintDevice& w, QPainter& p, double larghezza, const Chiave& k, int pagina) {
  Penna penna(p, larghezza);
  penna.Scrivi(Q(k.titolo), Carattere(15, true), 2);
  penna.Scrivi(Q(k.sottotitolo), Carattere(11), 6);
  penna.Scrivi(Q(k.nota), Carattere(9), 12);
  for (const SoluzioneFila& f : k.file) {
    double altezza = penna.Scrivi(Q(f.fila), Carattere(11.5, true), 3, true) +
                     penna.Scrivi(Q(f.valori), Carattere(10), 4, true) +
                     penna.Scrivi(Q(f.versi), Carattere(10), 14, true);
    for (const std::string& s : f.passi) altezza += penna.Scrivi(Q(s), Carattere(10), 2, true);
    if (penna.y + altezza > kPiedeAlto - 8) {
      Piede(p, larghezza, Q(k.piede), pagina++);
      w.newPage();
      penna.y = kMargine;
    }
    penna.Scrivi(Q(f.fila), Carattere(11.5, true), 3);
    penna.Scrivi(Q(f.valori), Carattere(10), 4);
    for (const std::string& s : f.passi) penna.Scrivi(Q(s), Carattere(10), 2);
    penna.Scrivi(Q(f.versi), Carattere(10), 14);
  }
  Piede(p, larghezza, Q(k.piede), pagina);
  return pagina;
}

}  // namespace

void ImpostaA4(QPagedPaintDevice& dispositivo) {
  dispositivo.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void Disegna(QPainter& p, QPagedPaintDevice& dispositivo, const Documento& documento) {
  const double larghezza = dispositivo.width() - 2 * kMargine;
  int pagina = 1;
  for (const Foglio& f : documento.fogli) {
    Foglio1(p, larghezza, f, pagina++);
    dispositivo.newPage();
  }
  Chiave1(dispositivo, p, larghezza, documento.chiave, pagina);
}

QString ScriviPdf(const Documento& documento, const QString& percorso) {
  QSaveFile file(percorso);
  if (!file.open(QIODevice::WriteOnly))
    return QStringLiteral("Non si pu\u00F2 scrivere il file %1: %2.").arg(percorso, file.errorString());
  {
    QPdfWriter w(&file);
    w.setResolution(static_cast<int>(kPunti));
    ImpostaA4(w);
    w.setCreator(QStringLiteral("ambivolta-verifica"));
    w.setTitle(documento.fogli.empty() ? QString() : Q(documento.fogli.front().titolo));
    QPainter p;
    if (!p.begin(&w)) {
      file.cancelWriting();
      return QStringLiteral("Non si pu\u00F2 scrivere il PDF %1.").arg(percorso);
    }
    Disegna(p, w, documento);
    p.end();
  }
  if (!file.commit())
    return QStringLiteral("Non si pu\u00F2 scrivere il file %1: %2.").arg(percorso, file.errorString());
  return {};
}

}  // namespace ambivolta::verifica
