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
//   prodotto = fattore ["²"] { ("*" | "·" | "/") fattore ["²"] }
//   fattore  = "-" fattore | "(" somma ")" | "|" somma "|" | intero | simbolo
// A symbol starts with a letter or a byte of a UTF-8 sequence ("η") and
// goes on with letters, digits and such bytes ("I1′", "R2∥R3", "P3max").
// A squared factor multiplies the product so far twice, left to right:
// "R1 · I1²" is (R1 · I1) · I1, and "Ve² / (4 · Re)" is Ve · Ve / (4 · Re),
// as the model works them. The number type is a parameter: doubles for the
// window's values, exact decimals for a student's steps.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambivolta::verifica {

// "·" (U+00B7) multiplies and "²" (U+00B2) squares, as the lesson writes
// them: C2 B7 and C2 B2 in UTF-8, never part of a symbol.
constexpr std::string_view kPer = "\u00B7";
constexpr std::string_view kQuadro = "\u00B2";

constexpr bool Operatore(std::string_view t, std::size_t i) noexcept {
  return t.substr(i, 2) == kPer || t.substr(i, 2) == kQuadro;
}
constexpr bool InizioSimbolo(std::string_view t, std::size_t i) noexcept {
  const char c = t[i];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (static_cast<unsigned char>(c) >= 0x80 && !Operatore(t, i));
}
constexpr bool ParteSimbolo(std::string_view t, std::size_t i) noexcept {
  return InizioSimbolo(t, i) || (t[i] >= '0' && t[i] <= '9');
}

// The formula's right-hand side: what follows its first " = ".
constexpr std::string_view Espressione(std::string_view formula) noexcept {
  const std::size_t uguale = formula.find(" = ");
  return uguale == std::string_view::npos ? std::string_view() : formula.substr(uguale + 3);
}

// The expression worked in the number type T (the four operations, unary
// minus and "<" against T(0)): each symbol's value from simbolo(name), a
// number written with the point ("4", "0.5", at most 18 digits) from
// numero(digits, scale), 25 for "0.25" as (25, 100); both give an
// std::optional<T>. None for a symbol or number without a value, or a text
// that is no expression; brackets nest at most 64 deep, so that no text
// runs the stack out.
template <class T, class Simbolo, class Numero>
std::optional<T> Valuta(std::string_view espressione, const Simbolo& simbolo, const Numero& numero) {
  struct Lettore {
    std::string_view t;
    const Simbolo& simbolo;
    const Numero& numero;
    std::size_t i = 0;
    int profondita = 0;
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
    T Valore(const std::optional<T>& x) {
      if (!x) male = true;
      return x ? *x : T(0);
    }
    T Fattore() {
      if (++profondita > 64) male = true;
      T x = male ? T(0) : Primo();
      --profondita;
      return x;
    }
    T Primo() {
      Spazi();
      if (i >= t.size()) {
        male = true;
        return T(0);
      }
      if (Prendi('-')) return -Fattore();
      if (Prendi('+')) return Fattore();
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
      if (InizioSimbolo(t, i)) {
        const std::size_t inizio = i;
        while (i < t.size() && ParteSimbolo(t, i)) ++i;
        return Valore(simbolo(t.substr(inizio, i - inizio)));
      }
      std::int64_t cifre = 0;
      std::int64_t scala = 1;
      int quante = 0;
      bool punto = false;
      while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (t[i] == '.' && !punto))) {
        if (t[i] == '.') {
          punto = true;
        } else if (++quante <= 18) {
          cifre = cifre * 10 + (t[i] - '0');
          if (punto) scala *= 10;
        }
        ++i;
      }
      if (quante == 0 || quante > 18) male = true;
      return male ? T(0) : Valore(numero(cifre, scala));
    }
    bool PrendiTesto(std::string_view segno) {
      Spazi();
      if (t.substr(i, segno.size()) != segno) return false;
      i += segno.size();
      return true;
    }
    T Prodotto() {
      T x = Fattore();
      if (PrendiTesto(kQuadro)) x = x * x;
      while (!male) {
        if (Prendi('*') || PrendiTesto(kPer)) {
          const T y = Fattore();
          x = x * y;
          if (PrendiTesto(kQuadro)) x = x * y;
        } else if (Prendi('/')) {
          x = x / Fattore();
          if (PrendiTesto(kQuadro)) male = true;
        } else {
          break;
        }
      }
      return x;
    }
    T Somma() {
      T x = Prodotto();
      while (!male) {
        if (Prendi('+')) {
          x = x + Prodotto();
        } else if (Prendi('-')) {
          x = x - Prodotto();
        } else {
          break;
        }
      }
      return x;
    }
  };
  Lettore l{espressione, simbolo, numero};
  T x = l.Somma();
  l.Spazi();
  if (l.male || l.i != espressione.size()) return std::nullopt;
  return x;
}

// The same in doubles, each number the nearest double to it.
template <class Simbolo>
std::optional<double> Valuta(std::string_view espressione, const Simbolo& simbolo) {
  return Valuta<double>(espressione, simbolo, [](std::int64_t cifre, std::int64_t scala) {
    return std::optional<double>(static_cast<double>(cifre) / static_cast<double>(scala));
  });
}

}  // namespace ambivolta::verifica
