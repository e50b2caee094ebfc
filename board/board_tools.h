// The board's tool state: which tool is chosen, what choosing one changes on
// the board window (settings page, pointers, hint text), the common return
// to the select tool, and storing the annotation editor's text as an
// annotation. Qt-free: every effect on the window goes through
// board_window_hooks, which the board window fills; a null hook means there
// is no such control (tests, or the window is closed) and is skipped.
#pragma once
#include <string>

#include "model/model.h"
#include "platform/canvas.h"

// Pointers a control of the board window can show.
enum BoardPointer {
  kBoardPointerArrow = 0,      // the platform's standard arrow
  kBoardPointerIBeam = 1,      // the text pointer
  kBoardPointerHand = 2,       // the hand
  kBoardPointerColouring = 3,  // colouring_cursor (paint brush)
  kBoardPointerEraser = 4,     // eraser_cursor
};

struct BoardWindowHooks {
  // Turns the tab control 手绘选择夹 to page 1 (elements), 2 (annotation) or 3 (arrow).
  void (*set_board_page)(int page) = nullptr;
  // The settings panel for a board element (type 2); it also selects it.
  void (*show_in_settings_panel)(int type, int index) = nullptr;
  // Information box with a title.
  void (*message)(const std::string& text, const std::string& title) = nullptr;
  // A text control of the window by its form name (名称编辑框, 类别编辑框).
  void (*set_control_text)(const std::string& control, const std::string& text) = nullptr;
  // The pointer of a control by its form name: 前绘画板, 手绘元件彩条框,
  // 手绘注释彩条框 or 手绘箭头彩条框.
  void (*set_pointer)(const std::string& control, int pointer) = nullptr;
  // Replaces the whole content of the hint box 手绘提示超级编辑框.
  void (*set_hint_text)(const std::string& text) = nullptr;
  // The option buttons 手绘_选择, 手绘_导线 and 手绘_删除 (1 checked, 0 not).
  void (*check_tool_buttons)(int select, int wire, int erase) = nullptr;
  // Every button of the component box (board_tool_buttons) unchecked.
  void (*uncheck_box_buttons)() = nullptr;

  // The annotation editor 手绘注释编辑框, a child of 前绘画板 (its left and
  // top are 前绘画板 pixels).
  int (*editor_visible)() = nullptr;
  // Empty text, moved and sized, text colour set, made visible with the focus.
  void (*show_editor)(int left, int top, int width, int height, int colour) = nullptr;
  void (*hide_editor)() = nullptr;
  std::string (*editor_text)() = nullptr;  // GBK, lines joined by CR LF
  void (*set_editor_text)(const std::string& text) = nullptr;
  void (*editor_geometry)(int& left, int& top, int& width, int& height) = nullptr;
  // The caret's pixel position inside the editor.
  Point (*editor_caret_position)() = nullptr;

  // The experiment view's arrow and label drawers (draw_arrow and
  // draw_label_with_subscript); the program points these at them. While null,
  // arrows and labels are not drawn.
  void (*draw_arrow)(Canvas& canvas, int type, int colour, int blade_length, int shaft_width, int x, int y, int dx,
                     int dy) = nullptr;
  size_t (*draw_label)(Canvas& canvas, const std::string& label, int is_ascii, int x, int y, int large_font) = nullptr;
  // The window copies the board's settings into its controls (the settings
  // pages and the menu checks); null while no window shows them.
  void (*settings_changed)() = nullptr;
  // Measures an annotation's box (the controls' measure_annotation_box): the
  // program points it there. While null the editor is not refitted.
  void (*measure_annotation)(const std::string& text, Canvas& canvas, const FontSpec& font, int& width, int& height,
                             int& pad_width, int& line_height) = nullptr;

  // The window's calls into the rest of the program (files, help, the
  // parameter dialog, the main window). The diagram opens through
  // open_simplified_diagram.
  void (*open_file)() = nullptr;              // open_experiment_file(2)
  void (*save_file)() = nullptr;              // save_experiment_file(2)
  void (*save_picture)() = nullptr;           // save_canvas_picture(2)
  void (*open_help)() = nullptr;              // open_help_file
  void (*open_parameter_dialog)() = nullptr;  // modal, for edit_purpose
  void (*focus_experiment_area)() = nullptr;  // 显示画板 of the main window
  void (*raise_main_window)() = nullptr;      // restored when minimised, to the foreground
};

extern BoardWindowHooks board_window_hooks;

// The usage text the hint box shows for a tool (empty for the arrow and
// annotation tools).
std::string board_tool_hint(const std::string& tool);

// Commits an open annotation, then sets page, pointers and hint for the tool.
void show_board_tool(const std::string& tool);
// Back to the select tool, with the buttons to match.
void reset_board_tool_to_select();
// Stores the text of the visible annotation editor as an annotation of the
// board in board_ui.board_annotation_editor_font (nothing for a blank text)
// and hides and empties the editor.
void commit_board_annotation_editor();

// The tool buttons of the board window.
void handle_board_select_button_clicked();  // 手绘_选择
void handle_board_wire_button_clicked();    // 手绘_导线
void handle_board_delete_button_clicked();  // 手绘_删除
void handle_board_wire_label_pressed();     // 手绘导线标签

// Helpers for the other mouse handlers: a null hook is skipped.
void set_board_page(int page);
void show_board_element_in_panel(int index);
