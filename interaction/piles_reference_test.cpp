// The wheel and the double click on what lies under the pointer, as they
// stood before a notch solved once and a double click asked its questions
// once for all the parts under it, kept word for word beside the current
// code. On piles (parts of every kind at one place, wired at random) both
// must leave the same model, show the same part in the panel and draw the
// same picture; the double click must also make the same calls in the same
// order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/hooks.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction_fixture.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/picture_geometry.h"
#include "model/power_supply.h"
#include "model/testdata/record_printers.h"
#include "platform/random.h"
#include "solver/solver.h"

namespace before {

void handle_experiment_area_wheel(int distance) {
  const int mx = mouse.last_mouse_x, my = mouse.last_mouse_y;
  if (!experiment.current_tool.empty() || mouse.press_active != 0) return;
  if (!(mx > 10 && mx < experiment_area_width() - 10 && my > 10 && my < experiment_area_height() - 10)) return;
  for (int i = static_cast<int>(experiment.components.size()); i >= 1; --i) {
    if (hit_test_component(i, mx, my) != 1) continue;
    Component& c = experiment.components[i - 1];
    if (c.kind != "变阻器") continue;
    if (mx < c.x + c.state + 41 || mx > c.x + c.state + 69 || my < c.y || my > c.y + 32) continue;
    int v = c.state - distance;
    c.state = v < 0 ? 0 : v > 100 ? 100 : v;
    experiment.selected_component = i;
    show_component_in_panel(i);
    solve_circuit();
  }
}

bool select_tool_checked() { return call_hook_or(1, interaction_hooks.select_tool_checked) != 0; }

double changed_meter_zero_error(int k, bool to_double) { return to_double && k == 1 ? -3.6 : meter_zero_error(k); }

bool id_in_use(const std::string& id, int except) {
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i)
    if (i != except && experiment.components[i - 1].id == id) return true;
  return false;
}

int change_meter(int index, const std::string& new_kind) {
  Component& c = experiment.components[index - 1];
  const std::string new_id = "理想" + gbk_replace_all(c.id, "理想", "");
  if (id_in_use(new_id, index)) return 0;
  c.id = new_id;
  c.kind = new_kind;
  c.param2 = 0.0;
  c.state = 0;
  const bool to_double = new_kind == "流表双" || new_kind == "压表双";
  // The full scales are the meters' own (model/meters.h), read where they
  // live; what the change does with them is the reference's.
  if (new_kind == "流表双") c.param3 = kDoubleRangeAmmeter.large;
  if (new_kind == "流表单") c.param3 = kSingleRangeAmmeterFullScale;
  if (new_kind == "压表双") c.param4 = kDoubleRangeVoltmeter.large;
  if (new_kind == "压表单") c.param4 = kSingleRangeVoltmeterFullScale;
  c.params_hidden = 0;
  c.aux_state = 1;
  c.param1 = picture_geometry::kMeterRestAngle;
  if (prefs.meters_need_zeroing == 1) c.param1 += changed_meter_zero_error(random_int(1, 8), to_double);
  const InstrumentWindows& win = instruments;
  if ((win.meter_window1_open == 1 && win.meter_window1_component == c.id) ||
      (win.meter_window2_open == 1 && win.meter_window2_component == c.id))
    redraw_experiment_area(1);
  else redraw_experiment_area(0);
  return 1;
}

// The step through the sorts is the reference's; the volts of the cells and
// of the battery are the supply's (model/power_supply.h), read where they
// live, so that the reference follows a change of them.
void step_power_supply(Component& c) {
  if (c.state == 0) {
    c.state = 4;
    c.param1 = cells_emf(SupplySort::kDryCells, 4);
  } else if (c.state >= 1 && c.state <= 4) {
    c.state = 7;
    c.param1 = cells_emf(SupplySort::kLeadAcidCells, 3);
  } else if (c.state >= 5) {
    c.state = 0;
    c.param1 = kHighEnergyBatteryVolts;
  }
  c.aux_state = 0;
  c.param2 = 0.0;
  c.params_hidden = 0;
}

void panel_and_solve(int i) {
  show_component_in_panel(i);
  solve_circuit();
}

