/*
 * Tests the reader and writer of the notation on handwritten rows, then the built-in table as a
 * whole. The table tests rebuild what the conditions imply: key turns a text into an integer,
 * Classes joins texts that the equalities make one terminal, and atom_key gives equivalent tests
 * one spelling. The last test uses them to exchange the ends of A and B in a condition, look up
 * the block that holds the result, and compare its symbol, sides, members and sizes with the first
 * block's.
 */
#include "diagram/pattern_rule/pattern_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/pattern_rule/pair_signature.h"

namespace {

// In C++20 a u8 literal consists of char8_t, which does not convert to char, so it needs this cast
// before it can fill a std::string.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(PatternRow, ReadsBackWhatItWrites) {
  // Every kind of atom, size term, new end and item.
  const char8_t* const rows[] = {
      u8"1 | η | (X(○,○) ∧ X(●,●)) ∨ (X(○,●) ∧ X(●,○)) | A◎, B◎ | 左 右; 左 左 | W(A) + W(B) + 1.0 | "
      u8"max2(H(A), H(B)) + 0.25 | A◎→∧, B◎→∨ | A○, B○, A●, B● | ",
      u8"7 | ┪ | U07≠\"\" ∧ C(◎,●) ∧ ¬X(○,◎) ∧ F19 ∧ TB(○)=opp(TA(◎)) ∧ opp(U07)=U24 | A○, U07, opp(TA(○)), "
      u8"TA(●), opp(TB(◎)), B● | 右 左 | max2(W(A) + W(TA(○)) + W(TA(●)), W(U07)) + W(TB(◎)) + W(B) + 0.75 | "
      u8"max5(H(A), H(TA(○)), H(TA(●)), H(B), H(U24)) + 0.125 | A◎→∧, B●→∨ | A●, U24 | Y1 = TA(○); Y2 = U07",
      u8"9 | 〓 | C(○,○) ∧ ¬X(○,○) | A○, B● | 左 左 | max2(W(A), W(B)) + 0.75 | H(A) + H(B) + 0.375 | "
      u8"A○→○, A●→●, A◎→◎ | B○, B●, B◎ | ",
  };
  // parse_pattern_row does not check the sequence of the numbers, so these rows can be 1, 7 and 9.
  for (const char8_t* row : rows) {
    PatternBlock block;
    std::string error;
    ASSERT_EQ(parse_pattern_row(utf8(row), block, error), 1) << error;
    std::string rendered = render_pattern_block(block, true), written = utf8(row);
    // A row without items ends in a bar and a blank, so trailing blanks are cut on both sides and
    // do not decide the comparison.
    rendered.erase(rendered.find_last_not_of(' ') + 1);
    written.erase(written.find_last_not_of(' ') + 1);
    EXPECT_EQ(rendered, written);
  }
}

TEST(PatternRow, RefusesWhatIsNotTheNotation) {
  // The six columns after the condition, all valid. A row built with this tail has nine cells, so
  // what makes it fail lies in its block, type or condition cell.
  const std::string good_tail = utf8(u8" | A◎, B◎ | 左 右 | W(A) | H(A) | A◎→∧, B◎→∨ | A○, B○");
  struct Case {
    std::string row;
    const char* column;
  } cases[] = {
      {utf8(u8"1 | Z | X(○,○)") + good_tail, "type"},
      {utf8(u8"1 | α | X(○,○)") + good_tail, "type"},  // a symbol of another rule
      {utf8(u8"1 | η | Q(○,○)") + good_tail, "condition"},
      {utf8(u8"1 | η | F18") + good_tail, "condition"},
      {utf8(u8"1 | η | U37≠\"\"") + good_tail, "condition"},
      {utf8(u8"1 | η | ¬TA(○)≠\"\"") + good_tail, "condition"},
      {utf8(u8"1 | η | opp(TA(○))≠\"\"") + good_tail, "condition"},
      {utf8(u8"1 | η | A○=TA(○)") + good_tail, "condition"},
      {utf8(u8"1 | η | X(○,○) ∧") + good_tail, "condition"},
      {utf8(u8"1 | η | X(○,○) | A◎ | 左 右 | W(A) | H(A) | A◎→∧ | A○"), "members"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 中 | W(A) | H(A) | A◎→∧ | A○"), "sides"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右; 右 右 | W(A) | H(A) | A◎→∧ | A○"), "side pair"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) + 0.3 | H(A) | A◎→∧ | A○"), "width"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | 0.5 + W(A) | H(A) | A◎→∧ | A○"), "width"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | max2(H(A)) | A◎→∧ | A○"), "height"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | max5(H(A), H(B)) | A◎→∧ | A○"), "height"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | H(A) | A◎→ | A○"), "new ends"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | H(A) | A◎→∧ | A○ B○"), "removed"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | H(A) | A◎→∧ | A○ | Y2 = TA(○)"), "items"},
      {utf8(u8"1 | η | X(○,○) | A◎, B◎ | 左 右 | W(A) | H(A)"), "cells"},
      {utf8(u8"x | η | X(○,○)") + good_tail, "block"},
  };
  for (const Case& c : cases) {
    PatternBlock block;
    std::string error;
    // The column labels the failure output; of the message itself it is only asked that it is not
    // empty.
    EXPECT_EQ(parse_pattern_row(c.row, block, error), 0) << c.column;
    EXPECT_FALSE(error.empty()) << c.column;
  }
}

