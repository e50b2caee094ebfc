#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// Up to this many candidates fold one after the other.
constexpr size_t kFewCandidates = 8;

// The terminals of the group that hang free, each once, in order. A
// terminal the group holds twice (a rheostat whose two slider terminals meet)
// is one item: taken twice, the fold would only rename it and the rule would
// fold it again without end. Past a few candidates, those taken are looked up
// (in the list, given room for them all).
void take_candidates(const NodeGroupList& node_groups, const TerminalIndex& index, const TextArray& terminals,
                     TextArray& candidates) {
  auto passed_over = [](const std::string& t) {
    return t.empty() || is_end_of_item(t, kPseudoSourceItem) || is_three_terminal_end(t);
  };
  auto hangs_free = [&](const std::string& t) {
    return classify_terminal_end(node_groups, index, t) == TerminalEnd::kHangsFree;
  };
  auto term = terminals.begin();
  for (; term != terminals.end(); ++term) {
    if (passed_over(*term) || text_array_contains(candidates, *term) || !hangs_free(*term)) continue;
    candidates.push_back(*term);
    if (candidates.size() > kFewCandidates) break;
  }
  if (term == terminals.end()) return;
  candidates.reserve(candidates.size() + static_cast<size_t>(terminals.end() - term));
  std::unordered_set<std::string_view> taken(candidates.begin(), candidates.end());
  for (++term; term != terminals.end(); ++term) {
    if (passed_over(*term) || taken.count(*term) || !hangs_free(*term)) continue;
    candidates.push_back(*term);
    taken.insert(candidates.back());
  }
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
    for (const int g : places) note_texts_read(index, node_groups[static_cast<size_t>(g)].terminals.size());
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
  note_texts_read(index, changed.size());
  for (const int g : std::vector<int>(changed)) {
    note_texts_read(index, node_groups[static_cast<size_t>(g)].terminals.size());
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals)
      if (!before.count(t)) {
        const GroupPlaces& near = groups_holding(index, opposite_terminal(t));
        changed.insert(changed.end(), near.begin(), near.end());
      }
  }
  return static_cast<size_t>(*std::min_element(changed.begin(), changed.end()));
}

// The same fold made at once, for many candidates: each group it rewrites
// is read once, where one after the other each candidate's rewrite read the
// node of them all. The fold one by one notes the texts of each group as it
// first comes to them, each with its first group and that group's size then.
// Each candidate's rewrite renames only its own two texts and writes
// record_up where the first candidate's terminal stood: a text stands where
// it stood until its own turn, so each candidate reads the groups it read
// then, and a text first met at a candidate's turn has a first group no
// earlier turn read (it would have met the text there), of the size it had;
// record_up alone, met at a later turn, is noted with its group's size after
// the turns before. That holds when no text is one candidate's and another's,
// or record_up, and no group holds record_up yet (a part named like the
// record); else false, and nothing changed.
bool fold_at_once(NodeGroupList& node_groups, TerminalIndex& index, const TextArray& candidates,
                  const std::string& record_up, FoldWork& work, size_t& from) {
  const size_t count = candidates.size();
  // Each text the fold renames: 2k for candidate k's terminal, 2k + 1 for its far end.
  std::unordered_map<std::string_view, size_t> renamed;
  std::vector<std::string> far_ends(count);
  for (size_t k = 0; k < count; ++k) {
    far_ends[k] = opposite_terminal(candidates[k]);
    if (!renamed.emplace(candidates[k], 2 * k).second) return false;
  }
  for (size_t k = 0; k < count; ++k)
    if (!renamed.emplace(far_ends[k], 2 * k + 1).second) return false;
  if (renamed.count(record_up) || !groups_holding(index, record_up).empty()) return false;

  // The texts of each group as the fold one by one first comes to it, in
  // turn, and the turn at which it meets record_up.
  std::unordered_map<std::string, FarEndState>& before = work.before;
  before.clear();
  const GroupPlaces& first_holding = groups_holding(index, candidates[0]);
  const std::vector<int> holding_up(first_holding.begin(), first_holding.end());  // where record_up will stand
  std::vector<int>& places = work.places;
  std::vector<int> rewritten;
  std::unordered_set<int> read;
  size_t up_met = 0;
  for (size_t k = 0; k < count; ++k) {
    const GroupPlaces& near = groups_holding(index, candidates[k]);
    places.assign(near.begin(), near.end());
    const GroupPlaces& far = groups_holding(index, far_ends[k]);
    places.insert(places.end(), far.begin(), far.end());
    for (const int g : places) {
      if (k > 0 && up_met == 0 && std::binary_search(holding_up.begin(), holding_up.end(), g)) up_met = k;
      if (!read.insert(g).second) continue;
      rewritten.push_back(g);
      note_texts_read(index, node_groups[static_cast<size_t>(g)].terminals.size());
      for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals)
        if (!before.count(t)) before.emplace(t, far_end_state(node_groups, index, t));
    }
  }
  if (up_met > 0) {
    // Its first group, less the terminals the turns before took out of it.
    const TextArray& terminals = node_groups[static_cast<size_t>(holding_up.front())].terminals;
    size_t size = terminals.size();
    for (const std::string& t : terminals) {
      const auto found = renamed.find(t);
      if (found != renamed.end() && found->second != 0 && found->second / 2 < up_met) --size;
    }
    before.emplace(record_up, FarEndState{holding_up.front(), size >= 2});
  }
  std::sort(rewritten.begin(), rewritten.end());

  // The rewrite of every group at once.
  unindex_groups(node_groups, rewritten, index);
  const std::string gone;
  for (const int g : rewritten)
    rewrite_terminals(node_groups[static_cast<size_t>(g)].terminals, [&](const std::string& t) -> const std::string* {
      const auto found = renamed.find(t);
      if (found == renamed.end()) return nullptr;
      return found->second == 0 ? &record_up : &gone;
    });
  index_groups(node_groups, rewritten, index);

  // Where the next pass starts, as the fold one by one finds it.
  std::vector<int>& changed = work.changed;
  changed.assign(rewritten.begin(), rewritten.end());
  for (const auto& [text, state] : before)
    if (!(far_end_state(node_groups, index, text) == state)) {
      const GroupPlaces& near = groups_holding(index, opposite_terminal(text));
      changed.insert(changed.end(), near.begin(), near.end());
    }
  note_texts_read(index, changed.size());
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  for (const int g : std::vector<int>(changed)) {
    note_texts_read(index, node_groups[static_cast<size_t>(g)].terminals.size());
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals)
      if (!before.count(t)) {
        const GroupPlaces& near = groups_holding(index, opposite_terminal(t));
        changed.insert(changed.end(), near.begin(), near.end());
      }
  }
  from = static_cast<size_t>(*std::min_element(changed.begin(), changed.end()));
  return true;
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
      note_texts_read(index, group.terminals.size());
      take_candidates(node_groups, index, group.terminals, candidates);
      if (candidates.size() >= 2) break;
      candidates.clear();
    }
    if (candidates.empty() || past_step_limit(index)) {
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
    const std::string record_up = record.name + kEndUp;
    if (candidates.size() <= kFewCandidates || !fold_at_once(node_groups, index, candidates, record_up, work, from))
      from = fold_one_by_one(node_groups, index, candidates, record_up, work);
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
