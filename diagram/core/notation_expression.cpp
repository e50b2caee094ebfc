/*
 * Reads arithmetic by recursive descent from the cursor into a tree: sum calls product, product
 * calls unary or primary, and primary goes back to sum for brackets and call values. The levels
 * share one cursor, so each takes up where the last stopped. Reading ends at the first token that
 * cannot continue the expression, which is left for the caller.
 */
#include "diagram/core/notation_expression.h"

namespace {

class ExpressionReader {
 public:
  ExpressionReader(NotationCursor& c, const NotationArithmetic& a) : c_(c), a_(a) {}

  bool sum(NotationExpr& out) {
    if (!product(out)) return false;
    for (;;) {
      NotationExpr::Kind kind;
      if (c_.accept("+")) kind = NotationExpr::kAdd;
      else if (any_of(a_.minus_signs)) kind = NotationExpr::kSub;
      else return true;
      NotationExpr right;
      if (!product(right)) return false;
      // The tree so far becomes the left side, so A - B - C is read as (A - B) - C.
      out = binary(kind, std::move(out), std::move(right));
    }
  }

 private:
  // Times signs alone decide this: without them a minus sign still subtracts between terms, but /,
  // negation and brackets are not read.
  bool products() const { return !a_.times_signs.empty(); }

  bool any_of(const std::vector<std::string>& signs) {
    for (const std::string& s : signs)
      if (c_.accept(s)) return true;
    return false;
  }

  bool product(NotationExpr& out) {
    if (!products()) return primary(out);
    if (!unary(out)) return false;
    for (;;) {
      NotationExpr::Kind kind;
      if (any_of(a_.times_signs)) kind = NotationExpr::kMul;
      else if (c_.accept("/")) kind = NotationExpr::kDiv;
      else return true;
      NotationExpr right;
      if (!unary(right)) return false;
      out = binary(kind, std::move(out), std::move(right));
    }
  }

  bool unary(NotationExpr& out) {
    if (!any_of(a_.minus_signs)) return primary(out);
    out = NotationExpr();
    out.kind = NotationExpr::kNeg;
    out.args.emplace_back();
    return unary(out.args.back());
  }

  bool primary(NotationExpr& out) {
    out = NotationExpr();
    if (c_.at_end()) return c_.fail("expected a value");
    if (c_.at_digit()) {
      c_.number(out.number, &out.written);
      const std::string& s = c_.text();
      const size_t at = c_.pos();
      // No blank is skipped before this look, so 3A is a product while 3 A ends after the 3. It
      // binds before /: 3A/4 gives (3 * A) / 4.
      if (products() && at < s.size() && (NotationCursor::is_letter(s[at]) || s[at] == '(')) {
        NotationExpr right;
        if (!primary(right)) return false;
        out = binary(NotationExpr::kMul, std::move(out), std::move(right));
      }
      return true;
    }
    if (products() && c_.accept("(")) return sum(out) && c_.expect(")");
    // Functions are tried before operands and must match as whole words, so max5 is not taken as
    // max.
    for (const NotationFunction& f : a_.functions)
      if (c_.accept_word(f.name)) return call(f, out);
    out.kind = NotationExpr::kOperand;
    return a_.operand(c_, out.operand);
  }

  bool call(const NotationFunction& f, NotationExpr& out) {
    out.kind = NotationExpr::kCall;
    out.written = f.name;
    if (!c_.expect("(")) return false;
    do {
      out.args.emplace_back();
      if (!sum(out.args.back())) return false;
    } while (c_.accept(","));
    if (!c_.expect(")")) return false;
    const size_t n = out.args.size();
    if (n < f.fewest || n > f.most) return c_.fail(std::string(f.name) + " with " + std::to_string(n) + " values");
    return true;
  }

  static NotationExpr binary(NotationExpr::Kind kind, NotationExpr a, NotationExpr b) {
    NotationExpr e;
    e.kind = kind;
    e.args.push_back(std::move(a));
    e.args.push_back(std::move(b));
    return e;
  }

  NotationCursor& c_;
  const NotationArithmetic& a_;
};

// Only additions are opened: a + b - c has a subtraction at its root and stays one term.
void collect_terms(const NotationExpr& e, std::vector<const NotationExpr*>& terms) {
  if (e.kind != NotationExpr::kAdd) {
    terms.push_back(&e);
    return;
  }
  collect_terms(e.args[0], terms);
  collect_terms(e.args[1], terms);
}

}  // namespace

bool read_notation_expression(NotationCursor& c, const NotationArithmetic& arithmetic, NotationExpr& out) {
  // The error check also refuses a tree whose operand reader failed the cursor yet returned true.
  return ExpressionReader(c, arithmetic).sum(out) && c.error().empty();
}

// The pointers lead into e, which must outlive them unchanged.
std::vector<const NotationExpr*> notation_sum_terms(const NotationExpr& e) {
  std::vector<const NotationExpr*> terms;
  collect_terms(e, terms);
  return terms;
}
