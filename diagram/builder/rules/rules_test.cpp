/*
 * Checks the reduction rules on small hand-written diagrams, after first checking the text test
 * and the retry queue they share. A typical case builds node groups and a table of records, calls
 * one rule, and compares the return value, the count, the records and the rewritten groups with
 * exact values. The rules change groups, table and count in place, so a case that expects no fold
 * compares against the untouched input. Groups emptied by a fold stay in the list as {}, which
 * keeps the places of the others. A return value of 1 says that something folded, not how often.
 */
#include <gtest/gtest.h>

#include "base/gbk.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/builder/rules/rule_test_fixtures.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace {

// The three arguments a rule rewrites in place, held together so that a case can inspect them
// after the call.
struct Fold {
  NodeGroupList groups;
  PseudoTable table;
  // Has to equal the table's size before a call. New names are made from this count, so with one
  // record in the table the next is 拟组件2 and lands at table[1]; a wrong count would break that
  // match between name and place.
  int count = 0;
};

Fold start(std::initializer_list<TextArray> groups, PseudoTable table = source_only_table()) {
  Fold r{make_groups(groups), std::move(table), 0};
  // Taken from the moved-in table, because the parameter has been moved from by now and its size
  // can no longer be relied on.
  r.count = static_cast<int>(r.table.size());
  return r;
}

}  // namespace

// ---- rule support ---------------------------------------------------------------

// Read off the text, as component_of_terminal reads the item: the name and
// two bytes, whatever they are; shorter or longer texts, or another name, are not.
TEST(RuleSupport, AnEndOfAnItemIsItsNameAndTwoBytes) {
  const std::string item = "拟电源1";
  // The texts sit around the limit on purpose: 拟电源1ab passes because the two bytes may be
  // anything, the bare name is too short, and 拟电源12∧ starts with the name but is one byte too
  // long. The last one puts a zero byte in the end mark, which would cut the text short if it were
  // handled as a C string.
  for (const std::string& terminal :
       {std::string("拟电源1∧"), std::string("拟电源1∨"), std::string("拟电源1ab"), std::string("拟电源1"),
        std::string("拟电源1∧∧"), std::string("拟电源12∧"), std::string("拟电源2∧"), std::string("电源1∧"),
        std::string("∧"), std::string(""), std::string("拟电源1") + std::string(1, '\0') + "x"}) {
    SCOPED_TRACE(to_utf8(terminal));
    EXPECT_EQ(is_end_of_item(terminal, item), component_of_terminal(terminal) == item);
  }
  // The loop only shows that both functions agree, which they would also do if both were wrong in
  // the same way. These two lines pin the answers themselves.
  EXPECT_TRUE(is_end_of_item("拟电源1∧", item));
  EXPECT_FALSE(is_end_of_item("拟电源12∧", item));
}

// The items a call tries again after a merge. Three items read a small group
// (of two terminals) and a large one (of eighteen, two more than
// kLargeNodeGroup): the first looked up 电阻1∨, the second 电阻2∨, the
// third read the small group alone. A merge that changes the large group
// reaches only the item that looked up one of the texts it renames or takes
// out; one that changes the small group reaches its readers whatever it
// renames; and when the large group is small again, every item that read it
// is to try again.
TEST(RuleSupport, AMergeInALargeGroupReachesTheItemsThatLookedUpItsTexts) {
  TextArray node;
  for (int k = 1; k <= 18; ++k) node.push_back("电阻" + std::to_string(k) + "∨");
  NodeGroupList groups = make_groups({{"甲∧", "乙∧"}, node});
  ItemsToTry items;
  items.take({"变阻器1", "变阻器2", "变阻器3"}, groups.size());
  // Drains the queue, checks which places came out and in what order, and files the reads of each
  // place again. The filing matters for the later steps: changed drops the notes it follows, so an
  // item not filed again could not be reached by the next merge.
  auto try_all = [&](std::vector<size_t> expected) {
    std::vector<size_t> taken;
    for (size_t place; items.next(place);) {
      taken.push_back(place);
      TryReads read;
      if (place < 2) {
        // Both items read both groups, so they are filed in the small group's chain and among the
        // large group's readers. Their text 甲∧ stands only in the small group, yet it is filed
        // under the large one too.
        read.groups = {1, 0};
        read.texts = {place == 0 ? "电阻1∨" : "电阻2∨", "甲∧"};
      } else {
        read.groups = {0};
      }
      items.tried(place, read, groups);
    }
    EXPECT_EQ(taken, expected);
  };
  // At the start each item is waiting. The second call gets none, since a try that folded nothing
  // does not queue its item again.
  try_all({0, 1, 2});
  try_all({});

  // 电阻3∨ goes, seventeen left: no item looked it up.
  const TerminalPairs other = {{"电阻3∨", ""}};
  // The group is rewritten before changed is called, because changed looks at the size the group
  // has after the merge. Here 17 is still more than 16, so only the lookup by text applies.
  rewrite_node_groups_at(groups, other, {1});
  items.changed(1, other, nullptr, groups);
  try_all({});
  // 电阻2∨ is renamed: the second item looked it up.
  const TerminalPairs second = {{"电阻2∨", "拟组件1∨"}};
  rewrite_node_groups_at(groups, second, {1});
  items.changed(1, second, nullptr, groups);
  // The second item files 电阻2∨ once more during this retry, although the group no longer holds it.
  // That is intended: the item would have to be tried again if the text came back.
  try_all({1});
  // A merge that brings in a text the first looked up reaches it too.
  const TerminalPairs first = {{"电阻4∨", "电阻1∨"}};
  rewrite_node_groups_at(groups, first, {1});
  items.changed(1, first, nullptr, groups);
  try_all({0});
  // The small group: every reader.
  const TerminalPairs small = {{"乙∧", "丙∧"}};
  rewrite_node_groups_at(groups, small, {0});
  items.changed(0, small, nullptr, groups);
  // The renamed text 乙∧ was looked up by none of the three. They are woken all the same, because a
  // small group may have been read whole.
  try_all({0, 1, 2});
  // Sixteen terminals left: the large group is small, and its readers try again.
  const TerminalPairs gone = {{"电阻5∨", ""}};
  rewrite_node_groups_at(groups, gone, {1});
  // From 18 terminals 电阻3∨ and 电阻5∨ were taken out, which leaves 16. The renamed 电阻4∨ still
  // counts, so the group holds 电阻1∨ twice. A size of exactly kLargeNodeGroup is small, and this
  // check makes sure the next step really crosses that limit.
  ASSERT_EQ(groups[1].terminals.size(), kLargeNodeGroup);
  items.changed(1, gone, nullptr, groups);
  // By now places 0 and 1 stand in the large group's list of readers several times over, once for
  // each try, but each comes out of the queue once. Place 2 never read this group and stays out.
  try_all({0, 1});
}

