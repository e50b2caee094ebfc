// One three-terminal item with the two-terminal items hanging at its ends and
// two branches forking at its outer end (○) to its other ends: ≮ ∪ ∝ ≌ ≯ ∩ ∞
// ∽. Member 1 is the three-terminal item.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeNotLessThan, u8R"(
let: A = uW·max(w1, w2); B = uH·max(h2, h3)
size: nW = w3 + max(w2, w1) + 0.5; nH = max(h3, h2) + h1 + 0.125
nets: ∧ m1○ m2; m2* m1● m3; m3* m1◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8 + H1/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M1(X + uW/4, Y + uH/8;
   A × H1) side s1 lead 0; M2(X + uW/4, Y + uH/8 + H1; A × B); M3(X + uW/4 + A, Y + uH/8 + H1; W3 × B);
   H(X + uW/4 + A/2, X + W − uW/4, Y + uH/8); V(X + uW/4 + A, Y + uH/8 + H1/2, Y + H − B/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + A, Y + H − B/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w2) + w3 + 0.5); members in the order m3, m1, m2.
)"},
    {kTypeUnion, u8R"(
let: A = uW·max(w2, w3); T = uH·max(h1, h2); B = uH·max(h3, h4)
size: nW = max(w3, w2) + w4 + w1 + 0.5; nH = max(h3, h4) + max(h1, h2) + 0.125
nets: ∧ m2 m3; m2* m1○; m3* m1● m4; m4* m1◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2);
   M3(X + uW/4, Y + uH/8 + T; A × B); M2(X + uW/4, Y + uH/8; A × T); M1(X + uW/4 + A, Y + uH/8;
   W1 × T) side s1 lead 0; M4(X + uW/4 + A + W1, Y + uH/8 + T; W4 × B);
   H(X + uW/4 + A, X + uW/4 + A + W1, Y + H − B/2); H(X + W − uW/4, X + uW/4 + A + W1/2, Y + uH/8);
   V(X + uW/4 + A + W1, Y + uH/8 + T/2, Y + H − B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A + W1, Y + H − B/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w3) + w1 + w4 + 0.5); members in the order m4, m1, m3, m2.
)"},
    {kTypeProportionalTo, u8R"(
let: A = uW·max(w1, w3); C = uW·max(w2, w4); B = uH·max(h3, h4)
size: nW = max(w4, w2) + max(w3, w1) + 0.5; nH = max(h4, h3) + h1 + h2
nets: ∧ m1○ m3; m3* m1● m4; m1◎ m2; m2* m4* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: if H2 + H1/2 ≤ H/2: V(X + uW/4, Y + H2 + H1/2, Y + H − B/2), else V(X + uW/4, Y + H/2, Y + H − B/2);
   V(X + W − uW/4, Y + H2/2, Y + H − B/2); M3(X + uW/4, Y + H2 + H1; A × B); M1(X + uW/4, Y + H2;
   A × H1) side s1 lead 0; M4(X + uW/4 + A, Y + H2 + H1; C × B); M2(X + uW/4 + A, Y; C × H2);
   H(X + uW/4 + A/2, X + uW/4 + A, Y + H2/2); V(X + uW/4 + A/2, Y + H2/2, Y + H2);
   V(X + uW/4 + A, Y + H2 + H1/2, Y + H − B/2);
   if H2 + H1/2 ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + H2 + H1/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A, Y + H − B/2).
