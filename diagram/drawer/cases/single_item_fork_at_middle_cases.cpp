// One three-terminal item with the two-terminal items hanging at its ends and
// two branches forking at its middle end (◎) back to its outer ends: ☆ △ ◇ ★
// ▲ ◆. Member 1 is the three-terminal item.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeWhiteStar, u8R"(
let: T = uH·max(h2, h3)
size: nW = w2 + w3 + w1 + 0.5; nH = max(h2, h3) + h1
nets: ∧ m1○ m2; m2* m1◎ m3; m3* m1● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H1/2); V(X + W − uW/4, Y + T/2, Y + T + H1/2); M2(X + uW/4, Y; W2 × T);
   M1(X + uW/4 + W2, Y + T; W1 × H1) side s1; M3(X + uW/4 + W2 + W1, Y; W3 × T);
   H(X + uW/4 + W2, X + uW/4 + W2 + W1, Y + T/2); H(X + uW/4, X + uW/4 + W2, Y + T + H1/2);
   H(X + W − uW/4, X + W − uW/4 − W3, Y + T + H1/2); V(X + uW/4 + W2 + W1/2, Y + T/2, Y + T);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + W2 + W1/2, Y + T/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    // m3 takes the column width A, as m2 does: with w2 > w3 the row as listed
    // would leave m1's third lead and m4 short of their wires.
    {kTypeWhiteUpPointingTriangle, u8R"(
let: T = uH·max(h3, h4); B = uH·max(h1, h2); A = uW·max(w2, w3)
size: nW = max(w3, w2) + w4 + w1 + 0.5; nH = max(h3, h4) + max(h1, h2)
nets: ∧ m3 m2; m2* m1○; m3* m1◎ m4; m1● m4* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M3(X + uW/4, Y; A × T);
   M2(X + uW/4, Y + T; A × B); M1(X + uW/4 + A, Y + T; W1 × B) side s1; M4(X + uW/4 + A + W1, Y; W4 × T);
   H(X + uW/4 + A, X + uW/4 + A + W1, Y + T/2); H(X + W − uW/4, X + W − uW/4 − W4, Y + T + B/2);
   V(X + uW/4 + A + W1/2, Y + T/2, Y + T); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A + W1/2, Y + T/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w3) + w1 + w4 + 0.5); members in the order m4, m1, m3, m2.
)"},
    {kTypeWhiteDiamond, u8R"(
let: T = uH·max(h4, h5); B = uH·max(h1, max(h2, h3)); A = uW·max(w2, w4); C = uW·max(w3, w5)
size: nW = max(w4, w2) + max(w5, w3) + w1 + 0.5; nH = max(h4, h5) + max(max(h1, h2), h3)
nets: ∧ m4 m2; m2* m1○; m1● m3; m4* m1◎ m5; m5* m3* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M4(X + uW/4, Y; A × T);
   M2(X + uW/4, Y + T; A × B); M1(X + uW/4 + A, Y + T; W1 × B) side s1; M5(X + uW/4 + A + W1, Y; C × T);
   M3(X + uW/4 + A + W1, Y + T; C × B); H(X + uW/4 + A, X + uW/4 + A + W1, Y + T/2);
   V(X + uW/4 + A + W1/2, Y + T/2, Y + T); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A + W1/2, Y + T/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w4) + w1 + max(w3, w5) + 0.5);
   members in the order m5, m3, m1, m4, m2.
)"},
    {kTypeBlackStar, u8R"(
let: T = uH·max(h3, h4)
size: nW = w3 + w4 + w1 + w2 + 0.5; nH = max(h3, h4) + h1 + h2
nets: ∧ m1○ m3; m3* m4 m2; m2* m1◎; m4* m1● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + H1/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + H1/2); M3(X + uW/4, Y;
   W3 × T); M2(X + uW/4 + W3, Y + T; W2 × H2); M1(X + uW/4 + W3 + W2, Y + T + H2; W1 × H1) side s1;
   M4(X + uW/4 + W3 + W2 + W1, Y; W4 × T); H(X + uW/4 + W3, X + uW/4 + W3 + W2 + W1, Y + T/2);
   V(X + uW/4 + W3, Y + T/2, Y + T + H2/2); H(X + uW/4 + W3 + W2, X + uW/4 + W3 + W2 + W1/2, Y + T + H2/2);
   V(X + uW/4 + W3 + W2 + W1/2, Y + T + H2/2, Y + T + H2); H(X + uW/4, X + uW/4 + W3 + W2, Y + T + H2 + H1/2);
   H(X + W − uW/4, X + W − uW/4 − W4, Y + T + H2 + H1/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + W3, Y + T/2).
