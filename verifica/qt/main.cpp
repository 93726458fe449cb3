#include <QApplication>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include "verifica/qt/dialogo.h"
#include "verifica/qt/riga_comando.h"
#include "window/qt/lingua.h"

// With arguments, the command line: no window, so it runs in a terminal
// without a display too. Without, the dialog. Both speak the system's
// language.
int main(int argc, char** argv) {
  if (argc > 1) {
    ambivolta::verifica::TaciNoteDelToolkit();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ambivolta::InstallaLinguaDiSistema(app);
    QStringList argomenti = QGuiApplication::arguments();
    argomenti.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ambivolta::verifica::Esegui(argomenti, out, err);
  }
  QApplication app(argc, argv);
  ambivolta::InstallaLinguaDiSistema(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("it.ambivolta.ambivolta"));
  ambivolta::verifica::Dialogo dialogo(QRandomGenerator::global()->bounded(1, 1000000));
  dialogo.show();
  return app.exec();
}
