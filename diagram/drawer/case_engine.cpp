// Reads the case rows (case_table.h tells their notation) once, into
// programs of operations over expressions, and draws a node by its program.
#include "diagram/drawer/case_engine.h"

#include <array>
#include <map>
#include <memory>
#include <set>

#include "base/numbers.h"
#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/notation_cursor.h"
#include "diagram/core/notation_expression.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"
#include "diagram/drawer/drawer_context.h"

namespace {

// Under C++20 a u8 literal is made of char8_t and does not convert to std::string; its bytes may
// be read through a char pointer, so they are taken over unchanged.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Each sign takes several bytes in UTF-8, so it is held as a string and matched whole, never as a
// single char.
const std::string kMinus = utf8(u8"−"), kTimes = utf8(u8"×"), kDot = utf8(u8"·"), kPrime = utf8(u8"′"),
                  kLessEq = utf8(u8"≤"), kGreaterEq = utf8(u8"≥"), kUp = utf8(u8"∧"), kDown = utf8(u8"∨"),
                  kLeftU = utf8(u8"左"), kRightU = utf8(u8"右");

// Members are numbered from 1. The arrays in Env have one place more than this, and both
// variable() and member() refuse a higher number, so an index read from a row stays inside them.
constexpr int kMaxMembers = 9;

// The values from SmallW on belong to one member and need Expr::index; those before it are read
// from the frame or, for N, from the member count.
enum class Var { X, Y, W, H, NW, NH, UW, UH, N, L, SmallW, SmallH, BigW, BigH, PosX, PosY };

// A tree node whose kind decides which fields count. A default one is the number 0, which is what
// a failed read returns and what a size the row leaves out evaluates to.
struct Expr {
  enum Kind { Num, Variable, Let, Neg, Add, Sub, Mul, Div, Max2, Max5, Cut } kind = Num;
  double num = 0;
  Var var = Var::X;
  int index = 0;  // member place or let place
  std::vector<Expr> args;
};

// Own and Swapped take a text from the frame's list of sides by side_index; Call and CallSwapped
// take the frame's own side. The Swapped forms pass it through flip_side_text.
enum class SideRef { None, Own, Swapped, Call, CallSwapped };

// One step of a program. An If uses left, compare, right and the two branches; the other kinds use
// args, and a Member also the fields from member to lead.
struct Op {
  enum Kind { HLine, VLine, Dot, Member, Pen, If } kind = HLine;
  std::vector<Expr> args;  // H: x1 x2 y; V: x y1 y2; D: x y; M: x y w h; pen: width
  int member = 0;
  // Set by a "*" after the member number; the member is then drawn with its opposite terminal.
  // mirror() toggles the resolved copy, not this one.
  bool opposite = false;
  SideRef side = SideRef::None;
  int side_index = 0;
  int lead = -1;  // -1: none passed
  Expr left, right;
  std::string compare;
  std::vector<Op> and_also;  // further comparisons joined by "and", all must hold
  std::vector<Op> then_ops, else_ops;
  std::string text;  // as written, blanks removed: what an exception names
};

// The order matters: the four layouts must stay together with lead as the high digit and side as
// the low one, because drawing computes kLayout00 + 2 * lead + side. Lead 1 on the left gives
// kLayout00 + 2, which is kLayout10.
enum BlockKey { kCommon, kBlockUp, kBlockDown, kThen, kLayout00, kLayout01, kLayout10, kLayout11, kBlockCount };

// A block has one of three forms: its own list of operations, another block's list with a numbered
// range replaced, or a mirror or reflection of another block. derived is set for the last two, and
// replace_first above 0 tells them apart.
struct Block {
  bool present = false;
  bool derived = false;
  // Only meaningful for a derived block without a replaced range: true turns the source left to
  // right, false turns it upside down.
  bool mirror = false;
  int source = -1;
  // "the ∧ list with its operations 1 to 4 replaced by …": the source's
  // operations in place, those numbered first..last replaced in order.
  int replace_first = 0, replace_last = 0;
  std::vector<int> order;
  // First the source operation's text without blanks, then the operation that takes its place. The
  // latter is written for the finished block and is not mirrored or reflected.
  std::vector<std::pair<std::string, Op>> exceptions;
  // The whole list of a plain block, but just the replacements in a block that replaces a range.
  std::vector<Op> ops;
};

}  // namespace

struct CaseProgram {
  CaseRowFacts facts;
  // Kept in the order read. A let can name only those before it, so evaluating one cannot go round
  // in a circle.
  std::vector<std::pair<std::string, Expr>> lets;
  Expr size_w, size_h;
  bool no_pen = false;
  // Set by a pen operation anywhere in the row, even in a branch that a given drawing does not
  // take.
  bool explicit_pen = false;
  // The highest side number the row names; a record with fewer sides is not drawn.
  int max_side = 0;
  std::array<Block, kBlockCount> blocks;
};

namespace {

// ---- reading ------------------------------------------------------------------

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Gives labels and operation texts one spelling, so "H(X, Y, W)" and "H(X,Y,W)" match when an
// exception names an operation.
std::string without_blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// The rows' reader: the notation cursor every table shares, and the
// expressions and operations of a case row.
class Reader : public NotationCursor {
 public:
  // The program is filled in while reading: besides the result of each step, the reader records
  // member counts, sides and pen use in it. It is held by reference and must outlive the reader.
  Reader(const std::string& text, CaseProgram& program) : NotationCursor(text), p_(program) {}
  // The reader stops at its first failure; the steps return nothing.
  void fail(const std::string& what) { NotationCursor::fail(what); }

  // A parenthesis that is a remark: skipped with what it encloses.
  void skip_remark() {
    skip();
    if (pos_ >= s_.size() || s_[pos_] != '(') return;
    // Counting the depth lets a remark hold parentheses of its own: "(a (b) c)" ends at its last
    // one. A remark that is never closed runs to the end of the text.
    int depth = 0;
    while (pos_ < s_.size()) {
      if (s_[pos_] == '(') ++depth;
      if (s_[pos_] == ')' && --depth == 0) {
        ++pos_;
        return;
      }
      ++pos_;
    }
  }

