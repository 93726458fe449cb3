// A monkey on the main window: a long seeded run of random keys, pastes,
// clicks and edits through the boxes' accessibility interface (as an
// assistive technology, voice control or a GUI test tool makes them), the
// way a class of students tries everything, with the window's
// promises checked after every event:
//   - the four display boxes always hold a value text or "OL", and
//     "fuoriScala" is true exactly where they show "OL";
//   - after every solve (Enter in an input box, a step press) the same holds
//     for all nine boxes, and no resistance box shows less than 0.1;
//   - after every event, each input box either still shows the text that
//     the last refresh wrote into it, its parameter as it was then, or its
//     parameter is the reading of its text, raised to 0.1 in a resistance
//     box: what a box shows is what the circuit uses;
//   - a typed character that the box's key filter discards leaves the box's
//     text as it was;
//   - Tx is shown after an odd number of presses of Bt, hidden after an
//     even one;
//   - no menu or dialog is left open, a queued zero timer fires at the next
//     pass of the event loop, and the window can still be painted;
//   - from time to time Enter in the five input boxes in turn, which changes
//     no parameter, after which the nine boxes must be those of the model
//     for the five parameters.
//
// AMBIVOLTA_SCIMMIA_SEME and AMBIVOLTA_SCIMMIA_EVENTI override the seed and
// the number of events (for exploring, or for slow sanitizer builds);
// AMBIVOLTA_SCIMMIA_TRACCIA set prints every fault as it happens. A fault
// is reported with the thirty events before it. A seed gives the same run
// again with the same standard library (its distributions are its own).

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "model/calcola.h"
#include "model/circuito.h"
#include "model/lettura_numero.h"
#include "model/soluzione.h"
#include "model/testo_valore.h"
#include "sostegno/collaudo.h"
#include "window/qt/toolkit.h"

using ambivolta::Casella;
using ambivolta::kIngressi;
using ambivolta::kRisultati;
using ambivolta::Resistenza;
using ambivolta::sostegno::Collaudo;
using ambivolta::sostegno::Nome;

namespace {

constexpr std::uint64_t kSemeNormale = 20240611;
constexpr std::uint64_t kEventiNormali = 100000;

std::uint64_t DaAmbiente(const char* nome, std::uint64_t altrimenti) {
  bool ok = false;
  const qulonglong v = qEnvironmentVariable(nome).toULongLong(&ok);
  return ok ? v : altrimenti;
}

// Whether the key filter of the box lets the character through.
bool Passa(Casella c, char16_t ch) {
  if (ch >= u'0' && ch <= u'9') return true;
  if (ch == u'%' || ch == u'&' || ch == u'\'' || ch == u'(') return true;
  return ch == u'-' && !Resistenza(c);
}

class Caso {
 public:
  explicit Caso(std::uint64_t seme) : g_(seme) {}
  // 0 .. n - 1
  std::size_t Sotto(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(g_);
  }
  int Tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(g_); }
  // One chance in n.
  bool Su(std::size_t n) { return Sotto(n) == 0; }
  template <class T, std::size_t N>
  const T& Uno(const std::array<T, N>& a) {
    return a[Sotto(N)];
  }
  char Cifra() { return static_cast<char>('0' + Sotto(10)); }

 private:
  std::mt19937_64 g_;
};

// Characters beyond ASCII that a keyboard, an input method or a paste can
// bring: accented letters, the euro, an emoji (two UTF-16 units), a no-break
// space, joiners and marks, digits of other scripts, a byte-order mark.
const std::array<const char16_t*, 16> kEstranei = {
    u"\u00E9", u"\u00E8", u"\u20AC", u"\U0001F600", u"\u00A0", u"\u200D",     u"\uFF11", u"\u0663",
    u"\u0301", u"\uFEFF", u"\u202E", u"\u00DF",     u"\uFFFD", u"\U0001D7D9", u"\u00AD", u"\u00B2"};

// Texts at the edges of the display limit, of the floor and of the rounding
// to hundredths, and texts that read as no number at all.
// clang-format off
constexpr std::array kBordi = {
    "21474836.47", "21474836.48", "21474836.475", "21474836.4749999", "-21474836.48",
    "-21474836.485", "-21474836.49", "21474837", "0.1", "0.09999999999999999", "0", "-0", "000",
    "0.05", "0.005", "1.005", "2.675", ".", "-.", "..5", "-0.0001"};
// clang-format on

// A piece of pasted text: numbers well and badly formed, separators,
// signs, blanks, words, foreign characters, numbers at the edges of the
// double range and of the display limit.
QString Pezzo(Caso& caso) {
  QString s;
  switch (caso.Sotto(14)) {
    case 0:
    case 1:
      for (int i = caso.Tra(1, 12); i > 0; --i) s += QLatin1Char(caso.Cifra());
      return s;
    case 2:
      return QString(QLatin1Char(caso.Uno(std::array{'.', ',', '-', '+'})));
    case 3:
      return QString::fromLatin1(caso.Uno(std::array{" ", "\t", "\n", "\r\n", "  "}));
    case 4:
      return QString::fromLatin1(
          caso.Uno(std::array{"e", "E5", "inf", "nan", "0x1p4", "OL", "abc", "Text1", "1e-400"}));
    case 5:
      return QStringView(caso.Uno(kEstranei)).toString();
    case 6: {  // one draw per statement: the order of operands is the compiler's
      const int centesimi = caso.Tra(INT32_MIN, INT32_MAX);
      const int k = caso.Su(2) ? centesimi : centesimi / 100000;
      return QString::fromStdString(ambivolta::TestoCentesimi(k, caso.Su(4) ? "," : "."));
    }
    case 7:
      return QString(QLatin1Char(caso.Uno(std::array{'%', '&', '\'', '(', ')'})));
    case 8:  // about the largest doubles
      for (int i = caso.Tra(300, 320); i > 0; --i) s += QLatin1Char(caso.Cifra());
      return s;
    case 9:  // about the smallest
      s = QStringLiteral("0.");
      for (int i = caso.Tra(300, 330); i > 0; --i) s += QLatin1Char('0');
      return s + QLatin1Char(caso.Cifra());
    case 10:
      return QString::fromLatin1(caso.Uno(kBordi));
    default:
      return QString(QLatin1Char(caso.Cifra()));
  }
}

