// Node groups: the terminals joined by wires and by parts that conduct
// without resistance, merged until each terminal stands in one group.
#include "base/numbers.h"
#include "solver/internal.h"
#include "solver/solver.h"

void collect_wire_terminal_pairs(const std::vector<Wire>& wires, NodeGroupList& node_groups) {
  for (const Wire& w : wires)
    if (!w.end_a.empty() && !w.end_b.empty()) node_groups.push_back(NodeGroup{{w.end_a, w.end_b}});
}

namespace {
// Position of the first group after i that shares a terminal with group i,
// or 0; shared[] marks the terminals of that group that group i holds.
size_t first_sharing_group(const NodeGroupList& groups, size_t i, std::vector<char>& shared) {
  const TextArray& a = groups[i].terminals;
  std::vector<unsigned long long> keys;
  keys.reserve(a.size());
  for (const std::string& t : a) keys.push_back(terminal_key(t));
  for (size_t j = i + 1; j < groups.size(); ++j) {
    const TextArray& b = groups[j].terminals;
    shared.assign(b.size(), 0);
    bool any = false;
    for (size_t k = 0; k < b.size(); ++k) {
      const unsigned long long key = terminal_key(b[k]);
      for (size_t m = 0; m < a.size(); ++m)
        if (keys[m] == key && b[k] == a[m]) {
          shared[k] = 1;
          any = true;
          break;
        }
    }
    if (any) return j;
  }
  return 0;
}
}  // namespace

void merge_node_groups(NodeGroupList& node_groups) {
  // A merge at pair (i, j) leaves every earlier group sharing nothing with
  // any later one, so restarting the pair scan at group i finds exactly the
  // pair a scan from the first group would find.
  std::vector<char> shared;
  size_t i = 0;
  while (i < node_groups.size()) {
    size_t j = first_sharing_group(node_groups, i, shared);
    if (j == 0) {
      ++i;
      continue;
    }
    TextArray& target = node_groups[i].terminals;
    const TextArray& absorbed = node_groups[j].terminals;
    for (size_t k = 0; k < absorbed.size(); ++k)
      if (!shared[k]) target.push_back(absorbed[k]);
    node_groups.erase(node_groups.begin() + static_cast<long>(j));
  }
}

namespace {
bool is_conducting_part(const Component& c) {
  if (is_lamp_kind(c.kind) && c.state == -1) return true;
  if (c.kind == "电阻" && c.state == -1) return true;
  if (c.kind == "开关" && c.state == 1) return true;
  if (c.kind == "电阻箱" && nearly_equal(c.param2, 0)) return true;
  if (is_ideal_current_meter_id(c.id)) return true;
  if (c.kind == "多用表" && c.state >= 17 && c.state <= 20) return true;
  if (c.kind == "二极管" && c.state == 1) return true;
  if (c.kind == "电阻测试" && nearly_equal(c.param2, 0)) return true;
  return false;
}

// The group a part's state joins, and whether the meter list gets it too.
bool part_join(const Component& c, TextArray& group, bool& for_meters) {
  const std::string& id = c.id;
  for_meters = true;
  bool rheostat = c.kind == "变阻器";
  bool double_throw = c.kind == "双掷";
  if ((rheostat && c.state == 0) || (double_throw && c.state == 1)) {
    group = {id + "左∧", id + "左∨", id + "右∧"};
  } else if ((rheostat && c.state == 100) || (double_throw && c.state == 3)) {
    group = {id + "左∨", id + "右∧", id + "右∨"};
  } else if ((rheostat && c.state >= 1 && c.state <= 99) ||
             (double_throw && (c.state == 0 || c.state == 2))) {
    group = {id + "左∨", id + "右∧"};
  } else if (is_conducting_part(c)) {
    group = {id + "∨", id + "∧"};
    for_meters = !is_ideal_current_meter_id(id) &&
                 !(c.kind == "多用表" && c.state >= 17 && c.state <= 20);
  } else {
    return false;
  }
  return true;
}
}  // namespace

void build_node_groups(int ideal_meter_flag, NodeGroupList& meter_node_groups,
                       NodeGroupList& node_groups) {
  meter_node_groups.clear();
  node_groups.clear();
  collect_wire_terminal_pairs(experiment.wires, node_groups);
  if (ideal_meter_flag == 1) meter_node_groups = node_groups;
  for (const Component& c : experiment.components) {
    TextArray group;
    bool for_meters = false;
    if (!part_join(c, group, for_meters)) continue;
    if (ideal_meter_flag == 1 && for_meters) meter_node_groups.push_back(NodeGroup{group});
    node_groups.push_back(NodeGroup{std::move(group)});
  }
  merge_node_groups(node_groups);
  if (ideal_meter_flag == 1) merge_node_groups(meter_node_groups);
}
