#include "board/board_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/test_printers.h"
#include "board/board_globals.h"
#include "board/board_move.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "model/tool_hints.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/recording_canvas.h"
#include "experiment_view/view.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> events;  // hints, pointers, buttons, arrows, editor calls
int changed_calls = 0;
int redraws = 0;
bool editor_shown = false;
std::string editor_content;

void fake_arrow(Canvas&, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "arrow %d %d %d %d %d %d %d %d", type, colour, blade, shaft, x, y, dx, dy);
  events.push_back(buf);
}

// A made-up measure: wide by the text, tall by the font size.
void fake_measure(const std::string& text, Canvas&, const FontSpec& font, int& width, int& height, int& pad,
                  int& line) {
  pad = font.size + (font.bold ? 100 : 0);
  line = font.size + 3;
  width = static_cast<int>(text.size()) * 6 + pad;
  height = line + 8;
}

class BoardSettingsTest : public ::testing::Test {
 protected:
  fs::path root;
  RecordingCanvas back{621, 502};
  RecordingCanvas front{621, 502};
  RecordingCanvas preview{60, 32};
  Picture saved_bar;

  void SetUp() override {
    root = fs::temp_directory_path() / ("board_settings_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "cfg");
    ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
    init_global_data();
    reset_board_ui();
    board_settings_controls = BoardSettingsControls{};
    events.clear();
    changed_calls = redraws = 0;
    editor_shown = false;
    editor_content.clear();
    board_surfaces = BoardSurfaces{&back, &front, [] { ++redraws; }};
    board_arrow_preview_canvas = &preview;
    board_window_hooks = BoardWindowHooks{};
    board_window_hooks.draw_arrow = fake_arrow;
    board_window_hooks.settings_changed = [] { ++changed_calls; };
    board_window_hooks.measure_annotation = fake_measure;
    board_window_hooks.set_hint_text = [](const std::string& t) { events.push_back("hint " + t); };
    board_window_hooks.set_pointer = [](const std::string& c, int p) {
      events.push_back("pointer " + c + " " + std::to_string(p));
    };
    board_window_hooks.check_tool_buttons = [](int s, int w, int e) {
      events.push_back("buttons " + std::to_string(s) + std::to_string(w) + std::to_string(e));
    };
    board_window_hooks.uncheck_box_buttons = [] { events.push_back("box unchecked"); };
    board_window_hooks.editor_visible = [] { return editor_shown ? 1 : 0; };
    board_window_hooks.editor_text = [] { return editor_content; };
    board_editor_access.resize = [](int w, int h) {
      events.push_back("resize " + std::to_string(w) + " " + std::to_string(h));
    };
    board_editor_access.caret_at_start = [] { return Point{4, 7}; };
    saved_bar = pictures.colour_bar_bitmap;
  }
  void TearDown() override {
    pictures.colour_bar_bitmap = saved_bar;
    board_surfaces = BoardSurfaces{};
    board_arrow_preview_canvas = nullptr;
    board_window_hooks = BoardWindowHooks{};
    board_editor_access = BoardEditorAccess{};
    reset_board_ui();
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  std::string stored(const std::string& key) { return read_preference(key, "<none>"); }
  // Names in the circles, poles and names shown, no P at the sliders; arrows
  // of type 0 with a 15-px blade and a 3-px shaft, in the board and its boxes.
  static void expect_what_nothing_stored_gives(const BoardSettingsControls& boxes) {
    EXPECT_EQ(board_ui.board_names_in_circles, 1);
    EXPECT_EQ(board_ui.board_show_poles, 1);
    EXPECT_EQ(board_ui.board_show_names, 1);
    EXPECT_EQ(board_ui.board_show_slider_mark, 0);
    EXPECT_EQ(board_ui.board_arrow_type, 0);
    EXPECT_EQ(board_ui.board_arrow_blade_length, 15);
    EXPECT_EQ(board_ui.board_arrow_shaft_width, 3);
    EXPECT_EQ(boxes.blade_text, "15");
    EXPECT_EQ(boxes.shaft_text, "3");
  }
};

TEST_F(BoardSettingsTest, WithNothingStoredTheBoardShowsNamesInCirclesPolesAndNoSliderMark) {
  // Start from the opposite of every default.
  board_ui.board_names_in_circles = board_ui.board_show_poles = board_ui.board_show_names = 0;
  board_ui.board_show_slider_mark = 1;
  board_ui.board_arrow_type = 1;
  board_ui.board_arrow_blade_length = 0;
  board_ui.board_arrow_shaft_width = 0;
  read_board_preferences();
  expect_what_nothing_stored_gives(board_settings_controls);
  EXPECT_EQ(changed_calls, 1);
  EXPECT_FALSE(fs::exists(user_preferences_path()));  // reading stores nothing
}

// Before its window reads the store, the board already holds what an empty
// store would give it.
TEST_F(BoardSettingsTest, TheBoardStartsWithWhatNothingStoredGives) {
  reset_board_ui();
  expect_what_nothing_stored_gives(BoardSettingsControls{});
}

TEST_F(BoardSettingsTest, StoredValuesAreReadWithTheArrowsInTheSpinnersRanges) {
  write_preference("XSDBDJ", "x");  // any text turns a switch on
  write_preference("XSZFJ", "");
  write_preference("XSSHM", "");
  write_preference("XSPBS", "Z");
  write_preference("SHJLX", "1");
  write_preference("SHJRC", "22.7");
  write_preference("SHJBC", "40");  // wider than a 22-px blade allows: 22 / 2 - 3 = 8
  read_board_preferences();
  EXPECT_EQ(board_ui.board_names_in_circles, 1);
  EXPECT_EQ(board_ui.board_show_poles, 0);
  EXPECT_EQ(board_ui.board_show_names, 0);
  EXPECT_EQ(board_ui.board_show_slider_mark, 1);
  EXPECT_EQ(board_ui.board_arrow_type, 1);
  EXPECT_EQ(board_ui.board_arrow_blade_length, 22);
  EXPECT_EQ(board_ui.board_arrow_shaft_width, 8);
  EXPECT_EQ(board_settings_controls.blade_text, "22");
  EXPECT_EQ(board_settings_controls.shaft_text, "8");
  EXPECT_EQ(stored("SHJBC"), "40");  // the store keeps what it holds until a spinner stores
}

// A settings file some editor saved with the UTF-8 byte-order mark in front:
// its values apply, and a press of a spinner stores into its one section,
// with the mark kept.
TEST_F(BoardSettingsTest, AStoreWithAByteOrderMarkInFrontApplies) {
  const std::string mark = "\xEF\xBB\xBF";
  const fs::path file = user_preferences_path();
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << mark + "[mrvlntlab]\r\nXSSHM=\r\nSHJLX=1\r\nSHJRC=20\r\n";
  read_board_preferences();
  EXPECT_EQ(board_ui.board_show_names, 0);
  EXPECT_EQ(board_ui.board_arrow_type, 1);
  EXPECT_EQ(board_ui.board_arrow_blade_length, 20);
  EXPECT_EQ(board_settings_controls.blade_text, "20");
  step_board_arrow_shaft(1, board_settings_controls.shaft_text);
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(bytes.str(), mark + "[mrvlntlab]\r\nXSSHM=\r\nSHJLX=1\r\nSHJRC=20\r\nSHJBC=4\r\n");
}

TEST_F(BoardSettingsTest, MenuSwitchesSetTheFlagStoreTheKeyAndRedraw) {
  struct Case {
    void (*set)(int);
    const char* key;
    int BoardUi::*flag;
  };
  const std::vector<Case> cases = {
      {set_board_names_in_circles, "XSDBDJ", &BoardUi::board_names_in_circles},
      {set_board_show_poles, "XSZFJ", &BoardUi::board_show_poles},
      {set_board_show_names, "XSSHM", &BoardUi::board_show_names},
      {set_board_show_slider_mark, "XSPBS", &BoardUi::board_show_slider_mark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    redraws = changed_calls = 0;
    c.set(0);
    EXPECT_EQ(board_ui.*c.flag, 0);
    EXPECT_EQ(stored(c.key), "");
    c.set(1);
    EXPECT_EQ(board_ui.*c.flag, 1);
    EXPECT_EQ(stored(c.key), "Z");
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(changed_calls, 2);
  }
}

TEST_F(BoardSettingsTest, RestoringDefaultsLeavesTheArrowSettingsAlone) {
  board_ui.board_names_in_circles = 0;
  board_ui.board_show_poles = 0;
  board_ui.board_show_names = 0;
  board_ui.board_show_slider_mark = 1;
  board_ui.board_arrow_type = 1;
  board_ui.board_arrow_blade_length = 28;
  board_ui.board_arrow_shaft_width = 9;
  write_preference("SHJRC", "28");
  restore_board_default_settings();
  EXPECT_EQ(board_ui.board_names_in_circles, 1);
  EXPECT_EQ(board_ui.board_show_poles, 1);
  EXPECT_EQ(board_ui.board_show_names, 1);
  EXPECT_EQ(board_ui.board_show_slider_mark, 0);
  EXPECT_EQ(stored("XSDBDJ"), "Z");
  EXPECT_EQ(stored("XSZFJ"), "Z");
  EXPECT_EQ(stored("XSSHM"), "Z");
  EXPECT_EQ(stored("XSPBS"), "");
  EXPECT_EQ(board_ui.board_arrow_type, 1);
  EXPECT_EQ(board_ui.board_arrow_blade_length, 28);
  EXPECT_EQ(board_ui.board_arrow_shaft_width, 9);
  EXPECT_EQ(stored("SHJRC"), "28");
  EXPECT_EQ(stored("SHJLX"), "<none>");
  EXPECT_EQ(stored("SHJBC"), "<none>");
  EXPECT_EQ(redraws, 1);
}

TEST_F(BoardSettingsTest, ArrowTypeSpinnerTogglesStoresAndPreviews) {
  board_ui.board_drawing_colour = 0x0000FF;
  const std::vector<std::pair<int, int>> steps = {{1, 1}, {1, 0}, {-1, 1}, {-1, 0}};
  for (const auto& [step, type] : steps) {
    events.clear();
    preview.calls.clear();
    step_board_arrow_type(step);
    EXPECT_EQ(board_ui.board_arrow_type, type);
    EXPECT_EQ(stored("SHJLX"), std::to_string(type));
    EXPECT_EQ(preview.calls, std::vector<std::string>{"clear"});
    EXPECT_EQ(events, std::vector<std::string>{"arrow " + std::to_string(type) + " 255 15 3 0 16 48 0"});
  }
}

TEST_F(BoardSettingsTest, BladeSpinnerClampsAndLowersTheShaftToItsLimit) {
  struct Case {
    std::string blade_text, shaft_text;
    int step;
    int blade, shaft, limit;
    std::string stored_shaft;
  };
  const std::vector<Case> cases = {
      {"30", "3", 1, 30, 3, 12, "<none>"},  // stays at 30
      {"10", "3", -1, 10, 2, 2, "2"},       // stays at 10; the shaft follows the limit
      {"14", "6", 1, 15, 4, 4, "4"},         {"14", "4", 1, 15, 4, 4, "<none>"},
      {"17", "4.5", -1, 16, 4, 5, "<none>"},  // shaft text not above the limit
      {"abc", "3", 1, 10, 2, 2, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blade_text + "/" + c.shaft_text);
    fs::remove_all(root / "cfg");
    fs::create_directories(root / "cfg");
    events.clear();
    board_ui.board_arrow_shaft_width = static_cast<int>(text_to_number(c.shaft_text));
    board_settings_controls.shaft_text = c.shaft_text;
    step_board_arrow_blade(c.step, c.blade_text, c.shaft_text);
    EXPECT_EQ(board_ui.board_arrow_blade_length, c.blade);
    EXPECT_EQ(board_settings_controls.blade_text, std::to_string(c.blade));
    EXPECT_EQ(stored("SHJRC"), std::to_string(c.blade));
    EXPECT_EQ(board_ui.board_arrow_shaft_width, c.shaft);
    EXPECT_EQ(stored("SHJBC"), c.stored_shaft);
    if (c.stored_shaft != "<none>") {
      EXPECT_EQ(board_settings_controls.shaft_text, c.stored_shaft);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "hint 当前箭刃长对应的箭柄粗上限值为" + std::to_string(c.limit) + "。");
  }
}

TEST_F(BoardSettingsTest, ShaftSpinnerStaysBetweenOneAndTheLimit) {
  struct Case {
    int blade;
    std::string shaft_text;
    int step, shaft, limit;
  };
  const std::vector<Case> cases = {
      {15, "1", -1, 1, 4},   {15, "4", 1, 4, 4},  {15, "2", 1, 3, 4}, {15, "0", 1, 1, 4}, {30, "11", 1, 12, 12},
      {30, "12", 1, 12, 12}, {15, "x", -1, 1, 4}, {4, "1", 1, 1, -1},  // a stored blade too short for any shaft: still
                                                                       // one pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.blade) + "/" + c.shaft_text);
    events.clear();
    board_ui.board_arrow_blade_length = c.blade;
    step_board_arrow_shaft(c.step, c.shaft_text);
    EXPECT_EQ(board_ui.board_arrow_shaft_width, c.shaft);
    EXPECT_EQ(board_settings_controls.shaft_text, std::to_string(c.shaft));
    EXPECT_EQ(stored("SHJBC"), std::to_string(c.shaft));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "hint 当前箭刃长对应的箭柄粗上限值为" + std::to_string(c.limit) + "。");
  }
}

TEST_F(BoardSettingsTest, PickingAColourWithTheSelectToolSwitchesToTheRecolourTool) {
  Picture bar;
  bar.width = 130;
  bar.height = 24;
  bar.pixels.assign(130 * 24, 0xFFFFFF);
  bar.pixels[3 * 130 + 5] = 0x00FF00;
  pictures.colour_bar_bitmap = bar;
  struct Case {
    std::string tool, tool_after;
    bool switches;
  };
  const std::vector<Case> cases = {
      {"", "染色", true},      {"删除元件及导线", "染色", true}, {"电阻", "染色", true},  {"染色", "染色", true},
      {"导线", "导线", false}, {"注释", "注释", false},          {"箭头", "箭头", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    events.clear();
    board_ui.board_drawing_colour = 0;
    board_ui.board_tool = c.tool;
    pick_board_colour(5, 3);
    EXPECT_EQ(board_ui.board_drawing_colour, 0x00FF00);
    EXPECT_EQ(board_ui.board_tool, c.tool_after);
    std::vector<std::string> want;
    if (c.switches) want = {"pointer 前绘画板 3", "buttons 000", "box unchecked"};
    want.push_back("arrow 0 65280 15 3 0 16 48 0");  // the preview in the new colour
    EXPECT_EQ(events, want);
  }
  // Outside the picture: black, never a read beyond it.
  pick_board_colour(500, -4);
  EXPECT_EQ(board_ui.board_drawing_colour, 0);
}

TEST_F(BoardSettingsTest, ColourBarHintFollowsTheTool) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"箭头", colour_bar_tool_hint("箭头")},
      {"注释", colour_bar_tool_hint("注释")},
      {"导线", colour_bar_tool_hint("导线")},
      {"",
       "颜料刷子用法： 导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。"},
  };
  for (const auto& [tool, hint] : table) {
    board_ui.board_tool = tool;
    EXPECT_EQ(board_colour_bar_hint(), hint);
  }
  board_ui.board_tool = "染色";
  EXPECT_EQ(board_colour_bar_hint(), table[3].second);
  events.clear();
  show_board_colour_bar_hint();
  EXPECT_EQ(events, std::vector<std::string>{"hint " + table[3].second});
}

