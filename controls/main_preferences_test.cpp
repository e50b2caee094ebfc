/*
 * Runs the start-up reading of the main window's preferences against a store on disk and checks
 * three results: the values left in prefs, the menu checks returned, and the texts that remain in
 * the store. The fixture empties the store and sets up the globals before a test; a test then
 * writes raw texts under the preference keys, reads, and compares. Tests that loop over cases call
 * SetUp again for a case, because stored texts would otherwise carry over from the case before.
 */
#include "controls/main_preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/gbk.h"
#include "platform/preferences.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with an empty per-user store in a folder of its own.
class MainPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder distinct, so test processes running side by
    // side do not delete each other's store. A second SetUp within one test gets the same path
    // again.
    root = fs::temp_directory_path() / ("mrv_main_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
    ASSERT_EQ(choose_preferences_store(from_utf8(root.string())), 0);
    init_global_data();
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  // The first entry with the caption decides. False means either that the item is absent or that
  // it carries the other state, so a group left alone has to be checked with mentions instead.
  static bool has(const std::vector<MenuCheck>& checks, const std::string& item, int checked) {
    for (const MenuCheck& c : checks)
      if (c.item == item) return c.checked == checked;
    return false;
  }
  static bool mentions(const std::vector<MenuCheck>& checks, const std::string& item) {
    for (const MenuCheck& c : checks)
      if (c.item == item) return true;
    return false;
  }
  fs::path root;
};

TEST_F(MainPreferencesTest, EmptyStoreGivesTheStartUpDefaults) {
  std::vector<MenuCheck> checks = read_main_window_preferences();
  EXPECT_EQ(prefs.settings_panel_large, 1);
  EXPECT_EQ(prefs.lamp_look_unchanged, 0);
  EXPECT_EQ(prefs.meters_need_zeroing, 0);
  EXPECT_EQ(prefs.burnout_text_only, 0);
  EXPECT_EQ(prefs.wire_pen_width, 4);
  EXPECT_EQ(prefs.large_font, 1);
  EXPECT_EQ(prefs.terminal_mark_mode, 0);
  EXPECT_EQ(prefs.label_display_mode, "全部显示");
  EXPECT_EQ(prefs.arrow_type, 0);
  EXPECT_EQ(prefs.arrow_blade_length, 15);
  EXPECT_EQ(prefs.arrow_shaft_width, 3);

  // Within a group the checked item comes first and the unchecked ones follow. The burnout notice
  // group precedes the wire width group here, although DXCX is read before BXSZH.
  const std::vector<MenuCheck> expected = {
      {"大面板", 1},
      {"小面板", 0},
      {"灯泡发黑（默认）", 1},
      {"灯泡外观无变化", 0},
      {"已调零免操作", 1},
      {"需手动调零", 0},
      {"文字提示加着火效果", 1},
      {"仅文字提示", 0},
      {"中", 1},
      {"特粗", 0},
      {"粗", 0},
      {"细", 0},
      {"隐藏全部标识", 1},
      {"只显动触头标识", 0},
      {"显示全部标识", 0},
      {"显示所有元件标签", 1},
      {"只隐藏电源标签", 0},
      {"隐藏所有元件标签", 0},
      {"大字体", 1},
      {"小字体", 0},
  };
  EXPECT_EQ(checks, expected);
  // Reading alone stores nothing.
  EXPECT_FALSE(fs::exists(preferences_store_path()));
}

TEST_F(MainPreferencesTest, EachKeysStoredValuesSetTheirGlobalAndMenuItem) {
  struct Case {
    const char* key;
    const char* value;
    int Preferences::*global;
    int expected;
    // nullptr for the arrow keys, which have no menu item to check.
    const char* checked_item;
  } cases[] = {
      {"XSDMB", "1", &Preferences::settings_panel_large, 0, "小面板"},
      {"XSDMB", "anything", &Preferences::settings_panel_large, 0, "小面板"},
      {"SHBBY", "Z", &Preferences::lamp_look_unchanged, 1, "灯泡外观无变化"},
      {"SDTL", "Z", &Preferences::meters_need_zeroing, 1, "需手动调零"},
      {"BXSZH", "Z", &Preferences::burnout_text_only, 1, "仅文字提示"},
      {"DXCX", "T", &Preferences::wire_pen_width, 6, "特粗"},
      {"DXCX", "C", &Preferences::wire_pen_width, 5, "粗"},
      {"DXCX", "X", &Preferences::wire_pen_width, 3, "细"},
      {"SYJDZT", "X", &Preferences::large_font, 0, "小字体"},
      {"SYJDZT", "D", &Preferences::large_font, 1, "大字体"},
      {"SYJDZT", "?", &Preferences::large_font, 0, "小字体"},
      {"SYJDZT", "d", &Preferences::large_font, 0, "小字体"},
      {"BZQBS", "1", &Preferences::terminal_mark_mode, 1, "只显动触头标识"},
      {"BZQBS", "2", &Preferences::terminal_mark_mode, 2, "显示全部标识"},
      {"BZQBS", "2.9", &Preferences::terminal_mark_mode, 2, "显示全部标识"},
      {"SWJLX", "1", &Preferences::arrow_type, 1, nullptr},
      {"SWJRC", "30", &Preferences::arrow_blade_length, 30, nullptr},
      {"SWJBC", "４", &Preferences::arrow_shaft_width, 4, nullptr},  // full-width digit
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(write_preference(c.key, c.value), 1);
    std::vector<MenuCheck> checks = read_main_window_preferences();
    // Examples from the table: "2.9" is cut to 2, the full-width digit reads as 4, and "d" gives
    // the small font because the match with "D" heeds letter case.
    EXPECT_EQ(prefs.*c.global, c.expected) << c.key << "=" << c.value;
    if (c.checked_item) {
      EXPECT_TRUE(has(checks, c.checked_item, 1)) << c.key << "=" << c.value;
    }
  }
}

