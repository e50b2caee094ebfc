#include <gtest/gtest.h>

#include <random>
#include <set>

#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/notation_cursor.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"

TEST(DiagramGlyphs, OtherTerminalOfPair) {
  EXPECT_EQ(other_terminal_of_pair("电阻1∧", {"电阻1∧", "电灯1∨"}), "电灯1∨");
  EXPECT_EQ(other_terminal_of_pair("电阻1∧", {"电灯1∨", "电阻1∧"}), "电灯1∨");
  EXPECT_EQ(other_terminal_of_pair("电阻1∧", {"开关1∧", "电灯1∨"}), "开关1∧");
  EXPECT_EQ(other_terminal_of_pair("电阻1∧", {"电阻1∧", "电阻1∧"}), "电阻1∧");
  EXPECT_EQ(other_terminal_of_pair("电阻1∧", {"电阻1∧"}), "");  // never reads past the group
}

TEST(DiagramGlyphs, MaxOfFiveKeepsTheEarlierOnATie) {
  EXPECT_EQ(max_of_five_reals(1.0, 2.0, 1.5), 2.0);
  EXPECT_EQ(max_of_five_reals(1.0, 1.0 + 5e-8), 1.0);
  EXPECT_EQ(max_of_five_reals(-1.0, -2.0), 0.0);
  EXPECT_EQ(max_of_five_reals(1.0, 1.0 + 2e-7, 1.0 + 2.5e-7), 1.0 + 2e-7);
}

TEST(DiagramGlyphs, FlipOuterEnds) {
  EXPECT_EQ(flip_outer_end_glyph("变阻器1○"), "变阻器1●");
  EXPECT_EQ(flip_outer_end_glyph("拟组件5●"), "拟组件5○");
  for (const char* same : {"变阻器1◎", "电阻1∧", ""}) EXPECT_EQ(flip_outer_end_glyph(same), same);
  TextArray none;
  flip_outer_end_glyphs(none);
  EXPECT_TRUE(none.empty());
  TextArray list{"变阻器1○", "双掷开关1●", "电阻1∧"};
  flip_outer_end_glyphs(list);
  EXPECT_EQ(list, (TextArray{"变阻器1●", "双掷开关1○", "电阻1∧"}));
}

TEST(DiagramPreparation, RenamesThreeTerminalEnds) {
  NodeGroup g{{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "双掷开关1左∨", "电阻1∧"}};
  rename_three_terminal_ends(g);
  EXPECT_EQ(g.terminals, (TextArray{"变阻器1○", "变阻器1◎", "变阻器1◎", "变阻器1●", "双掷开关1◎", "电阻1∧"}));
}

// The renames as four replacements one after the other, on random texts of
// the marks' characters, other double-byte characters, single bytes and a
// lead byte cut off at the end, where a mark's bytes may stand across
// characters.
TEST(DiagramPreparation, RenamingThreeTerminalEndsIsTheFourReplacementsInTurn) {
  std::mt19937 random(5);
  const TextArray pieces = {"左", "右", "∧", "∨", "变阻器", "1", "a", "\xD7", "\xF3\xA1", "啊", "◎"};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (size_t k = random() % 9; k > 0; --k) text += pieces[random() % pieces.size()];
    std::string expected = gbk_replace_all(text, "左∧", "○");
    expected = gbk_replace_all(expected, "左∨", "◎");
    expected = gbk_replace_all(expected, "右∧", "◎");
    expected = gbk_replace_all(expected, "右∨", "●");
    NodeGroup g{{text}};
    rename_three_terminal_ends(g);
    ASSERT_EQ(g.terminals[0], expected) << to_utf8(text);
  }
}

TEST(DiagramPreparation, RheostatMiddleEndsJoinOneNodeAfterMerging) {
  NodeGroupList groups{{{"电源1∧", "变阻器1左∨"}}, {{"变阻器1右∧", "电阻1∧"}}};
  for (NodeGroup& g : groups) rename_three_terminal_ends(g);
  merge_node_groups(groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"电源1∧", "变阻器1◎", "电阻1∧"}));
}

