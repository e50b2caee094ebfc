// Setters of the main window's preference menus. The keys, values and menu
// items come from the start-up's key table, so both always agree.
#include "controls/preference_menus.h"

#include <algorithm>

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
std::string flag_text(const std::string& key) { return key == kPanelSizeKey ? "1" : kPreferenceOnText; }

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

namespace {

// The setter of each key whose items choose_preference_menu_item handles (the
// panel size is set by the panel's layout), called with the value the key
// table gives the chosen item.
struct MenuSetter {
  const char* key;
  void (*by_number)(int);
  void (*by_text)(const std::string&);
};

const MenuSetter kMenuSetters[] = {
    {kLampLookKey, set_lamp_appearance, nullptr},      {kMeterZeroingKey, set_meter_zeroing, nullptr},
    {kWireWidthKey, set_wire_thickness, nullptr},      {kBurnoutNoticeKey, set_burnout_notice, nullptr},
    {kLabelFontKey, set_label_font_size, nullptr},     {kTerminalMarkKey, set_terminal_mark_mode, nullptr},
    {kLabelDisplayKey, nullptr, set_label_display_mode},
};

}  // namespace

std::vector<std::string> preference_menu_items() {
  std::vector<std::string> items;
  for (const MenuSetter& setter : kMenuSetters)
    if (const PreferenceKeyRow* row = key_row(setter.key))
      for (const PreferenceChoice& c : row->choices)
        if (!c.menu_item.empty() && std::find(items.begin(), items.end(), c.menu_item) == items.end())
          items.push_back(c.menu_item);
  return items;
}

int choose_preference_menu_item(const std::string& caption) {
  for (const MenuSetter& setter : kMenuSetters) {
    const PreferenceKeyRow* row = key_row(setter.key);
    if (!row) continue;
    for (const PreferenceChoice& c : row->choices) {
      if (c.menu_item.empty() || c.menu_item != caption) continue;
      if (setter.by_text) setter.by_text(c.value);
      else setter.by_number(c.number);
      return 1;
    }
  }
  return 0;
}