TEST_F(BoardSettingsTest, GridSwitchFlipsTheGridAndRedraws) {
  toggle_board_grid();
  EXPECT_EQ(board_ui.board_grid_visible, 0);
  EXPECT_EQ(back.count_prefix("pen 1 12632256 dot"), 0);
  back.calls.clear();
  toggle_board_grid();
  EXPECT_EQ(board_ui.board_grid_visible, 1);
  EXPECT_GT(back.count_prefix("pen 1 12632256 dot"), 0);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(changed_calls, 2);
  events.clear();
  show_board_grid_switch_hint();
  EXPECT_EQ(events, std::vector<std::string>{"hint √图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
                                             "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标"});
}

TEST_F(BoardSettingsTest, FontFlagsToggleByTheCaptionAndRefitTheShownEditor) {
  editor_shown = true;
  editor_content = "abcd";
  struct Case {
    void (*toggle)(const std::string&);
    std::string BoardSettingsControls::*caption;
    int FontSpec::*flag;
  };
  const std::vector<Case> cases = {
      {toggle_board_bold, &BoardSettingsControls::bold_caption, &FontSpec::bold},
      {toggle_board_italic, &BoardSettingsControls::italic_caption, &FontSpec::italic},
      {toggle_board_underline, &BoardSettingsControls::underline_caption, &FontSpec::underline},
  };
  for (const Case& c : cases) {
    c.toggle("否");
    EXPECT_EQ(board_settings_controls.*c.caption, "是");
    EXPECT_EQ(board_ui.board_annotation_editor_font.*c.flag, 1);
    c.toggle("是");
    EXPECT_EQ(board_settings_controls.*c.caption, "否");
    EXPECT_EQ(board_ui.board_annotation_editor_font.*c.flag, 0);
    c.toggle("");
    EXPECT_EQ(board_settings_controls.*c.caption, "否");
  }
  events.clear();
  board_ui.board_annotation_caret = Point{};
  toggle_board_bold("否");
  // Bold adds 100 to the made-up pad: 4 bytes * 6 + 109, line 12, height 20.
  EXPECT_EQ(board_ui.board_annotation_pad_width, 109);
  EXPECT_EQ(board_ui.board_annotation_line_height, 12);
  EXPECT_EQ(board_ui.board_annotation_editor_width, 133);
  EXPECT_EQ(board_ui.board_annotation_editor_height, 20);
  EXPECT_EQ(events, std::vector<std::string>{"resize 133 20"});
  EXPECT_EQ(board_ui.board_annotation_caret, (Point{4, 7}));

  // A hidden editor is measured but not touched.
  editor_shown = false;
  events.clear();
  board_ui.board_annotation_caret = Point{};
  toggle_board_bold("是");
  EXPECT_EQ(board_ui.board_annotation_pad_width, 9);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(board_ui.board_annotation_caret, (Point{}));
}

