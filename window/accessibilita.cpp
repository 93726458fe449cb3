/*
 * Gives the window's controls the names and descriptions that a screen reader speaks.
 * NominaControlli writes fixed texts onto the controls, finding each by its object name below the
 * form, so it must run after they are built. A value that changes with the circuit takes another
 * path: RegistraInterfacce installs a factory that gives each panel its own accessible interface,
 * which reads the result box anew whenever the description is asked for.
 */
#include "window/accessibilita.h"

#include <array>
#include <string>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include "model/calcola.h"
#include "model/circuito.h"
#include "model/testo_valore.h"
#include "window/pannello.h"
#include "window/toolkit.h"

namespace ambivolta {

namespace {

void Nomina(QWidget* form, const char* controllo, std::string_view nome,
            std::string_view descrizione = {}) {
  // The search covers the whole tree below the form, so it reaches boxes, labels and buttons
  // inside the panels as well as the panels themselves.
  auto* w = form->findChild<QWidget*>(QString::fromLatin1(controllo));
  // A name that no control bears is passed over silently, so the names in the tables below must
  // match the object names exactly.
  if (!w) return;
  w->setAccessibleName(Testo(nome));
  if (!descrizione.empty()) w->setAccessibleDescription(Testo(descrizione));
}

// A panel is announced as a named group ("pannello"), not as the nameless
// filler that a plain child window would be. The display boxes of E3, I1,
// I2 and I3 take no focus, so the panel that holds one, which does, opens
// its description with the value the box shows: "Valore: 4,76. Corrente...".
class AccessibilePannello : public QAccessibleWidget {
 public:
  explicit AccessibilePannello(Pannello* pannello)
      : QAccessibleWidget(pannello, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    QString testo = QAccessibleWidget::text(t);
    if (t != QAccessible::Description) return testo;
    // The value is read from the box at each request and never stored, so the description follows
    // every recalculation without being set again.
    for (const QLineEdit* casella : widget()->findChildren<QLineEdit*>()) {
      // Being disabled is what tells a result box from an input box; an enabled one adds nothing
      // here.
      if (!casella->isEnabled())
        testo = QStringLiteral("Valore: ") + casella->text() + QStringLiteral(". ") + testo;
    }
    return testo;
  }
};

QAccessibleInterface* InterfacciaPannello(const QString& classe, QObject* oggetto) {
  // Qt offers an object's class names one by one, from the most derived up to its bases. Answering
  // at "QWidget" alone leaves the more specific classes to other factories, and nullptr lets Qt go
  // on looking.
  if (classe != QLatin1String("QWidget")) return nullptr;
  // Plain widgets arrive under the same class name, so the cast picks out the panels.
  auto* pannello = dynamic_cast<Pannello*>(oggetto);
  return pannello ? new AccessibilePannello(pannello) : nullptr;
}

// The texts of one panel: the object name it is found by, the name announced, and the description
// before Riempi fills it in.
struct DescrizionePannello {
  const char* nome;
  const char* titolo;
  const char* descrizione;  // "%p": the step, "%f": the lowest resistance
};

// Only input panels carry placeholders: "%p" for E1 and E2, both for the resistances, none for the
// currents and E3, which have no step buttons.
constexpr std::array<DescrizionePannello, 9> kPannelli = {{
    {"Picture1", "Generatore 1",
     "Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per "
     "aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto."},
    {"Picture2", "Resistenza interna R1",
     "Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per "
     "aumentarla e diminuirla di %p; non scende sotto %f."},
    {"Picture3", "Corrente I1",
     "Corrente del ramo del primo generatore, positiva nel verso della freccia: verso l'alto, "
     "dal generatore al filo in alto."},
    {"Picture4", "Generatore 2",
     "Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per "
     "aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto."},
    {"Picture5", "Resistenza interna R2",
     "Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per "
     "aumentarla e diminuirla di %p; non scende sotto %f."},
    {"Picture6", "Corrente I2",
     "Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso l'alto, "
     "dal generatore al filo in alto."},
    {"Picture7", "Carico R3",
     "Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e i tasti "
     "per aumentarla e diminuirla di %p; non scende sotto %f."},
    {"Picture8", "Corrente I3",
     "Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in alto "
     "attraverso il carico; uguale alla somma di I1 e I2."},
    {"Picture9", "Tensione sul carico E3",
     "Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + segna "
     "il lato positivo, in alto."},
}};

// "%p" and "%f" of a description, written with the separator.
std::string Riempi(std::string_view modello, std::string_view passo, std::string_view pavimento) {
  std::string testo;
  for (std::size_t i = 0; i < modello.size(); ++i) {
    // With passo "0,1", "di %p." becomes "di 0,1."; a percent sign before another letter, or at
    // the very end, is copied as it stands.
    if (modello[i] == '%' && i + 1 < modello.size()) {
      const char c = modello[i + 1];
      if (c == 'p' || c == 'f') {
        testo.append(c == 'p' ? passo : pavimento);
        ++i;
        continue;
      }
    }
    testo.push_back(modello[i]);
  }
  return testo;
}

// The labels, with the symbol each shows.
constexpr std::array<std::array<const char*, 2>, 9> kEtichette = {{
    {"LabE1", "E1"}, {"Label4", "E2"}, {"LabE3", "E3"},
    {"LabR1", "R1"}, {"Label2", "R2"}, {"LabR3", "R3"},
    {"LabI1", "I1"}, {"Label3", "I2"}, {"LabI3", "I3"},
}};

}  // namespace

void RegistraInterfacce() {
  // The static's initialiser runs once per process, so a second form installs nothing more; the
  // comma gives the void call a value to store.
  static const bool registrate = (QAccessible::installFactory(&InterfacciaPannello), true);
  (void)registrate;
}

void NominaControlli(QWidget* form, std::string_view separatore) {
  // The numbers are written into the descriptions here with the given separator; another separator
  // needs a new call. If no text can be made, the placeholder is replaced by nothing.
  const std::string passo = TestoValore(kPasso, separatore).value_or(std::string());
  const std::string pavimento = TestoValore(kPavimento, separatore).value_or(std::string());

  form->setAccessibleDescription(Testo("Due generatori reali in parallelo su un carico"));

  for (const DescrizionePannello& p : kPannelli)
    Nomina(form, p.nome, p.titolo, Riempi(p.descrizione, passo, pavimento));

  // A box is named by the symbol of its quantity: TxE1 by "E1".
  for (Casella c : kOrdineAggiornamento)
    Nomina(form, std::string(NomeCasella(c)).c_str(), Simbolo(c));

  for (Casella c : kIngressi) {
    const std::string s(Simbolo(c));
    Nomina(form, std::string(NomePasso(c, true)).c_str(), "Aumenta " + s,
           "Aggiunge " + passo + " a " + s);
    // Only a resistance mentions the lowest value, and only on its "-" button, the one that can
    // run into it.
    const std::string soglia = Resistenza(c) ? "; non scende sotto " + pavimento : "";
    Nomina(form, std::string(NomePasso(c, false)).c_str(), "Diminuisci " + s,
           "Toglie " + passo + " a " + s + soglia);
  }

  // The labels' object names do not follow their symbols (Label4 is E2), hence a table instead of
  // a derived name.
  for (const auto& [etichetta, simbolo] : kEtichette) Nomina(form, etichetta, simbolo);

  // Bt and Tx belong to no quantity, so the loops above miss them; Tx is found even while hidden.
  Nomina(form, "Bt", "Uando Th\u00E9venin in sette passaggi",
         "Mostra o nasconde i sette passaggi del calcolo");
  Nomina(form, "Tx", "Sette passaggi di Th\u00E9venin", "Il metodo di calcolo, passo per passo");
}

}  // namespace ambivolta
