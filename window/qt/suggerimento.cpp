#include "window/qt/suggerimento.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimerEvent>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace ambivolta {

namespace {

// Between the control's edge and the tip's, in pixels.
constexpr int kDistanza = 2;

// Where the controls of the window lie on the screen: every visible widget
// in it that a click would focus (boxes, buttons, Tx), the disabled display
// boxes included; not the panels, labels and discs behind them.
QList<QRect> Controlli(const QWidget& finestra) {
  QList<QRect> rettangoli;
  for (const QWidget* w : finestra.findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisible() || !(w->focusPolicy() & Qt::ClickFocus)) continue;
    rettangoli << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  return rettangoli;
}

// Where the tip of size t goes for the control at r (on the screen, within
// area when that is valid): the first of above (left-aligned, then
// right-aligned), right, left and below that covers no control; above when
// every place covers one.
QPoint Posto(const QRect& r, const QSize& t, const QRect& area, const QList<QRect>& controlli) {
  const QPoint posti[] = {
      {r.left(), r.top() - kDistanza - t.height()},
      {r.right() + 1 - t.width(), r.top() - kDistanza - t.height()},
      {r.right() + 1 + kDistanza, r.top()},
      {r.left() - kDistanza - t.width(), r.top()},
      {r.left(), r.bottom() + 1 + kDistanza},
  };
  const auto dentro = [&](QPoint p) {
    if (!area.isValid()) return p;
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - t.width())));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - t.height())));
    return p;
  };
  for (const QPoint& posto : posti) {
    const QRect tip(dentro(posto), t);
    if (std::none_of(controlli.begin(), controlli.end(),
                     [&](const QRect& c) { return c.intersects(tip); }))
      return tip.topLeft();
  }
  return dentro(posti[0]);
}

}  // namespace

// A label that looks like Qt's tooltips, in a tooltip window that takes no
// input of any kind.
class EtichettaSuggerimento : public QLabel {
 public:
  EtichettaSuggerimento()
      : QLabel(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput |
                            Qt::BypassGraphicsProxyWidget) {
    setObjectName(QStringLiteral("Suggerimento"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
  }

 protected:
  void paintEvent(QPaintEvent* evento) override {
    QStylePainter pittore(this);
    QStyleOptionFrame opzioni;
    opzioni.initFrom(this);
    pittore.drawPrimitive(QStyle::PE_PanelTipLabel, opzioni);
    pittore.end();
    QLabel::paintEvent(evento);
  }
};

Suggerimenti::Suggerimenti(QWidget& finestra)
    : QObject(&finestra), etichetta_(std::make_unique<EtichettaSuggerimento>()) {
  finestra.installEventFilter(this);
  for (QWidget* w : finestra.findChildren<QWidget*>()) w->installEventFilter(this);
}

Suggerimenti::~Suggerimenti() { Nascondi(); }

const QWidget& Suggerimenti::Etichetta() const { return *etichetta_; }

bool Suggerimenti::eventFilter(QObject* oggetto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::ToolTip: {
      // Only the controls of this window come here before the tip shows;
      // once it shows, every object of the program does (see Mostra).
      auto* controllo = qobject_cast<QWidget*>(oggetto);
      if (!controllo || controllo->window() != parent() || controllo->toolTip().isEmpty())
        return false;
      Mostra(*controllo);
      return true;
    }
    case QEvent::ToolTipChange: {
      QWidget* mostrato = controllo_.data();
      if (mostrato && oggetto == mostrato && mostrato->isVisible() && etichetta_->isVisible())
        Mostra(*mostrato);
      return false;
    }
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
      if (oggetto == controllo_) Nascondi();
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
      if (etichetta_->isVisible()) Nascondi();
      return false;
    default:
      return false;
  }
}

void Suggerimenti::timerEvent(QTimerEvent* evento) {
  if (evento->timerId() == scadenza_.timerId()) Nascondi();
}

void Suggerimenti::Mostra(QWidget& controllo) {
  const QString testo = controllo.toolTip();
  controllo_ = &controllo;
  etichetta_->setText(testo);
  etichetta_->resize(etichetta_->sizeHint());

  const QRect r(controllo.mapToGlobal(QPoint(0, 0)), controllo.size());
  const QScreen* schermo = controllo.screen();
  etichetta_->move(Posto(r, etichetta_->size(), schermo ? schermo->availableGeometry() : QRect(),
                         Controlli(*controllo.window())));
  if (!etichetta_->isVisible()) {
    // A tooltip belongs to the window it explains: a desktop that places
    // tooltips by their parent window (Wayland) needs to know it.
    etichetta_->winId();
    if (QWindow* finestra = etichetta_->windowHandle())
      finestra->setTransientParent(controllo.window()->windowHandle());
    // Every event of the program, to close the tip at any press.
    qApp->installEventFilter(this);
    etichetta_->show();
  }
  // As long as Qt's own: 10 s, and 40 ms for each character beyond 100.
  scadenza_.start(10000 + 40 * std::max(0, static_cast<int>(testo.size()) - 100), this);
}

void Suggerimenti::Nascondi() {
  scadenza_.stop();
  if (qApp) qApp->removeEventFilter(this);
  etichetta_->hide();
  controllo_ = nullptr;
}

}  // namespace ambivolta
