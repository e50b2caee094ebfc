// The equipotential groups and the voltages across open parts as they were
// found before their look-ups were indexed (every group read for each
// terminal, every result and group for each pair of results), kept word for
// word beside the current ones: on random group lists, on solved random
// circuits and on a ladder of voltmeters, both must give the same groups,
// voltages and states, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "base/numbers.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

namespace before {
namespace {
// Returning true keeps the part off the candidate list of build_potential_groups, so its ends are
// never joined there. A resistor or lamp in state 0, by contrast, is joined when no result bears
// its name.
bool is_passed_over(const Component& c) {
  if (c.id == "电源1" || c.id == "多用表1") return true;
  if (is_ideal_voltmeter_id(c.id) || is_ideal_current_meter_id(c.id)) return true;
  if (c.kind == "开关" || c.kind == "双掷") return true;
  if (c.kind == "电阻" && (c.state == 1 || c.state == -1)) return true;
  if (c.kind == "电阻箱" && std::fabs(c.param2) <= kTolerance) return true;
  if (is_lamp_kind(c.kind) && (c.state == kLampBurnt || c.state == -1)) return true;
  return c.kind == "二极管";
}

// Names must match whole: a rheostat is looked up by half, as 变阻器1左 or 变阻器1右, never by its bare
// id.
bool has_result_named(const SolveResultList& results, const std::string& name) {
  for (const SolveResult& r : results)
    if (r.name == name) return true;
  return false;
}

// The scan runs on after a hit, so a terminal held by groups 1 and 4 yields 4; -1 means that no
// group holds it. GroupsOfText::last_group and JoinedGroups::group_of must keep to the same
// choice.
long group_of(const NodeGroupList& groups, const std::string& t) {
  long found = -1;
  for (size_t i = 0; i < groups.size(); ++i)
    if (text_array_contains(groups[i].terminals, t)) found = static_cast<long>(i);
  return found;
}

// In mode 1 only diodes pass, so the meters keep their voltage and state there.
bool is_measured(const Component& c, int mode) {
  if (c.kind == "二极管") return true;
  if (mode == 1) return false;
  return is_ideal_voltmeter_id(c.id) || (c.kind == "多用表" && is_voltage_range(c.state));
}

// Two choices are made: the last group that holds t, then the first result in list order with an
// end in that group. On false, potential and flag are left as they were, so a caller may use them
// only after true.
bool end_potential(const NodeGroupList& groups, const SolveResultList& results, const std::string& t, double& potential,
                   int& flag) {
  const long g = group_of(groups, t);
  if (g < 0) return false;
  const TextArray& terms = groups[static_cast<size_t>(g)].terminals;
  for (const SolveResult& r : results) {
    // When both ends of a branch lie in the group, the ∧ end is taken, and with it potential_a.
    if (text_array_contains(terms, r.name + "∧")) {
      potential = r.potential_a;
    } else if (text_array_contains(terms, r.name + "∨")) {
      potential = r.potential_b;
    } else {
      continue;
    }
    flag = r.flag;
    return true;
  }
  return false;
}
}  // namespace

// A part that is neither passed over nor solved carries no current and so drops no voltage: its
// two ends belong to one equipotential group. Each candidate changes the list that the next one
// searches, so the order of the components decides the order of groups and terminals.
void build_potential_groups(const SolveResultList& solve_results, const ComponentList& components,
                            const NodeGroupList& node_groups, NodeGroupList& potential_groups) {
  potential_groups = node_groups;
  TextArray candidates;
  for (const Component& c : components) {
    if (is_passed_over(c)) continue;
    if (c.kind == "变阻器") {
      // At 0 only the 右 half can join its ends and at 100 only the 左 half; at any other state both
      // halves are tried, 左 first.
      if (c.state == 0) {
        candidates.push_back(c.id + "右");
      } else if (c.state == 100) {
        candidates.push_back(c.id + "左");
      } else {
        candidates.push_back(c.id + "左");
        candidates.push_back(c.id + "右");
      }
    } else {
      candidates.push_back(c.id);
    }
  }
  for (const std::string& item : candidates) {
    if (!solve_results.empty() && has_result_named(solve_results, item)) continue;
    const std::string a = item + "∧", b = item + "∨";
    // The indexes are looked up afresh for each candidate, because an earlier one may have added
    // terminals or erased a group and moved those behind it.
    const long ga = group_of(potential_groups, a);
    const long gb = group_of(potential_groups, b);
    // The new group goes to the back, so it has the highest index and a later candidate that
    // shares one of these ends will find it.
    if (ga < 0 && gb < 0) {
      potential_groups.push_back(NodeGroup{{a, b}});
    } else if (gb < 0) {
      potential_groups[static_cast<size_t>(ga)].terminals.push_back(b);
    } else if (ga < 0) {
      potential_groups[static_cast<size_t>(gb)].terminals.push_back(a);
    } else if (ga != gb) {
      // The later group is emptied onto the end of the earlier one. With ga = 3 and gb = 1, the
      // terminals of group 3 follow those of group 1, and the old group 4 becomes group 3. As low
      // is less than high, the erase leaves low in place.
      const size_t low = static_cast<size_t>(std::min(ga, gb));
      const size_t high = static_cast<size_t>(std::max(ga, gb));
      TextArray moved = std::move(potential_groups[high].terminals);
      for (std::string& t : moved) potential_groups[low].terminals.push_back(std::move(t));
      potential_groups.erase(potential_groups.begin() + static_cast<long>(high));
    }
  }
}

// Writes voltage and in_circuit into each measured part whose two ends both have a potential; a
// part lacking either keeps its old values. Mode 1 stops at the first part that gets this far and
// returns its new state; otherwise the answer is 0.
int measure_open_voltages(const NodeGroupList& potential_groups, ComponentList& components,
                          const SolveResultList& solve_results, int mode) {
  // Results with flag 0 and flag 1 have separate zero points, so an offset is sought only when
  // both kinds are present.
  bool has0 = false, has1 = false;
  for (const SolveResult& r : solve_results) {
    if (r.flag == 0) has0 = true;
    if (r.flag == 1) has1 = true;
  }
  bool aligned = false;
  double s = 0, m = 0;
  if (has0 && has1) {
    // Nothing breaks out of these loops, so each match overwrites s and m and the last one stands:
    // last j, then last k, then last group. The current code walks j from the back and takes the
    // largest k and group to land on the same match.
    for (const SolveResult& j : solve_results) {
      // Only flag 1 is barred here and only flag 0 below, so a result with flag 2 can serve on
      // either side, even as its own partner, which makes s equal to m.
      if (j.flag == 1) continue;
      const std::string ju = j.name + "∧", jd = j.name + "∨";
      for (const SolveResult& k : solve_results) {
        if (k.flag == 0) continue;
        const std::string ku = k.name + "∧", kd = k.name + "∨";
        for (const NodeGroup& g : potential_groups) {
          const bool has_ju = text_array_contains(g.terminals, ju);
          const bool has_jd = text_array_contains(g.terminals, jd);
          const bool has_ku = text_array_contains(g.terminals, ku);
          const bool has_kd = text_array_contains(g.terminals, kd);
          // The order of the tests matters when a group holds both ends of a branch: ∧ with ∧ goes
          // first, then ∨ with ∨, then the mixed pairs.
          if (has_ju && has_ku) s = j.potential_a, m = k.potential_a;
          else if (has_jd && has_kd) s = j.potential_b, m = k.potential_b;
          else if (has_ju && has_kd) s = j.potential_a, m = k.potential_b;
          else if (has_jd && has_ku) s = j.potential_b, m = k.potential_a;
          else continue;
          aligned = true;
        }
      }
    }
  }

  for (Component& c : components) {
    if (!is_measured(c, mode)) continue;
    double p_up = 0, p_down = 0;
    int f_up = 0, f_down = 0;
    if (!end_potential(potential_groups, solve_results, c.id + "∧", p_up, f_up)) continue;
    if (!end_potential(potential_groups, solve_results, c.id + "∨", p_down, f_down)) continue;
    // Potentials with the same flag are measured from one zero point and can be subtracted
    // directly.
    if (f_up == f_down) {
      c.in_circuit = 1;
      c.voltage = p_up - p_down;
    } else if (aligned) {
      c.in_circuit = 1;
      // s and m are the potential of one shared node in the two solves, so x - s + m carries x
      // over to the other scale. With s = 4, m = 1, p_up = 6 at flag 0 and p_down = 2, the voltage
      // is 6 - 4 + 1 - 2 = 1. The terms must stay in this order, since regrouping floating-point
      // sums can change the last bits.
      c.voltage = f_up == 0 ? p_up - s + m - p_down : p_up - m + s - p_down;
    } else {
      // Without a shared node the two potentials cannot be compared, so the part is marked as
      // outside the circuit.
      c.in_circuit = 0;
      c.voltage = 0.0;
    }
    if (mode == 1) {
      // The voltage must exceed kTolerance: zero, a reverse voltage and the case without an offset
      // all give state 0.
      c.state = c.voltage > kTolerance ? 1 : 0;
      return c.state;
    }
  }
  return 0;
}
}  // namespace before

