#include "platform/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "base/hooks.h"
#include "base/gbk.h"
#include "platform/file_io.h"

namespace fs = std::filesystem;

const char* const kPreferencesNotSavedMessage = "设置没有保存：设置文件读不出来或者不能写入，原有的设置文件没有改动。";
const char* const kPreferencesNoHomeMessage = "设置没有保存：" MARVOLANT_NO_HOME_FOLDER "，设置没有地方可写。";
const char* const kPreferencesPlantedLinkMessage =
    "设置没有保存：设置文件的名字是别的用户在共享文件夹里放的链接，保存会写进它指向的别处的文件，所以没有写入，原有的文件都没有改动。";
const char* const kPreferencesBusyMessage =
    "设置没有保存：同时运行的另一个本程序一直在写设置文件，等了几秒仍没有轮到，原有的设置文件没有改动。";

namespace {

// One line of an INI file with its own line ending, so rewriting the file
// gives back every untouched line byte for byte.
struct IniLine {
  std::string text;
  std::string ending;
};

// A system file (the mount table, a sysfs flag); such files report no size,
// so only the bound keeps a strange one short. A mount table of thousands of
// mounts stays far below it.
bool read_system_file(const std::string& path, std::string& out) {
  return read_native_file(path, out, size_t{64} << 20) == 1;
}

// The settings text at path, read the way the program's own files are: a
// regular file only, without blocking, within the bound. 1 with the bytes, or
// with none when nothing is at the path (a link to nowhere counts as nothing:
// a write makes the file it names); 0 when something is there that cannot be
// read, which a write must then leave alone.
int read_settings_file(const std::string& path, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? 1 : 0;
  return read_native_file(path, bytes, kLargestSettingsFile);
}

// The same for the file a store found (see find_save_place), read in the
// folder it holds.
int read_settings_at(const SavePlace& target, std::string& bytes) {
  bytes.clear();
  struct stat info {};
  if (::fstatat(target.folder, target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 1 : 0;
  return read_place(target, bytes, kLargestSettingsFile);
}

// Some editors begin a file they save with the UTF-8 byte-order mark. It is
// no part of the first line (else "[mrvlntlab]" there would not be found);
// a store writes it back in front, as the file had it.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

size_t byte_order_mark_length(const std::string& bytes) {
  return bytes.compare(0, sizeof kByteOrderMark - 1, kByteOrderMark) == 0 ? sizeof kByteOrderMark - 1 : 0;
}

std::vector<IniLine> split_lines(const std::string& bytes) {
  std::vector<IniLine> lines;
  size_t start = byte_order_mark_length(bytes);
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);  // '\n' is never a GBK trail byte
    if (nl == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    const bool crlf = nl > start && bytes[nl - 1] == '\r';
    const size_t end = crlf ? nl - 1 : nl;
    lines.push_back({bytes.substr(start, end - start), crlf ? "\r\n" : "\n"});
    start = nl + 1;
  }
  return lines;
}

// Blanks are single-byte and below every GBK trail byte, so trimming bytes at
// the ends never cuts a character.
std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letter case is ignored only in texts of single-byte characters: in a GBK
// text a trail byte may look like an ASCII letter.
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  if (!is_single_byte_text(a) || !is_single_byte_text(b)) return a == b;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

// The section name of a "[name]" line, or false for other lines.
bool section_of(const std::string& line, std::string& name) {
  std::string t = trim(line);
  if (t.empty() || t[0] != '[') return false;
  size_t close = gbk_find(t, "]", 1);
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

// Key and value of a "key=value" line; '=' is never a GBK trail byte.
bool entry_of(const std::string& line, std::string& key, std::string& value) {
  std::string t = trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trim(t.substr(0, eq));
  value = trim(t.substr(eq + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return !key.empty();
}

bool has_line_break(const std::string& s) {
  return s.find('\n') != std::string::npos || s.find('\r') != std::string::npos;
}

std::string unescape_mount_field(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      bool octal = digits.size() == 3;
      for (char d : digits) octal = octal && d >= '0' && d <= '7';
      if (octal) {
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// Whether mount point covers path, on whole path components.
bool mount_covers(const std::string& mount_point, const std::string& path) {
  if (mount_point == "/") return !path.empty() && path[0] == '/';
  if (path.compare(0, mount_point.size(), mount_point) != 0) return false;
  return path.size() == mount_point.size() || path[mount_point.size()] == '/';
}

int removable_flag_in(const fs::path& device_dir) {
  std::string flag;
  if (!read_system_file((device_dir / "removable").string(), flag)) return -1;
  return trim(flag).rfind('1', 0) == 0 ? 1 : 0;
}

// The removable flag of a block device by its kernel name: a whole disk has
// its own folder; a partition sits inside the folder of its disk.
int removable_flag_of_device(const std::string& name, const std::string& sys_block_root) {
  std::error_code ec;
  fs::path root(sys_block_root);
  int own = removable_flag_in(root / name);
  if (own >= 0) return own;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (fs::is_directory(it->path() / name, ec)) {
      int disk = removable_flag_in(it->path());
      return disk > 0 ? 1 : 0;
    }
  }
  return 0;
}

std::string store_path;  // chosen once per run; empty until then

// The store's text, read once and kept while the file stays the same one:
// each preference is looked up in it, and the file is read again only when
// its name, identity, size or times changed (another copy of the program
// saved, or the store was chosen anew). What could not be read is kept as
// such too, so a file that is refused is not tried again for every key.
struct StoreCache {
  bool filled = false;
  std::string path;
  int stat_error = 0;
  struct stat info {};
  bool readable = false;
  std::string bytes;
};
StoreCache cache;
bool told_not_saved = false;  // the message is shown once per run

bool same_file_state(const StoreCache& c, const std::string& path, int stat_error, const struct stat& info) {
  if (!c.filled || c.path != path || c.stat_error != stat_error) return false;
  if (stat_error != 0) return true;
  return c.info.st_dev == info.st_dev && c.info.st_ino == info.st_ino && c.info.st_size == info.st_size &&
         c.info.st_mode == info.st_mode && c.info.st_mtim.tv_sec == info.st_mtim.tv_sec &&
         c.info.st_mtim.tv_nsec == info.st_mtim.tv_nsec && c.info.st_ctim.tv_sec == info.st_ctim.tv_sec &&
         c.info.st_ctim.tv_nsec == info.st_ctim.tv_nsec;
}

// The store's bytes, or empty when it cannot be read.
const std::string& store_bytes(const std::string& path) {
  struct stat info {};
  int stat_error = ::stat(path.c_str(), &info) == 0 ? 0 : errno;
  if (!same_file_state(cache, path, stat_error, info)) {
    cache.filled = true;
    cache.path = path;
    cache.stat_error = stat_error;
    cache.info = info;
    cache.readable = read_settings_file(path, cache.bytes) == 1;
    if (!cache.readable) cache.bytes.clear();
  }
  return cache.bytes;
}

std::string value_in(const std::string& bytes, const std::string& section, const std::string& key,
                     const std::string& default_value) {
  bool in_section = false;
  for (const IniLine& line : split_lines(bytes)) {
    std::string name, k, v;
    if (section_of(line.text, name)) {
      in_section = same_name(name, section);
    } else if (in_section && entry_of(line.text, k, v) && same_name(k, key)) {
      return v;
    }
  }
  return default_value;
}

// The name of the lock file beside the settings file `name`.
std::string lock_name(const std::string& name) { return "." + name + ".marvolant-lock"; }

// How long a store waits for another program's store to finish: one takes a
// few milliseconds, so the wait ends only when something holds the lock far
// longer than any store does.
constexpr long kLongestLockWaitMs = 5000;
constexpr long kLockRetryMs = 10;

long monotonic_ms() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

enum class Stored { kYes, kNo, kBusy };

// The lock a store holds over its read, change and write, so that two copies
// of the program storing at once each keep the other's key. It is a file of
// its own beside the settings file, since the write replaces that file; the
// holder removes it before letting go, so none is left behind, and a store
// that got the lock on a file removed meanwhile takes it again on the new
// one. On a file system that keeps no locks the store goes ahead as it did
// before there was a lock. The lock is made and removed in the folder the
// store found and holds, like everything else the store writes.
//
// A lock needs no write access: flock holds on a file open for reading. So
// the lock file of another user's store (the administrator's, storing the
// user's settings), whether held now or left behind by a store that was
// killed, is opened for reading and waited on or taken like any other; a
// store makes its own lock file readable to everyone, whatever the umask, so
// that any user's store can wait on it. A lock file the user cannot even
// read is then no live store's, and left where it is it would stop every
// store for good: in the user's own folder it is removed and a fresh one
// made.
class SettingsLock {
 public:
  explicit SettingsLock(const SavePlace& beside) : folder_(beside.folder), name_(lock_name(beside.name)) {
    const long give_up = monotonic_ms() + kLongestLockWaitMs;
    for (;;) {
      fd_ = ::openat(folder_, name_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
      if (fd_ >= 0) {
        ::fchmod(fd_, 0644);
      } else if (errno == EEXIST) {
        fd_ = ::openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // Gone meanwhile (its holder let go of it), or unreadable and now
        // removed: a fresh one is made at once, within the wait.
        if (fd_ < 0 && (errno == ENOENT || (errno == EACCES && ::unlinkat(folder_, name_.c_str(), 0) == 0))) {
          if (monotonic_ms() < give_up) continue;
          state_ = Stored::kBusy;
          return;
        }
      }
      // A folder that takes no new file takes no settings file either.
      if (fd_ < 0) return;
      struct stat held {};
      if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        struct stat named {};
        if (::fstatat(folder_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
          state_ = Stored::kYes;
          return;
        }
      } else if (errno != EWOULDBLOCK && errno != EINTR) {
        state_ = Stored::kYes;
        return;
      }
      ::close(fd_);
      fd_ = -1;
      if (monotonic_ms() >= give_up) {
        state_ = Stored::kBusy;
        return;
      }
      const struct timespec pause { 0, kLockRetryMs * 1000000 };
      ::nanosleep(&pause, nullptr);
    }
  }
  ~SettingsLock() {
    if (fd_ < 0) return;
    ::unlinkat(folder_, name_.c_str(), 0);  // while still held, so no other store holds the name
    ::close(fd_);
  }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  // kYes while held; kBusy when other stores held it all the wait; kNo when
  // it could not be made.
  Stored state() const { return state_; }

 private:
  int folder_;
  std::string name_;
  int fd_ = -1;
  Stored state_ = Stored::kNo;
};

Stored ini_store(const std::string& path, const std::string& section, const std::string& key,
                 const std::string& value) {
  if (trim(key).empty() || key.find('=') != std::string::npos || has_line_break(key) || has_line_break(value) ||
      has_line_break(section))
    return Stored::kNo;
  // The path is looked up once, before anything is written (a link another
  // user planted on it is refused here); the lock, the read and the write
  // are then made in the folders found.
  SavePlace beside, target;
  if (!find_path_place(path, beside) || !find_save_place(beside, target)) return Stored::kNo;
  const SettingsLock lock(beside);
  if (lock.state() != Stored::kYes) return lock.state();
  // Whatever is there must be read first: written without it, every other
  // setting would be lost.
  std::string bytes;
  if (!read_settings_at(target, bytes)) return Stored::kNo;
  std::vector<IniLine> lines = split_lines(bytes);
  const std::string entry = key + "=" + value;

  int section_line = -1;       // index of the "[section]" line
  int last_section_line = -1;  // last non-blank line of the section
  int key_line = -1;
  bool in_section = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name, k, v;
    if (section_of(lines[i].text, name)) {
      in_section = same_name(name, section);
      if (in_section && section_line < 0) {
        section_line = static_cast<int>(i);
        last_section_line = section_line;
      } else if (section_line >= 0) {
        in_section = false;
        if (key_line >= 0) break;
      }
      continue;
    }
    if (!in_section || section_line < 0) continue;
    if (!trim(lines[i].text).empty()) last_section_line = static_cast<int>(i);
    if (key_line < 0 && entry_of(lines[i].text, k, v) && same_name(k, key)) key_line = static_cast<int>(i);
  }

  if (key_line >= 0) {
    lines[key_line].text = entry;
  } else if (section_line >= 0) {
    IniLine& before = lines[last_section_line];
    std::string ending = before.ending.empty() ? "\r\n" : before.ending;
    if (before.ending.empty()) before.ending = ending;
    lines.insert(lines.begin() + last_section_line + 1, IniLine{entry, ending});
  } else {
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = "\r\n";
    lines.push_back({"[" + section + "]", "\r\n"});
    lines.push_back({entry, "\r\n"});
  }

  std::string out = bytes.substr(0, byte_order_mark_length(bytes));
  for (const IniLine& line : lines) out += line.text + line.ending;
  return write_place(target, out) ? Stored::kYes : Stored::kNo;
}

}  // namespace

std::string settings_lock_path(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? lock_name(path) : path.substr(0, slash + 1) + lock_name(path.substr(slash + 1));
}

std::string ini_read(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& default_value) {
  std::string bytes;
  if (!read_settings_file(path, bytes)) return default_value;
  return value_in(bytes, section, key, default_value);
}

int ini_write(const std::string& path, const std::string& section, const std::string& key, const std::string& value) {
  return ini_store(path, section, key, value) == Stored::kYes ? 1 : 0;
}

int is_on_removable_drive(const std::string& path, const std::string& mounts_file, const std::string& sys_block_root) {
  std::string table;
  if (!read_system_file(mounts_file, table)) return 0;
  std::string best_mount, best_device;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mount_point;
    if (!(fields >> device >> mount_point)) continue;
    mount_point = unescape_mount_field(mount_point);
    if (mount_covers(mount_point, path) && mount_point.size() >= best_mount.size()) {
      best_mount = mount_point;
      best_device = unescape_mount_field(device);
    }
  }
  if (best_device.rfind("/dev/", 0) != 0) return 0;
  std::error_code ec;
  fs::path device(best_device);
  fs::path real = fs::canonical(device, ec);  // /dev/disk/by-label/... links to the node
  std::string name = (ec ? device : real).filename().string();
  if (name.empty()) return 0;
  return removable_flag_of_device(name, sys_block_root);
}

std::string xdg_folder(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string home_folder() {
  const char* home = std::getenv("HOME");
  struct stat info {};
  if (!home || home[0] != '/' || ::stat(home, &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  return home;
}

std::string user_config_folder() {
  const std::string config = xdg_folder("XDG_CONFIG_HOME");
  if (!config.empty()) return config;
  const std::string home = home_folder();
  return home.empty() ? std::string() : home + "/.config";
}

std::string user_preferences_path() {
  const std::string config = user_config_folder();
  if (config.empty()) return {};
  return (fs::path(config) / "marvolant" / "mrvlntlab.ini").string();
}

int choose_preferences_store(const std::string& program_dir, const std::string& mounts_file,
                             const std::string& sys_block_root) {
  std::error_code ec;
  fs::path dir(to_utf8(program_dir));
  fs::path real = fs::weakly_canonical(dir, ec);
  if (!ec) dir = real;
  if (is_on_removable_drive(dir.string(), mounts_file, sys_block_root)) {
    store_path = (dir / to_utf8(kPortableSettingsFile)).string();
    told_not_saved = false;
    return 1;
  }
  store_path = user_preferences_path();
  told_not_saved = false;
  return 0;
}

std::string preferences_store_path() { return store_path.empty() ? user_preferences_path() : store_path; }

std::string read_preference(const std::string& key, const std::string& default_value) {
  return value_in(store_bytes(preferences_store_path()), kPreferencesSection, key, default_value);
}

int write_preference(const std::string& key, const std::string& value) {
  const std::string path = preferences_store_path();
  // Folders are made only where no planted link would lead them elsewhere;
  // with no store (no home) nothing is made or written at all.
  const bool planted = native_file_is_planted_link(path);
  std::error_code ec;
  if (!planted && !path.empty()) fs::create_directories(fs::path(path).parent_path(), ec);
  const Stored stored = planted || path.empty() ? Stored::kNo : ini_store(path, kPreferencesSection, key, value);
  if (stored == Stored::kYes) return 1;
  // Told once; a failure while no one can tell it does not use the once up.
  if (!told_not_saved && platform_hooks.preferences_message) {
    told_not_saved = true;
    const char* message = kPreferencesNotSavedMessage;
    if (path.empty()) message = kPreferencesNoHomeMessage;
    else if (planted || native_file_is_planted_link(path)) message = kPreferencesPlantedLinkMessage;
    else if (stored == Stored::kBusy) message = kPreferencesBusyMessage;
    call_hook(platform_hooks.preferences_message, message);
  }
  return 0;
}