// ---- self loops ----------------------------------------------------------------

TEST(SelfLoopRule, FoldsEveryShortedItemInListOrderKeepingTheOtherTerminals) {
  // 电阻1 has both ends in the first group and 开关1 both in the second, so each is shorted. 电灯1 joins
  // the two groups and has to survive. In each group the record's ∧ end takes the place of the
  // item's first end, and the second end is taken out.
  Fold r = start({{"拟电源1∧", "电阻1∧", "电阻1∨", "电灯1∧"}, {"电灯1∨", "拟电源1∨", "开关1∧", "开关1∨"}});
  // Two folds happen in this call and the result is still 1; the count, going from 1 to 3, tells
  // how many there were.
  EXPECT_EQ(reduce_self_loop_component(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.groups, make_groups({{"拟电源1∧", "拟组件2∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨", "拟组件3∧"}}));
  EXPECT_EQ(r.table[1], make_record("拟组件2", kTypeAt, {"电阻1∧"}, {""}, 1.25, 1.125));
  EXPECT_EQ(r.table[2].members, TextArray{"开关1∧"});
}

TEST(SelfLoopRule, PseudoItemTakesItsStoredSize) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeParallel, {"甲∧", "乙∧"}, {}, 2.0, 3.0));
  Fold r = start({{"拟组件2∧", "拟组件2∨"}, {"拟电源1∧", "拟电源1∨"}}, table);
  EXPECT_EQ(reduce_self_loop_component(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.groups, make_groups({{"拟组件3∧"}, {"拟电源1∧", "拟电源1∨"}}));
  EXPECT_DOUBLE_EQ(r.table[2].width, 2.25);
  EXPECT_DOUBLE_EQ(r.table[2].height, 3.125);
}

// All the ends of both items share one group, the strongest form of a short, and still nothing
// folds. Folding the source would remove the item that the other rules treat as fixed.
TEST(SelfLoopRule, SourceAndThreeTerminalItemsNeverQualify) {
  Fold r = start({{"拟电源1∧", "拟电源1∨", "变阻器1◎", "变阻器1○", "变阻器1●"}});
  const NodeGroupList before = r.groups;
  EXPECT_EQ(reduce_self_loop_component(r.groups, r.table, r.count), 0);
  EXPECT_EQ(r.groups, before);
  EXPECT_EQ(r.count, 1);
}

// ---- dangling groups -------------------------------------------------------------

TEST(DanglingGroupRule, ClassifiesTerminalEnds) {
  const NodeGroupList g = make_groups({{"电阻1∧", "变阻器1○"}, {"电阻1∨", "电灯1∧"}, {"电灯1∨"}, {}});
  // The end mark alone settles this one, whatever the groups hold. For 电阻1∧ the far end 电阻1∨
  // shares its group with 电灯1∧, which makes it joined.
  EXPECT_EQ(classify_terminal_end(g, "变阻器1○"), TerminalEnd::kThreeTerminal);
  EXPECT_EQ(classify_terminal_end(g, "电阻1∧"), TerminalEnd::kJoined);
  EXPECT_EQ(classify_terminal_end(g, "电灯1∧"), TerminalEnd::kHangsFree);  // far end alone in its group
  EXPECT_EQ(classify_terminal_end(g, "开关1∧"), TerminalEnd::kHangsFree);  // far end in no group
}

// 拟组件2 has no ∨ end in any group, so it hangs free like a plain item. 电阻1 stays, since its far end
// shares a group with the source. The new record stands where the first candidate, 电灯1∧, stood.
// Its width is the widest member plus 0.25, 1.5 + 0.25 = 1.75, and its height is the sum of the
// members, 1 + 1 + 2 = 4.
TEST(DanglingGroupRule, FoldsTheFreeItemsOfOneNodeIncludingHangingRecords) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeAt, {"甲∧"}, {""}, 1.5, 2.0));  // hangs by its ∧ end
  Fold r = start({{"电阻1∧", "拟电源1∧", "电灯1∧", "开关1∧", "拟组件2∧"}, {"电阻1∨", "拟电源1∨"}, {"电灯1∨"}}, table);
  EXPECT_EQ(reduce_dangling_items_at_node(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.groups, make_groups({{"电阻1∧", "拟电源1∧", "拟组件3∧"}, {"电阻1∨", "拟电源1∨"}, {}}));
  EXPECT_EQ(r.table[2], make_record("拟组件3", kTypeAmpersand, {"电灯1∧", "开关1∧", "拟组件2∧"}, {""}, 1.75, 4.0));
}

