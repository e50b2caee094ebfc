// Preferences menus, arrow settings, annotation font controls, the unknown
// flag and the main window's layout.
#include <filesystem>
#include <fstream>

#include "controls/main_preferences.h"
#include "controls/annotation_font.h"
#include "controls/arrow_settings.h"
#include "controls/controls_fixture.h"
#include "controls/install_hooks.h"
#include "interaction/hooks.h"
#include "controls/outside.h"
#include "controls/preference_menus.h"
#include "controls/unknown_flag.h"
#include "controls/window_layout.h"
#include "experiment_view/view.h"
#include "model/tool_hints.h"
#include "platform/preferences.h"
#include "platform/recording_canvas.h"
#include "solver/solver_messages.h"

namespace fs = std::filesystem;

namespace {

// A store in a fresh folder: the per-user file, or the portable file beside
// a program on a made-up removable drive.
class PreferencesTest : public ControlsTest {
 protected:
  fs::path root;
  // The base fixture sets up first, then XDG_CONFIG_HOME is pointed into the test's own folder, so
  // that no store chosen later can touch real settings.
  void SetUp() override {
    ControlsTest::SetUp();
    root = fs::temp_directory_path() / ("controls_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left.
    fs::remove_all(root);
    fs::create_directories(root / "cfg");
    ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
  }
  // Undone in the reverse order of SetUp.
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
    ControlsTest::TearDown();
  }
  // Chooses the store; portable puts the program on a removable stick.
  void use_store(bool portable) {
    fs::create_directories(root / "stick/lab");
    // Imitates the system's device tree, in which a partition's folder lies inside that of its
    // disk and the removable mark belongs to the disk. Here sdb is removable and sda is not.
    fs::create_directories(root / "sys/sdb/sdb1");
    fs::create_directories(root / "sys/sda/sda1");
    std::ofstream(root / "sys/sdb/removable") << "1\n";
    std::ofstream(root / "sys/sda/removable") << "0\n";
    // The made-up mount table puts the stick folder on sdb1 and everything else on sda1.
    std::ofstream(root / "mounts") << "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + (root / "stick").string() +
                                          " vfat rw 0 0\n";
    // stick/lab lies below the mount point of the removable disk and selects the portable file;
    // root itself falls under "/" on the fixed disk and selects the user file.
    std::string dir = portable ? (root / "stick/lab").string() : root.string();
    EXPECT_EQ(choose_preferences_store(from_utf8(dir), (root / "mounts").string(), (root / "sys").string()),
              portable ? 1 : 0);
  }
  // A fresh start reading the same store.
  std::vector<MenuCheck> restart() {
    // Puts the globals back to their defaults first, so any other value found afterwards must have
    // come from the store.
    init_global_data();
    return read_main_window_preferences();
  }
  // False both for an unchecked item and for one that isn't in the list at all, so a missing
  // caption fails the test as well.
  static bool checked(const std::vector<MenuCheck>& checks, const std::string& item) {
    for (const MenuCheck& m : checks)
      if (m.item == item) return m.checked == 1;
    return false;
  }
};

// Sets each preference away from its default, restarts, then sets some back and restarts again,
// once for each kind of store.
TEST_F(PreferencesTest, ChangesSurviveARestartInBothPlaces) {
  for (bool portable : {false, true}) {
    SCOPED_TRACE(portable ? "portable file" : "user file");
    use_store(portable);
    init_global_data();  // each store starts from the program's defaults
    set_wire_thickness(6);
    set_lamp_appearance(1);
    set_burnout_notice(1);
    set_label_font_size(0);
    set_terminal_mark_mode(2);
    set_label_display_mode("隐藏电源");
    set_meter_zeroing(1);
    // The argument runs opposite to the global: 1 chooses the small panel and leaves
    // settings_panel_large at 0, while the 0 further down brings the large one back.
    set_settings_panel_size(1);
    step_arrow_type(1);
    // The step starts from the text in the box, not from the stored number: "20" plus 1 gives 21,
    // although the blade length was 15. The shaft steps afterwards because its upper limit depends
    // on the blade.
    step_arrow_blade(1, "20", "3");
    step_arrow_shaft(1, "3");

    // The checks come from the fresh read, so they show the stored values and not what the setters
    // left in memory.
    std::vector<MenuCheck> checks = restart();
    EXPECT_EQ(prefs.wire_pen_width, 6);
    EXPECT_EQ(prefs.lamp_look_unchanged, 1);
    EXPECT_EQ(prefs.burnout_text_only, 1);
    EXPECT_EQ(prefs.large_font, 0);
    EXPECT_EQ(prefs.terminal_mark_mode, 2);
    EXPECT_EQ(prefs.label_display_mode, "隐藏电源");
    EXPECT_EQ(prefs.meters_need_zeroing, 1);
    EXPECT_EQ(prefs.settings_panel_large, 0);
    EXPECT_EQ(prefs.arrow_type, 1);
    EXPECT_EQ(prefs.arrow_blade_length, 21);
    EXPECT_EQ(prefs.arrow_shaft_width, 4);
    for (const char* item :
         {"特粗", "灯泡外观无变化", "仅文字提示", "小字体", "显示全部标识", "只隐藏电源标签", "需手动调零", "小面板"})
      EXPECT_TRUE(checked(checks, item)) << item;

    // Going back to the default is worth its own restart: for width 4 and the large panel the
    // default is stored as an empty text, which must replace the earlier "T" and "1".
    set_wire_thickness(4);
    set_settings_panel_size(0);
    set_label_font_size(1);
    restart();
    EXPECT_EQ(prefs.wire_pen_width, 4);
    EXPECT_EQ(prefs.settings_panel_large, 1);
    EXPECT_EQ(prefs.large_font, 1);
  }
  EXPECT_TRUE(fs::exists(root / "stick/lab" / to_utf8("设置信息.ifo")));
  // The portable store, chosen in the last round, is still in use. "?" would be returned for a key
  // that isn't there, so "" proves that the key was written with an empty value.
  EXPECT_EQ(read_preference("DXCX", "?"), "");
  EXPECT_EQ(read_preference("SHBBY", "?"), "Z");
  EXPECT_EQ(read_preference("XSDMB", "?"), "");
}

// Follows one choice through a setter and another through its menu caption, watching the global,
// the store and the check marks.
TEST_F(PreferencesTest, SettersMoveTheCheckWithinTheirGroup) {
  use_store(false);
  // Static, so the lambda in the hook can reach it without a capture.
  static std::vector<MenuCheck> last;
  controls_hooks.menu_checks = [](const std::vector<MenuCheck>& c) { last = c; };
  set_wire_thickness(3);
  // The whole group is sent in the key table's order with a single item checked, so the mark
  // leaves the previous item in the same call.
  EXPECT_EQ(last, (std::vector<MenuCheck>{{"中", 0}, {"特粗", 0}, {"粗", 0}, {"细", 1}}));
  EXPECT_EQ(read_preference("DXCX", "?"), "X");
  // The label group has no number to match, so here the chosen caption leads to a text that is
  // both set and stored.
  EXPECT_EQ(choose_preference_menu_item("显示所有元件标签"), 1);
  EXPECT_EQ(prefs.label_display_mode, "全部显示");
  EXPECT_EQ(read_preference("XSYJBQ", "?"), "全部显示");
  // An unknown caption is answered with 0.
  EXPECT_EQ(choose_preference_menu_item("没有"), 0);
  controls_hooks.menu_checks = nullptr;
}

TEST_F(PreferencesTest, ZeroingRestsEveryMeterAndResizesOpenWindows) {
  use_store(false);
  place("流表双").param1 = 228;
  place("压表双").param1 = 233;
  place("电阻");
  static std::vector<std::array<int, 3>> sizes;
  // A static vector keeps its contents between runs of the test in one process, so it is emptied
  // here.
  sizes.clear();
  controls_hooks.meter_close_up_size = [](int w, int c, int h) { sizes.push_back({w, c, h}); };
  prefs.frame_extra_height = 10;
  // Only the first close-up is open, so each call of the setter should report one size, for window
  // 1.
  instruments.meter_window1_open = 1;
  // Mode 1 asks for zeroing by hand and therefore leaves the needles where they are, at 228 for
  // the first meter.
  set_meter_zeroing(1);
  EXPECT_DOUBLE_EQ(experiment.components[0].param1, 228);
  // Any mode but 1 puts the needles at rest: both 228 and 233 become 230.8, while the resistor's
  // param1 stays 0.
  set_meter_zeroing(0);
  EXPECT_DOUBLE_EQ(experiment.components[0].param1, 230.8);
  EXPECT_DOUBLE_EQ(experiment.components[1].param1, 230.8);
  EXPECT_EQ(experiment.components[1].aux_state, 1);
  EXPECT_DOUBLE_EQ(experiment.components[2].param1, 0);
  // One entry per call, in order. With zeroing by hand the canvas is 310 high, without it 232; the
  // window is 30 higher in both cases. The setter must store the new mode before asking for the
  // heights, or each entry would show the size of the mode before.
  EXPECT_EQ(sizes, (std::vector<std::array<int, 3>>{{1, 310, 340}, {1, 232, 262}}));
  controls_hooks.meter_close_up_size = nullptr;
}

// The zeroing menu rests the needle and the screw of every one of the five
// meters, and of nothing else: a motor keeps its tick count and its
// direction in the same fields.
TEST_F(PreferencesTest, ZeroingRestsEachMeterKindAndNothingElse) {
  use_store(false);
  // The motor comes last, so indexes 0 to 4 are the meters and index 5 is the part that must stay
  // as it is.
  const char* kinds[] = {"流计单", "流表单", "流表双", "压表单", "压表双", "电动机"};
  for (const char* kind : kinds) {
    Component& c = place(kind);
    // 2 is neither the needle's rest angle nor the screw's first phase, so a meter that was
    // skipped would show, and so would a motor that was reset.
    c.param1 = 2;
    c.aux_state = 2;
  }
  set_meter_zeroing(0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kinds[i]);
    EXPECT_DOUBLE_EQ(experiment.components[i].param1, 230.8);  // the needle at rest on zero
    EXPECT_EQ(experiment.components[i].aux_state, 1);           // the screw's first picture
  }
  EXPECT_DOUBLE_EQ(experiment.components[5].param1, 2);
  EXPECT_EQ(experiment.components[5].aux_state, 2);
}

