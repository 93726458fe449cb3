/*
 * Lets a teacher set up a test and writes it to a PDF or a Moodle file. The controls feed
 * AggiornaTabella, which redraws the value table and ends in AggiornaAvvisi; that one reads the
 * whole request with Leggi, generates the variants and shows either the refusal or the warnings.
 * Rows typed by hand live in modificate_ as texts and take precedence over drawn values, while
 * riempio_ tells the code's own cell changes from the teacher's. Saving and exporting both pass
 * through Prepara, so they start from a fresh reading of the controls, and report through Salvato.
 */
#include "verifica/qt/dialogo.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/testo_valore.h"
#include "verifica/controllo.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/qt/esporta.h"
#include "verifica/qt/pagine.h"
#include "verifica/uscita.h"
#include "window/qt/lingua.h"

namespace ambivolta::verifica {

namespace {

// std::string carries UTF-8 here, which fromStdString decodes; the ohm sign and accented letters
// depend on that.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text of the dialog, in the program's language.
QString T(std::string_view testo) { return Q(Tr(LinguaQt(), testo)); }

// A text of the Moodle export, in the program's language.
QString M(std::string_view testo) { return Q(LinguaQt().Traduci(kContestoMoodle, testo)); }

// The order is shared by the table's columns, the texts kept in modificate_ and the fields of
// Valori; Leggi and AggiornaTabella match them by position alone.
constexpr std::array<const char*, 5> kSimboli = {"E1", "E2", "R1", "R2", "R3"};

// Gives back the same pointer with its own type, so a widget can be created, named and stored in
// one expression.
template <class W>
W* Nominato(W* w, const char* nome, const QString& accessibile, const QString& descrizione = {}) {
  w->setObjectName(QString::fromLatin1(nome));
  w->setAccessibleName(accessibile);
  if (!descrizione.isEmpty()) w->setAccessibleDescription(descrizione);
  return w;
}

}  // namespace

// Widgets are built first and connected last, so the initial setValue, setChecked and addItem
// calls reach no slot while later members are still unset. The single call at the end then fills
// the table.
Dialogo::Dialogo(std::uint64_t seme, QWidget* parent)
    : QDialog(parent), separatore_(QLocale::system().decimalPoint().toStdString()) {
  setObjectName(QStringLiteral("Verifica"));
  setWindowTitle(T(DA_TRADURRE("Verifica", "Prepara una verifica")));
  setAccessibleName(windowTitle());

  file_ = Nominato(new QSpinBox(this), "file", T(DA_TRADURRE("Verifica", "Numero di file")),
                   T(DA_TRADURRE("Verifica", "Quante file, da 1 a 26: Fila A, Fila B, ...")));
  // Rows are lettered from 'A' by adding the row number, so the upper limit must not exceed 26.
  file_->setRange(kFileMin, kFileMax);
  file_->setValue(4);
  seme_ = Nominato(new QLineEdit(Q(ScriviSeme(seme)), this), "seme", T(DA_TRADURRE("Verifica", "Seme")),
                   T(DA_TRADURRE("Verifica", "Lo stesso seme d\u00E0 la stessa verifica")));
  nuovoSeme_ = Nominato(new QPushButton(T(DA_TRADURRE("Verifica", "Nuovo seme")), this), "nuovoSeme",
                        T(DA_TRADURRE("Verifica", "Nuovo seme")),
                        T(DA_TRADURRE("Verifica", "Estrae un altro seme e altri valori")));
  // The test's language: each catalogue's, named in its own words, the
  // program's first chosen.
  lingua_ = Nominato(new QComboBox(this), "lingua", T(DA_TRADURRE("Verifica", "Lingua della verifica")),
                     T(DA_TRADURRE("Verifica", "La lingua dei fogli e delle soluzioni")));
  // Each entry shows the language's own name and carries its code as data; the code is what
  // LinguaVerifica returns.
  QStringList codici = LingueDisponibili();
  codici.prepend(QString());
  for (const QString& codice : codici)
    lingua_->addItem(Q(Tr(LinguaDi(codice), kNomeDellaLingua)), codice);
  // findData returns -1 when no entry has the program's code; the first entry is chosen then
  // instead of leaving the box without a selection.
  lingua_->setCurrentIndex(std::max(0, lingua_->findData(LinguaInstallata())));
  // The method the sheets ask for and the key works, Thévenin's first.
  metodo_ = Nominato(new QComboBox(this), "metodo", T(DA_TRADURRE("Verifica", "Metodo")),
                     T(DA_TRADURRE("Verifica", "Il metodo che la verifica chiede e le soluzioni "
                                               "svolgono")));
  // The code kept as item data is what Leggi turns back into a Metodo, so the shown name can be
  // translated freely.
  for (const Metodo m : kMetodi)
    metodo_->addItem(Q(Tr(LinguaQt(), NomeMetodo(m))), Q(std::string(CodiceMetodo(m))));
  // Kept so that CambiaLingua can tell an untouched title from one the teacher wrote. It needs
  // lingua_ to be filled and set, hence its place after that box.
  titoloPredefinito_ = Q(Tr(LinguaDi(LinguaVerifica()), kTitoloPredefinito));
  titolo_ = Nominato(new QLineEdit(titoloPredefinito_, this), "titolo", T(DA_TRADURRE("Verifica", "Titolo")));
  const QString contro = T(DA_TRADURRE("Verifica", "Una corrente scorre contro la sua freccia"));
  controcorrente_ = Nominato(
      new QCheckBox(contro, this), "controcorrente", contro,
      T(DA_TRADURRE("Verifica", "In ogni fila la stessa corrente scorre nel verso opposto alla freccia")));
  controcorrente_->setChecked(true);
  const QString formule = T(DA_TRADURRE("Verifica", "Le formule dei sette passaggi come suggerimento"));
  suggerimento_ = Nominato(new QCheckBox(formule, this), "suggerimento", formule);
  valori_ = Nominato(
      new QTableWidget(this), "valori", T(DA_TRADURRE("Verifica", "Valori delle file")),
      T(DA_TRADURRE("Verifica", "E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare")));
  valori_->setColumnCount(5);
  valori_->setHorizontalHeaderLabels({QStringLiteral("E1 (V)"), QStringLiteral("E2 (V)"),
                                      QStringLiteral("R1 (\u03A9)"), QStringLiteral("R2 (\u03A9)"),
                                      QStringLiteral("R3 (\u03A9)")});
  valori_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  const QString ripristina = T(DA_TRADURRE("Verifica", "Ripristina i valori estratti"));
  ripristina_ = Nominato(new QPushButton(ripristina, this), "ripristina", ripristina);
  messaggio_ = Nominato(new QLabel(this), "messaggio", T(DA_TRADURRE("Verifica", "Messaggio")));
  messaggio_->setWordWrap(true);
  // Messages are shown as they are: with the label's default format, a text that looks like markup
  // would be rendered as such.
  messaggio_->setTextFormat(Qt::PlainText);
  const QString salva = T(DA_TRADURRE("Verifica", "Salva PDF\u2026"));
  salva_ = Nominato(new QPushButton(salva, this), "salva", salva,
                    T(DA_TRADURRE("Verifica", "Scrive i fogli e le soluzioni in un file PDF")));
  // Enter in the dialog presses this button unless another push button has the focus.
  salva_->setDefault(true);
  const QString stampa = T(DA_TRADURRE("Verifica", "Stampa\u2026"));
  stampa_ = Nominato(new QPushButton(stampa, this), "stampa", stampa,
                     T(DA_TRADURRE("Verifica", "Mostra i fogli e le soluzioni come saranno "
                                               "stampati, poi li stampa")));
  const QString esporta = M(DA_TRADURRE("Moodle", "Esporta per Moodle\u2026"));
  esporta_ = Nominato(
      new QPushButton(esporta, this), "esporta", esporta,
      M(DA_TRADURRE("Moodle", "Scrive la verifica in un file Moodle XML: una domanda Cloze per fila")));

  auto* moduli = new QFormLayout;
  auto* riga = new QHBoxLayout;
  riga->addWidget(seme_, 1);
  riga->addWidget(nuovoSeme_);
  moduli->addRow(T(DA_TRADURRE("Verifica", "&Numero di file:")), file_);
  // The seed's row holds a layout: its label names the box itself.
  auto* etichettaSeme = new QLabel(T(DA_TRADURRE("Verifica", "&Seme:")), this);
  etichettaSeme->setBuddy(seme_);
  moduli->addRow(etichettaSeme, riga);
  moduli->addRow(T(DA_TRADURRE("Verifica", "&Titolo:")), titolo_);
  moduli->addRow(T(DA_TRADURRE("Verifica", "&Lingua della verifica:")), lingua_);
  moduli->addRow(T(DA_TRADURRE("Verifica", "&Metodo:")), metodo_);
  auto* tutto = new QVBoxLayout(this);
  tutto->addLayout(moduli);
  tutto->addWidget(controcorrente_);
  tutto->addWidget(suggerimento_);
  tutto->addWidget(valori_, 1);
  tutto->addWidget(ripristina_, 0, Qt::AlignLeft);
  tutto->addWidget(messaggio_);
  auto* azioni = new QHBoxLayout;
  azioni->addStretch(1);
  azioni->addWidget(stampa_);
  azioni->addWidget(esporta_);
  azioni->addWidget(salva_);
  tutto->addLayout(azioni);
  // Tab visits the three buttons as they stand, left to right.
  setTabOrder(stampa_, esporta_);
  setTabOrder(esporta_, salva_);
  resize(560, 560);

  // These three controls change which values are drawn, so they rebuild the table. The title and
  // the hint box have no connection: Leggi picks up their state the next time it runs.
  connect(file_, &QSpinBox::valueChanged, this, &Dialogo::AggiornaTabella);
  connect(seme_, &QLineEdit::textChanged, this, &Dialogo::AggiornaTabella);
  connect(controcorrente_, &QCheckBox::toggled, this, &Dialogo::AggiornaTabella);
  connect(lingua_, &QComboBox::currentIndexChanged, this, &Dialogo::CambiaLingua);
  // The warnings are about the answers of the method chosen.
  connect(metodo_, &QComboBox::currentIndexChanged, this, &Dialogo::AggiornaAvvisi);
  // Setting the text emits textChanged, which redraws the table. The upper bound is exclusive, so
  // seeds run from 1 to 999999. Rows typed by hand stay, since modificate_ is not touched.
  connect(nuovoSeme_, &QPushButton::clicked, this, [this] {
    seme_->setText(Q(ScriviSeme(QRandomGenerator::global()->bounded(1, 1000000))));
  });
  // Forgets the typed rows, including those beyond the present number of variants, before the
  // table is drawn again.
  connect(ripristina_, &QPushButton::clicked, this, [this] {
    modificate_.clear();
    AggiornaTabella();
  });
  // The signal also fires when the code itself changes a cell, which is why Cambiata looks at
  // riempio_ first.
  connect(valori_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* cella) { Cambiata(cella->row()); });
  connect(salva_, &QPushButton::clicked, this, &Dialogo::SalvaPdf);
  connect(stampa_, &QPushButton::clicked, this, &Dialogo::StampaFogli);
  connect(esporta_, &QPushButton::clicked, this, &Dialogo::EsportaMoodle);
  AggiornaTabella();
}

