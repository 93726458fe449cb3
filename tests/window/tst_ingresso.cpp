// Entering the parameters in the real window: presses of the step buttons
// and keys typed into the input boxes, pasting and dropping included, read
// back from the texts that the boxes show. What a box shows is what the
// circuit uses: every edit counts at once, Enter and the step buttons solve.
//
// Each row is a list of actions and checks, separated by ";", run on a
// freshly started window:
//   click BtE1p         the pointer moves to the middle of the button and
//                       clicks there: the click goes to whatever window is
//                       on top at that point, as on a desktop (a tooltip
//                       window that takes input, or the main window)
//   rest TxE1 8         the pointer rests on the box, 8 pixels from its left
//                       edge (or at its middle), until a tooltip opens, and
//                       a while longer; the tooltip shows the box's text
//   key TxE2 End        a key press in the box, by key and modifiers
//                       ("Backspace", "Ctrl+A", "Shift+Ins" ...)
//   type TxE2 50        one key press for each character, by its key
//   enter TxE2          Return in the box
//   clear TxR1          End, then Backspace until the box is empty
//   clip 0.05           the clipboard holds the text after "clip "
//   selection 0.05      the same for the X11 selection
//   paste TxR1          the box's paste() slot, as its context menu does
//   middle TxR1         a middle click at the end of the box's text
//   drop TxR1 0.05      text/plain dropped at the end of the box's text
//   at-set TxR1 40.3    through the box's accessibility interface, as an
//                       assistive technology does: the whole text replaced
//                       (AT-SPI's SetTextContents)
//   at-insert TxE1 5    the same: the text inserted at the end (InsertText)
//   at-delete TxR1      the same: the whole text deleted (DeleteText)
//                       (these three reach a display box too)
//   snap                remember the nine texts
//   X*N                 an action above, N times (the box given once)
//   expect TxE3 71.43   the box shows this text; every "." stands for the
//                       locale's decimal separator
//   text TxR1 0.05      the box holds exactly this text, as typed or pasted
//   expect calcoli 1    the circuit was solved once since the start
//   expect same         the nine texts are as at the last snap
//   expect uncovered    no open tooltip covers a box or a button
//   tip TxE1 Valore...  a line of the box's tooltip reads so; every "."
//                       stands for the locale's decimal separator
// After every action: a click reached exactly the button clicked, any other
// action reached no button; and when the circuit was solved, the three
// resistances are shown at 0.1 or more.
//
// Registered twice: with the point and with the comma as the separator.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <array>
#include <map>
#include <memory>

#include "model/caselle.h"
#include "model/lettura_numero.h"
#include "model/testo_valore.h"
#include "sostegno/collaudo.h"
#include "window/qt/form1.h"

using ambivolta::Casella;
using ambivolta::sostegno::Cerca;
using ambivolta::sostegno::Collaudo;

