// Parallel rule: items side by side between two node groups become "|".
#include <algorithm>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

namespace {
constexpr size_t kNone = static_cast<size_t>(-1);

// The search of one pass. Group i's foldable terminals are taken in order,
// each text once (a terminal standing twice in a group, in a damaged file,
// is still one item); where a terminal's opposite stands in a later group
// of more than two terminals, the two match. A terminal counts once per
// later group however often its opposite stands there. A text without an
// ∧/∨ end matches nothing.
class PairSearch {
 public:
  explicit PairSearch(WorkingSet& ws) : ws_(ws), s_(ws.scratch) {}

  // The first later group j with at least two matches for group i, or kNone.
  // The matches in j are listed in the order of group i's terminals (the
  // whole search lists those in other groups too). Tells the working set
  // what it found.
  size_t partner(size_t i) {
    begin();
    s_.matches.clear();
    s_.paired.clear();
    const std::vector<int>* added = ws_.pairs_added(i);
    if (added) {
      const size_t best = partner_among_changes(i, *added);
      if (best == kNone) ws_.pairs_checked(i);
      return best;
    }
    const size_t best = partner_by_search(i);
    if (best == kNone) ws_.pairs_checked(i);
    else ws_.pair_found(i, s_.paired);
    return best;
  }

  // Every group's matches with group i; the others with two or more are
  // noted besides the first.
  size_t partner_by_search(size_t i) {
    size_t best = kNone;
    ws_.count_pair_reads(ws_.terms(i).size());
    for (int t : ws_.terms(i)) {
      const int o = opposite_to_match(t);
      if (o < 0) continue;
      ws_.for_each_holder(o, [&](size_t j) {
        if (!takes(i, j)) return;
        s_.matches.push_back(Match{t, o, j});
        if (++s_.group_values[j] >= 2 && j < best) best = j;
      });
    }
    for (const Match& m : s_.matches)
      if (m.group != best && s_.group_values[m.group] >= 2) s_.paired.push_back(m.group);
    std::sort(s_.paired.begin(), s_.paired.end());
    s_.paired.erase(std::unique(s_.paired.begin(), s_.paired.end()), s_.paired.end());
    return best;
  }

  // The same answer when group i had no partner but its candidates, and the
  // opposites are one to one: a match appears only with a terminal new in i,
  // a terminal new in the other group, or the other group growing to three
  // terminals, and the working set noted each. A few candidates are all
  // read, and those that matched twice besides the partner noted; many are
  // read smallest first, up to the partner, and those after it wait, read or
  // not, for the next search.
  size_t partner_among_changes(size_t i, const std::vector<int>& added) {
    for (int t : added) {
      const int o = ws_.match_of(t);
      if (o >= 0)
        ws_.for_each_holder(o, [&](size_t j) {
          if (j > i) ws_.add_pair_candidate(i, j);
        });
    }
    std::vector<size_t>& candidates = ws_.pair_candidates(i);
    if (!ws_.pair_candidates_heaped(i) && candidates.size() <= WorkingSet::kFewPairCandidates) {
      size_t best = kNone;
      for (size_t j : candidates) {
        ws_.count_pair_reads(1);
        if (j <= i || !ws_.live(j) || ws_.terms(j).size() <= 2 || s_.group_marks[j] == scan_) continue;
        s_.group_marks[j] = scan_;
        if (count_matches(i, j) < 2) continue;
        if (j < best) std::swap(j, best);
        if (j != kNone) s_.paired.push_back(j);
      }
      if (best == kNone) return kNone;
      ws_.pair_found(i, s_.paired);
      list_matches(i, best);
      return best;
    }
    if (!ws_.pair_candidates_heaped(i)) ws_.heap_pair_candidates(i);
    size_t j = kNone;
    while (ws_.take_pair_candidate(i, j)) {
      ws_.count_pair_reads(1);
      if (j <= i || !ws_.live(j) || ws_.terms(j).size() <= 2 || s_.group_marks[j] == scan_) continue;
      s_.group_marks[j] = scan_;
      if (count_matches(i, j) < 2) continue;
      ws_.pair_found(i);
      list_matches(i, j);
      return j;
    }
    return kNone;
  }