// The far ends of all four items are in no group, so each node offers two candidates. One call
// folds both nodes and numbers the records in group order: 拟组件2 at the first node, 拟组件3 at the
// second.
TEST(DanglingGroupRule, RestartsAtTheFirstGroupAfterEachFold) {
  Fold r = start({{"拟电源1∧", "甲∧", "乙∧"}, {"拟电源1∨", "丙∧", "丁∧"}});
  EXPECT_EQ(reduce_dangling_items_at_node(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.groups, make_groups({{"拟电源1∧", "拟组件2∧"}, {"拟电源1∨", "拟组件3∧"}}));
  EXPECT_EQ(r.table[2].members, (TextArray{"丙∧", "丁∧"}));
}

// In the first diagram both items hang free, but a group of two terminals is not folded by this
// rule. In the second, the first node has three terminals and only 甲∧ as a candidate, since 变阻器1○
// belongs to a three-terminal item. At the other node 乙∧ and 乙∨ each find the far end in a group
// of three, so neither hangs free.
TEST(DanglingGroupRule, LeavesTwoTerminalGroupsAndSingleCandidates) {
  for (const NodeGroupList& groups :
       {make_groups({{"甲∧", "乙∧"}}), make_groups({{"拟电源1∧", "甲∧", "变阻器1○"}, {"拟电源1∨", "乙∧", "乙∨"}})}) {
    Fold r{groups, source_only_table(), 1};
    EXPECT_EQ(reduce_dangling_items_at_node(r.groups, r.table, r.count), 0);
    EXPECT_EQ(r.groups, groups);
  }
}

// The group has three terminals and 变阻器1∧ hangs free, since 变阻器1∨ is in no group. Counting its two
// copies separately would reach the two candidates a fold needs and put one item into a record
// twice. 电阻1∨ is joined through its other end and adds no candidate.
TEST(DanglingGroupRule, ATerminalHeldTwiceIsOneCandidate) {
  // A rheostat whose two slider terminals meet, left with no other end wired.
  Fold r = start({{"拟电源1∨", "电阻1∧"}, {"变阻器1∧", "变阻器1∧", "电阻1∨"}});
  const NodeGroupList before = r.groups;
  EXPECT_EQ(reduce_dangling_items_at_node(r.groups, r.table, r.count), 0);
  EXPECT_EQ(r.groups, before);
  EXPECT_EQ(r.count, 1);
}

// ---- three-terminal item with hanging items ----------------------------------------

struct HangingCase {
  // Becomes the last part of the generated test name, where GoogleTest accepts only letters,
  // digits and underscores.
  const char* name;
  NodeGroupList groups;
  // Compared as a whole, so the name, the symbol, the order of the members, the side and the size
  // all have to match.
  PseudoComponent record;
  NodeGroupList after;
};

class HangingItemsRule : public testing::TestWithParam<HangingCase> {};

TEST_P(HangingItemsRule, FoldsByWhichEndsCarryHangingItems) {
  const HangingCase& c = GetParam();
  Fold r{c.groups, source_only_table(), 1};
  EXPECT_EQ(reduce_three_terminal_with_dangling_items(r.groups, r.table, r.count), 1);
  // Stops the case when no record was added or more than one was, as the next line reads table[1].
  ASSERT_EQ(r.table.size(), 2u);
  EXPECT_EQ(r.table[1], c.record);
  EXPECT_EQ(r.groups, c.after);
}

// The symbol depends on which ends carry a hanging item. One outer end gives "!", with ◎ becoming
// the record's ∧ end and the other outer end its ∨ end. The middle end gives "$", with ○ as ∧ and
// ● as ∨. Two loaded ends leave one lead, which becomes ∧: "^" when ◎ is left, "~" when an outer
// end is left. For "!" the side names the loaded end, 左 for ○ and 右 for ●; for "~" it names the
// end left over.
INSTANTIATE_TEST_SUITE_P(
    Cases, HangingItemsRule,
    testing::Values(
        HangingCase{
            "BangAtLeft",
            make_groups({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "电阻1∧"}, {"电阻1∨"}, {"变阻器1●", "拟电源1∨"}}),
            make_record("拟组件2", kTypeExclamation, {"变阻器1◎", "电阻1∧"}, {"左"}, 2.0, 2.25),
            make_groups({{"拟电源1∧", "拟组件2∧"}, {}, {}, {"拟组件2∨", "拟电源1∨"}})},
        HangingCase{"BangAtRight",
                    make_groups({{"拟电源1∧", "变阻器1◎"}, {"变阻器1●", "电阻1∨"}, {"变阻器1○", "拟电源1∨"}}),
                    make_record("拟组件2", kTypeExclamation, {"变阻器1◎", "电阻1∨"}, {"右"}, 2.0, 2.25),
                    make_groups({{"拟电源1∧", "拟组件2∧"}, {}, {"拟组件2∨", "拟电源1∨"}})},
        HangingCase{"DollarAtMiddle",
                    make_groups({{"拟电源1∧", "变阻器1○"}, {"变阻器1◎", "电阻1∧"}, {"变阻器1●", "拟电源1∨"}}),
                    make_record("拟组件2", kTypeDollar, {"变阻器1○", "电阻1∧"}, {"左"}, 2.75, 2.0),
                    make_groups({{"拟电源1∧", "拟组件2∧"}, {}, {"拟组件2∨", "拟电源1∨"}})},
        HangingCase{"CaretAtBothOuterEnds",
                    make_groups({{"拟电源1∧", "变阻器1◎", "拟电源1∨"}, {"变阻器1○", "电阻1∧"}, {"变阻器1●", "电灯1∧"}}),
                    make_record("拟组件2", kTypeCircumflex, {"变阻器1◎", "电阻1∧", "电灯1∧"}, {"左"}, 2.5, 2.125),
                    make_groups({{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {}, {}})},
        HangingCase{"TildeAtMiddleAndRight",
                    make_groups({{"拟电源1∧", "变阻器1○", "拟电源1∨"}, {"变阻器1◎", "电阻1∧"}, {"变阻器1●", "电灯1∧"}}),
                    make_record("拟组件2", kTypeTilde, {"变阻器1○", "电阻1∧", "电灯1∧"}, {"左"}, 2.25, 2.0),
                    make_groups({{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {}, {}})},
        HangingCase{"TildeAtMiddleAndLeft",
                    make_groups({{"拟电源1∧", "变阻器1●", "拟电源1∨"}, {"变阻器1◎", "电阻1∧"}, {"变阻器1○", "电灯1∧"}}),
                    make_record("拟组件2", kTypeTilde, {"变阻器1●", "电阻1∧", "电灯1∧"}, {"右"}, 2.25, 2.0),
                    make_groups({{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {}, {}})}),
    [](const testing::TestParamInfo<HangingCase>& info) { return std::string(info.param.name); });

// The records in the cases above keep at least one lead to the rest of the diagram. With hanging
// items at all three ends no lead would remain, so the rule leaves the first diagram alone.
TEST(HangingItemsRuleEdges, NoFoldWithoutAHangingItemOrWithAllThreeEnds) {
  const NodeGroupList cases[] = {
      // all three ends carry hanging items
      make_groups({{"变阻器1◎", "甲∧"}, {"变阻器1○", "乙∧"}, {"变阻器1●", "丙∧"}, {"拟电源1∧", "拟电源1∨"}}),
      // a third terminal at the ○ end; the pseudo source at the ● end; ◎ far end joined onward
      make_groups({{"变阻器1○", "甲∧", "乙∧"}, {"变阻器1●", "拟电源1∧"}, {"变阻器1◎", "丙∧"}, {"丙∨", "拟电源1∨"}}),
  };
  for (const NodeGroupList& groups : cases) {
    // The braces copy the groups into the Fold, so the loop's own list stays as it was and serves
    // as the expected result.
    Fold r{groups, source_only_table(), 1};
    EXPECT_EQ(reduce_three_terminal_with_dangling_items(r.groups, r.table, r.count), 0);
    EXPECT_EQ(r.groups, groups);
    EXPECT_EQ(r.count, 1);
  }
}

// Both rheostats sit between the same two nodes, and each has a free item at its ○ end. After 变阻器1
// has become 拟组件2, the rule still has to find 变阻器2 in the rewritten groups. The members show that
// the items are taken in their order.
TEST(HangingItemsRuleEdges, SecondItemFoldsAfterTheRestartInTheSameCall) {
  Fold r = start({{"拟电源1∧", "变阻器1◎", "变阻器2◎"},
                  {"变阻器1○", "甲∧"},
                  {"变阻器2○", "乙∧"},
                  {"变阻器1●", "变阻器2●", "拟电源1∨"}});
  EXPECT_EQ(reduce_three_terminal_with_dangling_items(r.groups, r.table, r.count), 1);
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.table[1].members, (TextArray{"变阻器1◎", "甲∧"}));
  EXPECT_EQ(r.table[2].members, (TextArray{"变阻器2◎", "乙∧"}));
}

// ---- growing "!" and "$" ---------------------------------------------------------

TEST(GrowingRecordsRule, BangGrowsToCaretByAnItemAtItsDownEnd) {
  // The table already holds the result of an earlier fold: the rheostat's ○ end carries 电阻1, and
  // its ● end is the record's ∨ end. 电阻2 hanging there means that both outer ends are loaded,
  // which is what "^" stands for.
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeExclamation, {"变阻器1◎", "电阻1∧"}, {"左"}, 2.0, 2.25));
  Fold r = start({{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {"拟组件2∨", "电阻2∧"}, {"电阻2∨"}}, table);
  EXPECT_EQ(reduce_dangling_item_groups(r.groups, r.table, r.count), 1);
  // Growing rewrites the record where it is, so no name is used up and the count stays at 2. Other
  // records that name 拟组件2 therefore remain valid.
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.table[1], make_record("拟组件2", kTypeCircumflex, {"变阻器1◎", "电阻1∧", "电阻2∧"}, {"左"}, 2.5, 2.125));
  EXPECT_EQ(r.groups, make_groups({{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {}, {}}));
}

// The ∧ end of this "$" is the rheostat's ○ end. Once 电灯1 hangs there only ● leads on, so the
// first member changes from 变阻器1○ to 变阻器1● and the side from 左 to 右. Leaving either as it was
// would describe a lead at the loaded end.
TEST(GrowingRecordsRule, DollarGrowsToTildeByAnItemAtItsUpEnd) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeDollar, {"变阻器1○", "电阻1∧"}, {"左"}, 2.75, 2.0));
  Fold r = start({{"拟组件2∧", "电灯1∧"}, {"拟组件2∨", "拟电源1∧", "拟电源1∨"}}, table);
  EXPECT_EQ(reduce_dangling_item_groups(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.table[1], make_record("拟组件2", kTypeTilde, {"变阻器1●", "电阻1∧", "电灯1∧"}, {"右"}, 2.25, 2.0));
  // The record now hangs by its ∧ end from the node where its ∨ end stood.
  EXPECT_EQ(r.groups, make_groups({{}, {"拟组件2∧", "拟电源1∧", "拟电源1∨"}}));
}

