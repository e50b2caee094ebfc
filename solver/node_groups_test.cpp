/*
 * Checks how terminals joined by wires or conducting parts gather into node groups, and how later
 * steps merge groups, take out the ends of open parts and drop shorted items. Circuit cases fill
 * the shared experiment with add, part and wire and then build from it, so they begin with
 * fresh(); the merge and short cases pass literal lists instead. Lists are mostly compared whole,
 * which makes the order of groups, the order of terminals and the emptied groups part of the
 * result.
 */
#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/testdata/part_states_on_lists.h"

using namespace testing_circuit;

namespace {
// Both lists start empty on each call, so a test can change a part's state and build again without
// leftovers.
NodeGroupList build(int ideal_flag = 0, NodeGroupList* meters = nullptr) {
  NodeGroupList node_groups, meter_groups;
  build_node_groups(experiment, ideal_flag, meter_groups, node_groups);
  if (meters) *meters = meter_groups;
  return node_groups;
}
}  // namespace

class NodeGroupsTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
};

TEST_F(NodeGroupsTest, EmptyCircuitGivesNoGroups) {
  add("电灯", 1);
  EXPECT_TRUE(build().empty());
}

TEST_F(NodeGroupsTest, WiresMergeInScanOrder) {
  wire("A∧", "B∧");
  wire("C∧", "D∧");
  // Bridges two groups that already exist, so they must become one, the earlier group's terminals
  // first.
  wire("B∧", "C∧");
  EXPECT_EQ(build(), groups({{"A∧", "B∧", "C∧", "D∧"}}));
}

TEST_F(NodeGroupsTest, DuplicateWiresAndFreeEnds) {
  wire("A∧", "B∧");
  wire("A∧", "B∧");
  // The free end joins nothing, and C∧ alone makes no group.
  wire("C∧", "");
  EXPECT_EQ(build(), groups({{"A∧", "B∧"}}));
}

TEST_F(NodeGroupsTest, WireGroupsComeFirstThenPartJoinsInComponentOrder) {
  int s = add("开关", 1);
  part(s).state = 1;
  int d = add("二极管", 1);
  part(d).state = 1;
  wire("电灯1∧", "电灯2∧");
  // The parts were added before the wire, yet the wire's group leads; each part's own join lists ∨
  // before ∧.
  EXPECT_EQ(build(), groups({{"电灯1∧", "电灯2∧"}, {"开关1∨", "开关1∧"}, {"二极管1∨", "二极管1∧"}}));
}

