// For the tests of writes that fail part-way: while one of these lives, the
// process may write no file past `bytes`, and a write beyond that fails
// (SIGXFSZ is ignored meanwhile) even for root, as on a full disk.
#pragma once
#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old_;
    limit.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
    if (old_handler_ != SIG_ERR) std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // false when the limit could not be set; the test then proves nothing.
  bool set() const { return set_; }

 private:
  struct rlimit old_ {};
  void (*old_handler_)(int) = SIG_ERR;
  bool set_ = false;
};
