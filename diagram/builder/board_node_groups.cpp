#include "diagram/builder/board_node_groups.h"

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

void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups) {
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
