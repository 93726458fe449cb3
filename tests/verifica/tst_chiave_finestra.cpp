// The key against the window itself: each variant's five values pasted into
// Ambivolta's input boxes, Enter, and the four display boxes must show the
// key's E3, I1, I2 and I3, with the locale's separator, for every variant.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "sostegno/collaudo.h"
#include "sostegno/prova_verifica.h"
#include "verifica/documento.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

Q_DECLARE_METATYPE(std::uint64_t)

class TstChiaveFinestra : public QObject {
  Q_OBJECT
 private slots:
  void risultati_data();
  void risultati();
};

void TstChiaveFinestra::risultati_data() {
  QTest::addColumn<std::uint64_t>("seme");
  QTest::addColumn<bool>("controcorrente");
  QTest::newRow("seme 2027") << std::uint64_t{2027} << true;
  QTest::newRow("seme 8, concordi") << std::uint64_t{8} << false;
}

void TstChiaveFinestra::risultati() {
  QFETCH(std::uint64_t, seme);
  QFETCH(bool, controcorrente);
  sostegno::Collaudo collaudo;
  QVERIFY(collaudo.Pronta());
  const auto prova =
      sostegno::PreparaVerifica(sostegno::RichiestaVerifica(seme, 26, controcorrente), collaudo.Form().Separatore());
  QVERIFY2(prova, prova.errore.c_str());
  const Documento& d = prova.valore->documento;
  for (std::size_t i = 0; i < d.fogli.size(); ++i) {
    const Foglio& foglio = d.fogli[i];
    // The sheet's five boxes, pasted into the window's as a teacher would
    // copy them: select all, paste.
    for (std::size_t j = 0; j < kOrdineAggiornamento.size(); ++j) {
      const Casella c = kOrdineAggiornamento[j];
      if (!Ingresso(c)) continue;
      QLineEdit* box = collaudo.Casella(c);
      box->setFocus();
      QGuiApplication::clipboard()->setText(QString::fromStdString(foglio.caselle[j]));
      box->selectAll();
      box->paste();
    }
    QTest::keyClick(collaudo.Casella(Casella::TxR3), Qt::Key_Return);
    // The last number of the key's steps 4 to 7: I3, E3, I1, I2.
    const SoluzioneFila& k = d.chiave.file[i];
    for (const std::string& p : k.passi) {
      const QString passo = QString::fromStdString(p);
      const QString simbolo = passo.left(2);
      Casella c;
      if (simbolo == QLatin1String("E3")) c = Casella::TxE3;
      else if (simbolo == QLatin1String("I1")) c = Casella::TxI1;
      else if (simbolo == QLatin1String("I2")) c = Casella::TxI2;
      else if (simbolo == QLatin1String("I3")) c = Casella::TxI3;
      else continue;
      const QString chiave = passo.section(QStringLiteral(" = "), -1).section(' ', 0, 0);
      QVERIFY2(collaudo.Casella(c)->text() == chiave,
               qPrintable(QString::fromStdString(foglio.fila) + ": the window shows " +
                          collaudo.Casella(c)->text() + ", the key " + passo));
    }
  }
}

QTEST_MAIN(TstChiaveFinestra)
#include "tst_chiave_finestra.moc"