TEST_F(BoardSettingsTest, FontNameAndSizeFromTheListsHideTheListAndRefit) {
  editor_shown = true;
  editor_content = "ab";
  toggle_board_font_list(0, 100, 50);
  toggle_board_font_list(1, 200, 60);
  EXPECT_EQ(board_settings_controls.list_visible[0], 1);
  EXPECT_EQ(board_settings_controls.list_position[0], (Point{90, 70}));
  EXPECT_EQ(board_settings_controls.list_position[1], (Point{190, 80}));
  apply_board_font_name("黑体");
  EXPECT_EQ(board_ui.board_annotation_editor_font.name, "黑体");
  EXPECT_EQ(board_settings_controls.face_caption, "黑体");
  EXPECT_EQ(board_settings_controls.list_visible[0], 0);
  EXPECT_EQ(board_settings_controls.list_visible[1], 1);
  events.clear();
  apply_board_font_size("11");
  EXPECT_EQ(board_ui.board_annotation_editor_font.size, 11);
  EXPECT_EQ(board_settings_controls.size_caption, "11");
  EXPECT_EQ(board_settings_controls.list_visible[1], 0);
  EXPECT_EQ(board_ui.board_annotation_line_height, 14);
  EXPECT_EQ(events, std::vector<std::string>{"resize 23 22"});
  // Not a size: nothing changes.
  apply_board_font_size("");
  EXPECT_EQ(board_ui.board_annotation_editor_font.size, 11);
  EXPECT_EQ(board_font_sizes(), (std::vector<std::string>{"8", "9", "10", "11"}));
  // A second press on the drop-down label hides the list again.
  toggle_board_font_list(0, 100, 50);
  toggle_board_font_list(0, 100, 50);
  EXPECT_EQ(board_settings_controls.list_visible[0], 0);
  toggle_board_font_list(1, 1, 1);
  hide_board_font_list(1);
  EXPECT_EQ(board_settings_controls.list_visible[1], 0);
}

