// One three-terminal item with the two-terminal items hanging at its ends,
// no fork: α ε γ ζ β. Member 1 is the three-terminal item.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeGreekAlpha, u8R"(
size: nW = w2 + w1 + 0.75; nH = max(h2, h1) + 0.25
nets: ∧ m1◎; m1● m2; m2* m1○ ∨
- ∧: H(X, X + uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + uH/16); M1(X + uW/2, Y + uH/8; W1 × (H − uH/4)) side s1;
   H(X + uW/4, X + uW/2 + W1/2, Y + uH/16); V(X + uW/2 + W1/2, Y + uH/16, Y + uH/8);
   M2(X + uW/2 + W1, Y + uH/8; W2 × (H − uH/4)); H(X + W − uW/4, X + W, Y + H/2);
   V(X + uW/2, Y + H/2, Y + H − uH/16); V(X + W − uW/4, Y + H/2, Y + H − uH/16);
   H(X + uW/2, X + W − uW/4, Y + H − uH/16); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.75).
)"},
    {kTypeGreekEpsilon, u8R"(
size: nW = w2 + w1 + 0.5; nH = h2 + h1
nets: ∧ m1○; m1◎ m2; m2* m1● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W − uW/4, X + W, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + H2 + H1/2); M1(X + uW/4, Y + H2; W1 × H1) side s1;
   V(X + uW/4 + W1/2, Y + H2/2, Y + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H2/2); M2(X + uW/4 + W1, Y;
   W2 × H2); V(X + uW/4 + W1 + W2, Y + H2/2, Y + H2 + H1/2);
   H(X + uW/4 + W1, X + uW/4 + W1 + W2, Y + H2 + H1/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.5).
)"},
    {kTypeGreekGamma, u8R"(
size: nW = w2 + w1 + 0.25; nH = max(h2, h1) + 0.25
nets: ∧ m1○; m1● m2; m2* m1◎ ∨
- ∧: M1(X, Y + uH/8; W1 × (H − uH/4)) side s1; M2(X + W1, Y + uH/8; W2 × (H − uH/4));
   V(X + W1/2, Y + uH/16, Y + uH/8); H(X + W1/2, X + W1 + W2, Y + uH/16); V(X + W1 + W2, Y + uH/16, Y + H/2);
   H(X + W − uW/4, X + W, Y + H/2); D(X + W1 + W2, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.25).
)"},
    {kTypeGreekZeta, u8R"(
size: nW = max(w2, w3) + w1 + 0.5; nH = max(h2, h1) + h3
nets: ∧ m1○; m1● m2; m1◎ m3; m2* m3* ∨
- ∧: H(X, X + uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + H3 + max(H1, H2)/2); M1(X + uW/4, Y + H3;
   W1 × max(H1, H2)) side s1; V(x1 + W1/2, Y + H3/2, Y + H3); H(x1 + W1/2, x1 + W1, Y + H3/2);
   M3(X + uW/4 + W1, Y; max(W2, W3) × H3); M2(X + uW/4 + W1, Y + H3; max(W2, W3) × max(H1, H2));
   V(X + W − uW/4, Y + H3/2, Y + H3 + max(H1, H2)/2); H(X + W − uW/4, X + W, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + max(w2, w3) + 0.5); members in the order m3, m2, m1.
)"},
    {kTypeGreekBeta, u8R"(
size: nW = w1 + w2 + w3 + 0.75; nH = max(h1, max(h2, h3)) + 0.25
nets: ∧ m1◎; m2* m1○; m1● m3; m2 m3* ∨
- ∧: H(X, X + uW/4, Y + H/2); V(X + uW/4, Y + H/2, Y + uH/16); M2(X + uW/2, Y + uH/8; W2 × (H − uH/4));
   V(X + uW/2, Y + H/2, Y + H − uH/16); M1(X + uW/2 + W2, Y + uH/8; W1 × (H − uH/4)) side s1;
   V(x1 + W1/2, Y + uH/16, Y + uH/8); H(X + uW/4, x1 + W1/2, Y + uH/16); M3(X + uW/2 + W2 + W1, Y + uH/8;
   W3 × (H − uH/4)); V(X + W − uW/4, Y + H/2, Y + H − uH/16); H(X + uW/2, X + W − uW/4, Y + H − uH/16);
   H(X + W − uW/4, X + W, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.75).
)"},
};
// clang-format on

}  // namespace

// These five rows have no shared T or B, so heights are spelled out in place. α and β route wires
// above and below the members: the boxes are inset by uH/8 at each end, the rails lie at uH/16,
// and the 0.25 in nH pays for both insets. With unit members and uH = 56 the box is 70 high, the
// members 56, and the rails are at 3.5 and 66.5. Only ε has a Common line, so the other four draw
// nothing for an end glyph other than ∧ or ∨.
std::span<const DrawingCaseRow> single_item_case_rows_hanging() { return kRows; }