TEST(PatternTable, NamesTheLineThatFailsAndSkipsNoBlock) {
  const std::string row1 = utf8(
      u8"1 | θ | X(◎,◎) ∧ X(●,●) | A○, B○ | 左 右 | W(A) + W(B) | H(A) | A○→∧, B○→∨ | "
      u8"A◎, B◎, A●, B●");
  // The same row under the number 3, so that its number is the one thing wrong with it when it
  // follows block 1.
  std::string row3 = row1;
  row3[0] = '3';
  std::vector<PatternBlock> blocks;
  std::string error;
  EXPECT_EQ(parse_pattern_table("\n" + row1 + "\n\n" + row3 + "\n", blocks, error), 0);
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
  // The first twenty bytes reach just past the first flag, so the second line has three cells.
  EXPECT_EQ(parse_pattern_table(row1 + "\n" + row1.substr(0, 20), blocks, error), 0);
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  ASSERT_EQ(parse_pattern_table(row1 + "\n", blocks, error), 1) << error;
  EXPECT_EQ(blocks.size(), 1u);
}

// ---- invariants over the rule's table ---------------------------------------

int key(const PatternText& t) { return ((((t.kind * 2 + t.side) * 3 + t.end) * 37 + t.number) * 2) + (t.far ? 1 : 0); }
// Gives the other end of the same item; applied twice it gives the text back. In key this changes
// the last bit alone: TB(○) has the key 740 and opp(TB(○)) has 741.
PatternText flipped(PatternText t) {
  t.far = !t.far;
  return t;
}
// The sets of non-empty texts hold near ends, so a far end must be stripped of its opp before it
// is looked up.
PatternText base(PatternText t) {
  t.far = false;
  return t;
}
PatternText lone(int side, int end) {
  PatternText t;
  t.kind = PatternText::kLone;
  t.side = side;
  t.end = end;
  return t;
}
PatternText end_text(int side, int end) {
  PatternText t;
  t.side = side;
  t.end = end;
  return t;
}

// The lone neighbours that a far-end flag or a third terminal needs.
std::vector<PatternText> needed_by_flag(int n) {
  // Within nine flags A's end moves every three numbers and B's end with every number. F23 gives
  // (22 % 9) / 3 = 1 for a and 22 % 3 = 1 for b; being above 18 it needs A's lone neighbour alone,
  // at the second end of kOuterEndOrder.
  const int a = kOuterEndOrder[((n - 1) % 9) / 3], b = kOuterEndOrder[(n - 1) % 3];
  if (n <= 9) return {lone(0, a), lone(1, b)};
  if (n <= 18) return {lone(1, b)};
  return {lone(0, a)};
}
std::vector<PatternText> needed_by_third(int n) {
  // The number is taken apart as 12 * a + 3 * k + b + 1. U24 gives a = 1, k = 3, b = 2 and needs
  // both neighbours; U07 gives a = 0, k = 2, b = 0 and needs A's. With k = 0 nothing is needed.
  const int a = kOuterEndOrder[(n - 1) / 12], k = ((n - 1) % 12) / 3, b = kOuterEndOrder[(n - 1) % 3];
  std::vector<PatternText> needed;
  if (k >= 2) needed.push_back(lone(0, a));
  if (k == 1 || k == 3) needed.push_back(lone(1, b));
  return needed;
}

