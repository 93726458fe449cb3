#include "window/qt/accessibilita.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include "window/qt/controlli.h"
#include "window/forma.h"
#include "window/qt/pannello.h"
#include "window/qt/toolkit.h"

namespace ambivolta {

namespace {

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
    for (const QLineEdit* casella : widget()->findChildren<QLineEdit*>()) {
      if (!casella->isEnabled())
        testo = Testo(forma::ConValore(LeggiTesto(*casella), testo.toStdString()));
    }
    return testo;
  }
};

QAccessibleInterface* InterfacciaPannello(const QString& classe, QObject* oggetto) {
  if (classe != QLatin1String("QWidget")) return nullptr;
  auto* pannello = dynamic_cast<Pannello*>(oggetto);
  return pannello ? new AccessibilePannello(pannello) : nullptr;
}

}  // namespace

void RegistraInterfacce() {
  static const bool registrate = (QAccessible::installFactory(&InterfacciaPannello), true);
  (void)registrate;
}

void NominaControlli(QWidget& form, const Controlli& controlli, std::string_view separatore) {
  form.setAccessibleDescription(Testo(forma::kDescrizioneForm));
  for (const forma::Controllo& c : forma::Controlli()) {
    if (c.nomeAccessibile.empty()) continue;  // the discs, which say nothing
    QWidget* w = controlli.Di(c);
    w->setAccessibleName(Testo(forma::Riempi(c.nomeAccessibile, separatore)));
    if (!c.descrizioneAccessibile.empty())
      w->setAccessibleDescription(Testo(forma::Riempi(c.descrizioneAccessibile, separatore)));
  }
}

}  // namespace ambivolta
