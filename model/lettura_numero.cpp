#include "model/lettura_numero.h"

#include <limits>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

namespace ambivolta {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the locale's separator, other than the point, stands at i.
bool SeparatoreIn(std::string_view testo, std::size_t i, std::string_view separatore) {
  return !separatore.empty() && separatore != "." && testo.substr(i).starts_with(separatore);
}

}  // namespace

double LeggiNumero(std::string_view testo, std::string_view separatore) noexcept {
  std::size_t i = 0;
  const std::size_t n = testo.size();
  while (i < n && Blank(testo[i])) ++i;

  bool negativo = false;
  if (i < n && (testo[i] == '-' || testo[i] == '+')) {
    negativo = testo[i] == '-';
    ++i;
  }

  // The span handed to fast_float is exactly the digits and the one point
  // scanned here, so it never sees a sign, "inf", "nan" or an exponent.
  std::size_t inizio = i;
  // Where the locale's separator stands in the span, if it is the one.
  std::size_t virgola = std::string_view::npos;
  bool punto = false;
  bool cifre = false;
  bool interoNonNullo = false;
  for (; i < n; ++i) {
    const char c = testo[i];
    if (Cifra(c)) {
      cifre = true;
      if (!punto && c != '0') interoNonNullo = true;
    } else if (!punto && SeparatoreIn(testo, i, separatore)) {
      // Matched whole, before the point: a separator may begin with one.
      punto = true;
      virgola = i;
      i += separatore.size() - 1;
    } else if (c == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  // No digit: 0, whatever sign came before ("-" alone is no negative zero).
  if (!cifre) return 0.0;
  // fast_float is given the point only: the span again, with the point in
  // place of the locale's separator.
  std::string conPunto;
  if (virgola != std::string_view::npos) {
    conPunto.reserve(i - inizio);
    conPunto.append(testo.substr(inizio, virgola - inizio));
    conPunto.push_back('.');
    conPunto.append(testo.substr(virgola + separatore.size(), i - virgola - separatore.size()));
    testo = conPunto;
    inizio = 0;
    i = conPunto.size();
  }

  double valore = 0;
  // fast_float rounds correctly and ignores the C locale, on every target.
  const auto r = fast_float::from_chars(testo.data() + inizio, testo.data() + i, valore,
                                        fast_float::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    // Reported by some versions, with valore not to be trusted. A nonzero
    // whole part can only overflow; a number with none can only underflow.
    valore = interoNonNullo ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negativo ? -valore : valore;
}

}  // namespace ambivolta
