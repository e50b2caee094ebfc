#include "board/board_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/test_printers.h"
#include "board/board_globals.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "model/tool_hints.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/recording_canvas.h"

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

TEST_F(BoardSettingsTest, StoredValuesAreReadAsTheyStand) {
  write_preference("XSDBDJ", "x");  // any text turns a switch on
  write_preference("XSZFJ", "");
  write_preference("XSSHM", "");
  write_preference("XSPBS", "Z");
  write_preference("SHJLX", "1");
  write_preference("SHJRC", "22.7");
  write_preference("SHJBC", "40");  // no range check on reading
  read_board_preferences();
  EXPECT_EQ(board_ui.board_names_in_circles, 1);
  EXPECT_EQ(board_ui.board_show_poles, 0);
  EXPECT_EQ(board_ui.board_show_names, 0);
  EXPECT_EQ(board_ui.board_show_slider_mark, 1);
  EXPECT_EQ(board_ui.board_arrow_type, 1);
  EXPECT_EQ(board_ui.board_arrow_blade_length, 22);
  EXPECT_EQ(board_ui.board_arrow_shaft_width, 40);
  EXPECT_EQ(board_settings_controls.blade_text, "22");
  EXPECT_EQ(board_settings_controls.shaft_text, "40");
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
