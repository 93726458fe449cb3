#pragma once

// The dialog of ambivolta-verifica. How data flows: the number of variants,
// the seed and the option of the current against its arrow draw the
// variants (Genera) into the table, whose cells the teacher may overwrite;
// "Salva PDF…" reads every control into a Richiesta, writes the sheets and
// the key (Scrivi) with the locale's decimal separator and lays them out in
// the PDF (ScriviPdf). Any refusal is shown in the message line and nothing
// is written.

#include <array>
#include <cstdint>
#include <map>

#include <QDialog>
#include <QString>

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

  // The message line's text.
  QString Messaggio() const;

  // The warnings shown at a row of the table, one a line; empty when none.
  QString AvvisoDi(int riga) const;

  // The test's language, its catalogue's code ("" for Italian).
  QString LinguaVerifica() const;

 private:
  void AggiornaTabella();
  void AggiornaAvvisi();
  void CambiaLingua();
  void SalvaPdf();
  void Cambiata(int riga);
  void Avvisa(const QString& testo);

  QSpinBox* file_;
  QLineEdit* seme_;
  QPushButton* nuovoSeme_;
  QLineEdit* titolo_;
  QCheckBox* controcorrente_;
  QCheckBox* suggerimento_;
  QComboBox* lingua_;
  QTableWidget* valori_;
  QPushButton* ripristina_;
  QLabel* messaggio_;
  QPushButton* salva_;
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
