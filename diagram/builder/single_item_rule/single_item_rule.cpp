// The single three-terminal item rule: for each pivot item, each scan node and
// each stage in turn, the first block of the table whose condition holds folds
// the pivot with the two-terminal items around it into one two-terminal record.
//
// Only the scan nodes where a block can hold are visited: those that hold a
// text a first-stage block looks for or a later stage forks at (the first
// node too); a node between them opens no fork and makes no first-stage
// block hold. A pivot that folded nothing is not tried again in the call
// until a merge changes one of the groups it read (of a large group, a text
// it looked up: rule_support.h).
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/builder/single_item_rule/single_item_table.h"

namespace {

using Base = SingleItemBase;

constexpr int kBaseCount = static_cast<int>(Base::kCount);

// The texts of one try: the pivot, its ends and lone neighbours, the branch
// terminals of the current fork and the new record's ends. The far ends, and
// the groups that hold a text, are worked out once for each text they are
// read of (the groups do not change while the try reads them).
struct Scene {
  std::string pivot;
  std::string texts[kBaseCount];
  std::string far_texts[kBaseCount];
  bool far_known[kBaseCount] = {};
  const GroupPlaces* holding[2 * kBaseCount] = {};
  int flags[8] = {};
  TextArray* looked_up = nullptr;  // gets each text whose groups are looked up

