#pragma once

// The command line of ambivolta-metodi, for teachers who script it:
//   ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua it|en|de] [-o FILE.pdf]
// With -o the lesson, every method worked for those values, is written as a
// PDF handout and no window opens; without, the window opens at those
// values (the window's start values when none are given), in --lingua's
// language. The values are read as the test maker reads them, the point or
// the comma as the decimal separator, and checked as it checks a teacher's
// values (verifica/lettura.h, verifica/controllo.h). Bad input, a language
// without a catalogue included, is told on the error stream and ends with
// status 2, with nothing written; a file that cannot be written, status 1.
// The messages and the help are in the program's language (the system's),
// the handout in --lingua's, by default the program's; its numbers with
// --lingua's separator, as the test maker's, else the locale's.

#include <optional>

#include <QString>
#include <QStringList>

#include "lezione/testi.h"
#include "model/lingua.h"
#include "verifica/verifica.h"

class QTextStream;

namespace ambivolta::lezione {

// The arguments after the program's name.
struct Comando {
  // The circuit, checked; none for the window's start values.
  std::optional<verifica::Valori> valori;
  // The handout's, or the window's, language: its catalogue's code ("" for
  // Italian), when given.
  std::optional<QString> lingua;
  // The handout's path; empty: the window opens.
  QString uscita;
  bool aiuto = false;
};

// The command read, or the message of what is wrong with it, in lingua
// (the program's language).
verifica::Esito<Comando> LeggiComando(const QStringList& argomenti, const Lingua& lingua);

// What --help prints, in lingua.
QString Aiuto(const Lingua& lingua);

// The five values of the circuit: the given ones, else the window's start
// values.
verifica::Valori ValoriDi(const Comando& comando);

}  // namespace ambivolta::lezione
