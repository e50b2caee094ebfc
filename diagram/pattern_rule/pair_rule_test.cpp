#include "diagram/pattern_rule/pair_rule.h"

#include <gtest/gtest.h>

#include "diagram/core/type_symbols.h"

namespace {

const char* const kEnds[3] = {"◎", "○", "●"};
const int M = 0, L = 1, R = 2;

// Records 1..count, the first the pseudo source, all 1.0 by 1.0.
PseudoTable table_of(int count) {
  PseudoTable table;
  for (int n = 1; n <= count; ++n) {
    PseudoComponent record;
    record.name = n == 1 ? "拟电源" : "拟组件";
    record.name += std::to_string(n);
    record.type_symbol = n == 1 ? kTypeSource : kTypeSeries;
    record.width = record.height = 1.0;
    table.push_back(record);
  }
  return table;
}

struct Fold {
  NodeGroupList groups;
  PseudoTable table;
  int count = 4;
  int result = 0;
};

Fold fold(const NodeGroupList& groups, PseudoTable table = table_of(4)) {
  Fold f{groups, table, static_cast<int>(table.size())};
  f.result = reduce_three_terminal_pair(f.groups, f.table, f.count);
  return f;
}

// Two items joined directly at the given end pairs (end of first, end of
// second), their free ends each on a resistor; the joints come first, so the
// first item is item_i.
NodeGroupList joined(const std::vector<std::pair<int, int>>& joints, const std::string& first = "变阻器1",
                     const std::string& second = "变阻器2") {
  NodeGroupList groups;
  bool used_first[3] = {}, used_second[3] = {};
  for (auto [a, b] : joints) {
    groups.push_back(NodeGroup{{first + kEnds[a], second + kEnds[b]}});
    used_first[a] = used_second[b] = true;
  }
  for (int end = 0; end < 3; ++end) {
    if (!used_first[end]) groups.push_back(NodeGroup{{first + kEnds[end], "电阻1∧"}});
    if (!used_second[end]) groups.push_back(NodeGroup{{second + kEnds[end], "电阻2∧"}});
  }
  return groups;
}

TEST(PairRule, FoldsTheWorkedExampleOfBlockOne) {
  const NodeGroupList groups = {NodeGroup{{"变阻器1○", "变阻器2○"}}, NodeGroup{{"变阻器1●", "变阻器2●"}},
                                NodeGroup{{"变阻器1◎", "电阻1∧"}}, NodeGroup{{"变阻器2◎", "拟电源1∨"}}};
  Fold f = fold(groups);
  ASSERT_EQ(f.result, 1);
  EXPECT_EQ(f.count, 5);
  ASSERT_EQ(f.table.size(), 5u);
  PseudoComponent want;
  want.name = "拟组件5";
  want.type_symbol = kTypeGreekEta;
  want.members = {"变阻器1◎", "变阻器2◎"};
  want.sides = {"左", "右"};
  want.width = 3.0;
  want.height = 1.25;
  EXPECT_EQ(f.table[4], want);
  const NodeGroupList rewritten = {NodeGroup{}, NodeGroup{}, NodeGroup{{"拟组件5∧", "电阻1∧"}},
                                   NodeGroup{{"拟组件5∨", "拟电源1∨"}}};
  EXPECT_EQ(f.groups, rewritten);

  Fold crossed = fold({NodeGroup{{"变阻器1○", "变阻器2●"}}, NodeGroup{{"变阻器1●", "变阻器2○"}},
                       NodeGroup{{"变阻器1◎", "电阻1∧"}}, NodeGroup{{"变阻器2◎", "拟电源1∨"}}});
  want.sides = {"左", "左"};
  EXPECT_EQ(crossed.table[4], want);
  EXPECT_EQ(crossed.groups, rewritten);

  // Nothing is left to fold: a second call finds nothing and changes nothing.
  Fold again = f;
  EXPECT_EQ(reduce_three_terminal_pair(again.groups, again.table, again.count), 0);
  EXPECT_EQ(again.groups, f.groups);
  EXPECT_EQ(again.table, f.table);
  EXPECT_EQ(again.count, 5);
}

TEST(PairRule, FoldsEveryJoiningAtTwoEndPairs) {
  struct Case {
    std::vector<std::pair<int, int>> joints;
    const char* type;
    const char* first;   // member 1, becomes 拟组件5∧
    const char* second;  // member 2, becomes 拟组件5∨
    const char* side1;
    const char* side2;
    double width, height;
  } cases[] = {
      {{{L, L}, {R, R}}, kTypeGreekEta, "变阻器1◎", "变阻器2◎", "左", "右", 3.0, 1.25},
      {{{L, R}, {R, L}}, kTypeGreekEta, "变阻器1◎", "变阻器2◎", "左", "左", 3.0, 1.25},
      {{{M, M}, {R, R}}, kTypeGreekTheta, "变阻器1○", "变阻器2○", "左", "右", 2.0, 1.125},
      {{{M, M}, {L, L}}, kTypeGreekTheta, "变阻器1●", "变阻器2●", "右", "左", 2.0, 1.125},
      {{{M, M}, {R, L}}, kTypeGreekTheta, "变阻器1○", "变阻器2●", "左", "左", 2.0, 1.125},
      {{{M, M}, {L, R}}, kTypeGreekTheta, "变阻器2○", "变阻器1●", "左", "左", 2.0, 1.125},
      {{{M, R}, {R, M}}, kTypeGreekIota, "变阻器1○", "变阻器2○", "左", "右", 2.5, 2.0},
      {{{M, L}, {L, M}}, kTypeGreekIota, "变阻器1●", "变阻器2●", "右", "左", 2.5, 2.0},
      {{{M, L}, {R, M}}, kTypeGreekIota, "变阻器1○", "变阻器2●", "左", "左", 2.5, 2.0},
      {{{M, R}, {L, M}}, kTypeGreekIota, "变阻器2○", "变阻器1●", "左", "左", 2.5, 2.0},
      {{{L, M}, {R, R}}, kTypeGreekKappa, "变阻器1◎", "变阻器2○", "右", "右", 2.75, 2.125},
      {{{R, M}, {L, R}}, kTypeGreekKappa, "变阻器1◎", "变阻器2○", "左", "右", 2.75, 2.125},
      {{{L, M}, {R, L}}, kTypeGreekKappa, "变阻器1◎", "变阻器2●", "右", "左", 2.75, 2.125},
      {{{R, M}, {L, L}}, kTypeGreekKappa, "变阻器1◎", "变阻器2●", "左", "左", 2.75, 2.125},
      {{{M, L}, {R, R}}, kTypeGreekKappa, "变阻器2◎", "变阻器1○", "右", "右", 2.75, 2.125},
      {{{M, R}, {R, L}}, kTypeGreekKappa, "变阻器2◎", "变阻器1○", "左", "右", 2.75, 2.125},
      {{{M, L}, {L, R}}, kTypeGreekKappa, "变阻器2◎", "变阻器1●", "右", "左", 2.75, 2.125},
      {{{M, R}, {L, L}}, kTypeGreekKappa, "变阻器2◎", "变阻器1●", "左", "左", 2.75, 2.125},
  };
  for (const Case& c : cases) {
    const NodeGroupList groups = joined(c.joints);
    Fold f = fold(groups);
    SCOPED_TRACE(std::string(c.first) + " " + c.second + " " + c.side1 + c.side2);
    ASSERT_EQ(f.result, 1);
    ASSERT_EQ(f.table.size(), 5u);
    const PseudoComponent& record = f.table[4];
    EXPECT_EQ(record.type_symbol, c.type);
    EXPECT_EQ(record.members, (TextArray{c.first, c.second}));
    EXPECT_EQ(record.sides, (TextArray{c.side1, c.side2}));
    EXPECT_DOUBLE_EQ(record.width, c.width);
    EXPECT_DOUBLE_EQ(record.height, c.height);
    EXPECT_EQ(record.equivalent_resistance, 0.0);
    // The joints are left empty; each member's place now holds its new end,
    // and nothing else of either item is left.
    ASSERT_EQ(f.groups.size(), groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
      TextArray want;
      for (const std::string& t : groups[g].terminals)
        if (t == c.first) want.push_back("拟组件5∧");
        else if (t == c.second) want.push_back("拟组件5∨");
        else if (t.rfind("变阻器", 0) != 0) want.push_back(t);
      EXPECT_EQ(f.groups[g].terminals, want) << g;
    }
  }
}

TEST(PairRule, KappaFoldsTheSameRecordInBothItemOrders) {
  // 变阻器1 keeps its ◎ free; its ○ meets 变阻器2◎ and its ● meets 变阻器2●.
  const std::vector<std::pair<int, int>> forward = {{L, M}, {R, R}};
  const std::vector<std::pair<int, int>> reverse = {{M, L}, {R, R}};  // seen from 变阻器2
  Fold first = fold(joined(forward, "变阻器1", "变阻器2"));
  Fold second = fold(joined(reverse, "变阻器2", "变阻器1"));
  ASSERT_EQ(first.table.size(), 5u);
  ASSERT_EQ(second.table.size(), 5u);
  EXPECT_EQ(first.table[4], second.table[4]);
  EXPECT_EQ(first.table[4].members, (TextArray{"变阻器1◎", "变阻器2○"}));
  EXPECT_EQ(first.table[4].sides, (TextArray{"右", "右"}));
}

TEST(PairRule, AllThreeEndsJoinedFoldByTheFirstBlockThatHolds) {
  Fold straight = fold(joined({{M, M}, {L, L}, {R, R}}));
  EXPECT_EQ(straight.table[4].type_symbol, kTypeGreekEta);
  EXPECT_EQ(straight.table[4].sides, (TextArray{"左", "右"}));
  EXPECT_EQ(straight.groups[0].terminals, (TextArray{"拟组件5∧", "拟组件5∨"}));
  Fold turned = fold(joined({{M, L}, {L, M}, {R, R}}));
  EXPECT_EQ(turned.table[4].type_symbol, kTypeGreekIota);
  EXPECT_EQ(turned.table[4].members, (TextArray{"变阻器1●", "变阻器2●"}));
}

TEST(PairRule, APseudoItemEntersWithItsRecordedSize) {
  PseudoTable table = table_of(4);
  table[2].width = 2.0;
  table[2].height = 3.0;
  Fold f = fold(joined({{M, M}, {R, R}}, "拟组件3", "变阻器2"), table);
  ASSERT_EQ(f.table.size(), 5u);
  EXPECT_EQ(f.table[4].members, (TextArray{"拟组件3○", "变阻器2○"}));
  EXPECT_DOUBLE_EQ(f.table[4].width, 3.0);
  EXPECT_DOUBLE_EQ(f.table[4].height, 3.125);
}

TEST(PairRule, ChangesNothingWhenNoPairFolds) {
  const NodeGroupList cases[] = {
      {NodeGroup{{"电阻1∧", "拟电源1∨"}}, NodeGroup{{"电阻1∨", "拟电源1∧"}}},
      {NodeGroup{{"变阻器1◎", "电阻1∧"}}, NodeGroup{{"变阻器1○", "电阻1∨"}}},
      joined({{L, L}}),
      // Two joints, but one of them holds a third terminal.
      {NodeGroup{{"变阻器1○", "变阻器2○", "电阻3∧"}}, NodeGroup{{"变阻器1●", "变阻器2●"}},
       NodeGroup{{"变阻器1◎", "电阻1∧"}}, NodeGroup{{"变阻器2◎", "电阻2∧"}}},
      {},
  };
  for (const NodeGroupList& groups : cases) {
    Fold f = fold(groups);
    EXPECT_EQ(f.result, 0);
    EXPECT_EQ(f.groups, groups);
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(f.table, table_of(4));
  }
}

TEST(PairRule, RestartsAfterEveryMergeWithAFreshItemList) {
  NodeGroupList groups = joined({{L, L}, {R, R}}, "变阻器1", "变阻器2");
  const NodeGroupList second_pair = joined({{M, M}, {R, R}}, "变阻器3", "变阻器4");
  groups.insert(groups.end(), second_pair.begin(), second_pair.end());
  groups.push_back(NodeGroup{{"变阻器5◎", "电阻7∧"}});
  Fold f = fold(groups);
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.count, 6);
  ASSERT_EQ(f.table.size(), 6u);
  EXPECT_EQ(f.table[4].name, "拟组件5");
  EXPECT_EQ(f.table[4].type_symbol, kTypeGreekEta);
  EXPECT_EQ(f.table[4].members, (TextArray{"变阻器1◎", "变阻器2◎"}));
  EXPECT_EQ(f.table[4].sides, (TextArray{"左", "右"}));
  EXPECT_EQ(f.table[5].name, "拟组件6");
  EXPECT_EQ(f.table[5].type_symbol, kTypeGreekTheta);
  EXPECT_EQ(f.table[5].members, (TextArray{"变阻器3○", "变阻器4○"}));
  EXPECT_EQ(f.groups.back().terminals, (TextArray{"变阻器5◎", "电阻7∧"}));
  EXPECT_EQ(f.groups.size(), groups.size());
}

