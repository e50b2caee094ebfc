/*
 * Drives the double click, right release, wheel and motor clock handlers of the experiment area
 * and checks what they leave behind. A test puts parts down with the fixture's place, which goes
 * through the press handler, then writes component fields, preferences or the tool directly to
 * reach its starting point, fires a handler and compares. Results are read from the globals
 * experiment and instruments and from hook_log, where the fixture's hooks note solves and window
 * calls in order. place leaves its kind as the current tool, so a test that clicks afterwards
 * clears or replaces the tool first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "experiment_view/view.h"
#include "interaction/interaction_fixture.h"
#include "model/meters.h"
#include "platform/random.h"

namespace {

class DoubleClickTest : public InteractionTest {
 protected:
  // A double click arrives as a press and a release followed by the double click itself, so the
  // press handler acts first with whatever tool is current. The delete test below depends on that
  // order.
  void double_click(int x, int y) {
    handle_experiment_area_left_press(x, y);
    handle_experiment_area_left_release(x, y);
    handle_experiment_area_double_click(x, y);
  }
};

// Placing gives state 4; three double clicks then go from 4 to 7, to 0 and back to 4, with param1
// at 6.0 after each.
TEST_F(DoubleClickTest, PowerSupplyCyclesThroughItsKindsWhileUnwired) {
  int p = place("电源", 300, 100);
  Component& c = comp(p);
  ASSERT_EQ(c.state, 4);
  // place has left 电源 as the current tool; with it still set, the press inside double_click would
  // act for the placing tool instead of reaching the supply already there.
  experiment.current_tool.clear();
  // Each sort as it is chosen: all the cells it holds, or the battery.
  const struct {
    int state;
    double emf;
    const char* holds;
  } expected[] = {
      {7, 6.0, "three lead-acid cells of 2 V each: 6 V"},
      {0, 6.0, "the high-energy battery, chosen at 6 V"},
      {4, 6.0, "four dry cells of 1.5 V each: 6 V"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.holds);
    double_click(c.x + 20, c.y + 20);
    EXPECT_EQ(c.state, e.state);
    EXPECT_DOUBLE_EQ(c.param1, e.emf);
    EXPECT_EQ(c.aux_state, 0);
  }
  // Neither the placing nor the three changes of kind asked for a solve while no wire was
  // attached.
  EXPECT_EQ(hook_log.solves, 0);
  // The wire belongs to the supply through the terminal name 电源1∧. One such wire stops the cycle:
  // the fourth double click leaves 4 where it would otherwise have given 7.
  experiment.wires = {{0, {{0, 0}, {100, 100}}, 0, "电源1∧", ""}};
  double_click(c.x + 20, c.y + 20);
  EXPECT_EQ(c.state, 4);
}

// The half under the pointer decides the move. The left half takes 1 to 0 and 2 to 1; the right
// half takes 1 to 3 and 3 to 2.
TEST_F(DoubleClickTest, DoubleThrowSwitchHalves) {
  int s = place("双掷", 300, 300);
  Component& c = comp(s);
  experiment.current_tool.clear();
  c.state = 1;
  double_click(c.x + 50, c.y + 20);
  EXPECT_EQ(c.state, 0);
  c.state = 1;
  double_click(c.x + 150, c.y + 20);
  EXPECT_EQ(c.state, 3);
  double_click(c.x + 150, c.y + 20);
  EXPECT_EQ(c.state, 2);
  // Offset 103 is the last pixel of the left half, so state 2 goes to 1 here.
  double_click(c.x + 103, c.y + 20);
  EXPECT_EQ(c.state, 1);
  // The right half begins one pixel further on.
  double_click(c.x + 104, c.y + 20);
  EXPECT_EQ(c.state, 3);
  // One solve for each of the five double clicks; the direct writes to c.state count for none.
  EXPECT_EQ(hook_log.solves, 5);
}

// Each kind has its own states: the switch alternates between 1 and 0, the lamp between 7 and 0,
// and a resistor at -1 goes to 1.
TEST_F(DoubleClickTest, SwitchLampAndResistorToggles) {
  int sw = place("开关", 200, 100);
  int lamp = place("电灯", 500, 100);
  int r = place("电阻", 800, 100);
  experiment.current_tool.clear();
  double_click(comp(sw).x + 70, comp(sw).y + 20);
  EXPECT_EQ(comp(sw).state, 1);
  double_click(comp(sw).x + 70, comp(sw).y + 20);
  EXPECT_EQ(comp(sw).state, 0);
  double_click(comp(lamp).x + 70, comp(lamp).y + 60);
  EXPECT_EQ(comp(lamp).state, 7);
  double_click(comp(lamp).x + 70, comp(lamp).y + 60);
  EXPECT_EQ(comp(lamp).state, 0);
  comp(r).state = -1;
  double_click(comp(r).x + 70, comp(r).y + 20);
  EXPECT_EQ(comp(r).state, 1);
}

// An id without 理想 gains it at the first swap, 电流表1 becoming 理想电流表1; the second swap finds it
// there and adds no other. param3 follows the kind, 3.0 for 流表双 and 1.0 for 流表单.
TEST_F(DoubleClickTest, MeterSwapKeepsOnePrefix) {
  int m = place("流表双", 300, 300);
  Component& c = comp(m);
  c.id = "电流表1";
  c.kind = "流表单";
  experiment.current_tool.clear();
  // With zeroing off, param1 is exactly 230.8 after a swap. Otherwise a random error, none of
  // which is zero, would be added and the comparison below would fail.
  prefs.meters_need_zeroing = 0;
  double_click(c.x + 70, c.y + 60);
  EXPECT_EQ(c.kind, "流表双");
  EXPECT_EQ(c.id, "理想电流表1");
  EXPECT_DOUBLE_EQ(c.param3, 3.0);
  EXPECT_DOUBLE_EQ(c.param1, 230.8);
  double_click(c.x + 70, c.y + 60);
  EXPECT_EQ(c.kind, "流表单");
  EXPECT_EQ(c.id, "理想电流表1");
  EXPECT_DOUBLE_EQ(c.param3, 1.0);
}

// The double click starts a changed meter afresh: no range post, no
// internal resistance, the new kind's full scale (15 V double, 10 V single),
// the first screw picture and the zeroed rest angle.
TEST_F(DoubleClickTest, VoltmeterSwapSetsFullScaleAndStartsTheScrewAgain) {
  Component& c = comp(place("压表双", 300, 300));
  experiment.current_tool.clear();
  prefs.meters_need_zeroing = 0;
  // These four fields start at values other than those expected after the swap, so an expectation
  // passes only when the swap itself has written the field. param1, for one, must come down from
  // 232.6 to 230.8.
  c.param2 = 3000;
  c.params_hidden = 1;
  c.aux_state = 4;
  c.param1 = 232.6;
  double_click(c.x + 70, c.y + 60);
  EXPECT_EQ(c.kind, "压表单");
  EXPECT_DOUBLE_EQ(c.param4, 10.0);
  EXPECT_DOUBLE_EQ(c.param2, 0.0);
  EXPECT_EQ(c.params_hidden, 0);
  EXPECT_EQ(c.aux_state, 1);
  EXPECT_DOUBLE_EQ(c.param1, 230.8);
  // A state of 2 must not be carried over to the double kind; the swap back puts it at 0.
  c.state = 2;
  double_click(c.x + 70, c.y + 60);
  EXPECT_EQ(c.kind, "压表双");
  EXPECT_EQ(c.state, 0);
  EXPECT_DOUBLE_EQ(c.param4, 15.0);
}

// With zeroing required a meter changed to the other range rests at 230.8
// plus one of eight zero errors, each of which comes up: to a double range
// -3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6; to a single range the same
// with -4.2 in place of -3.6.
TEST_F(DoubleClickTest, MeterSwapDrawsTheZeroErrorsOfTheNewRange) {
  // A fixed seed repeats the same draws in every run, so the result does not vary from run to run.
  seed_random(7);
  Component& c = comp(place("流表双", 300, 300));
  experiment.current_tool.clear();
  prefs.meters_need_zeroing = 1;
  std::set<double> to_double, to_single;
  // The kind alternates and starts as double, so the first click goes to single and each kind gets
  // 150 of the 300 draws, ample for eight errors to turn up.
  for (int i = 0; i < 300; ++i) {
    // The kind is read after the click, so a value is filed under the range the meter has changed
    // to.
    double_click(c.x + 70, c.y + 60);
    (c.kind == "流表双" ? to_double : to_single).insert(c.param1);
  }
  // The sets compare doubles exactly, so the expected members are written as sums such as 230.8 -
  // 3.6 rather than 227.2, to be rounded as a computed sum is. An unexpected value fails the test
  // just as a missing one does.
  EXPECT_EQ(to_double, (std::set<double>{230.8 - 3.6, 230.8 - 2.4, 230.8 - 3.0, 230.8 + 2.4, 230.8 - 1.2, 230.8 + 1.8,
                                         230.8 + 3.0, 230.8 + 3.6}));
  EXPECT_EQ(to_single, (std::set<double>{230.8 - 4.2, 230.8 - 2.4, 230.8 - 3.0, 230.8 + 2.4, 230.8 - 1.2, 230.8 + 1.8,
                                         230.8 + 3.0, 230.8 + 3.6}));
}

// The swap would turn 电流表1 into 理想电流表1, an id the other meter already has. It is then dropped as a
// whole: the kind stays as well as the id.
TEST_F(DoubleClickTest, MeterSwapThatWouldRepeatAnIdIsRefused) {
  int old_meter = place("流表双", 300, 300);
  int other = place("流表双", 700, 300);
  comp(old_meter).id = "电流表1";
  comp(old_meter).kind = "流表单";
  comp(other).id = "理想电流表1";
  experiment.current_tool.clear();
  double_click(comp(old_meter).x + 70, comp(old_meter).y + 60);
  EXPECT_EQ(comp(old_meter).id, "电流表1");
  EXPECT_EQ(comp(old_meter).kind, "流表单");
}

TEST_F(DoubleClickTest, DeleteToolClearsDecorationsOnlyAfterAMiss) {
  place("电阻", 800, 600);
  // Each wire has 21 points 5 apart, from x = 100 to 100 + 20 * 5 = 200, so (150, 100) is a point
  // of the first wire and lies 200 pixels above the second.
  experiment.wires = {{0, straight_points(100, 100, 21, 5), 0, "电阻1∧", ""},
                      {0, straight_points(100, 300, 21, 5), 0, "电阻1∨", ""}};
  experiment.arrows = {Arrow{}};
  experiment.current_tool = "删除元件及导线";
  double_click(150, 100);  // the press deletes a wire; the double click nothing more
  EXPECT_EQ(experiment.wires.size(), 1u);
  EXPECT_EQ(experiment.arrows.size(), 1u);
  // This point is on neither the remaining wire at y = 300 nor the resistor, so the press deletes
  // nothing and the double click clears wires and arrows. The resistor must survive it.
  double_click(500, 500);
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_TRUE(experiment.arrows.empty());
  EXPECT_EQ(experiment.components.size(), 1u);
}

// At this height the strip begins at x offset 30; one pixel to the left, at 29, the double click
// does nothing.
TEST_F(DoubleClickTest, FlaskStripOpensTheDialog) {
  int f = place("电热烧瓶", 400, 400);
  experiment.current_tool.clear();
  double_click(comp(f).x + 30, comp(f).y + 383);
  // The fixture's hook logs experiment.edit_purpose at the moment of the call, so this also shows
  // that the purpose is set before the dialog opens.
  EXPECT_EQ(hook_log.calls.back(), "dialog 修改电阻值");
  // Emptied so that the last check covers the second double click alone, which must reach no
  // logged hook at all.
  hook_log.calls.clear();
  double_click(comp(f).x + 29, comp(f).y + 383);
  EXPECT_TRUE(hook_log.calls.empty());
}

class RightReleaseTest : public InteractionTest {
 protected:
  void SetUp() override {
    // The base SetUp replaces interaction_hooks and experiment_surfaces with fresh objects, so the
    // screen width and the open_window hook must be set after it or they would be lost.
    InteractionTest::SetUp();
    experiment_surfaces.screen_width = 1024;
    // Opening a close-up sets its flag, as the window's creation does.
    interaction_hooks.open_window = [](const std::string& f) {
      // Keeps the wording of the hook it replaces, since called compares the full text.
      hook_log.calls.push_back("open " + f);
      if (f == "MeterCloseUpWindow1") instruments.meter_window1_open = 1;
      if (f == "MeterCloseUpWindow2") instruments.meter_window2_open = 1;
    };
  }
  // Finds a whole log entry at any position, however often it occurs. To tie an entry to one
  // click, clear the log before that click.
  bool called(const std::string& c) {
    return std::find(hook_log.calls.begin(), hook_log.calls.end(), c) != hook_log.calls.end();
  }
};

// The first meter goes to window 1 and the second to window 2. Clicking the first again moves the
// two windows to left edges 50 and 518, and the third meter then takes window 2 over from the
// second.
TEST_F(RightReleaseTest, MetersAlternateBetweenTheTwoWindows) {
  int a = place("流表双", 200, 300);
  int b = place("压表双", 500, 300);
  int c = place("流计单", 800, 300);
  experiment.current_tool.clear();
  handle_experiment_area_right_release(comp(a).x + 70, comp(a).y + 60);
  EXPECT_EQ(instruments.meter_window1_component, comp(a).id);
  EXPECT_TRUE(called("open MeterCloseUpWindow1"));
  hook_log.calls.clear();
  handle_experiment_area_right_release(comp(b).x + 70, comp(b).y + 60);
  EXPECT_EQ(instruments.meter_window2_component, comp(b).id);
  EXPECT_EQ(instruments.meter_window_slot, 2);
  handle_experiment_area_right_release(comp(a).x + 70, comp(a).y + 60);  // already shown: side by side
  EXPECT_TRUE(called("move MeterCloseUpWindow1 50 0"));
  EXPECT_TRUE(called("move MeterCloseUpWindow2 518 0"));
  handle_experiment_area_right_release(comp(c).x + 70, comp(c).y + 60);
  EXPECT_EQ(instruments.meter_window2_component, comp(c).id);
}

// Each of the five meters, and nothing else, opens a meter close-up on a
// right click: the galvanometer, the two ammeters, the two voltmeters; the
// multimeter and the resistance box have windows of their own. A
// single-range meter is a double-range one changed in kind, as the palette
// has only the double-range ones.
struct RightReleaseKindCase {
  const char* name;
  const char* palette_kind;
  // Where this differs from palette_kind the placed part is rewritten before the click:
  // SingleRangeAmmeter is placed as 流表双 and turned into 流表单.
  const char* kind;
  bool meter;
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const RightReleaseKindCase& c, std::ostream* os) { *os << c.name; }

class RightReleaseOnKind : public RightReleaseTest, public ::testing::WithParamInterface<RightReleaseKindCase> {};

TEST_P(RightReleaseOnKind, OpensAMeterCloseUpOnlyOnAMeter) {
  const RightReleaseKindCase& want = GetParam();
  const int part = place(want.palette_kind, 200, 300);
  if (comp(part).kind != want.kind) set_changed_meter_kind(comp(part), want.kind);
  experiment.current_tool.clear();
  // Cleared so that a match with part afterwards can only come from the click. Without that check
  // the two cases expecting no close-up would pass even if the click missed the part.
  experiment.selected_component = 0;
  handle_experiment_area_right_release(comp(part).x + 70, comp(part).y + 60);
  EXPECT_EQ(experiment.selected_component, part) << "the click did not reach the part";
  // Comparing with want.meter tests both directions: the window must open for a meter and must
  // stay shut for the others.
  EXPECT_EQ(called("open MeterCloseUpWindow1"), want.meter);
  EXPECT_EQ(instruments.meter_window1_component == comp(part).id, want.meter);
}

INSTANTIATE_TEST_SUITE_P(EveryMeterAndItsNeighbours, RightReleaseOnKind,
                         ::testing::Values(RightReleaseKindCase{"Galvanometer", "流计单", "流计单", true},
                                           RightReleaseKindCase{"SingleRangeAmmeter", "流表双", "流表单", true},
                                           RightReleaseKindCase{"DoubleRangeAmmeter", "流表双", "流表双", true},
                                           RightReleaseKindCase{"SingleRangeVoltmeter", "压表双", "压表单", true},
                                           RightReleaseKindCase{"DoubleRangeVoltmeter", "压表双", "压表双", true},
                                           RightReleaseKindCase{"Multimeter", "多用表", "多用表", false},
                                           RightReleaseKindCase{"ResistanceBox", "电阻箱", "电阻箱", false}),
                         [](const ::testing::TestParamInfo<RightReleaseKindCase>& info) {
                           // GoogleTest accepts only ASCII letters, digits and underscores here,
                           // so the suffix is the case name and not the Chinese kind.
                           return std::string(info.param.name);
                         });

TEST_F(RightReleaseTest, WindowsArePlacedAloneOnTheAreaOrUnderTheMainWindowTop) {
  // The right and bottom edges, 900 and 700, are the ones the window positions below are reckoned
  // from.
  interaction_hooks.experiment_area_screen_rect = [](int& l, int& t, int& r, int& b) {
    l = 100, t = 50, r = 900, b = 700;
  };
  interaction_hooks.window_size = [](const std::string& f, int& w, int& h) {
    w = f == "ResistanceBoxWindow" ? 1000 : 300;
    h = 200;
  };
  interaction_hooks.main_window_top = [] { return -8; };
  int meter = place("流表双", 200, 300);
  int box1 = place("电阻箱", 400, 300);
  int box2 = place("电阻箱", 700, 300);
  int mm = place("多用表", 700, 600);
  experiment.current_tool.clear();

  // The close-up alone keeps its top; a meter already shown is only placed again.
  instruments.meter_window1_component = comp(meter).id;
  handle_experiment_area_right_release(comp(meter).x + 70, comp(meter).y + 60);
  // A top of -1 tells move_window to keep the window's top, so only the left edge is set.
  EXPECT_TRUE(called("move MeterCloseUpWindow1 284 -1"));
  EXPECT_EQ(instruments.meter_window_slot, 1);

  // Bottom-right corners meet; a negative left becomes 0.
  hook_log.calls.clear();
  handle_experiment_area_right_release(comp(box1).x + 80, comp(box1).y + 50);
  EXPECT_TRUE(called("open ResistanceBoxWindow"));
  EXPECT_TRUE(called("caption ResistanceBoxWindow 电阻箱设置面板—" + comp(box1).label));
  // The left edge is 900 - 1000 = -100, raised to 0; the top is 700 - 200 = 500.
  EXPECT_TRUE(called("move ResistanceBoxWindow 0 500"));

  // Another box while the window is open: the window switches to it.
  instruments.resistance_box_window_open = 1;
  hook_log.calls.clear();
  handle_experiment_area_right_release(comp(box2).x + 80, comp(box2).y + 50);
  EXPECT_EQ(instruments.resistance_box_id, comp(box2).id);
  EXPECT_TRUE(called("raise ResistanceBoxWindow"));
  EXPECT_FALSE(called("open ResistanceBoxWindow"));
  EXPECT_TRUE(called("caption ResistanceBoxWindow 电阻箱设置面板—" + comp(box2).label));

  hook_log.calls.clear();
  handle_experiment_area_right_release(comp(mm).x + 70, comp(mm).y + 100);
  EXPECT_TRUE(called("open MultimeterWindow"));
  EXPECT_TRUE(called("caption MultimeterWindow 多用表1设置面板"));
  // The left edge is 900 - 300 = 600. The main window's top of -8 comes out as 0; a negative top
  // would mean keep to move_window.
  EXPECT_TRUE(called("move MultimeterWindow 600 0"));
  EXPECT_EQ(experiment.selected_component, mm);
}

// A lamp at -1 goes to 0, while one at 7, the state a double click can give, or at 0 goes to -1.
// Each release solves once.
TEST_F(RightReleaseTest, FaultsCycleAndSolve) {
  int lamp = place("电灯", 300, 300);
  experiment.current_tool.clear();
  const int from[] = {-1, 7, 0};
  const int to[] = {0, -1, -1};
  for (int k = 0; k < 3; ++k) {
    comp(lamp).state = from[k];
    handle_experiment_area_right_release(comp(lamp).x + 70, comp(lamp).y + 60);
    EXPECT_EQ(comp(lamp).state, to[k]);
  }
  EXPECT_EQ(hook_log.solves, 3);
}

TEST_F(RightReleaseTest, ConsumedRightPressOpensNothing) {
  int box = place("电阻箱", 300, 300);
  experiment.current_tool = "电阻";
  // With a tool in hand the right press uses up the release that follows, but only that one: the
  // second release has no press before it and opens the window.
  handle_experiment_area_right_press();
  handle_experiment_area_right_release(comp(box).x + 80, comp(box).y + 50);
  EXPECT_FALSE(called("open ResistanceBoxWindow"));
  handle_experiment_area_right_release(comp(box).x + 80, comp(box).y + 50);
  EXPECT_TRUE(called("open ResistanceBoxWindow"));
  EXPECT_EQ(instruments.resistance_box_id, comp(box).id);
  // The box is the one already shown, so the same click now closes the window and empties
  // resistance_box_id.
  handle_experiment_area_right_release(comp(box).x + 80, comp(box).y + 50);
  EXPECT_TRUE(called("close ResistanceBoxWindow"));
  EXPECT_TRUE(instruments.resistance_box_id.empty());
}

// Sets a rheostat at x = 100 with the pointer on its grip, which lies 50 plus the state from the
// left edge: 100 + 50 + 50 = 200. The wheel handler receives only a distance and goes by the last
// mouse move, so the move must come before any notch.
class WheelTest : public InteractionTest {
 protected:
  int r = 0;
  void SetUp() override {
    InteractionTest::SetUp();
    r = place_at("变阻器", 100, 200);  // wiper 50
    experiment.current_tool.clear();
    handle_experiment_area_mouse_move(100 + 50 + 50, 210);
  }
};

// A positive notch lowers the state, 50 to 49, and two negative ones raise it to 51, with a solve
// for each.
TEST_F(WheelTest, OneNotchOnePercentClamped) {
  handle_experiment_area_wheel(1);
  EXPECT_EQ(comp(r).state, 49);
  handle_experiment_area_wheel(-1);
  handle_experiment_area_wheel(-1);
  EXPECT_EQ(comp(r).state, 51);
  EXPECT_EQ(hook_log.solves, 3);
  comp(r).state = 0;
  // At state 0 the grip is at 100 + 50 + 0 = 150. The pointer must follow it, or the notch would
  // miss the grip and the lower limit would not be tested.
  handle_experiment_area_mouse_move(100 + 50, 210);
  handle_experiment_area_wheel(1);
  EXPECT_EQ(comp(r).state, 0);
  handle_experiment_area_wheel(0);
  EXPECT_EQ(comp(r).state, 0);
}

TEST_F(WheelTest, NothingDuringAPressWithAnotherToolOrNearTheBorder) {
  // Each obstacle is removed before the next is set up, so every refusal has a single cause.
  mouse.press_active = 1;
  handle_experiment_area_wheel(1);
  mouse.press_active = 0;
  experiment.current_tool = "导线";
  handle_experiment_area_wheel(1);
  experiment.current_tool.clear();
  comp(r).x = -45;
  handle_experiment_area_mouse_move(10, 210);  // on the grip, but at the border
  handle_experiment_area_wheel(1);
  // All three notches are +1 and cannot cancel each other out: any one let through would have
  // lowered the 50.
  EXPECT_EQ(comp(r).state, 50);
}

class TimerTest : public InteractionTest {};

// With param2 at 5 and a current of 1, one tick adds 5.0 * 0.1 / 105, about 0.00476, to param5.
TEST_F(TimerTest, FlaskWarmsByPowerPerTick) {
  int f = place("电热烧瓶", 400, 400);
  comp(f).state = 1;
  comp(f).param2 = 5.0;
  comp(f).current = 1.0;
  comp(f).param5 = 20.0;
  // Switched off, a flask keeps its oil's temperature whatever current it
  // was last given.
  int off = place("电热烧瓶", 700, 400);
  comp(off).state = 0;
  comp(off).param2 = 5.0;
  comp(off).current = 1.0;
  comp(off).param5 = 20.0;
  handle_motor_clock_tick();
  EXPECT_NEAR(comp(f).param5, 20.0 + 5.0 * 0.1 / 105, 1e-12);
  EXPECT_DOUBLE_EQ(comp(off).param5, 20.0);
  // While a solve is running the tick must leave the flask alone, so the expected temperature is
  // the same as after the first tick.
  experiment.solving = 1;
  handle_motor_clock_tick();
  EXPECT_NEAR(comp(f).param5, 20.0 + 5.0 * 0.1 / 105, 1e-12);
}

// The forward motor steps on each tick: 19 to 16, then 17 and 18. The backward one has speed 3, so
// it keeps 16 for two ticks and goes round to 19 on the third.
TEST_F(TimerTest, MotorsStepTheirPictures) {
  int fwd = place("电动机", 300, 300);
  int bwd = place("电动机", 600, 300);
  comp(fwd).state = 1;
  comp(fwd).aux_state = 1;
  comp(fwd).picture = 19;
  comp(bwd).state = 3;
  comp(bwd).aux_state = 2;
  comp(bwd).picture = 16;
  handle_motor_clock_tick();
  EXPECT_EQ(comp(fwd).picture, 16);
  EXPECT_EQ(comp(bwd).picture, 16);
  handle_motor_clock_tick();
  handle_motor_clock_tick();
  EXPECT_EQ(comp(fwd).picture, 18);
  EXPECT_EQ(comp(bwd).picture, 19);
}

// One tick on a fast motor (a step every tick) at each of its four pictures,
// 16 to 19: forward steps to the next and from the last round to the first,
// backward the other way; a motor given no direction, or stopped, keeps its
// picture.
struct MotorFrameCase {
  const char* name;
  int picture;
  int speed;      // state: ticks per step, 0 stopped
  int direction;  // aux_state: 1 forward, 2 backward
  int picture_after;
};

void PrintTo(const MotorFrameCase& c, std::ostream* os) { *os << c.name; }

class MotorFrames : public InteractionTest, public ::testing::WithParamInterface<MotorFrameCase> {};

// The speeds here are 1 or 0, so a single tick settles each case; speeds that need several ticks
// have their own test below.
TEST_P(MotorFrames, OneTickStepsThePictureInTheMotorsDirection) {
  const MotorFrameCase& want = GetParam();
  const int m = place("电动机", 300, 300);
  comp(m).picture = want.picture;
  comp(m).state = want.speed;
  comp(m).aux_state = want.direction;
  handle_motor_clock_tick();
  EXPECT_EQ(comp(m).picture, want.picture_after);
}

// clang-format off
const MotorFrameCase kMotorFrameCases[] = {
    {"Forward16To17",  16, 1, 1, 17},
    {"Forward17To18",  17, 1, 1, 18},
    {"Forward18To19",  18, 1, 1, 19},
    {"Forward19To16",  19, 1, 1, 16},
    {"Backward16To19", 16, 1, 2, 19},
    {"Backward17To16", 17, 1, 2, 16},
    {"Backward18To17", 18, 1, 2, 17},
    {"Backward19To18", 19, 1, 2, 18},
    {"NoDirection16",  16, 1, 0, 16},
    {"NoDirection17",  17, 1, 0, 17},
    {"NoDirection18",  18, 1, 0, 18},
    {"NoDirection19",  19, 1, 0, 19},
    {"StoppedForward16",  16, 0, 1, 16},
    {"StoppedBackward19", 19, 0, 2, 19},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FourPictures, MotorFrames, ::testing::ValuesIn(kMotorFrameCases),
                         [](const ::testing::TestParamInfo<MotorFrameCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TimerTest, FastForwardMotorShowsEachPictureInTurn) {
  const int m = place("电动机", 300, 300);
  comp(m).picture = 16;
  comp(m).state = 1;
  comp(m).aux_state = 1;
  // Four steps lead from 16 back to 16, so a skipped or repeated picture would show.
  for (int picture : {17, 18, 19, 16}) {
    handle_motor_clock_tick();
    EXPECT_EQ(comp(m).picture, picture);
  }
}

// A motor's speed is the ticks it takes per step: a medium motor (3) steps
// on every third tick, a slow one (6) on every sixth.
TEST_F(TimerTest, SlowerMotorsStepEveryFewTicks) {
  const int medium = place("电动机", 300, 300);
  const int slow = place("电动机", 600, 300);
  for (int m : {medium, slow}) {
    comp(m).picture = 16;
    comp(m).aux_state = 1;
  }
  comp(medium).state = 3;
  comp(slow).state = 6;
  std::vector<int> medium_steps, slow_steps;
  // Twelve ticks hold four steps of the medium motor and two of the slow one. Both run under the
  // same ticks, so this also shows that one speed does not disturb the other.
  for (int tick = 1; tick <= 12; ++tick) {
    const int medium_before = comp(medium).picture, slow_before = comp(slow).picture;
    handle_motor_clock_tick();
    if (comp(medium).picture != medium_before) medium_steps.push_back(tick);
    if (comp(slow).picture != slow_before) slow_steps.push_back(tick);
  }
  EXPECT_EQ(medium_steps, (std::vector<int>{3, 6, 9, 12}));
  EXPECT_EQ(slow_steps, (std::vector<int>{6, 12}));
}

// The sound loops by itself once started, so the second tick must not start it again; the tick
// after the bell goes to state 0 stops it and resets bell_sound_on.
TEST_F(TimerTest, BellSoundStartsOnceAndStops) {
  int b = place("电铃", 300, 300);
  comp(b).state = 1;
  handle_motor_clock_tick();
  handle_motor_clock_tick();
  EXPECT_EQ(std::count(hook_log.calls.begin(), hook_log.calls.end(), "play bell"), 1);
  comp(b).state = 0;
  handle_motor_clock_tick();
  EXPECT_EQ(std::count(hook_log.calls.begin(), hook_log.calls.end(), "stop bell"), 1);
  EXPECT_EQ(experiment.bell_sound_on, 0);
}

TEST_F(TimerTest, BoardComesToTheFrontOnTheSecondTick) {
  int board_raised = 0;
  // The hook is a plain function pointer, so its lambda cannot capture board_raised. A static
  // pointer can be used without capture; it is valid only while this test runs, and TearDown
  // removes the hook.
  static int* counter = nullptr;
  counter = &board_raised;
  interaction_hooks.bring_board_to_front = [] { ++*counter; };
  // The request outlasts the first tick, is carried out on the second and is then back at 0.
  instruments.board_front_request = 1;
  handle_motor_clock_tick();
  EXPECT_EQ(board_raised, 0);
  handle_motor_clock_tick();
  EXPECT_EQ(board_raised, 1);
  EXPECT_EQ(instruments.board_front_request, 0);
}

}  // namespace