QString TestoCasuale(Caso& caso) {
  QString s;
  for (int i = caso.Tra(1, 6); i > 0; --i) s += Pezzo(caso);
  return s;
}

// A megabyte of text: digits that overflow or underflow the double range,
// or a megabyte of anything.
QString TestoEnorme(Caso& caso) {
  constexpr qsizetype kMega = qsizetype{1} << 20;
  QString s;
  s.reserve(kMega + 2);
  switch (caso.Sotto(5)) {
    case 0:  // infinite
      s += QLatin1Char('1' + static_cast<char>(caso.Sotto(9)));
      while (s.size() < kMega) s += QLatin1Char(caso.Cifra());
      break;
    case 1:  // minus infinite
      s += QStringLiteral("-9");
      while (s.size() < kMega) s += QLatin1Char(caso.Cifra());
      break;
    case 2:  // zero after a megabyte of zeros
      s += QStringLiteral("0.");
      while (s.size() < kMega) s += QLatin1Char('0');
      s += QLatin1Char('7');
      break;
    case 3:  // leading zeros of an ordinary number
      while (s.size() < kMega) s += QLatin1Char('0');
      s += QStringLiteral("42.5");
      break;
    default:
      while (s.size() < kMega) s += Pezzo(caso);
      break;
  }
  return s;
}

// One key press: the key, its modifiers, and for characters beyond ASCII
// the text that the keyboard gives with it (otherwise QTest's own).
struct Tasto {
  Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, QString t = {})
      : key(k), mod(m), testo(std::move(t)) {}
  Qt::Key key;
  Qt::KeyboardModifiers mod;
  QString testo;  // only for characters beyond ASCII
};

QString Descrivi(const Tasto& t) {
  QString d = t.key == Qt::Key_unknown
                  ? QKeySequence(QKeyCombination(t.mod, Qt::Key_Space))
                        .toString()
                        .replace(QStringLiteral("Space"), QStringLiteral("unknown key"))
                  : QKeySequence(QKeyCombination(t.mod, t.key)).toString();
  if (!t.testo.isEmpty()) {
    d += QStringLiteral(" text");
    for (char32_t u : t.testo.toUcs4())
      d += QStringLiteral(" U+%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0'));
  }
  return d;
}

// The text that the box is given with the key press.
QString TestoDelTasto(const Tasto& t) {
  if (!t.testo.isEmpty()) return t.testo;
  const int k = t.key;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return QString(QChar(k - Qt::Key_A + 'a'));
  if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde) return QString(QChar(k));
  return {};
}

Tasto ScegliTasto(Caso& caso) {
  const std::size_t n = caso.Sotto(1000);
  using M = Qt::KeyboardModifiers;
  if (n < 300) return {static_cast<Qt::Key>(Qt::Key_0 + caso.Tra(0, 9))};
  if (n < 340) return {Qt::Key_Minus};
  if (n < 355) return {Qt::Key_Period};
  if (n < 370) return {Qt::Key_Comma};
  if (n < 400)
    return {caso.Uno(
        std::array{Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft})};
  if (n < 415)
    return {caso.Uno(std::array{Qt::Key_ParenRight, Qt::Key_Plus, Qt::Key_Space, Qt::Key_Slash,
                                Qt::Key_Asterisk, Qt::Key_Equal})};
  if (n < 440) {
    const auto lettera = static_cast<Qt::Key>(Qt::Key_A + caso.Tra(0, 25));
    return {lettera, caso.Su(3) ? M(Qt::ShiftModifier) : M(Qt::NoModifier)};
  }
  if (n < 520) return {Qt::Key_Backspace};
  if (n < 555) return {Qt::Key_Delete};
  if (n < 615) return {Qt::Key_Return};
  if (n < 635) return {Qt::Key_Enter, Qt::KeypadModifier};
  if (n < 640) return {Qt::Key_Return, Qt::ControlModifier};
  if (n < 660) return {Qt::Key_Tab};
  if (n < 675) return {Qt::Key_Backtab, Qt::ShiftModifier};
  if (n < 715)
    return {caso.Uno(std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}),
            caso.Su(3) ? M(Qt::ShiftModifier) : M(Qt::NoModifier)};
  if (n < 735)
    return {caso.Uno(std::array{Qt::Key_Home, Qt::Key_End}),
            caso.Su(3) ? M(Qt::ShiftModifier) : M(Qt::NoModifier)};
  if (n < 755) return {Qt::Key_A, Qt::ControlModifier};
  if (n < 775) return {Qt::Key_V, Qt::ControlModifier};
  if (n < 795) return {Qt::Key_Z, Qt::ControlModifier};
  if (n < 805)
    return caso.Su(2) ? Tasto{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}
                      : Tasto{Qt::Key_Y, Qt::ControlModifier};
  if (n < 815) return {caso.Uno(std::array{Qt::Key_X, Qt::Key_C}), Qt::ControlModifier};
  if (n < 825) return {Qt::Key_Insert, Qt::ShiftModifier};
  if (n < 830) return {Qt::Key_Insert, Qt::ControlModifier};
  if (n < 835) return {Qt::Key_Delete, Qt::ShiftModifier};
  if (n < 845)
    return {caso.Uno(std::array{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_K}),
            Qt::ControlModifier};
  if (n < 865) return {static_cast<Qt::Key>(Qt::Key_0 + caso.Tra(0, 9)), Qt::KeypadModifier};
  if (n < 870) return {Qt::Key_Period, Qt::KeypadModifier};
  if (n < 885) return {Qt::Key_Space};
  if (n < 892)
    return {caso.Uno(std::array{Qt::Key_Escape, Qt::Key_F1, Qt::Key_F2, Qt::Key_F10, Qt::Key_Menu,
                                Qt::Key_PageUp, Qt::Key_Insert})};
  if (n < 920) {
    // Alt, AltGr as Windows reports it, Meta, with a digit or a letter.
    const auto m = caso.Uno(std::array{M(Qt::AltModifier), Qt::ControlModifier | Qt::AltModifier,
                                       M(Qt::MetaModifier)});
    const auto k = caso.Su(2) ? static_cast<Qt::Key>(Qt::Key_0 + caso.Tra(0, 9))
                              : static_cast<Qt::Key>(Qt::Key_A + caso.Tra(0, 25));
    return {k, m};
  }
  // Characters beyond ASCII, with the key that a keyboard reports for them.
  const QString testo = QStringView(caso.Uno(kEstranei)).toString();
  const char32_t u = testo.toUcs4().front();
  Qt::Key k = Qt::Key_unknown;
  if (u == 0xE9)
    k = Qt::Key_Eacute;
  else if (u == 0xE8)
    k = Qt::Key_Egrave;
  else if (u == 0xDF)
    k = Qt::Key_ssharp;
  else if (u < 0x10000)
    k = static_cast<Qt::Key>(QChar::toUpper(u));
  return {k, caso.Su(5) ? M(Qt::ShiftModifier) : M(Qt::NoModifier), testo};
}