  int number_int() {
    skip();
    int v = 0;
    bool any = false;
    while (pos_ < s_.size() && is_digit(s_[pos_])) {
      v = v * 10 + (s_[pos_++] - '0');
      any = true;
      // Leaving the loop once the value passes 1000 keeps v from overflowing on a long run of
      // digits.
      if (v > 1000) break;
    }
    if (!any) fail("expected a number");
    return v;
  }

  // An expression, read by the arithmetic reader every notation shares; the
  // names are this notation's variables, member sizes and lets.
  Expr expression() {
    // Names are resolved while the arithmetic is being read. Each operand is put in a local list
    // and the shared reader keeps just its place there; compiled() then swaps the places for the
    // stored expressions.
    NotationArithmetic with_names;
    with_names.minus_signs = {kMinus, "-"};
    with_names.times_signs = {kDot, "*"};
    with_names.functions = {{"max", 2, 2}, {"max5", 2, 5}, {"cut", 1, 1}};
    std::vector<Expr> names;
    with_names.operand = [&](NotationCursor&, int& id) {
      const std::string name = identifier();
      if (name.empty()) return NotationCursor::fail("expected a value");
      names.push_back(variable(name));
      id = static_cast<int>(names.size()) - 1;
      // variable() reports an unknown name or a bad member number through fail(), so a recorded
      // error here makes the operand, and with it the whole expression, fail.
      return error_.empty();
    };
    NotationExpr read;
    if (!read_notation_expression(*this, with_names, read)) return {};
    return compiled(read, names);
  }

  // Rebuilds the shared reader's tree as this engine's own. Numbers and operands are leaves and
  // return at once; the other kinds set their operator and then convert their arguments in order.
  static Expr compiled(const NotationExpr& e, const std::vector<Expr>& names) {
    Expr out;
    switch (e.kind) {
      case NotationExpr::kNumber: out.num = e.number; return out;
      case NotationExpr::kOperand: return names[static_cast<size_t>(e.operand)];
      case NotationExpr::kAdd: out.kind = Expr::Add; break;
      case NotationExpr::kSub: out.kind = Expr::Sub; break;
      case NotationExpr::kMul: out.kind = Expr::Mul; break;
      case NotationExpr::kDiv: out.kind = Expr::Div; break;
      case NotationExpr::kNeg: out.kind = Expr::Neg; break;
      case NotationExpr::kCall:
        // Only the three functions registered in expression() are known, so what is neither max
        // nor max5 is cut.
        out.kind = e.written == "max" ? Expr::Max2 : e.written == "max5" ? Expr::Max5 : Expr::Cut;
        break;
    }
    for (const NotationExpr& arg : e.args) out.args.push_back(compiled(arg, names));
    return out;
  }

  // Looks a name up among the fixed names first, then as a letter with a member number, then among
  // the lets read so far. A let therefore cannot hide a built-in name.
  Expr variable(const std::string& name) {
    Expr e;
    e.kind = Expr::Variable;
    static const std::map<std::string, Var> plain = {{"X", Var::X},   {"Y", Var::Y},   {"W", Var::W},   {"H", Var::H},
                                                     {"nW", Var::NW}, {"nH", Var::NH}, {"uW", Var::UW}, {"uH", Var::UH},
                                                     {"n", Var::N},   {"L", Var::L}};
    if (auto it = plain.find(name); it != plain.end()) {
      e.var = it->second;
      return e;
    }
    static const std::map<char, Var> indexed = {{'w', Var::SmallW}, {'h', Var::SmallH}, {'W', Var::BigW},
                                                {'H', Var::BigH},   {'x', Var::PosX},   {'y', Var::PosY}};
    // One known letter followed by digits alone: "w2" is the small width of member 2, while "w2a"
    // falls through to the lets.
    if (name.size() >= 2 && indexed.count(name[0]) && name.find_first_not_of("0123456789", 1) == std::string::npos) {
      e.var = indexed.at(name[0]);
      e.index = std::stoi(name.substr(1));
      if (e.index < 1 || e.index > kMaxMembers) fail("member " + name + " out of range");
      // A member's size can be asked for without the member being drawn, so it has to raise the
      // member count here. A position comes from a member's own operation, and member() counts
      // that one.
      if (e.var != Var::PosX && e.var != Var::PosY) note_member(e.index);
      return e;
    }
    for (size_t i = 0; i < p_.lets.size(); ++i)
      if (p_.lets[i].first == name) {
        e.kind = Expr::Let;
        e.index = static_cast<int>(i);
        return e;
      }
    fail("unknown name " + name);
    return e;
  }

  // Keeps the highest member number named, not how many are named. A row using only member 3
  // therefore needs a record with at least three members.
  void note_member(int k) { p_.facts.members = std::max(p_.facts.members, k); }

  // ---- operations ----

  std::vector<Op> operations(const std::string& closing) {
    // Reads until the closing text, or to the end of the text when closing is empty. Stray
    // semicolons are passed over, which matters because read_row puts one before each numbered
    // line.
    std::vector<Op> ops;
    for (;;) {
      skip();
      if (pos_ >= s_.size() || (!closing.empty() && peek(closing))) return ops;
      if (accept(";")) continue;
      // "nothing" stands for an empty list, so a block or a bracketed branch can say that it draws
      // nothing without adding an operation.
      if (accept_word("nothing")) continue;
      ops.push_back(operation());
      skip_remark();
      if (!error_.empty()) return ops;
      skip();
      // After an operation only a semicolon, the closing text or the end may follow; otherwise
      // leftover words would be taken for the next operation.
      if (pos_ < s_.size() && !peek(";") && !(!closing.empty() && peek(closing))) {
        fail("expected \";\"");
        return ops;
      }
    }
  }