PseudoComponent record_of(const char* symbol, TextArray members, TextArray sides, double width, double height,
                          int number = 5) {
  PseudoComponent record;
  record.name = "拟组件" + std::to_string(number);
  record.type_symbol = symbol;
  record.members = members;
  record.sides = sides;
  record.width = width;
  record.height = height;
  return record;
}

TEST(PairRule, AMergeLetsThePairOfAnItemTriedBeforeFoldInTheSameCall) {
  // 变阻器1 (met first) and 变阻器2 fold nothing at first: 变阻器2◎ has no lone
  // neighbour while 变阻器3◎ stands with it. 变阻器3 and 变阻器4 fold into 拟组件5
  // (θ), which takes 变阻器3◎ out of that group; then 电阻5 is alone at
  // 变阻器2◎ and its far end meets 变阻器1○ (F12), and the pair folds into
  // 拟组件6 (п) though 变阻器1's groups did not change.
  Fold f = fold({NodeGroup{{"变阻器1◎", "变阻器2○"}}, NodeGroup{{"变阻器1●", "变阻器2●", "电阻9∧", "电阻10∧"}},
                 NodeGroup{{"变阻器1○", "电阻5∨", "电阻8∧"}}, NodeGroup{{"变阻器2◎", "变阻器3◎", "电阻5∧"}},
                 NodeGroup{{"变阻器3◎", "变阻器4◎"}}, NodeGroup{{"变阻器3●", "变阻器4●"}},
                 NodeGroup{{"变阻器3○", "拟电源1∧"}}, NodeGroup{{"变阻器4○", "拟电源1∨"}}});
  ASSERT_EQ(f.result, 1);
  ASSERT_EQ(f.count, 6);
  EXPECT_EQ(f.table[4], record_of(kTypeGreekTheta, {"变阻器3○", "变阻器4○"}, {"左", "右"}, 2.0, 1.125));
  EXPECT_EQ(f.table[5], record_of(kTypeCyrillicPe, {"变阻器1○", "电阻5∨", "变阻器2●"}, {"左", "左"}, 2.5, 3.0, 6));
  EXPECT_EQ(f.groups, (NodeGroupList{NodeGroup{}, NodeGroup{{"拟组件6∨", "电阻9∧", "电阻10∧"}},
                                     NodeGroup{{"拟组件6∧", "电阻8∧"}}, NodeGroup{}, NodeGroup{}, NodeGroup{},
                                     NodeGroup{{"拟组件5∧", "拟电源1∧"}}, NodeGroup{{"拟组件5∨", "拟电源1∨"}}}));
}

