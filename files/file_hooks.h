// The calls of the file commands that need the windows. The main window and
// the board point them at their handlers; each may stay null (as in tests),
// and a null hook is skipped.
#pragma once
#include <string>

// solve_circuit: solves the experiment and redraws the area with the results.
extern void (*solve_circuit_hook)();
// reset_tool_to_select: the experiment area returns to the select tool.
extern void (*reset_tool_to_select_hook)();
// select_power_supply_tool: the palette selects the power-supply tool.
extern void (*select_power_supply_tool_hook)();
// clear_hand_drawing_board: empties the board's lists and counters and redraws it.
extern void (*clear_hand_drawing_board_hook)();
extern void (*reset_board_tool_to_select_hook)();
extern void (*redraw_hand_drawing_board_hook)();
// Loads BoardWindow as a non-modal window beside the main window.
extern void (*open_board_window_hook)();

// The window side of clear_experiment. Before the model is emptied: stop the
// bell, close the open instrument windows, clear the settings panel's pictures
// and captions. After: turn the panel to its first page, empty its edit boxes,
// hide the annotation editor, restore the palette label, focus the area,
// refresh the palette and redraw the area.
extern void (*before_clear_experiment_hook)();
extern void (*after_clear_experiment_hook)();

// The canvas a picture is saved from: 1 the experiment area 显示画板, 2 the
// board's 前绘画板, 3 the diagram's 电路图画板; null when its window is not open.
class Canvas;
extern const Canvas* (*picture_canvas_hook)(int type);
// A Yes/No message box with the question icon; 1 for Yes.
extern int (*yes_no_question_hook)(const std::string& text, const std::string& title);
// Opens a file (GBK path) with the desktop's program for it; 0 when the
// desktop has no way to open it.
extern int (*shell_open_hook)(const std::string& path);

// The main toolbar's other targets. commit_annotation_editor stores the
// annotation being typed (the editor's flag is cleared before the call).
extern void (*commit_annotation_editor_hook)();
// Opens DiagramWindow, whose creation builds and draws the diagram.
extern void (*open_diagram_window_hook)();
// Restores DiagramWindow when minimised and brings it to the front.
extern void (*raise_diagram_window_hook)();
// build_simplified_diagram (source); its result is not needed here.
extern void (*build_simplified_diagram_hook)(int source);
extern void (*open_help_file_hook)();
// Ends the program at once.
extern void (*end_program_hook)();

// The common file dialog. kind 1 opens, 2 saves. 1 with the chosen path (GBK)
// when the user ends it with OK, else 0.
struct FileDialogRequest {
  int kind = 1;
  std::string title;
  std::string initial_name;
  std::string default_extension;
  std::string filter;  // description|pattern pairs, joined by "|"
};
extern int (*file_dialog_hook)(const FileDialogRequest& request, std::string& path);
