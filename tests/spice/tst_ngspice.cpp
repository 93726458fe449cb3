// The seven-step solution against ngspice: a few hundred circuits solved as
// one netlist by the simulator's own modified nodal analysis, compared
// quantity by quantity and text by text. In the same netlist, for the
// other methods (model/metodi.h): each circuit again with one source set
// to zero, for superposition's partial values, and one circuit over a
// sweep of R3, for the load's power and its maximum at R3 = Re.
#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/metodi.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "sostegno/circuiti_casuali.h"

using ambivolta::Metodi;
using ambivolta::Parziale;
using ambivolta::Risolvi;
using ambivolta::RisolviMetodi;
using ambivolta::Soluzione;
using ambivolta::TestoValore;

namespace {

struct Parametri {
  std::string nome;
  double E1, E2, R1, R2, R3;
};

// What ngspice reports for one circuit, in the model's sign conventions.
struct Risultati {
  double E3, I1, I2, I3;
};

std::string Numero(double x) {
  // Shortest text that reads back as the same double; fixed, so ngspice
  // never meets an exponent or a unit suffix.
  char buf[64];
  const auto fine = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed).ptr;
  return std::string(buf, fine);
}

// The fixed set of circuits: the worked examples and the degenerate cases,
// then 200 drawn (sostegno/circuiti_casuali.h).
std::vector<Parametri> Circuiti() {
  std::vector<Parametri> v = {
      {"start values", 100, 100, 2, 2, 20},
      {"E1 one step up", 100 + 0.1, 100, 2, 2, 20},
      {"E2 = 50", 100, 50, 2, 2, 20},
      {"E1 = -100: no load current", -100, 100, 2, 2, 20},
      {"all resistances at the floor", 100, 100, 0.1, 0.1, 0.1},
      {"exact halves of a hundredth", 1, 1, 2, 2, 7},
      {"E1 at the display limit", 21474836, 100, 2, 2, 20},
      {"zero forces", 0, 0, 3, 5, 7},
      {"zero forces, floor", 0, 0, 0.1, 0.1, 0.1},
      {"E1 = 0", 0, 12.5, 0.1, 47, 1000},
      {"E2 = 0", -230, 0, 1000, 0.1, 0.1},
      {"E1 == E2, unequal R", 48.3, 48.3, 0.1, 1000, 33},
      {"E1 == E2 negative", -7.5, -7.5, 560, 0.1, 0.1},
      {"E1 == -E2, R1 == R2", 250, -250, 4.7, 4.7, 100},
      {"R1 at the floor, the rest high", 12, 9, 0.1, 1000, 1000},
      {"R3 at the floor, generators high", 12, 9, 1000, 1000, 0.1},
      {"both negative", -400, -350.5, 6.8, 2.2, 15},
  };
  ambivolta::sostegno::CircuitiCasuali estratti(20240611);
  for (int i = 0; i < 200; ++i) {
    Parametri p;
    p.E1 = estratti.Forza();
    p.E2 = estratti.Forza();
    p.R1 = estratti.Resistenza();
    p.R2 = estratti.Resistenza();
    p.R3 = estratti.Resistenza();
    p.nome = "random " + std::to_string(i) + ": E1=" + Numero(p.E1) + " E2=" + Numero(p.E2) +
             " R1=" + Numero(p.R1) + " R2=" + Numero(p.R2) + " R3=" + Numero(p.R3);
    v.push_back(p);
  }
  return v;
}

// Circuit k as an independent sub-network over the common ground, which is
// its bottom wire: each generator a source whose "+" node a<g>_k faces the
// top wire t_k through its resistor, and the load behind a 0 V ammeter va_k.
std::string Netlist(const std::vector<Parametri>& circuiti) {
  std::string n = "ambivolta cross-check\n.options reltol=1e-12 abstol=1e-18 vntol=1e-15\n";
  for (std::size_t k = 0; k < circuiti.size(); ++k) {
    const Parametri& p = circuiti[k];
    const std::string s = std::to_string(k);
    n += "v1_" + s + " a1_" + s + " 0 " + Numero(p.E1) + "\n";
    n += "r1_" + s + " a1_" + s + " t_" + s + " " + Numero(p.R1) + "\n";
    n += "v2_" + s + " a2_" + s + " 0 " + Numero(p.E2) + "\n";
    n += "r2_" + s + " a2_" + s + " t_" + s + " " + Numero(p.R2) + "\n";
    n += "va_" + s + " t_" + s + " m_" + s + " 0\n";
    n += "r3_" + s + " m_" + s + " 0 " + Numero(p.R3) + "\n";
  }
  n += ".control\nset numdgt=17\nop\n";
  for (std::size_t k = 0; k < circuiti.size(); ++k) {
    const std::string s = std::to_string(k);
    n += "print v(t_" + s + ") i(v1_" + s + ") i(v2_" + s + ") i(va_" + s + ")\n";
  }
  n += "quit\n.endc\n.end\n";
  return n;
}