TEST(PairRule, FoldsALinkedPairAcrossTheirMiddleEnds) {
  // A = 变阻器1, B = 变阻器2, R = 电阻1 across {A◎, B○} and {A●, B◎}.
  Fold f = fold({NodeGroup{{"变阻器1○", "电阻8∧"}}, NodeGroup{{"变阻器1◎", "变阻器2○", "电阻1∧"}},
                 NodeGroup{{"变阻器1●", "变阻器2◎", "电阻1∨"}}, NodeGroup{{"变阻器2●", "电阻9∧"}}});
  ASSERT_EQ(f.result, 1);
  EXPECT_EQ(f.table.back(),
            record_of(kTypeBoxRightLightAndLeftUpHeavy, {"变阻器1○", "电阻1∧", "变阻器2●"}, {"左", "左"}, 3.5, 3.0));
  EXPECT_EQ(f.groups, (NodeGroupList{NodeGroup{{"拟组件5∧", "电阻8∧"}}, NodeGroup{}, NodeGroup{},
                                     NodeGroup{{"拟组件5∨", "电阻9∧"}}}));
}

TEST(PairRule, FoldsAParallelPairIntoAThreeTerminalItem) {
  Fold straight = fold({NodeGroup{{"变阻器1○", "变阻器2○", "电阻1∧", "电阻2∧"}},
                        NodeGroup{{"变阻器1●", "变阻器2◎", "电阻3∧", "电阻4∧"}},
                        NodeGroup{{"变阻器1◎", "变阻器2●", "电阻5∧", "电阻6∧"}}});
  ASSERT_EQ(straight.result, 1);
  EXPECT_EQ(straight.table.back(), record_of(kTypeGetaMark, {"变阻器1○", "变阻器2●"}, {"左", "左"}, 1.75, 2.375));
  EXPECT_EQ(straight.groups,
            (NodeGroupList{NodeGroup{{"拟组件5○", "电阻1∧", "电阻2∧"}}, NodeGroup{{"拟组件5●", "电阻3∧", "电阻4∧"}},
                           NodeGroup{{"拟组件5◎", "电阻5∧", "电阻6∧"}}}));

  Fold crossed = fold({NodeGroup{{"变阻器1●", "变阻器2○", "电阻1∧", "电阻2∧"}},
                       NodeGroup{{"变阻器1○", "变阻器2◎", "电阻3∧", "电阻4∧"}},
                       NodeGroup{{"变阻器1◎", "变阻器2●", "电阻5∧", "电阻6∧"}}});
  ASSERT_EQ(crossed.result, 1);
  EXPECT_EQ(crossed.table.back(), record_of(kTypeGetaMark, {"变阻器1●", "变阻器2●"}, {"右", "左"}, 1.75, 2.375));
  EXPECT_EQ(crossed.groups[0].terminals, (TextArray{"拟组件5○", "电阻1∧", "电阻2∧"}));
  EXPECT_EQ(crossed.groups[1].terminals, (TextArray{"拟组件5●", "电阻3∧", "电阻4∧"}));

  // One group of just the two ends: X holds, and no parallel pair is folded.
  Fold joint = fold({NodeGroup{{"变阻器1○", "变阻器2○"}}, NodeGroup{{"变阻器1●", "变阻器2◎", "电阻3∧"}},
                     NodeGroup{{"变阻器1◎", "变阻器2●", "电阻5∧"}}});
  EXPECT_NE(joint.table.back().type_symbol, kTypeGetaMark);
}

