// Key presses of an input box: what reaches the handler, with which code,
// and what the box does after it. Real widgets on the offscreen platform.
#include <QtTest>

#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdint>
#include <memory>

#include "input/filtri.h"
#include "sostegno/collaudo.h"
#include "window/qt/tastiera.h"

using namespace ambivolta;

namespace {

// The window around the box; it takes every key that reaches it, so that a
// key going past the box shows.
class Contenitore : public QWidget {
 public:
  // Qt key codes, not characters, of the presses that got past the box; init() empties it before
  // each row.
  QList<int> arrivati;

 protected:
  // Qt offers a key press that a child widget ignores to its parent. Accepting it here ends that
  // journey after it has been noted.
  void keyPressEvent(QKeyEvent* e) override {
    arrivati << e->key();
    e->accept();
  }
};

// The handler under test: keeps each code and the box's text as it read it,
// then applies its rule: "" leaves the code, "E" is FiltroE, "53>55" turns
// 53 into 55.
struct Registro {
  // The code as it arrived, before the rule changes it; letti has one entry for each entry here,
  // at the same index.
  QList<int> codici;
  QStringList letti;
  QString regola;

  // KeyAscii is a reference, and what is left in it is the answer to the box. Code and text are
  // therefore recorded first, before the rule can overwrite the code.
  void operator()(const QLineEdit& casella, std::int16_t& KeyAscii) {
    codici << KeyAscii;
    letti << casella.text();
    if (regola == "E") {
      KeyAscii = FiltroE(KeyAscii);
    } else if (const QStringList p = regola.split('>'); p.size() == 2 && p[0].toInt() == KeyAscii) {
      KeyAscii = static_cast<std::int16_t>(p[1].toInt());
    }
  }
};

// iniziale is inserted (so that Ctrl+Z has something to undo); cursore -1
// is its end, -2 selects it all.
void Prepara(QLineEdit& casella, const QString& iniziale, int cursore) {
  // setText clears the undo history and the selection, so the insert that follows is the single
  // step that Ctrl+Z can take back, from "12" to the empty text.
  casella.setText(QString());
  casella.insert(iniziale);
  // insert has already left the cursor at the end, so -1 needs no branch of its own.
  if (cursore == -2) casella.selectAll();
  else if (cursore >= 0) casella.setCursorPosition(cursore);
}

}  // namespace

// tasti and metodoInput share one window, built once and reset by init() before each row;
// scorciatoie builds a dialog of its own for each row.
class TstTastiera : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void tasti_data();
  void tasti();
  void metodoInput_data();
  void metodoInput();
  void scorciatoie_data();
  void scorciatoie();

 private:
  // Owns the window and, through Qt's parent links, the two boxes in its layout; casella_ and
  // altra_ only point at them and must not be deleted.
  std::unique_ptr<Contenitore> finestra_;
  QLineEdit* casella_ = nullptr;
  QLineEdit* altra_ = nullptr;
  Registro registro_;
};

void TstTastiera::initTestCase() {
  finestra_ = std::make_unique<Contenitore>();
  auto* layout = new QVBoxLayout(finestra_.get());
  casella_ = new QLineEdit;
  altra_ = new QLineEdit;
  layout->addWidget(casella_);
  layout->addWidget(altra_);
  // The lambda captures this and looks registro_ up at each call, so init() can assign a fresh
  // Registro and the handler writes into that one without being installed again.
  new TastiPremuti(casella_, [this](std::int16_t& k) { registro_(*casella_, k); });
  finestra_->show();
  // Focus and key handling depend on the window being active, which comes some time after show(),
  // so the test waits for it.
  QVERIFY(QTest::qWaitForWindowActive(finestra_.get()));
  sostegno::VerificaSchermo(*finestra_);
  // What the two paste rows insert: "12" becomes "12-0,5x", with characters that FiltroE would
  // refuse, such as the comma and the x.
  QGuiApplication::clipboard()->setText("-0,5x");
}

// QTest runs this before each data row, so no row sees the codes, texts, rule or focus of the one
// before.
void TstTastiera::init() {
  registro_ = {};
  finestra_->arrivati.clear();
  // A dialog shown by scorciatoie takes the activation away from this window, so it is asked for
  // again.
  finestra_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(finestra_.get()));
  // The Tab and Backtab rows leave the focus in altra_; without this the next row would start
  // there.
  casella_->setFocus();
  QVERIFY(casella_->hasFocus());
}