- ∨ (not a mirror: m4 and m3 change places, m2 keeps its terminal and still runs rightwards from the junction): V(X + uW/4, Y + T/2, Y + T + H2 + H1/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + H1/2); M4*(X + uW/4, Y; W4 × T); M2(X + uW/4 + W4, Y + T; W2 × H2); M1(X + uW/4 + W4 + W2, Y + T + H2; W1 × H1) side s1′; M3*(X + uW/4 + W4 + W2 + W1, Y; W3 × T); H(X + uW/4 + W4, X + uW/4 + W4 + W2 + W1, Y + T/2); V(X + uW/4 + W4, Y + T/2, Y + T + H2/2); H(X + uW/4 + W4 + W2, X + uW/4 + W4 + W2 + W1/2, Y + T + H2/2); V(X + uW/4 + W4 + W2 + W1/2, Y + T + H2/2, Y + T + H2); H(X + uW/4, X + uW/4 + W4 + W2, Y + T + H2 + H1/2); H(X + W − uW/4, X + W − uW/4 − W3, Y + T + H2 + H1/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + W4, Y + T/2).
)"},
    {kTypeBlackUpPointingTriangle, u8R"(
let: T = uH·max(h4, h5); B = uH·max(h1, h3); A = uW·max(w3, w4)
size: nW = max(w4, w3) + w5 + w1 + w2 + 0.5; nH = max(h4, h5) + max(h1, h3) + h2
nets: ∧ m4 m3; m3* m1○; m4* m5 m2; m2* m1◎; m1● m5* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M4(X + uW/4, Y;
   A × T); M3(X + uW/4, Y + T + H2; A × B); M2(X + uW/4 + A, Y + T; W2 × H2); M1(X + uW/4 + A + W2, Y + T + H2;
   W1 × B) side s1; M5(X + uW/4 + A + W2 + W1, Y; W5 × T); H(X + uW/4 + A, X + uW/4 + A + W2 + W1, Y + T/2);
   V(X + uW/4 + A, Y + T/2, Y + T + H2/2); H(X + uW/4 + A + W2, X + uW/4 + A + W2 + W1/2, Y + T + H2/2);
   H(X + uW/4 + A, X + uW/4 + A + W2, Y + T + H2 + B/2); V(X + uW/4 + A + W2 + W1/2, Y + T + H2/2, Y + T + H2);
   H(X + W − uW/4, X + W − uW/4 − W5, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2);
   D(X + uW/4 + A, Y + T/2).
- ∨ (not a mirror: the column m4, m3 and the member m5 change places, m2 keeps its terminal and still runs rightwards from the junction): V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M5*(X + uW/4, Y; W5 × T); M2(X + uW/4 + W5, Y + T; W2 × H2); M1(X + uW/4 + W5 + W2, Y + T + H2; W1 × B) side s1′; M4*(X + uW/4 + W5 + W2 + W1, Y; A × T); M3*(X + uW/4 + W5 + W2 + W1, Y + T + H2; A × B); H(X + uW/4 + W5, X + uW/4 + W5 + W2 + W1, Y + T/2); V(X + uW/4 + W5, Y + T/2, Y + T + H2/2); H(X + uW/4 + W5 + W2, X + uW/4 + W5 + W2 + W1/2, Y + T + H2/2); V(X + uW/4 + W5 + W2 + W1/2, Y + T + H2/2, Y + T + H2); H(X + uW/4, X + uW/4 + W5 + W2, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + W5, Y + T/2).
)"},
    {kTypeBlackDiamond, u8R"(
let: T = uH·max(h5, h6); B = uH·max(h1, max(h3, h4)); A = uW·max(w3, w5); C = uW·max(w4, w6)
size: nW = max(w5, w3) + max(w6, w4) + w1 + w2 + 0.5; nH = max(h5, h6) + max(max(h1, h3), h4) + h2
nets: ∧ m5 m3; m3* m1○; m1● m4; m4* m6* ∨; m5* m6 m2; m2* m1◎
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M5(X + uW/4, Y;
   A × T); M3(X + uW/4, Y + T + H2; A × B); M2(X + uW/4 + A, Y + T; W2 × H2); M1(X + uW/4 + A + W2, Y + T + H2;
   W1 × B) side s1; M6(X + uW/4 + A + W2 + W1, Y; C × T); M4(X + uW/4 + A + W2 + W1, Y + T + H2; C × B);
   H(X + uW/4 + A, X + uW/4 + A + W2 + W1, Y + T/2); V(X + uW/4 + A, Y + T/2, Y + T + H2/2);
   H(X + uW/4 + A + W2, X + uW/4 + A + W2 + W1/2, Y + T + H2/2);
   V(X + uW/4 + A + W2 + W1/2, Y + T + H2/2, Y + T + H2); H(X + uW/4 + A, X + uW/4 + A + W2, Y + T + H2 + B/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + A, Y + T/2).
- ∨ (not a mirror: the two columns change places, m2 keeps its terminal and still runs rightwards from the junction): V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M6*(X + uW/4, Y; C × T); M4*(X + uW/4, Y + T + H2; C × B); M2(X + uW/4 + C, Y + T; W2 × H2); M1(X + uW/4 + C + W2, Y + T + H2; W1 × B) side s1′; M5*(X + uW/4 + C + W2 + W1, Y; A × T); M3*(X + uW/4 + C + W2 + W1, Y + T + H2; A × B); H(X + uW/4 + C, X + uW/4 + C + W2 + W1, Y + T/2); V(X + uW/4 + C, Y + T/2, Y + T + H2/2); H(X + uW/4 + C + W2, X + uW/4 + C + W2 + W1/2, Y + T + H2/2); V(X + uW/4 + C + W2 + W1/2, Y + T + H2/2, Y + T + H2); H(X + uW/4 + C, X + uW/4 + C + W2, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/4 + C, Y + T/2).
)"},
};
// clang-format on

}  // namespace

// The span views a constant array at namespace scope, so it stays valid after the return and
// callers share one copy. The array takes its length from the initialiser, so a new row is picked
// up here without a count to change, but the hanging-item test expects 19 rows over three groups,
// six of them from this one, and must change with it. That test also asks case_row_facts for the
// member count of each symbol and expects just the two stubs of the Common line when the end glyph
// is neither ∧ nor ∨.
std::span<const DrawingCaseRow> single_item_case_rows_fork_at_middle() { return kRows; }