  Op operation() {
    skip();
    // Taken after the blanks, so that the text saved at the end starts at the operation's first
    // character.
    const size_t start = pos_;
    Op op;
    if (accept_word("if")) {
      op.kind = Op::If;
      comparison(op);
      while (accept_word("and")) {
        // Each further comparison is kept in an Op of which just the comparison fields are filled;
        // holds() walks them in the same way as the first.
        op.and_also.emplace_back();
        comparison(op.and_also.back());
      }
      expect(":");
      op.then_ops = branch();
      // The comma before "else" is optional. When no "else" follows, the position goes back,
      // leaving the comma to the caller: replaced() separates its operations with commas and would
      // otherwise lose one.
      const size_t before_else = pos_;
      accept(",");
      if (accept_word("else")) op.else_ops = branch();
      else pos_ = before_else;
    } else if (accept_word("pen")) {
      op.kind = Op::Pen;
      // The width is wrapped as a number expression so that it is evaluated with the arguments of
      // the other operations.
      Expr width;
      width.num = number_int();
      op.args.push_back(width);
      p_.explicit_pen = true;
    } else if (accept("H(") || accept("V(")) {
      // accept() has just consumed two characters, so the letter that tells H from V stands two
      // places back.
      op.kind = s_[pos_ - 2] == 'H' ? Op::HLine : Op::VLine;
      arguments(op, 3);
    } else if (accept("D(")) {
      op.kind = Op::Dot;
      arguments(op, 2);
    } else if (accept("M")) {
      member(op);
    } else {
      fail("unknown operation");
    }
    // The consumed span from start to here, which for an "if" includes its branches. Exceptions
    // find their operation by this text, so they must repeat it as the source wrote it, blanks
    // aside.
    op.text = without_blanks(s_.substr(start, pos_ - start));
    return op;
  }

  void comparison(Op& op) {
    op.left = expression();
    // The order matters: with "<" tried first, "<=" would be read as "<" and leave "=" to spoil
    // the right side.
    static const std::string comparisons[] = {kLessEq, kGreaterEq, "<=", ">=", "<", ">"};
    for (const std::string& c : comparisons)
      if (accept(c)) {
        // The two-character ASCII forms are stored as the single signs, so holds() has four
        // spellings to tell apart instead of six.
        op.compare = c == "<=" ? kLessEq : c == ">=" ? kGreaterEq : c;
        break;
      }
    if (op.compare.empty()) fail("expected a comparison");
    op.right = expression();
  }

  // Without brackets a branch is exactly one operation. In "if n > 1: D(X, Y); D(W, H)" the second
  // dot is outside the condition and is drawn either way.
  std::vector<Op> branch() {
    if (accept("[")) {
      std::vector<Op> ops = operations("]");
      expect("]");
      return ops;
    }
    std::vector<Op> one;
    one.push_back(operation());
    return one;
  }

  // The caller has already consumed the opening parenthesis; this reads the given number of
  // expressions and the closing one.
  void arguments(Op& op, int count) {
    for (int i = 0; i < count; ++i) {
      if (i) expect(",");
      op.args.push_back(expression());
    }
    expect(")");
  }

  // Reads the rest of a member after its "M", for example "2*(X, Y; W × H), side s1', lead 1". The
  // four expressions go into args as x, y, width and height.
  void member(Op& op) {
    op.kind = Op::Member;
    op.member = number_int();
    if (op.member < 1 || op.member > kMaxMembers) fail("member out of range");
    note_member(op.member);
    op.opposite = accept("*");
    expect("(");
    op.args.push_back(expression());
    expect(",");
    op.args.push_back(expression());
    expect(";");
    op.args.push_back(expression());
    if (!accept(kTimes) && !accept_word("x")) fail("expected \"×\"");
    op.args.push_back(expression());
    expect(")");
    for (;;) {
      // Side and lead may come in either order, each with or without a comma before it. A comma
      // followed by neither is given back, since it may separate operations in the enclosing list.
      const size_t before = pos_;
      accept(",");
      if (accept_word("side")) {
        // The capital S is the side the node is drawn with; a small s with a number picks one of
        // the record's own sides. A prime after either asks for it flipped.
        if (accept_word("S")) {
          op.side = (accept(kPrime) || accept("'")) ? SideRef::CallSwapped : SideRef::Call;
        } else if (accept("s")) {
          op.side_index = number_int();
          op.side = (accept(kPrime) || accept("'")) ? SideRef::Swapped : SideRef::Own;
          p_.max_side = std::max(p_.max_side, op.side_index);
        } else {
          fail("expected a side");
        }
        // A member with a side counts as a three-terminal one for the row's facts, and is listed
        // once however often it is drawn.
        auto& three = p_.facts.three_terminal;
        if (std::find(three.begin(), three.end(), op.member) == three.end()) three.push_back(op.member);
      } else if (accept_word("lead")) {
        op.lead = number_int();
        if (op.lead > 1) fail("lead is 0 or 1");
      } else {
        pos_ = before;
        return;
      }
    }
  }

  // "mirror of ∧; members in the order m3, m1; except H(…) becomes V(…)"
  void derived(Block& b, int (*label_of)(const std::string&)) {
    b.derived = true;
    // The source's label is either a parenthesised layout, taken up to its closing parenthesis, or
    // a word that ends at a blank, a semicolon or a comma.
    skip();
    size_t start = pos_;
    if (peek("(")) {
      while (pos_ < s_.size() && s_[pos_] != ')') ++pos_;
      ++pos_;
    } else {
      while (pos_ < s_.size() && s_[pos_] != ' ' && s_[pos_] != ';' && s_[pos_] != ',') ++pos_;
    }
    b.source = label_of(s_.substr(start, pos_ - start));
    if (b.source < 0) fail("unknown block to derive from");
    skip_remark();
    for (;;) {
      accept(";");
      accept(",");
      if (at_end()) return;
      // Nothing is stored for this phrase: the source's conditions are evaluated whenever a
      // derived block is resolved.
      if (accept("conditions included")) {
        skip_remark();
      } else if (accept("members in the order")) {
        do {
          expect("m");
          b.order.push_back(number_int());
          // The star may be written for readability but changes nothing here; the order is matched
          // by member number alone.
          accept("*");
        } while (accept(","));
      } else if (accept_word("except")) {
        // The first operation is parsed just to find where it ends and to get its text without
        // blanks; of the two, only the second is ever drawn.
        Op from = operation();
        if (!accept_word("becomes")) fail("expected \"becomes\"");
        Op to = operation();
        b.exceptions.emplace_back(from.text, std::move(to));
      } else {
        fail("unknown words in a derived block");
        return;
      }
    }
  }

