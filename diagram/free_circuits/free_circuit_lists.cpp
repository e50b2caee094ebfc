#include "diagram/free_circuits/free_circuits.h"

void reverse_free_item_list(const std::vector<FreeItem>& free_items, std::vector<FreeItem>& free_circuits) {
  free_circuits.insert(free_circuits.end(), free_items.rbegin(), free_items.rend());
}

int has_open_source_end(const NodeGroupList& node_groups) {
  for (const NodeGroup& g : node_groups)
    if (g.terminals.size() == 1 && (g.terminals[0] == "拟电源1∧" || g.terminals[0] == "拟电源1∨")) return 1;
  return 0;
}
