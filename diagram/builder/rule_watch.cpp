#include "diagram/builder/rule_watch.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "diagram/builder/rules/rule_support.h"
#include "diagram/core/type_symbols.h"

namespace {

constexpr size_t kNowhere = WorkingSet::kNowhere;

using Change = WorkingSet::Change;

// The changes the watch has not read yet.
struct Unread {
  const Change* from;
  const Change* to;
  const Change* begin() const { return from; }
  const Change* end() const { return to; }
};

Unread unread(const RuleWatch& watch, const WorkingSet& ws) {
  const std::vector<Change>& all = ws.changes();
  return {all.data() + watch.seen, all.data() + all.size()};
}

// An item's two ends share a group: the group took one of them, and it is not
// the pseudo source (which the rule leaves alone). Calls found with each
// such item's id until it returns true.
template <class Found>
void shorted_by_changes(WorkingSet& ws, const Unread& changes, Found&& found) {
  const int source = ws.id(kPseudoSourceItem);
  for (const Change& c : changes) {
    if (!c.taken || !ws.live(c.group)) continue;
    const int far = ws.opposite(c.terminal);
    if (far == ws.terminals().no_terminal() || ws.item(c.terminal) == source) continue;
    if (ws.held_by(far, c.group) && ws.held_by(c.terminal, c.group) && found(ws.item(c.terminal))) return;
  }
}

bool self_loop_may_fold(WorkingSet& ws, const Unread& changes) {
  bool any = false;
  shorted_by_changes(ws, changes, [&](int) { return any = true; });
  return any;
}

// A terminal the rule of items hanging at a node counts: an end of a
// two-terminal item, not the pseudo source's, whose far end's first group
// holds fewer than two terminals (or no group holds it).
bool counted_hanging(WorkingSet& ws, int t, int source) {
  if (ws.empty(t) || ws.three_end(t) || ws.item(t) == source) return false;
  const size_t first = ws.first_holder(ws.opposite(t));
  return first == kNowhere || ws.terms(first).size() < 2;
}

// Whether group g (of more than two terminals) holds two different terminals
// that hang free: where the rule folds.
bool two_hang_at(WorkingSet& ws, size_t g, int source) {
  int one = -1;
  for (const int t : ws.terms(g)) {
    if (t == one || !counted_hanging(ws, t, source)) continue;
    if (one >= 0) return true;
    one = t;
  }
  return false;
}

// The rule folds at a group of more than two terminals where two different
// terminals hang free. Where it found none, a group can come to have two
// only by taking a terminal that hangs, by a terminal's far end changing
// where it stands first or how many it stands with, or by growing past two
// terminals with terminals that hung before.
bool hanging_at_node_may_fold(WorkingSet& ws, const Unread& changes) {
  const int source = ws.id(kPseudoSourceItem);
  // By group: the terminals taken less those let go.
  std::vector<std::pair<size_t, long long>> grown;
  std::vector<std::pair<size_t, int>> suspects;
  auto far_ends_of = [&](int t) {
    const int far = ws.opposite(t);
    ws.for_each_holder(far, [&](size_t g) { suspects.emplace_back(g, far); });
  };
  for (const Change& c : changes) {
    grown.emplace_back(c.group, c.taken ? 1 : -1);
    if (c.taken) suspects.emplace_back(c.group, c.terminal);
    far_ends_of(c.terminal);
  }
  std::sort(grown.begin(), grown.end());
  for (size_t k = 0; k < grown.size();) {
    const size_t g = grown[k].first;
    long long by = 0;
    for (; k < grown.size() && grown[k].first == g; ++k) by += grown[k].second;
    if (!ws.live(g)) continue;
    const size_t now = ws.terms(g).size();
    // Fewer than two now: the terminals whose far end stands here may hang.
    if (now < 2)
      for (const int t : ws.terms(g)) far_ends_of(t);
    // Past two terminals since: those that hung before count now.
    if (now > 2 && static_cast<long long>(now) - by <= 2 && two_hang_at(ws, g, source)) return true;
  }
  for (const auto& [g, t] : suspects) {
    if (!ws.live(g) || ws.terms(g).size() <= 2 || !ws.held_by(t, g)) continue;
    if (counted_hanging(ws, t, source) && two_hang_at(ws, g, source)) return true;
  }
  return false;
}

size_t first_live_group(const WorkingSet& ws) {
  size_t g = 0;
  while (g < ws.group_slots() && !ws.live(g)) ++g;
  return g;
}

template <class T>
void sort_once_each(std::vector<T>& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

bool may_grow(const PseudoComponent& r) { return r.type_symbol == kTypeExclamation || r.type_symbol == kTypeDollar; }

// The ∧ and ∨ ends of the records the growing rule grows, "!" and "$".
std::vector<int> ends_of_records_to_grow(WorkingSet& ws, const PseudoTable& table) {
  std::vector<int> ends;
  for (const PseudoComponent& r : table)
    if (may_grow(r)) {
      const int item = ws.id(r.name);
      ends.push_back(ws.terminals().up_of(item));
      ends.push_back(ws.terminals().down_of(item));
    }
  return ends;
}

// Whether a change can reach what the zone's rule reads: a text it reads, a
// group of its zone read whole before or after the changes, or another first
// group.
bool zone_changed(WorkingSet& ws, const RuleZone& zone, const Unread& changes) {
  if (first_live_group(ws) != zone.first_group) return true;
  std::vector<std::pair<size_t, long long>> grown;  // zone groups: terminals taken less those let go
  for (const Change& c : changes) {
    if (std::binary_search(zone.texts.begin(), zone.texts.end(), c.terminal)) return true;
    if (std::binary_search(zone.groups.begin(), zone.groups.end(), c.group))
      grown.emplace_back(c.group, c.taken ? 1 : -1);
  }
  std::sort(grown.begin(), grown.end());
  for (size_t k = 0; k < grown.size();) {
    const size_t g = grown[k].first;
    long long by = 0;
    for (; k < grown.size() && grown[k].first == g; ++k) by += grown[k].second;
    const long long now = static_cast<long long>(ws.terms(g).size());
    if (now <= static_cast<long long>(kReadWhole) || now - by <= static_cast<long long>(kReadWhole)) return true;
  }
  return false;
}

}  // namespace

void read_rule_zone(WorkingSet& ws, const int* ends, size_t count, RuleZone& zone, bool whole) {
  zone.groups.clear();
  zone.held.clear();
  zone.texts.clear();
  zone.first_group = first_live_group(ws);
  std::vector<size_t> near, forks;
  // A text read with the groups that hold it; those of three are forks.
  auto read = [&](int t, std::vector<size_t>* holders) {
    zone.held.push_back(t);
    zone.texts.push_back(t);
    ws.for_each_holder(t, [&](size_t g) {
      if (whole) zone.groups.push_back(g);
      if (holders) holders->push_back(g);
      if (ws.terms(g).size() == 3) forks.push_back(g);
    });
  };
  for (size_t k = 0; k < count; ++k) {
    read(ends[k], &near);
    zone.texts.push_back(ws.opposite(ends[k]));
  }
  sort_once_each(near);
  for (const size_t g : near) {
    if (ws.terms(g).size() != 2) continue;
    for (const int neighbour : ws.terms(g)) {
      read(neighbour, nullptr);
      read(ws.opposite(neighbour), nullptr);
    }
  }
  // A fork reads where the far ends of its terminals stand.
  sort_once_each(forks);
  for (const size_t g : forks)
    for (const int t : ws.terms(g)) zone.texts.push_back(ws.opposite(t));
  if (!whole) return;
  sort_once_each(zone.groups);
  sort_once_each(zone.held);
  sort_once_each(zone.texts);
}

bool rule_may_fold(RuleWatch& watch, WorkingSet& ws) {
  if (!watch.settled || watch.generation != ws.generation()) return true;
  const Unread changes = unread(watch, ws);
  watch.seen = ws.changes().size();
  switch (watch.rule) {
    case WatchedRule::kSelfLoop: return self_loop_may_fold(ws, changes);
    case WatchedRule::kHangingAtNode: return hanging_at_node_may_fold(ws, changes);
    // The rules of the working set never make a "!" or "$" record, and the
    // fold tells the watch of those the rules of the list made
    // (note_new_records): the records to grow are those the zone was made for.
    case WatchedRule::kGrowingRecords: return zone_changed(ws, *watch.zone, changes);
  }
  return true;
}

void self_loop_ran(RuleWatch& watch, WorkingSet& ws, size_t changes_before) {
  watch.settled = true;
  watch.generation = ws.generation();
  watch.seen = std::min(changes_before, ws.changes().size());
}

bool self_loop_candidates(RuleWatch& watch, WorkingSet& ws, TextArray& items) {
  items.clear();
  if (!watch.settled || watch.generation != ws.generation()) return false;
  const Unread changes = unread(watch, ws);
  watch.seen = ws.changes().size();
  std::vector<int> ids;
  shorted_by_changes(ws, changes, [&](int item) {
    ids.push_back(item);
    return false;
  });
  sort_once_each(ids);
  for (const int item : ids) items.push_back(ws.text(item));
  return true;
}

void rule_found_nothing(RuleWatch& watch, WorkingSet& ws, const PseudoTable& pseudo_table) {
  watch.settled = true;
  watch.generation = ws.generation();
  watch.seen = ws.changes().size();
  watch.records = pseudo_table.size();
  if (watch.rule != WatchedRule::kGrowingRecords) return;
  const std::vector<int> ends = ends_of_records_to_grow(ws, pseudo_table);
  auto zone = std::make_shared<RuleZone>();
  read_rule_zone(ws, ends.data(), ends.size(), *zone);
  watch.zone = std::move(zone);
}

void note_new_records(RuleWatch& watch, const PseudoTable& pseudo_table) {
  if (!watch.settled || watch.rule != WatchedRule::kGrowingRecords) return;
  for (size_t k = watch.records; k < pseudo_table.size() && watch.settled; ++k)
    if (may_grow(pseudo_table[k])) watch.settled = false;
  watch.records = pseudo_table.size();
}

void forget_seen_changes(std::vector<RuleWatch*>& watches, const BridgeWatch& bridge, const DanglingWatch& dangling,
                         WorkingSet& ws) {
  size_t read_by_all = ws.changes().size();
  for (const RuleWatch* w : watches)
    if (w->settled && w->generation == ws.generation()) read_by_all = std::min(read_by_all, w->seen);
  if (bridge.started && bridge.generation == ws.generation())
    read_by_all = std::min(read_by_all, ws.change_index(bridge.read));
  if (dangling.started && dangling.generation == ws.generation())
    read_by_all = std::min(read_by_all, ws.change_index(dangling.read));
  if (read_by_all == 0) return;
  ws.forget_changes(read_by_all);
  for (RuleWatch* w : watches) w->seen = w->seen >= read_by_all ? w->seen - read_by_all : 0;
}
