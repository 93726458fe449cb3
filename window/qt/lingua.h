#pragma once

// The window's language. At start-up InstallaLingua picks the catalogue of
// the system's user-interface languages (built into the program from
// translations/) and gives it to Qt; from then on LinguaQt looks every text
// up in it, for the window's description and for the explanations the
// model composes.

#include <memory>

#include <QString>
#include <QStringList>

#include "model/lingua.h"

class QCoreApplication;
class QTranslator;

namespace ambivolta {

// The texts through Qt's installed translators (QCoreApplication::translate);
// Italian where none has the text.
const Lingua& LinguaQt() noexcept;

// The texts of one catalogue, apart from the language installed in the
// application: a document made in another language than the program's
// (the test maker's sheets). "" is Italian, the texts as they stand.
class LinguaDi : public Lingua {
 public:
  explicit LinguaDi(const QString& lingua);
  ~LinguaDi() override;
  LinguaDi(const LinguaDi&) = delete;
  LinguaDi& operator=(const LinguaDi&) = delete;

  // False when the program has no catalogue of that language: every text
  // is then Italian.
  bool Caricata() const noexcept { return caricata_; }
  std::string Traduci(std::string_view contesto, std::string_view testo) const override;

 private:
  std::unique_ptr<QTranslator> traduttore_;
  bool caricata_ = false;
};

// A text of the window's description, in the window's language.
QString Tradotto(std::string_view testo);

// The languages the program has a catalogue for, by their codes ("de",
// "en"), besides Italian, its own.
QStringList LingueDisponibili();

// The language for the given user-interface languages, most preferred first
// ("en-US", "de", "it_IT"...): the first that is Italian or has a catalogue,
// exactly ("pt-BR") or by its language alone ("en" for "en-GB"). "" for
// Italian, also when none matches.
QString ScegliLingua(const QStringList& preferite, const QStringList& disponibili);

// Loads the catalogue of that language (none for "") into the application,
// in place of one loaded before, and Qt's own for its texts (Italian for
// ""), when the system has it. False when the program has no such
// catalogue.
bool InstallaLingua(QCoreApplication& app, const QString& lingua);

// The code of the language installed last ("" for Italian).
QString LinguaInstallata();

// The language for QLocale::system().uiLanguages(), which follow LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, installed; its code ("" for Italian).
QString InstallaLinguaDiSistema(QCoreApplication& app);

}  // namespace ambivolta
