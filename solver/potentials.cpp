// Equipotential groups, voltages across open parts and the diode test.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/numbers.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver.h"
#include "solver/working_set.h"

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

bool is_measured(const Component& c, int mode) {
  if (c.kind == "二极管") return true;
  if (mode == 1) return false;
  return is_ideal_voltmeter_id(c.id) || (c.kind == "多用表" && is_voltage_range(c.state));
}

// The groups that hold each terminal text, in order (a group once for each
// time it holds the text).
class GroupsOfText {
 public:
  explicit GroupsOfText(const NodeGroupList& groups) {
    for (size_t g = 0; g < groups.size(); ++g)
      for (const std::string& t : groups[g].terminals) groups_.add(static_cast<size_t>(texts_.intern(t)), g);
  }
  // The last group holding t, or -1.
  long last_group(const std::string& t) const {
    const int id = texts_.find(t);
    return id < 0 ? -1 : static_cast<long>(groups_.last(static_cast<size_t>(id)));
  }
  bool holds(size_t g, const std::string& t) const {
    bool held = false;
    for_each_group(t, [&](size_t h) { held = held || h == g; });
    return held;
  }
  template <class F>
  void for_each_group(const std::string& t, F&& f) const {
    const int id = texts_.find(t);
    if (id >= 0) groups_.for_each(static_cast<size_t>(id), f);
  }

 private:
  TextIds texts_;
  ListsByKey<size_t> groups_;
};

// The first solved branch, in result order, with an end in each group.
std::vector<long> first_branch_by_group(const NodeGroupList& groups, const GroupsOfText& where,
                                        const SolveResultList& results) {
  std::vector<long> first(groups.size(), -1);
  for (size_t k = results.size(); k-- > 0;)
    for (const char* end : {kEndUp, kEndDown})
      where.for_each_group(results[k].name + end, [&](size_t g) { first[g] = static_cast<long>(k); });
  return first;
}

// The potential of a solved branch end in the group that holds terminal t.
bool end_potential(const GroupsOfText& where, const std::vector<long>& first_branch, const SolveResultList& results,
                   const std::string& t, double& potential, int& flag) {
  const long g = where.last_group(t);
  if (g < 0 || first_branch[static_cast<size_t>(g)] < 0) return false;
  const SolveResult& r = results[static_cast<size_t>(first_branch[static_cast<size_t>(g)])];
  potential = where.holds(static_cast<size_t>(g), r.name + kEndUp) ? r.potential_a : r.potential_b;
  flag = r.flag;
  return true;
}
}  // namespace

namespace {
// The groups of build_potential_groups as it joins them: each group a list
// of terminal slots, a group joined into an earlier one passing its list on
// to the end of that one's, and each slot finding its group now through the
// group it was put in.
class JoinedGroups {
 public:
  explicit JoinedGroups(const NodeGroupList& groups) {
    for (const NodeGroup& g : groups) {
      const int group = add_group();
      for (const std::string& t : g.terminals) put(t, group);
    }
  }
  // The last group holding t, or -1.
  int group_of(const std::string& t) {
    const int id = texts_.find(t);
    if (id < 0) return -1;
    int last = -1;
    for (int s = first_slot_[static_cast<size_t>(id)]; s >= 0; s = same_text_[static_cast<size_t>(s)])
      last = std::max(last, find(slot_group_[static_cast<size_t>(s)]));
    return last;
  }
  int add_group() {
    head_.push_back(-1);
    tail_.push_back(-1);
    parent_.push_back(static_cast<int>(parent_.size()));
    live_.push_back(1);
    return static_cast<int>(head_.size()) - 1;
  }
  void put(const std::string& t, int group) {
    const size_t id = static_cast<size_t>(texts_.intern(t));
    if (first_slot_.size() <= id) first_slot_.resize(id + 1, -1);
    const int s = static_cast<int>(slot_text_.size());
    slot_text_.push_back(static_cast<int>(id));
    slot_group_.push_back(group);
    slot_next_.push_back(-1);
    same_text_.push_back(first_slot_[id]);
    first_slot_[id] = s;
    const size_t g = static_cast<size_t>(group);
    if (tail_[g] < 0) head_[g] = s;
    else slot_next_[static_cast<size_t>(tail_[g])] = s;
    tail_[g] = s;
  }
  // Group `high` joins the end of group `low`, which comes before it.
  void join(int low, int high) {
    const size_t l = static_cast<size_t>(low), h = static_cast<size_t>(high);
    if (head_[h] >= 0) {
      if (tail_[l] < 0) head_[l] = head_[h];
      else slot_next_[static_cast<size_t>(tail_[l])] = head_[h];
      tail_[l] = tail_[h];
    }
    parent_[h] = low;
    live_[h] = 0;
  }
  void store(NodeGroupList& groups) const {
    groups.clear();
    for (size_t g = 0; g < head_.size(); ++g) {
      if (!live_[g]) continue;
      TextArray& terminals = groups.emplace_back().terminals;
      for (int s = head_[g]; s >= 0; s = slot_next_[static_cast<size_t>(s)])
        terminals.push_back(texts_.text(slot_text_[static_cast<size_t>(s)]));
    }
  }

