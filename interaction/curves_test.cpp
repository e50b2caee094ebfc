/*
 * Checks the wire curves in two groups. The WireCurves tests feed plain points to the smoothing
 * and spline functions and compare the results with values worked out by hand. The SavedWiresTest
 * cases fill the shared experiment and mouse state, then save, shift, lift, remove or rename and
 * look at the live wires. Expected coordinates rest on truncation toward zero, on the 40 px
 * thinning and on the 5 px step.
 */
#include <gtest/gtest.h>

#include "base/test_printers.h"
#include "interaction/curves.h"
#include "interaction/interaction_fixture.h"

namespace {

// The control points are at x = 16 and 32, truncated from 50 / 3 and then mirrored. At t = 0.1 the
// curve gives 3.888 + 0.864 + 0.05 = 4.802, cut to 4, which is why the points are not multiples of
// 5.
TEST(WireCurves, StraightFiftyPixelWireGetsElevenPoints) {
  std::vector<Point> out;
  smooth_wire_points({{0, 0}, {50, 0}}, out);
  std::vector<Point> expected{{0, 0},  {4, 0},  {9, 0},  {14, 0}, {19, 0}, {24, 0},
                              {29, 0}, {34, 0}, {39, 0}, {44, 0}, {50, 0}};
  EXPECT_EQ(out, expected);
}

TEST(WireCurves, ThinningKeepsPointsMoreThanFortyApartAndTheLast) {
  std::vector<Point> knots, out;
  // (110,100) lies 10 px from the first point; (160,160) is last.
  smooth_wire_points({{100, 100}, {110, 100}, {160, 100}, {160, 160}}, out);
  EXPECT_EQ(out.front(), (Point{100, 100}));
  EXPECT_TRUE(contains_point(out, {160, 100}));
  EXPECT_FALSE(contains_point(out, {110, 100}));
  EXPECT_EQ(out.back(), (Point{160, 160}));

  std::vector<Point> first, second;
  // In x the right-hand sides are 420 and 720, giving 125 and 170; in y they are 300 and 480,
  // giving 95 and 110. The second points follow as 2 * 160 - 170 = 150 and (160 + 170) / 2 = 165
  // in x.
  compute_curve_control_points({{100, 100}, {160, 100}, {160, 160}}, first, second);
  EXPECT_EQ(first, (std::vector<Point>{{125, 95}, {170, 110}}));
  EXPECT_EQ(second, (std::vector<Point>{{150, 90}, {165, 135}}));
}

TEST(WireCurves, PointExactlyFortyAwayIsDroppedButLastSurvives) {
  std::vector<Point> out;
  // The squared distance is exactly 1600 and the comparison is strict, so (40,0) goes. In the next
  // call (101,0) lies 1 px from a kept point and stays only because it is last.
  smooth_wire_points({{0, 0}, {40, 0}, {100, 0}}, out);
  EXPECT_FALSE(contains_point(out, {40, 0}));
  smooth_wire_points({{0, 0}, {100, 0}, {101, 0}}, out);
  EXPECT_EQ(out.back(), (Point{101, 0}));
  EXPECT_TRUE(contains_point(out, {100, 0}));
}

TEST(WireCurves, DegenerateInputs) {
  // Starts non-empty so that the clearing on empty input can be seen.
  std::vector<Point> out{{7, 7}};
  smooth_wire_points({}, out);
  EXPECT_TRUE(out.empty());
  smooth_wire_points({{3, 4}}, out);
  EXPECT_EQ(out, (std::vector<Point>{{3, 4}}));
  // A segment shorter than two steps has no inner points.
  smooth_wire_points({{0, 0}, {9, 0}}, out);
  EXPECT_EQ(out, (std::vector<Point>{{0, 0}, {9, 0}}));
  // A step below 0.1 leaves out untouched.
  out = {{1, 1}};
  sample_bezier_curve({{0, 0}, {50, 0}}, 0.05, out);
  EXPECT_EQ(out, (std::vector<Point>{{1, 1}}));
}

TEST(WireCurves, TridiagonalSolveMatchesHandComputation) {
  std::vector<double> x;
  // Two unknowns use only the first and last rows, with diagonals 2 and 3.5; the middle
  // coefficient 4 plays no part.
  solve_control_point_system({420, 720}, x);
  ASSERT_EQ(x.size(), 2u);
  EXPECT_DOUBLE_EQ(x[0], 125.0);
  EXPECT_DOUBLE_EQ(x[1], 170.0);
}

class SavedWiresTest : public InteractionTest {};

TEST_F(SavedWiresTest, SetsSortWiresByTheMovingEnd) {
  experiment.wires = {
      {0, straight_points(0, 0, 3, 50), 0, "电阻1∧", "电灯1∨"},   // first: end_a moves
      {0, straight_points(0, 50, 3, 50), 0, "电灯1∧", "电阻1∧"},  // second
      {0, straight_points(0, 100, 3, 50), 0, "电阻1∧", ""},       // third: free other end
      {0, {}, 0, "电阻1∧", "多用表1∧"},                           // probe lead: skipped
  };
  save_wires_at_terminal("电阻1∧");
  auto& sets = mouse.probe_curve_sets;
  ASSERT_EQ(sets[0].size(), 1u);
  ASSERT_EQ(sets[1].size(), 1u);
  ASSERT_EQ(sets[2].size(), 1u);
  EXPECT_EQ(sets[0][0].wire_index, 1);
  EXPECT_EQ(sets[1][0].wire_index, 2);
  EXPECT_EQ(sets[2][0].wire_index, 3);

  // The bent wires start at x = 0, 50, 100. The first set moves them by -30, -15, 0 and the second
  // by 0, -15, -30, so the attached far ends stay at 100 and 0.
  shift_saved_wires(-30, 0);
  EXPECT_EQ(experiment.wires[2].points, straight_points(-30, 100, 3, 50));  // carried whole
  EXPECT_EQ(experiment.wires[0].points.front(), (Point{-30, 0}));           // first point follows
  EXPECT_EQ(experiment.wires[0].points.back(), (Point{100, 0}));
  EXPECT_EQ(experiment.wires[1].points.front(), (Point{0, 50}));  // last point follows
  EXPECT_EQ(experiment.wires[1].points.back(), (Point{70, 50}));
}

TEST_F(SavedWiresTest, LiftingProbesApartOrTogether) {
  int m = place("多用表", 300, 300);
  Component& mm = comp(m);
  mm.probe1_x = 100;
  mm.probe1_y = 100;
  mm.probe2_x = 100;
  mm.probe2_y = 100;
  experiment.wires = {{0, {}, 0, "多用表1∧", "电阻1∧"}};
  int up = 0, down = 0;
  // Both tips start at (100,100), so lifting one moves both: 20 px up and 20 px to either side.
  // Only the flag of the probe on the wire is set.
  lift_multimeter_probe(1, up, down);
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 0);
  EXPECT_EQ((Point{mm.probe1_x, mm.probe1_y}), (Point{120, 80}));
  EXPECT_EQ((Point{mm.probe2_x, mm.probe2_y}), (Point{80, 80}));
  lift_multimeter_probe(1, up, down);  // apart now: only tip 1 rises
  EXPECT_EQ((Point{mm.probe1_x, mm.probe1_y}), (Point{120, 60}));
  EXPECT_EQ((Point{mm.probe2_x, mm.probe2_y}), (Point{80, 80}));
}

