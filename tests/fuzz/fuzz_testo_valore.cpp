// Value texts of any double with any separator. The first 8 bytes are the
// double, the rest the separator, of any length and any bytes. Checked:
//   - Centesimi against a slow rounding of its own, and empty exactly for a
//     NaN product or one outside [-2147483648.5, 2147483647.5);
//   - the text with the point matches -?(0|[1-9][0-9]*)(\.([1-9]|[0-9][1-9]))?,
//     has "-" exactly when negative, and spells those hundredths;
//   - read back by LeggiNumero it gives exactly the shown value k / 100.0,
//     whose hundredths are k again;
//   - with any other separator the text is the same with the separator in
//     place of the point, and read back with that separator it gives the
//     same shown value, for every separator that does not begin with a
//     digit (a digit would be read as one).
// The same text checks run on the first 4 bytes taken as hundredths.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "centesimi_lenti.h"
#include "model/lettura_numero.h"
#include "model/testo_valore.h"
#include "segnala.h"

using namespace ambivolta::prova;
using ambivolta::Centesimi;
using ambivolta::TestoCentesimi;
using ambivolta::TestoValore;

namespace {

// The hundredths that a value text written with the point spells, or
// nothing when it does not have the form of one.
std::optional<std::int64_t> CentesimiDelTesto(const std::string& testo) {
  static const std::regex forma(R"((-?)(0|[1-9][0-9]*)(?:\.([1-9]|[0-9][1-9]))?)");
  std::smatch parti;
  if (testo.size() > 12 || !std::regex_match(testo, parti, forma)) return std::nullopt;
  std::int64_t centesimi = 0;
  for (const char c : parti[2].str()) centesimi = centesimi * 10 + (c - '0');
  const std::string decimi = parti[3].str() + "00";
  centesimi = centesimi * 100 + (decimi[0] - '0') * 10 + (decimi[1] - '0');
  return parti[1].length() == 1 ? -centesimi : centesimi;
}

void ControllaTesto(std::int32_t k, std::string_view separatore) {
  const std::string punto = TestoCentesimi(k, ".");
  const auto fallisci = [&](const std::string& perche) {
    Fallisci("TestoCentesimi(" + Intero(k) + ", \".\") = " + Citato(punto) + ": " +
             perche);
  };
  const auto spelti = CentesimiDelTesto(punto);
  if (!spelti) fallisci("not the form of a value text");
  if (*spelti != k) fallisci("spells other hundredths");
  if ((punto[0] == '-') != (k < 0)) fallisci("minus sign without a negative value");

  const double mostrato = k / 100.0;
  const double riletto = ambivolta::LeggiNumero(punto, ".");
  if (!StessiBit(riletto, mostrato)) {
    fallisci("reads back as " + Esatto(riletto) + ", not the shown value " + Esatto(mostrato));
  }
  if (Centesimi(mostrato) != std::optional<std::int32_t>(k)) {
    fallisci("the shown value has other hundredths");
  }

  std::string atteso = punto;
  if (const auto p = atteso.find('.'); p != std::string::npos) {
    atteso.replace(p, 1, separatore);
  }
  if (TestoCentesimi(k, separatore) != atteso) {
    fallisci("with separator " + Citato(separatore) + " gives " +
             Citato(TestoCentesimi(k, separatore)));
  }
  if (!separatore.empty() && (separatore[0] < '0' || separatore[0] > '9')) {
    const double conSeparatore = ambivolta::LeggiNumero(atteso, separatore);
    if (!StessiBit(conSeparatore, mostrato)) {
      fallisci("with separator " + Citato(separatore) + " reads back as " +
               Esatto(conSeparatore));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  unsigned char byte[8] = {};
  std::memcpy(byte, dati, n < 8 ? n : 8);
  double x = 0;
  std::memcpy(&x, byte, sizeof x);
  std::int32_t k2 = 0;
  std::memcpy(&k2, byte, sizeof k2);
  const std::string_view separatore =
      n > 8 ? std::string_view(reinterpret_cast<const char*>(dati) + 8, n - 8) : "";

  const double prodotto = x * 100;
  const auto k = Centesimi(x);
  const auto lenti = CentesimiLenti(x);
  const auto fallisci = [&](const std::string& perche) {
    Fallisci("x = " + Esatto(x) + ", x * 100 = " + Esatto(prodotto) + ": " + perche);
  };
  const bool nelLimite = lenti && *lenti >= INT32_MIN && *lenti <= INT32_MAX;
  const bool prodottoNelLimite = prodotto >= -2147483648.5 && prodotto < 2147483647.5;
  if (k.has_value() != nelLimite) fallisci("Centesimi disagrees on the display limit");
  if (k.has_value() != prodottoNelLimite) fallisci("display limit not where the product says");

  const auto testo = TestoValore(x, separatore);
  if (k) {
    if (*k != *lenti) fallisci("Centesimi " + Intero(*k) + ", slow rounding " +
                               Intero(*lenti));
    if (testo != TestoCentesimi(*k, separatore)) fallisci("TestoValore is not its hundredths");
    ControllaTesto(*k, separatore);
  } else if (testo || TestoValore(x, ".")) {
    fallisci("value text beyond the display limit");
  }
  ControllaTesto(k2, separatore);
  return 0;
}
