// Equipotential groups, voltages across open parts and the diode test.
#include <cmath>

#include "base/numbers.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
// Parts whose ends are never at one potential merely because no current
// flows: sources, meters, switches, open or shorted parts and the diode.
bool is_passed_over(const Component& c) {
  if (c.id == "电源1" || c.id == "多用表1") return true;
  if (is_ideal_voltmeter_id(c.id) || is_ideal_current_meter_id(c.id)) return true;
  if (c.kind == "开关" || c.kind == "双掷") return true;
  if (c.kind == "电阻" && (c.state == 1 || c.state == -1)) return true;
  if (c.kind == "电阻箱" && std::fabs(c.param2) <= kTolerance) return true;
  if (is_lamp_kind(c.kind) && (c.state == kLampBurnt || c.state == -1)) return true;
  return c.kind == "二极管";
}

bool has_result_named(const SolveResultList& results, const std::string& name) {
  for (const SolveResult& r : results)
    if (r.name == name) return true;
  return false;
}

// Index of the last group holding t, or -1.
long group_of(const NodeGroupList& groups, const std::string& t) {
  long found = -1;
  for (size_t i = 0; i < groups.size(); ++i)
    if (text_array_contains(groups[i].terminals, t)) found = static_cast<long>(i);
  return found;
}

bool is_measured(const Component& c, int mode) {
  if (c.kind == "二极管") return true;
  if (mode == 1) return false;
  return is_ideal_voltmeter_id(c.id) || (c.kind == "多用表" && is_voltage_range(c.state));
}

// The potential of a solved branch end in the group that holds terminal t.
bool end_potential(const NodeGroupList& groups, const SolveResultList& results, const std::string& t, double& potential,
                   int& flag) {
  const long g = group_of(groups, t);
  if (g < 0) return false;
  const TextArray& terms = groups[static_cast<size_t>(g)].terminals;
  for (const SolveResult& r : results) {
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

void build_potential_groups(const SolveResultList& solve_results, const ComponentList& components,
                            const NodeGroupList& node_groups, NodeGroupList& potential_groups) {
  potential_groups = node_groups;
  TextArray candidates;
  for (const Component& c : components) {
    if (is_passed_over(c)) continue;
    if (c.kind == "变阻器") {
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
    const long ga = group_of(potential_groups, a);
    const long gb = group_of(potential_groups, b);
    if (ga < 0 && gb < 0) {
      potential_groups.push_back(NodeGroup{{a, b}});
    } else if (gb < 0) {
      potential_groups[static_cast<size_t>(ga)].terminals.push_back(b);
    } else if (ga < 0) {
      potential_groups[static_cast<size_t>(gb)].terminals.push_back(a);
    } else if (ga != gb) {
      const size_t low = static_cast<size_t>(std::min(ga, gb));
      const size_t high = static_cast<size_t>(std::max(ga, gb));
      TextArray moved = std::move(potential_groups[high].terminals);
      for (std::string& t : moved) potential_groups[low].terminals.push_back(std::move(t));
      potential_groups.erase(potential_groups.begin() + static_cast<long>(high));
    }
  }
}

int measure_open_voltages(const NodeGroupList& potential_groups, ComponentList& components,
                          const SolveResultList& solve_results, int mode) {
  bool has0 = false, has1 = false;
  for (const SolveResult& r : solve_results) {
    if (r.flag == 0) has0 = true;
    if (r.flag == 1) has1 = true;
  }
  bool aligned = false;
  double s = 0, m = 0;
  if (has0 && has1) {
    for (const SolveResult& j : solve_results) {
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
    if (f_up == f_down) {
      c.in_circuit = 1;
      c.voltage = p_up - p_down;
    } else if (aligned) {
      c.in_circuit = 1;
      c.voltage = f_up == 0 ? p_up - s + m - p_down : p_up - m + s - p_down;
    } else {
      c.in_circuit = 0;
      c.voltage = 0.0;
    }
    if (mode == 1) {
      c.state = c.voltage > kTolerance ? 1 : 0;
      return c.state;
    }
  }
  return 0;
}
