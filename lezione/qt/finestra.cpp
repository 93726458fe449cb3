/*
 * Keeps one circuit, its five input boxes and the worked sections in step. The constructor fills
 * the circuit, builds the boxes and the sections and calls Calcola last, since that writes to
 * both. An edit passes through comandi_ into c_, and the explanation and the sections are then
 * rewritten from c_. Saving and printing build a new lesson from c_ as well, so the handout has
 * the values of that moment and does not depend on the widgets' texts.
 */
#include "lezione/qt/finestra.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "lezione/qt/dispensa.h"
#include "lezione/qt/riga_comando.h"
#include "lezione/qt/sezioni.h"
#include "model/calcola.h"
#include "model/caselle.h"
#include "model/spiegazione.h"
#include "verifica/qt/stampa.h"
#include "window/forma.h"
#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"

namespace ambivolta::lezione {

namespace {

// For texts in the lesson's own catalogue context; the button labels shared with the test maker go
// through verifica::Tr instead.
QString T(std::string_view testo) {
  return ambivolta::Testo(LinguaQt().Traduci(kContestoMetodi, testo));
}

// The place of a box in kIngressi is also its place in caselle_. A box that is not an input falls
// to 0, the place of the first one, so LeggiTesto and Calcola ask Ingresso before using the index.
std::size_t Indice(Casella casella) {
  for (std::size_t i = 0; i < kIngressi.size(); ++i)
    if (kIngressi[i] == casella) return i;
  return 0;
}

}  // namespace

// c_ and separatore_ are declared before comandi_, so both are ready when the handlers are tied to
// the circuit and to this window.
FinestraLezione::FinestraLezione(const verifica::Valori& valori, QWidget* genitore)
    : QWidget(genitore), separatore_(SeparatoreDecimale()), comandi_(c_, *this) {
  setObjectName(QStringLiteral("lezione"));
  setWindowTitle(T(DA_TRADURRE("Metodi", "Ambivolta: i metodi")));
  setAccessibleName(windowTitle());
  setAccessibleDescription(
      T(DA_TRADURRE("Metodi",
                    "Ogni metodo del terzo anno su due generatori reali in parallelo su "
                    "un carico, con i numeri del circuito")));
  c_.E1 = valori.E1;
  c_.E2 = valori.E2;
  c_.R1 = valori.R1;
  c_.R2 = valori.R2;
  c_.R3 = valori.R3;

  auto* colonna = new QVBoxLayout(this);
  auto* riga = new QWidget(this);
  riga->setObjectName(QStringLiteral("circuito"));
  CostruisciIngressi(*riga);
  colonna->addWidget(riga);

  auto* scorrimento = new QScrollArea(this);
  scorrimento->setObjectName(QStringLiteral("scorrimento"));
  // Lets the sections take the width of the view, so that texts wrap and drawings scale with the
  // window.
  scorrimento->setWidgetResizable(true);
  scorrimento->setFrameShape(QFrame::NoFrame);
  sezioni_ = new Sezioni(scorrimento);
  scorrimento->setWidget(sezioni_);
  colonna->addWidget(scorrimento, 1);
  resize(1000, 760);

  Calcola();
}

FinestraLezione::~FinestraLezione() = default;

// Returns the slot itself, so that CostruisciIngressi can store a new box through it.
QLineEdit*& FinestraLezione::Box(Casella casella) { return caselle_[Indice(casella)]; }

void FinestraLezione::CostruisciIngressi(QWidget& riga) {
  auto* fila = new QHBoxLayout(&riga);
  fila->setContentsMargins(0, 0, 0, 0);
  for (const Casella casella : kIngressi) {
    const std::string_view simbolo = Simbolo(casella);
    auto* etichetta = new QLabel(ambivolta::Testo(simbolo) + QStringLiteral(" ="), &riga);
    auto* box = new QLineEdit(&riga);
    box->setObjectName(ambivolta::Testo(NomeCasella(casella)));
    box->setAccessibleName(ambivolta::Testo(simbolo));
    box->setMaximumWidth(90);
    etichetta->setBuddy(box);
    Box(casella) = box;
    auto* unita =
        new QLabel(Resistenza(casella) ? QStringLiteral("\u03A9") : QStringLiteral("V"), &riga);
    fila->addWidget(etichetta);
    fila->addWidget(box);
    fila->addWidget(unita);
    // The step buttons, named as the window names them ("- R1, diminuisci
    // di 0,1", described by the floor it stops at).
    for (const bool su : {false, true}) {
      auto* passo = new QToolButton(&riga);
      const std::string_view nome = NomePasso(casella, su);
      passo->setObjectName(ambivolta::Testo(nome));
      passo->setText(su ? QStringLiteral("+") : QStringLiteral("-"));
      passo->setAutoRepeat(true);
      // A name that forma does not find leaves the button with its sign alone, without accessible
      // name or tooltip.
      if (const forma::Controllo* c = forma::Trova(nome)) {
        passo->setAccessibleName(ambivolta::Testo(
            forma::Riempi(forma::Tradotto(c->nomeAccessibile, LinguaQt()), separatore_)));
        passo->setToolTip(passo->accessibleName());
        if (!c->descrizioneAccessibile.empty())
          passo->setAccessibleDescription(ambivolta::Testo(
              forma::Riempi(forma::Tradotto(c->descrizioneAccessibile, LinguaQt()), separatore_)));
      }
      // casella and su are captured by value, as both loops are over by the time a click comes.
      AlClic(*passo, [this, casella, su] { comandi_.Passo(casella, su); });
      fila->addWidget(passo);
    }
    fila->addSpacing(12);
    AlTasto(*box,
            [this, casella](std::int16_t& KeyAscii) { comandi_.KeyPress(casella, KeyAscii); });
    // Every edit of a value, not only Enter, writes the sections again.
    AlCambio(*box, [this, casella] {
      // Change comes first because it brings c_ up to the box; the two calls after it read c_ and
      // would otherwise show the value before the edit.
      comandi_.Change(casella);
      Spiega(casella);
      AggiornaSezioni();
    });
  }
  fila->addStretch(1);
  auto* salva = new QPushButton(
      ambivolta::Testo(verifica::Tr(LinguaQt(), DA_TRADURRE("Verifica", "Salva PDF\u2026"))),
      &riga);
  salva->setObjectName(QStringLiteral("salva"));
  salva->setAccessibleDescription(
      T(DA_TRADURRE("Metodi", "Scrive la dispensa, ogni metodo svolto, in un file PDF")));
  connect(salva, &QPushButton::clicked, this, &FinestraLezione::SalvaPdf);
  fila->addWidget(salva);
  auto* tasto = new QPushButton(
      ambivolta::Testo(verifica::Tr(LinguaQt(), DA_TRADURRE("Verifica", "Stampa\u2026"))), &riga);
  tasto->setObjectName(QStringLiteral("stampa"));
  tasto->setAccessibleDescription(
      T(DA_TRADURRE("Metodi", "Mostra la dispensa, ogni metodo svolto, come sar\u00E0 stampata")));
  connect(tasto, &QPushButton::clicked, this, &FinestraLezione::StampaDispensa);
  fila->addWidget(tasto);
}

// Empty for a box that is not an input. It indexes the array directly because Box is not const.
std::string FinestraLezione::LeggiTesto(Casella casella) const {
  if (!Ingresso(casella)) return {};
  return ambivolta::LeggiTesto(*caselle_[Indice(casella)]);
}

// The model hands over its texts one Scrittura at a time; those for boxes other than the five
// inputs are dropped, as this window has no box for them. The explanations and the sections come
// after, so that they read c_ once the calculation is done with it.
void FinestraLezione::Calcola() {
  ambivolta::Calcola(c_, separatore_, [this](const Scrittura& s) {
    if (Ingresso(s.casella)) ImpostaTesto(*Box(s.casella), s.testo);
  });
  for (const Casella casella : kIngressi) Spiega(casella);
  AggiornaSezioni();
}

void FinestraLezione::Spiega(Casella casella) {
  // An input box's explanation reads its own parameter alone.
  ImpostaSpiegazione(*Box(casella), Spiegazione(casella, c_, Soluzione{}, separatore_, LinguaQt()));
}

verifica::Valori FinestraLezione::Valori() const { return {c_.E1, c_.E2, c_.R1, c_.R2, c_.R3}; }

void FinestraLezione::AggiornaSezioni() { sezioni_->Aggiorna(Valori(), separatore_); }

QString FinestraLezione::SalvaDispensa(const QString& percorso) const {
  return ScriviDispensa(LezioneDi(Valori(), separatore_, LinguaQt()), percorso);
}

void FinestraLezione::SalvaPdf() {
  const QString percorso = QFileDialog::getSaveFileName(
      this, ambivolta::Testo(verifica::Tr(LinguaQt(), DA_TRADURRE("Verifica", "Salva PDF"))),
      QDir::home().filePath(QStringLiteral("lezione.pdf")), QStringLiteral("PDF (*.pdf)"));
  // An empty path means that the dialog was cancelled: nothing is written and no message appears.
  if (percorso.isEmpty()) return;
  const QString errore = SalvaDispensa(percorso);
  if (!errore.isEmpty()) QMessageBox::warning(this, windowTitle(), errore);
}

void FinestraLezione::StampaDispensa() {
  QPrinter stampante(QPrinter::HighResolution);
  verifica::PreparaStampante(stampante, QStringLiteral("ambivolta-metodi"));
  // Built once, before the preview: the lambda holds it by reference, so it must outlive every
  // call, and each call lays out the same values.
  const Lezione lezione = LezioneDi(Valori(), separatore_, LinguaQt());
  stampante.setDocName(QString::fromStdString(lezione.titolo));
  verifica::Anteprima(
      [&lezione](QPainter& p, QPagedPaintDevice& d) { DisegnaDispensa(p, d, lezione); }, stampante,
      this);
}

}  // namespace ambivolta::lezione
