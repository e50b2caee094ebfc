#include "diagram/builder/rules/rule_support.h"

#include <algorithm>

#include "diagram/builder/rules.h"

PseudoComponent make_working_record() {
  PseudoComponent record;
  record.members = {""};
  record.sides = {""};
  return record;
}

std::string next_pseudo_name(int& pseudo_count) {
  ++pseudo_count;
  return kPseudoComponentPrefix + std::to_string(pseudo_count);
}

namespace {

// Five pairs a call, as replace_terminals_in_node_group takes them; a group
// that holds none of a call's old texts (the first compared even when empty)
// is left as it is, as the call would leave it.
void rewrite_group(NodeGroup& group, const TerminalPairs& pairs) {
  for (size_t at = 0; at < pairs.size(); at += 5) {
    const size_t count = std::min<size_t>(5, pairs.size() - at);
    bool touched = false;
    for (const std::string& t : group.terminals) {
      for (size_t k = 0; k < count && !touched; ++k)
        touched = (k == 0 || !pairs[at + k].old_text.empty()) && t == pairs[at + k].old_text;
      if (touched) break;
    }
    if (!touched) continue;
    std::string texts[10];
    for (size_t k = 0; k < count; ++k) {
      texts[2 * k] = pairs[at + k].old_text;
      texts[2 * k + 1] = pairs[at + k].new_text;
    }
    replace_terminals_in_node_group(group, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
                                    texts[7], texts[8], texts[9]);
  }
}

}  // namespace

void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs) {
  for (NodeGroup& group : node_groups) rewrite_group(group, pairs);
}

void rewrite_node_groups_at(NodeGroupList& node_groups, const TerminalPairs& pairs, const std::vector<int>& places) {
  for (const int g : places) rewrite_group(node_groups[static_cast<size_t>(g)], pairs);
}

void rewrite_indexed_groups(NodeGroupList& node_groups, const TerminalPairs& pairs, const TerminalPairs* more,
                            TerminalIndex& index, std::vector<int>& places) {
  places.clear();
  for (const TerminalPairs* rewrite : {&pairs, more}) {
    if (rewrite == nullptr) continue;
    for (const TerminalPair& pair : *rewrite) {
      const GroupPlaces& holding = groups_holding(index, pair.old_text);
      places.insert(places.end(), holding.begin(), holding.end());
    }
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  unindex_groups(node_groups, places, index);
  rewrite_node_groups_at(node_groups, pairs, places);
  if (more != nullptr) rewrite_node_groups_at(node_groups, *more, places);
  index_groups(node_groups, places, index);
}

double width_of(const std::string& terminal, const PseudoTable& table) {
  return component_layout_width(component_of_terminal(terminal), table);
}
double height_of(const std::string& terminal, const PseudoTable& table) {
  return component_layout_height(component_of_terminal(terminal), table);
}

bool terminals_meet(const NodeGroupList& node_groups, const std::string& x, const std::string& y) {
  for (const NodeGroup& group : node_groups)
    if (text_array_contains(group.terminals, x) && text_array_contains(group.terminals, y)) return true;
  return false;
}

void ItemsToTry::take(const TextArray& items, size_t groups) {
  items_ = items;
  waiting_.assign(items_.size(), 1);
  first_ = {};
  for (size_t place = 0; place < items_.size(); ++place) first_.push(place);
  last_note_.assign(groups, -1);
  notes_.clear();
}

bool ItemsToTry::next(size_t& place) {
  for (; !first_.empty(); first_.pop()) {
    place = first_.top();
    if (waiting_[place] && !items_[place].empty()) {
      first_.pop();
      waiting_[place] = 0;
      return true;
    }
  }
  return false;
}

void ItemsToTry::tried(size_t place, const std::vector<int>& read) {
  for (const int g : read) {
    notes_.emplace_back(place, last_note_[static_cast<size_t>(g)]);
    last_note_[static_cast<size_t>(g)] = static_cast<int>(notes_.size() - 1);
  }
}

void ItemsToTry::again() {
  for (size_t place = 0; place < items_.size(); ++place) {
    if (waiting_[place] || items_[place].empty()) continue;
    waiting_[place] = 1;
    first_.push(place);
  }
}

void ItemsToTry::changed(int group) {
  int& last = last_note_[static_cast<size_t>(group)];
  for (int note = last; note >= 0; note = notes_[static_cast<size_t>(note)].second) {
    const size_t place = notes_[static_cast<size_t>(note)].first;
    if (waiting_[place]) continue;
    waiting_[place] = 1;
    first_.push(place);
  }
  last = -1;
}

std::string hanging_terminal_at(const NodeGroupList& node_groups, const std::string& end) {
  std::string found;
  for (const NodeGroup& group : node_groups) {
    if (group.terminals.size() != 2 || !text_array_contains(group.terminals, end)) continue;
    for (const std::string& t : group.terminals) {
      if (t == end) continue;
      if (component_of_terminal(t) == kPseudoSourceItem) break;
      if (classify_terminal_end(node_groups, t) == TerminalEnd::kHangsFree) {
        found = t;
        break;
      }
    }
  }
  return found;
}

std::string hanging_terminal_at(const NodeGroupList& node_groups, const TerminalIndex& index, const std::string& end,
                                std::vector<int>* read) {
  std::string found;
  for (const int g : groups_holding(index, end)) {
    if (read) read->push_back(g);
    const NodeGroup& group = node_groups[static_cast<size_t>(g)];
    if (group.terminals.size() != 2) continue;
    for (const std::string& t : group.terminals) {
      if (t == end) continue;
      if (component_of_terminal(t) == kPseudoSourceItem) break;
      if (classify_terminal_end(node_groups, index, t, read) == TerminalEnd::kHangsFree) {
        found = t;
        break;
      }
    }
  }
  return found;
}

TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const TerminalIndex& index,
                                  const std::string& terminal, std::vector<int>* read) {
  if (is_three_terminal_end(terminal)) return TerminalEnd::kThreeTerminal;
  // The first group holding the far end decides.
  const GroupPlaces& places = groups_holding(index, opposite_terminal(terminal));
  if (places.empty()) return TerminalEnd::kHangsFree;
  if (read) read->push_back(places.front());
  return node_groups[static_cast<size_t>(places.front())].terminals.size() >= 2 ? TerminalEnd::kJoined
                                                                                : TerminalEnd::kHangsFree;
}
