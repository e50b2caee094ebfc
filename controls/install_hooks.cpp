/*
 * Fills the hook tables that the mouse handlers and the renderer call through, pointing them at
 * the settings panel, the palette and the annotation measuring. A call that names a panel control
 * is reduced to its twins' shared name, changes the one state kept under it, then signals
 * settings_panel_changed. Palette calls change the shared palette and signal palette_changed
 * instead.
 */
#include "controls/install_hooks.h"

#include "base/hooks.h"
#include "model/model.h"
#include "base/gbk.h"
#include "controls/annotation_font.h"
#include "controls/outside.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "interaction/hooks.h"

namespace {

// A panel control's name without its 小/大 ending, or empty when the name is
// not a twin of the component page.
std::string twin_base(const std::string& control) {
  // Names are GBK, so the ending is taken off as a whole character, not a byte: "实物问对框大" gives
  // "实物问对框".
  const std::string twin = gbk_last_char(control);
  if (twin != "小" && twin != "大") return {};
  return gbk_without_last_char(control);
}

void panel_changed() { call_hook(controls_hooks.settings_panel_changed); }

void set_control_text(const std::string& control, const std::string& text) {
  std::string base = twin_base(control);
  // A name without the 小/大 ending is ignored, with no state changed and no signal sent.
  if (base.empty()) return;
  panel_control(base).text = text;
  panel_changed();
}

void set_control_enabled(const std::string& control, int enabled) {
  std::string base = twin_base(control);
  if (base.empty()) return;
  panel_control(base).enabled = enabled;
  panel_changed();
}

void set_control_text_colour(const std::string& control, int colour) {
  std::string base = twin_base(control);
  if (base.empty()) return;
  panel_control(base).colour = colour;
  panel_changed();
}

void clear_control_picture(const std::string& control) {
  if (twin_base(control) == "实物问对框") {
    settings_panel.mark = MarkPicture::None;
    panel_changed();
  }
}

void set_settings_page(int page) {
  palette.settings_page = page;
  call_hook(controls_hooks.palette_changed);
}

void check_select_tool_buttons() {
  palette.select_checked = 1;
  palette.delete_checked = palette.wire_checked = 0;
  // Sized from slot_count as well as cleared, so that there is one unchecked entry per slot.
  palette.slot_checked.assign(palette.slot_count, 0);
  call_hook(controls_hooks.palette_changed);
}

void set_select_cursors() {
  palette.area_cursor = CursorKind::Hand;
  palette.bar_page = 0;
  palette.bar_cursor = CursorKind::Colouring;
  call_hook(controls_hooks.palette_changed);
}

void measure(const std::string& text, int& width, int& height) {
  // Without a canvas, width and height keep whatever the caller put in them.
  if (!annotation_measure_canvas) return;
  measure_annotation_box(text, *annotation_measure_canvas, annotation_editor_font, width, height,
                         mouse.annotation_pad_width, mouse.annotation_line_height);
}

}  // namespace

void install_controls_hooks() {
  InteractionHooks& h = interaction_hooks;
  h.show_in_settings_panel = show_in_settings_panel;
  h.set_settings_page = set_settings_page;
  h.set_control_text = set_control_text;
  h.set_control_enabled = set_control_enabled;
  h.set_control_text_colour = set_control_text_colour;
  h.clear_control_picture = clear_control_picture;
  h.check_select_tool_buttons = check_select_tool_buttons;
  h.select_tool_checked = [] { return palette.select_checked; };
  h.set_select_cursors = set_select_cursors;
  h.select_power_supply_tool = select_power_supply_tool;
  h.measure_annotation_box = measure;
  // This control's name has no 小/大 ending, so the text is written directly; set_control_text would
  // drop it.
  experiment_view_hooks.lamp_state_text = [](const std::string& text) {
    panel_control("触点位编辑框").text = text;
    panel_changed();
  };
}
