#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include "lezione/qt/dispensa.h"
#include "lezione/qt/finestra.h"
#include "lezione/qt/riga_comando.h"
#include "verifica/qt/riga_comando.h"
#include "window/qt/icona.h"
#include "window/qt/lingua.h"
#include "window/qt/toolkit.h"

// The command line is read before any window: a bad one ends with its
// message in a terminal without a display too. With -o the handout is
// written on the offscreen platform; otherwise the window opens.
int main(int argc, char** argv) {
  QStringList argomenti;
  for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
  using namespace ambivolta;
  const QString sistema = ScegliLingua(QLocale::system().uiLanguages(), LingueDisponibili());
  const verifica::Esito<lezione::Comando> comando = [&] {
    const LinguaDi messaggi(sistema);
    return lezione::LeggiComando(argomenti, messaggi);
  }();
  QTextStream err(stderr);
  if (!comando) {
    err << "ambivolta-metodi: " << QString::fromStdString(comando.errore) << "\n";
    return verifica::kUscitaIngresso;
  }
  const lezione::Comando& c = *comando.valore;
  if (c.aiuto) {
    const LinguaDi messaggi(sistema);
    QTextStream(stdout) << lezione::Aiuto(messaggi);
    return verifica::kUscitaBene;
  }
  if (!c.uscita.isEmpty()) {
    verifica::TaciNoteDelToolkit();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallaLingua(app, sistema);
    const LinguaDi lingua(c.lingua.value_or(sistema));
    // The numbers with --lingua's separator, as the test maker writes a
    // test in a language chosen; without it, the locale's, as the window.
    const std::string separatore =
        verifica::SeparatoreDellaVerifica(c.lingua.has_value(), lingua, SeparatoreDecimale());
    const QString errore = lezione::ScriviDispensa(
        lezione::LezioneDi(lezione::ValoriDi(c), separatore, lingua), c.uscita);
    if (errore.isEmpty()) return verifica::kUscitaBene;
    err << "ambivolta-metodi: " << errore << "\n";
    return verifica::kUscitaScrittura;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(lezione::kIdDesktop));
  QApplication::setWindowIcon(IconaApplicazione());
  InstallaLingua(app, c.lingua.value_or(sistema));
  lezione::FinestraLezione finestra(lezione::ValoriDi(c));
  MostraAlCentro(finestra);
  return app.exec();
}
