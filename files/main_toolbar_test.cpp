/*
 * Checks the toolbar by replacing the window hooks with fakes that append a word to a shared log,
 * then comparing the log with the expected order of calls. The fixture resets the model and the
 * log before a test and takes its fakes out afterwards. The button table is checked separately, by
 * index.
 */
#include "files/main_toolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"

namespace {

// At namespace scope because the hooks are plain function pointers: a lambda that captured a
// fixture member could not be assigned to them.
std::vector<std::string> calls;

class MainToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    calls.clear();
    // Logs a different word if the flag is still set, so the expected "commit" also proves that
    // the flag was cleared before the hook ran.
    file_hooks.commit_annotation_editor = [] {
      calls.push_back(mouse.annotation_editing == 0 ? "commit" : "commit while editing");
    };
    file_hooks.before_clear_experiment = [] { calls.push_back("clear"); };
    file_hooks.select_power_supply_tool = [] { calls.push_back("power supply tool"); };
    // Returns 0, the answer for a cancelled dialog, so open and save stop here without touching a
    // file; the logged title tells which command asked.
    file_hooks.file_dialog = [](const FileDialogRequest& request, std::string&) {
      calls.push_back(request.title);
      return 0;
    };
    file_hooks.open_diagram_window = [] { calls.push_back("open diagram"); };
    file_hooks.raise_diagram_window = [] { calls.push_back("raise diagram"); };
    file_hooks.build_simplified_diagram = [](int source) { calls.push_back("build " + std::to_string(source)); };
    file_hooks.open_board_window = [] { calls.push_back("board"); };
    file_hooks.open_help_file = [] { calls.push_back("help"); };
    file_hooks.end_program = [] { calls.push_back("end"); };
  }
  // file_hooks outlives the fixture, so a fake left in place would still be called by later tests
  // in the same program.
  void TearDown() override {
    file_hooks.commit_annotation_editor = nullptr;
    file_hooks.before_clear_experiment = nullptr;
    file_hooks.select_power_supply_tool = nullptr;
    file_hooks.file_dialog = nullptr;
    file_hooks.open_diagram_window = file_hooks.raise_diagram_window = nullptr;
    file_hooks.build_simplified_diagram = nullptr;
    file_hooks.open_board_window = file_hooks.open_help_file = file_hooks.end_program = nullptr;
  }
};

TEST_F(MainToolbarTest, EveryButtonStoresTheAnnotationFirstThenActs) {
  // The row number is the button index. Rows 0, 4 and 8 are separators and row 11 lies past the
  // last button, so they hold the commit alone.
  const std::vector<std::vector<std::string>> expected = {
      {"commit"},
      {"commit", "clear", "power supply tool"},
      {"commit", "打开实验文件："},
      {"commit", "保存实验文件："},
      {"commit"},
      {"commit", "保存当前实物图："},
      {"commit", "open diagram"},
      {"commit", "board"},
      {"commit"},
      {"commit", "help"},
      {"commit", "end"},
      {"commit"},
  };
  for (int index = 0; index <= 11; ++index) {
    calls.clear();
    mouse.annotation_editing = 1;
    handle_main_toolbar_button(index);
    EXPECT_EQ(calls, expected[index]) << index;
    EXPECT_EQ(mouse.annotation_editing, 0);
  }
  calls.clear();
  handle_main_toolbar_button(-1);
  EXPECT_EQ(calls, std::vector<std::string>{"commit"});
}

TEST_F(MainToolbarTest, TheDiagramButtonOpensOnceThenRebuildsInPlace) {
  // Starts from the board's source, so the 1 found after the press can only have been stored by
  // the button.
  instruments.diagram_source = 2;
  handle_main_toolbar_button(6);
  EXPECT_EQ(instruments.diagram_source, 1);
  instruments.diagram_drawn = 1;  // the window's creation drew it
  calls.clear();
  handle_main_toolbar_button(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"commit", "raise diagram", "build 1"}));
}

// The one opener of the toolbar's button and the board's command: the source
// it is given is the one the window is built from, whether it opens the
// window or rebuilds the one that is drawn.
TEST_F(MainToolbarTest, TheOpenerBuildsFromTheSourceItIsGiven) {
  for (int source : {1, 2}) {
    SCOPED_TRACE(source);
    // Plants the other source, 2 for 1 and 1 for 2, so a stale value cannot pass for the one
    // given.
    instruments.diagram_source = 3 - source;
    instruments.diagram_drawn = 0;
    calls.clear();
    open_simplified_diagram(source);
    EXPECT_EQ(instruments.diagram_source, source);
    EXPECT_EQ(calls, std::vector<std::string>{"open diagram"});
    instruments.diagram_source = 3 - source;
    instruments.diagram_drawn = 1;
    calls.clear();
    open_simplified_diagram(source);
    EXPECT_EQ(instruments.diagram_source, source);
    EXPECT_EQ(calls, (std::vector<std::string>{"raise diagram", "build " + std::to_string(source)}));
  }
}

TEST_F(MainToolbarTest, ButtonTable) {
  const auto& buttons = main_toolbar_buttons();
  ASSERT_EQ(buttons.size(), 11u);
  for (int separator : {0, 4, 8}) EXPECT_EQ(buttons[separator].picture, -1);
  EXPECT_STREQ(buttons[1].caption, "开始");
  EXPECT_STREQ(buttons[1].tip, "清空并开始新的试验");
  EXPECT_EQ(buttons[1].picture, 4);
  EXPECT_STREQ(buttons[6].tip, "生成简化电路图");
  EXPECT_EQ(buttons[7].picture, 10);
  EXPECT_STREQ(buttons[10].caption, "退出");
  EXPECT_STREQ(buttons[10].tip, "退出实验室");
  EXPECT_EQ(buttons[10].picture, 2);
}

}  // namespace
