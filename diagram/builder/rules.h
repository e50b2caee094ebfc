// The diagram's own reduction rules. Each takes the working node groups, the
// pseudo table and its count, appends one record "拟组件N" per fold and returns
// whether it changed anything during the call. The rules that look terminals
// up in an index take it from `kept`, where the rule before handed it back
// (the fold holds it); without `kept` they build their own.
#pragma once
#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

// Items shorted on themselves fold into "@" records.
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept);
// Several items hanging free at one node fold into one "&" record.
bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                   KeptTerminalIndex& kept);
// A three-terminal item with hanging items at its ends: "!", "$", "^", "~".
bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                               KeptTerminalIndex& kept);
// Grows "!" and "$" records by a hanging item met later, in place.
bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                 KeptTerminalIndex& kept);
// Two three-terminal items joined end to end: "≡" and its re-tags.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         KeptTerminalIndex& kept);
// Two-terminal items across two ends of a three-terminal item.
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
// One three-terminal item with the two-terminal items that join its ends.
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                           KeptTerminalIndex& kept);

// How a terminal's item stands: a three-terminal end, else joined when its
// far end lies in a node group of two or more terminals, else hanging free.
enum class TerminalEnd { kHangsFree, kJoined, kThreeTerminal };
TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal);
