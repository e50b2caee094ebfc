/*
 * Turns the pattern table's text into PatternBlock structures and back. A line is converted to
 * GBK, split at its bars and given cell by cell to small recursive parsers that work on a cursor.
 * A parser that fails leaves its message in the cursor and returns 0; the row parser puts the
 * block and column in front of it, the table parser the line number. The built-in rows take the
 * same path once, on the first access, and the result is kept from then on. The rendering
 * functions mirror the grammar, so what they write can be parsed again.
 */
#include "diagram/pattern_rule/pattern_table.h"

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/notation_cursor.h"
#include "diagram/core/notation_expression.h"
#include "diagram/core/type_symbols.h"
#include "diagram/pattern_rule/pair_signature.h"

// Spelled out: clang 14 crashes when it defaults this comparison, as the
// term and the sum hold vectors of each other.
bool PatternSizeTerm::operator==(const PatternSizeTerm& other) const {
  // Comparing args descends through the sums back into this operator and ends at terms without
  // args. Fields that a kind does not use take part too, so they must keep their defaults, which
  // the parsers ensure by filling fresh terms.
  return kind == other.kind && height == other.height && of_text == other.of_text && side == other.side &&
         text == other.text && args == other.args;
}

namespace {

// The negation sign of the notation has no GBK code: UTF-8 in the table and
// in the dump, "!" inside the parser.
const char* const kNegationUtf8 = "\xC2\xAC";
const char* const kNotEmptyTest = "≠\"\"";
const char* const kConjunction = "∧";
const char* const kDisjunction = "∨";
const char* const kBecomes = "→";
// The maker that the symbol register must give for a type symbol; parse_pattern_row refuses a
// symbol of another maker.
const char* const kPairRule = "reduce_three_terminal_pair";

// A margin is looked up by its spelling and not by its value, so "0.50" is unknown although "0.5"
// is listed. The values are multiples of an eighth and therefore exact as doubles.
struct Margin {
  const char* text;
  double value;
};
const Margin kMargins[] = {{"0.125", 0.125}, {"0.25", 0.25}, {"0.375", 0.375},
                           {"0.5", 0.5},     {"0.75", 0.75}, {"1.0", 1.0}};

// The cells of a row are read with the notation cursor every table shares.
using Cursor = NotationCursor;

// The reference itself counts through the glyphs: on success it holds the index of the glyph read,
// on failure kEndCount, which is no valid end.
int parse_end(Cursor& c, int& end) {
  for (end = 0; end < kEndCount; ++end)
    if (c.accept(three_terminal_end_glyph(end))) return 1;
  return c.fail("end glyph expected");
}

int parse_two_digits(Cursor& c, int& number) { return c.digits(2, number) || c.fail("two digits expected"); }

// opp recurses for its inner text and then sets far, so "opp(TB(○))" becomes the lone text of side
// 1 and end 1 with far set. The test after the recursion refuses a nested opp and an end of A or
// B.
int parse_text(Cursor& c, PatternText& text) {
  text = PatternText();
  if (c.accept("opp(")) {
    if (!parse_text(c, text)) return 0;
    if (text.far || text.kind == PatternText::kEnd) return c.fail("opp of an end or of a far end");
    text.far = true;
    return c.expect(")");
  }
  if (c.accept("TA(") || c.accept("TB(")) {
    text.kind = PatternText::kLone;
    // Both tokens end in the bracket, so with the position right behind the token the letter
    // stands two bytes back.
    text.side = c.text()[c.pos() - 2] == 'B' ? 1 : 0;
    return parse_end(c, text.end) && c.expect(")");
  }
  if (c.accept("U")) {
    text.kind = PatternText::kThird;
    if (!parse_two_digits(c, text.number)) return 0;
    return text.number >= 1 && text.number <= 36 ? 1 : c.fail("U01 to U36 expected");
  }
  if (c.accept("A") || c.accept("B")) {
    text.kind = PatternText::kEnd;
    text.side = c.text()[c.pos() - 1] == 'B' ? 1 : 0;
    return parse_end(c, text.end);
  }
  return c.fail("text expected");
}

int parse_atom(Cursor& c, PatternAtom& atom) {
  atom = PatternAtom();
  // The sign is read before the kind of test is known. Once the flags are ruled out below, a
  // negation already read makes the atom fail, because equalities and emptiness tests have no
  // negated form.
  atom.negated = c.accept("!");
  const bool shared = c.accept("C(");
  if (shared || c.accept("X(")) {
    atom.family = shared ? 'C' : 'X';
    return parse_end(c, atom.a) && c.expect(",") && parse_end(c, atom.b) && c.expect(")");
  }
  if (c.accept("F")) {
    atom.family = 'F';
    if (!parse_two_digits(c, atom.a)) return 0;
    return atom.a >= 1 && atom.a <= 27 && atom.a != 18 ? 1 : c.fail("F01 to F17 or F19 to F27 expected");
  }
  if (atom.negated) return c.fail("a flag expected after the negation");
  if (!parse_text(c, atom.left)) return 0;
  if (atom.left.kind == PatternText::kEnd) return c.fail("a condition tests signature texts only");
  if (c.accept(kNotEmptyTest)) {
    if (atom.left.far) return c.fail("a far end is never empty");
    atom.kind = PatternAtom::kNotEmpty;
    return 1;
  }
  atom.kind = PatternAtom::kEqual;
  if (!c.expect("=") || !parse_text(c, atom.right)) return 0;
  return atom.right.kind == PatternText::kEnd ? c.fail("a condition tests signature texts only") : 1;
}

int parse_conjunction(Cursor& c, PatternConjunction& conjunction) {
  do {
    PatternAtom atom;
    if (!parse_atom(c, atom)) return 0;
    conjunction.push_back(atom);
  } while (c.accept(kConjunction));
  return 1;
}

// The first character decides the form: without a bracket the cell is a single conjunction, with
// one every alternative needs its own brackets. An unbracketed "F01 ∨ F02" therefore stops at the
// ∨ and fails as unexpected text. The limit of two alternatives is kept by parse_pattern_row.
int parse_condition(Cursor& c, std::vector<PatternConjunction>& condition) {
  if (!c.peek("(")) {
    condition.emplace_back();
    return parse_conjunction(c, condition.back());
  }
  do {
    condition.emplace_back();
    if (!c.expect("(") || !parse_conjunction(c, condition.back()) || !c.expect(")")) return 0;
  } while (c.accept(kDisjunction));
  return 1;
}

// W(x) or H(x): the width or height of A, of B or of a signature text's item.
bool parse_measure(Cursor& c, PatternSizeTerm& term) {
  term = PatternSizeTerm();
  if (!c.accept("W(") && !c.accept("H(")) return c.fail("size term expected");
  term.height = c.text()[c.pos() - 2] == 'H';
  // These are peeks because parse_text has to read the token itself. "opp(" is not among them, so
  // a measure names an item by its near end.
  if (c.peek("TA(") || c.peek("TB(") || c.peek("U")) {
    term.of_text = true;
    if (!parse_text(c, term.text)) return false;
  } else if (c.accept("A") || c.accept("B")) {
    term.side = c.text()[c.pos() - 1] == 'B' ? 1 : 0;
  } else {
    return c.fail("A, B or a signature text expected");
  }
  return c.expect(")");
}

// The sum as the arithmetic reader read it: its measures and calls in order,
// then at most one margin, which closes it.
int sum_of(Cursor& c, const NotationExpr& read, const std::vector<PatternSizeTerm>& measures, PatternSizeSum& sum) {
  // For "W(A) + max2(H(A), H(B)) + 0.25" the terms are an operand, a call and a number: the first
  // two become sum.terms, the last one the margin.
  const std::vector<const NotationExpr*> terms = notation_sum_terms(read);
  for (size_t k = 0; k < terms.size(); ++k) {
    const NotationExpr& e = *terms[k];
    if (e.kind == NotationExpr::kNumber) {
      // A number needs a term before it and nothing behind it, so "0.5 + W(A)" fails, and so does
      // "0.5" alone.
      if (k == 0 || k + 1 != terms.size()) return c.fail("the margin must close the sum");
      for (const Margin& margin : kMargins)
        if (e.written == margin.text) {
          sum.margin = margin.text;
          sum.margin_value = margin.value;
        }
      if (sum.margin.empty()) return c.fail("unknown margin");
      continue;
    }
    // The reference stays valid through the recursion below, which appends to term.args and not to
    // sum.terms.
    PatternSizeTerm& term = sum.terms.emplace_back();
    if (e.kind == NotationExpr::kOperand) {
      // The operand id is the index that the callback in parse_sum gave to this measure.
      term = measures[static_cast<size_t>(e.operand)];
      continue;
    }
    term.kind = e.written == "max2" ? PatternSizeTerm::kMax2 : PatternSizeTerm::kMax5;
    // An argument is a full sum, so it may hold further calls and close with a margin of its own.
    for (const NotationExpr& arg : e.args)
      if (!sum_of(c, arg, measures, term.args.emplace_back())) return 0;
  }
  return 1;
}

// A size formula, read by the arithmetic reader every notation shares: sums
// of measures, max2 and max5 of sums, and a margin.
int parse_sum(Cursor& c, PatternSizeSum& sum) {
  NotationArithmetic arithmetic;
  // The two numbers bound the count of arguments: max2 takes two sums, max5 three to five.
  arithmetic.functions = {{"max2", 2, 2}, {"max5", 3, 5}};
  std::vector<PatternSizeTerm> measures;
  // The expression tree carries an index, while the measure itself is kept in this vector. The
  // vector must therefore live until sum_of has copied the measures into the terms.
  arithmetic.operand = [&measures](NotationCursor& cursor, int& id) {
    if (!parse_measure(cursor, measures.emplace_back())) return false;
    id = static_cast<int>(measures.size()) - 1;
    return true;
  };
  NotationExpr read;
  return read_notation_expression(c, arithmetic, read) && sum_of(c, read, measures, sum);
}

int parse_text_list(Cursor& c, std::vector<PatternText>& texts) {
  do {
    texts.emplace_back();
    if (!parse_text(c, texts.back())) return 0;
  } while (c.accept(","));
  return 1;
}

// The pairs hold the pointers kLeft and kRight, not copies of the text. The defaulted comparison
// of blocks compares these pointers, so the shared constants must be stored for equal rows to
// compare equal.
int parse_sides(Cursor& c, std::vector<std::array<const char*, 2>>& sides) {
  do {
    std::array<const char*, 2> pair{};
    for (const char*& side : pair) {
      if (c.accept(kLeft)) side = kLeft;
      else if (c.accept(kRight)) side = kRight;
      else return c.fail("左 or 右 expected");
    }
    sides.push_back(pair);
  } while (c.accept(";"));
  return 1;
}

int parse_new_ends(Cursor& c, std::vector<PatternNewEnd>& new_ends) {
  static const char* const kNewEndGlyphs[] = {kEndUp, kEndDown, kEndMiddle, kEndLeft, kEndRight};
  do {
    PatternNewEnd new_end;
    if (!parse_text(c, new_end.old_text) || !c.expect(kBecomes)) return 0;
    // Once a glyph has matched, the test of new_end.end keeps the later ones from being read. As
    // with the sides, the pointer of the shared constant is stored.
    for (const char* glyph : kNewEndGlyphs)
      if (!new_end.end && c.accept(glyph)) new_end.end = glyph;
    if (!new_end.end) return c.fail("end of the new item expected");
    new_ends.push_back(new_end);
  } while (c.accept(","));
  return 1;
}

// An empty cell means no folded items. The label is built from the count so far, so the items must
// run Y1, Y2 and on without a gap; a cell that begins with "Y2 = TA(○)" fails.
int parse_items(Cursor& c, std::vector<PatternText>& items) {
  if (c.at_end()) return 1;
  do {
    std::string label = "Y";
    label += std::to_string(items.size() + 1);
    if (!c.expect(label) || !c.expect("=")) return 0;
    items.emplace_back();
    if (!parse_text(c, items.back())) return 0;
    if (items.back().kind == PatternText::kEnd || items.back().far)
      return c.fail("an item is named by a signature text");
  } while (c.accept(";"));
  return 1;
}

// The second search needs no check of its own, since a character to keep has been found by then.
// The carriage return is stripped as well, so lines that end in CR LF read the same.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The inverse of parse_text. The number of a third terminal is padded to two digits because the
// parser demands two: 7 is written as U07.
std::string text_gbk(const PatternText& text) {
  std::string body;
  if (text.kind == PatternText::kEnd) {
    body = std::string(text.side ? "B" : "A") + three_terminal_end_glyph(text.end);
  } else if (text.kind == PatternText::kLone) {
    body = std::string(text.side ? "TB(" : "TA(") + three_terminal_end_glyph(text.end) + ")";
  } else {
    char number[8];
    std::snprintf(number, sizeof number, "U%02d", text.number);
    body = number;
  }
  return text.far ? "opp(" + body + ")" : body;
}

// Returns UTF-8, unlike the GBK writers around it: the negation sign cannot pass through GBK, so
// it is put in front of the body after the conversion.
std::string atom_utf8(const PatternAtom& atom) {
  if (atom.kind == PatternAtom::kNotEmpty) return to_utf8(text_gbk(atom.left) + kNotEmptyTest);
  if (atom.kind == PatternAtom::kEqual) return to_utf8(text_gbk(atom.left) + "=" + text_gbk(atom.right));
  std::string body;
  if (atom.family == 'F') {
    char number[8];
    std::snprintf(number, sizeof number, "F%02d", atom.a);
    body = number;
  } else {
    body = std::string(1, atom.family) + "(" + three_terminal_end_glyph(atom.a) + "," +
           three_terminal_end_glyph(atom.b) + ")";
  }
  return (atom.negated ? kNegationUtf8 : "") + to_utf8(body);
}

// Declared ahead because term_gbk and sum_gbk call each other.
std::string sum_gbk(const PatternSizeSum& sum);

std::string term_gbk(const PatternSizeTerm& term) {
  if (term.kind == PatternSizeTerm::kMeasure)
    return std::string(term.height ? "H(" : "W(") + (term.of_text ? text_gbk(term.text) : term.side ? "B" : "A") + ")";
  std::string text = term.kind == PatternSizeTerm::kMax2 ? "max2(" : "max5(";
  for (size_t k = 0; k < term.args.size(); ++k) text += (k ? ", " : "") + sum_gbk(term.args[k]);
  return text + ")";
}

std::string sum_gbk(const PatternSizeSum& sum) {
  std::string text;
  for (size_t k = 0; k < sum.terms.size(); ++k) text += (k ? " + " : "") + term_gbk(sum.terms[k]);
  return sum.margin.empty() ? text : text + " + " + sum.margin;
}

std::string text_list_gbk(const std::vector<PatternText>& texts) {
  std::string text;
  for (size_t k = 0; k < texts.size(); ++k) text += (k ? ", " : "") + text_gbk(texts[k]);
  return text;
}

}  // namespace

