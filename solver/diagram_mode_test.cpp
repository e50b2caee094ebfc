// The folding rules as the simplified-diagram builder runs them (mode 4):
// the pseudo source 拟电源1 is record 1, three-terminal ends are left alone,
// layout sizes replace resistances and dangling items become free items.
#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/working_set.h"

using testing_circuit::groups;

namespace {
PseudoComponent sized(const std::string& name, double width, double height) {
  PseudoComponent r;
  r.name = name;
  r.width = width;
  r.height = height;
  return r;
}

// A table as the builder starts it: the pseudo source first, then any
// earlier folds the case needs.
class DiagramModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.push_back(sized("拟电源1", 1, 1));
    table.back().type_symbol = "*";
    count = 1;
  }
  void add_record(double width, double height) {
    ++count;
    table.push_back(sized("拟组件" + std::to_string(count), width, height));
  }
  // One pass of the builder's loop, as far as this folder's rules go:
  // series and parallel always, the dangling rule only when they changed
  // nothing, the bridge only when that changed nothing either.
  int pass(NodeGroupList& g) {
    int changed = reduce_series_chain(g, 4, 0, {}, table, count);
    changed |= reduce_parallel_group(g, 4, 0, {}, table, count);
    if (!changed) changed = reduce_dangling_components(g, 4, 0, table, count, &free_items);
    if (!changed) changed = reduce_bridge(g, 4, 0, {}, table, count);
    return changed;
  }
  PseudoTable table;
  int count = 0;
  std::vector<FreeItem> free_items;
};

// The bridge rule on the list, and on a working set as the builder's loop
// runs it: the same folds, records and groups.
enum class BridgeOn { kList, kWorkingSet };

class DiagramModeBridgeTest : public DiagramModeTest, public testing::WithParamInterface<BridgeOn> {
 protected:
  int bridge(NodeGroupList& g) {
    if (GetParam() == BridgeOn::kList) return reduce_bridge(g, 4, 0, {}, table, count);
    Terminals terminals;
    WorkingSet ws(terminals, 4, 0);
    ws.load(g);
    ws.note_changes(true);
    BridgeWatch watch;
    const int result = fold_bridge(ws, {}, table, count, watch);
    ws.store(g);
    return result;
  }
};
}  // namespace

TEST_F(DiagramModeTest, LayoutLookupsReadThePseudoSourceAndLaterRecords) {
  table[0].width = 2;
  add_record(2.5, 3);
  EXPECT_EQ(component_layout_width("拟电源1∧", table), 2.0);
  EXPECT_EQ(component_layout_width("拟组件2", table), 2.5);
  EXPECT_EQ(component_layout_height("拟组件2∨", table), 3.0);
  EXPECT_EQ(component_layout_height("变阻器1", table), 1.0);
}

TEST_F(DiagramModeTest, SeriesFoldIsRecordTwoWithRenamedEnds) {
  NodeGroupList g = groups({{"拟电源1∧", "电灯1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻1∧", "拟电源1∨"}});
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].name, "拟组件2");
  EXPECT_EQ(table[1].type_symbol, "-");
  EXPECT_EQ(table[1].members, (TextArray{"电灯1∨", "电阻1∨"}));
  EXPECT_EQ(table[1].sides, (TextArray{""}));
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
}

TEST_F(DiagramModeTest, SeriesNeverGrowsThroughAJointWithAThreeTerminalEnd) {
  // Without the mode-4 skip, {甲1∨, 变阻器1◎} would extend the chain by the
  // rheostat, written as the opposite of "◎", which is no terminal at all.
  NodeGroupList g = groups({{"甲1∧", "乙1∨"}, {"甲1∨", "变阻器1◎"}, {"乙1∧", "拟电源1∨"}});
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].members, (TextArray{"甲1∨", "乙1∨"}));
  EXPECT_EQ(table[1].width, 2.0);
  EXPECT_EQ(g, groups({{"拟组件2∧", "变阻器1◎"}, {"拟组件2∨", "拟电源1∨"}}));
}

TEST_F(DiagramModeTest, SeriesSizesAddWidthsAndKeepTheFirstOfNearEqualHeights) {
  add_record(2.5, 3);  // 拟组件2
  NodeGroupList g = groups({{"拟电源1∧", "拟组件2∨"}, {"拟组件2∧", "电灯1∨"}, {"电灯1∧", "拟电源1∨"}});
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[2].name, "拟组件3");
  EXPECT_EQ(table[2].members, (TextArray{"拟组件2∨", "电灯1∨"}));
  EXPECT_EQ(table[2].width, 3.5);
  EXPECT_EQ(table[2].height, 3.0);
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}));

  // Heights within 1e-7: the seed's first item's height is carried on.
  const struct {
    const char* first;
    const char* second;
    double height;
  } cases[] = {{"拟组件4∧", "电灯1∨", 1.00000005}, {"电灯1∧", "拟组件4∨", 1.0}};
  for (const auto& c : cases) {
    table.resize(3);
    count = 3;
    add_record(1, 1.00000005);  // 拟组件4
    NodeGroupList h = groups({{c.first, c.second}});
    EXPECT_EQ(reduce_series_chain(h, 4, 0, {}, table, count), 1);
    EXPECT_EQ(table[4].height, c.height) << c.first;
    EXPECT_EQ(table[4].width, 2.0);
  }
}

