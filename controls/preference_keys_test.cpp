// Every preference the program keeps goes to one store under one section:
// the main window's eleven keys and the board's seven. The two tables are
// written in different folders, so nothing but this test sees both: a key of
// one table spelled like a key of the other would make the two windows
// overwrite each other's setting without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "controls/main_preferences.h"
#include "platform/preferences.h"

namespace fs = std::filesystem;

namespace {

// A key together with the table it came from; the table name only serves the failure messages, so
// a clash can be traced to its two owners.
struct NamedKey {
  std::string key;
  std::string table;
};

// Main window rows come first and board rows after them, so in the joined list indexes 0 to 10
// belong to the main window and 11 to 17 to the board.
std::vector<NamedKey> every_stored_key() {
  std::vector<NamedKey> keys;
  for (const PreferenceKeyRow& row : main_window_preference_keys()) keys.push_back({row.key, "main window"});
  for (const BoardPreferenceKeyRow& row : board_preference_keys()) keys.push_back({row.key, "board"});
  return keys;
}

// The store compares keys without regard to ASCII letter case.
bool same_stored_key(const std::string& a, const std::string& b) {
  // Keys of different length can't match, and this early return is also what keeps b[i] in range
  // below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only the bytes a to z are folded, by hand and without the C locale: "dxcx" equals "DXCX",
    // while digits and other bytes must match exactly.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// Compares the keys of both tables as one list, so a key repeated inside one table fails just like
// a key shared by the two.
TEST(PreferenceKeys, NoTwoTablesShareAKey) {
  const std::vector<NamedKey> keys = every_stored_key();
  // 11 main window keys plus 7 board keys. Without this count, an empty table would let the pair
  // loop pass with little or nothing compared. A new preference in either table means raising the
  // number here.
  ASSERT_EQ(keys.size(), 18u);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_FALSE(keys[i].key.empty()) << keys[i].table;
    // Starting at i + 1 compares each pair once and no key with itself: 18 keys give 18 * 17 / 2 =
    // 153 comparisons.
    for (size_t j = i + 1; j < keys.size(); ++j)
      EXPECT_FALSE(same_stored_key(keys[i].key, keys[j].key))
          << keys[i].key << " (" << keys[i].table << ") and " << keys[j].key << " (" << keys[j].table << ")";
  }
}

// One choice as the key table should hold it: the stored text, the number the global takes for it
// and the caption of its menu item.
struct ExpectedChoice {
  const char* value;  // "*": any other text
  int number;
  const char* menu_item;
};

// One expected row of the main window's table. target is null for the label row, whose setting is
// a text and so has no int member to point at.
struct ExpectedMainKey {
  const char* key;
  const char* default_value;
  PreferenceRule rule;
  int Preferences::*target;
  std::vector<ExpectedChoice> choices;
};

// Rows and choices are compared by position, so their order is part of what is checked. It matters
// to the menus: SYJDZT lists "X" before "*", both with number 0, and the menu setter stores the
// text of the first choice whose number matches, which is "X".
TEST(PreferenceKeys, MainWindowKeysTheirDefaultsAndChoices) {
  using R = PreferenceRule;
  using P = Preferences;
  // clang-format off
  const std::vector<ExpectedMainKey> expected = {
      {"XSDMB", "", R::Flag, &P::settings_panel_large, {{"", 1, "大面板"}, {"*", 0, "小面板"}}},
      {"SHBBY", "", R::Flag, &P::lamp_look_unchanged, {{"", 0, "灯泡发黑（默认）"}, {"*", 1, "灯泡外观无变化"}}},
      {"SDTL", "", R::Flag, &P::meters_need_zeroing, {{"", 0, "已调零免操作"}, {"*", 1, "需手动调零"}}},
      {"DXCX", "", R::Choice, &P::wire_pen_width, {{"", 4, "中"}, {"T", 6, "特粗"}, {"C", 5, "粗"}, {"X", 3, "细"}}},
      {"BXSZH", "", R::Flag, &P::burnout_text_only, {{"", 0, "文字提示加着火效果"}, {"*", 1, "仅文字提示"}}},
      {"SYJDZT", "D", R::Choice, &P::large_font, {{"D", 1, "大字体"}, {"X", 0, "小字体"}, {"*", 0, "小字体"}}},
      {"BZQBS", "0", R::Number, &P::terminal_mark_mode,
       {{"0", 0, "隐藏全部标识"}, {"1", 1, "只显动触头标识"}, {"2", 2, "显示全部标识"}}},
      {"XSYJBQ", "全部显示", R::Label, nullptr,
       {{"全部显示", 0, "显示所有元件标签"}, {"隐藏电源", 0, "只隐藏电源标签"}, {"全部隐藏", 0, "隐藏所有元件标签"}}},
      {"SWJLX", "0", R::Number, &P::arrow_type, {}},
      {"SWJRC", "15", R::Number, &P::arrow_blade_length, {}},
      {"SWJBC", "3", R::Number, &P::arrow_shaft_width, {}},
  };
  // clang-format on
  const std::vector<PreferenceKeyRow>& rows = main_window_preference_keys();
  // Fatal on purpose: the loop uses one index for both lists, so a longer table would read past
  // the end of expected.
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const ExpectedMainKey& want = expected[i];
    const PreferenceKeyRow& row = rows[i];
    // The rows are checked in a loop, so the key is added to each failure message to tell which
    // row was wrong.
    SCOPED_TRACE(want.key);
    EXPECT_EQ(row.key, want.key);
    EXPECT_EQ(row.default_value, want.default_value);
    EXPECT_EQ(row.rule, want.rule);
    // A plain comparison inside EXPECT_TRUE, since a pointer to member has no useful printed form.
    // For the label row both sides are null and compare equal.
    EXPECT_TRUE(row.target == want.target);
    // Also fatal, as the inner loop indexes both lists of choices. The arrow rows expect none, so
    // for them the loop doesn't run.
    ASSERT_EQ(row.choices.size(), want.choices.size());
    for (size_t k = 0; k < row.choices.size(); ++k) {
      EXPECT_EQ(row.choices[k].value, want.choices[k].value) << k;
      EXPECT_EQ(row.choices[k].number, want.choices[k].number) << k;
      EXPECT_EQ(row.choices[k].menu_item, want.choices[k].menu_item) << k;
    }
  }
}