int double_click_component(int i, int x, int y) {
  Component& c = experiment.components[i - 1];
  const std::string kind = c.kind;
  const bool unwired = terminal_has_wire(c.id) == 0;
  if (kind == "开关") {
    c.state = c.state == 0 ? 1 : 0;
    panel_and_solve(i);
    return 1;
  }
  if (kind == "双掷") {
    if (x <= c.x + 103) {
      c.state = c.state == 1 ? 0 : 1;
      panel_and_solve(i);
      return 1;
    }
    if (x >= c.x + 104) {
      c.state = c.state == 3 ? 2 : 3;
      panel_and_solve(i);
      return 1;
    }
    return 0;
  }
  const char* swaps[][2] = {{"流表单", "流表双"}, {"流表双", "流表单"}, {"压表单", "压表双"}, {"压表双", "压表单"}};
  for (const auto& swap : swaps) {
    if (kind == swap[0]) {
      if (!unwired || change_meter(i, swap[1]) == 0) return 0;
      show_component_in_panel(i);
      return 1;
    }
  }
  if (kind == "电源") {
    if (!unwired) return 0;
    step_power_supply(c);
    redraw_experiment_area(0);
    show_component_in_panel(i);
    return 1;
  }
  if (kind == "电阻") {
    c.state = c.state < 1 ? 1 : 0;
    panel_and_solve(i);
    return 1;
  }
  if (is_lamp_kind(kind)) {
    c.state = c.state < kLampBurnt ? kLampBurnt : 0;
    panel_and_solve(i);
    return 1;
  }
  if (kind == "电热烧瓶" && x >= c.x + 30 && x <= c.x + 90 && y >= c.y + 383 && y <= c.y + 400) {
    experiment.edit_purpose = "修改电阻值";
    call_hook(interaction_hooks.open_parameter_dialog);
  }
  return 0;
}

void handle_experiment_area_double_click(int x, int y) {
  if (experiment.current_tool.empty() && mouse.wire_drawing == 0 && select_tool_checked()) {
    for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
      if (hit_test_component(i, x, y) != 1) continue;
      if (double_click_component(i, x, y) == 1) return;
    }
    return;
  }
  if (experiment.current_tool == "删除元件及导线" && mouse.delete_press_hit == 0) {
    experiment.wires.clear();
    experiment.annotations.clear();
    experiment.arrows.clear();
    forget_current_wire();
    update_double_range_meters();
    solve_circuit();
  }
}

}  // namespace before

namespace {

// Where every pile lies.
constexpr int kPileX = 200, kPileY = 150;

// What an action left: the model, the last part the panel showed, the hook
// calls in order, the last hint and the picture of the last redraw.
struct Outcome {
  ExperimentState experiment;
  MouseState mouse;
  int panel = 0;
  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::string hint;
  std::vector<std::string> picture;
  int solves = 0;
};

class PilesReferenceTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    // The parameter dialog's change solves the circuit, and a solve may
    // lift the multimeter's probes: here it takes the last wire away, so an
    // answer kept from before the dialog would be stale.
    interaction_hooks.open_parameter_dialog = [] {
      hook_log.calls.push_back("dialog " + experiment.edit_purpose);
      if (!experiment.wires.empty()) experiment.wires.pop_back();
    };
  }

  // Runs an action on the model as it stands, the random source seeded
  // alike; the model is put back as it was.
  template <class Action>
  Outcome run(Action action) {
    const ExperimentState model = experiment;
    const MouseState mouse_before = mouse;
    hook_log = HookLog{};
    back.calls.clear();
    seed_random(11);
    action();
    Outcome out{experiment,
                mouse,
                hook_log.panel_shown.empty() ? 0 : hook_log.panel_shown.back(),
                hook_log.calls,
                hook_log.messages,
                hook_log.hints.empty() ? "" : hook_log.hints.back(),
                {},
                hook_log.solves};
    for (const std::string& call : back.calls) {
      if (call == "clear") out.picture.clear();
      out.picture.push_back(call);
    }
    experiment = model;
    mouse = mouse_before;
    return out;
  }

  // What both leave alike.
  static void expect_same_result(const Outcome& a, const Outcome& b) {
    EXPECT_TRUE(same_records(a.experiment.components, b.experiment.components));
    EXPECT_TRUE(same_records(a.experiment.wires, b.experiment.wires));
    EXPECT_EQ(a.experiment.selected_component, b.experiment.selected_component);
    EXPECT_EQ(a.experiment.circuit_hint, b.experiment.circuit_hint);
    EXPECT_EQ(a.experiment.solver_message, b.experiment.solver_message);
    EXPECT_EQ(a.panel, b.panel);
    EXPECT_EQ(a.hint, b.hint);
    EXPECT_EQ(a.picture, b.picture);
  }
};