// Starts each arrow test from blade 15 and shaft 3, with a store ready, as the steps write their
// result at once.
class ArrowSettingsTest : public PreferencesTest {
 protected:
  static inline std::string hint;
  void SetUp() override {
    PreferencesTest::SetUp();
    use_store(false);
    prefs.arrow_blade_length = 15;
    prefs.arrow_shaft_width = 3;
    // Catches the hint text; TearDown takes the hook away again before the base fixture cleans up.
    experiment_surfaces.write_hint_box = [](const std::string& t) { hint = t; };
  }
  void TearDown() override {
    experiment_surfaces.write_hint_box = nullptr;
    PreferencesTest::TearDown();
  }
};

// At blade 15 the shaft may grow to 4. The first step gets there, and the second is refused with a
// hint that names the limit.
TEST_F(ArrowSettingsTest, ShaftStopsAtItsLimit) {
  step_arrow_shaft(1, "3");
  EXPECT_EQ(prefs.arrow_shaft_width, 4);
  // Passes on the text the step before left in the box, as a second click would.
  step_arrow_shaft(1, arrow_shaft_text);
  EXPECT_EQ(prefs.arrow_shaft_width, 4);
  EXPECT_EQ(hint, "当前箭刃长对应的箭柄粗上限值为4。");
  EXPECT_EQ(read_preference("SWJBC", ""), "4");
  // The box says "1", so the step down would give 0; the width stays at 1, the lowest value. The
  // text decides here too, as the stored width was 4.
  step_arrow_shaft(-1, "1");
  EXPECT_EQ(prefs.arrow_shaft_width, 1);
}