// The board's counterpart of the test above. Its rows carry no choices here; what a Switch default
// means shows in the last test of the file, where the three "Z" rows read as 1 and the empty one
// as 0.
TEST(PreferenceKeys, BoardKeysAndTheirDefaults) {
  using R = BoardPreferenceRule;
  const struct {
    const char* key;
    const char* default_value;
    R rule;
    int BoardUi::*target;
  } expected[] = {
      {"XSDBDJ", "Z", R::Switch, &BoardUi::board_names_in_circles},
      {"XSZFJ", "Z", R::Switch, &BoardUi::board_show_poles},
      {"XSSHM", "Z", R::Switch, &BoardUi::board_show_names},
      {"XSPBS", "", R::Switch, &BoardUi::board_show_slider_mark},
      {"SHJLX", "0", R::Number, &BoardUi::board_arrow_type},
      {"SHJRC", "15", R::Number, &BoardUi::board_arrow_blade_length},
      {"SHJBC", "3", R::Number, &BoardUi::board_arrow_shaft_width},
  };
  const std::vector<BoardPreferenceKeyRow>& rows = board_preference_keys();
  // Checked before the loop because expected is a plain array, and indexing past its seven rows
  // would be undefined.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(rows[i].key, expected[i].key);
    EXPECT_EQ(rows[i].default_value, expected[i].default_value);
    EXPECT_EQ(rows[i].rule, expected[i].rule);
    EXPECT_TRUE(rows[i].target == expected[i].target);
  }
}

