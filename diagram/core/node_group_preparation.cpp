#include "diagram/builder/common/node_group_preparation.h"

#include "base/symbols.h"
#include "board/board_connections.h"

namespace {

bool node_lists_wire(const BoardNode& node, int id) {
  return int_array_contains(node.start_wire_ids, id) || int_array_contains(node.end_wire_ids, id);
}

template <class T>
void append_all(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void collect_board_node_groups(const std::vector<BoardWire>& board_wires,
                               const std::vector<BoardNode>& board_nodes, NodeGroupList& node_groups) {
  std::vector<BoardNode> nodes = board_nodes;
  for (const BoardWire& wire : board_wires) {
    std::vector<size_t> touched;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (node_lists_wire(nodes[i], wire.id)) touched.push_back(i);
    // The last node touched joins the one before it until one node is left,
    // so every node of the wire ends in the first, terminals in node order.
    while (touched.size() >= 2) {
      BoardNode& into = nodes[touched[touched.size() - 2]];
      const size_t last = touched.back();
      append_all(into.start_wire_ids, nodes[last].start_wire_ids);
      append_all(into.end_wire_ids, nodes[last].end_wire_ids);
      append_all(into.terminals, nodes[last].terminals);
      nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(last));
      touched.pop_back();
    }
  }
  for (const BoardNode& node : nodes) node_groups.push_back(NodeGroup{node.terminals});
}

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
