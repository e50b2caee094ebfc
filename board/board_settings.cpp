// Preferences, colour bars, grid switch, arrow spinners and font controls of
// the hand-drawing board.
#include "board/board_settings.h"

#include "base/hooks.h"
#include "base/numbers.h"
#include "board/board_globals.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "model/arrow_sizes.h"
#include "model/font_controls.h"
#include "model/tool_hints.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "platform/preferences.h"

// Holds the captions, box texts and list states for the window to show. The functions below write
// it together with board_ui, so that both give the same values.
BoardSettingsControls board_settings_controls;
// While this is null, draw_board_arrow_preview does nothing, so the settings can be changed
// without a preview.
Canvas* board_arrow_preview_canvas = nullptr;
BoardEditorAccess board_editor_access;
REGISTER_WINDOW_HOOK(board_editor_access.resize);
REGISTER_WINDOW_HOOK(board_editor_access.caret_at_start);

namespace {

// Callers finish their writes to board_ui and board_settings_controls before this call, so that
// the window finds the new values.
void settings_changed() { call_hook(board_window_hooks.settings_changed); }

void write_hint(const std::string& text) { call_hook(board_window_hooks.set_hint_text, text); }

// The text a switch stores: "Z" for on, the empty text for off.
std::string switch_text(int on) { return on ? kPreferenceOnText : ""; }

// Shared by the four switches: sets the field, stores it, tells the window and redraws the board,
// in that order, so the redraw already uses the new value.
void set_switch(int& flag, const char* key, int on) {
  // Any value but 0 becomes 1, so 5 is kept as 1 and stored as "Z".
  flag = on ? 1 : 0;
  write_preference(key, switch_text(flag));
  settings_changed();
  redraw_hand_drawing_board();
}

void show_shaft_limit(int limit) { write_hint(arrow_shaft_limit_hint(limit)); }

std::string editor_text() { return call_hook(board_window_hooks.editor_text); }

bool editor_visible() { return call_hook(board_window_hooks.editor_visible) != 0; }

// Measures the editor's text in its font on the front canvas; false when
// there is nothing to measure on.
bool measure_editor(int& width, int& height, int& pad_width, int& line_height) {
  if (!board_surfaces.front) return false;
  call_hook(board_window_hooks.measure_annotation, editor_text(), *board_surfaces.front,
            board_ui.board_annotation_editor_font, width, height, pad_width, line_height);
  return true;
}

// After a change of the editor's font: new size, pad and line height, and a
// shown editor is fitted with its caret read again.
void refit_after_font_change() {
  BoardUi& ui = board_ui;
  // The size is measured and stored even while the editor is hidden; the visibility test comes
  // second and guards only the resize and the caret.
  if (measure_editor(ui.board_annotation_editor_width, ui.board_annotation_editor_height, ui.board_annotation_pad_width,
                     ui.board_annotation_line_height) &&
      editor_visible()) {
    // Resizing comes first, so the caret is read with the editor at its new size.
    call_hook(board_editor_access.resize, ui.board_annotation_editor_width, ui.board_annotation_editor_height);
    ui.board_annotation_caret = call_hook_or(ui.board_annotation_caret, board_editor_access.caret_at_start);
  }
}

void toggle_font_flag(std::string& caption_label, int& flag, const std::string& caption) {
  // The flag belongs to the editor's font, which the refit measures with, so it has to be set
  // first.
  flag = pressed_font_flag(caption, caption_label);
  refit_after_font_change();
  settings_changed();
}

}  // namespace

// ---- preferences and the menu -------------------------------------------------------