// The signature texts a conjunction makes sure are not empty.
std::set<int> implied_not_empty(const PatternConjunction& conjunction) {
  std::vector<PatternText> texts;
  for (const PatternAtom& atom : conjunction) {
    if (atom.kind == PatternAtom::kNotEmpty) texts.push_back(atom.left);
    if (atom.kind == PatternAtom::kEqual) {  // opp never gives the empty text, so neither side is empty
      texts.push_back(base(atom.left));
      texts.push_back(base(atom.right));
    }
    if (atom.kind == PatternAtom::kFlag && atom.family == 'F')
      for (const PatternText& t : needed_by_flag(atom.a)) texts.push_back(t);
  }
  std::set<int> implied;
  // The list grows while it is walked, as a third terminal adds the lone neighbours it depends on.
  // The loop goes by index because push_back can invalidate iterators.
  for (size_t k = 0; k < texts.size(); ++k) {
    implied.insert(key(texts[k]));
    if (texts[k].kind == PatternText::kThird)
      for (const PatternText& t : needed_by_third(texts[k].number)) texts.push_back(t);
  }
  return implied;
}

// Classes of texts that the condition's equalities make the same terminal.
struct Classes {
  std::map<int, int> parent;
  // An unknown key becomes a class of its own. The recursion hangs the keys it passes directly
  // under the root, which keeps later lookups short.
  int find(int k) {
    if (!parent.count(k)) parent[k] = k;
    return parent[k] == k ? k : parent[k] = find(parent[k]);
  }
  // Hangs the root of a under the root of b. For two texts of one class the root just points at
  // itself again, so repeated joins do no harm.
  void join(int a, int b) { parent[find(a)] = find(b); }
};

std::vector<PatternText> texts_used(const PatternBlock& block) {
  std::vector<PatternText> used = block.members;
  used.insert(used.end(), block.removed.begin(), block.removed.end());
  used.insert(used.end(), block.items.begin(), block.items.end());
  for (const PatternNewEnd& new_end : block.new_ends) used.push_back(new_end.old_text);
  std::vector<const PatternSizeSum*> sums = {&block.width, &block.height};
  // Sums inside max2 and max5 are appended to the list while it is walked. The inner loop runs
  // over the terms of the block and not over the list, so a reallocation does not disturb it.
  for (size_t k = 0; k < sums.size(); ++k)
    for (const PatternSizeTerm& term : sums[k]->terms) {
      if (term.kind == PatternSizeTerm::kMeasure && term.of_text) used.push_back(term.text);
      for (const PatternSizeSum& arg : term.args) sums.push_back(&arg);
    }
  return used;
}

std::string atom_key(const PatternAtom& atom) {
  if (atom.kind != PatternAtom::kEqual) {
    // a and b can stand side by side because b has one digit: F01 gives "10" and F10 gives "100".
    return std::to_string(atom.kind) + atom.family + std::to_string(atom.negated) + std::to_string(atom.a) +
           std::to_string(atom.b) + "/" + std::to_string(key(atom.left));
  }
  // s = opp(t), opp(t) = s and t = opp(s) are one test.
  std::pair<int, int> one = std::minmax(key(atom.left), key(atom.right));
  // std::minmax returns references to the temporaries that key returned, so the result is copied
  // into a pair of ints at once; with auto the references would dangle.
  std::pair<int, int> two = std::minmax(key(flipped(atom.left)), key(flipped(atom.right)));
  // For TB(○)=opp(TA(◎)) the pairs are (445, 740) and, flipped, (444, 741). The smaller one gives
  // "444=741", whichever way the test was written.
  std::pair<int, int> least = std::min(one, two);
  return std::to_string(least.first) + "=" + std::to_string(least.second);
}

