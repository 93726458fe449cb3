#include "window/qt/lingua.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "window/qt/toolkit.h"

namespace ambivolta {

namespace {

// Where qt_add_translations puts the built catalogues: ambivolta_en.qm ...
constexpr auto kCartella = ":/i18n";
constexpr auto kPrefisso = "ambivolta_";

// The program's catalogue and Qt's own that the application holds, owned
// by the application.
QPointer<QTranslator>& Installato() {
  static QPointer<QTranslator> traduttore;
  return traduttore;
}
QPointer<QTranslator>& InstallatoQt() {
  static QPointer<QTranslator> traduttore;
  return traduttore;
}

// Qt's own texts, such as the context menus of the boxes and of Tx, in the
// language ("it" for the program's own), from Qt's catalogues where the
// system has them (Debian's qt6-translations-l10n); else Qt's English.
void InstallaQt(QCoreApplication& app, const QString& lingua) {
  delete InstallatoQt().data();
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + (lingua.isEmpty() ? QStringLiteral("it") : lingua),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt);
    InstallatoQt() = qt;
  } else {
    delete qt;
  }
}

// Each text of the installed language as looked up the first time, by
// context: a refresh composes its nine explanations from the same few
// texts again and again. Emptied when the language changes.
struct Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};
using Testi = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
std::map<std::string, Testi, std::less<>>& Memoria() {
  static std::map<std::string, Testi, std::less<>> memoria;
  return memoria;
}

class Traduttore : public Lingua {
 public:
  std::string Traduci(std::string_view contesto, std::string_view testo) const override {
    // Italian: the texts as they stand (Qt's own catalogue has none of them).
    if (!Installato()) return std::string(testo);
    auto c = Memoria().find(contesto);
    if (c == Memoria().end()) c = Memoria().emplace(std::string(contesto), Testi()).first;
    auto t = c->second.find(testo);
    if (t == c->second.end()) {
      const std::string sorgente(testo);
      t = c->second
              .emplace(sorgente,
                       QCoreApplication::translate(c->first.c_str(), sorgente.c_str()).toStdString())
              .first;
    }
    return t->second;
  }
};

}  // namespace

const Lingua& LinguaQt() noexcept {
  static const Traduttore traduttore;
  return traduttore;
}

LinguaDi::LinguaDi(const QString& lingua) {
  if (lingua.isEmpty()) {
    caricata_ = true;
    return;
  }
  traduttore_ = std::make_unique<QTranslator>();
  caricata_ = traduttore_->load(QString::fromLatin1(kPrefisso) + lingua, QString::fromLatin1(kCartella));
  if (!caricata_) traduttore_.reset();
}

LinguaDi::~LinguaDi() = default;

std::string LinguaDi::Traduci(std::string_view contesto, std::string_view testo) const {
  if (!traduttore_) return std::string(testo);
  const std::string c(contesto);
  const std::string t(testo);
  const QString tradotto = traduttore_->translate(c.c_str(), t.c_str());
  return tradotto.isEmpty() ? t : tradotto.toStdString();
}

QString Tradotto(std::string_view testo) { return Testo(LinguaQt().Traduci(kContestoForm, testo)); }

QStringList LingueDisponibili() {
  QStringList lingue;
  const QString prefisso = QString::fromLatin1(kPrefisso);
  for (const QString& f : QDir(QString::fromLatin1(kCartella)).entryList({prefisso + "*.qm"}))
    lingue << f.mid(prefisso.size()).chopped(3);
  return lingue;
}

QString ScegliLingua(const QStringList& preferite, const QStringList& disponibili) {
  for (QString p : preferite) {
    p.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString lingua = p.section(QLatin1Char('_'), 0, 0).toLower();
    if (lingua == QLatin1String("it")) return {};
    for (const QString& d : disponibili)
      if (d.compare(p, Qt::CaseInsensitive) == 0) return d;
    if (disponibili.contains(lingua)) return lingua;
  }
  return {};
}

namespace {

QString& CodiceInstallato() {
  static QString codice;
  return codice;
}

}  // namespace

QString LinguaInstallata() { return CodiceInstallato(); }

bool InstallaLingua(QCoreApplication& app, const QString& lingua) {
  CodiceInstallato() = lingua;
  QPointer<QTranslator>& installato = Installato();
  delete installato.data();  // which takes it out of the application
  Memoria().clear();
  InstallaQt(app, lingua);
  if (lingua.isEmpty()) return true;
  auto* traduttore = new QTranslator(&app);
  if (!traduttore->load(QString::fromLatin1(kPrefisso) + lingua, QString::fromLatin1(kCartella))) {
    delete traduttore;
    CodiceInstallato().clear();
    return false;
  }
  app.installTranslator(traduttore);
  installato = traduttore;
  return true;
}

QString InstallaLinguaDiSistema(QCoreApplication& app) {
  const QString lingua = ScegliLingua(QLocale::system().uiLanguages(), LingueDisponibili());
  InstallaLingua(app, lingua);
  return lingua;
}

}  // namespace ambivolta