namespace {

// The window with a count of its solutions.
class Form1Contato : public ambivolta::Form1 {
 public:
  void Calcola() override {
    ++calcoli;
    Form1::Calcola();
  }
  int calcoli = 0;  // after the start
};

// The key that types c on a US keyboard: Qt names the ASCII keys by their
// upper-case character.
Qt::Key TastoDi(QChar c) { return static_cast<Qt::Key>(c.toUpper().unicode()); }

struct Riga {
  const char* nome;
  const char* separatore;  // only under this separator; "" under both
  const char* azioni;
};

// Start values: E1 = E2 = 100, R1 = R2 = 2, R3 = 20; E3 95.24, I1 = I2
// 2.38, I3 4.76.
const Riga kRighe[] = {
    // Step buttons: the drift stays out of sight, down to the floor and back.
    {"E1: three presses of +", "",
     "click BtE1p; expect TxE1 100.1; click BtE1p; expect TxE1 100.2; click BtE1p;"
     "expect TxE1 100.3; expect TxE3 95.38; expect calcoli 3"},
    {"R1: down to the floor", "",
     "click BtR1m; expect TxR1 1.9; click BtR1m; expect TxR1 1.8; click BtR1m*8;"
     "expect TxR1 1; click BtR1m*8; expect TxR1 0.2; click BtR1m; expect TxR1 0.1;"
     "expect TxE3 99.53; expect TxI1 4.74; expect TxI2 0.24; expect TxI3 4.98;"
     "expect calcoli 19"},
    {"R1: presses at the floor re-solve and change no box", "",
     "click BtR1m*19; snap; click BtR1m; expect same; click BtR1m*5; expect same;"
     "expect TxR1 0.1; expect calcoli 25"},
    {"R1: from the floor back up", "",
     "click BtR1m*19; click BtR1p; expect TxR1 0.2; click BtR1p; expect TxR1 0.3;"
     "click BtR1p*17; expect TxR1 2; expect TxE3 95.24; expect TxI1 2.38"},
    {"R1 typed 1: nine presses to 0.1, the tenth stays", "",
     "clear TxR1; type TxR1 1; enter TxR1; expect TxR1 1; click BtR1m*9; expect TxR1 0.1;"
     "click BtR1m; expect TxR1 0.1; click BtR1p; expect TxR1 0.2"},
    {"R3 and R2 floors", "",
     "click BtR3m*199; expect TxR3 0.1; click BtR3m; expect TxR3 0.1;"
     "click BtR2m*25; expect TxR2 0.1; expect TxE3 51.22"},
    {"E1 typed 0, then -", "",
     "clear TxE1; type TxE1 0; enter TxE1; click BtE1m; expect TxE1 -0.1; click BtE1m;"
     "expect TxE1 -0.2; expect TxE3 47.52"},
    {"E1 typed 0, three + and three -", "",
     "clear TxE1; type TxE1 0; enter TxE1; click BtE1p*3; expect TxE1 0.3; click BtE1m*3;"
     "expect TxE1 0; expect TxE3 47.62"},
    {"E2 below zero", "",
     "clear TxE2; type TxE2 0; enter TxE2; click BtE2m*3; expect TxE2 -0.3"},

    // The parameter follows the box: every edit counts at once.
    {"TxE2 100 to 50 and Enter", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 50; expect TxE2 50; expect calcoli 0;"
     "expect TxE3 95.24; enter TxE2; expect TxE2 50; expect TxE3 71.43; expect TxI1 14.29;"
     "expect TxI2 -10.71; expect TxI3 3.57; expect TxE1 100; expect TxR1 2; expect TxR2 2;"
     "expect TxR3 20; expect calcoli 1"},
    {"TxE2 one Backspace, then +: E2 is 10", "",
     "key TxE2 End; key TxE2 Backspace; expect TxE2 10; click BtE2p; expect TxE2 10.1;"
     "expect TxE3 52.43"},
    {"TxE2 two Backspaces, then +: E2 is 1", "",
     "key TxE2 End; key TxE2 Backspace*2; click BtE2p; expect TxE2 1.1"},
    {"TxE2 three Backspaces, then +: E2 is 0", "",
     "key TxE2 End; key TxE2 Backspace*3; expect TxE2 ; click BtE2p; expect TxE2 0.1;"
     "expect TxE3 47.67"},
    {"TxE2 emptied and 5, then +: 5.1", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 5; click BtE2p; expect TxE2 5.1"},
    {"TxE2 emptied and 50, then +: 50.1", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 50; click BtE2p; expect TxE2 50.1;"
     "expect TxE3 71.48; expect calcoli 1"},
    {"TxE2 50 and a letter: nothing read, nothing solved, then + gives 50.1", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 50; snap; type TxE2 x; expect same;"
     "expect calcoli 0; click BtE2p; expect TxE2 50.1"},
    {"TxE2 50 and a point: discarded, then + gives 50.1", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 50; type TxE2 .; expect TxE2 50;"
     "click BtE2p; expect TxE2 50.1"},
    {"TxE2 50 and a comma: discarded, then + gives 50.1", "",
     "key TxE2 End; key TxE2 Backspace*3; type TxE2 50; type TxE2 ,; expect TxE2 50;"
     "click BtE2p; expect TxE2 50.1"},
    {"TxR3 5 and a minus: discarded, then + gives 5.1", "",
     "key TxR3 End; key TxR3 Backspace*2; type TxR3 5; type TxR3 -; expect TxR3 5;"
     "expect calcoli 0; click BtR3p; expect TxR3 5.1"},
    {"TxR3 5 and a blank: discarded, then + gives 5.1", "",
     "key TxR3 End; key TxR3 Backspace*2; type TxR3 5; type TxR3  ; expect TxR3 5;"
     "click BtR3p; expect TxR3 5.1"},
    {"TxR3 25 left without Enter, then + of E1: R3 is 25", "",
     "clear TxR3; type TxR3 25; click BtE1p; expect TxR3 25; expect TxE1 100.1;"
     "expect TxE3 96.2; expect TxI3 3.85"},
    {"TxR1 emptied: R1 at the floor at once, then +: 0.2", "",
     "clear TxR1; click BtR1p; expect TxR1 0.2"},
    {"TxR1 emptied, 5, then +: 5.1", "",
     "clear TxR1; type TxR1 5; click BtR1p; expect TxR1 5.1"},
    {"TxR1 emptied, 0, Enter", "",
     "clear TxR1; type TxR1 0; enter TxR1; expect TxR1 0.1; expect TxE3 99.53"},
    {"TxE1 emptied, -5, Enter", "",
     "clear TxE1; type TxE1 -5; expect TxE1 -5; enter TxE1; expect TxE1 -5;"
     "expect TxE3 45.24"},
    {"TxE1 12% and Enter", "", "clear TxE1; type TxE1 12%; enter TxE1; expect TxE1 12"},
    {"TxE1 12% reads 12, then +: 12.1", "",
     "clear TxE1; type TxE1 12%; click BtE1p; expect TxE1 12.1"},
    {"TxE1 007 and Enter", "", "clear TxE1; type TxE1 007; enter TxE1; expect TxE1 7"},
    {"TxR2 (5 and Enter", "",
     "clear TxR2; type TxR2 (5; text TxR2 (5; enter TxR2; expect TxR2 0.1"},
    {"TxR2 (5 reads the floor, then +: 0.2", "",
     "clear TxR2; type TxR2 (5; click BtR2p; expect TxR2 0.2"},
    {"TxE2 (5 reads 0, then +: 0.1", "",
     "clear TxE2; type TxE2 (5; click BtE2p; expect TxE2 0.1"},
    {"TxR2 '&%( typed, Enter", "",
     "clear TxR2; type TxR2 '&%(; text TxR2 '&%(; enter TxR2; expect TxR2 0.1"},
    {"TxR1 - and letters discarded in an emptied box", "",
     "clear TxR1; type TxR1 -ab.,+; expect TxR1 ; enter TxR1; expect TxR1 0.1"},
    {"two Enters in a row", "",
     "clear TxE1; type TxE1 7; enter TxE1; expect TxE1 7; snap; enter TxE1; expect same;"
     "expect calcoli 2"},
    {"typing without Enter in another box counts at a press", "",
     "key TxE1 End; key TxE1 Backspace; expect TxE1 10; click BtR1p; expect TxE1 10;"
     "expect TxR1 2.1"},
    {"typing without Enter in another box counts at Enter elsewhere", "",
     "key TxE1 End; key TxE1 Backspace*2; expect TxE1 1; enter TxR3; expect TxE1 1;"
     "expect TxE3 48.1"},
    {"E1 typed 21474837: OL, kept through Enter in the unchanged box", "",
     "clear TxE1; type TxE1 21474837; enter TxE1; expect TxE1 OL; expect TxE3 10226160.48;"
     "enter TxE1; expect TxE1 OL; expect TxE3 10226160.48; click BtE2p; expect TxE1 OL;"
     "expect calcoli 3"},
    {"E1 0, three + and three -: Enter keeps the drift", "",
     "clear TxE1; type TxE1 0; enter TxE1; click BtE1p*3; click BtE1m*3; expect TxE1 0;"
     "enter TxE1; tip TxE1 Valore non arrotondato: 2.77555756156289e-17"},
    {"E1 0, three + and three -: a digit and Backspace read 0", "",
     "clear TxE1; type TxE1 0; enter TxE1; click BtE1p*3; click BtE1m*3; key TxE1 End;"
     "type TxE1 5; key TxE1 Backspace; expect TxE1 0; enter TxE1;"
     "tip TxE1 Valore non arrotondato: 0"},

    // A selection replaced by a digit.
    {"Ctrl+A then 7, then +: 7.1", "",
     "key TxE1 Ctrl+A; type TxE1 7; expect TxE1 7; expect calcoli 0; click BtE1p;"
     "expect TxE1 7.1; expect TxE3 51"},
    {"Ctrl+A, 7, Enter", "",
     "key TxE1 Ctrl+A; type TxE1 7; enter TxE1; expect TxE1 7; expect TxE3 50.95"},
    {"Home, Shift+End, 7, Enter", "",
     "key TxE1 Home; key TxE1 Shift+End; type TxE1 7; expect TxE1 7; enter TxE1;"
     "expect TxE1 7; expect TxE3 50.95"},
    {"Ctrl+A and Backspace in a resistance box, Enter", "",
     "key TxR3 Ctrl+A; key TxR3 Backspace; expect TxR3 ; enter TxR3; expect TxR3 0.1"},

    // Texts that arrive without a key press count at once.
    {"Ctrl+V 0.05 into TxR1, Enter", "",
     "clip 0.05; clear TxR1; key TxR1 Ctrl+V; text TxR1 0.05; expect calcoli 0;"
     "enter TxR1; expect TxR1 0.1"},
    {"Ctrl+V 2.5 counts at once", "",
     "clip 2.5; clear TxR1; key TxR1 Ctrl+V; click BtR1p; expect TxR1 2.6"},
    {"Ctrl+V 2.5, a letter, then +", "",
     "clip 2.5; clear TxR1; key TxR1 Ctrl+V; type TxR1 x; click BtR1p; expect TxR1 2.6"},
    {"Ctrl+V over the selection", "",
     "clip 0; key TxR1 Ctrl+A; key TxR1 Ctrl+V; expect TxR1 0; enter TxR1; expect TxR1 0.1"},
    {"Shift+Insert -3 into TxR2, Enter", "",
     "clip -3; clear TxR2; key TxR2 Shift+Ins; text TxR2 -3; enter TxR2;"
     "expect TxR2 0.1"},
    {"Shift+Insert -12.5 into TxE1, Enter", "",
     "clip -12.5; clear TxE1; key TxE1 Shift+Ins; enter TxE1; expect TxE1 -12.5"},
    {"paste() 0,09 into TxR3, Enter", "",
     "clip 0,09; clear TxR3; paste TxR3; enter TxR3; expect TxR3 0.1"},
    {"paste() 7.25 into TxR3, Enter", "",
     "clip 7.25; clear TxR3; paste TxR3; enter TxR3; expect TxR3 7.25"},
    {"paste() blanks and -0.5 into TxR3, Enter", "",
     "clip   -0.5; clear TxR3; paste TxR3; enter TxR3; expect TxR3 0.1"},
    {"paste() 0.09999999999999999 into TxR1, Enter", "",
     "clip 0.09999999999999999; clear TxR1; paste TxR1; enter TxR1; expect TxR1 0.1;"
     "expect TxE3 99.53"},
    {"paste() 0.0000001 into TxR1, Enter", "",
     "clip 0.0000001; clear TxR1; paste TxR1; enter TxR1; expect TxR1 0.1"},
    {"paste() 1e-9 into TxR1, Enter", "",
     "clip 1e-9; clear TxR1; paste TxR1; enter TxR1; expect TxR1 1"},
    {"paste() a number beyond the doubles into TxR3, Enter", "",
     "clip 1"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000;"
     "clear TxR3; paste TxR3; enter TxR3; expect TxR3 OL; expect TxI3 0; expect TxE3 OL"},
    {"paste() -1e999 into TxR3, Enter", "",
     "clip -1e999; clear TxR3; paste TxR3; enter TxR3; expect TxR3 0.1"},
    {"middle click 0.05 into TxR1, Enter", "",
     "selection 0.05; clear TxR1; middle TxR1; text TxR1 0.05; enter TxR1;"
     "expect TxR1 0.1"},
    {"drop 0.05 into TxR1, Enter", "",
     "clear TxR1; drop TxR1 0.05; text TxR1 0.05; expect calcoli 0; enter TxR1;"
     "expect TxR1 0.1"},
    {"drop 3.3 into TxR3, then +; and with a letter after it", "",
     "clear TxR3; drop TxR3 3.3; click BtR3p; expect TxR3 3.4; clear TxR3; drop TxR3 3.3;"
     "type TxR3 x; click BtR3p; expect TxR3 3.4"},
    {"cut, undo and redo count at once", "",
     "key TxE1 Ctrl+A; key TxE1 Ctrl+X; text TxE1 ; key TxE1 Ctrl+Z; text TxE1 100;"
     "key TxE1 Ctrl+Shift+Z; text TxE1 ; click BtE1p; expect TxE1 0.1; key TxE1 End;"
     "type TxE1 5; expect TxE1 0.15; key TxE1 Ctrl+Z; expect TxE1 0.1; click BtE1p;"
     "expect TxE1 0.2"},
    {"Delete and Ctrl+Backspace count at once", "",
     "key TxE2 Home; key TxE2 Delete; text TxE2 00; click BtE2p; expect TxE2 0.1;"
     "key TxR3 End; key TxR3 Ctrl+Backspace; text TxR3 ; click BtR3p; expect TxR3 0.2"},

    // Texts that an assistive technology, voice control or a GUI test tool
    // puts into a box count at once, as the box shows them.
    {"at-set 7.5 into TxR3, Enter", ".",
     "at-set TxR3 7.5; text TxR3 7.5; expect calcoli 0; expect TxE3 95.24; enter TxR3;"
     "expect TxR3 7.5; expect TxE3 88.24; expect TxI1 5.88; expect TxI2 5.88; expect TxI3 11.76"},
    {"at-set 7,5 into TxR3, Enter", ",",
     "at-set TxR3 7,5; text TxR3 7,5; expect calcoli 0; expect TxE3 95.24; enter TxR3;"
     "expect TxR3 7.5; expect TxE3 88.24; expect TxI1 5.88; expect TxI2 5.88; expect TxI3 11.76"},
    {"at-set 40.3 into TxR1, Enter", ".",
     "at-set TxR1 40.3; enter TxR1; expect TxR1 40.3; expect TxE3 91.3; expect TxI1 0.22;"
     "expect TxI2 4.35; expect TxI3 4.57"},
    {"at-set 40,3 into TxR1, Enter", ",",
     "at-set TxR1 40,3; enter TxR1; expect TxR1 40.3; expect TxE3 91.3; expect TxI1 0.22;"
     "expect TxI2 4.35; expect TxI3 4.57"},
    {"point: at-set 7,5 reads 7", ".",
     "at-set TxR3 7,5; enter TxR3; expect TxR3 7; expect TxE3 87.5"},
    {"comma: at-set 7.5 reads 7.5", ",",
     "at-set TxR3 7.5; enter TxR3; expect TxR3 7.5; expect TxE3 88.24"},
    {"at-set 12.1 into TxR3, then +: 12.2", "",
     "at-set TxR3 12.1; click BtR3p; expect TxR3 12.2"},
    {"at-set -12.5 into TxE1, then -: -12.6", "",
     "at-set TxE1 -12.5; click BtE1m; expect TxE1 -12.6"},
    {"at-set 0.05 into TxR2, Enter: the floor", "",
     "at-set TxR2 0.05; enter TxR2; expect TxR2 0.1"},
    {"at-set a word into TxE2, then +: 0.1", "",
     "at-set TxE2 abc; text TxE2 abc; click BtE2p; expect TxE2 0.1"},
    {"at-insert 5 at the end of TxE1, then +", "",
     "at-insert TxE1 5; text TxE1 1005; expect calcoli 0; click BtE1p; expect TxE1 1005.1;"
     "expect TxE3 526.24; expect TxI1 239.43; expect TxI2 -213.12; expect TxI3 26.31"},
    {"R1 stepped to 0.5, at-insert 5 at its end, then +: 0.65", "",
     "click BtR1m*15; at-insert TxR1 5; expect TxR1 0.55; click BtR1p; expect TxR1 0.65;"
     "expect TxE3 97.61"},
    {"at-delete the whole of TxR1, Enter: the floor", "",
     "at-delete TxR1; text TxR1 ; expect calcoli 0; enter TxR1; expect TxR1 0.1;"
     "expect TxE3 99.53; expect TxI1 4.74; expect TxI2 0.24; expect TxI3 4.98"},
    {"at-delete the whole of TxR1, then +: 0.2", "",
     "at-delete TxR1; click BtR1p; expect TxR1 0.2"},
    {"at-delete the whole of TxE2, then +: 0.1", "",
     "at-delete TxE2; click BtE2p; expect TxE2 0.1; expect TxE3 47.67"},
    {"E1 0, three + and three -: at-set of the same text keeps the drift", "",
     "clear TxE1; type TxE1 0; enter TxE1; click BtE1p*3; click BtE1m*3; at-set TxE1 0;"
     "enter TxE1; tip TxE1 Valore non arrotondato: 2.77555756156289e-17"},
    {"at-set, at-insert and at-delete in the display boxes: they show the results again", "",
     "snap; at-set TxE3 12; expect same; at-delete TxI1; expect same; at-insert TxI3 5;"
     "expect same; at-set TxI2 95.24; expect same; expect calcoli 0"},
    {"+ of E1, then at-set in TxE3: it shows 95.29 again", "",
     "click BtE1p; at-set TxE3 abc; expect TxE3 95.29; click BtE1m; expect TxE3 95.24"},
    {"I1 and I2 beyond the display limit, then at-set in them: OL again", "",
     "clear TxR1; type TxR1 0; clear TxR2; type TxR2 0; clear TxE2; type TxE2 -21474836;"
     "clear TxE1; type TxE1 21474836; enter TxE1; expect TxI1 OL; expect TxI2 OL; snap;"
     "at-set TxI1 0; at-delete TxI2; expect same; expect TxI1 OL; expect TxI2 OL"},
    {"E1 typed 21474837: OL, then at-insert 0 reads OL0", "",
     "clear TxE1; type TxE1 21474837; enter TxE1; expect TxE1 OL; at-insert TxE1 0;"
     "click BtE1p; expect TxE1 0.1"},

    {"drop -0.5 after 0 in TxR2, then 5 and Enter", "",
     "clear TxR2; type TxR2 0; drop TxR2 -0.5; type TxR2 5; text TxR2 0-0.55; enter TxR2;"
     "expect TxR2 0.1"},

    // The separator of the value texts when read back: Enter reads nothing,
    // and an edit reads either separator.
    {"E1 stepped to 100.1, Enter keeps it", "",
     "click BtE1p; expect TxE1 100.1; enter TxE1; expect TxE1 100.1; expect TxE3 95.29;"
     "expect calcoli 2"},
    {"R1 stepped to 0.5, a letter, Enter: 0.5", "",
     "click BtR1m*15; expect TxR1 0.5; type TxR1 x; expect calcoli 15; enter TxR1;"
     "expect TxR1 0.5; expect TxE3 98.04"},
    {"R1 stepped to 0.5, a letter, then +: 0.6", "",
     "click BtR1m*15; expect TxR1 0.5; type TxR1 x; click BtR1p; expect TxR1 0.6"},
    {"R1 stepped to 0.5, a digit at its end: 0.55", "",
     "click BtR1m*15; key TxR1 End; type TxR1 5; expect TxR1 0.55; enter TxR1;"
     "expect TxR1 0.55; expect TxE3 97.89"},
    {"R1 stepped to 0.5, Backspace: the floor", "",
     "click BtR1m*15; key TxR1 End; key TxR1 Backspace; enter TxR1; expect TxR1 0.1"},
    {"R3 stepped to 20.1, Enter: 20.1", "",
     "click BtR3p; expect TxR3 20.1; enter TxR3; expect TxR3 20.1"},
    {"2.5 pasted reads 2.5 under either separator", "",
     "clip 2.5; clear TxR1; paste TxR1; click BtR1p; expect TxR1 2.6"},
    {"point: 2,5 pasted reads 2", ".",
     "clip 2,5; clear TxR1; paste TxR1; click BtR1p; expect TxR1 2.1"},
    {"comma: 2,5 pasted reads 2.5", ",",
     "clip 2,5; clear TxR1; paste TxR1; click BtR1p; expect TxR1 2.6"},

    // The pointer rests on a box, and its tooltip opens; a press on a step
    // button at once still steps.
    {"rest on TxE1, then + of E1", "",
     "rest TxE1 8; expect uncovered; click BtE1p; expect TxE1 100.1; expect calcoli 1"},
    {"rest on TxE1 at its middle, then - of E1", "",
     "rest TxE1; expect uncovered; click BtE1m; expect TxE1 99.9"},
    {"rest on TxE2, then + of E2", "",
     "rest TxE2 8; expect uncovered; click BtE2p; expect TxE2 100.1"},
    {"rest on TxR1, then + of R1", "",
     "rest TxR1 8; expect uncovered; click BtR1p; expect TxR1 2.1"},
    {"rest on TxR2, then - of R2", "",
     "rest TxR2 8; expect uncovered; click BtR2m; expect TxR2 1.9"},
    {"rest on TxR3, then - of R3", "",
     "rest TxR3 8; expect uncovered; click BtR3m; expect TxR3 19.9"},
    {"rest on TxR3, then + of R3", "",
     "rest TxR3 8; expect uncovered; click BtR3p; expect TxR3 20.1"},
    {"rest on the display boxes", "",
     "rest TxI1; expect uncovered; rest TxI2; expect uncovered; rest TxI3; expect uncovered;"
     "rest TxE3; expect uncovered; click BtR3p; expect TxR3 20.1"},
    {"rest, type 50 into TxE2, then + of E2", "",
     "rest TxE2 8; key TxE2 Ctrl+A; type TxE2 50; click BtE2p; expect TxE2 50.1"},
};

}  // namespace

class TestIngresso : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void sequenze_data();
  void sequenze();

