// Pairs of three-terminal items that meet in two nodes of three terminals,
// each also holding an end of one two-terminal item, which lies across them:
// ┐ to ┥, ┝ to ┣, ┴ to ┸, ┰ to ┽. One row per type symbol, in the notation of case_table.h; the record
// sizes are those of the pair rule's pattern rows, the nets what each drawing
// must connect (for record sides 左).
// Every case draws the lead-in and lead-out stubs before the end test (its
// Common line); from ┐ to ┥ the ∧ lists are numbered as written, so that the ∨
// lists of the stacked cases can name the operations they replace.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeBoxLightDownAndLeft, u8R"(
Let A = max5(w1, w2, w3, 0, 0)·uW.
nets: ∧ m1◎; m1○ m2 m3○; m1● m2* m3●; m3◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − uH/8, Y + H/2)
   3. H(X + uW/4, X + uW/2 + A/2, Y + uH/8)
   4. H(X + W − uW/4, X + uW/2 + A/2, Y + H − uH/8)
   5. M1(X + uW/2, Y + uH/8; A × H1) side s1
   6. V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2 + H3/2)
   7. V(X + W − uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2 + H3/2)
   8. M2(X + uW/2, Y + uH/8 + H1; A × H2)
   9. M3(X + uW/2, Y + uH/8 + H1 + H2; A × H3) side s2, lead 1
   10. D(X + uW/2, Y + uH/8 + H1 + H2/2)
   11. D(X + W − uW/2, Y + uH/8 + H1 + H2/2)
- ∨: the ∧ list with its operations 1 to 4 replaced by V(X + uW/4, Y + H − uH/8, Y + H/2), V(X + W − uW/4, Y + uH/8, Y + H/2), H(X + W − uW/4, X + uW/2 + A/2, Y + uH/8), H(X + uW/4, X + uW/2 + A/2, Y + H − uH/8); all members are drawn exactly as in ∧ (same boxes and order, no opposite terminals, side texts unswapped).
)"},
    {kTypeBoxUpLightAndLeftHeavy, u8R"(
Let A = max5(w1, w2, w4, 0, 0)·uW, B = max(h1, h3)·uH.
nets: ∧ m1◎; m3 m2 m4○; m3* m1○; m1● m2* m4●; m4◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − uH/8, Y + H/2)
   3. H(X + uW/4, X + uW/2 + W3 + A/2, Y + uH/8)
   4. H(X + W − uW/4, X + uW/2 + W3 + A/2, Y + H − uH/8)
   5. M3(X + uW/2, Y + uH/8; W3 × B)
   6. M1(X + uW/2 + W3, Y + uH/8; A × B) side s1
   7. V(X + uW/2, Y + uH/8 + B/2, Y + uH/8 + B + H2 + H4/2)
   8. V(X + W − uW/2, Y + uH/8 + B/2, Y + uH/8 + B + H2 + H4/2)
   9. M2(X + uW/2 + W3, Y + uH/8 + B; A × H2)
   10. H(X + uW/2, X + uW/2 + W3, Y + uH/8 + B + H2/2)
   11. M4(X + uW/2 + W3, Y + uH/8 + B + H2; A × H4) side s2, lead 1
   12. H(X + uW/2, X + uW/2 + W3, Y + uH/8 + B + H2 + H4/2)
   13. D(X + uW/2, Y + uH/8 + B + H2/2)
   14. D(X + W − uW/2, Y + uH/8 + B + H2/2)
- ∨: the ∧ list with its operations 1 to 4 replaced by V(X + uW/4, Y + H − uH/8, Y + H/2), V(X + W − uW/4, Y + uH/8, Y + H/2), H(X + W − uW/4, X + uW/2 + W3 + A/2, Y + uH/8), H(X + uW/4, X + uW/2 + W3 + A/2, Y + H − uH/8); all members are drawn exactly as in ∧ (same boxes and order, no opposite terminals, side texts unswapped).
)"},
    {kTypeBoxDownLightAndLeftHeavy, u8R"(
Let A = max5(w1, w2, w5, 0, 0)·uW, B = max5(h1, h3, h4, 0, 0)·uH.
nets: ∧ m1◎; m3 m2 m5○; m3* m1○; m1● m4; m4* m2* m5●; m5◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − uH/8, Y + H/2)
   3. H(X + uW/4, X + uW/2 + W3 + A/2, Y + uH/8)
   4. H(X + W − uW/4, X + uW/2 + W3 + A/2, Y + H − uH/8)
   5. M3(X + uW/2, Y + uH/8; W3 × B)
   6. M1(X + uW/2 + W3, Y + uH/8; A × B) side s1
   7. M4(X + uW/2 + W3 + A, Y + uH/8; W4 × B)
   8. V(X + uW/2, Y + uH/8 + B/2, Y + uH/8 + B + H2 + H5/2)
   9. V(X + W − uW/2, Y + uH/8 + B/2, Y + uH/8 + B + H2 + H5/2)
   10. M2(X + uW/2 + W3, Y + uH/8 + B; A × H2)
   11. H(X + uW/2, X + uW/2 + W3, Y + uH/8 + B + H2/2)
   12. H(X + W − uW/2, X + W − uW/2 − W4, Y + uH/8 + B + H2/2)
   13. M5(X + uW/2 + W3, Y + uH/8 + B + H2; A × H5) side s2, lead 1
   14. H(X + uW/2, X + uW/2 + W3, Y + uH/8 + B + H2 + H5/2)
   15. H(X + W − uW/2, X + W − uW/2 − W4, Y + uH/8 + B + H2 + H5/2)
   16. D(X + uW/2, Y + uH/8 + B + H2/2)
   17. D(X + W − uW/2, Y + uH/8 + B + H2/2)
- ∨: the ∧ list with its operations 1 to 4 replaced by V(X + uW/4, Y + H − uH/8, Y + H/2), V(X + W − uW/4, Y + uH/8, Y + H/2), H(X + W − uW/4, X + uW/2 + W3 + A/2, Y + uH/8), H(X + uW/4, X + uW/2 + W3 + A/2, Y + H − uH/8); all members are drawn exactly as in ∧ (same boxes and order, no opposite terminals, side texts unswapped).
)"},
    {kTypeBoxHeavyUpAndLeft, u8R"(
Let A = max(w3, w5)·uW, B = max5(w1, w2, w6, 0, 0)·uW, C = max5(h1, h3, h4, 0, 0)·uH, E = max(h5, h6)·uH.
nets: ∧ m1◎; m3 m5 m2; m3* m1○; m1● m4; m4* m2* m6●; m5* m6○; m6◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − uH/8, Y + H/2)
   3. H(X + uW/4, X + uW/2 + A + B/2, Y + uH/8)
   4. H(X + W − uW/4, X + uW/2 + A + B/2, Y + H − uH/8)
   5. M3(X + uW/2, Y + uH/8; A × C)
   6. M1(X + uW/2 + A, Y + uH/8; B × C) side s1
   7. M4(X + uW/2 + A + B, Y + uH/8; W4 × C)
   8. V(X + uW/2, Y + uH/8 + C/2, Y + uH/8 + C + H2 + E/2)
   9. V(X + W − uW/2, Y + uH/8 + C/2, Y + uH/8 + C + H2 + E/2)
   10. M2(X + uW/2 + A, Y + uH/8 + C; B × H2)
   11. H(X + uW/2, X + uW/2 + A, Y + uH/8 + C + H2/2)
   12. H(X + W − uW/2, X + W − uW/2 − W4, Y + uH/8 + C + H2/2)
   13. M5(X + uW/2, Y + uH/8 + C + H2; A × E)
   14. M6(X + uW/2 + A, Y + uH/8 + C + H2; B × E) side s2, lead 1
   15. H(X + W − uW/2, X + W − uW/2 − W4, Y + uH/8 + C + H2 + E/2)
   16. D(X + uW/2, Y + uH/8 + C + H2/2)
   17. D(X + W − uW/2, Y + uH/8 + C + H2/2)
