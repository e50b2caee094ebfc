// The one template every pattern block follows: its condition read off the
// pair's signature, and the merge that makes the new record and rewrites the
// node groups.
#pragma once
#include <string>

#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_table.h"
#include "solver/solver.h"

// The pair a block is tried on, with its finished signature.
struct PatternPair {
  const std::string& item_i;
  const std::string& item_j;
  const PairSignature& signature;
};

// The terminal a block text stands for (the empty text for a missing lone
// neighbour or third terminal; a far end is never empty).
std::string pattern_text_value(const PatternText& text, const PatternPair& pair);

// Whether every atom holds, tested from the left and stopping at the first false one.
bool pattern_conjunction_holds(const PatternConjunction& conjunction, const PatternPair& pair);
// Whether one alternative holds, the first tested first.
bool pattern_condition_holds(const PatternBlock& block, const PatternPair& pair);

// A size formula in grid units, with the sizes of pseudo components read from
// the table.
double pattern_size(const PatternSizeSum& sum, const PatternPair& pair, const PseudoTable& pseudo_table);

// The merge of a block whose condition holds: raises pseudo_count, fills the
// working record (name, size, members, sides, type symbol), appends a copy to
// the table and rewrites every node group. absorbed_item becomes the item of
// the first two-terminal item the block folds in.
void merge_pattern_block(const PatternBlock& block, const PatternPair& pair, NodeGroupList& node_groups,
                         PseudoTable& pseudo_table, int& pseudo_count, PseudoComponent& working_record,
                         std::string& absorbed_item);
