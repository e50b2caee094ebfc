// The rules of items hanging free at a node and of items shorted on
// themselves, and the rewrite of the node groups the older rules share, as
// they stood before the index: every node group scanned for each terminal
// asked about, and every group rebuilt by each rewrite. Kept word for word
// for the reference test.
#include "diagram/builder/reference/reference_rules.h"

#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"

namespace reference {

void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs) {
  for (NodeGroup& group : node_groups) {
    for (size_t at = 0; at < pairs.size(); at += 5) {
      std::string texts[10];
      for (size_t k = 0; k < 5 && at + k < pairs.size(); ++k) {
        texts[2 * k] = pairs[at + k].old_text;
        texts[2 * k + 1] = pairs[at + k].new_text;
      }
      replace_terminals_in_node_group(group, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
                                      texts[7], texts[8], texts[9]);
    }
  }
}

bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent record = make_working_record();
  for (;;) {
    // One pass: the first group with two or more free-hanging items folds.
    TextArray candidates;
    for (const NodeGroup& group : node_groups) {
      if (group.terminals.size() <= 2) continue;
      candidates.clear();
      for (const std::string& t : group.terminals) {
        if (t.empty() || component_of_terminal(t) == kPseudoSourceItem || is_three_terminal_end(t)) continue;
        // A terminal the group holds twice (a rheostat whose two slider
        // terminals meet) is one item: taken twice, the fold would only rename
        // it and the rule would fold it again without end.
        if (text_array_contains(candidates, t)) continue;
        if (classify_terminal_end(node_groups, t) == TerminalEnd::kHangsFree) candidates.push_back(t);
      }
      if (candidates.size() >= 2) break;
      candidates.clear();
    }
    if (candidates.empty()) return result;

    double widest = 0;
    double height_sum = 0;
    for (const std::string& c : candidates) {
      const std::string item = component_of_terminal(c);
      const double w = component_layout_width(item, pseudo_table);
      if (w - widest > 1e-7) widest = w;
      height_sum += component_layout_height(item, pseudo_table);
    }
    record.name = next_pseudo_name(pseudo_count);
    record.width = widest + 0.25;
    record.height = height_sum;
    record.members = candidates;
    record.type_symbol = kTypeAmpersand;
    pseudo_table.push_back(record);
    for (size_t k = 0; k < candidates.size(); ++k) {
      const std::string& c = candidates[k];
      reference::rewrite_node_groups(node_groups,
                                     {{c, k == 0 ? record.name + kEndUp : std::string()}, {opposite_terminal(c), ""}});
    }
    result = 1;
  }
}

bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent record = make_working_record();
  // Taken once: records made by this call are not looked at again.
  TextArray items;
  collect_component_names(node_groups, items);
  for (const std::string& item : items) {
    if (item == kPseudoSourceItem) continue;
    const std::string up = item + kEndUp;
    const std::string down = item + kEndDown;
    if (!terminals_meet(node_groups, up, down)) continue;
    record.name = next_pseudo_name(pseudo_count);
    record.width = component_layout_width(item, pseudo_table) + 0.25;
    record.height = component_layout_height(item, pseudo_table) + 0.125;
    record.members[0] = up;
    record.type_symbol = kTypeAt;
    pseudo_table.push_back(record);
    reference::rewrite_node_groups(node_groups, {{up, record.name + kEndUp}, {down, ""}});
    result = 1;
  }
  return result;
}

}  // namespace reference
