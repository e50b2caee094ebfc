#include "diagram/core/notation_expression.h"

#include <gtest/gtest.h>

namespace {

// The tree written back fully bracketed; operands as #n.
std::string shape(const NotationExpr& e) {
  switch (e.kind) {
    case NotationExpr::kNumber: return e.written;
    case NotationExpr::kOperand: return "#" + std::to_string(e.operand);
    case NotationExpr::kNeg: return "(-" + shape(e.args[0]) + ")";
    case NotationExpr::kCall: {
      std::string out = e.written + "(";
      for (size_t k = 0; k < e.args.size(); ++k) out += (k ? "," : "") + shape(e.args[k]);
      return out + ")";
    }
    default: break;
  }
  const char* sign = e.kind == NotationExpr::kAdd   ? "+"
                     : e.kind == NotationExpr::kSub ? "-"
                     : e.kind == NotationExpr::kMul ? "*"
                                                    : "/";
  return "(" + shape(e.args[0]) + sign + shape(e.args[1]) + ")";
}

// Operands are single capital letters, numbered in reading order.
NotationArithmetic arithmetic(bool products) {
  NotationArithmetic a;
  if (products) {
    a.minus_signs = {"-"};
    a.times_signs = {"*"};
  }
  a.functions = {{"max", 2, 2}, {"max5", 2, 5}};
  a.operand = [n = 0](NotationCursor& c, int& id) mutable {
    const std::string name = c.identifier();
    if (name.size() != 1 || name[0] < 'A' || name[0] > 'Z') return c.fail("expected a value");
    id = n++;
    return true;
  };
  return a;
}

// What the reader makes of a text: its shape, or "!" and the failure; "…
// rest" when it stopped before the end.
std::string read(const std::string& text, bool products) {
  NotationCursor c(text);
  NotationExpr e;
  if (!read_notation_expression(c, arithmetic(products), e)) return "!" + c.error();
  return c.at_end() ? shape(e) : shape(e) + " rest " + c.text().substr(c.pos());
}

TEST(NotationExpression, ReadsEachNotationsArithmetic) {
  struct Case {
    const char* text;
    bool products;
    const char* shape;
  };
  const Case cases[] = {
      // Sums: left to right; a number right after + is a term; calls hold sums.
      {"A + B + 0.25", false, "((#0+#1)+0.25)"},
      {"max(A + 1.0, B) + max5(A, B, C)", false, "(max((#0+1.0),#1)+max5(#2,#3,#4))"},
      {"A - B", false, "#0 rest - B"},
      {"(A)", false, "!expected a value at \"(A)\""},
      {"max(A)", false, "!max with 1 values at \"\""},
      {"max5 (A, B", false, "!\")\" expected at \"\""},
      // With products: precedence, negation, parentheses, a number before a
      // name or "(" multiplying it, but not across a blank.
      {"A + B * C - D / 2", true, "((#0+(#1*#2))-(#3/2))"},
      {"-A * -(B + C)", true, "((-#0)*(-(#1+#2)))"},
      {"3A/4 + 2(B)", true, "(((3*#0)/4)+(2*#1))"},
      {"3 A", true, "3 rest A"},
      {"A +", true, "!expected a value at \"\""},
      {"maxi(A, B)", true, "!expected a value at \"(A, B)\""},  // no function: an operand
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text, c.products), c.shape) << c.text;
}

TEST(NotationExpression, SumTermsInOrder) {
  NotationCursor c("A + max(B, C + D) + 0.5");
  NotationExpr e;
  ASSERT_TRUE(read_notation_expression(c, arithmetic(false), e));
  const std::vector<const NotationExpr*> terms = notation_sum_terms(e);
  ASSERT_EQ(terms.size(), 3u);
  EXPECT_EQ(shape(*terms[0]), "#0");
  EXPECT_EQ(shape(*terms[1]), "max(#1,(#2+#3))");
  EXPECT_EQ(shape(*terms[2]), "0.5");
}

}  // namespace
