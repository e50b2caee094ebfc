/*
 * Folds the supply, with a switch wired straight to either pole, into one pseudo source. A first
 * scan of the groups picks the switch for each pole, a record of what was taken in is then
 * appended, and a last pass over the groups puts the pseudo source's two ends where the outer ends
 * stood.
 */
#include "diagram/builder/pseudo_source.h"

#include "base/symbols.h"

namespace {

const std::string kPoleUp = "电源1∧";
const std::string kPoleDown = "电源1∨";

// The 4 counts bytes: two characters of two bytes each.
bool is_switch(const std::string& terminal) { return terminal.compare(0, 4, "开关") == 0; }

}  // namespace

void make_pseudo_source(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  std::string up_side, down_side;  // A and B: the switch ends that face left in the drawn row
  int absorbed = 0;
  for (const NodeGroup& g : node_groups) {
    // Only a node of exactly two terminals puts the switch in series with the pole; a third
    // terminal would be a branch between them.
    if (g.terminals.size() != 2) continue;
    const std::string& t1 = g.terminals[0];
    const std::string& t2 = g.terminals[1];
    // Read afresh for each group, so that a switch standing across both poles goes to the pole met
    // first and is refused at the other.
    const std::string up_item = component_of_terminal(up_side), down_item = component_of_terminal(down_side);
    if (t1 == kPoleUp && is_switch(t2) && component_of_terminal(t2) != down_item) {
      up_side = opposite_terminal(t2);
      ++absorbed;
    } else if (t2 == kPoleUp && is_switch(t1) && component_of_terminal(t1) != down_item) {
      up_side = opposite_terminal(t1);
      ++absorbed;
    } else if (t1 == kPoleDown && is_switch(t2) && component_of_terminal(t2) != up_item) {
      down_side = t2;
      ++absorbed;
    } else if (t2 == kPoleDown && is_switch(t1) && component_of_terminal(t1) != up_item) {
      down_side = t1;
      ++absorbed;
    }
  }

  // A pole without a switch leaves an empty text among the members; with both switches taken in,
  // absorbed + 1.0 is 3.
  ++pseudo_count;
  // No side texts; the equivalent resistance is not used in the diagram.
  pseudo_table.push_back(
      PseudoComponent{"拟电源1", kTypeSource, {up_side, kPoleUp, down_side}, {}, 0, absorbed + 1.0, 1.0});

  // An empty new text takes the terminal out. With 开关1∧ at 电源1∧, up_side is 开关1∨: it becomes the
  // upper end, and the node of the other two is left empty in the list.
  for (NodeGroup& g : node_groups) {
    if (!up_side.empty() && !down_side.empty()) {
      replace_terminals_in_node_group(g, up_side, kPseudoSourceUp, opposite_terminal(up_side), "",
                                      opposite_terminal(down_side), kPseudoSourceDown, down_side, "", kPoleUp, "");
      replace_terminals_in_node_group(g, kPoleDown, "");
    } else if (!up_side.empty())
      replace_terminals_in_node_group(g, up_side, kPseudoSourceUp, opposite_terminal(up_side), "", kPoleDown,
                                      kPseudoSourceDown, kPoleUp, "");
    else if (!down_side.empty())
      replace_terminals_in_node_group(g, kPoleUp, kPseudoSourceUp, kPoleDown, "", opposite_terminal(down_side),
                                      kPseudoSourceDown, down_side, "");
    else replace_terminals_in_node_group(g, kPoleUp, kPseudoSourceUp, kPoleDown, kPseudoSourceDown);
  }
}
