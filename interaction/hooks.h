// The calls the experiment area's mouse handlers make into the settings
// panel, the palette, the windows and the sound. The controls and window code
// fill these pointers; a null pointer means the part is not there (tests, or a
// build without the GUI), and the handler goes on without it.
#pragma once
#include <string>

#include "model/model.h"

struct InteractionHooks {
  // Settings panel (both twins, small and large, are the hook's business).
  void (*show_in_settings_panel)(int type, int index) = nullptr;
  void (*set_settings_page)(int page) = nullptr;  // 0 component, 1 annotation, 2 arrow
  // A panel control addressed by its form name ("类别编辑框小" ...).
  void (*set_control_text)(const std::string& control, const std::string& text) = nullptr;
  void (*set_control_enabled)(const std::string& control, int enabled) = nullptr;
  void (*set_control_text_colour)(const std::string& control, int colour) = nullptr;
  void (*clear_control_picture)(const std::string& control) = nullptr;

  // Palette and pointers.
  void (*check_select_tool_buttons)() = nullptr;  // 实物_选择 on, the others and the palette off
  int (*select_tool_checked)() = nullptr;         // the radio button 实物_选择
  void (*set_select_cursors)() = nullptr;         // hand on the area, colouring cursor on the bars
  void (*select_power_supply_tool)() = nullptr;

  // Files and dialogs.
  void (*clear_experiment)() = nullptr;
  // ParameterDialog, modal, for edit_purpose; returns when it closed. The
  // settings panel and the board open it through this hook too.
  void (*open_parameter_dialog)() = nullptr;
  void (*message)(const std::string& text, const std::string& title) = nullptr;

  // Instrument windows, by form name ("ResistanceBoxWindow", "MeterCloseUpWindow1",
  // "MeterCloseUpWindow2", "MultimeterWindow").
  void (*open_window)(const std::string& form) = nullptr;   // load modeless
  void (*close_window)(const std::string& form) = nullptr;  // destroy
  void (*raise_window)(const std::string& form) = nullptr;  // to the front with the focus
  void (*set_window_caption)(const std::string& form, const std::string& caption) = nullptr;
  void (*move_window)(const std::string& form, int left, int top) = nullptr;  // top < 0: keep
  void (*window_size)(const std::string& form, int& width, int& height) = nullptr;
  // Screen rectangle of the experiment area and the main window's top.
  void (*experiment_area_screen_rect)(int& left, int& top, int& right, int& bottom) = nullptr;
  int (*main_window_top)() = nullptr;
  void (*bring_board_to_front)() = nullptr;

  // The bell sound, looping.
  void (*play_bell_loop)() = nullptr;
  void (*stop_bell)() = nullptr;

  // The annotation editor 实物注释编辑框 placed on the experiment area.
  int (*editor_visible)() = nullptr;
  void (*show_editor)(int left, int top, int width, int height, int colour) = nullptr;  // empty, focused
  void (*hide_editor)() = nullptr;
  void (*resize_editor)(int width, int height) = nullptr;
  std::string (*editor_text)() = nullptr;
  void (*set_editor_text)(const std::string& text) = nullptr;
  void (*editor_geometry)(int& left, int& top, int& width, int& height) = nullptr;
  FontSpec (*editor_font)() = nullptr;
  Point (*editor_caret_position)() = nullptr;
  // The fitting rule of the annotation font controls: box of a text.
  void (*measure_annotation_box)(const std::string& text, int& width, int& height) = nullptr;
};

extern InteractionHooks interaction_hooks;
