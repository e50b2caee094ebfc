// Three-terminal results, drawn by their own lead direction and side text:
// ┾ ╆ ┿ ╁ ╉ ╀ ╂ (one three-terminal item m1 with items joined across its
// ends; the item's ends are m1's) and 〓 (two three-terminal items).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeBoxRightHeavyAndLeftVerticalLight, u8R"(
size: nW = w1 + w2 + 0.5; nH = h1 + h2 + 0.375
nets: ○ m1○ m2; ◎ m1◎ m2*; ● m1●
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + 3·uH/8 + H2/2, Y + H − H1/2); V(X + W − uW/4, Y + H − H1/2, Y + H/2);
   M2(X + uW/4, Y + 3·uH/8; W2 × H2); H(X + uW/4 + W2, X + uW/4 + W2 + W1/2, Y + 3·uH/8 + H2/2);
   M1(X + uW/4 + W2, Y + 3·uH/8 + H2; W1 × H1) side S, lead 0;
   H(X + uW/4, X + uW/4 + W2, Y + 3·uH/8 + H2 + H1/2); V(X + uW/4 + W2 + W1/2, Y + uH/4, Y + 3·uH/8 + H2);
   H(X + W/2, X + uW/4 + W2 + W1/2, Y + uH/4); V(X + W/2, Y, Y + uH/4); D(X + uW/4, Y + H/2);
   D(X + uW/4 + W2 + W1/2, Y + 3·uH/8 + H2/2)
(0, 右): mirror of (0, 左); members in the order m1, m2*
(1, 左): reflection of (0, 左); except V(X + W/2, Y, Y + uH/4) becomes V(X + W/2, Y + H + 1, Y + H − uH/4);
   members in the order m1, m2
(1, 右): mirror of (1, 左); members in the order m1, m2*
)"},
    // ┾ with the sides exchanged and m2 under its other name.
    {kTypeBoxRightDownHeavyAndLeftUpLight, u8R"(
size: nW = w1 + w2 + 0.5; nH = h1 + h2 + 0.375
nets: ◎ m1◎ m2; ● m1● m2*; ○ m1○
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 右): V(X + uW/4, Y + 3·uH/8 + H2/2, Y + H − H1/2); V(X + W − uW/4, Y + H − H1/2, Y + H/2);
   M2*(X + uW/4, Y + 3·uH/8; W2 × H2); H(X + uW/4 + W2, X + uW/4 + W2 + W1/2, Y + 3·uH/8 + H2/2);
   M1(X + uW/4 + W2, Y + 3·uH/8 + H2; W1 × H1) side S, lead 0;
   H(X + uW/4, X + uW/4 + W2, Y + 3·uH/8 + H2 + H1/2); V(X + uW/4 + W2 + W1/2, Y + uH/4, Y + 3·uH/8 + H2);
   H(X + W/2, X + uW/4 + W2 + W1/2, Y + uH/4); V(X + W/2, Y, Y + uH/4); D(X + uW/4, Y + H/2);
   D(X + uW/4 + W2 + W1/2, Y + 3·uH/8 + H2/2)
(0, 左): mirror of (0, 右); members in the order m1, m2
(1, 右): reflection of (0, 右); except V(X + W/2, Y, Y + uH/4) becomes V(X + W/2, Y + H + 1, Y + H − uH/4);
   members in the order m1, m2*
(1, 左): mirror of (1, 右); members in the order m1, m2
)"},
    {kTypeBoxVerticalLightAndHorizontalHeavy, u8R"(
let: a = max(w1, w2)
size: nW = max(w1, w2) + 0.5; nH = h1 + h2
nets: ○ m1○ m2; ● m1● m2*; ◎ m1◎
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + H1/2, Y + H − H2/2); V(X + W − uW/4, Y + H1/2, Y + H − H2/2); M1(X + uW/4, Y;
   a·uW × H1) side S, lead 0; M2(X + uW/4, Y + H1; a·uW × H2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2)
