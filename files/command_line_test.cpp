#include "files/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "model/model.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/testdata/permission_bits_held.h"
#include "files/testdata/test_folder.h"
#include "platform/file_io.h"

namespace {

std::vector<std::string> calls;

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    calls.clear();
    last_file_message.clear();
    file_hooks.message = nullptr;
    file_hooks.solve_circuit = [] { calls.push_back("solve"); };
    file_hooks.reset_tool_to_select = [] { calls.push_back("select tool"); };
    file_hooks.open_board_window = [] { calls.push_back("board window"); };
    file_hooks.redraw_hand_drawing_board = [] { calls.push_back("redraw board"); };
    file_hooks.reset_board_tool_to_select = [] { calls.push_back("board select tool"); };
  }
  void TearDown() override {
    file_hooks.solve_circuit = nullptr;
    file_hooks.reset_tool_to_select = nullptr;
    file_hooks.open_board_window = nullptr;
    file_hooks.redraw_hand_drawing_board = nullptr;
    file_hooks.reset_board_tool_to_select = nullptr;
  }

  TestFolder folder_;
};

const std::string kResistor = "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖";

TEST(CommandLineEnding, ExactLowerCaseEndingDecides) {
  struct Case {
    std::string path;
    int type;
  };
  const Case cases[] = {
      {"/home/学生/实验.aie", 1},
      {"/a/b.aip", 2},
      {"b.AIE", 0},
      {"b.Aip", 0},
      {"b.aie ", 0},
      {"b.aiex", 0},
      {"aie", 1},
      {"电路aip", 2},
      {"ie", 0},
      {"", 0},
      {"b.txt", 0},
      {"b.aie.bak", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(command_line_file_type(c.path), c.type) << to_utf8(c.path);
}

TEST_F(CommandLineTest, AnExperimentIsReadSolvedAndLeavesTheSelectTool) {
  ASSERT_EQ(write_experiment_file(folder_.path("实验.aie"), 1, kResistor), 1);
  open_command_line_file(folder_.path("实验.aie"));
  ASSERT_EQ(experiment.components.size(), 1u);
  EXPECT_EQ(experiment.components[0].id, "电阻1");
  EXPECT_EQ(calls, (std::vector<std::string>{"solve", "select tool"}));
  EXPECT_EQ(last_file_message, "");
  EXPECT_EQ(instruments.board_front_request, 0);
}

TEST_F(CommandLineTest, AHandDrawingOpensTheBoard) {
  ASSERT_EQ(write_experiment_file(folder_.path("手绘.aip"), 2, kResistor), 1);
  open_command_line_file(folder_.path("手绘.aip"));
  EXPECT_EQ(board.board_elements.size(), 1u);
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"board window", "redraw board", "board select tool"}));
  EXPECT_EQ(instruments.board_front_request, 1);
}

TEST_F(CommandLineTest, AnUndecipherableFileIsReadAsTheEmptyText) {
  // A plain record text is not a file of ours: its records must not be read.
  ASSERT_EQ(write_whole_file(folder_.path("plain.aie"), kResistor), 1);
  open_command_line_file(folder_.path("plain.aie"));
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(last_file_message, kUnreadableFileMessage);
  EXPECT_EQ(last_file_message_title, "提示");
  EXPECT_EQ(calls, (std::vector<std::string>{"solve", "select tool"}));

  last_file_message.clear();
  open_command_line_file(folder_.path("missing.aip"));
  EXPECT_EQ(last_file_message, kNoSuchFileMessage);
  EXPECT_TRUE(board.board_elements.empty());
}