QString Dialogo::LinguaVerifica() const { return lingua_->currentData().toString(); }

// The caller supplies the separator that suits its output: the system's for the PDF, the program
// language's for the warnings, kSeparatoreMoodle for the export.
std::string Dialogo::SeparatoreVerifica(std::string_view altrimenti) const {
  return SeparatoreDellaVerifica(LinguaVerifica() != LinguaInstallata(), LinguaDi(LinguaVerifica()),
                                 altrimenti);
}

std::vector<Avviso> Dialogo::AvvisiDi(const Richiesta& richiesta, const std::vector<Fila>& file) const {
  return Avvisi(richiesta, file, LinguaQt(), SeparatoreVerifica(SeparatoreDi(LinguaQt())));
}

// Looks up without inserting, so asking about a row without a warning leaves avvisi_ as it was and
// gives an empty text.
QString Dialogo::AvvisoDi(int riga) const {
  const auto a = avvisi_.find(riga);
  return a == avvisi_.end() ? QString() : a->second;
}

// A title the teacher left as it was follows the language, and the
// warnings' numbers its separator.
void Dialogo::CambiaLingua() {
  // The comparison has to come before titoloPredefinito_ is replaced, as it is made against the
  // previous language's default. A title that equals that default counts as untouched, whoever
  // typed it.
  const QString nuovo = Q(Tr(LinguaDi(LinguaVerifica()), kTitoloPredefinito));
  if (titolo_->text() == titoloPredefinito_) titolo_->setText(nuovo);
  titoloPredefinito_ = nuovo;
  AggiornaAvvisi();
}

