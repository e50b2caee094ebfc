// The resistance-box dial: five digit knobs turned by dragging a digit of a
// ring to another place on the same ring.
#include "base/gbk.h"
#include "base/hooks.h"
#include "base/numbers.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "model/picture_geometry.h"
#include "platform/pictures.h"
#include "solver/solver.h"

// The front canvas may be null. The drawing and window handlers test it first, so the digits and
// the component value are kept up to date even when nothing can be painted.
ResistanceBoxSurfaces resistance_box_surfaces;
REGISTER_WINDOW_HOOK(resistance_box_surfaces.front);
REGISTER_WINDOW_HOOK(resistance_box_surfaces.set_status);
// Shared by all the handlers: resistance_box_digits holds the digits of the last draw, which both
// the next repaint and the next turn start from.
ResistanceBoxState resistance_box;

namespace {

// The knobs' names, in the order of their places in
// picture_geometry::kResistanceBoxKnobs (the hit-test order, which is also
// the order of resistance_box_digits).
const char* const kKnobNames[5] = {"小数钮", "个位钮", "十位钮", "百位钮", "千位钮"};
using picture_geometry::kResistanceBoxKnobs;

// The number text written out without an exponent, so that a box of
// 0.00001 ohm or of 1e13 ohm still shows its own places.
std::string fixed_point_text(const std::string& t) {
  // Text without an exponent is returned as it came. With one, the decimal point is moved by the
  // exponent: 1e-005 has one integer digit, so new_point is 1 - 5 = -4 and the result is 0.00001.
  size_t e = t.find_first_of("eE");
  if (e == std::string::npos) return t;
  std::string mantissa = t.substr(0, e);
  int exponent = cut_toward_zero(text_to_number(t.substr(e + 1)));
  std::string sign;
  // The sign is taken off first so that it is not counted among the integer digits.
  if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) {
    if (mantissa[0] == '-') sign = "-";
    mantissa.erase(0, 1);
  }
  size_t point = mantissa.find('.');
  std::string digits = mantissa;
  int int_digits = static_cast<int>(mantissa.size());
  if (point != std::string::npos) {
    digits = mantissa.substr(0, point) + mantissa.substr(point + 1);
    int_digits = static_cast<int>(point);
  }
  int new_point = int_digits + exponent;
  if (new_point <= 0) return sign + "0." + std::string(static_cast<size_t>(-new_point), '0') + digits;
  // The point falls at or past the last digit, so zeros fill the gap: 1e13 gives new_point 14 and
  // a 1 followed by 13 zeros.
  if (new_point >= static_cast<int>(digits.size()))
    return sign + digits + std::string(static_cast<size_t>(new_point) - digits.size(), '0');
  return sign + digits.substr(0, new_point) + "." + digits.substr(new_point);
}

int digit_value(char ch) { return cut_toward_zero(text_to_number(std::string(1, ch))); }

// Digit 0 uses the first picture, resistance_box_knob_01, and digit 9 the tenth, hence the + 1.
const Picture* knob_picture(int digit) { return picture_at(resistance_box.resistance_box_pictures, digit + 1); }

void draw_knob(Canvas& canvas, int place, int digit) {
  const Picture* p = knob_picture(digit);
  const picture_geometry::ResistanceBoxKnobPlace& k = kResistanceBoxKnobs[place];
  if (p)
    canvas.draw_picture(*p, k.picture_x, k.picture_y, PictureMode::Or, 0xFFFFFF, kResistanceBoxKnobPictureSize.w,
                        kResistanceBoxKnobPictureSize.h);
}

