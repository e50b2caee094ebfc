// The one reader of the arithmetic in the diagram's table notations: the
// expressions of the drawing case rows, the size sums of the pair rule's
// pattern rows and the sizes of the single-item blocks. It reads numbers,
// calls of the notation's functions and sums (and, where the notation has
// them, differences, products, quotients, negation and parentheses) on a
// NotationCursor; the operands (names, W(…), H(…)) are read by the notation
// itself, which then takes the tree into its own compiled form.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "diagram/core/notation_cursor.h"

struct NotationExpr {
  enum Kind { kNumber, kOperand, kAdd, kSub, kMul, kDiv, kNeg, kCall };
  Kind kind = kNumber;
  double number = 0;               // kNumber
  std::string written;             // kNumber: as written; kCall: the function's name
  int operand = 0;                 // kOperand: what the notation's operand reader gave
  std::vector<NotationExpr> args;  // the two sides of a sum …, the one of a negation, a call's values
};

struct NotationFunction {
  const char* name;
  size_t fewest;  // values it takes
  size_t most;
};

struct NotationArithmetic {
  // The spellings of − and ×; none: the notation writes sums only. With them
  // come "/", negation, parentheses, and a number written right before a name
  // or "(" multiplying it ("3uW/4").
  std::vector<std::string> minus_signs, times_signs;
  std::vector<NotationFunction> functions;
  // Reads one operand at the cursor and gives its number; false (the cursor
  // failed) when none stands there.
  std::function<bool(NotationCursor&, int&)> operand;
};

// Reads one expression: + and − (then ·, /) from left to right, the tighter
// first. False when it does not read; the cursor keeps the first failure.
bool read_notation_expression(NotationCursor& c, const NotationArithmetic& arithmetic, NotationExpr& out);

// The terms of a sum in order: a + b + c gives a, b, c; anything else is one term.
std::vector<const NotationExpr*> notation_sum_terms(const NotationExpr& e);