// The text is repeated as the accessible description because the label's accessible name is fixed
// to a general word.
void Dialogo::Avvisa(const QString& testo) {
  messaggio_->setText(testo);
  messaggio_->setAccessibleDescription(testo);
}

QString Dialogo::Messaggio() const { return messaggio_->text(); }

// One edited cell claims the entire row: all five texts are stored, so a new seed no longer
// changes its other four values either. They are kept unparsed, and an unreadable entry stays
// visible for correction while Leggi reports it.
void Dialogo::Cambiata(int riga) {
  if (riempio_) return;
  std::array<QString, 5> testi;
  for (int c = 0; c < 5; ++c) {
    const QTableWidgetItem* cella = valori_->item(riga, c);
    testi[static_cast<std::size_t>(c)] = cella ? cella->text() : QString();
  }
  modificate_[riga] = testi;
  QTableWidgetItem* testata = valori_->verticalHeaderItem(riga);
  if (testata) testata->setToolTip(T(DA_TRADURRE("Verifica", "Valori dell'insegnante")));
  AggiornaAvvisi();
}

// The teacher's values checked as the test would be made now: a refusal in
// the message line; else each warning at its row (the row's mark, its
// tooltip, its cells' description for a screen reader) and in the message
// line.
void Dialogo::AggiornaAvvisi() {
  // Cleared before anything can fail, so that after a refusal no row keeps a warning about earlier
  // values.
  avvisi_.clear();
  const Esito<Richiesta> r = Leggi();
  QString messaggio;
  if (!r) {
    messaggio = Q(r.errore);
  } else if (const Esito<std::vector<Fila>> file = Genera(*r.valore, LinguaQt()); !file) {
    messaggio = Q(file.errore);
  } else {
    QStringList righe;
    for (const Avviso& a : AvvisiDi(*r.valore, *file.valore)) {
      // The variant's letter gives the row: 'C' - 'A' is 2. The lookup below creates an empty
      // entry on the first warning, and later ones for the same row are added on a new line.
      const int riga = a.lettera - 'A';
      QString& testo = avvisi_[riga];
      testo += (testo.isEmpty() ? QString() : QStringLiteral("\n")) + Q(a.messaggio);
      righe << Q(a.messaggio);
    }
    messaggio = righe.join(QLatin1Char('\n'));
  }
  // Setting data on a cell emits itemChanged. Without the flag, Cambiata would record drawn rows
  // as the teacher's and call back into this function.
  riempio_ = true;
  for (int riga = 0; riga < valori_->rowCount(); ++riga) {
    QTableWidgetItem* testata = valori_->verticalHeaderItem(riga);
    const QString avviso = AvvisoDi(riga);
    if (testata) {
      testata->setIcon(avviso.isEmpty() ? QIcon()
                                        : style()->standardIcon(QStyle::SP_MessageBoxWarning));
      if (!avviso.isEmpty()) testata->setToolTip(avviso);
      else if (modificate_.count(riga))
        testata->setToolTip(T(DA_TRADURRE("Verifica", "Valori dell'insegnante")));
    }
    // Written for rows without a warning too, as the empty text removes the description of an
    // earlier one.
    for (int c = 0; c < valori_->columnCount(); ++c)
      if (QTableWidgetItem* cella = valori_->item(riga, c))
        cella->setData(Qt::AccessibleDescriptionRole, avviso);
  }
  riempio_ = false;
  Avvisa(messaggio);
}

