/*
 * Runs the close-up code against canvases that record their calls as text, and against hooks that
 * log captions and window moves. CloseUpFixture connects both windows to such canvases, places one
 * ammeter and marks window 1 as open on it. The tests then set preferences, hover or angles
 * directly, call one of the view functions and compare the recorded calls and the changed state.
 * Captions are also tested on their own, without a canvas.
 */
#include <gtest/gtest.h>

#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "base/test_names.h"

namespace {

// Kept outside the fixture so that the hooks, lambdas without captures, can reach them. The
// fixture's constructor empties both, so a test sees only its own entries.
std::vector<std::string> captions;
std::vector<std::string> moves;

// Create it before changing preferences or instruments in a test, since its constructor sets the
// starting state. The surfaces keep pointers to its four canvases, so those must live as long as
// the surfaces are connected.
struct CloseUpFixture : ViewFixture {
  TestCanvas back1{441, 451}, front1{441, 310}, back2{441, 451}, front2{441, 310};
  CloseUpFixture() {
    captions.clear();
    moves.clear();
    auto caption = [](const std::string& t) { captions.push_back(t); };
    meter_window_surfaces[1] = {&back1, &front1, caption};
    meter_window_surfaces[2] = {&back2, &front2, caption};
    experiment_view_hooks.meter_window_move = [](int n, int left, int top) {
      moves.push_back(std::to_string(n) + ":" + std::to_string(left) + "," + std::to_string(top));
    };
    // The expected window positions 221, 455 and 689 all follow from this width.
    experiment_surfaces.screen_width = 1367;
    Component& c = add("流表双", 100, 100);
    c.label = "A1";
    c.param1 = 230.8;
    c.aux_state = 3;
    instruments.meter_window1_component = c.id;
    instruments.meter_window1_open = 1;
  }
  // Disconnects the surfaces before the canvases are destroyed; otherwise the global array would
  // keep pointers to dead objects.
  ~CloseUpFixture() {
    meter_window_surfaces[1] = meter_window_surfaces[2] = InstrumentSurfaces{};
    experiment_view_hooks.meter_window_move = nullptr;
  }
  Component& meter() { return experiment.components[0]; }
};

// The line is the recorded call: tail x and y, then tip x and y.
struct CloseUpNeedle {
  double degrees;
  const char* line;
};

class CloseUpNeedles : public ::testing::TestWithParam<CloseUpNeedle> {};

// param5 is set by hand in radians, so the face is tested without drawing the area first. The
// factor is one degree in radians.
TEST_P(CloseUpNeedles, FootOnTheFaceEdgeAndTipAtTheAngle) {
  CloseUpFixture f;
  f.meter().param5 = GetParam().degrees * 0.01745329251944;
  draw_enlarged_meter_face(1);
  EXPECT_EQ(f.back1.calls_named("line"), (std::vector<std::string>{GetParam().line}));
}

// 230.8 and 308.5 are the ends of the 77.7 degree swing, and 270 points straight up, giving a
// vertical line at x 221. The tail is on row 232 in each case, the lower edge of the face.
INSTANTIATE_TEST_SUITE_P(Needles, CloseUpNeedles,
                         ::testing::Values(CloseUpNeedle{230.8, "line 188 232 81 100"},
                                           CloseUpNeedle{308.5, "line 254 232 360 98"},
                                           CloseUpNeedle{270, "line 221 232 221 50"}),
                         [](const ::testing::TestParamInfo<CloseUpNeedle>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the decimal point has to be converted.
                           return "Degrees" + test_number_name(info.param.degrees);
                         });

// Without zeroing the face is the sole picture on the back canvas. With zeroing, the screw follows
// for aux_state 3 and then the cue for hover 2. The order is part of the expectation, because
// later pictures cover earlier ones. Clearing the recorded calls between the two draws keeps the
// second list to the second draw.
TEST(CloseUpFace, FaceByKindAndScrewOnlyWhenZeroingIsNeeded) {
  CloseUpFixture f;
  draw_enlarged_meter_face(1);
  EXPECT_EQ(f.back1.calls_named("picture"), (std::vector<std::string>{"picture close_up_face_2 0 0 copy"}));
  EXPECT_EQ(f.front1.calls_named("picture"), (std::vector<std::string>{"picture canvas 0 0 copy"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"A1"}));
  prefs.meters_need_zeroing = 1;
  instruments.zero_screw_hover1 = 2;
  f.back1.calls.clear();
  draw_enlarged_meter_face(1);
  EXPECT_EQ(f.back1.calls_named("picture"),
            (std::vector<std::string>{"picture close_up_face_2 0 0 copy", "picture close_up_screw_03 198 252 copy",
                                      "picture close_up_turn_cue_2 178 237 transparent 16777215 87 77"}));
}

// Covers two early exits: an id that matches no component, and window number 3. Not even a clear
// is recorded, so the old picture would stay on the screen.
TEST(CloseUpFace, AMeterIdNamingNoComponentDrawsNothing) {
  CloseUpFixture f;
  instruments.meter_window1_component = "理想电流表9";
  draw_enlarged_meter_face(1);
  draw_enlarged_meter_face(3);
  EXPECT_TRUE(f.back1.calls.empty());
  EXPECT_TRUE(f.front1.calls.empty());
  EXPECT_TRUE(captions.empty());
}

// A label as long as a file (16 MB) names a window by its start: a title
// bar shows 512 characters, the caption's fixed parts among them.
std::string chars(const char* piece, int times) {
  // Repeats a whole string, because a Chinese character takes several bytes and std::string's own
  // fill constructor repeats a single char.
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

struct CaptionCase {
  const char* name;
  std::string before, label, after;
  std::string caption;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the object's bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class WindowCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(WindowCaption, HoldsTheFixedPartsAndTheLabelsStart) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(instrument_window_caption(c.before, c.label, c.after), c.caption);
}

// The cuts follow from 512 less the fixed parts: the four-character ending leaves 508, the
// eight-character beginning leaves 504. A Latin letter counts as one character like a Chinese one,
// hence "a" and 507 more. In the largest case 170 repeats of three characters make 510, and two
// characters of the next repeat fill the rest.
INSTANTIATE_TEST_SUITE_P(
    Labels, WindowCaption,
    ::testing::Values(
        CaptionCase{"ShortLabel", "", "A1", "", "A1"},
        CaptionCase{"ShortLabelAndEnding", "", "多用表1", "设置面板", "多用表1设置面板"},
        CaptionCase{"BeginningAndShortLabel", "电阻箱设置面板—", "R1", "", "电阻箱设置面板—R1"},
        CaptionCase{"LabelFillingTheTitle", "", chars("长", 512), "", chars("长", 512)},
        CaptionCase{"LabelOneCharacterPast", "", chars("长", 513), "", chars("长", 512)},
        CaptionCase{"LongLabelAndEnding", "", chars("长", 600), "设置面板", chars("长", 508) + "设置面板"},
        CaptionCase{"BeginningAndLongLabel", "电阻箱设置面板—", chars("长", 600), "", "电阻箱设置面板—" + chars("长", 504)},
        CaptionCase{"LettersAndChineseAtTheCut", "", "a" + chars("长", 600), "设置面板", "a" + chars("长", 507) + "设置面板"},
        CaptionCase{"MegabytesOfLabel", "", chars("长标签", 1 << 20), "", chars("长标签", 170) + "长标"},
        CaptionCase{"NoLabel", "", "", "设置面板", "设置面板"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// The cut applies to the caption alone: the component keeps its label of 20001 characters, last
// character included.
TEST(CloseUpFace, ALongLabelNamesTheWindowByItsStartAndStaysWhole) {
  CloseUpFixture f;
  const std::string label = chars("长", 20000) + "尾";
  f.meter().label = label;
  draw_enlarged_meter_face(1);
  EXPECT_EQ(captions, (std::vector<std::string>{chars("长", 512)}));
  EXPECT_EQ(f.meter().label, label);
}

// The face count is cumulative over the steps and is read from the "clear" calls, as one face
// drawing clears its canvas once.
struct HoverStep {
  int x, y;
  int hover;
  int faces;  // face draws so far
};

TEST(ZeroScrewHover, HalvesOfTheScrewAndRedrawsOnlyOnChange) {
  CloseUpFixture f;
  prefs.meters_need_zeroing = 1;
  // Entering the right half draws once, and moving within it draws nothing. Crossing to the left,
  // back to the right and then out adds one drawing each. Row 298 is still on the screw and 299 is
  // off it; the last point is also off, so nothing changes.
  const HoverStep steps[] = {{221, 275, 2, 1}, {230, 280, 2, 1}, {220, 275, 1, 2},
                             {221, 298, 2, 3}, {221, 299, 0, 4}, {400, 10, 0, 4}};
  for (const HoverStep& s : steps) {
    update_zero_screw_hover(1, s.x, s.y);
    EXPECT_EQ(instruments.zero_screw_hover1, s.hover) << s.x << "," << s.y;
    EXPECT_EQ(f.back1.count_prefix("clear"), s.faces) << s.x << "," << s.y;
  }
}

// A hover left over from before is reset without a repaint. The later call to adjust_meter_zero
// must leave the rest angle alone too.
TEST(ZeroScrewHover, WithoutZeroingTheHoverStaysOff) {
  CloseUpFixture f;
  instruments.zero_screw_hover1 = 1;
  update_zero_screw_hover(1, 221, 275);
  EXPECT_EQ(instruments.zero_screw_hover1, 0);
  EXPECT_TRUE(f.back1.calls.empty());
  adjust_meter_zero(1);
  EXPECT_DOUBLE_EQ(f.meter().param1, 230.8);
}

// Starts one step above the lower limit, so the first turn is accepted and the second is refused.
// f.back is the area's canvas and f.back1 the close-up's; their counts show one repaint of each
// for the accepted turn and no area repaint for the refused one.
TEST(AdjustMeterZero, StepsTheRestAngleAndPhaseUntilTheLimit) {
  CloseUpFixture f;
  prefs.meters_need_zeroing = 1;
  f.meter().param1 = 225.4;
  f.meter().aux_state = 1;
  instruments.zero_screw_hover1 = 1;
  adjust_meter_zero(1);
  EXPECT_NEAR(f.meter().param1, 224.8, 1e-9);
  EXPECT_EQ(f.meter().aux_state, 10);
  // adjust_meter_zero doesn't write param5 itself, so this value proves that the area was redrawn.
  // Without current the needle angle equals param1.
  EXPECT_NEAR(f.meter().param5, 224.8 * radians_per_degree, 1e-9);
  EXPECT_EQ(f.back.count_prefix("clear"), 1);
  EXPECT_EQ(f.back1.count_prefix("clear"), 1);
  adjust_meter_zero(1);
  EXPECT_DOUBLE_EQ(f.meter().param1, 224.8);
  EXPECT_EQ(f.meter().aux_state, 10);
  EXPECT_EQ(f.back.count_prefix("clear"), 1);
  instruments.zero_screw_hover1 = 2;
  adjust_meter_zero(1);
  EXPECT_NEAR(f.meter().param1, 225.4, 1e-9);
  EXPECT_EQ(f.meter().aux_state, 1);
}

// The mirror case: 236.2 steps to the upper limit 236.8 while the phase wraps from 10 to 1, and a
// further turn changes neither.
TEST(AdjustMeterZero, RightLimitAndWrapOfThePhase) {
  CloseUpFixture f;
  prefs.meters_need_zeroing = 1;
  f.meter().param1 = 236.2;
  f.meter().aux_state = 10;
  instruments.zero_screw_hover1 = 2;
  adjust_meter_zero(1);
  EXPECT_NEAR(f.meter().param1, 236.8, 1e-9);
  EXPECT_EQ(f.meter().aux_state, 1);
  adjust_meter_zero(1);
  EXPECT_DOUBLE_EQ(f.meter().param1, 236.8);
  EXPECT_EQ(f.meter().aux_state, 1);
}

TEST(CloseUpWindows, CreatedAloneIsCentredWithTheHeightsOfThePreference) {
  CloseUpFixture f;
  // Static, so the lambda below can use it without a capture, and cleared because a static
  // outlives one run of the test.
  static std::vector<int> sizes;
  sizes.clear();
  experiment_view_hooks.meter_window_resize = [](int n, int canvas_h, int window_h) {
    sizes = {n, canvas_h, window_h};
  };
  // The fixture starts with window 1 open, so it is closed first to show that creation sets the
  // flag.
  instruments.meter_window1_open = 0;
  prefs.meters_need_zeroing = 1;
  prefs.frame_extra_height = 40;
  instruments.zero_screw_hover1 = 2;
  handle_meter_window_created(1);
  EXPECT_EQ(moves, (std::vector<std::string>{"1:455,0"}));
  EXPECT_EQ(sizes, (std::vector<int>{1, 310, 310}));
  EXPECT_EQ(instruments.meter_window1_open, 1);
  EXPECT_EQ(instruments.zero_screw_hover1, 0);
  // The fixture's destructor resets the move hook but not this one, so the test has to do it.
  experiment_view_hooks.meter_window_resize = nullptr;
}

// Window 1 is already open from the fixture. The newly created window 2 takes the left place and
// is moved first, then window 1 goes to the right. Without zeroing the canvas is 232 high.
TEST(CloseUpWindows, SideBySideWhenTheOtherIsOpen) {
  CloseUpFixture f;
  instruments.meter_window2_open = 0;
  handle_meter_window_created(2);
  EXPECT_EQ(moves, (std::vector<std::string>{"2:221,0", "1:689,0"}));
  EXPECT_EQ(meter_front_canvas_height(), 232);
}

// Closing window 1 hands the slot to window 2 and centres it. Closing window 2 then leaves no
// window to move, so the slot becomes 0, while the display gets the focus both times.
TEST(CloseUpWindows, ClosingOneRecentresTheOtherAndFreesItsSlot) {
  CloseUpFixture f;
  static int focused = 0;
  focused = 0;
  experiment_surfaces.focus_display = [] { ++focused; };
  instruments.meter_window2_open = 1;
  instruments.meter_window2_component = "理想电压表1";
  instruments.meter_window_slot = 1;
  instruments.zero_screw_hover1 = 1;
  handle_meter_window_destroyed(1);
  EXPECT_EQ(instruments.meter_window1_open, 0);
  EXPECT_EQ(instruments.meter_window1_component, "");
  EXPECT_EQ(instruments.zero_screw_hover1, 0);
  EXPECT_EQ(instruments.meter_window_slot, 2);
  EXPECT_EQ(moves, (std::vector<std::string>{"2:455,0"}));
  EXPECT_EQ(focused, 1);
  handle_meter_window_destroyed(2);
  EXPECT_EQ(instruments.meter_window_slot, 0);
  EXPECT_EQ(focused, 2);
}

}  // namespace
