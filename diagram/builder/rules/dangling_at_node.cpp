#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_dangling_items_at_node(NodeGroupList&, PseudoTable&, int&) { return 0; }

int classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal) {
  if (is_three_terminal_end(terminal)) return 3;
  const std::string far = opposite_terminal(terminal);
  // The first group holding the far end decides.
  for (const NodeGroup& g : node_groups) {
    if (!text_array_contains(g.terminals, far)) continue;
    return g.terminals.size() >= 2 ? 2 : 1;
  }
  return 1;
}
