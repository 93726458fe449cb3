// What the toolkit hands a program started in this environment, as the
// clean-root test asks inside the root: the default user-interface font of a
// push button and of a plain text box (the fonts that Bt and Tx start from),
// resolved to the face that is drawn, and the desktop's palette.
//
// One line each, fields separated by tabs:
//   font  CLASS  FAMILY  fixed|proportional  POINTS
//   palette  WINDOW_TEXT  WINDOW  (colours as #rrggbb)

#include <iostream>
#include <string>

#include <QApplication>
#include <QFontInfo>
#include <QPalette>

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  for (const char* classe : {"QPushButton", "QPlainTextEdit"}) {
    const QFontInfo info(QApplication::font(classe));
    std::cout << "font\t" << classe << '\t' << Utf8(info.family()) << '\t'
              << (info.fixedPitch() ? "fixed" : "proportional") << '\t' << info.pointSize() << '\n';
  }
  const QPalette tavolozza = QApplication::palette();
  std::cout << "palette\t" << Utf8(tavolozza.color(QPalette::WindowText).name()) << '\t'
            << Utf8(tavolozza.color(QPalette::Window).name()) << '\n';
  return 0;
}
