/*
 * Holds the single table of calls through which the mouse and timer handlers reach the panel,
 * windows, dialogs, editor and sound, and registers its pointers one by one with REGISTER_HOOK.
 * The table carries no behaviour: whoever fills a pointer supplies it.
 */
#include "interaction/hooks.h"

#include "base/hooks.h"

// The member initialisers make every pointer null before any code runs, so the table can be read
// or filled from other static initialisers.
InteractionHooks interaction_hooks;
// Each member of InteractionHooks has its own line here. Nothing ties this list to the struct, so
// a pointer added there must be added here by hand.
REGISTER_HOOK(interaction_hooks.show_in_settings_panel);
REGISTER_HOOK(interaction_hooks.set_settings_page);
REGISTER_HOOK(interaction_hooks.set_control_text);
REGISTER_HOOK(interaction_hooks.set_control_enabled);
REGISTER_HOOK(interaction_hooks.set_control_text_colour);
REGISTER_HOOK(interaction_hooks.clear_control_picture);
REGISTER_HOOK(interaction_hooks.check_select_tool_buttons);
REGISTER_HOOK(interaction_hooks.select_tool_checked);
REGISTER_HOOK(interaction_hooks.set_select_cursors);
REGISTER_HOOK(interaction_hooks.select_power_supply_tool);
REGISTER_HOOK(interaction_hooks.clear_experiment);
REGISTER_HOOK(interaction_hooks.open_parameter_dialog);
REGISTER_HOOK(interaction_hooks.message);
REGISTER_HOOK(interaction_hooks.open_window);
REGISTER_HOOK(interaction_hooks.close_window);
REGISTER_HOOK(interaction_hooks.raise_window);
REGISTER_HOOK(interaction_hooks.set_window_caption);
REGISTER_HOOK(interaction_hooks.move_window);
REGISTER_HOOK(interaction_hooks.window_size);
REGISTER_HOOK(interaction_hooks.experiment_area_screen_rect);
REGISTER_HOOK(interaction_hooks.main_window_top);
REGISTER_HOOK(interaction_hooks.bring_board_to_front);
REGISTER_HOOK(interaction_hooks.play_bell_loop);
REGISTER_HOOK(interaction_hooks.stop_bell);
REGISTER_HOOK(interaction_hooks.editor_visible);
REGISTER_HOOK(interaction_hooks.show_editor);
REGISTER_HOOK(interaction_hooks.hide_editor);
REGISTER_HOOK(interaction_hooks.resize_editor);
REGISTER_HOOK(interaction_hooks.editor_text);
REGISTER_HOOK(interaction_hooks.set_editor_text);
REGISTER_HOOK(interaction_hooks.editor_geometry);
REGISTER_HOOK(interaction_hooks.editor_font);
REGISTER_HOOK(interaction_hooks.editor_caret_position);
REGISTER_HOOK(interaction_hooks.measure_annotation_box);