TEST(PatternTable, EveryBlockKeepsTheTemplatesRules) {
  const std::vector<PatternBlock>& table = pattern_table();
  // A row that does not parse empties the table, and the loop below would then pass without
  // checking anything.
  ASSERT_FALSE(table.empty());
  std::set<std::string> conditions;
  for (const PatternBlock& block : table) {
    SCOPED_TRACE("block " + std::to_string(block.number));

    // Each end of A and B and both ends of every folded item are named
    // exactly once among the new ends and the removed.
    Classes classes;
    // If two texts are the same terminal, the other ends of their items are the same too, so both
    // pairs are joined. The equalities of both alternatives go into one set of classes, since the
    // block has one list of new ends and removed texts for both.
    for (const PatternConjunction& conjunction : block.condition)
      for (const PatternAtom& atom : conjunction)
        if (atom.kind == PatternAtom::kEqual) {
          classes.join(key(atom.left), key(atom.right));
          classes.join(key(flipped(atom.left)), key(flipped(atom.right)));
        }
    // Counts by class and not by text, so the block may name a terminal through any text that its
    // condition makes equal.
    std::map<int, int> named;
    for (int side = 0; side < 2; ++side)
      for (int end = 0; end < kEndCount; ++end) named[classes.find(key(end_text(side, end)))] = 0;
    for (const PatternText& item : block.items) {
      named[classes.find(key(item))] = 0;
      named[classes.find(key(flipped(item)))] = 0;
    }
    // A and B have three ends each and a folded item has two, so a block with one item needs 8
    // entries. Fewer entries mean that two of the texts fell into one class.
    EXPECT_EQ(named.size(), 6 + 2 * block.items.size()) << "two names of one end";
    std::vector<PatternText> rewritten = block.removed;
    for (const PatternNewEnd& new_end : block.new_ends) rewritten.push_back(new_end.old_text);
    for (const PatternText& text : rewritten) {
      // find is used because operator[] would add a terminal that belongs to no folded item and
      // then count it as named once.
      auto found = named.find(classes.find(key(text)));
      if (found == named.end()) {
        ADD_FAILURE() << "rewrites a terminal of no folded item";
      } else {
        ++found->second;
      }
    }
    for (auto [end, count] : named) EXPECT_EQ(count, 1) << "an end named " << count << " times";

    // Every text the merge reads is made non-empty by every alternative.
    for (const PatternConjunction& conjunction : block.condition) {
      // Worked out for one alternative at a time: a text that only the other alternative ensures
      // could be empty when this one matches. Ends of A and B are exempt below, as they belong to
      // the pair itself.
      const std::set<int> implied = implied_not_empty(conjunction);
      for (const PatternText& text : texts_used(block))
        EXPECT_TRUE(text.kind == PatternText::kEnd || implied.count(key(base(text)))) << "text not implied";
    }

    // The first and the last member are ends of A and B, one each.
    const PatternText& first = block.members.front();
    const PatternText& last = block.members.back();
    EXPECT_EQ(first.kind, PatternText::kEnd);
    EXPECT_EQ(last.kind, PatternText::kEnd);
    EXPECT_NE(first.side, last.side);

    // The register holds the symbol with this member count; only "〓" keeps three ends.
    const TypeSymbolEntry* entry = find_type_symbol(block.type_symbol);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->members, static_cast<int>(block.members.size()));
    // Strings compare by content where the stored pointers would not, and a multiset also notices
    // a glyph that is given twice.
    std::multiset<std::string> new_glyphs;
    for (const PatternNewEnd& new_end : block.new_ends) new_glyphs.insert(new_end.end);
    const std::multiset<std::string> three_ends = {kEndMiddle, kEndLeft, kEndRight};
    const std::multiset<std::string> two_ends = {kEndUp, kEndDown};
    EXPECT_EQ(new_glyphs, entry->ends == SymbolEnds::kThree ? three_ends : two_ends);

    // F flags only in blocks 98-401, U texts only in 402-557.
    for (const PatternConjunction& conjunction : block.condition)
      for (const PatternAtom& atom : conjunction) {
        const bool far_flag = atom.kind == PatternAtom::kFlag && atom.family == 'F';
        const bool third = atom.kind != PatternAtom::kFlag && atom.left.kind == PatternText::kThird;
        EXPECT_TRUE(!far_flag || (block.number >= 98 && block.number <= 401)) << "F flag";
        EXPECT_TRUE(!third || (block.number >= 402 && block.number <= 557)) << "U text";
      }

    // No two blocks share a condition.
    std::vector<std::string> alternatives;
    // Atoms are sorted within an alternative and the alternatives among themselves, so conditions
    // that differ just in order get the same key and count as a repetition.
    for (const PatternConjunction& conjunction : block.condition) {
      std::vector<std::string> atoms;
      for (const PatternAtom& atom : conjunction) atoms.push_back(atom_key(atom));
      std::sort(atoms.begin(), atoms.end());
      std::string joined;
      for (const std::string& atom : atoms) joined += atom + ";";
      alternatives.push_back(joined);
    }
    std::sort(alternatives.begin(), alternatives.end());
    std::string condition;
    for (const std::string& alternative : alternatives) condition += alternative + "|";
    EXPECT_TRUE(conditions.insert(condition).second) << "condition of an earlier block";

    // The dump reads back as the same block.
    PatternBlock again;
    std::string error;
    ASSERT_EQ(parse_pattern_row(render_pattern_block(block, true), again, error), 1) << error;
    // The comparison includes the pointers to symbols, sides and glyphs, so it passes only if both
    // parses stored the same constants.
    EXPECT_EQ(again, block);
  }
}

