/*
 * Drives the experiment area through its press, move and release handlers and checks what each
 * gesture leaves behind. The tests set up components and wires in the shared experiment state,
 * play a gesture, then read the drag state, the records and hook_log, whose solve count shows when
 * the circuit was worked out again. The fixtures build on one another: DragTest supplies the
 * select press, and the others add a test stand, a grabbed wire end or a multimeter beside a
 * resistor. Wire, component and point numbers held in the state are 1-based, while the vectors are
 * read from 0. Most expected positions are measured from the press point, not from the previous
 * move.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/geometry.h"
#include "model/tool_hints.h"
#include "interaction/interaction_fixture.h"
#include "model/testdata/record_printers.h"

namespace {

class DragTest : public InteractionTest {
 protected:
  CanvasDragState& drag() { return mouse.canvas_drag_state; }
  // Starts a drag of the free end (or a point) of wire 1 as the select press does.
  void press(int x, int y) {
    // An empty tool name is what makes the press a select press; tests of the wire and arrow tools
    // call the handler directly instead.
    experiment.current_tool.clear();
    handle_experiment_area_left_press(x, y);
  }
};

TEST_F(DragTest, FreeEndDragMovesPointsByTheirShareRoundedDown) {
  experiment.wires = {{0, straight_points(100, 100, 4, 100), 0, "", "电阻9∨"}};
  // Making the wire current by hand replaces the first, selecting press; only a wire that is
  // already current can be grabbed by an end or a point.
  drag().current_wire = 1;
  press(100, 100);
  ASSERT_EQ(drag().wire_end_drag, 1);
  // The four points take 1, 2/3, 1/3 and 0 of the 10 px: 200 + 6.67 becomes 206 and 300 + 3.33
  // becomes 303.
  handle_experiment_area_mouse_move(110, 100);
  const auto& p = experiment.wires[0].points;
  EXPECT_EQ(p.front(), (Point{110, 100}));
  EXPECT_TRUE(contains_point(p, {206, 100}));
  EXPECT_TRUE(contains_point(p, {303, 100}));
  EXPECT_EQ(p.back(), (Point{400, 100}));
  // The offset is -10 from the press, not -20 from the last move, so each move must start again
  // from the points as they were at the press.
  handle_experiment_area_mouse_move(90, 100);  // negative: floor of -6.67 and -3.33
  EXPECT_EQ(p.front(), (Point{90, 100}));
  EXPECT_TRUE(contains_point(p, {193, 100}));
  EXPECT_TRUE(contains_point(p, {296, 100}));
  EXPECT_EQ(p.back(), (Point{400, 100}));
}

TEST_F(DragTest, PointDragBendsAroundTheGrabbedPoint) {
  experiment.wires = {{0, straight_points(0, 300, 11, 50), 0, "电阻8∧", "电阻9∨"}};
  drag().current_wire = 1;
  press(200, 300);
  // The points are 50 px apart from x = 0, so x = 200 is point 5.
  ASSERT_EQ(drag().wire_vertex, 5);
  // With dx = 12, point 3 takes half and goes from 100 to 106. Point 6 moves the full 12 like the
  // grabbed point, from 250 to 262, and the shares fall off only after it: point 8 takes 0.6, or
  // 7.2, and goes from 350 to 357. Both ends stay.
  handle_experiment_area_mouse_move(212, 300);
  const auto& p = experiment.wires[0].points;
  for (Point q : {Point{0, 300}, Point{106, 300}, Point{212, 300}, Point{262, 300}, Point{357, 300}, Point{500, 300}})
    EXPECT_TRUE(contains_point(p, q)) << q.x;
  handle_experiment_area_mouse_move(188, 300);
  EXPECT_TRUE(contains_point(p, {342, 300}));  // point 8: floor of -7.2
  EXPECT_TRUE(contains_point(p, {188, 300}));
  handle_experiment_area_left_release(188, 300);
  // A release after a real move drops the selection, whereas a release without one keeps it, as
  // the next test shows.
  EXPECT_EQ(drag().current_wire, 0);
}

TEST_F(DragTest, PressOnAPointWithoutMoveKeepsTheWireSelected) {
  experiment.wires = {{0, straight_points(0, 300, 11, 50), 0, "电阻8∧", "电阻9∨"}};
  // The wire is not current yet, so this press must not grab a point; the second press at the same
  // place does.
  press(200, 300);  // selects only
  EXPECT_EQ(drag().current_wire, 1);
  EXPECT_EQ(drag().wire_vertex, 0);
  handle_experiment_area_left_release(200, 300);
  press(200, 300);
  EXPECT_EQ(drag().wire_vertex, 5);
  handle_experiment_area_left_release(200, 300);
  EXPECT_EQ(drag().current_wire, 1);
}

TEST_F(DragTest, GrabbingAnAttachedEndDetachesOrDeletes) {
  int r = place("电阻", 700, 600);
  Point a = terminal(r, "∧");
  experiment.wires = {{0, straight_points(100, 100, 5, 50), 0, "电阻1∨", "电阻1∧"}};
  drag().current_wire = 1;
  // The last point is (300,100), so the press hits the end from 5 px away. Detaching it changes
  // the circuit, hence the one solve.
  press(300, 105);
  EXPECT_EQ(drag().wire_end_drag, 1);
  EXPECT_EQ(experiment.wires[0].end_b, "");
  EXPECT_EQ(hook_log.solves, 1);
  handle_experiment_area_left_release(a.x + 300, a.y);  // empty space far from the other end

  experiment.wires = {{0, straight_points(100, 100, 5, 50), 0, "电阻1∨", ""}};
  drag().current_wire = 1;
  // Freeing this end would leave the wire with no attached end at all, so the whole wire goes and
  // no end drag may start on it.
  press(100, 110);  // the attached end of a wire whose other end is free
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(drag().current_wire, 0);
  EXPECT_EQ(drag().wire_end_drag, 0);
}

// Dragged, the multimeter takes its probes along to their places at rest:
// the tips at (x - 1, y + 348) and (x + 77, y + 348) of where it is put.
TEST_F(DragTest, DraggedMultimeterTakesItsProbesToRest) {
  const int m = place("多用表", 700, 300);
  // The tips start away from their rest places and from each other, so a drag that merely shifted
  // them by (35, -20) would fail the checks below.
  comp(m).probe1_x = 100, comp(m).probe1_y = 120;
  comp(m).probe2_x = 140, comp(m).probe2_y = 160;
  const int x = comp(m).x, y = comp(m).y;
  press(x + 70, y + 30);
  ASSERT_EQ(drag().component_drag, 1);
  handle_experiment_area_mouse_move(x + 70 + 35, y + 30 - 20);
  handle_experiment_area_left_release(x + 70 + 35, y + 30 - 20);
  ASSERT_EQ((Point{comp(m).x, comp(m).y}), (Point{x + 35, y - 20}));
  EXPECT_EQ((Point{comp(m).probe1_x, comp(m).probe1_y}), (Point{x + 35 - 1, y - 20 + 348}));
  EXPECT_EQ((Point{comp(m).probe2_x, comp(m).probe2_y}), (Point{x + 35 + 77, y - 20 + 348}));
}

// The ohmmeter on a resistor that the supply drives: grabbing the end of the
// wire that shorts the resistor solves, the solve refuses the measurement and
// takes the probe leads away, and the wire list closes up under the grab.
TEST_F(DragTest, GrabStaysOnItsWireWhenTheSolveRemovesProbeLeads) {
  const int r = place("电阻", 200, 150);
  const int s = place("电源", 200, 450);
  const int m = place("多用表", 700, 300);
  comp(m).state = 3;
  const Point ra = terminal(r, "∧"), rb = terminal(r, "∨");
  const Point sa = terminal(s, "∧"), sb = terminal(s, "∨");
  experiment.wires = {{0, {sa, {sa.x, ra.y + 60}, ra}, 0, "电源1∧", "电阻1∧"},
                      {0, {}, 0, "多用表1∧", "电阻1∧"},
                      {0, {}, 0, "多用表1∨", "电阻1∨"},
                      {0, {sb, {sb.x, rb.y + 60}, rb}, 0, "电源1∨", "电阻1∨"},
                      {0, {ra, {(ra.x + rb.x) / 2, ra.y - 80}, rb}, 0, "电阻1∧", "电阻1∨"}};
  // Copied before the press, so that the move can be shown to leave both supply wires exactly as
  // they were.
  const Wire supply_plus = experiment.wires[0], supply_minus = experiment.wires[3];
  drag().current_wire = 5;
  press(rb.x, rb.y);
  ASSERT_EQ(experiment.wires.size(), 3u);  // the leads went in the solve
  // The leads were wires 2 and 3, both ahead of the grabbed wire 5, so its number must drop by
  // two. A drag that kept the number 5 would point past the end of the list.
  ASSERT_EQ(drag().current_wire, 3);
  EXPECT_EQ(drag().wire_end_drag, 1);
  EXPECT_EQ(experiment.wires[2].end_b, "");

  handle_experiment_area_mouse_move(rb.x + 40, rb.y + 200);
  EXPECT_TRUE(same_record(experiment.wires[0], supply_plus));
  EXPECT_TRUE(same_record(experiment.wires[1], supply_minus));
  EXPECT_EQ(experiment.wires[2].points.back(), (Point{rb.x + 40, rb.y + 200}));
}

TEST_F(DragTest, RheostatWiperZoneAndDrag) {
  int r = place_at("变阻器", 100, 200);
  ASSERT_EQ(comp(r).state, 50);
  // With the wiper at 50 these two points are corners of its grab zone, 91 px and 119 px right of
  // the rheostat's x. One pixel further left, at 190, the press takes the whole component.
  for (Point p : {Point{191, 200}, Point{219, 232}}) {
    press(p.x, p.y);
    EXPECT_EQ(drag().wiper_drag, 1) << p.x;
    handle_experiment_area_left_release(p.x, p.y);
  }
  press(190, 210);
  EXPECT_EQ(drag().wiper_drag, 0);
  EXPECT_EQ(drag().component_drag, 1);
  handle_experiment_area_left_release(190, 210);

  comp(r).state = 30;
  // The wiper is at 30 now, and the press is 50 px to the right of x + state, inside the zone
  // again.
  press(100 + 30 + 50, 210);
  int solves = hook_log.solves;
  // The new value is the one at the press plus the horizontal offset, held within 0 to 100: 30 +
  // 80 stops at 100 and 30 - 50 stops at 0. Back at x = 180 the value is 30 again, so the stops do
  // not wear away the starting value, and the vertical distance has no effect.
  handle_experiment_area_mouse_move(180 + 80, 210);
  EXPECT_EQ(comp(r).state, 100);
  handle_experiment_area_mouse_move(180 - 50, 210);
  EXPECT_EQ(comp(r).state, 0);
  handle_experiment_area_mouse_move(180, 400);
  EXPECT_EQ(comp(r).state, 30);
  EXPECT_EQ(hook_log.solves, solves + 3);  // every move solves
  // The moves have already solved for the final position, so the release adds no solve.
  handle_experiment_area_left_release(180, 400);
  EXPECT_EQ(hook_log.solves, solves + 3);
}

class TestStandTest : public DragTest {
 protected:
  int stand = 0;
  void SetUp() override {
    DragTest::SetUp();
    stand = place_at("电阻测试", 20, 100);
    // The two clips' places are stored as offsets from the stand's x, the first in state and the
    // second in aux_state. The wire hangs from the first clip's terminal and has a free end, so it
    // is carried whole.
    comp(stand).state = 106;
    comp(stand).aux_state = 428;
    experiment.wires = {{0, straight_points(140, 300, 3, 50), 0, "电阻测试1∧", ""}};
  }
};

TEST_F(TestStandTest, UpClipStopsAtThirteenAndTwentyNineBeforeTheOther) {
  press(20 + 120, 120);
  ASSERT_EQ(drag().clip_a_drag, 1);
  // The pointer moves by -100, which would put the clip at 6; it stops at 13. The wire has to
  // follow the clip and not the pointer, so it moves by 13 - 106 = -93.
  handle_experiment_area_mouse_move(40, 120);
  EXPECT_EQ(comp(stand).state, 13);
  EXPECT_EQ(experiment.wires[0].points.front(), (Point{140 - 93, 300}));  // shifted by the clamped dx
  handle_experiment_area_left_release(40, 120);

  press(20 + 13 + 20, 120);
  ASSERT_EQ(drag().clip_a_drag, 1);
  // From 13 the clip would reach 413, but it stops 29 short of the other clip: 428 - 29 = 399. The
  // wire gains 399 - 13 = 386 on top of the earlier -93.
  handle_experiment_area_mouse_move(20 + 13 + 20 + 400, 120);
  EXPECT_EQ(comp(stand).state, 399);
  EXPECT_EQ(experiment.wires[0].points.front(), (Point{140 - 93 + 386, 300}));
  handle_experiment_area_left_release(453, 120);
}

TEST_F(TestStandTest, PressAtOneHundredSixMovedPlusFourHundredGivesPlus293) {
  press(20 + 120, 120);
  // The clip would reach 506 and stops at 399, so the wire moves by 399 - 106 = 293 and not by
  // 400.
  handle_experiment_area_mouse_move(20 + 120 + 400, 120);
  EXPECT_EQ(comp(stand).state, 399);
  EXPECT_EQ(experiment.wires[0].points.front(), (Point{140 + 293, 300}));
}

TEST_F(TestStandTest, DownClipStopsAt525AndSetsTheLength) {
  press(20 + 460, 120);
  ASSERT_EQ(drag().clip_b_drag, 1);
  // 428 + 200 would be 628, past the stop at 525. The clips are then 525 - 106 = 419 apart, and
  // param4 must already match that distance during the drag.
  handle_experiment_area_mouse_move(20 + 460 + 200, 120);
  EXPECT_EQ(comp(stand).aux_state, 525);
  EXPECT_DOUBLE_EQ(comp(stand).param4, 66.5);
  // Going left, the second clip stops 29 px beyond the first, the same gap that limits the first
  // clip on its way right.
  handle_experiment_area_mouse_move(0, 120);
  EXPECT_EQ(comp(stand).aux_state, 106 + 29);
}

// Puts the state of a grabbed wire end in place without a press, so each test sees the effects of
// the release alone. Since wire 1 is always the grabbed one, the wire under test has to be first
// in the list.
class ReleaseTest : public DragTest {
 protected:
  // Makes wire 1 the current wire with its free end grabbed.
  void grab_end_of_first_wire() {
    drag().current_wire = 1;
    drag().wire_end_drag = 1;
    mouse.press_active = 1;
  }
};

TEST_F(ReleaseTest, SweepRemovesShortFreeWiresBelowSeventyPixels) {
  experiment.wires = {
      {0, straight_points(100, 500, 7, 50), 0, "电阻1∧", ""},
      {0, {{600, 100}, {669, 110}}, 0, "电阻1∨", ""},
      {0, {{600, 300}, {670, 310}}, 0, "电阻1∨", ""},
      {0, {{600, 400}, {601, 401}}, 0, "电阻1∨", "电阻2∧"},
  };
  grab_end_of_first_wire();
  // The release is in empty space, at the wire's own end. Of the wires with a free end, the one 69
  // px wide is swept and the one 70 px wide stays; the dragged wire is 300 px wide and survives
  // too.
  handle_experiment_area_left_release(400, 500);
  ASSERT_EQ(experiment.wires.size(), 3u);
  EXPECT_EQ(experiment.wires[1].points.front(), (Point{600, 300}));
  EXPECT_EQ(experiment.wires[2].end_b, "电阻2∧");  // both ends attached: not swept
  EXPECT_EQ(drag().current_wire, 0);
}

TEST_F(ReleaseTest, DropOnATerminalConnectsAndSolves) {
  int r = place("电阻", 600, 300);
  Point a = terminal(r, "∧");
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "电灯1∧", ""}};
  grab_end_of_first_wire();
  // The drop is 3 px off in both directions. The exact terminal point is added after the seven
  // existing points, so the wire ends on the terminal and not at the pointer.
  handle_experiment_area_left_release(a.x + 3, a.y + 3);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_b, "电阻1∧");
  EXPECT_EQ(experiment.wires[0].points.back(), a);
  EXPECT_EQ(experiment.wires[0].points.size(), 8u);
  EXPECT_EQ(hook_log.panel_shown.back(), r);
  EXPECT_EQ(hook_log.solves, 1);
}

TEST_F(ReleaseTest, FreeFirstEndGetsTheTerminalPointInFront) {
  int r = place("电阻", 600, 300);
  Point a = terminal(r, "∨");
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "", "电灯1∧"}};
  grab_end_of_first_wire();
  handle_experiment_area_left_release(a.x, a.y);
  // The point list runs from end_a to end_b, so a connection made at end_a has to go in front;
  // added at the back it would draw the wire to the terminal from the wrong end.
  EXPECT_EQ(experiment.wires[0].end_a, "电阻1∨");
  EXPECT_EQ(experiment.wires[0].points.front(), a);
  EXPECT_EQ(experiment.wires[0].points[1], (Point{100, 500}));
}

TEST_F(ReleaseTest, DropOnTheOwnOtherEndOrAJoinedTerminalDeletes) {
  int r = place("电阻", 600, 300);
  Point a = terminal(r, "∧");
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "电阻1∧", ""}};
  grab_end_of_first_wire();
  // The wire already starts at this terminal, so connecting it would join the terminal to itself.
  handle_experiment_area_left_release(a.x, a.y);
  EXPECT_TRUE(experiment.wires.empty());

  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "电灯1∧", ""},
                      {0, straight_points(100, 700, 7, 50), 0, "电阻1∧", "电灯1∧"}};
  grab_end_of_first_wire();
  // The second wire joins the same two terminals in the opposite order, and that still counts as a
  // repeat. The dropped wire goes and the older one stays.
  handle_experiment_area_left_release(a.x, a.y);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, "电阻1∧");
  // The count covers both drops: a wire with a free end carried no current, so deleting it calls
  // for no solve.
  EXPECT_EQ(hook_log.solves, 0);
}

TEST_F(ReleaseTest, DoubleRangeMeterTakesOneRangeAtATime) {
  int m = place("流表双", 700, 400);
  Component& c = comp(m);
  // The wire's free end lies at the right post, but the release is at the middle post, so the
  // range must come from where the pointer is let go.
  experiment.wires = {{0, straight_points(c.x + 121 - 300, c.y + 139, 7, 50), 0, "电灯1∧", ""}};
  grab_end_of_first_wire();
  handle_experiment_area_left_release(c.x + 74, c.y + 139);
  EXPECT_EQ(c.state, 1);
  EXPECT_DOUBLE_EQ(c.param3, 0.6);
  EXPECT_EQ(experiment.wires[0].end_b, c.id + "∧");

  experiment.wires.push_back({0, straight_points(c.x + 121 - 300, c.y + 139, 7, 50), 0, "电灯2∧", ""});
  // The new wire has to be wire 1 for the helper to grab it.
  std::swap(experiment.wires[0], experiment.wires[1]);
  grab_end_of_first_wire();
  // The middle post is already wired, so the right post is refused: the wire stays but remains
  // free, and the meter keeps its small range.
  handle_experiment_area_left_release(c.x + 121, c.y + 139);
  ASSERT_EQ(experiment.wires.size(), 2u);
  EXPECT_EQ(experiment.wires[0].end_b, "");
  EXPECT_EQ(c.state, 1);
  // The refused wire is cut back until no point is within 80 px of the meter's posts in both
  // directions, so its free end does not look connected.
  for (const Point& p : experiment.wires[0].points)
    EXPECT_FALSE(std::abs(p.x - (c.x + 97)) <= 80 && std::abs(p.y - (c.y + 131)) <= 80);
}

TEST_F(ReleaseTest, RejectedDropOnAFreeMeterLeavesItsRangeAndDeletesTheWire) {
  int m = place("流表双", 700, 400);
  Component& c = comp(m);
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "电灯1∧", ""},
                      {0, straight_points(100, 700, 7, 50), 0, c.id + "∧", "电灯1∧"}};
  // No range is chosen although a wire is on the meter. The drop would repeat the join between the
  // meter and the lamp, so it is rejected, and the range may be set only once a drop is accepted.
  c.state = 0;
  c.param3 = 3.0;
  grab_end_of_first_wire();
  handle_experiment_area_left_release(c.x + 74, c.y + 139);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, c.id + "∧");
  EXPECT_EQ(c.state, 0);
  EXPECT_DOUBLE_EQ(c.param3, 3.0);
}

TEST_F(ReleaseTest, WireEmptiedNearAProbeTipIsRemovedAndTheMessageShown) {
  int m = place("多用表", 600, 300);
  const Component& mm = comp(m);
  const int tx = mm.probe2_x, ty = mm.probe2_y;
  // Both points are within 25 px of the tip, so cutting the wire back from the probe leaves none,
  // and a wire without points must not stay in the list.
  experiment.wires = {{0, {{tx + 25, ty}, {tx + 10, ty}}, 0, "电阻1∧", ""}};
  grab_end_of_first_wire();
  handle_experiment_area_left_release(tx + 10, ty);
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(hook_log.messages,
            (std::vector<std::string>{"提示：|程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。"}));
}

TEST_F(ReleaseTest, WireHangingFromAProbeIsDeletedWhenDroppedOnNothing) {
  place("多用表", 600, 300);
  // The wire is 300 px wide, so the sweep of short wires does not explain its removal; it goes
  // because its only attached end is a probe.
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "多用表1∧", ""}};
  grab_end_of_first_wire();
  handle_experiment_area_left_release(900, 700);
  EXPECT_TRUE(experiment.wires.empty());
}

class ProbeTest : public DragTest {
 protected:
  int resistor = 0, meter = 0;
  void SetUp() override {
    DragTest::SetUp();
    resistor = place("电阻", 200, 150);
    meter = place("多用表", 700, 300);
    experiment.current_tool.clear();
  }
  Component& mm() { return comp(meter); }
  // A probe is picked up by one press and put down by the next, so the release in between must
  // leave it picked up. The ASSERT_EQ ends only this helper when it fails; the calling test runs
  // on.
  void pick_up(int probe) {
    if (probe == 1) press(mm().probe1_x + 40, mm().probe1_y - 40);
    else press(mm().probe2_x - 15, mm().probe2_y - 15);  // nearer its tip: the two probes cross
    ASSERT_EQ(mouse.probe_dragged, probe);
    handle_experiment_area_left_release(0, 0);
  }
};

TEST_F(ProbeTest, PutDownOnATerminalMakesALeadAndPickingUpAgainFreesIt) {
  pick_up(1);
  Point a = terminal(resistor, "∧");
  // Moves leave the tip where it is: the probe jumps to its place at the second press.
  handle_experiment_area_mouse_move(a.x + 50, a.y);  // the probe is not dragged
  EXPECT_NE(mm().probe1_x, a.x + 50);
  press(a.x, a.y);
  EXPECT_EQ(mouse.probe_dragged, 0);
  ASSERT_EQ(experiment.wires.size(), 1u);
  // A lead has no points, and its first end is the probe. Wires without points are elsewhere told
  // apart as leads by just this.
  EXPECT_TRUE(same_record(experiment.wires[0], Wire{0, {}, 0, "多用表1∧", "电阻1∧"}));
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), a);
  EXPECT_EQ(hook_log.solves, 1);
  handle_experiment_area_left_release(a.x, a.y);

  // Picking the probe up neither removes the lead nor solves; both happen when it is put down
  // elsewhere, which brings the count to 2.
  pick_up(1);
  press(900, 100);  // putting it down frees the lead
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), (Point{900, 100}));
  EXPECT_EQ(hook_log.solves, 2);
}

// A second press on the picked-up probe keeps it picked up, but the contacts
// it had are gone: the meter must not go on showing a reading through them.
TEST_F(ProbeTest, PressOnThePickedUpProbeItselfFreesItsLeadsAndSolves) {
  Point a = terminal(resistor, "∧");
  mm().probe1_x = a.x;
  mm().probe1_y = a.y;
  // One lead and one drawn wire hang on the probe. Freeing it deletes the lead but only clears the
  // probe end of the drawn wire, which keeps its points and its other end.
  experiment.wires = {{0, {}, 0, "多用表1∧", "电阻1∧"}, {0, straight_points(100, 600, 5, 50), 0, "电阻1∨", "多用表1∧"}};
  pick_up(1);
  // Read after the pickup, so the difference counts the solves of the second press alone.
  const int solves = hook_log.solves;
  const Point tip{mm().probe1_x, mm().probe1_y};
  press(mm().probe1_x + 40, mm().probe1_y - 40);
  EXPECT_EQ(mouse.probe_dragged, 1);
  EXPECT_EQ(mouse.press_active, 0);
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), tip);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_b, "");
  EXPECT_EQ(hook_log.solves, solves + 1);

  // Nothing left to free: the press changes nothing and solves nothing.
  handle_experiment_area_left_release(0, 0);
  press(mm().probe1_x + 40, mm().probe1_y - 40);
  EXPECT_EQ(mouse.probe_dragged, 1);
  EXPECT_EQ(hook_log.solves, solves + 1);
}

TEST_F(ProbeTest, ProbesTouchEachOther) {
  pick_up(1);
  // The press is 6 px off the other tip, yet both tips must end on exactly one point, since later
  // code tells touching probes by equal coordinates.
  press(mm().probe2_x + 6, mm().probe2_y - 6);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, "多用表1∧");
  EXPECT_EQ(experiment.wires[0].end_b, "多用表1∨");
  EXPECT_EQ(mm().probe1_x, mm().probe2_x);
  EXPECT_EQ(mm().probe1_y, mm().probe2_y);
}

TEST_F(ProbeTest, TipsOnOnePointHandTheirWiresToTheProbeThatStays) {
  mm().probe1_x = mm().probe2_x = 900;
  mm().probe1_y = mm().probe2_y = 200;
  experiment.wires = {{0, straight_points(900, 200, 5, 50), 0, "多用表1∧", "电阻1∧"},
                      {0, {}, 0, "多用表1∧", "多用表1∨"}};
  pick_up(1);
  press(300, 600);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, "多用表1∨");
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), (Point{300, 600}));
}

TEST_F(ProbeTest, PutDownNearAFreeWireEndTakesIt) {
  experiment.wires = {{0, straight_points(100, 500, 7, 50), 0, "电阻1∧", ""}};
  pick_up(2);
  // The free end is at 100 + 6 * 50 = 400, so the press is 20 px off in both directions. The tip
  // moves to the wire's end, not the wire to the tip.
  press(400 + 20, 500 - 20);
  EXPECT_EQ(experiment.wires[0].end_b, "多用表1∨");
  EXPECT_EQ((Point{mm().probe2_x, mm().probe2_y}), (Point{400, 500}));
}

TEST_F(ProbeTest, DraggingAResistorLiftsAProbeRestingOnItOnTheFirstMove) {
  Point a = terminal(resistor, "∧");
  mm().probe1_x = a.x;
  mm().probe1_y = a.y;
  experiment.wires = {{0, {}, 0, "多用表1∧", "电阻1∧"}, {0, straight_points(a.x, a.y + 100, 5, 50), 0, "电阻1∨", ""}};
  const int px = comp(resistor).x + 75, py = comp(resistor).y + 30;
  press(px, py);
  ASSERT_EQ(mouse.canvas_drag_state.component_drag, 1);
  // The first move lifts the probe off: its tip rises 20 px from where it touched and does not
  // follow the resistor. The lead goes, which changes the circuit and costs the one solve; later
  // moves find no lead and solve nothing.
  handle_experiment_area_mouse_move(px + 30, py + 20);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), (Point{a.x, a.y - 20}));
  EXPECT_EQ(hook_log.solves, 1);
  handle_experiment_area_mouse_move(px + 40, py + 20);
  EXPECT_EQ(hook_log.solves, 1);
  // The free wire on the resistor is carried whole, from the press.
  EXPECT_EQ(experiment.wires[0].points.front(), (Point{a.x + 40, a.y + 100 + 20}));
  handle_experiment_area_left_release(0, 0);
  // The saved copies must not outlive the drag, or a later shift would put old points back into
  // the wires.
  for (const auto& set : mouse.probe_curve_sets) EXPECT_TRUE(set.empty());
}

TEST_F(ProbeTest, DraggingTheMultimeterPutsItsTipsBackAndFreesItsWires) {
  Point a = terminal(resistor, "∧");
  mm().probe1_x = a.x;
  mm().probe1_y = a.y;
  experiment.wires = {{0, {}, 0, "多用表1∧", "电阻1∧"}, {0, straight_points(100, 600, 5, 50), 0, "电阻1∨", "多用表1∨"}};
  const int x0 = mm().x, y0 = mm().y;
  press(x0 + 70, y0 + 100);
  ASSERT_EQ(mouse.canvas_drag_state.component_drag, 1);
  // The tips return to rest relative to the new place of the meter. Having left the resistor, the
  // probe loses its lead, and the drawn wire on the other probe only loses that end.
  handle_experiment_area_mouse_move(x0 + 80, y0 + 100);
  EXPECT_EQ(mm().x, x0 + 10);
  EXPECT_EQ((Point{mm().probe1_x, mm().probe1_y}), (Point{mm().x - 1, mm().y + 348}));
  EXPECT_EQ((Point{mm().probe2_x, mm().probe2_y}), (Point{mm().x + 77, mm().y + 348}));
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_b, "");
  EXPECT_EQ(hook_log.solves, 1);
}

// Every way a plus post of a double-range meter gets wired puts the meter
// on that post's range: the middle post the small one (0.6 A, 3 V), the
// right post the large one (3 A, 15 V).
struct RangeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  const char* route;  // "wire": the wire tool's press; "drop": a free end released; "probe": put down
  const char* kind;
  int post_x;  // from the meter's x: the middle post 74, the right one 121
  int state;
  double full_scale;  // param3 of the ammeter, param4 of the voltmeter
};

// Inherits the multimeter and pick_up from ProbeTest, which the probe route needs; the parameter
// interface adds GetParam.
class RangeRouteTest : public ProbeTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeRouteTest, PlusPostPutsTheMeterOnItsRange) {
  const RangeCase& k = GetParam();
  // This is the double-range meter under test. The fixture's own meter stays the multimeter, on
  // which pick_up relies.
  const int meter_index = place(k.kind, 300, 500);
  experiment.current_tool.clear();
  Component& c = comp(meter_index);
  const Point post{c.x + k.post_x, c.y + 139};
  const std::string route = k.route;
  if (route == "wire") {
    // The press alone must set the range, before a second end of the wire exists.
    experiment.current_tool = "导线";
    handle_experiment_area_left_press(post.x, post.y);
  } else if (route == "drop") {
    // The free end starts 200 px above the post, so only the release point can choose the range.
    experiment.wires = {{0, straight_points(post.x - 300, post.y - 200, 7, 50), 0, "电阻1∧", ""}};
    drag().current_wire = 1;
    drag().wire_end_drag = 1;
    mouse.press_active = 1;
    handle_experiment_area_left_release(post.x, post.y);
  } else {
    pick_up(1);
    press(post.x, post.y);
  }
  EXPECT_EQ(c.state, k.state);
  EXPECT_DOUBLE_EQ(c.kind == "流表双" ? c.param3 : c.param4, k.full_scale);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RangeRouteTest,
    ::testing::Values(RangeCase{"WireOnAmmeterSmall", "wire", "流表双", 74, 1, 0.6},
                      RangeCase{"WireOnAmmeterLarge", "wire", "流表双", 121, 2, 3.0},
                      RangeCase{"WireOnVoltmeterSmall", "wire", "压表双", 74, 1, 3.0},
                      RangeCase{"WireOnVoltmeterLarge", "wire", "压表双", 121, 2, 15.0},
                      RangeCase{"DropOnAmmeterSmall", "drop", "流表双", 74, 1, 0.6},
                      RangeCase{"DropOnAmmeterLarge", "drop", "流表双", 121, 2, 3.0},
                      RangeCase{"DropOnVoltmeterSmall", "drop", "压表双", 74, 1, 3.0},
                      RangeCase{"DropOnVoltmeterLarge", "drop", "压表双", 121, 2, 15.0},
                      RangeCase{"ProbeOnAmmeterSmall", "probe", "流表双", 74, 1, 0.6},
                      RangeCase{"ProbeOnAmmeterLarge", "probe", "流表双", 121, 2, 3.0},
                      RangeCase{"ProbeOnVoltmeterSmall", "probe", "压表双", 74, 1, 3.0},
                      RangeCase{"ProbeOnVoltmeterLarge", "probe", "压表双", 121, 2, 15.0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(DragTest, SelectPressGrabsTheTopmostThingFirst) {
  place("电阻", 200, 150);
  place("电阻", 210, 150);
  // The resistors overlap at this point, and the one placed later is on top, so the search must
  // prefer the higher index.
  press(200, 150);
  EXPECT_EQ(experiment.selected_component, 2);
  EXPECT_EQ(hook_log.panel_shown.back(), 2);
  EXPECT_EQ(drag().component_drag, 1);
  handle_experiment_area_left_release(200, 150);

  experiment.arrows = {Arrow{0, 0, 10, 2, 190, 150, 30, 0}};
  // The same point now lies on the arrow as well, which runs from 190 to 220, and the arrow wins
  // over both components.
  press(200, 150);
  EXPECT_EQ(drag().dragged_arrow, 1);
  EXPECT_EQ(drag().component_drag, 0);
  // The arrow keeps its distance to the pointer: moved by (5, 10), its start goes from (190,150)
  // to (195,160).
  handle_experiment_area_mouse_move(205, 160);
  EXPECT_EQ(experiment.arrows[0].x, 195);
  EXPECT_EQ(experiment.arrows[0].y, 160);
  handle_experiment_area_left_release(205, 160);
  EXPECT_EQ(drag().dragged_arrow, 0);
}

TEST_F(DragTest, PanAfterAGrabThatDeletedAWireMovesTheRemainingWires) {
  experiment.wires = {{0, straight_points(100, 100, 5, 50), 0, "电阻1∨", ""},
                      {0, straight_points(100, 400, 5, 50), 0, "电阻1∧", "电阻2∨"}};
  drag().current_wire = 1;
  press(100, 100);  // the attached end of a wire whose other end is free: deleted
  ASSERT_EQ(experiment.wires.size(), 1u);
  // With nothing grabbed the move pans. The starting positions must be taken after the deletion,
  // or the wire that is left would get the points of the deleted one.
  handle_experiment_area_mouse_move(110, 120);
  EXPECT_EQ(experiment.wires[0].points, straight_points(110, 420, 5, 50));
}

TEST_F(DragTest, CancelEndsWireDrawingAndDragsButKeepsAPickedUpProbesWires) {
  int r = place("电阻", 200, 150);
  experiment.current_tool = "导线";
  Point a = terminal(r, "∧");
  // A press on a terminal with the wire tool begins a wire, which gives the cancel a drawing in
  // progress to end.
  handle_experiment_area_left_press(a.x, a.y);
  // The remaining states are set by hand, so that one cancel has to clear a picked-up probe, a
  // component drag and a wire reshaping together.
  mouse.probe_dragged = 1;
  drag().component_drag = 1;
  drag().current_wire = 1;
  drag().wire_vertex = 3;
  drag().wire_reshaped = 1;
  drag().wire_snapshot = {{1, 1}};
  cancel_pending_mouse_operation();
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_TRUE(mouse.wire_points.empty());
  EXPECT_EQ(mouse.probe_dragged, 0);
  EXPECT_EQ(drag().component_drag, 0);
  EXPECT_EQ(drag().current_wire, 0);
  EXPECT_EQ(drag().wire_vertex, 0);
  EXPECT_TRUE(drag().wire_snapshot.empty());
}

TEST_F(DragTest, PressOnNothingPansTheWholeDrawing) {
  int r = place("电阻", 200, 150);
  int m = place("多用表", 700, 300);
  experiment.wires = {{0, straight_points(100, 600, 3, 50), 0, "电阻1∨", ""}};
  experiment.arrows = {Arrow{0, 0, 10, 2, 50, 50, 20, 0}};
  experiment.annotations = {Annotation{300, 700, 40, 20}};
  const Component r0 = comp(r), m0 = comp(m);
  press(1000, 50);
  handle_experiment_area_mouse_move(1025, 40);
  // The same position twice must not pan twice; the offset is (25, -10) from the press both times.
  handle_experiment_area_mouse_move(1025, 40);
  EXPECT_EQ(comp(r).x, r0.x + 25);
  EXPECT_EQ(comp(r).y, r0.y - 10);
  EXPECT_EQ(comp(m).probe2_x, m0.probe2_x + 25);
  EXPECT_EQ(comp(m).probe1_y, m0.probe1_y - 10);
  EXPECT_EQ(experiment.wires[0].points, straight_points(125, 590, 3, 50));
  EXPECT_EQ(experiment.arrows[0].x, 75);
  EXPECT_EQ(experiment.annotations[0].y, 690);
  // Panning changes no connection, so nothing needs solving.
  EXPECT_EQ(hook_log.solves, 0);
}

TEST_F(DragTest, ArrowToolStoresAnArrowOnlyAfterAMoveOfTwoPixels) {
  experiment.current_tool = "箭头";
  handle_experiment_area_left_press(300, 300);
  // One pixel each way is too little: without this limit a plain click would leave a tiny arrow
  // behind.
  handle_experiment_area_mouse_move(301, 301);
  handle_experiment_area_left_release(301, 301);
  EXPECT_TRUE(experiment.arrows.empty());

  handle_experiment_area_left_press(300, 300);
  handle_experiment_area_mouse_move(340, 310);
  // The arrow's length comes from the release point, (350,320) less (300,300), and not from the
  // last move.
  handle_experiment_area_left_release(350, 320);
  ASSERT_EQ(experiment.arrows.size(), 1u);
  EXPECT_EQ(experiment.arrows[0].x, 300);
  EXPECT_EQ(experiment.arrows[0].dx, 50);
  EXPECT_EQ(experiment.arrows[0].dy, 20);

  // Near the border the move stores it; the release adds nothing.
  handle_experiment_area_left_press(300, 300);
  handle_experiment_area_mouse_move(100, 300);
  // At x = 10 the pointer is close to the border and the arrow is stored at once, so the release
  // must not store it a second time.
  handle_experiment_area_mouse_move(10, 300);
  EXPECT_EQ(experiment.arrows.size(), 2u);
  handle_experiment_area_left_release(10, 300);
  EXPECT_EQ(experiment.arrows.size(), 2u);
}

TEST_F(DragTest, MovesWriteTheHintOfTheSituation) {
  experiment.tool_hint = "tool hint";
  handle_experiment_area_mouse_move(5, 5);
  EXPECT_EQ(hook_log.hints.back(), "tool hint");
  experiment.current_tool = "删除元件及导线";
  handle_experiment_area_mouse_move(6, 6);
  EXPECT_EQ(hook_log.hints.back(), kDeleteToolHint);
  // The delete tool is still current, so this shows that a wire being drawn takes precedence over
  // the tool when the hint is chosen.
  mouse.wire_drawing = 1;
  handle_experiment_area_mouse_move(7, 7);
  EXPECT_EQ(hook_log.hints.back(), kWireToolHint);
}

}  // namespace
