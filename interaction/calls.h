// Small wrappers over the hooks and the renderer, shared by the handlers.
#pragma once
#include <string>

#include "interaction/hooks.h"

// Both twins of a panel control: name + "小" and name + "大".
void panel_twins_text(const std::string& name, const std::string& text);
void panel_twins_enabled(const std::string& name, int enabled);
void turn_settings_pages(int page);
void tell_user(const std::string& text, const std::string& title);
// Copies the back canvas onto the displayed one.
void show_back_canvas();
// Width and height of the displayed experiment area (0 when none).
int experiment_area_width();
int experiment_area_height();