// A part of the kind at the pile's place; the single-range meters, which
// the palette lacks, made as the double click makes them.
Component part(const std::string& kind, int serial) {
  Component c;
  if (kind == "流表单" || kind == "压表单") {
    init_component_record(kind == "流表单" ? "流表双" : "压表双", {}, 1, serial, 0, 0, c);
    c.kind = kind;
    c.param3 = kSingleRangeAmmeterFullScale;
    c.param4 = kSingleRangeVoltmeterFullScale;
  } else {
    init_component_record(kind, {}, 1, serial, 0, 0, c);
  }
  c.x = kPileX;
  c.y = kPileY;
  return c;
}

void join(const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.points = {Point{kPileX - 40, kPileY - 40}, Point{kPileX + 300, kPileY + 250}};
  w.end_a = a;
  w.end_b = b;
  experiment.wires.push_back(w);
}

// The two or three ends a part of the kind has.
std::vector<std::string> ends_of(const std::string& kind) {
  if (kind == "变阻器") return {"左∧", "左∨", "右∧", "右∨"};
  if (kind == "双掷") return {"左∧", "左∨", "右∨"};
  if (kind == "流表双" || kind == "压表双") return {"∧", "∨", "∧"};
  return {"∧", "∨"};
}

// A pile at one place: the supply, then parts of the kinds given, wired at
// random among themselves and to the supply's ends. Lamps are rated so that
// no solve burns them.
void pile(std::mt19937& rng, const std::vector<std::string>& kinds, int parts, int wires) {
  init_global_data();
  prefs.wire_pen_width = 2;
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  experiment.components.push_back(part("电源", 1));
  experiment.components.back().x = 20;
  experiment.components.back().y = 20;
  for (int k = 0; k < parts; ++k) {
    Component c = part(kinds[pick(kinds.size())], k + 2);
    if (c.kind == "变阻器") c.state = 48 + static_cast<int>(pick(5));
    if (is_lamp_kind(c.kind)) c.param4 = 1000;
    if (c.kind == "多用表") {
      c.id = "多用表1";
      c.state = static_cast<int>(pick(20)) + 1;
    }
    experiment.components.push_back(c);
    if (c.kind == "多用表") experiment.multimeter_index = static_cast<int>(experiment.components.size());
  }
  auto terminal = [&]() -> std::string {
    const Component& c = experiment.components[pick(experiment.components.size())];
    const std::vector<std::string> ends = ends_of(c.kind);
    return c.id + ends[pick(ends.size())];
  };
  for (int k = 0; k < wires; ++k) join(terminal(), terminal());
  // The circuit as a file opens it.
  solve_circuit();
}

// ---- the wheel ---------------------------------------------------------------

// Every kind but the lamp whose heat a solve carries to the next.
const std::vector<std::string> kWheelKinds = {"变阻器", "变阻器", "变阻器", "电阻",   "电灯",   "开关",     "流表双",
                                              "压表双", "电铃",   "电动机", "电阻箱", "二极管", "电热烧瓶", "多用表"};

TEST_F(PilesReferenceTest, WheelOnRandomPilesAsBefore) {
  std::mt19937 rng(69);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    pile(rng, kWheelKinds, 1 + static_cast<int>(rng() % 12), static_cast<int>(rng() % 16));
    // On the wipers at 50, near them, or beside the pile.
    const int offsets[] = {105, 100, 110, 96, 300};
    mouse.last_mouse_x = kPileX + offsets[rng() % 5];
    mouse.last_mouse_y = kPileY + static_cast<int>(rng() % 40);
    const int distance = static_cast<int>(rng() % 7) - 3;
    const Outcome now = run([distance] { handle_experiment_area_wheel(distance); });
    const Outcome then = run([distance] { before::handle_experiment_area_wheel(distance); });
    expect_same_result(now, then);
    EXPECT_EQ(now.solves, then.solves == 0 ? 0 : 1);
    if (HasFailure()) return;
  }
}

