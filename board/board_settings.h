// The hand-drawing board's own preferences (how elements are drawn, the
// arrow settings), its colour bars, grid switch, arrow spinners and the font
// controls of its annotation editor. Qt-free: the board window shows the
// state kept here and calls these on its controls' events.
#pragma once
#include <string>
#include <vector>

#include "base/numbers.h"
#include "board/board_globals.h"
#include "model/arrow_sizes.h"
#include "model/font_controls.h"
#include "model/model.h"

class Canvas;

// Stored preference keys of the board.
inline constexpr const char* kBoardNamesInCirclesKey = "XSDBDJ";
inline constexpr const char* kBoardShowPolesKey = "XSZFJ";
inline constexpr const char* kBoardShowNamesKey = "XSSHM";
inline constexpr const char* kBoardShowSliderMarkKey = "XSPBS";
inline constexpr const char* kBoardArrowTypeKey = "SHJLX";
inline constexpr const char* kBoardArrowBladeKey = "SHJRC";
inline constexpr const char* kBoardArrowShaftKey = "SHJBC";

enum class BoardPreferenceRule {
  Switch,  // stores "Z" for on and the empty text for off; any text but the empty one reads as on
  Number,  // a number text, cut toward zero on reading
};

struct BoardPreferenceKeyRow {
  const char* key;
  std::string default_value;
  BoardPreferenceRule rule;
  int BoardUi::*target;
};

// The board's keys in the order they are read. The main window keeps its own
// keys (controls/main_preferences.h) in the same store.
const std::vector<BoardPreferenceKeyRow>& board_preference_keys();

// The four switches of 手绘习惯设置 in menu order: the submenu, the item that
// turns the switch on and the one that turns it off, the flag and its
// setter. Read by the menu (qt_board_form.cpp) and its check marks
// (qt_board_tools.cpp).
struct BoardSwitchMenu {
  const char* title;
  const char* on_item;
  const char* off_item;
  int BoardUi::*flag;
  void (*set)(int on);
};
const std::vector<BoardSwitchMenu>& board_switch_menus();

// What the settings controls show. The window copies these into its
// controls whenever board_window_hooks.settings_changed runs (and the menu checks of
// 手绘习惯设置 from the board_ui flags, 手绘问对框's picture from
// board_grid_visible, the colour of 手绘导线标签 and of 手绘注释编辑框's text
// from board_drawing_colour, the editor's font from
// board_ui.board_annotation_editor_font).
struct BoardSettingsControls {
  std::string blade_text = int_to_text(kArrowDefaultBlade);  // 手绘箭刃编辑框
  std::string shaft_text = int_to_text(kArrowDefaultShaft);  // 手绘箭柄编辑框
  std::string face_caption = kDefaultFontFace;                // 手绘字体名标签
  std::string size_caption = int_to_text(kDefaultFontSize);  // 手绘字体大小标签
  std::string bold_caption = kFontFlagOffCaption;       // 粗体标签
  std::string italic_caption = kFontFlagOffCaption;     // 倾斜标签
  std::string underline_caption = kFontFlagOffCaption;  // 下划线标签
  // 手绘字体名列表框 (0) and 手绘字体大小列表框 (1).
  int list_visible[2] = {0, 0};
  Point list_position[2];
};
extern BoardSettingsControls board_settings_controls;

// The preview canvas 手绘箭头画板.
extern Canvas* board_arrow_preview_canvas;
struct BoardEditorAccess {
  void (*resize)(int width, int height) = nullptr;
  // Gives the editor the focus, puts the caret at the start of the text,
  // returns its pixel position there, then puts the caret at the end.
  Point (*caret_at_start)() = nullptr;
};
extern BoardEditorAccess board_editor_access;

// ---- preferences and the 手绘习惯设置 menu ----------------------------------

// Reads the seven board keys (window creation). The arrow settings are
// brought into the spinners' ranges (arrow_settings_in_range), the store
// left as it is.
void read_board_preferences();
// The menu items: each sets its flag, stores its key and redraws.
void set_board_names_in_circles(int on);
void set_board_show_poles(int on);
void set_board_show_names(int on);
void set_board_show_slider_mark(int on);
// 一键恢复默认值: the four drawing switches back to their defaults (arrows untouched).
void restore_board_default_settings();

// ---- colour bars and grid switch -----------------------------------------------

void pick_board_colour(int x, int y);
// The hint over 手绘元件彩条框 for the current tool, and writing it.
std::string board_colour_bar_hint();
void show_board_colour_bar_hint();
// Mouse over 手绘问对框.
void show_board_grid_switch_hint();
// Double click on 手绘问对框.
void toggle_board_grid();

// ---- arrows -------------------------------------------------------------------

void draw_board_arrow_preview();
// step is +1 or -1; the texts are those of 手绘箭刃编辑框 and 手绘箭柄编辑框.
void step_board_arrow_type(int step);
void step_board_arrow_blade(int step, const std::string& blade_text, const std::string& shaft_text);
void step_board_arrow_shaft(int step, const std::string& shaft_text);

// ---- font controls of the annotation editor ------------------------------------

// The items of 手绘字体大小列表框.
const std::vector<std::string>& board_font_sizes();
void apply_board_font_name(const std::string& face);
void apply_board_font_size(const std::string& size_text);
// caption: the caption of the value label before the press ("是" or "否").
void toggle_board_bold(const std::string& caption);
void toggle_board_italic(const std::string& caption);
void toggle_board_underline(const std::string& caption);
// The editor's text changed: re-measured (width and height) and resized.
void board_editor_text_changed();
// A right press on the editor ends the text input and stores the text.
void handle_board_editor_right_press();
// list 0 = font names, 1 = sizes; the drop-down label's left and top.
void toggle_board_font_list(int list, int label_left, int label_top);
void hide_board_font_list(int list);
