#include "controls/help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/test_folders.h"
#include "model/model.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "controls/parameter_dialog.h"
#include "files/file_hooks.h"
#include "platform/cipher.h"
#include "platform/file_io.h"
#include "solver/solver_messages.h"

namespace fs = std::filesystem;

namespace {

class HelpTest : public ::testing::Test {
 protected:
  static inline std::vector<std::string> opened;
  static inline std::vector<std::string> messages;
  static inline int desktop_opens = 1;
  fs::path root;
  void SetUp() override {
    init_global_data();
    opened.clear();
    messages.clear();
    desktop_opens = 1;
    root = fs::temp_directory_path() / ("controls_help_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prog");
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    prefs.program_dir = from_utf8((root / "prog").string());
    // The program runs from a stick, where its page goes beside it.
    prefs.portable_settings = 1;
    file_hooks.shell_open = [](const std::string& p, void (*failed)(const std::string&)) {
      opened.push_back(p);
      if (!desktop_opens) failed(p);
    };
    controls_hooks.message = [](const std::string& t, const std::string&) { messages.push_back(t); };
  }
  void TearDown() override {
    file_hooks.shell_open = nullptr;
    controls_hooks.message = nullptr;
    ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(root);
  }
  std::string on_disk(const std::string& gbk_path) {
    std::string bytes;
    read_whole_file(gbk_path, bytes);
    return bytes;
  }
};

TEST_F(HelpTest, PageIsOurOwnHtml) {
  const std::string& page = builtin_help_page();
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("</html>"), std::string::npos);
  EXPECT_EQ(md5_hex(page).size(), 32u);
}

// The page's count of cells is the one the parameter dialog holds a supply to.
TEST_F(HelpTest, PageGivesTheMostCellsOfEachSort) {
  const std::string said = "干电池最多 " + int_to_text(kMostDryCells) + " 节，蓄电池最多 " +
                           int_to_text(kMostLeadAcidCells) + " 节";
  EXPECT_NE(builtin_help_page().find(to_utf8(said)), std::string::npos) << to_utf8(said);
}

// The page states the test stand's limits as the program holds them.
TEST_F(HelpTest, PageStatesTheTestStandsLimits) {
  const std::string limits = "长度（不超过 " + number_to_text(kLongestWireCm) + " cm）和直径（不超过 " +
                             number_to_text(kThickestWireMm) + " mm）";
  EXPECT_NE(builtin_help_page().find(to_utf8(limits)), std::string::npos) << to_utf8(limits);
}

// The page quotes the hints of a closed and of a shorted circuit by words
// the solver's messages hold.
TEST_F(HelpTest, PageQuotesTheCircuitHintsAsTheSolverWritesThem) {
  const std::string& page = builtin_help_page();
  const struct {
    const char* words;
    const char* message;
  } quotes[] = {{"电路畅通", kClosedCircuitMessage}, {"电源正负极短接", kShortCircuitMessage}};
  for (const auto& q : quotes) {
    EXPECT_NE(page.find(to_utf8(std::string("“") + q.words + "”")), std::string::npos) << to_utf8(q.words);
    EXPECT_TRUE(gbk_contains(q.message, q.words)) << to_utf8(q.message);
  }
}

TEST_F(HelpTest, WrittenBesideTheProgramThenOnlyOpened) {
  open_help_file();
  const std::string path = prefs.program_dir + "/" + kHelpFileName;
  ASSERT_EQ(opened, std::vector<std::string>{path});
  EXPECT_EQ(on_disk(path), builtin_help_page());
  const auto written = fs::last_write_time(fs::path(to_utf8(path)));
  open_help_file();
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(fs::last_write_time(fs::path(to_utf8(path))), written);
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpTest, APageTheDesktopCannotOpenIsReportedByName) {
  desktop_opens = 0;
  open_help_file();
  const std::string path = prefs.program_dir + "/" + kHelpFileName;
  ASSERT_EQ(opened, std::vector<std::string>{path});
  ASSERT_EQ(messages, std::vector<std::string>{help_open_failed_message(path)});
  EXPECT_NE(messages[0].find(path), std::string::npos);
}

