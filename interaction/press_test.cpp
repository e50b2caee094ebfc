/*
 * Sends presses, moves and releases to the experiment area's handlers, and calls the placing,
 * deleting, meter-range, hit-test and wire-query functions directly. Results are read back from
 * the shared globals experiment, mouse and instruments, and from hook_log, which holds the panel,
 * message and solve calls as text or counts. Components, wires and arrows are numbered from 1,
 * with 0 for none, while the vectors behind them are indexed from 0. Because that state is global,
 * a test that loops over cases resets what it needs itself, and the plain TESTs call
 * init_global_data on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "base/gbk.h"
#include "experiment_view/view.h"
#include "interaction/interaction_fixture.h"
#include "base/numbers.h"
#include "base/test_printers.h"

namespace {

class PlacingTest : public InteractionTest {};

// The offset belongs to the kind: a resistor pressed at (200, 150) lands at (125, 127), so (75,
// 23) is taken off. The other two kinds take off (289, 24) and (60, 315).
TEST_F(PlacingTest, PositionsAreThePressMinusTheKindsOffset) {
  int r = place("电阻", 200, 150);
  EXPECT_EQ(comp(r).x, 125);
  EXPECT_EQ(comp(r).y, 127);
  int t = place("电阻测试", 300, 100);
  EXPECT_EQ(comp(t).x, 11);
  EXPECT_EQ(comp(t).y, 76);
  int f = place("电热烧瓶", 400, 400);
  EXPECT_EQ(comp(f).x, 340);
  EXPECT_EQ(comp(f).y, 85);
}

// place returns the new component's number, which is what comp takes. After a successful placing
// the tool stays on the kind, so another can follow at once. Placing shows the panel for the new
// component, but nothing is solved until a wire changes the circuit.
TEST_F(PlacingTest, SerialsGrowAndEachNewComponentIsSelectedWithoutSolving) {
  place("电阻", 200, 150);
  EXPECT_EQ(experiment.selected_component, 1);
  place("电阻", 200, 300);
  EXPECT_EQ(comp(1).id, "电阻1");
  EXPECT_EQ(comp(2).id, "电阻2");
  EXPECT_EQ(experiment.selected_component, 2);
  EXPECT_EQ(hook_log.panel_shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(experiment.current_tool, "电阻");
  EXPECT_EQ(experiment.serial_counters[kSlotResistor], 2);
  EXPECT_EQ(hook_log.solves, 0);
}

// One kind that may stand in the experiment once, with the exact message a second placing must
// give.
struct LimitCase {
  const char* kind;
  const char* message;
};

TEST_F(PlacingTest, SingleInstanceKindsRefuseASecondOneWithTheirMessage) {
  const LimitCase cases[] = {
      {"电源", "提示：|程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"},
      {"温变电灯", "提示：|程序目前只支持一个变阻电灯的实验。"},
      {"多用表", "提示：|程序目前只支持一个多用表的实验。"},
      {"二极管", "提示：|程序目前只支持一个二极管的实验。"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Starts each kind from an empty experiment. The messages are cleared as well, so the list
    // compared below holds this kind's alone and also proves that the first, accepted placing gave
    // none.
    init_global_data();
    hook_log.messages.clear();
    place(c.kind, 300, 300);
    ASSERT_EQ(experiment.components.size(), 1u);
    place(c.kind, 600, 300);
    EXPECT_EQ(experiment.components.size(), 1u);
    EXPECT_EQ(hook_log.messages, (std::vector<std::string>{c.message}));
    // A refused placing also drops the tool, unlike an accepted one, which keeps it.
    EXPECT_TRUE(experiment.current_tool.empty());
  }
}

// A placed thermal lamp is marked present: the panel then holds an ordinary
// lamp's kind box, and the kind list makes no second one. Deleted, it may be
// placed again.
TEST_F(PlacingTest, ThermalLampIsMarkedPresentFromItsPlacingToItsDeletion) {
  place("电灯", 600, 300);
  EXPECT_EQ(experiment.thermal_lamp_present, 0);
  const int lamp = place("温变电灯", 300, 300);
  EXPECT_EQ(experiment.thermal_lamp_present, 1);
  delete_component(lamp);
  EXPECT_EQ(experiment.thermal_lamp_present, 0);
  place("温变电灯", 300, 300);
  EXPECT_EQ(experiment.thermal_lamp_present, 1);
  // The ordinary lamp and the thermal lamp placed anew; the deleted one is gone.
  EXPECT_EQ(experiment.components.size(), 2u);
}

// The resistor takes number 1, so the supply is component 2 while its id still ends in 1. Deleting
// it must free that serial: the next supply is again component 2 with the id 电源1, and no limit
// message appears.
TEST_F(PlacingTest, PowerSupplyIsAlwaysNumberOneAndComesBackAfterDeletion) {
  place("电阻", 500, 500);
  int p = place("电源", 300, 100);
  EXPECT_EQ(comp(p).id, "电源1");
  delete_component(p);
  place("电源", 300, 100);
  EXPECT_EQ(comp(2).id, "电源1");
  EXPECT_TRUE(hook_log.messages.empty());
}

// The resistor comes first so that the component number (2) differs from the serial in the id (1):
// multimeter_index must hold the former.
TEST_F(PlacingTest, MultimeterBecomesTheMultimeterIndex) {
  place("电阻", 500, 500);
  int m = place("多用表", 300, 300);
  EXPECT_EQ(experiment.multimeter_index, m);
  EXPECT_EQ(comp(m).id, "多用表1");
}

// Starts each test with a supply as component 1 and a lamp as component 2, so components placed by
// a test are numbered from 3 unless it calls init_global_data first.
class WireToolTest : public InteractionTest {
 protected:
  int supply = 0, lamp = 0;
  void SetUp() override {
    InteractionTest::SetUp();
    supply = place("电源", 300, 100);
    lamp = place("电灯", 300, 400);
  }
};

// Terminal names are the component's id followed by the post's mark. The wire keeps the order of
// drawing, end_a being where it started, and its outer points must sit exactly on the terminals.
// More than 10 points from a two-terminal drawing shows that the path was filled in, and one
// finished wire causes exactly one solve.
TEST_F(WireToolTest, WireFromSupplyToLampIsStoredSmoothedAndSolved) {
  draw_wire(supply, "∧", lamp, "∨");
  ASSERT_EQ(experiment.wires.size(), 1u);
  const Wire& w = experiment.wires[0];
  EXPECT_EQ(w.end_a, "电源1∧");
  EXPECT_EQ(w.end_b, "电灯1∨");
  EXPECT_EQ(w.points.front(), terminal(supply, "∧"));
  EXPECT_EQ(w.points.back(), terminal(lamp, "∨"));
  EXPECT_GT(w.points.size(), 10u);
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_EQ(hook_log.solves, 1);
}

// Two terminals may be joined once, whichever is pressed first, and a terminal may not be joined
// to itself. A refusal must also end the drawing and empty its points, or the next press would
// carry on from a stale draft.
TEST_F(WireToolTest, RepeatedWireInEitherDirectionIsRefused) {
  draw_wire(supply, "∧", lamp, "∨");
  draw_wire(supply, "∧", lamp, "∨");
  draw_wire(lamp, "∨", supply, "∧");
  EXPECT_EQ(experiment.wires.size(), 1u);
  draw_wire(lamp, "∨", lamp, "∨");
  EXPECT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_TRUE(mouse.wire_points.empty());
}

TEST_F(WireToolTest, EmptySpaceCancelsNearTheStartAndMakesAFreeWireFarther) {
  experiment.current_tool = "导线";
  Point a = terminal(lamp, "∧");
  handle_experiment_area_left_press(a.x, a.y);
  EXPECT_EQ(mouse.wire_drawing, 1);
  // Nearness is judged on each axis apart, not by straight distance: this press is about 63 px
  // away (40 across, 49 up) and still cancels, while the one below, 60 px away along one axis,
  // counts as farther.
  handle_experiment_area_left_press(a.x - 40, a.y - 49);
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_TRUE(mouse.wire_start_terminal.empty());

  handle_experiment_area_left_press(a.x, a.y);
  handle_experiment_area_left_press(a.x - 60, a.y);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, "电灯1∧");
  // An empty name marks the free end; the wire's last point is then the pressed position itself.
  EXPECT_EQ(experiment.wires[0].end_b, "");
  EXPECT_EQ(experiment.wires[0].points.back(), (Point{a.x - 60, a.y}));

  // A terminal keeps one free wire made this way.
  handle_experiment_area_left_press(a.x, a.y);
  // 80 px on both axes is too far to count as a cancel, so it is the free wire already on this
  // terminal that keeps the count at 1.
  handle_experiment_area_left_press(a.x - 80, a.y + 80);
  EXPECT_EQ(experiment.wires.size(), 1u);
}

// Leaving the wire tool takes two right presses when a wire is in progress: the first drops the
// draft and keeps the tool, the second empties current_tool, which stands for the select tool.
TEST_F(WireToolTest, RightPressDropsTheRubberBandThenReturnsToSelect) {
  experiment.current_tool = "导线";
  Point a = terminal(lamp, "∧");
  handle_experiment_area_left_press(a.x, a.y);
  handle_experiment_area_mouse_move(a.x + 100, a.y);
  handle_experiment_area_right_press();
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_EQ(mouse.right_press_consumed, 1);
  EXPECT_EQ(experiment.current_tool, "导线");
  handle_experiment_area_right_release(a.x, a.y);
  // The flag lasts from the press to its release, so the release must clear it even though the
  // press did its work.
  EXPECT_EQ(mouse.right_press_consumed, 0);
  handle_experiment_area_right_press();
  EXPECT_TRUE(experiment.current_tool.empty());
}

// Starting a wire on the small-range post switches the meter at once, before any wire is stored:
// state 1 and 0.6 in param3. Cancelling the draft leaves that post without a wire, so the meter
// must fall back to state 0 and 3.0.
TEST_F(WireToolTest, SmallRangePlusSetsTheRangeAndCancelResetsIt) {
  int meter = place("流表双", 700, 400);
  Component& m = comp(meter);
  experiment.current_tool = "导线";
  handle_experiment_area_left_press(m.x + 74, m.y + 139);  // the first plus post
  EXPECT_EQ(m.state, 1);
  EXPECT_DOUBLE_EQ(m.param3, 0.6);
  handle_experiment_area_left_press(m.x + 74, m.y + 100);  // empty space within 50 px
  EXPECT_EQ(m.state, 0);
  EXPECT_DOUBLE_EQ(m.param3, 3.0);
}

// The redraw that shows a dropped wire must already see the meter reset.
Component* watched_meter = nullptr;
// The hook below captures nothing and so can reach these two only as globals. -1 means that no
// redraw has written the hint box yet, which keeps a missing redraw apart from a meter seen at 0.
int state_seen_by_redraw = -1;

TEST_F(WireToolTest, DroppedDraftIsRedrawnAfterTheMetersAreReset) {
  int meter = place("流表双", 700, 400);
  Component& m = comp(meter);
  experiment.current_tool = "导线";
  handle_experiment_area_left_press(m.x + 74, m.y + 139);
  ASSERT_EQ(m.state, 1);
  watched_meter = &m;
  state_seen_by_redraw = -1;
  // The redraw ends by writing the hint box.
  experiment_surfaces.write_hint_box = [](const std::string&) { state_seen_by_redraw = watched_meter->state; };
  handle_experiment_area_left_press(m.x + 74, m.y + 139);  // the start terminal again: dropped
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_EQ(state_seen_by_redraw, 0);
}

// With a wire on one plus post, the other plus post takes none. The draft from the lamp is thrown
// away, and neither the stored wire nor the chosen range changes.
TEST_F(WireToolTest, OtherRangePostDropsTheWireInProgress) {
  int meter = place("流表双", 700, 400);
  Component& m = comp(meter);
  // This wire is put in the list without any drawing, so the state that a press on the post would
  // have set has to be written by hand on the next line.
  experiment.wires.push_back({0, straight_points(m.x + 74, m.y + 139, 3, 50), 0, "理想电流表1∧", "电灯1∧"});
  m.state = 1;
  experiment.current_tool = "导线";
  Point a = terminal(lamp, "∨");
  handle_experiment_area_left_press(a.x, a.y);
  handle_experiment_area_left_press(m.x + 121, m.y + 139);  // the large-range post
  EXPECT_EQ(mouse.wire_drawing, 0);
  EXPECT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(m.state, 1);
}

TEST_F(WireToolTest, PressNearAProbeTipShowsTheMessageAndSelectsTheSelectTool) {
  int mm = place("多用表", 900, 300);
  experiment.current_tool = "导线";
  const Component& m = comp(mm);
  // 15 px beside the tip still counts as touching the probe.
  handle_experiment_area_left_press(m.probe2_x + 15, m.probe2_y);
  EXPECT_EQ(hook_log.messages,
            (std::vector<std::string>{"提示|程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。"}));
  EXPECT_TRUE(experiment.current_tool.empty());
}

// Taking a terminal shows its component and locks the boxes that a wired
// component of that kind may no longer change.
TEST_F(WireToolTest, TakingATerminalLocksTheKindsBoxes) {
  const struct {
    const char* kind;
    std::vector<std::string> locked;
  } cases[] = {
      {"电源", {"类别编辑框小", "类别编辑框大", "触点位编辑框小", "触点位编辑框大"}},
      {"电阻", {"类别编辑框小", "类别编辑框大"}},
      {"流计单", {"类别编辑框小", "类别编辑框大"}},
      {"流表双", {"类别编辑框小", "类别编辑框大"}},
      {"二极管", {"触点位编辑框小", "触点位编辑框大"}},
      {"电灯", {}},
      {"开关", {}},
  };
  for (const auto& c : cases) {
    // Also removes the supply and lamp from SetUp, so each kind is tried as component 1 with no
    // wires around it.
    init_global_data();
    hook_log = HookLog{};
    int i = place(c.kind, 400, 300);
    experiment.current_tool = "导线";
    // Placing shows the panel too, so its records are dropped here; what is left afterwards comes
    // from the press on the terminal.
    hook_log.calls.clear();
    hook_log.panel_shown.clear();
    Point a = terminal(i, "∨");
    handle_experiment_area_left_press(a.x, a.y);
    EXPECT_EQ(mouse.wire_drawing, 1) << c.kind;
    EXPECT_EQ(hook_log.panel_shown, std::vector<int>{i}) << c.kind;
    std::vector<std::string> locked;
    for (const std::string& call : hook_log.calls)
      if (call.rfind("enable ", 0) == 0) {
        // A record reads "enable <box> <flag>", and every one made here must be a lock, that is
        // flag 0.
        EXPECT_EQ(call.back(), '0') << c.kind << " " << call;
        // Cuts off the 7 characters of "enable " in front and the 2 of " 0" at the end, 9 in all,
        // which leaves the box's name.
        locked.push_back(call.substr(7, call.size() - 9));
      }
    // Compared as vectors, so the order of locking counts as well. The lamp and the switch expect
    // an empty list: their component is shown but nothing is locked.
    EXPECT_EQ(locked, c.locked) << c.kind;
  }
}

// A right press undoes the innermost thing first. A wire in progress or an open annotation is
// ended and the tool kept; with neither, the tool is emptied; with no tool left, the press is not
// consumed. The current wire is forgotten in every case.
TEST_F(WireToolTest, RightPressByToolAndSituation) {
  const struct {
    const char* tool;
    int wire_drawing;
    int editing;
    int consumed;
    const char* tool_after;
  } cases[] = {
      {"导线", 1, 0, 1, "导线"}, {"导线", 0, 0, 1, ""}, {"注释", 0, 1, 1, "注释"}, {"注释", 0, 0, 1, ""},
      {"箭头", 0, 0, 1, ""},     {"电阻", 0, 0, 1, ""}, {"", 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    experiment.current_tool = c.tool;
    // Set back for each row: the rows before leave 1 here, which the last row, expecting 0, would
    // otherwise read.
    mouse.right_press_consumed = 0;
    mouse.wire_drawing = c.wire_drawing;
    // Filled for each row, so that the empty list expected after a dropped draft is the handler's
    // doing.
    mouse.wire_points = {{1, 1}, {2, 2}};
    mouse.annotation_editing = c.editing;
    mouse.canvas_drag_state.current_wire = 3;
    handle_experiment_area_right_press();
    EXPECT_EQ(mouse.right_press_consumed, c.consumed) << c.tool;
    EXPECT_EQ(experiment.current_tool, c.tool_after) << c.tool;
    EXPECT_EQ(mouse.canvas_drag_state.current_wire, 0) << c.tool;
    EXPECT_EQ(mouse.annotation_editing, c.editing == 1 ? 0 : c.editing) << c.tool;
    if (c.wire_drawing == 1) {
      EXPECT_EQ(mouse.wire_drawing, 0);
      EXPECT_TRUE(mouse.wire_points.empty());
    }
  }
}

TEST_F(WireToolTest, NoComponentsNoWire) {
  // Clears away the supply and lamp that SetUp placed.
  init_global_data();
  experiment.current_tool = "导线";
  handle_experiment_area_left_press(100, 100);
  EXPECT_EQ(mouse.wire_drawing, 0);
}

// Unlike WireToolTest it places nothing, so the first component a test places is number 1.
class DeleteTest : public InteractionTest {};

// Both wires end on the lamp, one on each of its posts, so both must go with it while the supply
// stays. delete_press_hit records that the press found something to delete.
TEST_F(DeleteTest, DeletingALampTakesItsWiresAndSolves) {
  int supply = place("电源", 300, 100);
  int lamp = place("电灯", 300, 400);
  draw_wire(supply, "∧", lamp, "∨");
  draw_wire(supply, "∨", lamp, "∧");
  ASSERT_EQ(experiment.wires.size(), 2u);
  experiment.current_tool = "删除元件及导线";
  handle_experiment_area_left_press(comp(lamp).x + 140, comp(lamp).y + 40);
  EXPECT_EQ(experiment.components.size(), 1u);
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(mouse.delete_press_hit, 1);
}

// A rheostat's terminals carry 左 or 右 between the id and the post's mark, so its wires cannot be
// found by joining the id and the mark alone. The first wire has it at end_a, the second at end_b;
// the third joins the resistor's own posts and must survive.
TEST_F(DeleteTest, RheostatTakesItsLeftAndRightWires) {
  int r = place("变阻器", 300, 300);
  place("电阻", 700, 300);
  experiment.wires = {{0, {{0, 0}, {100, 0}}, 0, "变阻器1左∧", "电阻1∧"},
                      {0, {{0, 0}, {100, 0}}, 0, "电阻1∨", "变阻器1右∨"},
                      {0, {{0, 0}, {100, 0}}, 0, "电阻1∨", "电阻1∧"}};
  delete_component(r);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.wires[0].end_a, "电阻1∨");
}

// Deleting component 1 moves the later ones down by one: the multimeter goes from 3 to 2 and the
// selection from 2 to 1, so both still name the same component. Deleting the multimeter itself
// sets its index and serial counter to 0 and closes its window.
TEST_F(DeleteTest, IndicesShiftAndWindowsClose) {
  place("电阻", 200, 150);
  place("电阻", 200, 350);
  int m = place("多用表", 600, 300);
  instruments.multimeter_window_open = 1;
  experiment.selected_component = 2;
  delete_component(1);
  EXPECT_EQ(experiment.multimeter_index, m - 1);
  EXPECT_EQ(experiment.selected_component, 1);
  delete_component(experiment.multimeter_index);
  EXPECT_EQ(experiment.multimeter_index, 0);
  EXPECT_EQ(experiment.serial_counters[kSlotMultimeter], 0);
  EXPECT_EQ(instruments.multimeter_window_open, 0);
  EXPECT_NE(std::find(hook_log.calls.begin(), hook_log.calls.end(), "close MultimeterWindow"), hook_log.calls.end());
}

TEST_F(DeleteTest, DeletingTheSelectedComponentEmptiesThePanel) {
  place("电阻", 200, 150);
  hook_log.calls.clear();
  delete_component(1);
  EXPECT_EQ(experiment.selected_component, 0);
  // A record reads "text <box> <value>", so the trailing space in the first two is an empty value:
  // the name box is blanked. The labels must return to their general wording.
  for (const char* call : {"text 名称编辑框小 ", "text 名称编辑框大 ", "text 电压标签小 电压(Ⅴ)：",
                           "text 电阻标签大 电阻(Ω)：", "text 触点位标签小 触点位置(%)："})
    EXPECT_NE(std::find(hook_log.calls.begin(), hook_log.calls.end(), call), hook_log.calls.end()) << call;
}

// The count runs over both deletions: 0 after the first, while an annotation remains, and 1 after
// the second, when nothing does. Clearing the experiment also leaves the supply as the tool.
TEST_F(DeleteTest, LastComponentClearsTheExperimentUnlessDecorationsRemain) {
  place("电阻", 200, 150);
  experiment.annotations.push_back(Annotation{});
  delete_component(1);
  EXPECT_EQ(std::count(hook_log.calls.begin(), hook_log.calls.end(), "clear_experiment"), 0);
  experiment.annotations.clear();
  place("电阻", 200, 150);
  delete_component(1);
  EXPECT_EQ(std::count(hook_log.calls.begin(), hook_log.calls.end(), "clear_experiment"), 1);
  EXPECT_EQ(experiment.current_tool, "电源");
}

// The arrow starts at (150, 100), right on the wire, so one press reaches both. The arrow must be
// taken and the wire left; a second press would be needed for the wire.
TEST_F(DeleteTest, ArrowOverAWireGoesFirstAndRangesDiffer) {
  place("电阻", 700, 700);
  experiment.wires = {{0, straight_points(100, 100, 21, 5), 0, "电阻1∧", ""}};
  experiment.arrows = {Arrow{0, 0, 10, 2, 150, 100, 0, 50}};
  experiment.current_tool = "删除元件及导线";
  handle_experiment_area_left_press(150, 100);
  EXPECT_TRUE(experiment.arrows.empty());
  EXPECT_EQ(experiment.wires.size(), 1u);

  // 12 px left of the wire's first point: recolour reaches it, delete does not.
  experiment.current_tool = "删除元件及导线";
  handle_experiment_area_left_press(88, 100);
  EXPECT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(mouse.delete_press_hit, 0);
  experiment.current_tool = "染色";
  experiment.drawing_colour = 0xFF;
  handle_experiment_area_left_press(88, 100);
  EXPECT_EQ(experiment.wires[0].colour, 0xFF);
}

// current_wire is a number counted from 1, so removing an earlier wire has to lower it: wire 2
// becomes 1 and is still the same wire. Removing that wire sets it to 0, since a kept number would
// point past the list.
TEST_F(DeleteTest, RemovingAWireKeepsTheCurrentWireOnItsWireOrForgetsIt) {
  place("电阻", 700, 700);
  experiment.wires = {{0, straight_points(100, 100, 21, 5), 0, "电阻1∧", "电阻1∨"},
                      {0, straight_points(100, 300, 21, 5), 0, "电阻1∧", "电阻1∨"}};
  mouse.canvas_drag_state.current_wire = 2;
  experiment.current_tool = "删除元件及导线";
  handle_experiment_area_left_press(100, 100);
  ASSERT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(mouse.canvas_drag_state.current_wire, 1);
  handle_experiment_area_left_press(100, 300);
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(mouse.canvas_drag_state.current_wire, 0);
}

namespace before {

// The arrow hit test as it stood: every dot of the shaft tried in turn.
int hit_test_arrow(int x, int y) {
  for (int i = 1; i <= static_cast<int>(experiment.arrows.size()); ++i) {
    const Arrow& a = experiment.arrows[i - 1];
    const int sx = a.x, sy = a.y, dx = a.dx, dy = a.dy;
    auto hits = [x, y](int px, int py) {
      // Widened to double before subtracting, so that neither the difference nor its square can
      // overflow an int.
      double ex = double(x) - px, ey = double(y) - py;
      return ex * ex + ey * ey <= 100.0;
    };
    if (hits(sx, sy) || hits(sx + dx, sy + dy)) return i;
    int length = cut_toward_zero(std::sqrt(double(dx) * dx + double(dy) * dy));
    // For a 70 px shaft n is 9, with dots every 7.8 px and the last one on the tip. Below 14 px n
    // is 0 or less: the loop does not run, nothing is divided by n, and the two ends alone can be
    // hit.
    int n = length / 7 - 1;
    for (int j = 1; j <= n; ++j)
      if (hits(cut_toward_zero(sx + double(dx) * j / n), cut_toward_zero(sy + double(dy) * j / n))) return i;
  }
  return 0;
}

}  // namespace before

// Arrows of every direction and length, short, level, upright and long
// (a file may make one as long as it likes), pressed on and about their
// shafts: the same arrow is hit as when every dot was tried.
TEST(HitTests, ArrowsAsWhenEveryDotOfTheShaftWasTried) {
  init_global_data();
  // The fixed seed gives the same arrows on every run, so the round number in a failure is enough
  // to find its case again.
  std::mt19937 rng(69);
  // Both bounds are included: between(-14, 14) picks from 29 values.
  auto between = [&rng](int low, int high) {
    return low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
  };
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    // One round in ten is long, a third of the others short. At 300,000 px each way a diagonal
    // shaft has about 60,600 dots, all of which the reference may have to walk, so a much greater
    // reach would make this test slow.
    const int reach = round % 10 == 0 ? 300000 : round % 3 == 0 ? 20 : 600;
    // Elements in braces are evaluated from left to right, so the random numbers are drawn in a
    // fixed order; as arguments in parentheses they might not be.
    Arrow a{0, 0, 10, 2, between(-200, 900), between(-200, 900), between(-reach, reach), between(-reach, reach)};
    // Rounds that divide by both 7 and 11 get an arrow of no length, where start and tip fall
    // together.
    if (round % 7 == 0) a.dx = 0;
    if (round % 11 == 0) a.dy = 0;
    experiment.arrows = {a};
    // A point along the shaft, moved a little off it.
    const double t = between(-50, 1050) / 1000.0;
    const int x = a.x + static_cast<int>(a.dx * t) + between(-14, 14);
    const int y = a.y + static_cast<int>(a.dy * t) + between(-14, 14);
    // Made anew each round, so that tried counts the dots of this one press.
    ShaftDots dots;
    dots.most = 100;
    ASSERT_EQ(hit_test_arrow(x, y, dots), before::hit_test_arrow(x, y))
        << a.x << " " << a.y << " " << a.dx << " " << a.dy;
    ASSERT_LE(dots.tried, 9) << a.x << " " << a.y << " " << a.dx << " " << a.dy;
  }
}

// A press at (x, y) on a single arrow; hit is the expected result, 1 for that arrow or 0 for a
// miss. The name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct LongShaftCase {
  const char* name;
  Arrow arrow;
  int x, y;
  int hit;
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// LongShaftCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const LongShaftCase& c, std::ostream* os) { *os << c.name; }

class ShaftAsLongAsAFileAllows : public ::testing::TestWithParam<LongShaftCase> {};

// However long a file made a shaft (positions up to a billion either way),
// a press tries only the dots within its reach. Along the shaft's longer
// axis the dots stand at least 7 / sqrt(2) px apart, so the 24 px the reach
// spans there hold at most 5, and the bounds take one more either side and
// one for the cut: at most 9. The hit test is given room for 100 dots: one
// that walked the shaft stops there and fails at once.
//
// The level and upright shafts of 2,000,000,000 px have n = 285,714,284
// dots, one of them at the middle (j = n / 2). The diagonal from corner to
// corner is longer than an int: its length is cut to 2,147,483,647, n =
// 306,783,377, and the dots nearest the middle are (3, 3) and (-3, -3)
// (2e9 j / n - 1e9 = ±3.26, cut toward zero).
TEST_P(ShaftAsLongAsAFileAllows, TriesOnlyTheDotsWithinReach) {
  const LongShaftCase& c = GetParam();
  init_global_data();
  experiment.arrows = {c.arrow};
  ShaftDots dots;
  dots.most = 100;
  EXPECT_EQ(hit_test_arrow(c.x, c.y, dots), c.hit);
  EXPECT_LE(dots.tried, 9);
  // There is no InteractionTest fixture here to reset the globals, so the huge arrow is removed by
  // hand before another test runs.
  init_global_data();
}

// Twice this still fits an int, whose greatest value is 2,147,483,647; three times would not.
constexpr int kBillion = 1000000000;

// The presses lie closely on either side of the 10 px limit. On the level shaft (3, 9) from the
// middle dot is 9.5 px and hits, while 11 px above or below misses; past the tip 9 px hits and 12
// px misses. On the diagonal (0, 0) is 4.2 px from the dot (3, 3), but (10, -10) is 14.1 px from
// the line itself.
INSTANTIATE_TEST_SUITE_P(
    Arrows, ShaftAsLongAsAFileAllows,
    ::testing::Values(
        LongShaftCase{"LevelAtTheMiddleDot", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, kBillion, 5, 1},
        LongShaftCase{"LevelNearTheMiddleDot", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, kBillion + 3, 9, 1},
        LongShaftCase{"LevelElevenBelow", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, kBillion, 11, 0},
        LongShaftCase{"LevelElevenAbove", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, kBillion, -11, 0},
        LongShaftCase{"LevelFarAbove", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, kBillion, 500, 0},
        LongShaftCase{"LevelPastTheTip", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, 2 * kBillion + 12, 0, 0},
        LongShaftCase{"LevelBeforeTheStart", Arrow{0, 0, 10, 2, 0, 0, 2 * kBillion, 0}, -12, 0, 0},
        LongShaftCase{"UprightAtTheMiddleDot", Arrow{0, 0, 10, 2, 0, -kBillion, 0, 2 * kBillion}, 5, 0, 1},
        LongShaftCase{"UprightElevenRight", Arrow{0, 0, 10, 2, 0, -kBillion, 0, 2 * kBillion}, 11, 0, 0},
        LongShaftCase{"UprightAtTheTip", Arrow{0, 0, 10, 2, 0, -kBillion, 0, 2 * kBillion}, 0, kBillion + 9, 1},
        LongShaftCase{"DiagonalOnADot", Arrow{0, 0, 10, 2, -kBillion, -kBillion, 2 * kBillion, 2 * kBillion}, 3, 3,
                      1},
        LongShaftCase{"DiagonalBetweenTwoDots", Arrow{0, 0, 10, 2, -kBillion, -kBillion, 2 * kBillion, 2 * kBillion},
                      0, 0, 1},
        LongShaftCase{"DiagonalAcross", Arrow{0, 0, 10, 2, -kBillion, -kBillion, 2 * kBillion, 2 * kBillion}, 10,
                      -10, 0},
        LongShaftCase{"OtherDiagonalAcross", Arrow{0, 0, 10, 2, kBillion, -kBillion, -2 * kBillion, 2 * kBillion},
                      10, 10, 0}),
    [](const ::testing::TestParamInfo<LongShaftCase>& info) { return std::string(info.param.name); });

// Overlapping items are resolved in opposite ways: the first of two equal arrows wins, but the
// last of two equal annotations.
TEST(HitTests, ArrowsFirstAddedAnnotationsLastAdded) {
  init_global_data();
  experiment.arrows = {Arrow{0, 0, 10, 2, 100, 100, 70, 0}, Arrow{0, 0, 10, 2, 100, 100, 70, 0}};
  // The 70 px shaft has dots at x = 131 and 138. From (135, 108) the nearer is 3 across and 8
  // down, 73 in squares against a limit of 100; at 11 px down the square alone is 121.
  EXPECT_EQ(hit_test_arrow(135, 108), 1);
  EXPECT_EQ(hit_test_arrow(135, 111), 0);
  experiment.arrows = {Arrow{0, 0, 10, 2, 100, 100, 0, 0}};
  // Exactly on the limit, as 6² + 8² = 100 still counts as a hit; 8² + 8² = 128 does not.
  EXPECT_EQ(hit_test_arrow(106, 108), 1);
  EXPECT_EQ(hit_test_arrow(108, 108), 0);
  experiment.annotations.resize(2);
  for (Annotation& a : experiment.annotations) a = Annotation{10, 10, 50, 20};
  EXPECT_EQ(hit_test_annotation(20, 20), 2);
  EXPECT_EQ(hit_test_annotation(10, 20), 0);  // strict bounds
  init_global_data();
}

// Stands in for the on-screen text editor: the hooks in EditorTest read and write these fields,
// and the tests look at them directly.
struct FakeEditor {
  bool visible = false;
  int left = 0, top = 0, width = 0, height = 0, colour = 0;
  std::string text;
};
FakeEditor editor;

// Points the editor hooks at the global editor. The lambdas capture nothing, which is why the
// editor is not a member of the fixture. It is replaced after the base SetUp, so each test begins
// with a hidden, empty one.
class EditorTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    editor = FakeEditor{};
    mouse.annotation_line_height = 12;
    mouse.annotation_pad_width = 30;
    InteractionHooks& h = interaction_hooks;
    h.editor_visible = [] { return editor.visible ? 1 : 0; };
    h.show_editor = [](int l, int t, int w, int hgt, int c) { editor = FakeEditor{true, l, t, w, hgt, c, ""}; };
    h.hide_editor = [] { editor.visible = false; };
    h.editor_text = [] { return editor.text; };
    h.set_editor_text = [](const std::string& t) { editor.text = t; };
    h.editor_geometry = [](int& l, int& t, int& w, int& hgt) {
      l = editor.left, t = editor.top, w = editor.width, hgt = editor.height;
    };
    h.editor_caret_position = [] { return Point{2, 1}; };
    // A made-up but predictable measure: 6 px for each byte of text plus the 30 px pad, so an
    // empty text is 30 wide and "abc" 48.
    h.measure_annotation_box = [](const std::string& t, int& w, int& hgt) {
      w = static_cast<int>(t.size()) * 6 + 30;
      hgt = 20;
    };
    h.resize_editor = [](int w, int hgt) { editor.width = w, editor.height = hgt; };
  }
};

TEST_F(EditorTest, OpensAtThePressAndStoresTheTextOnTheNextPress) {
  experiment.current_tool = "注释";
  experiment.drawing_colour = 0x00FF00;
  handle_experiment_area_left_press(100, 200);
  EXPECT_TRUE(editor.visible);
  EXPECT_EQ(editor.left, 100);
  // Half the line height of 12 above the press at 200, which centres the first line on it.
  EXPECT_EQ(editor.top, 194);
  EXPECT_EQ(editor.width, 30);
  EXPECT_EQ(editor.height, 20);
  EXPECT_EQ(mouse.annotation_editing, 1);
  editor.text = "abc";
  // Assigning to the fake's text notifies nobody, so the change has to be reported by hand for the
  // editor to be resized.
  handle_annotation_editor_text_changed();
  EXPECT_EQ(editor.width, 48);
  handle_experiment_area_left_press(400, 400);
  ASSERT_EQ(experiment.annotations.size(), 1u);
  const Annotation& a = experiment.annotations[0];
  EXPECT_EQ(a.text, "abc");
  // The stored position is the editor's corner plus the caret position (2, 1): 100 + 2 across and
  // 194 + 1 down. The text therefore stays where it stood while being typed.
  EXPECT_EQ(a.x, 102);
  EXPECT_EQ(a.y, 195);
  EXPECT_EQ(a.width, 48 - 30 + 2);
  EXPECT_EQ(a.height, 12);
  EXPECT_EQ(a.colour, 0x00FF00);
  EXPECT_TRUE(editor.visible);  // a new editor at the second press
  EXPECT_EQ(editor.left, 400);
}

TEST_F(EditorTest, BlankTextIsNotStoredAndRightPressKeepsTheTool) {
  experiment.current_tool = "注释";
  handle_experiment_area_left_press(100, 200);
  // An ordinary space, a full-width one and another ordinary one: the wide space must count as
  // blank too.
  editor.text = " 　 ";
  handle_experiment_area_right_press();
  EXPECT_TRUE(experiment.annotations.empty());
  EXPECT_FALSE(editor.visible);
  EXPECT_EQ(experiment.current_tool, "注释");
  handle_experiment_area_right_press();
  EXPECT_TRUE(experiment.current_tool.empty());
}

class RangesTest : public InteractionTest {};

// The selected meter reset to no range shows the usage text of its large
// range and that range in the box the panel keeps for both meters' ranges.
TEST_F(RangesTest, ResetShowsTheLargeRangeInTheUsageTextAndTheBox) {
  struct Case {
    const char* kind;
    const char* text;
    const char* box;
  } cases[] = {
      {"流表双",
       "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
       "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
       "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
       "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。",
       "3"},
      {"压表双",
       "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
       "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
       "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
       "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。",
       "15"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(to_utf8(k.kind));
    experiment.components.clear();
    experiment.selected_component = place(k.kind, 300, 300);
    // Put on the small range with no wire anywhere, the condition under which the update has to
    // reset it.
    comp(experiment.selected_component).state = 1;
    hook_log.calls.clear();
    update_double_range_meters();
    const auto& calls = hook_log.calls;
    // The panel keeps each box twice, under names ending in 小 and 大, and both must be written.
    for (const char* twin : {"小", "大"}) {
      const std::string name = std::string("说明标签") + twin;
      EXPECT_NE(std::find(calls.begin(), calls.end(), "text " + name + " " + k.text), calls.end()) << name;
      const std::string box = std::string("额流编辑框") + twin;
      EXPECT_NE(std::find(calls.begin(), calls.end(), "text " + box + " " + k.box), calls.end()) << box;
    }
  }
}

// The ammeter does have a wire, but on its minus post, which does not hold the small range; the
// voltmeter has none. Both go back to state 0, the ammeter's range being in param3 (3.0) and the
// voltmeter's in param4 (15.0).
TEST_F(RangesTest, MeterWithoutPlusWireIsResetToTheLargeRange) {
  int a = place("流表双", 300, 300);
  int v = place("压表双", 600, 300);
  comp(a).state = 1;
  comp(a).param3 = 0.6;
  comp(v).state = 1;
  comp(v).param4 = 3.0;
  experiment.wires = {{0, {{0, 0}}, 0, comp(a).id + "∨", "电阻1∧"}};
  // Placing the voltmeter had selected it; the ammeter is chosen instead because the two share one
  // range box, and the 3 or 15 written there shows whose range was used.
  experiment.selected_component = a;
  hook_log.calls.clear();
  update_double_range_meters();
  EXPECT_EQ(comp(a).state, 0);
  EXPECT_DOUBLE_EQ(comp(a).param3, 3.0);
  EXPECT_EQ(comp(v).state, 0);
  EXPECT_DOUBLE_EQ(comp(v).param4, 15.0);
  auto has = [](const std::string& c) {
    return std::find(hook_log.calls.begin(), hook_log.calls.end(), c) != hook_log.calls.end();
  };
  EXPECT_TRUE(has("text 额流编辑框小 3"));
  EXPECT_TRUE(has("enable 类别编辑框大 0"));  // still wired on its minus post
  EXPECT_FALSE(has("text 额流编辑框小 15"));  // the voltmeter is not selected
}

TEST_F(RangesTest, SelectedHighEnergyBatteryKeepsItsVoltageBoxes) {
  int p = place("电源", 300, 100);
  comp(p).state = 0;
  experiment.wires = {{0, {{0, 0}}, 0, "电源1∧", ""}};
  hook_log.calls.clear();
  update_double_range_meters();
  // The whole list is compared, so any further record, such as one for a voltage box, would fail
  // the test. The four locks come from the wire on the supply.
  EXPECT_EQ(hook_log.calls, (std::vector<std::string>{"enable 类别编辑框小 0", "enable 类别编辑框大 0",
                                                      "enable 触点位编辑框小 0", "enable 触点位编辑框大 0"}));
}

// These queries differ in what they take. terminal_has_wire expects a bare id and finds 电灯2 from
// 电灯2∨, but not a rheostat, whose ends have 左 or 右 after the id. wire_ends_at_terminal wants the
// full terminal name, so a bare id gives 0. wires_join accepts its two terminals in either order.
TEST(WireQueries, RheostatTerminalsDoNotMatchTheBareId) {
  init_global_data();
  experiment.wires = {{0, {}, 0, "变阻器1左∧", ""}};
  EXPECT_EQ(terminal_has_wire("变阻器1"), 0);
  EXPECT_EQ(component_id_of_terminal("变阻器1左∧"), "变阻器1");
  EXPECT_EQ(component_id_of_terminal(""), "");
  experiment.wires = {{0, {}, 0, "电阻1∧", "电灯2∨"}};
  EXPECT_EQ(terminal_has_wire("电灯2"), 1);
  EXPECT_EQ(wires_join("电灯2∨", "电阻1∧"), 1);
  EXPECT_EQ(wire_ends_at_terminal("电灯2"), 0);
  init_global_data();
}

}  // namespace
