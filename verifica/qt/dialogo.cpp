#include "verifica/qt/dialogo.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/testo_valore.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/qt/esporta.h"
#include "verifica/qt/pagine.h"
#include "verifica/uscita.h"

namespace ambivolta::verifica {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr std::array<const char*, 5> kSimboli = {"E1", "E2", "R1", "R2", "R3"};

template <class W>
W* Nominato(W* w, const char* nome, const QString& accessibile, const QString& descrizione = {}) {
  w->setObjectName(QString::fromLatin1(nome));
  w->setAccessibleName(accessibile);
  if (!descrizione.isEmpty()) w->setAccessibleDescription(descrizione);
  return w;
}

}  // namespace

Dialogo::Dialogo(std::uint64_t seme, QWidget* parent)
    : QDialog(parent), separatore_(QLocale::system().decimalPoint().toStdString()) {
  setObjectName(QStringLiteral("Verifica"));
  setWindowTitle(QStringLiteral("Prepara una verifica"));
  setAccessibleName(QStringLiteral("Prepara una verifica"));

  file_ = Nominato(new QSpinBox(this), "file", QStringLiteral("Numero di file"),
                   QStringLiteral("Quante file, da 1 a 26: Fila A, Fila B, ..."));
  file_->setRange(kFileMin, kFileMax);
  file_->setValue(4);
  seme_ = Nominato(new QLineEdit(Q(ScriviSeme(seme)), this), "seme", QStringLiteral("Seme"),
                   QStringLiteral("Lo stesso seme d\u00E0 la stessa verifica"));
  nuovoSeme_ = Nominato(new QPushButton(QStringLiteral("Nuovo seme"), this), "nuovoSeme",
                        QStringLiteral("Nuovo seme"),
                        QStringLiteral("Estrae un altro seme e altri valori"));
  titolo_ = Nominato(new QLineEdit(Q(std::string(kTitoloPredefinito)), this), "titolo",
                     QStringLiteral("Titolo"));
  controcorrente_ = Nominato(
      new QCheckBox(QStringLiteral("Una corrente scorre contro la sua freccia"), this),
      "controcorrente", QStringLiteral("Una corrente scorre contro la sua freccia"),
      QStringLiteral("In ogni fila la stessa corrente scorre nel verso opposto alla freccia"));
  controcorrente_->setChecked(true);
  suggerimento_ = Nominato(
      new QCheckBox(QStringLiteral("Le formule dei sette passaggi come suggerimento"), this),
      "suggerimento", QStringLiteral("Le formule dei sette passaggi come suggerimento"));
  valori_ = Nominato(new QTableWidget(this), "valori", QStringLiteral("Valori delle file"),
                     QStringLiteral("E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare"));
  valori_->setColumnCount(5);
  valori_->setHorizontalHeaderLabels({QStringLiteral("E1 (V)"), QStringLiteral("E2 (V)"),
                                      QStringLiteral("R1 (\u03A9)"), QStringLiteral("R2 (\u03A9)"),
                                      QStringLiteral("R3 (\u03A9)")});
  valori_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  ripristina_ = Nominato(new QPushButton(QStringLiteral("Ripristina i valori estratti"), this),
                         "ripristina", QStringLiteral("Ripristina i valori estratti"));
  messaggio_ = Nominato(new QLabel(this), "messaggio", QStringLiteral("Messaggio"));
  messaggio_->setWordWrap(true);
  messaggio_->setTextFormat(Qt::PlainText);
  salva_ = Nominato(new QPushButton(QStringLiteral("Salva PDF\u2026"), this), "salva",
                    QStringLiteral("Salva PDF\u2026"),
                    QStringLiteral("Scrive i fogli e le soluzioni in un file PDF"));
  salva_->setDefault(true);
  esporta_ = Nominato(
      new QPushButton(QString::fromUtf8(DA_TRADURRE("Moodle", "Esporta per Moodle\u2026")), this),
      "esporta", QString::fromUtf8(DA_TRADURRE("Moodle", "Esporta per Moodle\u2026")),
      QString::fromUtf8(DA_TRADURRE(
          "Moodle", "Scrive la verifica in un file Moodle XML: una domanda Cloze per fila")));

  auto* moduli = new QFormLayout;
  auto* riga = new QHBoxLayout;
  riga->addWidget(seme_, 1);
  riga->addWidget(nuovoSeme_);
  moduli->addRow(QStringLiteral("&Numero di file:"), file_);
  // The seed's row holds a layout: its label names the box itself.
  auto* etichettaSeme = new QLabel(QStringLiteral("&Seme:"), this);
  etichettaSeme->setBuddy(seme_);
  moduli->addRow(etichettaSeme, riga);
  moduli->addRow(QStringLiteral("&Titolo:"), titolo_);
  auto* tutto = new QVBoxLayout(this);
  tutto->addLayout(moduli);
  tutto->addWidget(controcorrente_);
  tutto->addWidget(suggerimento_);
  tutto->addWidget(valori_, 1);
  tutto->addWidget(ripristina_, 0, Qt::AlignLeft);
  tutto->addWidget(messaggio_);
  auto* azioni = new QHBoxLayout;
  azioni->addStretch(1);
  azioni->addWidget(esporta_);
  azioni->addWidget(salva_);
  tutto->addLayout(azioni);
  // Tab visits the two buttons as they stand, left to right.
  setTabOrder(esporta_, salva_);
  resize(560, 560);

  connect(file_, &QSpinBox::valueChanged, this, &Dialogo::AggiornaTabella);
  connect(seme_, &QLineEdit::textChanged, this, &Dialogo::AggiornaTabella);
  connect(controcorrente_, &QCheckBox::toggled, this, &Dialogo::AggiornaTabella);
  connect(nuovoSeme_, &QPushButton::clicked, this, [this] {
    seme_->setText(Q(ScriviSeme(QRandomGenerator::global()->bounded(1, 1000000))));
  });
  connect(ripristina_, &QPushButton::clicked, this, [this] {
    modificate_.clear();
    AggiornaTabella();
  });
  connect(valori_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* cella) { Cambiata(cella->row()); });
  connect(salva_, &QPushButton::clicked, this, &Dialogo::SalvaPdf);
  connect(esporta_, &QPushButton::clicked, this, &Dialogo::EsportaMoodle);
  AggiornaTabella();
}

