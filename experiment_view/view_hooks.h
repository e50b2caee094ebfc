// The experiment view's calls into the settings panel, the main window's
// editors and the close-up windows, filled by their owners; null means "not
// there" and is skipped.
#pragma once
#include <string>

#include "platform/picture.h"

struct ExperimentViewHooks {
  // Loads an instrument window's built-in picture by name; null gives empty
  // pictures.
  Picture (*instrument_picture_loader)(const char* name) = nullptr;
  void (*lamp_state_text)(const std::string& gbk_text) = nullptr;  // 触点位编辑框小 / 大
  void (*annotation_editor_repaint)() = nullptr;                   // 实物注释编辑框, when visible
  // The text of 电阻值编辑框小, and writing a value text in black into both
  // 电阻值编辑框小 and 电阻值编辑框大 (the resistance-box window uses them).
  std::string (*resistance_edit_text)() = nullptr;
  void (*resistance_edit_write)(const std::string& gbk_text) = nullptr;
  // Window geometry of the close-ups: move window n, and set its canvas and
  // window heights.
  void (*meter_window_move)(int n, int left, int top) = nullptr;
  void (*meter_window_resize)(int n, int canvas_height, int window_height) = nullptr;
};
extern ExperimentViewHooks experiment_view_hooks;
