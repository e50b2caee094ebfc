// One three-terminal member with one or two items hanging free from its
// ends: "$", "!", "^", "~". (The staircases "≡", "\", "/", "∴" and "∵" run
// over their member lists and are code in draw_diagram_node.cpp.)
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeDollar, u8R"(
let: x = cut(X + uW/4); y = cut(Y + H2)
size: nW = w1 + w2 + 0.75; nH = h1 + h2
nets: ∧ m1○; m1● ∨; m1◎ m2
Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + H2 + H1/2);
        V(X + W − uW/4, Y + H/2, Y + H2 + H1/2)
∧: M1(X + uW/4, Y + H2; W1 × H1) side s1
∨: M1(X + uW/4, Y + H2; W1 × H1) side s1′
then: V(x + W1/2, Y + H2, Y + H2/2); H(x + W1/2, x + W1, Y + H2/2); H(x + W1, X + W − uW/4, y + H1/2);
      M2(X + uW/4 + W1, Y; W2 × H2)
)"},
    {kTypeExclamation, u8R"(
let: A = uW·max(w1, w2)
size: nW = max(w1, w2) + 1; nH = h1 + h2 + 0.25
nets: ∧ m1◎; m1● ∨; m1○ m2
Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
∧: V(X + uW/4, Y + H/2, Y + uH/8); H(X + uW/4, X + uW/2 + A/2, Y + uH/8); M1(X + uW/2, Y + uH/8; A × H1) side s1;
   H(X + uW/2 + A, X + W − uW/4, Y + uH/8 + H1/2); V(X + W − uW/4, Y + uH/8 + H1/2, Y + H/2);
   M2(X + uW/2, Y + uH/8 + H1; A × H2); V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2/2)
∨: V(X + uW/4, Y + H/2, Y + uH/8 + H1/2); H(X + uW/4, X + uW/2, Y + uH/8 + H1/2); M1(X + uW/2, Y + uH/8; A × H1) side s1′;
   H(X + uW/2 + A/2, X + W − uW/4, Y + uH/8); V(X + W − uW/4, Y + uH/8, Y + H/2); M2(X + uW/2, Y + uH/4 + H1; A × H2);
   V(X + W − uW/2, Y + uH/8 + H1/2, Y + 3uH/16 + H1); H(X + uW/2, X + W − uW/2, Y + 3uH/16 + H1);
   V(X + uW/2, Y + 3uH/16 + H1, Y + uH/4 + H1 + H2/2)
)"},
    {kTypeCircumflex, u8R"(
let: T = uH·max(h1, h3)
size: nW = max(w2, w1 + w3) + 0.5; nH = h2 + max(h3, h1) + 0.125
nets: ∧ m1◎; m1● m3; m1○ m2
∧: H(X, X + uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + uH/8); H(X + uW/4, X + uW/2 + W1/2, Y + uH/8);
   M1(X + uW/2, Y + uH/8; W1 × T) side s1; M3(X + uW/2 + W1, Y + uH/8; W3 × T);
   V(X + uW/2, Y + uH/8 + T/2, Y + uH/8 + T + H2/2); M2(X + uW/2, Y + uH/8 + T; max(W2, W1 + W3) × H2)
)"},
    {kTypeTilde, u8R"(
let: T = uH·max(h1, h3); B = uW·max(w2, w3)
size: nW = max(w2, w3) + w1 + 0.25; nH = h2 + max(h3, h1)
nets: ∧ m1○; m1◎ m2; m1● m3
∧: H(X, X + uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + H2 + T/2); M1(X + uW/4, Y + H2; W1 × T) side s1;
   V(X + uW/4 + W1/2, Y + H2/2, Y + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H2/2); M2(X + uW/4 + W1, Y; B × H2);
   M3(X + uW/4 + W1, Y + H2; B × T)
)"},
};
// clang-format on

}  // namespace

// Returns a view of the static rows, which outlives its callers' use of it. Blocks here are chosen
// by the item's end, ∧ or ∨, not by lead and side; "^" and "~" list ∧ alone and keep their entry
// stub inside that block, having no Common line. In "!" the extra 0.25 of height pays for the ∨
// layout: with h1 = h2 = 1 and uH = 100, M1 spans 12.5 to 112.5 and M2 125 to 225, the full
// height, and the gap between them carries the cross line at 118.75. Changing that 0.25 means
// moving those offsets too.
std::span<const DrawingCaseRow> three_terminal_with_hanging_items_case_rows() { return kRows; }
