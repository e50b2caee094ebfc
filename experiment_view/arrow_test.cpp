/*
 * Compares the shapes draw_arrow sends to a recording canvas with written-out lists, then checks
 * the pen and brush it leaves behind, a head without width and coordinates at the int limit. The
 * table rows run through one parameterised test, where shapes_of keeps just the line and polygon
 * calls, so pen and brush calls don't disturb the comparison. The last test pins arc_sine and
 * arc_cosine at the ends of their range and at 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "experiment_view/test_support.h"
#include "base/test_names.h"

namespace {

struct ArrowCase {
  const char* what;
  int type, blade, shaft, x, y, dx, dy;
  std::vector<std::string> shapes;  // the line and polygon calls, in order
};

std::vector<std::string> shapes_of(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  // With a start of 0, rfind can match at the first character alone, which makes this a
  // starts-with test.
  for (const std::string& c : canvas.calls)
    if (c.rfind("line ", 0) == 0 || c.rfind("polygon ", 0) == 0) out.push_back(c);
  return out;
}

class ArrowCases : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowCases, DrawsTheHeadAndShaftOfTheTable) {
  const ArrowCase& a = GetParam();
  TestCanvas canvas;
  draw_arrow(canvas, a.type, 0x0000FF, a.blade, a.shaft, a.x, a.y, a.dx, a.dy);
  EXPECT_EQ(shapes_of(canvas), a.shapes) << a.what;
}

// In the wide band, shaft 6 about y 16 gives the edges 13 and 19, and the band stops at x 62,
// where the head's base stands. An arrow shorter than its head gets no shaft, and an unknown type
// draws no shape.
INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowCases,
    ::testing::Values(
        ArrowCase{"narrow shaft as a line", 0, 15, 3, 0, 16, 48, 0, {"line 0 16 34 16", "polygon 48,16 34,21 34,11"}},
        ArrowCase{"wide horizontal band",
                  0,
                  30,
                  6,
                  0,
                  16,
                  90,
                  0,
                  {"polygon 0,13 0,19 62,19 62,13", "polygon 90,16 62,26 62,6"}},
        ArrowCase{
            "slanting band", 0, 20, 7, 10, 10, 60, 45, {"polygon 12,7 8,13 53,46 57,40", "polygon 70,55 51,49 59,38"}},
        ArrowCase{
            "vertical band", 0, 30, 12, 0, 0, 0, 100, {"polygon 6,0 -6,0 -6,72 6,72", "polygon 0,100 -10,72 10,72"}},
        ArrowCase{"line arrow", 1, 15, 3, 0, 16, 48, 0, {"line 0 16 48 16", "line 48 16 35 24", "line 48 16 35 8"}},
        ArrowCase{"shorter than its head", 0, 15, 3, 100, 100, 5, 5, {"polygon 105,105 91,99 99,91"}},
        ArrowCase{"zero length solid", 0, 15, 3, 100, 100, 0, 0, {"polygon 100,100 105,95 95,105"}},
        ArrowCase{"zero length line",
                  1,
                  15,
                  3,
                  100,
                  100,
                  0,
                  0,
                  {"line 100 100 100 100", "line 100 100 108 92", "line 100 100 92 108"}},
        ArrowCase{"unknown type", 2, 15, 3, 0, 0, 50, 50, {}}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return test_title_name(info.param.what); });

TEST(DrawArrow, LeavesPenAndBrushInTheArrowColour) {
  TestCanvas canvas;
  draw_arrow(canvas, 0, 0x123456, 30, 6, 0, 16, 90, 0);
  EXPECT_EQ(canvas.pen_colour, 0x123456);
  EXPECT_EQ(canvas.brush_colour, 0x123456);
  EXPECT_EQ(canvas.pen_width, 1);
  // Type 1 takes the shaft as its pen width, here 5, while the band above left a pen of 1 despite
  // its shaft of 6.
  draw_arrow(canvas, 1, 0x654321, 30, 5, 0, 16, 90, 0);
  EXPECT_EQ(canvas.pen_width, 5);
  EXPECT_EQ(canvas.pen_colour, 0x654321);
}

TEST(DrawArrow, AHeadWithoutWidthNeverDividesByZero) {
  // Blade 1: both corners round onto the same point, so the band has no base.
  TestCanvas canvas;
  draw_arrow(canvas, 0, 0, 1, 6, 0, 16, 90, 0);
  std::vector<std::string> shapes = shapes_of(canvas);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0], "line 0 16 89 16");
  EXPECT_EQ(shapes[1], "polygon 90,16 89,16 89,16");
  // The smallest int is what x86 yields when NaN or infinity is converted, so it would betray a
  // division by zero.
  for (const std::string& c : canvas.calls) EXPECT_EQ(c.find("-2147483648"), std::string::npos) << c;
}

TEST(DrawArrow, HugeVectorsSaturateInsteadOfOverflowing) {
  TestCanvas canvas;
  int big = std::numeric_limits<int>::max();
  // Start plus vector lies beyond int here, so the tip must stop at the largest int.
  draw_arrow(canvas, 0, 0, 30, 6, big, big, big, big);
  // Calling back() on an empty vector is undefined, hence the assertion first.
  ASSERT_FALSE(shapes_of(canvas).empty());
  EXPECT_EQ(shapes_of(canvas).back().rfind("polygon 2147483647,2147483647", 0), 0u);
}

TEST(ArcFunctions, EndsOfTheRangeAreExact) {
  // The expected ends are shortened decimals, about 4.5e-11 off pi/2. EXPECT_DOUBLE_EQ allows four
  // units in the last place, so plain std::asin(-1) would fail here.
  EXPECT_DOUBLE_EQ(arc_sine(-1), -1.57079632675);
  EXPECT_DOUBLE_EQ(arc_sine(1), 1.57079632675);
  EXPECT_DOUBLE_EQ(arc_cosine(-1), 3.1415926535);
  EXPECT_DOUBLE_EQ(arc_cosine(1), 0);
  EXPECT_NEAR(arc_sine(0.5), std::asin(0.5), 1e-12);
  EXPECT_NEAR(arc_cosine(0.5), std::acos(0.5), 1e-12);
}

}  // namespace