// A value text with the separator sep, as Calcola writes it: "-" only before
// a value that is not 0, the whole part without leading zeros, one or two
// decimals without a trailing zero, within the display limit.
QRegularExpression FormaDiValore(const QString& sep) {
  return QRegularExpression(QStringLiteral("^-?(0|[1-9][0-9]{0,7})(%1[0-9]?[1-9])?$")
                                .arg(QRegularExpression::escape(sep)));
}

bool TestoDiValore(const QString& t, const QString& sep, const QRegularExpression& forma) {
  if (!forma.match(t).hasMatch()) return false;
  const double v = ambivolta::LeggiNumero(t.toStdString(), sep.toStdString());
  return ambivolta::TestoValore(v, sep.toStdString()) == t.toStdString();
}

double ValoreMostrato(const QString& t, const QString& sep) {
  return ambivolta::LeggiNumero(t.toStdString(), sep.toStdString());
}

bool StessiBit(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The main window, with what each refresh wrote into the input boxes and
// the parameters, as they stood before it, that it wrote them for.
class Form1Osservata : public ambivolta::Form1 {
 public:
  // Form_Load's refresh ran before the override existed.
  Form1Osservata() { Annota(Grandezze()); }

  void Calcola() override {
    const ambivolta::Circuito prima = Grandezze();
    Form1::Calcola();
    Annota(prima);
  }

  // Of the input box i (in the order of kIngressi).
  QString scritto[kIngressi.size()];
  double parametro[kIngressi.size()] = {};

 private:
  void Annota(const ambivolta::Circuito& parametri) {
    for (std::size_t i = 0; i < kIngressi.size(); ++i) {
      scritto[i] = QString::fromStdString(LeggiTesto(kIngressi[i]));
      parametro[i] = ambivolta::Quantita(parametri, kIngressi[i]);
    }
  }
};

// Tx is not a value box: typing there is its own affair.
bool CasellaDiValore(const QWidget* w, std::optional<Casella>* quale = nullptr) {
  for (Casella c : ambivolta::kOrdineAggiornamento) {
    if (w && w->objectName() == Nome(c)) {
      if (quale) *quale = c;
      return true;
    }
  }
  return false;
}

class Scimmia {
 public:
  Scimmia(Collaudo& collaudo, const Form1Osservata& form, std::uint64_t seme)
      : collaudo_(collaudo),
        form_(form),
        caso_(seme),
        sep_(QString::fromStdString(ambivolta::SeparatoreDecimale())),
        forma_(FormaDiValore(sep_)) {
    // The ten step buttons: BtE1p, BtE1m, BtE2p ... BtR3m.
    for (const Casella c : kIngressi) {
      for (const bool su : {true, false}) {
        auto* b = collaudo_.Controllo<QAbstractButton>(ambivolta::NomePasso(c, su));
        QObject::connect(b, &QAbstractButton::clicked, b, [this] { ++passi_; });
        passo_.push_back(b);
      }
    }
    bt_ = collaudo_.Controllo<QAbstractButton>(u"Bt");
    QObject::connect(bt_, &QAbstractButton::clicked, bt_, [this] { ++pressioniBt_; });
    tx_ = collaudo_.Controllo<QPlainTextEdit>(u"Tx");
  }

  // Runs the events; the faults found, each kind once with the events that
  // led to it, or empty.
  QStringList Corri(std::uint64_t eventi) {
    for (numero_ = 0; numero_ < eventi; ++numero_) {
      Evento();
      Controlla();
      if (guasti_.size() >= 8) break;  // enough to go on with
    }
    Verifica();
    Controlla();
    QStringList rapporto;
    for (const auto& [tipo, g] : guasti_)
      rapporto << QStringLiteral("%1 (%2 times), first at event %3:\n%4")
                      .arg(tipo)
                      .arg(g.volte)
                      .arg(g.evento)
                      .arg(g.storia);
    return rapporto;
  }

  QString Cifre() const {
    return QStringLiteral(
               "%1 events: %2 solves, %3 step presses, %4 pastes (%5 of a megabyte), %6 drops, "
               "%7 menu actions, %8 accessible edits, %9 checks against the model, %10 box "
               "texts \"OL\" seen after a solve")
        .arg(numero_)
        .arg(soluzioni_)
        .arg(passi_)
        .arg(incollati_)
        .arg(enormi_)
        .arg(rilasci_)
        .arg(menu_)
        .arg(accessibili_)
        .arg(verifiche_)
        .arg(olVisti_);
  }

 private:
  struct Guasto {
    std::uint64_t evento;
    int volte;
    QString storia;
  };

  QLineEdit* Box(Casella c) const { return collaudo_.Casella(c); }

  void Annota(const QString& cosa) {
    storia_.push_back(QStringLiteral("#%1 %2").arg(numero_).arg(cosa));
    if (storia_.size() > 30) storia_.removeFirst();
  }

  void Segnala(const QString& tipo, const QString& dettaglio) {
    if (qEnvironmentVariableIsSet("AMBIVOLTA_SCIMMIA_TRACCIA"))
      qInfo("FAULT %s: %s | %s", qPrintable(tipo), qPrintable(dettaglio),
            qPrintable(storia_.back()));
    auto [it, nuovo] = guasti_.try_emplace(tipo, Guasto{numero_, 0, {}});
    ++it->second.volte;
    if (nuovo)
      it->second.storia = storia_.join(QLatin1Char('\n')) + QStringLiteral("\n=> ") + dettaglio;
  }

  // Where a person's click at a point of the window lands: the widget on
  // top there, and the point in its own coordinates.
  std::pair<QWidget*, QPoint> Sotto(QWidget* w, QPoint locale) const {
    QWidget* form = &collaudo_.Form();
    const QPoint p = w->mapTo(form, locale);
    QWidget* c = form->childAt(p);
    if (!c) c = form;
    return {c, c->mapFrom(form, p)};
  }

  QPoint PuntoIn(const QWidget* w) {
    return {caso_.Tra(0, w->width() - 1), caso_.Tra(0, w->height() - 1)};
  }

  // One, two or three clicks in a row at the same point.
  void Clic(QWidget* w, QPoint p, Qt::MouseButton tasto = Qt::LeftButton, int volte = 1) {
    auto [dove, locale] = Sotto(w, p);
    Annota(QStringLiteral("%1 %2 at (%3,%4) of %5")
               .arg(volte == 1   ? QStringLiteral("click")
                    : volte == 2 ? QStringLiteral("double click")
                                 : QStringLiteral("triple click"))
               .arg(tasto == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("middle"))
               .arg(locale.x())
               .arg(locale.y())
               .arg(dove->objectName().isEmpty()
                        ? QString::fromLatin1(dove->metaObject()->className())
                        : dove->objectName()));
    if (volte >= 2) QTest::mouseDClick(dove, tasto, Qt::NoModifier, locale);
    if (volte != 2) QTest::mouseClick(dove, tasto, Qt::NoModifier, locale);
  }

  void Premi(QWidget* w, const Tasto& t) {
    if (t.testo.isEmpty())
      QTest::keyClick(w, t.key, t.mod);
    else
      QTest::sendKeyEvent(QTest::Click, w, t.key, t.testo, t.mod);
  }

  QLineEdit* IngressoACaso() { return Box(caso_.Uno(kIngressi)); }

  // Puts the focus into an input box as a person would: a click somewhere
  // in it (which places the cursor), or Tab (which selects all). Gives
  // where the keys then go: the box, or whatever the click landed on (Tx
  // covers TxR2 while it is shown).
  QWidget* Entra() {
    QLineEdit* box = IngressoACaso();
    if (caso_.Su(2)) {
      Clic(box, PuntoIn(box));
    } else {
      Annota(QStringLiteral("focus to %1").arg(box->objectName()));
      box->setFocus(caso_.Su(2) ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
    QWidget* w = QApplication::focusWidget();
    return w ? w : &collaudo_.Form();
  }

  void Evento() {
    const std::size_t n = caso_.Sotto(1000);
    if (n < 330) return TastoAlFuoco();
    if (n < 640) return TastoInCasella();
    if (n < 700) return Incolla();
    if (n < 725) return Rilascia();
    if (n < 735) return Menu();
    if (n < 740) return ImmettiDaMetodo();
    if (n < 870) {
      QAbstractButton* b = passo_[caso_.Sotto(passo_.size())];
      return Clic(b, PuntoIn(b));
    }
    if (n < 880) return Clic(bt_, PuntoIn(bt_));
    if (n < 905) return ModificaAccessibile();
    if (n < 960) {
      const QPoint p = PuntoIn(&collaudo_.Form());
      return Clic(&collaudo_.Form(), p, caso_.Su(8) ? Qt::MiddleButton : Qt::LeftButton);
    }
    if (n < 985) {
      QLineEdit* box = caso_.Su(3) ? Box(caso_.Uno(kRisultati)) : IngressoACaso();
      const QPoint p = PuntoIn(box);
      return Clic(box, p, Qt::LeftButton, caso_.Su(3) ? 3 : 2);
    }
    if (n < 998) {
      QLineEdit* box = Box(caso_.Uno(kRisultati));
      return Clic(box, PuntoIn(box));
    }
    Verifica();
  }

  void Batti(QWidget* w, const Tasto& t) {
    if (w == tx_) RisparmiaTx(t);
    std::optional<Casella> c;
    const bool valore = CasellaDiValore(w, &c) && w->isEnabled();
    const QString prima = valore ? static_cast<QLineEdit*>(w)->text() : QString();
    Annota(QStringLiteral("key %1 to %2").arg(Descrivi(t), w->objectName()));
    Premi(w, t);
    if (!valore) return;
    if (t.key == Qt::Key_Return || t.key == Qt::Key_Enter) invio_ = true;
    ControllaFiltro(*c, static_cast<QLineEdit*>(w), prima, t);
  }

  // A megabyte on one line in Tx costs about a minute a key (Qt lays out a
  // line without blanks in a time that grows with the square of its
  // length), so the megabytes of the clipboard go into the boxes only, and
  // Tx is cleared when it grows beyond 32K characters.
  void RisparmiaTx(const Tasto& t) {
    const bool incolla = (t.key == Qt::Key_V && t.mod == Qt::ControlModifier) ||
                         (t.key == Qt::Key_Insert && t.mod == Qt::ShiftModifier);
    if (incolla && QGuiApplication::clipboard()->text().size() > 4096)
      QGuiApplication::clipboard()->setText(QStringLiteral("12"));
  }

  void TastoAlFuoco() {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = &collaudo_.Form();
    Batti(w, ScegliTasto(caso_));
  }

  void TastoInCasella() { Batti(Entra(), ScegliTasto(caso_)); }

  QString TestoDaIncollare() {
    if (caso_.Su(1000)) {
      ++enormi_;
      return TestoEnorme(caso_);
    }
    return TestoCasuale(caso_);
  }

  static QString Breve(const QString& s) {
    if (s.size() <= 40) return s;
    return s.left(20) + QStringLiteral("...(%1 chars)...").arg(s.size()) + s.right(10);
  }

  void Incolla() {
    ++incollati_;
    const QString testo = TestoDaIncollare();
    QGuiApplication::clipboard()->setText(testo);
    QWidget* w = testo.size() < 4096 && caso_.Su(4) ? QApplication::focusWidget() : Entra();
    if (!w) w = &collaudo_.Form();
    const Tasto t = caso_.Su(3) ? Tasto(Qt::Key_Insert, Qt::ShiftModifier)
                                : Tasto(Qt::Key_V, Qt::ControlModifier);
    Annota(QStringLiteral("paste \"%1\" with %2 into %3")
               .arg(Breve(testo), Descrivi(t), w->objectName()));
    if (w == tx_) RisparmiaTx(t);
    QTest::keyClick(w, t.key, t.mod);
    // Leaves no megabyte on the clipboard for the random Ctrl+V that follow.
    if (testo.size() > 4096) QGuiApplication::clipboard()->setText(QStringLiteral("12"));
  }

  // Drag and drop, or a middle click on X11: the text goes in at the
  // cursor without any key press.
  void Rilascia() {
    ++rilasci_;
    QLineEdit* box = IngressoACaso();
    const QString testo = TestoDaIncollare();
    Annota(QStringLiteral("drop \"%1\" into %2").arg(Breve(testo), box->objectName()));
    box->insert(testo);
  }

  // An edit through a box's accessibility interface, with no key press and
  // no focus: the whole text set (AT-SPI's SetTextContents), a text
  // inserted anywhere in it (InsertText), or a stretch of it deleted
  // (DeleteText). Mostly in an input box; the interface reaches the
  // disabled display boxes too.
  void ModificaAccessibile() {
    ++accessibili_;
    QLineEdit* box = caso_.Su(4) ? Box(caso_.Uno(kRisultati)) : IngressoACaso();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* modifica = i ? i->editableTextInterface() : nullptr;
    QAccessibleTextInterface* lettura = i ? i->textInterface() : nullptr;
    if (!modifica || !lettura) {
      Segnala(QStringLiteral("a box without an editable text interface"), box->objectName());
      return;
    }
    const int n = lettura->characterCount();
    switch (caso_.Sotto(3)) {
      case 0: {
        const QString testo = TestoDaIncollare();
        Annota(
            QStringLiteral("accessible set \"%1\" into %2").arg(Breve(testo), box->objectName()));
        modifica->replaceText(0, n, testo);
        break;
      }
      case 1: {
        const int dove = caso_.Tra(0, n);
        const QString testo =
            caso_.Su(2) ? QString(QLatin1Char(caso_.Cifra())) : TestoCasuale(caso_);
        Annota(QStringLiteral("accessible insert \"%1\" at %2 of %3")
                   .arg(Breve(testo))
                   .arg(dove)
                   .arg(box->objectName()));
        modifica->insertText(dove, testo);
        break;
      }
      default: {
        const int da = caso_.Tra(0, n);
        const int a = caso_.Su(3) ? n : caso_.Tra(da, n);
        Annota(QStringLiteral("accessible delete %1 to %2 of %3")
                   .arg(da)
                   .arg(a)
                   .arg(box->objectName()));
        modifica->deleteText(da, a);
        break;
      }
    }
  }

  // The box's own context menu, and one of its entries.
  void Menu() {
    QLineEdit* box = IngressoACaso();
    const QPoint p = PuntoIn(box);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, box->mapToGlobal(p));
    QApplication::sendEvent(box, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      Annota(QStringLiteral("context menu of %1: none").arg(box->objectName()));
      return;
    }
    ++menu_;
    QList<QAction*> voci;
    for (QAction* a : menu->actions())
      if (a->isEnabled() && !a->isSeparator()) voci << a;
    QAction* scelta =
        voci.isEmpty() || caso_.Su(6)
            ? nullptr
            : voci[static_cast<qsizetype>(caso_.Sotto(static_cast<std::size_t>(voci.size())))];
    Annota(QStringLiteral("context menu of %1: %2")
               .arg(box->objectName(), scelta ? scelta->text() : QStringLiteral("closed")));
    menu->close();
    if (scelta) scelta->trigger();
    // The offscreen platform does not give the activation back when a
    // popup closes, as a desktop does.
    QCoreApplication::processEvents();
    if (!collaudo_.Form().isActiveWindow()) {
      collaudo_.Form().activateWindow();
      if (!QTest::qWaitForWindowActive(&collaudo_.Form()))
        Segnala(QStringLiteral("the window cannot be activated again after a context menu"), {});
    }
  }

  // An input method commits a text into the box with the focus.
  void ImmettiDaMetodo() {
    QLineEdit* box = qobject_cast<QLineEdit*>(Entra());
    std::optional<Casella> c;
    if (!box || !CasellaDiValore(box, &c)) return;
    const QString testo =
        caso_.Su(2) ? QStringView(caso_.Uno(kEstranei)).toString() : TestoCasuale(caso_);
    Annota(
        QStringLiteral("input method commits \"%1\" into %2").arg(Breve(testo), box->objectName()));
    const QString prima = box->text();
    QInputMethodEvent e;
    e.setCommitString(testo);
    QApplication::sendEvent(box, &e);
    // A committed CR or BS is the code of Enter or Backspace, which the
    // filter passes: Enter solves and rewrites the box, BS deletes.
    bool estraneo = true;
    for (QChar ch : testo)
      estraneo = estraneo && !Passa(*c, ch.unicode()) && ch != u'\r' && ch != u'\b';
    if (estraneo && box->text() != prima)
      Segnala(QStringLiteral("characters that the key filter discards entered by an input method"),
              QStringLiteral("%1 went from \"%2\" to \"%3\"")
                  .arg(box->objectName(), Breve(prima), Breve(box->text())));
  }

  // A typed character that the filter discards leaves the text as it was.
  // Editing shortcuts (Ctrl or Ctrl+Shift with a key) are not typing.
  void ControllaFiltro(Casella c, QLineEdit* box, const QString& prima, const Tasto& t) {
    const QString testo = TestoDelTasto(t);
    if (testo.isEmpty()) return;
    const auto mod = t.mod & ~Qt::KeypadModifier;
    if (mod == Qt::ControlModifier || mod == (Qt::ControlModifier | Qt::ShiftModifier)) return;
    for (QChar ch : testo)
      if (Passa(c, ch.unicode()) || ch.category() == QChar::Other_Control) return;
    if (box->text() != prima)
      Segnala(QStringLiteral("a typed character that the key filter discards reached the box"),
              QStringLiteral("%1 went from \"%2\" to \"%3\"")
                  .arg(box->objectName(), Breve(prima), Breve(box->text())));
  }

  // Enter in each input box in turn: no parameter moves, and the nine boxes
  // are what the model gives for the five parameters.
  void Verifica() {
    ++verifiche_;
    Annota(QStringLiteral("Enter in the five input boxes"));
    const ambivolta::Circuito prima = form_.Grandezze();
    for (Casella c : kIngressi) {
      QLineEdit* box = Box(c);
      box->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(box, Qt::Key_Return);
    }
    invio_ = true;
    for (Casella c : kIngressi) {
      const double p = ambivolta::Quantita(form_.Grandezze(), c);
      if (!StessiBit(p, ambivolta::Quantita(prima, c)))
        Segnala(QStringLiteral("Enter changed a parameter"),
                QStringLiteral("%1 from %2 to %3")
                    .arg(Nome(c))
                    .arg(ambivolta::Quantita(prima, c), 0, 'g', 17)
                    .arg(p, 0, 'g', 17));
    }
    ambivolta::Circuito atteso{};
    atteso.E1 = prima.E1;
    atteso.E2 = prima.E2;
    atteso.R1 = prima.R1;
    atteso.R2 = prima.R2;
    atteso.R3 = prima.R3;
    ambivolta::Calcola(atteso, sep_.toStdString(), [&](const ambivolta::Scrittura& s) {
      const QLineEdit* box = Box(s.casella);
      const QString testo = QString::fromStdString(s.testo);
      if (box->text() != testo)
        Segnala(QStringLiteral("a box differs from the model after Enter in every input box"),
                QStringLiteral("%1 shows \"%2\", the model gives \"%3\"")
                    .arg(box->objectName(), Breve(box->text()), testo));
    });
  }

  // Each input box still shows what the last refresh wrote, its parameter
  // as it was then, or its parameter is the floored reading of its text. A
  // box whose text and parameter are as at the last look is not read again.
  void ControllaLettura() {
    const ambivolta::Circuito& c = form_.Grandezze();
    for (std::size_t i = 0; i < kIngressi.size(); ++i) {
      const Casella casella = kIngressi[i];
      const QString testo = Box(casella)->text();
      const double p = ambivolta::Quantita(c, casella);
      if (testo == visto_[i] && StessiBit(p, vistoParametro_[i])) continue;
      visto_[i] = testo;
      vistoParametro_[i] = p;
      if (testo == form_.scritto[i] && StessiBit(p, form_.parametro[i])) continue;
      double letto = ambivolta::LeggiNumero(testo.toStdString(), sep_.toStdString());
      if (Resistenza(casella) && !(letto >= ambivolta::kPavimento)) letto = ambivolta::kPavimento;
      if (!StessiBit(p, letto))
        Segnala(QStringLiteral("an input box's parameter is neither what the last refresh wrote "
                               "nor what its text reads"),
                QStringLiteral("%1 shows \"%2\" (the refresh wrote \"%3\" for %4), holds %5, "
                               "reads %6")
                    .arg(Nome(casella), Breve(testo), Breve(form_.scritto[i]))
                    .arg(form_.parametro[i], 0, 'g', 17)
                    .arg(p, 0, 'g', 17)
                    .arg(letto, 0, 'g', 17));
    }
  }

  void ControllaCasella(Casella c) {
    const QLineEdit* box = Box(c);
    const QString t = box->text();
    const bool ol = box->property("fuoriScala").toBool();
    if (t == QLatin1String("OL")) {
      if (!ol) Segnala(QStringLiteral("\"OL\" without fuoriScala"), box->objectName());
      return;
    }
    if (ol)
      Segnala(QStringLiteral("fuoriScala on a value text"),
              box->objectName() + QStringLiteral(" \"") + Breve(t) + QLatin1Char('"'));
    if (!TestoDiValore(t, sep_, forma_)) {
      Segnala(QStringLiteral("a box holds no value text after a solve"),
              QStringLiteral("%1 shows \"%2\"").arg(box->objectName(), Breve(t)));
      return;
    }
    if (Resistenza(c) && ValoreMostrato(t, sep_) < 0.1)
      Segnala(QStringLiteral("a resistance below 0.1"),
              QStringLiteral("%1 shows \"%2\"").arg(box->objectName(), t));
  }

  void Controlla() {
    ControllaLettura();
    const bool risolto = invio_ || passi_ != passiVisti_;
    if (risolto) ++soluzioni_;
    invio_ = false;
    passiVisti_ = passi_;
    // The display boxes change only when the circuit is solved, so they
    // always hold what the last solve wrote.
    for (Casella c : kRisultati) ControllaCasella(c);
    if (risolto)
      for (Casella c : kIngressi) ControllaCasella(c);
    if (risolto)
      for (Casella c : ambivolta::kOrdineAggiornamento)
        if (Box(c)->text() == QLatin1String("OL")) ++olVisti_;

    if (tx_->document()->characterCount() > 32768) tx_->clear();
    if (tx_->isHidden() != (pressioniBt_ % 2 == 0))
      Segnala(QStringLiteral("Tx does not follow the presses of Bt"),
              QStringLiteral("%1 presses, Tx %2")
                  .arg(pressioniBt_)
                  .arg(tx_->isHidden() ? "hidden" : "shown"));

    if (QWidget* p = QApplication::activePopupWidget()) {
      Segnala(QStringLiteral("a popup left open"),
              QString::fromLatin1(p->metaObject()->className()));
      p->close();
    }
    if (QWidget* m = QApplication::activeModalWidget())
      Segnala(QStringLiteral("a modal window left open"),
              QString::fromLatin1(m->metaObject()->className()));
    if (!collaudo_.Form().isVisible()) Segnala(QStringLiteral("the window closed"), {});
    if (!collaudo_.Form().isActiveWindow())
      Segnala(QStringLiteral("the window lost the activation"), {});

    bool scattato = false;
    QTimer::singleShot(0, &collaudo_.Form(), [&scattato] { scattato = true; });
    QCoreApplication::processEvents();
    if (!scattato) Segnala(QStringLiteral("a zero timer did not fire"), {});

    if (numero_ % 1000 == 0) {
      const QImage immagine = collaudo_.Form().grab().toImage();
      if (immagine.isNull() || immagine.size() != collaudo_.Form().size())
        Segnala(QStringLiteral("the window cannot be painted"), {});
    }
  }

  Collaudo& collaudo_;
  const Form1Osservata& form_;
  Caso caso_;
  QString sep_;
  QRegularExpression forma_;
  std::vector<QAbstractButton*> passo_;
  QAbstractButton* bt_ = nullptr;
  QPlainTextEdit* tx_ = nullptr;

  std::uint64_t numero_ = 0;
  QStringList storia_;
  std::map<QString, Guasto> guasti_;
  bool invio_ = false;
  int passi_ = 0;
  int passiVisti_ = 0;
  int pressioniBt_ = 0;
  int soluzioni_ = 0;
  int incollati_ = 0;
  int enormi_ = 0;
  int rilasci_ = 0;
  int menu_ = 0;
  int accessibili_ = 0;
  int verifiche_ = 0;
  int olVisti_ = 0;
  QString visto_[kIngressi.size()];
  double vistoParametro_[kIngressi.size()] = {};
};

// Drops the notes that the monkey would cause by the thousand: QTest's on
// key events that no widget takes (a key on a panel), and the offscreen
// platform's on what a context menu asks of it.
QtMessageHandler gPrecedente = nullptr;
void Filtra(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
  if (tipo == QtWarningMsg &&
      (testo.startsWith(QLatin1String("Keyboard event not accepted")) ||
       testo == QLatin1String("This plugin does not support raise()") ||
       testo == QLatin1String("This plugin does not support grabbing the keyboard")))
    return;
  gPrecedente(tipo, contesto, testo);
}

}  // namespace

class TestScimmia : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ambivolta::sostegno::VerificaSchermo(); }
  void scimmia();
  // The monkey's findings, each on its own from the start values.
  void carattereScartato_data();
  void carattereScartato();
  void tastoCheScrive_data();
  void tastoCheScrive();
};

