// The working set's index from each terminal to the groups that hold it,
// against the lists as they were kept before a long list knew where each
// group stands in it: a group that lets a terminal go was searched for from
// the list's front, and the list's last group took its place. The changes
// the set notes are replayed on such plain lists, kept word for word below,
// and the set must give every terminal's groups in the same order (the
// rules read them in that order), and the same answers to whether and how
// often a group holds a terminal: on random groups around a few terminals
// held by many, a terminal standing twice or thrice in a group, and on the
// groups of banks and of many wires between two terminals as they merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/working_set.h"

namespace before {
namespace {
struct Holders {
  int first = -1;
  std::vector<int> more;
};

void hold(Holders& h, size_t g) {
  if (h.first < 0) h.first = static_cast<int>(g);
  else h.more.push_back(static_cast<int>(g));
}

void release(Holders& h, size_t g) {
  if (h.first == static_cast<int>(g)) {
    if (h.more.empty()) {
      h.first = -1;
    } else {
      h.first = h.more.back();
      h.more.pop_back();
    }
    return;
  }
  auto it = std::find(h.more.begin(), h.more.end(), static_cast<int>(g));
  if (it != h.more.end()) {
    *it = h.more.back();
    h.more.pop_back();
  }
}
}  // namespace
}  // namespace before

namespace {
// A working set beside plain holder lists, brought up to it by replaying the
// changes it noted.
struct Replayed {
  Terminals& terminals;
  WorkingSet ws;
  std::vector<before::Holders> plain;  // by terminal
  size_t replayed = 0;

  Replayed(Terminals& texts, int mode) : terminals(texts), ws(texts, mode, 0) {}

  before::Holders& at(int t) {
    if (plain.size() <= static_cast<size_t>(t)) plain.resize(static_cast<size_t>(t) + 1);
    return plain[static_cast<size_t>(t)];
  }

  // The lists of the set's groups as loading or copying holds them, in
  // order; the changes noted from now on are replayed.
  void held_afresh() {
    plain.clear();
    for (size_t g = 0; g < ws.group_slots(); ++g)
      for (int t : ws.terms(g)) before::hold(at(t), g);
    ws.note_changes(true);
    replayed = ws.changes_noted();
  }

  void load(const NodeGroupList& groups) {
    ws.note_changes(false);
    ws.load(groups);
    held_afresh();
  }

  void catch_up() {
    const std::vector<WorkingSet::Change>& changes = ws.changes();
    for (size_t c = ws.change_index(replayed); c < changes.size(); ++c) {
      before::Holders& h = at(changes[c].terminal);
      if (changes[c].taken) before::hold(h, changes[c].group);
      else before::release(h, changes[c].group);
    }
    replayed = ws.changes_noted();
    ws.forget_changes_before(replayed);
  }

