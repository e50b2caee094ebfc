#include "diagram/builder/board_node_groups.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(nodes, before);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"电阻1∧", "开关1∧", "电源1∨"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"电灯1∨"}));
}
