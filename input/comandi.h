#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/calcola.h"
#include "model/circuito.h"

namespace ambivolta {

// What the input handlers need of the window around them.
class Finestra {
 public:
  virtual ~Finestra() = default;
  // The whole text that a box holds at this moment.
  virtual std::string LeggiTesto(Casella casella) const = 0;
  // The decimal separator that the value texts are written with.
  virtual std::string_view Separatore() const = 0;
  // Solve the circuit and rewrite the nine boxes.
  virtual void Calcola() = 0;
};

// The only writers of the five parameters after start-up.
//
// Step buttons: parameter +/- kPasso in double arithmetic; a resistance
// that falls below kPavimento is raised to exactly kPavimento; then Calcola.
//
// Key handlers, on every key press in a box, before the key reaches it:
// KeyAscii <- filter(KeyAscii); Calcola on Enter (13) only. The box then
// takes KeyAscii as left here, 0 discarding the key. They read nothing.
//
// Change handlers, after every change of a box's text that the window did
// not write itself (a key that typed or deleted, a paste, a drop, a cut,
// undo and redo, an input method, an assistive technology's edit): parameter
// <- LeggiNumero(the box's text as it now stands, with the window's
// separator); a resistance below kPavimento is raised to it. Nothing is
// solved. The refresh's own writes start none: a box that nobody has touched
// since keeps the parameter that it shows, drift and "OL" included.
class Comandi {
 public:
  Comandi(Circuito& circuito, Finestra& finestra) : c_(circuito), f_(finestra) {}

  void BtE1p_Click();
  void BtE1m_Click();
  void BtE2p_Click();
  void BtE2m_Click();
  void Btr1p_Click();
  void Btr1m_Click();
  void Btr2p_Click();
  void Btr2m_Click();
  void Btr3p_Click();
  void Btr3m_Click();

  void TxE1_KeyPress(std::int16_t& KeyAscii);
  void TxE2_KeyPress(std::int16_t& KeyAscii);
  void Txr1_KeyPress(std::int16_t& KeyAscii);
  void Txr2_KeyPress(std::int16_t& KeyAscii);
  void Txr3_KeyPress(std::int16_t& KeyAscii);

  void TxE1_Change();
  void TxE2_Change();
  void Txr1_Change();
  void Txr2_Change();
  void Txr3_Change();

  // The step handlers of a box, for dispatching by box: its "+" button's
  // when su (BtE1p_Click ...), else its "-" button's (BtE1m_Click ...);
  // does nothing for the four display boxes.
  void Passo(Casella casella, bool su);
  // The key handler of a box, the same way.
  void KeyPress(Casella casella, std::int16_t& KeyAscii);
  // The change handler of a box, the same way.
  void Change(Casella casella);

 private:
  void Aumenta(double& parametro);
  void Diminuisci(double& parametro);
  void DiminuisciResistenza(double& resistenza);
  void TastoForza(std::int16_t& KeyAscii);
  void TastoResistenza(std::int16_t& KeyAscii);
  void CambiaForza(Casella casella, double& forza);
  void CambiaResistenza(Casella casella, double& resistenza);

  Circuito& c_;
  Finestra& f_;
};

}  // namespace ambivolta
