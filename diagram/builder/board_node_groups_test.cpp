#include "diagram/builder/board_node_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/testdata/record_printers.h"

TEST(DiagramPreparation, BoardWireTouchingThreeNodesJoinsThemIntoTheFirst) {
  std::vector<BoardWire> wires(1);
  wires[0].id = 7;
  std::vector<BoardNode> nodes(4);
  nodes[0].terminals = {"电阻1∧"};
  nodes[0].start_wire_ids = {7};
  nodes[1].terminals = {"电灯1∨"};
  nodes[2].terminals = {"开关1∧"};
  nodes[2].end_wire_ids = {7};
  nodes[3].terminals = {"电源1∨"};
  nodes[3].start_wire_ids = {7};
  const std::vector<BoardNode> before = nodes;
  NodeGroupList groups;
  collect_board_node_groups(wires, nodes, groups);
  EXPECT_TRUE(same_records(nodes, before));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"电阻1∧", "开关1∧", "电源1∨"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"电灯1∨"}));
}

namespace {

// The joining as the board's lists tell it, node list by node list: each wire
// in turn joins the nodes that list it now, the last into the one before it.
NodeGroupList joined_one_wire_at_a_time(const std::vector<BoardWire>& wires, std::vector<BoardNode> nodes) {
  auto lists = [](const BoardNode& n, int id) {
    for (const std::vector<int>* ids : {&n.start_wire_ids, &n.end_wire_ids})
      if (std::find(ids->begin(), ids->end(), id) != ids->end()) return true;
    return false;
  };
  for (const BoardWire& wire : wires) {
    std::vector<size_t> touched;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (lists(nodes[i], wire.id)) touched.push_back(i);
    while (touched.size() >= 2) {
      BoardNode& into = nodes[touched[touched.size() - 2]];
      const BoardNode from = nodes[touched.back()];
      for (const auto& [to, add] : {std::pair{&into.start_wire_ids, &from.start_wire_ids},
                                    std::pair{&into.end_wire_ids, &from.end_wire_ids}})
        to->insert(to->end(), add->begin(), add->end());
      into.terminals.insert(into.terminals.end(), from.terminals.begin(), from.terminals.end());
      nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(touched.back()));
      touched.pop_back();
    }
  }
  NodeGroupList groups;
  for (const BoardNode& n : nodes) groups.push_back(NodeGroup{n.terminals});
  return groups;
}

}  // namespace

// Random boards: wires listed by any number of nodes (none, one, the same node
// at both ends, several), wire ids repeated, wires that join nodes joined
// before; the groups come out as joining one wire at a time gives them.
TEST(DiagramPreparation, BoardNodesJoinAsTheWiresTellOneByOne) {
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    std::vector<BoardNode> nodes(static_cast<size_t>(1 + pick(12)));
    for (size_t n = 0; n < nodes.size(); ++n) nodes[n].terminals = {"电阻" + std::to_string(n + 1) + "∧"};
    std::vector<BoardWire> wires(static_cast<size_t>(pick(10)));
    for (BoardWire& w : wires) {
      w.id = 1 + pick(8);
      for (int ends = pick(4); ends > 0; --ends) {
        BoardNode& n = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
        (pick(2) ? n.start_wire_ids : n.end_wire_ids).push_back(w.id);
      }
    }
    NodeGroupList groups;
    collect_board_node_groups(wires, nodes, groups);
    ASSERT_EQ(groups, joined_one_wire_at_a_time(wires, nodes)) << "round " << round;
  }
}

// A return rail of 20,000 board nodes, each joined to the next by a wire
// (listed at one end by the node before and at the other by the node after):
// one group of every terminal in node order.
TEST(DiagramPreparation, LongChainOfBoardWiresJoinsIntoOneGroup) {
  constexpr int kNodes = 20000;
  std::vector<BoardNode> nodes(kNodes);
  std::vector<BoardWire> wires(kNodes - 1);
  for (int n = 0; n < kNodes; ++n) nodes[static_cast<size_t>(n)].terminals = {"电阻" + std::to_string(n + 1) + "∨"};
  for (int w = 0; w + 1 < kNodes; ++w) {
    wires[static_cast<size_t>(w)].id = w + 1;
    nodes[static_cast<size_t>(w)].start_wire_ids.push_back(w + 1);
    nodes[static_cast<size_t>(w) + 1].end_wire_ids.push_back(w + 1);
  }
  NodeGroupList groups;
  collect_board_node_groups(wires, nodes, groups);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].terminals.size(), static_cast<size_t>(kNodes));
  EXPECT_EQ(groups[0].terminals.front(), "电阻1∨");
  EXPECT_EQ(groups[0].terminals.back(), "电阻20000∨");
}
