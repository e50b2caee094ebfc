// The experiment area's edits as they stood before their scans of the wires
// were made once for a whole edit, kept word for word beside the current
// code: on random circuits (damaged ones too) and on the shapes that made
// them slow (chains, banks and stars of meters, many wires on one terminal or
// one pair), both must leave the same model and ask the panel the same
// things in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "interaction/panel_rows.h"
#include "model/meters.h"
#include "model/testdata/record_printers.h"

namespace before {

int wire_ends_at_terminal(const std::string& terminal) {
  for (const Wire& w : experiment.wires)
    if (w.end_a == terminal || w.end_b == terminal) return 1;
  return 0;
}

// The meters' large ranges are theirs (model/meters.h), read where they live
// and written as the panel writes numbers, so that the reference follows a
// change of them; the rest is the reference's own.
const std::string kAmmeterLarge = number_to_text(kDoubleRangeAmmeter.large);
const std::string kVoltmeterLarge = number_to_text(kDoubleRangeVoltmeter.large);
const std::string kAmmeterText = "  量程值为电流表的额定电流值，最大额定电流为" + kAmmeterLarge +
                                 "A，内阻可随意设置。\r\n"
                                 "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
                                 "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
                                 "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
const std::string kVoltmeterText = "  量程值为电压表的额定电压值，最大额定电压为" + kVoltmeterLarge +
                                   "V，内阻可随意设置。\r\n"
                                   "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
                                   "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
                                   "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";

void update_double_range_meters() {
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    Component& c = experiment.components[i - 1];
    const bool selected = i == experiment.selected_component;
    if (c.kind == "流表双" || c.kind == "压表双") {
      if (wire_ends_at_terminal(c.id + "∧") == 0) {
        c.state = 0;
        const bool ammeter = c.kind == "流表双";
        if (ammeter) c.param3 = kDoubleRangeAmmeter.large;
        else c.param4 = kDoubleRangeVoltmeter.large;
        if (selected) {
          panel_twins_text(kPanelDescriptionLabel, ammeter ? kAmmeterText : kVoltmeterText);
          panel_twins_text("额流编辑框", ammeter ? kAmmeterLarge : kVoltmeterLarge);
        }
      }
      if (selected) panel_twins_enabled("类别编辑框", terminal_has_wire(c.id) == 1 ? 0 : 1);
      continue;
    }
    if (!selected) continue;
    const int enabled = terminal_has_wire(c.id) == 1 ? 0 : 1;
    if (c.id == "电源1") {
      panel_twins_enabled("类别编辑框", enabled);
      panel_twins_enabled("触点位编辑框", enabled);
      if (c.state > 0) panel_twins_enabled("电压编辑框", enabled);
    } else if (c.id == "二极管1") {
      panel_twins_enabled("触点位编辑框", enabled);
    } else if (c.kind == "流表单" || c.kind == "压表单" || c.kind == "电阻") {
      panel_twins_enabled("类别编辑框", enabled);
    }
  }
}

}  // namespace before

namespace {

std::vector<std::string> panel_calls;

// What an edit left: the model and the panel's calls in order.
struct Outcome {
  ExperimentState experiment;
  MouseState mouse;
  std::vector<std::string> calls;
};

class EditsReferenceTest : public ::testing::Test {
 protected:
  InteractionHooks saved_hooks;
  void SetUp() override {
    saved_hooks = interaction_hooks;
    interaction_hooks = InteractionHooks{};
    interaction_hooks.set_control_text = [](const std::string& c, const std::string& t) {
      panel_calls.push_back("text " + c + " " + t);
    };
    interaction_hooks.set_control_enabled = [](const std::string& c, int e) {
      panel_calls.push_back("enable " + c + " " + std::to_string(e));
    };
    init_global_data();
    panel_calls.clear();
  }
  void TearDown() override {
    interaction_hooks = saved_hooks;
    init_global_data();
    panel_calls.clear();
  }

