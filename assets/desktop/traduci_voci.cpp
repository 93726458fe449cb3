// Adds the translations of translations/ to the desktop entry and to the
// AppStream metainfo, at build time. Their Italian texts, the ones marked
// [it] in the desktop entry and xml:lang="it" in the metainfo, are the
// sources of the catalogues' context "Desktop"; after each one this writes
// the same key or element once for every language, from its catalogue.
//
//   traduci_voci desktop|metainfo IN OUT QM...   (QM: ambivolta_<code>.qm)
//
// Fails when a catalogue lacks one of the texts.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QTranslator>

namespace {

struct Lingua {
  QString codice;
  QTranslator* catalogo;
};

// One line of white space for what the metainfo spreads over several.
QString Semplice(const QString& testo) { return testo.simplified(); }

bool Traduci(const QString& testo, const Lingua& l, QString& esito) {
  esito = l.catalogo->translate("Desktop", testo.toUtf8().constData());
  if (esito.isEmpty()) {
    std::fprintf(stderr, "traduci_voci: ambivolta_%s lacks \"%s\" (context Desktop)\n",
                 qPrintable(l.codice), qPrintable(testo));
    return false;
  }
  return true;
}

QString Xml(QString t) { return t.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 4 || (a[1] != "desktop" && a[1] != "metainfo")) {
    std::fprintf(stderr, "usage: traduci_voci desktop|metainfo IN OUT QM...\n");
    return 2;
  }
  QList<Lingua> lingue;
  for (int i = 4; i < a.size(); ++i) {
    auto* t = new QTranslator(&app);
    if (!t->load(a[i])) {
      std::fprintf(stderr, "traduci_voci: cannot read %s\n", qPrintable(a[i]));
      return 1;
    }
    lingue.append({QFileInfo(a[i]).completeBaseName().mid(QStringLiteral("ambivolta_").size()), t});
  }
  QFile ingresso(a[2]);
  if (!ingresso.open(QIODevice::ReadOnly)) return 1;
  const QString testo = QString::fromUtf8(ingresso.readAll());
  QString uscita;
  bool ok = true;

  if (a[1] == "desktop") {
    static const QRegularExpression voce(QStringLiteral("^([A-Za-z0-9-]+)\\[it\\]=(.*)$"));
    for (const QString& riga : testo.split('\n')) {
      uscita += riga + '\n';
      const QRegularExpressionMatch m = voce.match(riga);
      if (!m.hasMatch()) continue;
      for (const Lingua& l : lingue) {
        QString t;
        ok = Traduci(m.captured(2), l, t) && ok;
        uscita += m.captured(1) + '[' + l.codice + "]=" + t + '\n';
      }
    }
    uscita.chop(1);
  } else {
    // <summary xml:lang="it">...</summary>, <p xml:lang="it">...</p>, on
    // one line or more, each followed by its translations at its indent.
    static const QRegularExpression elemento(
        QStringLiteral("([ \\t]*)<([a-z]+) xml:lang=\"it\">([^<]*)</\\2>\\n"));
    qsizetype da = 0;
    for (QRegularExpressionMatchIterator it = elemento.globalMatch(testo); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      uscita += testo.mid(da, m.capturedEnd() - da);
      da = m.capturedEnd();
      for (const Lingua& l : lingue) {
        QString t;
        ok = Traduci(Semplice(m.captured(3)), l, t) && ok;
        uscita += m.captured(1) + '<' + m.captured(2) + " xml:lang=\"" + l.codice + "\">" + Xml(t) +
                  "</" + m.captured(2) + ">\n";
      }
    }
    uscita += testo.mid(da);
  }
  if (!ok) return 1;
  QFile file(a[3]);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  file.write(uscita.toUtf8());
  return 0;
}
