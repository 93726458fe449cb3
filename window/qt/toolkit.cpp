#include "window/qt/toolkit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include "window/qt/twip.h"

namespace ambivolta {

QString Testo(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace {

// Set on a box while ImpostaTesto writes it: the change signal that follows
// is the program's own and reaches no change handler.
constexpr char kScritturaPropria[] = "ambivoltaScritturaPropria";

}  // namespace

void ImpostaTesto(QLineEdit& casella, std::string_view testo) {
  casella.setProperty(kScritturaPropria, true);
  casella.setText(Testo(testo));
  casella.setProperty(kScritturaPropria, false);
}

std::string LeggiTesto(const QLineEdit& casella) { return casella.text().toStdString(); }

void ImpostaSpiegazione(QWidget& controllo, std::string_view testo) {
  const QString t = Testo(testo);
  // An unchanged text sends no change notice to the screen reader.
  if (controllo.toolTip() != t) controllo.setToolTip(t);
  if (controllo.accessibleDescription() != t) controllo.setAccessibleDescription(t);
}

bool Visibile(const QWidget& controllo) { return !controllo.isHidden(); }

void ImpostaVisibile(QWidget& controllo, bool visibile) { controllo.setVisible(visibile); }

void ImpostaAltezza(QWidget& controllo, int twip) {
  controllo.resize(controllo.width(), Pixel(twip));
}

void AlClic(QAbstractButton& tasto, std::function<void()> gestore) {
  QObject::connect(&tasto, &QAbstractButton::clicked, &tasto,
                   [gestore = std::move(gestore)] { gestore(); });
}

void AlTasto(QLineEdit& casella, TastiPremuti::Gestore gestore) {
  new TastiPremuti(&casella, std::move(gestore));  // owned by the box
}

void AlCambio(QLineEdit& casella, std::function<void()> gestore) {
  // textChanged, not textEdited: a text set through the accessibility
  // interface (an assistive technology, voice control, a GUI test tool)
  // arrives by setText, which textEdited leaves out.
  QObject::connect(&casella, &QLineEdit::textChanged, &casella,
                   [&casella, gestore = std::move(gestore)] {
                     if (!casella.property(kScritturaPropria).toBool()) gestore();
                   });
}

void MostraAlCentro(QWidget& finestra) {
  QScreen* schermo = finestra.screen() ? finestra.screen() : QGuiApplication::primaryScreen();
  if (schermo) {
    QRect area(QPoint(), finestra.size());
    area.moveCenter(schermo->availableGeometry().center());
    finestra.setGeometry(area);
  }
  finestra.show();
}

std::string SeparatoreDecimale() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace ambivolta
