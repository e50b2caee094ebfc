// Reads the notation of the block tables into the compiled form and writes
// the compiled form back. The texts are read with the notation cursor every
// table shares, in whole tokens from a fixed list (so a GBK trail byte is
// never read as an ASCII character), and the sizes with the arithmetic
// reader every notation shares.
#include <cstdio>

#include "base/symbols.h"
#include "diagram/core/notation_cursor.h"
#include "diagram/core/notation_expression.h"
#include "diagram/builder/single_item_rule/single_item_table.h"

namespace {

using Base = SingleItemBase;

// Reader::take compares against the longest entry that matches, so a word missing from this list
// cannot be taken. The short flags stand here beside the bare letters for the same reason: at "P○"
// the longest entry is "P○", and take("P") fails there instead of leaving a stray ○.
const char* const kTokens[] = {"not empty", "holds",    "and",      "meets", "far", "max", "deleted", "J",  "W",
                               "H",         "拟组件N∧", "拟组件N∨", "A◎",    "A○",  "A●",  "A",       "N◎", "N○",
                               "N●",        "PN○",      "PN●",      "QN○",   "QN●", "P○",  "P●",      "Q○", "Q●",
                               "P",         "Q",        "(",        ")",     ",",   "+",   "→",       ";"};

// The texts of the bases, in the order of SingleItemBase.
const char* const kBaseTexts[] = {"A◎", "A○", "A●", "N◎", "N○", "N●", "P", "Q", "拟组件N∧", "拟组件N∨"};

// A term read off the cursor: a base, or far(base).
bool read_term(NotationCursor& c, SingleItemTerm& out) {
  if (c.accept("far")) {
    // The inner term is read into out first, so out.far tells whether it was itself a far(...).
    // That refuses far(far(P)): a term holds one far flag and no depth.
    if (!c.expect("(") || !read_term(c, out) || out.far || !c.expect(")")) return c.fail("a term expected");
    out.far = true;
    return true;
  }
  const std::string base = c.accept_longest(kBaseTexts);
  // The place of a text in kBaseTexts is cast straight to the enumerator, so the array and
  // SingleItemBase must change together. term_text relies on the same match in the other
  // direction.
  for (int b = 0; b < static_cast<int>(Base::kCount); ++b)
    if (base == kBaseTexts[b]) {
      out = {static_cast<Base>(b), false};
      return true;
    }
  return c.fail("a term expected");
}

// A cell read token by token: a token is taken only when it is the longest
// of the list that stands here.
class Reader {
 public:
  // Callers ask ok() right after construction, so a text the cursor refuses at once fails before a
  // token is read.
  explicit Reader(const std::string& text) : c_(text) {}
  bool ok() const { return c_.error().empty(); }
  bool done() { return c_.at_end(); }
  bool peek(const char* text) { return token_here() == text; }
  bool take(const char* text) { return peek(text) && c_.accept(text); }
  bool expect(const char* text) { return take(text) || fail(); }
  bool fail() { return c_.fail("unexpected text"); }
  bool term(SingleItemTerm& out) { return read_term(c_, out); }

 private:
  std::string token_here() const {
    // The look ahead runs on a copy, so a peek or a failed take leaves c_ where it was and the
    // caller can try another token.
    NotationCursor probe = c_;
    return probe.accept_longest(kTokens);
  }

