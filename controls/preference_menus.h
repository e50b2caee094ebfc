// The 文件&F menu's preference groups: each setter sets the value, moves the
// check mark within its group, stores the preference at once and redraws.
#pragma once
#include <string>
#include <vector>

#include "controls/main_preferences.h"

// The window applies menu checks through this; nullptr: no menus.
extern void (*menu_checks_hook)(const std::vector<MenuCheck>& checks);
// Resizes an open meter close-up window (1 or 2): its front canvas and its
// window height. nullptr: no windows.
extern void (*meter_close_up_size_hook)(int window, int canvas_height, int window_height);

void set_lamp_appearance(int mode);
void set_meter_zeroing(int mode);
void set_wire_thickness(int width);
void set_burnout_notice(int mode);
void set_label_font_size(int mode);
void set_terminal_mark_mode(int mode);
void set_label_display_mode(const std::string& mode);

// A menu item of the preference groups chosen by its caption ("特粗" ...).
// 0 when the caption is no such item.
int choose_preference_menu_item(const std::string& caption);
