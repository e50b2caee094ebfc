// The diagram's own reduction rules. Each takes the working node groups, the
// pseudo table and its count, appends one record "拟组件N" per fold and returns
// 1 when it changed anything during the call, else 0.
#pragma once
#include "solver/solver.h"

// Items shorted on themselves fold into "@" records.
int reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// Several items hanging free at one node fold into one "&" record.
int reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// A three-terminal item with hanging items at its ends: "!", "$", "^", "~".
int reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                              int& pseudo_count);
// Grows "!" and "$" records by a hanging item met later, in place.
int reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// Two three-terminal items joined end to end: "≡" and its re-tags.
int reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                        int& pseudo_count);
// Two-terminal items across two ends of a three-terminal item.
int reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                              int& pseudo_count);
// One three-terminal item with the two-terminal items that join its ends.
int reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                          int& pseudo_count);

// 3 for a terminal with a three-terminal end, else 2 when its far end lies in
// a node group of two or more terminals, else 1 (the item hangs free).
int classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal);