TEST(PairRule, APseudoItemMadeThreeTerminalIsPairedAgainInTheSameCall) {
  // Three rheostats in parallel: 变阻器1 and 变阻器2 become 拟组件5, which is
  // then folded with 变阻器3 the same way.
  Fold f = fold({NodeGroup{{"变阻器1○", "变阻器2○", "变阻器3○", "电阻1∧"}},
                 NodeGroup{{"变阻器1●", "变阻器2◎", "变阻器3◎", "电阻2∧"}},
                 NodeGroup{{"变阻器1◎", "变阻器2●", "变阻器3●", "电阻3∧"}}});
  ASSERT_EQ(f.result, 1);
  ASSERT_EQ(f.count, 6);
  EXPECT_EQ(f.table[4], record_of(kTypeGetaMark, {"变阻器1○", "变阻器2●"}, {"左", "左"}, 1.75, 2.375));
  EXPECT_EQ(f.table[5], record_of(kTypeGetaMark, {"拟组件5○", "变阻器3●"}, {"左", "左"}, 2.5, 3.75, 6));
  EXPECT_EQ(f.groups, (NodeGroupList{NodeGroup{{"拟组件6○", "电阻1∧"}}, NodeGroup{{"拟组件6●", "电阻2∧"}},
                                     NodeGroup{{"拟组件6◎", "电阻3∧"}}}));
}

