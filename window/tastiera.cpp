/*
 * Filters a line edit's key presses: CodiceTasto turns each into a code, the handler may change
 * it, and the filter's result decides whether the box still receives the event.
 */
#include "window/tastiera.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ambivolta {

std::optional<std::int16_t> CodiceTasto(const QKeyEvent& evento) {
  const int tasto = evento.key();
  if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) return std::int16_t{13};
  if (tasto == Qt::Key_Backspace) return std::int16_t{8};
  const auto mod = evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mod != Qt::NoModifier) return std::nullopt;
  const QString testo = evento.text();
  // Passes over keys without text and surrogate pairs, which take two units.
  if (testo.size() != 1) return std::nullopt;
  const QChar c = testo.at(0);
  if (c.category() == QChar::Other_Control) return std::nullopt;
  // Units above 0x7FFF turn negative: 65297 becomes -239, and the cast to char16_t in eventFilter
  // restores it.
  return static_cast<std::int16_t>(c.unicode());
}

TastiPremuti::TastiPremuti(QLineEdit* casella, Gestore gestore)
    : QObject(casella), casella_(casella), gestore_(std::move(gestore)) {
  casella_->installEventFilter(this);
}

bool TastiPremuti::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto != casella_ || evento->type() != QEvent::KeyPress) return false;
  auto* tasto = static_cast<QKeyEvent*>(evento);
  const auto codice = CodiceTasto(*tasto);
  if (!codice) return false;
  std::int16_t KeyAscii = *codice;
  gestore_(KeyAscii);
  if (KeyAscii == 0) return true;
  // Unchanged, the event goes on to the box, which does its own typing or deleting.
  if (KeyAscii == *codice) return false;
  // The handler put another character in place of the typed one.
  casella_->insert(QString(QChar(static_cast<char16_t>(KeyAscii))));
  return true;
}

}  // namespace ambivolta