- ∨: mirror of ∧, conditions included (exact when nW = max(w1, w3) + max(w2, w4) + 0.5);
   members in the order m4, m2, m1, m3.
)"},
    {kTypeAllEqualTo, u8R"(
let: M = uH·max(h1, h2); A = uW·max(w2, w4); C = uW·max(w3, w5); B = uH·max(h4, h5)
size: nW = max(w5, w3) + max(w4, w2) + w1 + 0.5; nH = max(h5, h4) + max(h1, h2) + h3
nets: ∧ m2 m4; m2* m1○; m4* m1● m5; m1◎ m3; m3* m5* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: if H3 + M/2 ≤ H/2: V(X + uW/4, Y + H3 + M/2, Y + H − B/2), else V(X + uW/4, Y + H/2, Y + H − B/2);
   V(X + W − uW/4, Y + H3/2, Y + H − B/2); M4(X + uW/4, Y + H3 + M; A × B); M2(X + uW/4, Y + H3; A × M);
   M1(X + uW/4 + A, Y + H3; W1 × M) side s1 lead 0; M5(X + uW/4 + A + W1, Y + H3 + M; C × B);
   M3(X + uW/4 + A + W1, Y; C × H3); H(X + uW/4 + A, X + uW/4 + A + W1, Y + H − B/2);
   H(X + uW/4 + A + W1/2, X + uW/4 + A + W1, Y + H3/2); V(X + uW/4 + A + W1/2, Y + H3/2, Y + H3);
   V(X + uW/4 + A + W1, Y + H3 + M/2, Y + H − B/2);
   if H3 + M/2 ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + H3 + M/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A + W1, Y + H − B/2).
- ∨: mirror of ∧, conditions included (exact when nW = max(w2, w4) + w1 + max(w3, w5) + 0.5);
   members in the order m5, m3, m1, m4, m2.
)"},
    {kTypeNotGreaterThan, u8R"(
let: A = uW·max(w1, w2); B = uH·max(h3, h4)
size: nW = w4 + w3 + max(w1, w2) + 0.5; nH = max(h4, h3) + h1 + h2 + 0.125
nets: ∧ m1○ m3; m1● m2*; m2 m3* m4; m4* m1◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8 + H1/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2);
   M3(X + uW/4, Y + uH/8 + H1 + H2; W3 × B); M2(X + uW/4 + W3, Y + uH/8 + H1; A × H2);
   M1(X + uW/4 + W3, Y + uH/8; A × H1) side s1 lead 0; M4(X + uW/4 + W3 + A, Y + uH/8 + H1 + H2; W4 × B);
   H(X + uW/4, X + uW/4 + W3, Y + uH/8 + H1/2); H(X + W − uW/4, X + W − uW/4 − W4 − A/2, Y + uH/8);
   V(X + uW/4 + W3 + A, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2/2);
   V(X + uW/4 + W3, Y + uH/8 + H1 + H2/2, Y + H − B/2); H(X + uW/4 + W3, X + uW/4 + W3 + A, Y + H − B/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + W3, Y + H − B/2).
- ∨: mirror of ∧ (exact when nW = w3 + max(w1, w2) + w4 + 0.5); members in the order m4, m2, m1, m3.
)"},
    {kTypeIntersection, u8R"(
let: A = uW·max(w3, w4); C = uW·max(w1, w2); T = uH·max(h1, h3); B = uH·max(h4, h5)
size: nW = max(w4, w3) + w5 + max(w1, w2) + 0.5; nH = max(h4, h5) + max(h1, h3) + h2 + 0.125
nets: ∧ m3 m4; m3* m1○; m1● m2*; m2 m4* m5; m5* m1◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2);
   M4(X + uW/4, Y + uH/8 + T + H2; A × B); M3(X + uW/4, Y + uH/8; A × T); M2(X + uW/4 + A, Y + uH/8 + T;
   C × H2); M1(X + uW/4 + A, Y + uH/8; C × T) side s1 lead 0; M5(X + uW/4 + A + C, Y + uH/8 + T + H2; W5 × B);
   H(X + uW/4 + A, X + uW/4 + A + C, Y + H − B/2); H(X + W − uW/4, X + uW/4 + A + C/2, Y + uH/8);
   V(X + uW/4 + A + C, Y + uH/8 + T/2, Y + uH/8 + T + H2/2); V(X + uW/4 + A, Y + uH/8 + T + H2/2, Y + H − B/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + A, Y + H − B/2).
