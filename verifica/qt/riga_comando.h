#pragma once

// The command line of ambivolta-verifica, for teachers who script it:
//   ambivolta-verifica --file N --seme S -o FILE.pdf [--valori E1:E2:R1:R2:R3]...
//                      [--suggerimento] [--concordi] [--titolo TITOLO]
//                      [--lingua it|en|de] [--metodo M]
// The extension chooses what is written: .pdf the sheets and the key, .xml
// the test for Moodle; any other is refused.
// Each --valori gives the values of the next variant, from Fila A on. Bad
// input, a language without a catalogue included, is told on the error
// stream and ends with status 2, with nothing written; a file that cannot
// be written, status 1. A teacher's values unlike the drawn ones are
// warned about on the error stream, and the file is written (status 0).
// The sheets and the key are in --lingua's language, by default the
// program's; help and messages in the program's. --metodo names the method
// the sheets ask for and the key works (verifica/metodo.h: thevenin, the
// default, nodi, maglie, sovrapposizione, millman, norton, potenza); any
// other is refused with the list, status 2.

#include <QString>
#include <QStringList>

#include "verifica/verifica.h"

class QTextStream;

namespace ambivolta::verifica {

inline constexpr int kUscitaBene = 0;
inline constexpr int kUscitaScrittura = 1;
inline constexpr int kUscitaIngresso = 2;

// The arguments after the program's name, read into a request and the
// output's path; help when --help or -h is among them.
struct Comando {
  Richiesta richiesta;
  QString uscita;
  bool aiuto = false;
  bool semeDato = false;
  // The test's language, its catalogue's code ("" for Italian); by default
  // the program's.
  QString lingua;
  bool linguaData = false;
};

// The command read, or the message of what is wrong with it.
Esito<Comando> LeggiComando(const QStringList& argomenti);

// What --help prints.
QString Aiuto();

// Runs the command: the test written to its file. Messages go to err,
// help and the seed drawn when none was given to out. The exit status.
int Esegui(const QStringList& argomenti, QTextStream& out, QTextStream& err);

}  // namespace ambivolta::verifica