// A character that the key filter discards, typed into an input box, or
// committed there by an input method, leaves the box's text as it was.
void TestScimmia::carattereScartato_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<int>("tasto");  // 0: an input method commits the text
  QTest::addColumn<int>("modificatori");
  QTest::addColumn<QString>("testo");  // what the key types; QTest's own for ASCII
  auto riga = [](const char* nome, const char* casella, int tasto, Qt::KeyboardModifiers m,
                 const char16_t* testo) {
    QTest::newRow(nome) << casella << tasto << int(m) << QStringView(testo).toString();
  };
  const auto nessuno = Qt::NoModifier;
  riga("a", "TxE1", Qt::Key_A, nessuno, u"a");
  riga("Shift+A", "TxE1", Qt::Key_A, Qt::ShiftModifier, u"A");
  riga("point", "TxE1", Qt::Key_Period, nessuno, u".");
  riga("minus into a resistance", "TxR3", Qt::Key_Minus, nessuno, u"-");
  riga("e acute", "TxE1", Qt::Key_Eacute, nessuno, u"\u00E9");
  riga("euro sign", "TxR1", 0x20AC, nessuno, u"\u20AC");
  riga("fullwidth digit one", "TxR1", 0xFF11, nessuno, u"\uFF11");
  riga("no-break space", "TxE2", Qt::Key_nobreakspace, nessuno, u"\u00A0");
  riga("zero-width joiner", "TxE2", Qt::Key_unknown, nessuno, u"\u200D");
  riga("Alt+A", "TxE1", Qt::Key_A, Qt::AltModifier, u"a");
  riga("Meta+A", "TxR1", Qt::Key_A, Qt::MetaModifier, u"a");
  riga("Ctrl+Alt+E giving the euro sign (AltGr on Windows)", "TxE2", Qt::Key_E,
       Qt::ControlModifier | Qt::AltModifier, u"\u20AC");
  riga("emoji beyond the 16-bit codes", "TxE2", Qt::Key_unknown, nessuno, u"\U0001F600");
  riga("mathematical digit one beyond the 16-bit codes", "TxR2", Qt::Key_unknown, nessuno,
       u"\U0001D7D9");
  riga("input method commits a", "TxE1", 0, nessuno, u"a");
  riga("input method commits a fullwidth five", "TxR1", 0, nessuno, u"\uFF15");
}

