#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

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
    rewrite_node_groups(node_groups, {{up, record.name + kEndUp}, {down, ""}});
    result = 1;
  }
  return result;
}
