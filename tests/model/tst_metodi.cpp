// Every method of model/metodi against the window and against a reference
// worked apart here, by the closed forms over the common denominator
// D = R1 R2 + R1 R3 + R2 R3 in long double; then thousands of drawn
// circuits for the agreement of the methods and the power balance.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/calcola.h"
#include "model/metodi.h"
#include "model/testo_valore.h"
#include "sostegno/circuiti_casuali.h"

using namespace ambivolta;

namespace {

using LD = long double;

// The circuit worked apart: superposition's partials, and through them
// everything else, by the closed forms over D.
struct Riferimento {
  LD E3, I1, I2, I3;
  LD I1p, I2p, I3p, E3p;      // E1 alone
  LD I1s, I2s, I3s, E3s;      // E2 alone
  LD Rp1, Rp2;                // R2 || R3, R1 || R3
  LD Ve, Re, In;
  LD D, Da, Db;               // the mesh determinants
  LD PE1, PE2, PR1, PR2, PR3;
  LD P3max;
};

Riferimento Rif(LD E1, LD E2, LD R1, LD R2, LD R3) {
  Riferimento r{};
  const LD D = R1 * R2 + R1 * R3 + R2 * R3;
  r.I1p = E1 * (R2 + R3) / D;
  r.E3p = E1 * R2 * R3 / D;
  r.I2p = -E1 * R3 / D;
  r.I3p = E1 * R2 / D;
  r.I2s = E2 * (R1 + R3) / D;
  r.E3s = E2 * R1 * R3 / D;
  r.I1s = -E2 * R3 / D;
  r.I3s = E2 * R1 / D;
  r.Rp1 = R2 * R3 / (R2 + R3);
  r.Rp2 = R1 * R3 / (R1 + R3);
  r.E3 = (E1 * R2 * R3 + E2 * R1 * R3) / D;
  r.I1 = (E1 * (R2 + R3) - E2 * R3) / D;
  r.I2 = (E2 * (R1 + R3) - E1 * R3) / D;
  r.I3 = (E1 * R2 + E2 * R1) / D;
  r.Ve = (E1 * R2 + E2 * R1) / (R1 + R2);
  r.Re = R1 * R2 / (R1 + R2);
  r.In = (E1 * R2 + E2 * R1) / (R1 * R2);
  r.D = D;
  r.Da = (E1 - E2) * (R2 + R3) + R2 * E2;
  r.Db = R1 * E2 + R2 * E1;
  r.PE1 = E1 * r.I1;
  r.PE2 = E2 * r.I2;
  r.PR1 = R1 * r.I1 * r.I1;
  r.PR2 = R2 * r.I2 * r.I2;
  r.PR3 = R3 * r.I3 * r.I3;
  r.P3max = (E1 * R2 + E2 * R1) * (E1 * R2 + E2 * R1) / (4 * R1 * R2 * (R1 + R2));
  return r;
}

// Agreement to 1e-12 of the quantity's own scale: a voltage against the
// forces, a current against the forces over the smallest resistance, a
// power against their product.
bool Vicino(double x, LD atteso, LD scala) {
  return std::fabs(static_cast<LD>(x) - atteso) <= 1e-12L * std::fmax(std::fabs(atteso), scala);
}

QString Testo(double x) {
  return QString::fromStdString(TestoValore(x, ",").value_or(std::string(kFuoriScala)));
}

}  // namespace

void Circuiti();

class TstMetodi : public QObject {
  Q_OBJECT
 private slots:
  void comeLaFinestra();
  void comeLaFinestra_data() { Circuiti(); }
  void controIlRiferimento();
  void controIlRiferimento_data() { Circuiti(); }
  void generatoreCheAssorbe();
  void potenzaMassima();
  void curve();
  void accordoTraIMetodi();
};

