/*
 * Gives each call terminals and a working set of its own, so no terminal number, learned fact or
 * flag outlives it; the caller's list is both input and output.
 */
#include "solver/testdata/part_states_on_lists.h"

#include "solver/working_set.h"

void apply_part_states(int mode, const ComponentList& components, NodeGroupList& node_groups) {
  Terminals terminals;
  WorkingSet ws(terminals, mode, 0);
  ws.load(node_groups);
  open_parts(ws, components);
  ws.store(node_groups);
}

int remove_shorted_items(NodeGroupList& node_groups, int mode, int include_multimeter, int& changed) {
  Terminals terminals;
  WorkingSet ws(terminals, mode, include_multimeter);
  ws.load(node_groups);
  const int result = remove_shorted(ws, changed);
  ws.store(node_groups);
  return result;
}
