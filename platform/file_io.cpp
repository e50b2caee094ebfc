#include "platform/file_io.h"

#include <climits>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/gbk.h"

namespace {

// Reads the regular file open at fd (and closes it), within the bound; the
// file is checked again once open in case the name changed in between.
int read_open_file(int fd, std::string& bytes, size_t largest) {
  if (fd < 0) return 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<unsigned long long>(info.st_size) > largest) {
    ::close(fd);
    return 0;
  }
  std::string out;
  out.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return 0;
    }
    if (n == 0) break;
    // A file that grows while it is read is still held to the bound.
    if (out.size() + static_cast<size_t>(n) > largest) {
      ::close(fd);
      return 0;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(out);
  return 1;
}

}  // namespace

int read_native_file(const std::string& native, std::string& bytes, size_t largest) {
  bytes.clear();
  // Only a regular file is read: a pipe would block the program and a device
  // may never end. Without blocking, opening a pipe returns at once.
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  if (static_cast<unsigned long long>(info.st_size) > largest) return 0;
  return read_open_file(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), bytes, largest);
}

namespace {

int write_all(int fd, const std::string& bytes) {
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
mode_t default_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Whether a link may be followed by whoever saves. The kernel follows a link
// in a sticky folder that everyone may write (/tmp and the like) only for the
// link's owner or the folder's (fs.protected_symlinks): anyone can plant a
// link there under a name another user is about to save to, or as a folder
// of the path standing for that user's own folder. A save resolves its path
// itself, so it applies the same rule to every link it meets, whatever the
// system's setting.
bool may_follow_link(const struct stat& folder_info, const struct stat& link_info) {
  const bool shared = (folder_info.st_mode & S_ISVTX) && (folder_info.st_mode & S_IWOTH);
  return !shared || link_info.st_uid == ::geteuid() || link_info.st_uid == folder_info.st_uid;
}

// As many links as the kernel follows in one path before it gives up (ELOOP).
constexpr int kMostLinks = 40;

// An open folder, closed when it goes out of use.
class FolderHandle {
 public:
  explicit FolderHandle(int fd) : fd_(fd) {}
  ~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  int fd() const { return fd_; }
  // Moves to the folder `name` inside this one (".." for the parent); false
  // when it cannot be opened.
  bool enter(const char* name) {
    int next = ::openat(fd_, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = next;
    return true;
  }
  // Hands the folder over to whoever keeps it open from now on.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Stands among the pending names for the end of a path that must be a
// folder; no name is spelled so.
constexpr const char* kFolderMark = "/";

// The names of a path, last first, onto the back of `pending` (which then
// yields them in order); empty names and "." say nothing. A path whose last
// name is empty (it ends in a slash), "." or ".." names a folder, and says so
// by a kFolderMark after its names.
void push_names(std::vector<std::string>& pending, const std::string& path) {
  const size_t last_slash = path.rfind('/');
  const std::string last = last_slash == std::string::npos ? path : path.substr(last_slash + 1);
  if (last.empty() || last == "." || last == "..") pending.push_back(kFolderMark);
  size_t end = path.size();
  while (end > 0) {
    size_t slash = path.rfind('/', end - 1);
    size_t begin = slash == std::string::npos ? 0 : slash + 1;
    std::string name = path.substr(begin, end - begin);
    if (!name.empty() && name != ".") pending.push_back(name);
    if (slash == std::string::npos) break;
    end = slash;
  }
}

enum class Target { kFound, kUnresolved, kPlantedLink, kFolder };

// Walks the pending names from `folder` one at a time, so every link met, a
// folder of the path as well as the name itself and those inside a link's
// target, is held to may_follow_link, and each folder entered is held open
// from then on. kFound: `folder` holds the folder of the last name, `name`,
// which was no link when looked at (and may not exist yet: a save makes it).
// kFolder: the names end in a folder, which `folder` holds; or, with `name`,
// they name a folder by their spelling (see push_names) where `name` in
// `folder` is missing or no folder. Nothing is found for a loop of links, a
// folder that cannot be looked into or a link that may not be followed.
Target walk(FolderHandle& folder, std::vector<std::string>& pending, std::string& name) {
  name.clear();
  int links = 0;
  while (!pending.empty()) {
    const std::string next = pending.back();
    pending.pop_back();
    if (next == kFolderMark) continue;
    if (next == "..") {
      if (!folder.enter("..")) return Target::kUnresolved;
      continue;
    }
    const bool names_folder = !pending.empty() && pending.front() == kFolderMark;
    struct stat info {};
    if (::fstatat(folder.fd(), next.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      // A file not there yet is made by the save; a missing folder fails it.
      if (errno == ENOENT && pending.empty()) {
        name = next;
        return Target::kFound;
      }
      if ((errno == ENOENT || errno == ENOTDIR) && names_folder) {
        name = next;
        return Target::kFolder;
      }
      return Target::kUnresolved;
    }
    if (S_ISLNK(info.st_mode)) {
      struct stat folder_info {};
      if (++links > kMostLinks || ::fstat(folder.fd(), &folder_info) != 0) return Target::kUnresolved;
      if (!may_follow_link(folder_info, info)) return Target::kPlantedLink;
      std::vector<char> link(PATH_MAX);
      ssize_t n = ::readlinkat(folder.fd(), next.c_str(), link.data(), link.size());
      if (n <= 0 || static_cast<size_t>(n) >= link.size()) return Target::kUnresolved;
      const std::string named(link.data(), static_cast<size_t>(n));
      if (named[0] == '/' && !folder.enter("/")) return Target::kUnresolved;
      push_names(pending, named);
      continue;
    }
    if (pending.empty()) {
      name = next;
      return Target::kFound;
    }
    if (!S_ISDIR(info.st_mode) && names_folder) {
      name = next;
      return Target::kFolder;
    }
    if (!S_ISDIR(info.st_mode) || !folder.enter(next.c_str())) return Target::kUnresolved;
  }
  return Target::kFolder;
}

// Where the walk of a path starts: the root, or the working folder.
int start_folder(const std::string& native) {
  return ::open(native[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The file a save replaces: the path itself, or the file that symbolic links
// on the way name (see walk); the save updates that file and leaves the links
// as they are. On kFound `target` holds the file's folder open and its name.
Target save_target(const std::string& native, SavePlace& target) {
  release_save_place(target);
  if (native.empty()) return Target::kUnresolved;
  std::vector<std::string> pending;
  push_names(pending, native);
  FolderHandle folder(start_folder(native));
  if (folder.fd() < 0) return Target::kUnresolved;
  std::string name;
  const Target found = walk(folder, pending, name);
  if (found == Target::kFound) {
    target.folder = folder.release();
    target.name = name;
  }
  return found;
}

}  // namespace

void release_save_place(SavePlace& place) {
  if (place.folder >= 0) ::close(place.folder);
  place.folder = -1;
  place.name.clear();
}

SavePlace::~SavePlace() { release_save_place(*this); }

int find_path_place(const std::string& native, SavePlace& place) {
  release_save_place(place);
  if (native.empty()) return 0;
  std::vector<std::string> pending;
  push_names(pending, native);
  if (pending.empty() || pending.front() == kFolderMark) return 0;
  // The last name stays as it is; what comes before it must be a folder.
  const std::string last = pending.front();
  pending.front() = kFolderMark;
  FolderHandle folder(start_folder(native));
  if (folder.fd() < 0) return 0;
  std::string name;
  if (walk(folder, pending, name) != Target::kFolder || !name.empty()) return 0;
  place.folder = folder.release();
  place.name = last;
  return 1;
}

int find_save_place(const SavePlace& beside, SavePlace& target) {
  release_save_place(target);
  if (beside.folder < 0 || beside.name.empty() || beside.name == "..") return 0;
  FolderHandle folder(::fcntl(beside.folder, F_DUPFD_CLOEXEC, 0));
  if (folder.fd() < 0) return 0;
  std::vector<std::string> pending{beside.name};
  std::string name;
  if (walk(folder, pending, name) != Target::kFound) return 0;
  target.folder = folder.release();
  target.name = name;
  return 1;
}

int read_place(const SavePlace& place, std::string& bytes, size_t largest) {
  bytes.clear();
  if (place.folder < 0 || place.name.empty()) return 0;
  struct stat info {};
  if (::fstatat(place.folder, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > largest)
    return 0;
  return read_open_file(::openat(place.folder, place.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC),
                        bytes, largest);
}

int read_whole_file(const std::string& path, std::string& bytes, size_t largest) {
  return read_native_file(to_utf8(path), bytes, largest);
}

namespace {

// A save writes ".<name>.marvolant-save-XXXXXX" beside the file it replaces
// (six letters and digits at the end, as mkstemp makes them). The program's
// mark in the middle keeps the clean-up below off the user's own hidden files
// beside it, a ".report.aie.backup" or a ".report.aie.Draft1".
constexpr const char* kTemporaryMark = ".marvolant-save-";
constexpr size_t kTemporaryLetters = 6;
constexpr const char kTemporaryAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The temporary's name must fit in a folder entry like the target's own: of a
// very long name, its start stands for the whole.
std::string temporary_prefix(const std::string& base_name) {
  const size_t room = NAME_MAX - 1 - std::strlen(kTemporaryMark) - kTemporaryLetters;
  return "." + base_name.substr(0, room) + kTemporaryMark;
}

bool is_temporary_letters(const std::string& s) {
  if (s.size() != kTemporaryLetters) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Makes a fresh temporary for base_name in the folder, never through a link
// and never over anything there; the descriptor, or -1. The letters come
// from the system: the program's own random numbers are left as they are, so
// that a save changes nothing that is drawn after it.
int make_temporary(int folder, const std::string& base_name, std::string& temporary) {
  const std::string prefix = temporary_prefix(base_name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[kTemporaryLetters];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    temporary = prefix;
    for (unsigned char r : random) temporary += kTemporaryAlphabet[r % (sizeof kTemporaryAlphabet - 1)];
    const int fd = ::openat(folder, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A save killed before its rename leaves its temporary behind. Such a file is
// removed by a later save of the same name once nothing can still be writing
// it: a save writes its temporary in a few seconds at most and each write
// renews its time, so one untouched for ten minutes is no live save's. Only
// regular files of exactly the temporaries' form with one name, belonging to
// whoever saves, are removed; links and anything else stay.
constexpr time_t kStaleTemporaryAge = 10 * 60;

void remove_stale_temporaries(int folder, const std::string& base_name) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return;
  }
  const std::string prefix = temporary_prefix(base_name);
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0 ||
        !is_temporary_letters(name.substr(prefix.size())))
      continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1 || info.st_uid != ::geteuid()) continue;
    if (now - info.st_mtime < kStaleTemporaryAge) continue;
    ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

// Whether whoever runs the program may not write the file `name` in the
// folder, by its owner's write bit or by the effective permission.
bool not_writable(int folder, const char* name, const struct stat& info) {
  return !(info.st_mode & S_IWUSR) || ::faccessat(folder, name, W_OK, AT_EACCESS) != 0;
}

// Whether the system lets whoever saves replace the file in the folder: in a
// sticky folder only the file's owner, the folder's owner or the
// administrator may rename over it or remove it, however freely the file and
// the folder may be written, so such a save would fail only after its
// temporary was written.
bool may_not_replace(int folder, const struct stat& info) {
  const uid_t saver = ::geteuid();
  if (saver == 0 || info.st_uid == saver) return false;
  struct stat folder_info {};
  if (::fstat(folder, &folder_info) != 0) return false;
  return (folder_info.st_mode & S_ISVTX) && folder_info.st_uid != saver;
}

}  // namespace

int file_is_read_only(const std::string& path) {
  std::string native = to_utf8(path);
  struct stat info {};
  return ::stat(native.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && not_writable(AT_FDCWD, native.c_str(), info)
             ? 1
             : 0;
}

int file_has_other_names(const std::string& path) {
  struct stat info {};
  return ::stat(to_utf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1 ? 1 : 0;
}

int file_is_another_users_in_shared_folder(const std::string& path) {
  SavePlace target;
  struct stat info {};
  return save_target(to_utf8(path), target) == Target::kFound &&
                 ::fstatat(target.folder, target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                 !S_ISDIR(info.st_mode) && may_not_replace(target.folder, info)
             ? 1
             : 0;
}

int file_is_not_regular(const std::string& path) {
  SavePlace target;
  const Target found = save_target(to_utf8(path), target);
  struct stat info {};
  return found == Target::kFolder ||
                 (found == Target::kFound &&
                  ::fstatat(target.folder, target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                  !S_ISREG(info.st_mode))
             ? 1
             : 0;
}

int native_file_is_planted_link(const std::string& native) {
  SavePlace target;
  return !native.empty() && save_target(native, target) == Target::kPlantedLink ? 1 : 0;
}

int file_is_planted_link(const std::string& path) { return native_file_is_planted_link(to_utf8(path)); }

int write_place(const SavePlace& target, const std::string& bytes, int* error) {
  // The error number of the step that failed; 0 for a refusal.
  const auto failed = [error](int number) {
    if (error) *error = number;
    return 0;
  };
  if (target.folder < 0 || target.name.empty()) return failed(0);
  // Every step below names the file and its temporary in the folder held
  // open since the path was checked, and none looks the path up again.
  const int folder = target.folder;
  const char* name = target.name.c_str();
  struct stat old_info {};
  bool replacing = ::fstatat(folder, name, &old_info, AT_SYMLINK_NOFOLLOW) == 0;
  // Only a regular file is replaced: a pipe or a device at the name stays
  // what it is. A file with further names would be split from them by the
  // rename, and writing it in place could leave it half written, so it is
  // refused as well, and so is a file the system would not let this save
  // rename over.
  if (replacing && (!S_ISREG(old_info.st_mode) || old_info.st_nlink > 1 || not_writable(folder, name, old_info) ||
                    may_not_replace(folder, old_info)))
    return failed(0);

  // The temporary file sits beside the target so the rename never crosses file systems.
  remove_stale_temporaries(folder, target.name);
  std::string temporary;
  int fd = make_temporary(folder, target.name, temporary);
  if (fd < 0) return failed(errno);

  // The replaced file's owner, group and permission bits carry over as far as
  // the process may set them; set-id bits do not.
  if (replacing && (old_info.st_uid != ::geteuid() || old_info.st_gid != ::getegid())) {
    if (::fchown(fd, old_info.st_uid, old_info.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old_info.st_gid) != 0) {
      // Neither may be kept: the file then belongs to whoever saves it.
    }
  }
  mode_t mode = replacing ? (old_info.st_mode & 0777) : default_file_mode();
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
  int number = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    number = errno;
  }
  if (ok && ::renameat(folder, temporary.c_str(), folder, name) != 0) {
    ok = false;
    number = errno;
  }
  if (!ok) {
    ::unlinkat(folder, temporary.c_str(), 0);
    return failed(number);
  }
  // Make the rename itself durable; a folder that cannot be synced is not an error.
  int dir_fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return 1;
}

int write_native_file(const std::string& path, const std::string& bytes, int* error) {
  SavePlace target;
  errno = 0;
  if (save_target(path, target) != Target::kFound) {
    if (error) *error = errno;
    return 0;
  }
  return write_place(target, bytes, error);
}

int write_whole_file(const std::string& path, const std::string& bytes, int* error) {
  return write_native_file(to_utf8(path), bytes, error);
}

int native_file_name_is_too_long(const std::string& native) {
  if (native.size() >= PATH_MAX) return 1;
  for (size_t begin = 0; begin < native.size();) {
    size_t end = native.find('/', begin);
    if (end == std::string::npos) end = native.size();
    if (end > begin) {
      // The folder that holds the name, as the path spells it.
      const std::string folder = begin == 0 ? std::string(".") : native.substr(0, begin);
      long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
      if (most < 0) most = NAME_MAX;
      if (end - begin > static_cast<size_t>(most)) return 1;
    }
    begin = end + 1;
  }
  return 0;
}

int file_name_is_too_long(const std::string& path) { return native_file_name_is_too_long(to_utf8(path)); }

int file_exists(const std::string& path) {
  struct stat info {};
  std::string native = to_utf8(path);
  return ::stat(native.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) ? 1 : 0;
}

int file_is_missing(const std::string& path) {
  struct stat info {};
  const std::string native = to_utf8(path);
  return ::stat(native.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR) ? 1 : 0;
}