// Each row grows the record that the hanging-items rule makes when both items
// hang from the start: same symbol, members, side and size (the drawing of a
// "~" lays its members out a quarter unit right of its entry lead). The first
// hanging item is two units wide, so the sizes tell the members apart.
TEST(GrowingRecordsRule, AGrownRecordIsTheRecordMadeWithBothItemsAtOnce) {
  struct Case {
    const char* name;
    const char* symbol;  // of the record with one hanging item
    const char* side;
    bool at_down;           // the new item hangs at the record's ∨ end, else at its ∧ end
    NodeGroupList at_once;  // the three-terminal item with both items hanging
  };
  // The rows say "at ∨" or "at ∧" in terms of the record, while at_once has to name the rheostat's
  // own end. For "! 左" the ∧ end is ◎ and the ∨ end is ●; for "! 右" the ∨ end is ○; for "$ 左" the
  // ∧ end is ○ and the ∨ end is ●. The rheostat end paired with the source is the lead that
  // remains. "$" has no row with 右, because this rule leaves such a record alone, as the next test
  // shows.
  const Case cases[] = {
      {"! 左 at ∨", kTypeExclamation, "左", true,
       make_groups({{"变阻器1◎", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1○", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1●", "电灯1∧"},
                    {"电灯1∨"}})},
      {"! 右 at ∨", kTypeExclamation, "右", true,
       make_groups({{"变阻器1◎", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1●", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1○", "电灯1∧"},
                    {"电灯1∨"}})},
      {"$ 左 at ∨", kTypeDollar, "左", true,
       make_groups({{"变阻器1○", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1◎", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1●", "电灯1∧"},
                    {"电灯1∨"}})},
      {"! 左 at ∧", kTypeExclamation, "左", false,
       make_groups({{"变阻器1●", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1○", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1◎", "电灯1∧"},
                    {"电灯1∨"}})},
      {"! 右 at ∧", kTypeExclamation, "右", false,
       make_groups({{"变阻器1○", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1●", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1◎", "电灯1∧"},
                    {"电灯1∨"}})},
      {"$ 左 at ∧", kTypeDollar, "左", false,
       make_groups({{"变阻器1●", "拟电源1∧", "拟电源1∨"},
                    {"变阻器1◎", "拟组件2∧"},
                    {"拟组件2∨"},
                    {"变阻器1○", "电灯1∧"},
                    {"电灯1∨"}})},
  };
  PseudoTable table = source_only_table();
  // The two-wide item is always the first to hang and 电灯1 the second. If a grown record mixed the
  // two up, its size or the order of its members would differ from the direct one.
  table.push_back(make_record("拟组件2", kTypeSeries, {"甲∧", "乙∧"}, {""}, 2.0, 1.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a count of 2 and makes a new record, 拟组件3. The grown path below starts from 3
    // with a record of that name and adds none, so both results lie at table[2] and can be
    // compared whole, name included.
    Fold direct{c.at_once, table, 2};
    ASSERT_EQ(reduce_three_terminal_with_dangling_items(direct.groups, direct.table, direct.count), 1);
    ASSERT_EQ(direct.table.size(), 3u);
    PseudoTable with_one = table;
    const bool bang = std::string(c.symbol) == kTypeExclamation;
    // This is the record the hanging-items rule makes with the wide item alone. Compared with a
    // hanging item one unit wide, the width goes up by 1: from 2.0 to 3.0 for "!" and from 2.75 to
    // 3.75 for "$". The height does not change.
    with_one.push_back(make_record("拟组件3", c.symbol, {bang ? "变阻器1◎" : "变阻器1○", "拟组件2∧"}, {c.side},
                                   bang ? 3.0 : 3.75, bang ? 2.25 : 2.0));
    Fold grown{c.at_down ? make_groups({{"拟电源1∧", "拟组件3∧", "拟电源1∨"}, {"拟组件3∨", "电灯1∧"}, {"电灯1∨"}})
                         : make_groups({{"拟组件3∧", "电灯1∧"}, {"电灯1∨"}, {"拟组件3∨", "拟电源1∧", "拟电源1∨"}}),
               with_one, 3};
    ASSERT_EQ(reduce_dangling_item_groups(grown.groups, grown.table, grown.count), 1);
    EXPECT_EQ(grown.table[2], direct.table[2]);
  }
}

// In each group the partner of the record hangs free, so it is the record itself that has to be
// refused.
TEST(GrowingRecordsRule, LeavesRecordsThatMatchNoCase) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeDollar, {"变阻器1○", "电阻1∧"}, {"右"}, 2.75, 2.0));
  table.push_back(make_record("拟组件3", kTypeExclamation, {"变阻器2◎", "电阻2∧"}, {"左"}, 2.0, 2.25));
  table.push_back(make_record("拟组件4", kTypeSeries, {"甲∧", "乙∧"}, {}, 2.0, 1.0));
  // 拟组件2: side 右; 拟组件3: hanging items at both ends; 拟组件4: another symbol.
  Fold r = start({{"拟组件2∧", "甲∧"}, {"拟组件3∧", "乙∧"}, {"拟组件3∨", "丙∧"}, {"拟组件4∧", "丁∧"}}, table);
  // The whole table is kept, because a record grown by mistake would change in place and the count
  // would not show it.
  const PseudoTable before = r.table;
  const NodeGroupList groups = r.groups;
  EXPECT_EQ(reduce_dangling_item_groups(r.groups, r.table, r.count), 0);
  EXPECT_EQ(r.table, before);
  EXPECT_EQ(r.groups, groups);
}