TEST_F(MainPreferencesTest, UnknownWireWidthOrMarkModeLeavesTheirMenusAlone) {
  write_preference("DXCX", "t");  // letter case matters
  write_preference("BZQBS", "7");
  std::vector<MenuCheck> checks = read_main_window_preferences();
  // The two rules differ: the width text matches no choice, so the width stays 0, while the mark
  // mode is a number and becomes 7 even though no menu item stands for it.
  EXPECT_EQ(prefs.wire_pen_width, 0);
  EXPECT_EQ(prefs.terminal_mark_mode, 7);
  for (const char* item : {"特粗", "粗", "中", "细", "显示全部标识", "只显动触头标识", "隐藏全部标识"})
    EXPECT_FALSE(mentions(checks, item)) << item;
  EXPECT_TRUE(has(checks, "大面板", 1));  // the other groups still apply
}

TEST_F(MainPreferencesTest, LabelModeIsTakenAsStoredOrRepairedInTheStore) {
  write_preference("XSYJBQ", "隐藏电源");
  std::vector<MenuCheck> checks = read_main_window_preferences();
  EXPECT_EQ(prefs.label_display_mode, "隐藏电源");
  EXPECT_TRUE(has(checks, "只隐藏电源标签", 1));
  EXPECT_TRUE(has(checks, "显示所有元件标签", 0));

  // "隐藏" is the start of a valid value and "全部显示 x" begins with one, so the stored text has to
  // match as a whole.
  for (const char* bad : {"隐藏", "全部显示 x", "QBXS"}) {
    SetUp();
    write_preference("XSYJBQ", bad);
    checks = read_main_window_preferences();
    EXPECT_EQ(prefs.label_display_mode, "全部显示") << bad;
    EXPECT_TRUE(has(checks, "显示所有元件标签", 1)) << bad;
    EXPECT_TRUE(has(checks, "隐藏所有元件标签", 0)) << bad;
    // The empty default shows that the repaired text was written to the store and is not merely a
    // fallback of the reading.
    EXPECT_EQ(read_preference("XSYJBQ", ""), "全部显示") << bad;
  }
}

TEST_F(MainPreferencesTest, ArrowSettingsOutsideTheSpinnerRangesAreBroughtIn) {
  // Types outside the range become 0, whereas the blade is brought to the nearer end of 10 to 30.
  // The shaft's upper limit comes from the corrected blade: 99 becomes 30, so a shaft of 50
  // becomes 12, while a blade of 11 allows 2.
  struct Case {
    const char* type;
    const char* blade;
    const char* shaft;
    int want_type, want_blade, want_shaft;
  } cases[] = {
      {"1", "10", "2", 1, 10, 2},                                 // the smallest blade and its widest shaft
      {"1", "30", "12", 1, 30, 12},                               // the largest
      {"5", "0", "0", 0, 10, 1},                                  // a blade of zero would draw nothing sensible
      {"-1", "abc", "-4", 0, 10, 1},                              // text reads as 0
      {"0", "99", "50", 0, 30, 12},  {"0", "11", "9", 0, 11, 2},  // the shaft limit follows the blade
      // The ends of the int range, and numbers beyond them.
      {"2147483647", "2147483647", "2147483647", 0, 30, 12},
      {"-2147483648", "-2147483648", "-2147483648", 0, 10, 1},
      {"99999999999", "-99999999999", "99999999999", 0, 10, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    write_preference("SWJLX", c.type);
    write_preference("SWJRC", c.blade);
    write_preference("SWJBC", c.shaft);
    read_main_window_preferences();
    EXPECT_EQ(prefs.arrow_type, c.want_type) << c.type;
    EXPECT_EQ(prefs.arrow_blade_length, c.want_blade) << c.blade;
    EXPECT_EQ(prefs.arrow_shaft_width, c.want_shaft) << c.shaft;
    EXPECT_EQ(read_preference("SWJRC", ""), c.blade);  // the store keeps what it had
  }
}

TEST_F(MainPreferencesTest, TableHoldsTheElevenKeysInReadingOrder) {
  std::vector<std::string> keys;
  for (const PreferenceKeyRow& row : main_window_preference_keys()) keys.push_back(row.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"XSDMB", "SHBBY", "SDTL", "DXCX", "BXSZH", "SYJDZT", "BZQBS", "XSYJBQ",
                                            "SWJLX", "SWJRC", "SWJBC"}));
}

}  // namespace