(0, 右): mirror of (0, 左); members in the order m1, m2*
(1, 左): reflection of (0, 左); members in the order m2, m1
(1, 右): mirror of (1, 左); members in the order m2*, m1
)"},
    {kTypeBoxDownHeavyAndUpHorizontalLight, u8R"(
let: a = max(w2, w1 + w3); c = 3·uH/8 + H3 + H1/2
size: nW = max(w2, w1 + w3) + 0.5; nH = h1 + h2 + h3 + 0.375
nets: ○ m1○ m2 m3; ● m1● m2*; ◎ m1◎ m3*
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + 3·uH/8 + H3/2, Y + H − H2/2);
   if c ≤ H/2: V(X + W − uW/4, Y + c, Y + H − H2/2), else V(X + W − uW/4, Y + H/2, Y + H − H2/2);
   M3(X + uW/4, Y + 3·uH/8; W3 × H3); M1(X + uW/4 + W3, Y + 3·uH/8 + H3; W1 × H1) side S, lead 0;
   H(X + uW/4, X + uW/4 + W3, Y + c); if W3 + W1 < a·uW: H(X + uW/4 + W3 + W1, X + uW/4 + a·uW, Y + c);
   M2(X + uW/4, Y + 3·uH/8 + H3 + H1; a·uW × H2); H(X + uW/4 + W3, X + uW/4 + W3 + W1/2, Y + 3·uH/8 + H3/2);
   V(X + uW/4 + W3 + W1/2, Y + uH/4, Y + 3·uH/8 + H3); H(X + uW/4 + W3 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + uW/4, Y + H/2);
   if c ≤ H/2: D(X + W − uW/4, Y + H/2), else D(X + W − uW/4, Y + c); D(X + uW/4, Y + c);
   D(X + uW/4 + W3 + W1/2, Y + 3·uH/8 + H3/2)
(0, 右): V(X + W − uW/4, Y + 3·uH/8 + H3/2, Y + H − H2/2);
   if c ≤ H/2: V(X + uW/4, Y + c, Y + H − H2/2), else V(X + uW/4, Y + H/2, Y + H − H2/2);
   M3*(X + uW/4 + W1, Y + 3·uH/8; W3 × H3);
   if W3 + W1 < a·uW: H(X + uW/4 + W3 + W1, X + uW/4 + a·uW, Y + 3·uH/8 + H3/2); M1(X + uW/4, Y + 3·uH/8 + H3;
   W1 × H1) side S, lead 0; H(X + uW/4 + W1, X + uW/4 + a·uW, Y + c); M2*(X + uW/4, Y + 3·uH/8 + H3 + H1;
   a·uW × H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + 3·uH/8 + H3/2);
   V(X + uW/4 + W1/2, Y + uH/4, Y + 3·uH/8 + H3); H(X + uW/4 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + W − uW/4, Y + H/2);
   if c ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + c); D(X + W − uW/4, Y + c);
   D(X + uW/4 + W1/2, Y + 3·uH/8 + H3/2)
(1, 左): reflection of (0, 左); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m1, m3
(1, 右): reflection of (0, 右); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m1, m3
)"},
    // ╁ with the sides exchanged and m2, m3 under their other names.
    {kTypeBoxRightLightAndLeftVerticalHeavy, u8R"(
let: a = max(w2, w1 + w3); c = 3·uH/8 + H3 + H1/2
size: nW = max(w2, w1 + w3) + 0.5; nH = h1 + h2 + h3 + 0.375
nets: ○ m1○ m2; ● m1● m2* m3*; ◎ m1◎ m3
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 右): V(X + uW/4, Y + 3·uH/8 + H3/2, Y + H − H2/2);
   if c ≤ H/2: V(X + W − uW/4, Y + c, Y + H − H2/2), else V(X + W − uW/4, Y + H/2, Y + H − H2/2);
   M3*(X + uW/4, Y + 3·uH/8; W3 × H3); M1(X + uW/4 + W3, Y + 3·uH/8 + H3; W1 × H1) side S, lead 0;
   H(X + uW/4, X + uW/4 + W3, Y + c); if W3 + W1 < a·uW: H(X + uW/4 + W3 + W1, X + uW/4 + a·uW, Y + c);
   M2*(X + uW/4, Y + 3·uH/8 + H3 + H1; a·uW × H2); H(X + uW/4 + W3, X + uW/4 + W3 + W1/2, Y + 3·uH/8 + H3/2);
   V(X + uW/4 + W3 + W1/2, Y + uH/4, Y + 3·uH/8 + H3); H(X + uW/4 + W3 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + uW/4, Y + H/2);
   if c ≤ H/2: D(X + W − uW/4, Y + H/2), else D(X + W − uW/4, Y + c); D(X + uW/4, Y + c);
   D(X + uW/4 + W3 + W1/2, Y + 3·uH/8 + H3/2)