TEST_F(HelpTest, ChangedCopyIsRestored) {
  const std::string path = prefs.program_dir + "/" + kHelpFileName;
  std::string damaged = builtin_help_page();
  damaged[100] ^= 1;
  write_whole_file(path, damaged);
  open_help_file();
  EXPECT_EQ(on_disk(path), builtin_help_page());
}

TEST_F(HelpTest, UnwritableProgramFolderUsesTheDataFolder) {
  prefs.program_dir = "/proc/marvolant_no_such_folder";
  open_help_file();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], from_utf8((root / "data" / "marvolant").string()) + "/" + kHelpFileName);
  EXPECT_EQ(on_disk(opened[0]), builtin_help_page());
}

TEST_F(HelpTest, AnInstalledProgramsFolderGetsNothingEvenWhenItCouldBeWritten) {
  // Neither on a removable drive nor the folder it was built in: the program
  // is installed. Its folder can be written here, as /usr/bin can by root,
  // and still the page goes to the user's data folder.
  prefs.portable_settings = 0;
  open_help_file();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], from_utf8((root / "data" / "marvolant").string()) + "/" + kHelpFileName);
  EXPECT_EQ(on_disk(opened[0]), builtin_help_page());
  EXPECT_TRUE(fs::is_empty(root / "prog"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpTest, ThePageGoesBesideAProgramOnAStickOrInTheFolderItWasBuiltIn) {
#ifndef MARVOLANT_PROGRAM_BUILT_IN
  GTEST_SKIP() << "this build makes no program";
#else
  const std::string built = MARVOLANT_PROGRAM_BUILT_IN;
  fs::create_directory_symlink(fs::path(to_utf8(built)), root / "link");
  const std::string prog = from_utf8((root / "prog").string());
  struct Case {
    const char* what;
    std::string dir;
    int portable;
    int beside;
  };
  const Case cases[] = {
      {"installed", prog, 0, 0},
      {"on a removable drive", prog, 1, 1},
      {"in the folder it was built in", built, 0, 1},
      {"the build's folder named with a trailing /.", built + "/.", 0, 1},
      {"the build's folder through a link", from_utf8((root / "link").string()), 0, 1},
      {"the build's folder's parent", built + "/..", 0, 0},
      {"no folder known", "", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(help_page_beside_program(c.dir, c.portable), c.beside) << c.what;
#endif
}

TEST_F(HelpTest, NowhereToWriteGivesAMessageInsteadOfOpening) {
  prefs.program_dir = "/proc/marvolant_no_such_folder";
  ::setenv("XDG_DATA_HOME", "/proc/marvolant_no_data", 1);
  open_help_file();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kHelpNotWrittenMessage);
}

// The message sends the user only to the folders the program tried: an
// installed program tries the user's data folder alone (its own folder, one
// it could write, stays untouched); on a stick it tries its own folder
// first. A data folder that is a file cannot be written, even by root.
TEST_F(HelpTest, TheMessageNamesOnlyTheFoldersTried) {
  std::ofstream(root / "a file") << "not a folder";
  ::setenv("XDG_DATA_HOME", (root / "a file").c_str(), 1);
  struct Case {
    const char* what;
    std::string program_dir;
    int portable;
    std::string message;
  };
  const Case cases[] = {
      {"installed", prefs.program_dir, 0, "无法写出帮助文件，请检查用户数据文件夹是否可以写入。"},
      {"on a stick whose folder cannot be written", from_utf8((root / "a file").string()), 1,
       "无法写出帮助文件，请检查程序文件夹或用户数据文件夹是否可以写入。"},
  };
  for (const Case& c : cases) {
    prefs.program_dir = c.program_dir;
    prefs.portable_settings = c.portable;
    messages.clear();
    open_help_file();
    EXPECT_TRUE(opened.empty()) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_TRUE(fs::is_empty(root / "prog")) << c.what;
  }
}

// A data folder whose name GBK cannot hold would, as GBK, name another
// folder: nothing is written anywhere, and the message says so.
TEST_F(HelpTest, ADataFolderGbkCannotNameGetsNothingAndAMessage) {
  prefs.program_dir.clear();
  const fs::path odd = root / fs::u8path(u8"数据\U0001F600");
  ::setenv("XDG_DATA_HOME", odd.c_str(), 1);
  EXPECT_EQ(user_data_dir(), "");
  open_help_file();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kHelpFolderNameMessage) << "the folder's name, not its permission";
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);  // prog alone
}

