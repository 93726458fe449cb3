#pragma once

// One variant worked by a method, line by line, as the key writes it and
// the lesson works it: each line a Passo (passi.h) whose formula text is
// worked for the numbers (formula.h), in doubles one operation after
// another for the window's values. Standard library only.
//
// The lines of each method, in their order ("·" a line the sheet asks for,
// its place among the questions in brackets where it differs):
//   thevenin: · Ie, Ve, Re, I3, E3, I1, I2 (the window's seven steps)
//   nodi, millman: · E3 = (E1 / R1 + E2 / R2) / (1 / R1 + 1 / R2 + 1 / R3),
//     · I1, I2, I3
//   maglie: D, Da, Db (Cramer's rule for the two clockwise meshes, Ia
//     around E1, R1, R2, E2 and Ib around E2, R2, R3), · Ia, Ib, I1 = Ia,
//     I2 = Ib - Ia, I3 = Ib, E3 = R3 · I3
//   sovrapposizione: R2∥R3, · I1′, E3′, · I2′ = -E3′ / R2, I3′; R1∥R3,
//     · I2″ (5th), E3″, · I1″ (4th), I3″; · I1, I2, I3 and E3 as the sums
//   norton: · In = E1 / R1 + E2 / R2, Rn, I3 = In · Rn / (Rn + R3), E3, I1, I2
// in the lesson's symbols and formulas (lezione/), "·" and "²" as it writes
// them (formula.h reads them).
//   potenza: the seven steps for the currents, then · PE1, PE2, PR1, PR2,
//     PR3, Pe (the power the delivering generators give), Pa (the power
//     absorbed), ΣP = Pe - Pa, · η = PR3 / Pe · 100 (in %),
//     P3max = Ve² / (4 · Re), R3max = Re
// After the numbers comes the choice: which currents flow against their
// arrows, or, for the power balance after PR3, which generators absorb.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "verifica/metodo.h"
#include "verifica/passi.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

struct Procedimento {
  Metodo metodo = Metodo::Thevenin;
  Valori valori;
  std::vector<Passo> passi;      // every line, in the lesson's order
  std::vector<double> risultati; // each line's value, the window's doubles
  // The lines the sheet asks for, by index into passi, in the sheet's order.
  std::vector<std::size_t> domande;
  Scelta scelta = Scelta::Versi;
  // The choice's place: after that many of the numbers.
  std::size_t sceltaDopo = 0;
};

// The variant worked by the method. The power balance's efficiency divides
// by the power of the generators that deliver it (PE > 0), so its formula
// depends on the circuit. Every value is the model's (model/metodi.h), the
// same operations in the same order; tst_metodi_verifica checks them.
Procedimento Svolgi(Metodo metodo, const Valori& v);

// The value of a symbol: one of the five parameters or one of the lines;
// none for any other.
std::optional<double> ValoreDi(const Procedimento& s, std::string_view simbolo);

// Which lines' values are taken from where: the five parameters and the
// lines before the line fino (its own and the later ones left out), from
// the values given. For the formulas of a line and of its mistakes.
template <class T>
struct Ambito {
  const Procedimento& svolto;
  const std::vector<T>& risultati;
  std::size_t fino;
  T (*parametro)(double);
  std::optional<T> operator()(std::string_view simbolo) const {
    const Valori& v = svolto.valori;
    const std::pair<std::string_view, double> dati[] = {
        {"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}};
    for (const auto& [nome, x] : dati)
      if (nome == simbolo) return parametro(x);
    // The latest line of that symbol.
    for (std::size_t i = std::min(fino, svolto.passi.size()); i-- > 0;)
      if (svolto.passi[i].simbolo == simbolo) return risultati[i];
    return std::nullopt;
  }
};

// The line i's formula worked over the earlier lines' values in risultati
// (its own and the later ones not read): NaN for a formula that does not
// read.
double ValoreRiga(const Procedimento& s, std::size_t i, const std::vector<double>& risultati);

// Line i worked three ways (passi.h's Riga), the earlier lines' numbers and
// its result from valori: the key's line with the window's values, or the
// practice page's with the student's.
std::string Svolgimento(const Procedimento& s, std::size_t i, const std::vector<double>& valori,
                        std::string_view separatore);

// The generators that absorb power (PE1, PE2 negative in hundredths): "E2",
// "E1, E2", or empty; for the power balance's choice.
std::string Assorbitori(const Procedimento& s);

// The generators that neither deliver nor absorb (PE1, PE2 zero in
// hundredths: no current, or no electromotive force): "E1", "E1, E2", or
// empty.
std::string Fermi(const Procedimento& s);

// Whether the efficiency has a value: some generator delivers power
// (Pe > 0, as the model has it).
bool RendimentoDefinito(const Procedimento& s);

// Which currents flow against their arrows: "I2", "I1, I2" or empty, by
// the sign of the value texts of the lines I1, I2, I3.
std::string ControcorrentiDi(const Procedimento& s);

}  // namespace ambivolta::verifica
