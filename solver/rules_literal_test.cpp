// The folding rules against plain, unoptimised versions of themselves that
// follow their step lists word for word (full rescans, every ordered tuple,
// no keys or caches), on random networks. The diagram builder depends on
// the exact order of groups and terminals, the pseudo numbering and the
// layout sizes, so every rule call must leave identical lists behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/numbers.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/testdata/part_states_on_lists.h"

using namespace testing_circuit;

namespace literal {

bool has3(const NodeGroup& g) {
  for (const std::string& t : g.terminals)
    if (is_three_terminal_end(t)) return true;
  return false;
}

// Rewrites every terminal by the first pair whose old text it equals.
void rewrite(NodeGroup& g, const std::vector<std::pair<std::string, std::string>>& pairs) {
  // The list is rebuilt in order and each terminal is looked up once, so a replacement is not
  // itself rewritten by a later pair. An empty replacement drops the terminal.
  TextArray out;
  for (const std::string& t : g.terminals) {
    const std::pair<std::string, std::string>* hit = nullptr;
    for (const auto& p : pairs)
      if (t == p.first) {
        hit = &p;
        break;
      }
    if (!hit) out.push_back(t);
    else if (!hit->second.empty()) out.push_back(hit->second);
  }
  g.terminals = out;
}

// Joins the first overlapping pair and then starts over, because the grown group may now touch one
// it was already compared with: {a,b}, {c,d}, {b,c} becomes {a,b,c}, {c,d} and then {a,b,c,d}.
void merge(NodeGroupList& groups) {
  for (;;) {
    bool merged = false;
    for (size_t i = 0; i < groups.size() && !merged; ++i)
      for (size_t j = i + 1; j < groups.size() && !merged; ++j) {
        // Shared terminals are marked before anything is appended, so a text that stands twice in
        // group j but not in group i is carried over twice.
        std::vector<bool> noted(groups[j].terminals.size(), false);
        bool any = false;
        for (size_t k = 0; k < groups[j].terminals.size(); ++k)
          if (text_array_contains(groups[i].terminals, groups[j].terminals[k])) noted[k] = any = true;
        if (!any) continue;
        for (size_t k = 0; k < groups[j].terminals.size(); ++k)
          if (!noted[k]) groups[i].terminals.push_back(groups[j].terminals[k]);
        groups.erase(groups.begin() + static_cast<long>(j));
        merged = true;
      }
    if (!merged) return;
  }
}

// Returns 1 as soon as the mode's own source is found shorted, leaving earlier removals in place.
// Other removals are reported through changed, which is set here but not cleared.
int remove_shorted(NodeGroupList& groups, int mode, int& changed) {
  for (NodeGroup& g : groups) {
    // The pairs are read from a copy because rewrite() shortens the group during the loops.
    const TextArray copy = g.terminals;
    if (copy.size() < 2) continue;
    for (size_t j = 0; j < copy.size(); ++j)
      for (size_t k = j + 1; k < copy.size(); ++k) {
        if (copy[j].empty() || copy[k].empty() || opposite_terminal(copy[j]) != copy[k]) continue;
        if (mode == 1 && (copy[j] == "电源1∧" || copy[j] == "电源1∨")) return 1;
        if (mode == 2 && (copy[j] == "多用表1∧" || copy[j] == "多用表1∨")) return 1;
        rewrite(g, {{copy[j], ""}, {copy[k], ""}});
        changed = 1;
      }
  }
  return 0;
}

double w_of(const std::string& item, const PseudoTable& table) { return component_layout_width(item, table); }
double h_of(const std::string& item, const PseudoTable& table) { return component_layout_height(item, table); }

// Each round folds one chain into a "-" record: find a two-terminal group as seed, grow the chain
// in one pass over the other groups, then put the record's two ends where the chain's outer ends
// stood. Returns 1 if at least one chain was folded.
int series(NodeGroupList& groups, int mode, const ComponentList& comps, PseudoTable& table, int& count) {
  int result = 0;
  for (;;) {
    long seed = -1;
    for (size_t i = 0; i < groups.size() && seed < 0; ++i) {
      const TextArray& t = groups[i].terminals;
      // In mode 4 a group that holds an end of a three-terminal item is not a plain series joint,
      // so it neither seeds nor extends a chain.
      if (mode == 4 && has3(groups[i])) continue;
      if (t.size() == 2 && component_of_terminal(t[0]) != component_of_terminal(t[1]) &&
          is_foldable_in_mode(t[0], mode, 0) && is_foldable_in_mode(t[1], mode, 0))
        seed = static_cast<long>(i);
    }
    if (seed < 0) return result;
    const std::string t1 = groups[seed].terminals[0], t2 = groups[seed].terminals[1];
    // Each member is the terminal facing the start of the chain. The seed {甲1∨, 乙1∧} gives {甲1∧,
    // 乙1∧}, whose outer ends are 甲1∧ and the opposite of the last member, 乙1∨.
    TextArray members{opposite_terminal(t1), t2};
    double w = 0, h = 0;
    if (mode == 4) {
      w = w_of(component_of_terminal(t1), table) + w_of(component_of_terminal(t2), table);
      h = max_of_two_reals(h_of(component_of_terminal(t1), table), h_of(component_of_terminal(t2), table));
    }
    groups.erase(groups.begin() + seed);
    // Absorbed groups are left out of next. A group visited before the chain reached it is kept,
    // and a later round can fold it together with the new record, so the visiting order shapes the
    // nesting.
    NodeGroupList next;
    for (const NodeGroup& g : groups) {
      if ((mode == 4 && has3(g)) || g.terminals.size() != 2) {
        next.push_back(g);
        continue;
      }
      const std::string m1 = g.terminals[0], m2 = g.terminals[1];
      std::string added;
      // At the front the new item's far end becomes the first member; at the back its near end is
      // appended. Both keep members facing the start. The order of the four tests decides which
      // end grows when more than one fits.
      if (m1 == members.front() && is_foldable_in_mode(m2, mode, 0)) {
        members.insert(members.begin(), opposite_terminal(m2));
        added = m2;
      } else if (m2 == members.front() && is_foldable_in_mode(m1, mode, 0)) {
        members.insert(members.begin(), opposite_terminal(m1));
        added = m1;
      } else if (opposite_terminal(members.back()) == m1 && is_foldable_in_mode(m2, mode, 0)) {
        members.push_back(m2);
        added = m2;
      } else if (opposite_terminal(members.back()) == m2 && is_foldable_in_mode(m1, mode, 0)) {
        members.push_back(m1);
        added = m1;
      } else {
        next.push_back(g);
        continue;
      }
      if (mode == 4) {
        // Items in series sit side by side, so widths add up and the tallest one sets the height.
        w += w_of(component_of_terminal(added), table);
        h = max_of_two_reals(h, h_of(component_of_terminal(added), table));
      }
    }
    const std::string start = members.front(), end = opposite_terminal(members.back());
    PseudoComponent r;
    r.type_symbol = "-";
    r.sides = {""};
    r.members = members;
    if (mode == 1 || mode == 2) r.equivalent_resistance = equivalent_resistance(comps, table, members, "-");
    if (mode == 4) r.width = w, r.height = h;
    // The count goes up before the name is built, so a record's number equals its one-based
    // position in the table, which the layout size lookup by number relies on.
    ++count;
    r.name = "拟组件" + int_to_text(count);
    table.push_back(r);
    for (NodeGroup& g : next) rewrite(g, {{start, r.name + "∧"}, {end, r.name + "∨"}});
    groups = next;
    result = 1;
  }
}

// Takes the first pair of groups that share at least two items, folds all the shared foldable
// items into one "|" record and searches again from the start.
int parallel(NodeGroupList& groups, int mode, const ComponentList& comps, PseudoTable& table, int& count) {
  int result = 0;
  for (;;) {
    std::vector<std::pair<size_t, size_t>> matches;
    size_t fi = 0, fj = 0;
    bool found = false;
    for (size_t i = 0; i < groups.size() && !found; ++i) {
      // A group needs a third terminal: two items between two-terminal groups would leave nothing
      // outside for the record to connect to.
      if (groups[i].terminals.size() <= 2) continue;
      for (size_t j = i + 1; j < groups.size() && !found; ++j) {
        if (groups[j].terminals.size() <= 2) continue;
        matches.clear();
        for (size_t a = 0; a < groups[i].terminals.size(); ++a) {
          const std::string& t = groups[i].terminals[a];
          if (t.empty() || is_three_terminal_end(t)) continue;
          for (size_t b = 0; b < groups[j].terminals.size(); ++b) {
            const std::string& u = groups[j].terminals[b];
            if (u.empty() || is_three_terminal_end(u)) continue;
            if (opposite_terminal(t) == u && is_foldable_in_mode(t, mode, 0)) matches.push_back({a, b});
          }
        }
        if (matches.size() >= 2) found = true, fi = i, fj = j;
      }
    }
    if (!found) return result;
    ++count;
    const std::string name = "拟组件" + int_to_text(count);
    TextArray ts, us, members;
    for (const auto& m : matches) {
      ts.push_back(groups[fi].terminals[m.first]);
      us.push_back(groups[fj].terminals[m.second]);
    }
    double w = 0, h = 0;
    for (size_t k = 0; k < ts.size(); ++k) {
      // Inserting at the front reverses the matches: 甲1, 乙1, 丙1 found in that order are stored as
      // 丙1, 乙1, 甲1.
      members.insert(members.begin(), ts[k]);
      if (mode == 4) {
        w = max_of_two_reals(w_of(component_of_terminal(ts[k]), table), w);
        h += h_of(component_of_terminal(ts[k]), table);
      }
      // The record's ends take the places of the first match's terminals and the other matches
      // vanish, so the position inside both groups is fixed by the first match.
      rewrite(groups[fi], {{ts[k], k == 0 ? name + "∧" : ""}});
      rewrite(groups[fj], {{us[k], k == 0 ? name + "∨" : ""}});
    }
    PseudoComponent r;
    r.name = name;
    r.type_symbol = "|";
    r.sides = {""};
    r.members = members;
    if (mode == 1 || mode == 2) r.equivalent_resistance = equivalent_resistance(comps, table, members, "|");
    // Branches are stacked, so heights add up and the widest sets the width, plus 0.5. Two 1 x 1
    // items give 1.5 x 2.
    if (mode == 4) r.width = w + 0.5, r.height = h;
    table.push_back(r);
    result = 1;
  }
}

// Looks for a middle item with arms 1 and 2 at its ∧ end and arms 3 and 4 at its ∨ end, where arms
// 1 and 3 meet in one outer group and 2 and 4 in another. Those four joints are why fewer than
// four groups end the search.
int bridge(NodeGroupList& groups, int mode, const ComponentList& comps, PseudoTable& table, int& count) {
  const std::string guarded = mode == 1 ? "电源1" : mode == 2 ? "多用表1" : mode == 4 ? "拟电源1" : "";
  int result = 0;
  for (;;) {
    if (groups.size() < 4) return result;
    TextArray items;
    collect_component_names(groups, items);
    const size_t n = items.size();
    std::string role[5], k, l, p, q;
    bool found = false;
    // Several tuples can describe the same bridge, such as one with both sides swapped. The first
    // in this loop order wins, so the order of items decides the member order.
    size_t u[5];
    // Every ordered tuple of distinct unguarded items, middle outermost.
    for (u[0] = 0; u[0] < n && !found; ++u[0])
      for (u[1] = 0; u[1] < n && !found; ++u[1])
        for (u[2] = 0; u[2] < n && !found; ++u[2])
          for (u[3] = 0; u[3] < n && !found; ++u[3])
            for (u[4] = 0; u[4] < n && !found; ++u[4]) {
              bool ok = true;
              for (int x = 0; x < 5 && ok; ++x) {
                if (items[u[x]] == guarded) ok = false;
                for (int y = 0; y < x && ok; ++y) ok = u[x] != u[y];
              }
              if (!ok) continue;
              bool cond[4] = {false, false, false, false};
              std::string kk, ll, pp, qq;
              for (const NodeGroup& g : groups) {
                // A joint has exactly three terminals. One with an extra parallel item has to wait
                // until the parallel rule has folded it.
                if (g.terminals.size() != 3) continue;
                bool up = false, down = false, arm[5] = {};
                std::string last[5];
                for (const std::string& t : g.terminals) {
                  if (t == items[u[0]] + "∧") up = true;
                  if (t == items[u[0]] + "∨") down = true;
                  for (int a = 1; a <= 4; ++a)
                    if (component_of_terminal(t) == items[u[a]] && !(mode == 4 && is_three_terminal_end(t)))
                      arm[a] = true, last[a] = t;
                }
                if (up && arm[1] && arm[2]) cond[0] = true, kk = last[1], ll = last[2];
                if (down && arm[3] && arm[4]) cond[1] = true, pp = last[3], qq = last[4];
                if (arm[1] && arm[3]) cond[2] = true;
                if (arm[2] && arm[4]) cond[3] = true;
              }
              if (cond[0] && cond[1] && cond[2] && cond[3]) {
                found = true;
                // The names are copied at once because the loops still increment u before they
                // notice that found is set.
                for (int x = 0; x < 5; ++x) role[x] = items[u[x]];
                k = kk, l = ll, p = pp, q = qq;
              }
            }
    if (!found) return result;
    ++count;
    PseudoComponent r;
    r.name = "拟组件" + int_to_text(count);
    r.type_symbol = "#";
    r.sides = {""};
    // Listed as arm 1, arm 2, middle, arm 3, arm 4, each by its terminal facing the side where
    // arms 1 and 3 meet. k, l, p and q are the arms' ends at the middle, hence the opposites for
    // arms 1 and 3.
    r.members = {opposite_terminal(k), l, role[0] + "∧", opposite_terminal(p), q};
    if (mode == 1 || mode == 2) r.equivalent_resistance = equivalent_resistance(comps, table, r.members, "#");
    if (mode == 4) {
      auto w = [&](int x) { return w_of(role[x], table); };
      auto h = [&](int x) { return h_of(role[x], table); };
      // The middle stands between the two columns of arms. Five 1 x 1 items give width 1 + 1 + 1 +
      // 1 = 4. Their rows add up to 2, too low for the middle, so the height becomes 0.5 + 1 + 0.5
      // + 1 = 3; arms of height 3 would give 6.
      r.width = max_of_two_reals(w(1), w(3)) + w(0) + max_of_two_reals(w(2), w(4)) + 1;
      const double s = max_of_two_reals(h(1), h(2)) + max_of_two_reals(h(3), h(4));
      r.height = s / 2 - (h(0) + 1) < -1e-7
                     ? max_of_two_reals(h(1), h(2)) / 2 + h(0) + max_of_two_reals(h(3), h(4)) / 2 + 1
                     : s;
    }
    table.push_back(r);
    for (NodeGroup& g : groups)
      rewrite(g, {{opposite_terminal(k), r.name + "∧"},
                  {opposite_terminal(l), r.name + "∨"},
                  {k, ""},
                  {l, ""},
                  {role[0] + "∧", ""},
                  {p, ""},
                  {q, ""},
                  {opposite_terminal(p), ""},
                  {opposite_terminal(q), ""},
                  {role[0] + "∨", ""}});
    // Both joints at the middle consisted of three removed terminals and are now empty. They must
    // go, since later rounds count groups.
    drop_empty_node_groups(groups);
    result = 1;
  }
}

// Outside mode 4, first removes items whose terminal stands alone in a group; then, in every mode,
// items with just one of their two ends present. Returns 1 if an item or an empty group was
// removed.
int dangling(NodeGroupList& groups, int mode, const PseudoTable& table, std::vector<FreeItem>* free_items) {
  int result = 0;
  if (mode != 4) {
    // Groups are emptied here but not erased, so the indices stay valid. A removal can leave a
    // later group with one terminal, which this pass still handles; an earlier one waits for the
    // next call.
    const size_t n = groups.size();
    for (size_t i = 0; i < n; ++i) {
      if (groups[i].terminals.size() != 1) continue;
      const std::string t = groups[i].terminals[0];
      if (mode == 1 && t.compare(0, 5, "电源1") == 0) continue;
      if (mode == 2 && t.compare(0, 6, "多用表") == 0) continue;
      const std::string o = opposite_terminal(t);
      for (NodeGroup& g : groups) rewrite(g, {{t, ""}, {o, ""}});
      result = 1;
    }
  }
  TextArray items;
  collect_component_names(groups, items);
  const std::string guarded = mode == 1 ? "电源1" : mode == 2 ? "多用表1" : mode == 4 ? "拟电源1" : "";
  for (const std::string& item : items) {
    if (item == guarded) continue;
    bool up = false, down = false;
    for (const NodeGroup& g : groups) {
      up = up || text_array_contains(g.terminals, item + "∧");
      down = down || text_array_contains(g.terminals, item + "∨");
    }
    // Equal flags mean both ends are present or neither is. The latter covers items that only have
    // ends such as ○, ◎ or ●, which are kept.
    if (up == down) continue;
    // Noted before the rewrite removes the terminal, with the size the item or record has at this
    // point.
    if (mode == 4 && free_items) free_items->push_back({item + (up ? "∧" : "∨"), w_of(item, table), h_of(item, table)});
    for (NodeGroup& g : groups) rewrite(g, {{item + "∧", ""}, {item + "∨", ""}});
    result = 1;
  }
  if (drop_empty_node_groups(groups)) result = 1;
  return result;
}

}  // namespace literal

