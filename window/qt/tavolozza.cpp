#include "window/qt/tavolozza.h"

#include <iterator>

#include <QToolTip>
#include <QWidget>

#include "window/forma.h"

namespace ambivolta {

namespace {

// A colour of the description, opaque.
constexpr QRgb Opaco(forma::Colore colore) { return 0xFF000000 | colore; }

struct Ruolo {
  QPalette::ColorRole ruolo;
  QRgb attivo;        // active and inactive windows
  QRgb disabilitato;  // disabled controls
};

// The light palette that Qt's Fusion style draws with on a light desktop,
// written out: Qt's own palette, Fusion's included, follows the desktop's
// theme. The window's text, the inside of its boxes and the greyed text
// of disabled controls, darker than Fusion's #BEBEBE, are the description's;
// a disabled box keeps the inside of an enabled one.
constexpr Ruolo kRuoli[] = {
    {QPalette::WindowText, Opaco(forma::kTesto), Opaco(forma::kTestoDisabilitato)},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, Opaco(forma::kTesto), Opaco(forma::kTestoDisabilitato)},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, Opaco(forma::kTestoDisabilitato)},
    {QPalette::Base, Opaco(forma::kFondoCasella), Opaco(forma::kFondoCasella)},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6's accent: in Fusion's light palette, the highlight's colours.
    {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};
// A role that a later Qt adds stops the build here: left out, it would take
// the desktop's theme.
static_assert(std::size(kRuoli) == QPalette::NColorRoles, "every role has its colour");

void Ovunque(QPalette& p, QPalette::ColorRole ruolo, QRgb colore) {
  for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(g, ruolo, QColor(colore));
}

}  // namespace

QPalette TavolozzaChiara() {
  // Each role set explicitly is one that resolving the widget's palette
  // against the application's never takes from there.
  QPalette p;
  for (const Ruolo& r : kRuoli) {
    p.setColor(QPalette::Active, r.ruolo, QColor::fromRgba(r.attivo));
    p.setColor(QPalette::Inactive, r.ruolo, QColor::fromRgba(r.attivo));
    p.setColor(QPalette::Disabled, r.ruolo, QColor::fromRgba(r.disabilitato));
  }
  return p;
}

void ImpostaColori(QWidget& form) {
  QPalette finestra = TavolozzaChiara();
  Ovunque(finestra, QPalette::Window, forma::kFondoForm);
  form.setPalette(finestra);
  QToolTip::setPalette(TavolozzaChiara());
}

}  // namespace ambivolta
