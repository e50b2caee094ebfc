#include "diagram/builder/rule_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "diagram/builder/rules.h"
#include "diagram/builder/testdata/random_changes.h"
#include "diagram/core/type_symbols.h"
#include "diagram/pattern_rule/pair_rule.h"
#include "solver/testdata/circuit_builder.h"  // PrintTo of a node group

namespace {

using Rule = std::function<bool(NodeGroupList&, PseudoTable&, int&)>;

struct Watched {
  const char* name;
  WatchedRule kind;
  Rule rule;
};

const std::vector<Watched>& watched_rules() {
  static const std::vector<Watched> rules = {
      {"self loop", WatchedRule::kSelfLoop,
       [](NodeGroupList& g, PseudoTable& t, int& c) { return reduce_self_loop_component(g, t, c); }},
      {"hanging at node", WatchedRule::kHangingAtNode,
       [](NodeGroupList& g, PseudoTable& t, int& c) { return reduce_dangling_items_at_node(g, t, c); }},
      {"growing records", WatchedRule::kGrowingRecords,
       [](NodeGroupList& g, PseudoTable& t, int& c) { return reduce_dangling_item_groups(g, t, c); }},
  };
  return rules;
}

// Whether the rule folds anything on the groups as the set holds them.
bool folds(const Watched& w, const WorkingSet& ws, const PseudoTable& table) {
  NodeGroupList groups;
  ws.store(groups);
  PseudoTable copy = table;
  int count = static_cast<int>(table.size());
  return w.rule(groups, copy, count);
}

// Texts of a small circuit: the pseudo source, two rheostats, five
// two-terminal items, the ends of two records (one of them "!") and the ends
// of records the changes make.
TextArray text_pool() {
  TextArray texts = {"拟电源1∧", "拟电源1∨"};
  for (const char* item : {"变阻器1", "变阻器2"})
    for (const char* end : {"◎", "○", "●"}) texts.push_back(std::string(item) + end);
  for (int item = 1; item <= 5; ++item)
    for (const char* end : {"∧", "∨"}) texts.push_back("电阻" + std::to_string(item) + end);
  for (const char* record : {"拟组件1", "拟组件2"})
    for (const char* end : {"∧", "∨"}) texts.push_back(std::string(record) + end);
  return texts;
}

PseudoTable record_table() {
  PseudoTable table(2);
  table[0].name = "拟组件1";
  table[0].type_symbol = kTypeExclamation;
  table[0].members = {"变阻器3◎", "电阻9∧"};
  table[0].sides = {"左"};
  table[1].name = "拟组件2";
  table[1].type_symbol = "-";
  table[1].members = {"电阻8∧", "电阻7∨"};
  table[1].sides = {""};
  return table;
}

}  // namespace

// Random groups; each watched rule that finds nothing there is watched; then
// the groups change as any rule may change them (a terminal renamed to
// another or to a new record's end, taken out, added; a group dropped or
// added). Wherever the rule then folds, its watch must say it may: a watch
// that let a fold pass would change the diagram. The watches must also let
// most calls go by, or the fold would gain nothing.
TEST(RuleWatch, EveryFoldAfterTheChangesIsSeenAndMostCallsAreSpared) {
  std::mt19937 random(41);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const TextArray texts = text_pool();
  const PseudoTable table = record_table();
  std::vector<int> checked(watched_rules().size()), spared(watched_rules().size()),
      folded_after(watched_rules().size());
  for (int round = 0; round < 12000; ++round) {
    Terminals terminals;
    WorkingSet ws(terminals, 4, 0);
    NodeGroupList groups(2 + pick(6));
    for (NodeGroup& g : groups)
      for (size_t k = pick(5); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
    // Every other round, the two rheostats side by side, one of their ends
    // elsewhere: a change may bring it back.
    if (round % 2) {
      NodeGroupList side_by_side = {{{"变阻器1◎", "变阻器2◎", "电阻1∧"}},
                                    {{"拟电源1∧", "变阻器1○", "变阻器2○"}},
                                    {{"变阻器1●", "变阻器2●", "拟电源1∨"}}};
      TextArray& t = side_by_side[pick(3)].terminals;
      t[pick(t.size())] = texts[pick(texts.size())];
      groups.insert(groups.begin(), side_by_side.begin(), side_by_side.end());
    }
    ws.load(groups);
    ws.note_changes(true);
    std::vector<RuleWatch> watches;
    std::vector<char> settled;
    for (const Watched& w : watched_rules()) {
      watches.emplace_back(w.kind);
      settled.push_back(!folds(w, ws, table));
      if (settled.back()) rule_found_nothing(watches.back(), ws, table);
    }
    const std::string before = testing::PrintToString(groups);
    diagram_fixture::change_groups_at_random(random, texts, ws, [&] {
      return "拟组件" + std::to_string(3 + pick(2)) + (pick(2) ? "∧" : "∨");
    });
    NodeGroupList after;
    ws.store(after);
    for (size_t r = 0; r < watched_rules().size(); ++r) {
      if (!settled[r]) continue;
      const Watched& w = watched_rules()[r];
      const bool may = rule_may_fold(watches[r], ws);
      ++checked[r];
      if (!may) ++spared[r];
      if (!folds(w, ws, table)) continue;
      ++folded_after[r];
      ASSERT_TRUE(may) << w.name << ": folds on " << testing::PrintToString(after) << "\nafter " << before;
    }
  }
  for (size_t r = 0; r < watched_rules().size(); ++r) {
    SCOPED_TRACE(watched_rules()[r].name);
    EXPECT_GT(folded_after[r], 20);  // the changes did make the rule fold, often enough to tell
    EXPECT_GT(spared[r], checked[r] / 10);
  }
}