namespace {
// A random network over a few nodes: two-terminal items between nodes (some
// with one end left out), the mode's source, and in mode 4 a three-terminal
// item whose three ends land on nodes. Every terminal stands once.
NodeGroupList random_network(std::mt19937& rng, int mode) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int nodes = 2 + pick(5);
  std::vector<TextArray> at(static_cast<size_t>(nodes));
  const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"};
  const int items = 2 + pick(7);
  const std::string source = mode == 4 ? "拟电源1" : "电源1";
  at[0].push_back(source + "∧");
  at[1].push_back(source + "∨");
  for (int k = 0; k < items; ++k) {
    const std::string id = std::string(names[k]) + "1";
    // a and b may be the same node, which produces shorted items, and some nodes may end up with
    // no terminals at all.
    const int a = pick(nodes), b = pick(nodes);
    const int shape = pick(10);
    // One item in ten lacks its ∧ end and one in ten its ∨ end, which gives the dangling rule
    // work.
    if (shape != 0) at[static_cast<size_t>(a)].push_back(id + "∧");
    if (shape != 1) at[static_cast<size_t>(b)].push_back(id + "∨");
  }
  if (mode == 4 && pick(2) == 0)
    for (const char* end : {"○", "◎", "●"})
      at[static_cast<size_t>(pick(nodes))].push_back(std::string("变阻器1") + end);
  if (pick(4) == 0) at[static_cast<size_t>(pick(nodes))].push_back("接线柱1∧");
  NodeGroupList out;
  for (TextArray& t : at) {
    std::shuffle(t.begin(), t.end(), rng);
    out.push_back(NodeGroup{t});
  }
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

// A bridge of five items, each maybe replaced by two in series or parallel,
// fed by the source, with its groups and terminals shuffled.
NodeGroupList random_bridge(std::mt19937& rng, int mode) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string source = mode == 4 ? "拟电源1" : "电源1";
  std::vector<TextArray> at(4);  // A, T, M, B
  at[0].push_back(source + "∧");
  at[3].push_back(source + "∨");
  // Node pairs in the order of names: 丙 is the middle between T and M, 甲 and 丁 start at A, 乙 and 戊
  // end at B.
  const int arms[5][2] = {{0, 1}, {1, 3}, {1, 2}, {0, 2}, {2, 3}};
  const char* names[] = {"甲", "乙", "丙", "丁", "戊"};
  for (int k = 0; k < 5; ++k) {
    const std::string id = std::string(names[k]) + "1";
    int a = arms[k][0], b = arms[k][1];
    if (pick(2)) std::swap(a, b);
    if (pick(4) == 0) {  // a second item in parallel
      at[static_cast<size_t>(a)].push_back(std::string(names[k]) + "2∧");
      at[static_cast<size_t>(b)].push_back(std::string(names[k]) + "2∨");
    }
    at[static_cast<size_t>(a)].push_back(id + "∧");
    at[static_cast<size_t>(b)].push_back(id + "∨");
  }
  // The extra terminal gives its group a fourth member that the rules do not fold away, so both
  // versions must refuse this bridge.
  if (mode == 4 && pick(3) == 0) at[static_cast<size_t>(pick(4))].push_back("变阻器1◎");
  NodeGroupList out;
  for (TextArray& t : at) {
    std::shuffle(t.begin(), t.end(), rng);
    out.push_back(NodeGroup{t});
  }
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

// Covers every numbered name the generators use. The values run 2.5, 4, 5.5 and so on, all
// different, so a wrong or misplaced member tends to show up in the record's resistance.
void add_resistors() {
  fresh();
  add("电源", 1);
  const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"};
  double ohms = 1;
  for (const char* n : names)
    for (int s = 1; s <= 2; ++s) add_raw("电阻", std::string(n) + std::to_string(s), ohms += 1.5);
}

struct State {
  NodeGroupList groups;
  PseudoTable table;
  int count = 0;
  std::vector<FreeItem> free_items;
};

// Runs both versions of every rule side by side, in the order of the
// diagram builder's loop (mode 4) or of the source solve (mode 1).
void run_side_by_side(NodeGroupList start, int mode, const std::string& label) {
  const ComponentList none;
  // Mode 4 compares layout sizes and computes no resistances, so it runs without components.
  const ComponentList& comps = mode == 4 ? none : experiment.components;
  State real, plain;
  real.groups = plain.groups = start;
  if (mode == 4) {
    PseudoComponent source;
    source.name = "拟电源1";
    source.type_symbol = "*";
    source.width = 1;
    source.height = 1;
    // The source takes the first record and the count starts at 1, so the first fold is 拟组件2 and
    // names still match table positions.
    real.table = plain.table = {source};
    real.count = plain.count = 1;
  }
  // Compares the return values and the whole state after a step. It returns false once the test
  // has a failure, so the run stops at the first step that differs.
  auto same = [&](const char* step, int a, int b) {
    EXPECT_EQ(a, b) << label << " " << step;
    EXPECT_EQ(real.groups, plain.groups) << label << " " << step;
    EXPECT_EQ(real.table, plain.table) << label << " " << step;
    EXPECT_EQ(real.count, plain.count) << label << " " << step;
    EXPECT_EQ(real.free_items, plain.free_items) << label << " " << step;
    return !::testing::Test::HasFailure();
  };
  // The cap ends the run even if a rule keeps reporting changes.
  for (int pass = 0; pass < 40; ++pass) {
    int changed = 0, changed_plain = 0;
    if (mode != 4) {
      const int a = remove_shorted_items(real.groups, mode, 0, changed);
      const int b = literal::remove_shorted(plain.groups, mode, changed_plain);
      if (!same("short", a, b)) return;
      // changed is checked apart from the return value, which only tells whether the source is
      // shorted.
      ASSERT_EQ(changed, changed_plain) << label;
      if (a == 1) return;
    }
    int a = reduce_series_chain(real.groups, mode, 0, comps, real.table, real.count);
    int b = literal::series(plain.groups, mode, comps, plain.table, plain.count);
    if (!same("series", a, b)) return;
    changed |= a;
    a = reduce_parallel_group(real.groups, mode, 0, comps, real.table, real.count);
    b = literal::parallel(plain.groups, mode, comps, plain.table, plain.count);
    if (!same("parallel", a, b)) return;
    changed |= a;
    // Dangling items are removed only after a pass without folds, and the bridge is tried only
    // when nothing dangles. Any change starts again at the top, because it may open up a simpler
    // fold.
    if (changed) continue;
    a = reduce_dangling_components(real.groups, mode, 0, real.table, real.count,
                                   mode == 4 ? &real.free_items : nullptr);
    b = literal::dangling(plain.groups, mode, plain.table, mode == 4 ? &plain.free_items : nullptr);
    if (!same("dangling", a, b)) return;
    if (a) continue;
    a = reduce_bridge(real.groups, mode, 0, comps, real.table, real.count);
    b = literal::bridge(plain.groups, mode, comps, plain.table, plain.count);
    if (!same("bridge", a, b)) return;
    if (!a) return;
  }
}
}  // namespace

