#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/gbk.h"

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
    root = fs::temp_directory_path() /
           ("mrv_prefs_" + std::to_string(::getpid()) + "_" +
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
  const std::string before =
      "; made by hand\n[board]\nDXCX=X\n\n[mrvlntlab]\nSDTL=Z\nDXCX=C\n\n[tail]\nkeep = me\n";
  spit(f, before);
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "DXCX", "T"), 1);
  ASSERT_EQ(ini_write(f.string(), "mrvlntlab", "BZQBS", "2"), 1);
  ASSERT_EQ(ini_write(f.string(), "new", "A", "1"), 1);
  EXPECT_EQ(slurp(f),
            "; made by hand\n[board]\nDXCX=X\n\n[mrvlntlab]\nSDTL=Z\nDXCX=T\nBZQBS=2\n\n"
            "[tail]\nkeep = me\n[new]\r\nA=1\r\n");
  EXPECT_FALSE(fs::exists(f.string() + ".tmp"));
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
  fs::create_directories(f.string() + ".tmp");  // the temporary file cannot be made
  EXPECT_EQ(ini_write(f.string(), "mrvlntlab", "K", "new"), 0);
  EXPECT_EQ(slurp(f), "[mrvlntlab]\r\nK=old\r\n");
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
      {"/usr/bin", 0},
      {"/home/u/marvolant", 0},
      {"/media/u/MY STICK/lab", 1},
      {"/media/u/MY STICK", 1},
      {"/media/u/MY STICKER/lab", 0},  // a longer name is another mount
      {"/media/card/x", 1},
      {"/media/u/MY STICK/ram/x", 0},  // not a block device
      {"relative/path", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_on_removable_drive(c.path, mounts, sys), c.removable) << c.path;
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
  ASSERT_EQ(write_preference("DXCX", "C"), 1);        // creates the folders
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

}  // namespace