// The table anew: the drawn values of each variant, the teacher's own
// where they were typed.
void Dialogo::AggiornaTabella() {
  const int n = file_->value();
  const Esito<std::uint64_t> seme = LeggiSeme(seme_->text().toStdString(), LinguaQt());
  riempio_ = true;
  // Fewer rows drop the cells but not the entries in modificate_, so typed values come back when
  // the number is raised again.
  valori_->setRowCount(n);
  // With an unreadable seed there is nothing to draw: untyped rows are left blank, typed ones
  // still show, and the reason reaches the message line through AggiornaAvvisi.
  const Esito<std::vector<Fila>> file =
      seme ? Estrai(*seme.valore, n, controcorrente_->isChecked(), LinguaQt())
           : Esito<std::vector<Fila>>{};
  for (int r = 0; r < n; ++r) {
    // The table takes ownership of the header and cell items and deletes those they replace, so
    // each pass can create new ones.
    auto* testata = new QTableWidgetItem(Q(NomeFila(static_cast<char>('A' + r), LinguaQt())));
    valori_->setVerticalHeaderItem(r, testata);
    const auto propria = modificate_.find(r);
    for (int c = 0; c < 5; ++c) {
      QString testo;
      if (propria != modificate_.end()) {
        testo = propria->second[static_cast<std::size_t>(c)];
      } else if (file) {
        const Valori& v = file.valore->at(static_cast<std::size_t>(r)).valori;
        const double x[5] = {v.E1, v.E2, v.R1, v.R2, v.R3};
        // A value that has no text form is shown as kFuoriScala instead of leaving the cell empty.
        testo = Q(TestoValore(x[c], separatore_).value_or(std::string(kFuoriScala)));
      }
      auto* cella = new QTableWidgetItem(testo);
      // Set before the item enters the table. It names the cell by its row heading and symbol, so
      // position in the grid need not be seen.
      cella->setData(Qt::AccessibleTextRole,
                     QStringLiteral("%1, %2").arg(testata->text(), QLatin1String(kSimboli[c])));
      valori_->setItem(r, c, cella);
    }
    if (propria != modificate_.end())
      testata->setToolTip(T(DA_TRADURRE("Verifica", "Valori dell'insegnante")));
  }
  riempio_ = false;
  // Runs once all rows are in place, since it marks headers and cells; it raises and lowers
  // riempio_ itself.
  AggiornaAvvisi();
}

