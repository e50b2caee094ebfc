/*
 * These tests check the rules that fold a circuit step by step, and the way back from a folded
 * circuit to its parts. A rule takes node groups, which are lists of the terminals joined at one
 * point, folds some items into a pseudo component, adds a record to the table, raises the count,
 * and puts the new item's ends where the outer ends stood. Its return value says whether anything
 * changed. Equivalent resistances come from the member records, and back substitution then walks
 * those records down from two known potentials to a potential pair and a current for each part.
 * Tests that read component values use the global experiment, so they start with fresh().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
// Two resistors of 10 and 5 ohm and a lamp of 10 ohm, as the rules see them.
class RulesTest : public ::testing::Test {
 protected:
  // The rows are found later by the names they get here, but part() takes the index that add()
  // returns, so the order of the add() calls matters to any test that uses a fixed index.
  void SetUp() override {
    fresh();
    add("电源", 1);
    part(add("电灯", 1)).param2 = 10;
    part(add("电阻", 1)).param2 = 5;
    part(add("电阻", 2)).param2 = 10;
  }
  PseudoTable table;
  // Moves in step with the table: a rule raises it, names the new record after it and appends that
  // record. Record N therefore stands at index N - 1, and a test that starts with a filled table
  // must start with a matching count.
  int count = 0;
};
}  // namespace

// The same terminal can change sides with the mode: the supply stays out in mode 1 but folds in
// mode 2. In mode 3 the multimeter folds only with include_multimeter set, while ideal meters fold
// without it and a lamp does not fold even with it.
TEST(Modes, FoldableTable) {
  struct Case {
    const char* terminal;
    int mode, include_multimeter, expected;
  } cases[] = {
      {"电源1∧", 1, 0, 0},   {"电源1∧", 2, 0, 1},       {"多用表1∨", 2, 0, 0},     {"多用表1∨", 3, 0, 0},
      {"多用表1∨", 3, 1, 1}, {"理想电流表2∧", 3, 0, 1}, {"理想电流计1∧", 3, 0, 1}, {"电灯1∧", 3, 1, 0},
      {"拟组件4∨", 3, 0, 1}, {"拟电源1∧", 4, 0, 0},     {"变阻器1左∧", 4, 0, 1},   {"电灯1∧", 5, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_foldable_in_mode(c.terminal, c.mode, c.include_multimeter), c.expected)
        << to_utf8(c.terminal) << " mode " << c.mode;
}

TEST(Modes, LayoutLookupsAndTolerantMaximum) {
  // The records get no names here, so the lookups must work from the number in the item's name:
  // 拟组件2 reads index 1 and 拟组件12∨ reads index 11, with the terminal sign ignored.
  PseudoTable table(12);
  table[1].height = 3.5;
  table[11].width = 7.0;
  EXPECT_EQ(component_layout_width("电灯3", table), 1.0);
  EXPECT_EQ(component_layout_height("拟组件2", table), 3.5);
  EXPECT_EQ(component_layout_width("拟组件12∨", table), 7.0);
  // Numbers 0 and 13 fall just outside a table of 12 and give the default size 1, as an ordinary
  // part does.
  EXPECT_EQ(component_layout_width("拟组件0", table), 1.0);
  EXPECT_EQ(component_layout_width("拟组件13", table), 1.0);
  // Values 5e-8 apart count as equal, and then the first argument is returned, even if it is the
  // smaller one.
  EXPECT_EQ(max_of_two_reals(1.0, 1.0 + 5e-8), 1.0);
  EXPECT_EQ(max_of_two_reals(1.0 + 5e-8, 1.0), 1.0 + 5e-8);
  EXPECT_EQ(max_of_two_reals(1.0, 1.5), 1.5);
}

TEST_F(RulesTest, SeriesSeedComesFirstWrittenByItsFarEnd) {
  // The first group cannot seed a chain, because the supply does not fold in mode 1. The second
  // one does: its first terminal 电灯1∧ is recorded by its opposite end 电灯1∨, its second as it
  // stands, which gives the members 电灯1∨, 电阻1∨ and 10 + 5 = 15 ohm.
  NodeGroupList g = groups({{"电源1∧", "电灯1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻1∧", "电源1∨"}});
  EXPECT_EQ(reduce_series_chain(g, 1, 0, experiment.components, table, count), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(table[0].name, "拟组件1");
  EXPECT_EQ(table[0].type_symbol, "-");
  EXPECT_EQ(table[0].members, (TextArray{"电灯1∨", "电阻1∨"}));
  EXPECT_EQ(table[0].sides, (TextArray{""}));
  EXPECT_DOUBLE_EQ(table[0].equivalent_resistance, 15);
  // The chain's front end 电灯1∨ becomes 拟组件1∧ and its far end 电阻1∧ becomes 拟组件1∨; the joint between
  // them is gone.
  EXPECT_EQ(g, groups({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
  // Both remaining groups hold a supply terminal, so no seed is left and the rule reports no
  // change.
  EXPECT_EQ(reduce_series_chain(g, 1, 0, experiment.components, table, count), 0);
}

TEST(SeriesRule, DiagramModeSizes) {
  NodeGroupList g = groups({{"拟电源1∧", "电灯1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻1∧", "拟电源1∨"}});
  // The supply takes record 1, so the fold must become 拟组件2 at index 1.
  PseudoTable table(1);
  table[0].name = "拟电源1";
  int count = 1;
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  EXPECT_EQ(table[1].name, "拟组件2");
  // In series the widths add up, 1 + 1 = 2, while the height is the larger of the two, 1.
  EXPECT_EQ(table[1].width, 2.0);
  EXPECT_EQ(table[1].height, 1.0);
  // Series resistances are worked out in modes 1 and 2 only, so in mode 4 the field keeps its 0.
  EXPECT_EQ(table[1].equivalent_resistance, 0);
}

TEST(SeriesRule, OnePassGrowthLeavesEarlierJointsForTheNextIteration) {
  // The chain 甲-乙-丙-丁 with its joints listed out of order.
  NodeGroupList g = groups({{"丙1∨", "丁1∧"}, {"甲1∧", "乙1∨"}, {"乙1∧", "丙1∧"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(table[0].members, (TextArray{"乙1∨", "丙1∧", "丁1∧"}));
  EXPECT_EQ(table[1].members, (TextArray{"甲1∨", "拟组件1∧"}));
}

TEST(SeriesRule, ClosedLoopLeavesTheNetwork) {
  // The first group seeds 甲1∨, 乙1∨. The second touches both ends of that chain; the front is
  // tested first, so 乙 is put in again before 甲 and stands twice in the record. No group is left
  // to carry the new item's ends.
  NodeGroupList g = groups({{"甲1∧", "乙1∨"}, {"甲1∨", "乙1∧"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  EXPECT_EQ(table[0].members, (TextArray{"乙1∨", "甲1∨", "乙1∨"}));
  EXPECT_TRUE(g.empty());
}

TEST(SeriesRule, ModeFiltersAndThreeTerminalJoints) {
  NodeGroupList lamps = groups({{"电源1∧", "电灯1∨"}, {"电灯1∧", "电灯2∨"}, {"电灯2∧", "电源1∨"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_series_chain(lamps, 3, 0, {}, table, count), 0);
  NodeGroupList meters =
      groups({{"电源1∧", "理想电流表1∨"}, {"理想电流表1∧", "理想电流表2∨"}, {"理想电流表2∧", "电源1∨"}});
  EXPECT_EQ(reduce_series_chain(meters, 3, 0, {}, table, count), 1);
  // In mode 4 a two-terminal group holding an end of a three-terminal item is no link, so it can
  // neither seed nor extend a chain.
  NodeGroupList three = groups({{"变阻器1◎", "电灯1∧"}});
  EXPECT_EQ(reduce_series_chain(three, 4, 0, {}, table, count), 0);
}

TEST_F(RulesTest, ParallelMembersInReverseMatchOrder) {
  part(2).param2 = 10;
  NodeGroupList g = groups({{"电源1∧", "电阻1∧", "电阻2∧"}, {"电源1∨", "电阻1∨", "电阻2∨"}});
  EXPECT_EQ(reduce_parallel_group(g, 1, 0, experiment.components, table, count), 1);
  EXPECT_EQ(table[0].type_symbol, "|");
  // Members are listed from the last match to the first, each by its terminal in the earlier
  // group. The resistance is 1 / (1/5 + 1/10) = 10/3 ohm.
  EXPECT_EQ(table[0].members, (TextArray{"电阻2∧", "电阻1∧"}));
  EXPECT_DOUBLE_EQ(table[0].equivalent_resistance, 10.0 / 3);
  EXPECT_EQ(g, groups({{"电源1∧", "拟组件1∧"}, {"电源1∨", "拟组件1∨"}}));
}

TEST(ParallelRule, DiagramSizesThreeMembersAndSingleMatches) {
  NodeGroupList g = groups({{"拟电源1∧", "电灯1∧", "电灯2∧"}, {"拟电源1∨", "电灯1∨", "电灯2∨"}});
  PseudoTable table(1);
  table[0].name = "拟电源1";
  int count = 1;
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 1);
  // Two lamps of size 1 by 1 stack up to a height of 2, and the width comes out half a unit wider
  // than one lamp.
  EXPECT_EQ(table[1].width, 1.5);
  EXPECT_EQ(table[1].height, 2.0);

  // 丙 lies the other way round from 甲 and 乙. It still matches, since only its two ends need to
  // stand in the two groups, and it is recorded as 丙1∨, the end in the first group.
  g = groups({{"x", "甲1∧", "乙1∧", "丙1∨"}, {"y", "甲1∨", "乙1∨", "丙1∧"}});
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 1);
  EXPECT_EQ(table[2].members, (TextArray{"丙1∨", "乙1∧", "甲1∧"}));
  EXPECT_EQ(g, groups({{"x", "拟组件3∧"}, {"y", "拟组件3∨"}}));

  // Only 甲 spans both groups, and one item alone is no parallel group.
  g = groups({{"x", "甲1∧", "z"}, {"y", "甲1∨", "w"}});
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 0);
  // A two-terminal group is left to the series rule.
  g = groups({{"甲1∧", "乙1∧"}, {"y", "甲1∨", "乙1∨"}});
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 0);
}

TEST(ParallelRule, DiagramModeLeavesThreeTerminalEnds) {
  // ◎ and ● are ends of a three-terminal item, so in mode 4 the pair does not count as a match
  // beside 甲, which leaves a single item.
  NodeGroupList g = groups({{"x", "拟组件1◎", "甲1∧"}, {"y", "拟组件1●", "甲1∨"}});
  PseudoTable table(1);
  int count = 1;
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 0);
}

TEST(ParallelRule, ATerminalStandingTwiceIsOneItem) {
  // Counting 甲1∧ twice would make 甲 parallel to itself and add a false record.
  NodeGroupList g = groups({{"x", "甲1∧", "甲1∧"}, {"y", "甲1∨", "z"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_parallel_group(g, 1, 0, {}, table, count), 0);
  EXPECT_EQ(count, 0);
}

TEST(ParallelRule, FirstLaterGroupWithTwoMatchesIsUsed) {
  NodeGroupList g =
      groups({{"甲1∧", "乙1∧", "丙1∧", "丁1∧"}, {"甲1∨", "x", "y"}, {"丙1∨", "丁1∨", "z"}, {"乙1∨", "w", "v"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 1);
  EXPECT_EQ(table[0].members, (TextArray{"丁1∧", "丙1∧"}));
}

TEST(ParallelRule, ModeThreeFoldsOnlyIdealMeters) {
  NodeGroupList lamps = groups({{"a", "电灯1∧", "电灯2∧"}, {"b", "电灯1∨", "电灯2∨"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_parallel_group(lamps, 3, 0, {}, table, count), 0);
  // The ideal meters fold with include_multimeter at 0, where the lamps of the same layout did
  // not.
  NodeGroupList meters = groups({{"a", "理想电流表1∧", "理想电流表2∧"}, {"b", "理想电流表1∨", "理想电流表2∨"}});
  EXPECT_EQ(reduce_parallel_group(meters, 3, 0, {}, table, count), 1);
}

namespace {
// Resistors 1 and 2 form one path between the supply's ends, 4 and 5 the other, and 3 joins their
// middles. Each inner node holds exactly three terminals.
NodeGroupList bridge_groups() {
  return groups({{"电源1∧", "电阻1∧", "电阻4∧"},
                 {"电阻1∨", "电阻2∧", "电阻3∧"},
                 {"电阻3∨", "电阻4∨", "电阻5∧"},
                 {"电阻2∨", "电阻5∨", "电源1∨"}});
}

void add_bridge_resistors() {
  fresh();
  add("电源", 1);
  // Resistor k has k ohm, so members put in the wrong places change the equivalent resistance and
  // the currents.
  for (int k = 1; k <= 5; ++k) part(add("电阻", k)).param2 = k;
}
}  // namespace

TEST(BridgeRule, FoldsTheFirstTupleInLoopOrder) {
  add_bridge_resistors();
  NodeGroupList g = bridge_groups();
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_bridge(g, 1, 0, experiment.components, table, count), 1);
  EXPECT_EQ(table[0].type_symbol, "#");
  EXPECT_EQ(table[0].members, (TextArray{"电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧"}));
  // At 1 V the total current is that of resistors 1 and 4, 0.345912 + 0.100629 = 0.446541 A, so
  // the resistance is about 2.23944 ohm.
  EXPECT_NEAR(table[0].equivalent_resistance, 1 / (495.0 / 1431 + 48.0 / 477), 1e-12);
  // The two inner nodes disappear with the bridge, and each outer node keeps the supply terminal
  // and one end of the new item.
  EXPECT_EQ(g, groups({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
}

TEST(BridgeRule, ReversedMiddleTakesTheOtherAssignment) {
  add_bridge_resistors();
  // Resistor 3 is turned round. The third member's ∧ end has to lie at the node between the first
  // two members, and 电阻3∧ now lies between 4 and 5, so that path comes first in the record.
  NodeGroupList g = groups({{"电源1∧", "电阻1∧", "电阻4∧"},
                            {"电阻1∨", "电阻2∧", "电阻3∨"},
                            {"电阻3∧", "电阻4∨", "电阻5∧"},
                            {"电阻2∨", "电阻5∨", "电源1∨"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_bridge(g, 1, 0, experiment.components, table, count), 1);
  EXPECT_EQ(table[0].members, (TextArray{"电阻4∧", "电阻5∧", "电阻3∧", "电阻1∧", "电阻2∧"}));
  EXPECT_EQ(g, groups({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
}

TEST(BridgeRule, RefusesCrowdedGroupsAndSmallLists) {
  add_bridge_resistors();
  NodeGroupList g = bridge_groups();
  // A further item at an outer node means the five resistors no longer fill that group beside the
  // supply, and the rule leaves the network alone.
  g[0].terminals.push_back("电阻6∧");
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_bridge(g, 1, 0, experiment.components, table, count), 0);
  // A bridge has four nodes, so three groups cannot hold one.
  NodeGroupList small = groups({{"a"}, {"b"}, {"c"}});
  EXPECT_EQ(reduce_bridge(small, 1, 0, experiment.components, table, count), 0);
  EXPECT_EQ(count, 0);
}

TEST(BridgeRule, DiagramSizes) {
  NodeGroupList g = groups(
      {{"拟电源1∧", "甲1∧", "丁1∧"}, {"甲1∨", "乙1∧", "丙1∧"}, {"丙1∨", "丁1∨", "戊1∧"}, {"乙1∨", "戊1∨", "拟电源1∨"}});
  PseudoTable table(1);
  table[0].name = "拟电源1";
  int count = 1;
  EXPECT_EQ(reduce_bridge(g, 4, 0, {}, table, count), 1);
  EXPECT_EQ(table[1].width, 4.0);
  EXPECT_EQ(table[1].height, 3.0);
}

TEST(BridgeRule, DropEmptyGroups) {
  NodeGroupList g = groups({{"a"}, {}, {"b", "c"}, {}});
  // Two groups are dropped but the result is 1: it is a flag, not a count.
  EXPECT_EQ(drop_empty_node_groups(g), 1);
  EXPECT_EQ(g, groups({{"a"}, {"b", "c"}}));
  EXPECT_EQ(drop_empty_node_groups(g), 0);
  EXPECT_EQ(g.size(), 2u);
}

TEST(DanglingRule, SourceLoneTerminalIsKeptAndMissingEndsGo) {
  // 电阻1∨ stands in no group, so the resistor carries no current and goes. This leaves 电灯1∨ alone
  // in its group, and the lamp goes only in the next call, so the caller has to repeat the rule.
  // 电源1∨ is alone too, but the supply is kept in mode 1.
  NodeGroupList g = groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电源1∨"}});
  PseudoTable table;
  int count = 0;
  EXPECT_EQ(reduce_dangling_components(g, 1, 0, table, count), 1);
  EXPECT_EQ(g, groups({{"电源1∧", "电灯1∧"}, {"电灯1∨"}, {"电源1∨"}}));
  EXPECT_EQ(reduce_dangling_components(g, 1, 0, table, count), 1);
  EXPECT_EQ(g, groups({{"电源1∧"}, {"电源1∨"}}));
}

TEST(DanglingRule, DiagramModeListsFreeItems) {
  NodeGroupList g = groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"拟电源1∨"}});
  PseudoTable table;
  int count = 0;
  // In mode 4 the removed item is handed back by the terminal that was found, with its layout
  // width and height.
  std::vector<FreeItem> free_items;
  EXPECT_EQ(reduce_dangling_components(g, 4, 0, table, count, &free_items), 1);
  ASSERT_EQ(free_items.size(), 1u);
  EXPECT_EQ(free_items[0], (FreeItem{"电阻1∧", 1.0, 1.0}));
  EXPECT_EQ(g, groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨"}, {"拟电源1∨"}}));
}

TEST(DanglingRule, ProtectionByMode) {
  PseudoTable table;
  int count = 0;
  // The multimeter has one lone terminal and no other end, yet mode 2 keeps it; the two resistors
  // close a loop and are not dangling.
  NodeGroupList g = groups({{"多用表1∧"}, {"电阻1∧", "电阻2∧"}, {"电阻1∨", "电阻2∨"}});
  EXPECT_EQ(reduce_dangling_components(g, 2, 0, table, count), 0);
  // Mode 3 protects nothing: the source goes, and then the lamp it left.
  g = groups({{"电源1∧"}, {"电源1∨", "电灯1∧", "电灯1∨"}});
  EXPECT_EQ(reduce_dangling_components(g, 3, 0, table, count), 1);
  EXPECT_EQ(g, groups({{"电灯1∧", "电灯1∨"}}));
  g = groups({{"a∧", "b∧"}, {}});
  EXPECT_EQ(reduce_dangling_components(g, 3, 0, table, count), 1);
}

TEST(Resistance, MemberResistanceOfRheostatHalvesAndTable) {
  fresh();
  int r = add("变阻器", 1);
  part(r).param2 = 50;
  // The wiper position is a percentage: at 30 the left half has 30% of 50 ohm, 15, and the right
  // half the other 35.
  part(r).state = 30;
  PseudoTable table(1);
  table[0].name = "拟组件1";
  table[0].equivalent_resistance = 7;
  double v = -1;
  EXPECT_EQ(member_resistance(experiment.components, table, "变阻器1左", v), -1);
  EXPECT_DOUBLE_EQ(v, 15);
  EXPECT_EQ(member_resistance(experiment.components, table, "变阻器1右", v), -1);
  EXPECT_DOUBLE_EQ(v, 35);
  EXPECT_EQ(member_resistance(experiment.components, table, "拟组件1", v), 1);
  EXPECT_DOUBLE_EQ(v, 7);
  // An unknown name returns 0 and also clears v, which still held 7 from the call before.
  EXPECT_EQ(member_resistance(experiment.components, table, "电灯9", v), 0);
  EXPECT_EQ(v, 0);
}

TEST(Resistance, EquivalentResistanceBySymbol) {
  fresh();
  part(add("电阻", 1)).param2 = 5;
  part(add("电阻", 2)).param2 = 10;
  add("流表双", 1);
  const ComponentList& c = experiment.components;
  EXPECT_DOUBLE_EQ(equivalent_resistance(c, {}, {"电阻1∧", "电阻2∨"}, "-"), 15);
  EXPECT_DOUBLE_EQ(equivalent_resistance(c, {}, {"电阻1∧", "电阻2∨"}, "|"), 10.0 / 3);
  EXPECT_DOUBLE_EQ(equivalent_resistance(c, {}, {"电阻1∧", "理想电流表1∧"}, "-"), 5);
  // The ideal ammeter adds 0 ohm in series. In parallel it is left out of the sum of reciprocals,
  // so 5 ohm remains instead of a division by zero.
  EXPECT_DOUBLE_EQ(equivalent_resistance(c, {}, {"电阻1∧", "理想电流表1∧"}, "|"), 5);
  // A symbol that is no known rule gives -1.
  EXPECT_DOUBLE_EQ(equivalent_resistance(c, {}, {"电阻1∧"}, "*"), -1.0);
}

TEST(Resistance, ParallelOfZeroMembersIsAShortNotAnInfinity) {
  fresh();
  add("流表双", 1);
  add("流表双", 2);
  // With every member at zero there is no reciprocal to add up, and the result is 0.
  EXPECT_EQ(equivalent_resistance(experiment.components, {}, {"理想电流表1∧", "理想电流表2∧"}, "|"), 0);
}

TEST(Resistance, BridgeFormula) {
  double u[5];
  // With equal arms the middle resistor has no voltage across it; each path of 1 + 1 ohm takes 1 A
  // at 2 V, so the whole is 1 ohm.
  EXPECT_DOUBLE_EQ(solve_bridge(1, 1, 1, 1, 1, 2, &u[0], &u[1], &u[2], &u[3], &u[4]), 1.0);
  const double balanced[5] = {1, 1, 0, 1, 1};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(u[k], balanced[k], 1e-12);
  EXPECT_NEAR(solve_bridge(1, 2, 3, 4, 5, 1, &u[0], &u[1], &u[2], &u[3], &u[4]), 2.23944, 1e-5);
  // The voltages must agree around each loop: the first two add up to 1, as do the last two, and
  // the first plus the middle one gives the fourth, 0.345912 + 0.056604 = 0.402516.
  const double expected[5] = {0.345912, 0.654088, 0.056604, 0.402516, 0.597484};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(u[k], expected[k], 1e-6);
  EXPECT_EQ(solve_bridge(1, 1, 1, 1, 1), 1.0);
}

TEST(Resistance, BridgeWithZeroDenominatorStaysFinite) {
  double u[5];
  // The fourth and fifth resistors of 0 ohm short the bridge, so the result must be close to zero,
  // though not exactly zero, and no voltage may become infinite.
  const double r = solve_bridge(1, 2, 3, 0, 0, 5, &u[0], &u[1], &u[2], &u[3], &u[4]);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_LT(r, 1e-7);
  for (double x : u) EXPECT_TRUE(std::isfinite(x));
  EXPECT_TRUE(std::isfinite(solve_bridge(0, 0, 0, 0, 0, 1, &u[0])));
}

TEST(BackSubstitution, SeriesPotentialsAndSigns) {
  fresh();
  part(add("电灯", 1)).param2 = 10;
  part(add("电阻", 1)).param2 = 5;
  PseudoTable table;
  int count = 0;
  NodeGroupList g = groups({{"电源1∧", "电灯1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻1∧", "电源1∨"}});
  reduce_series_chain(g, 1, 0, experiment.components, table, count);
  SolveResultList results;
  back_substitute(experiment.components, table, "拟组件1", 6, 0, 0, results);
  ASSERT_EQ(results.size(), 2u);
  // 6 V across 15 ohm drives 0.4 A and the lamp drops 4 V. The chain enters the lamp at its ∨ end,
  // so potential_a, at ∧, is 2 and potential_b is 6; the current counts from ∧ to ∨ and is (2 - 6)
  // / 10 = -0.4.
  EXPECT_EQ(results[0], (SolveResult{"电灯1", 2, 6, -0.4, 0}));
  EXPECT_EQ(results[1].name, "电阻1");
  EXPECT_NEAR(results[1].potential_a, 0, 1e-12);
  EXPECT_NEAR(results[1].potential_b, 2, 1e-12);
  EXPECT_NEAR(results[1].current, -0.4, 1e-12);
}

TEST(BackSubstitution, BridgeCurrentsAndFlag) {
  add_bridge_resistors();
  NodeGroupList g = bridge_groups();
  PseudoTable table;
  int count = 0;
  reduce_bridge(g, 1, 0, experiment.components, table, count);
  SolveResultList results;
  back_substitute(experiment.components, table, "拟组件1", 1, 0, 1, results);
  // Each current is the member's bridge voltage over its resistance, for example 0.654088 / 2 =
  // 0.327044 for resistor 2.
  const double currents[5] = {0.345912, 0.327044, 0.018868, 0.100629, 0.119497};
  ASSERT_EQ(results.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(results[k].name, "电阻" + std::to_string(k + 1));
    EXPECT_NEAR(results[k].current, currents[k], 1e-6);
    EXPECT_EQ(results[k].flag, 1);
  }
  // The current through resistor 1 splits at the inner node into those of resistors 2 and 3.
  EXPECT_NEAR(results[0].current, results[1].current + results[2].current, 1e-12);
}

TEST(BackSubstitution, NestedParallelInSeriesAndRheostatHalf) {
  fresh();
  part(add("电阻", 1)).param2 = 4;
  part(add("电阻", 2)).param2 = 4;
  int r = add("变阻器", 1);
  part(r).param2 = 20;
  part(r).state = 50;
  PseudoTable table(2);
  table[0] = PseudoComponent{"拟组件1", "|", {"电阻2∧", "电阻1∧"}, {""}, 2, 0, 0};
  // The rheostat half is 50% of 20 ohm, 10, and with the parallel pair's 2 makes 12 ohm, so 12 V
  // drives 1 A. The pair drops 2 V and passes 0.5 A in each resistor; the half is entered at ∨, so
  // its current is -1. Nested members are listed where their record stands in the chain.
  table[1] = PseudoComponent{"拟组件2", "-", {"拟组件1∧", "变阻器1左∨"}, {""}, 12, 0, 0};
  SolveResultList results;
  back_substitute(experiment.components, table, "拟组件2", 12, 0, 0, results);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0], (SolveResult{"电阻2", 12, 10, 0.5, 0}));
  EXPECT_EQ(results[1], (SolveResult{"电阻1", 12, 10, 0.5, 0}));
  EXPECT_EQ(results[2], (SolveResult{"变阻器1左", 0, 10, -1, 0}));
}

TEST(BackSubstitution, ZeroResistanceNeverStoresInfinity) {
  fresh();
  part(add("电阻", 1)).param2 = 0;
  SolveResultList results;
  back_substitute(experiment.components, {}, "电阻1", 3, 0, 0, results);
  back_substitute(experiment.components, {}, "电阻1", 0, 0, 0, results);
  // A name found nowhere counts as zero ohm. The current is then a fixed finite number with the
  // sign of the potential difference, here 0 - 2, or 0 where the potentials are equal.
  back_substitute(experiment.components, {}, "无此件", 0, 2, 0, results);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].current, 91929394959.0);
  EXPECT_EQ(results[1].current, 0);
  EXPECT_EQ(results[2].current, -91929394959.0);
}
