// The parameter dialog: the openers of the settings panel, the dialog's
// layouts per purpose, its focus rules, and the OK handler that validates and
// applies an entry. The dialog is kept as plain state (ParameterDialogState)
// that the form copies into its controls after every handler.
#pragma once
#include <string>
#include <vector>

#include "base/gbk.h"
#include "controls/controls_hooks.h"

enum class InputMode { Text, Integer, Decimal };

// The hint label's caption as the form has it, and again in the layouts that
// offer a choice beside an entry (the meters' internal resistance, the lamp
// presets).
inline constexpr const char* kChooseOrEnterHint = "请选择或输入参数值：";

struct DialogControl {
  int visible = 1;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string caption;
  int checked = 0;
  bool operator==(const DialogControl&) const = default;
};

struct ParameterDialogState {
  std::string caption;
  int height = 158;
  DialogControl hint_label;     // 参数修改提示标签
  DialogControl default_radio;  // 默认参数单选框
  DialogControl list;           // 参数组合框
  DialogControl input_radio;    // 输入参数单选框
  DialogControl edit;           // 参数编辑框 (caption = its text)
  DialogControl ok_button;      // 确定修改按钮
  DialogControl cancel_button;  // 取消修改按钮
  TextArray list_entries;
  int list_index = -1;
  int list_dropped_down = 0;
  InputMode input_mode = InputMode::Decimal;
  std::string focus;  // the form name of the control that has the focus
  int closed = 0;
};

extern ParameterDialogState parameter_dialog;

// The text without its blanks (half-width, tab and full-width).
std::string remove_blanks(const std::string& text);
// Gives a control of the dialog the focus and runs its got-focus rule.
void focus_dialog_control(const std::string& name);

// The purposes that show a fixed list, the lamp presets and the meters'
// internal resistance.
bool is_list_purpose(const std::string& purpose);
bool is_preset_purpose(const std::string& purpose);
bool is_internal_resistance_purpose(const std::string& purpose);

// Openers of the panel's value boxes and their captions.
void open_resistance_dialog();
void open_value_dialog();
void open_state_dialog();
void open_rated_current_dialog();
void open_rated_value_dialog();
void open_kind_dialog();
void open_name_dialog();
// Where the resistance-box window goes: the lower right corner of the
// experiment area's screen rectangle, kept on the screen.
void resistance_box_window_place(int area_right, int area_bottom, int width, int height, int& left, int& top);

// The dialog's life: created for edit_purpose, its focus and click handlers.
void create_parameter_dialog();
void parameter_list_got_focus();
void parameter_edit_got_focus();
// mouse_in_input_radio: the list closed because the user clicked 输入参数单选框.
void parameter_list_closed(bool mouse_in_input_radio);
void default_radio_clicked();
void input_radio_clicked();
void cancel_parameter_dialog();
// The OK button.
void handle_parameter_dialog_ok();