(0, 左): V(X + W − uW/4, Y + 3·uH/8 + H3/2, Y + H − H2/2);
   if c ≤ H/2: V(X + uW/4, Y + c, Y + H − H2/2), else V(X + uW/4, Y + H/2, Y + H − H2/2);
   M3(X + uW/4 + W1, Y + 3·uH/8; W3 × H3);
   if W3 + W1 < a·uW: H(X + uW/4 + W3 + W1, X + uW/4 + a·uW, Y + 3·uH/8 + H3/2); M1(X + uW/4, Y + 3·uH/8 + H3;
   W1 × H1) side S, lead 0; H(X + uW/4 + W1, X + uW/4 + a·uW, Y + c); M2(X + uW/4, Y + 3·uH/8 + H3 + H1;
   a·uW × H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + 3·uH/8 + H3/2);
   V(X + uW/4 + W1/2, Y + uH/4, Y + 3·uH/8 + H3); H(X + uW/4 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + W − uW/4, Y + H/2);
   if c ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + c); D(X + W − uW/4, Y + c);
   D(X + uW/4 + W1/2, Y + 3·uH/8 + H3/2)
(1, 右): reflection of (0, 右); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m1, m3
(1, 左): reflection of (0, 左); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m1, m3
)"},
    {kTypeBoxUpHeavyAndDownHorizontalLight, u8R"(
let: a = max(h2, h3)
size: nW = w1 + w2 + w3 + 0.5; nH = h1 + max(h2, h3) + 0.375
nets: ○ m1○ m2; ◎ m1◎ m2* m3; ● m1● m3*
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H1/2); V(X + W − uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H1/2);
   M2(X + uW/4, Y + 3·uH/8; W2 × a·uH); M1(X + uW/4 + W2, Y + 3·uH/8 + a·uH; W1 × H1) side S, lead 0;
   M3(X + uW/4 + W2 + W1, Y + 3·uH/8; W3 × a·uH); H(X + uW/4 + W2, X + uW/4 + W2 + W1, Y + 3·uH/8 + a·uH/2);
   H(X + uW/4, X + uW/4 + W2, Y + 3·uH/8 + a·uH + H1/2);
   H(X + W − uW/4, X + W − uW/4 − W3, Y + 3·uH/8 + a·uH + H1/2);
   V(X + uW/4 + W2 + W1/2, Y + uH/4, Y + 3·uH/8 + a·uH); H(X + uW/4 + W2 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + W2 + W1/2, Y + 3·uH/8 + a·uH/2)
(0, 右): mirror of (0, 左); members in the order m3, m1, m2
(1, 左): reflection of (0, 左); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m1, m2, m3
(1, 右): mirror of (1, 左); members in the order m3, m1, m2
)"},
    {kTypeBoxVerticalHeavyAndHorizontalLight, u8R"(
let: a = max(h3, h4); b = max(w2, w1 + w3 + w4)
size: nW = max(w2, w1 + w3 + w4) + 0.5; nH = h1 + h2 + max(h3, h4) + 0.375
nets: ○ m1○ m2 m3; ◎ m1◎ m3* m4; ● m1● m2* m4*
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H2/2); V(X + W − uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H2/2);
   M3(X + uW/4, Y + 3·uH/8; W3 × a·uH); M1(X + uW/4 + W3, Y + 3·uH/8 + a·uH; W1 × H1) side S, lead 0;
   M4(X + uW/4 + W3 + W1, Y + 3·uH/8; W4 × a·uH); M2(X + uW/4, Y + 3·uH/8 + H1 + a·uH; b·uW × H2);
   H(X + uW/4 + W3, X + uW/4 + W3 + W1, Y + 3·uH/8 + a·uH/2);
   if W3 + W1 + W4 < b·uW: H(X + uW/4 + W3 + W1 + W4, X + uW/4 + b·uW, Y + 3·uH/8 + a·uH/2);
   H(X + uW/4, X + uW/4 + W3, Y + 3·uH/8 + a·uH + H1/2);
   H(X + uW/4 + b·uW, X + uW/4 + W1 + W3, Y + 3·uH/8 + a·uH + H1/2);
   V(X + uW/4 + W3 + W1/2, Y + uH/4, Y + 3·uH/8 + a·uH); H(X + uW/4 + W3 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + W3 + W1/2, Y + 3·uH/8 + a·uH/2); D(X + uW/4, Y + 3·uH/8 + a·uH + H1/2);
   D(X + W − uW/4, Y + 3·uH/8 + a·uH + H1/2)
