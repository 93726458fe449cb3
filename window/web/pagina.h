#pragma once

// The window in a web page. How data flows: the browser delivers the clicks
// of the ten step buttons and of Bt, and the characters typed into the five
// input boxes, to Pagina by the controls' names; Pagina hands them to
// Comandi, which changes the one Circuito and runs Calcola through the
// Finestra interface; Calcola solves the circuit and writes the nine value
// texts into the page through Superficie, the few operations the page's
// JavaScript provides. Standard library only, so that it builds natively
// too and can be driven without a browser.

#include <cstdint>
#include <string>
#include <string_view>

#include "input/carattere.h"
#include "input/comandi.h"
#include "model/calcola.h"
#include "model/circuito.h"
#include "model/lingua.h"
#include "model/soluzione.h"

namespace ambivolta {

// What Pagina needs of the browser: the controls of the window's
// description (window/forma.h), found by their names.
class Superficie {
 public:
  virtual ~Superficie() = default;
  // The box shows exactly this text (UTF-8) from now on; starts no handler.
  virtual void ImpostaTesto(std::string_view nome, std::string_view testo) = 0;
  // The whole text that the box holds at this moment, UTF-8.
  virtual std::string LeggiTesto(std::string_view nome) const = 0;
  // The control's tooltip and the description a screen reader reads.
  virtual void ImpostaSpiegazione(std::string_view nome, std::string_view testo) = 0;
  virtual bool Visibile(std::string_view nome) const = 0;
  virtual void ImpostaVisibile(std::string_view nome, bool visibile) = 0;
  // The top edge stays where it is.
  virtual void ImpostaAltezza(std::string_view nome, int twip) = 0;
};

class Pagina : public Finestra {
 public:
  // separatore: the decimal separator of the browser's number format,
  // UTF-8; lingua: the page's language, for the explanations of the boxes.
  // Both outlive the page.
  Pagina(Superficie& superficie, std::string separatore, const Lingua& lingua = Italiano());

  // The load event: the start values, Calcola, Tx given its working height.
  // Once, after the page holds every control and before the user acts.
  void Form_Load();

  // The click of a push button, by name: a step button's handler or
  // Bt_Click. False for a name that is no push button.
  bool Clic(std::string_view nome);

  // One typed character (a code point; 13 for Enter, 8 for Backspace) in an
  // input box, before it reaches the box. Gives what the box then takes, as
  // UTF-8: the character itself when the handler left it unchanged, "\b"
  // for Backspace (the box deletes as Backspace does), "" for nothing (a
  // discarded key, Enter, another control code), or the character of the
  // code the handler put in its place. "" too for a box without handler.
  std::string Tasto(std::string_view nome, char32_t carattere);

  // The user changed the text of an input box, whichever way (a typed
  // character, Backspace, Delete, paste, drop, cut, undo): its change
  // handler reads the box, and the box's explanation says the parameter as
  // it now stands (the results' wait for Calcola). Nothing for a name that
  // is no input box.
  void Cambio(std::string_view nome);

  std::string LeggiTesto(Casella casella) const override;
  std::string_view Separatore() const override { return separatore_; }
  void Calcola() override;

  const Circuito& Stato() const noexcept { return circuito_; }

 private:
  void Bt_Click();

  Superficie& s_;
  std::string separatore_;
  const Lingua& lingua_;
  Circuito circuito_;
  Soluzione soluzione_{};  // of the last Calcola
  Comandi comandi_{circuito_, *this};
};

}  // namespace ambivolta
