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

#include <vector>

#include <QString>
#include <QStringList>

#include "verifica/verifica.h"

class QTextStream;

namespace ambivolta::verifica {

inline constexpr int kUscitaBene = 0;
inline constexpr int kUscitaScrittura = 1;
inline constexpr int kUscitaIngresso = 2;

// One option as given: "--seme 2027" or "--seme=2027", "-o FILE", a flag
// ("--concordi") with an empty value.
struct Opzione {
  QString nome;
  QString valore;
};

// The names a command line knows: those that take a value, those that take
// none, and of the first those that may come more than once.
struct Opzioni {
  QStringList conValore;
  QStringList senzaValore;
  QStringList ripetibili;
};

// The arguments read into options, in their order, by the rules of both
// programs' command lines: "--nome=valore" or "--nome valore" (a value may
// begin with "-", but an option in its place leaves it missing), "-h" and
// "--help" always known; each option once unless ripetibile. The refusal
// of an unknown option, a stray argument, a missing value, a value to a
// flag or an option given twice, in lingua.
Esito<std::vector<Opzione>> LeggiOpzioni(const QStringList& argomenti, const Opzioni& note,
                                         const Lingua& lingua);

// The codes of --lingua: Italian and every catalogue's, in order ("de, en,
// it").
QStringList CodiciLingue();

// The language of --lingua, its catalogue's code ("" for Italian), or the
// refusal of one without a catalogue, in lingua.
Esito<QString> LeggiLingua(const QString& codice, const Lingua& lingua);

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

// The command line's terminal holds its own messages only. Qt tells the
// terminal that the session has no runtime folder (as root from sudo or
// su, in a container, over ssh), which nothing here needs: those notes of
// QStandardPaths go unsaid from now on; every other message of Qt passes on.
void TaciNoteDelToolkit();

// Runs the command: the test written to its file. Messages go to err,
// help and the seed drawn when none was given to out. The exit status.
int Esegui(const QStringList& argomenti, QTextStream& out, QTextStream& err);

}  // namespace ambivolta::verifica
