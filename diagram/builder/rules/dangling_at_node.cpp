#include <algorithm>

#include "base/symbols.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

bool reduce_dangling_items_at_node(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent record = make_working_record();
  TerminalIndex& index = take_terminal_index(node_groups);
  std::vector<int> places;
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
        if (classify_terminal_end(node_groups, index, t) == TerminalEnd::kHangsFree) candidates.push_back(t);
      }
      if (candidates.size() >= 2) break;
      candidates.clear();
    }
    if (candidates.empty()) {
      keep_terminal_index(node_groups, result);
      return result;
    }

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
      const TerminalPairs pairs = {{c, k == 0 ? record.name + kEndUp : std::string()}, {opposite_terminal(c), ""}};
      const GroupPlaces& near = groups_holding(index, pairs[0].old_text);
      places.assign(near.begin(), near.end());
      const GroupPlaces& far = groups_holding(index, pairs[1].old_text);
      places.insert(places.end(), far.begin(), far.end());
      std::sort(places.begin(), places.end());
      places.erase(std::unique(places.begin(), places.end()), places.end());
      unindex_groups(node_groups, places, index);
      rewrite_node_groups_at(node_groups, pairs, places);
      index_groups(node_groups, places, index);
    }
    result = 1;
  }
}

TerminalEnd classify_terminal_end(const NodeGroupList& node_groups, const std::string& terminal) {
  if (is_three_terminal_end(terminal)) return TerminalEnd::kThreeTerminal;
  const std::string far = opposite_terminal(terminal);
  // The first group holding the far end decides.
  for (const NodeGroup& g : node_groups) {
    if (!text_array_contains(g.terminals, far)) continue;
    return g.terminals.size() >= 2 ? TerminalEnd::kJoined : TerminalEnd::kHangsFree;
  }
  return TerminalEnd::kHangsFree;
}
