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

void show_limit_hint(int limit) { write_hint_box_text("当前箭刃长对应的箭柄粗上限值为" + int_to_text(limit) + "。"); }

void preview(Canvas* canvas, int dx) {
  if (!canvas) return;
  canvas->clear();
  draw_arrow(*canvas, prefs.arrow_type, experiment.drawing_colour, prefs.arrow_blade_length, prefs.arrow_shaft_width, 0,
             16, dx, 0);
}

}  // namespace

void draw_arrow_previews() {
  preview(arrow_preview_canvases.small, 48);
  preview(arrow_preview_canvases.large, 90);
  texts_changed();
}

void step_arrow_type(int step) {
  int type = prefs.arrow_type + step;
  if (type > 1) type = 0;
  if (type < 0) type = 1;
  prefs.arrow_type = type;
  store_preference(kArrowTypeKey, int_to_text(type));
  draw_arrow_previews();
}

void step_arrow_blade(int step, const std::string& blade_text, const std::string& shaft_text) {
  const int blade = stepped_arrow_blade(text_to_number(blade_text), step);
  prefs.arrow_blade_length = blade;
  arrow_blade_text = int_to_text(blade);
  store_preference(kArrowBladeKey, arrow_blade_text);
  int limit = arrow_shaft_limit(blade);
  if (text_to_number(shaft_text) - limit > kTolerance) {
    arrow_shaft_text = int_to_text(limit);
    prefs.arrow_shaft_width = limit;
    // Stored too, so the next start does not give back a shaft wider than
    // its blade allows.
    store_preference(kArrowShaftKey, arrow_shaft_text);
  }
  draw_arrow_previews();
  show_limit_hint(limit);
}

void step_arrow_shaft(int step, const std::string& shaft_text) {
  int limit = arrow_shaft_limit(prefs.arrow_blade_length);
  const int shaft = stepped_arrow_shaft(text_to_number(shaft_text), step, limit);
  prefs.arrow_shaft_width = shaft;
  arrow_shaft_text = int_to_text(shaft);
  store_preference(kArrowShaftKey, arrow_shaft_text);
  draw_arrow_previews();
  show_limit_hint(limit);
}

void show_arrow_settings() {
  arrow_blade_text = int_to_text(prefs.arrow_blade_length);
  arrow_shaft_text = int_to_text(prefs.arrow_shaft_width);
  draw_arrow_previews();
}
