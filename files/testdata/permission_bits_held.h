// For the tests of a file that cannot be read: while one of these lives, the
// calling thread is held to the files' permission bits whoever runs the
// tests. The administrator passes them by two capabilities, which are taken
// out of the thread's effective set meanwhile and given back afterwards;
// anyone else is held to them anyway.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

class PermissionBitsHeld {
 public:
  PermissionBitsHeld() {
    if (::syscall(SYS_capget, &header_, old_) != 0) return;
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) held[i] = old_[i];
    held[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    held[CAP_TO_INDEX(CAP_DAC_READ_SEARCH)].effective &= ~CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    set_ = ::syscall(SYS_capset, &header_, held) == 0;
  }
  ~PermissionBitsHeld() {
    if (set_) ::syscall(SYS_capset, &header_, old_);
  }
  PermissionBitsHeld(const PermissionBitsHeld&) = delete;
  PermissionBitsHeld& operator=(const PermissionBitsHeld&) = delete;

  // Whether the file (a file-system path) is refused for reading now by its
  // bits: false where they do not bind (a file system that keeps none), and
  // a test of it then proves nothing.
  static bool cannot_read(const std::string& native) {
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == EACCES;
    ::close(fd);
    return false;
  }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct old_[_LINUX_CAPABILITY_U32S_3]{};
  bool set_ = false;
};
