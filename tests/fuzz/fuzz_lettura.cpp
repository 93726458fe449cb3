// Number reading of any bytes, with the point, the comma, the Arabic
// separator (two bytes) and "<>" as the separator, each checked against a
// slow reading of its own: never NaN; no digit gives +0; otherwise the sign read, and the magnitude
// rounded correctly (ties to even, infinity beyond the double range, 0 with
// its sign below half the smallest subnormal), decided by exact arithmetic.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lettura_lenta.h"
#include "model/lettura_numero.h"
#include "segnala.h"

using namespace ambivolta::prova;

namespace {

void Controlla(std::string_view testo, std::string_view separatore) {
  const double letto = ambivolta::LeggiNumero(testo, separatore);
  const NumeroLetto atteso = ScansioneLenta(testo, separatore);
  const auto fallisci = [&](const std::string& perche) {
    Fallisci("LeggiNumero(" + Citato(testo) + ", " + Citato(separatore) + ") = " +
             Esatto(letto) + ": " + perche);
  };

  if (std::isnan(letto)) fallisci("NaN");
  if (!atteso.cifre) {
    if (!StessiBit(letto, 0.0)) fallisci("no digit read, +0 expected");
    return;
  }
  if (std::signbit(letto) != atteso.negativo) fallisci("wrong sign");
  const std::string errore = ErroreDiArrotondamento(atteso, std::fabs(letto));
  if (!errore.empty()) fallisci(errore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  for (const std::string_view separatore : {".", ",", "\xD9\xAB", "<>"})
    Controlla(testo, separatore);
  return 0;
}
