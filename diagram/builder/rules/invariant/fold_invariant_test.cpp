// What every fold of a circuit with rheostats and double-throw switches must
// keep, checked after every rule call of the reduction loop: each working
// group still stands for one node of the prepared circuit (its terminals trace
// back into one prepared group), every record carries a registered symbol, and
// the loop ends. The loop runs here call by call in the driver's order, and
// its outcome is held against the driver's own build of the same circuit.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "diagram/builder/build_driver.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/lead_marks.h"
#include "diagram/builder/pseudo_source.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/pattern_rule/pair_rule.h"

using diagram_fixture::WirePairs;

namespace {

struct Circuit {
  std::vector<std::string> ids;
  WirePairs wires;
};

std::string describe(const Circuit& c) {
  std::ostringstream out;
  for (const auto& [a, b] : c.wires) out << to_utf8(a) << "-" << to_utf8(b) << " ";
  return out.str();
}

// The prepared groups of the circuit on the experiment area, as the build
// makes them before the pseudo source.
NodeGroupList prepared_groups_of(const Circuit& c) {
  std::vector<Wire> wires;
  for (const auto& [a, b] : c.wires) {
    Wire w;
    w.end_a = a;
    w.end_b = b;
    wires.push_back(w);
  }
  NodeGroupList groups;
  collect_wire_terminal_pairs(wires, groups);
  TextArray wired;
  for (const NodeGroup& g : groups) wired.insert(wired.end(), g.terminals.begin(), g.terminals.end());
  for (NodeGroup& g : groups) rename_three_terminal_ends(g);
  merge_node_groups(groups);
  keep_each_terminal_once(groups, wired);
  keep_source_connected_groups(groups);
  std::vector<DiagramLeadMark> marks;
  classify_three_terminal_items(groups, marks);
  return groups;
}

// Empty when the working groups keep the invariant, else what broke.
std::string broken_invariant(const NodeGroupList& working, const NodeGroupList& prepared, const PseudoTable& table) {
  for (const PseudoComponent& r : table)
    if (!find_type_symbol(r.type_symbol))
      return to_utf8(r.name) + " has the unregistered symbol " + to_utf8(r.type_symbol);
  for (const NodeGroup& g : working) {
    int home = -1;
    for (const std::string& t : g.terminals) {
      if (t == kPseudoSourceUp || t == kPseudoSourceDown) continue;
      const std::string real = resolve_pseudo_terminal(t, table);
      int found = -1;
      for (size_t p = 0; p < prepared.size() && found < 0; ++p)
        if (text_array_contains(prepared[p].terminals, real)) found = static_cast<int>(p);
      if (found < 0) return to_utf8(t) + " traces to " + to_utf8(real) + ", in no prepared group";
      if (home >= 0 && found != home) return to_utf8(t) + " traces to another node than its group's other terminals";
      home = found;
    }
  }
  return {};
}

struct LoopRun {
  bool ended = false;
  std::string broken;  // the first broken invariant, with the rule that broke it
  NodeGroupList final_groups;
  PseudoTable table;
};

// The reduction loop, one rule call at a time, checked after every call.
LoopRun run_checked_loop(const NodeGroupList& prepared) {
  LoopRun run;
  NodeGroupList& g = run.final_groups;
  PseudoTable& table = run.table;
  g = prepared;
  int count = 0;
  make_pseudo_source(g, table, count);
  std::vector<FreeItem> free_items;
  const ComponentList none;
  struct Step {
    const char* name;
    int fallback;  // 0: every pass; 1-3: only when everything before it changed nothing
    std::function<int()> call;
  };
  const std::vector<Step> steps = {
      {"series", 0, [&] { return reduce_series_chain(g, 4, 0, none, table, count); }},
      {"parallel", 0, [&] { return reduce_parallel_group(g, 4, 0, none, table, count); }},
      {"parallel pair", 0, [&] { return reduce_parallel_three_terminal_pair(g, table, count); }},
      {"single item", 0, [&] { return reduce_three_terminal_to_two_terminal(g, table, count); }},
      {"pair pattern", 0, [&] { return reduce_three_terminal_pair(g, table, count); }},
      {"self loop", 0, [&] { return reduce_self_loop_component(g, table, count); }},
      {"dangling group", 0, [&] { return reduce_dangling_items_at_node(g, table, count); }},
      {"hanging items", 0, [&] { return reduce_three_terminal_with_dangling_items(g, table, count); }},
      {"growing", 0, [&] { return reduce_dangling_item_groups(g, table, count); }},
      {"dangling", 1, [&] { return reduce_dangling_components(g, 4, 0, table, count, &free_items); }},
      {"shunt", 2, [&] { return reduce_three_terminal_with_attached_items(g, table, count); }},
      {"bridge", 3, [&] { return reduce_bridge(g, 4, 0, none, table, count); }},
  };
  run.broken = broken_invariant(g, prepared, table);
  if (!run.broken.empty()) return run;
  // Each pass that changes something folds or removes at least one item, so a
  // few hundred passes are far more than any of these circuits needs.
  for (int pass = 0; pass < 500; ++pass) {
    bool changed = false;
    for (const Step& step : steps) {
      if (step.fallback > 0 && changed) continue;
      changed |= step.call() == 1;
      run.broken = broken_invariant(g, prepared, table);
      if (!run.broken.empty()) {
        run.broken = std::string("after ") + step.name + ": " + run.broken;
        return run;
      }
    }
    if (!changed) {
      run.ended = true;
      return run;
    }
  }
  return run;
}

void check_circuit(const Circuit& c) {
  SCOPED_TRACE(describe(c));
  const NodeGroupList prepared = prepared_groups_of(c);
  const LoopRun run = run_checked_loop(prepared);
  ASSERT_TRUE(run.broken.empty()) << run.broken;
  ASSERT_TRUE(run.ended) << "the loop did not end";
  // The driver's build of the same circuit folds it the same way.
  diagram_fixture::set_experiment(c.ids, c.wires);
  const DiagramBuild build = diagram_fixture::fold_model(1);
  EXPECT_EQ(build.prepared_groups, prepared);
  EXPECT_EQ(build.pseudo_table, run.table);
  if (build.outcome == DiagramOutcome::kDrawn) {
    EXPECT_EQ(build.final_groups, run.final_groups);
  }
}

// A random circuit: one supply and one to eight parts among rheostats,
// double-throw switches, resistors, lamps and switches, each terminal wired to
// one of two to six nodes or left unwired.
Circuit random_circuit(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  Circuit c;
  c.ids = {"电源1"};
  const int nodes = 2 + pick(5);
  std::vector<TextArray> node_terminals(static_cast<size_t>(nodes));
  node_terminals[0].push_back("电源1∧");
  node_terminals[1].push_back("电源1∨");
  const char* kinds[] = {"变阻器", "双掷开关", "电阻", "电灯", "开关"};
  int serial[5] = {};
  const int parts = 1 + pick(8);
  for (int i = 0; i < parts; ++i) {
    const int k = pick(5);
    const std::string id = std::string(kinds[k]) + std::to_string(++serial[k]);
    c.ids.push_back(id);
    TextArray ends;
    if (k == 0) ends = {"左∧", "左∨", "右∧", "右∨"};
    else if (k == 1) ends = {"左∧", "左∨", "右∨"};
    else ends = {"∧", "∨"};
    for (const std::string& e : ends)
      if (pick(10) > 0) node_terminals[static_cast<size_t>(pick(nodes))].push_back(id + e);
  }
  for (const TextArray& node : node_terminals)
    for (size_t t = 1; t < node.size(); ++t) c.wires.push_back({node[t - 1], node[t]});
  return c;
}

class FoldInvariant : public ::testing::Test {
 protected:
  void SetUp() override { init_global_data(); }
};

}  // namespace