 private:
  int find(int g) {
    int root = g;
    while (parent_[static_cast<size_t>(root)] != root) root = parent_[static_cast<size_t>(root)];
    while (parent_[static_cast<size_t>(g)] != root) {
      const int next = parent_[static_cast<size_t>(g)];
      parent_[static_cast<size_t>(g)] = root;
      g = next;
    }
    return root;
  }
  TextIds texts_;
  std::vector<int> first_slot_;  // by text: its last slot, then the slots before through same_text_
  std::vector<int> slot_text_, slot_group_, slot_next_, same_text_;
  std::vector<int> head_, tail_, parent_;
  std::vector<char> live_;
};
}  // namespace

void build_potential_groups(const SolveResultList& solve_results, const ComponentList& components,
                            const NodeGroupList& node_groups, NodeGroupList& potential_groups) {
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
  std::unordered_set<std::string> solved;
  for (const SolveResult& r : solve_results) solved.insert(r.name);
  JoinedGroups groups(node_groups);
  for (const std::string& item : candidates) {
    if (solved.count(item) != 0) continue;
    const std::string a = item + "∧", b = item + "∨";
    const int ga = groups.group_of(a);
    const int gb = groups.group_of(b);
    if (ga < 0 && gb < 0) {
      const int g = groups.add_group();
      groups.put(a, g);
      groups.put(b, g);
    } else if (gb < 0) {
      groups.put(b, ga);
    } else if (ga < 0) {
      groups.put(a, gb);
    } else if (ga != gb) {
      groups.join(std::min(ga, gb), std::max(ga, gb));
    }
  }
  groups.store(potential_groups);
}

int measure_open_voltages(const NodeGroupList& potential_groups, ComponentList& components,
                          const SolveResultList& solve_results, int mode) {
  bool has0 = false, has1 = false;
  for (const SolveResult& r : solve_results) {
    if (r.flag == 0) has0 = true;
    if (r.flag == 1) has1 = true;
  }
  const GroupsOfText where(potential_groups);
  // The source solve's potentials and the ohmmeter's meet in a group that
  // holds an end of a branch of each: the last such branch of the source
  // solve, its last such partner and their last such group set the offset.
  bool aligned = false;
  double s = 0, m = 0;
  if (has0 && has1) {
    std::vector<long> last_probe_branch(potential_groups.size(), -1);
    for (size_t k = 0; k < solve_results.size(); ++k) {
      if (solve_results[k].flag == 0) continue;
      for (const char* end : {kEndUp, kEndDown})
        where.for_each_group(solve_results[k].name + end,
                             [&](size_t g) { last_probe_branch[g] = static_cast<long>(k); });
    }
    for (size_t jk = solve_results.size(); jk-- > 0 && !aligned;) {
      const SolveResult& j = solve_results[jk];
      if (j.flag == 1) continue;
      const std::string ju = j.name + "∧", jd = j.name + "∨";
      long partner = -1;
      for (const std::string* end : {&ju, &jd})
        where.for_each_group(*end, [&](size_t g) { partner = std::max(partner, last_probe_branch[g]); });
      if (partner < 0) continue;
      const SolveResult& k = solve_results[static_cast<size_t>(partner)];
      const std::string ku = k.name + "∧", kd = k.name + "∨";
      long last = -1;
      for (const std::string* end : {&ju, &jd})
        where.for_each_group(*end, [&](size_t g) {
          if (where.holds(g, ku) || where.holds(g, kd)) last = std::max(last, static_cast<long>(g));
        });
      const size_t g = static_cast<size_t>(last);
      const bool has_ju = where.holds(g, ju), has_jd = where.holds(g, jd);
      const bool has_ku = where.holds(g, ku), has_kd = where.holds(g, kd);
      if (has_ju && has_ku) s = j.potential_a, m = k.potential_a;
      else if (has_jd && has_kd) s = j.potential_b, m = k.potential_b;
      else if (has_ju && has_kd) s = j.potential_a, m = k.potential_b;
      else s = j.potential_b, m = k.potential_a;
      aligned = true;
    }
  }

  const std::vector<long> first_branch = first_branch_by_group(potential_groups, where, solve_results);
  for (Component& c : components) {
    if (!is_measured(c, mode)) continue;
    double p_up = 0, p_down = 0;
    int f_up = 0, f_down = 0;
    if (!end_potential(where, first_branch, solve_results, c.id + "∧", p_up, f_up)) continue;
    if (!end_potential(where, first_branch, solve_results, c.id + "∨", p_down, f_down)) continue;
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
