// The pair rule's pattern blocks, held as one text table in trial order (one
// block a line) and parsed once into the structures below.
#pragma once
#include <array>
#include <string>
#include <vector>

// A text that a block reads: an end of the pair, a lone neighbour (TA, TB), a
// third terminal (U01..U36), or the far end (opp) of one of the last two.
struct PatternText {
  enum Kind { kEnd, kLone, kThird };
  Kind kind = kEnd;
  int side = 0;      // kEnd, kLone: 0 A (item_i), 1 B (item_j)
  int end = 0;       // kEnd, kLone: 0 ◎, 1 ○, 2 ●
  int number = 0;    // kThird: 1..36
  bool far = false;  // opp(...)
  bool operator==(const PatternText&) const = default;
};

// One test of a condition: a flag C(a,b), X(a,b) or Fnn, negated by ¬; a text
// that is not empty; two texts that are equal.
struct PatternAtom {
  enum Kind { kFlag, kNotEmpty, kEqual };
  Kind kind = kFlag;
  char family = 'C';     // kFlag: 'C', 'X' or 'F'
  bool negated = false;  // kFlag
  int a = 0;             // C, X: the end of A; F: the flag's number
  int b = 0;             // C, X: the end of B
  PatternText left;      // kNotEmpty, kEqual
  PatternText right;     // kEqual
  bool operator==(const PatternAtom&) const = default;
};
using PatternConjunction = std::vector<PatternAtom>;

// A size formula: terms added from left to right, then the margin.
struct PatternSizeSum;
struct PatternSizeTerm {
  enum Kind { kMeasure, kMax2, kMax5 };
  Kind kind = kMeasure;
  bool height = false;   // kMeasure: H, else W
  bool of_text = false;  // kMeasure: of the item of text, else of A or B
  int side = 0;          // kMeasure of A (0) or B (1)
  PatternText text;
  std::vector<PatternSizeSum> args;  // kMax2: two, kMax5: three to five
  bool operator==(const PatternSizeTerm&) const;
};
struct PatternSizeSum {
  std::vector<PatternSizeTerm> terms;
  std::string margin;  // as written ("0.125" … "1.0"), empty for none
  double margin_value = 0.0;
  bool operator==(const PatternSizeSum&) const = default;
};

struct PatternNewEnd {
  PatternText old_text;
  const char* end = nullptr;  // ∧ ∨, or ◎ ○ ● for a three-terminal result
  bool operator==(const PatternNewEnd&) const = default;
};

struct PatternBlock {
  int number = 0;
  const char* type_symbol = nullptr;              // the register's constant
  std::vector<PatternConjunction> condition;      // one conjunction, or two alternatives
  std::vector<PatternText> members;               // two to seven
  std::vector<std::array<const char*, 2>> sides;  // one pair per alternative: first and last member
  PatternSizeSum width;
  PatternSizeSum height;
  std::vector<PatternNewEnd> new_ends;
  std::vector<PatternText> removed;
  std::vector<PatternText> items;  // Y1, Y2, …: the two-terminal items folded in
  bool operator==(const PatternBlock&) const = default;
};

// The table source: UTF-8, one block a line.
extern const char8_t kPatternRows[];

// Parses one line (UTF-8) of the table: false with a message when it does not
// follow the notation.
bool parse_pattern_row(const std::string& row, PatternBlock& block, std::string& error);

// Parses every non-blank line; the blocks must be numbered 1, 2, … in order.
// false with a message naming the line that failed.
bool parse_pattern_table(const std::string& text, std::vector<PatternBlock>& blocks, std::string& error);

// The rule's table, parsed on first use; empty when a row does not parse
// (no row is ever skipped), and then pattern_table_problem() says why.
const std::vector<PatternBlock>& pattern_table();
// The parser's message for the table; empty when it parsed.
const std::string& pattern_table_problem();

// One block in the table's notation (UTF-8): block | type | condition |
// members | sides | width | height | new ends | removed, and "| items" when
// with_items is set.
std::string render_pattern_block(const PatternBlock& block, bool with_items);