// The block is reset and then filled column by column, so after a failure it holds just the
// columns read so far and must not be used.
bool parse_pattern_row(const std::string& row, PatternBlock& block, std::string& error) {
  block = PatternBlock();
  std::string gbk_row = row;
  // This has to come before from_utf8, as GBK has no code for the sign. The search can go on from
  // the same position because the "!" put there does not match again.
  for (size_t at = gbk_row.find(kNegationUtf8); at != std::string::npos; at = gbk_row.find(kNegationUtf8, at))
    gbk_row.replace(at, 2, "!");
  TextArray cells = gbk_split(from_utf8(gbk_row), "|");
  if (cells.size() != 9 && cells.size() != 10) {
    error = "a row has nine or ten cells: " + row;
    return 0;
  }
  for (std::string& cell : cells) cell = trimmed(cell);
  // A row of nine cells gets an empty items cell, which parse_items reads as no items.
  if (cells.size() == 9) cells.emplace_back();
  static const char* const kColumns[] = {"block", "type",   "condition", "members", "sides",
                                         "width", "height", "new ends",  "removed", "items"};
  std::string number = cells[0];
  // Three digits at most keep std::stoi within its range, and an empty cell, a sign or a letter is
  // refused before it could throw.
  if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) {
    error = "block number expected: " + row;
    return 0;
  }
  block.number = std::stoi(number);
  const TypeSymbolEntry* entry = find_type_symbol(cells[1]);
  if (!entry || std::string(entry->maker) != kPairRule) {
    error = "block " + number + ": \"" + cells[1] + "\" is no type symbol of the pair rule";
    return 0;
  }
  // The register's pointer is kept, not the text of the cell, which is gone when this function
  // returns.
  block.type_symbol = entry->symbol;
  for (int column = 2; column < 10; ++column) {
    Cursor c(cells[column]);
    int ok = 0;
    switch (column) {
      case 2: ok = parse_condition(c, block.condition); break;
      case 3: ok = parse_text_list(c, block.members); break;
      case 4: ok = parse_sides(c, block.sides); break;
      case 5: ok = parse_sum(c, block.width); break;
      case 6: ok = parse_sum(c, block.height); break;
      case 7: ok = parse_new_ends(c, block.new_ends); break;
      case 8: ok = parse_text_list(c, block.removed); break;
      case 9: ok = parse_items(c, block.items); break;
    }
    // A parser stops where its grammar ends, so leftover text has to be refused here: "A○ B○"
    // without the comma reads A○ and leaves B○ behind.
    if (ok && !c.at_end()) ok = c.fail("unexpected text");
    if (!ok) {
      error = "block " + number + ", " + kColumns[column] + ": " + c.error();
      return 0;
    }
  }
  if (block.condition.size() > 2 || block.sides.size() != block.condition.size()) {
    error = "block " + number + ": one side pair for each alternative of the condition, at most two";
    return 0;
  }
  if (block.members.size() < 2 || block.members.size() > 7) {
    error = "block " + number + ": two to seven members";
    return 0;
  }
  return 1;
}