void Dialogo::Avvisa(const QString& testo) {
  messaggio_->setText(testo);
  messaggio_->setAccessibleDescription(testo);
}

QString Dialogo::Messaggio() const { return messaggio_->text(); }

void Dialogo::Cambiata(int riga) {
  if (riempio_) return;
  std::array<QString, 5> testi;
  for (int c = 0; c < 5; ++c) {
    const QTableWidgetItem* cella = valori_->item(riga, c);
    testi[static_cast<std::size_t>(c)] = cella ? cella->text() : QString();
  }
  modificate_[riga] = testi;
  QTableWidgetItem* testata = valori_->verticalHeaderItem(riga);
  if (testata) testata->setToolTip(QStringLiteral("Valori dell'insegnante"));
}

// The table anew: the drawn values of each variant, the teacher's own
// where they were typed.
void Dialogo::AggiornaTabella() {
  const int n = file_->value();
  const Esito<std::uint64_t> seme = LeggiSeme(seme_->text().toStdString());
  riempio_ = true;
  valori_->setRowCount(n);
  const Esito<std::vector<Fila>> file =
      seme ? Estrai(*seme.valore, n, controcorrente_->isChecked()) : Esito<std::vector<Fila>>{};
  for (int r = 0; r < n; ++r) {
    auto* testata = new QTableWidgetItem(Q(NomeFila(static_cast<char>('A' + r))));
    valori_->setVerticalHeaderItem(r, testata);
    const auto propria = modificate_.find(r);
    for (int c = 0; c < 5; ++c) {
      QString testo;
      if (propria != modificate_.end()) {
        testo = propria->second[static_cast<std::size_t>(c)];
      } else if (file) {
        const Valori& v = file.valore->at(static_cast<std::size_t>(r)).valori;
        const double x[5] = {v.E1, v.E2, v.R1, v.R2, v.R3};
        testo = Q(TestoValore(x[c], separatore_).value_or(std::string(kFuoriScala)));
      }
      auto* cella = new QTableWidgetItem(testo);
      cella->setData(Qt::AccessibleTextRole,
                     QStringLiteral("%1, %2").arg(testata->text(), QLatin1String(kSimboli[c])));
      valori_->setItem(r, c, cella);
    }
    if (propria != modificate_.end()) testata->setToolTip(QStringLiteral("Valori dell'insegnante"));
  }
  riempio_ = false;
  Avvisa(seme ? QString() : Q(seme.errore));
}