void TstTastiera::tasti_data() {
  QTest::addColumn<QString>("iniziale");
  // A position from 0, or one of the two special values that Prepara knows: -1 for the end, -2 for
  // everything selected.
  QTest::addColumn<int>("cursore");
  QTest::addColumn<int>("tasto");
  QTest::addColumn<Qt::KeyboardModifiers>("mod");
  // A null text lets QTest type the key's own; any other is the layout's.
  QTest::addColumn<QString>("testo");
  // The rule given to Registro for this row; empty means that the handler only records.
  QTest::addColumn<QString>("regola");
  QTest::addColumn<QList<int>>("codici");  // empty: not reported
  QTest::addColumn<QString>("dopo");
  QTest::addColumn<bool>("fuoco");  // the focus left the box

  using L = QList<int>;
  const Qt::KeyboardModifiers no;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers alt = Qt::AltModifier;
  const Qt::KeyboardModifiers meta = Qt::MetaModifier;
  const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
  // Must stay a null string, not "": the test function tells the two apart with isNull(), and ""
  // stands for a key that types nothing.
  const QString q;  // QTest's own text
  // The rows write +Qt::Key_5 because the unary plus turns the enumerator into an int; QTest
  // requires the streamed type to match the column's type.
  auto riga = [](const char* nome) -> QTestData& { return QTest::newRow(nome); };

  // Typed characters.
  riga("5") << "12" << -1 << +Qt::Key_5 << no << q << "" << L{53} << "125" << false;
  riga("keypad 5") << "12" << -1 << +Qt::Key_5 << kp << q << "" << L{53} << "125" << false;
  riga("a") << "12" << -1 << +Qt::Key_A << no << q << "" << L{97} << "12a" << false;
  riga("blank") << "12" << -1 << +Qt::Key_Space << no << q << "" << L{32} << "12 " << false;
  riga("point") << "12" << -1 << +Qt::Key_Period << no << q << "" << L{46} << "12." << false;
  // With the cursor at 1, between 1 and 2, the 7 gives "172".
  riga("into the middle") << "12" << 1 << +Qt::Key_7 << no << q << "" << L{55} << "172" << false;
  riga("over a selection: reads the old text")
      << "100" << -2 << +Qt::Key_7 << no << q << "" << L{55} << "7" << false;
  // The code follows the typed character, not the key.
  riga("Shift+5 on a US layout: %")
      << "12" << -1 << +Qt::Key_Percent << shift << "%" << "" << L{37} << "12%" << false;
  riga("Key_5 typing %") << "12" << -1 << +Qt::Key_5 << shift << "%" << "" << L{37} << "12%"
                         << false;
  riga("Italian Shift+0: =") << "12" << -1 << +Qt::Key_Equal << shift << "=" << "" << L{61}
                             << "12=" << false;
  riga("Italian è") << "12" << -1 << +Qt::Key_Egrave << no << "è" << "" << L{232} << "12è"
                    << false;
  riga("Italian Shift+è: é") << "12" << -1 << +Qt::Key_Eacute << shift << "é" << "" << L{233}
                             << "12é" << false;
  riga("keypad separator typing a comma")
      << "12" << -1 << +Qt::Key_Comma << kp << "," << "" << L{44} << "12," << false;
  riga("AltGr+ò under X11: @, no modifier")
      << "12" << -1 << +Qt::Key_At << no << "@" << "" << L{64} << "12@" << false;
  // Here the modifiers look like a shortcut, but the printable text decides: with "@" the key is
  // typed and reported, with no text, as in the next row, it is not.
  riga("AltGr+ò under Windows: Ctrl+Alt with @")
      << "12" << -1 << +Qt::Key_At << (ctrl | alt) << "@" << "" << L{64} << "12@" << false;
  riga("Ctrl+Alt without text: not reported")
      << "12" << -1 << +Qt::Key_T << (ctrl | alt) << "" << "" << L{} << "12" << false;
  riga("Alt+5 typing 5") << "12" << -1 << +Qt::Key_5 << alt << "5" << "" << L{53} << "125"
                         << false;
  riga("Meta+5 typing 5") << "12" << -1 << +Qt::Key_5 << meta << "5" << "" << L{53}
                          << "125" << false;
  // "\b" is code 8, the same as Backspace, yet the handler must not see it: a control character
  // that comes as the text of a Ctrl combination is not typing.
  riga("Ctrl+Alt+H typing a control character")
      << "12" << -1 << +Qt::Key_H << (ctrl | alt) << "\b" << "" << L{} << "12" << false;
  riga("a key without a Qt name") << "12" << -1 << +Qt::Key_unknown << no << "ß" << "" << L{223}
                                  << "12ß" << false;
  // A key code of 0 names no key; the text alone is enough for the press to be reported and typed.
  riga("key 0") << "12" << -1 << 0 << no << "x" << "" << L{120} << "12x" << false;
  // The largest code that an int16_t holds as a positive number.
  riga("U+7FFF") << "12" << -1 << 0x7FFF << no << QString(QChar(0x7FFF)) << "" << L{32767}
                 << "12" + QString(QChar(0x7FFF)) << false;
  // From here on the 16-bit unit wraps: 0x8000 is 32768, and 32768 - 65536 = -32768. The handler
  // sees the negative number, but the box still types the character.
  riga("U+8000: negative") << "12" << -1 << 0x8000 << no << QString(QChar(0x8000)) << ""
                           << L{-32768} << "12" + QString(QChar(0x8000)) << false;
  // 0xFF15 is 65301, and 65301 - 65536 = -235.
  riga("fullwidth 5") << "12" << -1 << 0xFF15 << no << "５" << "" << L{-235} << "12５" << false;
  // A character beyond 16 bits has no code of its own, so the handler runs once with
  // kFuoriIntervallo. When it leaves that value, both halves of the pair are inserted; no half may
  // be typed alone.
  riga("emoji: two UTF-16 units, one code")
      << "12" << -1 << 0x1F600 << no << "😀" << "" << L{kFuoriIntervallo} << "12😀" << false;
  // Ctrl is held, yet the text is a character to type, so it is reported as 0x200c.
  riga("ZWNJ typed with Ctrl+Shift+2") << "12" << -1 << +Qt::Key_2 << (ctrl | shift) << "\u200c"
                                        << "" << L{0x200c} << "12\u200c" << false;
  // The handler runs once per character: 97 while the box reads "12", then 98 while it reads
  // "12a".
  riga("two characters in one key")
      << "12" << -1 << +Qt::Key_A << no << "ab" << "" << L{97, 98} << "12ab" << false;

  // Backspace and Enter.
  riga("Backspace") << "12" << -1 << +Qt::Key_Backspace << no << q << "" << L{8} << "1" << false;
  riga("Shift+Backspace") << "12" << -1 << +Qt::Key_Backspace << shift << q << "" << L{8} << "1"
                          << false;
  // The press is reported although there is nothing to delete; whether the text changes is a
  // separate matter.
  riga("Backspace at the start") << "12" << 0 << +Qt::Key_Backspace << no << q << "" << L{8}
                                 << "12" << false;
  riga("Return") << "12" << -1 << +Qt::Key_Return << no << q << "" << L{13} << "12" << false;
  riga("keypad Enter") << "12" << -1 << +Qt::Key_Enter << kp << q << "" << L{13} << "12"
                       << false;
  riga("Shift+Return") << "12" << -1 << +Qt::Key_Return << shift << q << "" << L{13} << "12"
                       << false;
  // Ctrl does not hide Enter from the handler, whereas Ctrl+Backspace, further down, is an editing
  // command of the box and goes unreported.
  riga("Ctrl+Return") << "12" << -1 << +Qt::Key_Return << ctrl << q << "" << L{13} << "12"
                      << false;

  // The box's own: focus, navigation, editing.
  riga("Tab") << "12" << -1 << +Qt::Key_Tab << no << q << "" << L{} << "12" << true;
  // The focus order holds just the two boxes, so going backwards from the first wraps round to the
  // second, which is where Tab leads too.
  riga("Backtab") << "12" << -1 << +Qt::Key_Backtab << shift << q << "" << L{} << "12" << true;
  riga("Left") << "12" << -1 << +Qt::Key_Left << no << q << "" << L{} << "12"
                            << false;
  riga("Home") << "12" << -1 << +Qt::Key_Home << no << q << "" << L{} << "12" << false;
  // The cursor is at 0, so Delete removes the 1. The text changes without the handler being asked,
  // as with the pastes below.
  riga("Delete") << "12" << 0 << +Qt::Key_Delete << no << q << "" << L{} << "2" << false;
  riga("Escape") << "12" << -1 << +Qt::Key_Escape << no << q << "" << L{} << "12" << false;
  riga("F1") << "12" << -1 << +Qt::Key_F1 << no << q << "" << L{} << "12" << false;
  riga("Shift alone") << "12" << -1 << +Qt::Key_Shift << shift << q << "" << L{} << "12"
                      << false;
  riga("dead acute alone") << "12" << -1 << +Qt::Key_Dead_Acute << no << "" << "" << L{} << "12"
                           << false;
  // The keypad modifier makes the difference from the plain Ctrl+5 of the next row, which types
  // nothing and is not reported.
  riga("Ctrl+keypad 5 types, as in QLineEdit")
      << "12" << -1 << +Qt::Key_5 << (ctrl | kp) << "5" << "" << L{53} << "125" << false;
  riga("Ctrl+5") << "12" << -1 << +Qt::Key_5 << ctrl << q << "" << L{} << "12" << false;
  riga("Ctrl+H typing a control character")
      << "12" << -1 << +Qt::Key_H << ctrl << "\b" << "" << L{} << "12" << false;
  riga("Ctrl+Backspace: a word") << "12 34" << -1 << +Qt::Key_Backspace << ctrl << q << ""
                                 << L{} << "12 " << false;
  riga("Ctrl+A") << "12" << -1 << +Qt::Key_A << ctrl << q << "" << L{} << "12" << false;
  // Takes back the single insert made by Prepara, which leaves the box empty.
  riga("Ctrl+Z") << "12" << -1 << +Qt::Key_Z << ctrl << q << "" << L{} << "" << false;
  riga("Ctrl+V pastes unfiltered") << "12" << -1 << +Qt::Key_V << ctrl << q << "" << L{}
                                   << "12-0,5x" << false;
  riga("Shift+Insert pastes unfiltered") << "12" << -1 << +Qt::Key_Insert << shift << q << ""
                                         << L{} << "12-0,5x" << false;

  // What the handler leaves decides.
  riga("5 replaced by 7") << "12" << -1 << +Qt::Key_5 << no << q << "53>55" << L{53} << "127"
                          << false;
  // The replacement is typed as a character by its code: 233 is é.
  riga("5 replaced by é") << "12" << -1 << +Qt::Key_5 << no << q << "53>233" << L{53} << "12é"
                          << false;
  riga("a discarded") << "12" << -1 << +Qt::Key_A << no << q << "97>0" << L{97} << "12" << false;
  // A replacement by 8 acts like the key itself: the 2 before the cursor goes, and no x appears.
  riga("x replaced by Backspace") << "12" << -1 << +Qt::Key_X << no << q << "120>8" << L{120}
                                  << "1" << false;
  riga("5 replaced by Enter: nothing typed")
      << "12" << -1 << +Qt::Key_5 << no << q << "53>13" << L{53} << "12" << false;
  riga("Backspace discarded") << "12" << -1 << +Qt::Key_Backspace << no << q << "8>0" << L{8}
                              << "12" << false;
  riga("Enter discarded") << "12" << -1 << +Qt::Key_Return << no << q << "13>0" << L{13} << "12"
                          << false;
  // -3 is the value that kFuoriIntervallo has here; turning it into 0 drops both halves of the
  // emoji.
  riga("emoji discarded") << "12" << -1 << 0x1F600 << no << "😀" << "-3>0" << L{-3} << "12"
                          << false;
  riga("FiltroE: - passes") << "12" << -1 << +Qt::Key_Minus << no << q << "E" << L{45} << "12-"
                            << false;
  // Both letters are offered although the first was refused: a 0 discards one character, not the
  // rest of the key's text.
  riga("FiltroE: ab, both discarded") << "12" << -1 << +Qt::Key_A << no << "ab" << "E"
                                      << L{97, 98} << "12" << false;
}