// Walks the blade from 30 down to 10 and records the shaft after each step, which must shrink
// along with its limit.
TEST_F(ArrowSettingsTest, FallingBladeLowersTheShaft) {
  prefs.arrow_blade_length = 30;
  prefs.arrow_shaft_width = 12;
  arrow_blade_text = "30";
  arrow_shaft_text = "12";
  std::vector<int> shafts;
  for (int i = 0; i < 20; ++i) {
    // The texts written by one step are the input of the next, so text and number have to stay in
    // line over the twenty steps.
    step_arrow_blade(-1, arrow_blade_text, arrow_shaft_text);
    shafts.push_back(prefs.arrow_shaft_width);
  }
  EXPECT_EQ(prefs.arrow_blade_length, 10);
  // Blade 30 allowed a shaft of 12; at 29 it is already too thick and drops to 11. At 27 the limit
  // is 10, and at 10 it is 2.
  EXPECT_EQ(shafts[0], 11);  // blade 29
  EXPECT_EQ(shafts[2], 10);  // blade 27
  EXPECT_EQ(shafts.back(), 2);
  // Only the blade was stepped, yet the lowered shaft has to reach the store as well.
  EXPECT_EQ(read_preference("SWJBC", ""), "2");
  // 10 is the shortest blade, so a further step down changes nothing.
  step_arrow_blade(-1, "10", "2");
  EXPECT_EQ(prefs.arrow_blade_length, 10);
  // The text "30" counts, not the stored 10, and 30 is the upper end, so the step up stays there.
  // The shaft remains at 2: a longer blade raises its limit but not its width.
  step_arrow_blade(1, "30", "2");
  EXPECT_EQ(prefs.arrow_blade_length, 30);
  EXPECT_EQ(read_preference("SWJRC", ""), "30");
  EXPECT_EQ(prefs.arrow_shaft_width, 2);
  // A text that is no number ends at the shortest blade, 10.
  step_arrow_blade(1, "abc", "2");
  EXPECT_EQ(prefs.arrow_blade_length, 10);
}

