#pragma once

// The catalogues of translations/ as the tests read them, straight from the
// .ts files (Qt Linguist's XML), apart from the program's own look-up: what
// each Italian text should read as in each language.

#include <QHash>
#include <QString>
#include <QStringList>

namespace ambivolta::sostegno {

struct Catalogo {
  QString codice;  // "en", from the file's name ambivolta_en.ts
  // Context -> Italian text -> translation; finished ones only.
  QHash<QString, QHash<QString, QString>> contesti;
  // Texts lupdate left unfinished or untranslated, "context: text".
  QStringList incompiute;

  // The translation, or the Italian text itself when the catalogue has none
  // (a symbol, a formula, a number).
  QString Traduci(const QString& contesto, const QString& testo) const;
};

// Every catalogue of translations/, by the file name's order.
QList<Catalogo> Cataloghi();

// The catalogue of that language; an empty one (Italian) for "".
Catalogo CatalogoDi(const QString& codice);

}  // namespace ambivolta::sostegno
