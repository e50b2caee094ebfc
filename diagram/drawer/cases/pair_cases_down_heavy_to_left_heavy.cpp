// Pairs of three-terminal items: ┰ to ┽. One row per type symbol, in the notation of
// case_table.h; the record sizes are those of the pair rule's pattern rows,
// the nets what each drawing must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// Each ∧ block sets member boxes in rows and columns, with a quarter unit left free at both sides
// for the record's own leads; that is the 0.5 in every nW remark. Lower-case let names are in grid
// units and must be multiplied by uW or uH where they are used, while W2 or H2 are pixels already.
// max5 takes five values, so shorter lists are filled up with 0, which cannot win over a positive
// member size.
const DrawingCaseRow kRows[] = {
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

}  // namespace

// The span points into kRows, which has static storage, so it stays valid for the whole run and
// nothing is copied. Its length comes from the array type, so a row added above is included with
// no count to update.
std::span<const DrawingCaseRow> pair_case_rows_down_heavy_to_left_heavy() { return kRows; }
