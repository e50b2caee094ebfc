// Rheostats and double-throw switches: how their three ends lie in the node
// groups, recorded as lead marks, and the items with two ends joined or one
// end unwired rewritten as two-terminal items.
#pragma once
#include <vector>

#include "solver/solver.h"

// Appends one mark per three-terminal item (in the order the items are first
// met) and rewrites the groups; returns how many items keep three ends in
// three different groups (variant 0).
int classify_three_terminal_items(NodeGroupList& node_groups, std::vector<DiagramLeadMark>& marks);
