/*
 * Runs the new, open and save commands on the global experiment and board state. Opening asks for
 * a path, reads the text, empties the old model, parses, then solves or redraws. Saving asks for a
 * path, checks whether it may be written, then builds and writes the text. The type picks
 * experiment or board throughout, and open and save do nothing for any other value.
 */
#include "files/experiment_commands.h"

#include "base/hooks.h"
#include "model/model.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/file_io.h"

namespace {

// Kind 1 asks to open and any other kind gets the save titles; a type other than kExperimentFile
// gets the aip texts.
FileDialogRequest file_dialog_request(int kind, int type) {
  FileDialogRequest request;
  request.kind = kind;
  request.initial_name.clear();
  bool experiment_file = type == kExperimentFile;
  request.default_extension = experiment_file ? "aie" : "aip";
  if (kind == 1) {
    request.title = experiment_file ? "打开实验文件：" : "打开手绘文件：";
    request.filter = experiment_file ? "电路实验文件(*.aie)|*.aie" : "电路实验文件(*.aip)|*.aip";
  } else {
    request.title = experiment_file ? "保存实验文件：" : "保存手绘文件：";
    request.filter = experiment_file ? "电路实验文件(*.aie)|*.aie" : "电路手绘文件(*.aip)|*.aip";
  }
  return request;
}

// True only when the hook returns 1 and leaves a non-empty path, so a cancelled dialog ends the
// command without a message.
int ask_for_path(int kind, int type, std::string& path) {
  path.clear();
  return call_hook(file_hooks.file_dialog, file_dialog_request(kind, type), path) == 1 && !path.empty();
}

}  // namespace

void clear_experiment() {
  // Runs while the old records still stand; the matching hook at the end sees the emptied state.
  call_hook(file_hooks.before_clear_experiment);

  experiment.components.clear();
  experiment.wires.clear();
  experiment.annotations.clear();
  experiment.arrows.clear();
  mouse.canvas_drag_points.clear();
  mouse.canvas_drag_state = {};
  experiment.serial_counters.fill(0);

  experiment.toolbox_scroll = 0;
  experiment.multimeter_index = 0;
  mouse.probe_dragged = 0;
  experiment.selected_component = 0;
  instruments.meter_window_slot = 0;
  instruments.meter_window1_component.clear();
  instruments.meter_window2_component.clear();
  instruments.resistance_box_id.clear();
  experiment.circuit_hint.clear();

  mouse.press_active = 0;
  experiment.source_shorted = 0;
  experiment.solving = 0;
  experiment.bell_sound_on = 0;
  mouse.wire_drawing = 0;
  instruments.meter_window1_open = 0;
  instruments.meter_window2_open = 0;
  instruments.resistance_box_window_open = 0;
  instruments.multimeter_window_open = 0;
  experiment.thermal_lamp_present = 0;

  call_hook(file_hooks.after_clear_experiment);
}

void start_new_experiment() {
  clear_experiment();
  call_hook(file_hooks.select_power_supply_tool);
}

void open_experiment_file(int type) {
  if (type != kExperimentFile && type != kHandDrawingFile) return;
  std::string path;
  if (!ask_for_path(1, type, path)) return;
  // Read first: a file that cannot be used must not cost the user the model.
  std::string text;
  const char* refusal = nullptr;
  if (!read_experiment_file(path, type, text, refusal)) {
    show_file_message(refusal, "提示");
    return;
  }
  // Emptying comes before the parse, or it would wipe the records just loaded. If 电阻9 was in use
  // and the file holds only 电阻1, the resistor counter ends at 1.
  if (type == kExperimentFile) {
    clear_experiment();
    call_hook(file_hooks.reset_tool_to_select);
  } else {
    call_hook(file_hooks.clear_hand_drawing_board);
    call_hook(file_hooks.reset_board_tool_to_select);
  }
  parse_experiment_text(text, type);
  call_hook(type == kExperimentFile ? file_hooks.solve_circuit : file_hooks.redraw_hand_drawing_board);
}

int save_experiment_file(int type) {
  if (type != kExperimentFile && type != kHandDrawingFile) return 0;
  std::string path;
  if (!ask_for_path(2, type, path)) return 0;
  // Asked before any text is built, so a refused name leaves the disk untouched.
  if (const char* refusal = save_refusal(path)) {
    show_file_message(refusal, "提示");
    return 0;
  }
  // Only a file that was there can be said to be kept.
  bool replacing = file_exists(path);
  int error = 0;
  if (!write_experiment_file(path, type, build_experiment_text(type), &error)) {
    // ENAMETOOLONG gets its own message, while ENOSPC or 0 keeps the fallback chosen here.
    show_file_message(write_failure(error, replacing ? kSaveFailedMessage : kNewFileSaveFailedMessage), "提示");
    return 0;
  }
  return 1;
}
