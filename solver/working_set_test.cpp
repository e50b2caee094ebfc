// The working set's renames and deletions against the same steps on plain
// node-group lists (replace_terminals_in_node_group, which reads every
// terminal of a group): large groups renamed and emptied in their middle,
// at their ends and at random, with terminals standing twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/working_set.h"

namespace {
// A working set beside the plain list of its live groups, and the changes the
// set must note for each step, worked out on the list.
struct SideBySide {
  Terminals terminals;
  WorkingSet ws;
  NodeGroupList plain;
  std::vector<size_t> slots;  // by plain group: its group in the set
  std::vector<WorkingSet::Change> expected_changes;

  explicit SideBySide(int mode) : ws(terminals, mode, 0) {}

  void load(const NodeGroupList& groups) {
    ws.load(groups);
    ws.note_changes(true);
    plain = groups;
    slots.clear();
    for (size_t g = 0; g < groups.size(); ++g) slots.push_back(g);
    expected_changes.clear();
  }

  // The pairs on group k of the list, with the changes each terminal makes.
  void rewrite_plain(size_t k, const TextArray& olds, const TextArray& news) {
    TextArray kept;
    for (const std::string& t : plain[k].terminals) {
      const auto hit = std::find(olds.begin(), olds.end(), t);
      if (hit == olds.end()) {
        kept.push_back(t);
        continue;
      }
      const std::string& renamed = news[static_cast<size_t>(hit - olds.begin())];
      expected_changes.push_back(WorkingSet::Change{slots[k], ws.id(t), false});
      if (renamed.empty()) continue;
      kept.push_back(renamed);
      expected_changes.push_back(WorkingSet::Change{slots[k], ws.id(renamed), true});
    }
    plain[k].terminals = kept;
  }

  void rewrite(size_t k, const TextArray& olds, const TextArray& news) {
    std::vector<int> old_ids, new_ids;
    for (size_t p = 0; p < olds.size(); ++p) {
      old_ids.push_back(ws.id(olds[p]));
      new_ids.push_back(news[p].empty() ? -1 : ws.id(news[p]));
    }
    ws.rewrite(slots[k], old_ids.data(), new_ids.data(), static_cast<int>(olds.size()));
    rewrite_plain(k, olds, news);
  }

  void rewrite_all(const TextArray& olds, const TextArray& news) {
    std::vector<int> old_ids, new_ids;
    for (size_t p = 0; p < olds.size(); ++p) {
      old_ids.push_back(ws.id(olds[p]));
      new_ids.push_back(news[p].empty() ? -1 : ws.id(news[p]));
    }
    ws.rewrite_all(old_ids.data(), new_ids.data(), static_cast<int>(olds.size()));
    // The groups holding an old text, in order.
    for (size_t k = 0; k < plain.size(); ++k) {
      bool holds = false;
      for (const std::string& t : plain[k].terminals)
        holds = holds || std::find(olds.begin(), olds.end(), t) != olds.end();
      if (holds) rewrite_plain(k, olds, news);
    }
  }

  void append(size_t k, const std::string& t) {
    ws.append(slots[k], ws.id(t));
    plain[k].terminals.push_back(t);
    expected_changes.push_back(WorkingSet::Change{slots[k], ws.id(t), true});
  }

