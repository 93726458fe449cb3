// The page's window without a browser: a surface of plain strings in place
// of the page, driven as the page's glue drives it.
#include <QtTest>

#include <map>
#include <string>

#include "window/web/pagina.h"

using ambivolta::Pagina;

namespace {

// Stands in for the page: the setters file each text, explanation, visibility or height under the
// control's name, and the tests read the maps directly. A setter creates a missing entry, while
// LeggiTesto and Visibile use at(), which throws std::out_of_range for a name that has none.
class Superficie : public ambivolta::Superficie {
 public:
  void ImpostaTesto(std::string_view nome, std::string_view testo) override {
    testi[std::string(nome)] = testo;
  }
  std::string LeggiTesto(std::string_view nome) const override {
    return testi.at(std::string(nome));
  }
  void ImpostaSpiegazione(std::string_view nome, std::string_view testo) override {
    spiegazioni[std::string(nome)] = testo;
  }
  bool Visibile(std::string_view nome) const override { return visibili.at(std::string(nome)); }
  void ImpostaVisibile(std::string_view nome, bool v) override { visibili[std::string(nome)] = v; }
  void ImpostaAltezza(std::string_view nome, int twip) override {
    altezze[std::string(nome)] = twip;
  }

  std::map<std::string, std::string> testi;
  std::map<std::string, std::string> spiegazioni;
  // Tx needs an entry from the start, hidden, because Visibile throws for a name it does not find.
  std::map<std::string, bool> visibili{{"Tx", false}};
  std::map<std::string, int> altezze;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class TstPagina : public QObject {
  Q_OBJECT
 private slots:
  // Runs before each test function and each data row, so no row sees the edits of another. The
  // comma passed here is the decimal separator found in the expected texts.
  void init() {
    s_ = std::make_unique<Superficie>();
    p_ = std::make_unique<Pagina>(*s_, ",");
    p_->Form_Load();
  }
  void avvio();
  void tasti_data();
  void tasti();
  void invio();
  void clic();

 private:
  std::unique_ptr<Superficie> s_;
  std::unique_ptr<Pagina> p_;
};

void TstPagina::avvio() {
  // With both generators at 100 and 2 and a load of 20, E3 = 100 * 20 / (1 + 20) = 95.238...,
  // shown as 95,24.
  QCOMPARE(Q(s_->testi.at("TxE3")), QStringLiteral("95,24"));
  QCOMPARE(Q(s_->testi.at("TxI1")), QStringLiteral("2,38"));
  QCOMPARE(s_->altezze.at("Tx"), 4455);
  QVERIFY(Q(s_->spiegazioni.at("Picture8"))
              .startsWith(QStringLiteral("Valore: 4,76. Corrente nel carico")));
  QVERIFY(!s_->spiegazioni.count("Picture1"));  // only the panels of display boxes
}

// What the box takes for each typed character: the desktop's filters.
void TstPagina::tasti_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<uint>("carattere");
  QTest::addColumn<QString>("esito");
  QTest::newRow("digit") << "TxR1" << uint('7') << "7";
  QTest::newRow("percent passes") << "TxR2" << uint('%') << "%";
  QTest::newRow("letter discarded") << "TxE1" << uint('a') << "";
  QTest::newRow("point discarded") << "TxE1" << uint('.') << "";
  QTest::newRow("minus in E2") << "TxE2" << uint('-') << "-";
  QTest::newRow("minus not in R3") << "TxR3" << uint('-') << "";
  QTest::newRow("Backspace") << "TxR3" << 8u << "\b";
  QTest::newRow("Enter types nothing") << "TxE1" << 13u << "";
  // 0xFF15 is 65301, which reads as -235 in a signed 16-bit number; the emoji's code in the next
  // row does not fit in 16 bits at all. Both must give no text.
  QTest::newRow("fullwidth digit (negative code)") << "TxE1" << 0xFF15u << "";
  QTest::newRow("emoji") << "TxE1" << 0x1F600u << "";
  QTest::newRow("display box has no handler") << "TxE3" << uint('5') << "";
  QTest::newRow("panel has no handler") << "Picture1" << uint('5') << "";
}

void TstPagina::tasti() {
  QFETCH(QString, casella);
  QFETCH(uint, carattere);
  QFETCH(QString, esito);
  const std::string nome = casella.toStdString();
  QCOMPARE(Q(p_->Tasto(nome, char32_t{carattere})), esito);
}

// The box's text is read after every edit, Calcola runs on Enter only.
void TstPagina::invio() {
  // Writing to testi plays the user's edit: the text changes first, then Cambio makes the page
  // read it. A typed 0 is held as 0.1.
  s_->testi["TxR3"] = "0";
  p_->Cambio("TxR3");
  QCOMPARE(p_->Stato().R3, 0.1);
  // Tasto returns the text to insert; the test does the insertion itself, which gives "05".
  QCOMPARE(Q(p_->Tasto("TxR3", U'5')), QStringLiteral("5"));
  s_->testi["TxR3"] = "05";
  p_->Cambio("TxR3");
  QCOMPARE(p_->Stato().R3, 5.0);
  QCOMPARE(Q(s_->testi.at("TxE3")), QStringLiteral("95,24"));
  // Enter returns no text but recalculates: "05" is rewritten as "5" and E3 becomes 100 * 5 / (1 +
  // 5) = 83,33.
  QCOMPARE(Q(p_->Tasto("TxR3", U'\r')), QString());
  QCOMPARE(Q(s_->testi.at("TxR3")), QStringLiteral("5"));
  QCOMPARE(Q(s_->testi.at("TxE3")), QStringLiteral("83,33"));
}

void TstPagina::clic() {
  QVERIFY(p_->Clic("BtE1p"));
  QCOMPARE(Q(s_->testi.at("TxE1")), QStringLiteral("100,1"));
  QVERIFY(p_->Clic("Bt"));
  QCOMPARE(s_->visibili.at("Tx"), true);
  QVERIFY(p_->Clic("Bt"));
  QCOMPARE(s_->visibili.at("Tx"), false);
  // The result tells whether the name was handled as a click; a box and a label give false.
  QVERIFY(!p_->Clic("TxE1"));
  QVERIFY(!p_->Clic("Label2"));
}

QTEST_APPLESS_MAIN(TstPagina)
#include "tst_pagina.moc"