  // "∧ list with its operations 1 to 4 replaced by op, op, op, op; all
  // members are drawn exactly as in ∧ (…)", after the word "the".
  void replaced(Block& b, int (*label_of)(const std::string&)) {
    // Only the replacements go into ops. The source's list is copied and patched when the block is
    // resolved, so the source may be read before or after this block.
    b.derived = true;
    skip();
    const size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ' ') ++pos_;
    b.source = label_of(s_.substr(start, pos_ - start));
    if (b.source < 0) return fail("unknown block to derive from");
    if (!accept("list with its operations")) return fail("expected \"list with its operations\"");
    b.replace_first = number_int();
    if (!accept_word("to")) return fail("expected \"to\"");
    b.replace_last = number_int();
    if (!accept("replaced by")) return fail("expected \"replaced by\"");
    if (b.replace_first < 1 || b.replace_last < b.replace_first) return fail("a wrong range of operations");
    do {
      b.ops.push_back(operation());
    } while (error_.empty() && accept(","));
    // Each place in the range needs its own replacement: "1 to 4" takes exactly four operations.
    if (static_cast<int>(b.ops.size()) != b.replace_last - b.replace_first + 1)
      return fail("the replacements do not match the range");
    accept(";");
    // Accepted as a reminder with no effect, because operations outside the range are kept from
    // the source anyway.
    if (accept("all members are drawn exactly as in")) {
      skip();
      while (pos_ < s_.size() && s_[pos_] != ' ' && s_[pos_] != '(') ++pos_;
      skip_remark();
    }
    if (!at_end()) fail("unknown words in a derived block");
  }

  void lets() {
    while (!at_end()) {
      const std::string name = identifier();
      if (name.empty()) return fail("expected a name");
      expect("=");
      // Read before the name is added to the lets, so a let that uses itself fails as an unknown
      // name.
      Expr e = expression();
      for (const auto& l : p_.lets)
        if (l.first == name) return fail("name " + name + " given twice");
      if (name == "max" || name == "max5" || name == "cut") return fail("name " + name + " is taken");
      {
        // Reads the name on its own against an empty program. If it comes out as a variable it is
        // a built-in such as nH or w3, and a let of that name could never be reached. The scratch
        // program keeps this trial from raising the real row's member count.
        CaseProgram scratch;
        Reader check(name, scratch);
        Expr as_builtin = check.expression();
        if (check.error().empty() && as_builtin.kind == Expr::Variable) return fail("name " + name + " is taken");
      }
      p_.lets.emplace_back(name, std::move(e));
      // Entries may be parted by a semicolon, a comma or the word "and".
      if (!accept(";") && !accept(",")) accept_word("and");
    }
  }

  // Each entry sets one of the two sizes, in either order; a size that is not given stays the
  // number 0.
  void sizes() {
    while (!at_end()) {
      const bool width = accept_word("nW");
      if (!width && !accept_word("nH")) return fail("expected nW or nH");
      expect("=");
      (width ? p_.size_w : p_.size_h) = expression();
      if (!accept(";") && !accept(",")) accept_word("and");
    }
    p_.facts.has_size = true;
  }

 private:
  CaseProgram& p_;
};

// 1 when one of ops (or of their branches) is written as text.
bool names_operation(const std::vector<Op>& ops, const std::string& text) {
  // Operations inside branches count too, since an exception may name one that is drawn only under
  // a condition.
  for (const Op& op : ops)
    if (op.text == text || names_operation(op.then_ops, text) || names_operation(op.else_ops, text)) return true;
  return false;
}

// Maps a label to its block, or to -1 if it is unknown. Blanks go first, so a layout label matches
// with or without a blank after its comma; its digit is the lead and its character the side.
int block_of_label(const std::string& raw) {
  const std::string label = without_blanks(raw);
  if (label == "Common" || label == "common") return kCommon;
  if (label == "then") return kThen;
  if (label == kUp) return kBlockUp;
  if (label == kDown) return kBlockDown;
  if (label == "(0," + kLeftU + ")") return kLayout00;
  if (label == "(0," + kRightU + ")") return kLayout01;
  if (label == "(1," + kLeftU + ")") return kLayout10;
  if (label == "(1," + kRightU + ")") return kLayout11;
  return -1;
}

// Removes the indentation, one leading "- " and one final full stop, so that rows can be written
// as a list of sentences. A line of blanks comes back empty and is skipped.
std::string trimmed(std::string line) {
  const size_t a = line.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  line = line.substr(a, line.find_last_not_of(" \t\r") - a + 1);
  if (line.rfind("- ", 0) == 0) line = line.substr(2);
  if (!line.empty() && line.back() == '.') line.pop_back();
  return line;
}

