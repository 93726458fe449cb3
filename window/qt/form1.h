#pragma once

// How data flows: Qt delivers the clicks of the ten step buttons, the key
// presses of the five input boxes (as KeyAscii) and every change of their
// texts that the window did not write (the user's edits, an assistive
// technology's) to Comandi; Comandi changes the parameters of the one
// Circuito and runs Calcola through the Finestra interface; Calcola solves
// the circuit and hands the nine value texts to the nine boxes. Bt only
// shows and hides Tx.

#include <string>

#include <QWidget>

#include "input/comandi.h"
#include "model/calcola.h"
#include "model/circuito.h"
#include "model/soluzione.h"
#include "window/qt/controlli.h"

class QLineEdit;

namespace ambivolta {

// The main window: the schematic with its nine panels, the explanation
// button Bt and the explanation box Tx. Owns the circuit and every control.
//
// Each value box carries the property "fuoriScala": true while it shows the
// overload mark because its quantity has no value text.
class Form1 : public QWidget, public Finestra {
  Q_OBJECT

 public:
  // Builds every control, then runs Form_Load; the window is ready to show
  // (MostraAlCentro) with the nine boxes filled and Tx hidden.
  explicit Form1(QWidget* parent = nullptr);

  std::string LeggiTesto(Casella casella) const override;
  std::string_view Separatore() const override;
  void Calcola() override;

  // The nine quantities as they stand, for reading only.
  const Circuito& Grandezze() const { return circuito_; }

 private:
  void Costruisci();
  void Collega();
  // The load event: once, after every control exists, before the first show.
  void Form_Load();
  void Bt_Click();
  // A display box back to the value text of its quantity as last solved.
  void MostraRisultato(Casella casella);
  // An input box's tooltip and description renewed for its parameter as
  // it now stands, after the user changed its text; the results' wait for
  // Calcola.
  void SpiegaIngresso(Casella casella);

  QLineEdit* Box(Casella casella) const;

  Circuito circuito_;
  Soluzione soluzione_{};  // of the last Calcola
  Comandi comandi_{circuito_, *this};
  std::string separatore_;
  Controlli controlli_;
};

}  // namespace ambivolta
