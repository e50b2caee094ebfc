// Component labels with their number written small, the rheostat's terminal
// marks and the lamp-state text of the settings panel.
#include <cmath>

#include "base/hooks.h"
#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "model/display_preferences.h"
#include "model/lamp.h"

size_t find_digit_byte(const std::string& text, size_t from, size_t to) {
  for (size_t i = from; i < to && i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') return i;
  return std::string::npos;
}

int split_at_first_digit(const std::string& text, std::string& prefix, std::string& rest, int& position) {
  const size_t i = find_digit_byte(text, 0, text.size());
  if (i == std::string::npos) return 0;
  prefix = text.substr(0, i);
  rest = text.substr(i);
  position = static_cast<int>(i) + 1;
  return 1;
}

namespace {

struct LabelStyle {
  int prefix_size, prefix_bold, digit_size;
  double k;
  int digit_dx, digit_dy;
};

// [is_ascii][large_font]
const LabelStyle kLabelStyles[2][2] = {
    {{11, 0, 10, 7.7, 2, 3}, {19, 1, 18, 12.5, 1, 1}},
    {{14, 1, 10, 10, 2, 5}, {24, 1, 18, 16, 2, 6}},
};

// The prefix width estimated from its byte count (the digit's byte index),
// as the layout always was.
int digit_part_offset(const LabelStyle& style, size_t digit) {
  return cut_toward_zero(round_to_places(static_cast<double>(digit) * style.k, 0));
}

}  // namespace

size_t draw_label_with_subscript(Canvas& canvas, const std::string& label, int is_ascii, int x, int y, int large_font) {
  if ((is_ascii != 0 && is_ascii != 1) || (large_font != 0 && large_font != 1)) return label.size();
  const LabelStyle& style = kLabelStyles[is_ascii][large_font];
  set_font_size_bold(canvas, style.prefix_size, style.prefix_bold);
  const int angle = canvas.settings.font.angle;
  // The prefix is the label up to its first digit: whatever that is, no
  // more of it than of the whole label can reach the canvas.
  const size_t prefix_end = text_end_reaching_canvas(canvas, x, y, angle, label);
  size_t digit = find_digit_byte(label, 0, prefix_end);
  size_t looked = label.size();
  if (digit != std::string::npos) {
    write_text_part(canvas, x, y, label, 0, digit);
    set_font_size_bold(canvas, style.digit_size, 0);
  } else {
    write_text_part(canvas, x, y, label, 0, prefix_end);
    if (prefix_end == label.size()) return looked;
    // A digit further on would put its part at the width its byte count
    // gives the prefix: the label is read on only while that stands within
    // the digit font's reach of the canvas's right edge, when the text runs
    // rightward (or straight up or down) and so stays right of that place.
    set_font_size_bold(canvas, style.digit_size, 0);
    const double right = canvas.width() + static_cast<double>(canvas.text_reach());
    const bool rightward = std::cos(angle / 10.0 * M_PI / 180.0) > -1e-9;
    for (size_t i = prefix_end; i < label.size(); ++i) {
      if (rightward && static_cast<double>(x) + digit_part_offset(style, i) + style.digit_dx > right) {
        looked = i;
        break;
      }
      if (label[i] >= '0' && label[i] <= '9') {
        digit = i;
        break;
      }
    }
    if (digit == std::string::npos) {
      // None where it could show: the font stays as a label without one leaves it.
      set_font_size_bold(canvas, style.prefix_size, style.prefix_bold);
      return looked;
    }
  }
  const int rest_x = x + digit_part_offset(style, digit) + style.digit_dx, rest_y = y + style.digit_dy;
  write_text_part(canvas, rest_x, rest_y, label, digit,
                  text_end_reaching_canvas(canvas, rest_x, rest_y, angle, label, digit));
  return looked;
}

bool label_position(const Component& c, int large_font, int& dx, int& dy) {
  const std::string& k = c.kind;
  bool large = large_font == 1;
  auto pick = [&](int lx, int ly, int sx, int sy) {
    dx = large ? lx : sx;
    dy = large ? ly : sy;
    return true;
  };
  if (k == "电源") {
    bool fire = fire_effect_shown();
    switch (c.state) {
      case 0:
        if (c.label.size() <= 2) return fire ? pick(15, -65, 29, -50) : pick(15, -50, 29, -45);
        return fire ? pick(10, -65, 20, -50) : pick(10, -50, 20, -45);
      case 1:
      case 2:
      case 3:
      case 4: return pick(30, -55, 30, -45);
      case 5: return fire ? pick(70, -19, 75, -10) : pick(70, -10, 75, -10);
      case 6: return pick(50, -30, 55, -30);
      case 7: return fire ? pick(45, -55, 50, -45) : pick(45, -45, 50, -45);
      default: return false;
    }
  }
  if (k == "开关" || k == "双掷") return pick(50, 90, 55, 90);
  if (is_lamp_kind(k)) return pick(65, 123, 70, 123);
  if (k == "电阻") return pick(55, -29, 60, -19);
  if (k == "电动机") return pick(45, 120, 50, 120);
  if (is_meter_kind(k)) return pick(8, -34, 8, -24);
  if (k == "多用表") return pick(0, -26, 0, -16);
  if (k == "电阻测试") return pick(275, 50, 280, 52);
  if (k == "二极管") return pick(77, 85, 77, 85);
  if (k == "接线柱") return pick(45, -38, 50, -28);
  if (k == "电热烧瓶") return pick(50, 420, 55, 420);
  return pick(0, -23, 0, -13);
}

void draw_component_label(Canvas& canvas, const Component& c) {
  if (prefs.label_display_mode == kLabelsAllHidden || c.kind == "变阻器") return;
  if (c.kind == "电源" && prefs.label_display_mode == kLabelsSupplyHidden) return;
  int dx = 0, dy = 0;
  if (!label_position(c, prefs.large_font, dx, dy)) return;
  draw_label_with_subscript(canvas, c.label, c.label_is_ascii, c.x + dx, c.y + dy, prefs.large_font);
}

void draw_rheostat_label_and_marks(Canvas& canvas, const Component& c) {
  size_t looked = c.label.size();
  if (prefs.label_display_mode != kLabelsAllHidden)
    looked = draw_label_with_subscript(canvas, c.label, c.label_is_ascii, c.x + 98, c.y + 56, prefs.large_font);
  if (prefs.terminal_mark_mode <= kRheostatMarksNone) return;
  bool large = prefs.large_font == 1;
  FontSpec font = canvas.settings.font;
  font.size = large ? 12 : 10;
  // The marks keep the bold the label leaves, off after a number part: one
  // where the label stopped reading, for none of it could show, counts too.
  if (find_digit_byte(c.label, looked, c.label.size()) != std::string::npos) font.bold = 0;
  set_font(canvas, font);
  canvas.text(c.x + c.state + 50, c.y - (large ? 23 : 20), "P");
  if (prefs.terminal_mark_mode != kRheostatMarksAll) return;
  canvas.text(c.x + 47, c.y + 66, "A");
  canvas.text(c.x + 158, c.y + 66, "B");
  canvas.text(c.x + 1, c.y - (large ? 15 : 10), "C");
  canvas.text(c.x + 203, c.y - (large ? 15 : 10), "D");
}

void write_lamp_state_text(const Component& c, int index) {
  if (index != experiment.selected_component || c.params_hidden != 0) return;
  call_hook(experiment_view_hooks.lamp_state_text, lamp_state_text(c.state));
}
