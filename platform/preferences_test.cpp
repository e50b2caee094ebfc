#include "platform/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/gbk.h"
#include "base/test_folders.h"
#include "platform/testdata/planted_link.h"
#include "platform/testdata/file_size_limit.h"
#include "platform/testdata/folder_swapper.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream b;
  b << in.rdbuf();
  return b.str();
}

void spit(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("mrv_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

using IniTest = TempDir;

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefault) {
  fs::path f = root / "a.ini";
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "DXCX", "dflt"), "dflt");
  spit(f, "[other]\r\nDXCX=T\r\n");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "DXCX", "dflt"), "dflt");
  spit(f, "[mrvlntlab]\r\nSDTL=Z\r\n");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "DXCX", "dflt"), "dflt");
}

TEST_F(IniTest, ReadsKeysOfTheSectionOnlyIgnoringCaseAndBlanks) {
  fs::path f = root / "a.ini";
  spit(f, "[board]\nDXCX=X\n[ MrvlntLab ]\n  dxcx =  T  \nXSDMB=\nQ=\"quoted\"\n[next]\nSDTL=Z\n");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "DXCX", ""), "T");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "XSDMB", "dflt"), "");  // stored empty is a value
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "Q", ""), "quoted");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "SDTL", "none"), "none");
}

TEST_F(IniTest, GbkBytesRoundTripUnchanged) {
  fs::path f = root / "a.ini";
  // "隐藏电源" holds trail bytes that look like ASCII letters and brackets.
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "XSYJBQ", "隐藏电源"), 1);
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "XSYJBQ", "全部隐藏"), 1);
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "XSYJBQ", ""), "全部隐藏");
  EXPECT_EQ(slurp(f), std::string("[mrvlntlab]\r\nXSYJBQ=") + "全部隐藏" + "\r\n");
}

TEST_F(IniTest, SectionNameEndingInBracketTrailByteIsNotCutShort) {
  fs::path f = root / "a.ini";
  // The trail byte of "觃" (0x8C 0x5D) is ']'.
  std::string odd = "\x8c\x5d";
  spit(f, "[" + odd + "x]\r\nK=in odd\r\n[mrvlntlab]\r\nK=ours\r\n");
  EXPECT_EQ(ini_read(f.string(), odd + "x", "K", ""), "in odd");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "K", ""), "ours");
}

TEST_F(IniTest, WriteReplacesOrAddsAndKeepsEveryOtherLine) {
  fs::path f = root / "a.ini";
  const std::string before = "; made by hand\n[board]\nDXCX=X\n\n[mrvlntlab]\nSDTL=Z\nDXCX=C\n\n[tail]\nkeep = me\n";
  spit(f, before);
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "DXCX", "T"), 1);
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "BZQBS", "2"), 1);
  ASSERT_EQ(ini_write(f.string(), "new", "A", "1"), 1);
  EXPECT_EQ(slurp(f),
            "; made by hand\n[board]\nDXCX=X\n\n[mrvlntlab]\nSDTL=Z\nDXCX=T\nBZQBS=2\n\n"
            "[tail]\nkeep = me\n[new]\r\nA=1\r\n");
  EXPECT_FALSE(fs::exists(f.string() + ".tmp"));
}

// Some editors save a file with the UTF-8 byte-order mark in front. Such a
// file reads as its twin without the mark, and a store changes it as it
// changes the twin, keeping the mark in front: the section is found, so no
// second one is added.
TEST_F(IniTest, AByteOrderMarkInFrontReadsAndStoresAsTheFileWithoutIt) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    std::string plain;
  } twins[] = {
      {"the section first", "[mrvlntlab]\r\nDXCX=T\r\nSWJRC=20\r\n"},
      {"line feeds, no last line end", "[mrvlntlab]\nDXCX=T\nSWJRC=20"},
      {"a comment first", "; made by hand\r\n[mrvlntlab]\r\nDXCX=T\r\nSWJRC=20\r\n"},
      {"a key before any section", "DXCX=X\r\n[mrvlntlab]\r\nDXCX=T\r\nSWJRC=20\r\n"},
      {"another section first", "[other]\r\nDXCX=X\r\n[mrvlntlab]\r\nDXCX=T\r\nSWJRC=20\r\n"},
      {"nothing but the mark", ""},
  };
  for (const auto& t : twins) {
    SCOPED_TRACE(t.name);
    const fs::path plain = root / "plain.ini", marked = root / "marked.ini";
    spit(plain, t.plain);
    spit(marked, mark + t.plain);
    for (const char* key : {"DXCX", "SWJRC", "SDTL"})
      EXPECT_EQ(ini_read(marked.string(), "mrvlntlab", key, "none"), ini_read(plain.string(), "mrvlntlab", key, "none"))
          << key;
    for (const auto& [key, value] : {std::pair{"DXCX", "C"}, std::pair{"SWJBC", "4"}}) {
      ASSERT_EQ(ini_write(plain.string(), "mrvlntlab", key, value), 1);
      ASSERT_EQ(ini_write(marked.string(), "mrvlntlab", key, value), 1);
    }
    EXPECT_EQ(slurp(marked), mark + slurp(plain));
    EXPECT_EQ(ini_read(marked.string(), "mrvlntlab", "DXCX", "none"), "C");
    EXPECT_EQ(ini_read(marked.string(), "mrvlntlab", "SWJBC", "none"), "4");
  }
  // The file the issue was seen with: its values apply, and a store keeps one
  // section and the mark.
  const fs::path f = root / "mrvlntlab.ini";
  spit(f, mark + "[mrvlntlab]\r\nSHJLX=1\r\nSHJRC=20\r\n");
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "SHJLX", "0"), "1");
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "SHJBC", "4"), 1);
  EXPECT_EQ(slurp(f), mark + "[mrvlntlab]\r\nSHJLX=1\r\nSHJRC=20\r\nSHJBC=4\r\n");
}