TEST_F(DiagramModeTest, ParallelSizesFromPseudoMembers) {
  add_record(2.5, 3);  // 拟组件2
  NodeGroupList g = groups({{"拟电源1∧", "拟组件2∧", "电灯1∧"}, {"拟电源1∨", "拟组件2∨", "电灯1∨"}});
  EXPECT_EQ(reduce_parallel_group(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[2].name, "拟组件3");
  EXPECT_EQ(table[2].type_symbol, "|");
  EXPECT_EQ(table[2].members, (TextArray{"电灯1∧", "拟组件2∧"}));
  EXPECT_EQ(table[2].width, 3.0);
  EXPECT_EQ(table[2].height, 4.0);
  EXPECT_EQ(table[2].equivalent_resistance, 0);
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件3∧"}, {"拟电源1∨", "拟组件3∨"}}));
}

TEST_P(DiagramModeBridgeTest, BridgeSkipsThePseudoSourceAndTakesTheFirstTuple) {
  // Unprotected, 拟电源1 would be the first middle that fits:
  // (拟电源1, 甲1, 丁1, 乙1, 戊1).
  NodeGroupList g = groups(
      {{"拟电源1∧", "甲1∧", "丁1∧"}, {"甲1∨", "乙1∧", "丙1∧"}, {"丙1∨", "丁1∨", "戊1∧"}, {"乙1∨", "戊1∨", "拟电源1∨"}});
  EXPECT_EQ(bridge(g), 1);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].name, "拟组件2");
  EXPECT_EQ(table[1].type_symbol, "#");
  EXPECT_EQ(table[1].members, (TextArray{"甲1∧", "乙1∧", "丙1∧", "丁1∧", "戊1∧"}));
  EXPECT_EQ(table[1].width, 4.0);
  EXPECT_EQ(table[1].height, 3.0);
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
}

TEST_P(DiagramModeBridgeTest, BridgeOfTallArmsIsAsHighAsItsTwoRows) {
  for (int k = 0; k < 4; ++k) add_record(1, 2);  // 拟组件2 .. 拟组件5
  NodeGroupList g = groups({{"拟电源1∧", "拟组件2∧", "拟组件5∧"},
                            {"拟组件2∨", "拟组件3∧", "电灯1∧"},
                            {"电灯1∨", "拟组件5∨", "拟组件4∧"},
                            {"拟组件3∨", "拟组件4∨", "拟电源1∨"}});
  EXPECT_EQ(bridge(g), 1);
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[5].name, "拟组件6");
  EXPECT_EQ(table[5].members, (TextArray{"拟组件2∧", "拟组件3∧", "电灯1∧", "拟组件5∧", "拟组件4∧"}));
  EXPECT_EQ(table[5].width, 4.0);
  EXPECT_EQ(table[5].height, 4.0);
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件6∧"}, {"拟组件6∨", "拟电源1∨"}}));
}

// Arms 甲 拟组件2 (2 x 1), 乙 拟组件3 (1 x 2.5), 丁 拟组件5 (3 x 1) and
// 戊 拟组件6 (0.5 x 1) around the middle 丙 拟组件4 (1.5 x 0.5), placed as in
// the first case: max(2, 3) + 1.5 + max(1, 0.5) + 1 = 6.5 wide; the rows
// 2.5 and 1 high, half of 3.5 past the middle's 0.5 and one more, so 3.5.
TEST_P(DiagramModeBridgeTest, BridgeIsAsWideAsItsWiderArmsAndItsMiddle) {
  add_record(2, 1);
  add_record(1, 2.5);
  add_record(1.5, 0.5);
  add_record(3, 1);
  add_record(0.5, 1);
  NodeGroupList g = groups({{"拟电源1∧", "拟组件2∧", "拟组件5∧"},
                            {"拟组件2∨", "拟组件3∧", "拟组件4∧"},
                            {"拟组件4∨", "拟组件5∨", "拟组件6∧"},
                            {"拟组件3∨", "拟组件6∨", "拟电源1∨"}});
  EXPECT_EQ(bridge(g), 1);
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[6], (PseudoComponent{"拟组件7", "#", {"拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5∧", "拟组件6∧"},
                                       {""}, 0, 6.5, 3.5}));
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件7∧"}, {"拟组件7∨", "拟电源1∨"}}));
}

