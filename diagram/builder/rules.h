// The diagram's own reduction rules. Each takes the working node groups, the
// pseudo table and its count, appends one record "拟组件N" per fold and returns
// whether it changed anything during the call. The rules that look terminals
// up in an index take it from `kept`, where the rule before handed it back
// (the fold holds it); without `kept` they build their own.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

// Items shorted on themselves fold into "@" records.
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept);
// The same, the items that may be shorted given: no other item is (a fold
// that knows what changed since the rule last ran gives them), so the rule
// looks at those alone; null, every item.
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept, const TextArray* candidates);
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
// What the rule of items joined end to end keeps from call to call while
// the fold's hints run (item_hints.h), once a call needs it: the class of
// each standing item whose ends each stand in one large group (the groups of
// its ◎ end and of its outer ends, lower first, by their identities), and
// the items of each class. Two such items pair exactly when their classes
// are one.
struct ParallelPairMemory {
  struct Class {
    uint64_t middle = 0, low = 0, high = 0;
    bool operator==(const Class&) const = default;
  };
  struct ClassHash {
    size_t operator()(const Class& c) const {
      return std::hash<uint64_t>()(c.middle * 0x9E3779B97F4A7C15ull ^ c.low * 0xC2B2AE3D27D4EB4Full ^ c.high);
    }
  };
  uint64_t hint_run = 0;
  bool made = false;  // for the run hint_run
  std::unordered_map<std::string, Class> class_of;
  std::unordered_map<Class, std::unordered_set<std::string>, ClassHash> members;
};

// Two three-terminal items joined end to end: "≡" and its re-tags.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         KeptTerminalIndex& kept);
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         KeptTerminalIndex& kept, ParallelPairMemory& memory);
// Two-terminal items across two ends of a three-terminal item.
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                               KeptTerminalIndex& kept);
// One three-terminal item with the two-terminal items that join its ends.
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                           KeptTerminalIndex& kept);

// How a terminal's item stands: a three-terminal end, else joined when its
// far end lies in a node group of two or more terminals, else hanging free.
enum class TerminalEnd { kHangsFree, kJoined, kThreeTerminal };
TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal);
