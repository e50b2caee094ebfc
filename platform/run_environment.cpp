#include "platform/run_environment.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <clocale>

#include "platform/fonts.h"
#include "platform/qt_text.h"

void init_platform() {
  // The toolkit takes the user's locale on start; numbers in files, fields
  // and pictures keep the decimal point whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  install_font_substitutions();
  QApplication::setFont(font_for("宋体", 9));
}

std::string run_directory() { return gbk_text(QCoreApplication::applicationDirPath()); }

TextArray command_line_arguments() {
  TextArray args;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) args.push_back(gbk_text(all[i]));
  return args;
}

int screen_width() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}