// So for a home whose name GBK cannot hold, where the data folder would be.
TEST_F(HelpTest, AHomeGbkCannotNameGetsAMessageAboutTheFoldersName) {
  EnvironmentChange environment;
  const fs::path odd = root / fs::u8path(u8"家\U0001F600");
  fs::create_directories(odd);
  environment.set("HOME", odd.string());
  environment.unset("XDG_DATA_HOME");
  prefs.portable_settings = 0;  // installed
  open_help_file();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(messages, std::vector<std::string>{kHelpFolderNameMessage});
  EXPECT_TRUE(fs::is_empty(odd));
}

// Without a usable home (unset, empty, relative, missing) and without an
// absolute XDG_DATA_HOME there is no data folder: an installed program
// writes its page nowhere and says why, and nothing goes into the working
// folder, the missing home or the root. On a stick the page still goes
// beside the program.
TEST_F(HelpTest, WithoutAUsableHomeThePageGoesOnlyBesideAProgramThatMayHaveIt) {
  fs::create_directories(root / "work");
  const WorkingFolderChange here((root / "work").string());
  EnvironmentChange environment;
  const std::string missing = (root / "missing home").string();
  struct Case {
    const char* what;
    const char* home;  // nullptr: unset
    const char* data;
  };
  const Case cases[] = {
      {"HOME unset", nullptr, nullptr},
      {"HOME empty, XDG_DATA_HOME relative", "", "data"},
      {"HOME relative", "home", nullptr},
      {"HOME missing, XDG_DATA_HOME empty", missing.c_str(), ""},
  };
  const std::string beside = prefs.program_dir + "/" + kHelpFileName;
  const std::string no_home =
      "无法写出帮助文件：找不到用户的主文件夹（HOME 没有设置，或者不是一个已有的文件夹），帮助文件没有地方可写。";
  for (const Case& c : cases) {
    if (c.home) environment.set("HOME", c.home);
    else environment.unset("HOME");
    if (c.data) environment.set("XDG_DATA_HOME", c.data);
    else environment.unset("XDG_DATA_HOME");
    EXPECT_EQ(user_data_dir(), "") << c.what;
    messages.clear();
    opened.clear();
    prefs.portable_settings = 0;  // installed
    open_help_file();
    EXPECT_TRUE(opened.empty()) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{no_home}) << c.what;
    prefs.portable_settings = 1;  // on a stick
    messages.clear();
    open_help_file();
    EXPECT_EQ(opened, std::vector<std::string>{beside}) << c.what;
    EXPECT_TRUE(messages.empty()) << c.what;
    fs::remove(to_utf8(beside));
    EXPECT_TRUE(fs::is_empty(root / "work")) << c.what;
    EXPECT_FALSE(fs::exists(missing)) << c.what;
    EXPECT_FALSE(fs::exists("/.local/share/marvolant")) << c.what;
  }
}

// A relative XDG_DATA_HOME is ignored as if unset: the page goes to the
// home's .local/share.
TEST_F(HelpTest, ARelativeXdgDataHomeIsIgnored) {
  fs::create_directories(root / "home");
  fs::create_directories(root / "work");
  const WorkingFolderChange here((root / "work").string());
  EnvironmentChange environment;
  environment.set("HOME", (root / "home").string());
  environment.set("XDG_DATA_HOME", "data");
  const std::string data = from_utf8((root / "home").string()) + "/.local/share/marvolant";
  EXPECT_EQ(user_data_dir(), data);
  prefs.portable_settings = 0;  // installed
  open_help_file();
  EXPECT_EQ(opened, std::vector<std::string>{data + "/" + kHelpFileName});
  EXPECT_TRUE(fs::is_empty(root / "work"));
}

TEST(MenuPopupTest, HelpMenuSitsRightOfTheFileMenu) {
  int x, y;
  menu_popup_position(0, 100, 50, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 84);
  menu_popup_position(1, 100, 50, x, y);
  EXPECT_EQ(x, 145);
  EXPECT_EQ(y, 84);
}

}  // namespace
