#pragma once

// The dialog of ambivolta-verifica. How data flows: the number of variants,
// the seed and the option of the current against its arrow draw the
// variants (Genera) into the table, whose cells the teacher may overwrite;
// "Salva PDF…" reads every control into a Richiesta, writes the sheets and
// the key (Scrivi) with the locale's decimal separator, or the test's
// language's when one other than the program's is chosen, and lays them out in
// the PDF (ScriviPdf); "Stampa…" shows the same pages in Qt's print
// preview and prints them (stampa.h); "Esporta per Moodle…" writes the same
// test as Moodle XML (ScriviMoodle, ScriviXml). Any refusal is shown in the message line and nothing
// is written.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QDialog>
#include <QString>

#include "verifica/controllo.h"
#include "verifica/verifica.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ambivolta::verifica {

class Dialogo : public QDialog {
  Q_OBJECT

 public:
  explicit Dialogo(std::uint64_t seme, QWidget* parent = nullptr);

  // The request the controls make, or the message of what is wrong.
  Esito<Richiesta> Leggi() const;

  // Writes the PDF to percorso and says how it went in the message line;
  // true when written.
  bool Salva(const QString& percorso);

  // Writes the test as Moodle XML to percorso, as Salva writes the PDF.
  bool Esporta(const QString& percorso);

  // The message line's text.
  QString Messaggio() const;

  // The warnings shown at a row of the table, one a line; empty when none.
  QString AvvisoDi(int riga) const;

  // The test's language, its catalogue's code ("" for Italian).
  QString LinguaVerifica() const;

  // The separator of the test's numbers: the language's when one other
  // than the program's is chosen, else altrimenti (SeparatoreDellaVerifica).
  std::string SeparatoreVerifica(std::string_view altrimenti) const;

  // The warnings about the teacher's values, in the program's language,
  // their numbers as the test's when its language is chosen.
  std::vector<Avviso> AvvisiDi(const Richiesta& richiesta, const std::vector<Fila>& file) const;

 private:
  void AggiornaTabella();
  void AggiornaAvvisi();
  void CambiaLingua();
  bool Prepara(Richiesta& richiesta, std::vector<Fila>& file);
  bool Salvato(const QString& errore, const QString& percorso, const Richiesta& richiesta,
               const std::vector<Fila>& file);
  void SalvaPdf();
  // "Stampa…": the print preview, then the printer (stampa.cpp).
  void StampaFogli();
  void EsportaMoodle();
  void Cambiata(int riga);
  void Avvisa(const QString& testo);

  QSpinBox* file_;
  QLineEdit* seme_;
  QPushButton* nuovoSeme_;
  QLineEdit* titolo_;
  QCheckBox* controcorrente_;
  QCheckBox* suggerimento_;
  QComboBox* lingua_;
  QComboBox* metodo_;
  QTableWidget* valori_;
  QPushButton* ripristina_;
  QLabel* messaggio_;
  QPushButton* salva_;
  QPushButton* stampa_;
  QPushButton* esporta_;
  std::string separatore_;
  // The teacher's own texts of a variant's five cells, by its row; kept
  // when the count, the seed or the option changes.
  std::map<int, std::array<QString, 5>> modificate_;
  std::map<int, QString> avvisi_;
  // The default title in the test's language shown last.
  QString titoloPredefinito_;
  bool riempio_ = false;
};

}  // namespace ambivolta::verifica
