// The three-terminal pair rule: folds two rheostats or double-throw switches
// joined to each other by its fixed patterns.
#pragma once
#include "solver/solver.h"

// One fold per match, restarting the scan after each; true when anything folded.
bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
