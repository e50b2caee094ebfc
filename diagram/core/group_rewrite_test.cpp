#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "diagram/core/group_rewrite.h"
#include "diagram/core/terminal_index.h"

namespace {

// A node of n texts, 电阻1∨ to 电阻n∨, among two small groups.
NodeGroupList crowded_node(int n) {
  NodeGroupList groups(3);
  groups[0].terminals = {"电源1∧", "电阻0∧"};
  for (int k = 1; k <= n; ++k) groups[1].terminals.push_back("电阻" + std::to_string(k) + "∨");
  groups[2].terminals = {"电源1∨", "电阻0∨"};
  return groups;
}

// Call c of a rule renames the node's terminal 电阻(c + 1)∨, near its front,
// and takes out its last, 电阻(n - c)∨: one rewrite of the node a call.
TerminalPairs call_pairs(int n, int c) {
  return {{"电阻" + std::to_string(c + 1) + "∨", "拟组件" + std::to_string(c + 1) + "∧"},
          {"电阻" + std::to_string(n - c) + "∨", ""}};
}

// A node of n texts among two small groups, over an index that notes the
// texts the rewrites read and keeps the tables of large groups from one call
// to the next, as a fold does.
struct KeptNode {
  explicit KeptNode(int n) : groups(crowded_node(n)) {
    build_terminal_index(groups, index);
    index.rewritten = &noted;
    index.large_groups = &kept;
  }
  // One call of a rule rewriting the groups by the pairs: the texts it read.
  uint64_t call(const TerminalPairs& pairs) {
    const uint64_t before = noted.large_texts_read;
    LargeGroupRewrites large(groups, index);
    rewrite_indexed_groups(groups, pairs, nullptr, index, places, &large);
    large.close();
    return noted.large_texts_read - before;
  }

