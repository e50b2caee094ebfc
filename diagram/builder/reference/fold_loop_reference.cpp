/*
 * Folds the node groups by running the reduction rules in a fixed order, round after round, until
 * a full round folds nothing. Nine rules run in every round, some through the context and some
 * called directly; the last three are fallbacks, so the nine get the first try again after each
 * fallback fold.
 */
#include "diagram/builder/reference/reference_rules.h"
#include "diagram/builder/rules.h"

namespace reference {

void reduce_until_nothing_changes(NodeGroupList& g, PseudoTable& table, int& count, std::vector<FreeItem>& free_items,
                                  DiagramFoldContext& context) {
  const ComponentList no_components;
  KeptWorkingSets& kept = context.working_sets;
  context.terminal_index.record_names_owned = !bears_record_names(g);
  bool changed = true;
  while (changed) {
    changed = false;
    changed |= reduce_series_chain(g, 4, 0, no_components, table, count, kept) == 1;
    changed |= reduce_parallel_group(g, 4, 0, no_components, table, count, kept) == 1;
    changed |= context.rules.parallel_pair(g, table, count, context);
    changed |= context.rules.single_item(g, table, count, context);
    changed |= context.rules.pair(g, table, count, context);
    changed |= context.rules.self_loop(g, table, count, context);
    changed |= context.rules.dangling_at_node(g, table, count, context);
    changed |= reference::reduce_three_terminal_with_dangling_items(g, table, count);
    changed |= reference::reduce_dangling_item_groups(g, table, count);
    // From here on a rule runs only while the round has folded nothing; one success skips the
    // fallbacks below it and starts a new round.
    if (!changed) changed = reduce_dangling_components(g, 4, 0, table, count, &free_items, kept) == 1;
    if (!changed) changed = reference::reduce_three_terminal_with_attached_items(g, table, count);
    if (!changed) changed = reduce_bridge(g, 4, 0, no_components, table, count) == 1;
  }
  context.terminal_index.record_names_owned = false;
}

}  // namespace reference
