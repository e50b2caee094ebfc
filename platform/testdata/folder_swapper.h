// For the tests of saves whose path changes under them: a child process that
// swaps a folder of the path with a link to another folder and back, as fast
// as it can, for as long as the test saves.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>

class FolderSwapper {
 public:
  // The real folder `folder` and a link `link` -> `target`, made by the child
  // so that it belongs to `user` (whoever runs the test when it is
  // geteuid()), trade places with each other until stop(); both names are in
  // the same folder. The child ends itself when the test's process ends, and
  // after kMostSwaps swaps at most.
  FolderSwapper(const std::string& folder, const std::string& link, const std::string& target, uid_t user)
      : folder_(folder), link_(link) {
    int ready[2], stop[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    if (::pipe2(stop, O_CLOEXEC) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    const pid_t parent = ::getpid();
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(stop[1]);
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(1);
      char answer = 'x';
      if (user != ::geteuid() && (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
                                  ::setresuid(user, user, user) != 0))
        ::_exit(::write(ready[1], &answer, 1) == 1 ? 2 : 3);
      if (::fcntl(stop[0], F_SETFL, O_NONBLOCK) != 0 || ::symlink(target.c_str(), link.c_str()) != 0 ||
          ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) != 0)
        ::_exit(::write(ready[1], &answer, 1) == 1 ? 2 : 3);
      answer = 'r';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(3);
      long swaps = 1;
      for (; swaps < kMostSwaps; ++swaps) {
        ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
        // The test closes its end of the pipe to stop the swaps (and so does
        // its end when it dies); looked at now and then only, to swap fast.
        if (swaps % 64 == 0) {
          char byte = 0;
          if (::read(stop[0], &byte, 1) == 0) break;
        }
      }
      ::_exit(::write(ready[1], &swaps, sizeof swaps) == sizeof swaps ? 0 : 3);
    }
    ::close(ready[1]);
    ::close(stop[0]);
    ready_ = ready[0];
    stop_ = stop[1];
    if (child_ < 0) return;
    char answer = 0;
    started_ = ::read(ready_, &answer, 1) == 1 && answer == 'r';
  }
  ~FolderSwapper() { stop(); }
  FolderSwapper(const FolderSwapper&) = delete;
  FolderSwapper& operator=(const FolderSwapper&) = delete;

  // false when the child could not start swapping (it may not become the
  // user, or the file system cannot swap two names at once).
  bool started() const { return started_; }

  // Stops the swaps and waits for the child: the number of swaps it made, or
  // -1 when it failed.
  long stop() {
    if (stop_ >= 0) ::close(stop_);
    stop_ = -1;
    long swaps = -1;
    if (ready_ >= 0) {
      if (started_ && ::read(ready_, &swaps, sizeof swaps) != sizeof swaps) swaps = -1;
      ::close(ready_);
      ready_ = -1;
    }
    if (child_ > 0) {
      int status = 0;
      if (::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) swaps = -1;
      child_ = -1;
    }
    return swaps;
  }

  // After stop(): the name that holds the real folder now.
  std::string real_folder() const {
    struct stat info {};
    return ::lstat(folder_.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? folder_ : link_;
  }

  static constexpr long kMostSwaps = 100'000'000;

 private:
  std::string folder_, link_;
  pid_t child_ = -1;
  int ready_ = -1, stop_ = -1;
  bool started_ = false;
};

// The folder the swapped link leads to, and the one file in it: its time is
// set two days back, so that anything written into it afterwards, and any
// change to the file, shows. pinned() is 0 when the folder could not be set up.
class PinnedFolder {
 public:
  PinnedFolder(const std::string& folder, const std::string& file) : folder_(folder), file_(folder + "/" + file) {
    if (::lstat(file_.c_str(), &file_info_) != 0) return;
    then_ = ::time(nullptr) - 2 * 24 * 3600;
    const struct timespec times[2] = {{then_, 0}, {then_, 0}};
    pinned_ = ::utimensat(AT_FDCWD, folder_.c_str(), times, 0) == 0;
  }
  bool pinned() const { return pinned_; }
  bool untouched() const {
    struct stat folder_info {}, file_info {};
    return ::stat(folder_.c_str(), &folder_info) == 0 && folder_info.st_mtim.tv_sec == then_ &&
           ::lstat(file_.c_str(), &file_info) == 0 && file_info.st_ino == file_info_.st_ino &&
           file_info.st_ctim.tv_sec == file_info_.st_ctim.tv_sec &&
           file_info.st_ctim.tv_nsec == file_info_.st_ctim.tv_nsec;
  }

 private:
  std::string folder_, file_;
  struct stat file_info_ {};
  time_t then_ = 0;
  bool pinned_ = false;
};
