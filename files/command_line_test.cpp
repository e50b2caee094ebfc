#include "files/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/model.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/test_folder.h"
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
  EXPECT_EQ(last_file_message, kUnreadableFileMessage);
  EXPECT_TRUE(board.board_elements.empty());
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