// The bridged networks: A = 变阻器1, B = 变阻器2, the bridging item 电阻4, the
// other items 电阻1..3; the free ends each beside two further resistors.
TEST(PairRule, FoldsTheBridgedNetworks) {
  // ┪, sides 左左: A○ and A● through 电阻1 and 电阻2, B◎ through 电阻3; P holds
  // B○, Q the far ends of 电阻2 and 电阻3.
  const NodeGroupList fork = {NodeGroup{{"变阻器1○", "电阻1∧"}},          NodeGroup{{"变阻器1●", "电阻2∧"}},
                              NodeGroup{{"变阻器2◎", "电阻3∧"}},          NodeGroup{{"变阻器2○", "电阻1∨", "电阻4∧"}},
                              NodeGroup{{"电阻2∨", "电阻3∨", "电阻4∨"}},  NodeGroup{{"变阻器1◎", "电阻8∧", "电阻9∧"}},
                              NodeGroup{{"变阻器2●", "电阻6∧", "电阻7∧"}}};
  Fold f = fold(fork);
  ASSERT_EQ(f.result, 1);
  EXPECT_EQ(f.table.back(),
            record_of(kTypeBoxUpLightAndLeftDownHeavy, {"变阻器1○", "电阻4∧", "电阻1∨", "电阻2∧", "电阻3∨", "变阻器2●"},
                      {"左", "左"}, 5.75, 3.125));
  const NodeGroupList rewritten = {NodeGroup{},
                                   NodeGroup{},
                                   NodeGroup{},
                                   NodeGroup{},
                                   NodeGroup{},
                                   NodeGroup{{"拟组件5∧", "电阻8∧", "电阻9∧"}},
                                   NodeGroup{{"拟组件5∨", "电阻6∧", "电阻7∧"}}};
  EXPECT_EQ(f.groups, rewritten);

  // The same with a pseudo component 4.0 wide as the bridging item.
  NodeGroupList wide_fork = fork;
  for (NodeGroup& group : wide_fork)
    for (std::string& terminal : group.terminals)
      if (terminal.rfind("电阻4", 0) == 0) terminal = "拟组件5" + terminal.substr(std::string("电阻4").size());
  PseudoTable table = table_of(5);
  table[4].width = 4.0;
  Fold wide = fold(wide_fork, table);
  ASSERT_EQ(wide.result, 1);
  EXPECT_EQ(wide.table.back().type_symbol, kTypeBoxUpLightAndLeftDownHeavy);
  EXPECT_DOUBLE_EQ(wide.table.back().width, 6.75);

  // ┢, sides 左左: A○ through 电阻1 and B○ through 电阻2 meet in P, A● lies in
  // Q with the far end of 电阻3 at B◎.
  Fold hook =
      fold({NodeGroup{{"变阻器1○", "电阻1∧"}}, NodeGroup{{"变阻器2○", "电阻2∧"}}, NodeGroup{{"变阻器2◎", "电阻3∧"}},
            NodeGroup{{"电阻1∨", "电阻2∨", "电阻4∧"}}, NodeGroup{{"变阻器1●", "电阻3∨", "电阻4∨"}},
            NodeGroup{{"变阻器1◎", "电阻8∧", "电阻9∧"}}, NodeGroup{{"变阻器2●", "电阻6∧", "电阻7∧"}}});
  ASSERT_EQ(hook.result, 1);
  EXPECT_EQ(hook.table.back(),
            record_of(kTypeBoxUpLightAndRightDownHeavy,
                      {"变阻器1○", "电阻4∧", "电阻1∨", "电阻2∨", "电阻3∨", "变阻器2●"}, {"左", "左"}, 4.75, 3.125));
  for (size_t g = 0; g < 5; ++g) EXPECT_TRUE(hook.groups[g].terminals.empty()) << g;
}

