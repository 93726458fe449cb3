/*
 * Measures a drawing when it is handed over and paints it at each paint event. Imposta stores the
 * drawing with the extent Estensione finds for it, and sizeHint and heightForWidth answer the
 * layout from that extent alone. paintEvent leaves the scaling to Dipingi, then adds the focus
 * frame that the text blocks use too.
 */
#include "lezione/qt/figura.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "lezione/qt/pittura.h"

namespace ambivolta::lezione {

namespace {

// A drawing is a picture to a screen reader, not a nameless filler.
QAccessibleInterface* Interfaccia(const QString& classe, QObject* oggetto) {
  // The name compared is the one Q_OBJECT gives the class; null leaves other widgets to Qt's other
  // factories.
  if (classe == QLatin1String(Figura::staticMetaObject.className()) && oggetto &&
      oggetto->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void CorniceDiFuoco(QPainter& p, const QWidget& w) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(w.palette().color(QPalette::Highlight), 2));
  p.setBrush(Qt::NoBrush);
  // A pen 2 wide runs half on each side of its path, so the inset of 1 keeps the frame whole
  // inside the widget.
  p.drawRect(QRectF(w.rect()).adjusted(1, 1, -1, -1));
  p.restore();
}

Figura::Figura(QWidget* genitore) : QWidget(genitore) {
  // Initialised once, so many figures install the factory a single time.
  static const bool registrata = (QAccessible::installFactory(Interfaccia), true);
  (void)registrata;
  setFocusPolicy(Qt::StrongFocus);
  QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
  politica.setHeightForWidth(true);
  setSizePolicy(politica);
}

void Figura::Imposta(Disegno disegno) {
  disegno_ = std::move(disegno);
  const QRectF prima = estensione_;
  estensione_ = Estensione(disegno_, font());
  // The layout is asked again only when the size changes; otherwise a repaint is enough.
  const bool misura = estensione_.size() != prima.size();
  setAccessibleName(QString::fromStdString(disegno_.nome));
  setAccessibleDescription(QString::fromStdString(disegno_.descrizione));
  setToolTip(QString::fromStdString(disegno_.nome));
  if (misura) updateGeometry();
  update();
}

QSize Figura::sizeHint() const {
  return {static_cast<int>(std::ceil(estensione_.width())),
          static_cast<int>(std::ceil(estensione_.height()))};
}

int Figura::heightForWidth(int larghezza) const {
  if (estensione_.width() <= 0) return 0;
  // Never drawn larger than its own size: texts stay at their sizes.
  const double scala = std::min(1.0, larghezza / estensione_.width());
  // An extent of 400 by 200 gives 100 at width 200, and stays at 200 at width 800.
  return static_cast<int>(std::ceil(estensione_.height() * scala));
}

void Figura::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& t = palette();
  const Colori colori{t.color(QPalette::WindowText), t.color(QPalette::Highlight),
                      t.color(QPalette::Mid)};
  Dipingi(p, disegno_, QRectF(rect()), colori, font());
  if (hasFocus()) CorniceDiFuoco(p, *this);
}

}  // namespace ambivolta::lezione
