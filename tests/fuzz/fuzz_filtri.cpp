// Key filters and key handlers.
//
// The filters, for every one of the 65536 codes once at start and for the
// first two bytes of each input: the code comes back exactly when it is in
// the filter's set, else 0.
//
// The rest of the input is a sequence of key presses (common keys and any
// code), pastes of any bytes, selections, step-button clicks and keys in
// the display boxes, run through Comandi over a window without a toolkit,
// with the point, the comma or the Arabic separator. After every step: R1,
// R2, R3 are at least 0.1 (so never NaN), E1 and E2 are not NaN, and each
// input box either still shows the text that the last Calcola wrote into it,
// its parameter as it was then, or its parameter is the reading of its text
// with the window's separator, raised to 0.1 for a resistance. After every
// key: the filter's code goes on to the box, no parameter moved, and Calcola
// ran on Enter alone. After every edit (a key that the box took, a paste):
// the box's parameter is the reading of its new text, raised to 0.1 for a
// resistance, and no other parameter moved. After Enter and after every
// click: all nine boxes hold the value text of their quantity, or "OL",
// written in the refresh order.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "input/comandi.h"
#include "input/filtri.h"
#include "model/calcola.h"
#include "model/lettura_numero.h"
#include "model/testo_valore.h"
#include "segnala.h"
#include "sostegno/finestra_finta.h"

using namespace ambivolta;
using namespace ambivolta::prova;
using ambivolta::sostegno::FinestraFinta;

