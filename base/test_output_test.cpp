// The test programs' failures come out in UTF-8, on the console and in the
// XML report, though the tests' texts are GBK (test_output.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/gbk.h"

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Fails on purpose; only the test below runs it, in a run of its own. The
// death test's failure joins the test's GBK texts with what the child wrote,
// which is UTF-8 as the program writes its messages.
TEST(TestOutput, DISABLED_FailsWithGbkTexts) {
  const std::string name = "电阻";
  EXPECT_EQ(name, "电灯") << "名称：" << name;
  EXPECT_DEATH(
      {
        std::fputs(to_utf8("子进程：电阻\n").c_str(), stderr);
        std::abort();
      },
      "子进程：电灯");
}

TEST(TestOutput, FailuresAreWrittenInUtf8) {
  const fs::path folder = fs::temp_directory_path() / "test_output";
  fs::create_directories(folder);
  const fs::path console = folder / "console.txt", report = folder / "report.xml";
  const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() +
                              "' --gtest_also_run_disabled_tests --gtest_filter=TestOutput.DISABLED_FailsWithGbkTexts"
                              " --gtest_output=xml:'" +
                              report.string() + "' >'" + console.string() + "' 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  const std::string printed = read_all(console), xml = read_all(report);
  fs::remove_all(folder);
  for (const std::string& gbk :
       {std::string("名称：电阻"), std::string("\"电灯\""), std::string("[  DEATH   ] 子进程：电阻")}) {
    EXPECT_NE(printed.find(to_utf8(gbk)), std::string::npos) << printed;
    EXPECT_NE(xml.find(to_utf8(gbk)), std::string::npos) << xml;
    EXPECT_EQ(printed.find(gbk), std::string::npos);
    EXPECT_EQ(xml.find(gbk), std::string::npos);
    // A line that was UTF-8 already is not converted a second time.
    EXPECT_EQ(printed.find(to_utf8(to_utf8(gbk))), std::string::npos) << printed;
    EXPECT_EQ(xml.find(to_utf8(to_utf8(gbk))), std::string::npos) << xml;
  }
}

}  // namespace