// ---- parallel three-terminal pair --------------------------------------------------

TEST(ParallelPairRule, PairwiseAndCrossedJoins) {
  // The two diagrams differ only in how the second item is turned. In the second one 甲○ meets 乙●
  // and 甲● meets 乙○, so 乙 is recorded by its ● end. A member is thus written with the end that
  // lies on the record's ○ side.
  struct Case {
    NodeGroupList groups;
    TextArray members;
  };
  // 电阻1 joins the two outer nodes so that no end of the new record is left alone in its group. A
  // free end would change the symbol, which the retag cases below cover.
  const Case cases[] = {
      {make_groups({{"拟电源1∧", "甲◎", "乙◎"}, {"甲○", "乙○", "电阻1∨"}, {"甲●", "乙●", "电阻1∧", "拟电源1∨"}}),
       {"甲○", "乙○"}},
      {make_groups({{"拟电源1∧", "甲◎", "乙◎"}, {"甲○", "乙●", "电阻1∨"}, {"甲●", "乙○", "电阻1∧", "拟电源1∨"}}),
       {"甲○", "乙●"}},
  };
  for (const Case& c : cases) {
    Fold r{c.groups, source_only_table(), 1};
    EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 1);
    EXPECT_EQ(r.table[1], make_record("拟组件2", kTypeIdenticalTo, c.members, {""}, 2.5, 2.25));
    EXPECT_EQ(r.groups,
              make_groups({{"拟电源1∧", "拟组件2◎"}, {"拟组件2○", "电阻1∨"}, {"拟组件2●", "电阻1∧", "拟电源1∨"}}));
  }
}

// In the first diagram the ● ends lie apart, in the second the ◎ ends do. Two ends that meet are
// not enough, whichever two they are; all three have to.
TEST(ParallelPairRule, NoMergeWhenAnEndPairIsApart) {
  const NodeGroupList cases[] = {
      make_groups({{"甲◎", "乙◎"}, {"甲○", "乙○"}, {"甲●", "拟电源1∧"}, {"乙●", "拟电源1∨"}}),
      make_groups({{"甲◎", "拟电源1∧"}, {"乙◎", "拟电源1∨"}, {"甲○", "乙○"}, {"甲●", "乙●"}}),
  };
  for (const NodeGroupList& groups : cases) {
    Fold r{groups, source_only_table(), 1};
    EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 0);
    EXPECT_EQ(r.groups, groups);
  }
}

