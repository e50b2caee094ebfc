// The multimeter window: the enlarged face with its selector knob, ohm zero
// knob and needle zero screw, hover arrows and one step per press.
#include "base/hooks.h"
#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "model/multimeter_dial.h"
#include "model/picture_geometry.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "solver/solver.h"

namespace pg = picture_geometry;

// The face is composed on back and then copied to front, while the turn arrows go on front alone.
// Copying the face again is therefore what erases the arrows.
InstrumentSurfaces multimeter_window_surfaces;
REGISTER_WINDOW_HOOK(multimeter_window_surfaces.back);
REGISTER_WINDOW_HOOK(multimeter_window_surfaces.front);
REGISTER_WINDOW_HOOK(multimeter_window_surfaces.set_caption);
// Holds the loaded pictures, the hover flags and working copies of the meter's settings. Presses
// step these copies and then write them to the component, so both must agree when the window
// opens.
MultimeterWindowState multimeter_window;

namespace {

// clear_other_controls loops from kSelector to kNeedleScrew, so these values must stay
// consecutive, with zero kept for no control.
enum Control { kNone = 0, kSelector = 1, kOhmKnob = 2, kNeedleScrew = 3 };

// Each error is a whole number of 0.6 degree knob steps, for instance 1.8 is three, so the ohm
// knob can bring the swing back to nominal. None is zero, and the largest, 3, lies well inside the
// knob's 6 degrees.
const double kSwingErrors[8] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
// The ohm knob turns the swing, and the needle screw the rest angle, at most
// 6 degrees either way.
constexpr double kLeastSwing = pg::kMultimeterSwing - 6, kMostSwing = pg::kMultimeterSwing + 6;
constexpr double kLowestRest = pg::kMultimeterRestAngle - 6, kHighestRest = pg::kMultimeterRestAngle + 6;

Picture load_picture(const std::string& name) {
  return call_hook(experiment_view_hooks.instrument_picture_loader, name.c_str());
}

// "set_07": the two-digit numbering of the built-in picture sets.
std::string numbered(const char* set, int n) { return std::string(set) + (n < 10 ? "_0" : "_") + int_to_text(n); }

// Gives a pointer because there may be no meter; callers test it for null before use.
Component* shown_multimeter() { return at_index(experiment.components, experiment.multimeter_index); }

// Compares squares, so no root is needed, and the rim counts as inside. With radius 93, a point 93
// px from the centre gives 0 and is in; 94 px gives 8836 - 8649 = 187 and is out.
bool inside_circle(int x, int y, int cx, int cy, int r) {
  double dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy - r * r <= kTolerance;
}

// Returns a reference so that callers can write the flag through it. Anything other than the
// selector or the ohm knob falls through to the needle screw, so kNone must be turned away
// beforehand.
int& inside_flag(int control) {
  MultimeterWindowState& w = multimeter_window;
  return control == kSelector  ? w.selector_knob_inside
         : control == kOhmKnob ? w.ohm_knob_inside
                               : w.needle_screw_inside;
}
int& upper_flag(int control) {
  MultimeterWindowState& w = multimeter_window;
  return control == kSelector ? w.selector_knob_upper : control == kOhmKnob ? w.ohm_knob_upper : w.needle_screw_upper;
}

void draw_turn_arrows(int control, int mode) {
  if (control == kSelector) draw_selector_turn_arrows(mode);
  else if (control == kOhmKnob) draw_ohm_knob_turn_arrows(mode);
  else if (control == kNeedleScrew) draw_needle_screw_turn_arrows(mode);
}

// Leaving the controls (or pressing outside them) clears the arrows once.
void leave_controls() {
  MultimeterWindowState& w = multimeter_window;
  // Repainting the face wipes the arrows. The flags are tested before they are zeroed, so further
  // moves outside the controls cost no redraw.
  if (w.selector_knob_inside == 1 || w.ohm_knob_inside == 1 || w.needle_screw_inside == 1)
    draw_multimeter_window_face();
  w.selector_knob_inside = w.selector_knob_upper = 0;
  w.ohm_knob_inside = w.ohm_knob_upper = 0;
  w.needle_screw_inside = w.needle_screw_upper = 0;
}

// Touches flags but draws nothing. When the mouse goes straight from one control to another, the
// new control's flag is still 0, which makes the move handler repaint and so remove the old
// arrows.
void clear_other_controls(int control) {
  for (int other = kSelector; other <= kNeedleScrew; ++other)
    if (other != control) inside_flag(other) = upper_flag(other) = 0;
}

// box is the left, top, right and bottom of the ellipse the arc belongs to. The two head strokes
// sit at the arc's right-hand end, which is its start for an upper arrow and its end for a lower
// one.
struct TurnArrow {
  int box[4];
  int from[2];
  int to[2];
  int head1[4];
  int head2[4];
};

void draw_turn_arrow(Canvas& canvas, const TurnArrow& a, bool highlighted) {
  set_pen(canvas, highlighted ? 3 : 1, highlighted ? 0xFF8800 : 0xC06000, PenStyle::DashDotDot);
  canvas.arc(a.box[0], a.box[1], a.box[2], a.box[3], a.from[0], a.from[1], a.to[0], a.to[1]);
  canvas.line(a.head1[0], a.head1[1], a.head1[2], a.head1[3]);
  canvas.line(a.head2[0], a.head2[1], a.head2[2], a.head2[3]);
}

// Exactly one arrow of the pair is highlighted: the upper for mode 1, the lower for any other
// value. With no front canvas there is nothing to draw on.
void draw_arrow_pair(const TurnArrow& upper, const TurnArrow& lower, int mode) {
  Canvas* front = multimeter_window_surfaces.front;
  if (!front) return;
  set_pen_style(*front, PenStyle::DashDotDot);
  draw_turn_arrow(*front, upper, mode == 1);
  draw_turn_arrow(*front, lower, mode != 1);
}

}  // namespace

