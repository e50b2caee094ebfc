#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/gbk.h"

namespace fs = std::filesystem;

namespace {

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
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int result = write_whole_file(name, std::string(5000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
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
  ASSERT_EQ(::chmod((folder_ + "/mode.aie").c_str(), 0640), 0);
  ASSERT_EQ(write_whole_file(name, "2"), 1);
  struct stat info {};
  ASSERT_EQ(::stat((folder_ + "/mode.aie").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
