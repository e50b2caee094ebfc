// The two enlarged meter faces, their zero screws and their placement on
// the screen; the captions of the windows named after a component.
#include "base/gbk.h"
#include "base/hooks.h"
#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "model/area_pictures.h"
#include "model/picture_geometry.h"
#include "platform/pictures.h"

namespace pg = picture_geometry;

// The window number is the index: entries 1 and 2 belong to the two windows, and the code here
// leaves entry 0 alone, so the array needs three entries.
std::array<InstrumentSurfaces, 3> meter_window_surfaces;
REGISTER_WINDOW_HOOK(meter_window_surfaces[1].back);
REGISTER_WINDOW_HOOK(meter_window_surfaces[1].front);
REGISTER_WINDOW_HOOK(meter_window_surfaces[1].set_caption);
REGISTER_WINDOW_HOOK(meter_window_surfaces[2].back);
REGISTER_WINDOW_HOOK(meter_window_surfaces[2].front);
REGISTER_WINDOW_HOOK(meter_window_surfaces[2].set_caption);

// The fixed parts are kept whole and the label takes the characters left over. With a limit of 512
// and a four-character ending, a label of 600 characters keeps its first 508. Lengths are counted
// in GBK characters, not bytes, so the cut can't split a Chinese character.
std::string instrument_window_caption(const std::string& before, const std::string& label, const std::string& after) {
  const int fixed = static_cast<int>(gbk_chars(before).size() + gbk_chars(after).size());
  return before + gbk_left_chars(label, kLongestWindowCaption - fixed) + after;
}

namespace {

// The zero screw turns the rest angle at most 6 degrees either way.
constexpr double kLowestRest = pg::kMeterRestAngle - 6;
constexpr double kHighestRest = pg::kMeterRestAngle + 6;

bool valid_window(int n) { return n == 1 || n == 2; }

// Returns a reference, so callers can clear the id in place. A number other than 1 selects window
// 2, which is why the public functions check valid_window first.
std::string& window_component(int n) {
  return n == 1 ? instruments.meter_window1_component : instruments.meter_window2_component;
}
int& window_open(int n) { return n == 1 ? instruments.meter_window1_open : instruments.meter_window2_open; }
int& window_hover(int n) { return n == 1 ? instruments.zero_screw_hover1 : instruments.zero_screw_hover2; }

// Looks the meter up by id at each call, because the component may have been deleted while its
// window stayed open. The result points into experiment.components, so use it before that list
// changes.
Component* shown_meter(int n) {
  for (Component& c : experiment.components)
    if (c.id == window_component(n)) return &c;
  return nullptr;
}

void move_window(int n, int left, int top) { call_hook(experiment_view_hooks.meter_window_move, n, left, top); }

}  // namespace

int meter_front_canvas_height() {
  return prefs.meters_need_zeroing == 1 ? kMeterCloseUpScrewCanvasHeight : kCloseUpFacePictureSize.h;
}
int meter_window_height() { return meter_front_canvas_height() + kMeterCloseUpMargin - prefs.frame_extra_height; }

// With a screen 1367 wide, a lone window starts at 455. In a pair, the newly opened one starts at
// 221 and the other at 689.
int meter_close_up_left(CloseUpPlace place) {
  const int middle = to_int(experiment_surfaces.screen_width / 2.0);
  switch (place) {
    case CloseUpPlace::kOpenedBesideOther: return middle - kMeterCloseUpWidth - kMeterCloseUpGap;
    case CloseUpPlace::kOtherBesideOpened: return middle + kMeterCloseUpGap;
    case CloseUpPlace::kAlone: break;
  }
  return middle - kMeterCloseUpWidth / 2;
}

// Paints on the back canvas and copies the finished picture to the front one, so a half-drawn face
// never shows. The needle angle is read from param5, which must already hold the result of the
// last drawing on the area.
void draw_enlarged_meter_face(int n) {
  if (!valid_window(n)) return;
  const InstrumentSurfaces& s = meter_window_surfaces[n];
  // A window whose meter is gone shows nothing new.
  Component* c = shown_meter(n);
  if (!c || !s.back) return;
  call_hook(s.set_caption, instrument_window_caption("", c->label, ""));
  Canvas& back = *s.back;
  back.clear();
  draw_opaque(back, picture_at(pictures.close_up_face_pictures, close_up_face_picture(c->kind)), 0, 0);
  // param5 is in radians and already limited to the needle's stops, so the large needle stands at
  // the same angle as the small one. The rise from pivot to face bottom makes the needle start at
  // the face's lower edge.
  Needle needle = needle_points(c->param5, pg::kCloseUpPivotX, pg::kCloseUpPivotY,
                                pg::kCloseUpPivotY - pg::kCloseUpFaceBottom, pg::kCloseUpNeedleLength);
  set_pen(back, 2, 255, back.settings.pen_style);
  back.line(needle.tail.x, needle.tail.y, needle.tip.x, needle.tip.y);
  if (prefs.meters_need_zeroing == 1) {
    draw_opaque(back, picture_at(pictures.close_up_screw_pictures, c->aux_state), pg::kCloseUpScrewX,
                pg::kCloseUpScrewY);
    int hover = window_hover(n);
    if (hover == 1 || hover == 2)
      draw_transparent(back, picture_at(pictures.close_up_turn_cues, hover), pg::kCloseUpCueX, pg::kCloseUpCueY,
                       kCloseUpCuePictureSize.w, kCloseUpCuePictureSize.h);
  }
  if (s.front) back.copy_to(*s.front, 0, 0);
}