- ∨: the ∧ list with its operations 1 to 4 replaced by V(X + uW/4, Y + H − uH/8, Y + H/2), V(X + W − uW/4, Y + uH/8, Y + H/2), H(X + W − uW/4, X + uW/2 + A + B/2, Y + uH/8), H(X + uW/4, X + uW/2 + A + B/2, Y + H − uH/8); all members are drawn exactly as in ∧ (same boxes and order, no opposite terminals, side texts unswapped).
)"},
    {kTypeBoxHeavyDownAndLeft, u8R"(
Let A = max(w3, w5)·uW, B = max5(w1, w2, w7, 0, 0)·uW, C = max(w4, w6)·uW, E = max5(h1, h3, h4, 0, 0)·uH, F = max5(h5, h6, h7, 0, 0)·uH.
nets: ∧ m1◎; m3 m5 m2; m3* m1○; m1● m4; m4* m6* m2*; m5* m7○; m7● m6; m7◎ ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − uH/8, Y + H/2)
   3. H(X + uW/4, X + uW/2 + A + B/2, Y + uH/8)
   4. H(X + W − uW/4, X + uW/2 + A + B/2, Y + H − uH/8)
   5. M3(X + uW/2, Y + uH/8; A × E)
   6. M1(X + uW/2 + A, Y + uH/8; B × E) side s1
   7. M4(X + uW/2 + A + B, Y + uH/8; C × E)
   8. V(X + uW/2, Y + uH/8 + E/2, Y + uH/8 + E + H2 + F/2)
   9. V(X + W − uW/2, Y + uH/8 + E/2, Y + uH/8 + E + H2 + F/2)
   10. M2(X + uW/2 + A, Y + uH/8 + E; B × H2)
   11. H(X + uW/2, X + uW/2 + A, Y + uH/8 + E + H2/2)
   12. H(X + W − uW/2, X + W − uW/2 − C, Y + uH/8 + E + H2/2)
   13. M5(X + uW/2, Y + uH/8 + E + H2; A × F)
   14. M7(X + uW/2 + A, Y + uH/8 + E + H2; B × F) side s2, lead 1
   15. M6(X + uW/2 + A + B, Y + uH/8 + E + H2; C × F)
   16. D(X + uW/2, Y + uH/8 + E + H2/2)
   17. D(X + W − uW/2, Y + uH/8 + E + H2/2)
- ∨: the ∧ list with its operations 1 to 4 replaced by V(X + uW/4, Y + H − uH/8, Y + H/2), V(X + W − uW/4, Y + uH/8, Y + H/2), H(X + W − uW/4, X + uW/2 + A + B/2, Y + uH/8), H(X + uW/4, X + uW/2 + A + B/2, Y + H − uH/8); all members are drawn exactly as in ∧ (same boxes and order, no opposite terminals, side texts unswapped).
)"},
    {kTypeBoxLightVerticalAndLeft, u8R"(
Let A = max(w1, w2)·uW.
nets: ∧ m1◎; m1○ m2 m3○; m1● m2* m3◎; m3● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − H3/2, Y + H/2)
   3. H(X + uW/4, X + uW/2 + A/2, Y + uH/8)
   4. M1(X + uW/2, Y + uH/8; A × H1) side s1
   5. H(X + uW/2 + A, X + uW/2 + A + W3/2, Y + uH/8 + H1/2)
   6. V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2 + H3/2)
   7. V(X + uW/2 + A + W3/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2)
   8. M2(X + uW/2, Y + uH/8 + H1; A × H2)
   9. H(X + uW/2 + A, X + uW/2 + A + W3/2, Y + uH/8 + H1 + H2/2)
   10. M3(X + uW/2 + A, Y + uH/8 + H1 + H2; W3 × H3) side s2
   11. H(X + uW/2, X + uW/2 + A, Y + uH/8 + H1 + H2 + H3/2)
   12. D(X + uW/2, Y + uH/8 + H1 + H2/2)
   13. D(X + uW/2 + A + W3/2, Y + uH/8 + H1 + H2/2)
- ∨: mirror of ∧ (exact when nW = max(w1, w2) + w3 + 0.75); members in the order m3, m1, m2.
)"},
    {kTypeBoxLightVerticalAndRight, u8R"(
Let A = max(h1, h3)·uH, K = max(w2, w1 + w3)·uW.
nets: ∧ m1◎; m3 m2 m4○; m3* m1○; m1● m2* m4◎; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − H4/2, Y + H/2)
   3. H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8)
   4. M3(X + uW/2, Y + uH/8; W3 × A)
   5. M1(X + uW/2 + W3, Y + uH/8; W1 × A) side s1
   6. H(X + uW/2 + W3 + W1, X + uW/2 + K + W4/2, Y + uH/8 + A/2)
   7. V(X + uW/2, Y + uH/8 + A/2, Y + uH/8 + A + H2 + H4/2)
   8. V(X + uW/2 + K + W4/2, Y + uH/8 + A/2, Y + uH/8 + A + H2)
   9. M2(X + uW/2, Y + uH/8 + A; K × H2)
   10. H(X + uW/2 + K, X + uW/2 + K + W4/2, Y + uH/8 + A + H2/2)
   11. M4(X + uW/2 + K, Y + uH/8 + A + H2; W4 × H4) side s2
   12. H(X + uW/2, X + uW/2 + K, Y + uH/8 + A + H2 + H4/2)
   13. D(X + uW/2, Y + uH/8 + A + H2/2)
   14. D(X + uW/2 + K + W4/2, Y + uH/8 + A + H2/2)
