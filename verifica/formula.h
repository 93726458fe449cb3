#pragma once

// A formula of a method's step as the key writes it, "I3 = In * Rn / (Rn +
// R3)", worked from its text: the same text the sheet prints is the one the
// numbers come from, so the key's line and its value cannot part.
// Standard library only.
//
// The right-hand side is read with the usual precedence, each operator
// applied left to right, one operation after another as C++ would work the
// same expression written out (the project builds with -ffp-contract=off):
//   somma    = prodotto { ("+" | "-") prodotto }
//   prodotto = fattore { ("*" | "/") fattore }
//   fattore  = "-" fattore | "(" somma ")" | "|" somma "|" | intero | simbolo
// A symbol starts with a letter or a byte of a UTF-8 sequence ("η") and
// goes on with letters, digits and such bytes ("I1′", "R2∥R3", "P3max").
// The number type is a parameter: doubles for the window's values, exact
// decimals for a student's steps.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambivolta::verifica {

constexpr bool InizioSimbolo(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
constexpr bool ParteSimbolo(char c) noexcept { return InizioSimbolo(c) || (c >= '0' && c <= '9'); }

// The formula's right-hand side: what follows its first " = ".
constexpr std::string_view Espressione(std::string_view formula) noexcept {
  const std::size_t uguale = formula.find(" = ");
  return uguale == std::string_view::npos ? std::string_view() : formula.substr(uguale + 3);
}

// The expression worked in the number type T (T(int) and the four
// operations, unary minus and "<"), each symbol's value from simbolo(name),
// an std::optional<T>; none for a symbol without a value or a text that is
// no expression.
template <class T, class Simbolo>
std::optional<T> Valuta(std::string_view espressione, const Simbolo& simbolo) {
  struct Lettore {
    std::string_view t;
    std::size_t i = 0;
    const Simbolo& simbolo;
    bool male = false;

    void Spazi() {
      while (i < t.size() && t[i] == ' ') ++i;
    }
    bool Prendi(char c) {
      Spazi();
      if (i < t.size() && t[i] == c) {
        ++i;
        return true;
      }
      return false;
    }
    T Fattore() {
      Spazi();
      if (male || i >= t.size()) {
        male = true;
        return T(0);
      }
      if (Prendi('-')) return -Fattore();
      if (Prendi('(')) {
        T x = Somma();
        if (!Prendi(')')) male = true;
        return x;
      }
      if (Prendi('|')) {
        T x = Somma();
        if (!Prendi('|')) male = true;
        return x < T(0) ? -x : x;
      }
      if (t[i] >= '0' && t[i] <= '9') {
        int n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9' && n < 100000) n = n * 10 + (t[i++] - '0');
        return T(n);
      }
      if (InizioSimbolo(t[i])) {
        const std::size_t inizio = i;
        while (i < t.size() && ParteSimbolo(t[i])) ++i;
        const std::optional<T> x = simbolo(t.substr(inizio, i - inizio));
        if (!x) male = true;
        return x ? *x : T(0);
      }
      male = true;
      return T(0);
    }
    T Prodotto() {
      T x = Fattore();
      for (;;) {
        if (Prendi('*')) {
          x = x * Fattore();
        } else if (Prendi('/')) {
          x = x / Fattore();
        } else {
          return x;
        }
      }
    }
    T Somma() {
      T x = Prodotto();
      for (;;) {
        if (Prendi('+')) {
          x = x + Prodotto();
        } else if (Prendi('-')) {
          x = x - Prodotto();
        } else {
          return x;
        }
      }
    }
  };
  Lettore l{espressione, 0, simbolo};
  T x = l.Somma();
  l.Spazi();
  if (l.male || l.i != espressione.size()) return std::nullopt;
  return x;
}

// The expression with every symbol replaced by numero(name), a text (the
// value text, in brackets when negative): the middle of a worked line.
template <class Numero>
std::string ConNumeri(std::string_view espressione, const Numero& numero) {
  std::string testo;
  for (std::size_t i = 0; i < espressione.size();) {
    if (InizioSimbolo(espressione[i])) {
      std::size_t j = i + 1;
      while (j < espressione.size() && ParteSimbolo(espressione[j])) ++j;
      testo.append(numero(espressione.substr(i, j - i)));
      i = j;
    } else {
      testo.push_back(espressione[i++]);
    }
  }
  return testo;
}

}  // namespace ambivolta::verifica
