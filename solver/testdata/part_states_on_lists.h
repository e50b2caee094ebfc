// The removal of open parts and the short test on a list of node groups, for
// the solver's tests: each loads the list into a working set of its own, runs
// the pass the solve runs on its working set (solver/working_set.h) and
// writes the list back.
#pragma once
#include "solver/solver.h"

void apply_part_states(int mode, const ComponentList& components, NodeGroupList& node_groups);
int remove_shorted_items(NodeGroupList& node_groups, int mode, int include_multimeter, int& changed);
