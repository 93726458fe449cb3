#include "window/forma.h"

#include <array>

#include "model/circuito.h"
#include "model/testo_valore.h"

namespace ambivolta::forma {

namespace {

constexpr Controllo Pannello(std::string_view nome, Casella quantita, Rettangolo r, Colore fondo,
                             Bordo bordo, Figura figura, std::string_view titolo,
                             std::string_view descrizione) {
  return {nome,  Genere::Pannello, kNomeForm, r,    {},     std::nullopt, fondo,
          bordo, figura,           true,      true, titolo, descrizione,  quantita};
}

// Declared wider than the panel's client area; the circle is the 2055
// square at its top-left corner (Cerchio).
constexpr Rettangolo kScatolaDisco{-120, 0, 2295, 2055};

constexpr Controllo Disco(std::string_view nome, std::string_view pannello, Casella quantita) {
  return {nome,           Genere::Disco,   pannello, kScatolaDisco, {}, std::nullopt, kRosa,
          Bordo::Nessuno, Figura::Nessuna, false,    true,          {}, {},           quantita};
}

constexpr Controllo Etichetta(std::string_view nome, std::string_view pannello, Casella quantita,
                              Rettangolo r, std::string_view didascalia, Colore fondo,
                              std::string_view simbolo) {
  return {nome,           Genere::Etichetta, pannello, r,    didascalia, kEtichette, fondo,
          Bordo::Nessuno, Figura::Nessuna,   false,    true, simbolo,    {},         quantita};
}

// A value box, named as the model names it ("TxE1"), and by its symbol for
// a screen reader ("E1").
constexpr Controllo CasellaValore(Casella quantita, std::string_view pannello, Rettangolo r,
                                  bool ingresso) {
  const std::string_view nome = NomeCasella(quantita);
  const Genere genere = ingresso ? Genere::CasellaIngresso : Genere::CasellaRisultato;
  return {nome,          genere,          pannello, r,    kSegnaposto,    kCaselle, kFondoCasella,
          Bordo::Piatto, Figura::Nessuna, ingresso, true, nome.substr(2), {},       quantita};
}

// A step button of a box: "+" for verso +1, "-" for -1.
constexpr Controllo Passo(std::string_view nome, std::string_view pannello, Casella quantita,
                          int verso, Rettangolo r, std::string_view nomeAccessibile,
                          std::string_view descrizione) {
  const std::string_view didascalia = verso > 0 ? "+" : "-";
  Controllo c{nome,
              Genere::TastoPasso,
              pannello,
              r,
              didascalia,
              kCaselle,
              std::nullopt,
              Bordo::Rilievo,
              Figura::Nessuna,
              true,
              true,
              nomeAccessibile,
              descrizione,
              quantita};
  c.verso = verso;
  return c;
}

constexpr std::string_view kSpiegazione =
    DA_TRADURRE("Form1",
                "    'si sostituisce il circuito dei due Ambivolta con il bipolo equivalente\r\n"
                "    'di cui si calcola la tensione e la resistenza equivalente\r\n"
                "    \r\n"
                "    'la corrente nella maglia dei due generatori \u00E9\r\n"
                "    Ie = (E1 - E2) / (R1 + R2)\r\n"
                "    \r\n"
                "    'la tensione sul dipolo equivalente \u00E9\r\n"
                "    Ve = E1 - R1 * Ie\r\n"
                "    \r\n"
                "    'la resistenza del dipolo equivalente cortocircuitando i generatori \u00E9\r\n"
                "    Re = (R1 * R2) / (R1 + R2)\r\n"
                "    \r\n"
                "    'si riattacco il carico R3 e si calcola:\r\n"
                "    'la corrente I3\r\n"
                "    I3 = Ve / (Re + R3)\r\n"
                "    \r\n"
                "    'la tensione sul carico E3\r\n"
                "    E3 = R3 * I3\r\n"
                "    \r\n"
                "    'le correnti I1 e I2\r\n"
                "    I1 = (E1 - E3) / R1\r\n"
                "    I2 = (E2 - E3) / R2\r\n");

// Generator panels: 2090 x 2085, no border; the disc, the label "+  E1",
// the box, "+" and "-". The E2 label starts 120 further left and is 120
// wider, so both end 1455 from the panel's left edge.
constexpr Rettangolo kGeneratore1{960, 5280, 2090, 2085};
constexpr Rettangolo kGeneratore2{4800, 5280, 2090, 2085};
// Resistor panels: 1845 x 2090, no border, the resistor picture.
constexpr int kLatoResistore = 1845;
constexpr int kAltezzaResistore = 2090;
// Current panels and the E3 panel: 1365 x 1125, flat border.
constexpr int kLatoCorrente = 1365;
constexpr int kAltezzaCorrente = 1125;

constexpr std::string_view kDescrizioneGeneratore1 = DA_TRADURRE(
    "Form1",
    "Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per "
    "aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.");
constexpr std::string_view kDescrizioneGeneratore2 = DA_TRADURRE(
    "Form1",
    "Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per "
    "aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.");

// A step button's name says what it steps and by how much ("+ E1, aumenta
// di %p"); its description only what the name lacks: the least value a
// resistance's "-" stops at.
constexpr std::string_view kNonScende = DA_TRADURRE("Form1", "Non scende sotto %f");

constexpr std::array kControlli = {
    // E1 panel
    Pannello("Picture1", Casella::TxE1, kGeneratore1, kGrigio, Bordo::Nessuno, Figura::Nessuna,
             DA_TRADURRE("Form1", "Generatore 1"), kDescrizioneGeneratore1),
    Disco("Shape1", "Picture1", Casella::TxE1),
    Etichetta("LabE1", "Picture1", Casella::TxE1, {600, 240, 855, 495}, "+  E1", kRosa, "E1"),
    CasellaValore(Casella::TxE1, "Picture1", {480, 960, 1095, 405}, true),
    Passo("BtE1p", "Picture1", Casella::TxE1, +1, {480, 1440, 495, 405},
          DA_TRADURRE("Form1", "+ E1, aumenta di %p"), {}),
    Passo("BtE1m", "Picture1", Casella::TxE1, -1, {1080, 1440, 495, 405},
          DA_TRADURRE("Form1", "- E1, diminuisci di %p"), {}),
    // R1 panel
    Pannello(
        "Picture2", Casella::TxR1, {1680, 3120, kLatoResistore, kAltezzaResistore}, kGrigio,
        Bordo::Nessuno, Figura::Resistenza, DA_TRADURRE("Form1", "Resistenza interna R1"),
        DA_TRADURRE(
            "Form1",
            "Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti "
            "per aumentarla e diminuirla di %p; non scende sotto %f.")),
    Etichetta("LabR1", "Picture2", Casella::TxR1, {960, 360, 495, 495}, "R1", kGrigio, "R1"),
    CasellaValore(Casella::TxR1, "Picture2", {600, 960, 1095, 405}, true),
    Passo("BtR1p", "Picture2", Casella::TxR1, +1, {600, 1440, 495, 405},
          DA_TRADURRE("Form1", "+ R1, aumenta di %p"), {}),
    Passo("BtR1m", "Picture2", Casella::TxR1, -1, {1200, 1440, 495, 405},
          DA_TRADURRE("Form1", "- R1, diminuisci di %p"), kNonScende),
    // I1 panel
    Pannello("Picture3", Casella::TxI1, {1320, 2040, kLatoCorrente, kAltezzaCorrente}, kGrigio,
             Bordo::Piatto, Figura::FrecciaSu, DA_TRADURRE("Form1", "Corrente I1"),
             DA_TRADURRE(
                 "Form1",
                 "Corrente del ramo del primo generatore, positiva nel verso della freccia: verso "
                 "l'alto, dal generatore al filo in alto.")),
    Etichetta("LabI1", "Picture3", Casella::TxI1, {480, 0, 495, 495}, "I1", kGrigio, "I1"),
    CasellaValore(Casella::TxI1, "Picture3", {120, 600, 1095, 405}, false),
    // E2 panel
    Pannello("Picture4", Casella::TxE2, kGeneratore2, kGrigio, Bordo::Nessuno, Figura::Nessuna,
             DA_TRADURRE("Form1", "Generatore 2"), kDescrizioneGeneratore2),
    Disco("Shape2", "Picture4", Casella::TxE2),
    Etichetta("Label4", "Picture4", Casella::TxE2, {480, 240, 975, 495}, "+  E2", kRosa, "E2"),
    CasellaValore(Casella::TxE2, "Picture4", {480, 960, 1095, 405}, true),
    Passo("BtE2p", "Picture4", Casella::TxE2, +1, {480, 1440, 495, 405},
          DA_TRADURRE("Form1", "+ E2, aumenta di %p"), {}),
    Passo("BtE2m", "Picture4", Casella::TxE2, -1, {1080, 1440, 495, 405},
          DA_TRADURRE("Form1", "- E2, diminuisci di %p"), {}),
    // R2 panel
    Pannello(
        "Picture5", Casella::TxR2, {5520, 3120, kLatoResistore, kAltezzaResistore}, kGrigio,
        Bordo::Nessuno, Figura::Resistenza, DA_TRADURRE("Form1", "Resistenza interna R2"),
        DA_TRADURRE(
            "Form1",
            "Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti "
            "per aumentarla e diminuirla di %p; non scende sotto %f.")),
    Etichetta("Label2", "Picture5", Casella::TxR2, {960, 360, 495, 495}, "R2", kGrigio, "R2"),
    CasellaValore(Casella::TxR2, "Picture5", {600, 960, 1095, 405}, true),
    Passo("BtR2p", "Picture5", Casella::TxR2, +1, {600, 1440, 495, 405},
          DA_TRADURRE("Form1", "+ R2, aumenta di %p"), {}),
    Passo("BtR2m", "Picture5", Casella::TxR2, -1, {1200, 1440, 495, 405},
          DA_TRADURRE("Form1", "- R2, diminuisci di %p"), kNonScende),
    // I2 panel
    Pannello(
        "Picture6", Casella::TxI2, {5160, 2040, kLatoCorrente, kAltezzaCorrente}, kGrigio,
        Bordo::Piatto, Figura::FrecciaSu, DA_TRADURRE("Form1", "Corrente I2"),
        DA_TRADURRE(
            "Form1",
            "Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso "
            "l'alto, dal generatore al filo in alto.")),
    Etichetta("Label3", "Picture6", Casella::TxI2, {480, 0, 495, 495}, "I2", kGrigio, "I2"),
    CasellaValore(Casella::TxI2, "Picture6", {120, 600, 1095, 405}, false),
    // R3 panel
    Pannello(
        "Picture7", Casella::TxR3, {10320, 4200, kLatoResistore, kAltezzaResistore}, kGrigio,
        Bordo::Nessuno, Figura::Resistenza, DA_TRADURRE("Form1", "Carico R3"),
        DA_TRADURRE(
            "Form1",
            "Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e "
            "i tasti per aumentarla e diminuirla di %p; non scende sotto %f.")),
    Etichetta("LabR3", "Picture7", Casella::TxR3, {960, 360, 495, 495}, "R3", kGrigio, "R3"),
    CasellaValore(Casella::TxR3, "Picture7", {600, 960, 1095, 405}, true),
    Passo("BtR3p", "Picture7", Casella::TxR3, +1, {600, 1440, 495, 405},
          DA_TRADURRE("Form1", "+ R3, aumenta di %p"), {}),
    Passo("BtR3m", "Picture7", Casella::TxR3, -1, {1200, 1440, 495, 405},
          DA_TRADURRE("Form1", "- R3, diminuisci di %p"), kNonScende),
    // I3 panel
    Pannello(
        "Picture8", Casella::TxI3, {9960, 2040, kLatoCorrente, kAltezzaCorrente}, kGrigio,
        Bordo::Piatto, Figura::FrecciaGiu, DA_TRADURRE("Form1", "Corrente I3"),
        DA_TRADURRE(
            "Form1",
            "Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in "
            "alto attraverso il carico; uguale alla somma di I1 e I2.")),
    Etichetta("LabI3", "Picture8", Casella::TxI3, {480, 0, 495, 495}, "I3", kGrigio, "I3"),
    CasellaValore(Casella::TxI3, "Picture8", {120, 600, 1095, 405}, false),
    // E3 panel
    Pannello(
        "Picture9", Casella::TxE3, {12840, 3840, kLatoCorrente, kAltezzaCorrente}, kRosa,
        Bordo::Piatto, Figura::Nessuna, DA_TRADURRE("Form1", "Tensione sul carico E3"),
        DA_TRADURRE(
            "Form1",
            "Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + "
            "segna il lato positivo, in alto.")),
    Etichetta("LabE3", "Picture9", Casella::TxE3, {240, 0, 855, 495}, "+  E3", kRosa, "E3"),
    CasellaValore(Casella::TxE3, "Picture9", {120, 600, 1095, 405}, false),
    // The explanation button and, in front of everything, the explanation
    // box: 15 twips over Bt's lower edge, hidden and 615 high when built.
    Controllo{"Bt",
              Genere::Tasto,
              kNomeForm,
              {3600, 0, 5895, 615},
              DA_TRADURRE("Form1", "Uando Th\u00E9venin in sette passaggi"),
              kSistema,
              std::nullopt,
              Bordo::Rilievo,
              Figura::Nessuna,
              true,
              true,
              DA_TRADURRE("Form1", "Uando Th\u00E9venin in sette passaggi"),
              DA_TRADURRE("Form1", "Mostra o nasconde i sette passaggi del calcolo")},
    Controllo{"Tx",
              Genere::TestoMultiriga,
              kNomeForm,
              {3600, 600, 5895, 615},
              kSpiegazione,
              kSistema,
              kFondoCasella,
              Bordo::Incassato,
              Figura::Nessuna,
              true,
              false,
              DA_TRADURRE("Form1", "Sette passaggi di Th\u00E9venin"),
              DA_TRADURRE("Form1", "Il metodo di calcolo, passo per passo")},
};

// Where a wire ends inside a panel, the panel in front hides that end.
constexpr std::array<Filo, 13> kFili = {{
    {"Line1", 1920, 2040, 1920, 1320},    // I1 panel up to the top wire
    {"Line2", 5760, 2040, 5760, 1320},    // I2 panel up to the top wire
    {"Line3", 10560, 2040, 10560, 1320},  // I3 panel up to the top wire
    {"Line4", 1920, 1320, 13440, 1320},   // the top wire
    {"Line5", 1920, 8040, 1920, 7320},    // bottom wire up into the E1 panel
    {"Line6", 5760, 8040, 5760, 7320},    // bottom wire up into the E2 panel
    {"Line7", 1920, 8040, 13440, 8040},   // the bottom wire
    {"Line8", 10575, 8040, 10585, 6240},  // bottom wire up into the R3 panel
    {"Line9", 10575, 4200, 10585, 3120},  // R3 panel up into the I3 panel
    {"Line10", 13440, 8040, 13455, 4920}, // bottom wire up into the E3 panel
    {"Line11", 13440, 3840, 13440, 1320}, // E3 panel up to the top wire
    {"Line12", 8640, 1080, 8400, 1440},   // slanted stroke across the top wire
    {"Line13", 8640, 7920, 8400, 8280},   // slanted stroke across the bottom wire
}};

constexpr std::array<std::string_view, 26> kOrdineFuoco = {
    "Picture1", "TxE1",     "BtE1p",    "BtE1m",    "Picture2", "BtR1m", "BtR1p",
    "TxR1",     "Picture3", "Picture4", "BtE2m",    "BtE2p",    "TxE2",  "Picture5",
    "TxR2",     "BtR2p",    "BtR2m",    "Picture6", "Picture7", "BtR3m", "BtR3p",
    "TxR3",     "Picture8", "Picture9", "Bt",       "Tx"};

constexpr std::size_t PosizioneDi(std::string_view nome) {
  for (std::size_t i = 0; i < kControlli.size(); ++i)
    if (kControlli[i].nome == nome) return i;
  return kControlli.size();
}

// Every parent stands before its children, and every stop is a control
// that takes the focus.
constexpr bool Ordinata() {
  for (std::size_t i = 0; i < kControlli.size(); ++i) {
    const std::string_view g = kControlli[i].genitore;
    if (g != kNomeForm && PosizioneDi(g) >= i) return false;
  }
  for (const std::string_view f : kOrdineFuoco) {
    const std::size_t i = PosizioneDi(f);
    if (i == kControlli.size() || !kControlli[i].fermata) return false;
  }
  return true;
}
static_assert(Ordinata());

// No two controls share a name.
constexpr bool NomiUnici() {
  for (std::size_t i = 0; i < kControlli.size(); ++i)
    if (PosizioneDi(kControlli[i].nome) != i) return false;
  return true;
}
static_assert(NomiUnici());

constexpr int Quanti(Genere genere, std::optional<Casella> quantita, int verso = 0) {
  int n = 0;
  for (const Controllo& c : kControlli)
    n += c.genere == genere && c.quantita == quantita && c.verso == verso;
  return n;
}

// The name and captions that tie a control to its quantity: "TxE1" holds
// E1, "BtE1p" steps it up, "BtE1m" down, the label and the box are read as
// "E1". A step button is read as what it shows, then its symbol ("+ E1, ..."),
// so that a person who speaks or hears the caption finds it by its name;
// its description does not name the quantity again.
constexpr bool NomeDelRuolo(const Controllo& c) {
  if (!c.quantita) return true;
  const std::string_view simbolo = NomeCasella(*c.quantita).substr(2);
  switch (c.genere) {
    case Genere::Etichetta: return c.nomeAccessibile == simbolo;
    case Genere::CasellaIngresso:
    case Genere::CasellaRisultato:
      return c.nome == NomeCasella(*c.quantita) && c.nomeAccessibile == simbolo;
    case Genere::TastoPasso:
      return c.nome.size() == 5 && c.nome.substr(0, 2) == "Bt" && c.nome.substr(2, 2) == simbolo &&
             c.nome.substr(4) == (c.verso > 0 ? "p" : "m") && (c.verso == 1 || c.verso == -1) &&
             c.nomeAccessibile.substr(0, c.testo.size()) == c.testo &&
             c.nomeAccessibile.substr(c.testo.size(), 1) == " " &&
             c.nomeAccessibile.substr(c.testo.size() + 1, simbolo.size()) == simbolo &&
             c.descrizioneAccessibile.find(simbolo) == std::string_view::npos;
    default: return true;
  }
}

// Every box has its panel, its label and, an input box only, one "+" and
// one "-"; a panel's children, a disc too, belong to the panel's quantity,
// the panels to Form1; Bt and Tx, one of each, belong to no quantity and
// stand on Form1.
constexpr bool Ruoli() {
  for (const Casella q : kOrdineAggiornamento) {
    const int ingressi = Quanti(Genere::CasellaIngresso, q);
    const int risultati = Quanti(Genere::CasellaRisultato, q);
    if (Quanti(Genere::Pannello, q) != 1 || Quanti(Genere::Etichetta, q) != 1 ||
        Quanti(Genere::Disco, q) > 1 || ingressi + risultati != 1 ||
        Quanti(Genere::TastoPasso, q, +1) != ingressi ||
        Quanti(Genere::TastoPasso, q, -1) != ingressi)
      return false;
  }
  for (const Controllo& c : kControlli) {
    const bool sulForm = c.genere == Genere::Pannello || c.genere == Genere::Tasto ||
                         c.genere == Genere::TestoMultiriga;
    const bool perQuantita = c.genere != Genere::Tasto && c.genere != Genere::TestoMultiriga;
    if (c.quantita.has_value() != perQuantita || !NomeDelRuolo(c)) return false;
    if (c.genere != Genere::TastoPasso && c.verso != 0) return false;
    if (sulForm != (c.genitore == kNomeForm)) return false;
    if (!sulForm) {
      const std::size_t p = PosizioneDi(c.genitore);
      if (p == kControlli.size() || kControlli[p].genere != Genere::Pannello ||
          kControlli[p].quantita != c.quantita)
        return false;
    }
  }
  return Quanti(Genere::Tasto, std::nullopt) == 1 &&
         Quanti(Genere::TestoMultiriga, std::nullopt) == 1;
}
static_assert(Ruoli());

constexpr std::array<std::size_t, kOrdineFuoco.size()> PosizioniDelleFermate() {
  std::array<std::size_t, kOrdineFuoco.size()> posizioni{};
  for (std::size_t i = 0; i < kOrdineFuoco.size(); ++i) posizioni[i] = PosizioneDi(kOrdineFuoco[i]);
  return posizioni;
}
constexpr auto kPosizioniFuoco = PosizioniDelleFermate();

}  // namespace

std::span<const Controllo> Controlli() noexcept { return kControlli; }

const Controllo* Trova(std::string_view nome) noexcept {
  const std::size_t i = PosizioneDi(nome);
  return i < kControlli.size() ? &kControlli[i] : nullptr;
}

std::span<const Filo> Fili() noexcept { return kFili; }

std::span<const std::string_view> OrdineFuoco() noexcept { return kOrdineFuoco; }

std::span<const std::size_t> PosizioniFuoco() noexcept { return kPosizioniFuoco; }

std::string_view TestoSpiegazione() noexcept { return kSpiegazione; }

std::string Riempi(std::string_view descrizione, std::string_view separatore) {
  const std::string passo = TestoValore(kPasso, separatore).value_or(std::string());
  const std::string pavimento = TestoValore(kPavimento, separatore).value_or(std::string());
  std::string testo;
  for (std::size_t i = 0; i < descrizione.size(); ++i) {
    if (descrizione[i] == '%' && i + 1 < descrizione.size() &&
        (descrizione[i + 1] == 'p' || descrizione[i + 1] == 'f')) {
      testo.append(descrizione[i + 1] == 'p' ? passo : pavimento);
      ++i;
    } else {
      testo.push_back(descrizione[i]);
    }
  }
  return testo;
}

std::string ConValore(std::string_view valore, std::string_view descrizione, const Lingua& lingua) {
  return Componi(lingua.Traduci(kContestoForm, DA_TRADURRE("Form1", "Valore: %1. %2")),
                 {valore, descrizione});
}

std::string Tradotto(std::string_view testo, const Lingua& lingua) {
  return testo.empty() ? std::string() : lingua.Traduci(kContestoForm, testo);
}

}  // namespace ambivolta::forma
