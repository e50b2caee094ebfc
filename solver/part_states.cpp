// Removal of open parts per solve mode, and the short test that drops
// items whose two ends share a node.
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
bool is_open_in_mode(const Component& c, int mode) {
  bool every_mode = mode == 1 || mode == 2 || mode == 3;
  if (!every_mode) return false;
  if (c.kind == "开关" && c.state == 0) return true;
  if (c.kind == "电阻" && c.state == 1) return true;
  if (is_lamp_kind(c.kind) && c.state == 7) return true;
  if (is_ideal_voltmeter_id(c.id)) return true;
  if (c.kind == "二极管" && c.state == 0) return true;
  if (c.kind == "多用表") {
    // In mode 2 the multimeter is the source and stays.
    if (mode == 2) return false;
    if ((c.state >= 7 && c.state <= 16) || c.state == 1) return true;
    if (c.state <= 6 && mode == 1) return true;
  }
  return false;
}

void remove_terminal_pair(NodeGroupList& groups, const std::string& a, const std::string& b) {
  for (NodeGroup& g : groups) replace_terminals_in_node_group(g, a, "", b, "");
}
}  // namespace

void apply_part_states(int mode, const ComponentList& components, NodeGroupList& node_groups) {
  for (const Component& c : components) {
    const std::string& id = c.id;
    if (is_open_in_mode(c, mode)) remove_terminal_pair(node_groups, id + "∧", id + "∨");
    if (c.kind != "双掷") continue;
    if (c.state == 0 || c.state == 2) {
      remove_terminal_pair(node_groups, id + "左∧", id + "左∨");
      remove_terminal_pair(node_groups, id + "右∧", id + "右∨");
    } else if (c.state == 1) {
      remove_terminal_pair(node_groups, id + "右∧", id + "右∨");
    } else if (c.state == 3) {
      remove_terminal_pair(node_groups, id + "左∧", id + "左∨");
    }
  }
}

int remove_shorted_items(NodeGroupList& node_groups, int mode, int include_multimeter,
                         int& changed) {
  (void)include_multimeter;
  std::vector<unsigned long long> keys;
  for (NodeGroup& group : node_groups) {
    if (group.terminals.size() < 2) continue;
    // Most groups hold no pair; only a group that does needs the copy that
    // the deletions below are scanned over.
    bool any_pair = false;
    const TextArray& live = group.terminals;
    keys.clear();
    for (const std::string& t : live) keys.push_back(terminal_key(t));
    for (size_t j = 0; j < live.size() && !any_pair; ++j)
      for (size_t k = j + 1; k < live.size() && !any_pair; ++k)
        any_pair = keys[j] == keys[k] && !live[j].empty() && !live[k].empty() &&
                   are_opposite_terminals(live[j], live[k]);
    if (!any_pair) continue;
    const TextArray copy = group.terminals;
    for (size_t j = 0; j < copy.size(); ++j) {
      if (copy[j].empty()) continue;
      for (size_t k = j + 1; k < copy.size(); ++k) {
        if (copy[k].empty() || !are_opposite_terminals(copy[j], copy[k])) continue;
        if (mode == 1 && (copy[j] == "电源1∧" || copy[j] == "电源1∨")) return 1;
        if (mode == 2 && (copy[j] == "多用表1∧" || copy[j] == "多用表1∨")) return 1;
        if (mode == 1 || mode == 2 || mode == 3) {
          replace_terminals_in_node_group(group, copy[j], "", copy[k], "");
          changed = 1;
        }
      }
    }
  }
  return 0;
}
