// A text put together in a language: the markers filled in wherever the
// translation has put them, and an explanation composed piece by piece
// from a catalogue, its symbols, formula and numbers untouched.
#include <QtTest>

#include <limits>
#include <map>
#include <utility>

#include "model/calcola.h"
#include "model/lingua.h"
#include "model/spiegazione.h"

using namespace ambivolta;

namespace {

// A language from a small table: (context, Italian) -> translation.
class LinguaFinta : public Lingua {
 public:
  explicit LinguaFinta(std::map<std::pair<std::string, std::string>, std::string> testi)
      : testi_(std::move(testi)) {}
  std::string Traduci(std::string_view contesto, std::string_view testo) const override {
    const auto t = testi_.find({std::string(contesto), std::string(testo)});
    return t == testi_.end() ? std::string(testo) : t->second;
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> testi_;
};

}  // namespace

class TstLingua : public QObject {
  Q_OBJECT
 private slots:
  void componi_data();
  void componi();
  void spiegazioneTradotta();
  void italianoComeSta();
};

void TstLingua::componi_data() {
  QTest::addColumn<QString>("modello");
  QTest::addColumn<QString>("testo");
  QTest::newRow("in order") << "Value: %1. %2" << "Value: 4.76. Current";
  QTest::newRow("moved by the translation") << "%2 (%1)" << "Current (4.76)";
  QTest::newRow("one marker twice") << "%1 = %1" << "4.76 = 4.76";
  QTest::newRow("a marker at the very end") << "E3 %2" << "E3 Current";
  QTest::newRow("a percent sign alone") << "100 % of %1" << "100 % of 4.76";
  QTest::newRow("a percent sign last") << "%1 %" << "4.76 %";
  QTest::newRow("the step markers stay for Riempi") << "%p and %f, %1" << "%p and %f, 4.76";
  QTest::newRow("a marker beyond the values stays") << "%1 %3" << "4.76 %3";
  QTest::newRow("zero is no marker") << "%0%1" << "%04.76";
}

void TstLingua::componi() {
  QFETCH(QString, modello);
  QFETCH(QString, testo);
  QCOMPARE(QString::fromStdString(Componi(modello.toStdString(), {"4.76", "Current"})), testo);
}

// Every piece through the language; the symbol, the formula and the
// numbers as they are, the separator the one given.
void TstLingua::spiegazioneTradotta() {
  const LinguaFinta inglese({
      {{"Spiegazione", "corrente nel carico"}, "current in the load"},
      {{"Spiegazione", "Valore non arrotondato: %1"}, "%1, unrounded"},
      {{"Spiegazione", "forza elettromotrice del generatore 1"}, "emf of generator 1"},
      {{"Spiegazione",
        "Il valore \u00E8 oltre ci\u00F2 che la casella pu\u00F2 mostrare (da %1 a %2): la "
        "casella mostra \"%3\"."},
       "Beyond %1 ... %2: \"%3\"."},
      {{"Spiegazione", "infinito"}, "infinity"},
  });
  Circuito c;
  ImpostaValoriIniziali(c);
  const Soluzione s = Calcola(c, ",", [](const Scrittura&) {});
  QCOMPARE(QString::fromStdString(Spiegazione(Casella::TxI3, c, s, ",", inglese)),
           QStringLiteral("I3: current in the load\n4,76190476190476, unrounded\n"
                          "I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4,76190476190476"));
  c.E1 = 21474837;
  QCOMPARE(QString::fromStdString(Spiegazione(Casella::TxE1, c, s, ".", inglese)),
           QStringLiteral("E1: emf of generator 1\n21474837, unrounded\n"
                          "Beyond -21474836.48 ... 21474836.47: \"OL\"."));
  QCOMPARE(QString::fromStdString(
               TestoEsteso(-std::numeric_limits<double>::infinity(), ".", inglese)),
           QStringLiteral("-infinity"));
}

// Italian, the program's own language, takes each text as it stands.
void TstLingua::italianoComeSta() {
  QCOMPARE(QString::fromStdString(Italiano().Traduci(kContestoForm, "Aumenta E1")),
           QStringLiteral("Aumenta E1"));
  Circuito c;
  ImpostaValoriIniziali(c);
  const Soluzione s = Calcola(c, ",", [](const Scrittura&) {});
  QCOMPARE(Spiegazione(Casella::TxE3, c, s, ",", Italiano()), Spiegazione(Casella::TxE3, c, s, ","));
}

QTEST_APPLESS_MAIN(TstLingua)
#include "tst_lingua.moc"
