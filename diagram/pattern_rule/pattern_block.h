// The one template every pattern block follows: its condition read off the
// pair's signature, and the merge that makes the new record and rewrites the
// node groups.
#pragma once
#include <string>
#include <vector>

#include "diagram/core/glyphs.h"
#include "diagram/core/group_rewrite.h"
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

// A size formula in grid units, each measured term given by measure(term):
// terms added from left to right, then the margin.
template <class Measure>
double evaluate_pattern_size(const PatternSizeSum& sum, const Measure& measure) {
  double total = 0.0;
  for (const PatternSizeTerm& term : sum.terms) {
    if (term.kind == PatternSizeTerm::kMeasure) {
      total += measure(term);
      continue;
    }
    double values[5] = {};
    for (size_t k = 0; k < term.args.size(); ++k) values[k] = evaluate_pattern_size(term.args[k], measure);
    total += term.kind == PatternSizeTerm::kMax2
                 ? max_of_two_reals(values[0], values[1])
                 : max_of_five_reals(values[0], values[1], values[2], values[3], values[4]);
  }
  return total + sum.margin_value;
}

// A size formula in grid units, with the sizes of pseudo components read from
// the table.
double pattern_size(const PatternSizeSum& sum, const PatternPair& pair, const PseudoTable& pseudo_table);

// The record size (nw x nh grid units) a block gives when its member k is an
// item of w[k-1] x h[k-1]: the size a drawing case lays its members out by. A
// measured item is the member with its text, or one the block's condition
// makes equal to it. False when the sizes do not fit the members or a term
// measures no member.
bool pattern_block_size(const PatternBlock& block, const std::vector<double>& w, const std::vector<double>& h,
                        double& nw, double& nh);
// The same by the first block of the type symbol; false when no block has it.
bool pattern_symbol_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h,
                         double& nw, double& nh);

// The name a merge gives the record it counts as the number-th.
std::string pattern_record_name(int number);

// The record of a block whose condition holds: raises pseudo_count, fills the
// working record (name, size, members, sides, type symbol) and appends a copy
// to the table; absorbed_item becomes the item of the first two-terminal item
// the block folds in. Returns the rewrite of the node groups the merge makes:
// the record's new ends first, then the terminals it takes out.
TerminalPairs make_pattern_record(const PatternBlock& block, const PatternPair& pair, PseudoTable& pseudo_table,
                                  int& pseudo_count, PseudoComponent& working_record, std::string& absorbed_item);

// The merge of a block whose condition holds: the record, and the rewrite of
// every node group. places, when given, are the groups (ascending) that hold
// a text the merge replaces: only they are rewritten, as no other group would
// change.
void merge_pattern_block(const PatternBlock& block, const PatternPair& pair, NodeGroupList& node_groups,
                         PseudoTable& pseudo_table, int& pseudo_count, PseudoComponent& working_record,
                         std::string& absorbed_item, const std::vector<int>* places = nullptr);