// Only the mark at the very start of the file is one: the same bytes
// elsewhere are part of a line, as any other bytes are.
TEST_F(IniTest, AByteOrderMarkLaterInTheFileIsNoMark) {
  const fs::path f = root / "a.ini";
  const std::string text = "\r\n\xEF\xBB\xBF[mrvlntlab]\r\nDXCX=T\r\n";
  spit(f, text);
  EXPECT_EQ(ini_read(f.string(), "mrvlntlab", "DXCX", "none"), "none");
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "DXCX", "C"), 1);
  EXPECT_EQ(slurp(f), text + "[mrvlntlab]\r\nDXCX=C\r\n");
}

TEST_F(IniTest, RefusesTextsThatWouldBreakTheFile) {
  fs::path f = root / "a.ini";
  spit(f, "[mrvlntlab]\r\nK=old\r\n");
  EXPECT_EQ(ini_write(f.string(), "mrvlntlab", "K", "two\r\nlines"), 0);
  EXPECT_EQ(ini_write(f.string(), "mrvlntlab", "A=B", "x"), 0);
  EXPECT_EQ(ini_write(f.string(), "mrvlntlab", " ", "x"), 0);
  EXPECT_EQ(slurp(f), "[mrvlntlab]\r\nK=old\r\n");
}