// A wire from the slider's 左∨ to its 右∧ gives a group of "◎" twice, and
// merging keeps the repeat; other groups and the order stay.
TEST(DiagramPreparation, AGroupHoldsEachTerminalOnceAfterMerging) {
  NodeGroupList groups{{{"变阻器1左∨", "变阻器1右∧"}}, {{"变阻器1右∧", "电阻1∧"}}, {{"电源1∧", "电阻1∨"}}};
  const TextArray wired{"变阻器1左∨", "变阻器1右∧", "电阻1∧", "电源1∧", "电阻1∨"};
  for (NodeGroup& g : groups) rename_three_terminal_ends(g);
  merge_node_groups(groups);
  keep_each_terminal_once(groups, wired);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"变阻器1◎", "电阻1∧"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"电源1∧", "电阻1∨"}));
  // A group of one terminal repeated joins nothing and goes; a group of one
  // terminal (a board node) or none stays as it is.
  NodeGroupList repeats{
      {{"电阻1∧", "电灯1∨", "电阻1∧", "电灯1∨", "开关1∧"}}, {{"变阻器2◎", "变阻器2◎"}}, {{"电灯2∧"}}, {}};
  keep_each_terminal_once(repeats, wired);
  ASSERT_EQ(repeats.size(), 3u);
  EXPECT_EQ(repeats[0].terminals, (TextArray{"电阻1∧", "电灯1∨", "开关1∧"}));
  EXPECT_EQ(repeats[1].terminals, (TextArray{"电灯2∧"}));
  EXPECT_TRUE(repeats[2].terminals.empty());
}

// A "◎" alone in a group joins nothing when both terminals that become it
// were wired (merging made the two one: both wired to a terminal post and
// nothing else); wired at one of them only it stays, an end left open.
TEST(DiagramPreparation, ASliderJoinedOnlyToItselfJoinsNothing) {
  NodeGroupList groups{{{"变阻器1◎"}}, {{"变阻器2◎"}}, {{"双掷开关1◎"}}, {{"变阻器3◎", "电阻1∧"}}};
  keep_each_terminal_once(
      groups, {"变阻器1左∨", "变阻器1右∧", "变阻器2左∨", "双掷开关1左∨", "变阻器3左∨", "变阻器3右∧", "电阻1∧"});
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"变阻器2◎"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"双掷开关1◎"}));
  EXPECT_EQ(groups[2].terminals, (TextArray{"变阻器3◎", "电阻1∧"}));
}

// Many sliders alone in their groups: each wired at both terminals joins
// nothing, each wired at one keeps its group, however many are asked about.
TEST(DiagramPreparation, ManySlidersJoinedOnlyToThemselves) {
  NodeGroupList groups;
  TextArray wired, expected;
  for (int k = 1; k <= 10; ++k) {
    const std::string item = "变阻器" + std::to_string(k);
    groups.push_back(NodeGroup{{item + "◎"}});
    wired.push_back(item + "左∨");
    if (k % 3 == 0) expected.push_back(item + "◎");
    else wired.push_back(item + "右∧");
  }
  keep_each_terminal_once(groups, wired);
  ASSERT_EQ(groups.size(), expected.size());
  for (size_t k = 0; k < groups.size(); ++k) EXPECT_EQ(groups[k].terminals, TextArray{expected[k]});
}

TEST(DiagramPreparation, KeepsOnlyWhatReachesTheSupply) {
  NodeGroupList groups{{{"电阻2∧", "电阻3∧"}},  // never reaches 电源1
                       {{"电灯1∨", "电阻1∧"}},  // reached through the next group
                       {{"电源1∧", "电灯1∧"}},
                       {{"电阻1∨", "电源1∨"}}};
  keep_source_connected_groups(groups);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].terminals, (TextArray{"电源1∧", "电灯1∧"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"电阻1∨", "电源1∨"}));
  EXPECT_EQ(groups[2].terminals, (TextArray{"电灯1∨", "电阻1∧"}));

  NodeGroupList unnamed{{{"电源2∧", "电灯1∧"}}};
  keep_source_connected_groups(unnamed);
  EXPECT_TRUE(unnamed.empty());
}

