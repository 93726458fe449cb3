// The practice page's checking in the core: the table of circuits and
// answers in esercizi.tsv (which the page's test plays in each browser
// engine too), each row with its verdict, its typical mistake and a word of
// that mistake's message, and the worked step under a wrong box; then the
// score, the arrows' question, the table of mistakes itself, and the
// exercises of 200 seeds with their right answers and their signs turned.
#include <QtTest>

#include <array>
#include <set>
#include <string>

#include "model/testo_valore.h"
#include "sostegno/calcolatrice.h"
#include "verifica/correzione.h"
#include "verifica/generatore.h"
#include "verifica/passi.h"
#include "verifica/sbagli.h"
#include "verifica/valutazione.h"

using namespace ambivolta;
using namespace ambivolta::verifica;

namespace {

Valori FilaA(std::uint64_t seme) { return Estrai(seme, 1, true).valore->front().valori; }

// "Ie=2,09; Ve=33,52" as the seven boxes' texts.
std::array<std::string, 7> Caselle(const QString& testo) {
  std::array<std::string, 7> r{};
  for (const QString& parte : testo.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
    const qsizetype uguale = parte.indexOf(QLatin1Char('='));
    const std::size_t i = IndicePasso(parte.left(uguale).toStdString());
    if (i < r.size()) r[i] = parte.mid(uguale + 1).toStdString();
  }
  return r;
}

QString NomeVerdetto(Verdetto v) {
  switch (v) {
    case Verdetto::Vuota: return QStringLiteral("vuota");
    case Verdetto::Illeggibile: return QStringLiteral("illeggibile");
    case Verdetto::Giusta: return QStringLiteral("giusta");
    case Verdetto::Sbagliata: return QStringLiteral("sbagliata");
  }
  return {};
}

}  // namespace

class TstCorrezione : public QObject {
  Q_OBJECT
 private slots:
  void tabella_data();
  void tabella();
  void punteggioEVersi();
  void sbagli();
  void moltiSemi_data();
  void moltiSemi();
};

void TstCorrezione::tabella_data() {
  QTest::addColumn<int>("seme");
  QTest::addColumn<QString>("risposte");
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("verdetto");
  QTest::addColumn<QString>("sbaglio");
  QTest::addColumn<QString>("parola");
  QTest::addColumn<QString>("svolgimento");
  QFile f(QStringLiteral(AMBIVOLTA_ESERCIZI));
  QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), AMBIVOLTA_ESERCIZI);
  int righe = 0;
  while (!f.atEnd()) {
    const QString riga = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
    if (riga.isEmpty() || riga.startsWith(QLatin1Char('#'))) continue;
    const QStringList c = riga.split(QLatin1Char('\t'));
    QCOMPARE(c.size(), 8);
    QTest::newRow(qPrintable(c[0])) << c[1].toInt() << c[2] << c[3] << c[4] << c[5] << c[6] << c[7];
    ++righe;
  }
  QVERIFY(righe > 0);
}

void TstCorrezione::tabella() {
  QFETCH(int, seme);
  QFETCH(QString, risposte);
  QFETCH(QString, casella);
  QFETCH(QString, verdetto);
  QFETCH(QString, sbaglio);
  QFETCH(QString, parola);
  QFETCH(QString, svolgimento);
  const Correzione c =
      Correggi(FilaA(static_cast<std::uint64_t>(seme)), Caselle(risposte), {}, ",");
  // "*": every box has the row's verdict, and no mistake is named.
  if (casella == QLatin1String("*")) {
    for (const Voce& v : c.voci) {
      QCOMPARE(NomeVerdetto(v.verdetto), verdetto);
      QVERIFY(v.sbaglio == nullptr);
    }
    QCOMPARE(c.giuste, verdetto == QLatin1String("giusta") ? 7 : 0);
    return;
  }
  const std::size_t i = IndicePasso(casella.toStdString());
  QVERIFY(i < 7);
  const Voce& v = c.voci[i];
  QCOMPARE(QString::fromUtf8(v.simbolo.data(), static_cast<qsizetype>(v.simbolo.size())), casella);
  QCOMPARE(NomeVerdetto(v.verdetto), verdetto);
  const QString nome = v.sbaglio ? QString::fromUtf8(v.sbaglio->nome.data(),
                                                     static_cast<qsizetype>(v.sbaglio->nome.size()))
                                 : QString();
  QCOMPARE(nome, sbaglio);
  if (v.sbaglio) {
    // The message is its step's, and says what the row says.
    QCOMPARE(QString::fromUtf8(v.sbaglio->simbolo.data(),
                               static_cast<qsizetype>(v.sbaglio->simbolo.size())),
             casella);
    const QString messaggio = QString::fromUtf8(
        v.sbaglio->messaggio.data(), static_cast<qsizetype>(v.sbaglio->messaggio.size()));
    QVERIFY2(messaggio.contains(parola), qPrintable(messaggio));
  }
  // A worked step under a wrong box only, the one the row gives.
  QCOMPARE(v.svolgimento.empty(), v.verdetto != Verdetto::Sbagliata);
  if (!svolgimento.isEmpty()) QCOMPARE(QString::fromStdString(v.svolgimento), svolgimento);
  // Nothing else typed, nothing else checked.
  for (std::size_t j = 0; j < 7; ++j)
    if (Caselle(risposte)[j].empty())
      QCOMPARE(NomeVerdetto(c.voci[j].verdetto), QStringLiteral("vuota"));
}