TEST(PatternTable, Holds561BlocksOf140Symbols) {
  const std::vector<PatternBlock>& table = pattern_table();
  ASSERT_EQ(table.size(), 561u);
  std::map<std::string, int> blocks_of;
  for (const PatternBlock& block : table) ++blocks_of[block.type_symbol];
  EXPECT_EQ(blocks_of.size(), 140u);
  std::map<int, int> symbols_with;
  for (auto [symbol, count] : blocks_of) ++symbols_with[count];
  // The groups add up to both totals: 1 + 10 + 123 + 6 = 140 symbols, and 1 + 2 * 10 + 4 * 123 + 8
  // * 6 = 561 blocks. Adding or removing a block changes this map as well as the table's size.
  EXPECT_EQ(symbols_with, (std::map<int, int>{{1, 1}, {2, 10}, {4, 123}, {8, 6}}));
  EXPECT_EQ(blocks_of[kTypeGreekEta], 1);
}

// ---- side variants ------------------------------------------------------------

// Exchanging ○ and ● of A (swap_a) and/or of B (swap_b) in a text or a test.
int swapped_end(int end) { return end == 0 ? 0 : 3 - end; }          // ◎ ○ ● order
// ◎ keeps its place in both functions, but its index is 2 here and 0 in swapped_end, so one cannot
// stand in for the other.
int swapped_outer(int place) { return place == 2 ? 2 : 1 - place; }  // ○ ● ◎ order

// A third terminal is taken apart as in needed_by_third and put together again with k unchanged.
// With A exchanged U07 (a = 0, k = 2, b = 0) becomes U19, with B exchanged U08. Other texts change
// if their own side is exchanged, and far is kept.
PatternText swapped(PatternText t, bool swap_a, bool swap_b) {
  if (t.kind == PatternText::kThird) {
    const int n = t.number - 1;
    int a = n / 12, k = (n % 12) / 3, b = n % 3;
    if (swap_a) a = swapped_outer(a);
    if (swap_b) b = swapped_outer(b);
    t.number = 12 * a + 3 * k + b + 1;
  } else if ((t.side == 0 && swap_a) || (t.side == 1 && swap_b)) {
    t.end = swapped_end(t.end);
  }
  return t;
}

PatternAtom swapped(PatternAtom atom, bool swap_a, bool swap_b) {
  if (atom.kind != PatternAtom::kFlag) {
    atom.left = swapped(atom.left, swap_a, swap_b);
    // For an emptiness test the right side is a default A◎, which the exchange leaves as it is.
    atom.right = swapped(atom.right, swap_a, swap_b);
  } else if (atom.family != 'F') {
    if (swap_a) atom.a = swapped_end(atom.a);
    if (swap_b) atom.b = swapped_end(atom.b);
  } else {
    // The families of nine begin at 1, 10 and 19, and an exchange stays within its family: F19
    // with A exchanged has a = 1, b = 0 and becomes F22. F18, which the parser refuses, has a = b
    // = 2, the place that does not move, so no other flag can turn into it.
    const int first = atom.a <= 9 ? 1 : atom.a <= 18 ? 10 : 19;
    int a = (atom.a - first) / 3, b = (atom.a - first) % 3;
    if (swap_a) a = swapped_outer(a);
    if (swap_b) b = swapped_outer(b);
    atom.a = first + 3 * a + b;
  }
  return atom;
}

