#include "diagram/core/node_group_preparation.h"

#include "base/symbols.h"

void rename_three_terminal_ends(NodeGroup& group) {
  for (std::string& t : group.terminals) {
    t = gbk_replace_all(t, "左∧", kEndLeft);
    t = gbk_replace_all(t, "左∨", kEndMiddle);
    t = gbk_replace_all(t, "右∧", kEndMiddle);
    t = gbk_replace_all(t, "右∨", kEndRight);
  }
}

void keep_each_terminal_once(NodeGroupList& node_groups) {
  NodeGroupList kept;
  for (NodeGroup& group : node_groups) {
    TextArray once;
    for (std::string& t : group.terminals)
      if (!text_array_contains(once, t)) once.push_back(std::move(t));
    const bool joins_nothing = once.size() == 1 && group.terminals.size() > 1;
    if (!joins_nothing) kept.push_back(NodeGroup{std::move(once)});
  }
  node_groups = std::move(kept);
}

void keep_source_connected_groups(NodeGroupList& node_groups) {
  NodeGroupList pending = std::move(node_groups);
  TextArray reached{"电源1"};
  NodeGroupList kept;
  bool kept_any = true;
  while (kept_any) {
    kept_any = false;
    NodeGroupList next;
    for (NodeGroup& group : pending) {
      bool joined = false;
      for (const std::string& t : group.terminals)
        if (text_array_contains(reached, component_of_terminal(t))) joined = true;
      if (!joined) {
        next.push_back(std::move(group));
        continue;
      }
      for (const std::string& t : group.terminals) {
        const std::string item = component_of_terminal(t);
        if (!text_array_contains(reached, item)) reached.push_back(item);
      }
      kept.push_back(std::move(group));
      kept_any = true;
    }
    pending = std::move(next);
  }
  node_groups = std::move(kept);
}

void collect_three_terminal_items(const NodeGroupList& node_groups, TextArray& items) {
  for (const NodeGroup& group : node_groups)
    for (const std::string& t : group.terminals)
      if (is_three_terminal_end(t)) {
        const std::string item = component_of_terminal(t);
        if (!text_array_contains(items, item)) items.push_back(item);
      }
}