TEST_F(PilesReferenceTest, WheelTurnsEveryWiperOfAPileAndSolvesOnce) {
  std::mt19937 rng(7);
  pile(rng, {"变阻器"}, 40, 30);
  for (Component& c : experiment.components)
    if (c.kind == "变阻器") c.state = 50;
  mouse.last_mouse_x = kPileX + 50 + 55;
  mouse.last_mouse_y = kPileY + 16;
  const Outcome now = run([] { handle_experiment_area_wheel(2); });
  const Outcome then = run([] { before::handle_experiment_area_wheel(2); });
  expect_same_result(now, then);
  for (const Component& c : now.experiment.components)
    if (c.kind == "变阻器") {
      EXPECT_EQ(c.state, 48);
    }
  EXPECT_EQ(now.experiment.selected_component, 2);
  EXPECT_EQ(now.solves, 1);
  EXPECT_EQ(then.solves, 40);
}

// The one thing a single solve leaves otherwise: a lamp that only the
// circuit between two wipers' turns would overdrive. In series with a 10 ohm
// lamp across 6 V, the right half of one rheostat of 100 ohms and the left
// half of another, both at 50: 110 ohms, the lamp at 6 x 10 / 110 = 0.5455 V,
// under its burn edge of 1.2 x 0.4567 = 0.5480 V. The notch turns the second
// (later in the list) first, to 49: 109 ohms, 0.5505 V, which burns the lamp
// in a solve of its own; the first, to 49, brings back 110 ohms.
TEST_F(PilesReferenceTest, ANotchBurnsNoLampThatOnlyAHalfTurnedPileWouldOverdrive) {
  init_global_data();
  experiment.components = {part("电源", 1), part("电灯", 1), part("变阻器", 1), part("变阻器", 2)};
  Component& supply = experiment.components[0];
  supply.x = supply.y = 20;
  supply.param1 = 6.0;
  supply.param2 = 0.0;
  Component& lamp = experiment.components[1];
  lamp.x = 600;
  lamp.param2 = 10.0;
  lamp.param4 = 0.4567;
  for (int k : {2, 3}) {
    experiment.components[k].param2 = 100.0;
    experiment.components[k].state = 50;
  }
  join("电源1∧", "变阻器1右∨");
  join("变阻器1右∧", "变阻器2左∨");
  join("变阻器2左∧", "电灯1∧");
  join("电灯1∨", "电源1∨");
  solve_circuit();
  ASSERT_EQ(experiment.components[1].state, 6) << "the lamp glows at its brightest before the notch";
  mouse.last_mouse_x = kPileX + 50 + 55;
  mouse.last_mouse_y = kPileY + 16;
  const Outcome now = run([] { handle_experiment_area_wheel(1); });
  const Outcome then = run([] { before::handle_experiment_area_wheel(1); });
  EXPECT_EQ(now.experiment.components[1].state, 6);
  EXPECT_EQ(then.experiment.components[1].state, kLampBurnt);
}

// ---- the double click ------------------------------------------------------------

// Every kind the double click acts on, meters single and double, with ids
// of their own, ids the change would repeat and ids shared.
const std::vector<std::string> kClickKinds = {"流表双", "压表双", "流表单",   "压表单", "电源",   "开关", "双掷",
                                              "电阻",   "电灯",   "电热烧瓶", "电动机", "变阻器", "电铃"};

void vary_ids(std::mt19937& rng) {
  for (size_t k = 1; k < experiment.components.size(); ++k) {
    Component& c = experiment.components[k];
    const bool meter = c.kind == "流表双" || c.kind == "压表双" || c.kind == "流表单" || c.kind == "压表单";
    if (!meter) continue;
    switch (rng() % 4) {
      case 0: c.id = "电流表" + std::to_string(rng() % 3 + 1); break;
      case 1: c.id = "理想电流表" + std::to_string(rng() % 3 + 1); break;
      case 2: c.id = "理想理想电压表" + std::to_string(rng() % 2 + 1); break;
      default: break;
    }
  }
}

