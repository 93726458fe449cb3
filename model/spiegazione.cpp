/*
 * Builds the explanation of one box line by line: symbol and description, unrounded value, then
 * the formula and the out-of-range notice where they apply. Sentences are looked up in the Lingua
 * first and filled with numbers afterwards, so the catalogue key stays a constant text. Symbols,
 * formulas and the overload mark bypass the translation.
 */
#include "model/spiegazione.h"

#include <cmath>

#include <fmt/compile.h>

#include "model/testo_valore.h"

namespace ambivolta {

std::string TestoEsteso(double x, std::string_view separatore, const Lingua& lingua) {
  const auto t = [&lingua](std::string_view testo) {
    return lingua.Traduci(kContestoSpiegazione, testo);
  };
  // NaN and infinities leave here, since {fmt} would write them as "nan" and "inf".
  if (std::isnan(x)) return t(DA_TRADURRE("Spiegazione", "non definito"));
  if (std::isinf(x))
    return x > 0 ? t(DA_TRADURRE("Spiegazione", "infinito"))
                 : "-" + t(DA_TRADURRE("Spiegazione", "infinito"));
  // True for both zeros, so the "-0" that {fmt} writes for a negative zero never gets out.
  if (x == 0) return "0";
  // Fifteen significant digits in the general form, the same text as
  // std::to_chars writes (which emscripten's library lacks); {fmt} rounds
  // correctly, ties to even, and ignores the C locale. The format is
  // compiled, which keeps the WebAssembly small.
  char buffer[40];
  // The longest result, such as "-1.23456789012345e-308", takes 22 characters and fits. No
  // terminator is written, so the loop below must stop at fine.
  const char* fine = fmt::format_to_n(buffer, sizeof buffer, FMT_COMPILE("{:.15g}"), x).out;
  std::string testo;
  // The point is replaced during the copy because the separator may be longer than one character.
  for (const char* p = buffer; p != fine; ++p) {
    if (*p == '.') {
      testo.append(separatore);
    } else {
      testo.push_back(*p);
    }
  }
  return testo;
}

std::string_view Descrizione(Casella casella) noexcept {
  switch (casella) {
    case Casella::TxE1: return DA_TRADURRE("Spiegazione", "forza elettromotrice del generatore 1");
    case Casella::TxE2: return DA_TRADURRE("Spiegazione", "forza elettromotrice del generatore 2");
    case Casella::TxE3: return DA_TRADURRE("Spiegazione", "tensione sul carico");
    case Casella::TxR1: return DA_TRADURRE("Spiegazione", "resistenza interna del generatore 1");
    case Casella::TxR2: return DA_TRADURRE("Spiegazione", "resistenza interna del generatore 2");
    case Casella::TxR3: return DA_TRADURRE("Spiegazione", "resistenza del carico");
    case Casella::TxI1: return DA_TRADURRE("Spiegazione", "corrente del ramo del generatore 1");
    case Casella::TxI2: return DA_TRADURRE("Spiegazione", "corrente del ramo del generatore 2");
    case Casella::TxI3: return DA_TRADURRE("Spiegazione", "corrente nel carico");
  }
  // Reached only for a value that is none of the cases above.
  return {};
}

namespace {

// "E3 = R3 * I3 = 20 * 4,76190476190476 = 95,2380952380952": the symbols
// and the formula are the same in every language.
std::string Formula(Casella casella, const Circuito& c, const Soluzione& s, std::string_view sep,
                    const Lingua& lingua) {
  const auto n = [sep, &lingua](double x) { return TestoEsteso(x, sep, lingua); };
  switch (casella) {
    case Casella::TxE3:
      return "E3 = R3 * I3 = " + n(c.R3) + " * " + n(s.I3) + " = " + n(s.E3);
    case Casella::TxI3:
      // Ve and Re have no field in Circuito, so they can come only from s.
      return "I3 = Ve / (Re + R3) = " + n(s.Ve) + " / (" + n(s.Re) + " + " + n(c.R3) +
             ") = " + n(s.I3);
    case Casella::TxI1:
      return "I1 = (E1 - E3) / R1 = (" + n(c.E1) + " - " + n(s.E3) + ") / " + n(c.R1) +
             " = " + n(s.I1);
    case Casella::TxI2:
      return "I2 = (E2 - E3) / R2 = (" + n(c.E2) + " - " + n(s.E3) + ") / " + n(c.R2) +
             " = " + n(s.I2);
    // The parameters E1, E2, R1, R2 and R3 are given, not computed. The empty string makes
    // Spiegazione leave out the formula line.
    default:
      return {};
  }
}

}  // namespace

std::string Spiegazione(Casella casella, const Circuito& c, const Soluzione& s,
                        std::string_view separatore, const Lingua& lingua) {
  const auto t = [&lingua](std::string_view testo) {
    return lingua.Traduci(kContestoSpiegazione, testo);
  };
  // Read from c, while the formula takes its result from s: the two lines agree only when both
  // belong to one run.
  const double valore = Quantita(c, casella);
  std::string testo;
  testo.append(Simbolo(casella)).append(": ").append(t(Descrizione(casella)));
  testo.append("\n").append(Componi(t(DA_TRADURRE("Spiegazione", "Valore non arrotondato: %1")),
                                    {TestoEsteso(valore, separatore, lingua)}));
  const std::string formula = Formula(casella, c, s, separatore, lingua);
  if (!formula.empty()) testo.append("\n").append(formula);
  // Centesimi is also empty for NaN and infinities, so their boxes get this notice too. A value of
  // 4.76 gives 476 and no notice.
  if (!Centesimi(valore)) {
    testo.append("\n").append(
        Componi(t(DA_TRADURRE("Spiegazione",
                              "Il valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 mostrare "
                              "(da %1 a %2): la casella mostra \"%3\".")),
                {TestoCentesimi(kCentesimiMin, separatore),
                 TestoCentesimi(kCentesimiMax, separatore), kFuoriScala}));
  }
  return testo;
}

}  // namespace ambivolta
