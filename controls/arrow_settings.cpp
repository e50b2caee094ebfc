// Spinners of the arrow page and the two previews.
#include "controls/arrow_settings.h"

#include "base/hooks.h"
#include "model/arrow_sizes.h"
#include "model/model.h"
#include "base/numbers.h"
#include "controls/main_preferences.h"
#include "controls/outside.h"
#include "platform/preferences.h"

ArrowPreviewCanvases arrow_preview_canvases;
std::string arrow_blade_text;
std::string arrow_shaft_text;

namespace {

void texts_changed() { call_hook(controls_hooks.arrow_settings_changed); }

void show_limit_hint(int limit) { write_hint_box_text(arrow_shaft_limit_hint(limit)); }

// Both previews share the start point and the current arrow settings and differ in dx alone. A
// canvas that is not set is skipped.
void preview(Canvas* canvas, int dx) {
  if (!canvas) return;
  canvas->clear();
  draw_arrow(*canvas, prefs.arrow_type, experiment.drawing_colour, prefs.arrow_blade_length, prefs.arrow_shaft_width,
             kArrowPreviewX, kArrowPreviewY, dx, 0);
}

}  // namespace

void draw_arrow_previews() {
  preview(arrow_preview_canvases.small, kArrowPreviewReach);
  preview(arrow_preview_canvases.large, kArrowPreviewReachLarge);
  // The notice makes the window copy the edit box texts as well as repaint, so callers must set
  // the texts before they call this function.
  texts_changed();
}

void step_arrow_type(int step) {
  const int type = stepped_arrow_type(prefs.arrow_type, step);
  prefs.arrow_type = type;
  store_preference(kArrowTypeKey, int_to_text(type));
  draw_arrow_previews();
}

void step_arrow_blade(int step, const std::string& blade_text, const std::string& shaft_text) {
  // The step starts from the texts in the boxes, not from prefs, so a number typed but not yet
  // stored counts.
  const ArrowBladeStep s = arrow_blade_step(text_to_number(blade_text), text_to_number(shaft_text), step);
  prefs.arrow_blade_length = s.blade;
  arrow_blade_text = int_to_text(s.blade);
  store_preference(kArrowBladeKey, arrow_blade_text);
  // The shaft is touched only when the new blade no longer allows it; it then drops exactly to the
  // new limit.
  if (s.lowers_shaft) {
    arrow_shaft_text = int_to_text(s.shaft_limit);
    prefs.arrow_shaft_width = s.shaft_limit;
    // Stored too, so the next start does not give back a shaft wider than
    // its blade allows.
    store_preference(kArrowShaftKey, arrow_shaft_text);
  }
  draw_arrow_previews();
  show_limit_hint(s.shaft_limit);
}

void step_arrow_shaft(int step, const std::string& shaft_text) {
  // The limit comes from the stored blade length, while the shaft itself is stepped from the text
  // in the box.
  int limit = arrow_shaft_limit(prefs.arrow_blade_length);
  const int shaft = stepped_arrow_shaft(text_to_number(shaft_text), step, limit);
  prefs.arrow_shaft_width = shaft;
  arrow_shaft_text = int_to_text(shaft);
  store_preference(kArrowShaftKey, arrow_shaft_text);
  draw_arrow_previews();
  // The hint is written after every step, even when the limit left the shaft as it was.
  show_limit_hint(limit);
}

// Copies prefs into the texts and stores nothing; the notice that brings them to the window comes
// from draw_arrow_previews.
void show_arrow_settings() {
  arrow_blade_text = int_to_text(prefs.arrow_blade_length);
  arrow_shaft_text = int_to_text(prefs.arrow_shaft_width);
  draw_arrow_previews();
}
