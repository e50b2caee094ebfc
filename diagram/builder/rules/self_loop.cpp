#include <algorithm>

#include "base/symbols.h"
#include "diagram/builder/common/terminal_index.h"
#include "diagram/builder/common/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

int reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent record = make_working_record();
  // Taken once: records made by this call are not looked at again.
  TextArray items;
  collect_component_names(node_groups, items);
  TerminalIndex index;
  build_terminal_index(node_groups, index);
  std::vector<int> places;
  for (const std::string& item : items) {
    if (item == kPseudoSourceItem) continue;
    const std::string up = item + kEndUp;
    const std::string down = item + kEndDown;
    if (!texts_meet(index, up, down)) continue;
    record.name = next_pseudo_name(pseudo_count);
    record.width = component_layout_width(item, pseudo_table) + 0.25;
    record.height = component_layout_height(item, pseudo_table) + 0.125;
    record.members[0] = up;
    record.type_symbol = kTypeAt;
    pseudo_table.push_back(record);
    const TerminalPairs pairs = {{up, record.name + kEndUp}, {down, ""}};
    const GroupPlaces& with_up = groups_holding(index, up);
    places.assign(with_up.begin(), with_up.end());
    const GroupPlaces& with_down = groups_holding(index, down);
    places.insert(places.end(), with_down.begin(), with_down.end());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    unindex_groups(node_groups, places, index);
    rewrite_node_groups_at(node_groups, pairs, places);
    index_groups(node_groups, places, index);
    result = 1;
  }
  return result;
}