(0, 右): V(X + uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H2/2); V(X + W − uW/4, Y + 3·uH/8 + a·uH/2, Y + H − H2/2);
   M4*(X + uW/4, Y + 3·uH/8; W4 × a·uH); M1(X + uW/4 + W4, Y + 3·uH/8 + a·uH; W1 × H1) side S, lead 0;
   M3*(X + uW/4 + W4 + W1, Y + 3·uH/8; W3 × a·uH); M2*(X + uW/4, Y + 3·uH/8 + H1 + a·uH; b·uW × H2);
   H(X + uW/4 + W4, X + uW/4 + W4 + W1, Y + 3·uH/8 + a·uH/2);
   if W3 + W1 + W4 < b·uW: H(X + uW/4 + W4 + W1 + W3, X + uW/4 + b·uW, Y + 3·uH/8 + a·uH/2);
   H(X + uW/4, X + uW/4 + W4, Y + 3·uH/8 + a·uH + H1/2);
   H(X + uW/4 + b·uW, X + uW/4 + W4 + W1, Y + 3·uH/8 + a·uH + H1/2);
   V(X + uW/4 + W4 + W1/2, Y + uH/4, Y + 3·uH/8 + a·uH); H(X + uW/4 + W4 + W1/2, X + W/2, Y + uH/4);
   V(X + W/2, Y + uH/4, Y); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + W4 + W1/2, Y + 3·uH/8 + a·uH/2); D(X + uW/4, Y + 3·uH/8 + a·uH + H1/2);
   D(X + W − uW/4, Y + 3·uH/8 + a·uH + H1/2)
(1, 左): reflection of (0, 左); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m1, m3, m4
(1, 右): reflection of (0, 右); except V(X + W/2, Y + uH/4, Y) becomes V(X + W/2, Y + H − uH/4, Y + H + 1);
   members in the order m2, m4, m1, m3
)"},
    // The route from m1's third lead runs down beside the member column, not on
    // its edge, where it would meet m1's right end and join it to the third end.
    {kTypeGetaMark, u8R"(
let: a = max(w1, w2)
nets: ○ m1○ m2○; ● m1● m2◎; ◎ m1◎ m2●
Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2)
(0, 左): V(X + uW/4, Y + uH/4 + H1/2, Y + uH/4 + H1 + H2/2);
   V(X + W − uW/4, Y + uH/4 + H1/2, Y + uH/4 + H1 + H2); V(X + W/2, Y, Y + uH/4);
   H(X + uW/4 + a·uW/2, X + uW/4 + a·uW + uW/8, Y + uH/4); H(X + uW/4 + a·uW, X + W − uW/4, Y + uH/4 + H1/2);
   M1(X + uW/4, Y + uH/4; a·uW × H1) side s1, lead 0; M2(X + uW/4, Y + uH/4 + H1; a·uW × H2) side s2, lead 1;
   H(X + uW/4 + a·uW/2, X + W − uW/4, Y + H − uH/8); V(X + uW/4 + a·uW + uW/8, Y + uH/4, Y + uH/4 + H1 + H2/2);
   H(X + uW/4 + a·uW + uW/8, X + uW/4 + a·uW, Y + uH/4 + H1 + H2/2); D(X + uW/4, Y + H/2);
   D(X + W − uW/4, Y + H/2); D(X + W/2, Y + uH/4)
(0, 右): mirror of (0, 左); members in the order m1, m2
(1, 左): reflection of (0, 左); members in the order m2, m1
(1, 右): mirror of (1, 左); members in the order m2, m1
)"},
};
// clang-format on

}  // namespace

// Hands out a view of the static rows, not a copy, so it stays valid for the whole run and the
// rows can't be changed through it. Positions in a row scale by uW = W/nW and uH = H/nH. For ┾
// with both members 1 × 1, nW = 2.5 and nH = 2.375, so a 250 × 237.5 box gives units of 100: M2
// starts at (25, 37.5), M1 at (125, 137.5), and cutting toward zero makes these 37 and 137. A lead
// and side without a block of their own, such as lead 2, leave just the stubs under Common.
std::span<const DrawingCaseRow> three_terminal_result_case_rows() { return kRows; }