// What the tables say, seen through the store: every key of one window
// stored away from its default leaves the other window at its defaults.
class OneStoreTwoWindows : public ::testing::Test {
 protected:
  // The order counts: the folder has to exist and XDG_CONFIG_HOME has to point into it before the
  // store is chosen, or the test would work on the settings of the person running it.
  void SetUp() override {
    // The process id and the test's name keep test processes running at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() / ("mrv_pref_keys_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    ::setenv("XDG_CONFIG_HOME", (root / "cfg").c_str(), 1);
    // 0 is the answer for the per-user file. A fatal failure in SetUp also keeps the test body
    // from running, so nothing is written to a store that wasn't chosen as planned.
    ASSERT_EQ(choose_preferences_store(from_utf8(root.string())), 0);
    // prefs and board_ui are globals that outlive a test, so both are put back to their start
    // values before each one.
    init_global_data();
    reset_board_ui();
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  fs::path root;
};

TEST_F(OneStoreTwoWindows, TheBoardsKeysLeaveTheMainWindowAtItsDefaults) {
  // These three default to "Z", so the empty text is their value away from the default; XSPBS
  // below is the other way round, with an empty default and "Z" written.
  for (const char* key : {"XSDBDJ", "XSZFJ", "XSSHM"}) ASSERT_EQ(write_preference(key, ""), 1);
  ASSERT_EQ(write_preference("XSPBS", "Z"), 1);
  ASSERT_EQ(write_preference("SHJLX", "1"), 1);
  ASSERT_EQ(write_preference("SHJRC", "28"), 1);
  ASSERT_EQ(write_preference("SHJBC", "9"), 1);
  // Read only after the seven writes, so a board key that doubled as a main window key would show
  // here: were SHJRC the same key as SWJRC, the blade length would come out as 28 and not 15.
  read_main_window_preferences();
  EXPECT_EQ(prefs.settings_panel_large, 1);
  EXPECT_EQ(prefs.lamp_look_unchanged, 0);
  EXPECT_EQ(prefs.meters_need_zeroing, 0);
  EXPECT_EQ(prefs.wire_pen_width, 4);
  EXPECT_EQ(prefs.burnout_text_only, 0);
  EXPECT_EQ(prefs.large_font, 1);
  EXPECT_EQ(prefs.terminal_mark_mode, 0);
  EXPECT_EQ(prefs.label_display_mode, "全部显示");
  EXPECT_EQ(prefs.arrow_type, 0);
  EXPECT_EQ(prefs.arrow_blade_length, 15);
  EXPECT_EQ(prefs.arrow_shaft_width, 3);
}

TEST_F(OneStoreTwoWindows, TheMainWindowsKeysLeaveTheBoardAtItsDefaults) {
  // One value away from the default for each of the eleven keys. XSDMB takes "1", as its default
  // is the empty text, and SYJDZT takes "X", as its default is "D".
  const std::pair<const char*, const char*> stored[] = {
      {"XSDMB", "1"}, {"SHBBY", "Z"}, {"SDTL", "Z"},     {"DXCX", "T"},      {"BXSZH", "Z"},  {"SYJDZT", "X"},
      {"BZQBS", "2"}, {"XSYJBQ", "全部隐藏"}, {"SWJLX", "1"}, {"SWJRC", "28"}, {"SWJBC", "9"},
  };
  for (const auto& [key, value] : stored) ASSERT_EQ(write_preference(key, value), 1) << key;
  // The board reads the same store the main window's values went to; a shared key would turn up as
  // a changed switch or arrow size below.
  read_board_preferences();
  const BoardUi& ui = board_ui;
  EXPECT_EQ(ui.board_names_in_circles, 1);
  EXPECT_EQ(ui.board_show_poles, 1);
  EXPECT_EQ(ui.board_show_names, 1);
  EXPECT_EQ(ui.board_show_slider_mark, 0);
  EXPECT_EQ(ui.board_arrow_type, 0);
  EXPECT_EQ(ui.board_arrow_blade_length, 15);
  EXPECT_EQ(ui.board_arrow_shaft_width, 3);
}

}  // namespace
