/*
 * Reads Qt Linguist files into look-up tables and lists what is still untranslated. Cataloghi
 * finds the files and hands each to Leggi, which walks the XML once and uses Testo to collect the
 * text of an element. Context and source text are remembered as they pass, because a translation
 * element names neither. Nothing is cached: CatalogoDi reads the files again on each call.
 */
#include "sostegno/catalogo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace ambivolta::sostegno {

namespace {

// The text of the element the reader stands on, <byte value="xd"/> (a CR)
// included; the reader ends on its end tag.
QString Testo(QXmlStreamReader& xml) {
  QString testo;
  // The end tag of a byte element does not stop the loop, so text on both sides of it is joined.
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
    if (xml.isCharacters()) testo += xml.text();
    if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
      const QString v = xml.attributes().value(QLatin1String("value")).toString();
      bool ok = false;
      // "xd" is read as hexadecimal and "13" as decimal; both give a carriage return.
      const uint codice = v.startsWith(QLatin1Char('x')) ? v.mid(1).toUInt(&ok, 16) : v.toUInt(&ok);
      if (ok) testo += QChar(codice);
    }
    // After an XML error no end tag would come, and the loop would never finish.
    if (xml.atEnd()) break;
  }
  return testo;
}

Catalogo Leggi(const QString& file) {
  Catalogo c;
  // "ambivolta_en" without its first ten characters leaves "en".
  c.codice = QFileInfo(file).completeBaseName().mid(QStringLiteral("ambivolta_").size());
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return c;
  QXmlStreamReader xml(&f);
  QString contesto;
  QString sorgente;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto nome = xml.name();
    if (nome == QLatin1String("name")) {
      contesto = Testo(xml);
    } else if (nome == QLatin1String("source")) {
      sorgente = Testo(xml);
    } else if (nome == QLatin1String("translation")) {
      // The attribute has to be read before Testo moves the reader past the start tag.
      const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
      const QString traduzione = Testo(xml);
      if (tipo == QLatin1String("vanished") || tipo == QLatin1String("obsolete")) continue;
      if (tipo == QLatin1String("unfinished") || traduzione.isEmpty())
        c.incompiute << contesto + QStringLiteral(": ") + sorgente;
      else
        c.contesti[contesto][sorgente] = traduzione;
    }
  }
  // A file that breaks off keeps what was read so far, and the error becomes one more entry in the
  // list.
  if (xml.hasError()) c.incompiute << QStringLiteral("XML: ") + xml.errorString();
  return c;
}

}  // namespace

QString Catalogo::Traduci(const QString& contesto, const QString& testo) const {
  // A missing context yields an empty inner table, so both kinds of miss fall back to testo.
  return contesti.value(contesto).value(testo, testo);
}

QList<Catalogo> Cataloghi() {
  QList<Catalogo> cataloghi;
  const QDir cartella(QStringLiteral(AMBIVOLTA_TRADUZIONI));
  for (const QString& f :
       cartella.entryList({QStringLiteral("ambivolta_*.ts")}, QDir::Files, QDir::Name))
    cataloghi << Leggi(cartella.filePath(f));
  return cataloghi;
}

Catalogo CatalogoDi(const QString& codice) {
  for (const Catalogo& c : Cataloghi())
    if (c.codice == codice) return c;
  return {};
}

}  // namespace ambivolta::sostegno