// Splits the circle into ten sectors of 36 degrees, with 0 centred at the bottom and 5 at the top.
// As y grows downwards, the numbers run from the bottom through the right side, the top and the
// left side. The limits are the tangents of 36 and 72 degrees. The offset (30, 30) has slope 1,
// between the two, and gives sector 1.
int sector_of(int dx, int dy) {
  const double t36 = 0.7265425279779, t36b = 0.7265425281151, t72 = 3.077683536799;
  double ax = dx < 0 ? -dx : dx;
  // Testing dx == 0 first avoids dividing by zero. These two lines also return for every point
  // straight above or below the centre, so the slope below needs only that the point is not the
  // centre itself, which the ring test rules out.
  if (dy > 0 && (dx == 0 || dy / ax >= t72)) return 0;
  if (dy < 0 && (dx == 0 || dy / ax < -t72)) return 5;
  double slope = static_cast<double>(dy) / dx;
  if (dx > 0) {
    if (dy > 0 && slope >= t36) return 1;
    if (dy >= 0) return 2;
    if (slope >= -t36) return 3;
    return 4;
  }
  if (dy < 0) return slope > t36b ? 6 : 7;
  if (slope > -t36b) return 8;
  return 9;
}

std::string status_text(const std::string& t) {
  return "当前阻值为：" + t + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。";
}

}  // namespace

// Picks places out of the decimal text, without rounding: 12345.67 gives tenths 6, units 5, tens
// 4, hundreds 3 and thousands 2, and the leading 1 is dropped. Places the text lacks stay 0.
std::array<int, 5> resistance_box_dial_digits(double value) {
  // Read directly, 1e-005 would put its final 5 on the units knob.
  std::string t = fixed_point_text(number_to_text(value));
  std::array<int, 5> digits{};
  std::string integer_part = t;
  size_t point = t.find('.');
  if (point != std::string::npos) {
    if (point + 1 < t.size()) digits[0] = digit_value(t[point + 1]);
    integer_part = t.substr(0, point);
  }
  int place = 1;
  for (size_t i = integer_part.size(); i > 0 && place <= 4; --i, ++place)
    digits[place] = digit_value(integer_part[i - 1]);
  return digits;
}

// Paints all five knobs the first time and afterwards just those whose digit changed. The status
// shows the value's own text, which can hold places the dial has no knob for.
void draw_resistance_box_dial(double value) {
  std::string t = number_to_text(value);
  std::array<int, 5> digits = resistance_box_dial_digits(value);
  Canvas* canvas = resistance_box_surfaces.front;
  if (canvas) {
    if (resistance_box.resistance_box_dial_drawn == 0) {
      for (int place = 4; place >= 0; --place) draw_knob(*canvas, place, digits[place]);
      resistance_box.resistance_box_dial_drawn = 1;
    } else {
      for (int place = 0; place <= 4; ++place) {
        if (digits[place] == resistance_box.resistance_box_digits[place]) continue;
        const picture_geometry::ResistanceBoxKnobPlace& k = kResistanceBoxKnobs[place];
        // The picture is combined in Or mode with what is already there, so the old digit has to
        // be cleared first or both would show.
        canvas->clear_rect(k.picture_x, k.picture_y, k.picture_x + kResistanceBoxKnobPictureSize.w,
                           k.picture_y + kResistanceBoxKnobPictureSize.h);
        draw_knob(*canvas, place, digits[place]);
      }
    }
  }
  // Stored after the comparison above; stored earlier, no knob would seem changed.
  resistance_box.resistance_box_digits = digits;
  call_hook(resistance_box_surfaces.set_status, status_text(t));
}

// A knob is its ring alone, from radius 33 to 56, compared as squares (1089 and 3136) with
// kTolerance at both edges. The middle of a knob is a miss.
void hit_test_resistance_knob(int x, int y, std::string& knob, int& sector) {
  for (int place = 0; place < 5; ++place) {
    // Reset on each pass, so a point on no ring leaves an empty name and sector -1.
    knob.clear();
    sector = -1;
    int dx = x - kResistanceBoxKnobs[place].centre_x, dy = y - kResistanceBoxKnobs[place].centre_y;
    double d2 = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    if (d2 >= 1089 - kTolerance && d2 <= 3136 + kTolerance) {
      knob = kKnobNames[place];
      sector = sector_of(dx, dy);
      return;
    }
  }
}