bool parse_pattern_table(const std::string& text, std::vector<PatternBlock>& blocks, std::string& error) {
  blocks.clear();
  int line_number = 0;
  // After a last line without a newline, start is one past the size and ends the loop. A final
  // newline gives one more empty line, which is skipped.
  for (size_t start = 0; start <= text.size();) {
    size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string line = text.substr(start, stop - start);
    start = stop + 1;
    // Counted before the blank test, so blank lines have numbers too and a message points at the
    // real line of the text.
    ++line_number;
    if (trimmed(line).empty()) continue;
    PatternBlock block;
    if (!parse_pattern_row(line, block, error)) {
      error = "line " + std::to_string(line_number) + ": " + error;
      return 0;
    }
    // The expected number follows from the blocks kept so far: after two blocks it is 3. This
    // catches a missing, repeated or misplaced row.
    if (block.number != static_cast<int>(blocks.size()) + 1) {
      error = "line " + std::to_string(line_number) + ": block " + std::to_string(blocks.size() + 1) +
              " expected, found " + std::to_string(block.number);
      return 0;
    }
    blocks.push_back(block);
  }
  return 1;
}

namespace {

struct ReadPatternTable {
  std::vector<PatternBlock> blocks;
  std::string problem;
};

// The local static is initialised once, even if several threads arrive together. Both accessors go
// through it, so either may be called first.
const ReadPatternTable& read_pattern_table() {
  static const ReadPatternTable kTable = [] {
    ReadPatternTable t;
    if (!parse_pattern_table(reinterpret_cast<const char*>(kPatternRows), t.blocks, t.problem)) {
      // The parser leaves the blocks before the failing line in place; clearing them keeps a
      // partial table from being used.
      t.blocks.clear();
      t.problem = "pattern table: " + to_utf8(t.problem);
    }
    return t;
  }();
  return kTable;
}

}  // namespace