namespace {

// The groups kept as reading them pass after pass tells it: each pass reads
// the groups left in order and keeps those with an item reached so far.
NodeGroupList kept_pass_by_pass(NodeGroupList pending) {
  std::set<std::string> reached{"电源1"};
  NodeGroupList kept;
  for (bool kept_any = true; kept_any;) {
    kept_any = false;
    NodeGroupList next;
    for (NodeGroup& group : pending) {
      bool joined = false;
      for (const std::string& t : group.terminals) joined = joined || reached.count(component_of_terminal(t));
      if (!joined) {
        next.push_back(std::move(group));
        continue;
      }
      for (const std::string& t : group.terminals) reached.insert(component_of_terminal(t));
      kept.push_back(std::move(group));
      kept_any = true;
    }
    pending = std::move(next);
  }
  return kept;
}

}  // namespace

// Random groups of a few items, the supply among them or not, some joined to
// the supply only through groups listed before them (kept in a later pass).
TEST(DiagramPreparation, KeptGroupsComeInTheOrderOfThePasses) {
  std::mt19937 random(17);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    NodeGroupList groups(static_cast<size_t>(1 + pick(10)));
    for (NodeGroup& g : groups)
      for (int k = pick(4); k >= 0; --k)
        g.terminals.push_back((pick(8) == 0 ? std::string("电源1") : "电阻" + std::to_string(1 + pick(9))) +
                              (pick(2) ? "∧" : "∨"));
    NodeGroupList kept = groups;
    keep_source_connected_groups(kept);
    ASSERT_EQ(kept, kept_pass_by_pass(groups)) << "round " << round;
  }
}

// A chain of 20,000 resistors listed from its far end: each pass read in
// order reaches one more group, and the groups come out from the supply on.
TEST(DiagramPreparation, AChainListedFromItsFarEndIsKeptFromTheSupplyOn) {
  constexpr int kParts = 20000;
  NodeGroupList groups;
  for (int k = kParts; k >= 1; --k)
    groups.push_back(NodeGroup{{"电阻" + std::to_string(k) + "∨", "电阻" + std::to_string(k + 1) + "∧"}});
  groups.push_back(NodeGroup{{"电源1∧", "电阻1∧"}});
  keep_source_connected_groups(groups);
  ASSERT_EQ(groups.size(), static_cast<size_t>(kParts + 1));
  EXPECT_EQ(groups[0].terminals, (TextArray{"电源1∧", "电阻1∧"}));
  EXPECT_EQ(groups[1].terminals, (TextArray{"电阻1∨", "电阻2∧"}));
  EXPECT_EQ(groups.back().terminals, (TextArray{"电阻20000∨", "电阻20001∧"}));
}

// A group of 20,000 terminals, each twice: kept once each, in the order first met.
TEST(DiagramPreparation, ALargeGroupHoldsEachTerminalOnce) {
  NodeGroup group;
  for (int round = 0; round < 2; ++round)
    for (int k = 1; k <= 20000; ++k) group.terminals.push_back("电阻" + std::to_string(k) + "∨");
  NodeGroupList groups{group};
  keep_each_terminal_once(groups, {});
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].terminals.size(), 20000u);
  EXPECT_EQ(groups[0].terminals[0], "电阻1∨");
  EXPECT_EQ(groups[0].terminals[19999], "电阻20000∨");
}

// Groups just past and well past the size that is searched rather than
// looked up: repeats anywhere go, the first of each stays where it was met;
// one text repeated in a large group joins nothing and the group goes.
TEST(DiagramPreparation, LargerGroupsKeepTheFirstOfEachTerminalInPlace) {
  struct Case {
    const char* name;
    int distinct;  // 电阻1∧ .. 电阻n∧ in order, then repeats of them
    int repeats;
  };
  for (const Case& c : {Case{"seventeen, one repeat", 17, 1}, Case{"forty, many repeats", 40, 35}}) {
    SCOPED_TRACE(c.name);
    NodeGroup group;
    TextArray expected;
    for (int k = 1; k <= c.distinct; ++k) expected.push_back("电阻" + std::to_string(k) + "∧");
    // Repeats of terminals met already come among the first ones and after them.
    for (int k = 0; k < c.distinct; ++k) {
      if (k < c.repeats && k > 0) group.terminals.push_back(expected[static_cast<size_t>((k * 5 + 3) % k)]);
      group.terminals.push_back(expected[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < c.repeats; ++k) group.terminals.push_back(expected[static_cast<size_t>((k * 7) % c.distinct)]);
    NodeGroupList groups{group, NodeGroup{TextArray(30, "电灯1∨")}};
    keep_each_terminal_once(groups, {});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].terminals, expected);
  }
}