- ∨: mirror of ∧ (exact when nW = max(w3, w4) + max(w1, w2) + w5 + 0.5);
   members in the order m5, m2, m1, m4, m3.
)"},
    {kTypeInfinity, u8R"(
let: A = uW·max(w1, w2); C = uW·max(w3, w5); B = uH·max(h4, h5)
size: nW = max(w5, w3) + w4 + max(w1, w2) + 0.5; nH = max(h5, h4) + h1 + h3 + h2
nets: ∧ m1○ m4; m1● m2*; m2 m4* m5; m1◎ m3; m3* m5* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: if H3 + H1/2 ≤ H/2: V(X + uW/4, Y + H3 + H1/2, Y + H − B/2), else V(X + uW/4, Y + H/2, Y + H − B/2);
   V(X + W − uW/4, Y + H3/2, Y + H − B/2); M4(X + uW/4, Y + H3 + H1 + H2; W4 × B);
   M2(X + uW/4 + W4, Y + H3 + H1; A × H2); M1(X + uW/4 + W4, Y + H3; A × H1) side s1 lead 0;
   M5(X + uW/4 + W4 + A, Y + H3 + H1 + H2; C × B); M3(X + uW/4 + W4 + A, Y; C × H3);
   H(X + uW/4 + W4, X + uW/4 + W4 + A, Y + H − B/2); H(X + uW/4, X + uW/4 + W4, Y + H3 + H1/2);
   V(X + uW/4 + W4 + A/2, Y + H3/2, Y + H3); H(X + uW/4 + W4 + A/2, X + uW/4 + W4 + A, Y + H3/2);
   V(X + uW/4 + W4 + A, Y + H3 + H1/2, Y + H3 + H1 + H2/2); V(X + uW/4 + W4, Y + H3 + H1 + H2/2, Y + H − B/2);
   if H3 + H1/2 ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + H3 + H1/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + W4, Y + H − B/2).
- ∨: mirror of ∧, conditions included (exact when nW = w4 + max(w1, w2) + max(w3, w5) + 0.5);
   members in the order m5, m3, m2, m1, m4.
)"},
    {kTypeReversedTilde, u8R"(
let: M = uH·max(h1, h3); A = uW·max(w3, w5); C = uW·max(w1, w2); R = uW·max(w4, w6); B = uH·max(h5, h6)
size: nW = max(w6, w4) + max(w5, w3) + max(w1, w2) + 0.5; nH = max(h6, h5) + max(h1, h3) + h2 + h4
nets: ∧ m3 m5; m3* m1○; m1● m2*; m2 m5* m6; m1◎ m4; m4* m6* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: if H4 + M/2 ≤ H/2: V(X + uW/4, Y + H4 + M/2, Y + H − B/2), else V(X + uW/4, Y + H/2, Y + H − B/2);
   V(X + W − uW/4, Y + H4/2, Y + H − B/2); M5(X + uW/4, Y + H4 + M + H2; A × B); M3(X + uW/4, Y + H4; A × M);
   M2(X + uW/4 + A, Y + H4 + M; C × H2); M1(X + uW/4 + A, Y + H4; C × M) side s1 lead 0;
   M6(X + uW/4 + A + C, Y + H4 + M + H2; R × B); M4(X + uW/4 + A + C, Y; R × H4);
   H(X + uW/4 + A, X + uW/4 + A + C, Y + H − B/2); H(X + uW/4 + A + C/2, X + uW/4 + A + C, Y + H4/2);
   V(X + uW/4 + A + C/2, Y + H4/2, Y + H4); V(X + uW/4 + A + C, Y + H4 + M/2, Y + H4 + M + H2/2);
   V(X + uW/4 + A, Y + H4 + M + H2/2, Y + H − B/2);
   if H4 + M/2 ≤ H/2: D(X + uW/4, Y + H/2), else D(X + uW/4, Y + H4 + M/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A, Y + H − B/2).
- ∨: mirror of ∧, conditions included (exact when nW = max(w3, w5) + max(w1, w2) + max(w4, w6) + 0.5);
   members in the order m6, m4, m2, m1, m5, m3.
)"},
};
// clang-format on

}  // namespace

// This group supplies eight of the 19 rows that the hanging-item test counts. In every row m1's
// third lead leaves through its top and m1 is given lead 0, so the wire has to meet the top edge
// of its box at mid-width. Where m1 shares a column it is stretched to the column width, and the
// wire follows the stretched box: in ≮ with w1 = 1, w2 = 2 and uW = 96, A is 192 and the wire
// starts at 24 + 96 = 120, not at 24 + 48.
std::span<const DrawingCaseRow> single_item_case_rows_fork_at_outer_end() { return kRows; }