const std::vector<BoardPreferenceKeyRow>& board_preference_keys() {
  using R = BoardPreferenceRule;
  // The four switches of 手绘习惯设置, then the arrow settings.
  static const std::vector<BoardPreferenceKeyRow> rows = {
      {kBoardNamesInCirclesKey, switch_text(kBoardNamesInCirclesDefault), R::Switch,
       &BoardUi::board_names_in_circles},
      {kBoardShowPolesKey, switch_text(kBoardShowPolesDefault), R::Switch, &BoardUi::board_show_poles},
      {kBoardShowNamesKey, switch_text(kBoardShowNamesDefault), R::Switch, &BoardUi::board_show_names},
      {kBoardShowSliderMarkKey, switch_text(kBoardShowSliderMarkDefault), R::Switch,
       &BoardUi::board_show_slider_mark},
      {kBoardArrowTypeKey, int_to_text(kArrowDefaultType), R::Number, &BoardUi::board_arrow_type},
      {kBoardArrowBladeKey, int_to_text(kArrowDefaultBlade), R::Number, &BoardUi::board_arrow_blade_length},
      {kBoardArrowShaftKey, int_to_text(kArrowDefaultShaft), R::Number, &BoardUi::board_arrow_shaft_width},
  };
  // The table is built at the first call and lives on, so the reference stays valid. A row joins
  // key, default text, rule and BoardUi field; a new row is then read by read_board_preferences,
  // and restored by restore_board_default_settings if it is a switch.
  return rows;
}

const std::vector<BoardSwitchMenu>& board_switch_menus() {
  // Each row gives the menu title, the caption for on, the caption for off, the field that tells
  // the present state and the function that changes it.
  static const std::vector<BoardSwitchMenu> menus = {
      {"电表电动机画法", "元件名写在圆圈内", "元件名写在圆圈外", &BoardUi::board_names_in_circles,
       set_board_names_in_circles},
      {"电表正负极显隐", "显示正负极", "隐藏正负极", &BoardUi::board_show_poles, set_board_show_poles},
      {"元件名标签显隐", "显示元件名", "隐藏元件名", &BoardUi::board_show_names, set_board_show_names},
      {"动触头标识显隐", "显示标识P", "隐藏标识P", &BoardUi::board_show_slider_mark, set_board_show_slider_mark},
  };
  return menus;
}

// Loads the rows into board_ui through their member pointers, then brings the three arrow values
// into range together. It neither writes to the store nor redraws the board.
void read_board_preferences() {
  BoardUi& ui = board_ui;
  for (const BoardPreferenceKeyRow& row : board_preference_keys()) {
    const std::string text = read_preference(row.key, row.default_value);
    // For a switch only empty or not empty counts: "Z" and any other text give 1. Numbers lose
    // their fraction, so "4.7" becomes 4.
    ui.*row.target = row.rule == BoardPreferenceRule::Switch ? (text.empty() ? 0 : 1)
                                                             : cut_toward_zero(text_to_number(text));
  }
  // The boxes, the type spinner and every arrow drawn show what is used; the
  // store keeps what it holds until a spinner stores anew.
  const ArrowSettings arrows =
      arrow_settings_in_range(ui.board_arrow_type, ui.board_arrow_blade_length, ui.board_arrow_shaft_width);
  ui.board_arrow_type = arrows.type;
  ui.board_arrow_blade_length = arrows.blade_length;
  ui.board_arrow_shaft_width = arrows.shaft_width;
  board_settings_controls.blade_text = int_to_text(ui.board_arrow_blade_length);
  board_settings_controls.shaft_text = int_to_text(ui.board_arrow_shaft_width);
  settings_changed();
}

// In each of these four the field and the key must be the pair listed in board_preference_keys;
// otherwise the next start would load the stored value into another switch.
void set_board_names_in_circles(int on) { set_switch(board_ui.board_names_in_circles, kBoardNamesInCirclesKey, on); }
void set_board_show_poles(int on) { set_switch(board_ui.board_show_poles, kBoardShowPolesKey, on); }
void set_board_show_names(int on) { set_switch(board_ui.board_show_names, kBoardShowNamesKey, on); }
void set_board_show_slider_mark(int on) { set_switch(board_ui.board_show_slider_mark, kBoardShowSliderMarkKey, on); }

// Sets and stores the defaults of all switches, then tells the window and redraws once, rather
// than once per switch as set_switch would.
void restore_board_default_settings() {
  BoardUi& ui = board_ui;
  for (const BoardPreferenceKeyRow& row : board_preference_keys()) {
    // The number rows are passed over, so the arrow's type, blade and shaft keep their values.
    if (row.rule != BoardPreferenceRule::Switch) continue;
    ui.*row.target = row.default_value.empty() ? 0 : 1;
    write_preference(row.key, row.default_value);
  }
  settings_changed();
  redraw_hand_drawing_board();
}

