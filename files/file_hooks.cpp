#include "files/file_hooks.h"

void (*solve_circuit_hook)() = nullptr;
void (*reset_tool_to_select_hook)() = nullptr;
void (*select_power_supply_tool_hook)() = nullptr;
void (*clear_hand_drawing_board_hook)() = nullptr;
void (*reset_board_tool_to_select_hook)() = nullptr;
void (*redraw_hand_drawing_board_hook)() = nullptr;
void (*open_board_window_hook)() = nullptr;
void (*before_clear_experiment_hook)() = nullptr;
void (*after_clear_experiment_hook)() = nullptr;
int (*file_dialog_hook)(const FileDialogRequest& request, std::string& path) = nullptr;
const Canvas* (*picture_canvas_hook)(int type) = nullptr;
int (*yes_no_question_hook)(const std::string& text, const std::string& title) = nullptr;
int (*shell_open_hook)(const std::string& path) = nullptr;
void (*commit_annotation_editor_hook)() = nullptr;
void (*open_diagram_window_hook)() = nullptr;
void (*raise_diagram_window_hook)() = nullptr;
void (*build_simplified_diagram_hook)(int source) = nullptr;
void (*open_help_file_hook)() = nullptr;
void (*end_program_hook)() = nullptr;