 private:
  QLineEdit* Ingresso(const QString& nome);
  // An edit of the box through its accessibility interface: "set", "insert"
  // at the end, "delete" the whole text. Empty when it went well.
  static QString Accessibile(QLineEdit& box, const QString& come, const QString& testo);
  // Runs one action; an empty text when it went well, else what went wrong.
  QString Azione(const QString& azione);
  // A check; with valore, every "." of atteso is the locale's separator.
  QString Verifica(const QString& cosa, const QString& atteso, bool valore);
  QString ControllaPavimento() const;
  QString Testi() const;
  // The widget that a press at this point of the screen reaches: in the
  // first window other than Form1 that shows there and takes input, else in
  // Form1.
  QWidget* Bersaglio(QPoint globale) const;
  // An open tooltip window, if any.
  static QWidget* Suggerimento();
  QString Riposa(const QString& nome, const QString& x);
  QString Scoperti() const;

  std::unique_ptr<Collaudo> finestra_;
  Form1Contato* form_ = nullptr;  // finestra_'s
  std::map<QString, int> clic_;  // clicks of each push button since the start
  QString separatore_;
  QString fotografia_;
};

void TestIngresso::initTestCase() {
  separatore_ = qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("it_IT"))
                    ? QStringLiteral(",")
                    : QStringLiteral(".");
  Form1Contato f;
  QCOMPARE(ambivolta::sostegno::Controllo<QLineEdit>(f, "TxE3")->text(),
           QStringLiteral("95") + separatore_ + QStringLiteral("24"));
  ambivolta::sostegno::VerificaSchermo();
}

