// Hiding a component's values from the pupil, and turning its poles round.
#include "controls/unknown_flag.h"

#include "base/hooks.h"
#include "model/model.h"
#include "controls/outside.h"
#include "controls/panel.h"

// Both toggles change the selected component in the model, then report it to the settings panel,
// and do nothing when no component is selected. Kinds without values are put back to shown with a
// tick instead of flipping.
void toggle_unknown_value_flag() {
  Component* c = at_index(experiment.components, experiment.selected_component);
  if (!c) return;
  const std::string& k = c->kind;
  if (k == "开关" || k == "双掷" || k == "接线柱" || k == "多用表" || k == "电热烧瓶") {
    // These kinds have no values to hide.
    settings_panel.mark = MarkPicture::Tick;
    c->params_hidden = 0;
    call_hook(controls_hooks.settings_panel_changed);
    return;
  }
  c->params_hidden = c->params_hidden == 0 ? 1 : 0;
  show_in_settings_panel(1, experiment.selected_component);
}

void toggle_polarity_mark() {
  Component* c = at_index(experiment.components, experiment.selected_component);
  if (!panel_control("触点位编辑框").enabled || !c) return;
  if (c->kind != "电源" && c->kind != "二极管") return;
  focus_experiment_area();
  PanelControl& box = panel_control("触点位编辑框");
  // The box's text decides the direction, not aux_state: ┼ gives ─ and 1, other text gives ┼ and
  // 0.
  if (box.text == "┼") {
    box.text = "─";
    c->aux_state = 1;
  } else {
    box.text = "┼";
    c->aux_state = 0;
  }
  call_hook(controls_hooks.settings_panel_changed);
  redraw_experiment_area(0);
}