// The hover is 0 off the screw, 1 on its left half and 2 on its right half. adjust_meter_zero
// later takes its turning direction from this value.
void update_zero_screw_hover(int n, int x, int y) {
  if (!valid_window(n)) return;
  if (prefs.meters_need_zeroing != 1) {
    window_hover(n) = 0;
    return;
  }
  double dx = x - static_cast<double>(pg::kCloseUpScrewCentreX), dy = y - static_cast<double>(pg::kCloseUpScrewCentreY);
  const double r2 = pg::kCloseUpScrewRadius * pg::kCloseUpScrewRadius;
  // Compares squared distances, so no root is needed, and a point on the rim counts as inside. The
  // centre column belongs to the right half: x 221 gives 2, x 220 gives 1.
  int hover = dx * dx + dy * dy - r2 > kTolerance ? 0 : x >= pg::kCloseUpScrewCentreX ? 2 : 1;
  int previous = window_hover(n);
  window_hover(n) = hover;
  // The new hover is stored before this call because the drawing reads it back to choose the cue.
  // Skipping equal values spares a repaint for each mouse move.
  if (hover != previous) draw_enlarged_meter_face(n);
}

// One call turns the screw by 0.6 degrees in the direction of the hover. From 225.4 with phase 1,
// a left turn gives 224.8 and phase 10, as phases run in a ring from 1 to 10. Another left turn
// would pass the limit, so the angle stays at 224.8 and the phase and pictures are left as they
// are.
void adjust_meter_zero(int n) {
  if (!valid_window(n) || prefs.meters_need_zeroing != 1) return;
  int hover = window_hover(n);
  if (hover != 1 && hover != 2) return;
  Component* c = shown_meter(n);
  if (!c) return;
  int phase = c->aux_state;
  if (hover == 1) {
    c->param1 -= 0.6;
    // The tolerance lets a step that lands on the limit count as a real step despite rounding in
    // the repeated 0.6.
    if (c->param1 < kLowestRest - kTolerance) {
      c->param1 = kLowestRest;
      return;
    }
    phase = phase - 1 < 1 ? 10 : phase - 1;
  } else {
    c->param1 += 0.6;
    if (c->param1 > kHighestRest + kTolerance) {
      c->param1 = kHighestRest;
      return;
    }
    phase = phase + 1 > 10 ? 1 : phase + 1;
  }
  c->aux_state = phase;
  // The area comes first: its drawing turns param1 into a new param5, which the enlarged face then
  // reads. In the other order the large needle would lag one step behind.
  redraw_experiment_area();
  draw_enlarged_meter_face(n);
}

void fit_meter_close_up(int n) {
  if (!valid_window(n) || window_open(n) != 1) return;
  call_hook(experiment_view_hooks.meter_window_resize, n, meter_front_canvas_height(), meter_window_height());
  draw_enlarged_meter_face(n);
}

// Doesn't look at window n's own open flag, so it can run while that window is still being
// created. If the other window is open, both move.
void place_meter_windows(int n) {
  if (!valid_window(n)) return;
  int other = 3 - n;
  if (window_open(other) == 1) {
    move_window(n, meter_close_up_left(CloseUpPlace::kOpenedBesideOther), 0);
    move_window(other, meter_close_up_left(CloseUpPlace::kOtherBesideOpened), 0);
  } else {
    move_window(n, meter_close_up_left(CloseUpPlace::kAlone), 0);
  }
}

void handle_meter_window_created(int n) {
  if (!valid_window(n)) return;
  place_meter_windows(n);
  call_hook(experiment_view_hooks.meter_window_resize, n, meter_front_canvas_height(), meter_window_height());
  window_hover(n) = 0;
  window_open(n) = 1;
}

// The closed window's state is cleared before the other window is considered. The slot passes to
// the other window if it pointed at this one, and becomes 0 once neither is open.
void handle_meter_window_destroyed(int n) {
  if (!valid_window(n)) return;
  window_open(n) = 0;
  window_component(n).clear();
  window_hover(n) = 0;
  int other = 3 - n;
  if (window_open(other) == 1) {
    move_window(other, meter_close_up_left(CloseUpPlace::kAlone), 0);
    if (instruments.meter_window_slot == n) instruments.meter_window_slot = other;
  } else {
    instruments.meter_window_slot = 0;
  }
  call_hook(experiment_surfaces.focus_display);
}
