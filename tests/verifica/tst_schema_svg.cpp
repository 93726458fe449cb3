// The schematic as SVG, read back with a real XML parser: well-formed, the
// form's size, the thirteen wires, nine panels with the window's pictures
// byte for byte, the nine boxes with their texts (escaped, whatever they
// hold), nothing of the step buttons, Bt and Tx.
#include <QtTest>

#include <QFile>
#include <QXmlStreamReader>

#include <array>
#include <string>

#include "model/caselle.h"
#include "verifica/schema_svg.h"
#include "window/forma.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

namespace {

struct Letto {
  QString errore;
  QXmlStreamAttributes radice;
  QMap<QString, int> elementi;              // how many of each element
  QMap<QString, QString> caselle;           // data-casella -> its text
  QMap<QString, QString> generi;            // data-casella -> data-genere
  QStringList figure;                       // the images' addresses, in order
  QStringList scritte;                      // every text element's text
};

Letto Leggi(const std::string& svg) {
  Letto l;
  QXmlStreamReader r(QByteArray::fromStdString(svg));
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    const QString nome = r.name().toString();
    if (l.elementi.isEmpty()) l.radice = r.attributes();
    ++l.elementi[nome];
    if (nome == QLatin1String("image")) l.figure << r.attributes().value("href").toString();
    if (nome == QLatin1String("text")) {
      const QString casella = r.attributes().value("data-casella").toString();
      const QString genere = r.attributes().value("data-genere").toString();
      const QString testo = r.readElementText();
      l.scritte << testo;
      if (!casella.isEmpty()) {
        l.caselle[casella] = testo;
        l.generi[casella] = genere;
      }
    }
  }
  if (r.hasError()) l.errore = r.errorString();
  return l;
}

QByteArray Png(const char* nome) {
  QFile f(QStringLiteral(AMBIVOLTA_ASSETS "/") + QLatin1String(nome) + QStringLiteral(".png"));
  if (!f.open(QIODevice::ReadOnly)) qFatal("no %s", nome);
  return f.readAll();
}

}  // namespace

class TstSchemaSvg : public QObject {
  Q_OBJECT
 private slots:
  void disegno();
  void caselle_data();
  void caselle();
};

void TstSchemaSvg::disegno() {
  const Letto l = Leggi(SchemaSvg(Valori{24, 12, 2, 4.5, 10}, ","));
  QVERIFY2(l.errore.isEmpty(), qPrintable(l.errore));
  QCOMPARE(l.radice.value("viewBox").toString(), QStringLiteral("0 0 1005 585"));
  QCOMPARE(l.radice.value("width").toString(), QStringLiteral("1005"));
  QCOMPARE(l.radice.value("class").toString(), QStringLiteral("schema"));
  QCOMPARE(l.radice.value("role").toString(), QStringLiteral("img"));
  QCOMPARE(l.radice.value("aria-label").toString(),
           QStringLiteral("Due generatori reali in parallelo su un carico: "
                          "E1 24, E2 12, R1 2, R2 4,5, R3 10"));
  QCOMPARE(l.elementi.value("line"), static_cast<int>(forma::Fili().size()));
  // The root, then one client area a panel.
  QCOMPARE(l.elementi.value("svg"), 1 + 9);
  QCOMPARE(l.elementi.value("circle"), 2);
  // The panels' pictures, in the description's order, the window's PNGs.
  QStringList attese;
  for (const forma::Controllo& c : forma::Controlli()) {
    const char* nome = c.figura == forma::Figura::Resistenza ? "resistenza"
                       : c.figura == forma::Figura::FrecciaSu ? "freccia_su"
                       : c.figura == forma::Figura::FrecciaGiu ? "freccia_giu"
                                                              : nullptr;
    if (nome) attese << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(Png(nome).toBase64());
  }
  QVERIFY(!attese.isEmpty());
  QCOMPARE(l.figure, attese);
  // The labels' captions and the nine boxes, nothing of a step button, Bt
  // or Tx.
  for (const QString& s : l.scritte) {
    QVERIFY2(s != QLatin1String("+") && s != QLatin1String("-"), qPrintable(s));
    QVERIFY2(!s.contains(QLatin1String("Ie =")), qPrintable(s));
  }
  QCOMPARE(l.caselle.size(), 9);
  QCOMPARE(l.caselle.value("TxR2"), QStringLiteral("4,5"));
  QCOMPARE(l.caselle.value("TxE3"), QString());
  QCOMPARE(l.generi.value("TxE1"), QStringLiteral("ingresso"));
  QCOMPARE(l.generi.value("TxI3"), QStringLiteral("risultato"));
}

void TstSchemaSvg::caselle_data() {
  QTest::addColumn<QString>("testo");
  QTest::newRow("a value text") << QStringLiteral("-10,71");
  QTest::newRow("markup") << QStringLiteral("<script>alert(1)</script>&amp;\"'");
  QTest::newRow("the end of CDATA") << QStringLiteral("]]>");
  QTest::newRow("blanks kept") << QStringLiteral("  2  ");
  QTest::newRow("beyond ASCII") << QStringLiteral("\u03A9 \u00B7 \U0001F50B");
}

// Whatever a box shows comes back as that text, and the accessible name
// holds it too.
void TstSchemaSvg::caselle() {
  QFETCH(QString, testo);
  std::array<std::string, 9> caselle;
  for (std::size_t i = 0; i < caselle.size(); ++i) caselle[i] = testo.toStdString();
  const Letto l = Leggi(SchemaSvg(caselle));
  QVERIFY2(l.errore.isEmpty(), qPrintable(l.errore));
  for (const Casella c : kOrdineAggiornamento)
    QCOMPARE(l.caselle.value(QString::fromUtf8(NomeCasella(c).data(), 4)), testo);
  QVERIFY(l.radice.value("aria-label").toString().endsWith(QStringLiteral("R3 ") + testo));
}

QTEST_GUILESS_MAIN(TstSchemaSvg)
#include "tst_schema_svg.moc"
