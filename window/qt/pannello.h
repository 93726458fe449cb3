#pragma once

#include <string_view>

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "window/forma.h"

namespace ambivolta {

// A panel of the schematic: a child window of Form1 with a background
// colour, at most one picture, an optional flat black border one pixel wide
// and children of its own. The client area lies inside the border; the
// picture stands unscaled at its top-left corner, behind every child, and is
// cut off at its edges. A focus stop that shows no focus mark and reacts to
// no key or mouse input of its own.
class Pannello : public QWidget {
 public:
  // Left, Top, Width, Height: the outer edge, in twips of the form's client area.
  Pannello(QWidget* form, std::string_view nome, const forma::Rettangolo& twip, QRgb fondo,
           bool bordo, QPixmap immagine = {});

  // Places a child at Left, Top, Width, Height, in twips of the client area.
  void Posiziona(QWidget* figlio, const forma::Rettangolo& twip) const;

  // The client area, in the panel's own pixels.
  QRect AreaCliente() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  int bordo_;
  QPixmap immagine_;
};

// A filled disc drawn onto its panel, behind the panel's label, boxes and
// buttons: the circle that fills the given square, filled with the fill
// colour, with a 2-pixel outline in the window-text colour along the inside
// of its edge. Takes no input.
class Disco : public QWidget {
 public:
  Disco(Pannello* pannello, std::string_view nome, const forma::Rettangolo& cerchioTwip,
        QRgb riempimento);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QColor riempimento_;
};

}  // namespace ambivolta