TEST_P(DiagramModeBridgeTest, BridgeArmWithAThreeTerminalEndDoesNotCount) {
  NodeGroupList g = groups({{"拟电源1∧", "甲1∧", "丁1∧"},
                            {"甲1∨", "乙1∧", "丙1∧"},
                            {"丙1∨", "丁1∨", "变阻器1○"},
                            {"乙1∨", "变阻器1●", "拟电源1∨"}});
  const NodeGroupList before = g;
  EXPECT_EQ(bridge(g), 0);
  EXPECT_EQ(g, before);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(table.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rule, DiagramModeBridgeTest, testing::Values(BridgeOn::kList, BridgeOn::kWorkingSet),
                         [](const testing::TestParamInfo<BridgeOn>& info) {
                           return info.param == BridgeOn::kList ? std::string("OnTheList")
                                                                : std::string("OnAWorkingSet");
                         });

TEST_F(DiagramModeTest, DanglingKeepsLoneTerminalsAndTheSource) {
  // Mode 1 would drop 甲1 through its lone ∨ terminal; mode 4 removes only
  // items with a missing end.
  NodeGroupList g = groups({{"拟电源1∧", "甲1∧", "乙1∧"}, {"甲1∨"}, {"乙1∨", "拟电源1∨"}});
  const NodeGroupList before = g;
  EXPECT_EQ(reduce_dangling_components(g, 4, 0, table, count, &free_items), 0);
  EXPECT_EQ(g, before);
  EXPECT_TRUE(free_items.empty());
}

TEST_F(DiagramModeTest, DanglingListsFreeItemsInRemovalOrderWithTheirSizes) {
  add_record(2.5, 3);  // 拟组件2
  NodeGroupList g =
      groups({{"拟电源1∧", "拟组件2∧", "甲1∨", "变阻器1○"}, {"乙1∧", "变阻器1◎"}, {"乙1∨", "变阻器1●"}, {"丙1∧"}});
  EXPECT_EQ(reduce_dangling_components(g, 4, 0, table, count, &free_items), 1);
  const std::vector<FreeItem> expected = {{"拟组件2∧", 2.5, 3.0}, {"甲1∨", 1.0, 1.0}, {"丙1∧", 1.0, 1.0}};
  EXPECT_EQ(free_items, expected);
  // The pseudo source with one end and the three-terminal item stay; the
  // group emptied by 丙1 is dropped.
  EXPECT_EQ(g, groups({{"拟电源1∧", "变阻器1○"}, {"乙1∧", "变阻器1◎"}, {"乙1∨", "变阻器1●"}}));
  EXPECT_EQ(count, 2);

  // Without a list the items still go.
  NodeGroupList h = groups({{"拟电源1∧", "甲1∨"}, {"拟电源1∨"}});
  EXPECT_EQ(reduce_dangling_components(h, 4, 0, table, count, nullptr), 1);
  EXPECT_EQ(h, groups({{"拟电源1∧"}, {"拟电源1∨"}}));
}

TEST_F(DiagramModeTest, LoopFoldsAParallelPairBehindASeriesPartAndFreesADeadEnd) {
  NodeGroupList g = groups({{"拟电源1∧", "甲1∧"}, {"甲1∨", "乙1∧", "丙1∧", "丁1∧"}, {"乙1∨", "丙1∨", "拟电源1∨"}});
  int passes = 0;
  while (pass(g) && passes < 20) ++passes;
  EXPECT_EQ(passes, 3);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1], (PseudoComponent{"拟组件2", "|", {"丙1∧", "乙1∧"}, {""}, 0, 1.5, 2.0}));
  EXPECT_EQ(table[2], (PseudoComponent{"拟组件3", "-", {"甲1∧", "拟组件2∧"}, {""}, 0, 2.5, 2.0}));
  EXPECT_EQ(free_items, (std::vector<FreeItem>{{"丁1∧", 1.0, 1.0}}));
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}));
}

TEST_F(DiagramModeTest, OutOfOrderChainFoldsTwiceAndTheSecondFoldReadsTheFirstsWidth) {
  // The chain 甲-乙-丙-丁 with its joints listed out of order: the pass takes
  // 乙 in front of the seed's 丙-丁 but has already passed {甲1∧, 乙1∨}.
  NodeGroupList g =
      groups({{"拟电源1∧", "丁1∨"}, {"丙1∨", "丁1∧"}, {"甲1∧", "乙1∨"}, {"乙1∧", "丙1∧"}, {"甲1∨", "拟电源1∨"}});
  EXPECT_EQ(reduce_series_chain(g, 4, 0, {}, table, count), 1);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].members, (TextArray{"乙1∨", "丙1∧", "丁1∧"}));
  EXPECT_EQ(table[1].width, 3.0);
  EXPECT_EQ(table[2].name, "拟组件3");
  EXPECT_EQ(table[2].members, (TextArray{"甲1∨", "拟组件2∧"}));
  EXPECT_EQ(table[2].width, 4.0);
  EXPECT_EQ(table[2].height, 1.0);
  EXPECT_EQ(g, groups({{"拟电源1∧", "拟组件3∨"}, {"拟组件3∧", "拟电源1∨"}}));
}
