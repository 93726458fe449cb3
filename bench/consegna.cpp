#include "consegna.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "mediana.h"

namespace ambivolta {

namespace {

using T = TempestaTasti::Tasto;

Qt::Key Chiave(const TempestaTasti::Pressione& p) {
  switch (p.tasto) {
    case T::Cifra: return static_cast<Qt::Key>(Qt::Key_0 + (p.cifra - '0'));
    case T::Backspace: return Qt::Key_Backspace;
    case T::Invio: return Qt::Key_Return;
  }
  return Qt::Key_unknown;
}

// The text of the key as the platform reports it: the digit, BS or CR.
QString Testo(const TempestaTasti::Pressione& p) {
  switch (p.tasto) {
    case T::Cifra: return QString(QLatin1Char(p.cifra));
    case T::Backspace: return QString(QChar(8));
    case T::Invio: return QString(QChar(13));
  }
  return {};
}

// Watches the box's key releases. A filter installed after the window's own
// sees each event first; the release of a key comes after its press has
// been handled completely, Calcola included.
class ControlloTasti : public QObject {
 public:
  ControlloTasti(QLineEdit& casella, const TempestaTasti& tempesta)
      : casella_(casella), tempesta_(tempesta) {
    for (const auto& p : tempesta.pressioni) attesi_.push_back(QString::fromStdString(p.atteso));
    casella_.installEventFilter(this);
  }
  ~ControlloTasti() override { casella_.removeEventFilter(this); }

  std::size_t rilasci() const { return rilasci_; }
  std::size_t sbagliati() const { return sbagliati_ + (tempesta_.pressioni.size() - rilasci_); }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyRelease) return false;
    if (rilasci_ == tempesta_.pressioni.size()) {
      ++sbagliati_;
      return false;
    }
    const std::size_t i = rilasci_++;
    const auto& p = tempesta_.pressioni[i];
    if (static_cast<QKeyEvent*>(evento)->key() != Chiave(p))
      ++sbagliati_;
    else if (p.tasto == T::Invio && casella_.text() != attesi_[i])
      ++sbagliati_;
    return false;
  }

 private:
  QLineEdit& casella_;
  const TempestaTasti& tempesta_;
  std::vector<QString> attesi_;
  std::size_t rilasci_ = 0;
  std::size_t sbagliati_ = 0;
};

// Runs the event loop until done() or until it stops making progress, then
// once more for the paint that the last events asked for.
template <typename Fatto>
void Svuota(Fatto fatto) {
  for (int giri = 0; !fatto() && giri < 100000; ++giri) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void Clic(QPushButton& tasto) {
  const QPointF centro = QRectF(tasto.rect()).center();
  const QPointF schermo = tasto.mapToGlobal(centro);
  QCoreApplication::postEvent(
      &tasto, new QMouseEvent(QEvent::MouseButtonPress, centro, schermo, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      &tasto, new QMouseEvent(QEvent::MouseButtonRelease, centro, schermo, Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier));
}

}  // namespace

Esito ConsegnaTasti(QLineEdit& casella, const TempestaTasti& tempesta, Ritmo ritmo) {
  ControlloTasti controllo(casella, tempesta);
  const std::size_t n = tempesta.pressioni.size();
  const auto t0 = Orologio::now();
  for (const auto& p : tempesta.pressioni) {
    const Qt::Key k = Chiave(p);
    const QString testo = Testo(p);
    QCoreApplication::postEvent(&casella,
                                new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, testo));
    QCoreApplication::postEvent(&casella,
                                new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier, testo));
    if (ritmo == Ritmo::UnoAUno) QCoreApplication::processEvents();
  }
  Svuota([&] { return controllo.rilasci() == n; });
  const double s = Secondi(Orologio::now() - t0);
  return {static_cast<double>(n) / s, controllo.sbagliati()};
}

Esito ConsegnaClic(QPushButton& piu, QPushButton& meno, std::size_t n,
                   const std::function<bool(bool)>& controlla, Ritmo ritmo) {
  std::size_t arrivati = 0;
  std::size_t sbagliati = 0;
  QObject contesto;  // ends the two connections below with this function
  auto arrivato = [&](bool su) {
    const std::size_t i = arrivati++;
    const bool atteso = (i / 50) % 2 == 0;
    if (i >= n || su != atteso)
      ++sbagliati;
    else if (i % 50 == 49 && !controlla(su))
      ++sbagliati;
  };
  // Connected after the window's own handlers, so called after them.
  QObject::connect(&piu, &QPushButton::clicked, &contesto, [&] { arrivato(true); });
  QObject::connect(&meno, &QPushButton::clicked, &contesto, [&] { arrivato(false); });

  const auto t0 = Orologio::now();
  for (std::size_t i = 0; i < n; ++i) {
    Clic((i / 50) % 2 == 0 ? piu : meno);
    if (ritmo == Ritmo::UnoAUno) QCoreApplication::processEvents();
  }
  Svuota([&] { return arrivati >= n; });
  const double s = Secondi(Orologio::now() - t0);
  if (arrivati < n) sbagliati += n - arrivati;
  return {static_cast<double>(n) / s, sbagliati};
}

}  // namespace ambivolta