namespace {

const std::set<int> kPassanoR = {8, 13, 37, 38, 39, 40, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
const std::set<int> kPassanoE = {8, 13, 37, 38, 39, 40, 45, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};

std::int16_t AttesoE(std::int16_t codice) { return kPassanoE.count(codice) ? codice : 0; }
std::int16_t AttesoR(std::int16_t codice) { return kPassanoR.count(codice) ? codice : 0; }

void ControllaFiltri(std::int16_t codice) {
  if (FiltroE(codice) != AttesoE(codice)) Fallisci("FiltroE(" + Intero(codice) + ")");
  if (FiltroR(codice) != AttesoR(codice)) Fallisci("FiltroR(" + Intero(codice) + ")");
}

bool StessiParametri(const Circuito& a, const Circuito& b) {
  return StessiBit(a.E1, b.E1) && StessiBit(a.E2, b.E2) && StessiBit(a.R1, b.R1) &&
         StessiBit(a.R2, b.R2) && StessiBit(a.R3, b.R3);
}

bool StessoCircuito(const Circuito& a, const Circuito& b) {
  return StessiParametri(a, b) && StessiBit(a.E3, b.E3) && StessiBit(a.I1, b.I1) &&
         StessiBit(a.I2, b.I2) && StessiBit(a.I3, b.I3);
}

void ControllaParametri(const Circuito& c) {
  if (!(c.R1 >= 0.1 && c.R2 >= 0.1 && c.R3 >= 0.1)) {
    Fallisci("a resistance below 0.1: R1 " + Esatto(c.R1) + ", R2 " + Esatto(c.R2) + ", R3 " +
             Esatto(c.R3));
  }
  if (std::isnan(c.E1) || std::isnan(c.E2)) Fallisci("an electromotive force is NaN");
}

// After Calcola: every box holds its quantity's value text or the overload
// mark, written in the refresh order.
void ControllaCaselle(const Circuito& c, const FinestraFinta& f, const char* dopo) {
  const auto& scritture = f.UltimeScritture();
  if (scritture.size() != kOrdineAggiornamento.size()) Fallisci(std::string(dopo) + ": not nine writes");
  for (std::size_t i = 0; i < kOrdineAggiornamento.size(); ++i) {
    const Casella casella = kOrdineAggiornamento[i];
    const auto testo = TestoValore(Quantita(c, casella), f.Separatore());
    const std::string atteso = testo ? *testo : std::string(kFuoriScala);
    if (scritture[i].casella != casella || scritture[i].fuoriScala == testo.has_value()) {
      Fallisci(std::string(dopo) + ": write " + Intero(static_cast<long long>(i)) + " is wrong");
    }
    if (f.Testo(casella) != atteso) {
      Fallisci(std::string(dopo) + ": " + std::string(NomeCasella(casella)) + " shows " +
               Citato(f.Testo(casella)) + " for " + Esatto(Quantita(c, casella)) +
               ", expected " + Citato(atteso));
    }
  }
}

double LettoConPavimento(const FinestraFinta& f, Casella casella) {
  double letto = LeggiNumero(f.Testo(casella), f.Separatore());
  if (Resistenza(casella) && !(letto >= 0.1)) letto = 0.1;
  return letto;
}

// After an edit of the box: the change handler, which reads the new text
// into the box's parameter, and into no other.
void Modifica(Comandi& comandi, FinestraFinta& f, Circuito& c, Casella casella,
              const std::string& come) {
  const Circuito c0 = c;
  comandi.Change(casella);
  const double letto = LettoConPavimento(f, casella);
  if (!StessiBit(Quantita(c, casella), letto)) {
    Fallisci(std::string(NomeCasella(casella)) + " " + come + ", text now " +
             Citato(f.Testo(casella)) + ": parameter " + Esatto(Quantita(c, casella)) + ", read " +
             Esatto(letto));
  }
  for (const Casella altra : kIngressi) {
    if (altra != casella && !StessiBit(Quantita(c, altra), Quantita(c0, altra)))
      Fallisci(std::string(NomeCasella(casella)) + " " + come + ": another parameter moved");
  }
}

void Tasto(Comandi& comandi, FinestraFinta& f, Circuito& c, Casella casella,
           std::int16_t codice) {
  const std::string prima = f.Testo(casella);
  const Circuito c0 = c;
  const int calcoli0 = f.Calcoli();

  std::int16_t KeyAscii = codice;
  comandi.KeyPress(casella, KeyAscii);

  const auto fallisci = [&](const std::string& perche) {
    Fallisci(std::string(NomeCasella(casella)) + " text " + Citato(prima) + ", key " +
             Intero(codice) + ": " + perche);
  };
  const std::int16_t filtrato = Resistenza(casella) ? AttesoR(codice) : AttesoE(codice);
  if (KeyAscii != filtrato) fallisci("handed on " + Intero(KeyAscii));
  // The key handler reads nothing; only Calcola on Enter writes, and only
  // the results.
  if (!StessiParametri(c, c0)) fallisci("a parameter moved before the key reached the box");

  if (KeyAscii == 13) {
    if (f.Calcoli() != calcoli0 + 1) fallisci("Enter without one Calcola");
    ControllaCaselle(c, f, "Enter");
  } else if (f.Calcoli() != calcoli0) {
    fallisci("Calcola without Enter");
  }
  if (f.Ricevi(casella, KeyAscii)) Modifica(comandi, f, c, casella, "key " + Intero(codice));
}

// Each input box still shows what the last Calcola wrote, for the parameter
// it holds, or holds the reading of what it shows.
void ControllaLettura(const Circuito& c, const FinestraFinta& f) {
  for (const Casella casella : kIngressi) {
    const double p = Quantita(c, casella);
    if (f.Testo(casella) == f.Scritto(casella) && StessiBit(p, f.ValoreScritto(casella))) continue;
    const double letto = LettoConPavimento(f, casella);
    if (!StessiBit(p, letto)) {
      Fallisci(std::string(NomeCasella(casella)) + " shows " + Citato(f.Testo(casella)) +
               " (Calcola wrote " + Citato(f.Scritto(casella)) + " for " +
               Esatto(f.ValoreScritto(casella)) + "), holds " + Esatto(p) + ", reads " +
               Esatto(letto));
    }
  }
}

// A click on the "+" (su) or the "-" button of the box.
void Click(Comandi& comandi, FinestraFinta& f, Circuito& c, Casella casella, bool su) {
  const Circuito c0 = c;
  const int calcoli0 = f.Calcoli();
  comandi.Passo(casella, su);
  double atteso = su ? Quantita(c0, casella) + 0.1 : Quantita(c0, casella) - 0.1;
  if (!su && Resistenza(casella) && atteso < 0.1) atteso = 0.1;
  if (!StessiBit(Quantita(c, casella), atteso)) {
    Fallisci(std::string(NomeCasella(casella)) + (su ? " +" : " -") + " from " +
             Esatto(Quantita(c0, casella)) + " gives " + Esatto(Quantita(c, casella)));
  }
  if (f.Calcoli() != calcoli0 + 1) Fallisci("a click without one Calcola");
  ControllaCaselle(c, f, "click");
}

// Keys a user presses, those the filters discard included.
constexpr std::int16_t kTastiSoliti[] = {'0', '1', '2', '5', '7', '9', 8,   13,  '%', '&',
                                         '\'', '(', '-', '.', ',', '+', ')', ' ', 'e', 0};
const char* const kSeparatori[] = {".", ",", "\xD9\xAB"};

// The fuzzer's bytes, read from the front: the first two are a key code for
// the filters, the third picks the separator, then each operation is one
// byte (its kind, modulo 7) and its arguments. Past the end every read
// gives 0.
class Nastro {
 public:
  Nastro(const std::uint8_t* dati, std::size_t n) : dati_(dati), resto_(n) {}

  bool Finito() const { return resto_ == 0; }
  std::uint8_t Byte() {
    if (resto_ == 0) return 0;
    --resto_;
    return *dati_++;
  }
  // Two bytes, the low one first.
  std::int16_t Codice() {
    const unsigned basso = Byte();
    return static_cast<std::int16_t>(basso | unsigned{Byte()} << 8);
  }
  // A length byte, then up to that many bytes of any value.
  std::string_view Testo() {
    const std::size_t lunghezza = std::min<std::size_t>(Byte(), resto_);
    const std::string_view testo(reinterpret_cast<const char*>(dati_), lunghezza);
    dati_ += lunghezza;
    resto_ -= lunghezza;
    return testo;
  }
  template <class T, std::size_t N>
  const T& Uno(const T (&scelte)[N]) {
    return scelte[Byte() % N];
  }
  template <class T, std::size_t N>
  const T& Uno(const std::array<T, N>& scelte) {
    return scelte[Byte() % N];
  }

 private:
  const std::uint8_t* dati_;
  std::size_t resto_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int codice = INT16_MIN; codice <= INT16_MAX; ++codice) {
    ControllaFiltri(static_cast<std::int16_t>(codice));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  Nastro nastro(dati, n);
  ControllaFiltri(nastro.Codice());

  Circuito c;
  ImpostaValoriIniziali(c);
  FinestraFinta f(c, nastro.Uno(kSeparatori));
  f.Calcola();
  ControllaLettura(c, f);
  Comandi comandi(c, f);

  while (!nastro.Finito()) {
    switch (nastro.Byte() % 7) {
      case 0:
      case 1: {
        const Casella casella = nastro.Uno(kIngressi);
        Tasto(comandi, f, c, casella, nastro.Uno(kTastiSoliti));
        break;
      }
      case 2: {
        const Casella casella = nastro.Uno(kIngressi);
        Tasto(comandi, f, c, casella, nastro.Codice());
        break;
      }
      case 3: {
        const Casella casella = nastro.Uno(kIngressi);
        f.Incolla(casella, nastro.Testo());
        Modifica(comandi, f, c, casella, "pasted into");
        break;
      }
      case 4: {
        const Casella casella = nastro.Uno(kIngressi);
        const std::size_t ancora = nastro.Byte();
        f.Seleziona(casella, ancora, nastro.Byte());
        break;
      }
      case 5: {
        // One of the ten step buttons, BtE1p, BtE1m, BtE2p ... BtR3m.
        const std::size_t pulsante = nastro.Byte() % (2 * kIngressi.size());
        Click(comandi, f, c, kIngressi[pulsante / 2], pulsante % 2 == 0);
        break;
      }
      default: {
        // The display boxes are disabled and have no key handler.
        const Circuito c0 = c;
        const int calcoli0 = f.Calcoli();
        const Casella casella = nastro.Uno(kRisultati);
        const std::int16_t codice = nastro.Codice();
        std::int16_t KeyAscii = codice;
        comandi.KeyPress(casella, KeyAscii);
        if (KeyAscii != codice || !StessoCircuito(c, c0) || f.Calcoli() != calcoli0) {
          Fallisci("a key in a display box did something");
        }
        break;
      }
    }
    ControllaParametri(c);
    ControllaLettura(c, f);
  }
  return 0;
}