  // The number of i's terminals (each text once) matched in group j.
  int count_matches(size_t i, size_t j) {
    const unsigned seen = ++s_.stamp;
    int count = 0;
    if (ws_.terms(j).size() < ws_.terms(i).size()) {
      for (int o : ws_.terms(j)) {
        if (s_.term_marks[static_cast<size_t>(o)] == seen) continue;
        s_.term_marks[static_cast<size_t>(o)] = seen;
        const int t = ws_.opposite(o);
        if (ws_.held_by(t, i) && ws_.match_of(t) == o) ++count;
      }
      return count;
    }
    for (int t : ws_.terms(i)) {
      if (s_.term_marks[static_cast<size_t>(t)] == seen) continue;
      s_.term_marks[static_cast<size_t>(t)] = seen;
      const int o = ws_.match_of(t);
      if (o >= 0 && ws_.held_by(o, j)) ++count;
    }
    return count;
  }

  // The matches of group i in group j, in the order of i's terminals.
  void list_matches(size_t i, size_t j) {
    // A group j larger than i (the return rail of a ladder) is not read
    // through: the opposites being one to one, i's terminals whose match j
    // holds are the same matches, met in i's order.
    if (ws_.terms(j).size() > ws_.terms(i).size()) {
      const unsigned listed = ++s_.stamp;
      for (int t : ws_.terms(i)) {
        if (s_.term_marks[static_cast<size_t>(t)] == listed) continue;
        const int o = ws_.match_of(t);
        if (o < 0 || !ws_.held_by(o, j)) continue;
        s_.term_marks[static_cast<size_t>(t)] = listed;
        s_.matches.push_back(Match{t, o, j});
      }
      return;
    }
    const unsigned wanted = ++s_.stamp;
    size_t left = 0;
    std::vector<int>& ts = s_.matched;
    ts.clear();
    for (int o : ws_.terms(j)) {
      const int t = ws_.opposite(o);
      // Held by i, so the scratch tables were sized for it.
      if (!ws_.held_by(t, i) || ws_.match_of(t) != o || s_.term_marks[static_cast<size_t>(t)] == wanted) continue;
      s_.term_marks[static_cast<size_t>(t)] = wanted;
      ts.push_back(t);
      ++left;
    }
    // In a large group, each standing once in i: their positions order them.
    size_t positions[8];
    if (ws_.terms(i).size() > 16 && ws_.find_once_each(i, ts.data(), static_cast<int>(ts.size()), positions)) {
      std::vector<std::pair<size_t, int>>& order = s_.order;
      order.clear();
      for (size_t k = 0; k < ts.size(); ++k) order.emplace_back(positions[k], ts[k]);
      for (size_t f = 1; f < order.size(); ++f)  // eight at most: in place
        for (size_t b = f; b > 0 && order[b] < order[b - 1]; --b) std::swap(order[b], order[b - 1]);
      for (const auto& [p, t] : order) s_.matches.push_back(Match{t, ws_.match_of(t), j});
      return;
    }
    const unsigned listed = ++s_.stamp;
    for (const int t : ws_.terms(i)) {
      if (left == 0) break;
      if (s_.term_marks[static_cast<size_t>(t)] != wanted) continue;
      s_.term_marks[static_cast<size_t>(t)] = listed;
      s_.matches.push_back(Match{t, ws_.match_of(t), j});
      --left;
    }
  }

  // The matches in group j of the last group searched.
  void matches(size_t j, std::vector<int>& ts, std::vector<int>& us) const {
    ts.clear();
    us.clear();
    for (const Match& m : s_.matches) {
      if (m.group != j) continue;
      ts.push_back(m.terminal);
      us.push_back(m.opposite);
    }
  }

 private:
  void begin() {
    ws_.size_scratch();
    scan_ = ++s_.stamp;
  }

  // The opposite a terminal of group i may be matched by, or -1: the
  // terminal must be a foldable two-terminal end seen first here.
  int opposite_to_match(int t) {
    const int o = ws_.match_of(t);
    if (o < 0) return -1;
    unsigned& seen = s_.term_marks[static_cast<size_t>(t)];
    if (seen == scan_) return -1;
    seen = scan_;
    term_ = ++s_.stamp;
    return o;
  }

  // Whether an occurrence of the current terminal's opposite in group j is
  // a new match for that terminal of group i. Per group: group_marks the
  // scan its count belongs to, group_values the count, group_marks2 the
  // terminal it last matched.
  bool takes(size_t i, size_t j) {
    if (j <= i || !ws_.live(j) || ws_.terms(j).size() <= 2) return false;
    if (s_.group_marks[j] != scan_) {
      s_.group_marks[j] = scan_;
      s_.group_values[j] = 0;
    }
    if (s_.group_marks2[j] == term_) return false;
    s_.group_marks2[j] = term_;
    return true;
  }

