/*
 * Turns button steps, key presses and text edits into changes of the circuit's parameters. An edit
 * only stores the number read from the box; Enter, like a step button, has the window solve the
 * circuit and refresh its boxes. Edits must therefore be reported before Enter arrives, or the
 * circuit is solved with the old value. The public handlers each bind one box or button to its
 * parameter, and three dispatchers pick them by box.
 */
#include "input/comandi.h"

#include "input/filtri.h"
#include "model/lettura_numero.h"

namespace ambivolta {

// Serves forces and resistances alike, since a step up needs no floor check.
void Comandi::Aumenta(double& parametro) {
  parametro = parametro + kPasso;
  f_.Calcola();
}

// Used for the forces only: there is no floor, so the value can pass zero and go negative.
void Comandi::Diminuisci(double& parametro) {
  parametro = parametro - kPasso;
  f_.Calcola();
}

// The floor is applied before Calcola, so the circuit is solved with the raised value.
void Comandi::DiminuisciResistenza(double& resistenza) {
  resistenza = resistenza - kPasso;
  // Strictly below: exactly 0.1 passes unchanged.
  if (resistenza < kPavimento) resistenza = kPavimento;
  f_.Calcola();
}

void Comandi::TastoForza(std::int16_t& KeyAscii) {
  KeyAscii = FiltroE(KeyAscii);
  // Tested after the filter, which lets 13 through unchanged; a discarded key is 0 by now and
  // solves nothing.
  if (KeyAscii == 13) f_.Calcola();
}

void Comandi::TastoResistenza(std::int16_t& KeyAscii) {
  KeyAscii = FiltroR(KeyAscii);
  if (KeyAscii == 13) f_.Calcola();
}

void Comandi::CambiaForza(Casella casella, double& forza) {
  forza = LeggiNumero(f_.LeggiTesto(casella), f_.Separatore());
}

void Comandi::CambiaResistenza(Casella casella, double& resistenza) {
  // Only the parameter is raised here: a text read as 0 stores 0.1 while the box keeps what was
  // typed, until the next refresh shows the stored value.
  resistenza = LeggiNumero(f_.LeggiTesto(casella), f_.Separatore());
  // Written so that NaN could not pass either; the reading never gives one.
  if (!(resistenza >= kPavimento)) resistenza = kPavimento;
}

void Comandi::BtE1p_Click() { Aumenta(c_.E1); }
void Comandi::BtE1m_Click() { Diminuisci(c_.E1); }
void Comandi::BtE2p_Click() { Aumenta(c_.E2); }
void Comandi::BtE2m_Click() { Diminuisci(c_.E2); }
void Comandi::Btr1p_Click() { Aumenta(c_.R1); }
void Comandi::Btr1m_Click() { DiminuisciResistenza(c_.R1); }
void Comandi::Btr2p_Click() { Aumenta(c_.R2); }
void Comandi::Btr2m_Click() { DiminuisciResistenza(c_.R2); }
void Comandi::Btr3p_Click() { Aumenta(c_.R3); }
void Comandi::Btr3m_Click() { DiminuisciResistenza(c_.R3); }

void Comandi::TxE1_KeyPress(std::int16_t& KeyAscii) { TastoForza(KeyAscii); }
void Comandi::TxE2_KeyPress(std::int16_t& KeyAscii) { TastoForza(KeyAscii); }
void Comandi::Txr1_KeyPress(std::int16_t& KeyAscii) { TastoResistenza(KeyAscii); }
void Comandi::Txr2_KeyPress(std::int16_t& KeyAscii) { TastoResistenza(KeyAscii); }
void Comandi::Txr3_KeyPress(std::int16_t& KeyAscii) { TastoResistenza(KeyAscii); }

void Comandi::TxE1_Change() { CambiaForza(Casella::TxE1, c_.E1); }
void Comandi::TxE2_Change() { CambiaForza(Casella::TxE2, c_.E2); }
void Comandi::Txr1_Change() { CambiaResistenza(Casella::TxR1, c_.R1); }
void Comandi::Txr2_Change() { CambiaResistenza(Casella::TxR2, c_.R2); }
void Comandi::Txr3_Change() { CambiaResistenza(Casella::TxR3, c_.R3); }

void Comandi::Passo(Casella casella, bool su) {
  switch (casella) {
    case Casella::TxE1: su ? BtE1p_Click() : BtE1m_Click(); break;
    case Casella::TxE2: su ? BtE2p_Click() : BtE2m_Click(); break;
    case Casella::TxR1: su ? Btr1p_Click() : Btr1m_Click(); break;
    case Casella::TxR2: su ? Btr2p_Click() : Btr2m_Click(); break;
    case Casella::TxR3: su ? Btr3p_Click() : Btr3m_Click(); break;
    default: break;
  }
}

// For a display box KeyAscii comes back unchanged, not as 0.
void Comandi::KeyPress(Casella casella, std::int16_t& KeyAscii) {
  switch (casella) {
    case Casella::TxE1: TxE1_KeyPress(KeyAscii); break;
    case Casella::TxE2: TxE2_KeyPress(KeyAscii); break;
    case Casella::TxR1: Txr1_KeyPress(KeyAscii); break;
    case Casella::TxR2: Txr2_KeyPress(KeyAscii); break;
    case Casella::TxR3: Txr3_KeyPress(KeyAscii); break;
    default: break;
  }
}

void Comandi::Change(Casella casella) {
  switch (casella) {
    case Casella::TxE1: TxE1_Change(); break;
    case Casella::TxE2: TxE2_Change(); break;
    case Casella::TxR1: Txr1_Change(); break;
    case Casella::TxR2: Txr2_Change(); break;
    case Casella::TxR3: Txr3_Change(); break;
    default: break;
  }
}

}  // namespace ambivolta
