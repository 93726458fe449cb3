/*
 * Collects rows of text and prints them as aligned columns once all are known, since a late wide
 * cell widens its column from the top. The header is simply row 0 of the same list.
 */
#include "tabella.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>

namespace ambivolta {

namespace {

// Columns are measured in characters: "µ" is one, however many bytes.
std::size_t Larghezza(const std::string& testo) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the pair C2 B5 counts
  // once.
  return static_cast<std::size_t>(
      std::count_if(testo.begin(), testo.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

Tabella::Tabella(std::vector<std::string> intestazione) {
  righe_.push_back(std::move(intestazione));
}

void Tabella::Riga(std::vector<std::string> celle) { righe_.push_back(std::move(celle)); }

void Tabella::Stampa(std::ostream& os) const {
  std::vector<std::size_t> larghezze;
  for (const auto& riga : righe_) {
    // Rows may differ in length; the longest sets the number of columns.
    larghezze.resize(std::max(larghezze.size(), riga.size()));
    for (std::size_t i = 0; i < riga.size(); ++i)
      larghezze[i] = std::max(larghezze[i], Larghezza(riga[i]));
  }
  for (std::size_t r = 0; r < righe_.size(); ++r) {
    const auto& riga = righe_[r];
    std::string linea;
    for (std::size_t i = 0; i < riga.size(); ++i) {
      const std::string spazi(larghezze[i] - Larghezza(riga[i]), ' ');
      if (i > 0) linea += "  ";
      linea += i == 0 ? riga[i] + spazi : spazi + riga[i];
    }
    while (!linea.empty() && linea.back() == ' ') linea.pop_back();
    os << linea << '\n';
    if (r == 0) {
      std::size_t totale = 0;
      // Widths 5 and 3 give 7 + 5 - 2 = 10 dashes, as no gap follows the last column.
      for (std::size_t l : larghezze) totale += l + 2;
      os << std::string(totale - 2, '-') << '\n';
    }
  }
}

std::string Cifre(double x, int decimali) {
  if (std::isnan(x)) return "n/a";
  std::ostringstream os;
  // The classic locale keeps the point and adds no digit grouping, whatever the global locale.
  os.imbue(std::locale::classic());
  os << std::fixed << std::setprecision(decimali) << x;
  return os.str();
}

}  // namespace ambivolta