TEST_F(BoardSettingsTest, TypingResizesTheEditorButKeepsPadAndLineHeight) {
  editor_shown = true;
  board_ui.board_annotation_pad_width = 77;
  board_ui.board_annotation_line_height = 66;
  editor_content = "hello";
  board_editor_text_changed();
  EXPECT_EQ(board_ui.board_annotation_editor_width, 39);
  EXPECT_EQ(board_ui.board_annotation_editor_height, 20);
  EXPECT_EQ(board_ui.board_annotation_pad_width, 77);
  EXPECT_EQ(board_ui.board_annotation_line_height, 66);
  EXPECT_EQ(events, std::vector<std::string>{"resize 39 20"});
}

}  // namespace

namespace {

TEST_F(BoardSettingsTest, RightPressOnTheEditorEndsInputAndStoresTheTextInTheEditorFont) {
  board_ui.board_annotation_input = 1;
  board_ui.board_annotation_editor_font.name = "黑体";
  board_ui.board_annotation_editor_font.italic = 1;
  board_ui.board_drawing_colour = 0x0000FF;
  editor_shown = true;
  editor_content = "注释";
  handle_board_editor_right_press();
  EXPECT_EQ(board_ui.board_annotation_input, 0);
  ASSERT_EQ(board.board_annotations.size(), 1u);
  EXPECT_EQ(board.board_annotations[0].text, "注释");
  EXPECT_EQ(board.board_annotations[0].font, board_ui.board_annotation_editor_font);
  EXPECT_EQ(board.board_annotations[0].colour, 0x0000FF);
}

}  // namespace

