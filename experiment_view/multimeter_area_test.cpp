/*
 * Checks how the experiment area shows a multimeter: the shapes and ends of its two leads, its
 * pictures, the angle of its needle and the sentence it reports. Tests place a meter through the
 * shared fixture, set its fields directly or let the circuit solver fill them, then draw onto a
 * recording canvas. They read the result from the canvas's text log, from the needle angle that
 * drawing leaves in param5, and from the text object passed in. The component list is global, so a
 * fixture and a meter have to exist before the lookup helper is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "base/test_names.h"
#include "base/test_printers.h"

namespace {

// A multimeter at (200, 50) with its probes where a new one has them.
int add_multimeter(ViewFixture& f) {
  // param1 is the needle's rest angle and param2 its swing on the ohm ranges, both in degrees, so
  // the expected angles below build on 225 and 90.
  Component& m = f.add("多用表", 200, 50);
  m.param1 = 225;
  m.param2 = 90;
  m.label = "多用表1";
  // The count doubles as the new meter's one-based position in the list.
  return static_cast<int>(experiment.components.size());
}

// multimeter_index counts from one, hence the minus one. Looking the meter up on each call also
// avoids holding a reference while further components are added.
Component& multimeter() { return experiment.components[experiment.multimeter_index - 1]; }

// Replays the log in order. A "pen" entry switches collecting on or off by exact match with the
// whole pen text, and the setting holds until the next "pen" entry.
std::vector<std::string> lines_in_pen(const RecordingCanvas& canvas, const std::string& pen) {
  std::vector<std::string> out;
  bool on = false;
  for (const std::string& c : canvas.calls) {
    if (c.rfind("pen ", 0) == 0) on = c == pen;
    else if (on && c.rfind("line ", 0) == 0) out.push_back(c);
  }
  return out;
}

// The points of the polyline drawn in the given pen.
std::vector<Point> lead_in_pen(const RecordingCanvas& canvas, const std::string& pen) {
  // Should several polylines be drawn in the same pen, their points run together in one list. The
  // exact counts of 285 and 295 in the tests would then fail.
  std::vector<Point> points;
  bool on = false;
  for (const std::string& c : canvas.calls) {
    if (c.rfind("pen ", 0) == 0) {
      on = c == pen;
    } else if (on && c.rfind("polyline ", 0) == 0) {
      // Nine characters are the length of "polyline " with its space; what remains is pairs such
      // as "241,261" separated by blanks.
      std::istringstream in(c.substr(9));
      std::string pair;
      while (in >> pair) {
        size_t comma = pair.find(',');
        points.push_back({std::stoi(pair.substr(0, comma)), std::stoi(pair.substr(comma + 1))});
      }
    }
  }
  return points;
}

// Coordinates are relative to the socket, so each lead starts at (0, 0). The counts, end points
// and bounding boxes are pinned, because the area tests below compute their positions from the
// same shapes.
TEST(LeadShapes, CoilsOfTheRightLengthEndsBoundsAndSpacing) {
  struct Shape {
    const std::vector<Point>& points;
    size_t count;
    Point end;
    int min_x, max_x, min_y, max_y;
  };
  for (const Shape& s : {Shape{red_lead_points(), 285, {-23, 86}, -23, 45, -1, 86},
                         Shape{black_lead_points(), 295, {-40, 83}, -74, 0, -3, 83}}) {
    ASSERT_EQ(s.points.size(), s.count);
    EXPECT_EQ(s.points.front(), (Point{0, 0}));
    EXPECT_EQ(s.points.back(), s.end);
    // Counts local tops, with y growing downward: y fell on the way to the previous point and does
    // not fall again on the way to this one, as in 5, 3, 4 or 5, 3, 3.
    int turns_down = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
      const Point& p = s.points[i];
      EXPECT_TRUE(p.x >= s.min_x && p.x <= s.max_x && p.y >= s.min_y && p.y <= s.max_y) << i;
      if (i > 0) {
        const Point& q = s.points[i - 1];
        // Neighbouring points at most 3 px apart keep the coil looking like a smooth curve,
        // without long straight jumps.
        EXPECT_LE(std::hypot(p.x - q.x, p.y - q.y), 3.0) << i;
      }
      // count the crossings of the coil's top row as a measure of its turns
      if (i >= 2 && s.points[i - 1].y < s.points[i - 2].y && p.y >= s.points[i - 1].y) ++turns_down;
    }
    EXPECT_GE(turns_down, 7);
  }
}

// Both shapes begin at x 0, so the winding is read from the sign of x a few points later.
TEST(LeadShapes, RedWindsClockwiseAndBlackCounterClockwise) {
  // Both leave the socket along the top of the coil: red to the right, black to the left.
  EXPECT_GT(red_lead_points()[6].x, 0);
  EXPECT_LT(black_lead_points()[6].x, 0);
}

TEST(MultimeterOnArea, LeadsRunFromTheSocketsToTheProbesAtCreation) {
  ViewFixture f;
  add_multimeter(f);
  TestCanvas canvas;
  draw_multimeter_on_area(canvas);
  // The leads are drawn in the wires' pen width, black and red.
  const std::string width = std::to_string(prefs.wire_pen_width);
  // The pen text is width, colour and style. Red sits in the low byte of the colour, so 255 is
  // pure red and 0 is black.
  std::vector<Point> black = lead_in_pen(canvas, "pen " + width + " 0 solid");
  std::vector<Point> red = lead_in_pen(canvas, "pen " + width + " 255 solid");
  ASSERT_EQ(black.size(), 295u);
  ASSERT_EQ(red.size(), 285u);
  // The sockets lie at fixed offsets from the meter's corner (200, 50): 41 across and 211 down for
  // black, 98 across and 211 down for red.
  EXPECT_EQ(black.front(), (Point{241, 261}));
  EXPECT_EQ(red.front(), (Point{298, 261}));
  // Each lead ends 76 px from its probe's tip, on the probe picture.
  EXPECT_EQ(black.back(), (Point{201, 322}));
  // Unstretched, the red shape ends at (-23, 86) from its socket, which would be (275, 347). The
  // probe puts the end at y 322, a displacement of (0, -25). Point 142 is the middle of 0 to 284,
  // so it carries -12.5, expected below as -13.
  EXPECT_EQ(red.back(), (Point{275, 322}));
  // Halfway along, a point carries half of the displacement (0, -25).
  EXPECT_EQ(red[142], (Point{298 + red_lead_points()[142].x, 261 + red_lead_points()[142].y - 13}));
  // The comparison also fixes the order of drawing: body, dial, screw, then the two probes over
  // them. The numbers 01 come from the dial and screw positions of a meter just added.
  EXPECT_EQ(canvas.calls_named("picture"),
            (std::vector<std::string>{
                "picture component_34 200 50 transparent 16777215 140 251", "picture multimeter_dial_01 237 176 copy",
                "picture multimeter_screw_01 261 138 copy", "picture black_probe 197 318 transparent 16777215",
                "picture red_probe 199 318 transparent 16777215"}));
}

// The displacement grows along the lead, from nothing at the socket to the full amount at the
// probe, so moving a probe must leave the first point alone.
TEST(MultimeterOnArea, AFarProbeStretchesItsLeadButNotTheSocketEnd) {
  ViewFixture f;
  add_multimeter(f);
  // probe1 is the red probe, and its coordinates are those of the tip.
  multimeter().probe1_x = 600;
  multimeter().probe1_y = 450;
  TestCanvas canvas;
  draw_multimeter_on_area(canvas);
  std::vector<Point> red = lead_in_pen(canvas, "pen " + std::to_string(prefs.wire_pen_width) + " 255 solid");
  ASSERT_EQ(red.size(), 285u);
  EXPECT_EQ(red.front(), (Point{298, 261}));
  // The end lies 76 px right of the tip and 76 px above it: 600 + 76 = 676 and 450 - 76 = 374.
  EXPECT_EQ(red.back(), (Point{676, 374}));
}

// One dial position with the values a solve would have left on the meter, and the needle angle and
// sentence expected from them. kNoValue stands for a quantity that has no finite result, such as
// an open resistance.
struct DialCase {
  const char* what;
  int dial;
  double reading, voltage, current;
  int in_circuit;
  // Nonzero puts one wire on the meter. It decides whether a loose meter reports anything: "volts
  // loose" and "loose without wires" differ in this field alone, and the second expects no text.
  int wired;
  double degrees;
  const char* text;
};

class MultimeterDials : public ::testing::TestWithParam<DialCase> {};

// No solve runs here. The readings are written straight into the component, which lets a case hold
// states that would be awkward to reach with a real circuit.
TEST_P(MultimeterDials, NeedleAngleAndText) {
  ViewFixture f;
  const DialCase& d = GetParam();
  add_multimeter(f);
  Component& m = multimeter();
  m.state = d.dial;
  m.reading = d.reading;
  m.voltage = d.voltage;
  m.current = d.current;
  m.in_circuit = d.in_circuit;
  if (d.wired) experiment.wires.push_back(Wire{1, {}, 0, "多用表1∧", "电阻1∨"});
  MeterTexts texts;
  TestCanvas canvas;
  // The second argument 1 asks for the sentence as well as the drawing; PlainRedrawWritesNoText
  // covers 0.
  draw_multimeter_step(canvas, 1, texts);
  // param5 is in radians, while the cases are written in degrees.
  EXPECT_NEAR(multimeter().param5, d.degrees * radians_per_degree, 1e-12) << d.what;
  EXPECT_EQ(texts.multimeter_text, d.text) << d.what;
}

// Angles start from the rest of 225. Six volts on the 500 V range give 225 + 90 * 6 / 500 =
// 226.08. A reversed quantity pushes the needle 6 below rest, to 219, and an overload 6 past full
// swing, to 321. Ohm ranges run the other way: 0 ohms gives the full 315 and an open circuit stays
// at 225.
INSTANTIATE_TEST_SUITE_P(
    Dials, MultimeterDials,
    ::testing::Values(
        DialCase{"volts", 12, kNoValue, 6, 0, 1, 1, 226.08, "   多用表1两端实际电压为6伏特"},
        DialCase{"volts reversed", 15, kNoValue, -1, 0, 1, 1, 219, "   多用表1负极电势大于正极电势，无法测出电压值！"},
        DialCase{"volts over", 16, kNoValue, 3, 0, 1, 1, 321, "   多用表1两端电压超出了当前档位测量范围！"},
        DialCase{"amps over", 17, kNoValue, 0, 0.002, 1, 1, 321, "   多用表1实际电流超出了当前档位测量范围！"},
        DialCase{"amps unbounded", 20, kNoValue, 0, kNoValue, 1, 1, 321, "   多用表1实际电流超出了当前档位测量范围！"},
        DialCase{"amps", 19, kNoValue, 0, 0.05, 1, 1, 270, "   多用表1实际电流为0.05安培"},
        DialCase{"amps reversed", 18, kNoValue, 0, -0.001, 1, 1, 219,
                 "   多用表1的电流方向与默认方向相反，无法测出电流值！"},
        DialCase{"ohms joined", 4, 0, 0, 0, 1, 1, 315, "   多用表1两表笔之间元件的实际电阻为0欧姆"},
        DialCase{"ohms open", 4, kNoValue, 0, 0, 1, 1, 225, "   多用表1两表笔之间元件的实际电阻为无穷大"},
        DialCase{"ohms half", 2, 200000, 0, 0, 1, 1, 270, "   多用表1两表笔之间元件的实际电阻为200000欧姆"},
        DialCase{"ohms loose", 3, kNoValue, 0, 0, 0, 1, 225, "   多用表1某端空接。"},
        DialCase{"volts loose", 13, kNoValue, 0, 0, 0, 1, 225, "   多用表1某端空接或者与无效电路连接。"},
        DialCase{"loose without wires", 13, kNoValue, 0, 0, 0, 0, 225, ""}, DialCase{"off", 1, 0, 5, 5, 1, 1, 225, ""},
        DialCase{"off range", 9, 0, 5, 5, 1, 1, 225, ""}),
    [](const ::testing::TestParamInfo<DialCase>& info) { return test_title_name(info.param.what); });

// With y growing downward, 225 degrees points up and to the left, here 33 px across and 34 px up.
// By the same measure 270 is straight up and 315 up and to the right.
TEST(MultimeterOnArea, NeedlePointsFromPivotAndWindowRow) {
  ViewFixture f;
  add_multimeter(f);
  TestCanvas canvas;
  draw_multimeter_on_area(canvas);
  EXPECT_EQ(lines_in_pen(canvas, "pen 1 255 solid"), (std::vector<std::string>{"line 256 123 223 89"}));
}

// An ordinary repaint must still recompute the needle, but it leaves the text object empty. The
// voltage is the 6 V on the 500 V range used above.
TEST(MultimeterOnArea, PlainRedrawWritesNoText) {
  ViewFixture f;
  add_multimeter(f);
  multimeter().state = 12;
  multimeter().in_circuit = 1;
  multimeter().voltage = 6;
  MeterTexts texts;
  TestCanvas canvas;
  draw_multimeter_step(canvas, 0, texts);
  EXPECT_EQ(texts.multimeter_text, "");
  EXPECT_NEAR(multimeter().param5, 226.08 * radians_per_degree, 1e-12);
}

// Positions count from one, so 21 lies just past the twenty dial pictures and 0 just before the
// first screw picture. The searched text occurs in the dial and screw picture names but not in
// those of the body or the probes.
TEST(MultimeterOnArea, DialOrScrewFromAFileOutOfRangeDrawsNoPicture) {
  ViewFixture f;
  add_multimeter(f);
  multimeter().state = 21;
  multimeter().aux_state = 0;
  TestCanvas canvas;
  draw_multimeter_on_area(canvas);
  EXPECT_EQ(calls_containing(canvas, "multimeter_").size(), 0u);
}


// What the pupil sees at every position of the dial, worked by hand with the
// needle at rest at 225 degrees and an ohm swing of 90. On each ohm range a
// resistor of the range's middle-of-scale value, its internal resistance
// (200000, 20000, 2000, 200 and 20 ohms from x10k down to x1), solved between
// the probes, reads as itself and swings the needle half way, to 270; so does
// half the full scale on each voltage range (500, 250, 50, 10 and 2.5 V) and
// each current range (0.001, 0.01, 0.1 and 1 A). The positions without a
// reading leave the needle at rest and say nothing.
struct DialRowCase {
  const char* name;
  int dial;
  bool resistor;  // a resistor of value ohms between the probes, solved; else value is what the solve left
  double value;
  double degrees;
  const char* text;
};

class MultimeterDialRows : public ::testing::TestWithParam<DialRowCase> {};

TEST_P(MultimeterDialRows, HalfTheRangeSwingsTheNeedleHalfWay) {
  ViewFixture f;
  const DialRowCase& d = GetParam();
  add_multimeter(f);
  multimeter().state = d.dial;
  // Ohm rows go through the real solver, with one wire from each meter terminal to the resistor.
  // This checks that the solved resistance and the needle scale agree.
  if (d.resistor) {
    f.add("电阻", 400, 300).param2 = d.value;
    experiment.wires.push_back(Wire{1, {}, 0, "多用表1∧", "电阻1∧"});
    experiment.wires.push_back(Wire{2, {}, 0, "多用表1∨", "电阻1∨"});
    solve_circuit();
  } else {
    // The same value goes into all three quantities, so the dial position alone decides which one
    // is shown.
    multimeter().in_circuit = 1;
    multimeter().reading = d.value;
    multimeter().voltage = d.value;
    multimeter().current = d.value;
  }
  MeterTexts texts;
  TestCanvas canvas;
  draw_multimeter_step(canvas, 1, texts);
  EXPECT_NEAR(multimeter().param5, d.degrees * radians_per_degree, 1e-12);
  EXPECT_EQ(texts.multimeter_text, d.text);
}

// The off rows also carry a value of 1 in a closed circuit, so their silence comes from the dial
// and not from a missing reading. The names are already valid test names and are used as they
// stand, unlike the spaced titles of the suite above.
INSTANTIATE_TEST_SUITE_P(
    Dial, MultimeterDialRows,
    ::testing::Values(DialRowCase{"01_Off", 1, false, 1, 225, ""},
                      DialRowCase{"02_Ohms_x10k", 2, true, 200000, 270, "   多用表1两表笔之间元件的实际电阻为200000欧姆"},
                      DialRowCase{"03_Ohms_x1k", 3, true, 20000, 270, "   多用表1两表笔之间元件的实际电阻为20000欧姆"},
                      DialRowCase{"04_Ohms_x100", 4, true, 2000, 270, "   多用表1两表笔之间元件的实际电阻为2000欧姆"},
                      DialRowCase{"05_Ohms_x10", 5, true, 200, 270, "   多用表1两表笔之间元件的实际电阻为200欧姆"},
                      DialRowCase{"06_Ohms_x1", 6, true, 20, 270, "   多用表1两表笔之间元件的实际电阻为20欧姆"},
                      DialRowCase{"07_Off", 7, false, 1, 225, ""}, DialRowCase{"08_Off", 8, false, 1, 225, ""},
                      DialRowCase{"09_Off", 9, false, 1, 225, ""}, DialRowCase{"10_Off", 10, false, 1, 225, ""},
                      DialRowCase{"11_Off", 11, false, 1, 225, ""},
                      DialRowCase{"12_Volts500", 12, false, 250, 270, "   多用表1两端实际电压为250伏特"},
                      DialRowCase{"13_Volts250", 13, false, 125, 270, "   多用表1两端实际电压为125伏特"},
                      DialRowCase{"14_Volts50", 14, false, 25, 270, "   多用表1两端实际电压为25伏特"},
                      DialRowCase{"15_Volts10", 15, false, 5, 270, "   多用表1两端实际电压为5伏特"},
                      DialRowCase{"16_Volts2_5", 16, false, 1.25, 270, "   多用表1两端实际电压为1.25伏特"},
                      DialRowCase{"17_Amps0_001", 17, false, 0.0005, 270, "   多用表1实际电流为0.0005安培"},
                      DialRowCase{"18_Amps0_01", 18, false, 0.005, 270, "   多用表1实际电流为0.005安培"},
                      DialRowCase{"19_Amps0_1", 19, false, 0.05, 270, "   多用表1实际电流为0.05安培"},
                      DialRowCase{"20_Amps1", 20, false, 0.5, 270, "   多用表1实际电流为0.5安培"}),
    [](const ::testing::TestParamInfo<DialRowCase>& info) { return std::string(info.param.name); });

}  // namespace
