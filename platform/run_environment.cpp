#include "platform/run_environment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <clocale>

#include "base/drawing_types.h"
#include "platform/fonts.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"

void init_platform() {
  // The toolkit takes the user's locale on start; numbers in files, fields
  // and pictures keep the decimal point whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  install_font_substitutions();
  QApplication::setFont(font_for(kDefaultFontFace, kDefaultFontSize));
}

int place_toolkit_settings() {
  const std::string folder = user_config_folder();
  // No folder can be made below a file, by the administrator neither: the
  // toolkit's settings are then not written at all.
  const QString path = folder.empty() ? QStringLiteral("/dev/null") : QFile::decodeName(QByteArray::fromStdString(folder));
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, path);
  return folder.empty() ? 0 : 1;
}

std::string run_directory() {
  const QString dir = QCoreApplication::applicationDirPath();
  return gbk_holds(dir.toUtf8().toStdString()) ? gbk_text(dir) : std::string();
}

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

namespace {

// The desktop's opener on systems that follow freedesktop.org (the one the
// toolkit itself would start), empty elsewhere.
QString desktop_opener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
  return QString();
#endif
}

}  // namespace

void open_with_desktop(const std::string& path, void (*failed)(const std::string& path)) {
  const QString opener = desktop_opener();
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qt_text(path))) && failed) failed(path);
    return;
  }
  // The toolkit starts xdg-open detached and calls that success; but only
  // xdg-open's exit status tells whether the desktop found a program for the
  // file (3: none). It may also run as long as the browser it started, so its
  // end is taken from the event loop. Its output goes where ours goes: a pipe
  // nobody read would stall a browser writing to it.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setObjectName(QString::fromLatin1(kDesktopOpenerName));
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, path, failed](int code, QProcess::ExitStatus status) {
                     if ((status != QProcess::NormalExit || code != 0) && failed) failed(path);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, path, failed](QProcess::ProcessError error) {
    // A crash is reported by finished as well; only a failed start ends here.
    if (error != QProcess::FailedToStart) return;
    if (failed) failed(path);
    process->deleteLater();
  });
  // Once the event loop has ended nobody is left to tell, and the application
  // object, as it goes, would kill the opener and take its end for a failure:
  // an opener still running then is ended here, without a report. Ending it
  // leaves the program it started (the browser showing the page) running.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
    process->disconnect();
    process->kill();
    process->waitForFinished();
    process->deleteLater();
  });
  process->start(opener, {QFileInfo(qt_text(path)).absoluteFilePath()});
}