// A key that does not depend on the order of the atoms. It serves both to file the table's
// alternatives and to look up an exchanged one.
std::string conjunction_key(const PatternConjunction& conjunction) {
  std::vector<std::string> atoms;
  for (const PatternAtom& atom : conjunction) atoms.push_back(atom_key(atom));
  std::sort(atoms.begin(), atoms.end());
  std::string joined;
  for (const std::string& atom : atoms) joined += atom + ";";
  return joined;
}

// The two-terminal items of one alternative: texts that the equalities make
// ends of one item share an id.
struct ItemIds {
  Classes classes;
  // The joins are done here, before an id is handed out, because a later join could change the
  // root that serves as the id.
  explicit ItemIds(const PatternConjunction& conjunction) {
    for (const PatternAtom& atom : conjunction)
      if (atom.kind == PatternAtom::kEqual) {
        classes.join(key(atom.left), key(atom.right));
        classes.join(key(flipped(atom.left)), key(flipped(atom.right)));
      }
  }
  int terminal(const PatternText& t) { return classes.find(key(t)); }
  // Takes the smaller class id of the near and the far end, so t and opp(t) give the same id, as
  // does a text that an equality ties to either of them.
  int item(const PatternText& t) { return std::min(terminal(base(t)), terminal(flipped(base(t)))); }
};

// max2 and max5 are both the largest argument; starting from 0.0 is enough because sizes and
// margins are not negative. With widths 2.0 and 3.5, max2(W(A), W(B)) + 0.75 gives 4.25.
double evaluate(const PatternSizeSum& sum, const std::function<double(const PatternSizeTerm&)>& measure) {
  double total = 0.0;
  for (const PatternSizeTerm& term : sum.terms) {
    if (term.kind == PatternSizeTerm::kMeasure) {
      total += measure(term);
      continue;
    }
    double largest = 0.0;
    for (const PatternSizeSum& arg : term.args) largest = std::max(largest, evaluate(arg, measure));
    total += largest;
  }
  return total + sum.margin_value;
}