TEST_F(PilesReferenceTest, DoubleClickOnRandomPilesAsBefore) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const int parts = 1 + static_cast<int>(rng() % 24);
    pile(rng, kClickKinds, parts, static_cast<int>(rng() % (2 * parts)));
    vary_ids(rng);
    prefs.meters_need_zeroing = static_cast<int>(rng() % 2);
    instruments.meter_window1_open = static_cast<int>(rng() % 2);
    instruments.meter_window1_component = "理想电流表1";
    // The flask's strip, a meter's face, a double-throw switch's halves, beside the pile.
    const Point points[] = {{kPileX + 30, kPileY + 383}, {kPileX + 60, kPileY + 60}, {kPileX + 103, kPileY + 20},
                            {kPileX + 104, kPileY + 20}, {kPileX + 5, kPileY + 5},   {kPileX + 700, kPileY}};
    const Point at = points[rng() % std::size(points)];
    const Outcome now = run([at] { handle_experiment_area_double_click(at.x, at.y); });
    const Outcome then = run([at] { before::handle_experiment_area_double_click(at.x, at.y); });
    expect_same_result(now, then);
    EXPECT_EQ(now.calls, then.calls);
    EXPECT_EQ(now.messages, then.messages);
    EXPECT_EQ(now.solves, then.solves);
    if (HasFailure()) return;
  }
}

struct PileCase {
  const char* name;
  const char* kind;
  int parts;
  bool wired;
};

