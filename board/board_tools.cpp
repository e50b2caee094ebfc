/*
 * Applies the chosen board tool to the window and turns the annotation editor's content into a
 * stored annotation. The button handlers write board_ui.board_tool first and then call
 * show_board_tool, which picks page, pointers and hint from its argument. It begins by committing
 * an open editor, so text being typed is kept when the tool changes. The window is reached only
 * through board_window_hooks.
 */
#include "board/board_tools.h"

#include "base/gbk.h"
#include "base/hooks.h"
#include "board/board_globals.h"
#include "board/board_render.h"
#include "board/board_settings.h"

BoardWindowHooks board_window_hooks;
REGISTER_HOOK(board_window_hooks.draw_arrow);
REGISTER_HOOK(board_window_hooks.draw_label);
REGISTER_WINDOW_HOOK(board_window_hooks.settings_changed);
REGISTER_HOOK(board_window_hooks.measure_annotation);
REGISTER_WINDOW_HOOK(board_window_hooks.set_board_page);
REGISTER_HOOK(board_window_hooks.show_in_settings_panel);
REGISTER_HOOK(board_window_hooks.message);
REGISTER_WINDOW_HOOK(board_window_hooks.set_control_text);
REGISTER_WINDOW_HOOK(board_window_hooks.set_pointer);
REGISTER_WINDOW_HOOK(board_window_hooks.set_hint_text);
REGISTER_WINDOW_HOOK(board_window_hooks.check_tool_buttons);
REGISTER_WINDOW_HOOK(board_window_hooks.uncheck_box_buttons);
REGISTER_WINDOW_HOOK(board_window_hooks.editor_visible);
REGISTER_WINDOW_HOOK(board_window_hooks.show_editor);
REGISTER_WINDOW_HOOK(board_window_hooks.hide_editor);
REGISTER_WINDOW_HOOK(board_window_hooks.editor_text);
REGISTER_WINDOW_HOOK(board_window_hooks.set_editor_text);
REGISTER_WINDOW_HOOK(board_window_hooks.editor_geometry);
REGISTER_WINDOW_HOOK(board_window_hooks.editor_caret_position);
REGISTER_HOOK(board_window_hooks.open_file);
REGISTER_HOOK(board_window_hooks.save_file);
REGISTER_HOOK(board_window_hooks.save_picture);
REGISTER_HOOK(board_window_hooks.open_help);
REGISTER_HOOK(board_window_hooks.open_parameter_dialog);
REGISTER_HOOK(board_window_hooks.focus_experiment_area);
REGISTER_HOOK(board_window_hooks.raise_main_window);

namespace {

constexpr const char* kSelectHint =
    "选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。右击绘图区可快速切换到选择工具。";
constexpr const char* kWireHint1 =
    "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点视为跨过，右击鼠标结束画线。";
constexpr const char* kWireHint2 =
    "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   导线颜色：画线前点击右下角彩条可预设导线颜色。";
constexpr const char* kDeleteHint1 =
    "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。";
constexpr const char* kDeleteHint2 = "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。";
constexpr const char* kPlaceHint1 =
    "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、旋转元件。";
constexpr const char* kPlaceHint2 = "停止放置：右击绘图区可停止放置，并切换到选择工具。";

void set_pointer(const char* control, int pointer) { call_hook(board_window_hooks.set_pointer, control, pointer); }

void check_tool_buttons(int select, int wire, int erase) {
  call_hook(board_window_hooks.check_tool_buttons, select, wire, erase);
}

void uncheck_box_buttons() { call_hook(board_window_hooks.uncheck_box_buttons); }

// A text that holds nothing but half-width and full-width blanks stores no annotation.
bool is_blank_text(const std::string& text) {
  // Just these two characters are removed, so a text of line breaks alone still counts as content
  // and gets stored.
  std::string rest = gbk_replace_all(text, " ", "");
  rest = gbk_replace_all(rest, "　", "");
  return rest.empty();
}

}  // namespace

void set_board_page(int page) { call_hook(board_window_hooks.set_board_page, page); }

void show_board_element_in_panel(int index) { call_hook(board_window_hooks.show_in_settings_panel, 2, index); }

