#include "diagram/builder/fold_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/builder/testdata/random_changes.h"
#include "diagram/core/type_symbols.h"
#include "diagram/pattern_rule/pair_rule.h"
#include "solver/working_set.h"
#include "solver/testdata/circuit_builder.h"  // PrintTo of a node group

namespace {

// A rule of three-terminal items, called with the fold's kept index (and so
// its hints when the tracker runs) and the pair rule's memory.
using Rule = std::function<bool(NodeGroupList&, PseudoTable&, int&, KeptTerminalIndex&, PairRuleMemory&)>;

struct ItemRule {
  const char* name;
  ItemHints::Rule hints;
  Rule rule;
};

// The pair rule first: items that the rule of items joined end to end would
// fold before it in a fold come to it here.
const std::vector<ItemRule>& item_rules() {
  static const std::vector<ItemRule> rules = {
      {"pair", ItemHints::kPair,
       [](NodeGroupList& g, PseudoTable& t, int& c, KeptTerminalIndex& k, PairRuleMemory& m) {
         return reduce_three_terminal_pair(g, t, c, k, m);
       }},
      {"parallel pair", ItemHints::kParallelPair,
       [](NodeGroupList& g, PseudoTable& t, int& c, KeptTerminalIndex& k, PairRuleMemory&) {
         return reduce_parallel_three_terminal_pair(g, t, c, k);
       }},
      {"single item", ItemHints::kSingleItem,
       [](NodeGroupList& g, PseudoTable& t, int& c, KeptTerminalIndex& k, PairRuleMemory&) {
         return reduce_three_terminal_to_two_terminal(g, t, c, k);
       }},
      {"three-terminal with hanging items", ItemHints::kWithHanging,
       [](NodeGroupList& g, PseudoTable& t, int& c, KeptTerminalIndex& k, PairRuleMemory&) {
         return reduce_three_terminal_with_dangling_items(g, t, c, k);
       }},
      {"items across an item's ends", ItemHints::kShunt,
       [](NodeGroupList& g, PseudoTable& t, int& c, KeptTerminalIndex& k, PairRuleMemory&) {
         return reduce_three_terminal_with_attached_items(g, t, c, k);
       }},
  };
  return rules;
}

// Texts of a small circuit: the pseudo source, four three-terminal items, six
// two-terminal items and the ends of records the changes make.
TextArray text_pool() {
  TextArray texts = {"拟电源1∧", "拟电源1∨"};
  for (const char* item : {"变阻器1", "变阻器2", "双掷3", "变阻器4"})
    for (const char* end : {"◎", "○", "●"}) texts.push_back(std::string(item) + end);
  for (int item = 1; item <= 6; ++item)
    for (const char* end : {"∧", "∨"}) texts.push_back("电阻" + std::to_string(item) + end);
  return texts;
}

// The groups with every item and two-terminal item numbered n given the
// number n + by.
NodeGroupList renumbered(const NodeGroupList& groups, int by) {
  NodeGroupList out = groups;
  for (NodeGroup& g : out)
    for (std::string& t : g.terminals) {
      size_t digits = t.size() - 2, start = digits;  // the end mark is two bytes
      while (start > 0 && t[start - 1] >= '0' && t[start - 1] <= '9') --start;
      if (start == digits) continue;
      t = t.substr(0, start) + std::to_string(std::stoi(t.substr(start, digits - start)) + by) + t.substr(digits);
    }
  return out;
}

// Random groups of four kinds by turns: anything; three of the items side
// by side in a node of five terminals, as the sliders of a chain stand; two
// pairs of items, one bridged (which the pair rule folds) and one joined end
// to end, crossed, a terminal of them renamed; and eighteen copies of that
// with one more item each (the rules keep what they read from call to call
// only where many items are met). Of these, every third stands whole in one
// node (two such the pair rule folds, though no group of three terminals or
// fewer holds them), the others in three nodes, each end of an even item
// meeting another end of an odd one there.
NodeGroupList random_groups(std::mt19937& random, const TextArray& texts, int kind) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  if (kind == 3) {
    NodeGroupList groups;
    NodeGroup nodes[4] = {NodeGroup{{"拟电源1∨"}}, NodeGroup{}, NodeGroup{}, NodeGroup{{"电阻9∧"}}};
    for (int copy = 0; copy < 18; ++copy) {
      NodeGroupList one = renumbered(random_groups(random, texts, 2), 10 * copy);
      groups.insert(groups.end(), one.begin(), one.end());
      const std::string item = "变阻器" + std::to_string(10 * copy + 5);
      const bool whole = copy % 3 == 0;
      nodes[whole ? 3 : copy % 2].terminals.push_back(item + "◎");
      nodes[whole ? 3 : 1 - copy % 2].terminals.push_back(item + "○");
      nodes[whole ? 3 : 2].terminals.push_back(item + "●");
    }
    for (const NodeGroup& node : nodes) groups.insert(groups.begin() + static_cast<long>(pick(groups.size())), node);
    return groups;
  }
  if (kind == 2) {
    NodeGroupList groups = {{{"变阻器2◎", "电阻1∨", "电阻4∨"}},
                            {{"变阻器1◎", "电阻1∧"}},
                            {{"变阻器1●", "变阻器2○", "电阻4∧"}},
                            {{"拟电源1∧", "变阻器1○", "电阻2∧"}},
                            {{"变阻器2●", "电阻2∨", "电阻3∧"}},
                            {{"双掷3○", "变阻器4●", "电阻5∧", "电阻3∨"}},
                            {{"双掷3●", "变阻器4○", "电阻5∨"}},
                            {{"双掷3◎", "变阻器4◎", "电阻6∨", "拟电源1∨"}}};
    TextArray& t = groups[pick(groups.size())].terminals;
    t[pick(t.size())] = texts[pick(texts.size())];
    return groups;
  }
  NodeGroupList groups(3 + pick(6));
  for (NodeGroup& g : groups)
    for (size_t k = 1 + pick(3); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
  if (kind == 1)
    groups.insert(groups.begin() + static_cast<long>(pick(groups.size())),
                  NodeGroup{{"拟电源1∨", "变阻器1◎", "变阻器2◎", "双掷3◎", "电阻6∨"}});
  return groups;
}

// A fold the tracker follows: the working set holding the groups, the kept
// index, the pair rule's memory and the records made.
struct TrackedFold {
  NodeGroupList groups;
  Terminals terminals;
  WorkingSet ws{terminals, 4, 0};
  KeptTerminalIndex kept;
  PairRuleMemory memory;
  PseudoTable table = PseudoTable(1);
  int count = 1;
  FoldTracker tracker;