// There are two arrow types, so a step in either direction switches to the other: 0, 1, 0 and
// then, stepping down, 1 again.
TEST_F(ArrowSettingsTest, TypeTogglesAndPreviewsRedraw) {
  RecordingCanvas small(57, 32), large(101, 32);
  arrow_preview_canvases = {&small, &large};
  step_arrow_type(1);
  EXPECT_EQ(prefs.arrow_type, 1);
  step_arrow_type(1);
  EXPECT_EQ(prefs.arrow_type, 0);
  step_arrow_type(-1);
  EXPECT_EQ(prefs.arrow_type, 1);
  EXPECT_EQ(read_preference("SWJLX", ""), "1");
  EXPECT_FALSE(small.calls.empty());
  EXPECT_FALSE(large.calls.empty());
  // Both canvases are locals of this test, so the global pointers to them are dropped before they
  // go out of scope.
  arrow_preview_canvases = {};
}

TEST(AnnotationFontTest, MeasuresLinesAndTheLongestPiece) {
  RecordingCanvas canvas(100, 100);
  FontSpec font;
  int w, h, pad, line;
  // An empty text still gets a box: the padding alone as width, and one line plus 8 as height.
  measure_annotation_box("", canvas, font, w, h, pad, line);
  EXPECT_EQ(w, pad);
  EXPECT_EQ(h, line + 8);
  EXPECT_GT(pad, 0);
  // A line break at the end opens another line, so this text is as high as "ab\r\ncd", and so is a
  // lone break.
  measure_annotation_box("ab\r\n", canvas, font, w, h, pad, line);
  EXPECT_EQ(h, 2 * line + 8);
  measure_annotation_box("ab\r\ncd", canvas, font, w, h, pad, line);
  EXPECT_EQ(h, 2 * line + 8);
  measure_annotation_box("\r\n", canvas, font, w, h, pad, line);
  EXPECT_EQ(h, 2 * line + 8);
  // The width comes from "iiii", the piece with more characters, plus the padding.
  measure_annotation_box("iiii\r\nWW", canvas, font, w, h, pad, line);
  EXPECT_EQ(w, canvas.text_width("iiii") + pad);
  // The empty line in the middle is kept as an entry of its own. An empty text gives no entries,
  // although its box is one line high.
  EXPECT_EQ(split_annotation_lines("a\r\n\r\nb"), (TextArray{"a", "", "b"}));
  EXPECT_TRUE(split_annotation_lines("").empty());
}