// Reads one row; the text of the first problem, or empty.
std::string read_row(const DrawingCaseRow& row, CaseProgram& p) {
  p.facts.symbol = row.symbol;
  std::array<std::string, kBlockCount> texts;
  // The block that numbered and unlabelled lines are added to. It is -1 before the first block and
  // after a let, size, nets or pen line, where such lines are refused.
  int current = -1;
  std::vector<std::string> let_lines, size_lines;
  const std::string text = utf8(row.text);
  size_t start = 0;
  // With "<=" the last line is read even without a newline after it; start then becomes one more
  // than the size and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    size_t digits = 0;
    while (digits < line.size() && is_digit(line[digits])) ++digits;
    if (digits > 0 && line.compare(digits, 2, ". ") == 0) {
      if (current < 0) return "a numbered line before any block";
      // A numbered line becomes one more entry in a list parted by semicolons: "2. D(X, Y)" adds
      // "; D(X, Y)". The number itself is not checked.
      texts[current] += "; " + line.substr(digits + 2);
      continue;
    }
    if ((line.rfind("let", 0) == 0 || line.rfind("Let", 0) == 0) && line.size() > 3 &&
        (line[3] == ' ' || line[3] == ':')) {
      std::string rest = line.substr(3);
      if (!rest.empty() && rest[0] == ':') rest = rest.substr(1);
      let_lines.push_back(rest);
      current = -1;
      continue;
    }
    const bool labelled = line.rfind("size", 0) == 0 || line.rfind("nets", 0) == 0 || line.rfind("pen:", 0) == 0 ||
                          line.rfind("Common", 0) == 0 || line.rfind("common", 0) == 0 || line.rfind("then", 0) == 0 ||
                          line.rfind(kUp, 0) == 0 || line.rfind(kDown, 0) == 0 || line.rfind("(0,", 0) == 0 ||
                          line.rfind("(1,", 0) == 0;
    if (!labelled) {
      if (current < 0) return "a line outside any block: " + line.substr(0, 40);
      // An unlabelled line continues the one before it; the blank keeps the words on both sides
      // apart.
      texts[current] += " " + line;
      continue;
    }
    // The label: up to the colon, a remark in parentheses skipped.
    size_t i = 0, label_end = std::string::npos;
    int depth = 0;
    size_t remark = std::string::npos;
    for (; i < line.size(); ++i) {
      if (line[i] == '(') {
        // A parenthesis that opens the line is the label of a layout, so only a later one at depth
        // 0 starts a remark. "∧ (note: a): …" gives the label "∧", and the colon inside the remark
        // does not end the label.
        if (depth == 0 && i > 0 && remark == std::string::npos && line.find_first_not_of(" ", 0) != i) remark = i;
        ++depth;
      } else if (line[i] == ')') {
        --depth;
      } else if (line[i] == ':' && depth == 0) {
        label_end = i;
        break;
      }
    }
    if (label_end == std::string::npos) return "a line without a label: " + line.substr(0, 40);
    std::string label = line.substr(0, remark != std::string::npos && remark < label_end ? remark : label_end);
    const std::string content = line.substr(label_end + 1);
    label = without_blanks(label);
    if (label == "size") {
      size_lines.push_back(content);
      current = -1;
    } else if (label == "nets") {
      p.facts.nets = content;
      current = -1;
    } else if (label == "pen") {
      if (without_blanks(content) != "none") return "pen: none is the only pen line";
      p.no_pen = true;
      current = -1;
    } else {
      current = block_of_label(label);
      if (current < 0) return "unknown label " + label;
      if (p.blocks[current].present) return "block " + label + " given twice";
      p.blocks[current].present = true;
      texts[current] = content;
    }
  }
  // Lets, then sizes, then blocks, whatever order the row has them in: names are looked up while
  // an expression is read, so a let must be known before anything uses it.
  for (const std::string& l : let_lines) {
    Reader r(l, p);
    r.lets();
    if (!r.error().empty()) return "let: " + r.error();
  }
  for (const std::string& l : size_lines) {
    Reader r(l, p);
    r.sizes();
    if (!r.error().empty()) return "size: " + r.error();
  }
  for (int k = 0; k < kBlockCount; ++k) {
    Block& b = p.blocks[k];
    if (!b.present) continue;
    Reader r(texts[k], p);
    // The first word picks the block's form: "the" replaces a range, "mirror" or "reflection"
    // turns another block, and anything else starts a plain list.
    const bool mirrored = r.accept_word("mirror");
    if (r.accept_word("the")) {
      r.replaced(b, block_of_label);
      if (b.source == k) return "a block derived from itself";
    } else if (mirrored || r.accept_word("reflection")) {
      b.mirror = mirrored;
      if (!r.accept_word("of")) return "expected \"of\" in a derived block";
      r.derived(b, block_of_label);
      if (b.source == k) return "a block derived from itself";
    } else {
      b.ops = r.operations("");
    }
    if (!r.error().empty()) return r.error();
  }
  for (const Block& b : p.blocks) {
    // An exception must name an operation of the list it is derived from.
    const Block* root = &b;
    // Follows the sources back to the block that has a list. The bound on the steps ends the walk
    // when two blocks are derived from each other; root is then still derived and the check below
    // is passed over.
    for (int depth = 0; root->derived && root->source >= 0 && depth < kBlockCount; ++depth)
      root = &p.blocks[root->source];
    for (const auto& [text, op] : b.exceptions)
      if (!root->derived && !names_operation(root->ops, text))
        return "an exception names no operation: " + text.substr(0, 40);
  }
  for (const Block& b : p.blocks)
    if (b.replace_first > 0) {
      // The source must have a plain list that reaches the end of the range, because the
      // replacements are put in by place in that list. Being checked after the loop above, the
      // blocks may stand in any order.
      const Block& from = p.blocks[b.source];
      if (!from.present || from.derived || static_cast<int>(from.ops.size()) < b.replace_last)
        return "operations replaced in a block that does not list them";
    }
  for (int k = kLayout00; k <= kLayout11; ++k) p.facts.layouts = p.facts.layouts || p.blocks[k].present;
  // Drawing chooses either by layout or by end glyph, so in a row with both the end-glyph blocks
  // would never be drawn.
  if (p.facts.layouts && (p.blocks[kBlockUp].present || p.blocks[kBlockDown].present))
    return "a row with both end-glyph blocks and layouts";
  // The pair rule's symbols take their size from its pattern rows; every other
  // row with nets gives its own.
  const TypeSymbolEntry* entry = find_type_symbol(p.facts.symbol);
  const bool pattern_sized = entry && std::string(entry->maker) == "reduce_three_terminal_pair";
  if (!p.facts.has_size && !p.facts.nets.empty() && !pattern_sized) return "nets without a size line";
  if (p.facts.has_size && pattern_sized) return "a size line for a symbol sized by the pattern rows";
  return {};
}

// programs owns the programs and by_symbol points at them. The pointers stay good as the vector
// grows, because only the owning pointers move.
struct Table {
  std::vector<CaseProgramPtr> programs;
  std::map<std::string, const CaseProgram*> by_symbol;
  std::vector<std::string> problems;
};