const std::vector<PatternBlock>& pattern_table() { return read_pattern_table().blocks; }

const std::string& pattern_table_problem() { return read_pattern_table().problem; }

// Writes the columns in the order the parser reads them. Without the items the row has nine cells,
// which parse as a block that folds nothing, so a block with items reads back equal only when
// with_items is set.
std::string render_pattern_block(const PatternBlock& block, bool with_items) {
  const std::string and_sign = " " + to_utf8(kConjunction) + " ";
  const std::string or_sign = " " + to_utf8(kDisjunction) + " ";
  std::string condition;
  for (size_t k = 0; k < block.condition.size(); ++k) {
    std::string conjunction;
    for (size_t m = 0; m < block.condition[k].size(); ++m) {
      if (m) conjunction += and_sign;
      conjunction += atom_utf8(block.condition[k][m]);
    }
    if (k) condition += or_sign;
    // Brackets are written for two alternatives, the form that parse_condition needs to see a
    // disjunction.
    condition += block.condition.size() > 1 ? "(" + conjunction + ")" : conjunction;
  }
  std::string sides, new_ends, items;
  for (size_t k = 0; k < block.sides.size(); ++k)
    sides += (k ? "; " : "") + std::string(block.sides[k][0]) + " " + block.sides[k][1];
  for (size_t k = 0; k < block.new_ends.size(); ++k)
    new_ends += (k ? ", " : "") + text_gbk(block.new_ends[k].old_text) + kBecomes + block.new_ends[k].end;
  for (size_t k = 0; k < block.items.size(); ++k)
    items += (k ? "; Y" : "Y") + std::to_string(k + 1) + " = " + text_gbk(block.items[k]);
  // The condition is UTF-8 already, while the other text columns are still GBK. They are converted
  // one by one, because converting the finished row would run the condition through the conversion
  // twice.
  std::string row = std::to_string(block.number) + " | " + to_utf8(block.type_symbol) + " | " + condition + " | " +
                    to_utf8(text_list_gbk(block.members)) + " | " + to_utf8(sides) + " | " +
                    to_utf8(sum_gbk(block.width)) + " | " + to_utf8(sum_gbk(block.height)) + " | " + to_utf8(new_ends) +
                    " | " + to_utf8(text_list_gbk(block.removed));
  return with_items ? row + " | " + to_utf8(items) : row;
}
