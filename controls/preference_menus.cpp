// Setters of the main window's preference menus. The keys, values and menu
// items come from the start-up's key table, so both always agree.
#include "controls/preference_menus.h"

#include "base/hooks.h"
#include "controls/outside.h"
#include "experiment_view/instruments.h"
#include "model/meters.h"
#include "model/picture_geometry.h"
#include "platform/preferences.h"

namespace {

const PreferenceKeyRow* key_row(const std::string& key) {
  for (const PreferenceKeyRow& row : main_window_preference_keys())
    if (row.key == key) return &row;
  return nullptr;
}

// The text a flag stores for its other (non-default) choice.
std::string flag_text(const std::string& key) { return key == kPanelSizeKey ? "1" : "Z"; }

// The choice of the row whose global value is number (the label row: whose
// text is value).
const PreferenceChoice* choice_of(const PreferenceKeyRow& row, int number, const std::string& value) {
  for (const PreferenceChoice& c : row.choices) {
    if (row.rule == PreferenceRule::Label ? c.value == value : c.number == number) return &c;
  }
  return nullptr;
}

void check_group(const PreferenceKeyRow& row, const std::string& checked) {
  std::vector<MenuCheck> checks;
  for (const PreferenceChoice& c : row.choices) {
    bool seen = false;
    for (const MenuCheck& m : checks) seen = seen || m.item == c.menu_item;
    if (!c.menu_item.empty() && !seen) checks.push_back({c.menu_item, c.menu_item == checked ? 1 : 0});
  }
  call_hook(controls_hooks.menu_checks, checks);
}

// Sets the global of key to number (or the label text), checks its item,
// stores the value; the caller redraws.
void apply_choice(const std::string& key, int number, const std::string& label = {}) {
  const PreferenceKeyRow* row = key_row(key);
  if (!row) return;
  const PreferenceChoice* choice = choice_of(*row, number, label);
  if (!choice) return;
  std::string stored = choice->value;
  if (row->rule == PreferenceRule::Flag && stored == "*") stored = flag_text(key);
  if (row->rule == PreferenceRule::Label) prefs.label_display_mode = choice->value;
  else prefs.*row->target = number;
  check_group(*row, choice->menu_item);
  store_preference(key, stored);
}

}  // namespace

void set_lamp_appearance(int mode) {
  apply_choice(kLampLookKey, mode ? 1 : 0);
  redraw_experiment_area(0);
}

void set_burnout_notice(int mode) {
  apply_choice(kBurnoutNoticeKey, mode ? 1 : 0);
  redraw_experiment_area(0);
}

void set_wire_thickness(int width) {
  apply_choice(kWireWidthKey, width);
  redraw_experiment_area(0);
}

void set_label_font_size(int mode) {
  apply_choice(kLabelFontKey, mode ? 1 : 0);
  redraw_experiment_area(0);
}

void set_terminal_mark_mode(int mode) {
  apply_choice(kTerminalMarkKey, mode);
  redraw_experiment_area(0);
}

void set_label_display_mode(const std::string& mode) {
  apply_choice(kLabelDisplayKey, 0, mode);
  redraw_experiment_area(0);
}

void set_meter_zeroing(int mode) {
  if (mode != 1) {
    for (Component& c : experiment.components) {
      if (is_meter_kind(c.kind)) {
        c.param1 = picture_geometry::kMeterRestAngle;
        c.aux_state = kMeterFirstScrewPhase;
      }
    }
  }
  apply_choice(kMeterZeroingKey, mode == 1 ? 1 : 0);
  redraw_experiment_area(0);
  // The close-ups' heights for the preference just set.
  const int canvas_height = meter_front_canvas_height();
  const int window_height = meter_window_height();
  const int open[2] = {instruments.meter_window1_open, instruments.meter_window2_open};
  for (int n = 1; n <= 2; ++n) {
    if (open[n - 1] != 1) continue;
    call_hook(controls_hooks.meter_close_up_size, n, canvas_height, window_height);
    draw_enlarged_meter_face(n);
  }
}

int choose_preference_menu_item(const std::string& caption) {
  struct Item {
    const char* caption;
    void (*call)();
  };
  static const Item items[] = {
      {"灯泡发黑（默认）", [] { set_lamp_appearance(0); }},
      {"灯泡外观无变化", [] { set_lamp_appearance(1); }},
      {"已调零免操作", [] { set_meter_zeroing(0); }},
      {"需手动调零", [] { set_meter_zeroing(1); }},
      {"特粗", [] { set_wire_thickness(6); }},
      {"粗", [] { set_wire_thickness(5); }},
      {"中", [] { set_wire_thickness(4); }},
      {"细", [] { set_wire_thickness(3); }},
      {"仅文字提示", [] { set_burnout_notice(1); }},
      {"文字提示加着火效果", [] { set_burnout_notice(0); }},
      {"大字体", [] { set_label_font_size(1); }},
      {"小字体", [] { set_label_font_size(0); }},
      {"显示全部标识", [] { set_terminal_mark_mode(2); }},
      {"只显动触头标识", [] { set_terminal_mark_mode(1); }},
      {"隐藏全部标识", [] { set_terminal_mark_mode(0); }},
      {"显示所有元件标签", [] { set_label_display_mode("全部显示"); }},
      {"只隐藏电源标签", [] { set_label_display_mode("隐藏电源"); }},
      {"隐藏所有元件标签", [] { set_label_display_mode("全部隐藏"); }},
  };
  for (const Item& item : items)
    if (caption == item.caption) {
      item.call();
      return 1;
    }
  return 0;
}
