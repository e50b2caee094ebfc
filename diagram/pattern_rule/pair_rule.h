// The three-terminal pair rule: folds two rheostats or double-throw switches
// joined to each other by its fixed patterns.
#pragma once
#include "solver/solver.h"

// One fold per match, restarting the scan after each; true when anything folded.
bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);

// Pairs found folding nothing are remembered from call to call with the
// groups they were read from; a fold starts by forgetting them, so that it
// takes as long whatever folds came before.
void forget_three_terminal_pairs();
