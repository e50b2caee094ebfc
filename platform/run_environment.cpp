#include "platform/run_environment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <QWidget>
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

namespace {

// Client area's distance from the frame's corner, and the frame's extra size.
void frame_of(const QWidget* window, const QWidget* framed, QPoint& offset, QSize& extra) {
  offset = window->geometry().topLeft() - window->frameGeometry().topLeft();
  extra = window->frameGeometry().size() - window->size();
  if (offset.isNull() && extra.isNull() && framed) {
    offset = framed->geometry().topLeft() - framed->frameGeometry().topLeft();
    extra = framed->frameGeometry().size() - framed->size();
  }
}

}  // namespace

void window_frame_size(const QWidget* window, const QWidget* framed, int& width, int& height) {
  width = height = 0;
  if (!window) return;
  QPoint offset;
  QSize extra;
  frame_of(window, framed, offset, extra);
  width = window->width() + extra.width();
  height = window->height() + extra.height();
}

void move_window_frame(QWidget* window, int left, int top, const QWidget* framed) {
  if (!window) return;
  QPoint frame_to_client;
  QSize extra;
  frame_of(window, framed, frame_to_client, extra);
  window->setGeometry(QRect(QPoint(left, top) + frame_to_client, window->size()));
}

int open_with_desktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qt_text(path))) ? 1 : 0;
}