namespace {
using namespace testing_circuit;

// Builds the groups and measures both ways, in both modes: the same groups,
// the same answer and the same parts, bit for bit.
void expect_same_potentials(const SolveResultList& results, const ComponentList& parts, const NodeGroupList& groups,
                            const std::string& label) {
  NodeGroupList expected, built;
  before::build_potential_groups(results, parts, groups, expected);
  build_potential_groups(results, parts, groups, built);
  // Checked first, because the voltages below are measured on each side's own groups and are
  // comparable only if these agree.
  ASSERT_EQ(built, expected) << label;
  // The measuring functions ask only whether mode is 1, so 0 stands for every other mode.
  for (int mode : {0, 1}) {
    // Measuring writes into the parts, so each mode starts from fresh copies; otherwise a diode
    // state set in one pass would carry into the next.
    ComponentList parts_before = parts, parts_now = parts;
    const int answer_before = before::measure_open_voltages(expected, parts_before, results, mode);
    ASSERT_EQ(measure_open_voltages(built, parts_now, results, mode), answer_before) << label << " mode " << mode;
    for (size_t k = 0; k < parts_now.size(); ++k) {
      // Comparing bits tells 0.0 from -0.0 and lets two identical NaNs match, neither of which ==
      // on doubles would do.
      ASSERT_EQ(std::bit_cast<uint64_t>(parts_now[k].voltage), std::bit_cast<uint64_t>(parts_before[k].voltage))
          << label << " mode " << mode << " part " << to_utf8(parts_now[k].id);
      ASSERT_EQ(parts_now[k].in_circuit, parts_before[k].in_circuit) << label << " part " << to_utf8(parts_now[k].id);
      ASSERT_EQ(parts_now[k].state, parts_before[k].state) << label << " part " << to_utf8(parts_now[k].id);
    }
  }
}

Component part_of(const char* kind, const std::string& id, int state) {
  Component c;
  c.kind = kind;
  c.id = id;
  c.state = state;
  c.param2 = 5;
  return c;
}

// Groups over a few items' ends, a terminal now and then in two groups or
// twice in one; results of the source solve, the ohmmeter's and of neither,
// some named like no part; the diode, voltmeters, the multimeter and parts
// that join potentials, in any state.
TEST(PotentialsReference, SameOnRandomLists) {
  std::mt19937 rng(31);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const TextArray items = {"电阻1",   "电阻2",   "电阻3",     "二极管1", "理想电压表1", "理想电压表2",
                           "变阻器1左", "变阻器1右", "电灯1", "多用表1",   "开关1",     "电源1"};
  // A failed ASSERT in the helper returns from the helper alone, so the loop itself must look for
  // the failure in order to stop.
  for (int round = 0; round < 3000 && !HasFailure(); ++round) {
    NodeGroupList groups(static_cast<size_t>(pick(6)));
    // The list may be empty, and pick(0) would take a remainder by zero.
    if (!groups.empty())
      for (int k = pick(24); k > 0; --k)
        groups[static_cast<size_t>(pick(static_cast<int>(groups.size())))].terminals.push_back(
            items[static_cast<size_t>(pick(static_cast<int>(items.size())))] + (pick(2) ? "∧" : "∨"));
    SolveResultList results(static_cast<size_t>(pick(10)));
    for (SolveResult& r : results) {
      r.name = items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
      // Ends at one node need not agree here, so a different choice of branch or end usually shows
      // in the voltage. The thirds below have no exact binary form, which also exposes a changed
      // order of sums.
      r.potential_a = pick(13) / 4.0 - 1;
      r.potential_b = pick(13) / 3.0;
      r.flag = pick(5) == 0 ? 2 : pick(2);
    }
    // States -1 and 1 make the resistor and the lamp passed over, while 0 lets them join; the
    // rheostat's 0, 50 and 100 reach all three of its branches.
    ComponentList parts = {part_of("电阻", "电阻1", pick(3) - 1), part_of("电阻", "电阻2", 0),
                           part_of("二极管", "二极管1", pick(2)), part_of("压表双", "理想电压表1", 0),
                           part_of("变阻器", "变阻器1", pick(3) * 50), part_of("电灯", "电灯1", pick(3) - 1),
                           part_of("多用表", "多用表1", pick(2) ? 14 : 4)};
    if (pick(2)) parts.push_back(part_of("压表双", "理想电压表2", 0));
    if (pick(3) == 0) parts.push_back(part_of("电阻", "电阻3", 0));
    // Part order decides both the order of joins and, in mode 1, which measured part ends the
    // search.
    std::shuffle(parts.begin(), parts.end(), rng);
    expect_same_potentials(results, parts, groups, "round " + std::to_string(round));
  }
}

// Random circuits of resistors, a diode, ideal voltmeters and a rheostat
// behind the supply, now and then the multimeter on a voltage or an ohm
// range: the results of the source solve and the ohmmeter's together, as
// the driver hands them over.
TEST(PotentialsReference, SameOnSolvedRandomCircuits) {
  for (unsigned seed = 1; seed <= 200 && !HasFailure(); ++seed) {
    // Each circuit has its own generator, so the seed in the failure label is enough to rebuild it
    // alone.
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ExperimentState circuit;
    Component supply = part_of("电源", "电源1", 0);
    supply.param1 = 1 + pick(9);
    supply.param2 = 0.5 * pick(3);
    circuit.components.push_back(supply);
    const int nodes = 3 + pick(6);
    // Holds the first terminal to reach each node, empty until then. The supply claims nodes 0 and
    // 1, so any part landing there is wired to it.
    std::vector<std::string> at(static_cast<size_t>(nodes));
    at[0] = "电源1∧";
    at[1] = "电源1∨";
    // The first terminal at an empty node only takes its place; later ones get a wire to it. Both
    // ends of a part may fall on one node, and a node reached once leaves its terminal dangling,
    // so shorted and unconnected parts occur too.
    auto join = [&](const std::string& t) {
      std::string& node = at[static_cast<size_t>(pick(nodes))];
      if (node.empty()) node = t;
      else circuit.wires.push_back(Wire{static_cast<int>(circuit.wires.size()) + 1, {}, 0, node, t});
    };
    auto place = [&](const Component& c, const char* up, const char* down) {
      circuit.components.push_back(c);
      join(c.id + up);
      join(c.id + down);
    };
    for (int k = 1, n = 2 + pick(12); k <= n; ++k) {
      Component r = part_of("电阻", "电阻" + std::to_string(k), pick(6) == 0 ? 1 : 0);
      r.param2 = 1 + pick(9);
      place(r, "∧", "∨");
    }
    for (int k = 1, n = pick(4); k <= n; ++k) place(part_of("压表双", "理想电压表" + std::to_string(k), 0), "∧", "∨");
    if (pick(2)) place(part_of("二极管", "二极管1", 0), "∧", "∨");
    if (pick(2)) {
      const Component rheostat = part_of("变阻器", "变阻器1", pick(3) * 50);
      place(rheostat, "左∧", "左∨");
      join("变阻器1右∨");
    }
    if (pick(3) == 0) {
      place(part_of("多用表", "多用表1", pick(2) ? 13 : 4), "∧", "∨");
      // The index counts from 1: taken after the push, the size is the multimeter's own position.
      // It must be placed last, as the test below reads its state through components.back().
      circuit.multimeter_index = static_cast<int>(circuit.components.size());
    }
    NodeGroupList meter_groups, groups;
    build_node_groups(circuit, 0, meter_groups, groups);
    SolveResultList results, probe_results;
    solve_source_circuit(circuit, groups, circuit.components, SourceValues{supply.param1, supply.param2}, results);
    if (circuit.multimeter_index > 0 && circuit.components.back().state == 4) {
      solve_multimeter_reading(circuit, groups, circuit.components, circuit.wires, probe_results);
      // The probe results go behind those of the source solve, and end_potential takes the first
      // match, so a group touched by both yields the source solve's potential.
      results.insert(results.end(), probe_results.begin(), probe_results.end());
    }
    expect_same_potentials(results, circuit.components, groups, "circuit " + std::to_string(seed));
  }
}

// A ladder of 600 stages with an ideal voltmeter across each rung's shunt
// and the diode at its end, as the driver solves it.
TEST(PotentialsReference, SameOnALadderOfVoltmeters) {
  ExperimentState circuit;
  Component supply = part_of("电源", "电源1", 0);
  supply.param1 = 6;
  supply.param2 = 0.5;
  circuit.components.push_back(supply);
  Component r = part_of("电阻", "电阻1", 0);
  init_component_record("电阻", {}, 1, 1, 0, 0, r);
  const int stages = 600;
  add_ladder(circuit, r, stages, "电源1∧", "电源1∨");
  for (int k = 1; k <= stages; ++k) {
    // Shunts have the even numbers: stage 3 has its voltmeter across 电阻6.
    const std::string meter = "理想电压表" + std::to_string(k), shunt = "电阻" + std::to_string(2 * k);
    circuit.components.push_back(part_of("压表双", meter, 0));
    circuit.wires.push_back(Wire{0, {}, 0, shunt + "∧", meter + "∧"});
    circuit.wires.push_back(Wire{0, {}, 0, shunt + "∨", meter + "∨"});
  }
  // In mode 1 the 600 voltmeters ahead of the diode are skipped and it alone is measured; in mode
  // 0 they are measured as well.
  circuit.components.push_back(part_of("二极管", "二极管1", 0));
  circuit.wires.push_back(Wire{0, {}, 0, "电阻1∨", "二极管1∧"});
  circuit.wires.push_back(Wire{0, {}, 0, "二极管1∨", "电源1∨"});
  NodeGroupList meter_groups, groups;
  build_node_groups(circuit, 0, meter_groups, groups);
  SolveResultList results;
  solve_source_circuit(circuit, groups, circuit.components, SourceValues{6, 0.5}, results);
  expect_same_potentials(results, circuit.components, groups, "ladder");
}
}  // namespace