// Returns the control under the point and sets upper to 1 or 0 for its half. The tests fix the
// selector's boundary: y 476 is upper and y 477 lower.
int multimeter_control_at(int x, int y, int& upper) {
  // The selector's centre row is its upper half's; the other two controls'
  // centre rows are their lower halves'.
  if (inside_circle(x, y, pg::kWindowSelectorCentreX, pg::kWindowSelectorCentreY, pg::kWindowSelectorRadius)) {
    upper = y <= pg::kWindowSelectorCentreY ? 1 : 0;
    return kSelector;
  }
  if (inside_circle(x, y, pg::kWindowOhmKnobX, pg::kWindowOhmKnobY, pg::kWindowOhmKnobRadius)) {
    upper = y < pg::kWindowOhmKnobY ? 1 : 0;
    return kOhmKnob;
  }
  if (inside_circle(x, y, pg::kWindowScrewCentreX, pg::kWindowScrewCentreY, pg::kWindowScrewRadius)) {
    upper = y < pg::kWindowScrewCentreY ? 1 : 0;
    return kNeedleScrew;
  }
  // Set on a miss too, so the caller is not left with an old value.
  upper = 0;
  return kNone;
}

void draw_multimeter_window_face() {
  const InstrumentSurfaces& s = multimeter_window_surfaces;
  const Component* m = shown_multimeter();
  // Without a meter or a back canvas nothing is drawn and the caption stays as it was. A missing
  // front canvas skips just the final copy.
  if (!m || !s.back) return;
  const MultimeterWindowState& w = multimeter_window;
  call_hook(s.set_caption, instrument_window_caption("", m->label, kSettingsWindowEnding));
  Canvas& back = *s.back;
  // The face goes first because it is opaque and covers the old needle; screw, dial and needle are
  // then laid over it.
  draw_opaque(back, w.multimeter_face_picture.empty() ? nullptr : &w.multimeter_face_picture, 0, 0);
  draw_opaque(back, picture_at(w.window_screw_pictures, w.window_screw_position), pg::kWindowScrewX, pg::kWindowScrewY);
  draw_opaque(back, picture_at(w.window_dial_pictures, w.window_dial_position), pg::kWindowDialX, pg::kWindowDialY,
              kMultimeterWindowDialPictureSize.w, kMultimeterWindowDialPictureSize.h);
  // The angle is whatever the last drawing of the experiment area left in param5. After a change
  // of settings the area must be redrawn before this face, or the needle shows the old angle.
  Needle needle = needle_points(m->param5, pg::kWindowPivotX, pg::kWindowPivotY,
                                pg::kWindowPivotY - pg::kWindowScaleBottom, pg::kWindowNeedleLength);
  set_pen(back, 1, 255, PenStyle::Solid);
  back.line(needle.tail.x, needle.tail.y, needle.tip.x, needle.tip.y);
  if (s.front) back.copy_to(*s.front, 0, 0);
}