void TestIngresso::init() {
  auto form = std::make_unique<Form1Contato>();
  form_ = form.get();
  finestra_ = std::make_unique<Collaudo>(std::move(form));
  QVERIFY(finestra_->Pronta());
  clic_.clear();
  for (QPushButton* b : form_->findChildren<QPushButton*>()) {
    QVERIFY(!b->isDefault());
    clic_[b->objectName()] = 0;
    connect(b, &QPushButton::clicked, form_, [this, b] { ++clic_[b->objectName()]; });
  }
  ambivolta::sostegno::VerificaSchermo(*form_);
}

void TestIngresso::cleanup() {
  finestra_.reset();
  form_ = nullptr;
}

void TestIngresso::sequenze_data() {
  QTest::addColumn<QString>("azioni");
  for (const Riga& r : kRighe) {
    const QString dove = QString::fromLatin1(r.separatore);
    if (!dove.isEmpty() && dove != separatore_) continue;
    QTest::newRow(r.nome) << QString::fromUtf8(r.azioni);
  }
}

void TestIngresso::sequenze() {
  QFETCH(QString, azioni);
  if (azioni.contains(QLatin1String("selection ")) &&
      !QGuiApplication::clipboard()->supportsSelection())
    QSKIP("this platform has no X11 selection");
  const QStringList lista = azioni.split(QLatin1Char(';'));
  for (qsizetype i = 0; i < lista.size(); ++i) {
    // Blanks before an action only; those inside it are part of its text.
    qsizetype inizio = 0;
    while (inizio < lista[i].size() && lista[i][inizio] == QLatin1Char(' ')) ++inizio;
    const QString azione = lista[i].mid(inizio);
    const QString errore = Azione(azione);
    if (!errore.isEmpty())
      QFAIL(qPrintable(QStringLiteral("action %1 \"%2\": %3\n  boxes: %4")
                           .arg(i + 1)
                           .arg(azione, errore, Testi())));
  }
}

