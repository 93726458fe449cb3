// Plays a sequence of a person's events (tests/web/sequenze.js) on the
// desktop window, shown and active on Qt's offscreen platform, and prints
// the window's state before the first event and after each one, one JSON
// line each: {"caselle": the nine texts TxE1 to TxI3, "fuoco": the name of
// the control that holds the focus, "tx": whether Tx shows}.
//   sequenza_qt SEQUENCE.json
// Clicks go where a person's would, to whatever lies on top at the centre
// of the control; keys go to the control that holds the focus.

#include <cstdlib>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include "model/calcola.h"
#include "window/qt/form1.h"
#include "window/qt/toolkit.h"

namespace {

[[noreturn]] void Esci(const QString& perche) {
  QTextStream(stderr) << "sequenza_qt: " << perche << '\n';
  std::exit(2);
}

QWidget* Controllo(const QWidget& form, const QString& nome) {
  auto* w = form.findChild<QWidget*>(nome);
  if (!w) Esci(QStringLiteral("no control ") + nome);
  return w;
}

QWidget* Fuoco(QWidget& form) {
  QWidget* w = QApplication::focusWidget();
  return w ? w : &form;
}

void Stampa(const QWidget& form) {
  QJsonArray caselle;
  for (const ambivolta::Casella c : ambivolta::kOrdineAggiornamento) {
    const std::string_view n = ambivolta::NomeCasella(c);
    const auto* box = qobject_cast<QLineEdit*>(
        Controllo(form, QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()))));
    caselle.append(box->text());
  }
  const QWidget* fuoco = QApplication::focusWidget();
  const QJsonObject stato{{QStringLiteral("caselle"), caselle},
                          {QStringLiteral("fuoco"), fuoco ? fuoco->objectName() : QString()},
                          {QStringLiteral("tx"), !Controllo(form, QStringLiteral("Tx"))->isHidden()}};
  QTextStream(stdout) << QJsonDocument(stato).toJson(QJsonDocument::Compact) << Qt::endl;
}

void Clic(QWidget& form, const QString& nome) {
  const QWidget* c = Controllo(form, nome);
  const QPoint centro = c->mapTo(&form, QPoint(c->width() / 2, c->height() / 2));
  QWidget* sopra = form.childAt(centro);
  if (!sopra) sopra = &form;
  QTest::mouseClick(sopra, Qt::LeftButton, Qt::NoModifier, sopra->mapFrom(&form, centro));
}

void Tasto(QWidget& form, const QString& tasto) {
  struct Nome {
    const char* nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
  };
  static const Nome kNomi[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier},     {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
      {"Delete", Qt::Key_Delete, Qt::NoModifier},    {"Home", Qt::Key_Home, Qt::NoModifier},
      {"End", Qt::Key_End, Qt::NoModifier},          {"ArrowLeft", Qt::Key_Left, Qt::NoModifier},
      {"ArrowRight", Qt::Key_Right, Qt::NoModifier}, {"Tab", Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Control+A", Qt::Key_A, Qt::ControlModifier}, {"Control+V", Qt::Key_V, Qt::ControlModifier},
  };
  for (const Nome& n : kNomi) {
    if (tasto == QLatin1String(n.nome)) {
      QTest::keyClick(Fuoco(form), n.tasto, n.modificatori);
      return;
    }
  }
  if (tasto.size() != 1) Esci(QStringLiteral("unknown key ") + tasto);
  // A character key: its Qt key code (the capital for a letter) and its text.
  const auto codice = static_cast<Qt::Key>(tasto.front().toUpper().unicode());
  QTest::sendKeyEvent(QTest::Click, Fuoco(form), codice, tasto, Qt::NoModifier);
}

// An assistive technology sets the whole text of the box through its
// accessibility interface, as AT-SPI's SetTextContents does.
void Imposta(const QWidget& form, const QString& nome, const QString& testo) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Controllo(form, nome));
  QAccessibleEditableTextInterface* modifica = i ? i->editableTextInterface() : nullptr;
  QAccessibleTextInterface* lettura = i ? i->textInterface() : nullptr;
  if (!modifica || !lettura) Esci(QStringLiteral("no editable text interface in ") + nome);
  modifica->replaceText(0, lettura->characterCount(), testo);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) Esci(QStringLiteral("usage: sequenza_qt SEQUENCE.json"));
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) Esci(QStringLiteral("cannot read ") + file.fileName());
  const QJsonArray eventi = QJsonDocument::fromJson(file.readAll()).array();

  ambivolta::Form1 form;
  ambivolta::MostraAlCentro(form);
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) Esci(QStringLiteral("the window did not become active"));
  Stampa(form);
  for (const QJsonValue& v : eventi) {
    const QJsonObject e = v.toObject();
    if (e.contains(QLatin1String("clic"))) {
      Clic(form, e.value(QLatin1String("clic")).toString());
    } else if (e.contains(QLatin1String("fuoco"))) {
      Controllo(form, e.value(QLatin1String("fuoco")).toString())->setFocus(Qt::OtherFocusReason);
      Tasto(form, QStringLiteral("End"));
    } else if (e.contains(QLatin1String("tasto"))) {
      Tasto(form, e.value(QLatin1String("tasto")).toString());
    } else if (e.contains(QLatin1String("incolla"))) {
      QGuiApplication::clipboard()->setText(e.value(QLatin1String("incolla")).toString());
      Tasto(form, QStringLiteral("Control+V"));
    } else if (e.contains(QLatin1String("imposta"))) {
      const QJsonArray a = e.value(QLatin1String("imposta")).toArray();
      Imposta(form, a.at(0).toString(), a.at(1).toString());
    } else {
      Esci(QStringLiteral("unknown event ") + QString::fromUtf8(QJsonDocument(e).toJson()));
    }
    QCoreApplication::processEvents();
    Stampa(form);
  }
  return 0;
}