void TstCorrezione::punteggioEVersi() {
  const Valori v = FilaA(6);  // 45:21:5,5:6:28, I2 against its arrow
  const std::array<std::string, 7> tutte = {"2,09",  "33,51", "2.87", "1,09",
                                            "30,52", "2,63",  "-1,57"};
  Correzione c = Correggi(v, tutte, {false, true, false}, ",");
  QCOMPARE(c.giuste, 7);
  QCOMPARE(c.controcorrenti, (std::array<bool, 3>{false, true, false}));
  QVERIFY(c.versiGiusti);
  std::array<std::string, 7> cinque = tutte;
  cinque[2] = "11,5";
  cinque[5] = "x";
  c = Correggi(v, cinque, {false, false, false}, ",");
  QCOMPARE(c.giuste, 5);
  QVERIFY(!c.versiGiusti);
  c = Correggi(v, {}, {true, true, false}, ",");
  QCOMPARE(c.giuste, 0);
  QVERIFY(!c.versiGiusti);
  // The worked step with the separator asked for.
  c = Correggi(v, {"7"}, {}, ".");
  QCOMPARE(QString::fromStdString(c.voci[0].svolgimento),
           QStringLiteral("Ie = (E1 - E2) / (R1 + R2) = (45 - 21) / (5.5 + 6) = 2.09 A"));
}

void TstCorrezione::sbagli() {
  // Every row: a name used once, a message, about a line of each of its
  // methods (or a kind, about every line), its wrong formula read there;
  // the rows of a method's lines together, in the lines' order.
  std::set<std::string_view> nomi;
  for (const Sbaglio& s : Sbagli()) {
    QVERIFY(nomi.insert(s.nome).second);
    QVERIFY(!s.messaggio.empty());
    QVERIFY(s.metodi != 0);
    QCOMPARE(s.formula.empty(), s.genere != Genere::Formula);
  }
  for (const Metodo m : kMetodi) {
    const Procedimento svolto = Svolgi(m, FilaA(6));
    std::size_t riga = 0;
    for (const Sbaglio& s : Sbagli()) {
      if ((s.metodi & Di(m)) == 0 || s.simbolo.empty()) continue;
      std::size_t i = 0;
      while (i < svolto.passi.size() && svolto.passi[i].simbolo != s.simbolo) ++i;
      QVERIFY2(i < svolto.passi.size(), s.nome.data());
      QVERIFY2(svolto.passi[i].domanda > 0, s.nome.data());
      QVERIFY2(i >= riga, s.nome.data());
      riga = i;
      if (s.genere == Genere::Formula)
        QVERIFY2(ValoreSbagliato(s, svolto, i, svolto.risultati).has_value(), s.nome.data());
    }
  }
  // A mistake that gives the right value is never named: the right answer
  // is right (seed 6's Ve cut is Ve rounded).
  const Correzione c = Correggi(FilaA(6), {"", "33,52"}, {}, ",");
  QCOMPARE(NomeVerdetto(c.voci[1].verdetto), QStringLiteral("giusta"));
}

void TstCorrezione::moltiSemi_data() {
  QTest::addColumn<int>("seme");
  for (int s = 1; s <= 200; ++s) QTest::addRow("seed %d", s) << s;
}

// For the exercise of many seeds: the window's seven answers, the
// rounded steps' seven and the calculator's (worked apart) are all right,
// with the comma and with the point; each current's answer with its sign
// turned is wrong and named as that step's sign mistake, with its step
// worked.
void TstCorrezione::moltiSemi() {
  QFETCH(int, seme);
  const Valori v = FilaA(static_cast<std::uint64_t>(seme));
  const Soluzione s = Risolvi(v.E1, v.E2, v.R1, v.R2, v.R3);
  const Soluzione a = PassiArrotondati(v);
  const sostegno::Calcolatrice calcolatrice = sostegno::ConLaCalcolatrice(v);
  for (const char* separatore : {",", "."}) {
    for (const Soluzione* giuste : {&s, &a}) {
      std::array<std::string, 7> testi{};
      for (std::size_t i = 0; i < 7; ++i)
        testi[i] = *TestoValore(ValoreDi(Passi()[i].simbolo, v, *giuste), separatore);
      QCOMPARE(Correggi(v, testi, {}, separatore).giuste, 7);
    }
    // The calculator worked apart: the exact values half up, and the
    // student who rounds every step so.
    for (const std::array<std::int32_t, 7>* k : {&calcolatrice.esatta, &calcolatrice.arrotondata}) {
      std::array<std::string, 7> testi{};
      for (std::size_t i = 0; i < 7; ++i) testi[i] = TestoCentesimi((*k)[i], separatore);
      QCOMPARE(Correggi(v, testi, {}, separatore).giuste, 7);
    }
  }
  const std::pair<std::size_t, std::string_view> correnti[] = {{0, "ie-scambiati"},
                                                               {3, "i3-contro-freccia"},
                                                               {5, "i1-contro-freccia"},
                                                               {6, "i2-contro-freccia"}};
  for (const auto& [i, nome] : correnti) {
    const std::int32_t k = *Centesimi(ValoreDi(Passi()[i].simbolo, v, s));
    std::array<std::string, 7> testi{};
    testi[i] = TestoCentesimi(-k, ",");
    const Voce voce = Correggi(v, testi, {}, ",").voci[i];
    QCOMPARE(NomeVerdetto(voce.verdetto), QStringLiteral("sbagliata"));
    QVERIFY(voce.sbaglio != nullptr);
    QCOMPARE(QString::fromUtf8(voce.sbaglio->nome.data(),
                               static_cast<qsizetype>(voce.sbaglio->nome.size())),
             QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())));
    QVERIFY(!voce.svolgimento.empty());
  }
}

QTEST_APPLESS_MAIN(TstCorrezione)
#include "tst_correzione.moc"