// 甲 and 乙 make 拟组件2, and that record then pairs with 丙 to make 拟组件3. The second record lists the
// three items themselves and not 拟组件2. Its size goes from 2.5 by 2.25 to 3.5 by 3.25, one unit
// each way for the added item.
TEST(ParallelPairRule, ThreeItemsMergeTwiceAndFlattenTheFirstRecord) {
  Fold r = start({{"拟电源1∧", "甲◎", "乙◎", "丙◎"},
                  {"甲○", "乙○", "丙○", "电阻1∨"},
                  {"甲●", "乙●", "丙●", "电阻1∧", "拟电源1∨"}});
  EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 1);
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.table[2], make_record("拟组件3", kTypeIdenticalTo, {"甲○", "乙○", "丙○"}, {""}, 3.5, 3.25));
  EXPECT_EQ(r.table[1].type_symbol, kTypeIdenticalTo);  // folded into 拟组件3, so never re-tagged
  EXPECT_EQ(r.groups[0].terminals, (TextArray{"拟电源1∧", "拟组件3◎"}));
}

// 拟组件2○ meets 拟组件3●, so the second record is turned around against the first. Each of its members
// then swaps its outer end: 丙○ becomes 丙●, and 丁● becomes 丁○. Without the swap the joined list
// would show 丙 and 丁 the wrong way round.
TEST(ParallelPairRule, TwoPairRecordsJoinedCrossedFlipTheSecondRecordsMembers) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeIdenticalTo, {"甲○", "乙○"}, {""}, 2.5, 2.25));
  table.push_back(make_record("拟组件3", kTypeIdenticalTo, {"丙○", "丁●"}, {""}, 2.5, 2.25));
  Fold r = start({{"拟电源1∧", "拟组件2◎", "拟组件3◎"},
                  {"拟组件2○", "拟组件3●", "电阻1∨"},
                  {"拟组件2●", "拟组件3○", "电阻1∧", "拟电源1∨"}},
                 table);
  EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 1);
  // The swap is also written back to the second record itself, not only to the copy in the new
  // one.
  EXPECT_EQ(r.table[2].members, (TextArray{"丙●", "丁○"}));
  EXPECT_EQ(r.table[3], make_record("拟组件4", kTypeIdenticalTo, {"甲○", "乙○", "丙●", "丁○"}, {""}, 4.5, 4.25));
}

// The first item is a record of another kind, and its members are still taken over one by one,
// ahead of 变阻器2○. Its stored size is the starting point: 1.5 by 2.0 grows by one unit each way to
// 2.5 by 3.0. Its side 左 is not carried over.
TEST(ParallelPairRule, PseudoFirstItemBringsItsMembers) {
  PseudoTable table = source_only_table();
  table.push_back(
      make_record("拟组件2", kTypeBoxVerticalLightAndHorizontalHeavy, {"变阻器1○", "电阻1∧"}, {"左"}, 1.5, 2.0));
  Fold r = start({{"拟电源1∧", "拟组件2◎", "变阻器2◎"},
                  {"拟组件2○", "变阻器2○", "电灯1∨"},
                  {"拟组件2●", "变阻器2●", "电灯1∧", "拟电源1∨"}},
                 table);
  EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.table[2], make_record("拟组件3", kTypeIdenticalTo, {"变阻器1○", "电阻1∧", "变阻器2○"}, {""}, 2.5, 3.0));
}

struct RetagCase {
  const char* name;
  NodeGroupList groups;
  const char* symbol;
  // With one outer end free this is the free side; with the middle and one outer end free it is
  // the side still connected.
  TextArray sides;
  double width, height;
  NodeGroupList after;
};

// Adds nothing to the GoogleTest base; a suite of its own is needed because its parameter type
// differs from that of the hanging-items cases.
class ParallelPairRetag : public testing::TestWithParam<RetagCase> {};

TEST_P(ParallelPairRetag, FreeEndsOfANewRecordChooseItsTag) {
  const RetagCase& c = GetParam();
  Fold r{c.groups, source_only_table(), 1};
  EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 1);
  EXPECT_EQ(r.table[1].type_symbol, c.symbol);
  EXPECT_EQ(r.table[1].sides, c.sides);
  EXPECT_DOUBLE_EQ(r.table[1].width, c.width);
  EXPECT_DOUBLE_EQ(r.table[1].height, c.height);
  EXPECT_EQ(r.table[1].members, (TextArray{"甲○", "乙○"}));
  EXPECT_EQ(r.groups, c.after);
}

