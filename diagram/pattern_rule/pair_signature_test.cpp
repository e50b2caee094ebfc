/*
 * Checks the pair signature on small hand-written node groups, with P and Q as the usual pair. Two
 * helpers turn terminal lists into groups and run the three steps on them, so a test states its
 * groups and then reads flags or texts from the result. The shared-node step has to run first,
 * because the other two look up far ends through the lone neighbours it stores. Running the same
 * groups for (Q, P) shows how values move when the pair is reversed.
 */
#include "diagram/pattern_rule/pair_signature.h"

#include <gtest/gtest.h>

namespace {

NodeGroupList groups_of(std::initializer_list<TextArray> lists) {
  NodeGroupList groups;
  for (const TextArray& terminals : lists) groups.push_back(NodeGroup{terminals});
  return groups;
}

// All three steps, as the rule runs them for the ordered pair (P, Q).
PairSignature signature_of(const NodeGroupList& groups, const std::string& item_i = "P",
                           const std::string& item_j = "Q") {
  PairSignature signature;
  compute_shared_nodes_and_lone_neighbours(groups, item_i, item_j, signature);
  compute_far_end_meetings(groups, item_i, item_j, signature);
  compute_three_terminal_nodes(groups, item_i, item_j, signature);
  return signature;
}

// Indices in the ◎ ○ ● order used by shared, alone, lone_i and lone_j. The F numbers count ends in
// the order ○ ● ◎, so these constants don't give an F offset.
const int M = 0, L = 1, R = 2;  // ◎ ○ ●

// The sum equals the number of set flags because a flag is 0 or 1. Comparing it with the expected
// count shows that no flag beyond the named ones was set.
int flags_set(const int (&flags)[3][3]) {
  int count = 0;
  for (const auto& row : flags)
    for (int flag : row) count += flag;
  return count;
}

TEST(NodeTouchesThreeTerminalItem, MatchesWholeEndTextsOfTheItemOnly) {
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"电阻1∧", "A●"}}, "A"), 1);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"A◎"}}, "A"), 1);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"A○"}}, "A"), 1);
  // The text must be the item plus one end sign and nothing between: AB◎ starts with A but belongs
  // to another item.
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"AB◎"}}, "A"), 0);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"A∧"}}, "A"), 0);
  // Neither entry counts: 拟组件12◎ merely starts with the item's name, and the bare 拟组件1 has no end
  // sign.
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"拟组件12◎", "拟组件1"}}, "拟组件1"), 0);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"拟组件2◎", "拟组件2○", "拟组件2●"}}, "拟组件1"), 0);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{}, "A"), 0);
  EXPECT_EQ(node_touches_three_terminal_item(NodeGroup{{"", "●"}}, ""), 1);
}

