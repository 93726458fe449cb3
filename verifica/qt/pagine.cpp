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
#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"

namespace ambivolta::verifica {

namespace {

constexpr QColor kInchiostro{0, 0, 0};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Non si può scrivere il file ...: ...", in the program's language.
QString Errore(const QString& percorso, const QString& motivo) {
  return Testo(Componi(Tr(LinguaQt(), DA_TRADURRE("Verifica", "Non si pu\u00F2 scrivere il file %1: %2.")),
                       {percorso.toStdString(), motivo.toStdString()}));
}

// A title on at most two lines of the space: a long one in a smaller face,
// down to minimo points, and beyond that shortened word by word (a single
// long word letter by letter), ending in "…", so that it never runs past
// the space's right edge nor into what follows. Drawn; the height it took.
double Titolo(QPainter& p, const QRectF& spazio, const QString& testo, double punti, double minimo,
              bool grassetto) {
  const int a = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const double dueRighe =
      2 * QFontMetricsF(Carattere(punti, grassetto), p.device()).lineSpacing() + 1;
  p.setFont(Carattere(punti, grassetto));
  QString titolo = testo;
  // Too high, or too wide where a word is longer than the line.
  const auto troppo = [&] {
    const QRectF r = p.boundingRect(spazio, a, titolo);
    return r.height() > dueRighe || r.width() > spazio.width() + 0.5;
  };
  while (punti > minimo && troppo()) p.setFont(Carattere(punti -= 0.5, grassetto));
  while (troppo() && titolo.size() > 1) {
    titolo.chop(1);
    const qsizetype spazioBianco = titolo.lastIndexOf(' ');
    titolo = titolo.left(spazioBianco > 0 ? spazioBianco : titolo.size() - 1) + QChar(u'\u2026');
  }
  p.setPen(kInchiostro);
  p.drawText(spazio, a, titolo);
  return p.boundingRect(spazio, a, titolo).height();
}

void Foglio1(QPainter& p, double larghezza, const Foglio& f, int pagina) {
  Penna penna(p, larghezza);
  // The title on the left, the variant on the right, on one line.
  p.setFont(Carattere(15, true));
  p.setPen(kInchiostro);
  const QRectF testata(kMargine, kMargine, larghezza, 40);
  p.drawText(testata, Qt::AlignRight | Qt::AlignTop, Q(f.fila));
  const double fila = p.boundingRect(testata, Qt::AlignRight | Qt::AlignTop, Q(f.fila)).width();
  // The title beside it, never into the variant's name or the schematic.
  const QRectF spazio(kMargine, kMargine, larghezza - fila - 12, 10000);
  penna.y = kMargine + Titolo(p, spazio, Q(f.titolo), 15, 9, true) + 6;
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
  // A method's longer list of questions closer together.
  const double tra = f.domande.size() > 8 ? 5 : 9;
  for (const std::string& d : f.domande) penna.Scrivi(Q(d), Carattere(10.5), tra);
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
  // The test's title as on the sheets: a long one shortened, never past the
  // margin.
  penna.y += Titolo(p, QRectF(kMargine, penna.y, larghezza, 10000), Q(k.sottotitolo), 11, 9, false) + 6;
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

QFont Carattere(double punti, bool grassetto) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  return f;
}

double Penna::Scrivi(const QString& testo, const QFont& font, double dopo, bool misura) {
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

void Piede(QPainter& p, double larghezza, const QString& testo, int pagina) {
  p.setFont(Carattere(8));
  p.setPen(kInchiostro);
  const QRectF riga(kMargine, kPiedeAlto, larghezza, 14);
  p.drawText(riga, Qt::AlignLeft | Qt::AlignTop, testo);
  p.drawText(riga, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1").arg(pagina));
}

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

QString ScriviPdf(const QString& percorso, const QString& creatore, const QString& titolo,
                  const Impaginazione& disegna) {
  QSaveFile file(percorso);
  if (!file.open(QIODevice::WriteOnly))
    return Errore(percorso, file.errorString());
  {
    QPdfWriter w(&file);
    w.setResolution(static_cast<int>(kPunti));
    ImpostaA4(w);
    w.setCreator(creatore);
    w.setTitle(titolo);
    QPainter p;
    if (!p.begin(&w)) {
      file.cancelWriting();
      return Testo(Componi(Tr(LinguaQt(), DA_TRADURRE("Verifica", "Non si pu\u00F2 scrivere il PDF %1.")),
                           {percorso.toStdString()}));
    }
    disegna(p, w);
    p.end();
  }
  if (!file.commit())
    return Errore(percorso, file.errorString());
  return {};
}

QString ScriviPdf(const Documento& documento, const QString& percorso) {
  return ScriviPdf(percorso, QStringLiteral("ambivolta-verifica"),
                   documento.fogli.empty() ? QString() : Q(documento.fogli.front().titolo),
                   [&documento](QPainter& p, QPagedPaintDevice& w) { Disegna(p, w, documento); });
}

}  // namespace ambivolta::verifica
