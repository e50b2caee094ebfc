/*
 * Drives the multimeter window through its handlers and checks the hit areas, the drawing, the
 * stepping and wrapping of each control, the hover redraws and the closing. The fixture puts
 * recording canvases behind the window's two surfaces, adds one meter and opens the window, so
 * each test using it starts after a first drawing. Presses are checked both in the component and
 * in the window's working copies. File-level records of captions and solves are filled by the
 * installed hooks and reset by the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "solver/solver.h"
#include "base/test_names.h"

namespace {

// These live outside the fixture because the hooks that fill them are lambdas without captures.
std::vector<std::string> captions;
int solves_seen = 0;

// Keeps the requested name on the dummy picture, so the canvas log shows which picture was drawn.
Picture load_named(const char* name) { return dummy_picture(name, 10, 10); }

// Opens a window on a meter whose dial is at 7, an off position one step above the ohm ranges. A
// single press on the selector's lower half thus lands on an ohm range.
struct MultimeterWindowFixture : ViewFixture {
  TestCanvas back_face{420, 612}, front_face{420, 612};
  MultimeterWindowFixture() {
    // A window of its own: no knob or screw still under the mouse from
    // whichever test ran before.
    multimeter_window = MultimeterWindowState{};
    captions.clear();
    solves_seen = 0;
    // Surfaces, loader and redraw hook must be in place before the window is created at the end of
    // this constructor, because creation loads the pictures and draws at once.
    multimeter_window_surfaces = {&back_face, &front_face, [](const std::string& t) { captions.push_back(t); }};
    experiment_view_hooks.instrument_picture_loader = load_named;
    // Counts just the redraws that follow a solve, then passes the call on. The real area redraw
    // is needed because it is what updates the needle angle in param5.
    solver_hooks.experiment_redraw = [](int after_solve) {
      if (after_solve == 1) ++solves_seen;
      redraw_experiment_area(after_solve);
    };
    Component& m = add("多用表", 300, 20);
    m.label = "多用表1";
    m.state = 7;
    m.aux_state = 1;
    m.param1 = 225;
    m.param2 = 90;
    handle_multimeter_window_created();
  }
  ~MultimeterWindowFixture() {
    // The surfaces point at this object's own canvases, so the global must let go of them before
    // they are destroyed.
    multimeter_window_surfaces = InstrumentSurfaces{};
    experiment_view_hooks.instrument_picture_loader = nullptr;
    solver_hooks.experiment_redraw = nullptr;
  }
  Component& meter() { return experiment.components[experiment.multimeter_index - 1]; }
  // Each face draw paints the face picture once, so counting that picture counts the draws.
  int face_draws() const { return back_face.count_prefix("picture multimeter_window_face"); }
};

struct ControlCase {
  int x, y;
  int control, upper;
};

class MultimeterControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(MultimeterControls, CircleAndHalfUnderThePoint) {
  const ControlCase& c = GetParam();
  // Starts at a value the function does not produce, so a path that failed to set upper would
  // show.
  int upper = -1;
  EXPECT_EQ(multimeter_control_at(c.x, c.y, upper), c.control) << c.x << "," << c.y;
  EXPECT_EQ(upper, c.upper) << c.x << "," << c.y;
}

// The point and the control the case expects under it.
std::string control_case_name(const ::testing::TestParamInfo<ControlCase>& info) {
  // Builds names such as X210Y476_SelectorKnobUpperHalf. The control number indexes the list of
  // words, and a miss gets no half.
  const ControlCase& c = info.param;
  const char* const controls[] = {"Nothing", "SelectorKnob", "OhmZeroKnob", "ZeroScrew"};
  std::string name = "X" + std::to_string(c.x) + "Y" + std::to_string(c.y) + "_" + controls[c.control];
  if (c.control != 0) name += c.upper ? "UpperHalf" : "LowerHalf";
  return name;
}

// Points are taken in pairs on either side of a boundary. The ohm knob is in at 35 px from its
// centre (x 370) and out at 36, and the screw in at 23 px (y 264) and out at 24. The centre rows
// show which half owns them.
INSTANTIATE_TEST_SUITE_P(Points, MultimeterControls,
                         ::testing::Values(ControlCase{210, 476, 1, 1}, ControlCase{210, 477, 1, 0},
                                           ControlCase{210, 383, 1, 1}, ControlCase{210, 382, 0, 0},
                                           ControlCase{335, 371, 2, 0}, ControlCase{335, 370, 2, 1},
                                           ControlCase{370, 371, 2, 0}, ControlCase{371, 371, 0, 0},
                                           ControlCase{207, 287, 3, 0}, ControlCase{207, 264, 3, 1},
                                           ControlCase{207, 263, 0, 0}, ControlCase{10, 10, 0, 0}),
                         control_case_name);

TEST(MultimeterWindow, CreatedCopiesTheMeterAndDrawsTheFace) {
  MultimeterWindowFixture f;
  EXPECT_EQ(instruments.multimeter_window_open, 1);
  EXPECT_EQ(multimeter_window.window_dial_pictures.size(), 20u);
  EXPECT_EQ(multimeter_window.window_screw_pictures.size(), 10u);
  EXPECT_EQ(multimeter_window.window_dial_position, 7);
  EXPECT_DOUBLE_EQ(multimeter_window.window_ohm_swing, 90);
  EXPECT_EQ(captions, (std::vector<std::string>{"多用表1设置面板"}));
  EXPECT_EQ(f.back_face.calls_named("picture"),
            (std::vector<std::string>{"picture multimeter_window_face 0 0 copy",
                                      "picture multimeter_window_screw_01 182 262 copy",
                                      "picture multimeter_window_dial_07 117 384 copy 186 186"}));
  // The front receives the finished face as one copy of the back canvas, not picture by picture.
  EXPECT_EQ(f.front_face.calls_named("picture"), (std::vector<std::string>{"picture canvas 0 0 copy"}));
}

TEST(MultimeterWindow, NeedleFromTheAngleOfTheArea) {
  MultimeterWindowFixture f;
  // Sets the angle by hand, since drawing the face reads param5 without computing it.
  f.meter().param5 = 225 * radians_per_degree;
  f.back_face.calls.clear();
  draw_multimeter_window_face();
  EXPECT_EQ(f.back_face.calls_named("line"), (std::vector<std::string>{"line 170 218 67 114"}));
  EXPECT_EQ(f.back_face.pen_width, 1);
  EXPECT_EQ(f.back_face.pen_colour, 255);
}

TEST(MultimeterWindow, SelectorUpperHalfAtTwentyWrapsToOneAndSolves) {
  MultimeterWindowFixture f;
  f.meter().state = 20;
  // The press steps from the window's own copy, so changing the component alone would leave the
  // dial at 7.
  multimeter_window.window_dial_position = 20;
  handle_multimeter_face_left_press(210, 420);
  EXPECT_EQ(f.meter().state, 1);
  EXPECT_EQ(solves_seen, 1);
  EXPECT_EQ(experiment.circuit_hint, "");
  // The angle gets here through the fixture's redraw hook, which the solve calls.
  EXPECT_NEAR(f.meter().param5, 225 * radians_per_degree, 1e-12);
  std::vector<std::string>& calls = f.front_face.calls;
  auto upper_arc = std::find(calls.begin(), calls.end(), "arc 142 409 278 544 271 446 150 446");
  ASSERT_NE(upper_arc, calls.end());
  // The log entry just before the arc is the pen it was drawn with: width 3 and 16746496, which is
  // 0xFF8800, the highlighted look.
  EXPECT_EQ(*(upper_arc - 1), "pen 3 16746496 dashdotdot");
}

// The error is picked at random, so the test accepts any of the eight values, with a small margin
// for the rounding of adding and then subtracting 90.
TEST(MultimeterWindow, SelectorLowerHalfIntoAnOhmRangeDrawsASwingError) {
  MultimeterWindowFixture f;
  handle_multimeter_face_left_press(210, 520);
  EXPECT_EQ(f.meter().state, 6);
  double error = f.meter().param2 - 90;
  bool known = false;
  for (double e : {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6}) known |= std::abs(error - e) < 1e-9;
  EXPECT_TRUE(known) << f.meter().param2;
  EXPECT_DOUBLE_EQ(multimeter_window.window_ohm_swing, f.meter().param2);
  EXPECT_EQ(solves_seen, 1);
}

// Traces the upper limit and both wraps: 95.4 steps to 96, a further press jumps to 84, and a
// press on the lower half jumps back to 96.
TEST(MultimeterWindow, OhmKnobStepsAndWrapsWithoutASolve) {
  MultimeterWindowFixture f;
  multimeter_window.window_ohm_swing = 95.4;
  handle_multimeter_face_left_press(335, 360);
  EXPECT_NEAR(f.meter().param2, 96, 1e-9);
  handle_multimeter_face_left_press(335, 360);
  EXPECT_DOUBLE_EQ(f.meter().param2, 84);
  handle_multimeter_face_left_press(335, 380);
  EXPECT_DOUBLE_EQ(f.meter().param2, 96);
  EXPECT_EQ(solves_seen, 0);
  // This is the experiment area's back canvas, not the window's. Each of the three presses must
  // repaint the area although no solve runs.
  EXPECT_GE(f.back.count_prefix("clear"), 3);
}

// Angle and picture wrap together here because both start at their lower limits: 219 with picture
// 1 goes to 231 with picture 10, and back on the next press. The third press is a plain step of
// 0.6.
TEST(MultimeterWindow, NeedleScrewLowerHalfAtTheLimitWraps) {
  MultimeterWindowFixture f;
  multimeter_window.window_rest_angle = 219;
  multimeter_window.window_screw_position = 1;
  handle_multimeter_face_left_press(207, 300);
  EXPECT_DOUBLE_EQ(f.meter().param1, 231);
  EXPECT_EQ(f.meter().aux_state, 10);
  handle_multimeter_face_left_press(207, 270);
  EXPECT_DOUBLE_EQ(f.meter().param1, 219);
  EXPECT_EQ(f.meter().aux_state, 1);
  handle_multimeter_face_left_press(207, 270);
  EXPECT_NEAR(f.meter().param1, 219.6, 1e-9);
  EXPECT_EQ(f.meter().aux_state, 2);
}

TEST(MultimeterWindow, HoverRedrawsOnEnteringChangingHalvesAndLeaving) {
  MultimeterWindowFixture f;
  // Creation has already drawn the face, so the counts below are taken relative to this one.
  int base = f.face_draws();
  // draws is a running total. It rises on entering the selector, on crossing to its lower half, on
  // reaching the ohm knob and on leaving. A move within one half or outside the controls adds
  // nothing.
  struct Step {
    int x, y, draws;
  } steps[] = {{210, 420, 1}, {215, 430, 1}, {210, 520, 2}, {335, 360, 3}, {10, 10, 4}, {12, 12, 4}};
  for (const Step& s : steps) {
    handle_multimeter_face_mouse_move(s.x, s.y);
    EXPECT_EQ(f.face_draws() - base, s.draws) << s.x << "," << s.y;
  }
  EXPECT_EQ(multimeter_window.selector_knob_inside + multimeter_window.ohm_knob_inside +
                multimeter_window.needle_screw_inside,
            0);
}

TEST(MultimeterWindow, TurnArrowsHighlightTheHalfUnderTheMouse) {
  MultimeterWindowFixture f;
  f.front_face.calls.clear();
  draw_needle_screw_turn_arrows(1);
  // The whole log is compared, so the order matters too. The first entry is the change of pen
  // style before either arrow; the pens for the thick upper and thin lower arrows follow, each
  // ahead of its arc and head strokes.
  EXPECT_EQ(f.front_face.calls,
            (std::vector<std::string>{
                "pen 1 0 dashdotdot", "pen 3 16746496 dashdotdot", "arc 189 270 224 304 221 277 193 277",
                "line 220 278 220 272", "line 220 277 215 277", "pen 1 12607488 dashdotdot",
                "arc 189 270 224 304 193 297 221 297", "line 220 297 220 302", "line 221 296 214 296"}));
}

TEST(MultimeterWindow, DestroyedReleasesAndGivesBackTheFocus) {
  MultimeterWindowFixture f;
  // Static so that the lambda can use it without a capture, and set to zero again in case the test
  // is repeated in one run.
  static int focused = 0;
  focused = 0;
  experiment_surfaces.focus_display = [] { ++focused; };
  handle_multimeter_window_destroyed();
  EXPECT_EQ(instruments.multimeter_window_open, 0);
  EXPECT_TRUE(multimeter_window.window_dial_pictures.empty());
  EXPECT_EQ(focused, 1);
}

}  // namespace