  using Match = WorkingSet::Scratch::Match;
  WorkingSet& ws_;
  WorkingSet::Scratch& s_;
  unsigned scan_ = 0;
  unsigned term_ = 0;
};
}  // namespace

int fold_parallel(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  const int mode = ws.mode();
  int result = 0;
  PairSearch search(ws);
  std::vector<int>& ts = ws.scratch.terms;
  std::vector<int>& us = ws.scratch.others;
  // A fold only renames and deletes terminals of its two groups, so no group
  // before the first of them gains a partner: the next search may start there.
  size_t start = 0;
  for (;;) {
    size_t found_i = kNone, found_j = kNone;
    for (size_t i = ws.next_may_pair(start); i < ws.group_slots() && found_i == kNone; i = ws.next_may_pair(i + 1)) {
      // A group found without a partner keeps none until it or a group
      // holding an opposite of one of its terminals changes. A group of two
      // terminals is not searched; its flag is set again when it grows.
      if (!ws.live(i)) {
        ws.forget_flags(i);
        continue;
      }
      if (ws.terms(i).size() <= 2) {
        ws.pair_not_searched(i);
        continue;
      }
      const size_t j = search.partner(i);
      if (j == kNone) {
        ws.pairs_checked(i);
        continue;
      }
      found_i = i;
      found_j = j;
    }
    if (found_i == kNone) return result;
    search.matches(found_j, ts, us);

    ++pseudo_count;
    PseudoComponent record = ws.new_record();
    record.type_symbol = std::string(kTypeParallel);
    record.sides = {std::string()};
    int named = 0, up = 0, down = 0;
    ws.terminals().pseudo_name(pseudo_count, record.name, named, up, down);
    record.members.resize(ts.size());
    double width = 0, height = 0;
    for (size_t k = 0; k < ts.size(); ++k) {
      record.members[ts.size() - 1 - k] = ws.text(ts[k]);
      if (mode == 4) {
        const std::string& item = ws.text(ws.item(ts[k]));
        width = max_of_two_reals(component_layout_width(item, pseudo_table), width);
        height += component_layout_height(item, pseudo_table);
      }
    }
    // The first match is renamed and the others go, in one pass over each
    // group; only a new name equal to a later match's text (a damaged file)
    // needs the steps one by one.
    bool collides = false;
    for (size_t k = 1; k < ts.size(); ++k) collides = collides || ts[k] == up || us[k] == down;
    if (!collides) {
      std::vector<int>& news = ws.scratch.renames;
      news.assign(ts.size(), -1);
      news[0] = up;
      ws.rewrite(found_i, ts.data(), news.data(), static_cast<int>(ts.size()));
      news[0] = down;
      ws.rewrite(found_j, us.data(), news.data(), static_cast<int>(us.size()));
    } else {
      const int gone = -1;
      for (size_t k = 0; k < ts.size(); ++k) {
        ws.rewrite(found_i, &ts[k], k == 0 ? &up : &gone, 1);
        ws.rewrite(found_j, &us[k], k == 0 ? &down : &gone, 1);
      }
    }
    // Members run in the reverse order of the matches.
    std::reverse(ts.begin(), ts.end());
    if (mode == 1 || mode == 2)
      record.equivalent_resistance = combine_resistances(
          kTypeParallel, ts.size(), [&](size_t k) { return ws.resistance(components, pseudo_table, ws.item(ts[k])); });
    if (mode == 4) {
      record.width = width + 0.5;
      record.height = height;
    }
    pseudo_table.push_back(std::move(record));
    ws.record_added(pseudo_table, named, ts);
    start = found_i;
    result = 1;
  }
}

int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                          PseudoTable& pseudo_table, int& pseudo_count) {
  KeptWorkingSets kept;
  return reduce_parallel_group(node_groups, mode, include_multimeter, components, pseudo_table, pseudo_count, kept);
}

int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                          PseudoTable& pseudo_table, int& pseudo_count, KeptWorkingSets& kept) {
  WorkingSet& ws = kept_working_set(kept, node_groups, mode, include_multimeter);
  const int result = fold_parallel(ws, components, pseudo_table, pseudo_count);
  if (result) ws.store(node_groups);
  return result;
}
