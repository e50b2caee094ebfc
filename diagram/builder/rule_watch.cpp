#include "diagram/builder/rule_watch.h"

#include <algorithm>
#include <unordered_map>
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
// the pseudo source (which the rule leaves alone).
bool self_loop_may_fold(WorkingSet& ws, const Unread& changes) {
  const int source = ws.id(kPseudoSourceItem);
  for (const Change& c : changes) {
    if (!c.taken || !ws.live(c.group)) continue;
    const int far = ws.opposite(c.terminal);
    if (far == ws.terminals().no_terminal() || ws.item(c.terminal) == source) continue;
    if (ws.held_by(far, c.group) && ws.held_by(c.terminal, c.group)) return true;
  }
  return false;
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
  std::unordered_map<size_t, int> grown;  // by group: terminals taken less those let go
  std::vector<std::pair<size_t, int>> suspects;
  auto far_ends_of = [&](int t) {
    const int far = ws.opposite(t);
    ws.for_each_holder(far, [&](size_t g) { suspects.emplace_back(g, far); });
  };
  for (const Change& c : changes) {
    grown[c.group] += c.taken ? 1 : -1;
    if (c.taken) suspects.emplace_back(c.group, c.terminal);
    far_ends_of(c.terminal);
  }
  for (const auto& [g, by] : grown) {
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

// A group of this many terminals or fewer is read whole: a group of two
// gives a neighbour, of three a fork, and whether a far end stands with
// another terminal depends on the size of its group.
constexpr size_t kReadWhole = 3;

size_t first_live_group(const WorkingSet& ws) {
  size_t g = 0;
  while (g < ws.group_slots() && !ws.live(g)) ++g;
  return g;
}

// The zone of items or records with the given ends.
void add_zone_of(WorkingSet& ws, const std::vector<int>& ends, RuleZone& zone) {
  std::vector<size_t> near, forks;
  // A text read with the groups that hold it; those of three are forks.
  auto read = [&](int t, std::vector<size_t>* holders) {
    zone.texts.insert(t);
    ws.for_each_holder(t, [&](size_t g) {
      if (!zone.groups.insert(g).second) return;
      if (holders) holders->push_back(g);
      if (ws.terms(g).size() == 3) forks.push_back(g);
    });
  };
  for (const int end : ends) {
    read(end, &near);
    zone.texts.insert(ws.opposite(end));
  }
  for (const size_t g : near) {
    if (ws.terms(g).size() != 2) continue;
    for (const int neighbour : ws.terms(g)) {
      read(neighbour, nullptr);
      read(ws.opposite(neighbour), nullptr);
    }
  }
  // A fork reads where the far ends of its terminals stand.
  for (const size_t g : forks)
    for (const int t : ws.terms(g)) zone.texts.insert(ws.opposite(t));
}

// The zone of the three-terminal items the groups hold.
void zone_of_three_terminal_items(WorkingSet& ws, RuleZone& zone) {
  std::vector<int> ends;
  for (size_t g = 0; g < ws.group_slots(); ++g)
    if (ws.live(g))
      for (const int t : ws.terms(g))
        if (ws.three_end(t)) ends.push_back(t);
  add_zone_of(ws, ends, zone);
}

// The zone of the records the growing rule grows, "!" and "$", by their ∧ and
// ∨ ends.
void zone_of_records_to_grow(WorkingSet& ws, const PseudoTable& table, RuleZone& zone) {
  std::vector<int> ends;
  for (const PseudoComponent& r : table)
    if (r.type_symbol == kTypeExclamation || r.type_symbol == kTypeDollar) {
      const int item = ws.id(r.name);
      ends.push_back(ws.terminals().up_of(item));
      ends.push_back(ws.terminals().down_of(item));
    }
  add_zone_of(ws, ends, zone);
}

// Whether a change can reach what the zone's rule reads: a text it reads, a
// three-terminal end (an item it would read), a group of its zone read whole
// before or after the changes, or another first group.
bool zone_changed(WorkingSet& ws, const RuleZone& zone, const Unread& changes) {
  if (first_live_group(ws) != zone.first_group) return true;
  std::unordered_map<size_t, long long> grown;  // zone groups: terminals taken less those let go
  for (const Change& c : changes) {
    if (zone.texts.count(c.terminal) || ws.three_end(c.terminal)) return true;
    if (zone.groups.count(c.group)) grown[c.group] += c.taken ? 1 : -1;
  }
  for (const auto& [g, by] : grown) {
    const long long now = static_cast<long long>(ws.terms(g).size());
    if (now <= static_cast<long long>(kReadWhole) || now - by <= static_cast<long long>(kReadWhole)) return true;
  }
  return false;
}

}  // namespace

bool rule_may_fold(RuleWatch& watch, WorkingSet& ws) {
  if (!watch.settled || watch.generation != ws.generation()) return true;
  const Unread changes = unread(watch, ws);
  watch.seen = ws.changes().size();
  switch (watch.rule) {
    case WatchedRule::kSelfLoop: return self_loop_may_fold(ws, changes);
    case WatchedRule::kHangingAtNode: return hanging_at_node_may_fold(ws, changes);
    // The series, parallel and dangling rules that change the working set
    // between two calls never make a "!" or "$" record: the records to grow
    // are those the zone was made for.
    case WatchedRule::kThreeTerminalItems:
    case WatchedRule::kGrowingRecords: return zone_changed(ws, watch.zone, changes);
  }
  return true;
}

void rule_found_nothing(RuleWatch& watch, WorkingSet& ws, const PseudoTable& pseudo_table) {
  watch.settled = true;
  watch.generation = ws.generation();
  watch.seen = ws.changes().size();
  RuleZone& zone = watch.zone;
  zone.groups.clear();
  zone.texts.clear();
  zone.first_group = first_live_group(ws);
  if (watch.rule == WatchedRule::kThreeTerminalItems) zone_of_three_terminal_items(ws, zone);
  if (watch.rule == WatchedRule::kGrowingRecords) zone_of_records_to_grow(ws, pseudo_table, zone);
}

void forget_seen_changes(std::vector<RuleWatch*>& watches, WorkingSet& ws) {
  size_t read_by_all = ws.changes().size();
  for (const RuleWatch* w : watches)
    if (w->settled && w->generation == ws.generation()) read_by_all = std::min(read_by_all, w->seen);
  if (read_by_all == 0) return;
  ws.forget_changes(read_by_all);
  for (RuleWatch* w : watches) w->seen = w->seen >= read_by_all ? w->seen - read_by_all : 0;
}
