/*
 * Checks the meters on the area through the lines, pictures and texts that they produce. add_meter
 * puts a meter with known ranges at a fixed place, so the expected pixel positions can be written
 * out. One group calls draw_meter_with_needle alone and looks at geometry and limits. The other
 * goes through draw_meter_step, which also writes the hint texts, resets meters outside the
 * circuit and refreshes the close-ups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "base/test_names.h"

namespace {

// A meter at (100, 100) whose needle pivots at (173, 195).
int add_meter(ViewFixture& f, const char* kind, const char* label) {
  // The returned index counts from 1, as the drawing functions expect, so the tests subtract 1 to
  // reach the component. The ranges are 0.6 in param3 for current and 3 in param4 for voltage.
  Component& c = f.add(kind, 100, 100);
  c.label = label;
  c.param1 = 230.8;
  c.aux_state = 1;
  c.param3 = 0.6;
  c.param4 = 3;
  return static_cast<int>(experiment.components.size());
}

// The line lists tail and then tip; the degrees are the expected return value before conversion to
// radians.
struct NeedleCase {
  const char* what;
  const char* kind;
  double current, voltage;
  const char* line;
  double degrees;
};

class MeterNeedles : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(MeterNeedles, TailOnTheWindowRowAndTipAtTheAngle) {
  ViewFixture f;
  const NeedleCase& n = GetParam();
  int i = add_meter(f, n.kind, "A1");
  experiment.components[i - 1].current = n.current;
  experiment.components[i - 1].voltage = n.voltage;
  TestCanvas canvas;
  double theta = draw_meter_with_needle(canvas, i);
  EXPECT_EQ(canvas.calls_named("line"), (std::vector<std::string>{n.line})) << n.what;
  EXPECT_DOUBLE_EQ(theta, n.degrees * 0.01745329251944) << n.what;
  EXPECT_EQ(canvas.pen_width, 2);
  EXPECT_EQ(canvas.pen_colour, 255);
}

// A current of -0.2 would put the needle at 230.8 - 25.9 = 204.9 degrees, so it stops at 223.8, 7
// below rest. The unbounded current stops at 315.5, which is 308.5 + 7. The last case gives a
// voltmeter a current of 5 and expects the rest position, since voltmeters go by voltage alone.
INSTANTIATE_TEST_SUITE_P(
    Needles, MeterNeedles,
    ::testing::Values(NeedleCase{"rest", "流表双", 0, 0, "line 150 168 124 136", 230.8},
                      NeedleCase{"full scale", "流表双", 0.6, 0, "line 194 168 220 135", 230.8 + 0.6 / 0.6 * 77.7},
                      NeedleCase{"reversed, clamped", "流表单", -0.2, 0, "line 144 168 118 142", 223.8},
                      NeedleCase{"unbounded, clamped", "流表双", kNoValue, 0, "line 200 168 227 141", 315.5},
                      NeedleCase{"galvanometer zero", "流计单", 0, 0, "line 172 168 172 119", 230.8 + 0.5 * 77.7},
                      NeedleCase{"voltmeter full", "压表双", 0, 3, "line 194 168 220 135", 230.8 + 77.7},
                      NeedleCase{"voltmeter ignores current", "压表单", 5, 0, "line 150 168 124 136", 230.8}),
    [](const ::testing::TestParamInfo<NeedleCase>& info) { return test_title_name(info.param.what); });

// A meter just placed, zeroed and without current, shows its needle at the
// rest angle, 230.8 degrees: from the window row 168 up to the left of the
// pivot (173, 195). The galvanometer's zero is at mid-scale,
// 230.8 + 77.7 / 2 degrees: straight up.
TEST(MeterPicture, ANewMeterWithoutCurrentRestsAtItsZeroMark) {
  struct Rest {
    const char* kind;
    const char* line;
    double degrees;
  };
  // These meters come straight from the fixture's add, without add_meter's values, so the angle
  // tested is the one a new meter starts with.
  const Rest rests[] = {{"流表双", "line 150 168 124 136", 230.8},
                        {"压表双", "line 150 168 124 136", 230.8},
                        {"流计单", "line 172 168 172 119", 269.65}};
  for (const Rest& r : rests) {
    ViewFixture f;
    prefs.meters_need_zeroing = 0;
    f.add(r.kind, 100, 100);
    TestCanvas canvas;
    double theta = draw_meter_with_needle(canvas, 1);
    EXPECT_EQ(canvas.calls_named("line"), (std::vector<std::string>{r.line})) << r.kind;
    EXPECT_DOUBLE_EQ(theta, r.degrees * 0.01745329251944) << r.kind;
  }
}

TEST(MeterPicture, BodyByKindAndScrewByPosition) {
  ViewFixture f;
  int i = add_meter(f, "压表双", "V1");
  experiment.components[i - 1].aux_state = 4;
  TestCanvas canvas;
  draw_meter_with_needle(canvas, i);
  EXPECT_EQ(canvas.calls_named("picture"),
            (std::vector<std::string>{"picture component_24 100 100 transparent 16777215 149 180",
                                      "picture meter_screw_04 165 195 copy 13 13"}));
}

// Screw phases run from 1 to 10, so 11 has no picture. The one recorded picture is the body, and
// drawing still goes on.
TEST(MeterPicture, ScrewPositionFromAFileOutOfRangeDrawsNoScrew) {
  ViewFixture f;
  int i = add_meter(f, "流表单", "A1");
  experiment.components[i - 1].aux_state = 11;
  TestCanvas canvas;
  draw_meter_with_needle(canvas, i);
  EXPECT_EQ(canvas.calls_named("picture").size(), 1u);
}

// First 0 divided by a range of 0, which plain division would turn into NaN; the needle must rest
// at its zero instead. Then a flat needle, whose tail lies far beyond what an int can hold and
// must stop at the int limits.
TEST(MeterPicture, ZeroRangeOrHugeRestAngleNeverGivesNaNOrWrappedPoints) {
  ViewFixture f;
  int i = add_meter(f, "流表双", "A1");
  Component& c = experiment.components[i - 1];
  c.param3 = 0;
  c.current = 0;
  TestCanvas canvas;
  double theta = draw_meter_with_needle(canvas, i);
  EXPECT_FALSE(std::isnan(theta));
  EXPECT_EQ(canvas.calls_named("line"), (std::vector<std::string>{"line 150 168 124 136"}));
  c.param1 = 180;  // a needle lying flat never crosses the window row
  c.current = 0;
  c.param3 = 1;
  canvas.calls.clear();
  draw_meter_with_needle(canvas, i);
  std::string line = canvas.calls_named("line").at(0);
  // Both signs are accepted because the tangent of 180 degrees is a tiny rounding remainder, and
  // its sign decides the side.
  EXPECT_TRUE(line.rfind("line -2147483648 168 ", 0) == 0 || line.rfind("line 2147483647 168 ", 0) == 0) << line;
}

// The wired flag adds one wire to one terminal, enough for the meter to count as connected to
// something while in_circuit is set separately.
struct TextCase {
  const char* what;
  const char* kind;
  int in_circuit;
  int wired;
  double current, voltage;
  const char* text;
};

class MeterTextsAfterSolve : public ::testing::TestWithParam<TextCase> {};

// The three strings are joined, so a case checks the wording and that nothing else was written,
// but not which string received it.
TEST_P(MeterTextsAfterSolve, TextOfTheMeter) {
  ViewFixture f;
  const TextCase& t = GetParam();
  int i = add_meter(f, t.kind, "A1");
  Component& c = experiment.components[i - 1];
  c.in_circuit = t.in_circuit;
  c.current = t.current;
  c.voltage = t.voltage;
  if (t.wired) experiment.wires.push_back(Wire{1, {}, 0, c.id + "∧", ""});
  MeterTexts texts;
  TestCanvas canvas;
  draw_meter_step(canvas, i, 1, texts);
  EXPECT_EQ(texts.galvanometer_texts + texts.ammeter_texts + texts.voltmeter_texts, t.text) << t.what;
}

// 0.6 + 5e-8 is over the range by less than the tolerance, so it is still a reading. The
// galvanometer reads down to -0.6, where an ammeter would already report a reversed current. The
// loose cases carry a current or voltage that must not appear in the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, MeterTextsAfterSolve,
    ::testing::Values(
        TextCase{"unwired", "流表双", 0, 0, 0, 0, ""},
        TextCase{"one end wired", "流表双", 0, 1, 0.3, 0, "   A1某端空接或者与无效电路连接。"},
        TextCase{"reading", "流表双", 1, 1, 0.25, 0, "   A1实际电流为0.25安培"},
        TextCase{"exactly full scale", "流表单", 1, 1, 0.6 + 5e-8, 0, "   A1实际电流为0.60000005安培"},
        TextCase{"reversed", "流表双", 1, 1, -0.2, 0, "   A1的电流方向与默认方向相反，无法测出电流值！"},
        TextCase{"over", "流表双", 1, 1, 0.7, 0, "   A1实际电流超出了测量范围！"},
        TextCase{"galvanometer negative reading", "流计单", 1, 1, -0.6, 0, "   A1实际电流为-0.6安培"},
        TextCase{"galvanometer below", "流计单", 1, 1, -0.61, 0, "   A1实际电流超出测量范围！"},
        TextCase{"galvanometer unbounded below", "流计单", 1, 1, -kNoValue, 0, "   A1实际电流超出测量范围！"},
        TextCase{"galvanometer above", "流计单", 1, 1, 0.61, 0, "   A1实际电流超出了测量范围！"},
        TextCase{"voltmeter reading", "压表双", 1, 1, 0, 2.5, "   A1两端实际电压为2.5伏特"},
        TextCase{"voltmeter reversed", "压表单", 1, 1, 0, -1, "   A1负极电势大于正极电势，无法测出电压值！"},
        TextCase{"voltmeter over", "压表双", 1, 1, 0, 3.5, "   A1两端电压超出了测量范围！"},
        TextCase{"voltmeter loose", "压表双", 0, 1, 0, 3.5, "   A1某端空接或者与无效电路连接。"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return test_title_name(info.param.what); });

// Both meters stand at full scale but outside the circuit. The recorded line and param5 still show
// 308.5 degrees, while current and voltage are 0 afterwards. The ammeter has a wire, yet no text
// appears because after_solve is 0.
TEST(MeterStep, OutsideTheCircuitDrawsThenZeroesEvenOnAPlainRedraw) {
  ViewFixture f;
  int a = add_meter(f, "流表双", "A1");
  int v = add_meter(f, "压表双", "V1");
  experiment.components[a - 1].current = 0.6;
  experiment.components[v - 1].voltage = 3;
  experiment.wires.push_back(Wire{1, {}, 0, experiment.components[a - 1].id + "∨", ""});
  MeterTexts texts;
  TestCanvas canvas;
  draw_meter_step(canvas, a, 0, texts);
  draw_meter_step(canvas, v, 0, texts);
  EXPECT_EQ(canvas.calls_named("line").at(0), "line 194 168 220 135");
  EXPECT_EQ(experiment.components[a - 1].current, 0);
  EXPECT_EQ(experiment.components[v - 1].voltage, 0);
  EXPECT_DOUBLE_EQ(experiment.components[a - 1].param5, 308.5 * radians_per_degree);
  EXPECT_EQ(texts.ammeter_texts + texts.voltmeter_texts, "");
}

// Both windows show the same meter at first, and just window 1 is repainted. Once window 1 has
// another id, the same call reaches window 2.
TEST(MeterStep, AfterASolveRefreshesOnlyTheFirstCloseUpShowingTheMeter) {
  ViewFixture f;
  TestCanvas back1{441, 451}, front1{441, 310}, back2{441, 451}, front2{441, 310};
  meter_window_surfaces[1] = {&back1, &front1, nullptr};
  meter_window_surfaces[2] = {&back2, &front2, nullptr};
  int a = add_meter(f, "流表双", "A1");
  instruments.meter_window1_open = instruments.meter_window2_open = 1;
  instruments.meter_window1_component = instruments.meter_window2_component = experiment.components[a - 1].id;
  MeterTexts texts;
  TestCanvas canvas;
  draw_meter_step(canvas, a, 0, texts);
  EXPECT_TRUE(back1.calls.empty());
  draw_meter_step(canvas, a, 1, texts);
  EXPECT_FALSE(back1.calls.empty());
  EXPECT_TRUE(back2.calls.empty());
  instruments.meter_window1_component = "别的表";
  draw_meter_step(canvas, a, 1, texts);
  EXPECT_FALSE(back2.calls.empty());
  // The canvases are locals of this test, so the global surfaces must drop their pointers before
  // it ends.
  meter_window_surfaces[1] = meter_window_surfaces[2] = InstrumentSurfaces{};
}

}  // namespace