void draw_selector_turn_arrows(int mode) {
  static const TurnArrow upper{
      {142, 409, 278, 544}, {271, 446}, {150, 446}, {271, 446, 271, 430}, {271, 447, 255, 440}};
  static const TurnArrow lower{
      {142, 409, 278, 544}, {150, 507}, {271, 507}, {271, 507, 271, 523}, {271, 506, 255, 513}};
  draw_arrow_pair(upper, lower, mode);
}

// The coordinates differ by a pixel or two depending on which arrow is drawn thick, so moving the
// knob means changing both pairs.
void draw_ohm_knob_turn_arrows(int mode) {
  static const TurnArrow upper1{
      {310, 346, 360, 396}, {358, 361}, {312, 361}, {358, 361, 358, 351}, {358, 361, 348, 358}};
  static const TurnArrow lower1{
      {310, 346, 358, 396}, {312, 381}, {358, 381}, {357, 380, 357, 390}, {357, 380, 348, 383}};
  static const TurnArrow upper0{
      {310, 346, 360, 396}, {358, 361}, {312, 361}, {357, 361, 357, 351}, {358, 361, 348, 358}};
  static const TurnArrow lower0{
      {310, 346, 360, 396}, {312, 381}, {358, 381}, {357, 381, 357, 391}, {357, 381, 348, 384}};
  if (mode == 1) draw_arrow_pair(upper1, lower1, mode);
  else draw_arrow_pair(upper0, lower0, mode);
}

// Here the highlight shifts just one head stroke of the upper arrow, so both modes share the lower
// one.
void draw_needle_screw_turn_arrows(int mode) {
  static const TurnArrow upper1{
      {189, 270, 224, 304}, {221, 277}, {193, 277}, {220, 278, 220, 272}, {220, 277, 215, 277}};
  static const TurnArrow upper0{
      {189, 270, 224, 304}, {221, 277}, {193, 277}, {220, 278, 220, 272}, {221, 277, 215, 277}};
  static const TurnArrow lower{
      {189, 270, 224, 304}, {193, 297}, {221, 297}, {220, 297, 220, 302}, {221, 296, 214, 296}};
  draw_arrow_pair(mode == 1 ? upper1 : upper0, lower, mode);
}

void handle_multimeter_window_created() {
  instruments.multimeter_window_open = 1;
  MultimeterWindowState& w = multimeter_window;
  w.multimeter_face_picture = load_picture("multimeter_window_face");
  // Emptied first, so opening the window again does not append a second set and shift the
  // numbering. Pictures are pushed in order from 1 because positions count from one.
  w.window_dial_pictures.clear();
  for (int i = 1; i <= kDialPositionCount; ++i)
    w.window_dial_pictures.push_back(load_picture(numbered("multimeter_window_dial", i)));
  w.window_screw_pictures.clear();
  for (int i = 1; i <= 10; ++i) w.window_screw_pictures.push_back(load_picture(numbered("multimeter_window_screw", i)));
  // Without a meter the working copies keep their present values, and the face draw below returns
  // at once.
  if (const Component* m = shown_multimeter()) {
    w.window_dial_position = m->state;
    w.window_screw_position = m->aux_state;
    w.window_rest_angle = m->param1;
    w.window_ohm_swing = m->param2;
  }
  draw_multimeter_window_face();
}