const Table& table() {
  // Built by the first call and constant from then on; the language makes sure that only one
  // thread runs the initialisation.
  static const Table t = [] {
    Table t;
    const std::span<const DrawingCaseRow> groups[] = {
        bridge_and_self_loop_case_rows(),
        three_terminal_with_hanging_items_case_rows(),
        single_item_case_rows_hanging(),
        single_item_case_rows_fork_at_middle(),
        single_item_case_rows_fork_at_outer_end(),
        pair_case_rows_linked_at_two_ends(),
        pair_case_rows_middles_linked(),
        pair_case_rows_middle_to_outer_direct(),
        pair_case_rows_middle_to_outer_through_item(),
        pair_case_rows_outers_linked_middles_crossed(),
        pair_case_rows_outers_linked_middles_joined(),
        pair_case_rows_item_across_shared_nodes(),
        three_terminal_result_case_rows(),
    };
    for (const auto& group : groups)
      for (const DrawingCaseRow& row : group) {
        const std::string symbol = row.symbol ? row.symbol : "";
        std::string problem;
        CaseProgramPtr p = read_case_program(row, problem);
        if (problem.empty() && !find_type_symbol(symbol)) problem = "not a type symbol";
        if (problem.empty() && t.by_symbol.count(symbol)) problem = "a second row";
        if (!problem.empty()) {
          // A bad row is left out and its problem noted, while the rows after it are still read.
          // Of two rows with the same symbol the first one stays.
          t.problems.push_back(to_utf8(symbol) + ": " + problem);
          continue;
        }
        // The plain pointer has to be taken before the owning one is moved into the vector.
        t.by_symbol[symbol] = p.get();
        t.programs.push_back(std::move(p));
      }
    return t;
  }();
  return t;
}

// ---- drawing --------------------------------------------------------------------

struct Env {
  // What an expression can see while it is evaluated. The frame and the program are borrowed and
  // must outlive the evaluation.
  const NodeFrame* f = nullptr;
  const CaseProgram* p = nullptr;
  // Indexed by member number, with place 0 unused. Sizes are filled in before drawing starts; a
  // position stays 0 until its member's operation has been resolved.
  std::array<double, kMaxMembers + 1> w{}, h{}, x{}, y{};
  int member_count = 0;
  // The block is resolved for a mirror (about the box's vertical centre line)
  // or a reflection (about its horizontal one) that a derived block makes.
  bool mirrored = false;
  bool reflected = false;
};

double eval(const Expr& e, const Env& env) {
  const NodeFrame& f = *env.f;
  switch (e.kind) {
    case Expr::Num: return e.num;
    // A let is worked out anew at each use. One that names x1 gives 0 before member 1 is resolved
    // and that member's place afterwards.
    case Expr::Let: return eval(env.p->lets[e.index].second, env);
    case Expr::Neg: return -eval(e.args[0], env);
    case Expr::Add: return eval(e.args[0], env) + eval(e.args[1], env);
    case Expr::Sub: return eval(e.args[0], env) - eval(e.args[1], env);
    case Expr::Mul: return eval(e.args[0], env) * eval(e.args[1], env);
    case Expr::Div: return eval(e.args[0], env) / eval(e.args[1], env);
    case Expr::Max2: return max_of_two_reals(eval(e.args[0], env), eval(e.args[1], env));
    case Expr::Max5: {
      // max5 may be given fewer than five arguments; the places left over go in as 0.
      double v[5] = {0, 0, 0, 0, 0};
      for (size_t i = 0; i < e.args.size(); ++i) v[i] = eval(e.args[i], env);
      return max_of_five_reals(v[0], v[1], v[2], v[3], v[4]);
    }
    case Expr::Cut: return cut_toward_zero(eval(e.args[0], env));
    case Expr::Variable: break;
  }
  switch (e.var) {
    case Var::X: return f.x;
    case Var::Y: return f.y;
    case Var::W: return f.w;
    case Var::H: return f.h;
    case Var::NW: return f.nw;
    case Var::NH: return f.nh;
    case Var::UW: return f.uw;
    case Var::UH: return f.uh;
    // How many members the record has, which can be more than the row names.
    case Var::N: return env.member_count;
    case Var::L: return f.lead;
    case Var::SmallW: return env.w[e.index];
    case Var::SmallH: return env.h[e.index];
    case Var::BigW: return f.uw * env.w[e.index];
    case Var::BigH: return f.uh * env.h[e.index];
    case Var::PosX: return env.x[e.index];
    case Var::PosY: return env.y[e.index];
  }
  return 0;
}

bool holds(const Op& op, const Env& env) {
  // An "and" holds only if every part does; the first comparison is tested last.
  for (const Op& more : op.and_also)
    if (!holds(more, env)) return false;
  // Values within kTolerance of each other count as equal, so rounding does not flip a case: "≤"
  // and "≥" then hold, while "<" and ">" do not.
  const double d = eval(op.left, env) - eval(op.right, env);
  if (op.compare == "<") return d < -kTolerance;
  if (op.compare == ">") return d > kTolerance;
  if (op.compare == kLessEq) return d <= kTolerance;
  // Only "≥" is left, since comparison() stores no sign but the four.
  return d >= -kTolerance;
}

// An operation with its values worked out, before the cut.
struct Resolved {
  Op::Kind kind = Op::HLine;
  // The places mean what the operation's args mean: x1, x2, y for a horizontal line, and x, y,
  // width, height for a member.
  std::array<double, 4> v{};
  int member = 0;
  bool opposite = false;
  SideRef side = SideRef::None;
  int side_index = 0;
  int lead = -1;
  // The operation this came from; its text is what exceptions are compared with.
  const Op* origin = nullptr;
};

