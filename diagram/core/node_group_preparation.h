// The electrical nodes a diagram is folded from: the diagram names of
// three-terminal ends, each terminal once, the part of the circuit that
// reaches the power supply, and the three-terminal items. (The board's own
// node groups are gathered above the core, in builder/board_node_groups.h.)
#pragma once
#include <vector>

#include "solver/solver.h"

// Rheostat 左∧ → ○, 左∨ and 右∧ → ◎, 右∨ → ●; double-throw switch 左∧ → ○,
// 左∨ → ◎, 右∨ → ●.
void rename_three_terminal_ends(NodeGroup& group);

// Drops every repeat of a terminal within its group, keeping the first: a
// wire from a rheostat's 左∨ to its 右∧ (or a board node holding both) leaves
// its "◎" twice in one group, which merging groups does not undo. A group
// that held one terminal only, repeated, joins nothing (a wire from the
// slider back to the slider) and is dropped, as if the wire were not there;
// so is a group left with a "◎" alone when both terminals that become it
// (左∨ and 右∧) are among wired, the terminals before renaming: merging had
// made the two one, as it does on the board when each is on a wire that ends
// nowhere. Other groups keep their order.
void keep_each_terminal_once(NodeGroupList& node_groups, const TextArray& wired);

// Keeps, in the order they are reached, the groups joined to 电源1 through
// other groups; every other group is dropped.
void keep_source_connected_groups(NodeGroupList& node_groups);

// Appends the distinct items that carry a three-terminal end, in the order
// their first end is met.
void collect_three_terminal_items(const NodeGroupList& node_groups, TextArray& items);