// Stops at the first thing that cannot be read, the seed before the typed rows, and returns its
// message. It changes no widget, so it can run on each edit.
Esito<Richiesta> Dialogo::Leggi() const {
  using R = Esito<Richiesta>;
  Richiesta r;
  r.file = file_->value();
  const Esito<std::uint64_t> seme = LeggiSeme(seme_->text().toStdString(), LinguaQt());
  if (!seme) return R::Male(seme.errore);
  r.seme = *seme.valore;
  r.controcorrente = controcorrente_->isChecked();
  r.suggerimento = suggerimento_->isChecked();
  r.titolo = titolo_->text().toStdString();
  // The fallback covers item data that names no method, including a box without a selection.
  r.metodo = MetodoDi(metodo_->currentData().toString().toStdString()).value_or(Metodo::Thevenin);
  for (const auto& [riga, testi] : modificate_) {
    // Rows typed while there were more variants are passed over: with 2 variants, row index 2 and
    // above is ignored, even if its text is unreadable.
    if (riga >= r.file) continue;
    double x[5];
    for (std::size_t c = 0; c < 5; ++c) {
      const Esito<double> v = LeggiValore(testi[c].toStdString(), kSimboli[c], LinguaQt());
      // The variant's name goes in front because the message from LeggiValore is given the symbol
      // but not the row.
      if (!v) return R::Male(NomeFila(static_cast<char>('A' + riga), LinguaQt()) + ": " + v.errore);
      x[c] = *v.valore;
    }
    // Grows the list just far enough for this row. If row C alone was typed the size becomes 3,
    // and entries 0 and 1 keep their default state. Resizing only upward makes the order of the
    // rows irrelevant.
    if (r.valori.size() <= static_cast<std::size_t>(riga))
      r.valori.resize(static_cast<std::size_t>(riga) + 1);
    r.valori[static_cast<std::size_t>(riga)] = Valori{x[0], x[1], x[2], x[3], x[4]};
  }
  return R::Bene(std::move(r));
}

