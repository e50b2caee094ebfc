#include "platform/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/gbk.h"

int read_whole_file(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::string native = to_utf8(path);
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return 0;
  }
  std::string out;
  if (info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return 0;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(out);
  return 1;
}

static int write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    done += static_cast<size_t>(n);
  }
  return 1;
}


// The mode a new file gets from open(): 0666 less the process's umask.
static mode_t default_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int write_whole_file(const std::string& path, const std::string& bytes) {
  std::string native = to_utf8(path);
  if (native.empty()) return 0;
  struct stat old_info {};
  bool replacing = ::stat(native.c_str(), &old_info) == 0;
  if (replacing && S_ISDIR(old_info.st_mode)) return 0;

  // The temporary file sits beside the target so the rename never crosses file systems.
  size_t slash = native.rfind('/');
  std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  std::string base_name = slash == std::string::npos ? native : native.substr(slash + 1);
  if (base_name.empty()) return 0;
  std::string pattern = (slash == std::string::npos ? std::string() : folder) + "." + base_name + ".XXXXXX";
  std::vector<char> temp_name(pattern.begin(), pattern.end());
  temp_name.push_back('\0');
  int fd = ::mkstemp(temp_name.data());
  if (fd < 0) return 0;

  mode_t mode = replacing ? (old_info.st_mode & 07777) : default_file_mode();
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp_name.data(), native.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp_name.data());
    return 0;
  }
  // Make the rename itself durable; a folder that cannot be synced is not an error.
  int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return 1;
}

int file_exists(const std::string& path) {
  struct stat info {};
  std::string native = to_utf8(path);
  return ::stat(native.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) ? 1 : 0;
}
