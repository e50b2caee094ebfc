#include "diagram/pattern_rule/pair_rule.h"

#include "diagram/core/node_group_preparation.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace {

// One sweep over the ordered pairs: 1 when a block merged.
int sweep_three_terminal_pairs(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                               PseudoComponent& working_record, std::string& absorbed_item) {
  const std::vector<PatternBlock>& blocks = pattern_table();
  TextArray items;
  collect_three_terminal_items(node_groups, items);
  const size_t n = items.size();
  if (n < 2) return 0;
  PairSignature signature;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      compute_shared_nodes_and_lone_neighbours(node_groups, items[i], items[j], signature);
      compute_far_end_meetings(node_groups, items[i], items[j], signature);
      compute_three_terminal_nodes(node_groups, items[i], items[j], signature);
      const PatternPair pair{items[i], items[j], signature};
      for (const PatternBlock& block : blocks)
        if (pattern_condition_holds(block, pair)) {
          merge_pattern_block(block, pair, node_groups, pseudo_table, pseudo_count, working_record, absorbed_item);
          return 1;
        }
    }
  return 0;
}

}  // namespace

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent working_record;
  working_record.members = {""};
  working_record.sides = {""};
  std::string absorbed_item;
  while (sweep_three_terminal_pairs(node_groups, pseudo_table, pseudo_count, working_record, absorbed_item))
    result = 1;
  return result;
}
