#pragma once

// The catalogues of translations/ as the tests read them, straight from the
// .ts files (Qt Linguist's XML), apart from the program's own look-up: what
// each Italian text should read as in each language.

#include <QHash>
#include <QString>
#include <QStringList>

#include "model/lingua.h"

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

// A Lingua over a catalogue read here, apart from the program's look-up:
// what the texts that a program composes should read as.
class LinguaDelCatalogo : public Lingua {
 public:
  explicit LinguaDelCatalogo(Catalogo catalogo) : catalogo_(std::move(catalogo)) {}
  std::string Traduci(std::string_view contesto, std::string_view testo) const override {
    return catalogo_
        .Traduci(QString::fromUtf8(contesto.data(), static_cast<qsizetype>(contesto.size())),
                 QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())))
        .toStdString();
  }

 private:
  Catalogo catalogo_;
};

// Every catalogue of translations/, by the file name's order.
QList<Catalogo> Cataloghi();

// The catalogue of that language; an empty one (Italian) for "".
Catalogo CatalogoDi(const QString& codice);

}  // namespace ambivolta::sostegno