namespace {

// ---- arrow settings a settings file edited by hand holds ---------------------------

// Whatever text a settings file holds under the board's arrow keys, the board
// shows, draws and stores on a press only what its spinners give: the solid
// type unless the lines type is stored, a blade of 10 to 30 px, and a shaft
// from 1 px up to half the blade less 3 (2 px at a blade of 10, 4 at the 15
// of an empty store, 12 at 30). Nothing stored under the other keys gives
// type 0, blade 15 and shaft 3. Text, an empty value and a number no double
// holds read as 0; a number beyond an int as the nearest int.
struct StoredArrowCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> stored;  // key, text
  int type, blade, shaft;                                   // the type spinner and the two boxes after reading
  // A press of the blade spinner up and down: the blade box, then the shaft box.
  int blade_up, shaft_after_blade_up, blade_down, shaft_after_blade_down;
  // A press of the shaft spinner up and down.
  int shaft_up, shaft_down;
};
void PrintTo(const StoredArrowCase& c, std::ostream* os) { *os << c.name; }

class BoardStoredArrowKeys : public BoardSettingsTest, public ::testing::WithParamInterface<StoredArrowCase> {
 protected:
  // The window opening anew: the case's keys in an otherwise empty store, read.
  void read_stored() {
    fs::remove_all(root / "cfg");
    fs::create_directories(root / "cfg");
    for (const auto& [key, text] : GetParam().stored) ASSERT_EQ(write_preference(key, text), 1);
    reset_board_ui();
    read_board_preferences();
  }
  const BoardSettingsControls& boxes() const { return board_settings_controls; }
};

