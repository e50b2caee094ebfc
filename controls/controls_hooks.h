// The controls' calls into their windows and the rest of the program, filled
// by the program at start-up; null while there is no window, and skipped.
#pragma once
#include <string>
#include <vector>

struct MenuCheck;

struct ControlsHooks {
  // The window copies the labels and annotation_editor_font into the page and
  // the editor 实物注释编辑框; nullptr: none.
  void (*annotation_font_changed)() = nullptr;
  // The window copies the two texts into the edit boxes and repaints the
  // previews; nullptr: no window.
  void (*arrow_settings_changed)() = nullptr;
  // Asks the meter close-up window (1 or 2) to close. nullptr: not there.
  void (*close_meter_window)(int window) = nullptr;
  // The window applies `palette` (buttons, checks, cursors, page); nullptr: none.
  void (*palette_changed)() = nullptr;
  // The drawing colour changed: the wire swatch and the annotation editor follow.
  void (*drawing_colour_changed)() = nullptr;
  // Called after the panel state changed, so the window copies it into the
  // twins. nullptr while no window shows the panel.
  void (*settings_panel_changed)() = nullptr;
  void (*board_element_box_changed)() = nullptr;
  // Shows or raises the resistance-box window for the selected component.
  void (*open_resistance_box_window)() = nullptr;
  // A message box with the information icon and an OK button.
  void (*message)(const std::string& text, const std::string& title) = nullptr;
  // Redraws the hand-drawing board after its element's name changed.
  void (*hand_drawing_redraw)() = nullptr;
  // The window applies menu checks through this; nullptr: no menus.
  void (*menu_checks)(const std::vector<MenuCheck>& checks) = nullptr;
  // Resizes an open meter close-up window (1 or 2): its front canvas and its
  // window height. nullptr: no windows.
  void (*meter_close_up_size)(int window, int canvas_height, int window_height) = nullptr;
  // The window shows the panel of the given size (settings_panel_large) and
  // lays it out; nullptr while there is no window.
  void (*settings_panel_size)() = nullptr;
  // The hint box's "hidden" mark 提示状态标签 shown (1) or hidden (0).
  void (*hint_hidden_mark)(int shown) = nullptr;
};
extern ControlsHooks controls_hooks;