// The table of circuits both tests work.
void Circuiti() {
  QTest::addColumn<double>("E1");
  QTest::addColumn<double>("E2");
  QTest::addColumn<double>("R1");
  QTest::addColumn<double>("R2");
  QTest::addColumn<double>("R3");
  // The window's hundredths, as its boxes show them with the comma.
  QTest::addColumn<QString>("E3");
  QTest::addColumn<QString>("I1");
  QTest::addColumn<QString>("I2");
  QTest::addColumn<QString>("I3");
  QTest::newRow("start values") << 100.0 << 100.0 << 2.0 << 2.0 << 20.0  //
      << "95,24" << "2,38" << "2,38" << "4,76";
  QTest::newRow("E2 absorbing, I2 < 0") << 100.0 << 50.0 << 2.0 << 2.0 << 20.0  //
      << "71,43" << "14,29" << "-10,71" << "3,57";
  QTest::newRow("E1 absorbing, I1 < 0") << 5.0 << 30.0 << 4.7 << 1.5 << 8.0  //
      << "20,97" << "-3,4" << "6,02" << "2,62";
  QTest::newRow("E1 = E2, unequal R") << 48.3 << 48.3 << 0.1 << 1000.0 << 33.0  //
      << "48,15" << "1,46" << "0" << "1,46";
  QTest::newRow("R3 = Re, P3 at its maximum") << 24.0 << 12.0 << 3.0 << 6.0 << 2.0  //
      << "10" << "4,67" << "0,33" << "5";
  QTest::newRow("the handout's values") << 24.0 << 12.0 << 2.0 << 4.5 << 10.0  //
      << "17,84" << "3,08" << "-1,3" << "1,78";
  QTest::newRow("every value at the floor 0,1") << 0.1 << 0.1 << 0.1 << 0.1 << 0.1  //
      << "0,07" << "0,33" << "0,33" << "0,67";
  QTest::newRow("large E, small R") << 1000000.0 << -999999.9 << 0.1 << 0.2 << 0.3  //
      << "272727,3" << "7272727" << "-6363636" << "909091";
}

// Each method's E3, I1, I2, I3 written as the window writes them equal the
// window's own texts, and those equal the row.
void TstMetodi::comeLaFinestra() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  QFETCH(QString, E3);
  QFETCH(QString, I1);
  QFETCH(QString, I2);
  QFETCH(QString, I3);
  Circuito c;
  c.E1 = E1;
  c.E2 = E2;
  c.R1 = R1;
  c.R2 = R2;
  c.R3 = R3;
  QStringList finestra;
  Calcola(c, ",", [&](const Scrittura& s) { finestra << QString::fromStdString(s.testo); });
  // The refresh order: TxE1, TxE2, TxE3, TxR1, TxR2, TxR3, TxI1, TxI2, TxI3.
  const QStringList atteso = {E3, I1, I2, I3};
  QCOMPARE((QStringList{finestra[2], finestra[6], finestra[7], finestra[8]}), atteso);

  const Metodi m = RisolviMetodi(E1, E2, R1, R2, R3);
  const auto controlla = [&](const char* metodo, double e3, double i1, double i2, double i3) {
    const QStringList testi = {Testo(e3), Testo(i1), Testo(i2), Testo(i3)};
    QVERIFY2(testi == atteso, qPrintable(QStringLiteral("%1: E3, I1, I2, I3 %2, the window %3")
                                             .arg(QLatin1String(metodo), testi.join(' '),
                                                  atteso.join(' '))));
  };
  const Soluzione& t = m.thevenin;
  controlla("Thévenin", t.E3, t.I1, t.I2, t.I3);
  const Millman& mi = m.millman;
  controlla("Millman and the nodes", mi.E3, mi.I1, mi.I2, mi.I3);
  const Maglie& ma = m.maglie;
  controlla("meshes", ma.E3, ma.I1, ma.I2, ma.I3);
  const Sovrapposizione& so = m.sovrapposizione;
  controlla("superposition", so.E3, so.I1, so.I2, so.I3);
  const Norton& n = m.norton;
  controlla("Norton", n.E3, n.I1, n.I2, n.I3);
}

