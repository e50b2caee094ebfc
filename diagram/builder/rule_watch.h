// Whether a diagram rule that found nothing when it last ran can find
// something now, read off what the groups took and let go since then (the
// working set's changes). The fold skips a rule that cannot, so that a pass
// costs what changed rather than the whole circuit: a ladder of N rungs
// folds in N passes, each changing a few groups.
//
// A watch answers for the groups of one generation of the working set: a
// load (after a rule that works on the node-group list changed it) starts
// another, and every rule then runs once more before its watch holds again.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/solver.h"
#include "solver/working_set.h"

enum class WatchedRule {
  kSelfLoop,            // reduce_self_loop_component
  kHangingAtNode,       // reduce_dangling_items_at_node
  kThreeTerminalItems,  // the rules that fold three-terminal items
  kGrowingRecords,      // reduce_dangling_item_groups
};

// What the rules of three-terminal items, or the rule that grows "!" and "$"
// records, read about the items (records) there were when the rule last found
// nothing: the groups that hold their ends, the terminals alone with an end in
// a group of two (the neighbours) and their far ends, the groups that hold
// those, and the far ends of the terminals of any such group of three (where
// a fork is read). A change elsewhere, of a text none of them reads, in a
// group of more than three terminals before and after, cannot make them fold.
struct RuleZone {
  std::vector<size_t> groups;  // ascending, each once
  std::vector<int> texts;      // ascending, each once
  size_t first_group = 0;      // the first group in order (the single-item rule reads it)
};

// The zones worked out last, with the groups they were worked out on (the
// generation and the changes noted by then): the watches that settle on the
// same groups share one.
struct ZoneKeeper {
  struct Kept {
    std::shared_ptr<const RuleZone> zone;
    uint64_t generation = 0;
    size_t changes = 0;
  };
  Kept items, records;
};

struct RuleWatch {
  explicit RuleWatch(WatchedRule watched) : rule(watched) {}
  WatchedRule rule;
  bool settled = false;     // the rule found nothing in this generation, after `seen` changes
  uint64_t generation = 0;  // of the working set's groups then
  size_t seen = 0;          // the changes read since
  std::shared_ptr<const RuleZone> zone;  // for the rules of items and records
};

// Whether the rule has to run: false only when it would find nothing. Reads
// the changes since the watch last looked and counts them as seen.
bool rule_may_fold(RuleWatch& watch, WorkingSet& ws);

// The rule ran and found nothing on the groups as the working set holds them
// and the pseudo table as it stands. A keeper, when given, lends a zone
// worked out on the same groups.
void rule_found_nothing(RuleWatch& watch, WorkingSet& ws, const PseudoTable& pseudo_table,
                        ZoneKeeper* keeper = nullptr);

// The changes every settled watch has read are forgotten; the watches count
// from what is left.
void forget_seen_changes(std::vector<RuleWatch*>& watches, WorkingSet& ws);
