/*
 * Gives the reduction rules their common helpers and keeps the queue that decides which item a
 * rule tries next. In that queue take sets the items up, next hands out the lowest waiting place,
 * and tried records what a try that folded nothing had read. After a merge, changed uses those
 * records to put back the items whose reads the merge touched, so the others are not tried again.
 * The lookups that take an index fill the same TryReads that tried stores, so a group or text they
 * failed to note would leave an item unwoken after a change.
 */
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
  // Counting comes first, so a count of 1, the source alone, yields 拟组件2.
  ++pseudo_count;
  return kPseudoComponentPrefix + std::to_string(pseudo_count);
}

double width_of(const std::string& terminal, const PseudoTable& table) {
  return component_layout_width(component_of_terminal(terminal), table);
}
double height_of(const std::string& terminal, const PseudoTable& table) {
  return component_layout_height(component_of_terminal(terminal), table);
}

void collect_items_reading(const NodeGroupList& node_groups, const TerminalIndex& index, TextArray& items) {
  // Noted here because collect_three_terminal_items is not given the index and so cannot count its
  // own reading.
  for (const NodeGroup& g : node_groups) note_texts_read(index, g.terminals.size());
  items.clear();
  collect_three_terminal_items(node_groups, items);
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
  large_.clear();
}

bool ItemsToTry::next(size_t& place) {
  for (; !first_.empty(); first_.pop()) {
    place = first_.top();
    // A removed item stays in the heap with an empty text and is dropped here. The flag goes down
    // before the place is returned, so that a change after the try can queue it again.
    if (waiting_[place] && !items_[place].empty()) {
      first_.pop();
      waiting_[place] = 0;
      return true;
    }
  }
  return false;
}

void ItemsToTry::tried(size_t place, const TryReads& read, const NodeGroupList& node_groups) {
  std::vector<int>& once = read_once_;
  once.assign(read.groups.begin(), read.groups.end());
  std::sort(once.begin(), once.end());
  once.erase(std::unique(once.begin(), once.end()), once.end());
  for (const int g : once) {
    if (node_groups[static_cast<size_t>(g)].terminals.size() <= kLargeNodeGroup) {
      // Each note links to the one before it for the same group. If places 0, 1 and 2 read group 0
      // in turn and no other small group, the notes are (0, -1), (1, 0), (2, 1) and last_note_[0]
      // ends at 2.
      notes_.emplace_back(place, last_note_[static_cast<size_t>(g)]);
      last_note_[static_cast<size_t>(g)] = static_cast<int>(notes_.size() - 1);
      continue;
    }
    LargeReaders& readers = large_[g];
    readers.all.push_back(place);
    // No group holds an empty text (a rewrite takes a terminal out rather
    // than write one), so the groups of one never change.
    for (const std::string& text : read.texts)
      if (!text.empty()) readers.by_text[text].push_back(place);
  }
}

void ItemsToTry::try_again(size_t place) {
  // The flag keeps a place from entering the heap twice, however many notes lead to it.
  if (waiting_[place]) return;
  waiting_[place] = 1;
  first_.push(place);
}

void ItemsToTry::again() {
  for (size_t place = 0; place < items_.size(); ++place)
    if (!items_[place].empty()) try_again(place);
}

void ItemsToTry::texts_changed(const TerminalPairs& pairs,
                               std::unordered_map<std::string, std::vector<size_t>>& by_text) {
  for (const TerminalPair& pair : pairs)
    for (const std::string* text : {&pair.old_text, &pair.new_text}) {
      if (text->empty()) continue;
      const auto found = by_text.find(*text);
      if (found == by_text.end()) continue;
      for (const size_t place : found->second) try_again(place);
      // Woken readers file their texts afresh when they are tried, so the old list can go.
      by_text.erase(found);
    }
}

void ItemsToTry::changed(int group, const TerminalPairs& pairs, const TerminalPairs* more,
                         const NodeGroupList& node_groups) {
  // This chain is walked even if the group has since grown large, because its readers saw the
  // group while it was small. Being a reference, last cuts the chain for good when set to -1; the
  // old notes merely stay unused.
  int& last = last_note_[static_cast<size_t>(group)];
  for (int note = last; note >= 0; note = notes_[static_cast<size_t>(note)].second)
    try_again(notes_[static_cast<size_t>(note)].first);
  last = -1;
  const auto found = large_.find(group);
  if (found == large_.end()) return;
  LargeReaders& readers = found->second;
  // Small again, the group may be read whole: every reader tries again.
  if (node_groups[static_cast<size_t>(group)].terminals.size() <= kLargeNodeGroup) {
    for (const size_t place : readers.all) try_again(place);
    large_.erase(found);
    return;
  }
  texts_changed(pairs, readers.by_text);
  if (more) texts_changed(*more, readers.by_text);
}

std::string hanging_terminal_at(const NodeGroupList& node_groups, const std::string& end) {
  std::string found;
  for (const NodeGroup& group : node_groups) {
    // A group holding end twice also has size 2, but both texts are skipped and it yields nothing.
    if (group.terminals.size() != 2 || !text_array_contains(group.terminals, end)) continue;
    for (const std::string& t : group.terminals) {
      if (t == end) continue;
      if (is_end_of_item(t, kPseudoSourceItem)) break;
      if (classify_terminal_end(node_groups, t) == TerminalEnd::kHangsFree) {
        found = t;
        break;
      }
    }
  }
  return found;
}

std::string hanging_terminal_at(const NodeGroupList& node_groups, const TerminalIndex& index, const std::string& end,
                                TryReads* read) {
  std::string found;
  if (read) read->texts.push_back(end);
  for (const int g : groups_holding(index, end)) {
    // Noted before the size test, since a change of size alone can make this group count.
    if (read) read->groups.push_back(g);
    const NodeGroup& group = node_groups[static_cast<size_t>(g)];
    if (group.terminals.size() != 2) continue;
    for (const std::string& t : group.terminals) {
      if (t == end) continue;
      if (is_end_of_item(t, kPseudoSourceItem)) break;
      if (classify_terminal_end(node_groups, index, t, read) == TerminalEnd::kHangsFree) {
        found = t;
        break;
      }
    }
  }
  return found;
}

TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const TerminalIndex& index,
                                  const std::string& terminal, TryReads* read) {
  if (is_three_terminal_end(terminal)) return TerminalEnd::kThreeTerminal;
  // The first group holding the far end decides.
  const std::string far = opposite_terminal(terminal);
  const GroupPlaces& places = groups_holding(index, far);
  // Noted even when no group holds far, since that absence is what makes the end hang free.
  if (read) read->texts.push_back(far);
  if (places.empty()) return TerminalEnd::kHangsFree;
  if (read) read->groups.push_back(places.front());
  return node_groups[static_cast<size_t>(places.front())].terminals.size() >= 2 ? TerminalEnd::kJoined
                                                                                : TerminalEnd::kHangsFree;
}