// The request and its variants, or false with the refusal in the message
// line.
bool Dialogo::Prepara(Richiesta& richiesta, std::vector<Fila>& file) {
  // Both results are moved out after the last check, so on false the caller's objects are
  // unchanged.
  Esito<Richiesta> r = Leggi();
  if (!r) {
    Avvisa(Q(r.errore));
    return false;
  }
  Esito<std::vector<Fila>> f = Genera(*r.valore, LinguaQt());
  if (!f) {
    Avvisa(Q(f.errore));
    return false;
  }
  richiesta = std::move(*r.valore);
  file = std::move(*f.valore);
  return true;
}

// The message line after a file was written, or was not.
bool Dialogo::Salvato(const QString& errore, const QString& percorso, const Richiesta& richiesta,
                      const std::vector<Fila>& file) {
  // An empty errore means the file was written; otherwise its text replaces the message line and
  // the warnings are not added.
  if (!errore.isEmpty()) {
    Avvisa(errore);
    return false;
  }
  // The warnings stay in view under the line that says it is written.
  QString fatto = Q(Componi(Tr(LinguaQt(), DA_TRADURRE("Verifica", "Salvato: %1")),
                            {QDir::toNativeSeparators(percorso).toStdString()}));
  for (const Avviso& a : AvvisiDi(richiesta, file))
    fatto += QLatin1Char('\n') + Q(a.messaggio);
  Avvisa(fatto);
  return true;
}

// Prepares the request again although SalvaPdf has just done so, which lets it be called with a
// path alone.
bool Dialogo::Salva(const QString& percorso) {
  Richiesta r;
  std::vector<Fila> file;
  if (!Prepara(r, file)) return false;
  // The sheets use the test's language, while messages and warnings stay in the program's.
  const LinguaDi lingua(LinguaVerifica());
  return Salvato(ScriviPdf(Scrivi(r, file, SeparatoreVerifica(separatore_), lingua), percorso),
                 percorso, r, file);
}

void Dialogo::SalvaPdf() {
  // Refused before a file is asked for.
  Richiesta r;
  std::vector<Fila> file;
  // The request and variants are used as a check here and then dropped; Salva builds its own.
  if (!Prepara(r, file)) return;
  const QString proposto =
      QDir::home().filePath(QStringLiteral("verifica-%1.pdf").arg(seme_->text().trimmed()));
  // An empty path means the file dialog was cancelled, and the message line is left as it is.
  const QString percorso = QFileDialog::getSaveFileName(
      this, T(DA_TRADURRE("Verifica", "Salva PDF")), proposto, QStringLiteral("PDF (*.pdf)"));
  if (!percorso.isEmpty()) Salva(percorso);
}

// Follows the same path as Salva, with the Moodle writer and its own fallback separator.
bool Dialogo::Esporta(const QString& percorso) {
  Richiesta r;
  std::vector<Fila> file;
  if (!Prepara(r, file)) return false;
  const LinguaDi lingua(LinguaVerifica());
  return Salvato(
      ScriviXml(ScriviMoodle(r, file, lingua, SeparatoreVerifica(kSeparatoreMoodle)), percorso),
      percorso, r, file);
}

void Dialogo::EsportaMoodle() {
  // Refused before a file is asked for, as "Salva PDF…".
  Richiesta r;
  std::vector<Fila> file;
  if (!Prepara(r, file)) return;
  // The request from the check is used here for the proposed name; Esporta prepares its own again
  // before writing.
  const QString proposto = QDir::home().filePath(Q(NomeProposto(r, Formato::Moodle)));
  const QString percorso = QFileDialog::getSaveFileName(
      this, M(DA_TRADURRE("Moodle", "Esporta per Moodle")), proposto,
      M(DA_TRADURRE("Moodle", "File Moodle XML (*.xml)")));
  if (!percorso.isEmpty()) Esporta(percorso);
}

}  // namespace ambivolta::verifica