// Flattens the list: each condition is decided here and replaced by the operations of the branch
// taken. Order counts, because a member writes its place into env, and conditions and coordinates
// after it may read that place.
void resolve_ops(const std::vector<Op>& ops, Env& env, std::vector<Resolved>& out) {
  for (const Op& op : ops) {
    if (op.kind == Op::If) {
      resolve_ops(holds(op, env) ? op.then_ops : op.else_ops, env, out);
      continue;
    }
    Resolved r;
    r.kind = op.kind;
    for (size_t i = 0; i < op.args.size() && i < 4; ++i) r.v[i] = eval(op.args[i], env);
    r.member = op.member;
    r.opposite = op.opposite;
    r.side = op.side;
    r.side_index = op.side_index;
    r.lead = op.lead;
    r.origin = &op;
    if (op.kind == Op::Member) {
      // xk and yk name where the member is drawn: under a mirror its box is
      // cut toward zero after the reflection, so its place here is the image
      // of that cut box (a line to its third lead meets the lead drawn there).
      const NodeFrame& f = *env.f;
      const double ax = 2.0 * f.x + f.w, ay = 2.0 * f.y + f.h;
      // For a box at x 10 with width 20, ax is 40. A member at 12.5 with width 5.2 is mirrored to
      // 22.3 and drawn at 22, so its x is stored as 40 - 5.2 - 22 = 12.8. A line written at that x
      // is mirrored to 27.2, exactly the right edge of the drawn member.
      env.x[op.member] = env.mirrored ? ax - r.v[2] - cut_toward_zero(ax - r.v[0] - r.v[2]) : cut_toward_zero(r.v[0]);
      env.y[op.member] = env.reflected ? ay - r.v[3] - cut_toward_zero(ay - r.v[1] - r.v[3]) : cut_toward_zero(r.v[1]);
    }
    out.push_back(r);
  }
}

// axis is twice the centre's x, so a point's image is axis minus the point. A box at x 10 with
// width 20 has axis 40, and 13 goes to 27.
void mirror(Resolved& r, double axis) {
  switch (r.kind) {
    case Op::HLine:
      r.v[0] = axis - r.v[0];
      r.v[1] = axis - r.v[1];
      break;
    case Op::VLine:
    case Op::Dot: r.v[0] = axis - r.v[0]; break;
    case Op::Member:
      // The image of the right edge becomes the new left edge: with axis 40, a member from 12 to
      // 18 lands at 22 to 28.
      r.v[0] = axis - r.v[0] - r.v[2];
      // A member without a side is turned by taking its opposite terminal, one with a numbered
      // side by swapping that side. The side of the call is left as written.
      if (r.side == SideRef::None) r.opposite = !r.opposite;
      if (r.side == SideRef::Own) r.side = SideRef::Swapped;
      else if (r.side == SideRef::Swapped) r.side = SideRef::Own;
      break;
    default: break;
  }
}

void reflect(Resolved& r, double axis) {
  switch (r.kind) {
    case Op::HLine:
    case Op::Dot: r.v[r.kind == Op::HLine ? 2 : 1] = axis - r.v[r.kind == Op::HLine ? 2 : 1]; break;
    case Op::VLine:
      r.v[1] = axis - r.v[1];
      r.v[2] = axis - r.v[2];
      break;
    case Op::Member:
      r.v[1] = axis - r.v[1] - r.v[3];
      // A lead that was not given is drawn as 0, so it becomes 1 here just as a written 0 does.
      r.lead = r.lead == 1 ? 0 : 1;
      break;
    default: break;
  }
}

void resolve_block(const CaseProgram& p, int key, const Env& start, int depth, std::vector<Resolved>& out) {
  const Block& b = p.blocks[key];
  // A block the row does not have adds nothing, so callers may ask for any key. The depth limit
  // ends the recursion when blocks are derived from each other.
  if (!b.present || depth > kBlockCount) return;
  // Each block works on its own copy, so member positions found in one block are not seen by
  // another: a line in "then" cannot use x1 from Common.
  Env env = start;
  if (!b.derived) {
    resolve_ops(b.ops, env, out);
    return;
  }
  if (b.replace_first > 0) {
    const Block& from = p.blocks[b.source];
    if (!from.present || from.derived) return;
    std::vector<Op> ops = from.ops;
    // Operations are counted from 1 in the row and from 0 in the vector. With the range 2 to 3,
    // ops[1] and ops[2] are overwritten by b.ops[0] and b.ops[1].
    for (int i = b.replace_first; i <= b.replace_last && i <= static_cast<int>(ops.size()); ++i)
      ops[i - 1] = b.ops[i - b.replace_first];
    resolve_ops(ops, env, out);
    return;
  }
  std::vector<Resolved> source;
  // The source has to know that it will be turned, so that the member positions its lines refer to
  // fit the final drawing. The flags are toggled, not set, so a mirror of a mirror works with
  // plain positions again.
  Env turned = start;
  if (b.mirror) turned.mirrored = !turned.mirrored;
  else turned.reflected = !turned.reflected;
  resolve_block(p, b.source, turned, depth + 1, source);
  const NodeFrame& f = *env.f;
  std::vector<Resolved> members;
  for (Resolved& r : source) {
    bool replaced = false;
    for (const auto& [text, op] : b.exceptions)
      if (r.origin && r.origin->text == text) {
        std::vector<Resolved> one;
        // Evaluated with this block's own env, not the turned one, because an exception is written
        // in final coordinates.
        resolve_ops(std::vector<Op>{op}, env, one);
        const Op* origin = r.origin;
        r = one.empty() ? Resolved{} : one[0];
        // The operation just resolved lived in a temporary list, so the pointer is set back to the
        // source's operation.
        r.origin = origin;
        replaced = true;
        break;
      }
    if (!replaced) {
      if (b.mirror) mirror(r, 2.0 * f.x + f.w);
      else reflect(r, 2.0 * f.y + f.h);
    }
    if (r.kind == Op::Member) members.push_back(r);
  }
  // The call order: as given, else reversed for a mirror and kept for a
  // reflection; members the order does not name follow in that default.
  if (b.mirror) std::reverse(members.begin(), members.end());
  // Members 1, 2, 3 under a mirror default to 3, 2, 1; if the order names only m2, they are drawn
  // as 2, 3, 1. Each entry takes one member not yet used, so a member drawn twice can be listed
  // twice.
  std::vector<Resolved> ordered;
  std::vector<bool> used(members.size(), false);
  for (int k : b.order)
    for (size_t i = 0; i < members.size(); ++i)
      if (!used[i] && members[i].member == k) {
        ordered.push_back(members[i]);
        used[i] = true;
        break;
      }
  for (size_t i = 0; i < members.size(); ++i)
    if (!used[i]) ordered.push_back(members[i]);
  // Only the members change places among themselves: each position that held a member gets the
  // next one in order, while lines, dots and pens stay where they were.
  size_t next = 0;
  for (Resolved& r : source) {
    if (r.kind == Op::Member) r = ordered[next++];
    out.push_back(r);
  }
}

