/*
 * Checks the block table and the folding rule driven by it, which turns a three-terminal item and
 * its neighbours into one two-terminal record. The table tests compile the rows, write them back,
 * examine their structure and feed in spoilt cells. The rule tests pass node groups, a record
 * table and a record count to reduce_three_terminal_to_two_terminal, which edits them in place,
 * and then compare the result with the expected state. The count passed in has to match the
 * table's size, because the new record's number follows from it: six records before the call give
 * 拟组件7.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "base/symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_test_fixtures.h"
#include "diagram/builder/single_item_rule/single_item_table.h"

namespace {

// Drops spaces and quotes, as a reviewer reads the notation.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '"') out += c;
  return out;
}

// Holds the rule's three in-out arguments together with its return value, so a test can inspect
// the state after the call.
struct Fold {
  NodeGroupList groups;
  PseudoTable table;
  int count = 0;
  int result = 0;
};

// Both the table size and the starting count come from records, which keeps them in step. The rule
// then works on the members of f itself, so the returned Fold shows the groups, table and count as
// the call left them.
Fold fold(std::initializer_list<TextArray> groups, int records = 1) {
  Fold f{make_groups(groups), table_of_size(records), records};
  f.result = reduce_three_terminal_to_two_terminal(f.groups, f.table, f.count);
  return f;
}

}  // namespace

// ---- the table ------------------------------------------------------------------

TEST(SingleItemTable, EveryRowReadsAndWritesBackAsWritten) {
  const CompiledSingleItemTable& table = single_item_table();
  ASSERT_TRUE(table.ok) << table.error;
  // Stops the test on a mismatch, since the loop below indexes the compiled blocks by the constant
  // and not by their own size.
  ASSERT_EQ(table.blocks.size(), static_cast<size_t>(kSingleItemBlockCount));
  for (int i = 0; i < kSingleItemBlockCount; ++i) {
    const SingleItemBlock& row = kSingleItemBlocks[i];
    EXPECT_EQ(row.block, i + 1);
    // Joins the raw cells in the column order that describe_single_item_block uses. Both sides go
    // through squeezed, so spacing and the quotes around symbol and side do not count as
    // differences; any other change in a cell does.
    const std::string written = std::to_string(row.block) + "|" + row.symbol + "|" + row.condition + "|" + row.members +
                                "|" + row.side + "|" + row.width + "|" + row.height + "|" + row.rewrite;
    EXPECT_EQ(squeezed(describe_single_item_block(table, i)), squeezed(written));
  }
}

TEST(SingleItemTable, RowsKeepTheShapeOfAFold) {
  const CompiledSingleItemTable& table = single_item_table();
  ASSERT_TRUE(table.ok);
  using Base = SingleItemBase;
  for (const CompiledSingleItemBlock& b : table.blocks) {
    // Adds the block number to any failure inside the loop, which would otherwise not tell which
    // row broke.
    SCOPED_TRACE(b.block);
    // The symbol is registered to this rule with as many members as the row lists.
    const TypeSymbolEntry* entry = find_type_symbol(b.symbol);
    // The entry is dereferenced just below, so a missing symbol has to end the test here.
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->maker, "reduce_three_terminal_to_two_terminal");
    EXPECT_EQ(entry->members, static_cast<int>(b.members.size()));
    EXPECT_TRUE(std::strcmp(b.side, kLeft) == 0 || std::strcmp(b.side, kRight) == 0);
    // Every pivot end leaves; each new end is written exactly once.
    int new_up = 0, new_down = 0;
    // Keys are a base and its far flag, so x and far(x) count as two different terminals. A failed
    // insert means that two clauses of the row claim the same one.
    std::set<std::pair<int, bool>> olds;
    for (const SingleItemClause& c : b.rewrite) {
      for (const SingleItemTerm& t : c.olds) {
        EXPECT_TRUE(olds.insert({static_cast<int>(t.base), t.far}).second) << "a terminal rewritten twice";
        EXPECT_TRUE(t.base != Base::kNewUp && t.base != Base::kNewDown);
      }
      if (c.replaced) {
        // A replacing clause rewrites olds[0] alone, so a second old terminal listed there would
        // have no effect.
        EXPECT_EQ(c.olds.size(), 1u);
        new_up += c.replacement.base == Base::kNewUp && !c.replacement.far;
        new_down += c.replacement.base == Base::kNewDown && !c.replacement.far;
      }
    }
    EXPECT_EQ(new_up, 1);
    EXPECT_EQ(new_down, 1);
    // The three ends of the pivot must be gone after the fold, whether deleted or replaced; one
    // left behind would refer to an item that is now inside the record.
    for (Base end : {Base::kAMid, Base::kALeft, Base::kARight}) EXPECT_TRUE(olds.count({static_cast<int>(end), false}));
    // A lone neighbour the row folds is one its condition or stage has made sure of.
    std::set<int> sure;
    // Stages are numbered from 1 while the vector starts at 0.
    const CompiledSingleItemStage& stage = table.stages[static_cast<size_t>(b.stage - 1)];
    // A stage whose fork node must hold far(N○), for example, can only apply when N○ exists, so
    // the reference itself vouches for that neighbour.
    if (stage.has_reference && stage.reference.far) sure.insert(static_cast<int>(stage.reference.base));
    for (const SingleItemTest& t : b.condition) {
      // Flags 0-3 test far(P) and 4-7 test far(Q) against the same four targets, so the remainder
      // picks the target: flag 6 is far(Q) with targets[2]. If that target is a far(N…), meeting
      // it proves the neighbour is there.
      if (t.kind != SingleItemTest::kFlag) sure.insert(static_cast<int>(t.term.base));
      else if (stage.targets[t.flag % 4].far) sure.insert(static_cast<int>(stage.targets[t.flag % 4].base));
    }
    for (Base n : {Base::kNMid, Base::kNLeft, Base::kNRight}) {
      const bool folded = olds.count({static_cast<int>(n), false}) > 0;
      // The equality works in both directions: a row may not fold a neighbour it has not
      // established, nor establish one and then leave it out of the fold.
      EXPECT_EQ(folded, sure.count(static_cast<int>(n)) > 0) << "neighbour " << static_cast<int>(n);
      // Its item goes whole: the far end is deleted or becomes a new end.
      EXPECT_EQ(folded, olds.count({static_cast<int>(n), true}) > 0) << "neighbour " << static_cast<int>(n);
    }
    // Forking stages fold both branches; the first stage has none to name.
    const bool names_branches =
        olds.count({static_cast<int>(Base::kP), false}) > 0 && olds.count({static_cast<int>(Base::kQ), false}) > 0;
    EXPECT_EQ(names_branches, b.stage > 1);
    if (b.stage == 1) {
      for (const SingleItemTerm& m : b.members) EXPECT_TRUE(m.base != Base::kP && m.base != Base::kQ);
    }
  }
}

TEST(SingleItemTable, AnUnreadableCellIsNamed) {
  // Works on copies of two rows, so the shared table stays intact and one cell at a time can be
  // spoilt.
  SingleItemBlock rows[2] = {kSingleItemBlocks[0], kSingleItemBlocks[1]};
  rows[1].width = "W(N○) + Z(A)";
  const CompiledSingleItemTable broken = compile_single_item_table(rows, 2, kSingleItemStages, kSingleItemStageCount);
  EXPECT_FALSE(broken.ok);
  EXPECT_EQ(broken.error, "block 2 width");
  // Row 2 is restored first, leaving the condition of block 1 as the one bad cell that error can
  // name.
  rows[1] = kSingleItemBlocks[1];
  rows[0].condition = "meets(far(P), A◎)";  // stage 1 has no targets
  EXPECT_EQ(compile_single_item_table(rows, 2, kSingleItemStages, kSingleItemStageCount).error, "block 1 condition");
}

// ---- the rule -------------------------------------------------------------------

TEST(SingleItemRule, WorkedCall) {
  // 变阻器1○ has 电阻1∧ as its lone neighbour, and the far end 电阻1∨ meets 变阻器1● in the third group. So
  // ◎ becomes 拟组件2∧, 电阻1∨ becomes 拟组件2∨, and the other three terminals are deleted. The second
  // group stays in the list as an empty one, which keeps the positions of the later groups.
  Fold f = fold({{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "电阻1∧"}, {"变阻器1●", "电阻1∨", "拟电源1∨"}});
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.count, 2);
  ASSERT_EQ(f.table.size(), 2u);
  EXPECT_EQ(f.table[1], make_record("拟组件2", kTypeGreekAlpha, {"变阻器1◎", "电阻1∧"}, {"右"}, 2.75, 1.25));
  EXPECT_EQ(f.groups, make_groups({{"拟电源1∧", "拟组件2∧"}, {}, {"拟组件2∨", "拟电源1∨"}}));
}

TEST(SingleItemRule, NothingToFold) {
  const NodeGroupList cases[] = {
      make_groups({{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}}),
      // the ○ end's partner is the pseudo source: no lone neighbour there
      make_groups({{"拟电源1∧", "变阻器1○"}, {"变阻器1◎", "电阻1∧", "电灯1∧"}, {"变阻器1●", "电阻1∨", "拟电源1∨"}}),
  };
  for (const NodeGroupList& groups : cases) {
    // The rule edits its arguments, so it gets a copy and the original serves as the expected
    // value: a call that folds nothing must return 0 and leave groups and count as they were.
    NodeGroupList g = groups;
    PseudoTable t = source_only_table();
    int count = 1;
    EXPECT_EQ(reduce_three_terminal_to_two_terminal(g, t, count), 0);
    EXPECT_EQ(g, groups);
    EXPECT_EQ(count, 1);
  }
}

// One fold through a chosen block: the groups and record count going in, the record expected at
// the end of the table, and the groups expected afterwards, emptied ones included.
struct BlockCase {
  const char* name;
  std::vector<TextArray> groups;
  int records;  // before the call
  PseudoComponent record;
  std::vector<TextArray> after;
};

class SingleItemBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(SingleItemBlocks, FoldsAsItsRowSays) {
  const BlockCase& c = GetParam();
  NodeGroupList groups;
  for (const TextArray& g : c.groups) groups.push_back(NodeGroup{g});
  PseudoTable table = table_of_size(c.records);
  int count = c.records;
  EXPECT_EQ(reduce_three_terminal_to_two_terminal(groups, table, count), 1);
  // The count must grow by exactly one, so a case whose groups allowed a second fold would fail
  // here.
  ASSERT_EQ(count, c.records + 1);
  EXPECT_EQ(table.back(), c.record);
  NodeGroupList after;
  for (const TextArray& g : c.after) after.push_back(NodeGroup{g});
  EXPECT_EQ(groups, after);
}

// The name field becomes part of the test name, so it must be unique and made of letters, digits
// or underscores. The first two cases hold the same circuit with the ○ and ● groups swapped, and
// they give different records; the order of groups is therefore part of the input.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleItemBlocks,
    testing::Values(
        // The ○ group comes first: block 2 holds there before block 1 would at the ● group.
        BlockCase{"LowerGroupWinsOverLowerBlock",
                  {{"拟电源1∧", "变阻器1◎", "拟电源1∨"}, {"变阻器1○", "电阻1∧"}, {"变阻器1●", "电阻1∨"}},
                  1,
                  make_record("拟组件2", kTypeGreekAlpha, {"变阻器1◎", "电阻1∨"}, {"左"}, 2.75, 1.25),
                  {{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {"拟组件2∨"}, {}}},
        BlockCase{"BlockOneAtTheRightGroup",
                  {{"拟电源1∧", "变阻器1◎", "拟电源1∨"}, {"变阻器1●", "电阻1∨"}, {"变阻器1○", "电阻1∧"}},
                  1,
                  make_record("拟组件2", kTypeGreekAlpha, {"变阻器1◎", "电阻1∧"}, {"右"}, 2.75, 1.25),
                  {{"拟电源1∧", "拟组件2∧", "拟电源1∨"}, {"拟组件2∨"}, {}}},
        BlockCase{"Block7",
                  {{"拟电源1∧", "变阻器1◎"},
                   {"变阻器1○", "电阻1∧"},
                   {"变阻器1●", "电灯1∧"},
                   {"电阻1∨", "电灯1∨"},
                   {"拟电源1∨"}},
                  1,
                  make_record("拟组件2", kTypeGreekBeta, {"变阻器1◎", "电阻1∨", "电灯1∧"}, {"左"}, 3.75, 1.25),
                  {{"拟电源1∧", "拟组件2∧"}, {}, {}, {"拟组件2∨"}, {"拟电源1∨"}}},
        BlockCase{
            "Block10",
            {{"变阻器1◎", "电阻1∧", "电灯1∧"}, {"变阻器1○", "电阻1∨", "拟电源1∧"}, {"变阻器1●", "电灯1∨", "拟电源1∨"}},
            1,
            make_record("拟组件2", kTypeWhiteStar, {"变阻器1○", "电阻1∨", "电灯1∧"}, {"左"}, 3.5, 2.0),
            {{}, {"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}}},
        // The worked example of the fork at the ○ end, with six records before the call.
        BlockCase{
            "Block26",
            {{"拟电源1∧", "变阻器1◎", "电阻1∨"}, {"变阻器1○", "电阻1∧", "电灯1∨"}, {"变阻器1●", "电灯1∧", "拟电源1∨"}},
            6,
            make_record("拟组件7", kTypeNotLessThan, {"变阻器1●", "电灯1∧", "电阻1∧"}, {"右"}, 2.5, 2.125),
            {{"拟电源1∧", "拟组件7∨"}, {}, {"拟组件7∧", "拟电源1∨"}}},
        BlockCase{
            "Block34",
            {{"拟电源1∧", "变阻器1◎", "电灯1∨"},
             {"变阻器1○", "电阻1∧"},
             {"电阻1∨", "电灯1∧", "开关1∧"},
             {"变阻器1●", "开关1∨", "拟电源1∨"}},
            1,
            make_record("拟组件2", kTypeNotGreaterThan, {"变阻器1●", "电阻1∨", "开关1∨", "电灯1∧"}, {"右"}, 3.5, 3.125),
            {{"拟电源1∧", "拟组件2∨"}, {}, {}, {"拟组件2∧", "拟电源1∨"}}},
        BlockCase{
            "Block42",
            {{"拟电源1∧", "变阻器1◎", "电灯1∨"}, {"变阻器1●", "电灯1∧", "开关1∧"}, {"变阻器1○", "开关1∨", "拟电源1∨"}},
            1,
            make_record("拟组件2", kTypeNotLessThan, {"变阻器1○", "开关1∨", "电灯1∧"}, {"左"}, 2.5, 2.125),
            {{"拟电源1∧", "拟组件2∨"}, {}, {"拟组件2∧", "拟电源1∨"}}},
        BlockCase{
            "Block50",
            {{"拟电源1∧", "变阻器1◎", "电灯1∨"},
             {"变阻器1●", "电阻1∧"},
             {"电阻1∨", "电灯1∧", "开关1∧"},
             {"变阻器1○", "开关1∨", "拟电源1∨"}},
            1,
            make_record("拟组件2", kTypeNotGreaterThan, {"变阻器1○", "电阻1∨", "开关1∨", "电灯1∧"}, {"左"}, 3.5, 3.125),
            {{"拟电源1∧", "拟组件2∨"}, {}, {}, {"拟组件2∧", "拟电源1∨"}}}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// The first case is the Block10 circuit with 开关1 added between the ◎ and ○ groups. That raises
// both groups to four terminals, and the fold that Block10 makes no longer happens. In the second
// case the ◎ group has three terminals, but one belongs to the pseudo source.
TEST(SingleItemRule, ForkWithFourTerminalsOrThePseudoSourceIsNoFork) {
  const NodeGroupList cases[] = {
      make_groups({{"变阻器1◎", "电阻1∧", "电灯1∧", "开关1∧"},
                   {"变阻器1○", "电阻1∨", "拟电源1∧", "开关1∨"},
                   {"变阻器1●", "电灯1∨", "拟电源1∨"}}),
      make_groups({{"变阻器1◎", "电阻1∧", "拟电源1∧"},
                   {"变阻器1○", "电阻1∨", "电灯1∧", "开关1∧"},
                   {"变阻器1●", "电灯1∨", "拟电源1∨"}}),
  };
  for (const NodeGroupList& groups : cases) {
    NodeGroupList g = groups;
    PseudoTable t = source_only_table();
    int count = 1;
    EXPECT_EQ(reduce_three_terminal_to_two_terminal(g, t, count), 0);
    EXPECT_EQ(g, groups);
  }
}

// The return value says that something was folded, not how often: it is 1 although the count goes
// from 1 to 3. The third group receives an end of both new records, 拟组件2∨ from the first fold and
// 拟组件3∧ from the second.
TEST(SingleItemRule, TwoPivotsFoldInOneCallInListOrder) {
  Fold f = fold({{"拟电源1∧", "变阻器1◎"},
                 {"变阻器1○", "电阻1∧"},
                 {"变阻器1●", "电阻1∨", "变阻器2◎"},
                 {"变阻器2○", "电阻2∧"},
                 {"变阻器2●", "电阻2∨", "拟电源1∨"}});
  EXPECT_EQ(f.result, 1);
  ASSERT_EQ(f.count, 3);
  EXPECT_EQ(f.table[1].members, (TextArray{"变阻器1◎", "电阻1∧"}));
  EXPECT_EQ(f.table[2].members, (TextArray{"变阻器2◎", "电阻2∧"}));
  EXPECT_EQ(f.groups,
            make_groups({{"拟电源1∧", "拟组件2∧"}, {}, {"拟组件2∨", "拟组件3∧"}, {}, {"拟组件3∨", "拟电源1∨"}}));
}

TEST(SingleItemRule, PseudoItemsBringTheirStoredSizes) {
  {
    // Block 26 with Q's item a record of 2.5 x 2.0.
    NodeGroupList g = make_groups(
        {{"拟电源1∧", "变阻器1◎", "电阻1∨"}, {"变阻器1○", "电阻1∧", "拟组件2∨"}, {"变阻器1●", "拟组件2∧", "拟电源1∨"}});
    PseudoTable t = table_of_size(6);
    // Record 拟组件2 sits at index 1, its number less one. With a plain 电灯1 in this place the Block26
    // case gives 2.5 x 2.125; here the result is 4.0 x 3.125, so the stored size must reach the
    // layout sums.
    t[1].width = 2.5;
    t[1].height = 2.0;
    int count = 6;
    EXPECT_EQ(reduce_three_terminal_to_two_terminal(g, t, count), 1);
    EXPECT_EQ(t.back(),
              make_record("拟组件7", kTypeNotLessThan, {"变阻器1●", "拟组件2∧", "电阻1∧"}, {"右"}, 4.0, 3.125));
  }
  {
    // Block 1 with the pivot itself a record of 1.5 x 2.0.
    NodeGroupList g =
        make_groups({{"拟电源1∧", "拟组件2◎"}, {"拟组件2○", "电阻1∧"}, {"拟组件2●", "电阻1∨", "拟电源1∨"}});
    // The pivot's own record is pushed by hand, so the count starts at 2 and the fold creates
    // 拟组件3. Its size becomes 3.25 x 2.25, against 2.75 x 1.25 for the same block with a plain
    // rheostat as pivot.
    PseudoTable t = source_only_table();
    t.push_back(
        make_record("拟组件2", kTypeBoxVerticalLightAndHorizontalHeavy, {"变阻器1○", "电灯1∧"}, {"左"}, 1.5, 2.0));
    int count = 2;
    EXPECT_EQ(reduce_three_terminal_to_two_terminal(g, t, count), 1);
    EXPECT_EQ(t.back(), make_record("拟组件3", kTypeGreekAlpha, {"拟组件2◎", "电阻1∧"}, {"右"}, 3.25, 2.25));
  }
}