// ---- colour bars and grid switch --------------------------------------------------

void pick_board_colour(int x, int y) {
  BoardUi& ui = board_ui;
  // All three bars show the same picture at the same size.
  ui.board_drawing_colour = pictures.colour_bar_bitmap.pixel(x, y);
  const std::string& tool = ui.board_tool;
  // These three tools draw with the picked colour themselves and stay selected. With any other
  // tool the click turns the pointer into the colouring brush and releases the buttons. tool is a
  // reference to board_tool, so it reads 染色 after the assignment below.
  if (tool != "导线" && tool != "注释" && tool != "箭头") {
    ui.board_tool = "染色";
    const BoardWindowHooks& window = board_window_hooks;
    call_hook(window.set_pointer, "前绘画板", kBoardPointerColouring);
    call_hook(window.check_tool_buttons, 0, 0, 0);
    call_hook(window.uncheck_box_buttons);
  }
  settings_changed();
  // The preview arrow is drawn in board_drawing_colour, so it has to follow every pick.
  draw_board_arrow_preview();
}

std::string board_colour_bar_hint() {
  // A null result means that the current tool has no hint of its own; the text about the brush is
  // given then.
  if (const char* hint = colour_bar_tool_hint(board_ui.board_tool)) return hint;
  return "颜料刷子用法： 导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、"
         "箭头可更改其颜色。\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。";
}

void show_board_colour_bar_hint() { write_hint(board_colour_bar_hint()); }