std::string board_tool_hint(const std::string& tool) {
  // Whatever matches no name here falls through to the placing hint. A component such as 电阻 needs
  // no entry, but a new tool that places nothing does.
  if (tool == "箭头" || tool == "注释") return "";
  if (tool.empty()) return kSelectHint;
  if (tool == "导线") return std::string(kWireHint1) + "\r\n" + kWireHint2;
  if (tool == "删除元件及导线") return std::string(kDeleteHint1) + "\r\n" + kDeleteHint2;
  return std::string(kPlaceHint1) + "\r\n" + kPlaceHint2;
}

// Does not store the tool; callers do. The button handlers pass board_ui.board_tool itself by
// reference, so nothing called here may change that field before the last comparison.
void show_board_tool(const std::string& tool) {
  commit_board_annotation_editor();
  // The defaults are the result for a component: 电阻 gets page 1, the arrow on the canvas and the
  // colouring pointer on the element bar. Branches override only what differs.
  int page = 1;
  int canvas_pointer = kBoardPointerArrow;
  const char* bar = "手绘元件彩条框";
  int bar_pointer = kBoardPointerColouring;
  if (tool == "箭头") {
    page = 3;
    bar = "手绘箭头彩条框";
    bar_pointer = kBoardPointerArrow;
  } else if (tool == "注释") {
    page = 2;
    canvas_pointer = kBoardPointerIBeam;
    bar = "手绘注释彩条框";
    bar_pointer = kBoardPointerArrow;
  } else if (tool.empty()) {
    canvas_pointer = kBoardPointerHand;
  } else if (tool == "导线") {
    bar_pointer = kBoardPointerArrow;
  } else if (tool == "删除元件及导线") {
    canvas_pointer = kBoardPointerEraser;
  }
  board_ui.board_annotation_input = tool == "注释" ? 1 : 0;
  set_board_page(page);
  set_pointer("前绘画板", canvas_pointer);
  set_pointer(bar, bar_pointer);
  call_hook(board_window_hooks.set_hint_text, board_tool_hint(tool));
  if (tool == "箭头") draw_board_arrow_preview();
}

void reset_board_tool_to_select() {
  board_ui.board_tool.clear();
  check_tool_buttons(1, 0, 0);
  // show_board_tool commits again, but by then the editor is hidden and that second call returns
  // at once.
  commit_board_annotation_editor();
  show_board_tool("");
  uncheck_box_buttons();
}

void commit_board_annotation_editor() {
  const BoardWindowHooks& h = board_window_hooks;
  if (!call_hook(h.editor_visible)) return;
  // Text and geometry are read after hiding, so those hooks must still answer for a hidden editor.
  call_hook(h.hide_editor);
  std::string text = call_hook(h.editor_text);
  if (!is_blank_text(text)) {
    int left = 0, top = 0, width = 0, height = 0;
    call_hook(h.editor_geometry, left, top, width, height);
    const Point caret = board_ui.board_annotation_caret;
    Annotation& draft = board_ui.board_annotation_draft;
    // Canvas pixels become an offset from the grid origin. With the editor 110 right of it, 80
    // wide and 38 high, caret.x 2 and pad width 12, x is 112, width 80 - 12 + 2 = 70 and height
    // 30.
    draft.x = left - board_ui.board_grid_left + caret.x;
    draft.y = top - board_ui.board_grid_top + caret.y;
    draft.width = width - board_ui.board_annotation_pad_width + caret.x;
    draft.height = height - 8;
    draft.text = text;
    draft.font = board_ui.board_annotation_editor_font;
    draft.pad_width = board_ui.board_annotation_pad_width;
    draft.line_height = board_ui.board_annotation_line_height;
    draft.colour = board_ui.board_drawing_colour;
    // The list gets a copy; the draft keeps these values afterwards.
    board.board_annotations.push_back(draft);
    redraw_hand_drawing_board();
  }
  // Reached for blank text too, so blanks do not stay in the editor.
  call_hook(h.set_editor_text, "");
}

void handle_board_select_button_clicked() {
  board_ui.board_tool.clear();
  show_board_tool(board_ui.board_tool);
}

void handle_board_wire_button_clicked() {
  board_ui.board_tool = "导线";
  show_board_tool(board_ui.board_tool);
}

void handle_board_delete_button_clicked() {
  board_ui.board_tool = "删除元件及导线";
  show_board_tool(board_ui.board_tool);
}

// Unlike the three button handlers, this sets the check marks itself, because the press lands on a
// label and not on the option button.
void handle_board_wire_label_pressed() {
  board_ui.board_tool = "导线";
  show_board_tool(board_ui.board_tool);
  check_tool_buttons(0, 1, 0);
  uncheck_box_buttons();
}
