// The main window's layout for its size, the switch between the small and
// the large settings panel, the hint box and the hover hints.
#pragma once
#include <string>
#include <vector>
#include "controls/controls_hooks.h"

struct ControlRect {
  std::string name;  // form name
  int left = -1;     // -1: unchanged
  int top = -1;
  int width = -1;
  int height = -1;
  bool operator==(const ControlRect&) const = default;
};

extern int main_window_not_minimised;

// Places of the panel of the shown size and of the experiment area for the
// window's outer size W x H and its frame extras.
std::vector<ControlRect> lay_out_large_settings_panel(int w, int h, int ew, int eh);
std::vector<ControlRect> lay_out_small_settings_panel(int w, int h, int ew, int eh);
// The form's numbers put the panel's right edge 3 px beyond the client area
// (645 + 200 in an 842-px client), which cuts off its frame. The panel of
// the shown size is moved left until it ends at the client's right edge, and
// the experiment area then ends kPanelGap px before it, as on the form.
inline constexpr int kExperimentAreaLeft = 84;
inline constexpr int kPanelGap = 2;
void keep_panel_inside_client(std::vector<ControlRect>& rects, int client_width);
// Everything the size event moves: the panel, the toolbars, the hint box and
// its mark, in that order (the palette is fitted after).
std::vector<ControlRect> lay_out_main_window(int w, int h, int ew, int eh);
// The size event's minimum: 1 with the corrected size when the window must
// grow (first the height to 650, then the width to 850).
int keep_minimum_window_size(int& w, int& h);

// size: 1 small, 0 large.
void set_settings_panel_size(int size);
void toggle_settings_panel_size();

// The hint box.
void hint_box_double_click(const std::string& current_text);
void hint_box_left_press();

// Mouse move over a control of the main window: cancels a pending press of
// the experiment area where the window does so, and writes a hint for some.
// picture_shown tells whether the mark box 实物问对框 holds a picture.
void hover_main_window_control(const std::string& name, bool picture_shown = true);
