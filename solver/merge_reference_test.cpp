// The merge of node groups against the merge as it stood before it pushed
// the groups holding a terminal once a round, kept word for word below: it
// pushed them again for every time the terminal stood in the group, so that
// a group naming one terminal thousands of times (a bank drawn on the board
// joins every part at one point) pushed thousands of holders thousands of
// times. Both merge the same groups into the same groups, in the same order,
// on random groups where terminals stand many times in a group and on the
// shapes that made it slow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "solver/solver.h"
#include "solver/working_set.h"

namespace before {
void merge_groups(WorkingSet& ws) {
  std::vector<size_t>& heap = ws.scratch.groups;
  std::vector<int>& absorbed = ws.scratch.terms;
  std::vector<int>& shared = ws.scratch.others;
  auto push_holders = [&](int t, size_t i) {
    ws.for_each_holder(t, [&](size_t h) {
      if (h <= i) return;
      heap.push_back(h);
      std::push_heap(heap.begin(), heap.end(), std::greater<>());
    });
  };
  for (size_t i = 0; i < ws.group_slots(); ++i) {
    if (!ws.live(i)) continue;
    heap.clear();
    for (int t : ws.terms(i)) push_holders(t, i);
    while (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      const size_t j = heap.back();
      heap.pop_back();
      if (!ws.live(j)) continue;
      const GroupTerms terms = ws.terms(j);
      absorbed.assign(terms.begin(), terms.end());
      shared.resize(absorbed.size());
      for (size_t k = 0; k < absorbed.size(); ++k) shared[k] = ws.held_by(absorbed[k], i);
      ws.drop(j);
      for (size_t k = 0; k < absorbed.size(); ++k) {
        if (shared[k]) continue;
        ws.append(i, absorbed[k]);
        push_holders(absorbed[k], i);
      }
    }
  }
}
}  // namespace before

namespace {

NodeGroupList merged_before(const NodeGroupList& groups) {
  KeptWorkingSets kept;
  WorkingSet& ws = kept_working_set(kept, groups, 0, 0);
  before::merge_groups(ws);
  NodeGroupList out;
  ws.store(out);
  return out;
}

NodeGroupList merged_now(NodeGroupList groups) {
  merge_node_groups(groups);
  return groups;
}

std::string end(const char* kind, int k) { return kind + std::to_string(k) + (k % 2 ? "∧" : "∨"); }

struct MergeShape {
  const char* name;
  std::function<NodeGroupList()> make;
};

// A point of the board joins every part's end: one group names it once for
// each wire drawn to it, beside the wires' own pairs.
NodeGroupList bank_at_one_point(int parts) {
  NodeGroupList groups;
  NodeGroup left, right;
  for (int k = 0; k < parts; ++k) {
    left.terminals.push_back("节点1");
    left.terminals.push_back(end("电阻", 2 * k + 1));
    right.terminals.push_back("节点2");
    right.terminals.push_back(end("电阻", 2 * k));
  }
  groups.push_back(left);
  groups.push_back(right);
  for (int k = 0; k < parts; ++k) groups.push_back(NodeGroup{{end("电阻", 2 * k + 1), "节点1"}});
  return groups;
}

// The same terminal standing in a later group many times, which an earlier
// group absorbs.
NodeGroupList absorbed_repeats(int parts) {
  NodeGroupList groups;
  groups.push_back(NodeGroup{{"电源1∧", "接线柱1∧"}});
  NodeGroup many;
  for (int k = 0; k < parts; ++k) {
    many.terminals.push_back("接线柱1∧");
    many.terminals.push_back("接线柱2∧");
    many.terminals.push_back(end("电灯", k));
  }
  groups.push_back(many);
  for (int k = 0; k < parts; ++k) groups.push_back(NodeGroup{{"接线柱2∧", end("电铃", k)}});
  return groups;
}

// Wires in a chain, given from its far end, each pair in its own group.
NodeGroupList chain_from_the_end(int parts) {
  NodeGroupList groups;
  for (int k = parts; k > 0; --k) groups.push_back(NodeGroup{{end("导线", k), end("导线", k - 1)}});
  return groups;
}

const MergeShape kShapes[] = {
    {"BankAtOnePoint", [] { return bank_at_one_point(600); }},
    {"AbsorbedRepeats", [] { return absorbed_repeats(400); }},
    {"ChainFromTheEnd", [] { return chain_from_the_end(500); }},
};

class MergeShapes : public testing::TestWithParam<MergeShape> {};

TEST_P(MergeShapes, MergeAsBefore) {
  const NodeGroupList groups = GetParam().make();
  const NodeGroupList want = merged_before(groups);
  EXPECT_EQ(merged_now(groups), want);
}

INSTANTIATE_TEST_SUITE_P(NodeGroups, MergeShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<MergeShape>& info) { return std::string(info.param.name); });

// Random groups over a few dozen terminals, some named many times in one
// group, some groups empty, in kept working sets used again and again as
// the program uses them.
TEST(NodeGroupsMerge, MergeAsBeforeOnRandomGroups) {
  std::mt19937 rng(29);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  KeptWorkingSets kept_now, kept_before;
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    const int terminals = 2 + pick(60);
    NodeGroupList groups;
    for (int g = 1 + pick(40); g > 0; --g) {
      NodeGroup group;
      for (int n = pick(6); n > 0; --n) {
        const std::string t = end("电阻", pick(terminals));
        for (int times = pick(5) == 0 ? 2 + pick(8) : 1; times > 0; --times) group.terminals.push_back(t);
      }
      groups.push_back(group);
    }
    NodeGroupList now = groups;
    merge_node_groups(now, kept_now);
    WorkingSet& ws = kept_working_set(kept_before, groups, 0, 0);
    before::merge_groups(ws);
    NodeGroupList want;
    ws.store(want);
    ASSERT_EQ(now, want) << "round " << round;
  }
}

}  // namespace