// What the arrow drawing drew: "solid" (a filled head of three corners),
// "lines" (three lines and nothing filled) or "nothing", and the thinnest and
// widest pen it drew a line or a shape with.
struct DrawnArrow {
  std::string shape;
  int widest_pen = 0;
  int thinnest_pen = 1 << 30;
};
DrawnArrow drawn_arrow(const RecordingCanvas& canvas) {
  DrawnArrow d;
  int pen = 1, lines = 0, polygons = 0, last_corners = 0;
  for (const std::string& call : canvas.calls) {
    std::istringstream words(call);
    std::string name;
    words >> name;
    if (name == "pen") words >> pen;
    if (name != "line" && name != "polygon") continue;
    d.widest_pen = std::max(d.widest_pen, pen);
    d.thinnest_pen = std::min(d.thinnest_pen, pen);
    if (name == "line") ++lines;
    if (name == "polygon") {
      ++polygons;
      last_corners = static_cast<int>(std::count(call.begin(), call.end(), ','));
    }
  }
  if (polygons > 0 && last_corners == 3) d.shape = "solid";
  else if (polygons == 0 && lines == 3) d.shape = "lines";
  else d.shape = "nothing";
  return d;
}

TEST_P(BoardStoredArrowKeys, ShowDrawAndStepWithinTheSpinnersRanges) {
  const StoredArrowCase& c = GetParam();
  board_window_hooks.draw_arrow = draw_arrow;
  read_stored();
  EXPECT_EQ(arrow_type_shown(board_ui.board_arrow_type), c.type);
  EXPECT_EQ(boxes().blade_text, std::to_string(c.blade));
  EXPECT_EQ(boxes().shaft_text, std::to_string(c.shaft));
  // What is used is what is shown.
  EXPECT_EQ(board_ui.board_arrow_type, c.type);
  EXPECT_EQ(board_ui.board_arrow_blade_length, c.blade);
  EXPECT_EQ(board_ui.board_arrow_shaft_width, c.shaft);
  for (const auto& [key, text] : c.stored) EXPECT_EQ(stored(key), text) << key << ": reading stores nothing";

  // An arrow dragged out with the arrow tool, and drawn.
  board_ui.board_tool = "箭头";
  handle_board_left_press(100, 200);
  handle_board_mouse_move(160, 180);
  handle_board_left_release(160, 180);
  ASSERT_EQ(board.board_arrows.size(), 1u);
  const Arrow& a = board.board_arrows[0];
  EXPECT_EQ(a.type, c.type);
  EXPECT_EQ(a.blade_length, c.blade);
  EXPECT_EQ(a.shaft_width, c.shaft);
  RecordingCanvas canvas(621, 502);
  draw_arrow(canvas, a.type, a.colour, a.blade_length, a.shaft_width, a.x, a.y, a.dx, a.dy);
  const DrawnArrow drawn = drawn_arrow(canvas);
  EXPECT_EQ(drawn.shape, c.type == 1 ? "lines" : "solid");
  EXPECT_GE(drawn.thinnest_pen, 1);
  EXPECT_LE(drawn.widest_pen, c.shaft);
  if (c.type == 1) {
    EXPECT_EQ(drawn.widest_pen, c.shaft);  // the lines are drawn with the shaft's width
  }

  // Each press of the type spinner, up or down, switches to the other type
  // and stores it; the preview shows it.
  for (const int step : {1, -1}) {
    SCOPED_TRACE("type spinner " + std::to_string(step));
    read_stored();
    preview.calls.clear();
    step_board_arrow_type(step);
    EXPECT_EQ(board_ui.board_arrow_type, 1 - c.type);
    EXPECT_EQ(stored("SHJLX"), std::to_string(1 - c.type));
    EXPECT_EQ(drawn_arrow(preview).shape, c.type == 1 ? "solid" : "lines");
  }
  const struct {
    int step, blade, shaft;
  } blade_presses[] = {{1, c.blade_up, c.shaft_after_blade_up}, {-1, c.blade_down, c.shaft_after_blade_down}};
  for (const auto& p : blade_presses) {
    SCOPED_TRACE("blade spinner " + std::to_string(p.step));
    read_stored();
    step_board_arrow_blade(p.step, boxes().blade_text, boxes().shaft_text);
    EXPECT_EQ(boxes().blade_text, std::to_string(p.blade));
    EXPECT_EQ(boxes().shaft_text, std::to_string(p.shaft));
    EXPECT_EQ(board_ui.board_arrow_blade_length, p.blade);
    EXPECT_EQ(board_ui.board_arrow_shaft_width, p.shaft);
    EXPECT_EQ(stored("SHJRC"), std::to_string(p.blade));
  }
  const struct { int step, shaft; } shaft_presses[] = {{1, c.shaft_up}, {-1, c.shaft_down}};
  for (const auto& p : shaft_presses) {
    SCOPED_TRACE("shaft spinner " + std::to_string(p.step));
    read_stored();
    preview.calls.clear();
    step_board_arrow_shaft(p.step, boxes().shaft_text);
    EXPECT_EQ(boxes().shaft_text, std::to_string(p.shaft));
    EXPECT_EQ(board_ui.board_arrow_shaft_width, p.shaft);
    EXPECT_EQ(stored("SHJBC"), std::to_string(p.shaft));
    const DrawnArrow preview_drawn = drawn_arrow(preview);
    EXPECT_EQ(preview_drawn.shape, c.type == 1 ? "lines" : "solid");
    EXPECT_LE(preview_drawn.widest_pen, p.shaft);
  }
}