TEST(PairRule, FoldsTheBridgeToTheSecondMiddleEndInOneItemOrderOnly) {
  // ┵, sides 左左: 电阻1 hangs at A◎, A● and B○ meet the bridging item 电阻4 in
  // P, whose other end lies with B◎ and the far end of 电阻1 in Q.
  const NodeGroupList network = {NodeGroup{{"变阻器1◎", "电阻1∧"}}, NodeGroup{{"变阻器1●", "变阻器2○", "电阻4∧"}},
                                 NodeGroup{{"变阻器2◎", "电阻1∨", "电阻4∨"}},
                                 NodeGroup{{"变阻器1○", "电阻8∧", "电阻9∧"}},
                                 NodeGroup{{"变阻器2●", "电阻6∧", "电阻7∧"}}};
  Fold f = fold(network);
  ASSERT_EQ(f.result, 1);
  EXPECT_EQ(f.table.back(), record_of(kTypeBoxLeftHeavyAndRightUpLight, {"变阻器1○", "电阻4∨", "电阻1∧", "变阻器2●"},
                                      {"左", "左"}, 4.5, 3.0));
  EXPECT_EQ(f.groups, (NodeGroupList{NodeGroup{}, NodeGroup{}, NodeGroup{}, NodeGroup{{"拟组件5∧", "电阻8∧", "电阻9∧"}},
                                     NodeGroup{{"拟组件5∨", "电阻6∧", "电阻7∧"}}}));

  // With 变阻器2 met first it is tried as item_i first: nothing holds for that
  // order, and the fold is the same.
  NodeGroupList reordered = network;
  std::swap(reordered[0], reordered[2]);
  Fold again = fold(reordered);
  EXPECT_EQ(again.table.back(), f.table.back());

  // A pseudo bridging item 2.5 by 2.0.
  NodeGroupList wide_network = network;
  wide_network[1].terminals[2] = "拟组件5∧";
  wide_network[2].terminals[2] = "拟组件5∨";
  PseudoTable table = table_of(5);
  table[4].width = 2.5;
  table[4].height = 2.0;
  Fold wide = fold(wide_network, table);
  EXPECT_DOUBLE_EQ(wide.table.back().width, 6.0);
  EXPECT_DOUBLE_EQ(wide.table.back().height, 4.0);
}

}  // namespace