  // Runs an edit on the model as it stands and gives back what it left; the
  // model is put back as it was.
  template <class Edit>
  static Outcome run(Edit edit) {
    const ExperimentState model = experiment;
    const MouseState mouse_before = mouse;
    panel_calls.clear();
    edit();
    Outcome out{experiment, mouse, panel_calls};
    experiment = model;
    mouse = mouse_before;
    panel_calls.clear();
    return out;
  }

  // The current and the reference code on the model as it stands.
  template <class Now, class Then>
  static void expect_same(Now now, Then then) {
    const Outcome a = run(now), b = run(then);
    EXPECT_EQ(a.calls, b.calls);
    EXPECT_TRUE(same_records(a.experiment.components, b.experiment.components));
    EXPECT_TRUE(same_records(a.experiment.wires, b.experiment.wires));
    EXPECT_EQ(a.experiment.selected_component, b.experiment.selected_component);
  }
};

// ---- circuits ---------------------------------------------------------------

const char* const kKinds[] = {"流表双", "压表双", "电阻", "电灯", "流表单", "压表单", "电源",
                              "二极管", "变阻器", "接线柱", "开关", "双掷", "电阻箱", "电热烧瓶"};
const char* const kEnds[] = {"∧", "∨", "左∧", "左∨", "右∧", "右∨"};

Component part(const std::string& kind, const std::string& id, int state = 2) {
  Component c;
  c.kind = kind;
  c.id = id;
  c.state = state;
  // On the small ranges: the update puts an unwired meter on its large one.
  c.param3 = kDoubleRangeAmmeter.small;
  c.param4 = kDoubleRangeVoltmeter.small;
  return c;
}

void join(const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.end_a = a;
  w.end_b = b;
  experiment.wires.push_back(w);
}

// A random circuit: parts of every kind with ids that repeat, ids like the
// supply's, the diode's and a record's, ids that hold an end mark; wires
// between their terminals and ends that name nothing, half a character or
// nothing at all.
void random_circuit(std::mt19937& rng, int max_parts, int max_wires, int meter_share) {
  init_global_data();
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int parts = pick(max_parts + 1);
  for (int i = 0; i < parts; ++i) {
    const std::string kind = pick(100) < meter_share ? kKinds[pick(2)] : kKinds[pick(std::size(kKinds))];
    std::string id;
    switch (pick(12)) {
      case 0: id = "电源1"; break;
      case 1: id = "二极管1"; break;
      case 2: id = "拟组件" + std::to_string(pick(3)); break;
      case 3: id = "理想电流表" + std::to_string(pick(3)) + "∧"; break;
      case 4: id = ""; break;
      case 5: id = "表\xA1"; break;
      default: id = (kind == "流表双" ? "理想电流表" : kind) + std::to_string(pick(parts + 1)); break;
    }
    experiment.components.push_back(part(kind, id, pick(4)));
  }
  auto terminal = [&]() -> std::string {
    if (experiment.components.empty() || pick(10) == 0) {
      const char* odd[] = {"", "∧", "∨", "\xA1", "电源1", "拟组件1∧", "理想电流表1∧∧", "\xC4"};
      return odd[pick(std::size(odd))];
    }
    const std::string& id = experiment.components[pick(static_cast<int>(experiment.components.size()))].id;
    return id + (pick(3) == 0 ? kEnds[pick(std::size(kEnds))] : kEnds[pick(2)]);
  };
  const int wires = pick(max_wires + 1);
  for (int i = 0; i < wires; ++i) join(terminal(), terminal());
  experiment.selected_component = pick(parts + 2);
}

// The shapes of many meters: each stage's meter in `kind`, ideal or not by
// its id, on its small, large or no range.
enum class Shape { kChain, kBank, kStar, kOneTerminal, kOnePair, kHalfWired, kUnwired };

// With `ids` above 0 the meters share that many ids, as a damaged file may.
void meters_circuit(Shape shape, int meters, const std::string& kind, const std::string& prefix, int ids = 0) {
  init_global_data();
  auto meter = [&](int k) { return prefix + std::to_string(ids > 0 ? k % ids + 1 : k); };
  experiment.components.push_back(part("电源", "电源1", 4));
  experiment.components.push_back(part("接线柱", "接线柱1", 0));
  for (int k = 1; k <= meters; ++k) experiment.components.push_back(part(kind, meter(k), k % 3));
  experiment.components.push_back(part("电阻", "电阻1", 0));
  switch (shape) {
    case Shape::kChain: {
      std::string node = "电源1∧";
      for (int k = 1; k <= meters; ++k) {
        join(node, meter(k) + "∧");
        node = meter(k) + "∨";
      }
      join(node, "电源1∨");
      break;
    }
    case Shape::kBank:
      for (int k = 1; k <= meters; ++k) {
        join("电源1∧", meter(k) + "∧");
        join(meter(k) + "∨", "电源1∨");
      }
      break;
    case Shape::kStar:
      join("电源1∧", "接线柱1∧");
      for (int k = 1; k <= meters; ++k) join(meter(k) + "∧", "接线柱1∧");
      break;
    case Shape::kOneTerminal:
      for (int k = 1; k <= meters; ++k) join(meter(1) + "∧", k % 2 ? "电阻1∧" : "电阻1∨");
      break;
    case Shape::kOnePair:
      for (int k = 1; k <= meters; ++k) join(meter(meters / 2 + 1) + "∧", "电源1∨");
      break;
    case Shape::kHalfWired:
      for (int k = 1; k <= meters; ++k) join(meter(k) + (k % 2 ? "∧" : "∨"), "电阻1∧");
      break;
    case Shape::kUnwired:
      join("电源1∧", "电阻1∧");
      break;
  }
}

// ---- the double-range meters ------------------------------------------------------

TEST_F(EditsReferenceTest, RangesAsBeforeOnRandomCircuits) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    // Few meters (each asks alone) and many (one pass for all).
    random_circuit(rng, round % 3 == 0 ? 8 : 40, 60, round % 2 ? 70 : 10);
    expect_same([] { update_double_range_meters(); }, [] { before::update_double_range_meters(); });
    if (HasFailure()) return;
  }
}