// The "name = value" lines of print, by name.
std::map<std::string, double, std::less<>> Valori(const QByteArray& uscita) {
  std::map<std::string, double, std::less<>> valori;
  for (const QByteArray& riga : uscita.split('\n')) {
    const std::string_view r(riga.constData(), static_cast<std::size_t>(riga.size()));
    const auto uguale = r.find(" = ");
    if (uguale == std::string_view::npos) continue;
    const std::string_view testo = r.substr(uguale + 3);
    double x = 0;
    const auto esito = std::from_chars(testo.data(), testo.data() + testo.size(), x);
    if (esito.ec == std::errc{}) valori.emplace(std::string(r.substr(0, uguale)), x);
  }
  return valori;
}

bool VicinoAMezzo(double x) {
  const double p = x * 100;
  return std::fabs(p - std::floor(p) - 0.5) < 1e-6;
}

QString Testo(const std::optional<std::string>& t) {
  return t ? QString::fromStdString(*t) : QStringLiteral("(beyond the display limit)");
}

}  // namespace

class TstNgspice : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void grandezze_data();
  void grandezze();
  void testi_data();
  void testi();
  void sovrapposizione_data() { grandezze_data(); }
  void sovrapposizione();
  void potenzaMassima();
  void cleanupTestCase();

 private:
  std::vector<Parametri> circuiti_ = Circuiti();
  std::vector<Risultati> spice_;
  // Each circuit with E2 = 0, then with E1 = 0, in circuiti_'s order.
  std::vector<Risultati> soloE1_, soloE2_;
  // The sweep's circuit, its load from Re / 8 to 8 Re in 49 steps of a
  // ratio 2^(1/8), Re itself at the middle.
  Parametri spazzato_{"the handout's values", 24, 12, 2, 4.5, 0};
  std::vector<double> carichi_;
  std::vector<Risultati> spazzata_;
  double erroreRelativo_ = 0;  // of the value itself, nonzero values only
  double erroreMassimo_ = 0;   // of the larger of value and scale
};