TEST_F(IniTest, FailedWriteLeavesTheOldFileWhole) {
  fs::path f = root / "a.ini";
  spit(f, "[mrvlntlab]\r\nK=old\r\n");
  // A folder at the old fixed temporary name is no obstacle any more; a
  // file-size limit makes the write fail part-way, even for root.
  fs::create_directories(f.string() + ".tmp");
  int result = 1;
  {
    const FileSizeLimit limit(10);
    ASSERT_TRUE(limit.set());
    result = ini_write(f.string(), "mrvlntlab", "K", "new");
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(slurp(f), "[mrvlntlab]\r\nK=old\r\n");
  EXPECT_TRUE(fs::is_directory(f.string() + ".tmp"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 2) << "no temporary is left";
}

// A made-up system: a fixed disk sda with / and /home, a USB stick sdb with
// one partition mounted under a path with a blank, and a removable whole-disk
// device mmcblk0 mounted without partitions.
class StoreChoiceTest : public TempDir {
 protected:
  void SetUp() override {
    TempDir::SetUp();
    mounts = (root / "mounts").string();
    sys = (root / "sys_block").string();
    spit(mounts,
         "/dev/sda1 / ext4 rw 0 0\n"
         "proc /proc proc rw 0 0\n"
         "/dev/sda2 /home ext4 rw 0 0\n"
         "/dev/sdb1 /media/u/MY\\040STICK vfat rw 0 0\n"
         "/dev/mmcblk0 /media/card vfat rw 0 0\n"
         "tmpfs /media/u/MY\\040STICK/ram tmpfs rw 0 0\n");
    spit(root / "sys_block/sda/removable", "0\n");
    fs::create_directories(root / "sys_block/sda/sda1");
    fs::create_directories(root / "sys_block/sda/sda2");
    spit(root / "sys_block/sdb/removable", "1\n");
    fs::create_directories(root / "sys_block/sdb/sdb1");
    spit(root / "sys_block/mmcblk0/removable", "1\n");
  }
  std::string mounts, sys;
};

TEST_F(StoreChoiceTest, RemovableTestFollowsTheLongestMountAndItsDisk) {
  struct Case {
    const char* path;
    int removable;
  } cases[] = {
      {"/usr/bin", 0},          {"/home/u/marvolant", 0},       {"/media/u/MY STICK/lab", 1},
      {"/media/u/MY STICK", 1}, {"/media/u/MY STICKER/lab", 0},  // a longer name is another mount
      {"/media/card/x", 1},     {"/media/u/MY STICK/ram/x", 0},  // not a block device
      {"relative/path", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(is_on_removable_drive(c.path, mounts, sys), c.removable) << c.path;
}

TEST_F(StoreChoiceTest, MissingMountTableOrSysfsMeansFixed) {
  EXPECT_EQ(is_on_removable_drive("/media/card/x", (root / "nope").string(), sys), 0);
  EXPECT_EQ(is_on_removable_drive("/media/card/x", mounts, (root / "nope").string()), 0);
}

TEST_F(StoreChoiceTest, ChoosesPortableFileOnRemovableDriveElseUserFile) {
  ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
  // The program folder must exist for the canonical path; make the stick's mount
  // point a real folder under the fake root and mount it there.
  fs::path stick = root / "stick";
  fs::create_directories(stick / "lab");
  spit(mounts, "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + stick.string() + " vfat rw 0 0\n");

  EXPECT_EQ(choose_preferences_store(from_utf8((stick / "lab").string()), mounts, sys), 1);
  EXPECT_EQ(preferences_store_path(), (stick / "lab" / to_utf8("设置信息.ifo")).string());
  ASSERT_EQ(write_preference("DXCX", "T"), 1);
  EXPECT_EQ(read_preference("DXCX", ""), "T");
  EXPECT_EQ(ini_read((stick / "lab" / to_utf8("设置信息.ifo")).string(), "mrvlntlab", "DXCX", ""), "T");

  EXPECT_EQ(choose_preferences_store(from_utf8(root.string()), mounts, sys), 0);
  EXPECT_EQ(preferences_store_path(), (root / "cfg/marvolant/mrvlntlab.ini").string());
  EXPECT_EQ(read_preference("DXCX", "dflt"), "dflt");  // the two stores are apart
  ASSERT_EQ(write_preference("DXCX", "C"), 1);         // creates the folders
  EXPECT_EQ(read_preference("DXCX", ""), "C");
  ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(StoreChoiceTest, UserFileFallsBackToHomeConfig) {
  ::setenv("XDG_CONFIG_HOME", "", 1);
  const char* old_home = std::getenv("HOME");
  std::string saved = old_home ? old_home : "";
  ::setenv("HOME", root.c_str(), 1);
  EXPECT_EQ(user_preferences_path(), (root / ".config/marvolant/mrvlntlab.ini").string());
  ::setenv("HOME", saved.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
}

// ---- The user's folders by the XDG rules ------------------------------------

std::vector<std::string> folder_messages;

// Without a usable home (unset, empty, relative, missing or no folder) and
// without an absolute XDG_CONFIG_HOME, the settings have no place: a store
// fails and is told once that the home folder is missing, in the words the
// help page uses for it, and nothing is made, not in the working folder, nor
// the missing home, nor the root.
TEST_F(StoreChoiceTest, WithoutAUsableHomeTheSettingsAreNotKeptAndNothingIsWritten) {
  fs::create_directories(root / "work");
  spit(root / "a file", "not a folder");
  const WorkingFolderChange here((root / "work").string());
  EnvironmentChange environment;
  platform_hooks.preferences_message = [](const std::string& text) { folder_messages.push_back(text); };
  struct Case {
    const char* what;
    const char* home;  // nullptr: unset
    const char* config;
  };
  const std::string missing = (root / "missing home").string(), file = (root / "a file").string();
  const std::string no_home =
      "设置没有保存：找不到用户的主文件夹（HOME 没有设置，或者不是一个已有的文件夹），设置没有地方可写。";
  const Case cases[] = {
      {"HOME unset", nullptr, nullptr},
      {"HOME empty", "", nullptr},
      {"HOME relative", "home", nullptr},
      {"HOME missing", missing.c_str(), nullptr},
      {"HOME a file", file.c_str(), nullptr},
      {"HOME unset, XDG_CONFIG_HOME relative", nullptr, "cfg"},
      {"HOME empty, XDG_CONFIG_HOME empty", "", ""},
  };
  for (const Case& c : cases) {
    if (c.home) environment.set("HOME", c.home);
    else environment.unset("HOME");
    if (c.config) environment.set("XDG_CONFIG_HOME", c.config);
    else environment.unset("XDG_CONFIG_HOME");
    folder_messages.clear();
    EXPECT_EQ(user_config_folder(), "") << c.what;
    EXPECT_EQ(choose_preferences_store(from_utf8((root / "work").string()), mounts, sys), 0) << c.what;
    EXPECT_EQ(preferences_store_path(), "") << c.what;
    EXPECT_EQ(write_preference("DXCX", "T"), 0) << c.what;
    EXPECT_EQ(write_preference("DXCX", "C"), 0) << c.what;
    EXPECT_EQ(read_preference("DXCX", "dflt"), "dflt") << c.what;
    EXPECT_EQ(folder_messages, std::vector<std::string>{no_home}) << c.what << ": told once";
    EXPECT_TRUE(fs::is_empty(root / "work")) << c.what;
    EXPECT_FALSE(fs::exists(missing)) << c.what;
    EXPECT_FALSE(fs::exists("/.config/marvolant")) << c.what;
  }
  platform_hooks.preferences_message = nullptr;
}

// Without a home, an absolute XDG_CONFIG_HOME still gives the settings a
// place: when that cannot be written (here it is a file), the home is not
// to blame and the message says the settings file could not be written.
TEST_F(StoreChoiceTest, WithoutAHomeAConfigFolderThatCannotBeWrittenIsNotCalledAMissingHome) {
  spit(root / "a file", "not a folder");
  EnvironmentChange environment;
  environment.unset("HOME");
  environment.set("XDG_CONFIG_HOME", (root / "a file").string());
  platform_hooks.preferences_message = [](const std::string& text) { folder_messages.push_back(text); };
  folder_messages.clear();
  EXPECT_EQ(choose_preferences_store(from_utf8(root.string()), mounts, sys), 0);
  EXPECT_EQ(write_preference("DXCX", "T"), 0);
  platform_hooks.preferences_message = nullptr;
  EXPECT_EQ(folder_messages,
            std::vector<std::string>{"设置没有保存：设置文件读不出来或者不能写入，原有的设置文件没有改动。"});
  EXPECT_EQ(slurp(root / "a file"), "not a folder");
}

// A relative XDG_CONFIG_HOME is ignored as if unset: the settings go to the
// home's .config; an absolute one is used as it stands.
TEST_F(StoreChoiceTest, ARelativeXdgConfigHomeIsIgnored) {
  EnvironmentChange environment;
  environment.set("HOME", root.string());
  environment.set("XDG_CONFIG_HOME", "cfg");
  EXPECT_EQ(user_preferences_path(), (root / ".config/marvolant/mrvlntlab.ini").string());
  environment.set("XDG_CONFIG_HOME", (root / "cfg").string());
  EXPECT_EQ(user_preferences_path(), (root / "cfg/marvolant/mrvlntlab.ini").string());
  environment.set("HOME", "relative");
  EXPECT_EQ(user_preferences_path(), (root / "cfg/marvolant/mrvlntlab.ini").string()) << "no home is needed";
}

// ---- A hostile settings file ------------------------------------------------

int messages_shown = 0;
void count_message(const std::string& text) {
  EXPECT_EQ(text, kPreferencesNotSavedMessage);
  ++messages_shown;
}

// The portable store on a made-up stick, as a program started from it uses.
class HostileStoreTest : public StoreChoiceTest {
 protected:
  void SetUp() override {
    StoreChoiceTest::SetUp();
    folder = root / "stick" / "lab";
    fs::create_directories(folder);
    spit(mounts, "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + (root / "stick").string() + " vfat rw 0 0\n");
    ASSERT_EQ(choose_preferences_store(from_utf8(folder.string()), mounts, sys), 1);
    store = folder / to_utf8("设置信息.ifo");
    ASSERT_EQ(preferences_store_path(), store.string());
    messages_shown = 0;
    platform_hooks.preferences_message = count_message;
  }
  void TearDown() override {
    platform_hooks.preferences_message = nullptr;
    StoreChoiceTest::TearDown();
  }

  // A start-up's reads and two stores, made in a child process that is ended
  // after 20 s and (outside ASan builds) may use at most 256 MB, so a reader
  // that blocks or reads without end fails the test instead of stopping it.
  // The exit code has a bit for each fault: 1 a read gave no default, 2 a
  // store was not refused, 4 the message was not shown exactly once; 8 for an
  // exception, -1 when the child was ended.
  static int start_up_in_child() {
    pid_t child = ::fork();
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
      struct rlimit memory {
        256u << 20, 256u << 20
      };
      ::setrlimit(RLIMIT_AS, &memory);
#endif
      ::alarm(20);
      try {
        int code = 0;
        for (const char* key : {"DXCX", "SHBBY", "SWJRC", "XSYJBQ"})
          if (read_preference(key, "dflt") != "dflt") code |= 1;
        if (write_preference("DXCX", "T") != 0) code |= 2;
        if (write_preference("SHBBY", "Z") != 0) code |= 2;
        if (messages_shown != 1) code |= 4;
        ::_exit(code);
      } catch (...) {
        ::_exit(8);
      }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  fs::path folder, store;
};

// A pipe, a link to an endless device and a file far larger than any settings
// file: the start-up takes the defaults at once, storing is refused with one
// message, and whatever is at the name stays as it was.
TEST_F(HostileStoreTest, PipesDevicesAndHugeFilesGiveTheDefaultsAndAreLeftAlone) {
  const std::string saved = "[mrvlntlab]\r\nDXCX=C\r\nSHBBY=1\r\nSWJRC=20\r\n";
  struct Case {
    const char* name;
    void (*make)(const fs::path& store, const std::string& saved);
  } cases[] = {
      {"pipe", [](const fs::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to /dev/zero", [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); }},
      {"200 MB file",
       [](const fs::path& p, const std::string& text) {
         spit(p, text);
         fs::resize_file(p, 200u << 20);  // sparse: no disk is used
       }},
      {"one byte over the bound",
       [](const fs::path& p, const std::string& text) {
         spit(p, text);
         fs::resize_file(p, kLargestSettingsFile + 1);
       }},
  };
  for (const Case& c : cases) {
    fs::remove(store);
    c.make(store, saved);
    struct stat before {};
    ASSERT_EQ(::lstat(store.c_str(), &before), 0) << c.name;
    EXPECT_EQ(start_up_in_child(), 0) << c.name;
    struct stat after {};
    ASSERT_EQ(::lstat(store.c_str(), &after), 0) << c.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    EXPECT_EQ(after.st_size, before.st_size) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << c.name << ": nothing beside it";
  }
  // A file of the bound itself is still a settings file.
  fs::remove(store);
  spit(store, saved);
  fs::resize_file(store, kLargestSettingsFile);
  EXPECT_EQ(read_preference("SWJRC", "dflt"), "20");
}

// A file that cannot be read cannot be rewritten without losing the keys it
// holds. The administrator reads it all the same and keeps every key; anyone
// else is refused and the file stays. Either way its mode stays 0200.
TEST_F(HostileStoreTest, AFileThatCannotBeReadKeepsItsKeysAndMode) {
  const std::string saved = "[mrvlntlab]\r\nXSDMB=1\r\nSHBBY=Z\r\nSDTL=Z\r\nBXSZH=Z\r\n";
  spit(store, saved);
  ASSERT_EQ(::chmod(store.c_str(), 0200), 0);
  const int result = write_preference("DXCX", "T");
  struct stat info {};
  ASSERT_EQ(::stat(store.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0200u);
  ASSERT_EQ(::chmod(store.c_str(), 0600), 0);
  if (::geteuid() == 0) {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(slurp(store), saved + "DXCX=T\r\n");
    EXPECT_EQ(messages_shown, 0);
  } else {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slurp(store), saved);
    EXPECT_EQ(messages_shown, 1);
  }
}

// The same file seen by another user who may write but not read it, in a
// folder where anyone may make files: the store is refused, the keys stay.
TEST_F(HostileStoreTest, AFileTheUserCannotReadIsNotWrittenOver) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  const std::string saved = "[mrvlntlab]\r\nXSDMB=1\r\nSHBBY=Z\r\nSDTL=Z\r\nBXSZH=Z\r\n";
  spit(store, saved);
  ASSERT_EQ(::chown(store.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(store.c_str(), 0200), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(9);
    int code = read_preference("SHBBY", "dflt") == "dflt" ? 0 : 1;
    if (write_preference("DXCX", "T") != 0) code |= 2;
    if (messages_shown != 1) code |= 4;
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(slurp(store), saved);
  struct stat info {};
  ASSERT_EQ(::stat(store.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0200u);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// The write never goes through a link planted at a temporary name: the
// planted link's target keeps its content, and no ".tmp" file is used.
TEST_F(HostileStoreTest, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
  spit(store, "[mrvlntlab]\r\nDXCX=C\r\n");
  const fs::path precious = root / "precious.txt";
  spit(precious, "precious user data");
  fs::create_symlink(precious, store.string() + ".tmp");
  ASSERT_EQ(write_preference("SHBBY", "Z"), 1);
  EXPECT_EQ(slurp(precious), "precious user data");
  EXPECT_TRUE(fs::is_symlink(store.string() + ".tmp"));
  EXPECT_EQ(slurp(store), "[mrvlntlab]\r\nDXCX=C\r\nSHBBY=Z\r\n");
  EXPECT_EQ(read_preference("SHBBY", ""), "Z");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

// A settings file that is a link stays one: the file it names is updated, and
// keeps its mode; so does a replaced plain settings file.
TEST_F(HostileStoreTest, ALinkedStoreStaysALinkAndTheFilesKeepTheirModes) {
  const fs::path real = root / "elsewhere" / "mine.ini";
  spit(real, "[mrvlntlab]\r\nDXCX=C\r\n");
  ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
  fs::create_symlink(real, store);
  EXPECT_EQ(read_preference("DXCX", ""), "C");
  ASSERT_EQ(write_preference("DXCX", "X"), 1);
  EXPECT_TRUE(fs::is_symlink(store));
  EXPECT_EQ(slurp(real), "[mrvlntlab]\r\nDXCX=X\r\n");
  EXPECT_EQ(read_preference("DXCX", ""), "X");
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);

  fs::remove(store);
  spit(store, "[mrvlntlab]\r\nDXCX=C\r\n");
  ASSERT_EQ(::chmod(store.c_str(), 0640), 0);
  ASSERT_EQ(write_preference("DXCX", "T"), 1);
  ASSERT_EQ(::stat(store.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(read_preference("DXCX", ""), "T");
}

// The clean-up of killed saves' temporaries, run before every settings write,
// leaves the user's own hidden files beside the store, however old.
TEST_F(HostileStoreTest, AStoreLeavesTheUsersFilesBesideIt) {
  spit(store, "[mrvlntlab]\r\nDXCX=C\r\n");
  const std::string hidden = "." + store.filename().string();
  for (const std::string& name : {hidden + ".backup", hidden + ".Draft1", hidden + ".a1B2c3"}) {
    spit(folder / name, "the user's");
    const time_t then = ::time(nullptr) - 2 * 24 * 3600;
    struct timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0), 0);
  }
  ASSERT_EQ(write_preference("DXCX", "T"), 1);
  for (const std::string& name : {hidden + ".backup", hidden + ".Draft1", hidden + ".a1B2c3"})
    EXPECT_EQ(slurp(folder / name), "the user's") << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 4);
}

// A settings file whose name another user planted as a link in a shared
// folder is not written through: the store is refused with its own message,
// and the file the link names stays as it was.
TEST_F(HostileStoreTest, AStoreDoesNotFollowALinkAnotherUserPlanted) {
  const fs::path secret = root / "secret";
  spit(secret, "root's only");
  ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
  if (!plant_other_users_link(folder.string(), store.filename().string(), secret.string()))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  static std::vector<std::string> shown;
  shown.clear();
  platform_hooks.preferences_message = [](const std::string& text) { shown.push_back(text); };
  EXPECT_EQ(write_preference("DXCX", "T"), 0);
  EXPECT_EQ(write_preference("SHBBY", "Z"), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], kPreferencesPlantedLinkMessage);
  EXPECT_EQ(slurp(secret), "root's only");
  EXPECT_TRUE(fs::is_symlink(store));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// The store is read once and kept; a file changed behind the program's back
// (another copy of it saved) is read again.
TEST_F(HostileStoreTest, TheKeptStoreFollowsAChangedFile) {
  spit(store, "[mrvlntlab]\r\nDXCX=C\r\n");
  EXPECT_EQ(read_preference("DXCX", ""), "C");
  fs::remove(store);
  spit(store, "[mrvlntlab]\r\nDXCX=X\r\nSHBBY=Z\r\n");
  EXPECT_EQ(read_preference("DXCX", ""), "X");
  fs::remove(store);
  EXPECT_EQ(read_preference("DXCX", "dflt"), "dflt");
}

// The per-user store's folder itself may be a link planted in a shared folder
// ($XDG_CONFIG_HOME/marvolant standing for someone else's own folder): the
// store is refused with the planted-link message, and that folder and the
// settings in it stay as they were.
TEST_F(StoreChoiceTest, AStoreDoesNotGoThroughAFolderLinkAnotherUserPlanted) {
  const fs::path config = root / "cfg";
  const fs::path theirs = root / "theirs";
  spit(theirs / "mrvlntlab.ini", "[mrvlntlab]\r\nDXCX=C\r\n");
  fs::create_directories(config);
  if (!plant_other_users_link(config.string(), "marvolant", theirs.string()))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_EQ(choose_preferences_store(from_utf8(root.string()), mounts, sys), 0);
  static std::vector<std::string> shown;
  shown.clear();
  platform_hooks.preferences_message = [](const std::string& text) { shown.push_back(text); };
  EXPECT_EQ(write_preference("DXCX", "T"), 0);
  EXPECT_EQ(write_preference("SHBBY", "Z"), 0);
  platform_hooks.preferences_message = nullptr;
  ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], kPreferencesPlantedLinkMessage);
  EXPECT_EQ(slurp(theirs / "mrvlntlab.ini"), "[mrvlntlab]\r\nDXCX=C\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(theirs), {}), 1);
  EXPECT_TRUE(fs::is_symlink(config / "marvolant"));
}

// ---- Two copies of the program at once ----------------------------------------

// Two copies of the program storing at the same moment, each its own key:
// the store's read, change and write hold against the other's, so neither
// key is lost. Each round releases both children at once and waits for both
// to finish, so the stores meet every round; the children end themselves
// after 30 s and a child that ends closes its pipe, so nothing can hang.
// 1 when every store reported success, 0 when one failed, -1 when a child
// did not finish.
int store_in_two_children(int rounds) {
  int go[2][2], done[2];
  if (::pipe(done) != 0 || ::pipe(go[0]) != 0 || ::pipe(go[1]) != 0) return -1;
  pid_t children[2] = {-1, -1};
  int result = 1;
  for (int c = 0; c < 2 && result > 0; ++c) {
    children[c] = ::fork();
    if (children[c] < 0) result = -1;
    if (children[c] == 0) {
      ::alarm(30);
      ::close(done[0]);
      ::close(go[c][1]);
      ::close(go[1 - c][0]);
      ::close(go[1 - c][1]);
      for (int r = 0; r < rounds; ++r) {
        char byte = 0;
        if (::read(go[c][0], &byte, 1) != 1) ::_exit(2);
        const std::string key = std::string(c == 0 ? "A" : "B") + std::to_string(r);
        byte = write_preference(key, std::to_string(r)) == 1 ? '1' : '0';
        if (::write(done[1], &byte, 1) != 1) ::_exit(3);
      }
      ::_exit(0);
    }
  }
  ::close(done[1]);
  ::close(go[0][0]);
  ::close(go[1][0]);
  auto old_handler = std::signal(SIGPIPE, SIG_IGN);  // a child that ended must not end the tests
  for (int r = 0; r < rounds && result >= 0; ++r) {
    const char byte = 'g';
    for (int c = 0; c < 2; ++c)
      if (::write(go[c][1], &byte, 1) != 1) result = -1;
    for (int answers = 0; answers < 2 && result >= 0; ++answers) {
      char answer = 0;
      if (::read(done[0], &answer, 1) != 1) result = -1;
      else if (answer != '1') result = 0;
    }
  }
  ::close(go[0][1]);
  ::close(go[1][1]);
  ::close(done[0]);
  std::signal(SIGPIPE, old_handler);
  for (pid_t child : children) {
    int status = 0;
    if (child < 0) continue;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) result = -1;
  }
  return result;
}

TEST_F(StoreChoiceTest, TwoProgramsStoringAtOnceKeepEveryKey) {
  constexpr int kRounds = 60;
  ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
  fs::path stick = root / "stick";
  fs::create_directories(stick / "lab");
  spit(mounts, "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + stick.string() + " vfat rw 0 0\n");
  for (const std::string& program_dir : {root.string(), (stick / "lab").string()}) {
    choose_preferences_store(from_utf8(program_dir), mounts, sys);
    const std::string store = preferences_store_path();
    ASSERT_EQ(write_preference("DXCX", "T"), 1) << store;
    EXPECT_EQ(store_in_two_children(kRounds), 1) << store;
    int lost = 0;
    for (int r = 0; r < kRounds; ++r)
      for (const char* who : {"A", "B"})
        if (ini_read(store, kPreferencesSection, who + std::to_string(r), "lost") != std::to_string(r)) ++lost;
    EXPECT_EQ(lost, 0) << store;
    EXPECT_EQ(ini_read(store, kPreferencesSection, "DXCX", ""), "T") << store;
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(store).parent_path()), {}), 1) << "only the store is left";
  }
  ::unsetenv("XDG_CONFIG_HOME");
}

// A store that cannot get the lock while another program holds it for
// seconds on end gives up with its own message and changes nothing; the lock
// file that program leaves behind when it ends holds no later store up, and
// is gone after it.
TEST_F(HostileStoreTest, AStoreGivesUpOnALockHeldForSecondsAndNotOnOneLeftBehind) {
  const std::string saved = "[mrvlntlab]\r\nDXCX=C\r\n";
  spit(store, saved);
  const std::string lock = settings_lock_path(store.string());
  EXPECT_EQ(lock, (folder / ("." + store.filename().string() + ".marvolant-lock")).string());
  const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  static std::vector<std::string> shown;
  shown.clear();
  platform_hooks.preferences_message = [](const std::string& text) { shown.push_back(text); };
  EXPECT_EQ(write_preference("SHBBY", "Z"), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], kPreferencesBusyMessage);
  EXPECT_EQ(slurp(store), saved);
  EXPECT_TRUE(fs::exists(lock)) << "the holder's lock stays its own";

  ::close(held);
  EXPECT_EQ(write_preference("SHBBY", "Z"), 1);
  EXPECT_EQ(slurp(store), saved + "SHBBY=Z\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "the lock file is gone";
}


// A lock file that another user's store left behind (here the
// administrator's, killed while it stored the user's settings: 0600, which
// the user may not even read, or 0644) stops no store of the user's, and is
// gone after it: a lock needs no write access, and the folder is the user's
// own. A lock that such a store really holds still makes the user's store
// wait and then say so, and stays its holder's. The stores run as nobody,
// in nobody's settings folder in /tmp (the test's own temporary folder is
// closed to other users); the child's exit code is 0 for stored, 1 for the
// busy message and 2 for the not-saved one.
TEST_F(StoreChoiceTest, ALockFileAnotherUserLeftStopsNoStore) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  char pattern[] = "/tmp/marvolant_prefs_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  // The folder goes and the settings' place comes back however the test ends.
  struct Restore {
    std::string folder, config;
    bool had_config;
    ~Restore() {
      if (had_config) ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      else ::unsetenv("XDG_CONFIG_HOME");
      fs::remove_all(folder);
    }
  } restore{pattern, std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "",
            std::getenv("XDG_CONFIG_HOME") != nullptr};
  const fs::path config = pattern;
  ASSERT_EQ(::chmod(pattern, 0755), 0);
  ASSERT_EQ(::mkdir((config / "marvolant").c_str(), 0755), 0);
  ASSERT_EQ(::chown((config / "marvolant").c_str(), 65534, 65534), 0);
  ::setenv("XDG_CONFIG_HOME", pattern, 1);
  ASSERT_EQ(choose_preferences_store(from_utf8(root.string()), mounts, sys), 0);
  const fs::path store = preferences_store_path();
  ASSERT_EQ(store, config / "marvolant" / "mrvlntlab.ini");
  const std::string lock = settings_lock_path(store.string());
  const std::string saved = "[mrvlntlab]\r\nDXCX=C\r\n";
  struct Case {
    const char* name;
    mode_t mode;
    bool held;
  } cases[] = {
      {"left behind, unreadable", 0600, false},
      {"left behind, readable", 0644, false},
      {"held", 0644, true},
  };
  for (const Case& c : cases) {
    spit(store, saved);
    ASSERT_EQ(::chown(store.c_str(), 65534, 65534), 0);
    const int made = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, c.mode);
    ASSERT_GE(made, 0) << c.name;
    ASSERT_EQ(::fchmod(made, c.mode), 0);
    if (c.held) {
      ASSERT_EQ(::flock(made, LOCK_EX), 0);
    }
    pid_t child = ::fork();
    if (child == 0) {
      ::alarm(20);
      if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(9);
      static std::string shown;
      platform_hooks.preferences_message = [](const std::string& text) { shown = text; };
      const int stored = write_preference("SHBBY", "Z");
      int code = 3;
      if (stored == 1 && shown.empty()) code = 0;
      if (stored == 0 && shown == kPreferencesBusyMessage) code = 1;
      if (stored == 0 && shown == kPreferencesNotSavedMessage) code = 2;
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(made);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    EXPECT_EQ(WEXITSTATUS(status), c.held ? 1 : 0) << c.name;
    EXPECT_EQ(slurp(store), c.held ? saved : saved + "SHBBY=Z\r\n") << c.name;
    EXPECT_EQ(fs::exists(lock), c.held) << c.name;
    fs::remove(lock);
  }
}

// ---- A folder of the store's path swapped during the store ----------------------

// Another process swaps the settings file's folder with a link to a victim's
// folder and back, as fast as it can, while the test stores 4000 keys. The
// victim's folder has a folder where the store's lock would go, so that no
// store that resolves its path through the link may write there: each store
// either goes wholly into the folder it checked (the real one) or is refused.
// Nothing is ever written in the victim's folder (its time is set back, so
// even an entry made and removed at once shows), no lock or temporary is
// left, and the real settings file holds every key whose store was reported
// as done.
TEST_F(IniTest, AStoreWritesNothingOutsideTheFolderItChecked) {
  constexpr int kStores = 4000;
  const fs::path race = root / "race";
  const fs::path victim = root / "victim";
  const std::string name = to_utf8("设置信息.ifo");
  fs::create_directories(race / "sw");
  spit(victim / name, "[mrvlntlab]\r\nDXCX=C\r\n");
  fs::create_directories(victim / ("." + name + ".marvolant-lock"));
  const PinnedFolder pinned(victim.string(), name);
  ASSERT_TRUE(pinned.pinned());
  auto victim_untouched = [&] { return pinned.untouched(); };

  FolderSwapper swapper((race / "sw").string(), (race / "lnk").string(), "../victim", ::geteuid());
  if (!swapper.started()) GTEST_SKIP() << "the folder's names cannot be swapped here";
  const std::string store = (race / "sw" / name).string();
  std::vector<int> done;
  int first_fault = -1;
  for (int i = 0; i < kStores && first_fault < 0; ++i) {
    if (ini_write(store, kPreferencesSection, "K" + std::to_string(i), std::to_string(i)) == 1) done.push_back(i);
    if (!victim_untouched()) first_fault = i;
  }
  const long swaps = swapper.stop();
  EXPECT_EQ(first_fault, -1) << "the victim's folder changed at store " << first_fault;
  EXPECT_GT(swaps, 0);
  ASSERT_FALSE(done.empty()) << "no store went through";

  EXPECT_EQ(slurp(victim / name), "[mrvlntlab]\r\nDXCX=C\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(victim), {}), 2) << "nothing new in the victim's folder";
  const fs::path real = swapper.real_folder();
  EXPECT_EQ(std::distance(fs::directory_iterator(real), {}), 1) << "no lock or temporary is left";
  const std::string real_store = (real / name).string();
  int lost = 0;
  for (int i : done)
    if (ini_read(real_store, kPreferencesSection, "K" + std::to_string(i), "lost") != std::to_string(i)) ++lost;
  EXPECT_EQ(lost, 0) << "of " << done.size() << " stores reported as done";
  EXPECT_EQ(ini_read(real_store, kPreferencesSection, "DXCX", "none"), "none") << "nothing read from the victim's";
}

}  // namespace