QLineEdit* TestIngresso::Ingresso(const QString& nome) {
  auto* box = Cerca<QLineEdit>(*form_, nome);
  if (box && !box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
  return box;
}

QString TestIngresso::Accessibile(QLineEdit& box, const QString& come, const QString& testo) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&box);
  QAccessibleEditableTextInterface* modifica = i ? i->editableTextInterface() : nullptr;
  QAccessibleTextInterface* lettura = i ? i->textInterface() : nullptr;
  if (!modifica || !lettura) return QStringLiteral("no editable text interface");
  const int n = lettura->characterCount();
  if (come == QLatin1String("set"))
    modifica->replaceText(0, n, testo);
  else if (come == QLatin1String("insert"))
    modifica->insertText(n, testo);
  else if (come == QLatin1String("delete"))
    modifica->deleteText(0, n);
  else
    return QStringLiteral("unknown accessible edit");
  return {};
}

QString TestIngresso::Azione(const QString& azione) {
  // The words: verb, box or button, and the rest of the text as it stands.
  const qsizetype primo = azione.indexOf(QLatin1Char(' '));
  const QString verbo = azione.left(primo);
  const QString resto = primo < 0 ? QString() : azione.mid(primo + 1);
  if (verbo == QLatin1String("clip")) {
    QGuiApplication::clipboard()->setText(resto, QClipboard::Clipboard);
    return {};
  }
  if (verbo == QLatin1String("selection")) {
    QGuiApplication::clipboard()->setText(resto, QClipboard::Selection);
    return {};
  }
  const qsizetype secondo = resto.indexOf(QLatin1Char(' '));
  QString nome = resto.left(secondo);
  QString argomento = secondo < 0 ? QString() : resto.mid(secondo + 1);
  if (verbo == QLatin1String("expect") && nome == QLatin1String("uncovered")) return Scoperti();
  if (verbo == QLatin1String("expect")) return Verifica(nome, argomento, true);
  if (verbo == QLatin1String("tip")) {
    const auto* box = Cerca<QLineEdit>(*form_, nome);
    if (!box) return QStringLiteral("no box");
    QString riga = argomento;
    riga.replace(QLatin1Char('.'), separatore_);
    if (box->toolTip().split(QLatin1Char('\n')).contains(riga)) return {};
    return QStringLiteral("tooltip \"%1\" has no line \"%2\"").arg(box->toolTip(), riga);
  }
  if (verbo == QLatin1String("rest")) return Riposa(nome, argomento);
  if (verbo == QLatin1String("text")) return Verifica(nome, argomento, false);
  if (verbo == QLatin1String("snap")) {
    fotografia_ = Testi();
    return {};
  }

  int volte = 1;
  QString* conto = verbo == QLatin1String("click") ? &nome : &argomento;
  if (const qsizetype stella = conto->lastIndexOf(QLatin1Char('*')); stella > 0) {
    bool ok = false;
    volte = conto->mid(stella + 1).toInt(&ok);
    if (!ok || volte < 1) return QStringLiteral("bad count");
    conto->truncate(stella);
  }
  const int calcoliPrima = form_->calcoli;
  const std::map<QString, int> clicPrima = clic_;
  for (int n = 0; n < volte; ++n) {
    if (verbo == QLatin1String("click")) {
      auto* tasto = Cerca<QPushButton>(*form_, nome);
      if (!tasto) return QStringLiteral("no button");
      const QPoint centro = tasto->mapToGlobal(tasto->rect().center());
      QTest::mouseMove(tasto, tasto->rect().center());
      QWidget* dove = Bersaglio(centro);
      QTest::mouseClick(dove, Qt::LeftButton, {}, dove->mapFromGlobal(centro));
      continue;
    }
    if (verbo.startsWith(QLatin1String("at-"))) {
      // No focus needed: an assistive technology edits any box, a display
      // box too.
      auto* box = Cerca<QLineEdit>(*form_, nome);
      if (!box) return QStringLiteral("no box");
      const QString errore = Accessibile(*box, verbo.mid(3), argomento);
      if (!errore.isEmpty()) return errore;
      continue;
    }
    QLineEdit* box = Ingresso(nome);
    if (!box || !box->isEnabled()) return QStringLiteral("no input box");
    QTestEventList tasti;
    if (verbo == QLatin1String("key")) {
      const QKeySequence sequenza = QKeySequence::fromString(argomento, QKeySequence::PortableText);
      if (sequenza.count() != 1 || sequenza[0].key() == Qt::Key_unknown)
        return QStringLiteral("unknown key");
      tasti.addKeyClick(sequenza[0].key(), sequenza[0].keyboardModifiers());
    } else if (verbo == QLatin1String("type")) {
      for (const QChar c : argomento) tasti.addKeyClick(TastoDi(c));
    } else if (verbo == QLatin1String("enter")) {
      tasti.addKeyClick(Qt::Key_Return);
    } else if (verbo == QLatin1String("clear")) {
      tasti.addKeyClick(Qt::Key_End);
      for (qsizetype k = box->text().size(); k > 0; --k) tasti.addKeyClick(Qt::Key_Backspace);
    } else if (verbo == QLatin1String("paste")) {
      box->paste();
    } else if (verbo == QLatin1String("middle")) {
      QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 3, box->height() / 2));
    } else if (verbo == QLatin1String("drop")) {
      // A drag that enters the box, moves to the end of its text and drops.
      QMimeData dati;
      dati.setText(argomento);
      const QPoint fine(box->width() - 3, box->height() / 2);
      QDragEnterEvent entra(fine, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &entra);
      QDragMoveEvent muove(fine, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &muove);
      QDropEvent lascia(fine, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &lascia);
      if (!entra.isAccepted() || !lascia.isAccepted()) return QStringLiteral("drop refused");
    } else {
      return QStringLiteral("unknown action");
    }
    tasti.simulate(box);
  }

  // Clicks: exactly the one button, as many times as pressed; nothing else.
  for (const auto& [b, n] : clic_) {
    const int nuovi = n - clicPrima.at(b);
    const int attesi = verbo == QLatin1String("click") && b == nome ? volte : 0;
    if (nuovi != attesi) return QStringLiteral("%1 clicked %2 times").arg(b).arg(nuovi);
  }
  if (form_->calcoli != calcoliPrima) return ControllaPavimento();
  return {};
}

