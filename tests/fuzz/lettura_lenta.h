#pragma once

#include <string>
#include <string_view>

namespace ambivolta::prova {

// What a slow second reading of an input box's text finds: the sign, whether
// any digit was read, and the number read, significative * 10^esponente.
struct NumeroLetto {
  bool negativo = false;
  bool cifre = false;
  std::string significative;  // no leading or trailing zeros; empty for zero
  long long esponente = 0;
};

// Blanks (space, tab, CR, LF), an optional sign, then digits with at most
// one decimal separator among them: the point, or separatore (whole, when it
// is not empty and not the point), whichever comes first.
NumeroLetto ScansioneLenta(std::string_view testo, std::string_view separatore);

// Empty when d, a nonnegative double or +infinity, is the magnitude of the
// number rounded to nearest, ties to even, with +infinity from the overflow
// threshold (2^1024 - 2^970) on; else what is wrong with it. Exact: the
// decimal is compared with the midpoints around d as whole numbers.
std::string ErroreDiArrotondamento(const NumeroLetto& numero, double d);

}  // namespace ambivolta::prova