TEST(PatternTable, EverySideVariantIsABlockOfTheSameSymbolAndSize) {
  const std::vector<PatternBlock>& table = pattern_table();
  std::map<std::string, std::pair<int, int>> by_condition;  // block index and alternative
  // Filed by alternative and not by block, since the exchange is made on one alternative at a time
  // and may land in either alternative of another block.
  for (size_t k = 0; k < table.size(); ++k)
    for (size_t alt = 0; alt < table[k].condition.size(); ++alt)
      by_condition[conjunction_key(table[k].condition[alt])] = {static_cast<int>(k), static_cast<int>(alt)};
  std::map<std::string, int> blocks_of;
  for (const PatternBlock& block : table) ++blocks_of[block.type_symbol];
  // The fixed seed repeats the same draws from run to run. Sizes are 4 to 40 eighths, that is 0.5
  // to 5.0, and the margins are whole eighths too, so the sums are exact whatever the order of the
  // terms.
  std::mt19937 random(561);
  std::uniform_int_distribution<int> eighths(4, 40);
  for (const PatternBlock& block : table) {
    if (block.type_symbol == std::string(kTypeGreekEta)) continue;
    // A symbol of two blocks is a pattern symmetric in one item: mirroring
    // that item gives the other block (or the same), whose sides and sizes
    // follow the other item. So only the symbol is checked. The ┛ pattern is
    // the exception: it is not symmetric in A, yet has no blocks with A
    // mirrored (series items at A● to P and at A○ to Q), so such a pair stays
    // unfolded.
    const bool two_blocks = blocks_of[block.type_symbol] == 2;
    for (size_t alt = 0; alt < block.condition.size(); ++alt)
      for (int swap = 1; swap <= 3; ++swap) {
        // The lowest bit exchanges A and the next one B, so the three rounds are A alone, B alone
        // and both.
        const bool swap_a = swap & 1, swap_b = swap & 2;
        SCOPED_TRACE("block " + std::to_string(block.number) + (swap_a ? " A" : "") + (swap_b ? " B" : ""));
        PatternConjunction variant_condition;
        for (const PatternAtom& atom : block.condition[alt]) variant_condition.push_back(swapped(atom, swap_a, swap_b));
        // The search goes by the normalised key because the variant's block may list the tests in
        // another order or write an equality the other way round.
        auto found = by_condition.find(conjunction_key(variant_condition));
        if (found == by_condition.end()) {
          EXPECT_TRUE(block.type_symbol == std::string(kTypeBoxHeavyUpAndLeft) && swap_a)
              << "no block holds the variant";
          continue;
        }
        const PatternBlock& variant = table[found->second.first];
        const int variant_alt = found->second.second;
        EXPECT_EQ(std::string(variant.type_symbol), block.type_symbol);
        if (two_blocks) continue;

        // The side of each item flips when its ends are exchanged, and once
        // more when the variant names the items in the other order (the
        // record is then turned round).
        ItemIds ids(block.condition[alt]), variant_ids(variant.condition[variant_alt]);
        const bool turned_round = variant.members.front().side != block.members.front().side;
        for (int side = 0; side < 2; ++side) {
          // The two causes cancel out: with A alone exchanged and the record turned round, A keeps
          // its side and B changes it.
          const bool flips = (side == 0 ? swap_a : swap_b) != turned_round;
          // The first and the last member are ends of A and B, one each, as the rules test above
          // checks, so an item that is not first is last. The place is also its index in the side
          // pair.
          const int place = block.members.front().side == side ? 0 : 1;
          const int variant_place = variant.members.front().side == side ? 0 : 1;
          // A side is left or right, so a difference between the two blocks can only mean that the
          // item flipped.
          EXPECT_EQ(std::string(variant.sides[variant_alt][variant_place]) == block.sides[alt][place], !flips);
        }

        // The same members (in the other order when turned round), and the
        // same size for any sizes of the items.
        ASSERT_EQ(variant.members.size(), block.members.size());
        std::vector<int> members, variant_members;
        for (size_t m = 0; m < block.members.size(); ++m) {
          // The block's member is renamed by the exchange and then looked up in the variant's
          // classes. Ids are compared and not texts, because the variant may name the same item
          // through another text that its condition makes equal.
          members.push_back(variant_ids.item(swapped(block.members[m], swap_a, swap_b)));
          variant_members.push_back(variant_ids.item(variant.members[m]));
        }
        if (turned_round) std::reverse(members.begin(), members.end());
        EXPECT_EQ(variant_members, members);
        for (int trial = 0; trial < 3; ++trial) {
          std::map<int, double> widths, heights;
          // W(A), H(A), W(B) and H(B), indexed by side * 2 + height. Exchanging the ends of A or B
          // changes neither its width nor its height, so both blocks share these four values.
          const double sizes[4] = {eighths(random) / 8.0, eighths(random) / 8.0, eighths(random) / 8.0,
                                   eighths(random) / 8.0};
          auto size_of = [&](ItemIds& item_ids, const PatternSizeTerm& term, const PatternText& original) {
            if (!term.of_text) return sizes[term.side * 2 + term.height];
            std::map<int, double>& known = term.height ? heights : widths;
            // Sizes are filed under the item's id in the block's own classes. The first formula
            // that measures an item draws its size, and later uses in either formula find the same
            // one.
            auto [at, added] = known.try_emplace(ids.item(original), 0.0);
            if (added) at->second = eighths(random) / 8.0;
            return at->second;
          };
          auto original = [&](const PatternSizeTerm& term) { return size_of(ids, term, term.text); };
          auto turned = [&](const PatternSizeTerm& term) {
            // Exchanging twice restores a text, so this turns the variant's name back into the
            // block's: with A exchanged, U19 becomes U07. Without it the two formulas would draw
            // separate sizes for one item.
            return size_of(variant_ids, term, swapped(term.text, swap_a, swap_b));
          };
          EXPECT_DOUBLE_EQ(evaluate(variant.width, turned), evaluate(block.width, original));
          EXPECT_DOUBLE_EQ(evaluate(variant.height, turned), evaluate(block.height, original));
        }
      }
  }
}

}  // namespace
