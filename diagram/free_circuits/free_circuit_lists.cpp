#include "diagram/free_circuits/free_circuits.h"

void reverse_free_item_list(const std::vector<FreeItem>& free_items, std::vector<FreeItem>& free_circuits) {
  free_circuits.insert(free_circuits.end(), free_items.rbegin(), free_items.rend());
}

bool has_open_source_end(const NodeGroupList& node_groups) {
  for (const NodeGroup& g : node_groups)
    if (g.terminals.size() == 1 && (g.terminals[0] == "拟电源1∧" || g.terminals[0] == "拟电源1∨")) return 1;
  return 0;
}

void collect_free_circuit_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups) {
  for (const FreeItem& item : free_circuits) {
    const std::string t = resolve_pseudo_terminal(item.name, pseudo_table);
    // Entry i stays the entry of free circuit i: a terminal that leads to no
    // group gets an empty entry, which marks nothing.
    NodeGroup found;
    for (const NodeGroup& g : prepared_node_groups)
      if (text_array_contains(g.terminals, t)) {
        found = g;
        break;
      }
    attachment_groups.push_back(std::move(found));
  }
}
