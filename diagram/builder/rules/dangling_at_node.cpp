#include <algorithm>
#include <unordered_map>

#include "base/symbols.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace {

// What decides whether the terminals whose far end is the text hang free: the
// first group that holds it (-1 for none) and whether it holds two or more.
struct FarEndState {
  int first = -1;
  bool joined = false;
  bool operator==(const FarEndState&) const = default;
};

FarEndState far_end_state(const NodeGroupList& node_groups, const TerminalIndex& index, const std::string& text) {
  const GroupPlaces& places = groups_holding(index, text);
  if (places.empty()) return {};
  return {places.front(), node_groups[static_cast<size_t>(places.front())].terminals.size() >= 2};
}

// The room a fold works in, kept from fold to fold of a call.
struct FoldWork {
  std::vector<int> places, changed;
  std::unordered_map<std::string, FarEndState> before;  // the texts the fold met, as they stood then
};

// Folds the candidates into the record whose ∧ end is record_up, one after
// the other: the first candidate's terminal becomes record_up, the others'
// go, and so do their far ends. Returns the first group the fold can have
// changed for the next pass: a group it rewrote, or one that holds a
// terminal whose far end's first group, or that group's size, the fold changed.
size_t fold_one_by_one(NodeGroupList& node_groups, TerminalIndex& index, const TextArray& candidates,
                       const std::string& record_up, FoldWork& work) {
  std::vector<int>& places = work.places;
  std::vector<int>& changed = work.changed;
  std::unordered_map<std::string, FarEndState>& before = work.before;
  before.clear();
  changed.clear();
  for (size_t k = 0; k < candidates.size(); ++k) {
    const std::string& c = candidates[k];
    const TerminalPairs pairs = {{c, k == 0 ? record_up : std::string()}, {opposite_terminal(c), ""}};
    const GroupPlaces& near = groups_holding(index, pairs[0].old_text);
    places.assign(near.begin(), near.end());
    const GroupPlaces& far = groups_holding(index, pairs[1].old_text);
    places.insert(places.end(), far.begin(), far.end());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // The texts of these groups as they stood before the fold touched them.
    for (const int g : places)
      for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals)
        if (!before.count(t)) before.emplace(t, far_end_state(node_groups, index, t));
    changed.insert(changed.end(), places.begin(), places.end());
    unindex_groups(node_groups, places, index);
    rewrite_node_groups_at(node_groups, pairs, places);
    index_groups(node_groups, places, index);
  }
  // Where the next pass starts.
  for (const auto& [text, state] : before)
    if (!(far_end_state(node_groups, index, text) == state)) {
      const GroupPlaces& near = groups_holding(index, opposite_terminal(text));
      changed.insert(changed.end(), near.begin(), near.end());
    }
  for (const int g : std::vector<int>(changed))
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals)
      if (!before.count(t)) {
        const GroupPlaces& near = groups_holding(index, opposite_terminal(t));
        changed.insert(changed.end(), near.begin(), near.end());
      }
  return static_cast<size_t>(*std::min_element(changed.begin(), changed.end()));
}

}  // namespace

// The groups are tried in order and, after a fold, again from the first group
// the fold can have changed: a group it rewrote, or one that holds a terminal
// whose far end's first group, or that group's size, the fold changed. The
// groups before it found no fold and still find none. Places stay put (a
// rewritten group may be left empty).
bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_dangling_items_at_node(node_groups, pseudo_table, pseudo_count, kept);
}

bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                   KeptTerminalIndex& kept) {
  int result = 0;
  PseudoComponent record = make_working_record();
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  FoldWork work;
  TextArray candidates;
  size_t from = 0;
  for (;;) {
    // One pass: the first group with two or more free-hanging items folds.
    candidates.clear();
    for (size_t at = from; at < node_groups.size(); ++at) {
      const NodeGroup& group = node_groups[at];
      if (group.terminals.size() <= 2) continue;
      candidates.clear();
      for (const std::string& t : group.terminals) {
        if (t.empty() || is_end_of_item(t, kPseudoSourceItem) || is_three_terminal_end(t)) continue;
        // A terminal the group holds twice (a rheostat whose two slider
        // terminals meet) is one item: taken twice, the fold would only rename
        // it and the rule would fold it again without end.
        if (text_array_contains(candidates, t)) continue;
        if (classify_terminal_end(node_groups, index, t) == TerminalEnd::kHangsFree) candidates.push_back(t);
      }
      if (candidates.size() >= 2) break;
      candidates.clear();
    }
    if (candidates.empty()) {
      keep_terminal_index(kept, node_groups, result);
      return result;
    }

    double widest = 0;
    double height_sum = 0;
    for (const std::string& c : candidates) {
      const std::string item = component_of_terminal(c);
      const double w = component_layout_width(item, pseudo_table);
      if (w - widest > 1e-7) widest = w;
      height_sum += component_layout_height(item, pseudo_table);
    }
    record.name = next_pseudo_name(pseudo_count);
    record.width = widest + 0.25;
    record.height = height_sum;
    record.members = candidates;
    record.type_symbol = kTypeAmpersand;
    pseudo_table.push_back(record);
    from = fold_one_by_one(node_groups, index, candidates, record.name + kEndUp, work);
    result = 1;
  }
}

TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal) {
  if (is_three_terminal_end(terminal)) return TerminalEnd::kThreeTerminal;
  const std::string far = opposite_terminal(terminal);
  // The first group holding the far end decides.
  for (const NodeGroup& g : node_groups) {
    if (!text_array_contains(g.terminals, far)) continue;
    return g.terminals.size() >= 2 ? TerminalEnd::kJoined : TerminalEnd::kHangsFree;
  }
  return TerminalEnd::kHangsFree;
}