  NotationCursor c_;
};

bool same_term(const SingleItemTerm& a, const SingleItemTerm& b) { return a.base == b.base && a.far == b.far; }

std::string term_text(const SingleItemTerm& t) {
  const std::string base = kBaseTexts[static_cast<int>(t.base)];
  return t.far ? "far(" + base + ")" : base;
}

// Short flag forms: P○ is meets(far(P), A○), PN○ is meets(far(P), far(N○)).
struct ShortFlag {
  const char* text;
  Base branch;
  // Compared whole with the stage's targets, far flag included: P○ aims at A○ itself, PN○ at the
  // far end of N○.
  SingleItemTerm target;
};
const ShortFlag kShortFlags[] = {
    {"P○", Base::kP, {Base::kALeft, false}}, {"P●", Base::kP, {Base::kARight, false}},
    {"PN○", Base::kP, {Base::kNLeft, true}}, {"PN●", Base::kP, {Base::kNRight, true}},
    {"Q○", Base::kQ, {Base::kALeft, false}}, {"Q●", Base::kQ, {Base::kARight, false}},
    {"QN○", Base::kQ, {Base::kNLeft, true}}, {"QN●", Base::kQ, {Base::kNRight, true}},
};

// Numbers a flag 0 to 3 for P and 4 to 7 for Q, by the place of the target in the stage. With the
// target at place 2, P gives 2 and Q gives 6. The rule's fork test fills its flags by the same
// numbering, and test_text undoes it. A target the stage does not list gives -1, which makes the
// condition unreadable.
int flag_of(const CompiledSingleItemStage& stage, Base branch, const SingleItemTerm& target) {
  if (!stage.has_reference) return -1;  // the first stage has no fork and no flags
  for (int k = 0; k < 4; ++k)
    if (same_term(stage.targets[k], target)) return (branch == Base::kQ ? 4 : 0) + k;
  return -1;
}

// Reads one or more tests joined by "and"; an empty cell fails, since the first pass already needs
// a test. Flags are resolved against the given stage, so its targets must have been read before.
// On failure out may keep the tests read so far.
bool read_condition(const std::string& text, const CompiledSingleItemStage& stage, std::vector<SingleItemTest>& out) {
  Reader r(text);
  if (!r.ok()) return false;
  do {
    SingleItemTest test;
    bool matched = false;
    for (const ShortFlag& f : kShortFlags)
      if (r.take(f.text)) {
        test.kind = SingleItemTest::kFlag;
        // Remembered so that test_text can write the flag back in the spelling it was read in.
        test.short_form = true;
        test.flag = flag_of(stage, f.branch, f.target);
        if (test.flag < 0) return false;
        matched = true;
        break;
      }
    if (!matched && r.take("meets")) {
      SingleItemTerm branch, target;
      if (!r.expect("(") || !r.term(branch) || !r.expect(",") || !r.term(target) || !r.expect(")")) return false;
      // A flag number records just P or Q, with the far end implied, so meets(P, ...) without far,
      // or a branch on another base, has no number and is refused.
      if (!branch.far || (branch.base != Base::kP && branch.base != Base::kQ)) return false;
      test.kind = SingleItemTest::kFlag;
      test.flag = flag_of(stage, branch.base, target);
      if (test.flag < 0) return false;
    } else if (!matched && r.take("J")) {
      test.kind = SingleItemTest::kJHolds;
      if (!r.expect("holds") || !r.term(test.term)) return false;
    } else if (!matched) {
      // What starts with neither a flag nor J must be a term followed by "not empty".
      test.kind = SingleItemTest::kNotEmpty;
      if (!r.term(test.term) || !r.expect("not empty")) return false;
    }
    out.push_back(test);
  } while (r.take("and"));
  // Text left over after the last test fails the cell, so a missing "and" is not passed over.
  return r.ok() && r.done();
}

// The order read is kept, because merge fills the record's members by place.
bool read_members(const std::string& text, std::vector<SingleItemTerm>& out) {
  Reader r(text);
  if (!r.ok()) return false;
  do {
    SingleItemTerm t;
    if (!r.term(t)) return false;
    out.push_back(t);
  } while (r.take(","));
  return r.done();
}

// W(x) or H(x): of the pivot (A) or of a term's item.
bool read_measure(NotationCursor& c, SingleItemSize::Node& node) {
  if (c.accept("W")) node.kind = SingleItemSize::kWidth;
  else if (c.accept("H")) node.kind = SingleItemSize::kHeight;
  else return c.fail("W or H expected");
  if (!c.expect("(")) return false;
  // "A" alone is the pivot; A◎, A○ and A● are its ends.
  const bool pivot = c.peek("A") && !c.peek("A◎") && !c.peek("A○") && !c.peek("A●");
  // The pivot is no SingleItemBase, so it gets a mark of its own and node.term stays unused. W(A)
  // sets pivot, while W(A○) goes through read_term and measures the item that end belongs to.
  if (pivot) node.pivot = c.accept("A");
  else if (!read_term(c, node.term)) return false;
  return c.expect(")");
}

// Turns the parsed expression into size nodes, one for each term of the sum. An operand carries
// the index of its measure, so measures must be complete by now. The reference node stays valid
// through the recursion, which appends to the node's own sums and not to out.
bool sum_of(const NotationExpr& read, const std::vector<SingleItemSize::Node>& measures,
            std::vector<SingleItemSize::Node>& out) {
  for (const NotationExpr* e : notation_sum_terms(read)) {
    SingleItemSize::Node& node = out.emplace_back();
    if (e->kind == NotationExpr::kOperand) {
      node = measures[static_cast<size_t>(e->operand)];
    } else if (e->kind == NotationExpr::kNumber) {
      node.kind = SingleItemSize::kNumber;
      node.number = e->number;
    } else {
      // The one function read_size registers is max with exactly two arguments, so args[0] and
      // args[1] are there.
      node.kind = SingleItemSize::kMax;
      sum_of(e->args[0], measures, node.sum_a);
      sum_of(e->args[1], measures, node.sum_b);
    }
  }
  return true;
}

// A width or height, read by the arithmetic reader every notation shares:
// sums of numbers, measures and max of two sums.
bool read_size(const std::string& text, SingleItemSize& out) {
  NotationCursor c(text);
  NotationArithmetic arithmetic;
  arithmetic.functions = {{"max", 2, 2}};
  std::vector<SingleItemSize::Node> measures;
  // Each measure is stored in reading order and its index handed back as the operand's id. In
  // "max(W(A), W(N◎)) + 0.5", W(A) gets 0 and W(N◎) gets 1; sum_of then yields a max node holding
  // both, followed by the number 0.5.
  arithmetic.operand = [&measures](NotationCursor& cursor, int& id) {
    if (!read_measure(cursor, measures.emplace_back())) return false;
    id = static_cast<int>(measures.size()) - 1;
    return true;
  };
  NotationExpr read;
  return read_notation_expression(c, arithmetic, read) && c.at_end() && sum_of(read, measures, out.sum);
}

// Splits the cell at ";" into clauses of two forms. "A◎ → 拟组件N∧; A○, N○ deleted" gives one clause
// that replaces A◎ and one with two olds and no replacement.
bool read_rewrite(const std::string& text, std::vector<SingleItemClause>& out) {
  Reader r(text);
  if (!r.ok()) return false;
  do {
    SingleItemClause clause;
    SingleItemTerm first;
    if (!r.term(first)) return false;
    clause.olds.push_back(first);
    if (r.take("→")) {
      clause.replaced = true;
      if (!r.term(clause.replacement)) return false;
    } else {
      // A list of olds is open to deletions alone: after "→" the clause is closed, so a replaced
      // clause has exactly one old, which describe_single_item_block counts on.
      while (r.take(",")) {
        SingleItemTerm t;
        if (!r.term(t)) return false;
        clause.olds.push_back(t);
      }
      if (!r.expect("deleted")) return false;
    }
    out.push_back(std::move(clause));
  } while (r.take(";"));
  return r.done();
}

std::string number_text(double v) {
  char buffer[32];
  // %g keeps six significant digits and drops trailing zeros, so 0.50 is written as 0.5 and a
  // longer number is rounded in the text.
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

std::string sum_text(const std::vector<SingleItemSize::Node>& sum) {
  std::string out;
  for (const SingleItemSize::Node& n : sum) {
    if (!out.empty()) out += " + ";
    switch (n.kind) {
      case SingleItemSize::kNumber: out += number_text(n.number); break;
      case SingleItemSize::kMax: out += "max(" + sum_text(n.sum_a) + ", " + sum_text(n.sum_b) + ")"; break;
      case SingleItemSize::kWidth:
      case SingleItemSize::kHeight:
        out += std::string(n.kind == SingleItemSize::kWidth ? "W(" : "H(") +
               (n.pivot ? std::string("A") : term_text(n.term)) + ")";
        break;
    }
  }
  return out;
}

std::string test_text(const CompiledSingleItemStage& stage, const SingleItemTest& t) {
  switch (t.kind) {
    case SingleItemTest::kNotEmpty: return term_text(t.term) + " not empty";
    case SingleItemTest::kJHolds: return "J holds " + term_text(t.term);
    case SingleItemTest::kFlag: break;
  }
  // The reverse of flag_of: flag 6 is 6 >= 4, so Q, with target 6 % 4 = 2. The branch is written
  // as far because read_condition accepts no other.
  const SingleItemTerm branch{t.flag < 4 ? Base::kP : Base::kQ, true};
  const SingleItemTerm& target = stage.targets[t.flag % 4];
  if (t.short_form)
    for (const ShortFlag& f : kShortFlags)
      if (f.branch == branch.base && same_term(f.target, target)) return f.text;
  return "meets(" + term_text(branch) + ", " + term_text(target) + ")";
}

}  // namespace

// Compiles the stages first, since a block's condition needs its stage's targets. The first
// unreadable entry ends the work: error names it, the entries before it stay in the table, and ok
// is not set, so callers must check ok before using the result.
CompiledSingleItemTable compile_single_item_table(const SingleItemBlock* blocks, int block_count,
                                                  const SingleItemStage* stages, int stage_count) {
  CompiledSingleItemTable table;
  for (int s = 0; s < stage_count; ++s) {
    CompiledSingleItemStage stage;
    const std::string reference = stages[s].reference;
    bool read = true;
    // An empty reference marks a stage without a fork; its targets are then not read.
    if (!reference.empty()) {
      Reader r(reference);
      stage.has_reference = true;
      read = r.ok() && r.term(stage.reference) && r.done();
      for (int k = 0; k < 4 && read; ++k) {
        Reader t(stages[s].targets[k]);
        read = t.ok() && t.term(stage.targets[k]) && t.done();
      }
    }
    if (!read) {
      table.error = "stage " + std::to_string(s + 1);
      return table;
    }
    table.stages.push_back(stage);
  }
  for (int i = 0; i < block_count; ++i) {
    const SingleItemBlock& row = blocks[i];
    CompiledSingleItemBlock block;
    block.block = row.block;
    // Both bounds are inclusive, and where ranges overlap the later stage wins. The stage is
    // stored from 1, which leaves 0 to mean that no range covers the block.
    for (int s = 0; s < stage_count; ++s)
      if (row.block >= stages[s].first_block && row.block <= stages[s].last_block) block.stage = s + 1;
    block.symbol = row.symbol;
    block.side = row.side;
    const char* bad = nullptr;
    // This test must come first, because the next one indexes the stages with block.stage - 1. The
    // chain stops at the first bad cell, and that is the one reported.
    if (block.stage == 0) bad = "stage";
    else if (!read_condition(row.condition, table.stages[block.stage - 1], block.condition)) bad = "condition";
    else if (!read_members(row.members, block.members)) bad = "members";
    else if (!read_size(row.width, block.width)) bad = "width";
    else if (!read_size(row.height, block.height)) bad = "height";
    else if (!read_rewrite(row.rewrite, block.rewrite)) bad = "rewrite";
    if (bad) {
      table.error = "block " + std::to_string(row.block) + " " + bad;
      return table;
    }
    table.blocks.push_back(std::move(block));
  }
  table.ok = true;
  return table;
}

const CompiledSingleItemTable& single_item_table() {
  // Compiled on the first call and kept for the rest of the program, so references into it stay
  // valid.
  static const CompiledSingleItemTable table =
      compile_single_item_table(kSingleItemBlocks, kSingleItemBlockCount, kSingleItemStages, kSingleItemStageCount);
  return table;
}

// Writes a block back as one row, its cells parted by " | ". index is the place in table.blocks,
// not the block's number, and must be in range.
std::string describe_single_item_block(const CompiledSingleItemTable& table, int index) {
  const CompiledSingleItemBlock& b = table.blocks[static_cast<size_t>(index)];
  const CompiledSingleItemStage& stage = table.stages[static_cast<size_t>(b.stage - 1)];
  std::string condition, members, rewrite;
  for (const SingleItemTest& t : b.condition) condition += (condition.empty() ? "" : " and ") + test_text(stage, t);
  for (const SingleItemTerm& t : b.members) members += (members.empty() ? "" : ", ") + term_text(t);
  for (const SingleItemClause& c : b.rewrite) {
    if (!rewrite.empty()) rewrite += "; ";
    if (c.replaced) {
      // One old is enough here, as a replaced clause has no more.
      rewrite += term_text(c.olds[0]) + " → " + term_text(c.replacement);
      continue;
    }
    for (size_t k = 0; k < c.olds.size(); ++k) rewrite += (k ? ", " : "") + term_text(c.olds[k]);
    rewrite += " deleted";
  }
  return std::to_string(b.block) + " | \"" + b.symbol + "\" | " + condition + " | " + members + " | \"" + b.side +
         "\" | " + sum_text(b.width.sum) + " | " + sum_text(b.height.sum) + " | " + rewrite;
}
