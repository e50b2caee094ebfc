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

bool terminals_meet(const NodeGroupList& node_groups, const std::string& x, const std::string& y) {
  for (const NodeGroup& group : node_groups)
    if (text_array_contains(group.terminals, x) && text_array_contains(group.terminals, y)) return true;
  return false;
}

void ItemQueue::take(const TextArray& list) {
  items = list;
  number_at.clear();
  std::fill(place_of.begin(), place_of.end(), kNowhere);
  waiting = {};
  for (size_t place = 0; place < items.size(); ++place) {
    const auto [found, fresh] = numbers.emplace(items[place], numbers.size());
    if (fresh) {
      place_of.push_back(kNowhere);
      to_try.push_back(1);
    }
    number_at.push_back(found->second);
    place_of[found->second] = place;
    if (to_try[found->second]) waiting.push(place);
  }
}

bool ItemQueue::next(size_t& place) {
  for (; !waiting.empty(); waiting.pop()) {
    place = waiting.top();
    if (!items[place].empty() && to_try[number_at[place]]) {
      waiting.pop();
      return true;
    }
  }
  return false;
}

void ItemQueue::put_back(size_t number) {
  to_try[number] = 1;
  if (place_of[number] != kNowhere) waiting.push(place_of[number]);
}

void ItemQueue::remove(size_t place) {
  place_of[number_at[place]] = kNowhere;
  items[place].clear();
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
