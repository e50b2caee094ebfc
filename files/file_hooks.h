// The calls of the file commands that need the windows. The main window and
// the board point them at their handlers; each may stay null (as in tests),
// and a null hook is skipped.
#pragma once
#include <string>

class Canvas;

// The common file dialog. kind 1 opens, 2 saves. 1 with the chosen path (GBK)
// when the user ends it with OK, else 0.
struct FileDialogRequest {
  int kind = 1;
  std::string title;
  std::string initial_name;
  std::string default_extension;
  std::string filter;  // description|pattern pairs, joined by "|"
};

struct FileHooks {
  // solve_circuit: solves the experiment and redraws the area with the results.
  void (*solve_circuit)() = nullptr;
  // reset_tool_to_select: the experiment area returns to the select tool.
  void (*reset_tool_to_select)() = nullptr;
  // select_power_supply_tool: the palette selects the power-supply tool.
  void (*select_power_supply_tool)() = nullptr;
  // clear_hand_drawing_board: empties the board's lists and counters and redraws it.
  void (*clear_hand_drawing_board)() = nullptr;
  void (*reset_board_tool_to_select)() = nullptr;
  void (*redraw_hand_drawing_board)() = nullptr;
  // Loads BoardWindow as a non-modal window beside the main window.
  void (*open_board_window)() = nullptr;
  // The window side of clear_experiment. Before the model is emptied: stop the
  // bell, close the open instrument windows, clear the settings panel's pictures
  // and captions. After: turn the panel to its first page, empty its edit boxes,
  // hide the annotation editor, restore the palette label, focus the area,
  // refresh the palette and redraw the area.
  void (*before_clear_experiment)() = nullptr;
  void (*after_clear_experiment)() = nullptr;
  // The canvas a picture is saved from: 1 the experiment area 显示画板, 2 the
  // board's 前绘画板, 3 the diagram's 电路图画板; null when its window is not open.
  const Canvas* (*picture_canvas)(int type) = nullptr;
  // A Yes/No message box with the question icon; 1 for Yes.
  int (*yes_no_question)(const std::string& text, const std::string& title) = nullptr;
  // Opens a file (GBK path) with the desktop's program for it and returns at
  // once. When the desktop cannot open it, `failed` is called with the path,
  // at once or later from the event loop: the desktop's opener may run as
  // long as the program it started, and the window does not wait for it.
  void (*shell_open)(const std::string& path, void (*failed)(const std::string& path)) = nullptr;
  // The main toolbar's other targets. commit_annotation_editor stores the
  // annotation being typed (the editor's flag is cleared before the call).
  void (*commit_annotation_editor)() = nullptr;
  // Opens DiagramWindow, whose creation builds and draws the diagram.
  void (*open_diagram_window)() = nullptr;
  // Restores DiagramWindow when minimised and brings it to the front.
  void (*raise_diagram_window)() = nullptr;
  // build_simplified_diagram (source); its result is not needed here.
  void (*build_simplified_diagram)(int source) = nullptr;
  void (*open_help_file)() = nullptr;
  // Ends the program at once.
  void (*end_program)() = nullptr;
  // The common file dialog (FileDialogRequest).
  int (*file_dialog)(const FileDialogRequest& request, std::string& path) = nullptr;
  // Messages of the file commands. The windows point the hook at a message box;
  // with no hook the message is only kept. Every message is kept in
  // last_file_message / last_file_message_title.
  void (*message)(const std::string& text, const std::string& title) = nullptr;
  // Called with 1 when an experiment read holds a meter with a zero error, so the
  // main window checks 需手动调零 and unchecks 已调零免操作. The reader itself sets
  // meters_need_zeroing; the stored preference is not written.
  void (*meter_zeroing_menu)(int need_zeroing) = nullptr;
};
extern FileHooks file_hooks;