// With a blade of 15 a shaft may be 1 to 4; a blade press to 16 allows 5 and
// one to 14 allows 4, so neither moves a shaft of 3 or less.
StoredArrowCase type_row(const char* name, const char* text, int type) {
  return {name, {{"SHJLX", text}}, type, 15, 3, 16, 3, 14, 3, 4, 2};
}
// Blade 30: a shaft up to 12, so the shaft of 3 steps freely.
StoredArrowCase top_blade_row(const char* name, const char* text) {
  return {name, {{"SHJRC", text}}, 0, 30, 3, 30, 3, 29, 3, 4, 2};
}
// Blade 10: a shaft of at most 2, which the 3 of an empty store comes down
// to; blade 11 allows no more.
StoredArrowCase bottom_blade_row(const char* name, const char* text) {
  return {name, {{"SHJRC", text}}, 0, 10, 2, 11, 2, 10, 2, 2, 1};
}
// Blade 15: a shaft of 1 to 4.
StoredArrowCase widest_shaft_row(const char* name, const char* text) {
  return {name, {{"SHJBC", text}}, 0, 15, 4, 16, 4, 14, 4, 4, 3};
}
StoredArrowCase thinnest_shaft_row(const char* name, const char* text) {
  return {name, {{"SHJBC", text}}, 0, 15, 1, 16, 1, 14, 1, 2, 1};
}