  void drop(size_t k) {
    for (const std::string& t : plain[k].terminals)
      expected_changes.push_back(WorkingSet::Change{slots[k], ws.id(t), false});
    ws.drop(slots[k]);
    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(k));
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // The set holds the list, reads it back through its views and its index,
  // and noted the changes worked out on the list.
  void expect_same(const std::string& label) {
    NodeGroupList stored;
    ws.store(stored);
    ASSERT_EQ(stored, plain) << label;
    ASSERT_TRUE(ws.holds(plain)) << label;
    for (size_t k = 0; k < plain.size(); ++k) {
      const GroupTerms terms = ws.terms(slots[k]);
      const TextArray& texts = plain[k].terminals;
      ASSERT_EQ(terms.size(), texts.size()) << label << " group " << k;
      size_t p = 0;
      for (int t : terms) {
        ASSERT_EQ(ws.text(t), texts[p]) << label << " group " << k << " at " << p;
        // Indexing reads through the holes as the walk does.
        ASSERT_EQ(terms[p], t) << label << " group " << k << " at " << p;
        ++p;
      }
      for (const std::string& text : texts) {
        const int t = ws.id(text);
        ASSERT_EQ(ws.occurrences(t, slots[k]), std::count(texts.begin(), texts.end(), text))
            << label << " group " << k << " " << to_utf8(text);
        ASSERT_TRUE(ws.held_by(t, slots[k])) << label;
      }
    }
    const std::vector<WorkingSet::Change>& noted = ws.changes();
    ASSERT_EQ(noted.size(), expected_changes.size()) << label;
    for (size_t c = 0; c < noted.size(); ++c) {
      ASSERT_EQ(noted[c].group, expected_changes[c].group) << label << " change " << c;
      ASSERT_EQ(noted[c].terminal, expected_changes[c].terminal) << label << " change " << c;
      ASSERT_EQ(noted[c].taken, expected_changes[c].taken) << label << " change " << c;
    }
  }
};

// A few large groups of ends of items numbered from 1, now and then a text
// standing twice, renamed and emptied in random places, a few terminals or
// many at a time, by one group and by every group, with groups growing,
// dropped and added between the steps. Each test compares a hundred of the
// 300 rounds after every step; it makes the steps of the rounds before its
// own as well, which draw the same random numbers.
class LargeGroupsRewrite : public testing::TestWithParam<int> {};

TEST_P(LargeGroupsRewrite, AsOnPlainLists) {
  const int first_compared = GetParam();
  std::mt19937 rng(9);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto end = [&](int item) { return "电阻" + std::to_string(item) + (pick(2) ? "∧" : "∨"); };
  for (int round = 0; round < first_compared + 100 && !HasFailure(); ++round) {
    const bool compared = round >= first_compared;
    const int items = 40 + pick(200);
    NodeGroupList start(static_cast<size_t>(1 + pick(4)));
    for (int k = 1; k <= items; ++k) {
      NodeGroup& g = start[static_cast<size_t>(pick(static_cast<int>(start.size())))];
      g.terminals.push_back(end(k));
      if (pick(30) == 0)
        g.terminals.push_back(g.terminals[static_cast<size_t>(pick(static_cast<int>(g.terminals.size())))]);
    }
    SideBySide both(1 + pick(4));
    both.load(start);
    int fresh = items;
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
      if (both.plain.empty()) break;
      const size_t k = static_cast<size_t>(pick(static_cast<int>(both.plain.size())));
      const TextArray& texts = both.plain[k].terminals;
      const int action = pick(20);
      if (action == 0) {
        both.drop(k);
      } else if (action == 1) {
        both.ws.add_group();
        both.plain.push_back(NodeGroup{});
        both.slots.push_back(both.ws.group_slots() - 1);
      } else if (action < 5 || texts.empty()) {
        both.append(k, pick(3) ? end(++fresh) : end(1 + pick(fresh)));
      } else {
        // One to three olds, or now and then nine to forty (a parallel fold
        // of many items), mostly held by the group, the same old now and
        // then twice, each renamed to a new text, to a text already held,
        // or deleted.
        TextArray olds, news;
        for (int n = pick(6) == 0 ? 9 + pick(32) : 1 + pick(3); n > 0; --n) {
          olds.push_back(pick(5) ? texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))]
                                 : end(1 + pick(fresh)));
          const int to = pick(3);
          news.push_back(to == 0 ? std::string() : to == 1 ? end(++fresh) : end(1 + pick(fresh)));
        }
        if (action < 8) both.rewrite_all(olds, news);
        else both.rewrite(k, olds, news);
      }
      if (compared) both.expect_same("round " + std::to_string(round) + " step " + std::to_string(step));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WorkingSetRewrite, LargeGroupsRewrite, testing::Values(0, 100, 200),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Rounds" + std::to_string(info.param) + "To" + std::to_string(info.param + 99);
                         });

// A group of thousands of terminals emptied one terminal at a time, from its
// middle outwards and in a random order, a random other terminal renamed at
// each step: the holes left are closed as the group shrinks to nothing. Each
// order is a test; the random order's numbers follow the 2,999 that the
// renames of the order from the middle draw.
class GroupOfThousands : public testing::TestWithParam<bool> {};

TEST_P(GroupOfThousands, EmptiedFromItsMiddle) {
  std::mt19937 rng(4);
  const bool shuffled = GetParam();
  const int count = 3000;
  if (shuffled) rng.discard(count - 1);
  const std::string label = shuffled ? "shuffled" : "from the middle";
  NodeGroup rail;
  for (int k = 0; k < count; ++k) rail.terminals.push_back("电阻" + std::to_string(k) + "∨");
  // The terminals' places in the group, in the order they go.
  std::vector<int> order;
  for (int k = 0; k < count; ++k) order.push_back(k);
  if (shuffled) std::shuffle(order.begin(), order.end(), rng);
  else
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return std::abs(a - count / 2) < std::abs(b - count / 2); });
  TextArray names = rail.terminals;  // by place: the terminal's text now
  SideBySide both(1);
  both.load({rail});
  std::vector<int> left(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) left[static_cast<size_t>(k)] = k;
  for (size_t n = 0; n < order.size() && !HasFailure(); ++n) {
    const size_t gone = static_cast<size_t>(order[n]);
    left.erase(std::find(left.begin(), left.end(), order[n]));
    if (left.empty()) {
      both.rewrite(0, {names[gone]}, {std::string()});
    } else {
      const size_t other = static_cast<size_t>(left[rng() % left.size()]);
      const std::string renamed = "拟组件" + std::to_string(n) + "∨";
      both.rewrite(0, {names[gone], names[other]}, {std::string(), renamed});
      names[other] = renamed;
    }
    if (n % 97 == 0 || left.size() < 40) both.expect_same(label + " " + std::to_string(n));
  }
  both.expect_same(label);
  EXPECT_TRUE(both.plain[0].terminals.empty()) << label;
}

INSTANTIATE_TEST_SUITE_P(WorkingSetRewrite, GroupOfThousands, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "InARandomOrder" : "FromTheMiddleOutwards");
                         });
}  // namespace