void show_board_grid_switch_hint() {
  write_hint(
      "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
}

void toggle_board_grid() {
  // Anything other than 1 counts as hidden and becomes 1. Unlike the four switches, this function
  // does not write the state to the preferences.
  board_ui.board_grid_visible = board_ui.board_grid_visible == 1 ? 0 : 1;
  settings_changed();
  redraw_hand_drawing_board();
}

// ---- arrows -------------------------------------------------------------------------

void draw_board_arrow_preview() {
  Canvas* canvas = board_arrow_preview_canvas;
  if (!canvas) return;
  canvas->clear();
  const BoardUi& ui = board_ui;
  // The vertical offset is 0, so the sample arrow lies flat, with the type, colour and sizes that
  // the next arrow will get.
  call_hook(board_window_hooks.draw_arrow, *canvas, ui.board_arrow_type, ui.board_drawing_colour,
            ui.board_arrow_blade_length, ui.board_arrow_shaft_width, kArrowPreviewX, kArrowPreviewY,
            kArrowPreviewReach, 0);
}

// The board itself is not redrawn by the arrow spinners: stored arrows carry their own type and
// sizes, and the settings apply to arrows drawn later.
void step_board_arrow_type(int step) {
  BoardUi& ui = board_ui;
  const int type = stepped_arrow_type(ui.board_arrow_type, step);
  ui.board_arrow_type = type;
  write_preference(kBoardArrowTypeKey, int_to_text(type));
  draw_board_arrow_preview();
  settings_changed();
}

void step_board_arrow_blade(int step, const std::string& blade_text, const std::string& shaft_text) {
  BoardUi& ui = board_ui;
  BoardSettingsControls& c = board_settings_controls;
  // The step starts from the texts in the boxes, not from board_ui, so a number typed in by hand
  // counts.
  const ArrowBladeStep s = arrow_blade_step(text_to_number(blade_text), text_to_number(shaft_text), step);
  ui.board_arrow_blade_length = s.blade;
  c.blade_text = int_to_text(s.blade);
  write_preference(kBoardArrowBladeKey, c.blade_text);
  // A shorter blade may no longer allow the present shaft. The shaft then becomes exactly the
  // limit, in board_ui, in its box and in the store.
  if (s.lowers_shaft) {
    ui.board_arrow_shaft_width = s.shaft_limit;
    c.shaft_text = int_to_text(s.shaft_limit);
    // Stored as well: otherwise the next start would give back a shaft wider
    // than the stored blade allows.
    write_preference(kBoardArrowShaftKey, c.shaft_text);
  }
  draw_board_arrow_preview();
  show_shaft_limit(s.shaft_limit);
  settings_changed();
}

void step_board_arrow_shaft(int step, const std::string& shaft_text) {
  BoardUi& ui = board_ui;
  BoardSettingsControls& c = board_settings_controls;
  // The limit comes from the blade length in use, while the shaft itself is read from its box.
  const int limit = arrow_shaft_limit(ui.board_arrow_blade_length);
  int shaft = stepped_arrow_shaft(text_to_number(shaft_text), step, limit);
  // A blade stored shorter than the spinner allows leaves no room; a shaft
  // is never thinner than one pixel.
  if (shaft < 1) shaft = 1;
  ui.board_arrow_shaft_width = shaft;
  c.shaft_text = int_to_text(shaft);
  write_preference(kBoardArrowShaftKey, c.shaft_text);
  draw_board_arrow_preview();
  // The hint shows the limit as computed, even where the shaft was raised to 1 above.
  show_shaft_limit(limit);
  settings_changed();
}

// ---- font controls ---------------------------------------------------------------------

const std::vector<std::string>& board_font_sizes() {
  static const std::vector<std::string> sizes = {"8", "9", "10", "11"};
  return sizes;
}

void apply_board_font_name(const std::string& face) {
  // The name must be in the font before the refit, which measures the text with it. List 0 is the
  // one for the face, list 1 the one for the size.
  board_ui.board_annotation_editor_font.name = face;
  board_settings_controls.face_caption = face;
  board_settings_controls.list_visible[0] = 0;
  refit_after_font_change();
  settings_changed();
}

void apply_board_font_size(const std::string& size_text) {
  const int size = cut_toward_zero(text_to_number(size_text));
  // The list closes whatever was chosen. A text that gives 0 or less leaves font and caption as
  // they were.
  board_settings_controls.list_visible[1] = 0;
  // Only the list's own items come here; anything that is no size is ignored.
  if (size > 0) {
    board_ui.board_annotation_editor_font.size = size;
    board_settings_controls.size_caption = int_to_text(size);
    refit_after_font_change();
  }
  settings_changed();
}

void toggle_board_bold(const std::string& caption) {
  toggle_font_flag(board_settings_controls.bold_caption, board_ui.board_annotation_editor_font.bold, caption);
}

void toggle_board_italic(const std::string& caption) {
  toggle_font_flag(board_settings_controls.italic_caption, board_ui.board_annotation_editor_font.italic, caption);
}

void toggle_board_underline(const std::string& caption) {
  toggle_font_flag(board_settings_controls.underline_caption, board_ui.board_annotation_editor_font.underline, caption);
}

// Fits the editor to its text after each change. Without a canvas to measure on it returns before
// the resize.
void board_editor_text_changed() {
  // Pad width and line height go into locals and are dropped, so the stored ones stay as they are;
  // only the editor's width and height are updated.
  int pad_width = 0, line_height = 0;
  BoardUi& ui = board_ui;
  if (!measure_editor(ui.board_annotation_editor_width, ui.board_annotation_editor_height, pad_width, line_height))
    return;
  call_hook(board_editor_access.resize, ui.board_annotation_editor_width, ui.board_annotation_editor_height);
}

void handle_board_editor_right_press() {
  // The input flag is cleared first, so the commit already runs with the input ended.
  board_ui.board_annotation_input = 0;
  commit_board_annotation_editor();
}

void toggle_board_font_list(int list, int label_left, int label_top) {
  // list is used as an index below, so other values are turned away before anything is read or
  // written.
  if (list < 0 || list > 1) return;
  BoardSettingsControls& c = board_settings_controls;
  if (c.list_visible[list]) {
    c.list_visible[list] = 0;
  } else {
    // The position is worked out anew at each opening from where the label is now; closing leaves
    // it alone. The other list is not touched.
    c.list_position[list] = font_list_position(label_left, label_top);
    c.list_visible[list] = 1;
  }
  settings_changed();
}

// Sets the list to hidden rather than switching it over, so calling it for a list that is already
// closed does not open it.
void hide_board_font_list(int list) {
  if (list < 0 || list > 1) return;
  board_settings_controls.list_visible[list] = 0;
  settings_changed();
}