TEST(AnnotationFontTest, TogglesAndChoicesChangeTheEditorFont) {
  init_global_data();
  annotation_editor_font = mouse.annotation_font;
  // A copy taken before any change, to show at the end that the editor's font is separate from the
  // start-up font.
  const FontSpec start_up_font = mouse.annotation_font;
  static int resized;
  resized = 0;
  RecordingCanvas canvas(100, 100);
  annotation_measure_canvas = &canvas;
  annotation_editor_access.text = [] { return std::string("abc"); };
  annotation_editor_access.visible = [] { return 0; };
  annotation_editor_access.resize = [](int, int) { ++resized; };
  // The toggles work from the label's text: "否" turns bold on and the label to "是", and passing
  // that text back turns it off again.
  toggle_annotation_bold("否");
  EXPECT_EQ(annotation_editor_font.bold, 1);
  EXPECT_EQ(annotation_font_labels.bold, "是");
  toggle_annotation_bold(annotation_font_labels.bold);
  EXPECT_EQ(annotation_editor_font.bold, 0);
  toggle_annotation_underline("否");
  EXPECT_EQ(annotation_editor_font.underline, 1);
  toggle_annotation_italic("否");
  EXPECT_EQ(annotation_editor_font.italic, 1);
  // Three attributes were changed without a single resize, because the editor reports itself
  // hidden.
  EXPECT_EQ(resized, 0);  // the editor is hidden

  annotation_editor_access.visible = [] { return 1; };
  toggle_font_list(1, 1, 50, 40);
  EXPECT_EQ(annotation_font_lists[1][1].visible, 1);
  EXPECT_EQ(annotation_font_lists[1][1].left, 40);
  EXPECT_EQ(annotation_font_lists[1][1].top, 60);
  // Choosing a size sets the font and the label, closes the list opened above and, now that the
  // editor is visible, resizes it once.
  apply_annotation_font_size("24");
  EXPECT_EQ(annotation_editor_font.size, 24);
  EXPECT_EQ(annotation_font_labels.size, "24");
  EXPECT_EQ(annotation_font_lists[1][1].visible, 0);
  EXPECT_EQ(resized, 1);
  apply_annotation_font_name("黑体");
  EXPECT_EQ(annotation_editor_font.name, "黑体");
  EXPECT_EQ(annotation_font_labels.face, "黑体");
  EXPECT_GT(mouse.annotation_editor_width, 0);
  // The start-up font, which the redraw gives the component labels, stays.
  EXPECT_EQ(mouse.annotation_font.name, start_up_font.name);
  EXPECT_EQ(mouse.annotation_font.size, start_up_font.size);
  EXPECT_EQ(mouse.annotation_font.italic + mouse.annotation_font.underline + mouse.annotation_font.bold, 0);
  // The second call for the same list closes it again.
  toggle_font_list(0, 0, 10, 10);
  toggle_font_list(0, 0, 10, 10);
  EXPECT_EQ(annotation_font_lists[0][0].visible, 0);
  // The access functions and the canvas pointer are globals, and the canvas is a local of this
  // test, so both are cleared.
  annotation_editor_access = {};
  annotation_measure_canvas = nullptr;
}

class UnknownFlagTest : public ControlsTest {};