// An end is free when the pair's two terminals are all that its group holds, so after the merge
// the record stands there alone. Free ends are taken out and the remaining ones become ∧ and ∨, in
// the order ◎, ○, ●. A free ◎, alone or with one outer end, keeps the size 2.5 by 2.25; free outer
// ends without ◎ give 2.75 by 2.375. With all three ends free nothing is left to lead on, so the
// record keeps its symbol and its three ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelPairRetag,
    testing::Values(RetagCase{"FreeMiddle",
                              make_groups({{"甲◎", "乙◎"}, {"甲○", "乙○", "拟电源1∧"}, {"甲●", "乙●", "拟电源1∨"}}),
                              kTypeBackslash,
                              {"左"},
                              2.5,
                              2.25,
                              make_groups({{}, {"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}})},
                    RetagCase{"FreeLeft",
                              make_groups({{"甲◎", "乙◎", "拟电源1∧"}, {"甲○", "乙○"}, {"甲●", "乙●", "拟电源1∨"}}),
                              kTypeSlash,
                              {"左"},
                              2.75,
                              2.375,
                              make_groups({{"拟组件2∧", "拟电源1∧"}, {}, {"拟组件2∨", "拟电源1∨"}})},
                    RetagCase{"FreeRight",
                              make_groups({{"甲◎", "乙◎", "拟电源1∧"}, {"甲○", "乙○", "拟电源1∨"}, {"甲●", "乙●"}}),
                              kTypeSlash,
                              {"右"},
                              2.75,
                              2.375,
                              make_groups({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}, {}})},
                    RetagCase{"FreeMiddleAndLeft",
                              make_groups({{"甲◎", "乙◎"}, {"甲○", "乙○"}, {"甲●", "乙●", "拟电源1∧", "拟电源1∨"}}),
                              kTypeTherefore,
                              {"右"},
                              2.5,
                              2.25,
                              make_groups({{}, {}, {"拟组件2∧", "拟电源1∧", "拟电源1∨"}})},
                    RetagCase{"FreeMiddleAndRight",
                              make_groups({{"甲◎", "乙◎"}, {"甲○", "乙○", "拟电源1∧", "拟电源1∨"}, {"甲●", "乙●"}}),
                              kTypeTherefore,
                              {"左"},
                              2.5,
                              2.25,
                              make_groups({{}, {"拟组件2∧", "拟电源1∧", "拟电源1∨"}, {}})},
                    RetagCase{"FreeOuterEnds",
                              make_groups({{"甲◎", "乙◎", "拟电源1∧", "拟电源1∨"}, {"甲○", "乙○"}, {"甲●", "乙●"}}),
                              kTypeBecause,
                              {"左"},
                              2.75,
                              2.375,
                              make_groups({{"拟组件2∧", "拟电源1∧", "拟电源1∨"}, {}, {}})},
                    RetagCase{"AllFree",
                              make_groups({{"甲◎", "乙◎"}, {"甲○", "乙○"}, {"甲●", "乙●"}}),
                              kTypeIdenticalTo,
                              {""},
                              2.5,
                              2.25,
                              make_groups({{"拟组件2◎"}, {"拟组件2○"}, {"拟组件2●"}})}),
    [](const testing::TestParamInfo<RetagCase>& info) { return std::string(info.param.name); });

// The ◎ end of 拟组件2 is alone in its group, which would turn a record made in this call into the
// "\" kind, as FreeMiddle shows. This one came in with the table, so both its symbol and its ends
// have to stay.
TEST(ParallelPairRule, OnlyRecordsOfThisCallAreRetagged) {
  PseudoTable table = source_only_table();
  table.push_back(make_record("拟组件2", kTypeIdenticalTo, {"甲○", "乙○"}, {""}, 2.5, 2.25));
  Fold r = start({{"拟组件2◎"}, {"拟组件2○", "拟电源1∧"}, {"拟组件2●", "拟电源1∨"}}, table);
  const NodeGroupList before = r.groups;
  EXPECT_EQ(reduce_parallel_three_terminal_pair(r.groups, r.table, r.count), 0);
  EXPECT_EQ(r.table[1].type_symbol, kTypeIdenticalTo);
  EXPECT_EQ(r.groups, before);
}

// ---- shunt items ------------------------------------------------------------------

struct ShuntCase {
  const char* name;
  TextArray at_mid, at_left, at_right;  // what the rheostat's three groups hold besides its ends
  const char* symbol;
  // The rheostat comes first, followed by the shunts in a fixed order: the one across the outer
  // ends, the one from ○ to ◎, and the one from ● to ◎.
  TextArray members;
  double width, height;
};

class ShuntItemsRule : public testing::TestWithParam<ShuntCase> {};

TEST_P(ShuntItemsRule, MergesTheShuntItemsIntoAThreeTerminalRecord) {
  const ShuntCase& c = GetParam();
  // The rheostat stands between the source's two ends, with its ○ end alone. The items of a case
  // are added behind these terminals, so the order inside each group is known.
  NodeGroupList groups = make_groups({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○"}, {"变阻器1●", "拟电源1∨"}});
  for (const std::string& t : c.at_mid) groups[0].terminals.push_back(t);
  for (const std::string& t : c.at_left) groups[1].terminals.push_back(t);
  for (const std::string& t : c.at_right) groups[2].terminals.push_back(t);
  PseudoTable table = source_only_table();
  // This record is in the table for all cases, though just one of them wires it. It moves the new
  // record to 拟组件3 at table[2].
  table.push_back(make_record("拟组件2", kTypeParallel, {"甲∧", "乙∧"}, {}, 1.5, 2.0));
  Fold r{groups, table, 2};
  EXPECT_EQ(reduce_three_terminal_with_attached_items(r.groups, r.table, r.count), 1);
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.table[2], make_record("拟组件3", c.symbol, c.members, {"左"}, c.width, c.height));
  // The same groups are expected whichever shunts a case has: the shunts disappear from all three
  // nodes, and the rheostat's ends keep their marks under the new name.
  EXPECT_EQ(r.groups, make_groups({{"拟电源1∧", "拟组件3◎"}, {"拟组件3○"}, {"拟组件3●", "拟电源1∨"}}));
}

// A shunt is recorded by one of its two ends: across the outer ends, or from ○ to ◎, it is the
// terminal at the ○ node; from ● to ◎ it is the one at the ◎ node. That is why
// AcrossRightAndMiddle lists 电阻1∨ although 电阻1∧ sits at ●. With plain items, one shunt to the
// middle gives 2.5 by 2.375, a second adds 1 to the width, and one across the outer ends adds 1 to
// the height, which makes 3.5 by 3.375 for all three.
INSTANTIATE_TEST_SUITE_P(Cases, ShuntItemsRule,
                         testing::Values(ShuntCase{"AcrossOuterEnds",
                                                   {},
                                                   {"电阻1∧"},
                                                   {"电阻1∨"},
                                                   kTypeBoxVerticalLightAndHorizontalHeavy,
                                                   {"变阻器1○", "电阻1∧"},
                                                   1.5,
                                                   2.0},
                                         ShuntCase{"AcrossOuterEndsSwapped",
                                                   {},
                                                   {"电阻1∨"},
                                                   {"电阻1∧"},
                                                   kTypeBoxVerticalLightAndHorizontalHeavy,
                                                   {"变阻器1○", "电阻1∨"},
                                                   1.5,
                                                   2.0},
                                         ShuntCase{"ParallelRecordAcrossOuterEnds",
                                                   {},
                                                   {"拟组件2∧"},
                                                   {"拟组件2∨"},
                                                   kTypeBoxVerticalLightAndHorizontalHeavy,
                                                   {"变阻器1○", "拟组件2∧"},
                                                   2.0,
                                                   3.0},
                                         ShuntCase{"AcrossLeftAndMiddle",
                                                   {"电阻1∨"},
                                                   {"电阻1∧"},
                                                   {},
                                                   kTypeBoxRightHeavyAndLeftVerticalLight,
                                                   {"变阻器1○", "电阻1∧"},
                                                   2.5,
                                                   2.375},
                                         ShuntCase{"AcrossRightAndMiddle",
                                                   {"电阻1∨"},
                                                   {},
                                                   {"电阻1∧"},
                                                   kTypeBoxRightDownHeavyAndLeftUpLight,
                                                   {"变阻器1○", "电阻1∨"},
                                                   2.5,
                                                   2.375},
                                         ShuntCase{"BothToTheMiddle",
                                                   {"电阻1∨", "电阻2∨"},
                                                   {"电阻1∧"},
                                                   {"电阻2∧"},
                                                   kTypeBoxUpHeavyAndDownHorizontalLight,
                                                   {"变阻器1○", "电阻1∧", "电阻2∨"},
                                                   3.5,
                                                   2.375},
                                         ShuntCase{"OuterAndLeftMiddle",
                                                   {"电阻2∨"},
                                                   {"电阻1∧", "电阻2∧"},
                                                   {"电阻1∨"},
                                                   kTypeBoxDownHeavyAndUpHorizontalLight,
                                                   {"变阻器1○", "电阻1∧", "电阻2∧"},
                                                   2.5,
                                                   3.375},
                                         ShuntCase{"OuterAndRightMiddle",
                                                   {"电阻3∨"},
                                                   {"电阻1∧"},
                                                   {"电阻1∨", "电阻3∧"},
                                                   kTypeBoxRightLightAndLeftVerticalHeavy,
                                                   {"变阻器1○", "电阻1∧", "电阻3∨"},
                                                   2.5,
                                                   3.375},
                                         ShuntCase{"AllThreePairs",
                                                   {"电阻2∨", "电阻3∨"},
                                                   {"电阻1∧", "电阻2∧"},
                                                   {"电阻1∨", "电阻3∧"},
                                                   kTypeBoxVerticalHeavyAndHorizontalLight,
                                                   {"变阻器1○", "电阻1∧", "电阻2∧", "电阻3∨"},
                                                   3.5,
                                                   3.375}),
                         [](const testing::TestParamInfo<ShuntCase>& info) { return std::string(info.param.name); });

TEST(ShuntItemsRuleEdges, TwoItemsAcrossOnePairFoldTheLaterFirstThenNest) {
  Fold r =
      start({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "电阻1∧", "电阻2∧"}, {"变阻器1●", "电阻1∨", "电阻2∨", "拟电源1∨"}});
  EXPECT_EQ(reduce_three_terminal_with_attached_items(r.groups, r.table, r.count), 1);
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.table[1].members, (TextArray{"变阻器1○", "电阻2∧"}));
  EXPECT_EQ(r.table[2],
            make_record("拟组件3", kTypeBoxVerticalLightAndHorizontalHeavy, {"拟组件2○", "电阻1∧"}, {"左"}, 2.0, 3.0));
  EXPECT_EQ(r.groups, make_groups({{"拟电源1∧", "拟组件3◎"}, {"拟组件3○"}, {"拟组件3●", "拟电源1∨"}}));
}

// The rule counts every text it reads toward the steps of the fold that
// notes them, small groups too. Here the rheostat's three groups, 2 + 2 + 3
// texts, and the one item across two of its ends, 电阻1 (found at both its
// ends): 8; then the record, tried in the rheostat's place, its groups of
// 2 + 1 + 2 texts and no item: 13 in all.
TEST(ShuntItemsRuleEdges, EveryTextReadCountsTowardTheFoldsSteps) {
  Fold r = start({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "电阻1∧"}, {"变阻器1●", "电阻1∨", "拟电源1∨"}});
  KeptTerminalIndex kept;
  RewrittenGroups noted;
  // The count of texts read goes through this pointer, so it has to be set before the rule runs.
  kept.index.rewritten = &noted;
  EXPECT_TRUE(reduce_three_terminal_with_attached_items(r.groups, r.table, r.count, kept));
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(noted.large_texts_read, 13u);
}

