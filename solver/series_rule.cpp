// Series rule: chains of two-terminal items become one pseudo component "-".
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/solver.h"

namespace {
// Index of the first group that can start a chain, or -1.
long find_series_seed(const NodeGroupList& groups, int mode, int include_multimeter) {
  for (size_t i = 0; i < groups.size(); ++i) {
    const TextArray& t = groups[i].terminals;
    if (mode == 4 && node_group_has_three_terminal_end(groups[i])) continue;
    if (t.size() != 2) continue;
    if (component_of_terminal(t[0]) == component_of_terminal(t[1])) continue;
    if (is_foldable_in_mode(t[0], mode, include_multimeter) &&
        is_foldable_in_mode(t[1], mode, include_multimeter))
      return static_cast<long>(i);
  }
  return -1;
}
}  // namespace

int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter,
                        const ComponentList& components, PseudoTable& pseudo_table,
                        int& pseudo_count) {
  int result = 0;
  for (;;) {
    long seed = find_series_seed(node_groups, mode, include_multimeter);
    if (seed < 0) return result;
    const std::string t1 = node_groups[seed].terminals[0];
    const std::string t2 = node_groups[seed].terminals[1];
    // Members are kept in chain order; growing at the front is rare and short.
    TextArray members = {opposite_terminal(t1), t2};
    double width = 0, height = 0;
    if (mode == 4) {
      width = component_layout_width(component_of_terminal(t1), pseudo_table) +
              component_layout_width(component_of_terminal(t2), pseudo_table);
      height = max_of_two_reals(component_layout_height(component_of_terminal(t1), pseudo_table),
                                component_layout_height(component_of_terminal(t2), pseudo_table));
    }
    node_groups.erase(node_groups.begin() + seed);

    NodeGroupList grown;
    grown.reserve(node_groups.size());
    for (NodeGroup& g : node_groups) {
      if ((mode == 4 && node_group_has_three_terminal_end(g)) || g.terminals.size() != 2) {
        grown.push_back(std::move(g));
        continue;
      }
      const std::string& m1 = g.terminals[0];
      const std::string& m2 = g.terminals[1];
      const std::string last_far = opposite_terminal(members.back());
      std::string new_item;
      if (m1 == members.front() && is_foldable_in_mode(m2, mode, include_multimeter)) {
        members.insert(members.begin(), opposite_terminal(m2));
        new_item = component_of_terminal(m2);
      } else if (m2 == members.front() && is_foldable_in_mode(m1, mode, include_multimeter)) {
        members.insert(members.begin(), opposite_terminal(m1));
        new_item = component_of_terminal(m1);
      } else if (last_far == m1 && is_foldable_in_mode(m2, mode, include_multimeter)) {
        members.push_back(m2);
        new_item = component_of_terminal(m2);
      } else if (last_far == m2 && is_foldable_in_mode(m1, mode, include_multimeter)) {
        members.push_back(m1);
        new_item = component_of_terminal(m1);
      } else {
        grown.push_back(std::move(g));
        continue;
      }
      if (mode == 4) {
        width += component_layout_width(new_item, pseudo_table);
        height = max_of_two_reals(height, component_layout_height(new_item, pseudo_table));
      }
    }

    const std::string start = members.front();
    const std::string end = opposite_terminal(members.back());
    PseudoComponent record;
    record.type_symbol = kTypeSeries;
    record.sides = {std::string()};
    record.members = members;
    if (mode == 1 || mode == 2)
      record.equivalent_resistance =
          equivalent_resistance(components, pseudo_table, members, kTypeSeries);
    if (mode == 4) {
      record.width = width;
      record.height = height;
    }
    ++pseudo_count;
    record.name = "拟组件" + int_to_text(pseudo_count);
    const std::string name = record.name;
    pseudo_table.push_back(std::move(record));

    for (NodeGroup& g : grown) replace_terminals_in_node_group(g, start, name + "∧", end, name + "∨");
    node_groups = std::move(grown);
    result = 1;
  }
}
