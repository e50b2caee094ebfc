// The diagram's rules as they stood before their indexes (node groups
// scanned for every candidate, the search started again from the first
// candidate after every merge, every group rebuilt by a rewrite), or, for
// the rule of three-terminal items with hanging items, before its look went
// on from where a fold left it, for the rule of items across a three-terminal
// item's ends also as it stood before it followed the fold's hints, and the
// classification of three-terminal items, kept for the reference test only: run beside the program's own,
// they must fold every circuit the same way, call for call.
#pragma once
#include <vector>

#include "model/model.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/core/node_group_preparation.h"
#include "solver/solver.h"

namespace reference {

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_three_terminal_to_two_terminal(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
// The same as a fold calls it whose records alone bear record names
// (KeptTerminalIndex::record_names_owned): a record folded into a "≡" record
// gives it its members, left with none.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         bool records_give_members);
bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
int classify_three_terminal_items(NodeGroupList& node_groups, std::vector<DiagramLeadMark>& marks);
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
// The rule of items across a three-terminal item's ends as it stood before it
// followed the fold's hints: each call reads the whole list once (the names,
// an index of its own, the items across every two groups), and again after a
// fold whose record's name stood in the groups.
bool reduce_three_terminal_with_attached_items_in_one_look(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                                           int& pseudo_count);
bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count);
bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);

// The loop the rules of items across or hanging at a three-terminal item's
// ends ran: fold (item, first of this look, working record) is tried on each
// three-terminal item in order until one folds; then the items are collected
// again and the look starts over. True when anything folded. first_items,
// when given, are the items of the groups as they stand at the call.
template <class Fold>
bool fold_each_three_terminal_item(NodeGroupList& node_groups, Fold fold, const TextArray* first_items = nullptr) {
  bool result = false;
  PseudoComponent record = make_working_record();
  for (bool restart = true; restart;) {
    restart = false;
    TextArray items;
    if (first_items && !result) items = *first_items;
    else collect_three_terminal_items(node_groups, items);
    for (size_t i = 0; i < items.size(); ++i)
      if (fold(items[i], i == 0, record)) {
        restart = result = true;
        break;
      }
  }
  return result;
}

// The rewrite the rules above make: every group rebuilt.
void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs);

// The fold's reduction loop as it stood before it kept its groups in the
// working set and skipped the rules that could not fold: every rule in every
// pass, each on the node-group list (the rules of the context's table, and
// the older rules above of items across or hanging at a three-terminal
// item's ends and of growing records).
void reduce_until_nothing_changes(NodeGroupList& g, PseudoTable& table, int& count, std::vector<FreeItem>& free_items,
                                  DiagramFoldContext& context);

}  // namespace reference