TEST(ThirdTerminalOfNode, GivesTheLastOtherNonEmptyEntryWhenBothNamesAreThere) {
  // The last other entry wins, so X Y P Q gives Q while X Q Y P gives P. A repeated given text is
  // no third terminal: X X Y gives the empty text. When both given texts are X, X Z X gives Z. An
  // empty given text must itself be in the array, so X Z asked for the empty text and X gives
  // nothing.
  struct Case {
    TextArray terminals;
    const char* first;
    const char* second;
    const char* third;
  } cases[] = {
      {{"X", "Y", "Z"}, "X", "Y", "Z"},
      {{"Z", "X", "Y"}, "X", "Y", "Z"},
      {{"Y", "Z", "X"}, "Y", "X", "Z"},
      {{"Q", "R", "P"}, "P", "Q", "R"},
      {{"P", "R"}, "P", "Q", ""},
      {{"P", "Q"}, "P", "Q", ""},
      {{"P", "Q", ""}, "P", "Q", ""},
      {{"X", "Y", "P", "Q"}, "X", "Y", "Q"},
      {{"X", "Q", "Y", "P"}, "X", "Y", "P"},
      {{"X", "X", "Y"}, "X", "Y", ""},
      {{"X", "Z", "X"}, "X", "X", "Z"},
      {{}, "X", "Y", ""},
      {{"A○", "A●", "B○"}, "A○", "B○", "A●"},
      {{"", "X", "Z"}, "", "X", "Z"},
      {{"X", "Z"}, "", "X", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(third_terminal_of_node(c.first, c.second, c.terminals), c.third) << c.first << " " << c.second;
}

TEST(SharedNodes, FlagsOnlyGroupsThatHoldAnEndOfEach) {
  PairSignature s = signature_of(groups_of({{"P◎", "Q○"}}));
  EXPECT_EQ(s.shared[M][L], 1);
  EXPECT_EQ(s.alone[M][L], 1);
  // One C flag and one X flag make 2, so the other ends stay at 0.
  EXPECT_EQ(flags_set(s.shared) + flags_set(s.alone), 2);
  // The group has two entries, but the partner is a three-terminal end, so it is not stored as a
  // lone neighbour.
  EXPECT_EQ(s.lone_i[M], "");
  EXPECT_EQ(s.lone_j[L], "");

  s = signature_of(groups_of({{"P◎", "Q○", "电阻1∧"}}));
  EXPECT_EQ(s.shared[M][L], 1);
  EXPECT_EQ(s.alone[M][L], 0);
  for (int end = 0; end < 3; ++end) EXPECT_EQ(s.lone_i[end] + s.lone_j[end], "");

  s = signature_of(groups_of({{"P◎", "P●", "Q○"}}));
  // One group sets a C flag for both ends of P that it holds. With three entries it sets no X
  // flag.
  EXPECT_EQ(s.shared[M][L] + s.shared[R][L], 2);
  EXPECT_EQ(flags_set(s.alone), 0);

  s = signature_of(groups_of({{"P◎", "Q◎"}, {"P●", "Q●"}}));
  EXPECT_EQ(s.alone[M][M] + s.alone[R][R], 2);
  EXPECT_EQ(flags_set(s.shared) + flags_set(s.alone), 4);

  s = signature_of(groups_of({{"P◎", "Q◎", "拟电源1∧"}}));
  EXPECT_EQ(s.shared[M][M], 1);
  EXPECT_EQ(s.alone[M][M], 0);

  // P◎ and Q◎ are joined only through 电阻1, whose two ends lie in different groups, and that is not
  // a shared node.
  EXPECT_EQ(flags_set(signature_of(groups_of({{"P◎", "电阻1∧"}, {"Q◎", "电阻1∨"}})).shared), 0);
}

TEST(LoneNeighbours, TakeTheOtherTerminalOfATwoTerminalGroupThatPassesTheFilter) {
  struct Case {
    TextArray terminals;
    const char* lone;
  } cases[] = {
      {{"P○", "电阻1∨"}, "电阻1∨"}, {{"拟组件4∧", "P○"}, "拟组件4∧"}, {{"P○", "拟电源1∨"}, ""},
      {{"P○", "Y◎"}, ""},           {{"P○", "电阻1∨", "电阻2∧"}, ""}, {{"P○", "P○"}, ""},
      {{"P○", "Q●"}, ""},
  };
  // P○ stands in every case, so the result is read at lone_i[L]. Its place in the group doesn't
  // matter, and a second P○ is not a neighbour.
  for (const Case& c : cases) EXPECT_EQ(signature_of(groups_of({c.terminals})).lone_i[L], c.lone);

  // The reverse pair gets the same neighbour as its Tj.
  EXPECT_EQ(signature_of(groups_of({{"P○", "电阻1∨"}}), "Q", "P").lone_j[L], "电阻1∨");
}

TEST(LoneNeighbours, ALaterGroupOverwritesOnlyWhenItsTerminalPassesTheFilter) {
  EXPECT_EQ(signature_of(groups_of({{"P○", "电阻1∨"}, {"P○", "电阻2∧"}})).lone_i[L], "电阻2∧");
  // A refused terminal leaves the earlier neighbour in place instead of clearing it.
  EXPECT_EQ(signature_of(groups_of({{"P○", "电阻1∨"}, {"P○", "拟电源1∧"}})).lone_i[L], "电阻1∨");
  EXPECT_EQ(signature_of(groups_of({{"P○", "电阻1∨"}, {"P○", "Y●"}})).lone_i[L], "电阻1∨");
  // The later group has three entries, so it offers no lone neighbour and 电阻1∨ stays.
  EXPECT_EQ(signature_of(groups_of({{"P○", "电阻1∨"}, {"P○", "电阻2∧", "电阻3∧"}})).lone_i[L], "电阻1∨");
}

TEST(SharedNodes, TheReversePairGetsTheTransposedValues) {
  const NodeGroupList groups = groups_of({{"P◎", "Q○"}, {"P●", "Q●", "电阻1∧"}, {"P○", "电阻2∨"}, {"Q◎", "电阻3∧"}});
  const PairSignature forward = signature_of(groups, "P", "Q");
  const PairSignature reverse = signature_of(groups, "Q", "P");
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // Swapping the items swaps the indices: P◎ with Q○ is C[◎][○] for (P, Q) and C[○][◎] for (Q,
      // P).
      EXPECT_EQ(forward.shared[a][b], reverse.shared[b][a]);
      EXPECT_EQ(forward.alone[a][b], reverse.alone[b][a]);
    }
    EXPECT_EQ(forward.lone_i[a], reverse.lone_j[a]);
    EXPECT_EQ(forward.lone_j[a], reverse.lone_i[a]);
  }
  // Fixed expected texts, since the comparisons above would also pass if both signatures were
  // empty.
  EXPECT_EQ(forward.lone_i[L], "电阻2∨");
  EXPECT_EQ(forward.lone_j[M], "电阻3∧");
}

// Lists the set F numbers in ascending order, so expected lists must be ascending too. The unused
// numbers 0 and 18 are scanned as well and would show up if set.
std::vector<int> far_flags(const PairSignature& s) {
  std::vector<int> set;
  for (int n = 0; n < 28; ++n)
    if (s.far_end[n]) set.push_back(n);
  return set;
}