void TstTastiera::tasti() {
  QFETCH(QString, iniziale);
  QFETCH(int, cursore);
  QFETCH(int, tasto);
  QFETCH(Qt::KeyboardModifiers, mod);
  QFETCH(QString, testo);
  QFETCH(QString, regola);
  QFETCH(QList<int>, codici);
  QFETCH(QString, dopo);
  QFETCH(bool, fuoco);

  Prepara(*casella_, iniziale, cursore);
  registro_.regola = regola;
  const auto key = static_cast<Qt::Key>(tasto);
  // keyClick lets QTest work out the text from the key; sendKeyEvent passes the row's text as
  // given, even when it is empty or does not belong to the key.
  if (testo.isNull()) QTest::keyClick(casella_, key, mod);
  else QTest::sendKeyEvent(QTest::Click, casella_, key, testo, mod);

  QCOMPARE(registro_.codici, codici);
  QCOMPARE(casella_->text(), dopo);
  // altra_ is the only other widget that takes the focus, so its having it tells whether the key
  // moved on.
  QCOMPARE(altra_->hasFocus(), fuoco);
  if (!codici.isEmpty()) {
    // Each read the text as it stood, the characters before it in place.
    QString letto = iniziale;
    // For "ab" the expected texts are "12", then "12a". The text grows only without a rule, so a
    // row with several codes and a rule fits only if the rule discards all but the last. Appending
    // also assumes the cursor at the end and one UTF-16 unit per code.
    for (qsizetype i = 0; i < codici.size(); ++i) {
      QCOMPARE(registro_.letti.value(i), letto);
      if (codici.size() > 1 && regola.isEmpty()) letto += testo[i];
    }
    // A reported key ends at the box (its modifier keys alone may not).
    QVERIFY(!finestra_->arrivati.contains(tasto));
  }
}

