#pragma once

#include <cstdint>
#include <string>

#include "model/calcola.h"
#include "model/circuito.h"

namespace ambivolta {

// What the input handlers need of the window around them.
class Finestra {
 public:
  virtual ~Finestra() = default;
  // The whole text that a box holds at this moment.
  virtual std::string LeggiTesto(Casella casella) const = 0;
  // Solve the circuit and rewrite the nine boxes.
  virtual void Calcola() = 0;
};

// The only writers of the five parameters after start-up.
//
// Step buttons: parameter +/- kPasso in double arithmetic; a resistance
// that falls below kPavimento is raised to exactly kPavimento; then Calcola.
//
// Key handlers, on every key press in a box, before the key reaches it:
// KeyAscii <- filter(KeyAscii); parameter <- LeggiNumero(text of the box as
// it stands, without this key); a resistance below kPavimento is raised to
// it; Calcola on Enter (13) only. The box then takes KeyAscii as left here,
// 0 discarding the key.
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

  // The key handler of a box, for dispatching by box; does nothing for the
  // four display boxes.
  void KeyPress(Casella casella, std::int16_t& KeyAscii);

 private:
  void Aumenta(double& parametro);
  void Diminuisci(double& parametro);
  void DiminuisciResistenza(double& resistenza);
  void TastoForza(Casella casella, double& forza, std::int16_t& KeyAscii);
  void TastoResistenza(Casella casella, double& resistenza, std::int16_t& KeyAscii);

  Circuito& c_;
  Finestra& f_;
};

}  // namespace ambivolta