void TestScimmia::carattereScartato() {
  QFETCH(QString, casella);
  QFETCH(int, tasto);
  QFETCH(int, modificatori);
  QFETCH(QString, testo);
  Collaudo collaudo;
  QVERIFY(collaudo.Pronta());
  auto* box = collaudo.Controllo<QLineEdit>(casella);
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_End);
  const QString prima = box->text();
  if (tasto == 0) {
    QInputMethodEvent e;
    e.setCommitString(testo);
    QApplication::sendEvent(box, &e);
  } else if (testo.front().unicode() < 0x80) {
    QTest::keyClick(box, static_cast<Qt::Key>(tasto), Qt::KeyboardModifiers(modificatori));
  } else {
    QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(tasto), testo,
                        Qt::KeyboardModifiers(modificatori));
  }
  QCOMPARE(box->text(), prima);
}

// A key that types a digit into an input box is read like any other edit:
// the parameter takes the text with the digit in it. Here TxE2 is emptied
// (E2 reads 0 at the Backspace), the key pressed, then BtE2p: the key typed
// "5", E2 reads 5 and the box shows 5.1, or it typed nothing, E2 is still 0
// and the box shows 0.1.
void TestScimmia::tastoCheScrive_data() {
  QTest::addColumn<int>("modificatori");
  QTest::newRow("5") << int(Qt::NoModifier);
  QTest::newRow("keypad 5") << int(Qt::KeypadModifier);
  QTest::newRow("Alt+5") << int(Qt::AltModifier);
  QTest::newRow("Ctrl+Alt+5") << int(Qt::ControlModifier | Qt::AltModifier);
  QTest::newRow("Meta+5") << int(Qt::MetaModifier);
}