void TstTastiera::metodoInput_data() {
  QTest::addColumn<QString>("iniziale");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QString>("preedit");
  // Counted from the cursor: -1 with length 1 replaces the one character before it.
  QTest::addColumn<int>("inizioSostituzione");
  QTest::addColumn<int>("lunghezzaSostituzione");
  QTest::addColumn<QString>("regola");
  QTest::addColumn<QList<int>>("codici");
  // One text per code, in order: what the box held when the handler was called for it.
  QTest::addColumn<QStringList>("letti");
  QTest::addColumn<QString>("dopo");

  using L = QList<int>;
  using S = QStringList;
  QTest::newRow("é5, each read after the one before")
      << "12" << "é5" << "" << 0 << 0 << "" << L{233, 53} << S{"12", "12é"} << "12é5";
  // The é is refused, so the 5 still reads "12" rather than "12é".
  QTest::newRow("é5 through FiltroE: only 5 inserted")
      << "12" << "é5" << "" << 0 << 0 << "E" << L{233, 53} << S{"12", "12"} << "125";
  QTest::newRow("dead key and e composed, FiltroE")
      << "12" << "é" << "" << 0 << 0 << "E" << L{233} << S{"12"} << "12";
  QTest::newRow("emoji and 5") << "12" << "😀5" << "" << 0 << 0 << "" << L{kFuoriIntervallo, 53}
                               << S{"12", "12😀"} << "12😀5";
  QTest::newRow("emoji and 5 through FiltroE")
      << "12" << "😀5" << "" << 0 << 0 << "E" << L{-3, 53} << S{"12", "12"} << "125";
  // A tab in committed text is reported as 9, unlike a control character that comes with a key
  // press, but is not inserted even when the handler leaves it as it is.
  QTest::newRow("a control character types nothing")
      << "12" << "\t5" << "" << 0 << 0 << "" << L{9, 53} << S{"12", "12"} << "125";
  // Composition text is shown in the box but is not part of text(), which stays "12".
  QTest::newRow("composition only: not reported")
      << "12" << "" << "´" << 0 << 0 << "" << L{} << S{} << "12";
  QTest::newRow("commit with a composition left open")
      << "12" << "5" << "´" << 0 << 0 << "" << L{53} << S{"12"} << "125";
  // The 2 is removed before the handler is called, so the 7 reads "1" and the result is "17".
  QTest::newRow("commit replacing the character before: reads without it")
      << "12" << "7" << "" << -1 << 1 << "" << L{55} << S{"1"} << "17";
  // Each 7 becomes an 8 before it is inserted, so the second call already reads "128".
  QTest::newRow("7 replaced by 8 by the handler")
      << "12" << "77" << "" << 0 << 0 << "55>56" << L{55, 55} << S{"12", "128"} << "1288";
}

