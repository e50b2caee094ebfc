/*
 * Checks the text functions on terminal names and node groups with literal inputs; no circuit is
 * solved. Names are GBK bytes, in which an end mark takes two, so some cases spell bytes by hand
 * to set a mark's byte pair across two characters. The text "※§※" is what opposite_terminal gives
 * when a terminal has no opposite. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

using testing_circuit::groups;

// The item is cut by byte count, without looking for a mark: "ab" is two bytes long and gives an
// empty item just as a lone "∧" does. The 左 of a rheostat's half stays in the item, so its two
// halves count as different items.
TEST(TerminalNames, ItemOfTerminal) {
  const std::pair<std::string, std::string> cases[] = {{"电源1∧", "电源1"},
                                                       {"变阻器1左∧", "变阻器1左"},
                                                       {"拟组件12∨", "拟组件12"},
                                                       {"变阻器1○", "变阻器1"},
                                                       {"", ""},
                                                       {"a", ""},
                                                       {"ab", ""},
                                                       {"∧", ""}};
  for (const auto& [terminal, item] : cases) EXPECT_EQ(component_of_terminal(terminal), item) << terminal;
}

// A final A1 C4 counts as "∧" only after an even run of bytes from 0x81 up. In "a", B0, A1, C4
// that run is the one byte B0, so there is no mark; in 81 40 "∧" the byte 40 ends the run at zero,
// so there is one.
TEST(TerminalNames, OppositeTerminal) {
  const std::pair<std::string, std::string> cases[] = {{"电源1∧", "电源1∨"},
                                                       {"变阻器1右∨", "变阻器1右∧"},
                                                       {"变阻器1左∧", "变阻器1左∨"},
                                                       {"∧", "∨"},
                                                       {"变阻器1◎", "※§※"},
                                                       {"电源1", "※§※"},
                                                       {"", "※§※"},
                                                       // A1 C4 across a character boundary ("啊" is B0 A1) is no "∧";
                                                       // after an odd number of single bytes it is.
                                                       {std::string("a\xB0\xA1") + "\xC4", "※§※"},
                                                       {"ab1∧", "ab1∨"},
                                                       {"a∧", "a∨"},
                                                       // Two-byte characters just before the end, and a
                                                       // trail byte below 0x81 ("丂" is 81 40).
                                                       {"电阻∧", "电阻∨"},
                                                       {"\x81\x40∧", "\x81\x40∨"},
                                                       {std::string("\xB0\xB0\xB0\xA1") + "\xC4", "※§※"}};
  for (const auto& [terminal, opposite] : cases) EXPECT_EQ(opposite_terminal(terminal), opposite) << terminal;
}

TEST(TerminalNames, ReplaceRewritesEveryOccurrenceAndDeletesWithEmptyNew) {
  NodeGroup g{{"A", "B", "A"}};
  replace_terminals_in_node_group(g, "A", "");
  EXPECT_EQ(g.terminals, (TextArray{"B"}));

  g = NodeGroup{{"A", "B", "A"}};
  // Each terminal is replaced on its own and duplicates are kept, so the group still has three
  // entries.
  replace_terminals_in_node_group(g, "A", "B");
  EXPECT_EQ(g.terminals, (TextArray{"B", "B", "B"}));

  g = NodeGroup{{"A", "B"}};
  replace_terminals_in_node_group(g, "A", "", "B", "");
  EXPECT_TRUE(g.terminals.empty());

  g = NodeGroup{{"A", "B"}};
  replace_terminals_in_node_group(g);
  EXPECT_EQ(g.terminals, (TextArray{"A", "B"}));

  // The first pair matches an empty terminal; later empty olds match nothing.
  g = NodeGroup{{"", "A"}};
  replace_terminals_in_node_group(g, "", "X", "A", "Y");
  EXPECT_EQ(g.terminals, (TextArray{"X", "Y"}));
  g = NodeGroup{{"", "A"}};
  replace_terminals_in_node_group(g, "A", "Y", "", "X");
  EXPECT_EQ(g.terminals, (TextArray{"", "Y"}));

  // The first matching pair wins.
  g = NodeGroup{{"A"}};
  replace_terminals_in_node_group(g, "A", "1", "A", "2");
  EXPECT_EQ(g.terminals, (TextArray{"1"}));
}

TEST(TerminalNames, ThreeTerminalEndsAreFoundOnCharacterBoundariesOnly) {
  EXPECT_EQ(is_three_terminal_end("变阻器1◎"), 1);
  EXPECT_EQ(is_three_terminal_end("拟组件3○"), 1);
  EXPECT_EQ(is_three_terminal_end("拟组件3●"), 1);
  EXPECT_EQ(is_three_terminal_end("电灯1∧"), 0);
  // "啊" is B0 A1; followed by a character starting F0 the bytes A1 F0 occur
  // across a boundary, which is not a "○".
  const std::string straddling = std::string("\xB0\xA1") + "\xF0\xA1";
  // The bytes A1 F0 pass the quick scan, but the walk then steps B0 A1, F0 A1 and meets no mark.
  EXPECT_EQ(is_three_terminal_end(straddling), 0);
  EXPECT_EQ(is_three_terminal_end("a" + straddling), 0);
  EXPECT_EQ(is_three_terminal_end("a○b"), 1);     // a mark inside the text too
  // The scan stops short of the last byte, since a pair cannot start there.
  EXPECT_EQ(is_three_terminal_end("ab\xA1"), 0);  // a lead byte left alone at the end
  // The scan meets the trail byte A1 first and has to go on one byte to reach the mark's own A1.
  EXPECT_EQ(is_three_terminal_end("\xB0\xA1○"), 1);
}

// An empty text ends the list rather than being skipped, so "y" after the gap is lost.
TEST(TerminalNames, FillTextArrayStopsAtFirstEmptyText) {
  TextArray a{"old"};
  fill_text_array(a, "x", "", "y");
  EXPECT_EQ(a, (TextArray{"x"}));
  fill_text_array(a);
  EXPECT_TRUE(a.empty());
  fill_text_array(a, "1", "2", "3", "4", "5", "6", "7");
  EXPECT_EQ(a.size(), 7u);
}

// Both ends of 变阻器1左 give one name, the empty group adds none, and the stale entry is cleared
// first.
TEST(TerminalNames, CollectComponentNamesInFirstSeenOrder) {
  TextArray names{"stale"};
  collect_component_names(
      groups({{"电源1∧", "变阻器1左∧"}, {}, {"变阻器1左∨", "变阻器1右∧"}, {"电源1∨", "变阻器1右∨"}}), names);
  EXPECT_EQ(names, (TextArray{"电源1", "变阻器1左", "变阻器1右"}));
}

// Here an empty text is an ordinary value, found only if the array holds one.
TEST(TerminalNames, TextArrayContains) {
  EXPECT_EQ(text_array_contains({}, ""), 0);
  EXPECT_EQ(text_array_contains({""}, ""), 1);
  EXPECT_EQ(text_array_contains({"a", "b"}, "b"), 1);
  EXPECT_EQ(text_array_contains({"a", "b"}, "c"), 0);
}
