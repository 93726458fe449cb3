#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ambivolta {

// A plain-text table with a header row, columns padded to their widest
// cell, the first column left-aligned and the others right-aligned.
class Tabella {
 public:
  explicit Tabella(std::vector<std::string> intestazione);
  void Riga(std::vector<std::string> celle);
  void Stampa(std::ostream& os) const;

 private:
  std::vector<std::vector<std::string>> righe_;
};

// Fixed-point text of x with the given number of decimals, point as the
// separator ("12.3"); "n/a" for NaN.
std::string Cifre(double x, int decimali);

}  // namespace ambivolta
