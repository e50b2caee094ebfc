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
  kSelfLoop,        // reduce_self_loop_component
  kHangingAtNode,   // reduce_dangling_items_at_node
  kGrowingRecords,  // reduce_dangling_item_groups
};

// What a rule that folds items one or two at a time (the rules of
// three-terminal items, the rule that grows "!" and "$" records) reads about
// items with the given ends: the groups that hold the ends, the terminals
// alone with an end in a group of two (the neighbours) and their far ends,
// and the far ends of the terminals of any such group of three (where a fork
// is read). A change elsewhere, of a text none of them reads, in a group of
// more than three terminals before and after, cannot make them fold.
struct RuleZone {
  std::vector<size_t> groups;  // ascending, each once: those holding `held`
  std::vector<int> held;       // ascending, each once: the ends, neighbours and their far ends
  std::vector<int> texts;      // ascending, each once: every text read, `held` too
  size_t first_group = 0;      // the first group in order (the single-item rule reads it)
};
// A group of this many terminals or fewer is read whole: a group of two
// gives a neighbour, of three a fork, and whether a far end stands with
// another terminal depends on the size of its group.
inline constexpr size_t kReadWhole = 3;
// The zone of the items with the given ends. A watch asks for it whole; the
// fold's tracker for the texts only, in no order, some maybe twice.
void read_rule_zone(WorkingSet& ws, const int* ends, size_t count, RuleZone& zone, bool whole = true);

struct RuleWatch {
  explicit RuleWatch(WatchedRule watched) : rule(watched) {}
  WatchedRule rule;
  bool settled = false;     // the rule found nothing in this generation, after `seen` changes
  uint64_t generation = 0;  // of the working set's groups then
  size_t seen = 0;          // the changes read since
  size_t records = 0;       // the records of the table then (the growing rule)
  std::shared_ptr<const RuleZone> zone;  // the growing rule's
};

// Whether the rule has to run: false only when it would find nothing. Reads
// the changes since the watch last looked and counts them as seen.
bool rule_may_fold(RuleWatch& watch, WorkingSet& ws);

// The rule ran and found nothing on the groups as the working set holds them
// and the pseudo table as it stands. The self-loop rule settles so after
// every run: it leaves no item shorted by its own ends.
void rule_found_nothing(RuleWatch& watch, WorkingSet& ws, const PseudoTable& pseudo_table);

// The self-loop rule ran on the groups as they stood when the working set
// had noted `changes_before` changes; it leaves no item shorted but one its
// own folds shorted (a record standing with a part of its name), and its
// next run reads what it changed too.
void self_loop_ran(RuleWatch& watch, WorkingSet& ws, size_t changes_before);

// The items the self-loop rule can find now, each once, in no set order:
// those whose two ends a change since its last run put in one group (the
// pseudo source aside; no other item is shorted, as the rule left none).
// False when the rule has not run on this generation of the groups, and
// must look at every item. Counts the changes as seen.
bool self_loop_candidates(RuleWatch& watch, WorkingSet& ws, TextArray& items);

// Whether a record was added to the table since the growing rule's watch
// settled that the rule can grow ("!" or "$"): the watch then holds no more.
void note_new_records(RuleWatch& watch, const PseudoTable& pseudo_table);

// The changes every settled watch has read are forgotten, none that the
// bridge rule's or the dangling rule's watch, started on these groups, has
// yet to read; the watches count from what is left.
void forget_seen_changes(std::vector<RuleWatch*>& watches, const BridgeWatch& bridge, const DanglingWatch& dangling,
                         WorkingSet& ws);
