/*
 * Ties each stored preference key to a field of prefs and to the menu items that show its choices.
 * The start-up read first fetches the text of every row and stores the numeric ones, then brings
 * the arrow sizes into range. After that it walks kApplyOrder, sets the remaining fields from the
 * selected choices and returns the menu checks for the caller to apply.
 */
#include "controls/main_preferences.h"

#include <algorithm>

#include "base/numbers.h"
#include "model/arrow_sizes.h"
#include "model/display_preferences.h"
#include "platform/preferences.h"

// Built once on first use, so the returned reference stays good. In a choice, "*" stands for any
// text not listed; the Label row has no target field because its value is text.
const std::vector<PreferenceKeyRow>& main_window_preference_keys() {
  using R = PreferenceRule;
  static const std::vector<PreferenceKeyRow> rows = {
      {kPanelSizeKey, "", R::Flag, &Preferences::settings_panel_large, {{"", 1, "大面板"}, {"*", 0, "小面板"}}},
      {kLampLookKey,
       "",
       R::Flag,
       &Preferences::lamp_look_unchanged,
       {{"", 0, "灯泡发黑（默认）"}, {"*", 1, "灯泡外观无变化"}}},
      {kMeterZeroingKey,
       "",
       R::Flag,
       &Preferences::meters_need_zeroing,
       {{"", 0, "已调零免操作"}, {"*", 1, "需手动调零"}}},
      {kWireWidthKey,
       "",
       R::Choice,
       &Preferences::wire_pen_width,
       {{"", kWirePenMedium, "中"},
        {"T", kWirePenExtraThick, "特粗"},
        {"C", kWirePenThick, "粗"},
        {"X", kWirePenThin, "细"}}},
      {kBurnoutNoticeKey,
       "",
       R::Flag,
       &Preferences::burnout_text_only,
       {{"", 0, "文字提示加着火效果"}, {"*", 1, "仅文字提示"}}},
      // "D" is the large label font; any other text the small one.
      {kLabelFontKey,
       "D",
       R::Choice,
       &Preferences::large_font,
       {{"D", 1, "大字体"}, {"X", 0, "小字体"}, {"*", 0, "小字体"}}},
      {kTerminalMarkKey,
       int_to_text(kRheostatMarksNone),
       R::Number,
       &Preferences::terminal_mark_mode,
       {{int_to_text(kRheostatMarksNone), kRheostatMarksNone, "隐藏全部标识"},
        {int_to_text(kRheostatMarksSlider), kRheostatMarksSlider, "只显动触头标识"},
        {int_to_text(kRheostatMarksAll), kRheostatMarksAll, "显示全部标识"}}},
      {kLabelDisplayKey,
       kLabelsAllShown,
       R::Label,
       nullptr,
       {{kLabelsAllShown, 0, "显示所有元件标签"},
        {kLabelsSupplyHidden, 0, "只隐藏电源标签"},
        {kLabelsAllHidden, 0, "隐藏所有元件标签"}}},
      {kArrowTypeKey, int_to_text(kArrowDefaultType), R::Number, &Preferences::arrow_type, {}},
      {kArrowBladeKey, int_to_text(kArrowDefaultBlade), R::Number, &Preferences::arrow_blade_length, {}},
      {kArrowShaftKey, int_to_text(kArrowDefaultShaft), R::Number, &Preferences::arrow_shaft_width, {}},
  };
  return rows;
}

namespace {

// Keys in the order the start-up applies them to the menus.
const char* const kApplyOrder[] = {kPanelSizeKey, kLampLookKey,     kMeterZeroingKey, kBurnoutNoticeKey,
                                   kWireWidthKey, kTerminalMarkKey, kLabelDisplayKey, kLabelFontKey};

// The choice a stored text selects, or nullptr when it selects none.
const PreferenceChoice* choice_for(const PreferenceKeyRow& row, const std::string& text) {
  // Remembered rather than returned at once, so an exact match wins wherever "*" stands in the
  // row.
  const PreferenceChoice* any_other = nullptr;
  for (const PreferenceChoice& c : row.choices) {
    if (c.value == "*") {
      any_other = &c;
      continue;
    }
    if (row.rule == PreferenceRule::Number) {
      // Compared as whole numbers, so a stored "1.9" selects a choice whose value is "1".
      if (cut_toward_zero(text_to_number(c.value)) == cut_toward_zero(text_to_number(text))) return &c;
    } else if (c.value == text) {
      return &c;
    }
  }
  // An empty text never turns a Flag on through "*", but in a Choice row it may: an empty label
  // font selects the small one.
  if (any_other && (row.rule != PreferenceRule::Flag || !text.empty())) return any_other;
  return nullptr;
}

void add_group_checks(const PreferenceKeyRow& row, const std::string& checked, std::vector<MenuCheck>& checks) {
  // Two choices may share a menu item, as "X" and "*" do for 小字体; the item gets one check, matched
  // by its text.
  std::vector<std::string> seen;
  for (const PreferenceChoice& c : row.choices) {
    if (c.menu_item.empty() || std::find(seen.begin(), seen.end(), c.menu_item) != seen.end()) continue;
    seen.push_back(c.menu_item);
    checks.push_back({c.menu_item, c.menu_item == checked ? 1 : 0});
  }
}

}  // namespace

std::vector<MenuCheck> read_main_window_preferences() {
  const auto& rows = main_window_preference_keys();
  std::vector<std::string> stored;
  for (const PreferenceKeyRow& row : rows) {
    // Pushed in row order, so stored[i] belongs to rows[i] below.
    stored.push_back(read_preference(row.key, row.default_value));
    if (row.rule == PreferenceRule::Number) prefs.*row.target = cut_toward_zero(text_to_number(stored.back()));
  }
  // Done only after the loop, since the three arrow values are brought into range together.
  const ArrowSettings arrows =
      arrow_settings_in_range(prefs.arrow_type, prefs.arrow_blade_length, prefs.arrow_shaft_width);
  prefs.arrow_type = arrows.type;
  prefs.arrow_blade_length = arrows.blade_length;
  prefs.arrow_shaft_width = arrows.shaft_width;

  std::vector<MenuCheck> checks;
  for (const char* key : kApplyOrder) {
    size_t i = 0;
    while (i < rows.size() && rows[i].key != key) ++i;
    // Each key in kApplyOrder must have a row in the table, as the search result is used directly.
    // The arrow keys are left out because they have no choices to check.
    const PreferenceKeyRow& row = rows[i];
    const PreferenceChoice* choice = choice_for(row, stored[i]);
    if (row.rule == PreferenceRule::Label) {
      if (!choice) {
        // An unknown label text is replaced in the store too, and the default is itself one of the
        // row's choices, so the second lookup finds it.
        write_preference(row.key, row.default_value);
        choice = choice_for(row, row.default_value);
      }
      prefs.label_display_mode = choice->value;
    } else if (choice && row.rule != PreferenceRule::Number) {
      // Number fields were set above. A Choice text that matches nothing, such as an unlisted wire
      // width, leaves the field as it was and adds no checks for its group.
      prefs.*row.target = choice->number;
    }
    if (choice) add_group_checks(row, choice->menu_item, checks);
  }
  return checks;
}
