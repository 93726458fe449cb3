// What the shown window costs per event, against the bare window: one run of
// Calcola, a storm of key presses into TxE1 and a storm of clicks on BtE1p
// and BtE1m. Runs on the platform of its environment (the start-up harness
// runs it offscreen) and writes one "name value" line per figure.
//
//   bench_finestra SAMPLES EVENTS REPEATS
//
// Every storm is checked as it runs: after each Enter the box must show the
// digits just typed, after each run of fifty clicks the box must show the
// value they lead to. A lost or doubled event is reported and the exit code
// is 1. No time is checked here.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <charconv>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "consegna.h"
#include "finestra_nuda.h"
#include "mediana.h"
#include "model/calcola.h"
#include "model/circuito.h"
#include "model/lettura_numero.h"
#include "sostegno/collaudo.h"
#include "tempesta.h"
#include "window/qt/form1.h"
#include "window/qt/toolkit.h"

namespace {

using ambivolta::Casella;
using ambivolta::Mediana;
using ambivolta::Orologio;
using ambivolta::Secondi;
using ambivolta::sostegno::Collaudo;
using ambivolta::sostegno::Controllo;

int errori = 0;

void Scrivi(const char* nome, double valore) { std::cout << nome << ' ' << valore << '\n'; }

// What went wrong, and how many times when a count is given.
void Errore(const char* cosa, std::size_t volte = 1) {
  std::cerr << "bench_finestra: " << cosa;
  if (volte != 1) std::cerr << " (" << volte << " times)";
  std::cerr << '\n';
  ++errori;
}

// The window exposed, on the screen that the figures are taken on, with
// the focus in the box.
void Mostra(QWidget& finestra, QWidget* fuoco) {
  finestra.activateWindow();
  if (!QTest::qWaitForWindowExposed(&finestra)) Errore("window not exposed");
  if (const QString diverso = ambivolta::sostegno::SchermoDiverso(finestra); !diverso.isEmpty())
    Errore(qPrintable("another screen: " + diverso));
  fuoco->setFocus();
  QCoreApplication::processEvents();
}

// Form1 as the window tests see it: shown centred and active.
std::unique_ptr<Collaudo> NuovaForm1() {
  auto f = std::make_unique<Collaudo>();
  if (!f->Pronta()) Errore("window not active");
  Mostra(f->Form(), f->Casella(Casella::TxE1));
  return f;
}

std::unique_ptr<QWidget> NuovaNuda() {
  auto f = ambivolta::FinestraNuda();
  ambivolta::MostraNudaAlCentro(*f);
  Mostra(*f, Controllo<QLineEdit>(*f, "Casella0"));
  return f;
}

// E1 typed into TxE1 before each Calcola, so that every run writes other
// texts than the one before.
constexpr std::array<const char*, 8> kValoriE1 = {"100", "101",   "-37", "250",
                                                  "12",  "99999", "7",   "0"};
using Testi = std::array<QString, 9>;

// The nine texts that Calcola writes for each of kValoriE1, as the model
// gives them with the window's separator.
std::vector<Testi> TestiAttesi() {
  std::vector<Testi> tutti;
  const std::string separatore = ambivolta::SeparatoreDecimale();
  for (const char* e1 : kValoriE1) {
    ambivolta::Circuito c;
    ambivolta::ImpostaValoriIniziali(c);
    c.E1 = ambivolta::LeggiNumero(e1, separatore);
    Testi testi;
    ambivolta::Calcola(c, separatore, [&testi](const ambivolta::Scrittura& s) {
      testi[static_cast<std::size_t>(s.casella)] = QString::fromStdString(s.testo);
    });
    tutti.push_back(testi);
  }
  return tutti;
}

// One Calcola on the shown Form1: the solution, the nine texts set (with
// whatever Calcola sets besides) and the repaint requested; with
// "disegno" also the processEvents that paints the changed boxes and hands
// the frame to the platform. E1 is changed before each run by its box's
// change handler: the value pasted over the box's whole text.
void MisuraCalcola(std::size_t campioni, const std::vector<Testi>& attesi) {
  auto f = NuovaForm1();
  QLineEdit* e1 = f->Casella(Casella::TxE1);
  std::array<QLineEdit*, 9> caselle{};
  for (Casella c : ambivolta::kOrdineAggiornamento)
    caselle[static_cast<std::size_t>(c)] = f->Casella(c);
  std::vector<double> solo, disegno;
  std::size_t sbagliati = 0;
  for (std::size_t i = 0; i < 2 * campioni; ++i) {
    const std::size_t v = i % kValoriE1.size();
    e1->selectAll();
    e1->insert(QString::fromLatin1(kValoriE1[v]));
    QCoreApplication::processEvents();
    const auto t0 = Orologio::now();
    f->Form().Calcola();
    if (i >= campioni) QCoreApplication::processEvents();
    const auto t1 = Orologio::now();
    (i < campioni ? solo : disegno).push_back(Secondi(t1 - t0) * 1e9);
    QCoreApplication::processEvents();
    for (std::size_t k = 0; k < caselle.size(); ++k)
      if (caselle[k]->text() != attesi[v][k]) ++sbagliati;
  }
  if (sbagliati > 0) Errore("Calcola: a box shows another text than the model gives", sbagliati);
  Scrivi("calcola_ambivolta_ns", Mediana(solo));
  Scrivi("calcola_disegno_ambivolta_ns", Mediana(disegno));
}

// The bare window's share of the same work: the nine texts set, and
// painted.
void MisuraCalcolaNuda(std::size_t campioni, const std::vector<Testi>& attesi) {
  auto f = NuovaNuda();
  std::array<QLineEdit*, 9> caselle{};
  for (std::size_t k = 0; k < caselle.size(); ++k)
    caselle[k] = Controllo<QLineEdit>(*f, QStringLiteral("Casella%1").arg(k));
  std::vector<double> solo, disegno;
  for (std::size_t i = 0; i < 2 * campioni; ++i) {
    const Testi& testi = attesi[i % attesi.size()];
    QCoreApplication::processEvents();
    const auto t0 = Orologio::now();
    for (std::size_t k = 0; k < caselle.size(); ++k) caselle[k]->setText(testi[k]);
    if (i >= campioni) QCoreApplication::processEvents();
    const auto t1 = Orologio::now();
    (i < campioni ? solo : disegno).push_back(Secondi(t1 - t0) * 1e9);
  }
  Scrivi("calcola_nuda_ns", Mediana(solo));
  Scrivi("calcola_disegno_nuda_ns", Mediana(disegno));
}

// The figures of one storm over the repeats: "NAME_raffica" or
// "NAME_uno_a_uno" with the median rate, "persi_" the same with the count
// of events lost, out of order or followed by a wrong text.
struct Serie {
  std::vector<double> alSecondo;
  std::size_t sbagliati = 0;