  void set(Base b, const std::string& text) {
    texts[static_cast<int>(b)] = text;
    far_known[static_cast<int>(b)] = false;
    holding[2 * static_cast<int>(b)] = holding[2 * static_cast<int>(b) + 1] = nullptr;
  }
  const GroupPlaces& groups_of(const SingleItemTerm& t, const TerminalIndex& index) {
    const GroupPlaces*& known = holding[2 * static_cast<int>(t.base) + (t.far ? 1 : 0)];
    if (!known) {
      known = &groups_holding(index, text(t));
      if (looked_up) looked_up->push_back(text(t));
    }
    return *known;
  }
  const std::string& at(Base b) const { return texts[static_cast<int>(b)]; }
  const std::string& text(const SingleItemTerm& t) {
    const int b = static_cast<int>(t.base);
    if (!t.far) return texts[b];
    if (!far_known[b]) {
      far_texts[b] = opposite_terminal(texts[b]);
      far_known[b] = true;
    }
    return far_texts[b];
  }
};

// A term as a bit: its text at 2 * base, the far end of it at 2 * base + 1.
uint32_t term_bit(const SingleItemTerm& t) { return uint32_t{1} << (2 * static_cast<int>(t.base) + (t.far ? 1 : 0)); }

// What a block's condition asks, as bit masks: the terms whose texts must not
// be empty, those the scan node must hold, and the flags that must be set.
// The condition holds when all of them are so (the tests have no order that
// matters: each only reads).
struct BlockNeeds {
  uint32_t not_empty = 0;
  uint32_t held = 0;
  uint32_t flags = 0;
};

struct CompiledNeeds {
  std::vector<BlockNeeds> blocks;
  std::vector<BlockNeeds> stages;  // the union of what the stage's blocks ask
};

CompiledNeeds needs_of(const CompiledSingleItemTable& compiled) {
  CompiledNeeds needs;
  needs.blocks.assign(compiled.blocks.size(), {});
  needs.stages.assign(compiled.stages.size() + 1, {});
  for (size_t k = 0; k < compiled.blocks.size(); ++k) {
    BlockNeeds& need = needs.blocks[k];
    for (const SingleItemTest& t : compiled.blocks[k].condition) {
      switch (t.kind) {
        case SingleItemTest::kNotEmpty: need.not_empty |= term_bit(t.term); break;
        case SingleItemTest::kJHolds: need.held |= term_bit(t.term); break;
        case SingleItemTest::kFlag: need.flags |= uint32_t{1} << t.flag; break;
      }
    }
    const size_t stage = static_cast<size_t>(compiled.blocks[k].stage);
    if (stage < needs.stages.size()) {
      needs.stages[stage].not_empty |= need.not_empty;
      needs.stages[stage].held |= need.held;
    }
  }
  return needs;
}

// What the blocks of the program's table ask, worked out once.
const CompiledNeeds& table_needs() {
  static const CompiledNeeds needs = needs_of(single_item_table());
  return needs;
}

// The texts of the scene as the stage's blocks read them at scan node j (the
// group at that place): j holds a text when it is among the groups the
// index lists for it.
BlockNeeds scene_bits(const BlockNeeds& asked, Scene& scene, int j, const TerminalIndex& index) {
  BlockNeeds bits;
  for (int b = 0; b < kBaseCount; ++b)
    for (int far = 0; far < 2; ++far) {
      const SingleItemTerm term{static_cast<Base>(b), far == 1};
      const uint32_t bit = term_bit(term);
      if (!((asked.not_empty | asked.held) & bit)) continue;
      const std::string& text = scene.text(term);
      if ((asked.not_empty & bit) && !text.empty()) bits.not_empty |= bit;
      if (!(asked.held & bit)) continue;
      const GroupPlaces& holding = scene.groups_of(term, index);
      if (std::binary_search(holding.begin(), holding.end(), j)) bits.held |= bit;
    }
  for (int k = 0; k < 8; ++k)
    if (scene.flags[k]) bits.flags |= uint32_t{1} << k;
  return bits;
}

bool holds(const BlockNeeds& need, const BlockNeeds& bits) {
  return (bits.not_empty & need.not_empty) == need.not_empty && (bits.held & need.held) == need.held &&
         (bits.flags & need.flags) == need.flags;
}

double size_of(const std::vector<SingleItemSize::Node>& sum, bool width, Scene& scene, const PseudoTable& table) {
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

bool is_branch_terminal(const std::string& t) {
  return !t.empty() && component_of_terminal(t) != kPseudoSourceItem && !is_three_terminal_end(t);
}

// The fork test of a stage at j: j holds the reference and exactly two other
// terminals, P and Q, each an end of a two-terminal item. Sets P, Q and the
// stage's eight flags.
bool fork_at(const CompiledSingleItemStage& stage, const NodeGroup& j, const TerminalIndex& index, Scene& scene) {
  if (j.terminals.size() != 3) return false;
  const std::string& reference = scene.text(stage.reference);
  // The two terminals besides the first that is the reference, in order.
  size_t at = 0;
  while (at < 3 && j.terminals[at] != reference) ++at;
  if (at == 3) return false;
  const std::string& p = j.terminals[at == 0 ? 1 : 0];
  const std::string& q = j.terminals[at == 2 ? 1 : 2];
  if (!is_branch_terminal(p) || !is_branch_terminal(q)) return false;
  scene.set(Base::kP, p);
  scene.set(Base::kQ, q);
  const GroupPlaces& far_p = scene.groups_of({Base::kP, true}, index);
  const GroupPlaces& far_q = scene.groups_of({Base::kQ, true}, index);
  for (int k = 0; k < 4; ++k) {
    const GroupPlaces& target = scene.groups_of(stage.targets[k], index);
    scene.flags[k] = places_meet(far_p, target);
    scene.flags[4 + k] = places_meet(far_q, target);
  }
  return true;
}

// Folds; pairs gets the rewrite and places the groups it changed. The index
// follows the rewrite.
void merge(const CompiledSingleItemBlock& block, Scene& scene, NodeGroupList& node_groups, TerminalIndex& index,
           PseudoTable& table, int& pseudo_count, PseudoComponent& record, TerminalPairs& pairs,
           std::vector<int>& places, LargeGroupRewrites& large) {
  record.name = next_pseudo_name(pseudo_count);
  scene.set(Base::kNewUp, record.name + kEndUp);
  scene.set(Base::kNewDown, record.name + kEndDown);
  record.width = size_of(block.width.sum, true, scene, table);
  record.height = size_of(block.height.sum, false, scene, table);
  std::string m[7];
  for (size_t k = 0; k < block.members.size() && k < 7; ++k) m[k] = scene.text(block.members[k]);
  fill_text_array(record.members, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  record.sides = {block.side};
  record.type_symbol = block.symbol;
  table.push_back(record);
  pairs.clear();
  for (const SingleItemClause& c : block.rewrite)
    for (const SingleItemTerm& old : c.olds)
      pairs.push_back({scene.text(old), c.replaced ? scene.text(c.replacement) : std::string()});
  rewrite_indexed_groups(node_groups, pairs, nullptr, index, places, &large);
}

// The terms whose texts decide where a block can hold: those of the
// first-stage tests and the stages' references. Empty when one of them
// reads a fork's texts or flags (every scan node must then be visited).
struct ScanTerms {
  bool every_node = false;
  std::vector<SingleItemTerm> terms;
};

const ScanTerms& scan_terms() {
  static const ScanTerms terms = [] {
    ScanTerms t;
    const CompiledSingleItemTable& compiled = single_item_table();
    auto add = [&t](const SingleItemTerm& term) {
      if (term.base != Base::kAMid && term.base != Base::kALeft && term.base != Base::kARight &&
          term.base != Base::kNMid && term.base != Base::kNLeft && term.base != Base::kNRight)
        t.every_node = true;
      for (const SingleItemTerm& known : t.terms)
        if (known.base == term.base && known.far == term.far) return;
      t.terms.push_back(term);
    };
    for (const CompiledSingleItemStage& stage : compiled.stages)
      if (stage.has_reference) add(stage.reference);
    for (const CompiledSingleItemBlock& block : compiled.blocks) {
      if (block.stage != 1) continue;
      for (const SingleItemTest& test : block.condition) {
        if (test.kind == SingleItemTest::kFlag) t.every_node = true;
        else add(test.term);
      }
    }
    return t;
  }();
  return terms;
}

// For each block, the place just past the run of blocks of its stage that
// it stands in.
std::vector<size_t> stage_run_ends(const CompiledSingleItemTable& compiled) {
  const size_t n = compiled.blocks.size();
  std::vector<size_t> ends(n, n);
  for (size_t k = n; k-- > 0;)
    ends[k] = k + 1 < n && compiled.blocks[k + 1].stage == compiled.blocks[k].stage ? ends[k + 1] : k + 1;
  return ends;
}

// The run ends of the program's table, worked out once.
const std::vector<size_t>& table_run_ends() {
  static const std::vector<size_t> ends = stage_run_ends(single_item_table());
  return ends;
}

// Tries the scan nodes and stages for one pivot; 1 when it merged (pairs
// then holds the rewrite, changed the groups it changed). read gets what the
// try read.
int try_pivot(const std::string& pivot, NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table,
              int& pseudo_count, PseudoComponent& record, TerminalPairs& pairs, TryReads& read,
              std::vector<int>& changed, std::vector<int>& nodes, LargeGroupRewrites& large) {
  const CompiledSingleItemTable& compiled = single_item_table();
  const CompiledNeeds& needs = table_needs();
  Scene scene;
  read.clear();
  scene.looked_up = &read.texts;
  scene.pivot = pivot;
  scene.set(Base::kAMid, pivot + kEndMiddle);
  scene.set(Base::kALeft, pivot + kEndLeft);
  scene.set(Base::kARight, pivot + kEndRight);
  const Base ends[3] = {Base::kAMid, Base::kALeft, Base::kARight};
  const Base neighbours[3] = {Base::kNMid, Base::kNLeft, Base::kNRight};
  for (int e = 0; e < 3; ++e) {
    const std::string& end = scene.at(ends[e]);
    const GroupPlaces& places = scene.groups_of({ends[e], false}, index);
    read.groups.insert(read.groups.end(), places.begin(), places.end());
    for (const int g : places) {
      const TextArray& terminals = node_groups[static_cast<size_t>(g)].terminals;
      if (terminals.size() != 2) continue;
      const std::string t = other_terminal_of_pair(end, terminals);
      if (component_of_terminal(t) != kPseudoSourceItem && !is_three_terminal_end(t)) scene.set(neighbours[e], t);
    }
  }
  // The scan nodes to visit, in order.
  nodes.clear();
  const ScanTerms& terms = scan_terms();
  if (terms.every_node) {
    note_texts_read(index, node_groups.size());
    for (size_t j = 0; j < node_groups.size(); ++j) nodes.push_back(static_cast<int>(j));
  } else {
    if (!node_groups.empty()) nodes.push_back(0);
    for (const SingleItemTerm& term : terms.terms) {
      const GroupPlaces& places = scene.groups_of(term, index);
      nodes.insert(nodes.end(), places.begin(), places.end());
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  }
  for (const int j : nodes) {
    const NodeGroup& scan = node_groups[static_cast<size_t>(j)];
    read.groups.push_back(j);
    // A fork reads the groups of the far ends of the node's terminals.
    if (scan.terminals.size() == 3)
      for (const std::string& t : scan.terminals) {
        read.texts.push_back(opposite_terminal(t));
        const GroupPlaces& places = groups_holding(index, read.texts.back());
        read.groups.insert(read.groups.end(), places.begin(), places.end());
      }
    size_t next_block = 0;
    for (size_t s = 0; s < compiled.stages.size(); ++s) {
      const CompiledSingleItemStage& stage = compiled.stages[s];
      const bool open = !stage.has_reference || fork_at(stage, scan, index, scene);
      if (!open) {
        // None of the stage's blocks can hold: past them at once.
        if (next_block < compiled.blocks.size() && compiled.blocks[next_block].stage == static_cast<int>(s) + 1)
          next_block = table_run_ends()[next_block];
        continue;
      }
      const BlockNeeds bits = scene_bits(needs.stages[s + 1], scene, j, index);
      for (; next_block < compiled.blocks.size() && compiled.blocks[next_block].stage == static_cast<int>(s) + 1;
           ++next_block) {
        if (!holds(needs.blocks[next_block], bits)) continue;
        merge(compiled.blocks[next_block], scene, node_groups, index, table, pseudo_count, record, pairs, changed,
              large);
        return 1;
      }
    }
  }
  return 0;
}

// Every pivot in the items' order, as the call tries them without hints:
// an item tried is tried again only when a merge changes a group it read.
int fold_every_pivot(NodeGroupList& node_groups, TerminalIndex& index, KeptTerminalIndex& kept,
                     PseudoTable& pseudo_table, int& pseudo_count, LargeGroupRewrites& large) {
  int result = 0;
  PseudoComponent record = make_working_record();
  TerminalPairs pairs;
  TryReads read;
  std::vector<int> changed, nodes;
  // The first look reads the groups as taken.
  ItemsToTry items;
  items.take(three_terminal_items_at_take(kept, node_groups), node_groups.size());
  for (size_t place; !past_step_limit(index) && items.next(place);) {
    const std::string pivot = items.item(place);
    if (!try_pivot(pivot, node_groups, index, pseudo_table, pseudo_count, record, pairs, read, changed, nodes,
                   large)) {
      items.tried(place, read, node_groups);
      continue;
    }
    result = 1;
    // The groups the rewrite changed, and (should a new text be one the
    // table reads) any other that holds it.
    for (const TerminalPair& pair : pairs) {
      const GroupPlaces& holding = groups_holding(index, pair.new_text);
      changed.insert(changed.end(), holding.begin(), holding.end());
    }
    for (const int g : changed) items.changed(g, pairs, nullptr, node_groups);
    // The rewrite takes out three-terminal ends of the pivot only (the
    // other texts it renames or removes are ends of two-terminal items),
    // so the other pivots keep their order. When the pivot keeps an end,
    // or a new text is a three-terminal end, the list is made again and
    // every pivot tried again.
    bool collect = is_three_terminal_end(pivot) != 0 || item_stands(index, pivot);
    for (const TerminalPair& pair : pairs) collect = collect || is_three_terminal_end(pair.new_text);
    if (!collect) {
      items.remove(place);
      continue;
    }
    TextArray pivots;
    large.close();
    collect_items_reading(node_groups, index, pivots);
    items.take(pivots, node_groups.size());
  }
  return result;
}

}  // namespace

bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_three_terminal_to_two_terminal(node_groups, pseudo_table, pseudo_count, kept);
}

bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                           KeptTerminalIndex& kept) {
  if (!single_item_table().ok) return 0;
  int result = 0;
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  LargeGroupRewrites large(node_groups, index);
  auto over_every_item = [&] {
    return fold_every_pivot(node_groups, index, kept, pseudo_table, pseudo_count, large);
  };
  if (kept.hints) {
    PseudoComponent record = make_working_record();
    TerminalPairs pairs;
    TryReads read;
    std::vector<int> changed, nodes;
    result = try_hinted_items(
        *kept.hints, ItemHints::kSingleItem, index,
        [&](const std::string& pivot) {
          return try_pivot(pivot, node_groups, index, pseudo_table, pseudo_count, record, pairs, read, changed,
                           nodes, large);
        },
        over_every_item);
  } else {
    result = over_every_item();
  }
  large.close();
  keep_terminal_index(kept, node_groups, result);
  return result;
}