TEST(DiagramPreparation, ThreeTerminalItemsListedOnceInFirstSeenOrder) {
  NodeGroupList groups{{{"电阻1∧", "双掷开关1●"}}, {{"变阻器1◎", "双掷开关1○"}}, {{"变阻器1○"}}};
  TextArray items;
  collect_three_terminal_items(groups, items);
  EXPECT_EQ(items, (TextArray{"双掷开关1", "变阻器1"}));
}

TEST(TypeSymbolRegister, EverySymbolIsOneCharacterAndDistinct) {
  std::set<std::string> seen;
  int up_only = 0, three = 0;
  for (const TypeSymbolEntry& e : kTypeSymbolRegister) {
    const std::string s = e.symbol;
    EXPECT_EQ(gbk_chars(s).size(), 1u) << s;
    EXPECT_EQ(s.size(), static_cast<unsigned char>(s[0]) < 0x80 ? 1u : 2u) << s;
    EXPECT_TRUE(seen.insert(s).second) << s;
    EXPECT_GE(e.members, 1) << s;
    EXPECT_EQ(find_type_symbol(s), &e);
    up_only += e.ends == SymbolEnds::kUpOnly;
    three += e.ends == SymbolEnds::kThree;
  }
  EXPECT_EQ(seen.size(), 181u);
  EXPECT_EQ(up_only, 6);  // @ & ^ ~ ∴ ∵
  EXPECT_EQ(three, 9);    // ≡, the seven shunt symbols and 〓
  EXPECT_EQ(find_type_symbol("∨"), nullptr);
  EXPECT_EQ(find_type_symbol(""), nullptr);
  EXPECT_NE(std::string(kTypeGreekKappa), std::string(kTypeCyrillicKa));
}

// The tokenizer every table notation is read with.
TEST(NotationCursor, TakesWholeTokensAndKeepsTheFirstFailure) {
  NotationCursor c(" \tmax5(W1 , 0.375) A○ far");
  EXPECT_FALSE(c.accept_word("max"));  // "max5" runs on
  EXPECT_EQ(c.identifier(), "max5");
  EXPECT_TRUE(c.expect("("));
  static const char* const kTokens[] = {"W", "W1", "A", "A○"};
  EXPECT_EQ(c.accept_longest(kTokens), "W1");
  EXPECT_TRUE(c.accept(","));
  double v = 0;
  std::string written;
  EXPECT_TRUE(c.number(v, &written));
  EXPECT_EQ(v, 0.375);
  EXPECT_EQ(written, "0.375");
  EXPECT_TRUE(c.peek(")"));
  EXPECT_TRUE(c.accept(")"));
  EXPECT_EQ(c.accept_longest(kTokens), "A○");
  int n = 0;
  EXPECT_FALSE(c.digits(2, n));
  EXPECT_FALSE(c.expect(","));
  EXPECT_EQ(c.error(), "\",\" expected at \"far\"");
  EXPECT_FALSE(c.fail("later"));  // the first failure stays, and nothing more is read
  EXPECT_EQ(c.error(), "\",\" expected at \"far\"");
  EXPECT_TRUE(c.at_end());
  NotationCursor d("F07x");
  EXPECT_TRUE(d.accept("F"));
  EXPECT_TRUE(d.digits(2, n));
  EXPECT_EQ(n, 7);
  EXPECT_FALSE(d.at_digit());
}

