#include "diagram/builder/board_node_groups.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups) {
  uint64_t steps = 0;
  collect_board_node_groups(board_wires, board_nodes, node_groups, steps);
}

// Each wire joins the nodes that list it: the last node it touches joins the
// one before it until one node is left, so every node of the wire ends in the
// first, terminals in node order. A joined node lists the wires of all its
// nodes. The nodes that list each wire are looked up, and each joined node
// stands for its first node, which keeps its place; its terminals are those of
// its nodes in the order they joined it. A wire whose number an earlier wire
// bears (a file may number them so) finds its nodes joined already: the
// nodes that list a number are read once, at its first wire.
void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups, uint64_t& steps) {
  const int count = static_cast<int>(board_nodes.size());
  std::unordered_map<int, std::vector<int>> listing;  // wire id -> the nodes that list it, in order
  for (int n = 0; n < count; ++n)
    for (const std::vector<int>* ids : {&board_nodes[n].start_wire_ids, &board_nodes[n].end_wire_ids}) {
      steps += ids->size();
      for (const int id : *ids) {
        std::vector<int>& nodes = listing[id];
        if (nodes.empty() || nodes.back() != n) nodes.push_back(n);
      }
    }
  // The joined node each node is in (the first of them), and the nodes of a
  // joined node as a chain from its first node in the order they joined.
  std::vector<int> joined_into(board_nodes.size()), next(board_nodes.size(), -1), last(board_nodes.size());
  for (int n = 0; n < count; ++n) joined_into[n] = last[n] = n;
  auto first_of = [&](int n) {
    int root = n;
    while (joined_into[root] != root) root = joined_into[root];
    while (joined_into[n] != root) n = std::exchange(joined_into[n], root);
    return root;
  };
  std::vector<int> touched;
  for (const BoardWire& wire : board_wires) {
    ++steps;
    const auto found = listing.find(wire.id);
    if (found == listing.end() || found->second.empty()) continue;
    steps += found->second.size();
    touched.clear();
    for (const int n : found->second) touched.push_back(first_of(n));
    found->second.clear();
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (size_t k = 1; k < touched.size(); ++k) {
      const int into = touched[0], from = touched[k];
      next[last[into]] = from;
      last[into] = last[from];
      joined_into[from] = into;
    }
  }
  for (int n = 0; n < count; ++n) {
    if (joined_into[n] != n) continue;
    NodeGroup group;
    for (int m = n; m >= 0; m = next[m]) {
      steps += 1 + board_nodes[m].terminals.size();
      group.terminals.insert(group.terminals.end(), board_nodes[m].terminals.begin(), board_nodes[m].terminals.end());
    }
    node_groups.push_back(std::move(group));
  }
}

void drop_terminals_joined_to_nothing(NodeGroupList& node_groups) {
  node_groups.erase(std::remove_if(node_groups.begin(), node_groups.end(),
                                   [](const NodeGroup& g) { return g.terminals.size() == 1; }),
                    node_groups.end());
}
