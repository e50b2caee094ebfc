// The diagram's own reduction rules. Each takes the working node groups, the
// pseudo table and its count, appends one record "拟组件N" per fold and returns
// whether it changed anything during the call.
#pragma once
#include "solver/solver.h"

// Items shorted on themselves fold into "@" records.
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// Several items hanging free at one node fold into one "&" record.
bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// A three-terminal item with hanging items at its ends: "!", "$", "^", "~".
bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
// Grows "!" and "$" records by a hanging item met later, in place.
bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// Two three-terminal items joined end to end: "≡" and its re-tags.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// Two-terminal items across two ends of a three-terminal item.
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
// One three-terminal item with the two-terminal items that join its ends.
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);

// How a terminal's item stands: a three-terminal end, else joined when its
// far end lies in a node group of two or more terminals, else hanging free.
enum class TerminalEnd { kHangsFree, kJoined, kThreeTerminal };
TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal);