  explicit TrackedFold(NodeGroupList start) : groups(std::move(start)) {
    table[0].name = kPseudoSourceItem;
    ws.load(groups);
    ws.note_changes(true);
    tracker.begin(ws, groups, kept);
  }
  ~TrackedFold() { tracker.end(); }

  // The rule runs as the fold runs it, on the list the tracker keeps and with
  // its hints (or not at all when they give it no item), and alone over every
  // item on a copy: the same result, groups, records and count. called says
  // whether the tracker let it run.
  bool fold(const ItemRule& rule, bool& called) {
    tracker.bring_list_up();
    const std::string before = testing::PrintToString(groups);
    NodeGroupList alone = groups;
    PseudoTable alone_table = table;
    int alone_count = count;
    KeptTerminalIndex own;
    PairRuleMemory own_memory;
    const bool alone_found = rule.rule(alone, alone_table, alone_count, own, own_memory);
    called = tracker.may_fold(rule.hints);
    const bool found = called && rule.rule(groups, table, count, kept, memory);
    tracker.take_list_changes(found);
    EXPECT_EQ(found, alone_found) << rule.name << " on " << before;
    EXPECT_EQ(groups, alone) << rule.name << " on " << before;
    EXPECT_EQ(table, alone_table) << rule.name << " on " << before;
    EXPECT_EQ(count, alone_count) << rule.name << " on " << before;
    return found;
  }
};

// Each rule of three-terminal items runs with the tracker's hints and alone,
// on random groups; then the groups change, and the rules run again. A hint
// that left out an item that folds would change the diagram; the tracker
// must also spare most calls, or the fold gains nothing.
TEST(FoldTracker, RulesOverTheHintedItemsFoldAsOverEveryItem) {
  std::mt19937 random(43);
  const TextArray texts = text_pool();
  std::vector<int> calls(item_rules().size()), spared(item_rules().size()), folded(item_rules().size());
  for (int round = 0; round < 600; ++round) {
    TrackedFold f(random_groups(random, texts, round % 10 == 9 ? 3 : round % 3));
    int records = 20;
    for (int step = 0; step < 6; ++step) {
      for (size_t r = 0; r < item_rules().size(); ++r) {
        bool called = false;
        if (f.fold(item_rules()[r], called)) ++folded[r];
        ++(called ? calls : spared)[r];
        if (HasFailure()) return;
      }
      diagram_fixture::change_groups_at_random(random, texts, f.ws, [&] {
        return "拟组件" + std::to_string(++records) + (random() % 2 ? "∧" : "∨");
      });
      f.ws.drop_empty();
      f.tracker.read_changes();
    }
  }
  for (size_t r = 0; r < item_rules().size(); ++r) {
    SCOPED_TRACE(item_rules()[r].name);
    EXPECT_GT(folded[r], 30);  // often enough to tell
    EXPECT_GT(spared[r], calls[r] / 8);
  }
}

// A pair kept from folding by a terminal at one item's own end folds once the
// terminal goes, though only that item was touched: its partner, untouched
// since the last call, is tried with it again. Twenty lone items stand by, so
// the rule looks only at the items it is given.
TEST(FoldTracker, AChangeAtOneItemOfAPairLetsThePairFold) {
  NodeGroupList groups = {{{"变阻器2◎", "电阻1∨", "电阻4∨"}},
                          {{"变阻器1◎", "电阻1∧", "电阻7∧"}},
                          {{"变阻器1●", "变阻器2○", "电阻4∧"}},
                          {{"拟电源1∧", "变阻器1○", "电阻2∧"}},
                          {{"变阻器2●", "电阻2∨", "电阻3∧"}},
                          {{"拟电源1∨", "电阻3∨", "电阻7∨"}}};
  for (int k = 10; k < 30; ++k) {
    const std::string item = "变阻器" + std::to_string(k), resistor = "电阻" + std::to_string(k);
    groups.push_back(NodeGroup{{item + "◎", resistor + "∧"}});
    groups.push_back(NodeGroup{{item + "○", resistor + "∨"}});
    groups[5].terminals.push_back(item + "●");
  }
  const size_t blocked = 1;
  TrackedFold f(groups);
  const ItemRule& pair = item_rules()[0];
  bool called = false;
  EXPECT_FALSE(f.fold(pair, called));
  const int blocker = f.ws.id("电阻7∧"), none = -1;
  f.ws.rewrite(blocked, &blocker, &none, 1);
  f.tracker.read_changes();
  EXPECT_TRUE(f.fold(pair, called));
  EXPECT_EQ(f.count, 2);
}

// A node of many terminals changing far from the item leaves it to rest; a
// text its rules read standing somewhere new, or a new item, is to be looked
// at again.
TEST(FoldTracker, ChangesFarFromAnItemLeaveItToRest) {
  Terminals terminals;
  WorkingSet ws(terminals, 4, 0);
  NodeGroupList groups = {{{"拟电源1∧", "变阻器1○"}},
                          {{"变阻器1◎", "电阻1∧"}},
                          {{"变阻器1●", "电阻2∧"}},
                          {{"拟电源1∨", "电阻1∨", "电阻2∨"}}};
  for (int k = 3; k < 40; ++k) groups.push_back(NodeGroup{{"电阻" + std::to_string(k) + "∨", "拟电源1∨"}});
  NodeGroup rail;
  for (int k = 3; k < 40; ++k) rail.terminals.push_back("电阻" + std::to_string(k) + "∧");
  groups.push_back(rail);
  const size_t rail_group = groups.size() - 1;
  ws.load(groups);
  ws.note_changes(true);
  KeptTerminalIndex kept;
  FoldTracker tracker;
  tracker.begin(ws, groups, kept);
  auto take = [&tracker] {
    TextArray items;
    tracker.take(ItemHints::kPair, items);
    return items;
  };
  EXPECT_EQ(take(), TextArray{"变阻器1"});
  EXPECT_FALSE(tracker.may_fold(ItemHints::kPair));
  const int gone = ws.id("电阻3∧"), none = -1;
  ws.rewrite(rail_group, &gone, &none, 1);
  tracker.read_changes();
  EXPECT_FALSE(tracker.may_fold(ItemHints::kPair));
  ws.append(rail_group, ws.id("电阻1∨"));  // a neighbour's far end stands somewhere new
  tracker.read_changes();
  EXPECT_EQ(take(), TextArray{"变阻器1"});
  ws.append(rail_group, ws.id("变阻器2◎"));
  tracker.read_changes();
  EXPECT_EQ(take(), TextArray{"变阻器2"});
  // The other rules were given the item each time too.
  TextArray items;
  tracker.take(ItemHints::kSingleItem, items);
  EXPECT_EQ(items, (TextArray{"变阻器1", "变阻器2"}));
  tracker.end();
}

// A rheostat whose ○ and ● ends stand at crowded nodes (more terminals than
// a zone reads whole), its slider with three resistors, none across two of
// its ends: the rule of items across an item's ends finds nothing. A resistor
// then comes to stand across its coil, one end at each crowded node, which
// none of the rheostat's zone reads: that rule alone is to look at the
// rheostat again, and folds it as it does over every item.
TEST(FoldTracker, AnItemComingAcrossTwoCrowdedEndsOfAnotherLetsItFold) {
  NodeGroupList groups = {{{"拟电源1∧", "变阻器1○"}},
                          {{"拟电源1∨", "变阻器1●"}},
                          {{"变阻器1◎", "电阻1∧", "电阻2∧", "电阻3∧"}},
                          {{"电阻1∨", "电阻2∨", "电阻3∨", "拟电源1∨"}}};
  for (int k = 10; k < 16; ++k) {
    const std::string pad = "电阻" + std::to_string(k);
    groups[k % 2].terminals.push_back(pad + "∧");
    groups.push_back(NodeGroup{{pad + "∨"}});
  }
  TrackedFold f(groups);
  const ItemRule& across = item_rules().back();
  ASSERT_EQ(across.hints, ItemHints::kShunt);
  bool called = false;
  EXPECT_FALSE(f.fold(across, called));
  EXPECT_TRUE(called);
  TextArray taken;
  f.tracker.take(ItemHints::kPair, taken);
  EXPECT_FALSE(f.tracker.may_fold(ItemHints::kShunt));
  f.ws.append(0, f.ws.id("电阻20∧"));
  f.ws.append(1, f.ws.id("电阻20∨"));
  f.tracker.read_changes();
  EXPECT_FALSE(f.tracker.may_fold(ItemHints::kPair));
  EXPECT_TRUE(f.tracker.may_fold(ItemHints::kShunt));
  EXPECT_TRUE(f.fold(across, called));
  EXPECT_EQ(f.table.back().type_symbol, kTypeBoxVerticalLightAndHorizontalHeavy);
  EXPECT_EQ(f.table.back().members, (TextArray{"变阻器1○", "电阻20∧"}));
}

// The list the rules read is the set's groups, in order, with the index built
// from them, after any changes: here to a node of many terminals, which the
// list follows by reading the two together, a few changes at a time or many.
TEST(FoldTracker, TheListFollowsTheChangesOfALargeNode) {
  std::mt19937 random(59);
  const TextArray texts = text_pool();
  for (int round = 0; round < 40; ++round) {
    NodeGroupList groups = random_groups(random, texts, 0);
    NodeGroup node;
    for (int k = 1; k <= 30; ++k) node.terminals.push_back("变阻器" + std::to_string(100 + k) + "◎");
    groups.insert(groups.begin() + static_cast<long>(random() % groups.size()), node);
    TrackedFold f(groups);
    int records = 20;
    for (int step = 0; step < 12; ++step) {
      for (int k = static_cast<int>(random() % 6); k >= 0; --k) {
        diagram_fixture::change_groups_at_random(random, texts, f.ws, [&] {
          return "拟组件" + std::to_string(++records) + (random() % 2 ? "∧" : "∨");
        });
      }
      f.tracker.read_changes();
      f.tracker.bring_list_up();
      NodeGroupList held;
      f.ws.store(held);
      ASSERT_EQ(f.groups, held) << "round " << round << " step " << step;
      TerminalIndex anew;
      build_terminal_index(f.groups, anew);
      TerminalIndex& kept = f.kept.index;
      settle_terminal_index(kept);
      ASSERT_EQ(kept.groups, anew.groups) << "round " << round << " step " << step;
    }
  }
}

}  // namespace
