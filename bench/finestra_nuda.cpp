/*
 * Builds a bare window from a table of nine panels, then adds a button and a hidden text area
 * outside them. Each panel gets a label, a box and, where the table asks for them, two step
 * buttons; boxes and buttons are numbered so that they can be looked up by object name. Every
 * child hangs from the window, so deleting the window deletes them all.
 */
#include "finestra_nuda.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <array>

namespace ambivolta {

namespace {

// One row of the table; tasti both enables the box and gives the panel its two step buttons.
struct Pannello {
  QRect posto;  // pixels, where Form1 has its panel of the same kind
  const char* didascalia;
  const char* testo;
  bool tasti;
};

// Generators, resistors, currents and E3, with the texts of Form1 at start.
constexpr std::array<Pannello, 9> kPannelli = {{
    {{64, 352, 139, 139}, "+  E1", "100", true},
    {{320, 352, 139, 139}, "+  E2", "100", true},
    {{856, 256, 91, 75}, "+  E3", "95.24", false},
    {{112, 208, 123, 139}, "R1", "2", true},
    {{368, 208, 123, 139}, "R2", "2", true},
    {{688, 280, 123, 139}, "R3", "20", true},
    {{88, 136, 91, 75}, "I1", "2.38", false},
    {{344, 136, 91, 75}, "I2", "2.38", false},
    {{664, 136, 91, 75}, "I3", "4.76", false},
}};

QFont Arial(int punti) { return QFont(QStringLiteral("Arial"), punti, QFont::Bold); }

// 22 lines, 652 characters with their CR LF, as the explanation text.
QString TestoLungo() {
  // 14 lines of 28 and 8 of 27 make 608 characters; 22 line ends of two add 44, which gives 652.
  QString testo;
  for (int riga = 0; riga < 22; ++riga) {
    testo += QString(riga < 14 ? 28 : 27, QLatin1Char('x'));
    testo += QStringLiteral("\r\n");
  }
  return testo;
}

}  // namespace

std::unique_ptr<QWidget> FinestraNuda() {
  auto finestra = std::make_unique<QWidget>();
  finestra->setWindowTitle(QStringLiteral("Nuda"));
  finestra->resize(1005, 585);

  // Runs on across panels, skipping those without buttons: E1 has Tasto0 and Tasto1, R1 has Tasto4
  // and Tasto5, R3 ends at Tasto9.
  int tasto = 0;
  for (std::size_t i = 0; i < kPannelli.size(); ++i) {
    const Pannello& p = kPannelli[i];
    auto* pannello = new QWidget(finestra.get());
    pannello->setGeometry(p.posto);

    auto* etichetta = new QLabel(QString::fromLatin1(p.didascalia), pannello);
    etichetta->setFont(Arial(18));
    etichetta->setGeometry(8, 0, 70, 33);

    auto* casella = new QLineEdit(QString::fromLatin1(p.testo), pannello);
    // Numbered by table row, so display boxes count too: E3 is Casella2.
    casella->setObjectName(QStringLiteral("Casella%1").arg(i));
    casella->setFont(Arial(12));
    casella->setGeometry(8, 40, 73, 27);
    casella->setEnabled(p.tasti);

    if (p.tasti) {
      for (int k = 0; k < 2; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(k == 0 ? "+" : "-"), pannello);
        b->setObjectName(QStringLiteral("Tasto%1").arg(tasto++));
        b->setFont(Arial(12));
        b->setGeometry(8 + 40 * k, 72, 33, 27);
      }
    }
  }

  auto* bt = new QPushButton(QStringLiteral("Spiegazione in sette passaggi"), finestra.get());
  bt->setObjectName(QStringLiteral("Spiegazione"));
  bt->setGeometry(240, 0, 393, 41);

  auto* tx = new QPlainTextEdit(finestra.get());
  tx->setPlainText(TestoLungo());
  tx->setGeometry(240, 40, 393, 297);
  tx->hide();
  return finestra;
}

void MostraNudaAlCentro(QWidget& finestra) {
  if (QScreen* schermo = QGuiApplication::primaryScreen()) {
    QRect area(QPoint(), finestra.size());
    // Placed before show, so that the window is asked for at its final position from the start.
    area.moveCenter(schermo->availableGeometry().center());
    finestra.setGeometry(area);
  }
  finestra.show();
}

}  // namespace ambivolta
