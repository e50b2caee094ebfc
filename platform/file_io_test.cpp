#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/gbk.h"
#include "platform/testdata/memory_limit.h"
#include "platform/testdata/planted_link.h"
#include "platform/testdata/file_size_limit.h"
#include "platform/testdata/folder_swapper.h"

namespace fs = std::filesystem;

namespace {

// What read_whole_file returns when run in a child process that may use at
// most 512 MB more than it holds when it starts and is ended after 20 s: a read
// that blocks or takes all memory comes back as -1 instead of stopping the
// tests. The limit counts from what the child holds because a sanitizer's
// build reserves terabytes of address space before main. The child's outcomes
// have exit codes of their own, so a child that a sanitizer or the runtime
// ends (exit code 1 and the like) is never taken for a read's result.
int read_in_child(const std::string& path, size_t largest = SIZE_MAX) {
  constexpr int kFirstOutcome = 40;  // 40 refused and empty, 41 read, 42 other, 43 exception
  pid_t child = ::fork();
  if (child == 0) {
    const MemoryLimit memory(512u << 20);
    if (!memory.set()) ::_exit(kFirstOutcome + 4);
    ::alarm(20);
    // Nothing may leave the child but its exit code, not even an exception
    // that the test runner would catch and carry on from.
    try {
      std::string bytes;
      int result = read_whole_file(path, bytes, largest);
      ::_exit(kFirstOutcome + (result == 0 && bytes.empty() ? 0 : result == 1 ? 1 : 2));
    } catch (...) {
      ::_exit(kFirstOutcome + 3);
    }
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  const int outcome = WEXITSTATUS(status) - kFirstOutcome;
  return outcome >= 0 && outcome <= 3 ? outcome : -1;
}

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/marvolant_file_io_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  // A GBK path inside the test folder.
  std::string path(const std::string& gbk_name) const { return from_utf8(folder_) + "/" + gbk_name; }
  size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {})); }

  std::string folder_;
};

TEST_F(FileIoTest, WritesAndReadsBinaryBytesUnderAChineseName) {
  std::string bytes("MVL\x01\x00\xff\r\n\x1a", 9);
  std::string name = path("实验一.aie");
  ASSERT_EQ(write_whole_file(name, bytes), 1);
  // The name reaches the system as UTF-8.
  EXPECT_TRUE(fs::exists(fs::path(folder_) / to_utf8("实验一.aie")));
  std::string back = "stale";
  ASSERT_EQ(read_whole_file(name, back), 1);
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(file_exists(name), 1);
  EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
}

TEST_F(FileIoTest, ReplacesAnOldFileWholly) {
  std::string name = path("a.aie");
  ASSERT_EQ(write_whole_file(name, std::string(5000, 'x')), 1);
  ASSERT_EQ(write_whole_file(name, "short"), 1);
  std::string back;
  ASSERT_EQ(read_whole_file(name, back), 1);
  EXPECT_EQ(back, "short");
  ASSERT_EQ(write_whole_file(name, ""), 1);
  ASSERT_EQ(read_whole_file(name, back), 1);
  EXPECT_EQ(back, "");
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileWhole) {
  std::string name = path("keep.aie");
  ASSERT_EQ(write_whole_file(name, "old content"), 1);
  // A file-size limit makes the write fail part-way, even for root.
  int result = 1;
  {
    const FileSizeLimit limit(100);
    ASSERT_TRUE(limit.set());
    result = write_whole_file(name, std::string(5000, 'n'));
  }
  EXPECT_EQ(result, 0);
  std::string back;
  ASSERT_EQ(read_whole_file(name, back), 1);
  EXPECT_EQ(back, "old content");
  EXPECT_EQ(entries(), 1u) << "the temporary file is removed";
}

TEST_F(FileIoTest, MissingFoldersAndFoldersAreNotFiles) {
  std::string back = "stale";
  EXPECT_EQ(read_whole_file(path("none.aie"), back), 0);
  EXPECT_EQ(back, "");
  EXPECT_EQ(read_whole_file(from_utf8(folder_), back), 0);
  EXPECT_EQ(write_whole_file(path("no_such_folder/x.aie"), "x"), 0);
  EXPECT_EQ(write_whole_file(from_utf8(folder_), "x"), 0);
  EXPECT_EQ(file_exists(path("none.aie")), 0);
  EXPECT_EQ(file_exists(from_utf8(folder_)), 0);
  EXPECT_EQ(write_whole_file("", "x"), 0);
}