TEST_F(NodeGroupsTest, RheostatJoinsByWiperPosition) {
  int r = add("变阻器", 1);
  wire("变阻器1左∧", "电源1∧");
  wire("变阻器1右∨", "电源1∨");
  part(r).state = 50;
  EXPECT_EQ(build(), groups({{"变阻器1左∧", "电源1∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "变阻器1右∧"}}));
  // At 0 the joined pair 左∨, 右∧ falls into the 左∧ group, at 100 into the 右∨ group; between them it
  // stands alone, and at 101 not even that pair is joined.
  part(r).state = 0;
  EXPECT_EQ(build(), groups({{"变阻器1左∧", "电源1∧", "变阻器1左∨", "变阻器1右∧"}, {"变阻器1右∨", "电源1∨"}}));
  part(r).state = 100;
  EXPECT_EQ(build(), groups({{"变阻器1左∧", "电源1∧"}, {"变阻器1右∨", "电源1∨", "变阻器1左∨", "变阻器1右∧"}}));
  part(r).state = 101;
  EXPECT_EQ(build(), groups({{"变阻器1左∧", "电源1∧"}, {"变阻器1右∨", "电源1∨"}}));
}

TEST_F(NodeGroupsTest, DoubleThrowSwitchJoinsItsClosedBlade) {
  int s = add("双掷", 1);
  part(s).state = 1;
  wire("双掷开关1左∨", "电源1∧");
  wire("双掷开关1左∧", "电灯1∧");
  // The join group is absorbed before the second wire's group, which comes
  // back into the scan only after the restart.
  EXPECT_EQ(build(), groups({{"双掷开关1左∨", "电源1∧", "双掷开关1左∧", "双掷开关1右∧", "电灯1∧"}}));
}

TEST_F(NodeGroupsTest, IdealAmmeterStaysOpenInTheMeterGroups) {
  add("流表双", 1);
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "电阻1∧");
  NodeGroupList meters;
  // The node groups join across the ammeter, while the meter groups keep its two ends apart.
  EXPECT_EQ(build(1, &meters), groups({{"电源1∧", "理想电流表1∧", "理想电流表1∨", "电阻1∧"}}));
  EXPECT_EQ(meters, groups({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电阻1∧"}}));
  // Overwrites the list filled above, so the empty result shows that flag 0 yields no meter
  // groups.
  build(0, &meters);
  EXPECT_TRUE(meters.empty());
}

TEST_F(NodeGroupsTest, ConductingPartsTable) {
  struct Case {
    const char* kind;
    int state;
    double param2;
    bool joined;
  } cases[] = {
      {"电灯", -1, 10, true},  {"电灯", 0, 10, false},  {"电阻", -1, 5, true},   {"电阻", 0, 5, false},
      {"开关", 1, 0, true},    {"开关", 0, 0, false},   {"电阻箱", 0, 0, true},  {"电阻箱", 0, 1e-8, true},
      {"电阻箱", 0, 1, false}, {"二极管", 1, 0, true},  {"二极管", 0, 0, false}, {"电阻测试", 0, 0, true},
      {"多用表", 18, 0, true}, {"多用表", 4, 0, false},
  };
  for (const Case& c : cases) {
    fresh();
    int i = add(c.kind, 1);
    part(i).state = c.state;
    part(i).param2 = c.param2;
    // Without wires the one possible group is the part's own join, so the size tells whether it
    // conducts. A 电阻箱 joins at a param2 of 1e-8 as at 0, but not at 1.
    EXPECT_EQ(build().size(), c.joined ? 1u : 0u) << c.kind << " " << c.state;
  }
}

TEST(MergeNodeGroups, KeepsTheEarliestGroupsPlaceAndOrder) {
  // {"c", "a"} meets the second group through a and adds c, {"b", "d"} then adds d; {"y", "z",
  // "x"} brings the first group only z.
  NodeGroupList g = groups({{"x", "y"}, {"a", "b"}, {"c", "a"}, {"y", "z", "x"}, {"b", "d"}});
  merge_node_groups(g);
  EXPECT_EQ(g, groups({{"x", "y", "z"}, {"a", "b", "c", "d"}}));
  // A terminal standing twice stays twice.
  g = groups({{"a", "a"}, {"a", "b"}});
  merge_node_groups(g);
  EXPECT_EQ(g, groups({{"a", "a", "b"}}));
}

TEST(PartStates, OpenPartsByMode) {
  fresh();
  add("开关", 1);
  int m = add("多用表", 1);
  add("流表双", 1);
  add("压表双", 1);
  // One end each of three parts, and x, which belongs to no part and must stay. The switch and
  // voltmeter ends go in every row, so the rows differ just in whether the multimeter's end is
  // kept.
  const NodeGroupList start = groups({{"开关1∧", "多用表1∧", "理想电压表1∧", "x"}});
  struct Case {
    int dial, mode;
    TextArray left;
  } cases[] = {
      {4, 1, {"x"}}, {4, 2, {"多用表1∧", "x"}},  {4, 3, {"多用表1∧", "x"}},  {12, 3, {"x"}},
      {1, 3, {"x"}}, {18, 1, {"多用表1∧", "x"}}, {18, 3, {"多用表1∧", "x"}},
  };
  for (const Case& c : cases) {
    part(m).state = c.dial;
    NodeGroupList g = start;
    apply_part_states(c.mode, experiment.components, g);
    EXPECT_EQ(g[0].terminals, c.left) << "dial " << c.dial << " mode " << c.mode;
  }
}

TEST(PartStates, DoubleThrowSwitchLosesItsOpenBlades) {
  fresh();
  int s = add("双掷", 1);
  // The last group holds a single terminal, to show that a group losing its last one stays in the
  // list as {}. State 5 takes nothing out.
  const NodeGroupList start = groups({{"双掷开关1左∧", "a"}, {"双掷开关1左∨", "双掷开关1右∧", "b"}, {"双掷开关1右∨"}});
  const std::pair<int, NodeGroupList> cases[] = {
      {0, groups({{"a"}, {"b"}, {}})},
      {1, groups({{"双掷开关1左∧", "a"}, {"双掷开关1左∨", "b"}, {}})},
      {3, groups({{"a"}, {"双掷开关1右∧", "b"}, {"双掷开关1右∨"}})},
      {5, start},
  };
  for (const auto& [state, expected] : cases) {
    part(s).state = state;
    NodeGroupList g = start;
    apply_part_states(1, experiment.components, g);
    EXPECT_EQ(g, expected) << state;
  }
}

TEST(ShortTest, SourceShortWinsBeforeOtherPairs) {
  NodeGroupList g = groups({{"电源1∧", "开关1∧", "开关1∨", "电源1∨"}});
  int changed = 0;
  // The source's two ends share the group, so 1 comes back and changed stays 0, though the
  // switch's pair stands there too.
  EXPECT_EQ(remove_shorted_items(g, 1, 0, changed), 1);
  EXPECT_EQ(changed, 0);

  g = groups({{"电源1∧", "开关1∧", "开关1∨", "电源1∨"}});
  // With 3 the same group is no source short: both pairs are taken out and changed is set.
  EXPECT_EQ(remove_shorted_items(g, 3, 0, changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(g[0].terminals.empty());

  g = groups({{"多用表1∨", "多用表1∧"}});
  EXPECT_EQ(remove_shorted_items(g, 2, 0, changed), 1);
  g = groups({{"电源1∨", "电源1∧", "x"}});
  // Still 1 from the call with 3, so it is cleared for the check below to speak for this call.
  changed = 0;
  EXPECT_EQ(remove_shorted_items(g, 2, 0, changed), 0);
  EXPECT_EQ(g[0].terminals, (TextArray{"x"}));
  EXPECT_EQ(changed, 1);
}

TEST(ShortTest, LeavesNonPairsAndKeepsEmptiedGroups) {
  // Just the first group holds both ends of one item. Its place is kept when emptied, so the
  // groups after it keep their indexes.
  NodeGroupList g = groups({{"开关1∨", "开关1∧"}, {"变阻器1◎", "a∧"}, {"b∧"}});
  int changed = 0;
  EXPECT_EQ(remove_shorted_items(g, 1, 0, changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(g, groups({{}, {"变阻器1◎", "a∧"}, {"b∧"}}));
}