// With ends counted ○ ● ◎ as 0 1 2, a for item_i and b for item_j, two far ends meeting is 1+3a+b,
// item_i's end with a far end is 10+3a+b, and a far end with item_j's end is 19+3a+b. In the third
// case X∨ meets Y∨ (1), P● meets Y∨ (10+3=13) and X∨ meets Q◎ (19+2=21).
TEST(FarEndMeetings, FollowTheLoneNeighboursToTheirFarEnds) {
  struct Case {
    NodeGroupList groups;
    std::vector<int> flags;
  } cases[] = {
      // One item X across the ○ ends: each end meets the far end of the other's neighbour.
      {groups_of({{"P○", "X∧"}, {"X∨", "Q○"}}), {10, 19}},
      // Two items in series: their far ends meet in a larger group.
      {groups_of({{"P○", "X∧"}, {"Q●", "Y∧"}, {"X∨", "Y∨", "Z∧"}}), {2}},
      // One group holding several of the texts sets several flags.
      {groups_of({{"P○", "X∧"}, {"Q○", "Y∧"}, {"X∨", "Y∨", "P●", "Q◎"}}), {1, 13, 21}},
      // item_i◎ with the far end of Tj◎ is no flag: number 18 stays unused.
      {groups_of({{"Q◎", "Y∧"}, {"P◎", "Y∨", "Z∧"}}), {}},
      // A neighbour that is no two-terminal end gives no far end.
      {groups_of({{"P○", "电阻1"}, {"电阻1", "Q○", "Z∧"}}), {}},
      // A neighbour refused by the filter leaves every flag that needs it at 0.
      {groups_of({{"P○", "拟电源1∧"}, {"拟电源1∨", "Q○", "Z∧"}}), {}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(far_flags(signature_of(c.groups)), c.flags);
}

TEST(FarEndMeetings, TheMeetingGroupMayHoldFurtherTerminals) {
  const NodeGroupList groups = groups_of({{"P○", "X∧"}, {"X∨", "Q●", "电阻5∧"}, {"电阻5∨", "电阻6∧"}});
  // X∨ is the far end of Ti○ and meets Q●, giving 19+0+1=20. The lookup stops there: going on
  // through 电阻5 to 电阻6 sets no flag.
  EXPECT_EQ(far_flags(signature_of(groups)), (std::vector<int>{20}));
}

TEST(ThreeTerminalNodes, NameTheThirdTerminalOfGroupsOfExactlyThree) {
  const NodeGroupList ends_together = groups_of({{"P○", "Q○", "电阻1∧"}});
  EXPECT_EQ(signature_of(ends_together).third[1], "电阻1∧");
  EXPECT_EQ(signature_of(ends_together, "Q", "P").third[1], "电阻1∧");

  const NodeGroupList crossed = groups_of({{"P●", "Q○", "电阻1∧"}});
  EXPECT_EQ(signature_of(crossed).third[13], "电阻1∧");
  // The numbers depend on the order of the pair: P● with Q○ is U13 for (P, Q), but for (Q, P) it
  // is item_i○ with item_j●, U02.
  EXPECT_EQ(signature_of(crossed, "Q", "P").third[2], "电阻1∧");

  // Far ends of lone neighbours: U07 (item_j○ with the far end of Ti○) and
  // U24 (far ends of Ti● and Tj◎).
  const NodeGroupList far =
      groups_of({{"P○", "X∧"}, {"Q○", "X∨", "电灯1∧"}, {"P●", "Y∧"}, {"Q◎", "Z∧"}, {"Y∨", "Z∨", "电阻2∨"}});
  PairSignature s = signature_of(far);
  EXPECT_EQ(s.third[7], "电灯1∧");
  EXPECT_EQ(s.third[24], "电阻2∨");
  // Counting the non-empty texts shows that the five groups fill no U number besides 7 and 24.
  int found = 0;
  for (const std::string& text : s.third) found += !text.empty();
  EXPECT_EQ(found, 2);
}

TEST(ThreeTerminalNodes, RefuseWhatIsNoTwoTerminalEnd) {
  const char* const refused[][3] = {
      {"P○", "Q○", "拟电源1∧"},  // the pseudo source
      {"P○", "Q○", "Y◎"},        // another three-terminal item
      {"P○", "Q○", ""},          // an empty entry
  };
  for (const auto& group : refused)
    EXPECT_EQ(signature_of(groups_of({{group[0], group[1], group[2]}})).third[1], "") << group[2];
  // A group of four has no single third terminal, so it gives no text.
  EXPECT_EQ(signature_of(groups_of({{"P○", "Q○", "电阻1∧", "电阻2∧"}})).third[1], "");
  // Without Ti○ no far end is looked up, whatever the groups hold.
  EXPECT_EQ(signature_of(groups_of({{"P○", "X∧", "W∧"}, {"Q○", "X∨", "电灯1∧"}})).third[7], "");
}

TEST(ThreeTerminalNodes, TheLaterGroupWins) {
  const NodeGroupList groups = groups_of({{"P○", "Q○", "电阻1∧"}, {"Q○", "电阻2∧", "P○"}});
  // The groups' order decides, not the order of entries inside a group.
  EXPECT_EQ(signature_of(groups).third[1], "电阻2∧");
}

}  // namespace