TEST_F(FoldInvariant, HandMadeCircuits) {
  const std::vector<Circuit> circuits = {
      // a rheostat as a potential divider with a lamp on its slider
      {{"电源1", "变阻器1", "电灯1"},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      // a rheostat in series with a lamp, one outer end unused
      {{"电源1", "开关1", "变阻器1", "电灯1"},
       {{"电源1∧", "开关1∧"}, {"开关1∨", "变阻器1左∧"}, {"变阻器1右∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      // a double-throw switch choosing between two lamps
      {{"电源1", "双掷开关1", "电灯1", "电灯2"},
       {{"电源1∧", "双掷开关1左∨"},
        {"双掷开关1左∧", "电灯1∧"},
        {"双掷开关1右∨", "电灯2∧"},
        {"电灯1∨", "电源1∨"},
        {"电灯2∨", "电源1∨"}}},
      // two rheostats end to end
      {{"电源1", "变阻器1", "变阻器2", "电阻1"},
       {{"电源1∧", "变阻器1左∨"},
        {"变阻器1左∨", "变阻器2左∨"},
        {"变阻器1左∧", "变阻器2左∧"},
        {"变阻器1右∨", "变阻器2右∨"},
        {"变阻器1左∧", "电阻1∧"},
        {"电阻1∨", "电源1∨"},
        {"变阻器1右∨", "电源1∨"}}},
      // a resistor across a rheostat's outer ends
      {{"电源1", "变阻器1", "电阻1", "电灯1"},
       {{"电源1∧", "变阻器1左∨"},
        {"变阻器1左∧", "电阻1∧"},
        {"变阻器1右∨", "电阻1∨"},
        {"变阻器1右∨", "电灯1∧"},
        {"电灯1∨", "电源1∨"}}},
  };
  for (const Circuit& c : circuits) check_circuit(c);
}

TEST_F(FoldInvariant, ThousandRandomCircuits) {
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE(seed);
    check_circuit(random_circuit(seed));
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}
