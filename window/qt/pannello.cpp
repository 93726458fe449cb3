#include "window/qt/pannello.h"

#include <utility>

#include <QPainter>

#include "window/qt/toolkit.h"
#include "window/qt/twip.h"

namespace ambivolta {

Pannello::Pannello(QWidget* form, std::string_view nome, const forma::Rettangolo& twip, QRgb fondo,
                   bool bordo, QPixmap immagine)
    : QWidget(form), bordo_(bordo ? 1 : 0), immagine_(std::move(immagine)) {
  setObjectName(Testo(nome));
  setGeometry(RettangoloTwip(twip));
  QPalette tavolozza = palette();
  tavolozza.setColor(QPalette::Window, QColor(fondo));
  setPalette(tavolozza);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::TabFocus);
}

void Pannello::Posiziona(QWidget* figlio, const forma::Rettangolo& twip) const {
  figlio->setGeometry(RettangoloTwip(twip).translated(bordo_, bordo_));
}

QRect Pannello::AreaCliente() const {
  return rect().adjusted(bordo_, bordo_, -bordo_, -bordo_);
}

void Pannello::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect cliente = AreaCliente();
  if (!immagine_.isNull()) {
    // On a high-density screen each picture pixel becomes a block of device
    // pixels, taken from the nearest picture pixel: never blended, so the
    // drawing stays black on #DCDCDC. At 2 every block is 2 x 2; at 1.25 or
    // 1.5 the blocks are 1 or 2 device pixels wide and high in turn.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setClipRect(cliente);
    p.drawPixmap(cliente.topLeft(), immagine_);
    p.setClipping(false);
  }
  if (bordo_ > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(forma::kNero));
    const int w = width();
    const int h = height();
    p.drawRect(0, 0, w, 1);
    p.drawRect(0, h - 1, w, 1);
    p.drawRect(0, 0, 1, h);
    p.drawRect(w - 1, 0, 1, h);
  }
}

Disco::Disco(Pannello* pannello, std::string_view nome, const forma::Rettangolo& cerchioTwip,
             QRgb riempimento)
    : QWidget(pannello), riempimento_(riempimento) {
  setObjectName(Testo(nome));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  pannello->Posiziona(this, cerchioTwip);
}

void Disco::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Aliased, like the rest of the schematic: a 2-pixel pen centred one pixel
  // inside the edge keeps the whole outline inside the square.
  p.setPen(QPen(palette().color(QPalette::WindowText), 2));
  p.setBrush(riempimento_);
  p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace ambivolta