void TstTastiera::metodoInput() {
  QFETCH(QString, iniziale);
  QFETCH(QString, commit);
  QFETCH(QString, preedit);
  QFETCH(int, inizioSostituzione);
  QFETCH(int, lunghezzaSostituzione);
  QFETCH(QString, regola);
  QFETCH(QList<int>, codici);
  QFETCH(QStringList, letti);
  QFETCH(QString, dopo);

  Prepara(*casella_, iniziale, -1);
  registro_.regola = regola;
  // Sent straight to the box, with no input method involved. sendEvent returns after the event has
  // been handled, so the comparisons can follow at once.
  QInputMethodEvent evento(preedit, {});
  evento.setCommitString(commit, inizioSostituzione, lunghezzaSostituzione);
  QCoreApplication::sendEvent(casella_, &evento);
  QCOMPARE(registro_.codici, codici);
  QCOMPARE(registro_.letti, letti);
  QCOMPARE(casella_->text(), dopo);
}

// A dialog with a default button and a shortcut: with the handler on the
// box, Enter is the box's alone; a key that is the shortcut's stays so.
void TstTastiera::scorciatoie_data() {
  // Whether TastiPremuti is installed on the box; false gives plain Qt behaviour for comparison.
  QTest::addColumn<bool>("gestito");
  QTest::addColumn<QKeySequence>("sequenza");  // of the shortcut
  QTest::addColumn<int>("tasto");
  QTest::addColumn<Qt::KeyboardModifiers>("mod");
  QTest::addColumn<QList<int>>("codici");
  QTest::addColumn<int>("returnPressed");
  QTest::addColumn<int>("clic");
  QTest::addColumn<int>("scorciatoie");

  using L = QList<int>;
  const Qt::KeyboardModifiers no;
  // A shortcut with an empty sequence matches no key, so the dialog can always have one.
  const QKeySequence nessuna;
  const QKeySequence invio(Qt::Key_Return);
  QTest::newRow("Return, default button")
      << true << nessuna << +Qt::Key_Return << no << L{13} << 1 << 0 << 0;
  QTest::newRow("keypad Enter, default button")
      << true << nessuna << +Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << L{13}
      << 1 << 0 << 0;
  QTest::newRow("Return, shortcut on Return")
      << true << invio << +Qt::Key_Return << no << L{13} << 1 << 0 << 0;
  // The shortcut fires once, and neither the handler nor the box gets the press.
  QTest::newRow("Alt+S, shortcut on Alt+S: the shortcut's")
      << true << QKeySequence(Qt::ALT | Qt::Key_S) << +Qt::Key_S
      << Qt::KeyboardModifiers(Qt::AltModifier) << L{} << 0 << 0 << 1;
  // The same dialogs without the handler, to show that they would take it.
  QTest::newRow("no handler: the default button takes Return")
      << false << nessuna << +Qt::Key_Return << no << L{} << 1 << 1 << 0;
  // Without the handler the shortcut comes before the box, which is why returnPressed stays at 0
  // here.
  QTest::newRow("no handler: the shortcut takes Return")
      << false << invio << +Qt::Key_Return << no << L{} << 0 << 0 << 1;
}

