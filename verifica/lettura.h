#pragma once

// The teacher's choices read from text, as typed in the dialog, the page's
// form and address, or on the command line. Numbers are read by the
// project's number reading (model/lettura_numero.h), with the point or the
// comma as the decimal separator; the whole text must be the number, blanks
// around it aside. Every refusal is a message in the Lingua given.

#include <cstdint>
#include <string>
#include <string_view>

#include "verifica/verifica.h"

namespace ambivolta::verifica {

// The number of variants: a whole number from 1 to 26.
Esito<int> LeggiFile(std::string_view testo, const Lingua& lingua = Italiano());

// Its refusal: "Il numero di file deve essere un numero intero da 1 a 26."
std::string MessaggioFile(const Lingua& lingua);

// The seed: a whole number from 0 to 18446744073709551615, digits only.
Esito<std::uint64_t> LeggiSeme(std::string_view testo, const Lingua& lingua = Italiano());

// The seed's decimal digits, as LeggiSeme reads them: "2027".
std::string ScriviSeme(std::uint64_t seme);

// The method by its code, exactly as CodiceMetodo writes it ("millman");
// any other text refused with the list of the codes.
Esito<Metodo> LeggiMetodo(std::string_view testo, const Lingua& lingua = Italiano());

// One value: an optional sign, digits, at most one decimal point or comma
// among them ("12", "-5", "2,5", "0.5"). nome ("E1") goes into the message.
Esito<double> LeggiValore(std::string_view testo, std::string_view nome,
                          const Lingua& lingua = Italiano());

// Whose five values are read, for the message when they are not five
// numbers: a test's variant (a "fila"), or the lesson's circuit.
enum class Dove { Fila, Circuito };

// The five values "E1:E2:R1:R2:R3", separated by colons ("24:12:2:4,5:10").
// Read only: whether they make a variant is Controlla's (controllo.h).
Esito<Valori> LeggiValori(std::string_view testo, const Lingua& lingua = Italiano(),
                          Dove dove = Dove::Fila);

// The same five written back as value texts with colons, e.g. for the
// command line that makes the same test again: "24:12:2:4,5:10".
std::string ScriviValori(const Valori& v, std::string_view separatore);

}  // namespace ambivolta::verifica