TEST_F(SavedWiresTest, RemovingProbeLeadsRepointsSavedWires) {
  place("多用表", 300, 300);
  experiment.wires = {
      {0, {}, 0, "多用表1∧", "电阻1∧"},
      {0, straight_points(0, 0, 3, 50), 0, "电阻1∧", ""},
  };
  save_wires_at_terminal("电阻1∧");
  mouse.multimeter_wire_check = 1;
  remove_multimeter_probe_wires("电阻1∧", 10);
  ASSERT_EQ(experiment.wires.size(), 1u);
  // The free wire was saved as number 2 and becomes number 1 once the lead before it is gone. With
  // a stale index the shift would miss it.
  EXPECT_EQ(mouse.probe_curve_sets[2][0].wire_index, 1);
  EXPECT_EQ(experiment.wires[0].points, straight_points(10, 0, 3, 50));
  EXPECT_EQ(mouse.multimeter_wire_check, 0);
}

TEST_F(SavedWiresTest, RenameTouchesOnlyPlainEnds) {
  // The second wire's ends share the old id as a prefix but are not that id plus ∧ or ∨, so they
  // must survive.
  experiment.wires = {{0, {{0, 0}}, 0, "电流表1∧", "电流表1∨"}, {0, {{0, 0}}, 0, "电流表1左∧", "电流表11∧"}};
  rename_component_in_wires("电流表1", "理想电流表1");
  EXPECT_EQ(experiment.wires[0].end_a, "理想电流表1∧");
  EXPECT_EQ(experiment.wires[0].end_b, "理想电流表1∨");
  EXPECT_EQ(experiment.wires[1].end_a, "电流表1左∧");
  EXPECT_EQ(experiment.wires[1].end_b, "电流表11∧");
}

}  // namespace