struct ShapeCase {
  const char* name;
  Shape shape;
  int meters;
  const char* kind;
  const char* prefix;
  int ids = 0;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RangesShapes : public EditsReferenceTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RangesShapes, AsBeforeWhicheverPartIsSelected) {
  const ShapeCase& c = GetParam();
  meters_circuit(c.shape, c.meters, c.kind, c.prefix, c.ids);
  const int count = static_cast<int>(experiment.components.size());
  for (int selected : {0, 1, 2, 3, 4, count / 2, count - 1, count, count + 1}) {
    SCOPED_TRACE(selected);
    experiment.selected_component = selected;
    expect_same([] { update_double_range_meters(); }, [] { before::update_double_range_meters(); });
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RangesShapes,
    ::testing::Values(ShapeCase{"ChainOfIdealAmmeters", Shape::kChain, 2000, "流表双", "理想电流表"},
                      ShapeCase{"ChainOfThreeAmmeters", Shape::kChain, 3, "流表双", "理想电流表"},
                      ShapeCase{"ChainOfVoltmeters", Shape::kChain, 500, "压表双", "电压表"},
                      ShapeCase{"BankOfAmmeters", Shape::kBank, 1000, "流表双", "电流表"},
                      ShapeCase{"BankOfIdealVoltmeters", Shape::kBank, 1000, "压表双", "理想电压表"},
                      ShapeCase{"StarOfAmmeters", Shape::kStar, 1000, "流表双", "理想电流表"},
                      ShapeCase{"ManyWiresOnOneTerminal", Shape::kOneTerminal, 1000, "压表双", "理想电压表"},
                      ShapeCase{"ManyWiresOnOnePair", Shape::kOnePair, 1000, "流表双", "理想电流表"},
                      ShapeCase{"HalfTheRangesWired", Shape::kHalfWired, 1000, "流表双", "电流表"},
                      ShapeCase{"FiveMetersUnwired", Shape::kUnwired, 5, "压表双", "电压表"},
                      ShapeCase{"MetersOfThreeIds", Shape::kHalfWired, 600, "流表双", "理想电流表", 3},
                      ShapeCase{"NoDoubleRangeMeter", Shape::kChain, 300, "流表单", "电流表"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
