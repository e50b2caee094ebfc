/*
 * Picks the file type from the end of the path, reads and parses the text, then calls the window
 * hooks for that type: solving and the tool reset for an experiment, the board's steps for a hand
 * drawing.
 */
#include "files/command_line.h"

#include "base/hooks.h"
#include "model/model.h"
#include "base/gbk.h"
#include "files/experiment_text.h"
#include "files/file_container.h"

int command_line_file_type(const std::string& path) {
  // No dot is required, so a path ending in "xaie" counts as an experiment too.
  std::string ending = gbk_right_chars(path, 3);
  if (ending == "aie") return kExperimentFile;
  if (ending == "aip") return kHandDrawingFile;
  return 0;
}

void open_command_line_file(const std::string& path) {
  int type = command_line_file_type(path);
  if (type == 0) return;
  std::string text;
  // A damaged file must not reach the reader as garbage.
  const char* refusal = nullptr;
  if (!read_experiment_file(path, type, text, refusal)) show_file_message(refusal, "提示");
  parse_experiment_text(text, type);
  if (type == kExperimentFile) {
    call_hook(file_hooks.solve_circuit);
    call_hook(file_hooks.reset_tool_to_select);
  } else {
    call_hook(file_hooks.open_board_window);
    call_hook(file_hooks.redraw_hand_drawing_board);
    call_hook(file_hooks.reset_board_tool_to_select);
    instruments.board_front_request = 1;
  }
}
