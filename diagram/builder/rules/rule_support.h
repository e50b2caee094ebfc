// What the diagram's own reduction rules share: the working record, the name
// of a new record, the rewrite of every node group by a list of pairs, the
// test whether two terminals meet in one node group and the queue of the
// three-terminal items a call tries.
#pragma once
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "diagram/builder/rules.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

inline constexpr const char* kPseudoSourceItem = "拟电源1";
inline constexpr const char* kPseudoComponentPrefix = "拟组件";

// One rewrite: a terminal equal to old_text becomes new_text; an empty
// new_text deletes the terminal.
struct TerminalPair {
  std::string old_text;
  std::string new_text;
};
using TerminalPairs = std::vector<TerminalPair>;

// The record each rule fills once per call: empty name and type symbol, one
// empty member and one empty side, all numbers 0.
PseudoComponent make_working_record();

// Counts one more record and gives its name, "拟组件" + the new count.
std::string next_pseudo_name(int& pseudo_count);

// Rewrites every node group in order with replace_terminals_in_node_group,
// the pairs in their order, five to a call.
void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs);
// The same rewrite of the groups at places only, in ascending order: the
// groups that hold an old text of the pairs (no other group would change).
void rewrite_node_groups_at(NodeGroupList& node_groups, const TerminalPairs& pairs, const std::vector<int>& places);

// Whether some node group holds both texts.
bool terminals_meet(const NodeGroupList& node_groups, const std::string& x, const std::string& y);

// The loop of the rules that fold one three-terminal item at a time: fold
// (item, first of this look, working record) is tried on each three-terminal
// item in order until one folds; then the items are collected again and the
// look starts over. True when anything folded. first_items, when given, are
// the items of the groups as they stand at the call.
template <class Fold>
bool fold_each_three_terminal_item(NodeGroupList& node_groups, Fold fold, const TextArray* first_items = nullptr) {
  bool result = false;
  PseudoComponent record = make_working_record();
  for (bool restart = true; restart;) {
    restart = false;
    TextArray items;
    if (first_items && !result) items = *first_items;
    else collect_three_terminal_items(node_groups, items);
    for (size_t i = 0; i < items.size(); ++i)
      if (fold(items[i], i == 0, record)) {
        restart = result = true;
        break;
      }
  }
  return result;
}

// The three-terminal items of a rule's call in their order, and the places
// of those to try, the first first: those not tried yet, and those that read
// a group a merge changed since they were last tried (an item tried since
// folds nothing again). A place may wait twice, or for an item tried or gone
// since: it is passed over.
struct ItemQueue {
  static constexpr size_t kNowhere = static_cast<size_t>(-1);
  TextArray items;                // in order; empty where an item went
  std::vector<size_t> number_at;  // by place: the item's number for the call
  std::unordered_map<std::string, size_t> numbers;
  std::vector<size_t> place_of;  // by number: its place, or kNowhere
  std::vector<char> to_try;      // by number
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> waiting;

  // The items in their order, made anew; those to try wait.
  void take(const TextArray& list);
  // The place of the first item to try; false when none is left.
  bool next(size_t& place);
  void tried(size_t number) { to_try[number] = 0; }
  // A group the item read changed: it is tried again.
  void put_back(size_t number);
  void remove(size_t place);
};

// The terminal of a two-terminal item joined alone to the end `end` (the
// group holding `end` holds exactly two terminals) whose item hangs free at its
// other end; empty when there is none. The pseudo source's terminals end the
// look. The last group in order that yields one wins.
std::string hanging_terminal_at(const NodeGroupList& node_groups, const std::string& end);
// The same read off an index of the groups; read, when given, gets the
// groups looked at.
std::string hanging_terminal_at(const NodeGroupList& node_groups, const TerminalIndex& index, const std::string& end,
                                std::vector<int>* read = nullptr);

// classify_terminal_end read off an index of the groups; read, when given,
// gets the group looked at.
TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const TerminalIndex& index,
                                  const std::string& terminal, std::vector<int>* read = nullptr);