  void Aggiungi(const ambivolta::Esito& esito, const char* cosa) {
    alSecondo.push_back(esito.alSecondo);
    sbagliati += esito.sbagliati;
    if (esito.sbagliati > 0) Errore(cosa, esito.sbagliati);
  }

  void Riporta(const char* nome, ambivolta::Ritmo ritmo) const {
    const std::string chiave =
        std::string(nome) + (ritmo == ambivolta::Ritmo::Raffica ? "_raffica" : "_uno_a_uno");
    Scrivi(chiave.c_str(), Mediana(alSecondo));
    Scrivi(("persi_" + chiave).c_str(), static_cast<double>(sbagliati));
  }
};

// The storms, each on a window fresh from start-up: the keys into TxE1 (or
// the bare window's first box), the clicks on BtE1p and BtE1m (or the bare
// window's first two buttons, which only count). Medians of the repeats.
void MisuraTempeste(std::size_t eventi, std::size_t ripetizioni, ambivolta::Ritmo ritmo) {
  using ambivolta::ConsegnaClic;
  using ambivolta::ConsegnaTasti;
  const auto tempesta = ambivolta::CreaTempestaTasti(eventi);
  const std::size_t clic = (eventi + 99) / 100 * 100;
  Serie tasti_a, tasti_n, clic_a, clic_n;
  for (std::size_t r = 0; r < ripetizioni; ++r) {
    {
      auto f = NuovaForm1();
      tasti_a.Aggiungi(ConsegnaTasti(*f->Casella(Casella::TxE1), tempesta, ritmo),
                       "key storm on Ambivolta: lost, out of order or wrong text");
    }
    {
      auto f = NuovaNuda();
      tasti_n.Aggiungi(ConsegnaTasti(*Controllo<QLineEdit>(*f, "Casella0"), tempesta, ritmo),
                       "key storm on the bare window: lost, out of order or wrong text");
    }
    {
      auto f = NuovaForm1();
      QLineEdit* e1 = f->Casella(Casella::TxE1);
      const QString inizio = e1->text();
      const QString sopra = QStringLiteral("105");  // 100 and fifty steps of 0.1
      auto mostra = [&](bool su) { return e1->text() == (su ? sopra : inizio); };
      clic_a.Aggiungi(ConsegnaClic(*f->Controllo<QPushButton>("BtE1p"),
                                   *f->Controllo<QPushButton>("BtE1m"), clic, mostra, ritmo),
                      "click storm on Ambivolta: lost, out of order or wrong value");
    }
    {
      auto f = NuovaNuda();
      int conto = 0;
      auto* piu = Controllo<QPushButton>(*f, "Tasto0");
      auto* meno = Controllo<QPushButton>(*f, "Tasto1");
      QObject::connect(piu, &QPushButton::clicked, [&conto] { ++conto; });
      QObject::connect(meno, &QPushButton::clicked, [&conto] { --conto; });
      auto conta = [&](bool su) { return conto == (su ? 50 : 0); };
      clic_n.Aggiungi(ConsegnaClic(*piu, *meno, clic, conta, ritmo),
                      "click storm on the bare window: lost or out of order");
    }
  }
  tasti_a.Riporta("tasti_ambivolta", ritmo);
  tasti_n.Riporta("tasti_nuda", ritmo);
  clic_a.Riporta("clic_ambivolta", ritmo);
  clic_n.Riporta("clic_nuda", ritmo);
  Scrivi("tasti", static_cast<double>(tempesta.pressioni.size()));
  Scrivi("clic", static_cast<double>(clic));
}

// A count from the command line; at least 1.
std::size_t Numero(const char* testo) {
  std::size_t n = 0;
  std::from_chars(testo, testo + std::strlen(testo), n);
  return n > 0 ? n : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::cerr << "usage: bench_finestra SAMPLES EVENTS REPEATS\n";
    return 2;
  }
  const std::vector<Testi> attesi = TestiAttesi();
  MisuraCalcola(Numero(argv[1]), attesi);
  MisuraCalcolaNuda(Numero(argv[1]), attesi);
  MisuraTempeste(Numero(argv[2]), Numero(argv[3]), ambivolta::Ritmo::Raffica);
  MisuraTempeste(Numero(argv[2]), Numero(argv[3]), ambivolta::Ritmo::UnoAUno);
  return errori == 0 ? 0 : 1;
}
