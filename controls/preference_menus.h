// The 文件&F menu's preference groups: each setter sets the value, moves the
// check mark within its group, stores the preference at once and redraws.
#pragma once
#include <string>
#include <vector>

#include "controls/main_preferences.h"
#include "controls/controls_hooks.h"

void set_lamp_appearance(int mode);
void set_meter_zeroing(int mode);
void set_wire_thickness(int width);
void set_burnout_notice(int mode);
void set_label_font_size(int mode);
void set_terminal_mark_mode(int mode);
void set_label_display_mode(const std::string& mode);

// A menu item of the preference groups chosen by its caption ("特粗" ...):
// the key table (main_window_preference_keys) says which value the item
// means, and the group's setter above sets it. 0 when the caption is no such
// item. The panel size's items (小面板, 大面板) are the panel layout's.
int choose_preference_menu_item(const std::string& caption);
// The captions choose_preference_menu_item takes, in the key table's order.
std::vector<std::string> preference_menu_items();
