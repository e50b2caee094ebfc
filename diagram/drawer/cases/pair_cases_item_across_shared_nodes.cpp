// Pairs of three-terminal items: ┐ to ┥. One row per type symbol, in the notation of
// case_table.h; the record sizes are those of the pair rule's pattern rows,
// the nets what each drawing must connect (for record sides 左).
// Every case draws the lead-in and lead-out stubs before the end test (its Common
// line); the ∧ lists are numbered as written, so that the ∨ lists of the stacked
// cases can name the operations they replace.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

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
};

}  // namespace

std::span<const DrawingCaseRow> pair_case_rows_down_left_to_vertical_left() { return kRows; }
