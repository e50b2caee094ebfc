/*
 * Passes requests from the interaction code to the interface through interaction_hooks, and copies
 * or measures the displayed picture through experiment_surfaces.
 */
#include "interaction/calls.h"

#include "base/hooks.h"
#include "experiment_view/view.h"

void panel_twins_text(const std::string& name, const std::string& text) {
  // Setting only one of the two would leave the pair showing different texts.
  call_hook(interaction_hooks.set_control_text, name + "小", text);
  call_hook(interaction_hooks.set_control_text, name + "大", text);
}

void panel_twins_enabled(const std::string& name, int enabled) {
  call_hook(interaction_hooks.set_control_enabled, name + "小", enabled);
  call_hook(interaction_hooks.set_control_enabled, name + "大", enabled);
}

void turn_settings_pages(int page) { call_hook(interaction_hooks.set_settings_page, page); }

void tell_user(const std::string& text, const std::string& title) { call_hook(interaction_hooks.message, text, title); }

void show_back_canvas() {
  // Without both surfaces the call does nothing, so it can run before either is set up.
  if (experiment_surfaces.back && experiment_surfaces.display)
    experiment_surfaces.back->copy_to(*experiment_surfaces.display);
}

int experiment_area_width() { return experiment_surfaces.display ? experiment_surfaces.display->width() : 0; }
int experiment_area_height() { return experiment_surfaces.display ? experiment_surfaces.display->height() : 0; }