void TestScimmia::tastoCheScrive() {
  QFETCH(int, modificatori);
  Collaudo collaudo;
  QVERIFY(collaudo.Pronta());
  QLineEdit* box = collaudo.Casella(Casella::TxE2);
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(box->text(), QString());
  QTest::keyClick(box, Qt::Key_5, Qt::KeyboardModifiers(modificatori));
  const bool scritto = box->text() == QLatin1String("5");
  if (!scritto) QCOMPARE(box->text(), QString());
  collaudo.Premi(u"BtE2p");
  QCOMPARE(box->text(), scritto ? QStringLiteral("5.1") : QStringLiteral("0.1"));
}

void TestScimmia::scimmia() {
  const std::uint64_t seme = DaAmbiente("AMBIVOLTA_SCIMMIA_SEME", kSemeNormale);
  const std::uint64_t eventi = DaAmbiente("AMBIVOLTA_SCIMMIA_EVENTI", kEventiNormali);
  qInfo(
      "seed %llu, %llu events (AMBIVOLTA_SCIMMIA_SEME, AMBIVOLTA_SCIMMIA_EVENTI), separator \"%s\"",
      static_cast<unsigned long long>(seme), static_cast<unsigned long long>(eventi),
      ambivolta::SeparatoreDecimale().c_str());
  auto osservata = std::make_unique<Form1Osservata>();
  const Form1Osservata& form = *osservata;
  Collaudo collaudo(std::move(osservata));
  QVERIFY(collaudo.Pronta());
  // A third click counts as a triple click while a timer of the double-click
  // interval runs; at 0 that timer ends at the next pass of the event loop,
  // so that only the monkey's own triple clicks are triple and a run does
  // not depend on the speed of the machine.
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  Scimmia scimmia(collaudo, form, seme);
  QElapsedTimer tempo;
  tempo.start();
  gPrecedente = qInstallMessageHandler(Filtra);
  const QStringList guasti = scimmia.Corri(eventi);
  qInstallMessageHandler(gPrecedente);
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(-1);
  qInfo("%s in %lld ms", qPrintable(scimmia.Cifre()), tempo.elapsed());
  if (!guasti.isEmpty())
    QFAIL(qPrintable(QStringLiteral("seed %1:\n").arg(seme) + guasti.join(QStringLiteral("\n\n"))));
}

QTEST_MAIN(TestScimmia)
#include "tst_scimmia.moc"
