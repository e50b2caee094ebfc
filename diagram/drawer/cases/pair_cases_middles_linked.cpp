// Pairs of three-terminal items whose middle ends (◎) are linked, in a node
// of their own or through one two-terminal item, the outer ends joined by
// chains: а to л. One row per type symbol, in the notation of case_table.h; the record
// sizes are those of the pair rule's pattern rows, the nets what each drawing
// must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeCyrillicA, u8R"(
let: T = uH·max(h1, h2); C = uW·max(w1, w3)
nets: m1○ m2*; m1◎ m3◎; m1● m3● ∨; m2 m3○ ∧
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H3/2); V(X + W − uW/4, Y + T/2, Y + T + H3/2); M2(X + uW/4, Y; W2 × T); M1(X + uW/4 + W2, Y; C × T) lead 1, side s1; M3(X + uW/4 + W2, Y + T; C × H3) lead 0, side s2; H(X + uW/4, X + uW/4 + W2, Y + T + H3/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w3) + 0.5); members in the order m2, m1, m3.
)"},
    {kTypeCyrillicBe, u8R"(
let: T = uH·max(max(h1, h2), h3); C = uW·max(w1, w4)
nets: m1○ m2*; m1◎ m4◎; m1● m3; m2 m4○ ∧; m3* m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H4/2); V(X + W − uW/4, Y + T/2, Y + T + H4/2); M2(X + uW/4, Y; W2 × T); M1(X + uW/4 + W2, Y; C × T) lead 1, side s1; M3(X + uW/4 + W2 + C, Y; W3 × T); M4(X + uW/4 + W2, Y + T; C × H4) lead 0, side s2; H(X + uW/4, X + uW/4 + W2, Y + T + H4/2); H(X + W − uW/4, X + W − uW/4 − W3, Y + T + H4/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w4) + w3 + 0.5); members in the order m3, m1, m2, m4.
)"},
    {kTypeCyrillicVe, u8R"(
let: T = uH·max(h1, h2); B = uH·max(h3, h4); C1 = uW·max(w2, w3); C2 = uW·max(w1, w4)
nets: m1○ m2*; m1◎ m4◎; m1● m4● ∨; m2 m3 ∧; m3* m4○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M2(X + uW/4, Y; C1 × T); M1(X + uW/4 + C1, Y; C2 × T) lead 1, side s1; M3(X + uW/4, Y + T; C1 × B); M4(X + uW/4 + C1, Y + T; C2 × B) lead 0, side s2; D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w3) + max(w1, w4) + 0.5); members in the order m1, m2, m4, m3.
)"},
    {kTypeCyrillicGhe, u8R"(
let: T = uH·max(h1, h2); B = uH·max(h3, h4); C = uW·max(w1, w4)
nets: m1○ m2*; m1◎ m4◎; m1● m3* ∨; m2 m4○ ∧; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M2(X + uW/4, Y; W2 × T); M1(X + uW/4 + W2, Y; C × T) lead 1, side s1; M4(X + uW/4 + W2, Y + T; C × B) lead 0, side s2; M3(X + uW/4 + W2 + C, Y + T; W3 × B); H(X + uW/4, X + uW/4 + W2, Y + T + B/2); H(X + W − uW/4, X + W − uW/4 − W3, Y + T/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w2 + max(w1, w4) + w3 + 0.5); members in the order m1, m2, m4, m3.
)"},
    {kTypeCyrillicDe, u8R"(
let: T = uH·max(max(h1, h2), h3); B = uH·max(h4, h5); C1 = uW·max(w2, w4); C2 = uW·max(w1, w5)
nets: m1○ m2*; m1◎ m5◎; m1● m3; m2 m4 ∧; m3* m5● ∨; m4* m5○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M2(X + uW/4, Y; C1 × T); M1(X + uW/4 + C1, Y; C2 × T) lead 1, side s1; M3(X + uW/4 + C1 + C2, Y; W3 × T); M4(X + uW/4, Y + T; C1 × B); M5(X + uW/4 + C1, Y + T; C2 × B) lead 0, side s2; H(X + W − uW/4, X + W − uW/4 − W3, Y + T + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w4) + max(w1, w5) + w3 + 0.5); members in the order m3, m1, m2, m5, m4.
)"},
    {kTypeCyrillicIe, u8R"(
let: T = uH·max(max(h1, h2), h3); B = uH·max(max(h4, h5), h6); C1 = uW·max(w2, w4); C2 = uW·max(w1, w6); C3 = uW·max(w3, w5)
nets: m1○ m2*; m1◎ m6◎; m1● m3; m2 m4 ∧; m3* m5* ∨; m4* m6○; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + B/2); V(X + W − uW/4, Y + T/2, Y + T + B/2); M2(X + uW/4, Y; C1 × T); M1(X + uW/4 + C1, Y; C2 × T) lead 1, side s1; M3(X + uW/4 + C1 + C2, Y; C3 × T); M4(X + uW/4, Y + T; C1 × B); M6(X + uW/4 + C1, Y + T; C2 × B) lead 0, side s2; M5(X + uW/4 + C1 + C2, Y + T; C3 × B); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w2, w4) + max(w1, w6) + max(w3, w5) + 0.5); members in the order m3, m1, m2, m5, m6, m4.
)"},
    {kTypeCyrillicIo, u8R"(
nets: m1○ m3○ ∧; m1◎ m2; m1● m3● ∨; m2* m3◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H1/2, Y + H1 + H2 + H3/2); V(X + W − uW/4, Y + H1/2, Y + H1 + H2 + H3/2); M1(X + uW/4, Y; W1 × H1) lead 1, side s1; H(X + uW/4 + W1, X + W − uW/4, Y + H1/2); V(X + uW/4 + W1/2, Y + H1, Y + H1 + H2/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H1 + H2/2); M2(X + uW/4 + W1, Y + H1; W2 × H2); H(X + uW/4 + W1 + W2 + W3/2, X + uW/4 + W1 + W2, Y + H1 + H2/2); V(X + W − uW/4 − W3/2, Y + H1 + H2, Y + H1 + H2/2); M3(X + uW/4 + W1 + W2, Y + H1 + H2; W3 × H3) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W3, Y + H1 + H2 + H3/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeCyrillicZhe, u8R"(
let: T = uH·max(h1, h3)
nets: m1○ m3*; m1◎ m2; m1● m4● ∨; m2* m4◎; m3 m4○ ∧
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + H4/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + H4/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; H(X + uW/4 + W1 + W3, X + W − uW/4, Y + T/2); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + T + H2/2); M2(X + uW/4 + W1 + W3, Y + T; W2 × H2); H(X + uW/4 + W1 + W2 + W3, X + uW/4 + W1 + W2 + W3 + W4/2, Y + T + H2/2); V(X + W − uW/4 − W4/2, Y + T + H2/2, Y + T + H2); M4(X + uW/4 + W1 + W2 + W3, Y + T + H2; W4 × H4) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W4, Y + T + H2 + H4/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeCyrillicZe, u8R"(
let: T = uH·max5(h1, h3, h4, 0, 0); C = max(W4, W2 + W5)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m5◎; m3 m5○ ∧; m4* m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + H5/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + H5/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; M4(X + uW/4 + W1 + W3, Y; C × T); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + T + H2/2); M2(X + uW/4 + W1 + W3, Y + T; W2 × H2); H(X + uW/4 + W1 + W2 + W3, X + uW/4 + W1 + W2 + W3 + W5/2, Y + T + H2/2); V(X + uW/4 + W1 + W2 + W3 + W5/2, Y + T + H2/2, Y + T + H2); M5(X + uW/4 + W1 + W2 + W3, Y + T + H2; W5 × H5) lead 0, side s2; H(X + uW/4, X + uW/4 + W1 + W2 + W3, Y + T + H2 + H5/2); if W4 > W2 + W5: H(X + uW/4 + W3 + W1 + W2 + W5, X + W − uW/4, Y + T + H2 + H5/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨ (not the mirror image: m5 and m2 start at the left rail, the wire from m2's right end crosses any slack of m4's column to m1's third lead, and the lower wire always runs from m5's right end to the right rail): V(X + uW/4, Y + T/2, Y + T + H2 + H5/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + H5/2); M4*(X + uW/4, Y; C × T); M5(X + uW/4, Y + T + H2; W5 × H5) side s2′; H(X + uW/4 + W5, X + W − uW/4, Y + T + H2 + H5/2); V(X + uW/4 + W5/2, Y + T + H2, Y + T + H2/2); H(X + uW/4 + W5/2, X + uW/4 + W5, Y + T + H2/2); M2*(X + uW/4 + W5, Y + T; W2 × H2); H(X + uW/4 + C + W1/2, X + uW/4 + W5 + W2, Y + T + H2/2); V(X + uW/4 + C + W1/2, Y + T + H2/2, Y + T); M1(X + uW/4 + C, Y; W1 × T) lead 1, side s1′; M3*(X + W − uW/4 − W3, Y; W3 × T); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    // и: m4 takes a column max(w3 + w1, w4) wide, and m2 and m5 follow that
    // column, so the drawing closes at the width the pair rule gives the record
    // also when m4 is wider than m3 and m1 together.
    {kTypeCyrillicI, u8R"(
let: T = uH·max(h1, h3); B = uH·max(h4, h5); C = uW·max(w3 + w1, w4)
nets: m1○ m3*; m1◎ m2; m1● m5● ∨; m2* m5◎; m3 m4 ∧; m4* m5○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; H(X + uW/4 + W1 + W3, X + W − uW/4, Y + T/2); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + C, Y + T + H2/2); M2(X + uW/4 + C, Y + T; W2 × H2); H(X + uW/4 + C + W2, X + uW/4 + C + W2 + W5/2, Y + T + H2/2); V(X + W − uW/4 − W5/2, Y + T + H2/2, Y + T + H2); M4(X + uW/4, Y + T + H2; C × B); M5(X + uW/4 + C + W2, Y + T + H2; W5 × B) lead 0, side s2; H(X + uW/4 + C, X + W − uW/4 − W5, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w3 + w1, w4) + w2 + w5 + 0.5); members in the order m5, m2, m1, m3, m4.
)"},
    {kTypeCyrillicShortI, u8R"(
let: T = uH·max(h1, h3); B = uH·max(h4, h5)
nets: m1○ m3*; m1◎ m2; m1● m4* ∨; m2* m5◎; m3 m5○ ∧; m4 m5●
- Common (each block sets the pen and draws the lead lines itself): nothing.
- ∧: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; H(X + uW/4 + W1 + W3, X + W − uW/4, Y + T/2); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + T + H2/2); M2(X + uW/4 + W1 + W3, Y + T; W2 × H2); H(X + uW/4 + W1 + W2 + W3, X + uW/4 + W1 + W2 + W3 + W5/2, Y + T + H2/2); V(X + uW/4 + W1 + W2 + W3 + W5/2, Y + T + H2/2, Y + T + H2); M5(X + uW/4 + W1 + W2 + W3, Y + T + H2; W5 × B) lead 0, side s2; M4(X + W − uW/4 − W4, Y + T + H2; W4 × B); H(X + uW/4, X + uW/4 + W1 + W2 + W3, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    {kTypeCyrillicKa, u8R"(
let: T = uH·max5(h1, h3, h4, 0, 0); B = uH·max(h5, h6); C1 = max(W5, W3 + W1); C2 = max(W4, W2 + W6)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m6◎; m3 m5 ∧; m4* m6● ∨; m5* m6○
- Common (each block sets the pen and draws the lead lines itself): nothing.
- ∧: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; if W5 > W3 + W1: H(X + uW/4 + W3 + W1, X + uW/4 + C1, Y + T/2); M5(X + uW/4, Y + T + H2; C1 × B); M4(X + uW/4 + C1, Y; C2 × T); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + C1, Y + T + H2/2); M2(X + uW/4 + C1, Y + T; W2 × H2); H(X + uW/4 + C1 + W2, X + uW/4 + C1 + W2 + W6/2, Y + T + H2/2); V(X + uW/4 + C1 + W2 + W6/2, Y + T + H2/2, Y + T + H2); M6(X + uW/4 + C1 + W2, Y + T + H2; W6 × B) lead 0, side s2; H(X + uW/4 + C1, X + uW/4 + C1 + W2, Y + T + H2 + B/2); if W4 > W2 + W6: H(X + uW/4 + C1 + W2 + W6, X + W − uW/4, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨ (not the mirror image: the columns change sides, but their members stay packed against each column's left edge): pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M4*(X + uW/4, Y; C2 × T); M6(X + uW/4, Y + T + H2; W6 × B) side s2′; H(X + uW/4 + W6, X + W − uW/4 − C1, Y + T + H2 + B/2); V(X + uW/4 + W6/2, Y + T + H2, Y + T + H2/2); H(X + uW/4 + W6/2, X + uW/4 + W6, Y + T + H2/2); M2*(X + uW/4 + W6, Y + T; W2 × H2); H(X + uW/4 + W6 + W2, X + uW/4 + C2 + W1/2, Y + T + H2/2); V(X + uW/4 + C2 + W1/2, Y + T + H2/2, Y + T); M1(X + uW/4 + C2, Y; W1 × T) lead 1, side s1′; M3*(X + uW/4 + C2 + W1, Y; W3 × T); M5*(X + uW/4 + C2, Y + T + H2; C1 × B); if W5 > W3 + W1: H(X + uW/4 + C2 + W1 + W3, X + W − uW/4, Y + T/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicEl, u8R"(
let: T = uH·max5(h1, h3, h4, 0, 0); B = uH·max5(h5, h6, h7, 0, 0); C1 = max(W5, W3 + W1); C2 = max(W4, W2 + W6 + W7)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m7◎; m3 m5 ∧; m4* m6* ∨; m5* m7○; m6 m7●
- Common (each block sets the pen and draws the lead lines itself): nothing.
- ∧: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M3(X + uW/4, Y; W3 × T); M1(X + uW/4 + W3, Y; W1 × T) lead 1, side s1; if W5 > W3 + W1: H(X + uW/4 + W3 + W1, X + uW/4 + C1, Y + T/2); M5(X + uW/4, Y + T + H2; C1 × B); M4(X + uW/4 + C1, Y; C2 × T); V(X + uW/4 + W3 + W1/2, Y + T, Y + T + H2/2); H(X + uW/4 + W3 + W1/2, X + uW/4 + C1, Y + T + H2/2); M2(X + uW/4 + C1, Y + T; W2 × H2); H(X + uW/4 + C1 + W2, X + uW/4 + C1 + W2 + W7/2, Y + T + H2/2); V(X + uW/4 + C1 + W2 + W7/2, Y + T + H2/2, Y + T + H2); M7(X + uW/4 + C1 + W2, Y + T + H2; W7 × B) lead 0, side s2; M6(X + uW/4 + C1 + W2 + W7, Y + T + H2; W6 × B); H(X + uW/4 + C1, X + uW/4 + C1 + W2, Y + T + H2 + B/2); if W4 > W2 + W6 + W7: H(X + uW/4 + C1 + W2 + W6 + W7, X + W − uW/4, Y + T + H2 + B/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨ (not the mirror image, as in к): pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2); V(X + uW/4, Y + T/2, Y + T + H2 + B/2); V(X + W − uW/4, Y + T/2, Y + T + H2 + B/2); M4*(X + uW/4, Y; C2 × T); M6*(X + uW/4, Y + T + H2; W6 × B); M7(X + uW/4 + W6, Y + T + H2; W7 × B) side s2′; H(X + uW/4 + W6 + W7, X + W − uW/4 − C1, Y + T + H2 + B/2); V(X + uW/4 + W6 + W7/2, Y + T + H2, Y + T + H2/2); H(X + uW/4 + W6 + W7/2, X + uW/4 + W6 + W7, Y + T + H2/2); M2*(X + uW/4 + W6 + W7, Y + T; W2 × H2); H(X + uW/4 + W6 + W7 + W2, X + uW/4 + C2 + W1/2, Y + T + H2/2); V(X + uW/4 + C2 + W1/2, Y + T + H2/2, Y + T); M1(X + uW/4 + C2, Y; W1 × T) lead 1, side s1′; M3*(X + uW/4 + C2 + W1, Y; W3 × T); M5*(X + uW/4 + C2, Y + T + H2; C1 × B); if W5 > W3 + W1: H(X + uW/4 + C2 + W1 + W3, X + W − uW/4, Y + T/2); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
};
// clang-format on

}  // namespace

// Returns a view, valid for the whole run, of the constant table above, whose rows stack the two
// three-terminal items so that their middle ends face each other. In а to е both share one column
// and the middles meet directly; from ё on, m2 sits in a band of height H2 between them. The side
// rails run from mid-height of the top row to mid-height of the bottom one, so they cross the
// leads at H/2 without a height test. Shared columns take the widest content: in и, w3 = w1 = 2
// and w4 = 5 give 5, and w2 = 1, w5 = 2 make nW 8.5.
std::span<const DrawingCaseRow> pair_case_rows_middles_linked() { return kRows; }