TEST(RulesLiteral, MergeAgreesOnRandomWireLists) {
  std::mt19937 rng(11);
  for (int round = 0; round < 400; ++round) {
    NodeGroupList g;
    const int pairs = 1 + static_cast<int>(rng() % 12);
    for (int k = 0; k < pairs; ++k) {
      TextArray t;
      const int size = 1 + static_cast<int>(rng() % 3);
      // Fourteen letters in groups of one to three make overlaps common and allow a letter to
      // stand twice in one group.
      for (int s = 0; s < size; ++s) t.push_back(std::string(1, static_cast<char>('a' + rng() % 14)));
      g.push_back(NodeGroup{t});
    }
    // Copied before the call, as both merges work in place.
    NodeGroupList plain = g;
    merge_node_groups(g);
    literal::merge(plain);
    ASSERT_EQ(g, plain) << "round " << round;
  }
}

TEST(RulesLiteral, DiagramModeAgreesOnRandomNetworks) {
  std::mt19937 rng(3);
  for (int round = 0; round < 300 && !HasFailure(); ++round)
    run_side_by_side(round % 3 == 0 ? random_bridge(rng, 4) : random_network(rng, 4), 4,
                     "round " + std::to_string(round));
}

TEST(RulesLiteral, SourceModeAgreesOnRandomNetworks) {
  // Needed before the rounds: mode 1 computes each record's resistance from these components.
  add_resistors();
  std::mt19937 rng(7);
  for (int round = 0; round < 300 && !HasFailure(); ++round)
    run_side_by_side(round % 3 == 0 ? random_bridge(rng, 1) : random_network(rng, 1), 1,
                     "round " + std::to_string(round));
}