Esito<Richiesta> Dialogo::Leggi() const {
  using R = Esito<Richiesta>;
  Richiesta r;
  r.file = file_->value();
  const Esito<std::uint64_t> seme = LeggiSeme(seme_->text().toStdString());
  if (!seme) return R::Male(seme.errore);
  r.seme = *seme.valore;
  r.controcorrente = controcorrente_->isChecked();
  r.suggerimento = suggerimento_->isChecked();
  r.titolo = titolo_->text().toStdString();
  for (const auto& [riga, testi] : modificate_) {
    if (riga >= r.file) continue;
    double x[5];
    for (std::size_t c = 0; c < 5; ++c) {
      const Esito<double> v = LeggiValore(testi[c].toStdString(), kSimboli[c]);
      if (!v) return R::Male(NomeFila(static_cast<char>('A' + riga)) + ": " + v.errore);
      x[c] = *v.valore;
    }
    if (r.valori.size() <= static_cast<std::size_t>(riga))
      r.valori.resize(static_cast<std::size_t>(riga) + 1);
    r.valori[static_cast<std::size_t>(riga)] = Valori{x[0], x[1], x[2], x[3], x[4]};
  }
  return R::Bene(std::move(r));
}

// The request and its variants, or false with the refusal in the message
// line.
bool Dialogo::Prepara(Richiesta& richiesta, std::vector<Fila>& file) {
  Esito<Richiesta> r = Leggi();
  if (!r) {
    Avvisa(Q(r.errore));
    return false;
  }
  Esito<std::vector<Fila>> f = Genera(*r.valore);
  if (!f) {
    Avvisa(Q(f.errore));
    return false;
  }
  richiesta = std::move(*r.valore);
  file = std::move(*f.valore);
  return true;
}

// The message line after a file was written, or was not.
bool Dialogo::Salvato(const QString& errore, const QString& percorso) {
  if (!errore.isEmpty()) {
    Avvisa(errore);
    return false;
  }
  Avvisa(QStringLiteral("Salvato: %1").arg(QDir::toNativeSeparators(percorso)));
  return true;
}

bool Dialogo::Salva(const QString& percorso) {
  Richiesta r;
  std::vector<Fila> file;
  return Prepara(r, file) && Salvato(ScriviPdf(Scrivi(r, file, separatore_), percorso), percorso);
}

void Dialogo::SalvaPdf() {
  // Refused before a file is asked for.
  Richiesta r;
  std::vector<Fila> file;
  if (!Prepara(r, file)) return;
  const QString proposto =
      QDir::home().filePath(QStringLiteral("verifica-%1.pdf").arg(seme_->text().trimmed()));
  const QString percorso = QFileDialog::getSaveFileName(this, QStringLiteral("Salva PDF"), proposto,
                                                        QStringLiteral("PDF (*.pdf)"));
  if (!percorso.isEmpty()) Salva(percorso);
}

bool Dialogo::Esporta(const QString& percorso) {
  Richiesta r;
  std::vector<Fila> file;
  return Prepara(r, file) && Salvato(ScriviXml(ScriviMoodle(r, file), percorso), percorso);
}

void Dialogo::EsportaMoodle() {
  // Refused before a file is asked for, as "Salva PDF…".
  Richiesta r;
  std::vector<Fila> file;
  if (!Prepara(r, file)) return;
  const QString proposto = QDir::home().filePath(Q(NomeProposto(r, Formato::Moodle)));
  const QString percorso = QFileDialog::getSaveFileName(
      this, QString::fromUtf8(DA_TRADURRE("Moodle", "Esporta per Moodle")), proposto,
      QString::fromUtf8(DA_TRADURRE("Moodle", "File Moodle XML (*.xml)")));
  if (!percorso.isEmpty()) Esporta(percorso);
}

}  // namespace ambivolta::verifica
