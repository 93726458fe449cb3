#pragma once

// The lesson's window. How data flows: the five values are typed into
// their boxes, or stepped by their buttons, through the window's own input
// handlers (input/comandi.h: the key filters, the number reading with the
// locale's separator, the floor of the resistances), which keep the
// circuit equal to what the boxes show; after every change of a value the
// sections (sezioni.h) are written again from the lesson's core, every
// method at once. Enter and the step buttons also rewrite the five boxes
// as the window does (Calcola). "Salva PDF…" writes the handout of the
// circuit as it stands (dispensa.h), "Stampa…" prints it with Qt's print
// preview, as the test maker's dialog does.

#include <array>
#include <string>
#include <string_view>

#include <QWidget>

#include "input/comandi.h"
#include "model/circuito.h"
#include "verifica/verifica.h"

class QLineEdit;
class QPushButton;

namespace ambivolta::lezione {

class Sezioni;

// The lesson's desktop entry and application id.
inline constexpr char kIdDesktop[] = "it.ambivolta.metodi";

class FinestraLezione : public QWidget, public Finestra {
 public:
  explicit FinestraLezione(const verifica::Valori& valori, QWidget* genitore = nullptr);
  ~FinestraLezione() override;

  std::string LeggiTesto(Casella casella) const override;
  std::string_view Separatore() const override { return separatore_; }
  void Calcola() override;

  // The five values as the circuit holds them.
  verifica::Valori Valori() const;

  // Writes the handout of the circuit as it stands, in the window's
  // language, to percorso: what "Salva PDF…" does once the file is chosen.
  // An empty text when done, else the message of what went wrong.
  QString SalvaDispensa(const QString& percorso) const;

 private:
  void CostruisciIngressi(QWidget& riga);
  // Every section written again for the circuit as it stands.
  void AggiornaSezioni();
  // The box's tooltip and description for its value as it stands.
  void Spiega(Casella casella);
  QLineEdit*& Box(Casella casella);
  void StampaDispensa();
  void SalvaPdf();

  Circuito c_;
  std::string separatore_;
  Comandi comandi_;
  std::array<QLineEdit*, 5> caselle_{};
  Sezioni* sezioni_ = nullptr;
};

}  // namespace ambivolta::lezione
