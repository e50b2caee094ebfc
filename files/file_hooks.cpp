/*
 * Defines the hook table shared by the file commands and the windows, its members null until a
 * handler is assigned, and passes each member to REGISTER_HOOK.
 */
#include "files/file_hooks.h"

#include "base/hooks.h"

// Defined above the registrations, which name its members; a hook added to FileHooks needs its own
// line in the list, as nothing here walks the struct.
FileHooks file_hooks;
REGISTER_HOOK(file_hooks.message);
REGISTER_HOOK(file_hooks.meter_zeroing_menu);
REGISTER_HOOK(file_hooks.solve_circuit);
REGISTER_HOOK(file_hooks.reset_tool_to_select);
REGISTER_HOOK(file_hooks.select_power_supply_tool);
REGISTER_HOOK(file_hooks.clear_hand_drawing_board);
REGISTER_HOOK(file_hooks.reset_board_tool_to_select);
REGISTER_HOOK(file_hooks.redraw_hand_drawing_board);
REGISTER_HOOK(file_hooks.open_board_window);
REGISTER_HOOK(file_hooks.before_clear_experiment);
REGISTER_HOOK(file_hooks.after_clear_experiment);
REGISTER_HOOK(file_hooks.file_dialog);
REGISTER_HOOK(file_hooks.picture_canvas);
REGISTER_HOOK(file_hooks.yes_no_question);
REGISTER_HOOK(file_hooks.shell_open);
REGISTER_HOOK(file_hooks.commit_annotation_editor);
REGISTER_HOOK(file_hooks.open_diagram_window);
REGISTER_HOOK(file_hooks.raise_diagram_window);
REGISTER_HOOK(file_hooks.build_simplified_diagram);
REGISTER_HOOK(file_hooks.open_help_file);
REGISTER_HOOK(file_hooks.end_program);