// Sector s is taken to hold digit + s, so dragging from sector 1 to sector 0 adds one. The second
// + 10 is for negative remainders: digit 0 from sector 0 to 1 gives -1, then 9.
int turn_knob_digit(int digit, int press_sector, int release_sector) {
  return ((digit + press_sector - release_sector) % 10 + 10) % 10;
}

void handle_resistance_box_window_created() {
  instruments.resistance_box_window_open = 1;
  // Forces a full paint, since the canvas is cleared below.
  resistance_box.resistance_box_dial_drawn = 0;
  resistance_box.panel_picture = call_hook(experiment_view_hooks.instrument_picture_loader, "resistance_box_panel");
  // Emptied first so that a second opening does not append and the index digit + 1 stays right.
  resistance_box.resistance_box_pictures.clear();
  for (int i = 1; i <= 10; ++i) {
    std::string name = (i < 10 ? "resistance_box_knob_0" : "resistance_box_knob_") + int_to_text(i);
    resistance_box.resistance_box_pictures.push_back(
        call_hook(experiment_view_hooks.instrument_picture_loader, name.c_str()));
  }
  if (Canvas* canvas = resistance_box_surfaces.front) {
    canvas->set_background(resistance_box.panel_picture.empty() ? nullptr : &resistance_box.panel_picture, 0xFFFFFF);
    canvas->clear();
  }
  std::string text = call_hook(experiment_view_hooks.resistance_edit_text);
  draw_resistance_box_dial(text_to_number(text));
}

void handle_resistance_box_window_destroyed() {
  instruments.resistance_box_window_open = 0;
  instruments.resistance_box_id.clear();
  // Detached before the reset below discards the panel picture whose address was given to the
  // canvas.
  if (Canvas* canvas = resistance_box_surfaces.front) canvas->set_background(nullptr, 0xFFFFFF);
  resistance_box = ResistanceBoxState{};
  call_hook(experiment_surfaces.focus_display);
}

void handle_resistance_box_left_press(int x, int y) {
  hit_test_resistance_knob(x, y, resistance_box.pressed_knob, resistance_box.pressed_knob_sector);
}

void handle_resistance_box_left_release(int x, int y) {
  // A press that missed the rings left an empty name and -1, and its release is ignored.
  if (resistance_box.pressed_knob.empty() || resistance_box.pressed_knob_sector == -1) return;
  std::string knob;
  int sector = -1;
  hit_test_resistance_knob(x, y, knob, sector);
  if (knob.empty() || sector == -1 || sector == resistance_box.pressed_knob_sector ||
      knob != resistance_box.pressed_knob)
    return;
  std::array<int, 5> digits = resistance_box.resistance_box_digits;
  for (int place = 0; place < 5; ++place)
    if (knob == kKnobNames[place])
      digits[place] = turn_knob_digit(digits[place], resistance_box.pressed_knob_sector, sector);
  // The value is rebuilt from the five digits alone, so a turn drops the sign and any places
  // beyond thousands or tenths.
  double value = digits[4] * 1000.0 + digits[3] * 100.0 + digits[2] * 10.0 + digits[1] + digits[0] / 10.0;
  draw_resistance_box_dial(value);
  const Component* selected = at_index(experiment.components, experiment.selected_component);
  // The edit box belongs to the selected component, so it is rewritten only when that is this box.
  if (selected && selected->id == instruments.resistance_box_id)
    call_hook(experiment_view_hooks.resistance_edit_write, number_to_text(value));
  for (Component& c : experiment.components) {
    if (c.id == instruments.resistance_box_id) {
      // Stored before solving so that the solver works with the new resistance.
      c.param2 = value;
      solve_circuit();
      break;
    }
  }
}