void handle_multimeter_window_destroyed() {
  instruments.multimeter_window_open = 0;
  // A fresh state drops the pictures, flags and working copies together. No setting is lost, since
  // each press has already written its result to the component.
  multimeter_window = MultimeterWindowState{};
  call_hook(experiment_surfaces.focus_display);
}

void handle_multimeter_face_mouse_move(int x, int y, int) {
  int upper = 0;
  int control = multimeter_control_at(x, y, upper);
  if (control == kNone) {
    leave_controls();
    return;
  }
  clear_other_controls(control);
  int& inside = inside_flag(control);
  int& up = upper_flag(control);
  // Repaints on entering a control or crossing to its other half, not on each mouse move. The
  // comparison needs the old flags, so they are updated afterwards.
  if (inside == 0 || up != upper) {
    draw_multimeter_window_face();
    draw_turn_arrows(control, upper);
  }
  up = upper;
  inside = 1;
}

// One press is one step: forward on the upper half, back on the lower. The selector changes what
// is measured and needs a solve; the ohm knob and the screw affect only the needle and need a
// redraw.
void handle_multimeter_face_left_press(int x, int y, int) {
  int upper = 0;
  int control = multimeter_control_at(x, y, upper);
  if (control == kNone) {
    leave_controls();
    return;
  }
  clear_other_controls(control);
  // Marks the control as already entered, so the next mouse move within the same half does not
  // repaint.
  inside_flag(control) = 1;
  upper_flag(control) = upper;
  MultimeterWindowState& w = multimeter_window;
  Component* m = shown_multimeter();
  if (!m) return;
  if (control == kSelector) {
    w.window_dial_position =
        upper ? next_dial_position(w.window_dial_position) : previous_dial_position(w.window_dial_position);
    m->state = w.window_dial_position;
    // Runs on each step that lands on an ohm range, even from another ohm range, so an earlier
    // adjustment with the ohm knob is replaced. The draw of 1 to 8 less one indexes the eight
    // errors.
    if (is_ohm_range(m->state)) {
      m->param2 = pg::kMultimeterSwing + kSwingErrors[random_int(1, 8) - 1];
      w.window_ohm_swing = m->param2;
    }
    // Comes after the state and swing are stored, since the solve and any redraw it triggers read
    // them. The arrows follow last so that such a redraw cannot wipe them.
    solve_circuit();
    draw_selector_turn_arrows(upper);
    return;
  }
  if (control == kOhmKnob) {
    if (upper) {
      // At the limit the swing jumps to the opposite end: 95.4 goes to 96, and the next press to
      // 84. The tolerance absorbs rounding from repeated 0.6 steps; without it a value a hair
      // under 96 would go on to 96.6.
      w.window_ohm_swing = w.window_ohm_swing < kMostSwing - kTolerance ? w.window_ohm_swing + 0.6 : kLeastSwing;
    } else {
      w.window_ohm_swing = w.window_ohm_swing > kLeastSwing + kTolerance ? w.window_ohm_swing - 0.6 : kMostSwing;
    }
    m->param2 = w.window_ohm_swing;
  } else {
    if (upper) {
      w.window_rest_angle = w.window_rest_angle < kHighestRest - kTolerance ? w.window_rest_angle + 0.6 : kLowestRest;
      // The ten screw pictures wrap separately from the angle, which has 21 stops from one limit
      // to the other. The picture therefore shows turning, not the amount of adjustment.
      w.window_screw_position = w.window_screw_position >= 10 ? 1 : w.window_screw_position + 1;
    } else {
      w.window_rest_angle = w.window_rest_angle > kLowestRest + kTolerance ? w.window_rest_angle - 0.6 : kHighestRest;
      w.window_screw_position = w.window_screw_position <= 1 ? 10 : w.window_screw_position - 1;
    }
    m->param1 = w.window_rest_angle;
    m->aux_state = w.window_screw_position;
  }
  // The area redraw recomputes the needle angle, the face then draws it, and the arrows come last
  // because copying the face to the front would erase them.
  redraw_experiment_area();
  draw_multimeter_window_face();
  draw_turn_arrows(control, upper);
}