  void expect_same(const std::string& label) {
    catch_up();
    for (size_t t = 0; t < std::max(plain.size(), terminals.size()); ++t) {
      std::vector<int> want, got;
      if (t < plain.size() && plain[t].first >= 0) {
        want.push_back(plain[t].first);
        want.insert(want.end(), plain[t].more.begin(), plain[t].more.end());
      }
      ws.for_each_holder(static_cast<int>(t), [&](size_t g) { got.push_back(static_cast<int>(g)); });
      ASSERT_EQ(got, want) << label << " terminal " << to_utf8(terminals.text(static_cast<int>(t)));
      ASSERT_EQ(ws.held(static_cast<int>(t)), !want.empty()) << label;
      // Every group for the long lists (those that keep their groups'
      // places), the holders for the others.
      std::vector<int> asked = want;
      if (want.size() > 8)
        for (size_t g = 0; g < ws.group_slots(); ++g) asked.push_back(static_cast<int>(g));
      for (int g : asked) {
        const int n = static_cast<int>(std::count(want.begin(), want.end(), g));
        ASSERT_EQ(ws.occurrences(static_cast<int>(t), static_cast<size_t>(g)), n) << label << " group " << g;
        ASSERT_EQ(ws.held_by(static_cast<int>(t), static_cast<size_t>(g)), n > 0) << label << " group " << g;
      }
    }
  }
};

// The places of groups drawn from a wide range, some standing many times,
// in a list worked on as release works on it, against the list itself: each
// group's first place and count after every step, and no place for groups
// the list does not hold.
TEST(HolderPlaces, FollowTheListTheyIndex) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 12 && !HasFailure(); ++round) {
    std::vector<int> ids;
    for (int n = 5 + pick(400); n > 0; --n) ids.push_back(pick(1 << 20));
    auto some_id = [&] { return ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))]; };
    std::vector<int> list;
    for (int n = 1 + pick(40); n > 0; --n) list.push_back(some_id());
    HolderPlaces places(list);
    auto expect_group = [&](int g, const std::string& label) {
      const auto at = std::find(list.begin(), list.end(), g);
      ASSERT_EQ(places.first(g), at == list.end() ? -1 : static_cast<int>(at - list.begin())) << label;
      ASSERT_EQ(places.count(g), std::count(list.begin(), list.end(), g)) << label;
    };
    // The list grows to some hundreds and shrinks to a few, and again.
    size_t target = 300;
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
      const std::string label = "round " + std::to_string(round) + " step " + std::to_string(step);
      if (list.size() >= target) target = static_cast<size_t>(pick(20));
      else if (list.empty()) target = static_cast<size_t>(100 + pick(400));
      const bool growing = list.size() < target;
      if (list.empty() || (growing ? pick(4) != 0 : pick(4) == 0)) {
        const int g = some_id();
        list.push_back(g);
        places.add(g, static_cast<int>(list.size() - 1));
        expect_group(g, label);
      } else if (pick(3) != 0) {
        // A group's first place taken by the list's last.
        const int g = list[static_cast<size_t>(pick(static_cast<int>(list.size())))];
        const int moved = list.back();
        const size_t p = static_cast<size_t>(std::find(list.begin(), list.end(), g) - list.begin());
        places.remove_first(g);
        if (p + 1 != list.size()) {
          places.remove_last(moved);
          places.add(moved, static_cast<int>(p));
          list[p] = moved;
        }
        list.pop_back();
        expect_group(g, label);
        expect_group(moved, label);
      } else {
        const int g = list.back();
        places.remove_last(g);
        list.pop_back();
        expect_group(g, label);
      }
      if (step % 50 == 0)
        for (int g : ids) expect_group(g, label);
    }
  }
}

std::string hub_end(int k) { return "电源" + std::to_string(k) + (k % 2 ? "∧" : "∨"); }
std::string part_end(int k) { return "电阻" + std::to_string(k) + (k % 2 ? "∧" : "∨"); }

// Groups around one to three terminals held by up to some hundreds of
// groups each, now and then a terminal twice or thrice in a group, worked
// on as the rules work: terminals taken, renamed and let go, groups dropped,
// added, merged and copied. A case is a seed, each a test of its rounds.
class HolderLists : public testing::TestWithParam<int> {};

