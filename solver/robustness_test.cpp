// Random circuits of every kind and state, wired at random: a solve must
// never crash, loop, or store a value that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
const char* const kKinds[] = {"开关",   "电灯",   "温变电灯", "电阻",     "变阻器",  "电动机",
                              "流表双", "压表双", "流计单",   "电阻箱",   "多用表",  "双掷",
                              "电铃",   "二极管", "接线柱",   "电阻测试", "电热烧瓶"};

TextArray terminals_of(const Component& c) {
  if (c.kind == "变阻器" || c.kind == "双掷") return {c.id + "左∧", c.id + "左∨", c.id + "右∧", c.id + "右∨"};
  if (c.kind == "接线柱") return {c.id + "∧"};
  return {c.id + "∧", c.id + "∨"};
}

bool finite_record(const Component& c) {
  for (double v : {c.param1, c.param2, c.param3, c.param4, c.param5, c.current, c.voltage, c.reading})
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

TEST(Robustness, RandomCircuitsStoreOnlyFiniteValues) {
  std::map<std::string, int> messages;
  std::mt19937 rng(5);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 1500; ++round) {
    fresh();
    Component& supply = part(add("电源", 1));
    supply.param2 = pick(3) == 0 ? 0 : 0.5;
    std::vector<int> serials(std::size(kKinds), 0);
    const int parts = 2 + pick(6);
    for (int k = 0; k < parts; ++k) {
      const int kind = pick(static_cast<int>(std::size(kKinds)));
      // One multimeter, diode and thermal lamp at most, each numbered 1.
      const std::string name = kKinds[kind];
      if ((name == "多用表" || name == "二极管" || name == "温变电灯") && serials[kind] > 0) continue;
      Component& c = part(add(name, ++serials[kind]));
      const int states[] = {-1, 0, 1, 2, 3, 4, 7, 12, 18, 50, 100};
      if (name != "多用表") c.state = states[pick(11)];
      else c.state = 1 + pick(20);
      if (pick(4) == 0) c.param2 = 0;
      if (pick(6) == 0) c.param4 = 0;
    }
    TextArray all;
    for (const Component& c : experiment.components)
      for (const std::string& t : terminals_of(c)) all.push_back(t);
    // The supply's ends go to other parts first, so most rounds are solved.
    auto other = [&] { return all[static_cast<size_t>(2 + pick(static_cast<int>(all.size()) - 2))]; };
    wire("电源1∧", other());
    wire("电源1∨", other());
    const int wires = pick(12);
    for (int w = 0; w < wires; ++w) {
      const std::string a = all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
      const std::string b = pick(8) == 0 ? "" : all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
      wire(a, b);
    }
    for (int again = 0; again < 2; ++again) {
      solve_experiment();
      ++messages[experiment.solver_message];
      EXPECT_EQ(experiment.solving, 0);
      for (const Component& c : experiment.components)
        ASSERT_TRUE(finite_record(c)) << "round " << round << " " << to_utf8(c.id);
    }
  }
  // Every outcome of the source solve was met.
  EXPECT_GT(messages[kClosedCircuitMessage], 300);
  EXPECT_GT(messages[kShortCircuitMessage], 100);
  EXPECT_GT(messages[kOpenCircuitMessage], 100);
  EXPECT_GT(messages[kCapacityMessage], 10);
}

// A damaged file can give a part an id of the form the folds use for their
// own records ("拟组件1"). Every walk down the records must still end: a
// record only ever folds items made before it.
TEST(Robustness, PartNamedLikeAFoldIsALeafOfThatFold) {
  fresh();
  Component& supply = part(add("电源", 1));
  supply.param1 = 6;
  supply.param2 = 0;
  add_raw("电阻", "拟组件1", 10);
  add_raw("电阻", "电阻1", 20);
  wire("电源1∧", "拟组件1∧");
  wire("拟组件1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  NodeGroupList node_groups, meters;
  build_node_groups(experiment, 0, meters, node_groups);
  SolveResultList results;
  solve_source_circuit(experiment, node_groups, experiment.components, SourceValues{6, 0}, results);
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[1].name, "拟组件1");
  EXPECT_NEAR(results[1].potential_a, 6, 1e-12);
  EXPECT_NEAR(results[1].potential_b, 4, 1e-12);
  EXPECT_NEAR(results[1].current, 0.2, 1e-12);
  EXPECT_EQ(results[2].name, "电阻1");
  EXPECT_NEAR(results[2].current, 0.2, 1e-12);

  // A record that names itself among its members cannot come from the
  // rules, but the walks that look records up by name must end on it too.
  int found = 0;
  PseudoTable table = {PseudoComponent{"拟组件2", "-", {"拟组件2∧", "电源1∧"}, {""}, 0, 0, 0}};
  item_contains_source("拟组件2", experiment.components, table, found);
  EXPECT_EQ(found, 1);
  std::vector<MeterCurrent> currents;
  distribute_ideal_current("拟组件2", 0.5, table, currents);
  ASSERT_EQ(currents.size(), 2u);
  EXPECT_EQ(currents[0].name, "拟组件2");
  EXPECT_EQ(currents[1].name, "电源1");
  results.clear();
  back_substitute(experiment.components, table, "拟组件2", 1, 0, 0, results);
  EXPECT_EQ(results.size(), 2u);

  // The ideal-meter fold takes such a part for one of its own records by
  // its prefix; the solve ends with finite values.
  add("流表双", 1);
  experiment.wires.clear();
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "拟组件1∧");
  wire("拟组件1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  for (const Component& c : experiment.components) EXPECT_TRUE(finite_record(c)) << to_utf8(c.id);
}
