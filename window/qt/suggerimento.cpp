#include "window/qt/suggerimento.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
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

// The control whose tip the focus on w shows: w itself when it has one,
// else the disabled box with one that the focus stop w holds (a display
// box's panel); null for none.
QWidget* Spiegato(QWidget* w) {
  if (!w) return nullptr;
  if (!w->toolTip().isEmpty()) return w;
  for (QWidget* figlio : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!figlio->isEnabled() && !figlio->toolTip().isEmpty()) return figlio;
  }
  return nullptr;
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
  const bool mostrato = etichetta_->isVisible();
  const bool perFuoco = mostrato && fuoco_;
  switch (evento->type()) {
    case QEvent::ToolTip: {
      // Only the controls of this window come here before the tip shows;
      // once it shows, every object of the program does (see Mostra).
      auto* controllo = qobject_cast<QWidget*>(oggetto);
      if (!controllo || controllo->window() != parent() || controllo->toolTip().isEmpty())
        return false;
      // Resting on the box whose focus shows it changes nothing.
      if (perFuoco && controllo == controllo_) return true;
      fuoco_ = nullptr;
      Mostra(*controllo);
      return true;
    }
    case QEvent::FocusIn: {
      const auto* e = static_cast<QFocusEvent*>(evento);
      auto* stop = qobject_cast<QWidget*>(oggetto);
      if (!stop || stop->window() != parent() || stop->isWindow()) return false;
      if (e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason) return false;
      if (QWidget* controllo = Spiegato(stop)) {
        fuoco_ = stop;
        Mostra(*controllo);
      }
      return false;
    }
    case QEvent::ToolTipChange: {
      QWidget* controllo = controllo_.data();
      if (controllo && oggetto == controllo && controllo->isVisible() && mostrato) Mostra(*controllo);
      return false;
    }
    case QEvent::Leave:
      if (oggetto == controllo_ && !perFuoco) Nascondi();
      return false;
    case QEvent::Hide:
    case QEvent::EnabledChange:
      if (oggetto == controllo_ || (perFuoco && oggetto == fuoco_)) Nascondi();
      return false;
    case QEvent::FocusOut:
      // The focus leaving the stop that showed it; a tip of the mouse's at
      // any focus change.
      if (mostrato && (!perFuoco || oggetto == fuoco_)) Nascondi();
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      // Escape closes any tip and does nothing else; other keys close the
      // mouse's, and go on under one the focus showed.
      if (mostrato && (!perFuoco || static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape))
        Nascondi();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press in the focused box moves its caret, under its tip.
      if (mostrato && !(perFuoco && (oggetto == fuoco_ || oggetto == controllo_))) Nascondi();
      return false;
    case QEvent::Wheel:
      if (mostrato && !perFuoco) Nascondi();
      return false;
    case QEvent::WindowDeactivate:
      if (mostrato) Nascondi();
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
  // The mouse's as long as Qt's own: 10 s, and 40 ms for each character
  // beyond 100; the focus's as long as the focus stays.
  if (fuoco_)
    scadenza_.stop();
  else
    scadenza_.start(10000 + 40 * std::max(0, static_cast<int>(testo.size()) - 100), this);
}

void Suggerimenti::Nascondi() {
  scadenza_.stop();
  if (qApp) qApp->removeEventFilter(this);
  etichetta_->hide();
  controllo_ = nullptr;
  fuoco_ = nullptr;
}

}  // namespace ambivolta
