// For the tests of opening a file with the desktop (open_with_desktop): while
// one of these lives, a stand-in for the desktop's opener, xdg-open, stands
// first on PATH. It holds on until the test lets it go, notes what it was
// asked to open and ends with the given status (3 is xdg-open's "no method
// available"), so a test sees what happens while the opener still runs and
// after it ended, whatever the machine's speed.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/run_environment.h"

class StandInOpener {
 public:
  // `folder` (made when missing) holds the stand-in, its gate and its note.
  StandInOpener(const std::filesystem::path& folder, int exit_status) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path gate = folder_ / "gate";
    ::mkfifo(gate.c_str(), 0600);
    // Open for reading and writing, a fifo opens at once; the stand-in's read
    // then waits for release(), or for the end of this object.
    gate_ = ::open(gate.c_str(), O_RDWR);
    const std::filesystem::path script = folder_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "read -r go < '" << gate.string() << "'\n"
                          << "printf '%s' \"$1\" > '" << (folder_ / "opened").string() << "'\n"
                          << "exit " << exit_status << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    had_path_ = path != nullptr;
    if (path) old_path_ = path;
    ::setenv("PATH", (folder_.string() + (path ? ":" + old_path_ : "")).c_str(), 1);
  }
  ~StandInOpener() {
    if (had_path_) ::setenv("PATH", old_path_.c_str(), 1);
    else ::unsetenv("PATH");
    if (gate_ >= 0) ::close(gate_);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // false when the stand-in could not be set up; the test then proves nothing.
  bool ready() const { return gate_ >= 0; }
  // Lets the stand-in go on to its end.
  void release() {
    if (gate_ >= 0 && ::write(gate_, "\n", 1) != 1) {
      ::close(gate_);
      gate_ = -1;
    }
  }
  // The file-system path the stand-in was asked to open; empty before it got there.
  std::string opened() const {
    std::ifstream in(folder_ / "opened");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path folder_;
  std::string old_path_;
  bool had_path_ = false;
  int gate_ = -1;
};

// Runs the event loop until every desktop opener started so far has ended. 1
// when they all did; 0 when one still ran after a generous safety net, so
// that a test of a broken opener fails instead of hanging.
inline int wait_for_desktop_openers() {
  QEventLoop loop;
  QTimer safety_net;
  safety_net.setSingleShot(true);
  QObject::connect(&safety_net, &QTimer::timeout, &loop, &QEventLoop::quit);
  safety_net.start(15000);
  for (;;) {
    QProcess* running = nullptr;
    for (QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>(QString::fromLatin1(kDesktopOpenerName)))
      if (p->state() != QProcess::NotRunning) running = p;
    if (!running) return 1;
    if (!safety_net.isActive()) return 0;
    const QMetaObject::Connection ended = QObject::connect(running, &QProcess::finished, &loop, &QEventLoop::quit);
    const QMetaObject::Connection failed =
        QObject::connect(running, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(ended);
    QObject::disconnect(failed);
  }
}