QString TestIngresso::Verifica(const QString& cosa, const QString& atteso, bool valore) {
  if (cosa == QLatin1String("calcoli")) {
    if (atteso.toInt() == form_->calcoli && !atteso.isEmpty()) return {};
    return QStringLiteral("solved %1 times").arg(form_->calcoli);
  }
  if (cosa == QLatin1String("same"))
    return Testi() == fotografia_ ? QString() : QStringLiteral("changed since snap: ") + fotografia_;
  const auto* box = Cerca<QLineEdit>(*form_, cosa);
  if (!box) return QStringLiteral("no box");
  QString testo = atteso;
  if (valore) testo.replace(QLatin1Char('.'), separatore_);
  if (box->text() == testo) return {};
  return QStringLiteral("shows \"%1\", not \"%2\"").arg(box->text(), testo);
}

// Each resistance, read back from its box, is at least 0.1; a box over its
// display limit holds the overload mark and says so.
QString TestIngresso::ControllaPavimento() const {
  for (const Casella c : ambivolta::kIngressi) {
    if (!ambivolta::Resistenza(c)) continue;
    const QString n = ambivolta::sostegno::Nome(c);
    const auto* box = Cerca<QLineEdit>(*form_, n);
    if (box->property("fuoriScala").toBool() &&
        box->text() == QString::fromLatin1(ambivolta::kFuoriScala.data()))
      continue;
    const double r =
        ambivolta::LeggiNumero(box->text().toStdString(), separatore_.toStdString());
    if (!(r >= 0.1)) return QStringLiteral("%1 shows \"%2\", below 0.1").arg(n, box->text());
  }
  return {};
}