INSTANTIATE_TEST_SUITE_P(
    HandEditedStore, BoardStoredArrowKeys,
    ::testing::Values(
        type_row("TypeLargestInt", "2147483647", 0), type_row("TypeBeyondTheLargestInt", "99999999999", 0),
        type_row("TypeSmallestInt", "-2147483648", 0), type_row("TypeBeyondTheSmallestInt", "-99999999999", 0),
        type_row("TypeBeyondAnyNumber", "1e999", 0), type_row("TypeOnePastTheLines", "2", 0),
        type_row("TypeOneBeforeTheSolid", "-1", 0), type_row("TypeSolid", "0", 0), type_row("TypeLines", "1", 1),
        type_row("TypeLinesCut", "1.9", 1), type_row("TypeNegative", "-7", 0), type_row("TypeText", "abc", 0),
        type_row("TypeEmpty", "", 0), top_blade_row("BladeLargestInt", "2147483647"),
        top_blade_row("BladeBeyondTheLargestInt", "99999999999"), top_blade_row("BladeOnePastTheTop", "31"),
        top_blade_row("BladeTop", "30"), bottom_blade_row("BladeSmallestInt", "-2147483648"),
        bottom_blade_row("BladeBeyondTheSmallestInt", "-99999999999"),
        bottom_blade_row("BladeBelowAnyNumber", "-1e999"), bottom_blade_row("BladeOneBelowTheBottom", "9"),
        bottom_blade_row("BladeBottom", "10"), bottom_blade_row("BladeZero", "0"),
        bottom_blade_row("BladeNegative", "-15"), bottom_blade_row("BladeText", "abc"),
        bottom_blade_row("BladeEmpty", ""), widest_shaft_row("ShaftLargestInt", "2147483647"),
        widest_shaft_row("ShaftBeyondTheLargestInt", "99999999999"),
        thinnest_shaft_row("ShaftBeyondAnyNumber", "1e999"), widest_shaft_row("ShaftOnePastTheLimit", "5"),
        widest_shaft_row("ShaftAtTheLimit", "4"), widest_shaft_row("ShaftTooWideForAnyPen", "40000"),
        thinnest_shaft_row("ShaftSmallestInt", "-2147483648"),
        thinnest_shaft_row("ShaftBeyondTheSmallestInt", "-99999999999"), thinnest_shaft_row("ShaftOne", "1"),
        thinnest_shaft_row("ShaftZero", "0"), thinnest_shaft_row("ShaftNegative", "-3"),
        thinnest_shaft_row("ShaftText", "abc"), thinnest_shaft_row("ShaftEmpty", ""),
        // The lines type draws its lines with the shaft's width: a shaft
        // no pen can have comes down to the blade's limit.
        StoredArrowCase{
            "LinesWithAShaftTooWideForAnyPen", {{"SHJLX", "1"}, {"SHJBC", "40000"}}, 1, 15, 4, 16, 4, 14, 4, 4, 3},
        // The shortest blade's limit holds the largest shaft.
        StoredArrowCase{"SmallestBladeLargestShaft",
                        {{"SHJRC", "-2147483648"}, {"SHJBC", "2147483647"}},
                        0,
                        10,
                        2,
                        11,
                        2,
                        10,
                        2,
                        2,
                        1}),
    [](const ::testing::TestParamInfo<StoredArrowCase>& info) { return std::string(info.param.name); });

}  // namespace
