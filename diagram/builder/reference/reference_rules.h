// The rules of three-terminal items as they stood before their indexes (node
// groups scanned for every candidate, the search started again from the
// first candidate after every merge), kept for the reference test only: run
// beside the rules of the program, they must fold every circuit the same
// way, call for call.
#pragma once
#include "solver/solver.h"

namespace reference {

int reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
int reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                          int& pseudo_count);
int reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                        int& pseudo_count);

}  // namespace reference