void TstNgspice::initTestCase() {
  const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
  if (ngspice.isEmpty())
    QFAIL("ngspice is not on PATH: install the Debian package ngspice (scripts/setup.sh)");

  QTemporaryDir dir;
  QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
  QFile file(dir.filePath(QStringLiteral("circuiti.cir")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  std::vector<Parametri> tutti = circuiti_;
  for (Parametri p : circuiti_) {
    p.E2 = 0;
    tutti.push_back(p);
  }
  for (Parametri p : circuiti_) {
    p.E1 = 0;
    tutti.push_back(p);
  }
  const double Re = Risolvi(spazzato_.E1, spazzato_.E2, spazzato_.R1, spazzato_.R2, 1).Re;
  for (int j = -24; j <= 24; ++j) {
    Parametri p = spazzato_;
    p.R3 = Re * std::exp2(j / 8.0);
    carichi_.push_back(p.R3);
    tutti.push_back(p);
  }
  const std::string netlist = Netlist(tutti);
  file.write(netlist.data(), static_cast<qint64>(netlist.size()));
  file.close();

  QProcess sim;
  sim.setWorkingDirectory(dir.path());
  // No user's .spiceinit may change the run.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), dir.path());
  sim.setProcessEnvironment(env);
  sim.start(ngspice, {QStringLiteral("-b"), file.fileName()});
  QVERIFY2(sim.waitForFinished(120000), qPrintable(sim.errorString()));
  const QByteArray uscita = sim.readAllStandardOutput();
  QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0,
           sim.readAllStandardError().constData());

  const auto valori = Valori(uscita);
  std::vector<Risultati> risultati;
  for (std::size_t k = 0; k < tutti.size(); ++k) {
    const std::string s = std::to_string(k);
    const auto leggi = [&](const std::string& nome) {
      const auto it = valori.find(nome);
      return it == valori.end() ? std::nan("") : it->second;
    };
    // A source's current counts from its "+" node through the source to its
    // "-" node: downward through each generator, downward through the
    // ammeter into the load.
    risultati.push_back({leggi("v(t_" + s + ")"), -leggi("i(v1_" + s + ")"),
                         -leggi("i(v2_" + s + ")"), leggi("i(va_" + s + ")")});
    const Risultati& r = risultati.back();
    QVERIFY2(!std::isnan(r.E3) && !std::isnan(r.I1) && !std::isnan(r.I2) && !std::isnan(r.I3),
             qPrintable(QStringLiteral("no value of circuit %1 in ngspice's output").arg(k)));
  }
  const auto n = static_cast<std::ptrdiff_t>(circuiti_.size());
  spice_.assign(risultati.begin(), risultati.begin() + n);
  soloE1_.assign(risultati.begin() + n, risultati.begin() + 2 * n);
  soloE2_.assign(risultati.begin() + 2 * n, risultati.begin() + 3 * n);
  spazzata_.assign(risultati.begin() + 3 * n, risultati.end());
}

void TstNgspice::grandezze_data() {
  QTest::addColumn<int>("k");
  for (std::size_t k = 0; k < circuiti_.size(); ++k)
    QTest::newRow(circuiti_[k].nome.c_str()) << static_cast<int>(k);
}

void TstNgspice::grandezze() {
  QFETCH(int, k);
  const Parametri& p = circuiti_[static_cast<std::size_t>(k)];
  const Risultati& r = spice_[static_cast<std::size_t>(k)];
  const Soluzione s = Risolvi(p.E1, p.E2, p.R1, p.R2, p.R3);

  // Near zero a result is the difference of terms of the size of the
  // circuit's scale (the larger force, over the branch's resistance for a
  // current), each rounded by both programs to about 1e-16 of that size; so
  // a value near zero is held to 1e-9 of that scale instead of its own size.
  const double V = std::fmax(std::fabs(p.E1), std::fabs(p.E2));
  const struct {
    const char* nome;
    double modello, spice, scala;
  } confronti[] = {
      {"E3", s.E3, r.E3, V},
      {"I1", s.I1, r.I1, V / p.R1},
      {"I2", s.I2, r.I2, V / p.R2},
      {"I3", s.I3, r.I3, V / p.R3},
  };
  for (const auto& c : confronti) {
    const double riferimento = std::fmax(std::fabs(c.spice), c.scala);
    const double scarto = std::fabs(c.modello - c.spice);
    if (c.spice != 0) erroreRelativo_ = std::fmax(erroreRelativo_, scarto / std::fabs(c.spice));
    if (riferimento > 0) erroreMassimo_ = std::fmax(erroreMassimo_, scarto / riferimento);
    QVERIFY2(scarto <= 1e-9 * riferimento,
             qPrintable(QStringLiteral("%1: model %2, ngspice %3")
                            .arg(QLatin1String(c.nome))
                            .arg(c.modello, 0, 'g', 17)
                            .arg(c.spice, 0, 'g', 17)));
  }
}

void TstNgspice::testi_data() { grandezze_data(); }

void TstNgspice::testi() {
  QFETCH(int, k);
  const Parametri& p = circuiti_[static_cast<std::size_t>(k)];
  const Risultati& r = spice_[static_cast<std::size_t>(k)];
  const Soluzione s = Risolvi(p.E1, p.E2, p.R1, p.R2, p.R3);
  const struct {
    const char* nome;
    double modello, spice;
  } confronti[] = {{"E3", s.E3, r.E3}, {"I1", s.I1, r.I1}, {"I2", s.I2, r.I2}, {"I3", s.I3, r.I3}};
  for (const auto& c : confronti) {
    // On a half of a hundredth the last bits decide the rounding, and the
    // two programs need not agree on them.
    if (VicinoAMezzo(c.modello) || VicinoAMezzo(c.spice)) continue;
    QVERIFY2(TestoValore(c.modello, ".") == TestoValore(c.spice, "."),
             qPrintable(QStringLiteral("%1: model \"%2\", ngspice \"%3\"")
                            .arg(QLatin1String(c.nome), Testo(TestoValore(c.modello, ".")),
                                 Testo(TestoValore(c.spice, ".")))));
  }
}

// Superposition's partial circuits are the circuit with one source set to
// zero: E1 alone gives I1', I2', I3', E3', E2 alone I1'', I2'', I3'', E3''.
void TstNgspice::sovrapposizione() {
  QFETCH(int, k);
  const auto i = static_cast<std::size_t>(k);
  const Parametri& p = circuiti_[i];
  const Metodi m = RisolviMetodi(p.E1, p.E2, p.R1, p.R2, p.R3);
  const Parziale& a = m.sovrapposizione.primo;
  const Parziale& b = m.sovrapposizione.secondo;
  const Risultati& ra = soloE1_[i];
  const Risultati& rb = soloE2_[i];
  const double V = std::fmax(std::fabs(p.E1), std::fabs(p.E2));
  const struct {
    const char* nome;
    double modello, spice, scala;
  } confronti[] = {
      {"I1'", a.Ig, ra.I1, V / p.R1},  {"I2'", a.Io, ra.I2, V / p.R2},
      {"I3'", a.I3, ra.I3, V / p.R3},  {"E3'", a.E3, ra.E3, V},
      {"I1''", b.Io, rb.I1, V / p.R1}, {"I2''", b.Ig, rb.I2, V / p.R2},
      {"I3''", b.I3, rb.I3, V / p.R3}, {"E3''", b.E3, rb.E3, V},
  };
  for (const auto& c : confronti)
    QVERIFY2(std::fabs(c.modello - c.spice) <= 1e-9 * std::fmax(std::fabs(c.spice), c.scala),
             qPrintable(QStringLiteral("%1: model %2, ngspice %3")
                            .arg(QLatin1String(c.nome))
                            .arg(c.modello, 0, 'g', 17)
                            .arg(c.spice, 0, 'g', 17)));
}

// The load's power E3 * I3 that ngspice finds over the sweep is the
// model's P3(R3), greatest at R3 = Re, where it is P3max.
void TstNgspice::potenzaMassima() {
  const Parametri& p = spazzato_;
  const Metodi m = RisolviMetodi(p.E1, p.E2, p.R1, p.R2, 1);
  const double Ve = m.thevenin.Ve, Re = m.thevenin.Re;
  std::size_t massimo = 0;
  for (std::size_t j = 0; j < carichi_.size(); ++j) {
    const double P3 = spazzata_[j].E3 * spazzata_[j].I3;
    const double modello = ambivolta::PotenzaCarico(Ve, Re, carichi_[j]);
    QVERIFY2(std::fabs(modello - P3) <= 1e-9 * P3,
             qPrintable(QStringLiteral("P3 at R3 = %1: model %2, ngspice %3")
                            .arg(carichi_[j], 0, 'g', 17)
                            .arg(modello, 0, 'g', 17)
                            .arg(P3, 0, 'g', 17)));
    if (P3 > spazzata_[massimo].E3 * spazzata_[massimo].I3) massimo = j;
  }
  QCOMPARE(carichi_[massimo], m.potenza.R3max);
  const double P3max = spazzata_[massimo].E3 * spazzata_[massimo].I3;
  QVERIFY2(std::fabs(m.potenza.P3max - P3max) <= 1e-9 * P3max,
           qPrintable(QStringLiteral("P3max: model %1, ngspice %2")
                          .arg(m.potenza.P3max, 0, 'g', 17)
                          .arg(P3max, 0, 'g', 17)));
}

void TstNgspice::cleanupTestCase() {
  if (spice_.empty()) return;
  qInfo().noquote() << QStringLiteral(
                           "largest difference from ngspice: %1 of the value (nonzero values), "
                           "%2 of the larger of value and scale")
                           .arg(erroreRelativo_, 0, 'g', 3)
                           .arg(erroreMassimo_, 0, 'g', 3);
}

QTEST_GUILESS_MAIN(TstNgspice)
#include "tst_ngspice.moc"
