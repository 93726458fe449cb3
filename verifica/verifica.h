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
// data out on a page. Every failure is an Esito with a message.
//
// Every text is composed through a Lingua (model/lingua.h): its pieces are
// Italian in the code, marked DA_TRADURRE("Verifica", ...), and looked up
// in the chosen catalogue before they are put together. The sheets and the
// key take the test's language, the messages the program's; the circuits,
// the numbers and the formulas are the same in every language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/lingua.h"
#include "model/soluzione.h"
#include "verifica/metodo.h"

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

// The catalogues' context of the test maker's texts: the core's, the
// dialog's, the command line's and the page's.
inline constexpr std::string_view kContestoVerifica = "Verifica";

inline constexpr int kFileMin = 1;
inline constexpr int kFileMax = 26;

// The title of a test when the teacher gives none; on the sheets and the
// key it reads in the test's language.
inline constexpr std::string_view kTitoloPredefinito =
    DA_TRADURRE("Verifica", "Verifica: due generatori reali in parallelo");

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
  // The method the sheets ask for and the key works (metodo.h).
  Metodo metodo = Metodo::Thevenin;
};

// One variant as it goes on the sheet and the key.
struct Fila {
  char lettera = 'A';  // "Fila A" ... "Fila Z"
  Valori valori;
  Soluzione soluzione{};
  bool dellInsegnante = false;  // the teacher's values, not drawn ones
};

// A result or the message that says why there is none, in the language of
// the Lingua it was made with.
template <class T>
struct Esito {
  std::optional<T> valore;
  std::string errore;

  static Esito Bene(T v) { return {std::move(v), {}}; }
  static Esito Male(std::string messaggio) { return {std::nullopt, std::move(messaggio)}; }
  explicit operator bool() const noexcept { return valore.has_value(); }
};

// The name of a catalogue's language in that language ("English",
// "Deutsch"), as the choice of the test's language lists it.
//: The name of this catalogue's language, written in that language: English, Deutsch.
inline constexpr std::string_view kNomeDellaLingua = DA_TRADURRE("Verifica", "Italiano");

// The decimal separator of a catalogue's language, with which a test in
// that language writes its numbers and its messages theirs: "," in Italian
// and German, "." in English. It is the catalogue's, as the language's name
// is, so each language brings its own.
//: The decimal separator of this catalogue's language, as its numbers are written: "." in English, "," in German.
inline constexpr std::string_view kSeparatoreDellaLingua = DA_TRADURRE("Verifica", ",");

// kSeparatoreDellaLingua in the language: "." or ","; the comma when the
// catalogue gives anything else.
std::string SeparatoreDi(const Lingua& lingua);

// The separator of a test's numbers (its sheets, its key, its Moodle
// text): its language's when the teacher chose the language (the dialog's
// or the page's other than the program's, --lingua), else altrimenti, as
// without a choice (the system's, the browser's, kSeparatoreMoodle).
std::string SeparatoreDellaVerifica(bool linguaScelta, const Lingua& lingua,
                                    std::string_view altrimenti);

// "Fila B", in the language's words; the letter stays.
std::string NomeFila(char lettera, const Lingua& lingua = Italiano());

// A text of the test maker in the language: lingua.Traduci(kContestoVerifica,
// testo).
std::string Tr(const Lingua& lingua, std::string_view testo);

}  // namespace ambivolta::verifica