// A name with nothing behind it, or one longer than the system holds, is not
// answered as a damaged file: the message names the true cause, for
// experiments and hand drawings alike, and the program goes on with the
// empty experiment or board. The system holds names of 255 bytes and paths
// of fewer than 4,096; what stands there but is no file of ours keeps the
// damaged file's message, as does a file of ours that may not be read (its
// mode 000 binds the administrator too while the cases run). A Chinese name
// is looked up as the system spells it: a folder or a file that cannot be
// read is still there, not missing.
TEST_F(CommandLineTest, EachFailedReadIsToldByItsCause) {
  const std::string no_such_file = "无法打开这个文件：没有这个名字的文件。请检查文件名和它所在的文件夹。";
  const std::string too_long = "文件名太长，系统存不下这样长的名字，所以没有打开。请检查文件名是否写对了。";
  const std::string damaged = "无法打开这个文件：它读不出来，或者不是本程序保存的文件，或者已经损坏。";
  const std::string dir = folder_.path("");
  ASSERT_EQ(::pathconf(to_utf8(dir).c_str(), _PC_NAME_MAX), 255) << "the edges below are for names of 255 bytes";
  for (const char* ending : {".aie", ".aip"}) {
    ASSERT_EQ(write_whole_file(folder_.path("plain") + ending, kResistor), 1);
    ASSERT_EQ(::mkdir(to_utf8(folder_.path("folder") + ending).c_str(), 0755), 0);
    std::filesystem::create_symlink(to_utf8(folder_.path("gone") + ending), to_utf8(folder_.path("link") + ending));
    ASSERT_EQ(::mkdir(to_utf8(folder_.path("文件夹") + ending).c_str(), 0755), 0);
    const std::string locked = folder_.path("读不出") + ending;
    ASSERT_EQ(write_experiment_file(locked, command_line_file_type(locked), kResistor), 1);
    ASSERT_EQ(::chmod(to_utf8(locked).c_str(), 0), 0);
  }
  const PermissionBitsHeld held;
  const bool unreadable = PermissionBitsHeld::cannot_read(to_utf8(folder_.path("读不出.aie")));
  // A name that with its four-byte ending makes a path of `bytes` bytes,
  // through folders of 200-byte names that are not there.
  const auto name_for_path_of = [&dir](size_t bytes) {
    std::string path = dir;
    while (path.size() + 201 + 4 < bytes) path += std::string(200, 'd') + "/";
    return path + std::string(bytes - path.size() - 4, 'n');
  };
  struct Case {
    const char* what;
    std::string name;  // without its ending
    const std::string& message;
  };
  const Case cases[] = {
      {"no such file", folder_.path("missing"), no_such_file},
      {"no such folder", folder_.path("no folder/x"), no_such_file},
      {"a file where a folder should be", folder_.path("plain.aie/x"), no_such_file},
      {"a link to nothing", folder_.path("link"), no_such_file},
      {"a name of 255 bytes", folder_.path(std::string(251, 'n')), no_such_file},
      {"a name of 256 bytes", folder_.path(std::string(252, 'n')), too_long},
      {"a path of 4,095 bytes", name_for_path_of(4095), no_such_file},
      {"a path of 4,096 bytes", name_for_path_of(4096), too_long},
      {"an argument of 129,000 bytes", folder_.path(std::string(129000 - dir.size() - 4, 'n')), too_long},
      {"a folder", folder_.path("folder"), damaged},
      {"a file not of ours", folder_.path("plain"), damaged},
      {"a folder of a Chinese name", folder_.path("文件夹"), damaged},
      {"a file of a Chinese name that cannot be read", folder_.path("读不出"), damaged},
  };
  for (const Case& c : cases) {
    if (c.name == folder_.path("读不出") && !unreadable) continue;
    for (int type : {1, 2}) {
      const std::string path = c.name + (type == 1 ? ".aie" : ".aip");
      init_global_data();
      calls.clear();
      last_file_message.clear();
      open_command_line_file(path);
      EXPECT_EQ(last_file_message, c.message) << c.what << ", type " << type << ", " << path.size() << " bytes";
      EXPECT_EQ(last_file_message_title, "提示");
      EXPECT_TRUE(experiment.components.empty()) << c.what;
      EXPECT_TRUE(board.board_elements.empty()) << c.what;
      EXPECT_EQ(calls.size(), type == 1 ? 2u : 3u) << c.what << ": the program goes on";
    }
  }
  if (!unreadable) GTEST_SKIP() << "a file of mode 000 can be read here: the unreadable file is not tried";
}

TEST_F(CommandLineTest, OtherEndingsOpenNothing) {
  ASSERT_EQ(write_experiment_file(folder_.path("x.AIE"), 1, kResistor), 1);
  open_command_line_file(folder_.path("x.AIE"));
  open_command_line_file(folder_.path("missing.txt"));
  open_command_line_file("");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(last_file_message, "");
}

}  // namespace