TEST_F(UnknownFlagTest, TogglesHiddenValues) {
  // With nothing selected the call must simply return.
  toggle_unknown_value_flag();  // nothing selected
  place("电阻");
  show_in_settings_panel(1, 1);
  // Hiding changes what the panel shows, not the value: after the second toggle the box reads "5"
  // again.
  toggle_unknown_value_flag();
  EXPECT_EQ(selected().params_hidden, 1);
  EXPECT_EQ(box("电阻值编辑框"), "未知");
  EXPECT_EQ(box("触点位编辑框"), "未知");
  EXPECT_EQ(settings_panel.mark, MarkPicture::Question);
  toggle_unknown_value_flag();
  EXPECT_EQ(box("电阻值编辑框"), "5");
  EXPECT_EQ(settings_panel.mark, MarkPicture::Tick);

  // The flag and the question mark are set directly here, so the toggle is tested from a component
  // that is already hidden.
  place("开关").params_hidden = 1;
  settings_panel.mark = MarkPicture::Question;
  toggle_unknown_value_flag();
  EXPECT_EQ(selected().params_hidden, 0);
  EXPECT_EQ(settings_panel.mark, MarkPicture::Tick);
}

// Flips a diode there and back, then tries two components that must not change: a supply with a
// wire on it and a rheostat.
TEST_F(UnknownFlagTest, PolarityFlipsOnlyUnwiredSuppliesAndDiodes) {
  place("二极管");
  show_in_settings_panel(1, 1);
  toggle_polarity_mark();
  EXPECT_EQ(selected().aux_state, 1);
  // The box shows the direction as a sign: "─" for state 1 and "┼" for state 0.
  EXPECT_EQ(box("触点位编辑框"), "─");
  toggle_polarity_mark();
  EXPECT_EQ(selected().aux_state, 0);
  EXPECT_EQ(box("触点位编辑框"), "┼");

  Component& s = place("电源");
  // A wire with one end on the supply's terminal is enough to block the flip; its other end is
  // left empty.
  add_wire(s.id + "∧", "");
  show_in_settings_panel(1, 2);
  toggle_polarity_mark();
  EXPECT_EQ(selected().aux_state, 0);

  place("变阻器");
  show_in_settings_panel(1, 3);
  // For a rheostat this box holds a number and no sign. It is enabled here to show that this alone
  // doesn't make the toggle act: the 50 stays.
  panel_control("触点位编辑框").enabled = 1;
  toggle_polarity_mark();
  EXPECT_EQ(box("触点位编辑框"), "50");
}

class LayoutTest : public PreferencesTest {};

TEST_F(LayoutTest, PanelLayoutsAtTheFormSize) {
  auto find = [](const std::vector<ControlRect>& rects, const std::string& name) {
    for (const ControlRect& r : rects)
      if (r.name == name) return r;
    return ControlRect{};
  };
  // At 850 wide the area takes 559 and the large panel starts at 645. The small panel is 65
  // narrower, 135 against 200, which moves its start to 710 and widens the area to 624.
  auto large = lay_out_large_settings_panel(850, 655, 0, 0);
  EXPECT_EQ(find(large, "显示画板").width, 559);
  EXPECT_EQ(find(large, "显示画板").height, 507);
  EXPECT_EQ(find(large, "说明标签大").height, 201);
  EXPECT_EQ(find(large, "实物选择夹大").left, 645);
  EXPECT_EQ(find(large, "实物注释彩条框大").top, 512 - 36);
  auto small = lay_out_small_settings_panel(850, 655, 0, 0);
  EXPECT_EQ(find(small, "显示画板").width, 624);
  EXPECT_EQ(find(small, "说明标签小").height, 277);
  EXPECT_EQ(find(small, "实物选择夹小").left, 710);

  prefs.settings_panel_large = 0;
  // The whole-window layout picks the panel by the preference and takes the extra frame width off
  // the outer width: 150 wider less 8 moves the small panel from 710 to 852.
  auto all = lay_out_main_window(1000, 700, 8, 30);
  EXPECT_EQ(find(all, "实物提示超级编辑框"), (ControlRect{"实物提示超级编辑框", -1, 593, 977, -1}));
  EXPECT_EQ(find(all, "提示状态标签").top, 588);
  EXPECT_EQ(find(all, "实物选择夹小").left, 852);
}