// The partial values, the mesh determinants, In and Rn, the powers and
// P3max against the reference.
void TstMetodi::controIlRiferimento() {
  QFETCH(double, E1);
  QFETCH(double, E2);
  QFETCH(double, R1);
  QFETCH(double, R2);
  QFETCH(double, R3);
  const Metodi m = RisolviMetodi(E1, E2, R1, R2, R3);
  const Riferimento r = Rif(E1, E2, R1, R2, R3);
  const LD V = std::fabs(static_cast<LD>(E1)) + std::fabs(static_cast<LD>(E2));
  const LD A = V / std::fmin(R1, std::fmin(R2, R3));
  const LD W = V * A;
  const LD O = R1 + R2 + R3;
  const auto controlla = [](const char* nome, double x, LD atteso, LD scala) {
    QVERIFY2(Vicino(x, atteso, scala),
             qPrintable(QStringLiteral("%1 = %2, the reference %3")
                            .arg(QLatin1String(nome))
                            .arg(x, 0, 'g', 17)
                            .arg(static_cast<double>(atteso), 0, 'g', 17)));
  };
  const Parziale& p1 = m.sovrapposizione.primo;
  const Parziale& p2 = m.sovrapposizione.secondo;
  controlla("R2 || R3", p1.Rp, r.Rp1, O);
  controlla("I1'", p1.Ig, r.I1p, A);
  controlla("I2'", p1.Io, r.I2p, A);
  controlla("I3'", p1.I3, r.I3p, A);
  controlla("E3'", p1.E3, r.E3p, V);
  controlla("R1 || R3", p2.Rp, r.Rp2, O);
  controlla("I2''", p2.Ig, r.I2s, A);
  controlla("I1''", p2.Io, r.I1s, A);
  controlla("I3''", p2.I3, r.I3s, A);
  controlla("E3''", p2.E3, r.E3s, V);
  controlla("I1 = I1' + I1''", m.sovrapposizione.I1, r.I1, A);
  controlla("I2 = I2' + I2''", m.sovrapposizione.I2, r.I2, A);
  controlla("I3 = I3' + I3''", m.sovrapposizione.I3, r.I3, A);
  controlla("E3 = E3' + E3''", m.sovrapposizione.E3, r.E3, V);
  controlla("Millman's numerator", m.millman.numeratore, r.In, A);
  controlla("Millman's denominator", m.millman.denominatore,
            r.D / (static_cast<LD>(R1) * R2 * R3), 1 / std::fmin(R1, std::fmin(R2, R3)));
  controlla("D", m.maglie.D, r.D, O * O);
  controlla("Da", m.maglie.Da, r.Da, V * O);
  controlla("Db", m.maglie.Db, r.Db, V * O);
  controlla("Ia", m.maglie.Ia, r.I1, A);
  controlla("Ib", m.maglie.Ib, r.I3, A);
  controlla("In", m.norton.In, r.In, A);
  controlla("Rn", m.norton.Rn, r.Re, O);
  controlla("Ve", m.thevenin.Ve, r.Ve, V);
  controlla("PE1", m.potenza.PE1, r.PE1, W);
  controlla("PE2", m.potenza.PE2, r.PE2, W);
  controlla("PR1", m.potenza.PR1, r.PR1, W);
  controlla("PR2", m.potenza.PR2, r.PR2, W);
  controlla("PR3", m.potenza.PR3, r.PR3, W);
  controlla("P3max", m.potenza.P3max, r.P3max, W);
  controlla("R3 at P3max", m.potenza.R3max, r.Re, O);
  QCOMPARE(m.potenza.assorbe1, r.PE1 < 0);
  QCOMPARE(m.potenza.assorbe2, r.PE2 < 0);
  const LD erogata = (r.PE1 > 0 ? r.PE1 : 0) + (r.PE2 > 0 ? r.PE2 : 0);
  controlla("delivered", m.potenza.erogata, erogata, W);
  controlla("efficiency", m.potenza.rendimento, erogata > 0 ? r.PR3 / erogata : 0, 1);
}

// E2 = 50 against E1 = 100: I2 runs against its arrow, E2 is charged. Its
// power counts with the absorbed ones, and the efficiency is over E1's.
void TstMetodi::generatoreCheAssorbe() {
  const Potenza p = RisolviMetodi(100, 50, 2, 2, 20).potenza;
  QVERIFY(!p.assorbe1);
  QVERIFY(p.assorbe2);
  QVERIFY(p.PE2 < 0);
  QCOMPARE(p.erogata, p.PE1);
  QVERIFY(std::fabs(p.assorbita - (p.PR1 + p.PR2 + p.PR3 - p.PE2)) <= 1e-12 * p.assorbita);
  QVERIFY(std::fabs(p.rendimento - p.PR3 / p.PE1) <= 1e-15);
  // Both deliver at the start values.
  const Potenza avvio = RisolviMetodi(100, 100, 2, 2, 20).potenza;
  QVERIFY(!avvio.assorbe1 && !avvio.assorbe2);
}