TEST_F(FileIoTest, KeepsTheModeOfAReplacedFile) {
  std::string name = path("mode.aie");
  ASSERT_EQ(write_whole_file(name, "1"), 1);
  struct stat info {};
  for (mode_t mode : {0640, 0600, 0777, 0200}) {
    ASSERT_EQ(::chmod((folder_ + "/mode.aie").c_str(), mode), 0);
    ASSERT_EQ(write_whole_file(name, "2"), 1);
    ASSERT_EQ(::stat((folder_ + "/mode.aie").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
  }
  // Set-id bits are the old owner's to give; the saver's new file drops them.
  ASSERT_EQ(::chmod((folder_ + "/mode.aie").c_str(), 04755), 0);
  ASSERT_EQ(write_whole_file(name, "3"), 1);
  ASSERT_EQ(::stat((folder_ + "/mode.aie").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
}

// A pipe named like an experiment file would block the reader for good, and a
// device (here through a link) would be read until memory runs out: neither is
// a file, and both are refused at once.
TEST_F(FileIoTest, PipesAndDevicesAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((folder_ + "/x.aie").c_str(), 0644), 0);
  EXPECT_EQ(read_in_child(path("x.aie")), 0);
  fs::create_symlink("/dev/zero", fs::path(folder_) / "zero.aie");
  EXPECT_EQ(read_in_child(path("zero.aie")), 0);
  EXPECT_EQ(file_exists(path("x.aie")), 1) << "a pipe is still something that exists";
}

// A file above the bound is refused by its size, before a byte is read.
TEST_F(FileIoTest, AFileAboveTheBoundIsRefusedUnread) {
  const std::string native = folder_ + "/big.aie";
  { std::ofstream(native) << ""; }
  fs::resize_file(native, (1ull << 30) + 1);  // sparse: no disk is used
  EXPECT_EQ(read_in_child(path("big.aie"), 1u << 30), 0);
  EXPECT_EQ(read_in_child(path("big.aie"), 100), 0);
  fs::resize_file(native, 100);
  EXPECT_EQ(read_in_child(path("big.aie"), 100), 1) << "the bound itself is allowed";
}

TEST_F(FileIoTest, ASaveThroughALinkReplacesTheFileItNames) {
  fs::create_directory(fs::path(folder_) / "store");
  ASSERT_EQ(write_whole_file(path("store/real.aie"), "old"), 1);
  ASSERT_EQ(::chmod((folder_ + "/store/real.aie").c_str(), 0604), 0);
  // A relative link to a relative link: each is read from its own folder.
  fs::create_symlink("real.aie", fs::path(folder_) / "store" / "inner.aie");
  fs::create_symlink("store/inner.aie", fs::path(folder_) / "link.aie");
  ASSERT_EQ(write_whole_file(path("link.aie"), "new"), 1);
  EXPECT_TRUE(fs::is_symlink(fs::path(folder_) / "link.aie"));
  EXPECT_TRUE(fs::is_symlink(fs::path(folder_) / "store" / "inner.aie"));
  std::string back;
  ASSERT_EQ(read_whole_file(path("store/real.aie"), back), 1);
  EXPECT_EQ(back, "new");
  struct stat info {};
  ASSERT_EQ(::stat((folder_ + "/store/real.aie").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  EXPECT_EQ(entries(), 2u) << "no temporary file beside the link";

  // A link to a file not yet there makes that file; a loop of links is refused.
  fs::create_symlink("store/later.aie", fs::path(folder_) / "later.aie");
  ASSERT_EQ(write_whole_file(path("later.aie"), "made"), 1);
  ASSERT_EQ(read_whole_file(path("store/later.aie"), back), 1);
  EXPECT_EQ(back, "made");
  fs::create_symlink("loop_b.aie", fs::path(folder_) / "loop_a.aie");
  fs::create_symlink("loop_a.aie", fs::path(folder_) / "loop_b.aie");
  EXPECT_EQ(write_whole_file(path("loop_a.aie"), "x"), 0);
}

// The administrator may write anything, so the rule is the file's own bits: a
// file whose owner may not write it is read-only, whoever saves.
TEST_F(FileIoTest, AReadOnlyFileIsRefusedAndKept) {
  const std::string native = folder_ + "/locked.aie";
  ASSERT_EQ(write_whole_file(path("locked.aie"), "old content"), 1);
  for (mode_t mode : {0444, 0466, 0000}) {
    ASSERT_EQ(::chmod(native.c_str(), mode), 0);
    EXPECT_EQ(file_is_read_only(path("locked.aie")), 1) << std::oct << mode;
    EXPECT_EQ(write_whole_file(path("locked.aie"), "new"), 0) << std::oct << mode;
    ASSERT_EQ(::chmod(native.c_str(), 0644), 0);
    std::string back;
    ASSERT_EQ(read_whole_file(path("locked.aie"), back), 1);
    EXPECT_EQ(back, "old content");
  }
  EXPECT_EQ(file_is_read_only(path("locked.aie")), 0);
  EXPECT_EQ(file_is_read_only(path("none.aie")), 0) << "a new file is no read-only one";
  EXPECT_EQ(entries(), 1u);
}

// ---- Targets a save must not replace -----------------------------------------

// Whether a save of the file succeeds when made by another user (nobody) in a
// folder everyone may write: 1 written, 0 refused (and reported read-only
// beforehand), 2 written though reported read-only, -1 when the child failed.
int save_as_other_user(const std::string& gbk_path) {
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(9);
    int read_only = file_is_read_only(gbk_path);
    int written = write_whole_file(gbk_path, "nobody's");
    ::_exit(written == 0 ? (read_only ? 0 : 3) : read_only ? 2 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The owner's bits alone say nothing about whoever runs the program: a file
// another user owns may not be replaced by someone who may not write it, even
// in a folder where anyone may make files.
TEST_F(FileIoTest, AFileTheSaverMayNotWriteIsReadOnlyAndKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  const std::string native = folder_ + "/root.aie";
  ASSERT_EQ(write_whole_file(path("root.aie"), "root's"), 1);
  ASSERT_EQ(::chmod(native.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  EXPECT_EQ(save_as_other_user(path("root.aie")), 0);
  struct stat info {};
  ASSERT_EQ(::stat(native.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  std::string back;
  ASSERT_EQ(read_whole_file(path("root.aie"), back), 1);
  EXPECT_EQ(back, "root's");
  // Once that user may write it, the same save goes through.
  ASSERT_EQ(::chmod(native.c_str(), 0666), 0);
  EXPECT_EQ(save_as_other_user(path("root.aie")), 1);
}

// In a sticky folder the system lets only the file's owner, the folder's
// owner or the administrator rename over a file, however freely both may be
// written. Another user's save of such a file (here nobody's, directly or
// through a link) is refused before its temporary is written and the file
// stays; where the file or the folder is the saver's, or the folder is not
// sticky, the save replaces the file as before. The child's exit code is 2
// for refused and said so beforehand, 1 for replaced and not said so.
TEST_F(FileIoTest, AnotherUsersFileInAStickyFolderIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  const std::string shared = folder_ + "/shared";
  const std::string file = shared + "/f.aie";
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  fs::create_symlink("shared/f.aie", fs::path(folder_) / "link.aie");
  struct Case {
    const char* name;
    mode_t folder_mode;
    uid_t folder_owner;
    uid_t file_owner;
    bool replaced;
  } cases[] = {
      {"shared/f.aie", 01777, 0, 0, false},             // the administrator's file and folder
      {"shared/f.aie", 01777, 0, 1, false},             // a third user's file
      {"link.aie", 01777, 0, 0, false},                 // reached through a link
      {"shared/f.aie", 01777, kPlantingUser, 0, true},  // the saver's folder
      {"shared/f.aie", 01777, 0, kPlantingUser, true},  // the saver's file
      {"shared/f.aie", 00777, 0, 0, true},              // not sticky
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::chown(shared.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
    fs::remove(file);
    ASSERT_EQ(write_native_file(file, "old"), 1);
    ASSERT_EQ(::chown(file.c_str(), c.file_owner, 0), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    EXPECT_EQ(file_is_another_users_in_shared_folder(path(c.name)), 0) << "the administrator may replace any";
    pid_t child = ::fork();
    if (child == 0) {
      ::alarm(20);
      if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(9);
      const int refused = file_is_another_users_in_shared_folder(path(c.name));
      const int written = write_whole_file(path(c.name), "new");
      ::_exit(refused * 2 + written);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.replaced ? 1 : 2) << c.name << " " << std::oct << c.folder_mode;
    std::string back;
    ASSERT_EQ(read_native_file(file, back), 1);
    EXPECT_EQ(back, c.replaced ? "new" : "old") << c.name << " " << std::oct << c.folder_mode;
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1) << "no temporary is left";
  }
}

TEST_F(FileIoTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator may give a file away";
  const std::string native = folder_ + "/theirs.aie";
  ASSERT_EQ(write_whole_file(path("theirs.aie"), "old"), 1);
  ASSERT_EQ(::chown(native.c_str(), 65534, 65534), 0);
  ASSERT_EQ(write_whole_file(path("theirs.aie"), "new"), 1);
  struct stat info {};
  ASSERT_EQ(::stat(native.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
}

// A pipe at the name is no file to replace; nor is one reached through a link.
TEST_F(FileIoTest, APipeAtTheNameIsNotReplaced) {
  ASSERT_EQ(::mkfifo((folder_ + "/pipe.aie").c_str(), 0644), 0);
  fs::create_symlink("pipe.aie", fs::path(folder_) / "to_pipe.aie");
  for (const char* name : {"pipe.aie", "to_pipe.aie"}) {
    EXPECT_EQ(write_whole_file(path(name), "x"), 0) << name;
    struct stat info {};
    ASSERT_EQ(::lstat((folder_ + "/pipe.aie").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name;
  }
  EXPECT_EQ(entries(), 2u);
}

// A folder, a device or a pipe at the name, reached directly or through a
// link, is no file a save can replace, and nor is a name that ends in a
// slash: it names a folder, whether or not one is there. Each is said to be
// so beforehand and the save is refused at once; nothing is made and nothing
// changes, and as nothing is opened, the pipe blocks nothing.
TEST_F(FileIoTest, FoldersDevicesPipesAndNamesEndingInASlashAreNoFilesToSave) {
  const fs::path dir(folder_);
  ASSERT_EQ(::mkfifo((folder_ + "/pipe.aie").c_str(), 0644), 0);
  fs::create_directory(dir / "folder.aie");
  fs::create_symlink("/dev/zero", dir / "zero.aie");
  fs::create_symlink("later/", dir / "to_later.aie");
  ASSERT_EQ(write_whole_file(path("file.aie"), "kept"), 1);
  for (const std::string& name :
       {path("pipe.aie"), std::string("/dev/null"), path("zero.aie"), path("folder.aie"), path("folder.aie/"),
        path("folder.aie/."), path("new/"), path("new/deeper/"), path("file.aie/"), path("to_later.aie")}) {
    EXPECT_EQ(file_is_not_regular(name), 1) << name;
    EXPECT_EQ(write_whole_file(name, "x"), 0) << name;
  }
  for (const std::string& name : {path("file.aie"), path("new.aie"), path("folder.aie/inner.aie"), path("none/x.aie")})
    EXPECT_EQ(file_is_not_regular(name), 0) << name;
  struct stat info {};
  ASSERT_EQ(::lstat((folder_ + "/pipe.aie").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_TRUE(fs::is_empty(dir / "folder.aie"));
  std::string back;
  ASSERT_EQ(read_whole_file(path("file.aie"), back), 1);
  EXPECT_EQ(back, "kept");
  EXPECT_EQ(entries(), 5u) << "nothing named new or later is made";
}

// Replacing one name of a file with several would leave the others with the
// old content, and writing in place could leave a half-written file: refused.
TEST_F(FileIoTest, AFileWithOtherNamesIsRefusedAndKept) {
  ASSERT_EQ(write_whole_file(path("one.aie"), "shared"), 1);
  ASSERT_EQ(::link((folder_ + "/one.aie").c_str(), (folder_ + "/two.aie").c_str()), 0);
  EXPECT_EQ(file_has_other_names(path("one.aie")), 1);
  EXPECT_EQ(write_whole_file(path("one.aie"), "new"), 0);
  struct stat one {
  }, two{};
  ASSERT_EQ(::stat((folder_ + "/one.aie").c_str(), &one), 0);
  ASSERT_EQ(::stat((folder_ + "/two.aie").c_str(), &two), 0);
  EXPECT_EQ(one.st_ino, two.st_ino);
  std::string back;
  ASSERT_EQ(read_whole_file(path("one.aie"), back), 1);
  EXPECT_EQ(back, "shared");
  ASSERT_EQ(::unlink((folder_ + "/two.aie").c_str()), 0);
  EXPECT_EQ(file_has_other_names(path("one.aie")), 0);
  EXPECT_EQ(write_whole_file(path("one.aie"), "new"), 1);
}

// ---- Temporaries of killed saves --------------------------------------------

constexpr const char* kTemporaryMark = ".marvolant-save-";

void set_age(const fs::path& file, time_t seconds) {
  const time_t then = ::time(nullptr) - seconds;
  struct timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << file;
}

// A save killed while it writes (here by the file-size limit's signal) leaves
// its temporary beside the target, in the form only the program's own
// temporaries take. A later save of the name leaves it while a save may still
// be writing it, and removes it once it is old.
TEST_F(FileIoTest, AKilledSavesTemporaryIsRemovedByALaterSaveOnceOld) {
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    struct rlimit no_core {
      0, 0
    };
    struct rlimit small {
      100, 100
    };
    ::setrlimit(RLIMIT_CORE, &no_core);
    std::signal(SIGXFSZ, SIG_DFL);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(9);
    write_whole_file(path("big.aie"), std::string(5000, 'n'));
    ::_exit(8);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed: " << status;
  ASSERT_EQ(entries(), 1u);
  const std::string left = fs::directory_iterator(folder_)->path().filename().string();
  const std::string prefix = std::string(".big.aie") + kTemporaryMark;
  ASSERT_EQ(left.size(), prefix.size() + 6) << left;
  EXPECT_EQ(left.substr(0, prefix.size()), prefix);

  ASSERT_EQ(write_whole_file(path("big.aie"), "whole"), 1);
  EXPECT_TRUE(fs::exists(fs::path(folder_) / left)) << "a fresh temporary may belong to a save still running";
  set_age(fs::path(folder_) / left, 11 * 60);
  ASSERT_EQ(write_whole_file(path("big.aie"), "whole again"), 1);
  EXPECT_FALSE(fs::exists(fs::path(folder_) / left));
  EXPECT_EQ(entries(), 1u);
}

// The clean-up knows the program's temporaries by their form alone: the user's
// own hidden files beside the target are never removed, however old, and of
// the temporaries' form only old regular files of this target's name go.
TEST_F(FileIoTest, ASaveRemovesNothingButItsOwnOldTemporaries) {
  const fs::path dir(folder_);
  auto plant = [&](const std::string& name, time_t age) {
    { std::ofstream(dir / name) << "the user's"; }
    set_age(dir / name, age);
  };
  const time_t two_days = 2 * 24 * 3600;
  const std::string own = std::string(".report.aie") + kTemporaryMark;
  plant(own + "a1B2c3", two_days);
  plant(own + "Zz9Yy8", 11 * 60);
  const std::vector<std::string> stays = {
      ".report.aie.backup",  // the user's own, of the old temporaries' length and letters
      ".report.aie.Draft1",
      ".report.aie.a1B2c3",
      own + "fresh1",                                         // a save may still be writing it
      own + "a1B2c",                                          // too short
      own + "a1B2c3d",                                        // too long
      own + "a1B-c3",                                         // not mkstemp's letters
      std::string(".other.aie") + kTemporaryMark + "a1B2c3",  // another file's
      std::string("report.aie") + kTemporaryMark + "a1B2c3",  // not hidden
      "kept",
      own + "L1nk00",  // a link
  };
  for (const std::string& name : stays)
    if (name != own + "L1nk00") plant(name, name == own + "fresh1" ? 0 : two_days);
  fs::create_symlink("kept", dir / (own + "L1nk00"));
  set_age(dir / (own + "L1nk00"), two_days);

  ASSERT_EQ(write_whole_file(path("report.aie"), "whole"), 1);
  for (const std::string& gone : {own + "a1B2c3", own + "Zz9Yy8"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / gone))) << gone;
  for (const std::string& name : stays) EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name))) << name;
  std::string back;
  ASSERT_EQ(read_whole_file(path(".report.aie.backup"), back), 1);
  EXPECT_EQ(back, "the user's");
}

// A name as long as a folder entry allows is saved like any other: the
// temporary beside it takes only the start of the name.
TEST_F(FileIoTest, AFileOfTheLongestNameIsSaved) {
  const std::string longest(NAME_MAX, 'a');
  ASSERT_EQ(write_whole_file(path(longest), "whole"), 1);
  ASSERT_EQ(write_whole_file(path(longest), "again"), 1);
  std::string back;
  ASSERT_EQ(read_whole_file(path(longest), back), 1);
  EXPECT_EQ(back, "again");
  EXPECT_EQ(entries(), 1u);
}

// ---- Names longer than the system holds ------------------------------------------

// UTF-8 bytes of n characters 电 (three bytes each) and then `tail`.
std::string chinese_name(int n, const std::string& tail) {
  std::string name;
  for (int i = 0; i < n; ++i) name += "\xE7\x94\xB5";  // 电
  return name + tail;
}

// The file systems the tests run on hold names of 255 bytes; the system
// counts the bytes of the name's UTF-8, where a dialog counts characters.
TEST_F(FileIoTest, ANameIsTooLongByItsUtf8BytesAtEachEdge) {
  ASSERT_EQ(::pathconf(folder_.c_str(), _PC_NAME_MAX), 255) << "the edges below are for names of 255 bytes";
  struct Case {
    const char* what;
    std::string name;  // UTF-8
    int too_long;
  };
  const Case cases[] = {
      {"255 letters", std::string(255, 'a'), 0},
      {"256 letters", std::string(256, 'a'), 1},
      {"251 letters and .aie", std::string(251, 'a') + ".aie", 0},
      {"252 letters and .aie", std::string(252, 'a') + ".aie", 1},
      {"83 Chinese characters, ab and .aie (255 bytes)", chinese_name(83, "ab.aie"), 0},
      {"84 Chinese characters and .aie (256 bytes)", chinese_name(84, ".aie"), 1},
      {"85 Chinese characters (255 bytes)", chinese_name(85, ""), 0},
      {"86 Chinese characters (258 bytes, 172 of GBK)", chinese_name(86, ""), 1},
  };
  for (const Case& c : cases) {
    const std::string native = folder_ + "/" + c.name;
    EXPECT_EQ(native_file_name_is_too_long(native), c.too_long) << c.what;
    EXPECT_EQ(file_name_is_too_long(from_utf8(native)), c.too_long) << c.what << " (GBK)";
    // A folder of the path is held to the same bound, whether or not it is there.
    EXPECT_EQ(native_file_name_is_too_long(folder_ + "/" + c.name + "/a.aie"), c.too_long) << c.what << " (folder)";
  }
}

// The whole path: PATH_MAX bytes with the ending zero, so one byte fewer at most.
TEST_F(FileIoTest, APathIsTooLongFromPathMaxBytes) {
  std::string path = folder_;
  while (path.size() + 201 < PATH_MAX - 1) path += "/" + std::string(200, 'd');
  const std::string longest = path + "/" + std::string(PATH_MAX - 2 - path.size(), 'f');
  ASSERT_EQ(longest.size(), static_cast<size_t>(PATH_MAX - 1));
  EXPECT_EQ(native_file_name_is_too_long(longest), 0);
  EXPECT_EQ(native_file_name_is_too_long(longest + "f"), 1);
}

// A write the system refuses for a name's length says so by its error
// number, and leaves nothing behind; a name of 255 bytes is written.
TEST_F(FileIoTest, AWriteOfANameTooLongFailsWithItsErrorAndWritesNothing) {
  ASSERT_EQ(::pathconf(folder_.c_str(), _PC_NAME_MAX), 255);
  int error = 0;
  EXPECT_EQ(write_whole_file(from_utf8(folder_ + "/" + chinese_name(84, ".aie")), "whole", &error), 0);
  EXPECT_EQ(error, ENAMETOOLONG);
  EXPECT_EQ(entries(), 0u);
  error = -1;
  EXPECT_EQ(write_whole_file(from_utf8(folder_ + "/" + chinese_name(83, "ab.aie")), "whole", &error), 1);
  EXPECT_EQ(entries(), 1u);
  // Another failure keeps its own number: a missing folder.
  EXPECT_EQ(write_whole_file(path("none/a.aie"), "whole", &error), 0);
  EXPECT_EQ(error, ENOENT);
}

// ---- Links another user planted ----------------------------------------------

// A link in a sticky folder everyone may write is followed only when it is
// the saver's or the folder owner's, as the kernel follows links there: a
// save through another user's link is refused at whichever hop it stands,
// and the file it names, the link and the folder stay as they were.
TEST_F(FileIoTest, ASaveDoesNotFollowALinkAnotherUserPlantedInASharedFolder) {
  const fs::path dir(folder_);
  fs::create_directory(dir / "shared");
  const std::string shared = folder_ + "/shared";
  ASSERT_EQ(write_whole_file(path("secret"), "root's only"), 1);
  ASSERT_EQ(::chmod((folder_ + "/secret").c_str(), 0600), 0);
  if (!plant_other_users_link(shared, "report.aie", folder_ + "/secret"))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  // The saver's own link to the planted one: the second hop is refused.
  fs::create_symlink("report.aie", dir / "shared" / "mine.aie");

  for (const char* name : {"shared/report.aie", "shared/mine.aie"}) {
    EXPECT_EQ(file_is_planted_link(path(name)), 1) << name;
    EXPECT_EQ(write_whole_file(path(name), "the experiment"), 0) << name;
    EXPECT_EQ(native_file_is_planted_link(folder_ + "/" + name), 1) << name;
    EXPECT_EQ(write_native_file(folder_ + "/" + name, "the experiment"), 0) << name;
  }
  std::string back;
  ASSERT_EQ(read_whole_file(path("secret"), back), 1);
  EXPECT_EQ(back, "root's only");
  EXPECT_TRUE(fs::is_symlink(dir / "shared" / "report.aie"));
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(dir / "shared"), {})), 2u)
      << "no temporary is left";
  EXPECT_EQ(file_is_planted_link(path("secret")), 0);
  EXPECT_EQ(file_is_planted_link(path("shared/none.aie")), 0);
}

// Links the saver made, or the folder's owner, are followed as before; so is
// any link in a folder that is not both sticky and writable by everyone.
TEST_F(FileIoTest, LinksOfTheSaverOrTheFolderOwnerAreFollowed) {
  const fs::path dir(folder_);
  fs::create_directory(dir / "shared");
  const std::string shared = folder_ + "/shared";
  if (!plant_other_users_link(shared, "theirs.aie", folder_ + "/target"))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  fs::create_symlink(folder_ + "/target", dir / "shared" / "mine.aie");
  struct Case {
    const char* name;
    mode_t folder_mode;
    uid_t folder_owner;
    bool followed;
  } cases[] = {
      {"mine.aie", 01777, 0, true},                // the saver's own link
      {"theirs.aie", 01777, 0, false},             // planted
      {"theirs.aie", 01777, kPlantingUser, true},  // the folder owner's link
      {"theirs.aie", 00777, 0, true},              // not sticky
      {"theirs.aie", 01775, 0, true},              // not writable by everyone
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::chown(shared.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
    const std::string text = std::string("through ") + c.name;
    const std::string name = std::string("shared/") + c.name;
    EXPECT_EQ(file_is_planted_link(path(name)), c.followed ? 0 : 1) << c.name << " " << std::oct << c.folder_mode;
    EXPECT_EQ(write_whole_file(path(name), text), c.followed ? 1 : 0) << c.name << " " << std::oct << c.folder_mode;
    std::string back;
    if (c.followed) {
      ASSERT_EQ(read_whole_file(path("target"), back), 1);
      EXPECT_EQ(back, text);
    }
    EXPECT_TRUE(fs::is_symlink(dir / "shared" / c.name));
  }
}

// A link met anywhere on the way is held to the same rule, not only one at the
// name: a folder of the path that another user planted (standing for someone
// else's own folder), reached directly, through the saver's own link, or met
// inside the target of a link, refuses the save, and nothing changes.
TEST_F(FileIoTest, ASaveDoesNotGoThroughAFolderLinkAnotherUserPlanted) {
  const fs::path dir(folder_);
  fs::create_directory(dir / "shared");
  fs::create_directory(dir / "own");
  ASSERT_EQ(write_whole_file(path("own/report.aie"), "hers"), 1);
  if (!plant_other_users_link(folder_ + "/shared", "maldir", folder_ + "/own"))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  fs::create_symlink("shared/maldir", dir / "via");
  fs::create_symlink(folder_ + "/shared/maldir/report.aie", dir / "deep.aie");
  for (const char* name : {"shared/maldir/report.aie", "shared/maldir/new.aie", "shared/maldir/../own/report.aie",
                           "via/report.aie", "deep.aie"}) {
    EXPECT_EQ(file_is_planted_link(path(name)), 1) << name;
    EXPECT_EQ(write_whole_file(path(name), "the experiment"), 0) << name;
    EXPECT_EQ(native_file_is_planted_link(folder_ + "/" + name), 1) << name;
    EXPECT_EQ(write_native_file(folder_ + "/" + name, "the experiment"), 0) << name;
  }
  std::string back;
  ASSERT_EQ(read_whole_file(path("own/report.aie"), back), 1);
  EXPECT_EQ(back, "hers");
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(dir / "own"), {})), 1u);
  EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(dir / "shared"), {})), 1u);
}

// Folder links that the saver or the folder's owner made, or that stand in a
// folder not both sticky and writable by everyone, are followed as before,
// however deep they stand; a loop of folder links is refused at once.
TEST_F(FileIoTest, FolderLinksOfTheSaverOrTheFolderOwnerAreFollowed) {
  const fs::path dir(folder_);
  fs::create_directory(dir / "shared");
  fs::create_directory(dir / "own");
  const std::string shared = folder_ + "/shared";
  if (!plant_other_users_link(shared, "theirs", folder_ + "/own"))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  fs::create_symlink("../own", dir / "shared" / "mine");
  fs::create_symlink("shared/mine", dir / "via");
  struct Case {
    const char* name;
    mode_t folder_mode;
    uid_t folder_owner;
    bool followed;
  } cases[] = {
      {"shared/mine/a.aie", 01777, 0, true},                // the saver's own link
      {"via/b.aie", 01777, 0, true},                        // the saver's links, one inside the other
      {"shared/theirs/c.aie", 01777, 0, false},             // planted
      {"shared/theirs/d.aie", 01777, kPlantingUser, true},  // the folder owner's link
      {"shared/theirs/e.aie", 00777, 0, true},              // not sticky
      {"shared/theirs/f.aie", 01775, 0, true},              // not writable by everyone
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::chown(shared.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
    const std::string leaf = fs::path(c.name).filename().string();
    EXPECT_EQ(file_is_planted_link(path(c.name)), c.followed ? 0 : 1) << c.name << " " << std::oct << c.folder_mode;
    EXPECT_EQ(write_whole_file(path(c.name), c.name), c.followed ? 1 : 0) << c.name << " " << std::oct << c.folder_mode;
    std::string back;
    EXPECT_EQ(read_whole_file(path("own/" + leaf), back), c.followed ? 1 : 0) << c.name;
    if (c.followed) {
      EXPECT_EQ(back, c.name);
    }
  }
  fs::create_symlink("loop_b", dir / "loop_a");
  fs::create_symlink("loop_a", dir / "loop_b");
  EXPECT_EQ(file_is_planted_link(path("loop_a/x.aie")), 0);
  EXPECT_EQ(write_whole_file(path("loop_a/x.aie"), "x"), 0);
}


// ---- A folder of the path swapped during the save ------------------------------

// Another process swaps the saved file's folder with a link to a victim's
// folder and back, as fast as it can, while the test saves 5000 times. A
// save that meets the link is refused, as the victim's file is one no save
// may replace (the saver's own read-only file: the swapper is the saver
// itself, or the administrator when the tests run as such), or the link is
// another user's in a shared folder (nobody's; a system with
// fs.protected_symlinks at 1 would refuse to follow it as well, the save
// refuses it whatever the setting). A save that finds the real folder must
// then be made wholly there, however the names change meanwhile: nothing is
// ever written in the victim's folder, its file stays, no temporary is left
// anywhere, and the real folder holds the last save reported as done. The
// victim's folder's time is set back, so an entry made and removed there at
// once shows too.
struct SwapCase {
  const char* name;
  bool other_user;  // the link is nobody's in a shared sticky folder, the victim's file writable
};

void PrintTo(const SwapCase& c, std::ostream* out) { *out << c.name; }

class SaveRaceTest : public FileIoTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SaveRaceTest, NothingIsWrittenOutsideTheCheckedFolder) {
  constexpr int kSaves = 5000;
  const SwapCase& c = GetParam();
  if (c.other_user && ::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  const fs::path dir(folder_);
  const fs::path swapped = c.other_user ? dir / "shared" : dir;
  const std::string victim = folder_ + "/victim";
  ASSERT_EQ(::mkdir(victim.c_str(), 0755), 0);
  ASSERT_EQ(write_native_file(victim + "/x.aie", "the victim's"), 1);
  ASSERT_EQ(::chmod((victim + "/x.aie").c_str(), c.other_user ? 0644 : 0444), 0);
  if (c.other_user) {
    // Only the owner of both names may swap them in a sticky folder.
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(swapped.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(swapped.c_str(), 01777), 0);
    ASSERT_EQ(::mkdir((swapped / "sw").c_str(), 0777), 0);
    ASSERT_EQ(::chown((swapped / "sw").c_str(), kPlantingUser, kPlantingUser), 0);
  } else {
    ASSERT_EQ(::mkdir((swapped / "sw").c_str(), 0755), 0);
  }
  const PinnedFolder pinned(victim, "x.aie");
  ASSERT_TRUE(pinned.pinned());
  auto victim_untouched = [&] { return pinned.untouched(); };

  const std::string target = c.other_user ? "../victim" : "victim";
  FolderSwapper swapper((swapped / "sw").string(), (swapped / "lnk").string(), target,
                        c.other_user ? kPlantingUser : ::geteuid());
  if (!swapper.started()) GTEST_SKIP() << "the folder's names cannot be swapped here";
  const std::string saved = from_utf8((swapped / "sw" / "x.aie").string());
  int done = 0, first_fault = -1;
  std::string last_done;
  for (int i = 0; i < kSaves && first_fault < 0; ++i) {
    const std::string text = "save " + std::to_string(i);
    if (write_whole_file(saved, text) == 1) {
      ++done;
      last_done = text;
    }
    if (!victim_untouched()) first_fault = i;
  }
  const long swaps = swapper.stop();
  EXPECT_EQ(first_fault, -1) << "the victim's folder changed at save " << first_fault;
  EXPECT_GT(swaps, 0);
  EXPECT_GT(done, 0) << "no save went through";

  std::string back;
  ASSERT_EQ(read_native_file(victim + "/x.aie", back), 1);
  EXPECT_EQ(back, "the victim's");
  EXPECT_EQ(std::distance(fs::directory_iterator(victim), {}), 1) << "no temporary in the victim's folder";
  const fs::path real = swapper.real_folder();
  size_t in_real = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
    ++in_real;
    EXPECT_EQ(entry.path().filename(), "x.aie") << "left behind";
  }
  EXPECT_EQ(in_real, 1u);
  ASSERT_EQ(read_native_file((real / "x.aie").string(), back), 1);
  EXPECT_EQ(back, last_done) << "the last save reported as done is in the saver's folder";
}

INSTANTIATE_TEST_SUITE_P(FileIo, SaveRaceTest,
                         ::testing::Values(SwapCase{"BySaverItself", false}, SwapCase{"ByAnotherUser", true}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

}  // namespace