QWidget* TestIngresso::Bersaglio(QPoint globale) const {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == form_ || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    if ((w->windowFlags() & Qt::WindowTransparentForInput) || !w->frameGeometry().contains(globale))
      continue;
    QWidget* figlio = w->childAt(w->mapFromGlobal(globale));
    return figlio ? figlio : w;
  }
  QWidget* figlio = form_->childAt(form_->mapFromGlobal(globale));
  return figlio ? figlio : form_;
}

QWidget* TestIngresso::Suggerimento() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::ToolTip) return w;
  return nullptr;
}

QString TestIngresso::Riposa(const QString& nome, const QString& x) {
  auto* box = Cerca<QLineEdit>(*form_, nome);
  if (!box) return QStringLiteral("no box");
  bool ok = true;
  const QPoint punto(x.isEmpty() ? box->width() / 2 : x.toInt(&ok), box->height() / 2);
  if (!ok) return QStringLiteral("bad position");
  // From beside the point onto it, as a hand brings the pointer there.
  QTest::mouseMove(box, punto - QPoint(3, 0));
  QTest::mouseMove(box, punto);
  if (!QTest::qWaitFor([] { return Suggerimento() != nullptr; }, 5000))
    return QStringLiteral("no tooltip opened over %1").arg(nome);
  QTest::qWait(300);
  const auto* etichetta = qobject_cast<const QLabel*>(Suggerimento());
  if (!etichetta) return QStringLiteral("the tooltip closed while the pointer rested");
  if (etichetta->text() != box->toolTip())
    return QStringLiteral("the tooltip shows \"%1\"").arg(etichetta->text());
  return {};
}

QString TestIngresso::Scoperti() const {
  const QWidget* suggerimento = Suggerimento();
  if (!suggerimento) return {};
  const QRect area = suggerimento->frameGeometry();
  QList<QWidget*> controlli;
  for (QLineEdit* w : form_->findChildren<QLineEdit*>()) controlli << w;
  for (QPushButton* w : form_->findChildren<QPushButton*>()) controlli << w;
  for (const QWidget* c : controlli) {
    const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
    if (c->isVisible() && r.intersects(area))
      return QStringLiteral("the tooltip at (%1,%2) %3x%4 covers %5")
          .arg(area.x())
          .arg(area.y())
          .arg(area.width())
          .arg(area.height())
          .arg(c->objectName());
  }
  return {};
}

QString TestIngresso::Testi() const {
  QStringList testi;
  for (const Casella c : ambivolta::kOrdineAggiornamento)
    testi << ambivolta::sostegno::Nome(c) + QLatin1Char('=') +
                 Cerca<QLineEdit>(*form_, ambivolta::sostegno::Nome(c))->text();
  return testi.join(QLatin1Char(' '));
}

QTEST_MAIN(TestIngresso)
#include "tst_ingresso.moc"