void draw_resolved(DrawContext& ctx, const NodeFrame& f, CaseDrawing& d, const std::vector<Resolved>& ops) {
  for (const Resolved& r : ops) {
    switch (r.kind) {
      case Op::HLine: d.hline(r.v[0], r.v[1], r.v[2]); break;
      case Op::VLine: d.vline(r.v[0], r.v[1], r.v[2]); break;
      case Op::Dot: d.dot(r.v[0], r.v[1]); break;
      case Op::Pen:
        // Dots are closed before the pen changes, before a member is drawn and at the end of each
        // block.
        d.end_dots();
        d.pen_width(static_cast<int>(r.v[0]));
        break;
      case Op::Member: {
        d.end_dots();
        // Member and side numbers start at 1 in the rows, but the record's lists start at 0.
        const std::string& stored = (*f.members)[r.member - 1];
        std::string side;
        switch (r.side) {
          case SideRef::None: break;
          case SideRef::Own: side = (*f.sides)[r.side_index - 1]; break;
          case SideRef::Swapped: side = flip_side_text((*f.sides)[r.side_index - 1]); break;
          case SideRef::Call: side = f.side; break;
          case SideRef::CallSwapped: side = flip_side_text(f.side); break;
        }
        draw_member(ctx, f, r.member, r.opposite ? opposite_terminal(stored) : stored, cut_toward_zero(r.v[0]), r.v[1],
                    r.v[2], r.v[3], r.lead < 0 ? 0 : r.lead, side);
        break;
      }
      case Op::If: break;
    }
  }
  d.end_dots();
}

}  // namespace

void draw_case_program(DrawContext& ctx, const CaseProgram& p, const NodeFrame& f) {
  // A record too short for its case (a crafted file) draws nothing.
  if (static_cast<int>(f.members->size()) < p.facts.members || static_cast<int>(f.sides->size()) < p.max_side) return;
  Env env;
  env.f = &f;
  env.p = &p;
  env.member_count = static_cast<int>(f.members->size());
  // Only members up to the highest one the row names are measured. That is enough, since reading a
  // size such as w3 already raised that number.
  for (int k = 1; k <= p.facts.members; ++k) {
    env.w[k] = member_width(ctx, f, k);
    env.h[k] = member_height(ctx, f, k);
  }
  // One drawing state serves all the blocks, so what a block does to the pen is still in force in
  // the next.
  CaseDrawing d{ctx};
  d.pen_pending = !p.no_pen && !p.explicit_pen;
  std::vector<int> keys = {kCommon};
  if (p.facts.layouts) {
    // A layout needs a lead of 0 or 1 and a left or right side. With anything else no layout is
    // added, and just Common and "then" are drawn.
    const int side = f.side == kLeft ? 0 : f.side == kRight ? 1 : -1;
    if ((f.lead == 0 || f.lead == 1) && side >= 0) keys.push_back(kLayout00 + 2 * f.lead + side);
  } else if (f.glyph == kEndUp) {
    keys.push_back(kBlockUp);
  } else if (f.glyph == kEndDown) {
    keys.push_back(kBlockDown);
  }
  // "then" comes last, on top of Common and the chosen block.
  keys.push_back(kThen);
  for (int key : keys) {
    std::vector<Resolved> ops;
    resolve_block(p, key, env, 0, ops);
    draw_resolved(ctx, f, d, ops);
  }
}

bool draw_case_from_table(DrawContext& ctx, const std::string& symbol, const NodeFrame& f) {
  const Table& t = table();
  auto it = t.by_symbol.find(symbol);
  // False tells the caller that the symbol has no row. True means that a row was found, even if
  // the record was too short for it and nothing was drawn.
  if (it == t.by_symbol.end()) return 0;
  draw_case_program(ctx, *it->second, f);
  return 1;
}

// Stands here because CaseProgram is defined in this file, and delete needs the complete type to
// run its destructor.
void CaseProgramDeleter::operator()(CaseProgram* program) const { delete program; }

// The result is null exactly when problem is not empty, so a half-read program never gets out.
CaseProgramPtr read_case_program(const DrawingCaseRow& row, std::string& problem) {
  CaseProgramPtr program(new CaseProgram);
  problem = read_row(row, *program);
  if (!problem.empty()) program.reset();
  return program;
}

std::vector<std::string> case_table_problems() { return table().problems; }

std::vector<std::string> case_row_symbols() {
  std::vector<std::string> out;
  // In the order of the groups and their rows; rows with a problem are missing.
  for (const auto& p : table().programs) out.push_back(p->facts.symbol);
  return out;
}

const CaseRowFacts* case_row_facts(const std::string& symbol) {
  const Table& t = table();
  auto it = t.by_symbol.find(symbol);
  // Points into the table, which lives until the program ends, so callers may keep it; null means
  // the symbol has no accepted row.
  return it == t.by_symbol.end() ? nullptr : &it->second->facts;
}

bool case_row_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h, double& nw,
                   double& nh) {
  const Table& t = table();
  auto it = t.by_symbol.find(symbol);
  // nw and nh are left untouched when there is no row or no size line.
  if (it == t.by_symbol.end() || !it->second->facts.has_size) return 0;
  // There is no node yet, so the size expressions see a default frame: apart from member sizes, n
  // and lets, names evaluate to whatever that frame holds.
  NodeFrame f;
  Env env;
  env.f = &f;
  env.p = it->second;
  env.member_count = static_cast<int>(w.size());
  for (size_t k = 0; k < w.size() && k < static_cast<size_t>(kMaxMembers); ++k) {
    env.w[k + 1] = w[k];
    // A member without a given height counts as 1 high. Members past the ninth have no place here,
    // though n still counts them.
    env.h[k + 1] = k < h.size() ? h[k] : 1.0;
  }
  nw = eval(it->second->size_w, env);
  nh = eval(it->second->size_h, env);
  return 1;
}
