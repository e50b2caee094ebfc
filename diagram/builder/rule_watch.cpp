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

bool holds_three_terminal_end(const WorkingSet& ws) {
  for (size_t g = 0; g < ws.group_slots(); ++g)
    if (ws.live(g) && ws.group_has_three_end(g)) return true;
  return false;
}

// Records that the growing rule grows: "!" and "$".
bool holds_record_to_grow(const PseudoTable& table) {
  for (const PseudoComponent& r : table)
    if (r.type_symbol == kTypeExclamation || r.type_symbol == kTypeDollar) return true;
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
    // between two calls never make a three-terminal end or a "!" or "$"
    // record: where none stood, none stands.
    case WatchedRule::kThreeTerminalItems:
    case WatchedRule::kGrowingRecords: return !watch.idle;
  }
  return true;
}

void rule_found_nothing(RuleWatch& watch, WorkingSet& ws, const PseudoTable& pseudo_table) {
  watch.settled = true;
  watch.generation = ws.generation();
  watch.seen = ws.changes().size();
  if (watch.rule == WatchedRule::kThreeTerminalItems) watch.idle = !holds_three_terminal_end(ws);
  if (watch.rule == WatchedRule::kGrowingRecords) watch.idle = !holds_record_to_grow(pseudo_table);
}

void forget_seen_changes(std::vector<RuleWatch*>& watches, WorkingSet& ws) {
  size_t read_by_all = ws.changes().size();
  for (const RuleWatch* w : watches)
    if (w->settled && w->generation == ws.generation()) read_by_all = std::min(read_by_all, w->seen);
  if (read_by_all == 0) return;
  ws.forget_changes(read_by_all);
  for (RuleWatch* w : watches) w->seen = w->seen >= read_by_all ? w->seen - read_by_all : 0;
}
