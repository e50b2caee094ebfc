// Pairs of three-terminal items linked at their outer ends (directly or
// through one two-terminal item), each middle end (◎) joined to an outer end
// of the other item: ㄊ to ㄑ, ㄕ to ㄏ. One row per type symbol, in the notation of case_table.h; the record
// sizes are those of the pair rule's pattern rows, the nets what each drawing
// must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeBopomofoT, u8R"(
let: P = max(h1, h2)·uH
nets: ∧ m1○ m2◎; ∨ m1◎ m2●; m1● m2○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P, Y + H/2); M1(X + uW/4, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W1, Y + uH/8; W2 × P) side s2; H(X + uW/4, X + uW/4 + W1 + W2/2, Y + uH/8); H(X + uW/4 + W1/2, X + W − uW/4, Y + uH/8 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.5).
)"},
    {kTypeBopomofoG, u8R"(
let: P = max5(h1, h2, h3, 0, 0)·uH
nets: ∧ m2 m3◎; ∨ m1◎ m3●; m1○ m2*; m1● m3○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M2(X + uW/4, Y + uH/8; W2 × P); M1(X + uW/4 + W2, Y + uH/8; W1 × P) side s1, lead 1; M3(X + uW/4 + W2 + W1, Y + uH/8; W3 × P) side s2; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H/2, Y + uH/8 + P); H(X + uW/4, X + uW/4 + W2 + W1 + W3/2, Y + uH/8); H(X + uW/4 + W2 + W1/2, X + W − uW/4, Y + uH/8 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeBopomofoJ, u8R"(
let: P = max(h1, h3)·uH; A = max(w2, w3)·uW
nets: ∧ m1○ m3◎; ∨ m2* m3●; m1● m3○; m1◎ m2
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M1(X + uW/4, Y + uH/8; W1 × P) side s1, lead 1; M3(X + uW/4 + W1, Y + uH/8; A × P) side s2; M2(X + uW/4 + W1, Y + uH/8 + P; A × H2); V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P + H2/2, Y + uH/8 + P/2); H(X + uW/4, X + uW/4 + W1 + A/2, Y + uH/8); V(X + uW/4 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H2/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + P + H2/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + max(w2, w3) + 0.5); members in the order m3, m2, m1.
)"},
    {kTypeBopomofoCh, u8R"(
let: P = max5(h1, h2, h4, 0, 0)·uH; A = max(w3, w4)·uW
nets: ∧ m2 m4◎; ∨ m3* m4●; m1○ m2*; m1● m4○; m1◎ m3
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M2(X + uW/4, Y + uH/8; W2 × P); M1(X + uW/4 + W2, Y + uH/8; W1 × P) side s1, lead 1; M4(X + uW/4 + W2 + W1, Y + uH/8; A × P) side s2; M3(X + uW/4 + W2 + W1, Y + uH/8 + P; A × H3); V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); H(X + uW/4, X + uW/4 + W2 + W1 + A/2, Y + uH/8); V(X + uW/4 + W2 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H3/2); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + P + H3/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + max(w3, w4) + 0.5); members in the order m4, m3, m1, m2.
)"},
    {kTypeBopomofoZ, u8R"(
let: A = max(W3, W1 + W2); P = max5(h1, h2, h4, 0, 0)·uH
nets: ∧ m2 m3; ∨ m1◎ m4●; m1○ m2*; m1● m4○; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y; A × H3); M2(X + uW/4, Y + H3; W2 × P); M1(X + uW/4 + W2, Y + H3; W1 × P) side s1, lead 1; if A > W1 + W2: [H(X + uW/4 + W2 + W1, X + uW/4 + A, Y + H3 + P/2)]; M4(X + uW/4 + A, Y + H3; W4 × P) side s2; V(X + uW/4, Y + H3/2, Y + H3 + P/2); V(X + W − uW/4, Y + H/2, Y + H3 + P); H(X + uW/4 + A, X + uW/4 + A + W4/2, Y + H3/2); V(X + uW/4 + A + W4/2, Y + H3/2, Y + H3); H(X + uW/4 + W2 + W1/2, X + W − uW/4, Y + H3 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H3 + P/2).
- ∨ (the mirror image of the ∧ drawing at nW = max(w3, w1 + w2) + w4 + 0.5 whenever no filler line is drawn): M4(X + uW/4, Y + H3; W4 × P) side s2′, lead 0; M1(X + uW/4 + W4, Y + H3; W1 × P) side s1′, lead 1; M2*(X + uW/4 + W4 + W1, Y + H3; W2 × P); if W1 + W2 < A: [H(X + uW/4 + W4 + W1 + W2, X + W − uW/4, Y + H3 + P/2)]; M3*(X + uW/4 + W4, Y; A × H3); V(X + uW/4, Y + H/2, Y + H3 + P); V(X + W − uW/4, Y + H3/2, Y + H3 + P/2); H(X + uW/4 + W4/2, X + uW/4 + W4, Y + H3/2); V(X + uW/4 + W4/2, Y + H3/2, Y + H3); H(X + uW/4, X + uW/4 + W4 + W1/2, Y + H3 + P); D(X + uW/4, Y + H3 + P/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoI, u8R"(
let: P = max5(h1, h2, h3, h4, 0)·uH
nets: ∧ m2 m4◎; ∨ m1◎ m3*; m1○ m2*; m1● m4○; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M2(X + uW/4, Y + uH/8; W2 × P); M1(X + uW/4 + W2, Y + uH/8; W1 × P) side s1, lead 1; M4(X + uW/4 + W2 + W1, Y + uH/8; W4 × P) side s2; M3(X + uW/4 + W2 + W1 + W4, Y + uH/8; W3 × P); V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H/2, Y + uH/8 + P); H(X + uW/4, X + uW/4 + W2 + W1 + W4/2, Y + uH/8); H(X + uW/4 + W2 + W1/2, X + W − uW/4, Y + uH/8 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeBopomofoO, u8R"(
let: A = max(w1, w3)·uW; P = max(h1, h4)·uH; B = max(w2, w4)·uW
nets: ∧ m1○ m3; ∨ m2* m4●; m1● m4○; m1◎ m2; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y; A × H3); M1(X + uW/4, Y + H3; A × P) side s1, lead 1; M4(X + uW/4 + A, Y + H3; B × P) side s2; M2(X + uW/4 + A, Y + H3 + P; B × H2); if H3 + P/2 < H/2: [V(X + uW/4, Y + H3/2, Y + H/2); V(X + W − uW/4, Y + H3 + P + H2/2, Y + H3 + P/2)] else [V(X + uW/4, Y + H3/2, Y + H3 + P/2); V(X + W − uW/4, Y + H3 + P + H2/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H3/2); V(X + uW/4 + A + B/2, Y + H3/2, Y + H3); V(X + uW/4 + A/2, Y + H3 + P, Y + H3 + P + H2/2); H(X + uW/4 + A/2, X + uW/4 + A, Y + H3 + P + H2/2); if H3 + P/2 < H/2: [D(X + uW/4, Y + H3 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H3 + P/2)].
- ∨: mirror of ∧ (exact when nW = max(w1, w3) + max(w2, w4) + 0.5); members in the order m4, m2, m3, m1.
)"},
    {kTypeBopomofoEn, u8R"(
let: A = max(W4, W1 + W2); P = max5(h1, h2, h5, 0, 0)·uH; B = max(w3, w5)·uW
nets: ∧ m2 m4; ∨ m3* m5●; m1○ m2*; m1● m5○; m1◎ m3; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M4(X + uW/4, Y; A × H4); M2(X + uW/4, Y + H4; W2 × P); M1(X + uW/4 + W2, Y + H4; W1 × P) side s1, lead 1; if W2 + W1 < A: [H(X + uW/4 + W2 + W1, X + uW/4 + A, Y + H4 + P/2)]; M5(X + uW/4 + A, Y + H4; B × P) side s2; M3(X + uW/4 + A, Y + H4 + P; B × H3); if H4 + P/2 < H/2: [V(X + uW/4, Y + H4/2, Y + H/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + uW/4, Y + H4/2, Y + H4 + P/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + B/2, Y + H4/2); V(X + uW/4 + A + B/2, Y + H4/2, Y + H4); V(X + uW/4 + W2 + W1/2, Y + H4 + P, Y + H4 + P + H3/2); H(X + uW/4 + W2 + W1/2, X + uW/4 + A, Y + H4 + P + H3/2); if H4 + P/2 < H/2: [D(X + uW/4, Y + H4 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H4 + P/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w4, w1 + w2) + max(w3, w5) + 0.5 whenever no filler line is drawn): M5(X + uW/4, Y + H4; B × P) side s2′, lead 0; M3*(X + uW/4, Y + H4 + P; B × H3); M4*(X + uW/4 + B, Y; A × H4); M1(X + uW/4 + B, Y + H4; W1 × P) side s1′, lead 1; M2*(X + uW/4 + B + W1, Y + H4; W2 × P); if A > W1 + W2: [H(X + uW/4 + B + W1 + W2, X + W − uW/4, Y + H4 + P/2)]; if H4 + P/2 < H/2: [V(X + W − uW/4, Y + H4/2, Y + H/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + W − uW/4, Y + H4/2, Y + H4 + P/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + B, X + uW/4 + B + W1/2, Y + H4 + P + H3/2); V(X + uW/4 + B + W1/2, Y + H4 + P + H3/2, Y + H4 + P); V(X + uW/4 + B/2, Y + H4/2, Y + H4); H(X + uW/4 + B/2, X + uW/4 + B, Y + H4/2); if H4 + P/2 < H/2: [D(X + W − uW/4, Y + H4 + P/2); D(X + uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H/2); D(X + uW/4, Y + H4 + P/2)].
)"},
    {kTypeBopomofoM, u8R"(
let: P = max5(h1, h2, h4, h5, 0)·uH; A = max(w3, w5 + w4)·uW
nets: ∧ m2 m5◎; ∨ m3* m4*; m1○ m2*; m1● m5○; m1◎ m3; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M2(X + uW/4, Y + uH/8; W2 × P); M1(X + uW/4 + W2, Y + uH/8; W1 × P) side s1, lead 1; M5(X + uW/4 + W2 + W1, Y + uH/8; W5 × P) side s2; M4(X + uW/4 + W2 + W1 + W5, Y + uH/8; W4 × P); M3(X + uW/4 + W2 + W1, Y + uH/8 + P; A × H3); if W4 + W5 < A: [H(X + uW/4 + W2 + W1 + W5 + W4, X + W − uW/4, Y + uH/8 + P/2)]; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); H(X + uW/4, X + uW/4 + W2 + W1 + W5/2, Y + uH/8); V(X + uW/4 + W2 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H3/2); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + P + H3/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨ (the mirror image of the ∧ drawing at nW = w1 + w2 + max(w3, w4 + w5) + 0.5 whenever no filler line is drawn): M4*(X + uW/4, Y + uH/8; W4 × P); M5(X + uW/4 + W4, Y + uH/8; W5 × P) side s2′, lead 0; M3*(X + uW/4, Y + uH/8 + P; A × H3); if W4 + W5 < A: [H(X + uW/4 + W4 + W5, X + uW/4 + A, Y + uH/8 + P/2)]; M1(X + uW/4 + A, Y + uH/8; W1 × P) side s1′, lead 1; M2*(X + uW/4 + A + W1, Y + uH/8; W2 × P); V(X + uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); V(X + W − uW/4, Y + uH/8, Y + H/2); V(X + uW/4 + A + W1/2, Y + uH/8 + P, Y + uH/8 + P + H3/2); H(X + uW/4 + A + W1/2, X + uW/4 + A, Y + uH/8 + P + H3/2); H(X + uW/4 + W4 + W5/2, X + W − uW/4, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + uH/8 + P/2).
)"},
    {kTypeBopomofoN, u8R"(
let: A = max(W4, W1 + W2); P = max5(h1, h2, h5, h6, 0)·uH; B = max(w3, w5 + w6)·uW
nets: ∧ m2 m4; ∨ m3* m5*; m1○ m2*; m1● m6○; m1◎ m3; m4* m6◎; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M4(X + uW/4, Y; A × H4); M2(X + uW/4, Y + H4; W2 × P); M1(X + uW/4 + W2, Y + H4; W1 × P) side s1, lead 1; if W2 + W1 < A: [H(X + uW/4 + W2 + W1, X + uW/4 + A, Y + H4 + P/2)]; M6(X + uW/4 + A, Y + H4; W6 × P) side s2; M5(X + uW/4 + A + W6, Y + H4; W5 × P); M3(X + uW/4 + A, Y + H4 + P; B × H3); if W5 + W6 < B: [H(X + uW/4 + A + W5 + W6, X + W − uW/4, Y + H4 + P/2)]; if H4 + P/2 < H/2: [V(X + uW/4, Y + H4/2, Y + H/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + uW/4, Y + H4/2, Y + H4 + P/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + W6/2, Y + H4/2); V(X + uW/4 + A + W6/2, Y + H4/2, Y + H4); V(X + uW/4 + W2 + W1/2, Y + H4 + P, Y + H4 + P + H3/2); H(X + uW/4 + W2 + W1/2, X + uW/4 + A, Y + H4 + P + H3/2); if H4 + P/2 < H/2: [D(X + uW/4, Y + H4 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H4 + P/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w4, w1 + w2) + max(w3, w5 + w6) + 0.5 whenever no filler line is drawn): M5*(X + uW/4, Y + H4; W5 × P); M6(X + uW/4 + W5, Y + H4; W6 × P) side s2′, lead 0; M3*(X + uW/4, Y + H4 + P; B × H3); if W5 + W6 < B: [H(X + uW/4 + W5 + W6, X + uW/4 + B, Y + H4 + P/2)]; M4*(X + uW/4 + B, Y; A × H4); M1(X + uW/4 + B, Y + H4; W1 × P) side s1′, lead 1; M2*(X + uW/4 + B + W1, Y + H4; W2 × P); if A > W1 + W2: [H(X + uW/4 + B + W1 + W2, X + W − uW/4, Y + H4 + P/2)]; if H4 + P/2 < H/2: [V(X + W − uW/4, Y + H4/2, Y + H/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + W − uW/4, Y + H4/2, Y + H4 + P/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + B, X + uW/4 + B + W1/2, Y + H4 + P + H3/2); V(X + uW/4 + B + W1/2, Y + H4 + P + H3/2, Y + H4 + P); V(X + uW/4 + W5 + W6/2, Y + H4/2, Y + H4); H(X + uW/4 + W5 + W6/2, X + uW/4 + B, Y + H4/2); if H4 + P/2 < H/2: [D(X + W − uW/4, Y + H4 + P/2); D(X + uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H/2); D(X + uW/4, Y + H4 + P/2)].
)"},
    {kTypeBopomofoQ, u8R"(
let: P = max(h2, max(h1, h3))·uH
nets: ∧ m1◎ m3○; ∨ m1● m3◎; m1○ m2*; m2 m3●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + uH/8 + P/2); V(X + W − uW/4, Y + H − uH/8, Y + uH/8 + P/2); M1(X + uW/4 + W2 + W3, Y + uH/8; W1 × P) side s1; H(X + uW/4, X + uW/4 + W3 + W2 + W1/2, Y + uH/8); M2(X + uW/4 + W3, Y + uH/8; W2 × P); M3(X + uW/4, Y + uH/8; W3 × P) side s2, lead 1; H(X + W − uW/4, X + uW/4 + W3/2, Y + H − uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨ (not the mirror image of the ∧ drawing: the row runs m1, m2, m3 from the left, the wire along the top edge again starts at the left rail and now reaches m3's third lead, and the wire along the bottom edge again starts at the right rail and now reaches m1's third lead, drawn downward): V(X + uW/4, Y + uH/8, Y + uH/8 + P/2); V(X + W − uW/4, Y + H − uH/8, Y + uH/8 + P/2); M3(X + uW/4 + W2 + W1, Y + uH/8; W3 × P) side s2′; H(X + uW/4, X + uW/4 + W1 + W2 + W3/2, Y + uH/8); M2*(X + uW/4 + W1, Y + uH/8; W2 × P); M1(X + uW/4, Y + uH/8; W1 × P) side s1′, lead 1; H(X + W − uW/4, X + uW/4 + W1/2, Y + H − uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoSh, u8R"(
let: P = max5(h1, h2, h3, h4, 0)·uH
nets: ∧ m3 m4◎; ∨ m1◎ m4●; m1○ m3*; m1● m2; m2* m4○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y + uH/8; W3 × P); M1(X + uW/4 + W3, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W3 + W1, Y + uH/8; W2 × P); M4(X + uW/4 + W3 + W1 + W2, Y + uH/8; W4 × P) side s2; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H/2, Y + uH/8 + P); H(X + uW/4, X + uW/4 + W3 + W1 + W2 + W4/2, Y + uH/8); H(X + uW/4 + W3 + W1/2, X + W − uW/4, Y + uH/8 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeBopomofoC, u8R"(
let: P = max5(h1, h2, h4, 0, 0)·uH; A = max(w3, w2 + w4)·uW
nets: ∧ m1○ m4◎; ∨ m3* m4●; m1● m2; m1◎ m3; m2* m4○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M1(X + uW/4, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W1, Y + uH/8; W2 × P); M4(X + uW/4 + W1 + W2, Y + uH/8; W4 × P) side s2; M3(X + uW/4 + W1, Y + uH/8 + P; A × H3); if W2 + W4 < A: [H(X + uW/4 + W1 + W2 + W4, X + W − uW/4, Y + uH/8 + P/2)]; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P + H3/2, Y + uH/8 + P/2); H(X + uW/4, X + uW/4 + W1 + W2 + W4/2, Y + uH/8); V(X + uW/4 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H3/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + P + H3/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨ (the mirror image of the ∧ drawing at nW = w1 + max(w3, w2 + w4) + 0.5 whenever no filler line is drawn): M4(X + uW/4, Y + uH/8; W4 × P) side s2′, lead 0; M2*(X + uW/4 + W4, Y + uH/8; W2 × P); M3*(X + uW/4, Y + uH/8 + P; A × H3); if W2 + W4 < A: [H(X + uW/4 + W4 + W2, X + uW/4 + A, Y + uH/8 + P/2)]; M1(X + uW/4 + A, Y + uH/8; W1 × P) side s1′, lead 1; V(X + uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H3/2); V(X + W − uW/4, Y + uH/8, Y + H/2); H(X + uW/4 + A, X + uW/4 + A + W1/2, Y + uH/8 + P + H3/2); V(X + uW/4 + A + W1/2, Y + uH/8 + P + H3/2, Y + uH/8 + P); H(X + uW/4 + W4/2, X + W − uW/4, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + uH/8 + P/2).
)"},
    {kTypeBopomofoU, u8R"(
let: P = max5(h1, h2, h3, h5, 0)·uH; A = max(w4, w2 + w5)·uW
nets: ∧ m3 m5◎; ∨ m4* m5●; m1○ m3*; m1● m2; m1◎ m4; m2* m5○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y + uH/8; W3 × P); M1(X + uW/4 + W3, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W3 + W1, Y + uH/8; W2 × P); M5(X + uW/4 + W3 + W1 + W2, Y + uH/8; W5 × P) side s2; M4(X + uW/4 + W3 + W1, Y + uH/8 + P; A × H4); if W2 + W5 < A: [H(X + uW/4 + W3 + W1 + W2 + W5, X + W − uW/4, Y + uH/8 + P/2)]; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H4/2); H(X + uW/4, X + uW/4 + W3 + W1 + W2 + W5/2, Y + uH/8); V(X + uW/4 + W3 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H4/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + P + H4/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨ (the mirror image of the ∧ drawing at nW = w1 + w3 + max(w4, w2 + w5) + 0.5 whenever no filler line is drawn): M5(X + uW/4, Y + uH/8; W5 × P) side s2′, lead 0; M2*(X + uW/4 + W5, Y + uH/8; W2 × P); M4*(X + uW/4, Y + uH/8 + P; A × H4); if W2 + W5 < A: [H(X + uW/4 + W5 + W2, X + uW/4 + A, Y + uH/8 + P/2)]; M1(X + uW/4 + A, Y + uH/8; W1 × P) side s1′, lead 1; M3*(X + uW/4 + A + W1, Y + uH/8; W3 × P); V(X + uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H4/2); V(X + W − uW/4, Y + uH/8, Y + H/2); V(X + uW/4 + A + W1/2, Y + uH/8 + P, Y + uH/8 + P + H4/2); H(X + uW/4 + A + W1/2, X + uW/4 + A, Y + uH/8 + P + H4/2); H(X + uW/4 + W5/2, X + W − uW/4, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + uH/8 + P/2).
)"},
    {kTypeBopomofoE, u8R"(
let: A = max(W4, W1 + W3); P = max5(h1, h2, h3, h5, 0)·uH
nets: ∧ m3 m4; ∨ m1◎ m5●; m1○ m3*; m1● m2; m2* m5○; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M4(X + uW/4, Y; A × H4); M3(X + uW/4, Y + H4; W3 × P); M1(X + uW/4 + W3, Y + H4; W1 × P) side s1, lead 1; if A > W1 + W3: [H(X + uW/4 + W3 + W1, X + uW/4 + A, Y + H4 + P/2)]; M2(X + uW/4 + A, Y + H4; W2 × P); M5(X + uW/4 + A + W2, Y + H4; W5 × P) side s2; V(X + uW/4, Y + H4/2, Y + H4 + P/2); V(X + W − uW/4, Y + H/2, Y + H4 + P); H(X + uW/4 + A, X + uW/4 + A + W2 + W5/2, Y + H4/2); V(X + uW/4 + A + W2 + W5/2, Y + H4/2, Y + H4); H(X + uW/4 + W3 + W1/2, X + W − uW/4, Y + H4 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H4 + P/2).
- ∨ (the mirror image of the ∧ drawing at nW = max(w4, w1 + w3) + w2 + w5 + 0.5 whenever no filler line is drawn): M5(X + uW/4, Y + H4; W5 × P) side s2′, lead 0; M2*(X + uW/4 + W5, Y + H4; W2 × P); M1(X + uW/4 + W5 + W2, Y + H4; W1 × P) side s1′, lead 1; M3*(X + uW/4 + W5 + W2 + W1, Y + H4; W3 × P); if W1 + W3 < A: [H(X + uW/4 + W5 + W2 + W1 + W3, X + W − uW/4, Y + H4 + P/2)]; M4*(X + uW/4 + W5 + W2, Y; A × H4); V(X + uW/4, Y + H/2, Y + H4 + P); V(X + W − uW/4, Y + H4/2, Y + H4 + P/2); H(X + uW/4 + W5/2, X + uW/4 + W5 + W2, Y + H4/2); V(X + uW/4 + W5/2, Y + H4/2, Y + H4); H(X + uW/4, X + uW/4 + W5 + W2 + W1/2, Y + H4 + P); D(X + uW/4, Y + H4 + P/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoAu, u8R"(
let: P = max5(h1, h2, h3, h4, h5)·uH
nets: ∧ m3 m5◎; ∨ m1◎ m4*; m1○ m3*; m1● m2; m2* m5○; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y + uH/8; W3 × P); M1(X + uW/4 + W3, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W3 + W1, Y + uH/8; W2 × P); M5(X + uW/4 + W3 + W1 + W2, Y + uH/8; W5 × P) side s2; M4(X + uW/4 + W3 + W1 + W2 + W5, Y + uH/8; W4 × P); V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + H/2, Y + uH/8 + P); H(X + uW/4, X + uW/4 + W3 + W1 + W2 + W5/2, Y + uH/8); H(X + uW/4 + W3 + W1/2, X + W − uW/4, Y + uH/8 + P); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    // ㄤ: in ∨ the wire from m5's third lead runs on to m4 at X + uW/4 + B; as listed
    // it stopped at X + uW/4 + W5 + W2 and left m4 open whenever m3 is wider than
    // m2 and m5 together.
    {kTypeBopomofoAng, u8R"(
let: A = max(w1, w4)·uW; P = max5(h1, h2, h5, 0, 0)·uH; B = max(w3, w2 + w5)·uW
nets: ∧ m1○ m4; ∨ m3* m5●; m1● m2; m1◎ m3; m2* m5○; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M4(X + uW/4, Y; A × H4); M1(X + uW/4, Y + H4; A × P) side s1, lead 1; M2(X + uW/4 + A, Y + H4; W2 × P); M5(X + uW/4 + A + W2, Y + H4; W5 × P) side s2; M3(X + uW/4 + A, Y + H4 + P; B × H3); if W2 + W5 < B: [H(X + uW/4 + A + W2 + W5, X + W − uW/4, Y + H4 + P/2)]; if H4 + P/2 < H/2: [V(X + uW/4, Y + H4/2, Y + H/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + uW/4, Y + H4/2, Y + H4 + P/2); V(X + W − uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + W2 + W5/2, Y + H4/2); V(X + uW/4 + A + W2 + W5/2, Y + H4/2, Y + H4); V(X + uW/4 + A/2, Y + H4 + P, Y + H4 + P + H3/2); H(X + uW/4 + A/2, X + uW/4 + A, Y + H4 + P + H3/2); if H4 + P/2 < H/2: [D(X + uW/4, Y + H4 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H4 + P/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w1, w4) + max(w3, w2 + w5) + 0.5 whenever no filler line is drawn): M5(X + uW/4, Y + H4; W5 × P) side s2′, lead 0; M2*(X + uW/4 + W5, Y + H4; W2 × P); M3*(X + uW/4, Y + H4 + P; B × H3); if W5 + W2 < B: [H(X + uW/4 + W5 + W2, X + uW/4 + B, Y + H4 + P/2)]; M4*(X + uW/4 + B, Y; A × H4); M1(X + uW/4 + B, Y + H4; A × P) side s1′, lead 1; if H4 + P/2 < H/2: [V(X + W − uW/4, Y + H4/2, Y + H/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H4 + P/2)] else [V(X + W − uW/4, Y + H4/2, Y + H4 + P/2); V(X + uW/4, Y + H4 + P + H3/2, Y + H/2)]; H(X + uW/4 + B, X + uW/4 + B + A/2, Y + H4 + P + H3/2); V(X + uW/4 + B + A/2, Y + H4 + P + H3/2, Y + H4 + P); V(X + uW/4 + W5/2, Y + H4/2, Y + H4); H(X + uW/4 + W5/2, X + uW/4 + B, Y + H4/2); if H4 + P/2 < H/2: [D(X + W − uW/4, Y + H4 + P/2); D(X + uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H/2); D(X + uW/4, Y + H4 + P/2)].
)"},
    {kTypeBopomofoF, u8R"(
let: A = max(W5, W1 + W3); P = max5(h1, h2, h3, h6, 0)·uH; B = max(w4, w2 + w6)·uW
nets: ∧ m3 m5; ∨ m4* m6●; m1○ m3*; m1● m2; m1◎ m4; m2* m6○; m5* m6◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M5(X + uW/4, Y; A × H5); M3(X + uW/4, Y + H5; W3 × P); M1(X + uW/4 + W3, Y + H5; W1 × P) side s1, lead 1; if W3 + W1 < A: [H(X + uW/4 + W3 + W1, X + uW/4 + A, Y + H5 + P/2)]; M2(X + uW/4 + A, Y + H5; W2 × P); M6(X + uW/4 + A + W2, Y + H5; W6 × P) side s2; M4(X + uW/4 + A, Y + H5 + P; B × H4); if W2 + W6 < B: [H(X + uW/4 + A + W2 + W6, X + W − uW/4, Y + H5 + P/2)]; if H5 + P/2 < H/2: [V(X + uW/4, Y + H5/2, Y + H/2); V(X + W − uW/4, Y + H5 + P + H4/2, Y + H5 + P/2)] else [V(X + uW/4, Y + H5/2, Y + H5 + P/2); V(X + W − uW/4, Y + H5 + P + H4/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + W2 + W6/2, Y + H5/2); V(X + uW/4 + A + W2 + W6/2, Y + H5/2, Y + H5); V(X + uW/4 + W3 + W1/2, Y + H5 + P, Y + H5 + P + H4/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + A, Y + H5 + P + H4/2); if H5 + P/2 < H/2: [D(X + uW/4, Y + H5 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H5 + P/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w5, w1 + w3) + max(w4, w2 + w6) + 0.5 whenever no filler line is drawn): M6(X + uW/4, Y + H5; W6 × P) side s2′, lead 0; M2*(X + uW/4 + W6, Y + H5; W2 × P); M4*(X + uW/4, Y + H5 + P; B × H4); if W2 + W6 < B: [H(X + uW/4 + W6 + W2, X + uW/4 + B, Y + H5 + P/2)]; M5*(X + uW/4 + B, Y; A × H5); M1(X + uW/4 + B, Y + H5; W1 × P) side s1′, lead 1; M3*(X + uW/4 + B + W1, Y + H5; W3 × P); if A > W1 + W3: [H(X + uW/4 + B + W1 + W3, X + W − uW/4, Y + H5 + P/2)]; if H5 + P/2 < H/2: [V(X + W − uW/4, Y + H5/2, Y + H/2); V(X + uW/4, Y + H5 + P + H4/2, Y + H5 + P/2)] else [V(X + W − uW/4, Y + H5/2, Y + H5 + P/2); V(X + uW/4, Y + H5 + P + H4/2, Y + H/2)]; H(X + uW/4 + B, X + uW/4 + B + W1/2, Y + H5 + P + H4/2); V(X + uW/4 + B + W1/2, Y + H5 + P + H4/2, Y + H5 + P); V(X + uW/4 + W6/2, Y + H5/2, Y + H5); H(X + uW/4 + W6/2, X + uW/4 + B, Y + H5/2); if H5 + P/2 < H/2: [D(X + W − uW/4, Y + H5 + P/2); D(X + uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H/2); D(X + uW/4, Y + H5 + P/2)].
)"},
    {kTypeBopomofoL, u8R"(
let: P = max5(h1, h2, h3, h5, h6)·uH; A = max(w4, w2 + w6 + w5)·uW
nets: ∧ m3 m6◎; ∨ m4* m5*; m1○ m3*; m1● m2; m1◎ m4; m2* m6○; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M3(X + uW/4, Y + uH/8; W3 × P); M1(X + uW/4 + W3, Y + uH/8; W1 × P) side s1, lead 1; M2(X + uW/4 + W3 + W1, Y + uH/8; W2 × P); M6(X + uW/4 + W3 + W1 + W2, Y + uH/8; W6 × P) side s2; M5(X + uW/4 + W3 + W1 + W2 + W6, Y + uH/8; W5 × P); M4(X + uW/4 + W3 + W1, Y + uH/8 + P; A × H4); if W2 + W5 + W6 < A: [H(X + uW/4 + W3 + W1 + W2 + W6 + W5, X + W − uW/4, Y + uH/8 + P/2)]; V(X + uW/4, Y + uH/8, Y + H/2); V(X + W − uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H4/2); H(X + uW/4, X + uW/4 + W3 + W1 + W2 + W6/2, Y + uH/8); V(X + uW/4 + W3 + W1/2, Y + uH/8 + P, Y + uH/8 + P + H4/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + P + H4/2); D(X + uW/4, Y + uH/8 + P/2); D(X + W − uW/4, Y + H/2).
- ∨ (the mirror image of the ∧ drawing at nW = w1 + w3 + max(w4, w2 + w5 + w6) + 0.5 whenever no filler line is drawn): M5*(X + uW/4, Y + uH/8; W5 × P); M6(X + uW/4 + W5, Y + uH/8; W6 × P) side s2′, lead 0; M2*(X + uW/4 + W5 + W6, Y + uH/8; W2 × P); M4*(X + uW/4, Y + uH/8 + P; A × H4); if W5 + W6 + W2 < A: [H(X + uW/4 + W5 + W6 + W2, X + uW/4 + A, Y + uH/8 + P/2)]; M1(X + uW/4 + A, Y + uH/8; W1 × P) side s1′, lead 1; M3*(X + uW/4 + A + W1, Y + uH/8; W3 × P); V(X + uW/4, Y + uH/8 + P/2, Y + uH/8 + P + H4/2); V(X + W − uW/4, Y + uH/8, Y + H/2); V(X + uW/4 + A + W1/2, Y + uH/8 + P, Y + uH/8 + P + H4/2); H(X + uW/4 + A + W1/2, X + uW/4 + A, Y + uH/8 + P + H4/2); H(X + uW/4 + W5 + W6/2, X + W − uW/4, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + uH/8 + P/2).
)"},
    {kTypeBopomofoH, u8R"(
let: A = max(W5, W1 + W3); P = max5(h1, h2, h3, h6, h7)·uH; B = max(w4, w2 + w6 + w7)·uW
nets: ∧ m3 m5; ∨ m4* m6*; m1○ m3*; m1● m2; m1◎ m4; m2* m7○; m5* m7◎; m6 m7●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: M5(X + uW/4, Y; A × H5); M3(X + uW/4, Y + H5; W3 × P); M1(X + uW/4 + W3, Y + H5; W1 × P) side s1, lead 1; if W3 + W1 < A: [H(X + uW/4 + W3 + W1, X + uW/4 + A, Y + H5 + P/2)]; M2(X + uW/4 + A, Y + H5; W2 × P); M7(X + uW/4 + A + W2, Y + H5; W7 × P) side s2; M6(X + uW/4 + A + W2 + W7, Y + H5; W6 × P); M4(X + uW/4 + A, Y + H5 + P; B × H4); if W2 + W6 + W7 < B: [H(X + uW/4 + A + W2 + W6 + W7, X + W − uW/4, Y + H5 + P/2)]; if H5 + P/2 < H/2: [V(X + uW/4, Y + H5/2, Y + H/2); V(X + W − uW/4, Y + H5 + P + H4/2, Y + H5 + P/2)] else [V(X + uW/4, Y + H5/2, Y + H5 + P/2); V(X + W − uW/4, Y + H5 + P + H4/2, Y + H/2)]; H(X + uW/4 + A, X + uW/4 + A + W2 + W7/2, Y + H5/2); V(X + uW/4 + A + W2 + W7/2, Y + H5/2, Y + H5); V(X + uW/4 + W3 + W1/2, Y + H5 + P, Y + H5 + P + H4/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + A, Y + H5 + P + H4/2); if H5 + P/2 < H/2: [D(X + uW/4, Y + H5 + P/2); D(X + W − uW/4, Y + H/2)] else [D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H5 + P/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w5, w1 + w3) + max(w4, w2 + w6 + w7) + 0.5 whenever no filler line is drawn): M6*(X + uW/4, Y + H5; W6 × P); M7(X + uW/4 + W6, Y + H5; W7 × P) side s2′, lead 0; M2*(X + uW/4 + W6 + W7, Y + H5; W2 × P); M4*(X + uW/4, Y + H5 + P; B × H4); if W6 + W7 + W2 < B: [H(X + uW/4 + W6 + W7 + W2, X + uW/4 + B, Y + H5 + P/2)]; M5*(X + uW/4 + B, Y; A × H5); M1(X + uW/4 + B, Y + H5; W1 × P) side s1′, lead 1; M3*(X + uW/4 + B + W1, Y + H5; W3 × P); if A > W1 + W3: [H(X + uW/4 + B + W1 + W3, X + W − uW/4, Y + H5 + P/2)]; if H5 + P/2 < H/2: [V(X + W − uW/4, Y + H5/2, Y + H/2); V(X + uW/4, Y + H5 + P + H4/2, Y + H5 + P/2)] else [V(X + W − uW/4, Y + H5/2, Y + H5 + P/2); V(X + uW/4, Y + H5 + P + H4/2, Y + H/2)]; H(X + uW/4 + B, X + uW/4 + B + W1/2, Y + H5 + P + H4/2); V(X + uW/4 + B + W1/2, Y + H5 + P + H4/2, Y + H5 + P); V(X + uW/4 + W6 + W7/2, Y + H5/2, Y + H5); H(X + uW/4 + W6 + W7/2, X + uW/4 + B, Y + H5/2); if H5 + P/2 < H/2: [D(X + W − uW/4, Y + H5 + P/2); D(X + uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H/2); D(X + uW/4, Y + H5 + P/2)].
)"},
};
// clang-format on

}  // namespace

// Hands out a read-only view of kRows, which has internal linkage, so other source files reach the
// rows through this call. The array converts to the span with its length deduced, so a row added
// to or removed from the table changes the size without a count to update. Nothing is copied, and
// the array has static storage duration, so the span stays valid after the call returns. Rows come
// in table order. Each raw string opens right before a line break and closes right after one, so
// its text begins and ends with a newline that a reader of the row must accept.
std::span<const DrawingCaseRow> pair_case_rows_outers_linked_middles_crossed() { return kRows; }
