// For the tests of what the program does when memory runs out: while one of
// these lives, the process may take only `room` bytes of address space beyond
// what it holds now, so a large allocation fails as it would on a full machine.
#pragma once
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

class MemoryLimit {
 public:
  explicit MemoryLimit(size_t room) {
    unsigned long long held_pages = 0;
    std::ifstream("/proc/self/statm") >> held_pages;
    if (held_pages == 0 || ::getrlimit(RLIMIT_AS, &old_) != 0) return;
    struct rlimit limit = old_;
    limit.rlim_cur = held_pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + room;
    set_ = ::setrlimit(RLIMIT_AS, &limit) == 0;
  }
  ~MemoryLimit() {
    if (set_) ::setrlimit(RLIMIT_AS, &old_);
  }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;

  // false when the limit could not be set; the test then proves nothing.
  bool set() const { return set_; }

 private:
  struct rlimit old_ {};
  bool set_ = false;
};