// A call whose reads take the fold past its step limit stops where it stands,
// what it folded staying folded: of three rheostats each with a resistor
// across its coil, with no text to spare it folds the first and stops; with
// any number to spare it folds all three.
TEST(ShuntItemsRuleEdges, ACallPastTheStepLimitStopsWhereItStands) {
  // The two values are the extremes: no reading allowed at all, and a limit that cannot be reached
  // here.
  for (const uint64_t allowed : {uint64_t{0}, UINT64_MAX}) {
    SCOPED_TRACE(allowed);
    Fold r = start({});
    for (int k = 1; k <= 3; ++k) {
      const std::string item = "变阻器" + std::to_string(k), across = "电阻" + std::to_string(k);
      // Each rheostat gets three groups of its own that share no terminal with the others, so
      // folding one cannot change what the rule finds at the next.
      r.groups.push_back(NodeGroup{{item + "◎"}});
      r.groups.push_back(NodeGroup{{item + "○", across + "∧"}});
      r.groups.push_back(NodeGroup{{item + "●", across + "∨"}});
    }
    KeptTerminalIndex kept;
    RewrittenGroups noted;
    noted.texts_allowed = allowed;
    kept.index.rewritten = &noted;
    // The result is true even when the limit stops the call, because the first fold was made and
    // stays. The limit does not prevent that first try.
    EXPECT_TRUE(reduce_three_terminal_with_attached_items(r.groups, r.table, r.count, kept));
    // The count starts at 1 for the source, so one fold gives 2 and three folds give 4.
    EXPECT_EQ(r.count, allowed == 0 ? 2 : 4);
  }
}

// In the first diagram the source lies across ◎ and ○ exactly as a shunt would, but it is never
// taken as one. 电阻1 touches only the ● end, its other end being in no group. The second diagram
// has no three-terminal item, so there is nothing for a shunt to lie across, even though 电阻1 has
// both ends in one group.
TEST(ShuntItemsRuleEdges, SourceAndOneEndItemsAreNoShunts) {
  const NodeGroupList cases[] = {
      make_groups({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "拟电源1∨"}, {"变阻器1●", "电阻1∧"}}),
      make_groups({{"拟电源1∧", "拟电源1∨"}, {"电阻1∧", "电阻1∨"}}),
  };
  for (const NodeGroupList& groups : cases) {
    Fold r{groups, source_only_table(), 1};
    EXPECT_EQ(reduce_three_terminal_with_attached_items(r.groups, r.table, r.count), 0);
    EXPECT_EQ(r.groups, groups);
  }
}
