#pragma once

// The method a test is worked by: Thévenin's seven steps (the window's, the
// default), Kirchhoff by node potentials or by mesh currents, superposition,
// Millman, Norton and the power balance. Standard library only.
//
// How data flows: the request names the method (Richiesta::metodo); the
// variants are drawn as for any method, so the same seed gives the same
// circuits in all; Svolgi works one variant by its method's lines, each a
// Passo whose formula text is both what the key prints and what the
// numbers are worked from (formula.h), in the lesson's order and symbols.
// The lines a sheet asks for carry their place among the questions; the
// others (R2∥R3, E3′, the determinants, ...) are the key's in-between
// lines. The sheets, the key, the grading, the mistakes and the Moodle
// file all read the same lines.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/lingua.h"

namespace ambivolta::verifica {

enum class Metodo { Thevenin, Nodi, Maglie, Sovrapposizione, Millman, Norton, Potenza };

inline constexpr std::array<Metodo, 7> kMetodi = {Metodo::Thevenin,        Metodo::Nodi,
                                                   Metodo::Maglie,          Metodo::Sovrapposizione,
                                                   Metodo::Millman,         Metodo::Norton,
                                                   Metodo::Potenza};

// The method's code on the command line and in an address: "thevenin",
// "nodi", "maglie", "sovrapposizione", "millman", "norton", "potenza".
std::string_view CodiceMetodo(Metodo m) noexcept;

// The method of a code, exactly as CodiceMetodo writes it; none for any
// other text.
std::optional<Metodo> MetodoDi(std::string_view codice) noexcept;

// Every code, in the order of kMetodi, separated by ", ".
std::string CodiciMetodi();

// The method's name for a teacher, Italian (context "Verifica"):
// "Teorema di Thévenin", "Sovrapposizione degli effetti", ...
std::string_view NomeMetodo(Metodo m) noexcept;

// The question after the numbers: which currents flow against their
// arrows (every method that gives the currents), or which generators
// absorb power (the power balance).
enum class Scelta { Versi, Assorbimento };

}  // namespace ambivolta::verifica
