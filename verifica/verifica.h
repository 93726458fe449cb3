#pragma once

// The test maker's core: standard library only, shared by the desktop
// program (qt/) and the page (web/).
//
// How data flows: the teacher's choices (a seed, the number of variants,
// two options, a title, and any values of their own) are read from text by
// lettura.h into a Richiesta; Genera (generatore.h) draws one circuit per
// variant from the seed with one fixed engine, or takes the teacher's
// values after Controlla (controllo.h) has accepted them, and solves each
// with the model's Risolvi; Scrivi (documento.h) turns the variants into
// the students' sheets and the key as plain data: lines of text, the texts
// of the schematic's nine boxes, the footer. Each toolkit only lays that
// data out on a page. Every failure is an Esito with an Italian message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/soluzione.h"

namespace ambivolta::verifica {

// The five parameters of one variant, in the order E1:E2:R1:R2:R3.
struct Valori {
  double E1 = 0;
  double E2 = 0;
  double R1 = 0;
  double R2 = 0;
  double R3 = 0;
  friend bool operator==(const Valori&, const Valori&) = default;
};

inline constexpr int kFileMin = 1;
inline constexpr int kFileMax = 26;

inline constexpr std::string_view kTitoloPredefinito =
    "Verifica: due generatori reali in parallelo";

// What the teacher asks for.
struct Richiesta {
  std::uint64_t seme = 0;
  int file = 4;
  // One current of every variant flows against its arrow (the same one in
  // all variants); otherwise all three flow along their arrows.
  bool controcorrente = true;
  // The seven formulas printed on each sheet as a hint.
  bool suggerimento = false;
  std::string titolo = std::string(kTitoloPredefinito);
  // The teacher's own values of a variant, by its position (0 is "Fila A");
  // none, or a list shorter than file, leaves the drawn values.
  std::vector<std::optional<Valori>> valori;
};

// One variant as it goes on the sheet and the key.
struct Fila {
  char lettera = 'A';  // "Fila A" ... "Fila Z"
  Valori valori;
  Soluzione soluzione{};
  bool dellInsegnante = false;  // the teacher's values, not drawn ones
};

// A result or the Italian message that says why there is none.
template <class T>
struct Esito {
  std::optional<T> valore;
  std::string errore;

  static Esito Bene(T v) { return {std::move(v), {}}; }
  static Esito Male(std::string messaggio) { return {std::nullopt, std::move(messaggio)}; }
  explicit operator bool() const noexcept { return valore.has_value(); }
};

// "Fila B".
std::string NomeFila(char lettera);

}  // namespace ambivolta::verifica