// The form's numbers end the panel 3 px beyond the 842-px client area of the
// 850-px window; it is kept inside, and the area keeps its 2-px gap before it.
TEST_F(LayoutTest, PanelStaysInsideTheClientArea) {
  auto find = [](const std::vector<ControlRect>& rects, const std::string& name) {
    for (const ControlRect& r : rects)
      if (r.name == name) return r;
    return ControlRect{};
  };
  // The outer width and the client width go in; the panel's left edge and the area's width are
  // expected.
  struct Case {
    int large, outer_width, client_width;
    int panel_left, area_width;
  } cases[] = {
      {1, 850, 842, 642, 556},  // the form's size: moved left by 3
      {0, 850, 842, 707, 621},     {1, 1288, 1280, 1080, 994},
      {0, 1288, 1280, 1145, 1059}, {1, 850, 850, 645, 559},  // a client as wide as the outer size: as laid out
  };
  for (const Case& c : cases) {
    prefs.settings_panel_large = c.large;
    auto rects = lay_out_main_window(c.outer_width, 655, 0, 0);
    // Works on the rectangles already laid out, so it has to follow the layout call.
    keep_panel_inside_client(rects, c.client_width);
    const ControlRect panel = find(rects, c.large ? "实物选择夹大" : "实物选择夹小");
    EXPECT_EQ(panel.left, c.panel_left) << c.outer_width << " " << c.large;
    EXPECT_LE(panel.left + (c.large ? 200 : 135), c.client_width);
    // The visible canvas and the one behind it must keep the same width, with the area, the gap
    // and the panel meeting exactly.
    for (const char* area : {"显示画板", "后台画板"}) {
      EXPECT_EQ(find(rects, area).width, c.area_width) << area;
      EXPECT_EQ(kExperimentAreaLeft + find(rects, area).width + kPanelGap, panel.left) << area;
    }
    EXPECT_EQ(find(rects, "显示画板").height, 507);
  }
}

// Each call corrects one side and returns 1: first the height, 500 to 650, then the width, 700 to
// 850. 0 means that nothing was left to correct.
TEST_F(LayoutTest, MinimumSizeSnapsHeightFirst) {
  int w = 700, h = 500;
  EXPECT_EQ(keep_minimum_window_size(w, h), 1);
  EXPECT_EQ(h, 650);
  EXPECT_EQ(w, 700);
  EXPECT_EQ(keep_minimum_window_size(w, h), 1);
  EXPECT_EQ(w, 850);
  EXPECT_EQ(keep_minimum_window_size(w, h), 0);
}

// The switch stores at once: an empty text for the large panel, which is the default, and "1" for
// the small one.
TEST_F(LayoutTest, PanelSizeSwitchStoresTheChoice) {
  use_store(false);
  prefs.settings_panel_large = 0;
  toggle_settings_panel_size();
  EXPECT_EQ(prefs.settings_panel_large, 1);
  EXPECT_EQ(read_preference("XSDMB", "?"), "");
  toggle_settings_panel_size();
  EXPECT_EQ(prefs.settings_panel_large, 0);
  EXPECT_EQ(read_preference("XSDMB", "?"), "1");
}

TEST_F(LayoutTest, HintBoxHidesAndShowsCircuitHints) {
  static std::string hint;
  experiment_surfaces.write_hint_box = [](const std::string& t) { hint = t; };
  experiment.tool_hint = "placing";
  // A double click on a circuit message hides it and puts a placeholder in the box. A double click
  // on that placeholder, fed back as the box's text below, brings hints back; with no wire on the
  // area, that is the tool's hint.
  hint_box_double_click(kClosedCircuitMessage);
  EXPECT_EQ(experiment.hint_hidden, 1);
  EXPECT_EQ(hint, kHiddenCircuitHint);
  hint_box_double_click(hint);
  EXPECT_EQ(experiment.hint_hidden, 0);
  EXPECT_EQ(hint, "placing");  // no wire on the area
  hint = "tool";
  // Any other text is left alone, so the box still says "tool".
  hint_box_double_click("tool");
  EXPECT_EQ(hint, "tool");
  experiment_surfaces.write_hint_box = nullptr;
}