// P3(R3) is greatest at R3 = Re, and there it is P3max; the load's PR3 at
// R3 = Re is the same power.
void TstMetodi::potenzaMassima() {
  const Metodi m = RisolviMetodi(24, 12, 3, 6, 2);
  QCOMPARE(m.potenza.R3max, 2.0);
  QCOMPARE(m.potenza.P3max, 50.0);
  QCOMPARE(m.potenza.PR3, 50.0);
  const double Ve = m.thevenin.Ve, Re = m.thevenin.Re;
  QCOMPARE(PotenzaCarico(Ve, Re, Re), m.potenza.P3max);
  // Near the top the curve is flat: a bit or two of rounding.
  for (int k = 1; k < 400; ++k)
    QVERIFY2(PotenzaCarico(Ve, Re, k / 10.0) <= m.potenza.P3max * (1 + 1e-15),
             qPrintable(QStringLiteral("P3 above P3max at R3 = %1").arg(k / 10.0)));
  QVERIFY(PotenzaCarico(Ve, Re, 1.9) < m.potenza.P3max);
  QVERIFY(PotenzaCarico(Ve, Re, 2.1) < m.potenza.P3max);
}

// The characteristic from (0, Ve) to (Ve / Re, 0), and the load line
// crossing it at (I3, E3).
void TstMetodi::curve() {
  const Metodi m = RisolviMetodi(24, 12, 2, 4.5, 10);
  const Soluzione& s = m.thevenin;
  QCOMPARE(Caratteristica(s.Ve, s.Re, 0), s.Ve);
  QVERIFY(std::fabs(Caratteristica(s.Ve, s.Re, s.Ve / s.Re)) <= 1e-14 * s.Ve);
  QVERIFY(std::fabs(Caratteristica(s.Ve, s.Re, s.I3) - s.E3) <= 1e-13 * s.Ve);
  QCOMPARE(RettaCarico(10, s.I3), s.E3);
  QVERIFY(std::fabs(PotenzaCarico(s.Ve, s.Re, 10) - m.potenza.PR3) <= 1e-13 * m.potenza.PR3);
}

// Four thousand circuits drawn over the window's ranges: every method
// gives the window's E3, I1, I2, I3 up to rounding, and the powers balance
// to 1e-9 of the power that flows.
void TstMetodi::accordoTraIMetodi() {
  sostegno::CircuitiCasuali estratti(33);
  for (int i = 0; i < 4000; ++i) {
    const double E1 = estratti.Forza(), E2 = estratti.Forza(), R1 = estratti.Resistenza(),
                 R2 = estratti.Resistenza(), R3 = estratti.Resistenza();
    const Metodi m = RisolviMetodi(E1, E2, R1, R2, R3);
    const Soluzione& t = m.thevenin;
    const double V = std::fabs(E1) + std::fabs(E2);
    const double A = V / std::fmin(R1, std::fmin(R2, R3));
    const auto uguale = [&](const char* metodo, double e3, double i1, double i2, double i3) {
      const bool ok = std::fabs(e3 - t.E3) <= 1e-12 * V && std::fabs(i1 - t.I1) <= 1e-12 * A &&
                      std::fabs(i2 - t.I2) <= 1e-12 * A && std::fabs(i3 - t.I3) <= 1e-12 * A;
      if (!ok)
        qWarning("%s disagrees with the window at E1 %g E2 %g R1 %g R2 %g R3 %g", metodo, E1,
                 E2, R1, R2, R3);
      return ok;
    };
    QVERIFY(uguale("Millman", m.millman.E3, m.millman.I1, m.millman.I2, m.millman.I3));
    QVERIFY(uguale("meshes", m.maglie.E3, m.maglie.I1, m.maglie.I2, m.maglie.I3));
    const Sovrapposizione& so = m.sovrapposizione;
    QVERIFY(uguale("superposition", so.E3, so.I1, so.I2, so.I3));
    QVERIFY(uguale("Norton", m.norton.E3, m.norton.I1, m.norton.I2, m.norton.I3));
    const Potenza& p = m.potenza;
    const double flusso = p.erogata + p.assorbita;
    QVERIFY2(std::fabs(p.bilancio) <= 1e-9 * flusso || flusso == 0,
             qPrintable(QStringLiteral("balance %1 of %2 at E1 %3 E2 %4 R1 %5 R2 %6 R3 %7")
                            .arg(p.bilancio)
                            .arg(flusso)
                            .arg(E1)
                            .arg(E2)
                            .arg(R1)
                            .arg(R2)
                            .arg(R3)));
    QVERIFY(p.rendimento >= 0 && p.rendimento <= 1 + 1e-12);
    QVERIFY(PotenzaCarico(t.Ve, t.Re, R3) <= p.P3max * (1 + 1e-12) + 1e-300);
  }
}

QTEST_APPLESS_MAIN(TstMetodi)
#include "tst_metodi.moc"
