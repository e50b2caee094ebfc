// Pairs of three-terminal items where one item's middle end (◎) reaches an
// outer end of the other through one two-terminal item: ь to я, ㄅ to ㄢ, ㄦ,
// ㄆ. One row per type symbol, in the notation of case_table.h; the record
// sizes are those of the pair rule's pattern rows, the nets what each drawing
// must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeCyrillicSoftSign, u8R"(
let: T = uH·max(h2, h3)
nets: m1○ m3◎ ∧; m1◎ m2; m1● m3● ∨; m2* m3○
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − H1/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − H1/2); M1(X + uW/4, Y + uH/8 + T; W1 × H1) lead 0, side s1; H(X + uW/4 + W1, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1, Y + uH/8; W2 × T); M3(X + uW/4 + W1 + W2, Y + uH/8; W3 × T) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W3/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeCyrillicE, u8R"(
let: T = uH·max(h2, h4); B = uH·max(h1, h3)
nets: m1○ m3*; m1◎ m2; m1● m4● ∨; m2* m4○; m3 m4◎ ∧
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M3(X + uW/4, Y + uH/8 + T; W3 × B); M1(X + uW/4 + W3, Y + uH/8 + T; W1 × B) lead 0, side s1; H(X + uW/4 + W3 + W1, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W3 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × T); M4(X + uW/4 + W3 + W1 + W2, Y + uH/8; W4 × T) lead 0, side s2; H(X + uW/4, X + W − uW/4 − W4/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeCyrillicYu, u8R"(
let: T = uH·max(h2, h4); B = uH·max(h1, h3); C = max(W3, W2 + W4)
nets: m1○ m4◎ ∧; m1◎ m2; m1● m3; m2* m4○; m3* m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M1(X + uW/4, Y + uH/8 + T; W1 × B) lead 0, side s1; M3(X + uW/4 + W1, Y + uH/8 + T; C × B); V(X + uW/4 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1, Y + uH/8; W2 × T); M4(X + uW/4 + W1 + W2, Y + uH/8; W4 × T) lead 0, side s2; if C > W2 + W4: H(X + uW/4 + W1 + W2 + W4, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W2 + W4/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M3*(X + uW/4, Y + uH/8 + T; C × B); M4(X + uW/4, Y + uH/8; W4 × T) lead 0, side s2′; M2*(X + uW/4 + W4, Y + uH/8; W2 × T); H(X + uW/4 + W4 + W2, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + W − uW/4 − W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; H(X + uW/4 + W4/2, X + W − uW/4, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCyrillicYa, u8R"(
let: R = uH·max(h2, h4); C = uW·max(w1, w3)
nets: m1○ m3 ∧; m1◎ m2; m1● m4● ∨; m2* m4○; m3* m4◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H − H1/2); if H3 + R/2 > H/2: V(X + W − uW/4, Y + H − H1/2, Y + H/2), else V(X + W − uW/4, Y + H3 + R/2, Y + H − H1/2); M1(X + uW/4, Y + H3 + R; C × H1) lead 0, side s1; H(X + uW/4 + C, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + C/2, Y + H3 + R/2, Y + H3 + R); H(X + uW/4 + C/2, X + uW/4 + C, Y + H3 + R/2); M2(X + uW/4 + C, Y + H3; W2 × R); M4(X + uW/4 + C + W2, Y + H3; W4 × R) lead 0, side s2; M3(X + uW/4, Y; C × H3); H(X + uW/4 + C, X + uW/4 + C + W2 + W4/2, Y + H3/2); V(X + uW/4 + C + W2 + W4/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + R/2 > H/2: D(X + W − uW/4, Y + H3 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w3) + w2 + w4 + 0.5); members in the order m4, m2*, m1, m3*.
)"},
    {kTypeBopomofoB, u8R"(
let: T = uH·max5(h2, h3, h4, 0, 0)
nets: m1○ m4◎ ∧; m1◎ m2; m1● m3* ∨; m2* m4○; m3 m4●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − H1/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − H1/2); M1(X + uW/4, Y + uH/8 + T; W1 × H1) lead 0, side s1; H(X + uW/4 + W1, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1, Y + uH/8; W2 × T); M4(X + uW/4 + W1 + W2, Y + uH/8; W4 × T) lead 0, side s2; M3(X + uW/4 + W1 + W2 + W4, Y + uH/8; W3 × T); H(X + uW/4, X + uW/4 + W1 + W2 + W4/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + 0.5).
)"},
    {kTypeBopomofoD, u8R"(
let: T = uH·max(h2, h5); B = uH·max(max(h1, h3), h4); C = uW·max(w4, w2 + w5)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m5○; m3 m5◎ ∧; m4* m5● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M3(X + uW/4, Y + uH/8 + T; W3 × B); M1(X + uW/4 + W3, Y + uH/8 + T; W1 × B) lead 0, side s1; M4(X + uW/4 + W1 + W3, Y + uH/8 + T; C × B); V(X + uW/4 + W3 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W3 + W1, Y + uH/8; W2 × T); M5(X + uW/4 + W2 + W1 + W3, Y + uH/8; W5 × T) lead 0, side s2; if C > W2 + W5: H(X + uW/4 + W1 + W2 + W3 + W5, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W2 + W3 + W5/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M4*(X + uW/4, Y + uH/8 + T; C × B); M5(X + uW/4, Y + uH/8; W5 × T) lead 0, side s2′; M2*(X + uW/4 + W5, Y + uH/8; W2 × T); H(X + uW/4 + W5/2, X + W − uW/4, Y + uH/8); H(X + uW/4 + W5 + W2, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + uW/4 + C + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; M3*(X + uW/4 + C + W1, Y + uH/8 + T; W3 × B); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeCaron, u8R"(
let: R = uH·max(h2, h5); B = uH·max(h1, h3); C = max(W4, W1 + W3)
nets: m1○ m3*; m1◎ m2; m1● m5● ∨; m2* m5○; m3 m4 ∧; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − B/2); if H4 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H4 + R/2, Y + H − B/2); M3(X + uW/4, Y + H4 + R; W3 × B); M1(X + uW/4 + W3, Y + H4 + R; W1 × B) lead 0, side s1; H(X + uW/4 + W3 + W1, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W3 + W1/2, Y + H4 + R/2, Y + H4 + R); H(X + uW/4 + W3 + W1/2, X + uW/4 + C, Y + H4 + R/2); M2(X + uW/4 + C, Y + H4; W2 × R); M5(X + uW/4 + C + W2, Y + H4; W5 × R) lead 0, side s2; M4(X + uW/4, Y; C × H4); H(X + uW/4 + C, X + uW/4 + C + W2 + W5/2, Y + H4/2); V(X + uW/4 + C + W2 + W5/2, Y + H4/2, Y + H4); D(X + uW/4, Y + H/2); if H4 + R/2 > H/2: D(X + W − uW/4, Y + H4 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H4 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H4 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H4/2, Y + H − B/2); M5(X + uW/4, Y + H4; W5 × R) lead 0, side s2′; M2*(X + uW/4 + W5, Y + H4; W2 × R); M4*(X + uW/4 + W5 + W2, Y; C × H4); V(X + uW/4 + W5/2, Y + H4/2, Y + H4); H(X + uW/4 + W5/2, X + uW/4 + W5 + W2, Y + H4/2); H(X + uW/4 + W5 + W2, X + uW/4 + W5 + W2 + W1/2, Y + H4 + R/2); V(X + uW/4 + W5 + W2 + W1/2, Y + H4 + R/2, Y + H4 + R); M1(X + uW/4 + W5 + W2, Y + H4 + R; W1 × B) lead 0, side s1′; M3*(X + uW/4 + W5 + W2 + W1, Y + H4 + R; W3 × B); if C > W1 + W3: H(X + uW/4 + W5 + W2 + W1 + W3, X + W − uW/4, Y + H − B/2); H(X + uW/4, X + uW/4 + W5 + W2, Y + H − B/2); if H4 + R/2 > H/2: D(X + uW/4, Y + H4 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeModifierLetterGraveAccent, u8R"(
let: T = uH·max5(h2, h4, h5, 0, 0); B = uH·max(h1, h3)
nets: m1○ m3*; m1◎ m2; m1● m4* ∨; m2* m5○; m3 m5◎ ∧; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M3(X + uW/4, Y + uH/8 + T; W3 × B); M1(X + uW/4 + W3, Y + uH/8 + T; W1 × B) lead 0, side s1; H(X + uW/4 + W1 + W3, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W3 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × T); M5(X + uW/4 + W1 + W3 + W2, Y + uH/8; W5 × T) lead 0, side s2; H(X + uW/4, X + uW/4 + W1 + W3 + W2 + W5/2, Y + uH/8); M4(X + uW/4 + W1 + W3 + W2 + W5, Y + uH/8; W4 × T); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + w4 + w5 + 0.5).
)"},
    {kTypeBopomofoZh, u8R"(
let: R = uH·max(h2, h5); B = uH·max(h1, h3); C = uW·max(w1, w4); E = uW·max(w3, w2 + w5)
nets: m1○ m4 ∧; m1◎ m2; m1● m3; m2* m5○; m3* m5● ∨; m4* m5◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − B/2); if H4 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H4 + R/2, Y + H − B/2); M1(X + uW/4, Y + H4 + R; C × B) lead 0, side s1; M3(X + uW/4 + C, Y + H4 + R; E × B); V(X + uW/4 + C/2, Y + H4 + R/2, Y + H4 + R); H(X + uW/4 + C/2, X + uW/4 + C, Y + H4 + R/2); M2(X + uW/4 + C, Y + H4; W2 × R); M5(X + uW/4 + C + W2, Y + H4; W5 × R) lead 0, side s2; if E > W2 + W5: H(X + uW/4 + C + W2 + W5, X + W − uW/4, Y + H4 + R/2); M4(X + uW/4, Y; C × H4); H(X + uW/4 + C, X + uW/4 + C + W2 + W5/2, Y + H4/2); V(X + uW/4 + C + W2 + W5/2, Y + H4/2, Y + H4); D(X + uW/4, Y + H/2); if H4 + R/2 > H/2: D(X + W − uW/4, Y + H4 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H4 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H4 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H4/2, Y + H − B/2); M3*(X + uW/4, Y + H4 + R; E × B); M5(X + uW/4, Y + H4; W5 × R) lead 0, side s2′; M2*(X + uW/4 + W5, Y + H4; W2 × R); V(X + uW/4 + W5/2, Y + H4/2, Y + H4); H(X + uW/4 + W5/2, X + uW/4 + E, Y + H4/2); H(X + uW/4 + W5 + W2, X + uW/4 + E + C/2, Y + H4 + R/2); V(X + uW/4 + E + C/2, Y + H4 + R/2, Y + H4 + R); M1(X + uW/4 + E, Y + H4 + R; C × B) lead 0, side s1′; M4*(X + uW/4 + E, Y; C × H4); if H4 + R/2 > H/2: D(X + uW/4, Y + H4 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeModifierLetterAcuteAccent, u8R"(
let: T = uH·max5(h2, h4, h5, 0, 0); B = uH·max(h1, h3); C = uW·max(w3, w2 + w4 + w5)
nets: m1○ m5◎ ∧; m1◎ m2; m1● m3; m2* m5○; m3* m4* ∨; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M1(X + uW/4, Y + uH/8 + T; W1 × B) lead 0, side s1; M3(X + uW/4 + W1, Y + uH/8 + T; C × B); V(X + uW/4 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1, Y + uH/8; W2 × T); M5(X + uW/4 + W1 + W2, Y + uH/8; W5 × T) lead 0, side s2; M4(X + uW/4 + W1 + W2 + W5, Y + uH/8; W4 × T); if C > W2 + W4 + W5: H(X + uW/4 + W1 + W2 + W4 + W5, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W2 + W5/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M4*(X + uW/4, Y + uH/8; W4 × T); M5(X + uW/4 + W4, Y + uH/8; W5 × T) lead 0, side s2′; M2*(X + uW/4 + W4 + W5, Y + uH/8; W2 × T); H(X + uW/4 + W4 + W5/2, X + W − uW/4, Y + uH/8); H(X + uW/4 + W4 + W5 + W2, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + uW/4 + C + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M3*(X + uW/4, Y + uH/8 + T; C × B); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeDotAbove, u8R"(
let: R = uH·max5(h2, h4, h5, 0, 0); C = uW·max(w1, w3)
nets: m1○ m3 ∧; m1◎ m2; m1● m4* ∨; m2* m5○; m3* m5◎; m4 m5●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H3/2, Y + H − H1/2); if H3 + R/2 > H/2: V(X + W − uW/4, Y + H − H1/2, Y + H/2), else V(X + W − uW/4, Y + H3 + R/2, Y + H − H1/2); M1(X + uW/4, Y + H3 + R; C × H1) lead 0, side s1; H(X + uW/4 + C, X + W − uW/4, Y + H − H1/2); V(X + uW/4 + C/2, Y + H3 + R/2, Y + H3 + R); H(X + uW/4 + C/2, X + uW/4 + C, Y + H3 + R/2); M2(X + uW/4 + C, Y + H3; W2 × R); M5(X + uW/4 + C + W2, Y + H3; W5 × R) lead 0, side s2; M4(X + uW/4 + C + W2 + W5, Y + H3; W4 × R); M3(X + uW/4, Y; C × H3); H(X + uW/4 + C, X + uW/4 + C + W2 + W5/2, Y + H3/2); V(X + uW/4 + C + W2 + W5/2, Y + H3/2, Y + H3); D(X + uW/4, Y + H/2); if H3 + R/2 > H/2: D(X + W − uW/4, Y + H3 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w1, w3) + w2 + w4 + w5 + 0.5); members in the order m4*, m5, m2*, m1, m3*.
)"},
    {kTypeBopomofoA, u8R"(
let: R = uH·max(h2, h6); B = uH·max(max(h1, h3), h4); C = max(W5, W1 + W3); E = uW·max(w4, w2 + w6)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m6○; m3 m5 ∧; m4* m6● ∨; m5* m6◎
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H5/2, Y + H − B/2); if H5 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H5 + R/2, Y + H − B/2); M3(X + uW/4, Y + H5 + R; W3 × B); M1(X + uW/4 + W3, Y + H5 + R; W1 × B) lead 0, side s1; if C > W1 + W3: H(X + uW/4 + W1 + W3, X + uW/4 + C, Y + H − B/2); M4(X + uW/4 + C, Y + H5 + R; E × B); V(X + uW/4 + W3 + W1/2, Y + H5 + R/2, Y + H5 + R); H(X + uW/4 + W3 + W1/2, X + uW/4 + C, Y + H5 + R/2); M2(X + uW/4 + C, Y + H5; W2 × R); M6(X + uW/4 + C + W2, Y + H5; W6 × R) lead 0, side s2; if E > W2 + W6: H(X + uW/4 + C + W2 + W6, X + W − uW/4, Y + H5 + R/2); M5(X + uW/4, Y; C × H5); H(X + uW/4 + C, X + uW/4 + C + W2 + W6/2, Y + H5/2); V(X + uW/4 + C + W2 + W6/2, Y + H5/2, Y + H5); D(X + uW/4, Y + H/2); if H5 + R/2 > H/2: D(X + W − uW/4, Y + H5 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H5 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H5 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H5/2, Y + H − B/2); M4*(X + uW/4, Y + H5 + R; E × B); M6(X + uW/4, Y + H5; W6 × R) lead 0, side s2′; M2*(X + uW/4 + W6, Y + H5; W2 × R); M5*(X + uW/4 + E, Y; C × H5); V(X + uW/4 + W6/2, Y + H5/2, Y + H5); H(X + uW/4 + W6/2, X + uW/4 + E, Y + H5/2); H(X + uW/4 + W6 + W2, X + uW/4 + E + W1/2, Y + H5 + R/2); V(X + uW/4 + E + W1/2, Y + H5 + R/2, Y + H5 + R); M1(X + uW/4 + E, Y + H5 + R; W1 × B) lead 0, side s1′; M3*(X + uW/4 + E + W1, Y + H5 + R; W3 × B); if C > W1 + W3: H(X + uW/4 + E + W1 + W3, X + W − uW/4, Y + H − B/2); if H5 + R/2 > H/2: D(X + uW/4, Y + H5 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoAi, u8R"(
let: T = uH·max5(h2, h5, h6, 0, 0); B = uH·max5(h1, h3, h4, 0, 0); C = uW·max(w4, w2 + w5 + w6)
nets: m1○ m3*; m1◎ m2; m1● m4; m2* m6○; m3 m6◎ ∧; m4* m5* ∨; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + uH/8, Y + H − B/2); V(X + W − uW/4, Y + uH/8 + T/2, Y + H − B/2); M3(X + uW/4, Y + uH/8 + T; W3 × B); M1(X + uW/4 + W3, Y + uH/8 + T; W1 × B) lead 0, side s1; M4(X + uW/4 + W1 + W3, Y + uH/8 + T; C × B); V(X + uW/4 + W3 + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); H(X + uW/4 + W3 + W1/2, X + uW/4 + W3 + W1, Y + uH/8 + T/2); M2(X + uW/4 + W1 + W3, Y + uH/8; W2 × T); M6(X + uW/4 + W1 + W3 + W2, Y + uH/8; W6 × T) lead 0, side s2; M5(X + uW/4 + W1 + W3 + W2 + W6, Y + uH/8; W5 × T); if C > W2 + W5 + W6: H(X + uW/4 + W1 + W3 + W2 + W6 + W5, X + W − uW/4, Y + uH/8 + T/2); H(X + uW/4, X + uW/4 + W1 + W3 + W2 + W6/2, Y + uH/8); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
- ∨: V(X + uW/4, Y + uH/8 + T/2, Y + H − B/2); V(X + W − uW/4, Y + uH/8, Y + H − B/2); M4*(X + uW/4, Y + uH/8 + T; C × B); M5*(X + uW/4, Y + uH/8; W5 × T); M6(X + uW/4 + W5, Y + uH/8; W6 × T) lead 0, side s2′; M2*(X + uW/4 + W5 + W6, Y + uH/8; W2 × T); H(X + uW/4 + W5 + W6/2, X + W − uW/4, Y + uH/8); H(X + uW/4 + W6 + W5 + W2, X + uW/4 + C + W1/2, Y + uH/8 + T/2); V(X + uW/4 + C + W1/2, Y + uH/8 + T/2, Y + uH/8 + T); M1(X + uW/4 + C, Y + uH/8 + T; W1 × B) lead 0, side s1′; M3*(X + uW/4 + C + W1, Y + uH/8 + T; W3 × B); D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoAn, u8R"(
let: R = uH·max5(h2, h5, h6, 0, 0); B = uH·max(h1, h3); C = max(W4, W1 + W3)
nets: m1○ m3*; m1◎ m2; m1● m5* ∨; m2* m6○; m3 m4 ∧; m4* m6◎; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − B/2); if H4 + R/2 > H/2: V(X + W − uW/4, Y + H − B/2, Y + H/2), else V(X + W − uW/4, Y + H4 + R/2, Y + H − B/2); M3(X + uW/4, Y + H4 + R; W3 × B); M1(X + uW/4 + W3, Y + H4 + R; W1 × B) lead 0, side s1; H(X + uW/4 + W1 + W3, X + W − uW/4, Y + H − B/2); V(X + uW/4 + W3 + W1/2, Y + H4 + R/2, Y + H4 + R); H(X + uW/4 + W3 + W1/2, X + uW/4 + C, Y + H4 + R/2); M2(X + uW/4 + C, Y + H4; W2 × R); M6(X + uW/4 + C + W2, Y + H4; W6 × R) lead 0, side s2; M5(X + uW/4 + C + W2 + W6, Y + H4; W5 × R); M4(X + uW/4, Y; C × H4); H(X + uW/4 + C, X + uW/4 + C + W2 + W6/2, Y + H4/2); V(X + uW/4 + C + W2 + W6/2, Y + H4/2, Y + H4); D(X + uW/4, Y + H/2); if H4 + R/2 > H/2: D(X + W − uW/4, Y + H4 + R/2), else D(X + W − uW/4, Y + H/2).
- ∨: if H4 + R/2 > H/2: V(X + uW/4, Y + H − B/2, Y + H/2), else V(X + uW/4, Y + H4 + R/2, Y + H − B/2); V(X + W − uW/4, Y + H4/2, Y + H − B/2); M5*(X + uW/4, Y + H4; W5 × R); M6(X + uW/4 + W5, Y + H4; W6 × R) lead 0, side s2′; M2*(X + uW/4 + W5 + W6, Y + H4; W2 × R); M4*(X + uW/4 + W5 + W6 + W2, Y; C × H4); V(X + uW/4 + W5 + W6/2, Y + H4/2, Y + H4); H(X + uW/4 + W5 + W6/2, X + uW/4 + W5 + W6 + W2, Y + H4/2); H(X + uW/4 + W5 + W6 + W2, X + uW/4 + W5 + W6 + W2 + W1/2, Y + H4 + R/2); V(X + uW/4 + W5 + W6 + W2 + W1/2, Y + H4 + R/2, Y + H4 + R); M1(X + uW/4 + W5 + W6 + W2, Y + H4 + R; W1 × B) lead 0, side s1′; M3*(X + uW/4 + W5 + W6 + W2 + W1, Y + H4 + R; W3 × B); if C > W1 + W3: H(X + uW/4 + W5 + W6 + W2 + W1 + W3, X + W − uW/4, Y + H − B/2); H(X + uW/4, X + uW/4 + W5 + W6 + W2, Y + H − B/2); if H4 + R/2 > H/2: D(X + uW/4, Y + H4 + R/2), else D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoEr, u8R"(
let: P = max(h1, h3)·uH; Q = max5(h2, h6, h5, 0, 0)·uH; A = max(w1, w4)·uW; B = max(w3, w2 + w5 + w6)·uW
nets: ∧ m1○ m4; ∨ m3* m5*; m1● m3; m1◎ m2; m2* m6○; m4* m6◎; m5 m6●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H4/2, Y + H − P/2); if H4 + Q/2 ≤ H/2: [V(X + W − uW/4, Y + H4 + Q/2, Y + H − P/2)] else [V(X + W − uW/4, Y + H − P/2, Y + H/2)]; M1(X + uW/4, Y + H4 + Q; A × P) side s1, lead 0; M3(X + uW/4 + A, Y + H4 + Q; B × P); V(X + uW/4 + A/2, Y + H4 + Q/2, Y + H4 + Q); H(X + uW/4 + A/2, X + uW/4 + A, Y + H4 + Q/2); M2(X + uW/4 + A, Y + H4; W2 × Q); M6(X + uW/4 + A + W2, Y + H4; W6 × Q) side s2, lead 0; M5(X + uW/4 + A + W2 + W6, Y + H4; W5 × Q); M4(X + uW/4, Y; A × H4); if B > W2 + W5 + W6: [H(X + uW/4 + A + W2 + W6 + W5, X + W − uW/4, Y + H4 + Q/2)]; H(X + uW/4 + A, X + uW/4 + A + W2 + W6/2, Y + H4/2); V(X + uW/4 + A + W2 + W6/2, Y + H4/2, Y + H4); D(X + uW/4, Y + H/2); if H4 + Q/2 ≤ H/2: [D(X + W − uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H4 + Q/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w1, w4) + max(w3, w2 + w5 + w6) + 0.5 whenever no filler line is drawn): if H4 + Q/2 ≤ H/2: [V(X + uW/4, Y + H4 + Q/2, Y + H − P/2)] else [V(X + uW/4, Y + H − P/2, Y + H/2)]; V(X + W − uW/4, Y + H4/2, Y + H − P/2); M3*(X + uW/4, Y + H4 + Q; B × P); M5*(X + uW/4, Y + H4; W5 × Q); M6(X + uW/4 + W5, Y + H4; W6 × Q) side s2′, lead 0; M2*(X + uW/4 + W5 + W6, Y + H4; W2 × Q); V(X + uW/4 + W5 + W6/2, Y + H4/2, Y + H4); H(X + uW/4 + W5 + W6/2, X + uW/4 + B, Y + H4/2); H(X + uW/4 + W5 + W6 + W2, X + uW/4 + B + A/2, Y + H4 + Q/2); V(X + uW/4 + B + A/2, Y + H4 + Q/2, Y + H4 + Q); M1(X + uW/4 + B, Y + H4 + Q; A × P) side s1′, lead 0; M4*(X + uW/4 + B, Y; A × H4); if H4 + Q/2 ≤ H/2: [D(X + uW/4, Y + H/2)] else [D(X + uW/4, Y + H4 + Q/2)]; D(X + W − uW/4, Y + H/2).
)"},
    {kTypeBopomofoP, u8R"(
let: P = max5(h1, h3, h4, 0, 0)·uH; Q = max5(h2, h6, h7, 0, 0)·uH; A = max(W5, W1 + W3); B = max(w4, w2 + w6 + w7)·uW
nets: ∧ m3 m5; ∨ m4* m6*; m1○ m3*; m1● m4; m1◎ m2; m2* m7○; m5* m7◎; m6 m7●
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H5/2, Y + H − P/2); if H5 + Q/2 ≤ H/2: [V(X + W − uW/4, Y + H5 + Q/2, Y + H − P/2)] else [V(X + W − uW/4, Y + H − P/2, Y + H/2)]; M3(X + uW/4, Y + H5 + Q; W3 × P); M1(X + uW/4 + W3, Y + H5 + Q; W1 × P) side s1, lead 0; if W1 + W3 < A: [H(X + uW/4 + W1 + W3, X + uW/4 + A, Y + H − P/2)]; M4(X + uW/4 + A, Y + H5 + Q; B × P); V(X + uW/4 + W3 + W1/2, Y + H5 + Q/2, Y + H5 + Q); H(X + uW/4 + W3 + W1/2, X + uW/4 + A, Y + H5 + Q/2); M2(X + uW/4 + A, Y + H5; W2 × Q); M7(X + uW/4 + A + W2, Y + H5; W7 × Q) side s2, lead 0; M5(X + uW/4, Y; A × H5); H(X + uW/4 + A, X + uW/4 + A + W2 + W7/2, Y + H5/2); V(X + uW/4 + A + W2 + W7/2, Y + H5/2, Y + H5); M6(X + uW/4 + A + W2 + W7, Y + H5; W6 × Q); if W6 + W7 + W2 < B: [H(X + uW/4 + A + W2 + W7 + W6, X + W − uW/4, Y + H5 + Q/2)]; D(X + uW/4, Y + H/2); if H5 + Q/2 ≤ H/2: [D(X + W − uW/4, Y + H/2)] else [D(X + W − uW/4, Y + H5 + Q/2)].
- ∨ (the mirror image of the ∧ drawing at nW = max(w5, w1 + w3) + max(w4, w2 + w6 + w7) + 0.5 whenever no filler line is drawn): if H5 + Q/2 ≤ H/2: [V(X + uW/4, Y + H5 + Q/2, Y + H − P/2)] else [V(X + uW/4, Y + H − P/2, Y + H/2)]; V(X + W − uW/4, Y + H5/2, Y + H − P/2); M4*(X + uW/4, Y + H5 + Q; B × P); M6*(X + uW/4, Y + H5; W6 × Q); M7(X + uW/4 + W6, Y + H5; W7 × Q) side s2′, lead 0; M2*(X + uW/4 + W6 + W7, Y + H5; W2 × Q); M5*(X + uW/4 + B, Y; A × H5); V(X + uW/4 + W6 + W7/2, Y + H5/2, Y + H5); H(X + uW/4 + W6 + W7/2, X + uW/4 + B, Y + H5/2); H(X + uW/4 + W6 + W7 + W2, X + uW/4 + B + W1/2, Y + H5 + Q/2); V(X + uW/4 + B + W1/2, Y + H5 + Q/2, Y + H5 + Q); M1(X + uW/4 + B, Y + H5 + Q; W1 × P) side s1′, lead 0; M3*(X + uW/4 + B + W1, Y + H5 + Q; W3 × P); if W1 + W3 < A: [H(X + uW/4 + B + W1 + W3, X + W − uW/4, Y + H − P/2)]; if H5 + Q/2 ≤ H/2: [D(X + uW/4, Y + H/2)] else [D(X + uW/4, Y + H5 + Q/2)]; D(X + W − uW/4, Y + H/2).
)"},
};
// clang-format on

}  // namespace

// Hands out a read-only view of the constant row table above, each row pairing a type symbol with
// the text of its nets and of its ∧ and ∨ layouts. Nothing is copied or parsed here, and the view
// stays valid for the whole run because the table has static storage. Where a ∨ block is written
// out rather than given as a mirror, a change to ∧ must be carried over by hand. Rows with an item
// on top must test the rail: in я, with H3 = 4, R = 2, H1 = 2 and H = 8, the wire row at 5 lies
// below the lead at 4, so the right rail runs from 7 up to 4.
std::span<const DrawingCaseRow> pair_case_rows_middle_to_outer_through_item() { return kRows; }
