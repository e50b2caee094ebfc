// What the diagram's own reduction rules share: the working record, the name
// of a new record, the rewrite of node groups by a list of pairs (in
// diagram/core, which the pair rule shares too), the test whether two
// terminals meet in one node group and the queue of the items a call tries.
#pragma once
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "diagram/builder/rules.h"
#include "diagram/core/group_rewrite.h"
#include "diagram/core/item_hints.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

inline constexpr const char* kPseudoSourceItem = "拟电源1";
inline constexpr const char* kPseudoComponentPrefix = "拟组件";
inline constexpr const char* kPseudoSourcePrefix = "拟电源";

// Whether the terminal is an end of the item (a name, not empty), as
// component_of_terminal reads it: the item's name and two bytes of end mark.
// Read off the text, without making the name, for the rules that ask it of
// every terminal they pass.
inline bool is_end_of_item(const std::string& terminal, std::string_view item) {
  return terminal.size() == item.size() + 2 && terminal.compare(0, item.size(), item) == 0;
}

// The record each rule fills once per call: empty name and type symbol, one
// empty member and one empty side, all numbers 0.
PseudoComponent make_working_record();

// Counts one more record and gives its name, "拟组件" + the new count.
std::string next_pseudo_name(int& pseudo_count);

// The layout width and height of the item a terminal is an end of.
double width_of(const std::string& terminal, const PseudoTable& table);
double height_of(const std::string& terminal, const PseudoTable& table);

// The three-terminal items of every group (collect_three_terminal_items),
// the whole list read again: what it reads of large groups counts as read.
void collect_items_reading(const NodeGroupList& node_groups, const TerminalIndex& index, TextArray& items);

// Whether some node group holds both texts.
bool terminals_meet(const NodeGroupList& node_groups, const std::string& x, const std::string& y);

// What one try of an item read: the groups it looked at, and the texts
// whose groups it looked up in the index.
struct TryReads {
  std::vector<int> groups;
  TextArray texts;
  void clear() {
    groups.clear();
    texts.clear();
  }
};

// The items a rule's call tries (three-terminal items, or records to grow)
// in their order, and those to try, the first first: those not tried yet,
// and those that read a group a merge changed since they were tried (an item
// tried since folds nothing again, the groups it reads standing as they did).
// A try reads a large group (kLargeNodeGroup) only for its size, which tells
// it the group is not one of two or three terminals, and for whether it holds
// the texts the try looks up: while the group stays large, a merge that
// changes it reaches only the items that looked up a text the merge renames,
// takes out or brings in. A bank of items at one node then costs each merge
// the few items around it, not every item of the node.
class ItemsToTry {
 public:
  // The items in their order, all to try, over node groups of that number.
  void take(const TextArray& items, size_t groups);
  // The place of the first item to try, taken off; false when none is left.
  bool next(size_t& place);
  const std::string& item(size_t place) const { return items_[place]; }
  // The item at place folded nothing, having read what `read` holds, the
  // groups as they stand.
  void tried(size_t place, const TryReads& read, const NodeGroupList& node_groups);
  // A merge by `pairs`, then by `more` when given, changed the group, as it
  // now stands among the groups: the items that read it are to try again.
  void changed(int group, const TerminalPairs& pairs, const TerminalPairs* more, const NodeGroupList& node_groups);
  // Every item still there is to try again.
  void again();
  // The item at place is gone; the others keep their order.
  void remove(size_t place) { items_[place].clear(); }

 private:
  void try_again(size_t place);
  void texts_changed(const TerminalPairs& pairs, std::unordered_map<std::string, std::vector<size_t>>& by_text);

  TextArray items_;                                                               // empty where an item went
  std::vector<char> waiting_;                                                     // by place: to try
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> first_;  // the places waiting
  // The readers of each group read while it was small, as lists: by group
  // the last reader noted, and each note's reader with the note before it
  // for the same group (-1 ends).
  std::vector<int> last_note_;
  std::vector<std::pair<size_t, int>> notes_;
  // The readers of each group read while it was large: every one, and those
  // of each text they looked up.
  struct LargeReaders {
    std::vector<size_t> all;
    std::unordered_map<std::string, std::vector<size_t>> by_text;
  };
  std::unordered_map<int, LargeReaders> large_;
  std::vector<int> read_once_;  // room: the groups of a try, each once
};

// The items the fold's hints give the rule, tried one at a time in the
// items' order until none is left, as a call of the rule over every item
// tries them (the others fold nothing): try_item(item) folds it or not; after
// a fold the hints learn what changed, and the items it reaches join the
// queue (again). Given most items, the rule tries every item its own way:
// over_every_item(). True when any folded. The tries stop once what they read
// takes the fold past its step limit.
template <class Try, class Every>
bool try_hinted_items(ItemHints& hints, ItemHints::Rule rule, const TerminalIndex& index, Try try_item,
                      Every over_every_item) {
  ItemQueue queue(hints);
  TextArray taken, standing;
  auto take = [&] {
    taken.clear();
    standing.clear();
    hints.take(rule, taken);
    for (const std::string& item : taken) {
      if (item_stands(index, item)) standing.push_back(item);
      else queue.remove(item);
    }
    queue.put_again(standing);
  };
  hints.take(rule, taken);
  if (hints.most(taken)) return over_every_item();
  for (const std::string& item : taken)
    if (item_stands(index, item)) standing.push_back(item);
  queue.put(standing);
  bool result = false;
  for (std::string item; !past_step_limit(index) && queue.take(item);) {
    if (!try_item(item)) continue;
    result = true;
    hints.folded();
    take();
  }
  return result;
}

// The terminal of a two-terminal item joined alone to the end `end` (the
// group holding `end` holds exactly two terminals) whose item hangs free at its
// other end; empty when there is none. The pseudo source's terminals end the
// look. The last group in order that yields one wins.
std::string hanging_terminal_at(const NodeGroupList& node_groups, const std::string& end);
// The same read off an index of the groups; read, when given, gets the
// groups looked at and the texts looked up.
std::string hanging_terminal_at(const NodeGroupList& node_groups, const TerminalIndex& index, const std::string& end,
                                TryReads* read = nullptr);

// classify_terminal_end read off an index of the groups; read, when given,
// gets the group looked at and the text looked up.
TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const TerminalIndex& index,
                                  const std::string& terminal, TryReads* read = nullptr);
