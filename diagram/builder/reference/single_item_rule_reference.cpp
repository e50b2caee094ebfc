// The single three-terminal item rule as it stood before its index: every
// pivot, scan node and stage tried with the node groups scanned for each
// fork, and the pivots taken again from the first after every merge. Kept
// word for word for the reference test.
#include "diagram/builder/reference/reference_rules.h"

#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/builder/single_item_rule/single_item_table.h"

namespace reference {
namespace {

using Base = SingleItemBase;

// The texts of one try: the pivot, its ends and lone neighbours, the branch
// terminals of the current fork and the new record's ends.
struct Scene {
  std::string pivot;
  // Indexed by Base. A slot never filled stays empty, which is how a kNotEmpty test tells that an
  // end has no lone neighbour.
  std::string texts[static_cast<int>(Base::kCount)];
  // Slots 0 to 3 belong to P and 4 to 7 to Q, one for each target of the stage: 1 when that
  // terminal's far end shares a group with the target.
  int flags[8] = {};

  std::string& at(Base b) { return texts[static_cast<int>(b)]; }
  std::string text(const SingleItemTerm& t) const {
    const std::string& base = texts[static_cast<int>(t.base)];
    return t.far ? opposite_terminal(base) : base;
  }
};

// Adds up the nodes of a sum. A kMax node holds two sums of its own, so the function calls itself
// for each and adds only the larger result.
double size_of(const std::vector<SingleItemSize::Node>& sum, bool width, const Scene& scene, const PseudoTable& table) {
  double total = 0;
  for (const SingleItemSize::Node& n : sum) {
    double v = 0;
    switch (n.kind) {
      case SingleItemSize::kNumber: v = n.number; break;
      case SingleItemSize::kMax:
        v = max_of_two_reals(size_of(n.sum_a, width, scene, table), size_of(n.sum_b, width, scene, table));
        break;
      case SingleItemSize::kWidth:
      case SingleItemSize::kHeight: {
        const std::string item = n.pivot ? scene.pivot : component_of_terminal(scene.text(n.term));
        v = n.kind == SingleItemSize::kWidth ? component_layout_width(item, table)
                                             : component_layout_height(item, table);
        break;
      }
    }
    total += v;
  }
  return total;
}

// The tests are joined by "and": the first that fails rejects the block, and a block with no tests
// passes. Flag tests read what fork_at last left in the scene, so the stage's fork has to be tried
// first.
bool holds(const CompiledSingleItemBlock& block, const Scene& scene, const NodeGroup& j) {
  for (const SingleItemTest& t : block.condition) {
    switch (t.kind) {
      case SingleItemTest::kNotEmpty:
        if (scene.text(t.term).empty()) return false;
        break;
      case SingleItemTest::kJHolds:
        if (!text_array_contains(j.terminals, scene.text(t.term))) return false;
        break;
      case SingleItemTest::kFlag:
        if (!scene.flags[t.flag]) return false;
        break;
    }
  }
  return true;
}

bool is_branch_terminal(const std::string& t) {
  return !t.empty() && component_of_terminal(t) != kPseudoSourceItem && !is_three_terminal_end(t);
}

// The fork test of a stage at j: j holds the reference and exactly two other
// terminals, P and Q, each an end of a two-terminal item. Sets P, Q and the
// stage's eight flags.
bool fork_at(const CompiledSingleItemStage& stage, const NodeGroup& j, const NodeGroupList& node_groups, Scene& scene) {
  const std::string reference = scene.text(stage.reference);
  if (j.terminals.size() != 3 || !text_array_contains(j.terminals, reference)) return false;
  TextArray rest = j.terminals;
  for (size_t k = 0; k < rest.size(); ++k)
    if (rest[k] == reference) {
      // Only the first copy goes, so exactly two texts remain for the reads of rest[0] and rest[1]
      // below.
      rest.erase(rest.begin() + static_cast<long>(k));
      break;
    }
  if (!is_branch_terminal(rest[0]) || !is_branch_terminal(rest[1])) return false;
  // P and Q follow the order of the group's terminals; the swapped pairing is not tried here.
  // Every failing return comes before this line, so a failed fork leaves the scene as it was.
  scene.at(Base::kP) = rest[0];
  scene.at(Base::kQ) = rest[1];
  const std::string far_p = opposite_terminal(rest[0]), far_q = opposite_terminal(rest[1]);
  std::string targets[4];
  // Read after P and Q are set, so that a target based on either gets the text of this fork.
  for (int k = 0; k < 4; ++k) targets[k] = scene.text(stage.targets[k]);
  // The scene lasts through all forks of a pivot; without the reset, flags of an earlier group
  // would count for this one.
  for (int& f : scene.flags) f = 0;
  for (const NodeGroup& g : node_groups) {
    const bool has_p = text_array_contains(g.terminals, far_p), has_q = text_array_contains(g.terminals, far_q);
    if (!has_p && !has_q) continue;
    for (int k = 0; k < 4; ++k) {
      if (!text_array_contains(g.terminals, targets[k])) continue;
      // Flags gather over all groups, so P and Q may meet their targets in different ones. With
      // Q's far end beside targets[2], flag 4 + 2 = 6 is set.
      if (has_p) scene.flags[k] = 1;
      if (has_q) scene.flags[4 + k] = 1;
    }
  }
  return true;
}

void merge(const CompiledSingleItemBlock& block, Scene& scene, NodeGroupList& node_groups, PseudoTable& table,
           int& pseudo_count, PseudoComponent& record) {
  record.name = next_pseudo_name(pseudo_count);
  // The new ends must be in the scene before the members and the rewrite pairs are read from it,
  // as their terms may name them.
  scene.at(Base::kNewUp) = record.name + kEndUp;
  scene.at(Base::kNewDown) = record.name + kEndDown;
  record.width = size_of(block.width.sum, true, scene, table);
  record.height = size_of(block.height.sum, false, scene, table);
  std::string m[7];
  // Places past the block's last member stay empty texts, since fill_text_array is given seven in
  // any case.
  for (size_t k = 0; k < block.members.size() && k < 7; ++k) m[k] = scene.text(block.members[k]);
  fill_text_array(record.members, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  record.sides = {block.side};
  record.type_symbol = block.symbol;
  // The table takes a copy, so the caller's record can be filled again for the next merge.
  table.push_back(record);
  TerminalPairs pairs;
  for (const SingleItemClause& c : block.rewrite)
    for (const SingleItemTerm& old : c.olds)
      pairs.push_back({scene.text(old), c.replaced ? scene.text(c.replacement) : std::string()});
  // All pairs are resolved from the scene before the groups change. Afterwards the scene's texts
  // describe the old groups, so the caller must not go on with them.
  reference::rewrite_node_groups(node_groups, pairs);
}

// Tries every scan node and stage for one pivot; 1 when it merged.
int try_pivot(const std::string& pivot, NodeGroupList& node_groups, PseudoTable& table, int& pseudo_count,
              PseudoComponent& record) {
  const CompiledSingleItemTable& compiled = single_item_table();
  Scene scene;
  scene.pivot = pivot;
  scene.at(Base::kAMid) = pivot + kEndMiddle;
  scene.at(Base::kALeft) = pivot + kEndLeft;
  scene.at(Base::kARight) = pivot + kEndRight;
  const Base ends[3] = {Base::kAMid, Base::kALeft, Base::kARight};
  const Base neighbours[3] = {Base::kNMid, Base::kNLeft, Base::kNRight};
  // Finds the lone neighbour of each end: the other terminal of a group of two. The pseudo source
  // and ends of three-terminal items do not count, and if several groups qualify for one end, the
  // last one wins.
  for (const NodeGroup& g : node_groups)
    for (int e = 0; e < 3; ++e) {
      const std::string& end = scene.at(ends[e]);
      if (g.terminals.size() != 2 || !text_array_contains(g.terminals, end)) continue;
      const std::string t = other_terminal_of_pair(end, g.terminals);
      if (component_of_terminal(t) != kPseudoSourceItem && !is_three_terminal_end(t)) scene.at(neighbours[e]) = t;
    }
  const size_t count = node_groups.size();
  for (size_t j = 0; j < count; ++j) {
    const NodeGroup& scan = node_groups[j];
    // One cursor serves all stages of a scan node, which needs the blocks to lie in stage order.
    // Block stages count from 1: with stages 1, 1, 2, s = 0 takes the first two blocks and s = 1
    // the third.
    size_t next_block = 0;
    for (size_t s = 0; s < compiled.stages.size(); ++s) {
      const CompiledSingleItemStage& stage = compiled.stages[s];
      // A stage without a reference is open at every scan node and leaves P, Q and the flags
      // untouched.
      const bool open = !stage.has_reference || fork_at(stage, scan, node_groups, scene);
      for (; next_block < compiled.blocks.size() && compiled.blocks[next_block].stage == static_cast<int>(s) + 1;
           ++next_block) {
        const CompiledSingleItemBlock& block = compiled.blocks[next_block];
        // A closed stage still steps over its blocks; otherwise the cursor would stay on them and
        // no later stage would reach its own.
        if (!open || !holds(block, scene, scan)) continue;
        merge(block, scene, node_groups, table, pseudo_count, record);
        // Leaving at once matters: the merge has rewritten the groups that scan and count were
        // taken from.
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  // Without a usable compiled table the groups, the records and the count stay untouched.
  if (!single_item_table().ok) return 0;
  int result = 0;
  PseudoComponent record = make_working_record();
  // Ends only after a pass in which no pivot merged, or at once when there are no pivots; result
  // remembers whether any earlier pass did.
  for (int restart = 1; restart;) {
    restart = 0;
    TextArray pivots;
    collect_three_terminal_items(node_groups, pivots);
    for (const std::string& pivot : pivots)
      if (try_pivot(pivot, node_groups, pseudo_table, pseudo_count, record)) {
        restart = result = 1;
        // The merge may have removed or renamed ends of the pivots still in the list, so the rest
        // of it is dropped.
        break;
      }
  }
  return result;
}

}  // namespace reference
