#include "window/qt/tastiera.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ambivolta {

namespace {

// Ctrl and Ctrl+Shift make a key a shortcut, as in QLineEdit.
bool Scorciatoia(Qt::KeyboardModifiers modificatori) {
  return modificatori == Qt::ControlModifier ||
         modificatori == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool HaControlli(QStringView testo) {
  for (const QChar c : testo)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// UTF-16 units of the character that starts at i: 2 for a surrogate pair.
qsizetype Unita(QStringView testo, qsizetype i) {
  return i + 1 < testo.size() && testo[i].isHighSurrogate() && testo[i + 1].isLowSurrogate() ? 2
                                                                                            : 1;
}

char32_t PuntoCodice(QStringView carattere) {
  return carattere.size() == 2 ? QChar::surrogateToUcs4(carattere[0], carattere[1])
                               : carattere[0].unicode();
}

}  // namespace

QString TestoTasto(const QKeyEvent& evento) {
  const int tasto = evento.key();
  const Qt::KeyboardModifiers modificatori = evento.modifiers();
  if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) return QStringLiteral("\r");
  if (tasto == Qt::Key_Backspace) {
    const bool semplice = !(modificatori & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    return semplice ? QStringLiteral("\b") : QString();
  }
  // Every other key with a Qt name: Tab, arrows, Delete, dead keys, F1 ...
  if (tasto >= Qt::Key_Escape && tasto != Qt::Key_unknown) return {};
  const QString testo = evento.text();
  if (testo.isEmpty() || HaControlli(testo)) return {};
  if (Scorciatoia(modificatori) && testo.front().category() != QChar::Other_Format) return {};
  return testo;
}

TastiPremuti::TastiPremuti(QLineEdit* casella, Gestore gestore)
    : QObject(casella), casella_(casella), gestore_(std::move(gestore)) {
  casella_->installEventFilter(this);
}

bool TastiPremuti::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto != casella_) return false;
  switch (evento->type()) {
    case QEvent::ShortcutOverride: {
      // Enter belongs to the box, not to a shortcut; QLineEdit claims the
      // plain keys itself but not this one. Other keys with a shortcut stay
      // the shortcut's, and then never reach the box.
      const int tasto = static_cast<QKeyEvent*>(evento)->key();
      if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
      evento->accept();
      return true;
    }
    case QEvent::KeyPress: {
      auto* tasto = static_cast<QKeyEvent*>(evento);
      const QString testo = TestoTasto(*tasto);
      if (testo.isEmpty()) return false;
      Digita(testo, tasto);
      // Accepted, so that the key goes no further: QLineEdit ignores Enter,
      // which would then reach the parent and a default button.
      tasto->accept();
      return true;
    }
    case QEvent::InputMethod: {
      auto* metodo = static_cast<QInputMethodEvent*>(evento);
      const QString testo = metodo->commitString();
      if (testo.isEmpty()) return false;
      // What the commit replaces goes first; then the characters, each read
      // with the ones before it in place; then the composition still open.
      if (metodo->replacementLength() != 0) {
        QInputMethodEvent sostituzione;
        sostituzione.setCommitString({}, metodo->replacementStart(), metodo->replacementLength());
        casella_->event(&sostituzione);
      }
      Digita(testo, nullptr);
      QInputMethodEvent resto(metodo->preeditString(), metodo->attributes());
      casella_->event(&resto);
      evento->accept();
      return true;
    }
    default:
      return false;
  }
}

void TastiPremuti::Digita(QStringView testo, QKeyEvent* tasto) {
  const bool solo = Unita(testo, 0) == testo.size();
  for (qsizetype i = 0; i < testo.size();) {
    const QStringView carattere = testo.sliced(i, Unita(testo, i));
    i += carattere.size();
    const std::int16_t codice = CodiceCarattere(PuntoCodice(carattere));
    std::int16_t KeyAscii = codice;
    gestore_(KeyAscii);
    if (KeyAscii == 0) continue;
    if (KeyAscii != codice) {
      const QChar altro(static_cast<char16_t>(KeyAscii));
      Scrivi(KeyAscii, QStringView(&altro, 1));
    } else if (tasto && solo) {
      casella_->event(tasto);
    } else {
      Scrivi(codice, carattere);
    }
  }
}

void TastiPremuti::Scrivi(std::int16_t codice, QStringView carattere) {
  if (codice == 8) {
    casella_->backspace();
  } else if ((codice >= 0 && codice < 32) || codice == 127) {
    // Enter and the other control codes type nothing into one line.
  } else {
    casella_->insert(carattere.toString());
  }
}

}  // namespace ambivolta