void TstTastiera::scorciatoie() {
  QFETCH(bool, gestito);
  QFETCH(QKeySequence, sequenza);
  QFETCH(int, tasto);
  QFETCH(Qt::KeyboardModifiers, mod);
  QFETCH(QList<int>, codici);
  QFETCH(int, returnPressed);
  QFETCH(int, clic);
  QFETCH(int, scorciatoie);

  // The dialog is the parent of the widgets and the shortcut, so they go with it when the row
  // ends.
  QDialog dialogo;
  auto* layout = new QVBoxLayout(&dialogo);
  auto* casella = new QLineEdit("12");
  auto* pulsante = new QPushButton("OK");
  layout->addWidget(casella);
  layout->addWidget(pulsante);
  pulsante->setDefault(true);
  QList<int> riportati;
  if (gestito) new TastiPremuti(casella, [&riportati](std::int16_t& k) { riportati << k; });
  auto* scorciatoia = new QShortcut(sequenza, &dialogo);
  // The spies count from their creation, so they must exist before the key is sent.
  QSignalSpy premuto(casella, &QLineEdit::returnPressed);
  QSignalSpy cliccato(pulsante, &QPushButton::clicked);
  QSignalSpy attivata(scorciatoia, &QShortcut::activated);
  dialogo.show();
  // A shortcut of the dialog matches only while its window is active; without the wait the
  // expected activations could be missed.
  QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  casella->setFocus();

  QTest::keyClick(casella, static_cast<Qt::Key>(tasto), mod);
  QCOMPARE(riportati, codici);
  QCOMPARE(premuto.size(), returnPressed);
  QCOMPARE(cliccato.size(), clic);
  QCOMPARE(attivata.size(), scorciatoie);
  // Enter and the shortcut type nothing, so the text must be the same in every row, with or
  // without the handler.
  QCOMPARE(casella->text(), QString("12"));
}

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TstTastiera)
#include "tst_tastiera.moc"
