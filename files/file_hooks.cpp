#include "files/file_hooks.h"

#include "base/hooks.h"

void (*solve_circuit_hook)() = nullptr;
REGISTER_HOOK(solve_circuit_hook);
void (*reset_tool_to_select_hook)() = nullptr;
REGISTER_HOOK(reset_tool_to_select_hook);
void (*select_power_supply_tool_hook)() = nullptr;
REGISTER_HOOK(select_power_supply_tool_hook);
void (*clear_hand_drawing_board_hook)() = nullptr;
REGISTER_HOOK(clear_hand_drawing_board_hook);
void (*reset_board_tool_to_select_hook)() = nullptr;
REGISTER_HOOK(reset_board_tool_to_select_hook);
void (*redraw_hand_drawing_board_hook)() = nullptr;
REGISTER_HOOK(redraw_hand_drawing_board_hook);
void (*open_board_window_hook)() = nullptr;
REGISTER_HOOK(open_board_window_hook);
void (*before_clear_experiment_hook)() = nullptr;
REGISTER_HOOK(before_clear_experiment_hook);
void (*after_clear_experiment_hook)() = nullptr;
REGISTER_HOOK(after_clear_experiment_hook);
int (*file_dialog_hook)(const FileDialogRequest& request, std::string& path) = nullptr;
REGISTER_HOOK(file_dialog_hook);
const Canvas* (*picture_canvas_hook)(int type) = nullptr;
REGISTER_HOOK(picture_canvas_hook);
int (*yes_no_question_hook)(const std::string& text, const std::string& title) = nullptr;
REGISTER_HOOK(yes_no_question_hook);
int (*shell_open_hook)(const std::string& path) = nullptr;
REGISTER_HOOK(shell_open_hook);
void (*commit_annotation_editor_hook)() = nullptr;
REGISTER_HOOK(commit_annotation_editor_hook);
void (*open_diagram_window_hook)() = nullptr;
REGISTER_HOOK(open_diagram_window_hook);
void (*raise_diagram_window_hook)() = nullptr;
REGISTER_HOOK(raise_diagram_window_hook);
void (*build_simplified_diagram_hook)(int source) = nullptr;
REGISTER_HOOK(build_simplified_diagram_hook);
void (*open_help_file_hook)() = nullptr;
REGISTER_HOOK(open_help_file_hook);
void (*end_program_hook)() = nullptr;
REGISTER_HOOK(end_program_hook);
