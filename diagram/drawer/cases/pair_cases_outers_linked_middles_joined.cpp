// Pairs of three-terminal items linked at their outer ends (directly or
// through one two-terminal item), the middle ends (◎) joined to each other and
// the other outer ends to each other: ㄒ to ㄩ, ㄝ to ┘. One row per type symbol, in the notation of case_table.h; the
// record sizes are those of the pair rule's pattern rows, the nets what each drawing must connect (for record sides
// 左). Every case draws the lead-in and lead-out stubs before the end test (its Common line); from ㄝ on the ∧ lists
// are numbered as written.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeBopomofoX, u8R"(
let: A = max(w1, w3)·uW
nets: ∧ m2 m3◎; ∨ m1● m3●; m1○ m3○; m1◎ m2*
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H2/2, Y + H − uH/8); if H2 + H1/2 > H/2: [V(X + W − uW/4, Y + H/2, Y + H2 + H1 + H3/2)] else [V(X + W − uW/4, Y + H2 + H1/2, Y + H2 + H1 + H3/2)]; M2(X + uW/4, Y; W2 × H2); M1(X + uW/4 + W2, Y + H2; A × H1) side s1; M3(X + uW/4 + W2, Y + H2 + H1; A × H3) side s2, lead 1; H(X + uW/4 + W2, X + uW/4 + W2 + A/2, Y + H2/2); V(X + uW/4 + W2 + A/2, Y + H2/2, Y + H2); V(X + uW/4 + W2, Y + H2 + H1/2, Y + H2 + H1 + H3/2); H(X + uW/4, X + uW/4 + W2 + A/2, Y + H2 + H1 + H3); D(X + uW/4, Y + H/2); if H2 + H1/2 > H/2: [D(X + W − uW/4, Y + H2 + H1/2)] else [D(X + W − uW/4, Y + H/2)].
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w3) + 0.5); members in the order m1, m3, m2.
)"},
    {kTypeBopomofoR, u8R"(
let: P = max(h1, h2)·uH; A = max(w1, w3)·uW
nets: ∧ m1◎ m3◎; ∨ m2* m3●; m1○ m3○; m1● m2
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − uH/8); V(X + W − uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); M1(X + uW/2, Y + uH/8; A × P) side s1; M2(X + uW/2 + A, Y + uH/8; W2 × P); M3(X + uW/2, Y + uH/8 + P; A × H3) side s2, lead 1; H(X + uW/4, X + uW/2 + A/2, Y + uH/8); H(X + uW/4, X + uW/2 + A/2, Y + uH/8 + P + H3); V(X + uW/2, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); H(X + uW/2 + A, X + W − uW/4, Y + uH/8 + P + H3/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w3) + w2 + 0.75); members in the order m2, m1, m3.
)"},
    {kTypeBopomofoS, u8R"(
let: P = max(h1, h3)·uH; A = max(w1, w4)·uW
nets: ∧ m2 m4◎; ∨ m3* m4●; m1○ m4○; m1● m3; m1◎ m2*
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H2/2, Y + H − uH/8); if H2 + P/2 > H/2: [V(X + W − uW/4, Y + H/2, Y + H2 + P + H4/2)] else [V(X + W − uW/4, Y + H2 + P/2, Y + H2 + P + H4/2)]; M2(X + uW/4, Y; W2 × H2); M1(X + uW/4 + W2, Y + H2; A × P) side s1; M3(X + uW/4 + W2 + A, Y + H2; W3 × P); M4(X + uW/4 + W2, Y + H2 + P; A × H4) side s2, lead 1; H(X + uW/4 + W2, X + uW/4 + W2 + A/2, Y + H2/2); V(X + uW/4 + W2 + A/2, Y + H2/2, Y + H2); V(X + uW/4 + W2, Y + H2 + P/2, Y + H2 + P + H4/2); H(X + uW/4, X + uW/4 + W2 + A/2, Y + H2 + P + H4); H(X + uW/4 + W2 + A, X + W − uW/4, Y + H2 + P + H4/2); D(X + uW/4, Y + H/2); if H2 + P/2 > H/2: [D(X + W − uW/4, Y + H2 + P/2)] else [D(X + W − uW/4, Y + H/2)].
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w4) + w3 + 0.5); members in the order m3, m1, m4, m2.
)"},
    // ㄩ: the one line of ∨ that is not a mirror image is the mirror image of its
    // ∧ line when nH = h1 + h2 + h3 + h4.
    {kTypeBopomofoIu, u8R"(
let: A = max(w2, w3)·uW; B = max(w1, w4)·uW
nets: ∧ m2 m3; ∨ m1● m4●; m1○ m4○; m1◎ m2*; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H2/2, Y + H − H3/2); if H2 + H1/2 < H/2 and H2 + H1 + H4/2 > H/2: [V(X + W − uW/4, Y + H2 + H1/2, Y + H2 + H1 + H4/2)] else if H2 + H1/2 ≥ H/2: [V(X + W − uW/4, Y + H/2, Y + H2 + H1 + H4/2)] else [V(X + W − uW/4, Y + H2 + H1/2, Y + H/2)]; M2(X + uW/4, Y; A × H2); M3(X + uW/4, Y + H2 + H1 + H4; A × H3); M1(X + uW/4 + A, Y + H2; B × H1) side s1; M4(X + uW/4 + A, Y + H2 + H1; B × H4) side s2, lead 1; H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2/2); V(X + uW/4 + A + B/2, Y + H2/2, Y + H2); V(X + uW/4 + A, Y + H2 + H1/2, Y + H2 + H1 + H4/2); H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2 + H1 + H4 + H3/2); V(X + uW/4 + A + B/2, Y + H2 + H1 + H4, Y + H2 + H1 + H4 + H3/2); D(X + uW/4, Y + H/2); if H2 + H1/2 > H/2: [D(X + W − uW/4, Y + H2 + H1/2)] else if H2 + H1 + H4/2 < H/2: [D(X + W − uW/4, Y + H2 + H1 + H4/2)] else [D(X + W − uW/4, Y + H/2)].
- ∨: mirror of ∧ (exact when nW = max(w2, w3) + max(w1, w4) + 0.5); members in the order m1, m4, m2, m3; except V(X + uW/4 + A + B/2, Y + H2 + H1 + H4, Y + H2 + H1 + H4 + H3/2) becomes V(X + uW/4 + B/2, Y + H − H3/2, Y + H − H3).
)"},
    {kTypeBopomofoEh, u8R"(
Let A = max(w1, w4)·uW, B = max(h3, h4)·uH.
nets: ∧ m2 m4◎; m2* m1◎; m1○ m4○; m4● m3; m1● m3* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H2/2, Y + H − uH/8)
   2. if H2 + H1/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H2 + H1 + B/2), else V(X + W − uW/4, Y + H2 + H1/2, Y + H2 + H1 + B/2)
   3. M2(X + uW/4, Y; W2 × H2)
   4. M1(X + uW/4 + W2, Y + H2; A × H1) side s1
   5. M4(X + uW/4 + W2, Y + H2 + H1; A × B) side s2, lead 1
   6. M3(X + uW/4 + W2 + A, Y + H2 + H1; W3 × B)
   7. H(X + uW/4 + W2, X + uW/4 + W2 + A/2, Y + H2/2)
   8. V(X + uW/4 + W2 + A/2, Y + H2/2, Y + H2)
   9. H(X + uW/4 + W2 + A, X + W − uW/4, Y + H2 + H1/2)
   10. V(X + uW/4 + W2, Y + H2 + H1/2, Y + H2 + H1 + B/2)
   11. H(X + uW/4, X + uW/4 + W2 + A/2, Y + H2 + H1 + B)
   12. D(X + uW/4, Y + H/2)
   13. if H2 + H1/2 > H/2: D(X + W − uW/4, Y + H2 + H1/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w4) + w3 + 0.5).
)"},
    // ∨: the lower feeder wire is placed from the bottom edge, the mirror's height at the record's nH.
    {kTypeBopomofoOu, u8R"(
Let A = max(w1, w4)·uW, B = max(w2, w3)·uW, C = max(h1, h2)·uH, E = max(h3, h4)·uH.
nets: ∧ m1◎ m4◎; m1○ m4○; m1● m2; m4● m3; m2* m3* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H − uH/8)
   2. V(X + W − uW/4, Y + uH/8 + C/2, Y + uH/8 + C + E/2)
   3. M1(X + uW/2, Y + uH/8; A × C) side s1
   4. M2(X + uW/2 + A, Y + uH/8; B × C)
   5. M4(X + uW/2, Y + uH/8 + C; A × E) side s2, lead 1
   6. M3(X + uW/2 + A, Y + uH/8 + C; B × E)
   7. H(X + uW/4, X + uW/2 + A/2, Y + uH/8)
   8. H(X + uW/4, X + uW/2 + A/2, Y + uH/8 + C + E)
   9. V(X + uW/2, Y + uH/8 + C/2, Y + uH/8 + C + E/2)
   10. D(X + uW/4, Y + H/2)
   11. D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w1, w4) + max(w2, w3) + 0.75); except H(X + uW/4, X + uW/2 + A/2, Y + uH/8 + C + E) becomes H(X + uW/4 + B + A/2, X + W − uW/4, Y + H − uH/8); members in the order m2, m3, m1, m4.
)"},
    // ∨: the short vertical to m5's third lead is placed from the bottom edge, the same line at the record's nH.
    {kTypeBopomofoEng, u8R"(
Let A = max(w2, w4)·uW, B = max(w1, w5)·uW, C = max(h1, h3)·uH.
nets: ∧ m2 m4; m2* m1◎; m4* m5◎; m1○ m5○; m1● m3; m3* m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H2/2, Y + H − H4/2)
   2. if H2 + C/2 < H/2 and H2 + C + H5/2 > H/2: V(X + W − uW/4, Y + H2 + C/2, Y + H2 + C + H5/2), else if H2 + C/2 < H/2: V(X + W − uW/4, Y + H2 + C/2, Y + H/2), else V(X + W − uW/4, Y + H/2, Y + H2 + C + H5/2)
   3. M2(X + uW/4, Y; A × H2)
   4. M4(X + uW/4, Y + H2 + C + H5; A × H4)
   5. M1(X + uW/4 + A, Y + H2; B × C) side s1
   6. M3(X + uW/4 + A + B, Y + H2; W3 × C)
   7. M5(X + uW/4 + A, Y + H2 + C; B × H5) side s2, lead 1
   8. H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2/2)
   9. V(X + uW/4 + A + B/2, Y + H2/2, Y + H2)
   10. V(X + uW/4 + A, Y + H2 + C/2, Y + H2 + C + H5/2)
   11. H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2 + C + H5 + H4/2)
   12. V(X + uW/4 + A + B/2, Y + H2 + C + H5, Y + H2 + C + H5 + H4/2)
   13. H(X + uW/4 + A + B, X + W − uW/4, Y + H2 + C + H5/2)
   14. D(X + uW/4, Y + H/2)
   15. if H2 + C/2 > H/2: D(X + W − uW/4, Y + H2 + C/2), else if H2 + C + H5/2 < H/2: D(X + W − uW/4, Y + H2 + C + H5/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w2, w4) + max(w1, w5) + w3 + 0.5); except V(X + uW/4 + A + B/2, Y + H2 + C + H5, Y + H2 + C + H5 + H4/2) becomes V(X + uW/4 + W3 + B/2, Y + H − H4/2, Y + H − H4); members in the order m3, m1, m5, m2, m4.
)"},
    {kTypeGreekPhi, u8R"(
Let A = max(w1, w5)·uW, B = max(w3, w4)·uW, C = max(h1, h3)·uH, E = max(h4, h5)·uH.
nets: ∧ m2 m5◎; m2* m1◎; m1○ m5○; m1● m3; m5● m4; m3* m4* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H2/2, Y + H − uH/8)
   2. if H2 + C/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H2 + C + E/2), else V(X + W − uW/4, Y + H2 + C/2, Y + H2 + C + E/2)
   3. M2(X + uW/4, Y; W2 × H2)
   4. M1(X + uW/4 + W2, Y + H2; A × C) side s1
   5. M3(X + uW/4 + W2 + A, Y + H2; B × C)
   6. M5(X + uW/4 + W2, Y + H2 + C; A × E) side s2, lead 1
   7. M4(X + uW/4 + W2 + A, Y + H2 + C; B × E)
   8. H(X + uW/4 + W2, X + uW/4 + W2 + A/2, Y + H2/2)
   9. V(X + uW/4 + W2 + A/2, Y + H2/2, Y + H2)
   10. V(X + uW/4 + W2, Y + H2 + C/2, Y + H2 + C + E/2)
   11. H(X + uW/4, X + uW/4 + W2 + A/2, Y + H2 + C + E)
   12. D(X + uW/4, Y + H/2)
   13. if H2 + C/2 > H/2: D(X + W − uW/4, Y + H2 + C/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w5) + max(w3, w4) + 0.5); members in the order m3, m4, m1, m5, m2.
)"},
    // ∨: the short vertical to m6's third lead is placed from the bottom edge, the same line at the record's nH.
    {kTypeGreekPsi, u8R"(
Let A = max(w2, w4)·uW, B = max(w1, w6)·uW, C = max(w3, w5)·uW, E = max(h1, h3)·uH, F = max(h5, h6)·uH.
nets: ∧ m2 m4; m2* m1◎; m4* m6◎; m1○ m6○; m1● m3; m6● m5; m3* m5* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H2/2, Y + H − H4/2)
   2. if H2 + E/2 < H/2 and H2 + E + F/2 > H/2: V(X + W − uW/4, Y + H2 + E/2, Y + H2 + E + F/2), else if H2 + E/2 < H/2: V(X + W − uW/4, Y + H2 + E/2, Y + H/2), else V(X + W − uW/4, Y + H/2, Y + H2 + E + F/2)
   3. M2(X + uW/4, Y; A × H2)
   4. M4(X + uW/4, Y + H2 + E + F; A × H4)
   5. M1(X + uW/4 + A, Y + H2; B × E) side s1
   6. M3(X + uW/4 + A + B, Y + H2; C × E)
   7. M6(X + uW/4 + A, Y + H2 + E; B × F) side s2, lead 1
   8. M5(X + uW/4 + A + B, Y + H2 + E; C × F)
   9. H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2/2)
   10. V(X + uW/4 + A + B/2, Y + H2/2, Y + H2)
   11. V(X + uW/4 + A, Y + H2 + E/2, Y + H2 + E + F/2)
   12. H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H2 + E + F + H4/2)
   13. V(X + uW/4 + A + B/2, Y + H2 + E + F, Y + H2 + E + F + H4/2)
   14. D(X + uW/4, Y + H/2)
   15. if H2 + E/2 > H/2: D(X + W − uW/4, Y + H2 + E/2), else if H2 + E + F/2 < H/2: D(X + W − uW/4, Y + H2 + E + F/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w2, w4) + max(w1, w6) + max(w3, w5) + 0.5); except V(X + uW/4 + A + B/2, Y + H2 + E + F, Y + H2 + E + F + H4/2) becomes V(X + uW/4 + C + B/2, Y + H − H4/2, Y + H − H4); members in the order m3, m5, m1, m6, m2, m4.
)"},
    // ∨: the left rail ends at a height taken from the bottom edge, the same line at the record's nH.
    {kTypeGreekOmega, u8R"(
Let A = max(w1, w2)·uW, B = max(h2, h3)·uH.
nets: ∧ m1◎ m3◎; m1○ m2; m2* m3○; m1● m3● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H − uH/8)
   2. V(X + W − uW/4, Y + uH/8 + H1/2, Y + uH/8 + H1 + B/2)
   3. M1(X + uW/2, Y + uH/8; A × H1) side s1
   4. H(X + uW/4, X + uW/2 + A/2, Y + uH/8)
   5. H(X + uW/2 + A, X + W − uW/4, Y + uH/8 + H1/2)
   6. V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + B/2)
   7. M2(X + uW/2, Y + uH/8 + H1; A × B)
   8. M3(X + uW/2 + A, Y + uH/8 + H1; W3 × B) side s2, lead 1
   9. H(X + uW/4, X + W − uW/4 − W3/2, Y + H − uH/8)
   10. D(X + uW/4, Y + H/2)
   11. D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w1, w2) + w3 + 0.75); except V(X + W − uW/4, Y + uH/8 + H1/2, Y + uH/8 + H1 + B/2) becomes V(X + uW/4, Y + uH/8 + H1/2, Y + H − uH/8 − B/2); members in the order m1, m2, m3.
)"},
    {kTypeBoxLightUpAndRight, u8R"(
Let A = max(w1, w4)·uW, B = max(h2, h4)·uH.
nets: ∧ m3 m4◎; m3* m1◎; m1○ m2; m2* m4○; m1● m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − uH/8)
   2. if H3 + H1/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H3 + H1 + B/2), else V(X + W − uW/4, Y + H3 + H1/2, Y + H3 + H1 + B/2)
   3. H(X + uW/4 + W3, X + uW/4 + W3 + W2, Y + H3 + H1/2)
   4. M3(X + uW/4, Y; W3 × H3)
   5. M2(X + uW/4 + W3, Y + H3 + H1; W2 × B)
   6. M1(X + uW/4 + W3 + W2, Y + H3; A × H1) side s1
   7. M4(X + uW/4 + W3 + W2, Y + H3 + H1; A × B) side s2, lead 1
   8. H(X + uW/4 + W3, X + uW/4 + W3 + W2 + A/2, Y + H3/2)
   9. V(X + uW/4 + W3 + W2 + A/2, Y + H3/2, Y + H3)
   10. V(X + uW/4 + W3, Y + H3 + H1/2, Y + H3 + H1 + B/2)
   11. H(X + uW/4, X + uW/4 + W3 + W2 + A/2, Y + H3 + H1 + B)
   12. D(X + uW/4, Y + H/2)
   13. if H3 + H1/2 > H/2: D(X + W − uW/4, Y + H3 + H1/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w3 + w2 + max(w1, w4) + 0.5); members in the order m1, m4, m2, m3.
)"},
    {kTypeBoxLightDownAndRight, u8R"(
Let A = max(w1, w4)·uW, B = max(h1, h3)·uH, C = max(h2, h4)·uH.
nets: ∧ m1◎ m4◎; m1○ m2; m2* m4○; m1● m3; m3* m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H − uH/8)
   2. V(X + W − uW/4, Y + uH/8 + B/2, Y + uH/8 + B + C/2)
   3. M2(X + uW/2, Y + uH/8 + B; W2 × C)
   4. M1(X + uW/2 + W2, Y + uH/8; A × B) side s1
   5. M3(X + uW/2 + W2 + A, Y + uH/8; W3 × B)
   6. M4(X + uW/2 + W2, Y + uH/8 + B; A × C) side s2, lead 1
   7. H(X + uW/2, X + uW/2 + W2, Y + uH/8 + B/2)
   8. H(X + uW/4, X + uW/2 + W2 + A/2, Y + uH/8)
   9. H(X + uW/4, X + uW/2 + W2 + A/2, Y + uH/8 + B + C)
   10. V(X + uW/2, Y + uH/8 + B/2, Y + uH/8 + B + C/2)
   11. H(X + uW/2 + W2 + A, X + W − uW/4, Y + uH/8 + B + C/2)
   12. D(X + uW/4, Y + H/2)
   13. D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w4) + w3 + 0.75); members in the order m3, m1, m4, m2.
)"},
    {kTypeBoxUpLightAndRightHeavy, u8R"(
Let A = max(w1, w5)·uW, B = max(h1, h4)·uH, C = max(h2, h5)·uH.
nets: ∧ m3 m5◎; m3* m1◎; m1○ m2; m2* m5○; m1● m4; m4* m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − uH/8)
   2. if H3 + B/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H3 + B + C/2), else V(X + W − uW/4, Y + H3 + B/2, Y + H3 + B + C/2)
   3. M3(X + uW/4, Y; W3 × H3)
   4. M2(X + uW/4 + W3, Y + H3 + B; W2 × C)
   5. M1(X + uW/4 + W3 + W2, Y + H3; A × B) side s1
   6. M4(X + uW/4 + W3 + W2 + A, Y + H3; W4 × B)
   7. M5(X + uW/4 + W3 + W2, Y + H3 + B; A × C) side s2, lead 1
   8. H(X + uW/4 + W3, X + uW/4 + W3 + W2, Y + H3 + B/2)
   9. H(X + uW/4 + W3, X + uW/4 + W3 + W2 + A/2, Y + H3/2)
   10. V(X + uW/4 + W3 + W2 + A/2, Y + H3/2, Y + H3)
   11. V(X + uW/4 + W3, Y + H3 + B/2, Y + H3 + B + C/2)
   12. H(X + uW/4, X + uW/4 + W3 + W2 + A/2, Y + H3 + B + C)
   13. H(X + uW/4 + W3 + W2 + A, X + W − uW/4, Y + H3 + B + C/2)
   14. D(X + uW/4, Y + H/2)
   15. if H3 + B/2 > H/2: D(X + W − uW/4, Y + H3 + B/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w3 + w2 + max(w1, w5) + w4 + 0.5); members in the order m4, m1, m5, m2, m3.
)"},
    // ∨: the short vertical to m5's third lead is placed from the bottom edge, the same line at the record's nH.
    {kTypeBoxDownLightAndRightHeavy, u8R"(
Let A = max(w3, w4)·uW, B = max(w1, w5)·uW, C = max(h2, h5)·uH.
nets: ∧ m3 m4; m3* m1◎; m4* m5◎; m1○ m2; m2* m5○; m1● m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − H4/2)
   2. if H3 + H1/2 < H/2 and H3 + H1 + C/2 > H/2: V(X + W − uW/4, Y + H3 + H1/2, Y + H3 + H1 + C/2), else if H3 + H1/2 < H/2: V(X + W − uW/4, Y + H3 + H1/2, Y + H/2), else V(X + W − uW/4, Y + H/2, Y + H3 + H1 + C/2)
   3. M3(X + uW/4, Y; A × H3)
   4. M4(X + uW/4, Y + H3 + H1 + C; A × H4)
   5. M2(X + uW/4 + A, Y + H3 + H1; W2 × C)
   6. M1(X + uW/4 + A + W2, Y + H3; B × H1) side s1
   7. M5(X + uW/4 + A + W2, Y + H3 + H1; B × C) side s2, lead 1
   8. H(X + uW/4 + A, X + uW/4 + A + W2, Y + H3 + H1/2)
   9. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3/2)
   10. V(X + uW/4 + A + W2 + B/2, Y + H3/2, Y + H3)
   11. V(X + uW/4 + A, Y + H3 + H1/2, Y + H3 + H1 + C/2)
   12. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3 + H1 + C + H4/2)
   13. V(X + uW/4 + A + W2 + B/2, Y + H3 + H1 + C, Y + H3 + H1 + C + H4/2)
   14. D(X + uW/4, Y + H/2)
   15. if H3 + H1/2 > H/2: D(X + W − uW/4, Y + H3 + H1/2), else if H3 + H1 + C/2 < H/2: D(X + W − uW/4, Y + H3 + H1 + C/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w3, w4) + w2 + max(w1, w5) + 0.5); except V(X + uW/4 + A + W2 + B/2, Y + H3 + H1 + C, Y + H3 + H1 + C + H4/2) becomes V(X + uW/4 + B/2, Y + H − H4/2, Y + H − H4); members in the order m1, m5, m2, m3, m4.
)"},
    {kTypeBoxUpHeavyAndRightLight, u8R"(
Let A = max(w1, w5)·uW, B = max5(h2, h4, h5, 0, 0)·uH.
nets: ∧ m3 m5◎; m3* m1◎; m1○ m2; m2* m5○; m5● m4; m1● m4* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − uH/8)
   2. if H3 + H1/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H3 + H1 + B/2), else V(X + W − uW/4, Y + H3 + H1/2, Y + H3 + H1 + B/2)
   3. M3(X + uW/4, Y; W3 × H3)
   4. M2(X + uW/4 + W3, Y + H3 + H1; W2 × B)
   5. M1(X + uW/4 + W3 + W2, Y + H3; A × H1) side s1
   6. M5(X + uW/4 + W3 + W2, Y + H3 + H1; A × B) side s2, lead 1
   7. M4(X + uW/4 + W3 + W2 + A, Y + H3 + H1; W4 × B)
   8. H(X + uW/4 + W3, X + uW/4 + W3 + W2, Y + H3 + H1/2)
   9. H(X + uW/4 + W3, X + uW/4 + W3 + W2 + A/2, Y + H3/2)
   10. V(X + uW/4 + W3 + W2 + A/2, Y + H3/2, Y + H3)
   11. H(X + uW/4 + W3 + W2 + A, X + W − uW/4, Y + H3 + H1/2)
   12. V(X + uW/4 + W3, Y + H3 + H1/2, Y + H3 + H1 + B/2)
   13. H(X + uW/4, X + uW/4 + W3 + W2 + A/2, Y + H3 + H1 + B)
   14. D(X + uW/4, Y + H/2)
   15. if H3 + H1/2 > H/2: D(X + W − uW/4, Y + H3 + H1/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w3 + w2 + max(w1, w5) + w4 + 0.5); members in the order m4, m5, m2, m1, m3.
)"},
    // ∨: the lower feeder wire is placed from the bottom edge, the mirror's height at the record's nH.
    {kTypeBoxDownHeavyAndRightLight, u8R"(
Let A = max(w1, w5)·uW, B = max(w3, w4)·uW, C = max(h1, h3)·uH, E = max5(h2, h4, h5, 0, 0)·uH.
nets: ∧ m1◎ m5◎; m1○ m2; m2* m5○; m5● m4; m1● m3; m3* m4* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H − uH/8)
   2. V(X + W − uW/4, Y + uH/8 + C/2, Y + uH/8 + C + E/2)
   3. M1(X + uW/2 + W2, Y + uH/8; A × C) side s1
   4. M3(X + uW/2 + W2 + A, Y + uH/8; B × C)
   5. M2(X + uW/2, Y + uH/8 + C; W2 × E)
   6. M5(X + uW/2 + W2, Y + uH/8 + C; A × E) side s2, lead 1
   7. M4(X + uW/2 + W2 + A, Y + uH/8 + C; B × E)
   8. H(X + uW/2, X + uW/2 + W2, Y + uH/8 + C/2)
   9. H(X + uW/4, X + uW/2 + W2 + A/2, Y + uH/8)
   10. H(X + uW/4, X + uW/2 + W2 + A/2, Y + uH/8 + C + E)
   11. V(X + uW/2, Y + uH/8 + C/2, Y + uH/8 + C + E/2)
   12. D(X + uW/4, Y + H/2)
   13. D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w5) + max(w3, w4) + 0.75); except H(X + uW/4, X + uW/2 + W2 + A/2, Y + uH/8 + C + E) becomes H(X + uW/4 + B + A/2, X + W − uW/4, Y + H − uH/8); members in the order m3, m4, m1, m5, m2.
)"},
    // ∨: the short vertical to m6's third lead is placed from the bottom edge, the same line at the record's nH.
    {kTypeBoxHeavyUpAndRight, u8R"(
Let A = max(w3, w5)·uW, B = max(w1, w6)·uW, C = max(h1, h4)·uH, E = max(h2, h6)·uH.
nets: ∧ m3 m5; m3* m1◎; m5* m6◎; m1○ m2; m2* m6○; m1● m4; m4* m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − H5/2)
   2. if H3 + C/2 < H/2 and H3 + C + E/2 > H/2: V(X + W − uW/4, Y + H3 + C/2, Y + H3 + C + E/2), else if H3 + C/2 < H/2: V(X + W − uW/4, Y + H3 + C/2, Y + H/2), else V(X + W − uW/4, Y + H/2, Y + H3 + C + E/2)
   3. M3(X + uW/4, Y; A × H3)
   4. M5(X + uW/4, Y + H3 + C + E; A × H5)
   5. M1(X + uW/4 + A + W2, Y + H3; B × C) side s1
   6. M4(X + uW/4 + A + W2 + B, Y + H3; W4 × C)
   7. M2(X + uW/4 + A, Y + H3 + C; W2 × E)
   8. M6(X + uW/4 + A + W2, Y + H3 + C; B × E) side s2, lead 1
   9. H(X + uW/4 + A, X + uW/4 + A + W2, Y + H3 + C/2)
   10. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3/2)
   11. V(X + uW/4 + A + W2 + B/2, Y + H3/2, Y + H3)
   12. V(X + uW/4 + A, Y + H3 + C/2, Y + H3 + C + E/2)
   13. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3 + C + E + H5/2)
   14. V(X + uW/4 + A + W2 + B/2, Y + H3 + C + E, Y + H3 + C + E + H5/2)
   15. H(X + uW/4 + A + W2 + B, X + W − uW/4, Y + H3 + C + E/2)
   16. D(X + uW/4, Y + H/2)
   17. if H3 + C/2 > H/2: D(X + W − uW/4, Y + H3 + C/2), else if H3 + C + E/2 < H/2: D(X + W − uW/4, Y + H3 + C + E/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w3, w5) + w2 + max(w1, w6) + w4 + 0.5); except V(X + uW/4 + A + W2 + B/2, Y + H3 + C + E, Y + H3 + C + E + H5/2) becomes V(X + uW/4 + W4 + B/2, Y + H − H5/2, Y + H − H5); members in the order m4, m1, m6, m2, m3, m5.
)"},
    {kTypeBoxHeavyDownAndRight, u8R"(
Let A = max(w1, w6)·uW, B = max(w4, w5)·uW, C = max(h1, h4)·uH, E = max5(h2, h5, h6, 0, 0)·uH.
nets: ∧ m3 m6◎; m3* m1◎; m1○ m2; m2* m6○; m1● m4; m6● m5; m4* m5* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − uH/8)
   2. if H3 + C/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H3 + C + E/2), else V(X + W − uW/4, Y + H3 + C/2, Y + H3 + C + E/2)
   3. M3(X + uW/4, Y; W3 × H3)
   4. M1(X + uW/4 + W3 + W2, Y + H3; A × C) side s1
   5. M4(X + uW/4 + W3 + W2 + A, Y + H3; B × C)
   6. M2(X + uW/4 + W3, Y + H3 + C; W2 × E)
   7. M6(X + uW/4 + W3 + W2, Y + H3 + C; A × E) side s2, lead 1
   8. M5(X + uW/4 + W3 + W2 + A, Y + H3 + C; B × E)
   9. H(X + uW/4 + W3, X + uW/4 + W3 + W2, Y + H3 + C/2)
   10. H(X + uW/4 + W3, X + uW/4 + W3 + W2 + A/2, Y + H3/2)
   11. V(X + uW/4 + W3 + W2 + A/2, Y + H3/2, Y + H3)
   12. V(X + uW/4 + W3, Y + H3 + C/2, Y + H3 + C + E/2)
   13. H(X + uW/4, X + uW/4 + W3 + W2 + A/2, Y + H3 + C + E)
   14. D(X + uW/4, Y + H/2)
   15. if H3 + C/2 > H/2: D(X + W − uW/4, Y + H3 + C/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = w3 + w2 + max(w1, w6) + max(w4, w5) + 0.5); members in the order m4, m5, m1, m6, m2, m3.
)"},
    // ∨: the short vertical to m7's third lead is placed from the bottom edge, the same line at the record's nH.
    {kTypeBoxLightUpAndLeft, u8R"(
Let A = max(w3, w5)·uW, B = max(w1, w7)·uW, C = max(w4, w6)·uW, E = max(h1, h4)·uH, F = max5(h2, h6, h7, 0, 0)·uH.
nets: ∧ m3 m5; m3* m1◎; m5* m7◎; m1○ m2; m2* m7○; m1● m4; m7● m6; m4* m6* ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + H3/2, Y + H − H5/2)
   2. if H3 + E/2 < H/2 and H3 + E + F/2 > H/2: V(X + W − uW/4, Y + H3 + E/2, Y + H3 + E + F/2), else if H3 + E/2 < H/2: V(X + W − uW/4, Y + H3 + E/2, Y + H/2), else V(X + W − uW/4, Y + H/2, Y + H3 + E + F/2)
   3. M3(X + uW/4, Y; A × H3)
   4. M5(X + uW/4, Y + H3 + E + F; A × H5)
   5. M1(X + uW/4 + A + W2, Y + H3; B × E) side s1
   6. M4(X + uW/4 + A + W2 + B, Y + H3; C × E)
   7. M2(X + uW/4 + A, Y + H3 + E; W2 × F)
   8. M7(X + uW/4 + A + W2, Y + H3 + E; B × F) side s2, lead 1
   9. M6(X + uW/4 + A + W2 + B, Y + H3 + E; C × F)
   10. H(X + uW/4 + A, X + uW/4 + A + W2, Y + H3 + E/2)
   11. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3/2)
   12. V(X + uW/4 + A + W2 + B/2, Y + H3/2, Y + H3)
   13. V(X + uW/4 + A, Y + H3 + E/2, Y + H3 + E + F/2)
   14. H(X + uW/4 + A, X + uW/4 + A + W2 + B/2, Y + H3 + E + F + H5/2)
   15. V(X + uW/4 + A + W2 + B/2, Y + H3 + E + F, Y + H3 + E + F + H5/2)
   16. D(X + uW/4, Y + H/2)
   17. if H3 + E/2 > H/2: D(X + W − uW/4, Y + H3 + E/2), else if H3 + E + F/2 < H/2: D(X + W − uW/4, Y + H3 + E + F/2), else D(X + W − uW/4, Y + H/2)
- ∨: mirror of ∧ (exact when nW = max(w3, w5) + w2 + max(w1, w7) + max(w4, w6) + 0.5); except V(X + uW/4 + A + W2 + B/2, Y + H3 + E + F, Y + H3 + E + F + H5/2) becomes V(X + uW/4 + C + B/2, Y + H − H5/2, Y + H − H5); members in the order m4, m6, m1, m7, m2, m3, m5.
)"},
};
// clang-format on

}  // namespace

// The span only points at kRows, which has static storage, so callers may keep it for the whole
// run and nothing is copied or freed. Its length follows the array, so a new row reaches callers
// with no change here. The tests do pin the totals: a row added here raises both the 98 symbols of
// pair_symbols and the 60 of second_pair_symbols. They also expect a symbol not used by another
// pair group there, the two three-terminal members numbered first and last, a nets line, and no
// size in the row, since that comes from the pattern rows.
std::span<const DrawingCaseRow> pair_case_rows_outers_linked_middles_joined() { return kRows; }