  NodeGroupList groups;
  TerminalIndex index;
  RewrittenGroups noted;
  KeptLargeGroups kept;
  std::vector<int> places;
};

// Calls one after another, each rewriting the node once through a rewrite of
// large groups of its own, over an index that notes the texts read and, when
// given, the tables a fold keeps: the texts the calls read, the groups as
// they stand after them, and the index.
struct Calls {
  NodeGroupList groups;
  uint64_t texts_read = 0;
  TerminalIndex index;
};

Calls run_calls(int n, int calls, KeptLargeGroups* kept) {
  Calls run;
  run.groups = crowded_node(n);
  build_terminal_index(run.groups, run.index);
  RewrittenGroups noted;
  run.index.rewritten = &noted;
  run.index.large_groups = kept;
  std::vector<int> places;
  for (int c = 0; c < calls; ++c) {
    LargeGroupRewrites large(run.groups, run.index);
    rewrite_indexed_groups(run.groups, call_pairs(n, c), nullptr, run.index, places, &large);
    large.close();
    EXPECT_EQ(places, std::vector<int>{1}) << "call " << c;
  }
  run.texts_read = noted.large_texts_read;
  run.index.rewritten = nullptr;
  run.index.large_groups = nullptr;
  return run;
}

// The node after the calls, written out: the renamed terminals first, those
// neither renamed nor taken out after them.
TextArray node_after(int n, int calls) {
  TextArray node;
  for (int k = 1; k <= calls; ++k) node.push_back("拟组件" + std::to_string(k) + "∧");
  for (int k = calls + 1; k <= n - calls; ++k) node.push_back("电阻" + std::to_string(k) + "∨");
  return node;
}

// A node of 1,000 terminals that 500 calls rewrite once each, as a fold whose
// rules fold one item a call between the others' folds. Each call that
// rewrites the node without a table reads it through: call c (from 0) finds
// it at 1,000 - c texts. With the tables the fold keeps, the first four calls
// read it through, 1,000 + 999 + 998 + 997 = 3,994 texts; the fifth reads its
// 996 to make the table, and from then on each call renames its terminal in
// place and moves up the one text behind the last, which goes: 3,994 + 996 +
// 496 = 5,486, where reading the node at every call takes 500 x 1,000 -
// 499 x 500 / 2 = 375,250. The node is the same either way.
TEST(LargeGroupRewrites, ANodeRewrittenOnceACallCostsEachCallWhatItChanges) {
  constexpr int kNode = 1000, kCalls = 500;
  KeptLargeGroups kept;
  const Calls with_tables = run_calls(kNode, kCalls, &kept);
  EXPECT_EQ(with_tables.texts_read, 5'486u);
  EXPECT_EQ(kept.tables(), 1u);
  const Calls each_alone = run_calls(kNode, kCalls, nullptr);
  EXPECT_EQ(each_alone.texts_read, 375'250u);
  EXPECT_EQ(with_tables.groups[1].terminals, node_after(kNode, kCalls));
  EXPECT_EQ(each_alone.groups, with_tables.groups);
  // The index as built anew from the node.
  TerminalIndex fresh;
  build_terminal_index(with_tables.groups, fresh);
  TerminalIndex index = with_tables.index;
  settle_terminal_index(index);
  EXPECT_EQ(index.groups, fresh.groups);
}

// The table of a group whose texts something else changed goes, and the
// group is read through again until the calls have read it a few times more:
// what the fold forgets (a group taken out of the index and put back), what it
// renames itself (the table follows), and a group dropped before it (the
// table follows the group's identity to its new place).
TEST(LargeGroupRewrites, AKeptTableFollowsTheGroupOrGoes) {
  constexpr int kNode = 200;
  KeptNode node(kNode);
  NodeGroupList& groups = node.groups;
  TerminalIndex& index = node.index;
  KeptLargeGroups& kept = node.kept;
  std::vector<size_t> identities = {7, 8, 9};
  kept.follow(&identities);
  auto call = [&](const TerminalPairs& pairs) { return node.call(pairs); };
  // Four calls read the node through; the fifth makes its table.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(call(call_pairs(kNode, c)), static_cast<uint64_t>(kNode - c));
  EXPECT_EQ(call(call_pairs(kNode, 4)), static_cast<uint64_t>(kNode - 4 + 1));
  EXPECT_EQ(kept.tables(), 1u);
  // The fold renames 电阻20∨, the node's 20th terminal (after the five
  // renamed and 电阻6∨ to 电阻19∨): the table finds the new text there.
  ASSERT_EQ(groups[1].terminals[19], "电阻20∨");
  kept.renamed(1, 19, "电阻20∨", "电灯20∨");
  unindex_place(index, "电阻20∨", 1);
  index_place(index, "电灯20∨", 1);
  groups[1].terminals[19] = "电灯20∨";
  EXPECT_EQ(call({{"电灯20∨", "电灯21∨"}}), 0u);
  EXPECT_EQ(groups[1].terminals[19], "电灯21∨");
  // The first group goes: the node moves up to place 0 with its table.
  drop_indexed_groups(groups, {0}, index);
  groups.erase(groups.begin());
  identities.erase(identities.begin());
  EXPECT_EQ(call({{"电灯21∨", "电灯22∨"}}), 0u);
  EXPECT_EQ(groups[0].terminals[19], "电灯22∨");
  // Taken out of the index and put back, as a rule that rewrites it whole.
  unindex_groups(groups, {0}, index);
  groups[0].terminals.push_back("电阻0∨");
  index_groups(groups, {0}, index);
  EXPECT_EQ(kept.tables(), 0u);
  const uint64_t size = groups[0].terminals.size();
  EXPECT_EQ(call({{"电灯22∨", "电灯23∨"}}), size);
  EXPECT_EQ(groups[0].terminals[19], "电灯23∨");
}

// A change that reached the group by no way that tells its table (a fault of
// the fold's, should one ever lose a change) leaves a table that no longer
// stands for the group: the rewrite sees so and reads the group through
// rather than rename or take out the terminal the table points at. The node
// ends as the same rewrites give it in place.
TEST(LargeGroupRewrites, ATableTheGroupNoLongerMatchesIsNotTrusted) {
  constexpr int kNode = 200;
  KeptNode kept_node(kNode);
  NodeGroupList& groups = kept_node.groups;
  const KeptLargeGroups& kept = kept_node.kept;
  NodeGroupList in_place = groups;
  auto both = [&](const TerminalPairs& pairs) {
    kept_node.call(pairs);
    rewrite_node_groups(in_place, pairs);
  };
  auto make_table = [&](int from) {
    for (int c = from; c < from + 5; ++c) both(call_pairs(kNode, c));
    ASSERT_EQ(kept.tables(), 1u);
  };
  make_table(0);
  // One fewer terminal than the table holds: 电阻100∨ goes unseen.
  const auto gone = std::find(groups[1].terminals.begin(), groups[1].terminals.end(), "电阻100∨");
  ASSERT_NE(gone, groups[1].terminals.end());
  groups[1].terminals.erase(gone);
  in_place[1].terminals.erase(std::find(in_place[1].terminals.begin(), in_place[1].terminals.end(), "电阻100∨"));
  both({{"电阻150∨", "电灯150∨"}, {"电阻120∨", ""}});
  EXPECT_EQ(kept.tables(), 0u);
  EXPECT_EQ(groups, in_place);
  // As many terminals, two of them changed places unseen.
  make_table(5);
  auto& node = groups[1].terminals;
  const auto a = std::find(node.begin(), node.end(), "电阻30∨"), b = std::find(node.begin(), node.end(), "电阻31∨");
  ASSERT_NE(a, node.end());
  ASSERT_NE(b, node.end());
  std::iter_swap(a, b);
  auto& twin = in_place[1].terminals;
  std::iter_swap(std::find(twin.begin(), twin.end(), "电阻30∨"), std::find(twin.begin(), twin.end(), "电阻31∨"));
  both({{"电阻30∨", "电灯30∨"}});
  both({{"电阻31∨", ""}});
  EXPECT_EQ(groups, in_place);
}

}  // namespace