TEST_P(HolderLists, KeepTheOrderOfThePlainLists) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 12 && !HasFailure(); ++round) {
    const int hubs = 1 + pick(3);
    int parts = 0;
    auto some_end = [&] { return pick(3) == 0 ? hub_end(1 + pick(hubs)) : part_end(1 + pick(parts + 1)); };
    NodeGroupList start(static_cast<size_t>(20 + pick(300)));
    for (NodeGroup& g : start) {
      if (pick(8) != 0) g.terminals.push_back(hub_end(1 + pick(hubs)));
      g.terminals.push_back(part_end(++parts));
      while (pick(3) == 0) g.terminals.push_back(some_end());
      if (pick(10) == 0)
        g.terminals.push_back(g.terminals[static_cast<size_t>(pick(static_cast<int>(g.terminals.size())))]);
      if (pick(30) == 0) g.terminals.insert(g.terminals.end(), 2, g.terminals.front());
    }
    Terminals terminals;
    Replayed both(terminals, pick(5));
    both.load(start);
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
      const size_t g = static_cast<size_t>(pick(static_cast<int>(both.ws.group_slots())));
      const int action = pick(40);
      if (action == 0) {
        merge_groups(both.ws);
      } else if (action == 1) {
        // A fresh copy holds the groups in order, as a load does.
        Replayed copy(terminals, 1);
        copy.ws.copy_groups(both.ws);
        copy.held_afresh();
        copy.expect_same("copy, round " + std::to_string(round) + " step " + std::to_string(step));
      } else if (!both.ws.live(g)) {
        both.ws.add_group();
      } else if (action < 6) {
        both.ws.drop(g);
      } else if (action < 16 || both.ws.terms(g).empty()) {
        both.ws.append(g, both.ws.id(some_end()));
      } else {
        // One to three olds, mostly held by the group (a hub often), the
        // same old now and then twice, renamed, deleted or made a hub.
        const GroupTerms terms = both.ws.terms(g);
        std::vector<int> olds, news;
        for (int n = 1 + pick(3); n > 0; --n) {
          olds.push_back(pick(4) ? terms[static_cast<size_t>(pick(static_cast<int>(terms.size())))]
                                 : both.ws.id(some_end()));
          const int to = pick(3);
          news.push_back(to == 0 ? -1 : both.ws.id(to == 1 ? part_end(++parts) : some_end()));
        }
        if (action < 22) both.ws.rewrite_all(olds.data(), news.data(), static_cast<int>(olds.size()));
        else both.ws.rewrite(g, olds.data(), news.data(), static_cast<int>(olds.size()));
      }
      if (step % 10 == 0 || action == 0)
        both.expect_same("round " + std::to_string(round) + " step " + std::to_string(step));
    }
    both.expect_same("round " + std::to_string(round));
  }
}

INSTANTIATE_TEST_SUITE_P(WorkingSet, HolderLists, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

// The wires of circuits whose terminals are held by a group for each of
// hundreds of wires, as build_groups lists them, merged: every list of the
// merge replayed.
struct MergedShape {
  const char* name;
  void (*make)(ExperimentState& circuit);
};

Component resistor() {
  Component c;
  c.kind = "电阻";
  c.param2 = 5;
  return c;
}

const MergedShape kMergedShapes[] = {
    {"BankAcrossTheSupply",
     [](ExperimentState& c) { testing_circuit::add_bank(c, resistor(), "电阻", 300, "电源1∧", "电源1∨"); }},
    {"WiresBetweenTwoTerminals",
     [](ExperimentState& c) {
       testing_circuit::add_parallel_wires(c, "电源1∧", "电阻1∧", 200);
       testing_circuit::add_parallel_wires(c, "电阻1∧", "电源1∧", 100);
       testing_circuit::add_parallel_wires(c, "电阻1∧", "电阻1∧", 100);
     }},
    {"StarOfPosts",
     [](ExperimentState& c) {
       int posts = 0;
       testing_circuit::add_star(c, resistor(), "电阻", 300, "电源1∧", "", 2, posts);
     }},
    {"BankWiredInARandomOrder",
     [](ExperimentState& c) {
       testing_circuit::add_bank(c, resistor(), "电阻", 300, "电源1∧", "电源1∨");
       testing_circuit::add_parallel_wires(c, "电源1∨", "电阻7∨", 40);
       std::mt19937 rng(5);
       std::shuffle(c.wires.begin(), c.wires.end(), rng);
     }},
};

class MergedHolderLists : public testing::TestWithParam<MergedShape> {};

TEST_P(MergedHolderLists, KeepTheOrderOfThePlainLists) {
  ExperimentState circuit;
  GetParam().make(circuit);
  NodeGroupList wires;
  collect_wire_terminal_pairs(circuit.wires, wires);
  Terminals terminals;
  Replayed both(terminals, 0);
  both.load(wires);
  both.expect_same("loaded");
  // The merge step by step: each group absorbed is a drop and its
  // terminals' appends, replayed as they come.
  merge_groups(both.ws);
  both.expect_same("merged");
}

INSTANTIATE_TEST_SUITE_P(WorkingSet, MergedHolderLists, testing::ValuesIn(kMergedShapes),
                         [](const testing::TestParamInfo<MergedShape>& info) { return std::string(info.param.name); });
}  // namespace
