// Pairs of three-terminal items where one item's middle end (◎) meets an
// outer end of the other in a node of the two alone: м to ы. One row per type symbol, in the notation of case_table.h;
// the record sizes are those of the pair rule's pattern rows, the nets what each drawing must connect (for record sides
// 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeCyrillicEm, u8R"(
nets: m1○ m2◎ ∧; m1◎ m2○; m1● m2● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − H1/2); V(X + W − uW/4, Y + uH/8 + H2/2, Y + H − H1/2); M1(X + uW/4, Y + uH/8 + H2; W1 × H1) lead 0, side s1; H(X + uW/4 + W1, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + W1/2, Y + uH/8 + H2/2, Y + uH/8 + H2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + H2/2); M2(X + uW/4 + W1, Y + uH/8; W2 × H2) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W2/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.5).
)"},
    {kTypeCyrillicEn, u8R"(
let: R = uH·max(h1, h2)
nets: m1○ m2*; m1◎ m3○; m1● m3● ∨; m2 m3◎ ∧
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − R/2); V(X + W − uW/4, Y + uH/8 + H3/2, Y + H − R/2); M2(X + uW/4, Y + uH/8 + H3; W2 × R); M1(X + uW/4 + W2, Y + uH/8 + H3; W1 × R) lead 0, side s1; H(X + uW/4 + W2 + W1, X + W − uW/4, Y + H − R/2); V(X + uW/4 + W2 + W1/2, Y + uH/8 + H3/2, Y + uH/8 + H3); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + H3/2); M3(X + uW/4 + W2 + W1, Y + uH/8; W3 × H3) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W3/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeCyrillicO, u8R"(
let: R = uH·max(h1, h2); C = uW·max(w2, w3)
nets: m1○ m3◎ ∧; m1◎ m3○; m1● m2; m2* m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − R/2); V(X + W − uW/4, Y + uH/8 + H3/2, Y + H − R/2); M1(X + uW/4, Y + uH/8 + H3; W1 × R) lead 0, side s1; M2(X + uW/4 + W1, Y + uH/8 + H3; C × R); V(X + uW/4 + W1/2, Y + uH/8 + H3/2, Y + uH/8 + H3); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + H3/2); M3(X + uW/4 + W1, Y + uH/8; C × H3) lead 0, side s2; H(X + uW/4, X + W − uW/4 − C/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + max(w2, w3) + 0.5).
)"},
    {kTypeCyrillicPe, u8R"(
let: C = uW·max(w1, w2)
nets: m1○ m2 ∧; m1◎ m3○; m1● m3● ∨; m2* m3◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H2/2, Y + H − H1/2); if H2 + H3/2 > H/2: V(X + W − uW/4, Y + H/2, Y + H − H1/2), else V(X + W − uW/4, Y + H2 + H3/2, Y + H − H1/2); M1(X + uW/4, Y + H2 + H3; C × H1) lead 0, side s1; H(X + uW/4 + C, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + C/2, Y + H2 + H3/2, Y + H2 + H3); H(X + uW/4 + C/2, X + uW/4 + C, Y + H2 + H3/2); M3(X + uW/4 + C, Y + H2; W3 × H3) lead 0, side s2; M2(X + uW/4, Y; C × H2); H(X + uW/4 + C, X + uW/4 + C + W3/2, Y + H2/2); V(X + uW/4 + C + W3/2, Y + H2/2, Y + H2); D(X + uW/4, Y + H/2); if H2 + H3/2 > H/2: D(X + W − uW/4, Y + H2 + H3/2), else D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (with the same two conditions; exact when nW = max(w1, w2) + w3 + 0.5); members in the order m3, m1, m2.
)"},
    {kTypeCyrillicEr, u8R"(
let: R = uH·max(h2, h3)
nets: m1○ m3◎ ∧; m1◎ m3○; m1● m2* ∨; m2 m3●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − H1/2); V(X + W − uW/4, Y + uH/8 + R/2, Y + H − H1/2); M1(X + uW/4, Y + uH/8 + R; W1 × H1) lead 0, side s1; H(X + uW/4 + W1, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + W1/2, Y + uH/8 + R/2, Y + uH/8 + R); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + R/2); M3(X + uW/4 + W1, Y + uH/8; W3 × R) lead 0, side s2; M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × R); H(X + uW/4, X + uW/4 + W1 + W3/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeCyrillicEs, u8R"(
let: R = uH·max(max(h1, h2), h3); C = uW·max(w3, w4)
nets: m1○ m2*; m1◎ m4○; m1● m3; m2 m4◎ ∧; m3* m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − R/2); V(X + W − uW/4, Y + uH/8 + H4/2, Y + H − R/2); M2(X + uW/4, Y + uH/8 + H4; W2 × R); M1(X + uW/4 + W2, Y + uH/8 + H4; W1 × R) lead 0, side s1; M3(X + uW/4 + W1 + W2, Y + uH/8 + H4; C × R); V(X + uW/4 + W2 + W1/2, Y + uH/8 + H4/2, Y + uH/8 + H4); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + H4/2); M4(X + uW/4 + W2 + W1, Y + uH/8; C × H4) lead 0, side s2; H(X + uW/4, X + uW/4 + W1 + W2 + C/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + max(w3, w4) + 0.5).
)"},
    {kTypeCyrillicTe, u8R"(
let: B = uH·max(h1, h2); C = max(W3, W1 + W2)
nets: m1○ m2*; m1◎ m4○; m1● m4● ∨; m2 m3 ∧; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H3 + H4 + B/2); if H3 + H4/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H3 + H4/2, Y + H − B/2); M4(X + uW/4 + C, Y + H3; W4 × H4) lead 0, side s2; M2(X + uW/4, Y + H3 + H4; W2 × B); M1(X + uW/4 + W2, Y + H3 + H4; W1 × B) lead 0, side s1; H(X + uW/4 + W2 + W1, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W2 + W1/2, Y + H3 + H4/2, Y + H3 + H4); H(X + uW/4 + W2 + W1/2, X + uW/4 + C, Y + H3 + H4/2); M3(X + uW/4, Y; C × H3); H(X + uW/4 + C, X + uW/4 + C + W4/2, Y + H3/2); V(X + uW/4 + C + W4/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + H4/2 > H/2: D(X + W − uW/4, Y + H3 + H4/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H3 + H4/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H3 + H4/2, Y + H − B/2); V(X + W − uW/4, Y + H3/2, Y + H − B/2); M4(X + uW/4, Y + H3; W4 × H4) lead 0, side s2′; M3*(X + uW/4 + W4, Y; C × H3); V(X + uW/4 + W4/2, Y + H3/2, Y + H3); H(X + uW/4 + W4/2, X + uW/4 + W4, Y + H3/2); H(X + uW/4 + W4, X + uW/4 + W4 + W1/2, Y + H3 + H4/2); V(X + uW/4 + W4 + W1/2, Y + H3 + H4/2, Y + H3 + H4); M1(X + uW/4 + W4, Y + H3 + H4; W1 × B) lead 0, side s1′; M2*(X + uW/4 + W4 + W1, Y + H3 + H4; W2 × B); if C > W1 + W2: H(X + uW/4 + W4 + W1 + W2, X + W − uW/4, Y + H − B/2); H(X + uW/4, X + uW/4 + W4, Y + H − B/2); if H3 + H4/2 > H/2: D(X + uW/4, Y + H3 + H4/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicU, u8R"(
let: T = uH·max(h3, h4); B = uH·max(h1, h2)
nets: m1○ m2*; m1◎ m4○; m1● m3* ∨; m2 m4◎ ∧; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M2(X + uW/4, Y + uH/8 + T; W2 × B); M1(X + uW/4 + W2, Y + uH/8 + T; W1 × B) lead 0, side s1; H(X + uW/4 + W2 + W1, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W2 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + T/2); M4(X + uW/4 + W1 + W2, Y + uH/8; W4 × T) lead 0, side s2; H(X + uW/4, X + uW/4 + W1 + W2 + W4/2, Y + uH/8); M3(X + uW/4 + W1 + W2 + W4, Y + uH/8; W3 × T); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeCyrillicEf, u8R"(
let: B = uH·max(h1, h2); C = uW·max(w1, w3); E = uW·max(w2, w4)
nets: m1○ m3 ∧; m1◎ m4○; m1● m2; m2* m4● ∨; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H − B/2); if H3 + H4/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H3 + H4/2, Y + H − B/2); M1(X + uW/4, Y + H3 + H4; C × B) lead 0, side s1; M2(X + uW/4 + C, Y + H3 + H4; E × B); V(X + uW/4 + C/2, Y + H3 + H4/2, Y + H3 + H4); H(X + uW/4 + C/2, X + uW/4 + C, Y + H3 + H4/2); M4(X + uW/4 + C, Y + H3; E × H4) lead 0, side s2; M3(X + uW/4, Y; C × H3); H(X + uW/4 + C, X + uW/4 + C + E/2, Y + H3/2); V(X + uW/4 + C + E/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + H4/2 > H/2: D(X + W − uW/4, Y + H3 + H4/2), else D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w3) + max(w2, w4) + 0.5); members in the order m2*, m4, m1, m3*.
)"},
    {kTypeCyrillicHa, u8R"(
let: T = uH·max(h3, h4); B = uH·max(h1, h2); C = uW·max(w2, w3 + w4)
nets: m1○ m4◎ ∧; m1◎ m4○; m1● m2; m2* m3* ∨; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M1(X + uW/4, Y + uH/8 + T; W1 × B) lead 0, side s1; M2(X + uW/4 + W1, Y + uH/8 + T; C × B); V(X + uW/4 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + T/2); M4(X + uW/4 + W1, Y + uH/8; W4 × T) lead 0, side s2; M3(X + uW/4 + W1 + W4, Y + uH/8; W3 × T); if C > W3 + W4: H(X + uW/4 + W1 + W3 + W4, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W4/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M3*(X + uW/4, Y + uH/8; W3 × T); M4(X + uW/4 + W3, Y + uH/8; W4 × T) lead 0, side s2′; H(X + uW/4 + W3 + W4/2, X + W − uW/4, Y + uH/8); H(X + uW/4 + W3 + W4, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + uW/4 + C + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M2*(X + uW/4, Y + uH/8 + T; C × B); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicTse, u8R"(
let: R = uH·max(h3, h4); C = uW·max(w1, w2)
nets: m1○ m2 ∧; m1◎ m4○; m1● m3* ∨; m2* m4◎; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H2/2, Y + H − H1/2); if H2 + R/2 > H/2: V(X + W − uW/4, Y + H − H1/2, Y + H/2), else V(X + W − uW/4, Y + H2 + R/2, Y + H − H1/2); M2(X + uW/4, Y; C × H2); M1(X + uW/4, Y + H2 + R; C × H1) lead 0, side s1; H(X + uW/4 + C, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + C/2, Y + H2 + R/2, Y + H2 + R); H(X + uW/4 + C/2, X + uW/4 + C, Y + H2 + R/2); M4(X + uW/4 + C, Y + H2; W4 × R) lead 0, side s2; M3(X + uW/4 + C + W4, Y + H2; W3 × R); H(X + uW/4 + C, X + uW/4 + C + W4/2, Y + H2/2); V(X + uW/4 + C + W4/2, Y + H2/2, Y + H2); D(X + uW/4, Y + H/2); if H2 + R/2 > H/2: D(X + W − uW/4, Y + H2 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w2) + w3 + w4 + 0.5).
)"},
    {kTypeCyrillicChe, u8R"(
let: B = uH·max(max(h1, h2), h3); C = max(W4, W1 + W2); E = uW·max(w3, w5)
nets: m1○ m2*; m1◎ m5○; m1● m3; m2 m4 ∧; m3* m5● ∨; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − B/2); if H4 + H5/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H4 + H5/2, Y + H − B/2); M2(X + uW/4, Y + H4 + H5; W2 × B); M1(X + uW/4 + W2, Y + H4 + H5; W1 × B) lead 0, side s1; if C > W1 + W2: H(X + uW/4 + W1 + W2, X + uW/4 + C, Y + H − B/2); M3(X + uW/4 + C, Y + H4 + H5; E × B); V(X + uW/4 + W2 + W1/2, Y + H4 + H5/2, Y + H4 + H5); H(X + uW/4 + W2 + W1/2, X + uW/4 + C, Y + H4 + H5/2); M5(X + uW/4 + C, Y + H4; E × H5) lead 0, side s2; M4(X + uW/4, Y; C × H4); H(X + uW/4 + C, X + uW/4 + C + E/2, Y + H4/2); V(X + uW/4 + C + E/2, Y + H4/2, Y + H4); D(X + uW/4, Y + H/2); if H4 + H5/2 > H/2: D(X + W − uW/4, Y + H4 + H5/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H4 + H5/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H4 + H5/2, Y + H − B/2); V(X + W − uW/4, Y + H4/2, Y + H − B/2); M3*(X + uW/4, Y + H4 + H5; E × B); M5(X + uW/4, Y + H4; E × H5) lead 0, side s2′; M4*(X + uW/4 + E, Y; C × H4); V(X + uW/4 + E/2, Y + H4/2, Y + H4); H(X + uW/4 + E/2, X + uW/4 + E, Y + H4/2); H(X + uW/4 + E, X + uW/4 + E + W1/2, Y + H4 + H5/2); V(X + uW/4 + E + W1/2, Y + H4 + H5/2, Y + H4 + H5); M1(X + uW/4 + E, Y + H4 + H5; W1 × B) lead 0, side s1′; M2*(X + uW/4 + E + W1, Y + H4 + H5; W2 × B); if C > W1 + W2: H(X + uW/4 + E + W1 + W2, X + uW/4 + E + C, Y + H − B/2); if H4 + H5/2 > H/2: D(X + uW/4, Y + H4 + H5/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicSha, u8R"(
let: T = uH·max(h4, h5); B = uH·max(max(h1, h2), h3); C = uW·max(w3, w4 + w5)
nets: m1○ m2*; m1◎ m5○; m1● m3; m2 m5◎ ∧; m3* m4* ∨; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M2(X + uW/4, Y + uH/8 + T; W2 × B); M1(X + uW/4 + W2, Y + uH/8 + T; W1 × B) lead 0, side s1; M3(X + uW/4 + W1 + W2, Y + uH/8 + T; C × B); V(X + uW/4 + W2 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W2 + W1/2, X + uW/4 + W2 + W1, Y + uH/8 + T/2); M5(X + uW/4 + W1 + W2, Y + uH/8; W5 × T) lead 0, side s2; M4(X + uW/4 + W1 + W2 + W5, Y + uH/8; W4 × T); if C > W4 + W5: H(X + uW/4 + W1 + W2 + W5 + W4, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W2 + W5/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M3*(X + uW/4, Y + uH/8 + T; C × B); M4*(X + uW/4, Y + uH/8; W4 × T); M5(X + uW/4 + W4, Y + uH/8; W5 × T) lead 0, side s2′; H(X + uW/4 + W4 + W5/2, X + W − uW/4, Y + uH/8); H(X + uW/4 + W5 + W4, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + uW/4 + C + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; M2*(X + uW/4 + C + W1, Y + uH/8 + T; W2 × B); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicShcha, u8R"(
let: R = uH·max(h4, h5); B = uH·max(h1, h2); C = max(W3, W1 + W2)
nets: m1○ m2*; m1◎ m5○; m1● m4* ∨; m2 m3 ∧; m3* m5◎; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H − B/2); if H3 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H3 + R/2, Y + H − B/2); M2(X + uW/4, Y + H3 + R; W2 × B); M1(X + uW/4 + W2, Y + H3 + R; W1 × B) lead 0, side s1; H(X + uW/4 + W1 + W2, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W2 + W1/2, Y + H3 + R/2, Y + H3 + R); H(X + uW/4 + W2 + W1/2, X + uW/4 + C, Y + H3 + R/2); M5(X + uW/4 + C, Y + H3; W5 × R) lead 0, side s2; M3(X + uW/4, Y; C × H3); M4(X + uW/4 + C + W5, Y + H3; W4 × R); H(X + uW/4 + C, X + uW/4 + C + W5/2, Y + H3/2); V(X + uW/4 + C + W5/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + R/2 > H/2: D(X + W − uW/4, Y + H3 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H3 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H3 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H3/2, Y + H − B/2); M4*(X + uW/4, Y + H3; W4 × R); M5(X + uW/4 + W4, Y + H3; W5 × R) lead 0, side s2′; M3*(X + uW/4 + W4 + W5, Y; C × H3); V(X + uW/4 + W4 + W5/2, Y + H3/2, Y + H3); H(X + uW/4 + W4 + W5/2, X + uW/4 + W4 + W5, Y + H3/2); H(X + uW/4 + W4 + W5, X + uW/4 + W4 + W5 + W1/2, Y + H3 + R/2); V(X + uW/4 + W4 + W5 + W1/2, Y + H3 + R/2, Y + H3 + R); M1(X + uW/4 + W4 + W5, Y + H3 + R; W1 × B) lead 0, side s1′; M2*(X + uW/4 + W4 + W5 + W1, Y + H3 + R; W2 × B); if C > W1 + W2: H(X + uW/4 + W4 + W5 + W1 + W2, X + W − uW/4, Y + H − B/2); H(X + uW/4, X + uW/4 + W4 + W5, Y + H − B/2); if H3 + R/2 > H/2: D(X + uW/4, Y + H3 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicHardSign, u8R"(
let: R = uH·max(h4, h5); B = uH·max(h1, h2); C = uW·max(w1, w3); E = uW·max(w2, w4 + w5)
nets: m1○ m3 ∧; m1◎ m5○; m1● m2; m2* m4* ∨; m3* m5◎; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H − B/2); if H3 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H3 + R/2, Y + H − B/2); M1(X + uW/4, Y + H3 + R; C × B) lead 0, side s1; M2(X + uW/4 + C, Y + H3 + R; E × B); V(X + uW/4 + C/2, Y + H3 + R/2, Y + H3 + R); H(X + uW/4 + C/2, X + uW/4 + C, Y + H3 + R/2); M5(X + uW/4 + C, Y + H3; W5 × R) lead 0, side s2; M3(X + uW/4, Y; C × H3); M4(X + uW/4 + C + W5, Y + H3; W4 × R); if E > W4 + W5: H(X + uW/4 + C + W4 + W5, X + W − uW/4, Y + H3 + R/2); H(X + uW/4 + C, X + uW/4 + C + W5/2, Y + H3/2); V(X + uW/4 + C + W5/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + R/2 > H/2: D(X + W − uW/4, Y + H3 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H3 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H3 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H3/2, Y + H − B/2); M2*(X + uW/4, Y + H3 + R; E × B); M4*(X + uW/4, Y + H3; W4 × R); M5(X + uW/4 + W4, Y + H3; W5 × R) lead 0, side s2′; V(X + uW/4 + W4 + W5/2, Y + H3/2, Y + H3); H(X + uW/4 + W4 + W5/2, X + uW/4 + E, Y + H3/2); H(X + uW/4 + W4 + W5, X + uW/4 + E + C/2, Y + H3 + R/2); V(X + uW/4 + E + C/2, Y + H3 + R/2, Y + H3 + R); M1(X + uW/4 + E, Y + H3 + R; C × B) lead 0, side s1′; M3*(X + uW/4 + E, Y; C × H3); if H3 + R/2 > H/2: D(X + uW/4, Y + H3 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicYeru, u8R"(
let: R = uH·max(h5, h6); B = uH·max(max(h1, h2), h3); C = max(W4, W1 + W2); E = uW·max(w3, w5 + w6)
nets: m1○ m2*; m1◎ m6○; m1● m3; m2 m4 ∧; m3* m5* ∨; m4* m6◎; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − B/2); if H4 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H4 + R/2, Y + H − B/2); M2(X + uW/4, Y + H4 + R; W2 × B); M1(X + uW/4 + W2, Y + H4 + R; W1 × B) lead 0, side s1; if C > W1 + W2: H(X + uW/4 + W1 + W2, X + uW/4 + C, Y + H − B/2); M3(X + uW/4 + C, Y + H4 + R; E × B); V(X + uW/4 + W2 + W1/2, Y + H4 + R/2, Y + H4 + R); H(X + uW/4 + W2 + W1/2, X + uW/4 + C, Y + H4 + R/2); M6(X + uW/4 + C, Y + H4; W6 × R) lead 0, side s2; M4(X + uW/4, Y; C × H4); H(X + uW/4 + C, X + uW/4 + C + W6/2, Y + H4/2); V(X + uW/4 + C + W6/2, Y + H4/2, Y + H4); M5(X + uW/4 + C + W6, Y + H4; W5 × R); if E > W5 + W6: H(X + uW/4 + C + W6 + W5, X + W − uW/4, Y + H4 + R/2); D(X + uW/4, Y + H/2); if H4 + R/2 > H/2: D(X + W − uW/4, Y + H4 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H4 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H4 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H4/2, Y + H − B/2); M3*(X + uW/4, Y + H4 + R; E × B); M5*(X + uW/4, Y + H4; W5 × R); M6(X + uW/4 + W5, Y + H4; W6 × R) lead 0, side s2′; M4*(X + uW/4 + E, Y; C × H4); V(X + uW/4 + W5 + W6/2, Y + H4/2, Y + H4); H(X + uW/4 + W5 + W6/2, X + uW/4 + E, Y + H4/2); H(X + uW/4 + W5 + W6, X + uW/4 + E + W1/2, Y + H4 + R/2); V(X + uW/4 + E + W1/2, Y + H4 + R/2, Y + H4 + R); M1(X + uW/4 + E, Y + H4 + R; W1 × B) lead 0, side s1′; M2*(X + uW/4 + E + W1, Y + H4 + R; W2 × B); if C > W1 + W2: H(X + uW/4 + E + W1 + W2, X + W − uW/4, Y + H − B/2); if H4 + R/2 > H/2: D(X + uW/4, Y + H4 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
};
// clang-format on

}  // namespace

// Rows that test a height against H/2 do so because the side rail must reach both the outer lead
// at H/2 and the upper item's middle: it starts at the higher point and the dot marks the other.
// In the п row with h1 = h3 = 1 and h2 = 2, H is 4·uH and m3's middle lies at 2.5·uH, so the rail
// starts at 2·uH and the dot sits at 2.5·uH. Seven rows spell out ∨ instead of mirroring: a
// maximum there includes a sum of two widths, and the narrower pair stays left-aligned in both
// drawings, so the slack needing a wire does not mirror.
std::span<const DrawingCaseRow> pair_case_rows_middle_to_outer_direct() { return kRows; }