// The index a rule keeps through its rewrites (groups taken out, rewritten,
// put back) must stand as one built anew: random groups over a few texts,
// some held twice in a group or by several groups, random renames and
// removals.
TEST(TerminalIndex, KeptThroughRewritesEqualsOneBuiltAnew) {
  std::mt19937 random(7);
  const TextArray texts = {"电阻1∧", "电阻1∨", "电灯2∧", "电灯2∨", "变阻器1◎", "变阻器1○", "变阻器1●", "拟组件1∧"};
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  TerminalIndex reused;
  for (int round = 0; round < 200; ++round) {
    NodeGroupList groups(1 + pick(6));
    for (NodeGroup& g : groups)
      for (size_t k = pick(5); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
    TerminalIndex kept;
    build_terminal_index(groups, kept);
    for (int step = 0; step < 5; ++step) {
      std::vector<int> places;
      for (size_t g = 0; g < groups.size(); ++g)
        if (pick(2)) places.push_back(static_cast<int>(g));
      unindex_groups(groups, places, kept);
      for (const int g : places) {
        TextArray& terminals = groups[static_cast<size_t>(g)].terminals;
        if (!terminals.empty() && pick(2))
          terminals.erase(terminals.begin() + static_cast<long>(pick(terminals.size())));
        if (pick(2)) terminals.push_back(texts[pick(texts.size())]);
      }
      index_groups(groups, places, kept);
      TerminalIndex anew;
      build_terminal_index(groups, anew);
      settle_terminal_index(kept);
      ASSERT_EQ(kept.groups, anew.groups) << "round " << round << ", step " << step;
      // An index built before, over other groups, built again for these.
      build_terminal_index(groups, reused);
      ASSERT_EQ(reused.groups, anew.groups) << "round " << round << ", step " << step;
    }
  }
}

// Groups dropped from a long list one, a few or forty at a time, the entries
// read now and then: every entry, read or walked after settling, gives the
// places of an index built anew.
TEST(TerminalIndex, DroppedGroupsCountLaterPlacesDown) {
  std::mt19937 random(13);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  NodeGroupList groups(400);
  for (size_t g = 0; g < groups.size(); ++g)
    for (size_t k = 1 + pick(3); k > 0; --k) groups[g].terminals.push_back("电阻" + std::to_string(pick(60)) + "∧");
  TerminalIndex kept;
  build_terminal_index(groups, kept);
  for (int step = 0; step < 80; ++step) {
    std::vector<int> gone = {static_cast<int>(pick(groups.size()))};
    if (pick(3) == 0) gone.push_back(static_cast<int>(pick(groups.size())));
    if (step % 20 == 10)
      for (int k = 0; k < 40; ++k) gone.push_back(static_cast<int>(pick(groups.size())));
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    drop_indexed_groups(groups, gone, kept);
    for (auto g = gone.rbegin(); g != gone.rend(); ++g) groups.erase(groups.begin() + *g);
    TerminalIndex anew;
    build_terminal_index(groups, anew);
    for (int read = 0; read < 3; ++read) {
      const std::string text = "电阻" + std::to_string(pick(60)) + "∧";
      ASSERT_EQ(groups_holding(kept, text), groups_holding(anew, text)) << "step " << step;
    }
    if (step % 7 == 6) {
      settle_terminal_index(kept);
      ASSERT_EQ(kept.groups, anew.groups) << "step " << step;
    }
  }
}

// A map of thousands of entries lets hundreds of drops wait before every
// entry catches up: drops one to a few at a time, each counted past those
// waiting before it, and entries read once early and again after many drops,
// give the places of an index built anew.
TEST(TerminalIndex, ManyDropsWaitingInALargeMapCountPlacesDown) {
  std::mt19937 random(29);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  NodeGroupList groups(6000);
  for (size_t g = 0; g < groups.size(); ++g)
    for (size_t k = 1 + pick(3); k > 0; --k) groups[g].terminals.push_back("变阻器" + std::to_string(pick(20000)) + "◎");
  TerminalIndex kept;
  build_terminal_index(groups, kept);
  ASSERT_GT(kept.groups.size(), 32u * 64u);  // more drops wait than the least
  std::vector<std::string> read_early;
  for (int step = 0; step < 700; ++step) {
    std::vector<int> gone = {static_cast<int>(pick(groups.size()))};
    for (size_t more = pick(4); more > 0; --more) gone.push_back(static_cast<int>(pick(groups.size())));
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    drop_indexed_groups(groups, gone, kept);
    for (auto g = gone.rbegin(); g != gone.rend(); ++g) groups.erase(groups.begin() + *g);
    const std::string text = "变阻器" + std::to_string(pick(20000)) + "◎";
    if (step % 50 < 3) {
      read_early.push_back(text);
      groups_holding(kept, text);
    }
    if (step % 5 != 4) continue;
    TerminalIndex anew;
    build_terminal_index(groups, anew);
    ASSERT_EQ(groups_holding(kept, text), groups_holding(anew, text)) << "step " << step;
    if (step % 50 == 49) {
      for (const std::string& early : read_early)
        ASSERT_EQ(groups_holding(kept, early), groups_holding(anew, early)) << "step " << step << ", " << early;
      read_early.clear();
    }
    if (step % 125 == 124) {
      settle_terminal_index(kept);
      ASSERT_EQ(kept.groups, anew.groups) << "step " << step;
    }
  }
}

TEST(TerminalIndex, MeetingsAndPlaces) {
  NodeGroupList groups = {NodeGroup{{"A∧", "B∧"}}, NodeGroup{{"B∨", "C∧", "B∨"}}, NodeGroup{{"A∨", "C∧"}}};
  TerminalIndex index;
  build_terminal_index(groups, index);
  auto places = [&index](const char* text) {
    const GroupPlaces& found = groups_holding(index, text);
    return std::vector<int>(found.begin(), found.end());
  };
  EXPECT_EQ(places("C∧"), (std::vector<int>{1, 2}));
  EXPECT_EQ(places("B∨"), (std::vector<int>{1}));  // held twice, listed once
  EXPECT_TRUE(groups_holding(index, "D∧").empty());
  EXPECT_TRUE(texts_meet(index, "A∨", "C∧"));
  EXPECT_FALSE(texts_meet(index, "A∧", "C∧"));
  EXPECT_FALSE(texts_meet(index, "D∧", "C∧"));
}

// Equal as == says at every length around the two words it reads: a byte
// changed anywhere, or one more byte, makes another text.
TEST(TerminalIndex, SameTextIsEqualityAtEveryLength) {
  for (size_t n = 0; n <= 26; ++n) {
    std::string a;
    for (size_t k = 0; k < n; ++k) a += static_cast<char>('a' + k % 26);
    EXPECT_TRUE(same_text(a, std::string(a))) << n;
    EXPECT_FALSE(same_text(a, a + "z")) << n;
    EXPECT_FALSE(same_text(a + "z", a)) << n;
    for (size_t k = 0; k < n; ++k) {
      std::string b = a;
      b[k] = static_cast<char>(b[k] ^ 0x80);
      EXPECT_FALSE(same_text(a, b)) << n << " " << k;
    }
  }
  EXPECT_TRUE(same_text("变阻器1024◎", "变阻器1024◎"));
  EXPECT_FALSE(same_text("变阻器1024◎", "变阻器2024◎"));
}

// What a take hands over always stands for the groups as they are at the
// take, whatever the rule before did: kept with no change, kept after a
// change, or not handed back.
TEST(TerminalIndex, TakeHandsOverTheIndexAndItemsOfTheGroupsAsTheyAre) {
  NodeGroupList groups = {NodeGroup{{"拟电源1∧", "变阻器1◎"}}, NodeGroup{{"变阻器1○", "电阻1∧"}},
                          NodeGroup{{"电阻1∨", "变阻器2◎", "拟电源1∨"}}};
  KeptTerminalIndex kept;
  auto check = [&groups, &kept](const char* what) {
    TerminalIndex& taken = take_terminal_index(kept, groups);
    TerminalIndex anew;
    build_terminal_index(groups, anew);
    settle_terminal_index(taken);
    EXPECT_EQ(taken.groups, anew.groups) << what;
    TextArray items;
    collect_three_terminal_items(groups, items);
    EXPECT_EQ(three_terminal_items_at_take(kept, groups), items) << what;
  };
  check("first take");
  keep_terminal_index(kept, groups, false);
  check("kept unchanged");
  keep_terminal_index(kept, groups, false);
  // A rule changes the groups and hands the index back in step.
  TerminalIndex& index = take_terminal_index(kept, groups);
  const std::vector<int> places = {0};
  unindex_groups(groups, places, index);
  groups[0].terminals = {"拟电源1∧", "变阻器3◎"};
  index_groups(groups, places, index);
  keep_terminal_index(kept, groups, true);
  check("kept after a change");
  // A rule changes the groups and never hands the index back.
  groups[1].terminals = {"变阻器1○", "电阻1∧", "变阻器4●"};
  check("not handed back");
  keep_terminal_index(kept, groups, false);
  // The groups change between rules (as the solver's passes change them).
  groups.pop_back();
  check("changed between rules");
  keep_terminal_index(kept, groups, false);
}
