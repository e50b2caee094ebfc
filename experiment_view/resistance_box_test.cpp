/*
 * Checks the dial from its arithmetic up to whole mouse drags. The hit test, the digit turn and
 * the split of a value into places are called directly, mostly from tables of cases. The other
 * tests build a BoxFixture, which installs recording hooks, adds a resistance box and opens the
 * window, and then send a press and a release through the real handlers. Results are read from the
 * canvas call log, the component's param2 and the file-scope recordings, which each new fixture
 * resets.
 */
#include <gtest/gtest.h>

#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "solver/solver.h"
#include "base/test_names.h"

namespace {

// At file scope because the hook lambdas capture nothing and need somewhere to record.
std::vector<std::string> statuses;
std::vector<std::string> edit_texts;
std::string edit_box_text;
int redraws_after_solve = 0;

// The picture carries its file name, so the canvas log shows which digit was painted.
Picture load_named(const char* name) { return dummy_picture(name, 100, 100); }

// start_text is what the settings panel's edit box is said to hold, so it sets the dial alone. The
// component's param2 stays as add() made it until a turn stores a new value.
struct BoxFixture : ViewFixture {
  TestCanvas dial{500, 330};
  BoxFixture(const std::string& start_text = "10") {
    statuses.clear();
    edit_texts.clear();
    redraws_after_solve = 0;
    edit_box_text = start_text;
    resistance_box_surfaces = {&dial, [](const std::string& t) { statuses.push_back(t); }};
    experiment_view_hooks.instrument_picture_loader = load_named;
    experiment_view_hooks.resistance_edit_text = [] { return edit_box_text; };
    experiment_view_hooks.resistance_edit_write = [](const std::string& t) { edit_texts.push_back(t); };
    // Counts just the redraws whose argument is 1, which stand for a finished solve.
    solver_hooks.experiment_redraw = [](int after_solve) { redraws_after_solve += after_solve == 1; };
    Component& box = add("电阻箱", 100, 100);
    instruments.resistance_box_id = box.id;
    experiment.selected_component = 1;
    // Comes last because opening the window already loads pictures, reads the edit text and
    // paints, and so needs the hooks and the canvas in place.
    handle_resistance_box_window_created();
  }
  ~BoxFixture() {
    // The surfaces point at this fixture's own dial, so they must be emptied before it is
    // destroyed.
    resistance_box_surfaces = ResistanceBoxSurfaces{};
    experiment_view_hooks.instrument_picture_loader = nullptr;
    experiment_view_hooks.resistance_edit_text = nullptr;
    experiment_view_hooks.resistance_edit_write = nullptr;
    solver_hooks.experiment_redraw = nullptr;
  }
  // The release handler relies on the knob and sector that the press stored, so the two calls go
  // in this order.
  void drag(int x1, int y1, int x2, int y2) {
    handle_resistance_box_left_press(x1, y1);
    handle_resistance_box_left_release(x2, y2);
  }
  // The box is the first component the fixture adds.
  double value() const { return experiment.components[0].param2; }
};

// A miss is written as an empty knob name with sector -1.
struct HitCase {
  int x, y;
  const char* knob;
  int sector;
};

class KnobRings : public ::testing::TestWithParam<HitCase> {};

TEST_P(KnobRings, KnobAndSectorUnderThePoint) {
  const HitCase& h = GetParam();
  // Starting values that no hit or miss produces, so a miss passes only if the function really
  // resets both.
  std::string knob = "x";
  int sector = 99;
  hit_test_resistance_knob(h.x, h.y, knob, sector);
  EXPECT_EQ(knob, h.knob) << h.x << "," << h.y;
  EXPECT_EQ(sector, h.sector) << h.x << "," << h.y;
}

// The point and the knob and sector the case expects under it.
std::string knob_case_name(const ::testing::TestParamInfo<HitCase>& info) {
  const HitCase& h = info.param;
  // GoogleTest accepts only ASCII letters, digits and underscores in a parameter name, so the
  // Chinese knob names are mapped to English ones.
  const std::pair<const char*, const char*> knobs[] = {{"小数钮", "TenthsKnob"},
                                                       {"个位钮", "UnitsKnob"},
                                                       {"十位钮", "TensKnob"},
                                                       {"百位钮", "HundredsKnob"},
                                                       {"千位钮", "ThousandsKnob"}};
  std::string knob = "NoKnob";
  for (const auto& [text, name] : knobs)
    if (std::string(h.knob) == text) knob = name;
  // The coordinates keep the names unique. Sector -1 is left out because a minus sign is not
  // allowed.
  return "X" + std::to_string(h.x) + "Y" + std::to_string(h.y) + "_" + knob +
         (h.sector >= 0 ? "Sector" + std::to_string(h.sector) : "");
}

// The tenths ring is centred at (165, 238). The point (165, 205) lies 33 above it and hits the
// inner edge, while (165, 206) is one pixel inside and misses; (221, 238) is 56 to the right and
// hits the outer edge, while (222, 238) misses. The eight points after those complete its ten
// sectors.
INSTANTIATE_TEST_SUITE_P(
    Points, KnobRings,
    ::testing::Values(HitCase{165, 205, "小数钮", 5}, HitCase{165, 206, "", -1}, HitCase{221, 238, "小数钮", 2},
                      HitCase{222, 238, "", -1}, HitCase{165, 280, "小数钮", 0}, HitCase{195, 268, "小数钮", 1},
                      HitCase{205, 228, "小数钮", 3}, HitCase{195, 208, "小数钮", 4}, HitCase{140, 205, "小数钮", 6},
                      HitCase{125, 228, "小数钮", 7}, HitCase{125, 248, "小数钮", 8}, HitCase{135, 268, "小数钮", 9},
                      HitCase{82, 114, "十位钮", 0}, HitCase{331, 280, "个位钮", 0}, HitCase{248, 30, "百位钮", 5},
                      HitCase{460, 74, "千位钮", 2}, HitCase{82, 74, "", -1}, HitCase{10, 320, "", -1},
                      // Each of the other rings at one of its edges, on both sides.
                      HitCase{49, 74, "十位钮", 8}, HitCase{50, 74, "", -1}, HitCase{138, 74, "十位钮", 2},
                      HitCase{139, 74, "", -1}, HitCase{331, 271, "个位钮", 0}, HitCase{331, 270, "", -1},
                      HitCase{248, 18, "百位钮", 5}, HitCase{248, 17, "", -1}, HitCase{472, 74, "千位钮", 2},
                      HitCase{473, 74, "", -1}),
    knob_case_name);

// Covers both wraps: 0 + 2 - 7 = -5 becomes 5, and 9 + 9 - 0 = 18 becomes 8.
TEST(TurnKnobDigit, TheGrabbedDigitFollowsTheMouse) {
  EXPECT_EQ(turn_knob_digit(0, 1, 0), 1);
  EXPECT_EQ(turn_knob_digit(0, 0, 1), 9);
  EXPECT_EQ(turn_knob_digit(1, 0, 9), 2);
  EXPECT_EQ(turn_knob_digit(1, 9, 0), 0);
  EXPECT_EQ(turn_knob_digit(0, 2, 7), 5);
  EXPECT_EQ(turn_knob_digit(9, 9, 0), 8);
}

struct DigitsCase {
  double value;
  std::array<int, 5> digits;  // tenths, units, tens, hundreds, thousands
};

class DialDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(DialDigits, PlacesOfTheValue) { EXPECT_EQ(resistance_box_dial_digits(GetParam().value), GetParam().digits); }

// For 12345678901234 the units digit is expected to be 0, not 4, because the dial can show only
// the places number_to_text keeps. For -7.5 the minus sign falls on the tens place and has to read
// as 0.
INSTANTIATE_TEST_SUITE_P(Values, DialDigits,
                         ::testing::Values(DigitsCase{10, {0, 0, 1, 0, 0}}, DigitsCase{12345.67, {6, 5, 4, 3, 2}},
                                           DigitsCase{0.5, {5, 0, 0, 0, 0}}, DigitsCase{9999.9, {9, 9, 9, 9, 9}},
                                           DigitsCase{0.00001, {0, 0, 0, 0, 0}}, DigitsCase{0.00009, {0, 0, 0, 0, 0}},
                                           DigitsCase{1e13, {0, 0, 0, 0, 0}},
                                           DigitsCase{12345678901234, {0, 0, 3, 2, 1}},
                                           DigitsCase{-7.5, {5, 7, 0, 0, 0}}, DigitsCase{0, {0, 0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<DigitsCase>& info) {
                           return "Value" + test_number_name(info.param.value);
                         });

// The first paint runs from thousands down to tenths, which fixes the order of the pictures. A
// value of 10 puts digit 1, picture 02, on the tens knob and picture 01 on the others.
TEST(ResistanceBox, OpensAtTheValueOfTheSettingsPanel) {
  BoxFixture f;
  EXPECT_EQ(instruments.resistance_box_window_open, 1);
  EXPECT_EQ(resistance_box.resistance_box_dial_drawn, 1);
  EXPECT_EQ(f.dial.calls_named("picture"),
            (std::vector<std::string>{
                "picture resistance_box_knob_01 367 23 or 100 100", "picture resistance_box_knob_01 199 23 or 100 100",
                "picture resistance_box_knob_02 33 23 or 100 100", "picture resistance_box_knob_01 282 186 or 100 100",
                "picture resistance_box_knob_01 116 186 or 100 100"}));
  EXPECT_EQ(f.dial.calls_named("background"), (std::vector<std::string>{"background resistance_box_panel 16777215"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。"}));
}

// Text that is not a number has to open the dial at zero.
TEST(ResistanceBox, HiddenParametersOpenAtZero) {
  BoxFixture f("未知");
  EXPECT_EQ(resistance_box.resistance_box_digits, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

// The status is made from the number's text and not from the digits, so the exponent form survives
// there.
TEST(ResistanceBox, TinyValueStatusKeepsItsTextWhileTheDialShowsZero) {
  BoxFixture f("0.00001");
  EXPECT_EQ(resistance_box.resistance_box_digits, (std::array<int, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(statuses.back(), "当前阻值为：1e-005Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

struct DragCase {
  int x1, y1, x2, y2;
  double value;
};

class KnobDrags : public ::testing::TestWithParam<DragCase> {};

// Every drag here has to change the digit, since an unchanged one would cause no solve and leave
// edit_texts empty.
TEST_P(KnobDrags, ATenOhmBoxTurnedByOneDrag) {
  BoxFixture f;
  const DragCase& d = GetParam();
  f.drag(d.x1, d.y1, d.x2, d.y2);
  EXPECT_DOUBLE_EQ(f.value(), d.value);
  EXPECT_EQ(redraws_after_solve, 1);
  EXPECT_EQ(edit_texts.back(), number_to_text(d.value));
}

// The tens ring is centred at (82, 74), so (112, 104) is sector 1 and (82, 114) sector 0: 1 + 1 -
// 0 = 2, giving 20. The second drag goes from sector 0 to 9: 1 - 9 = -8 wraps to 2, again 20. The
// units drag goes from sector 2 to 7: 0 + 2 - 7 = -5 wraps to 5, giving 15.
INSTANTIATE_TEST_SUITE_P(Drags, KnobDrags,
                         ::testing::Values(DragCase{112, 104, 82, 114, 20}, DragCase{82, 114, 52, 104, 20},
                                           DragCase{52, 104, 82, 114, 0}, DragCase{371, 238, 291, 228, 15},
                                           DragCase{195, 208, 165, 280, 10.4}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                           const DragCase& d = info.param;
                           return "From" + std::to_string(d.x1) + "_" + std::to_string(d.y1) + "To" +
                                  std::to_string(d.x2) + "_" + std::to_string(d.y2);
                         });

TEST(ResistanceBox, OnlyTheTurnedKnobIsRepainted) {
  BoxFixture f;
  // Drops the calls made while opening, so that the exact comparison below sees the drag alone.
  f.dial.calls.clear();
  f.drag(112, 104, 82, 114);
  EXPECT_EQ(f.dial.calls,
            (std::vector<std::string>{"clearrect 33 23 133 123", "picture resistance_box_knob_03 33 23 or 100 100"}));
  EXPECT_EQ(statuses.back(), "当前阻值为：20Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

// Each drag ends in one of the early returns of the release handler, before the dial, the edit box
// or the solver is touched.
TEST(ResistanceBox, ReleasesThatChangeNothing) {
  BoxFixture f;
  f.drag(112, 104, 112, 104);  // same sector
  f.drag(112, 104, 331, 280);  // another knob
  f.drag(82, 74, 82, 114);     // press in the knob's middle
  f.drag(112, 104, 300, 300);  // release off the rings
  EXPECT_DOUBLE_EQ(f.value(), 10);
  EXPECT_EQ(redraws_after_solve, 0);
  EXPECT_TRUE(edit_texts.empty());
}

TEST(ResistanceBox, AnotherSelectedComponentKeepsItsEditBoxes) {
  BoxFixture f;
  f.add("电阻", 0, 0);
  // Selects the added resistor. The drag must still change the box, which is found by its id and
  // not by the selection.
  experiment.selected_component = 2;
  f.drag(112, 104, 82, 114);
  EXPECT_TRUE(edit_texts.empty());
  EXPECT_DOUBLE_EQ(f.value(), 20);
}

// The dial is redrawn before the component is looked up, so the tens digit moves to 2 although no
// component has this id and nothing is stored or solved.
TEST(ResistanceBox, ABoxThatIsGoneIsNotSolved) {
  BoxFixture f;
  instruments.resistance_box_id = "电阻箱9";
  f.drag(112, 104, 82, 114);
  EXPECT_DOUBLE_EQ(f.value(), 10);
  EXPECT_EQ(redraws_after_solve, 0);
  EXPECT_EQ(resistance_box.resistance_box_digits[2], 2);
}

TEST(ResistanceBox, ALargeValueStoresTheDialsOwnValue) {
  BoxFixture f("12345.67");
  f.drag(52, 104, 82, 114);  // tens: 4 grabbed at sector 9 dropped at 0 -> 3
  // The dial showed 2345.6, so the turn stores 2335.6; the ten thousand and the hundredths of the
  // old value are gone.
  EXPECT_DOUBLE_EQ(f.value(), 2335.6);
}

TEST(ResistanceBox, ClosingClearsTheIdAndGivesBackTheFocus) {
  BoxFixture f;
  // Static so that the lambda can count without a capture, and set to 0 again for repeated runs in
  // one process.
  static int focused = 0;
  focused = 0;
  experiment_surfaces.focus_display = [] { ++focused; };
  handle_resistance_box_window_destroyed();
  EXPECT_EQ(instruments.resistance_box_window_open, 0);
  EXPECT_EQ(instruments.resistance_box_id, "");
  EXPECT_TRUE(resistance_box.resistance_box_pictures.empty());
  EXPECT_EQ(focused, 1);
}

}  // namespace
