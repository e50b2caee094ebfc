// Dangling rule: items with an end that leads nowhere are removed.
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
bool lone_terminal_is_protected(const std::string& t, int mode) {
  if (mode == 1) return begins_with(t, "电源1");
  if (mode == 2) return begins_with(t, "多用表");
  return false;
}

const char* protected_item_name(int mode) {
  switch (mode) {
    case 1: return "电源1";
    case 2: return "多用表1";
    case 4: return "拟电源1";
    default: return nullptr;
  }
}
}  // namespace

int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter,
                               PseudoTable& pseudo_table, int& pseudo_count,
                               std::vector<FreeItem>* free_items) {
  (void)include_multimeter;
  (void)pseudo_count;
  int result = 0;
  if (mode != 4) {
    const size_t count = node_groups.size();
    for (size_t i = 0; i < count; ++i) {
      if (node_groups[i].terminals.size() != 1) continue;
      const std::string t = node_groups[i].terminals[0];
      if (lone_terminal_is_protected(t, mode)) continue;
      const std::string opposite = opposite_terminal(t);
      for (NodeGroup& g : node_groups) replace_terminals_in_node_group(g, t, "", opposite, "");
      result = 1;
    }
  }

  TextArray items;
  collect_component_names(node_groups, items);
  const char* guarded = protected_item_name(mode);
  for (const std::string& item : items) {
    if (guarded && item == guarded) continue;
    const std::string up = item + "∧", down = item + "∨";
    bool has_up = false, has_down = false;
    for (const NodeGroup& g : node_groups)
      for (const std::string& t : g.terminals) {
        if (t == up) has_up = true;
        if (t == down) has_down = true;
      }
    if (has_up == has_down) continue;
    if (mode == 4 && free_items)
      free_items->push_back(FreeItem{has_up ? up : down, component_layout_width(item, pseudo_table),
                                     component_layout_height(item, pseudo_table)});
    for (NodeGroup& g : node_groups) replace_terminals_in_node_group(g, up, "", down, "");
    result = 1;
  }

  if (drop_empty_node_groups(node_groups)) result = 1;
  return result;
}