// A move over a value row's caption label drops a press pending on the area;
// the resistance's label is the one that leaves it.
TEST_F(LayoutTest, HoverOverAValueLabelCancelsAPendingPress) {
  const std::pair<const char*, int> cases[] = {{"名称标签小", 0}, {"额流标签大", 0}, {"触点位标签小", 0},
                                               {"电阻标签小", 1}, {"电阻标签大", 1}, {"说明标签大", 0}};
  for (const auto& [name, still_pending] : cases) {
    // Set again for each label, since a label tried before may have dropped the press.
    mouse.press_active = 1;
    hover_main_window_control(name);
    EXPECT_EQ(mouse.press_active, still_pending) << name;
  }
  mouse.press_active = 0;
}

TEST_F(LayoutTest, HoverHints) {
  static std::string hint;
  experiment_surfaces.write_hint_box = [](const std::string& t) { hint = t; };
  for (const char* tool : {"导线", "注释", "箭头"}) {
    experiment.current_tool = tool;
    // The hint for the colour bar depends on the current tool, so the same control is tried with
    // three of them.
    hover_main_window_control("实物元件彩条框大");
    EXPECT_EQ(hint, colour_bar_tool_hint(tool)) << tool;
  }
  hover_main_window_control("注释设置标签小");
  EXPECT_EQ(hint, "双击设置面板最上面的棕色标签可切换设置面板大小。");
  // A marker text: if the next call wrote a hint, the "x" would be gone.
  hint = "x";
  hover_main_window_control("实物问对框大", false);
  EXPECT_EQ(hint, "x");
  experiment_surfaces.write_hint_box = nullptr;
}

}  // namespace

namespace {

// Installing the hooks fills global tables, so TearDown empties them again; otherwise later tests
// would run with the real handlers.
class InstalledHooksTest : public ControlsTest {
 protected:
  void TearDown() override {
    interaction_hooks = InteractionHooks{};
    experiment_view_hooks.lamp_state_text = nullptr;
    ControlsTest::TearDown();
  }
};

// The mouse handlers and the renderer write panel controls by their form
// names; those writes land in the one panel state.
TEST_F(InstalledHooksTest, TwinWritesGoThroughThePanelState) {
  install_controls_hooks();
  // The 小 or 大 at the end of a form name is dropped, so the small and the large control share one
  // entry, here 类别编辑框.
  interaction_hooks.set_control_text("类别编辑框小", "双量程电流表");
  interaction_hooks.set_control_enabled("类别编辑框大", 0);
  interaction_hooks.set_control_text_colour("电阻值编辑框小", kRed);
  // This name ends in neither size mark, so the write is ignored. The count below makes sure that
  // no entry appears under the name with its last character cut off.
  interaction_hooks.set_control_text("实物注释编辑框", "ignored");
  EXPECT_EQ(box("类别编辑框"), "双量程电流表");
  EXPECT_EQ(panel_control("类别编辑框").enabled, 0);
  EXPECT_EQ(panel_control("电阻值编辑框").colour, kRed);
  EXPECT_EQ(settings_panel.controls.count("实物注释编辑"), 0u);
  settings_panel.mark = MarkPicture::Tick;
  // Clearing the picture of the mark's control resets the panel's mark itself.
  interaction_hooks.clear_control_picture("实物问对框大");
  EXPECT_EQ(settings_panel.mark, MarkPicture::None);
  // The lamp's state goes to the box that holds a contact position for other parts.
  experiment_view_hooks.lamp_state_text("断路");
  EXPECT_EQ(box("触点位编辑框"), "断路");

  place("电灯");
  interaction_hooks.show_in_settings_panel(1, 1);
  EXPECT_EQ(box("类别编辑框"), "常规电灯");
  // The fixture counts the dialogs opened, so the hook can be checked without showing one.
  interaction_hooks.open_parameter_dialog();
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
