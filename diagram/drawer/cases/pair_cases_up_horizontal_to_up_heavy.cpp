// Pairs of three-terminal items: ┴ to ┸. One row per type symbol, in the notation of
// case_table.h; the record sizes are those of the pair rule's pattern rows,
// the nets what each drawing must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// Every row pairs a type constant with a raw string whose coordinates must agree with each other.
// Members are placed cumulatively from X + uW/4, while the right-hand wires are measured back from
// X + W, so the two meet only at the stated nW. In the first row, widths 1, 2 and 1 need nW = 4.5:
// m1 spans 0.25 to 1.25, m2 runs to 3.25, m3 to 4.25, and 0.25 is left for the right lead.
// Changing one width term therefore means changing the later offsets, the D points and the ∨
// condition. Zeros in max5 only fill unused arguments. The sequence )" inside the text would end
// the literal early.
const DrawingCaseRow kRows[] = {
    {kTypeBoxLightUpAndHorizontal, u8R"(
Let a = max(h1, h3).
nets: ∧ m1○; m1◎ m3◎ m2; m1● m2* m3○; m3● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + uH/8 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + uH/8, Y + uH/8 + H2); M3(X + uW/4 + W1 + W2, Y + uH/8 + H2; W3 × a·uH) side s2; V(X + uW/4 + W1 + W2 + W3/2, Y + uH/8, Y + uH/8 + H2); M2(X + uW/4 + W1, Y + uH/8; W2 × H2); V(X + uW/4 + W1, Y + uH/8, Y + uH/8 + H2/2); V(X + uW/4 + W1 + W2, Y + H − a·uH/2, Y + uH/8 + H2/2); H(X + uW/4 + W1/2, X + W − uW/4 − W3/2, Y + uH/8); H(X + uW/4 + W1, X + W − uW/4 − W3, Y + H − a·uH/2); D(X + uW/4 + W1, Y + uH/8); D(X + W − uW/4 − W3, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5); members in the order m3, m1, m2.
)"},
    {kTypeBoxLightDownAndHorizontal, u8R"(
Let a = max5(h1, h3, h4, 0, 0).
nets: ∧ m1○; m1● m3; m1◎ m4◎ m2; m3* m2* m4○; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + uH/8 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + uH/8, Y + uH/8 + H2); M3(X + uW/4 + W1, Y + uH/8 + H2; W3 × a·uH); M4(X + uW/4 + W1 + W2 + W3, Y + uH/8 + H2; W4 × a·uH) side s2; V(X + uW/4 + W1 + W2 + W3 + W4/2, Y + uH/8, Y + uH/8 + H2); M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × H2); V(X + uW/4 + W1 + W3, Y + uH/8, Y + uH/8 + H2/2); V(X + uW/4 + W1 + W3 + W2, Y + H − a·uH/2, Y + uH/8 + H2/2); H(X + uW/4 + W1/2, X + W − uW/4 − W4/2, Y + uH/8); H(X + uW/4 + W1 + W3, X + W − uW/4 − W4, Y + H − a·uH/2); D(X + uW/4 + W1 + W3, Y + uH/8); D(X + W − uW/4 − W4, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5); members in the order m4, m3, m1, m2.
)"},
    {kTypeBoxLeftHeavyAndRightUpLight, u8R"(
Let a = max(h1, h4).
nets: ∧ m1○; m1◎ m3; m3* m2 m4◎; m1● m2* m4○; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M3(X + uW/4 + W1, Y; W3 × H3); M1(X + uW/4, Y + H3 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + H3/2, Y + H3 + H2); M4(X + uW/4 + W1 + W2 + W3, Y + H3 + H2; W4 × a·uH) side s2; V(X + uW/4 + W1 + W2 + W3 + W4/2, Y + H3/2, Y + H3 + H2); M2(X + uW/4 + W1 + W3, Y + H3; W2 × H2); V(X + uW/4 + W1 + W3, Y + H3/2, Y + H3 + H2/2); V(X + uW/4 + W1 + W2 + W3, Y + H − a·uH/2, Y + H3 + H2/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H3/2); H(X + uW/4 + W1 + W3, X + W − uW/4 − W4/2, Y + H3/2); H(X + uW/4 + W1, X + W − uW/4 − W4, Y + H − a·uH/2); D(X + uW/4 + W1 + W3, Y + H3/2); D(X + W − uW/4 − W4, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5); members in the order m4, m3, m1, m2.
)"},
    {kTypeBoxLeftHeavyAndRightDownLight, u8R"(
Let a = max5(h1, h3, h5, 0, 0), b = max(w3, w4).
nets: ∧ m1○; m1● m3; m1◎ m4; m4* m2 m5◎; m3* m2* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + H4 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + H4/2, Y + H4 + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H4/2); M3(X + uW/4 + W1, Y + H4 + H2; b·uW × a·uH); M4(X + uW/4 + W1, Y; b·uW × H4); M5(X + uW/4 + W1 + W2 + b·uW, Y + H4 + H2; W5 × a·uH) side s2; V(X + uW/4 + W1 + W2 + b·uW + W5/2, Y + H4/2, Y + H4 + H2); M2(X + uW/4 + W1 + b·uW, Y + H4; W2 × H2); V(X + uW/4 + W1 + b·uW, Y + H4/2, Y + H4 + H2/2); V(X + uW/4 + W1 + W2 + b·uW, Y + H − a·uH/2, Y + H4 + H2/2); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W5/2, Y + H4/2); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W5, Y + H − a·uH/2); D(X + uW/4 + W1 + b·uW, Y + H4/2); D(X + W − uW/4 − W5, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w2 + w5 + 0.5); members in the order m5, m2, m4, m3, m1.
)"},
    {kTypeBoxRightHeavyAndLeftUpLight, u8R"(
Let a = max5(h1, h3, h5, 0, 0).
nets: ∧ m1○; m1● m3; m1◎ m2 m4; m4* m5◎; m3* m2* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + H4 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + H4/2, Y + H4 + H2); H(X + uW/4 + W1/2, X + uW/4 + W1 + W3 + W2, Y + H4/2); M3(X + uW/4 + W1, Y + H4 + H2; W3 × a·uH); M2(X + uW/4 + W1 + W3, Y + H4; W2 × H2); V(X + uW/4 + W1 + W3, Y + H4/2, Y + H4 + H2/2); V(X + uW/4 + W1 + W2 + W3, Y + H − a·uH/2, Y + H4 + H2/2); M4(X + uW/4 + W1 + W3 + W2, Y; W4 × H4); M5(X + uW/4 + W1 + W3 + W2 + W4, Y + H4 + H2; W5 × a·uH) side s2; V(X + W − uW/4 − W5/2, Y + H4/2, Y + H4 + H2); H(X + W − uW/4 − W5, X + W − uW/4 − W5/2, Y + H4/2); H(X + uW/4 + W1 + W3, X + W − uW/4 − W5, Y + H − a·uH/2); D(X + uW/4 + W1 + W3, Y + H4/2); D(X + W − uW/4 − W5 − W4, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    {kTypeBoxRightHeavyAndLeftDownLight, u8R"(
Let a = max5(h1, h3, h4, h5, 0).
nets: ∧ m1○; m1● m3; m1◎ m5◎ m2; m3* m2* m4; m4* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + uH/8 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + uH/8, Y + uH/8 + H2); M3(X + uW/4 + W1, Y + uH/8 + H2; W3 × a·uH); M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × H2); V(X + uW/4 + W1 + W3, Y + uH/8, Y + uH/8 + H2/2); V(X + uW/4 + W1 + W3 + W2, Y + H − a·uH/2, Y + uH/8 + H2/2); M4(X + uW/4 + W1 + W3 + W2, Y + uH/8 + H2; W4 × a·uH); M5(X + uW/4 + W1 + W2 + W3 + W4, Y + uH/8 + H2; W5 × a·uH) side s2; V(X + W − uW/4 − W5/2, Y + uH/8, Y + uH/8 + H2); H(X + uW/4 + W1/2, X + W − uW/4 − W5/2, Y + uH/8); H(X + uW/4 + W1 + W3, X + W − uW/4 − W5 − W4, Y + H − a·uH/2); D(X + uW/4 + W1 + W3, Y + uH/8); D(X + W − uW/4 − W4 − W5, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    {kTypeBoxUpLightAndHorizontalHeavy, u8R"(
Let a = max(h1, h5), b = max(h3, h4).
nets: ∧ m1○; m1◎ m3; m3* m2 m4; m4* m5◎; m1● m2* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + b·uH + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + b·uH/2, Y + b·uH + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + b·uH/2); M3(X + uW/4 + W1, Y; W3 × b·uH); M2(X + uW/4 + W1 + W3, Y + b·uH; W2 × H2); V(X + uW/4 + W1 + W3, Y + b·uH/2, Y + b·uH + H2/2); V(X + uW/4 + W1 + W3 + W2, Y + H − a·uH/2, Y + b·uH + H2/2); M4(X + uW/4 + W1 + W3 + W2, Y; W4 × b·uH); H(X + uW/4 + W1 + W3, X + uW/4 + W1 + W3 + W2, Y + b·uH/2); M5(X + uW/4 + W1 + W3 + W2 + W4, Y + b·uH + H2; W5 × a·uH) side s2; V(X + W − uW/4 − W5/2, Y + b·uH/2, Y + b·uH + H2); H(X + W − uW/4 − W5/2, X + W − uW/4 − W5, Y + b·uH/2); H(X + uW/4 + W1, X + W − uW/4 − W5, Y + H − a·uH/2); D(X + uW/4 + W1 + W3, Y + b·uH/2); D(X + W − uW/4 − W5 − W4, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    {kTypeBoxDownLightAndHorizontalHeavy, u8R"(
Let a = max5(h1, h3, h6, 0, 0), b = max(h4, h5), c = max(w3, w4).
nets: ∧ m1○; m1● m3; m1◎ m4; m4* m2 m5; m5* m6◎; m3* m2* m6○; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + b·uH + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + b·uH/2, Y + b·uH + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + b·uH/2); M3(X + uW/4 + W1, Y + b·uH + H2; c·uW × a·uH); M4(X + uW/4 + W1, Y; c·uW × b·uH); M2(X + uW/4 + W1 + c·uW, Y + b·uH; W2 × H2); V(X + uW/4 + W1 + c·uW, Y + b·uH/2, Y + b·uH + H2/2); V(X + uW/4 + W1 + c·uW + W2, Y + H − a·uH/2, Y + b·uH + H2/2); M5(X + uW/4 + W1 + c·uW + W2, Y; W5 × b·uH); H(X + uW/4 + W1 + c·uW, X + uW/4 + W1 + c·uW + W2, Y + b·uH/2); M6(X + uW/4 + W1 + c·uW + W2 + W5, Y + b·uH + H2; W6 × a·uH) side s2; V(X + W − uW/4 − W6/2, Y + b·uH/2, Y + b·uH + H2); H(X + W − uW/4 − W6/2, X + W − uW/4 − W6, Y + b·uH/2); H(X + uW/4 + W1 + c·uW, X + W − uW/4 − W6, Y + H − a·uH/2); D(X + uW/4 + W1 + c·uW, Y + b·uH/2); D(X + W − uW/4 − W6 − W5, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + c + w2 + w5 + w6 + 0.5).
)"},
    {kTypeBoxUpHeavyAndHorizontalLight, u8R"(
Let a = max5(h1, h3, h5, h6, 0), b = max(w3, w4).
nets: ∧ m1○; m1● m3; m1◎ m4; m4* m2 m6◎; m3* m2* m5; m5* m6○; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); M1(X + uW/4, Y + H4 + H2; W1 × a·uH) side s1; V(X + uW/4 + W1/2, Y + H4/2, Y + H4 + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H4/2); M3(X + uW/4 + W1, Y + H4 + H2; b·uW × a·uH); M4(X + uW/4 + W1, Y; b·uW × H4); M2(X + uW/4 + W1 + b·uW, Y + H4; W2 × H2); V(X + uW/4 + W1 + b·uW, Y + H4/2, Y + H4 + H2/2); V(X + uW/4 + W1 + W2 + b·uW, Y + H − a·uH/2, Y + H4 + H2/2); M5(X + uW/4 + W1 + b·uW + W2, Y + H4 + H2; W5 × a·uH); M6(X + uW/4 + W1 + b·uW + W2 + W5, Y + H4 + H2; W6 × a·uH) side s2; V(X + W − uW/4 − W6/2, Y + H4/2, Y + H4 + H2); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W6/2, Y + H4/2); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W6 − W5, Y + H − a·uH/2); D(X + uW/4 + W1 + b·uW, Y + H4/2); D(X + W − uW/4 − W6 − W5, Y + H − a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w2 + w5 + w6 + 0.5).
)"},
};

}  // namespace

// The array converts to a span that takes its length from the initializer, currently nine rows, so
// a row added to kRows is returned without a count to update here. Nothing is copied: the span
// points at the array itself, which has static storage duration, so it stays usable after the call
// returns and the caller has nothing to free. The elements are const, so callers can read the rows
// but not alter them. As kRows sits in an unnamed namespace, other translation units cannot name
// it and reach the rows through this function.
std::span<const DrawingCaseRow> pair_case_rows_up_horizontal_to_up_heavy() { return kRows; }