void PrintTo(const PileCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickPiles : public PilesReferenceTest, public ::testing::WithParamInterface<PileCase> {};

// The supply beside the pile, then a pile of parts of one kind, wired in a
// chain from the supply's ∧ to its ∨ or not at all.
void chain_pile(const std::string& kind, int parts, bool wired) {
  init_global_data();
  experiment.components.push_back(part("电源", 1));
  experiment.components.back().x = 20;
  experiment.components.back().y = 20;
  const int first = kind == "电源" ? 2 : 1;
  for (int k = first; k < first + parts; ++k) experiment.components.push_back(part(kind, k));
  if (wired) {
    std::string node = "电源1∧";
    for (size_t k = 1; k < experiment.components.size(); ++k) {
      join(node, experiment.components[k].id + "∧");
      node = experiment.components[k].id + "∨";
    }
    join(node, "电源1∨");
  }
}

// Large piles of one kind: the search passes over every part (wired meters
// and supplies, motors), or the first unwired meter changes.
TEST_P(DoubleClickPiles, AsBefore) {
  const PileCase& c = GetParam();
  chain_pile(c.kind, c.parts, c.wired);
  const Outcome now = run([] { handle_experiment_area_double_click(kPileX + 60, kPileY + 60); });
  const Outcome then = run([] { before::handle_experiment_area_double_click(kPileX + 60, kPileY + 60); });
  expect_same_result(now, then);
  EXPECT_EQ(now.calls, then.calls);
  EXPECT_EQ(now.solves, then.solves);
}

INSTANTIATE_TEST_SUITE_P(Piles, DoubleClickPiles,
                         ::testing::Values(PileCase{"WiredIdealAmmeters", "流表双", 600, true},
                                           PileCase{"UnwiredIdealAmmeters", "流表双", 600, false},
                                           PileCase{"WiredVoltmeters", "压表双", 600, true},
                                           PileCase{"Motors", "电动机", 600, true},
                                           PileCase{"UnwiredMotors", "电动机", 600, false}),
                         [](const ::testing::TestParamInfo<PileCase>& info) { return std::string(info.param.name); });

// A pile of n single-range ammeters, none wired, each of whose change would
// take the id of one of n ideal ammeters beside it (wired, so that the
// search passes over them too): every change is refused.
void refused_pile(int parts) {
  chain_pile("流表双", parts, true);
  for (int k = 1; k <= parts; ++k) {
    Component m = part("流表单", k);
    m.id = "电流表" + std::to_string(k);
    experiment.components.push_back(m);
  }
}

struct QuestionsCase {
  const char* name;
  void (*pile)(int parts);
  // Of a pile of n parts: the questions about their wires, the passes over
  // the wires the answers take, and the passes over the parts for ids.
  long long (*questions)(long long n);
  long long passes;
  long long id_passes;
};
void PrintTo(const QuestionsCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickQuestions : public PilesReferenceTest, public ::testing::WithParamInterface<QuestionsCase> {};

// A double click on a pile asks about each part's wires at most once, and
// the answers take a few passes over the wires however large the pile: a
// pile of n wired meters or supplies, each asked and none changed, asks n
// questions; the first eight read the wires alone, then the set of wired
// ids is made once: 9 passes. The ids in use are read in one pass over the
// parts at the first meter change, however many are refused. The pile at
// two sizes, four times apart.
TEST_P(DoubleClickQuestions, OneAPartInAFewPasses) {
  const QuestionsCase& c = GetParam();
  for (int parts : {250, 1000}) {
    SCOPED_TRACE(parts);
    c.pile(parts);
    DoubleClickWork work;
    run([&work] { handle_experiment_area_double_click(kPileX + 60, kPileY + 20, work); });
    EXPECT_EQ(work.wires.questions, c.questions(parts));
    EXPECT_EQ(work.wires.passes, c.passes);
    EXPECT_EQ(work.id_passes, c.id_passes);
  }
}

long long one_a_part(long long n) { return n; }

INSTANTIATE_TEST_SUITE_P(
    Piles, DoubleClickQuestions,
    ::testing::Values(
        QuestionsCase{"WiredIdealAmmeters", [](int n) { chain_pile("流表双", n, true); }, one_a_part, 9, 0},
        QuestionsCase{"WiredVoltmeters", [](int n) { chain_pile("压表双", n, true); }, one_a_part, 9, 0},
        QuestionsCase{"WiredSingleRangeAmmeters", [](int n) { chain_pile("流表单", n, true); }, one_a_part, 9, 0},
        QuestionsCase{"WiredSupplies", [](int n) { chain_pile("电源", n, true); }, one_a_part, 9, 0},
        // The first meter is unwired and changes: one question, one pass for the ids.
        QuestionsCase{"UnwiredIdealAmmeters", [](int n) { chain_pile("流表双", n, false); },
                      [](long long) { return 1LL; }, 1, 1},
        // n wired ideal ammeters, then n unwired single-range ones refused.
        QuestionsCase{"EveryChangeRefused", refused_pile, [](long long n) { return 2 * n; }, 9, 1},
        // A motor asks nothing.
        QuestionsCase{"Motors", [](int n) { chain_pile("电动机", n, true); }, [](long long) { return 0LL; }, 0,
                      0}),
    [](const ::testing::TestParamInfo<QuestionsCase>& info) { return std::string(info.param.name); });

// The flask's dialog solves the circuit, and a solve may lift the
// multimeter's probes off their wires: the parts after the flask are asked
// again. Nine wired meters, the flask, then a meter whose wire the dialog
// takes away: it changes.
TEST_F(PilesReferenceTest, DoubleClickAsksAgainAfterTheFlasksDialog) {
  init_global_data();
  experiment.components.push_back(part("电源", 1));
  for (int k = 1; k <= 10; ++k) {
    if (k == 10) experiment.components.push_back(part("电热烧瓶", 1));
    Component m = part("流表双", k);
    m.y = kPileY + 323;
    experiment.components.push_back(m);
    join(m.id + "∧", "电源1∧");
  }
  const Point at{kPileX + 60, kPileY + 388};
  const Outcome now = run([at] { handle_experiment_area_double_click(at.x, at.y); });
  const Outcome then = run([at] { before::handle_experiment_area_double_click(at.x, at.y); });
  expect_same_result(now, then);
  EXPECT_EQ(now.calls, then.calls);
  EXPECT_EQ(now.experiment.components.back().kind, "流表单");
  EXPECT_EQ(now.experiment.selected_component, static_cast<int>(experiment.components.size()));
}

// A pile of single-range meters each of whose change would take an id in
// use: every one is refused, and the search passes over them all.
TEST_F(PilesReferenceTest, DoubleClickRefusesEveryChangeThatWouldRepeatAnId) {
  init_global_data();
  experiment.components.push_back(part("电源", 1));
  for (int k = 1; k <= 300; ++k) {
    Component m = part("流表单", k);
    m.id = "电流表" + std::to_string(k);
    experiment.components.push_back(m);
  }
  for (int k = 1; k <= 300; ++k) {
    Component m = part("流表双", k);
    m.id = "理想电流表" + std::to_string(k);
    experiment.components.push_back(m);
  }
  // Wired, so that the search passes over the double-range ones too.
  for (int k = 1; k <= 300; ++k) join("理想电流表" + std::to_string(k) + "∧", "电源1∧");
  const Outcome now = run([] { handle_experiment_area_double_click(kPileX + 60, kPileY + 60); });
  const Outcome then = run([] { before::handle_experiment_area_double_click(kPileX + 60, kPileY + 60); });
  expect_same_result(now, then);
  EXPECT_EQ(now.calls, then.calls);
  EXPECT_TRUE(same_records(now.experiment.components, experiment.components));
  EXPECT_TRUE(now.calls.empty());
}

}  // namespace