- ∨:
   1. V(X + uW/4, Y + H − H4/2, Y + H/2)
   2. V(X + W − uW/4, Y + uH/8, Y + H/2)
   3. H(X + W − uW/4, X + uW/4 + W4 + W1/2, Y + uH/8)
   4. M4(X + uW/4, Y + uH/8 + A + H2; W4 × H4) side s2′
   5. H(X + uW/4 + W4, X + W − uW/2, Y + uH/8 + A + H2 + H4/2)
   6. M1(X + uW/4 + W4, Y + uH/8; W1 × A) side s1′
   7. M3*(X + uW/4 + W4 + W1, Y + uH/8; W3 × A)
   8. H(X + uW/4 + W4/2, X + uW/4 + W4, Y + uH/8 + A/2)
   9. if W1 + W3 < K: H(X + uW/4 + W4 + W1 + W3, X + uW/4 + W4 + K, Y + uH/8 + A/2)
   10. V(X + uW/4 + W4/2, Y + uH/8 + A/2, Y + uH/8 + A + H2)
   11. V(X + W − uW/2, Y + uH/8 + A/2, Y + H − H4/2)
   12. M2*(X + uW/4 + W4, Y + uH/8 + A; K × H2)
   13. H(X + uW/4 + W4/2, X + uW/4 + W4, Y + uH/8 + A + H2/2)
   14. D(X + uW/4 + W4/2, Y + uH/8 + A + H2/2)
   15. D(X + W − uW/2, Y + uH/8 + A + H2/2)
)"},
    {kTypeBoxVerticalLightAndLeftHeavy, u8R"(
Let A = max(h1, h3)·uH, K = max(w2, w1 + w3)·uW.
nets: ∧ m1◎; m1○ m2 m4○; m1● m3; m3* m2* m4◎; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧:
   1. V(X + uW/4, Y + uH/8, Y + H/2)
   2. V(X + W − uW/4, Y + H − H4/2, Y + H/2)
   3. H(X + uW/4, X + uW/2 + W1/2, Y + uH/8)
   4. M1(X + uW/2, Y + uH/8; W1 × A) side s1
   5. M3(X + uW/2 + W1, Y + uH/8; W3 × A)
   6. H(X + uW/2 + W1 + W3, X + uW/2 + K + W4/2, Y + uH/8 + A/2)
   7. V(X + uW/2, Y + uH/8 + A/2, Y + uH/8 + A + H2 + H4/2)
   8. V(X + uW/2 + K + W4/2, Y + uH/8 + A/2, Y + uH/8 + A + H2)
   9. M2(X + uW/2, Y + uH/8 + A; K × H2)
   10. H(X + uW/2 + K, X + uW/2 + K + W4/2, Y + uH/8 + A + H2/2)
   11. M4(X + uW/2 + K, Y + uH/8 + A + H2; W4 × H4) side s2
   12. H(X + uW/2, X + uW/2 + K, Y + uH/8 + A + H2 + H4/2)
   13. D(X + uW/2, Y + uH/8 + A + H2/2)
   14. D(X + uW/2 + K + W4/2, Y + uH/8 + A + H2/2)
- ∨:
   1. V(X + uW/4, Y + H − H4/2, Y + H/2)
   2. V(X + W − uW/4, Y + uH/8, Y + H/2)
   3. H(X + W − uW/4, X + uW/4 + W4 + W3 + W1/2, Y + uH/8)
   4. M4(X + uW/4, Y + uH/8 + A + H2; W4 × H4) side s2′
   5. H(X + uW/4 + W4, X + W − uW/2, Y + uH/8 + A + H2 + H4/2)
   6. M3*(X + uW/4 + W4, Y + uH/8; W3 × A)
   7. M1(X + uW/4 + W4 + W3, Y + uH/8; W1 × A) side s1′
   8. H(X + uW/4 + W4/2, X + uW/4 + W4, Y + uH/8 + A/2)
   9. if W1 + W3 < K: H(X + uW/4 + W4 + W1 + W3, X + uW/4 + W4 + K, Y + uH/8 + A/2)
   10. V(X + uW/4 + W4/2, Y + uH/8 + A/2, Y + uH/8 + A + H2)
   11. V(X + W − uW/2, Y + uH/8 + A/2, Y + H − H4/2)
   12. M2*(X + uW/4 + W4, Y + uH/8 + A; K × H2)
   13. H(X + uW/4 + W4/2, X + uW/4 + W4, Y + uH/8 + A + H2/2)
   14. D(X + uW/4 + W4/2, Y + uH/8 + A + H2/2)
   15. D(X + W − uW/2, Y + uH/8 + A + H2/2)
)"},
    {kTypeBoxVerticalLightAndRightHeavy, u8R"(
Let a = max(h3, h4), b = max5(w1, w2, w3, 0, 0).
nets: ∧ m1◎; m1○ m2 m3; m1● m2* m4◎; m3* m4○; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + b·uW/2, Y + uH/8); M1(X + uW/2, Y + uH/8; b·uW × H1) side s1; H(X + uW/2 + b·uW, X + uW/2 + b·uW + W4/2, Y + uH/8 + H1/2); V(X + uW/2, Y + uH/8 + H1/2, Y + H − a·uH/2); V(X + uW/2 + b·uW + W4/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2); M2(X + uW/2, Y + uH/8 + H1; b·uW × H2); H(X + uW/2 + b·uW, X + uW/2 + b·uW + W4/2, Y + uH/8 + H1 + H2/2); M3(X + uW/2, Y + uH/8 + H1 + H2; b·uW × a·uH); M4(X + uW/2 + b·uW, Y + uH/8 + H1 + H2; W4 × a·uH) side s2; D(X + uW/2, Y + uH/8 + H1 + H2/2); D(X + uW/2 + b·uW + W4/2, Y + uH/8 + H1 + H2/2).
- ∨: mirror of ∧ (exact when nW = b + w4 + 0.75); members in the order m4, m3, m1, m2.
)"},
    // ∨: the vertical at X + W − uW/2 ends at a height taken from the top (the mirrored end, Y + H − H4/2, is the same point at the record's nH).
    {kTypeBoxUpHeavyAndLeftDownLight, u8R"(
Let a = max(w1, w2), b = max(h2, h3).
nets: ∧ m1◎; m1○ m2 m4○; m1● m2* m3; m3* m4◎; m4● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − H4/2, Y + H/2); H(X + uW/4, X + uW/2 + a·uW/2, Y + uH/8); M1(X + uW/2, Y + uH/8; a·uW × H1) side s1; V(X + uW/2, Y + uH/8 + H1/2, Y + H − H4/2); V(X + uW/2 + a·uW, Y + uH/8 + H1/2, Y + uH/8 + H1 + b·uH/2); M2(X + uW/2, Y + uH/8 + H1; a·uW × b·uH); M3(X + uW/2 + a·uW, Y + uH/8 + H1; W3 × b·uH); H(X + uW/2 + a·uW + W3, X + uW/2 + a·uW + W3 + W4/2, Y + uH/8 + H1 + b·uH/2); V(X + uW/2 + a·uW + W3 + W4/2, Y + uH/8 + H1 + b·uH/2, Y + uH/8 + H1 + b·uH); M4(X + uW/2 + a·uW + W3, Y + uH/8 + H1 + b·uH; W4 × H4) side s2; H(X + uW/2, X + uW/2 + a·uW + W3, Y + uH/8 + H1 + b·uH + H4/2); D(X + uW/2, Y + uH/8 + H1 + b·uH/2); D(X + uW/2 + a·uW, Y + uH/8 + H1 + b·uH/2).
- ∨: mirror of ∧ (exact when nW = a + w3 + w4 + 0.75); except V(X + uW/2, Y + uH/8 + H1/2, Y + H − H4/2) becomes V(X + W − uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + b·uH + H4/2); members in the order m4, m3, m1, m2.
)"},
    {kTypeBoxUpHeavyAndRightDownLight, u8R"(
Let a = max5(h1, h3, h4, 0, 0), b = max(w2, w1 + w3 + w4).
nets: ∧ m1◎; m3 m2 m5○; m3* m1○; m1● m4; m4* m2* m5◎; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × a·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × a·uH) side s1; M4(X + uW/2 + W3 + W1, Y + uH/8; W4 × a·uH); H(X + uW/2 + W3 + W1 + W4, X + uW/2 + b·uW + W5/2, Y + uH/8 + a·uH/2); V(X + uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); V(X + uW/2 + b·uW + W5/2, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + H2); M2(X + uW/2, Y + uH/8 + a·uH; b·uW × H2); H(X + uW/2 + b·uW, X + uW/2 + b·uW + W5/2, Y + uH/8 + a·uH + H2/2); M5(X + uW/2 + b·uW, Y + uH/8 + a·uH + H2; W5 × H5) side s2; H(X + uW/2, X + uW/2 + b·uW, Y + uH/8 + a·uH + H2 + H5/2); D(X + uW/2, Y + uH/8 + a·uH + H2/2); D(X + uW/2 + b·uW + W5/2, Y + uH/8 + a·uH + H2/2).
- ∨: V(X + uW/4, Y + H − H5/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W5 + W4 + W1/2, Y + uH/8); M5(X + uW/4, Y + uH/8 + a·uH + H2; W5 × H5) side s2′; H(X + uW/4 + W5, X + W − uW/2, Y + uH/8 + a·uH + H2 + H5/2); M4*(X + uW/4 + W5, Y + uH/8; W4 × a·uH); M1(X + uW/4 + W5 + W4, Y + uH/8; W1 × a·uH) side s1′; M3*(X + uW/4 + W5 + W4 + W1, Y + uH/8; W3 × a·uH); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + a·uH/2); if W4 + W1 + W3 < b·uW: H(X + uW/4 + W5 + W4 + W1 + W3, X + uW/4 + W5 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/4 + W5/2, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + H2); V(X + W − uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); M2*(X + uW/4 + W5, Y + uH/8 + a·uH; b·uW × H2); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + a·uH + H2/2); D(X + uW/4 + W5/2, Y + uH/8 + a·uH + H2/2); D(X + W − uW/2, Y + uH/8 + a·uH + H2/2).
)"},
    {kTypeBoxDownHeavyAndLeftUpLight, u8R"(
Let a = max(h4, h5), b = max(h1, h3), c = max5(w1 + w3, w2, w4, 0, 0).
nets: ∧ m1◎; m3 m2 m4; m3* m1○; m1● m2* m5◎; m4* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × b·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × b·uH) side s1; H(X + uW/2 + W3 + W1, X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/2 + c·uW, X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH + H2/2); M4(X + uW/2, Y + uH/8 + b·uH + H2; c·uW × a·uH); M5(X + uW/2 + c·uW, Y + uH/8 + b·uH + H2; W5 × a·uH) side s2; D(X + uW/2, Y + uH/8 + b·uH + H2/2); D(X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH + H2/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W5 + W1/2, Y + uH/8); M5(X + uW/4, Y + uH/8 + b·uH + H2; W5 × a·uH) side s2′; M4*(X + uW/4 + W5, Y + uH/8 + b·uH + H2; c·uW × a·uH); M1(X + uW/4 + W5, Y + uH/8; W1 × b·uH) side s1′; M3*(X + uW/4 + W5 + W1, Y + uH/8; W3 × b·uH); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + b·uH/2); if W1 + W3 < c·uW: H(X + uW/4 + W5 + W1 + W3, X + uW/4 + W5 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W5/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W5, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + b·uH + H2/2); D(X + uW/4 + W5/2, Y + uH/8 + b·uH + H2/2); D(X + W − uW/2, Y + uH/8 + b·uH + H2/2).
)"},
    {kTypeBoxDownHeavyAndRightUpLight, u8R"(
Let a = max(h1, h3), b = max(w1 + w3, w2), c = max(h2, h4).
nets: ∧ m1◎; m3 m2 m5○; m3* m1○; m1● m2* m4; m4* m5◎; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × a·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × a·uH) side s1; if W1 + W3 < b·uW: H(X + uW/2 + W3 + W1, X + uW/2 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); V(X + uW/2 + b·uW, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); M2(X + uW/2, Y + uH/8 + a·uH; b·uW × c·uH); M4(X + uW/2 + b·uW, Y + uH/8 + a·uH; W4 × c·uH); H(X + uW/2 + b·uW + W4, X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + a·uH + c·uH/2); V(X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); M5(X + uW/2 + b·uW + W4, Y + uH/8 + a·uH + c·uH; W5 × H5) side s2; H(X + uW/2, X + uW/2 + b·uW + W4, Y + uH/8 + a·uH + c·uH + H5/2); D(X + uW/2, Y + uH/8 + a·uH + c·uH/2); D(X + uW/2 + b·uW, Y + uH/8 + a·uH + c·uH/2).
- ∨: V(X + uW/4, Y + H − H5/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W5 + W4 + W1/2, Y + uH/8); M5(X + uW/4, Y + uH/8 + a·uH + c·uH; W5 × H5) side s2′; H(X + uW/4 + W5, X + W − uW/2, Y + uH/8 + a·uH + c·uH + H5/2); M4*(X + uW/4 + W5, Y + uH/8 + a·uH; W4 × c·uH); M1(X + uW/4 + W5 + W4, Y + uH/8; W1 × a·uH) side s1′; M3*(X + uW/4 + W5 + W4 + W1, Y + uH/8; W3 × a·uH); if W1 + W3 < b·uW: H(X + uW/4 + W5 + W4 + W1 + W3, X + uW/4 + W5 + W4 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/4 + W5 + W4, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); V(X + W − uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); M2*(X + uW/4 + W5 + W4, Y + uH/8 + a·uH; b·uW × c·uH); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + a·uH + c·uH/2); V(X + uW/4 + W5/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); D(X + uW/4 + W5 + W4, Y + uH/8 + a·uH + c·uH/2); D(X + W − uW/2, Y + uH/8 + a·uH + c·uH/2).
)"},
    {kTypeBoxVerticalHeavyAndLeftLight, u8R"(
Let a = max(h4, h5), b = max(h1, h3), c = max5(w1 + w3, w2, w4, 0, 0).
nets: ∧ m1◎; m1○ m2 m4; m1● m3; m3* m2* m5◎; m4* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × b·uH) side s1; M3(X + uW/2 + W1, Y + uH/8; W3 × b·uH); H(X + uW/2 + W3 + W1, X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/2 + c·uW, X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH + H2/2); M4(X + uW/2, Y + uH/8 + b·uH + H2; c·uW × a·uH); M5(X + uW/2 + c·uW, Y + uH/8 + b·uH + H2; W5 × a·uH) side s2; D(X + uW/2, Y + uH/8 + b·uH + H2/2); D(X + uW/2 + c·uW + W5/2, Y + uH/8 + b·uH + H2/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W5 + W3 + W1/2, Y + uH/8); M5(X + uW/4, Y + uH/8 + b·uH + H2; W5 × a·uH) side s2′; M4*(X + uW/4 + W5, Y + uH/8 + b·uH + H2; c·uW × a·uH); M3*(X + uW/4 + W5, Y + uH/8; W3 × b·uH); M1(X + uW/4 + W5 + W3, Y + uH/8; W1 × b·uH) side s1′; H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + b·uH/2); if W1 + W3 < c·uW: H(X + uW/4 + W5 + W1 + W3, X + uW/4 + W5 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W5/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W5, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + b·uH + H2/2); D(X + uW/4 + W5/2, Y + uH/8 + b·uH + H2/2); D(X + W − uW/2, Y + uH/8 + b·uH + H2/2).
)"},
    {kTypeBoxVerticalHeavyAndRightLight, u8R"(
Let a = max(h1, h3), b = max(w1 + w3, w2), c = max(h2, h4).
nets: ∧ m1◎; m1○ m2 m5○; m1● m3; m3* m2* m4; m4* m5◎; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × a·uH) side s1; M3(X + uW/2 + W1, Y + uH/8; W3 × a·uH); if W1 + W3 < b·uW: H(X + uW/2 + W3 + W1, X + uW/2 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); V(X + uW/2 + b·uW, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); M2(X + uW/2, Y + uH/8 + a·uH; b·uW × c·uH); M4(X + uW/2 + b·uW, Y + uH/8 + a·uH; W4 × c·uH); H(X + uW/2 + b·uW + W4, X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + a·uH + c·uH/2); V(X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); M5(X + uW/2 + b·uW + W4, Y + uH/8 + a·uH + c·uH; W5 × H5) side s2; H(X + uW/2, X + uW/2 + b·uW + W4, Y + uH/8 + a·uH + c·uH + H5/2); D(X + uW/2, Y + uH/8 + a·uH + c·uH/2); D(X + uW/2 + b·uW, Y + uH/8 + a·uH + c·uH/2).
- ∨: V(X + uW/4, Y + H − H5/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W5 + W4 + W3 + W1/2, Y + uH/8); M5(X + uW/4, Y + uH/8 + a·uH + c·uH; W5 × H5) side s2′; H(X + uW/4 + W5, X + W − uW/2, Y + uH/8 + a·uH + c·uH + H5/2); M4*(X + uW/4 + W5, Y + uH/8 + a·uH; W4 × c·uH); M3*(X + uW/4 + W5 + W4, Y + uH/8; W3 × a·uH); M1(X + uW/4 + W5 + W4 + W3, Y + uH/8; W1 × a·uH) side s1′; if W1 + W3 < b·uW: H(X + uW/4 + W5 + W4 + W1 + W3, X + uW/4 + W5 + W4 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/4 + W5 + W4, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); V(X + W − uW/2, Y + uH/8 + a·uH/2, Y + H − H5/2); M2*(X + uW/4 + W5 + W4, Y + uH/8 + a·uH; b·uW × c·uH); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + uH/8 + a·uH + c·uH/2); V(X + uW/4 + W5/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); D(X + uW/4 + W5 + W4, Y + uH/8 + a·uH + c·uH/2); D(X + W − uW/2, Y + uH/8 + a·uH + c·uH/2).
)"},
    {kTypeBoxDownLightAndLeftUpHeavy, u8R"(
Let a = max(h3, h5), b = max5(w1, w2, w3, 0, 0), c = max(h2, h4).
nets: ∧ m1◎; m1○ m2 m3; m1● m2* m4; m4* m5◎; m3* m5○; m5● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + b·uW/2, Y + uH/8); M1(X + uW/2, Y + uH/8; b·uW × H1) side s1; V(X + uW/2, Y + uH/8 + H1/2, Y + H − a·uH/2); V(X + uW/2 + b·uW, Y + uH/8 + H1/2, Y + uH/8 + H1 + c·uH/2); M2(X + uW/2, Y + uH/8 + H1; b·uW × c·uH); M3(X + uW/2, Y + uH/8 + H1 + c·uH; b·uW × a·uH); H(X + uW/2 + b·uW, X + uW/2 + b·uW + W4, Y + H − a·uH/2); M4(X + uW/2 + b·uW, Y + uH/8 + H1; W4 × c·uH); H(X + uW/2 + b·uW + W4, X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + H1 + c·uH/2); V(X + uW/2 + b·uW + W4 + W5/2, Y + uH/8 + H1 + c·uH/2, Y + uH/8 + H1 + c·uH); M5(X + uW/2 + b·uW + W4, Y + uH/8 + H1 + c·uH; W5 × a·uH) side s2; D(X + uW/2, Y + uH/8 + H1 + c·uH/2); D(X + uW/2 + b·uW, Y + uH/8 + H1 + c·uH/2).
- ∨: mirror of ∧ (exact when nW = b + w4 + w5 + 0.75); members in the order m5, m3, m4, m1, m2.
)"},
    {kTypeBoxDownLightAndRightUpHeavy, u8R"(
Let a = max(h5, h6), b = max5(h1, h3, h4, 0, 0), c = max5(w1 + w3 + w4, w2, w5, 0, 0).
nets: ∧ m1◎; m3 m2 m5; m3* m1○; m1● m4; m4* m2* m6◎; m5* m6○; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × b·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × b·uH) side s1; M4(X + uW/2 + W3 + W1, Y + uH/8; W4 × b·uH); H(X + uW/2 + W3 + W1 + W4, X + uW/2 + c·uW + W6/2, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW + W6/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/2 + c·uW, X + uW/2 + c·uW + W6/2, Y + uH/8 + b·uH + H2/2); M5(X + uW/2, Y + uH/8 + b·uH + H2; c·uW × a·uH); M6(X + uW/2 + c·uW, Y + uH/8 + b·uH + H2; W6 × a·uH) side s2; D(X + uW/2, Y + uH/8 + b·uH + H2/2); D(X + uW/2 + c·uW + W6/2, Y + uH/8 + b·uH + H2/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W6 + W4 + W1/2, Y + uH/8); M6(X + uW/4, Y + uH/8 + b·uH + H2; W6 × a·uH) side s2′; M5*(X + uW/4 + W6, Y + uH/8 + b·uH + H2; c·uW × a·uH); M4*(X + uW/4 + W6, Y + uH/8; W4 × b·uH); M1(X + uW/4 + W6 + W4, Y + uH/8; W1 × b·uH) side s1′; M3*(X + uW/4 + W6 + W4 + W1, Y + uH/8; W3 × b·uH); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + uH/8 + b·uH/2); if W1 + W3 + W4 < c·uW: H(X + uW/4 + W6 + W1 + W3 + W4, X + uW/4 + W6 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W6/2, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + H2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W6, Y + uH/8 + b·uH; c·uW × H2); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + uH/8 + b·uH + H2/2); D(X + uW/4 + W6/2, Y + uH/8 + b·uH + H2/2); D(X + W − uW/2, Y + uH/8 + b·uH + H2/2).
)"},
    {kTypeBoxUpLightAndLeftDownHeavy, u8R"(
Let a = max5(h1, h3, h4, 0, 0), b = max(w1 + w3 + w4, w2), c = max(h2, h5).
nets: ∧ m1◎; m3 m2 m6○; m3* m1○; m1● m4; m4* m2* m5; m5* m6◎; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − H6/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × a·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × a·uH) side s1; M4(X + uW/2 + W3 + W1, Y + uH/8; W4 × a·uH); if W1 + W3 + W4 < b·uW: H(X + uW/2 + W3 + W1 + W4, X + uW/2 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/2, Y + uH/8 + a·uH/2, Y + H − H6/2); V(X + uW/2 + b·uW, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); M2(X + uW/2, Y + uH/8 + a·uH; b·uW × c·uH); M5(X + uW/2 + b·uW, Y + uH/8 + a·uH; W5 × c·uH); H(X + uW/2 + b·uW + W5, X + uW/2 + b·uW + W5 + W6/2, Y + uH/8 + a·uH + c·uH/2); V(X + uW/2 + b·uW + W5 + W6/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); M6(X + uW/2 + b·uW + W5, Y + uH/8 + a·uH + c·uH; W6 × H6) side s2; H(X + uW/2, X + uW/2 + b·uW + W5, Y + H − H6/2); D(X + uW/2, Y + uH/8 + a·uH + c·uH/2); D(X + uW/2 + b·uW, Y + uH/8 + a·uH + c·uH/2).
- ∨: V(X + uW/4, Y + H − H6/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W6 + W5 + W4 + W1/2, Y + uH/8); M6(X + uW/4, Y + uH/8 + a·uH + c·uH; W6 × H6) side s2′; H(X + uW/4 + W6, X + W − uW/2, Y + H − H6/2); M5*(X + uW/4 + W6, Y + uH/8 + a·uH; W5 × c·uH); M4*(X + uW/4 + W6 + W5, Y + uH/8; W4 × a·uH); M1(X + uW/4 + W6 + W5 + W4, Y + uH/8; W1 × a·uH) side s1′; M3*(X + uW/4 + W6 + W5 + W4 + W1, Y + uH/8; W3 × a·uH); if W1 + W3 + W4 < b·uW: H(X + uW/4 + W6 + W5 + W4 + W1 + W3, X + uW/4 + W6 + W5 + b·uW, Y + uH/8 + a·uH/2); V(X + uW/4 + W6 + W5, Y + uH/8 + a·uH/2, Y + uH/8 + a·uH + c·uH/2); V(X + W − uW/2, Y + uH/8 + a·uH/2, Y + H − H6/2); M2*(X + uW/4 + W6 + W5, Y + uH/8 + a·uH; b·uW × c·uH); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + uH/8 + a·uH + c·uH/2); V(X + uW/4 + W6/2, Y + uH/8 + a·uH + c·uH/2, Y + uH/8 + a·uH + c·uH); D(X + uW/4 + W6 + W5, Y + uH/8 + a·uH + c·uH/2); D(X + W − uW/2, Y + uH/8 + a·uH + c·uH/2).
)"},
    {kTypeBoxUpLightAndRightDownHeavy, u8R"(
Let a = max(h4, h6), b = max(h1, h3), c = max5(w1 + w3, w2, w4, 0, 0), d = max(h2, h5).
nets: ∧ m1◎; m3 m2 m4; m3* m1○; m1● m2* m5; m5* m6◎; m4* m6○; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × b·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × b·uH) side s1; if W1 + W3 < c·uW: H(X + uW/2 + W3 + W1, X + uW/2 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × d·uH); M5(X + uW/2 + c·uW, Y + uH/8 + b·uH; W5 × d·uH); H(X + uW/2 + c·uW + W5, X + uW/2 + c·uW + W5 + W6/2, Y + uH/8 + b·uH + d·uH/2); V(X + uW/2 + c·uW + W5 + W6/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); M4(X + uW/2, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M6(X + uW/2 + c·uW + W5, Y + uH/8 + b·uH + d·uH; W6 × a·uH) side s2; H(X + uW/2 + c·uW, X + uW/2 + c·uW + W5, Y + uH/8 + b·uH + d·uH + a·uH/2); D(X + uW/2, Y + uH/8 + b·uH + d·uH/2); D(X + uW/2 + c·uW, Y + uH/8 + b·uH + d·uH/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W6 + W5 + W1/2, Y + uH/8); M6(X + uW/4, Y + uH/8 + b·uH + d·uH; W6 × a·uH) side s2′; H(X + uW/4 + W6, X + uW/4 + W6 + W5, Y + H − a·uH/2); M4*(X + uW/4 + W6 + W5, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M5*(X + uW/4 + W6, Y + uH/8 + b·uH; W5 × d·uH); M1(X + uW/4 + W6 + W5, Y + uH/8; W1 × b·uH) side s1′; M3*(X + uW/4 + W6 + W5 + W1, Y + uH/8; W3 × b·uH); if W1 + W3 < c·uW: H(X + uW/4 + W6 + W5 + W1 + W3, X + uW/4 + W6 + W5 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W6 + W5, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W6 + W5, Y + uH/8 + b·uH; c·uW × d·uH); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + uH/8 + b·uH + d·uH/2); V(X + uW/4 + W6/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); D(X + uW/4 + W6 + W5, Y + uH/8 + b·uH + d·uH/2); D(X + W − uW/2, Y + uH/8 + b·uH + d·uH/2).
)"},
    {kTypeBoxHeavyVerticalAndLeft, u8R"(
Let a = max(h4, h6), b = max(h1, h3), c = max5(w1 + w3, w2, w4, 0, 0), d = max(h2, h5).
nets: ∧ m1◎; m1○ m2 m4; m1● m3; m3* m2* m5; m5* m6◎; m4* m6○; m6● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × b·uH) side s1; M3(X + uW/2 + W1, Y + uH/8; W3 × b·uH); if W1 + W3 < c·uW: H(X + uW/2 + W3 + W1, X + uW/2 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × d·uH); M5(X + uW/2 + c·uW, Y + uH/8 + b·uH; W5 × d·uH); H(X + uW/2 + c·uW + W5, X + uW/2 + c·uW + W5 + W6/2, Y + uH/8 + b·uH + d·uH/2); V(X + uW/2 + c·uW + W5 + W6/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); M4(X + uW/2, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M6(X + uW/2 + c·uW + W5, Y + uH/8 + b·uH + d·uH; W6 × a·uH) side s2; H(X + uW/2 + c·uW, X + uW/2 + c·uW + W5, Y + uH/8 + b·uH + d·uH + a·uH/2); D(X + uW/2, Y + uH/8 + b·uH + d·uH/2); D(X + uW/2 + c·uW, Y + uH/8 + b·uH + d·uH/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W6 + W5 + W3 + W1/2, Y + uH/8); M6(X + uW/4, Y + uH/8 + b·uH + d·uH; W6 × a·uH) side s2′; H(X + uW/4 + W6, X + uW/4 + W6 + W5, Y + H − a·uH/2); M4*(X + uW/4 + W6 + W5, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M5*(X + uW/4 + W6, Y + uH/8 + b·uH; W5 × d·uH); M3*(X + uW/4 + W6 + W5, Y + uH/8; W3 × b·uH); M1(X + uW/4 + W6 + W5 + W3, Y + uH/8; W1 × b·uH) side s1′; if W1 + W3 < c·uW: H(X + uW/4 + W6 + W5 + W1 + W3, X + uW/4 + W6 + W5 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W6 + W5, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W6 + W5, Y + uH/8 + b·uH; c·uW × d·uH); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + uH/8 + b·uH + d·uH/2); V(X + uW/4 + W6/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); D(X + uW/4 + W6 + W5, Y + uH/8 + b·uH + d·uH/2); D(X + W − uW/2, Y + uH/8 + b·uH + d·uH/2).
)"},
    {kTypeBoxHeavyVerticalAndRight, u8R"(
Let a = max(h5, h7), b = max5(h1, h3, h4, 0, 0), c = max5(w1 + w3 + w4, w2, w5, 0, 0), d = max(h2, h6).
nets: ∧ m1◎; m3 m2 m5; m3* m1○; m1● m4; m4* m2* m6; m6* m7◎; m5* m7○; m7● ∨
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H − a·uH/2, Y + H/2); H(X + uW/4, X + uW/2 + W3 + W1/2, Y + uH/8); M3(X + uW/2, Y + uH/8; W3 × b·uH); M1(X + uW/2 + W3, Y + uH/8; W1 × b·uH) side s1; M4(X + uW/2 + W3 + W1, Y + uH/8; W4 × b·uH); if W1 + W3 + W4 < c·uW: H(X + uW/2 + W3 + W1 + W4, X + uW/2 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); V(X + uW/2 + c·uW, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); M2(X + uW/2, Y + uH/8 + b·uH; c·uW × d·uH); M6(X + uW/2 + c·uW, Y + uH/8 + b·uH; W6 × d·uH); H(X + uW/2 + c·uW + W6, X + uW/2 + c·uW + W6 + W7/2, Y + uH/8 + b·uH + d·uH/2); V(X + uW/2 + c·uW + W6 + W7/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); M5(X + uW/2, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M7(X + uW/2 + c·uW + W6, Y + uH/8 + b·uH + d·uH; W7 × a·uH) side s2; H(X + uW/2 + c·uW, X + uW/2 + c·uW + W6, Y + H − a·uH/2); D(X + uW/2, Y + uH/8 + b·uH + d·uH/2); D(X + uW/2 + c·uW, Y + uH/8 + b·uH + d·uH/2).
- ∨: V(X + uW/4, Y + H − a·uH/2, Y + H/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + W − uW/4, X + uW/4 + W7 + W6 + W4 + W1/2, Y + uH/8); M7(X + uW/4, Y + uH/8 + b·uH + d·uH; W7 × a·uH) side s2′; H(X + uW/4 + W7, X + uW/4 + W7 + W6, Y + H − a·uH/2); M5*(X + uW/4 + W7 + W6, Y + uH/8 + b·uH + d·uH; c·uW × a·uH); M6*(X + uW/4 + W7, Y + uH/8 + b·uH; W6 × d·uH); M4*(X + uW/4 + W7 + W6, Y + uH/8; W4 × b·uH); M1(X + uW/4 + W7 + W6 + W4, Y + uH/8; W1 × b·uH) side s1′; M3*(X + uW/4 + W7 + W6 + W4 + W1, Y + uH/8; W3 × b·uH); if W1 + W3 + W4 < c·uW: H(X + uW/4 + W7 + W6 + W4 + W1 + W3, X + uW/4 + W7 + W6 + c·uW, Y + uH/8 + b·uH/2); V(X + uW/4 + W7 + W6, Y + uH/8 + b·uH/2, Y + uH/8 + b·uH + d·uH/2); V(X + W − uW/2, Y + uH/8 + b·uH/2, Y + H − a·uH/2); M2*(X + uW/4 + W7 + W6, Y + uH/8 + b·uH; c·uW × d·uH); H(X + uW/4 + W7/2, X + uW/4 + W7, Y + uH/8 + b·uH + d·uH/2); V(X + uW/4 + W7/2, Y + uH/8 + b·uH + d·uH/2, Y + uH/8 + b·uH + d·uH); D(X + uW/4 + W7 + W6, Y + uH/8 + b·uH + d·uH/2); D(X + W − uW/2, Y + uH/8 + b·uH + d·uH/2).
)"},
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
    {kTypeBoxDownHeavyAndHorizontalLight, u8R"(
Let a = max(h4, h5), b = max(w3, w4), c = max5(h1, h3, h6, h7, 0), d = max(w5, w6).
nets: ∧ m1○; m1◎ m4; m4* m2 m5; m5* m7◎; m1● m3; m3* m2* m6; m6* m7○; m7● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H − c·uH/2, Y + H/2); V(X + W − uW/4, Y + H − c·uH/2, Y + H/2); M1(X + uW/4, Y + a·uH + H2; W1 × c·uH) side s1; V(X + uW/4 + W1/2, Y + a·uH/2, Y + a·uH + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH/2); M3(X + uW/4 + W1, Y + a·uH + H2; b·uW × c·uH); M4(X + uW/4 + W1, Y; b·uW × a·uH); M2(X + uW/4 + W1 + b·uW, Y + a·uH; W2 × H2); V(X + uW/4 + W1 + b·uW, Y + a·uH/2, Y + a·uH + H2/2); V(X + uW/4 + W1 + b·uW + W2, Y + H − c·uH/2, Y + a·uH + H2/2); M5(X + uW/4 + W1 + b·uW + W2, Y; d·uW × a·uH); H(X + uW/4 + W1 + b·uW, X + uW/4 + W1 + b·uW + W2, Y + a·uH/2); M6(X + uW/4 + W1 + b·uW + W2, Y + a·uH + H2; d·uW × c·uH); M7(X + uW/4 + W1 + b·uW + W2 + d·uW, Y + a·uH + H2; W7 × c·uH) side s2; V(X + W − uW/4 − W7/2, Y + a·uH/2, Y + a·uH + H2); H(X + W − uW/4 − W7/2, X + W − uW/4 − W7, Y + a·uH/2); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W7 − d·uW, Y + H − c·uH/2); D(X + uW/4 + W1 + b·uW, Y + a·uH/2); D(X + W − uW/4 − W7 − d·uW, Y + H − c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w2 + d + w7 + 0.5).
)"},
    {kTypeBoxRightLightAndLeftUpHeavy, u8R"(
nets: ∧ m1○; m1● m3◎ m2*; m1◎ m3○ m2; m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H1/2, Y + H/2); V(X + W − uW/4, Y + H − H3/2, Y + H/2); M1(X + uW/4, Y; W1 × H1) side s1, lead 1; V(X + uW/4 + W1/2, Y + H1, Y + H1 + H2 + H3/2); H(X + uW/4 + W1, X + W − uW/4 − W3/2, Y + H1/2); M2(X + uW/4 + W1, Y + H1; W2 × H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H1 + H2/2); H(X + uW/4 + W1 + W2, X + uW/4 + W1 + W2 + W3/2, Y + H1 + H2/2); M3(X + uW/4 + W1 + W2, Y + H1 + H2; W3 × H3) side s2; V(X + W − uW/4 − W3/2, Y + H1/2, Y + H1 + H2); H(X + uW/4 + W1/2, X + W − uW/4 − W3, Y + H − H3/2); D(X + uW/4 + W1/2, Y + H1 + H2/2); D(X + W − uW/4 − W3/2, Y + H1 + H2/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5 and nH = h1 + h2 + h3).
)"},
    {kTypeBoxRightLightAndLeftDownHeavy, u8R"(
Let a = max(h1, h3), b = max(w2, w3).
nets: ∧ m1○; m1● m3; m3* m4◎ m2*; m1◎ m2 m4○; m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − H4/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + H2 + H4/2); M3(X + uW/4 + W1, Y; b·uW × a·uH); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W4/2, Y + a·uH/2); M2(X + uW/4 + W1, Y + a·uH; b·uW × H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + H2/2); H(X + uW/4 + W1 + b·uW, X + uW/4 + W1 + b·uW + W4/2, Y + a·uH + H2/2); M4(X + uW/4 + W1 + b·uW, Y + a·uH + H2; W4 × H4) side s2; V(X + W − uW/4 − W4/2, Y + a·uH/2, Y + a·uH + H2); H(X + uW/4 + W1/2, X + W − uW/4 − W4, Y + H − H4/2); D(X + uW/4 + W1/2, Y + a·uH + H2/2); D(X + W − uW/4 − W4/2, Y + a·uH + H2/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w4 + 0.5 and nH = a + h2 + h4).
)"},
    {kTypeBoxLeftLightAndRightUpHeavy, u8R"(
Let a = max(h2, h3).
nets: ∧ m1○; m1● m4◎ m2*; m1◎ m3; m3* m2 m4○; m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H1/2, Y + H/2); V(X + W − uW/4, Y + H − H4/2, Y + H/2); M1(X + uW/4, Y; W1 × H1) side s1, lead 1; V(X + uW/4 + W1/2, Y + H1, Y + H1 + a·uH/2); H(X + uW/4 + W1, X + W − uW/4 − W4/2, Y + H1/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H1 + a·uH/2); M3(X + uW/4 + W1, Y + H1; W3 × a·uH); M2(X + uW/4 + W1 + W3, Y + H1; W2 × a·uH); V(X + uW/4 + W1 + W3, Y + H1 + a·uH/2, Y + H − H4/2); H(X + uW/4 + W1 + W3 + W2, X + W − uW/4 − W4/2, Y + H1 + a·uH/2); M4(X + uW/4 + W1 + W3 + W2, Y + H1 + a·uH; W4 × H4) side s2; V(X + W − uW/4 − W4/2, Y + H1/2, Y + H1 + a·uH); H(X + uW/4 + W1 + W3, X + W − uW/4 − W4, Y + H − H4/2); D(X + uW/4 + W1 + W3, Y + H1 + a·uH/2); D(X + W − uW/4 − W4/2, Y + H1 + a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w3 + w2 + w4 + 0.5 and nH = h1 + a + h4).
)"},
    {kTypeBoxLeftLightAndRightDownHeavy, u8R"(
Let a = max(h1, h3), b = max(w2, w3), c = max(h2, h4).
nets: ∧ m1○; m1● m3; m3* m5◎ m2*; m1◎ m4; m4* m2 m5○; m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + c·uH/2); H(X + uW/4 + W1, X + uW/4 + W1 + W4, Y + a·uH/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + c·uH/2); M3(X + uW/4 + W1 + W4, Y; b·uW × a·uH); H(X + uW/4 + W1 + W4 + b·uW, X + W − uW/4 − W5/2, Y + a·uH/2); M4(X + uW/4 + W1, Y + a·uH; W4 × c·uH); M2(X + uW/4 + W1 + W4, Y + a·uH; b·uW × c·uH); V(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2, Y + H − H5/2); H(X + uW/4 + W1 + W4 + b·uW, X + W − uW/4 − W5/2, Y + a·uH + c·uH/2); M5(X + uW/4 + W1 + W4 + b·uW, Y + a·uH + c·uH; W5 × H5) side s2; V(X + W − uW/4 − W5/2, Y + a·uH/2, Y + a·uH + c·uH); H(X + uW/4 + W1 + W4, X + W − uW/4 − W5, Y + H − H5/2); D(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2); D(X + W − uW/4 − W5/2, Y + a·uH + c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w4 + b + w5 + 0.5 and nH = a + c + h5); members in the order m5, m2, m3, m4, m1.
)"},
    {kTypeBoxHeavyUpAndHorizontal, u8R"(
Let a = max(h1, h3), b = max5(w2, w3, w4, 0, 0), c = max(h4, h5).
nets: ∧ m1○; m1● m3; m3* m2* m5◎; m1◎ m2 m4; m4* m5○; m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − c·uH/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + H2 + c·uH/2); M3(X + uW/4 + W1, Y; b·uW × a·uH); H(X + uW/4 + W1 + b·uW, X + W − uW/4 − W5/2, Y + a·uH/2); M2(X + uW/4 + W1, Y + a·uH; b·uW × H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + H2/2); H(X + uW/4 + W1 + b·uW, X + uW/4 + W1 + b·uW + W5/2, Y + a·uH + H2/2); M4(X + uW/4 + W1, Y + a·uH + H2; b·uW × c·uH); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H − c·uH/2); M5(X + uW/4 + W1 + b·uW, Y + a·uH + H2; W5 × c·uH) side s2; V(X + W − uW/4 − W5/2, Y + a·uH/2, Y + a·uH + H2); D(X + uW/4 + W1/2, Y + a·uH + H2/2); D(X + W − uW/4 − W5/2, Y + a·uH + H2/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w5 + 0.5 and nH = a + h2 + c).
)"},
    {kTypeBoxHeavyDownAndHorizontal, u8R"(
Let a = max(h1, h3), b = max(w2, w3), c = max(h2, h4).
nets: ∧ m1○; m1● m3; m1◎ m2 m5○; m3* m2* m4; m4* m5◎; m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + c·uH + H5/2); M3(X + uW/4 + W1, Y; b·uW × a·uH); V(X + uW/4 + W1 + b·uW, Y + a·uH/2, Y + a·uH + c·uH/2); M2(X + uW/4 + W1, Y + a·uH; b·uW × c·uH); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + c·uH/2); M4(X + uW/4 + W1 + b·uW, Y + a·uH; W4 × c·uH); H(X + W − uW/4 − W5/2, X + W − uW/4 − W5, Y + a·uH + c·uH/2); M5(X + uW/4 + W1 + b·uW + W4, Y + a·uH + c·uH; W5 × H5) side s2; V(X + W − uW/4 − W5/2, Y + a·uH + c·uH/2, Y + a·uH + c·uH); H(X + uW/4 + W1/2, X + W − uW/4 − W5, Y + H − H5/2); D(X + uW/4 + W1/2, Y + a·uH + c·uH/2); D(X + W − uW/4 − W5 − W4, Y + a·uH + c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + b + w4 + w5 + 0.5 and nH = a + c + h5).
)"},
    {kTypeBoxRightUpHeavyAndLeftDownLight, u8R"(
Let a = max5(h2, h3, h4, 0, 0).
nets: ∧ m1○; m1◎ m3; m3* m2 m5○; m2* m1● m4; m4* m5◎; m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H1/2, Y + H/2); V(X + W − uW/4, Y + H − H5/2, Y + H/2); M1(X + uW/4, Y; W1 × H1) side s1, lead 1; V(X + uW/4 + W1/2, Y + H1, Y + H1 + a·uH/2); H(X + uW/4 + W1, X + uW/4 + W1 + W3 + W2, Y + H1/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H1 + a·uH/2); M3(X + uW/4 + W1, Y + H1; W3 × a·uH); M2(X + uW/4 + W1 + W3, Y + H1; W2 × a·uH); V(X + uW/4 + W1 + W3, Y + H1 + a·uH/2, Y + H − H5/2); M4(X + uW/4 + W1 + W3 + W2, Y + H1; W4 × a·uH); V(X + uW/4 + W1 + W3 + W2, Y + H1/2, Y + H1 + a·uH/2); H(X + W − uW/4 − W5, X + W − uW/4 − W5/2, Y + H1 + a·uH/2); M5(X + uW/4 + W1 + W3 + W2 + W4, Y + H1 + a·uH; W5 × H5) side s2; V(X + W − uW/4 − W5/2, Y + H1 + a·uH/2, Y + H1 + a·uH); H(X + uW/4 + W1 + W3, X + W − uW/4 − W5, Y + H − H5/2); D(X + uW/4 + W1 + W3, Y + H1 + a·uH/2); D(X + W − uW/4 − W5 − W4, Y + H1 + a·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w3 + w2 + w4 + w5 + 0.5).
)"},
    {kTypeBoxLightVerticalAndHorizontal, u8R"(
Let a = max(h1, h3), b = max5(w2, w3, w5, 0, 0), c = max(h2, h4), d = max(h5, h6).
nets: ∧ m1○; m1● m3; m3* m2* m6◎; m1◎ m4; m4* m2 m5; m5* m6○; m6● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − d·uH/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + c·uH/2); H(X + uW/4 + W1, X + uW/4 + W1 + W4, Y + a·uH/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + c·uH/2); M3(X + uW/4 + W1 + W4, Y; b·uW × a·uH); H(X + uW/4 + W1 + W4 + b·uW, X + W − uW/4 − W6/2, Y + a·uH/2); M4(X + uW/4 + W1, Y + a·uH; W4 × c·uH); M2(X + uW/4 + W1 + W4, Y + a·uH; b·uW × c·uH); V(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2, Y + H − d·uH/2); H(X + uW/4 + W1 + W4 + b·uW, X + W − uW/4 − W6/2, Y + a·uH + c·uH/2); M5(X + uW/4 + W1 + W4, Y + a·uH + c·uH; b·uW × d·uH); M6(X + uW/4 + W1 + W4 + b·uW, Y + a·uH + c·uH; W6 × d·uH) side s2; V(X + W − uW/4 − W6/2, Y + a·uH/2, Y + a·uH + c·uH); D(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2); D(X + W − uW/4 − W6/2, Y + a·uH + c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w4 + b + w6 + 0.5); members in the order m6, m5, m2, m3, m4, m1.
)"},
    {kTypeBoxLeftDownHeavyAndRightUpLight, u8R"(
Let a = max(h1, h3), b = max(w2, w3), c = max5(h2, h4, h5, 0, 0).
nets: ∧ m1○; m1◎ m4; m4* m2 m6○; m1● m3; m3* m2* m5; m5* m6◎; m6● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − H6/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + c·uH/2); H(X + uW/4 + W1, X + uW/4 + W1 + W4, Y + a·uH/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + c·uH/2); M3(X + uW/4 + W1 + W4, Y; b·uW × a·uH); M4(X + uW/4 + W1, Y + a·uH; W4 × c·uH); M2(X + uW/4 + W1 + W4, Y + a·uH; b·uW × c·uH); V(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2, Y + H − H6/2); M5(X + uW/4 + W1 + W4 + b·uW, Y + a·uH; W5 × c·uH); V(X + uW/4 + W1 + W4 + b·uW, Y + a·uH/2, Y + a·uH + c·uH/2); H(X + W − uW/4 − W6, X + W − uW/4 − W6/2, Y + a·uH + c·uH/2); M6(X + uW/4 + W1 + W4 + b·uW + W5, Y + a·uH + c·uH; W6 × H6) side s2; V(X + W − uW/4 − W6/2, Y + a·uH + c·uH/2, Y + a·uH + c·uH); H(X + uW/4 + W1 + W4, X + W − uW/4 − W6, Y + H − H6/2); D(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2); D(X + W − uW/4 − W6 − W5, Y + a·uH + c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w4 + b + w5 + w6 + 0.5); members in the order m6, m5, m2, m3, m4, m1.
)"},
    {kTypeBoxLeftHeavyAndRightVerticalLight, u8R"(
Let a = max(h1, h3), b = max5(w2, w3, w5, 0, 0), c = max5(h2, h4, h6, 0, 0), d = max(h5, h7).
nets: ∧ m1○; m1◎ m4; m4* m2 m5; m1● m3; m3* m2* m6; m5* m7○; m6* m7◎; m7● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + a·uH/2, Y + H/2); V(X + W − uW/4, Y + H − d·uH/2, Y + H/2); M1(X + uW/4, Y; W1 × a·uH) side s1, lead 1; V(X + uW/4 + W1/2, Y + a·uH, Y + a·uH + c·uH/2); H(X + uW/4 + W1, X + uW/4 + W1 + W4, Y + a·uH/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + a·uH + c·uH/2); M3(X + uW/4 + W1 + W4, Y; b·uW × a·uH); M4(X + uW/4 + W1, Y + a·uH; W4 × c·uH); M2(X + uW/4 + W1 + W4, Y + a·uH; b·uW × c·uH); V(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2, Y + H − d·uH/2); M5(X + uW/4 + W1 + W4, Y + a·uH + c·uH; b·uW × d·uH); M6(X + uW/4 + W1 + W4 + b·uW, Y + a·uH; W6 × c·uH); V(X + uW/4 + W1 + W4 + b·uW, Y + a·uH/2, Y + a·uH + c·uH/2); H(X + W − uW/4 − W7, X + W − uW/4 − W7/2, Y + a·uH + c·uH/2); M7(X + uW/4 + W1 + W4 + b·uW + W6, Y + a·uH + c·uH; W7 × d·uH) side s2; V(X + W − uW/4 − W7/2, Y + a·uH + c·uH/2, Y + a·uH + c·uH); H(X + uW/4 + W1 + W4 + b·uW, X + W − uW/4 − W7, Y + H − d·uH/2); D(X + uW/4 + W1 + W4, Y + a·uH + c·uH/2); D(X + W − uW/4 − W7 − W6, Y + a·uH + c·uH/2).
- ∨: mirror of ∧ (exact when nW = w1 + w4 + b + w6 + w7 + 0.5); members in the order m7, m6, m5, m2, m3, m4, m1.
)"},
};
// clang-format on

}  // namespace

// The span views kRows in place and takes its length from the array, so a row added to the table
// is served without a count to update here. The array has static storage duration, so the view
// stays valid after the call returns and callers may keep it without copying; a table built inside
// the function would leave it dangling. Because kRows has internal linkage, this function is how
// other translation units reach the rows, which come out read-only and in the order written. The
// first five rows' ∨ text replaces operations 1 to 4 by number, so renumbering their ∧ lists
// changes what it means.
std::span<const DrawingCaseRow> pair_case_rows_item_across_shared_nodes() { return kRows; }
