// Pairs of three-terminal items linked at two of their ends, each link a node
// of the two ends alone or one two-terminal item between them: θ μ ν σ ι ξ τ
// η λ ρ κ π ο υ. One row per type symbol, in the notation of case_table.h; the record
// sizes are those of the pair rule's pattern rows, the nets what each drawing
// must connect (for record sides 左).
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeGreekTheta, u8R"(
let: R = uH·max(h1, h2)
nets: m1○ ∧; m1◎ m2◎; m1● m2○; m2● ∨
pen: none
- Common: nothing.
- ∧: M1(X, Y + uH/16; W1 × R) side s1; M2(X + W1, Y + uH/16; W2 × R) side s2; H(X + W1/2, X + W1 + W2/2, Y + uH/16).
- ∨: mirror of ∧ (exact when nW = w1 + w2).
)"},
    {kTypeGreekMu, u8R"(
let: R = uH·max(max(h1, h2), h3)
nets: m1○ ∧; m1◎ m3◎; m1● m2; m2* m3○; m3● ∨
pen: none
- Common: nothing.
- ∧: M1(X, Y + uH/16; W1 × R) side s1; M2(X + W1, Y + uH/16; W2 × R); M3(X + W1 + W2, Y + uH/16; W3 × R) side s2; H(X + W1/2, X + W1 + W2 + W3/2, Y + uH/16).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3).
)"},
    {kTypeGreekNu, u8R"(
let: R = uH·max(h1, h3)
nets: m1○ ∧; m1◎ m2; m1● m3○; m2* m3◎; m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + H2 + R/2); V(X + W − uW/4, Y + H/2, Y + H2 + R/2); M1(X + uW/4, Y + H2; W1 × R) side s1; V(x1 + W1/2, Y + H2/2, Y + H2); H(x1 + W1/2, x1 + W1, Y + H2/2); M2(X + uW/4 + W1, Y; W2 × H2); M3(X + uW/4 + W1 + W2, Y + H2; W3 × R) side s2; V(x3 + W3/2, Y + H2/2, Y + H2); H(x3 + W3/2, X + uW/4 + W1 + W2, Y + H2/2); H(X + uW/4 + W1, X + uW/4 + W1 + W2, Y + H2 + R/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeGreekSigma, u8R"(
let: R = uH·max(max(h1, h3), h4); C = uW·max(w2, w3)
nets: m1○ ∧; m1◎ m2; m1● m3; m2* m4◎; m3* m4○; m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + H2 + R/2); V(X + W − uW/4, Y + H/2, Y + H2 + R/2); M1(X + uW/4, Y + H2; W1 × R) side s1; V(x1 + W1/2, Y + H2/2, Y + H2); H(x1 + W1/2, x1 + W1, Y + H2/2); M2(X + uW/4 + W1, Y; C × H2); M3(X + uW/4 + W1, Y + H2; C × R); M4(X + uW/4 + W1 + C, Y + H2; W4 × R) side s2; V(x4 + W4/2, Y + H2/2, Y + H2); H(x4 + W4/2, X + uW/4 + W1 + C, Y + H2/2).
- ∨: mirror of ∧ (exact when nW = w1 + max(w2, w3) + w4 + 0.5).
)"},
    {kTypeGreekIota, u8R"(
nets: m1○ ∧; m1◎ m2○; m1● m2◎; m2● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + H1/2); V(X + W − uW/4, Y + H/2, Y + H1 + H2/2); M1(X + uW/4, Y; W1 × H1) lead 1, side s1; M2(X + uW/4 + W1, Y + H1; W2 × H2) side s2; V(X + uW/4 + W1/2, Y + H1, Y + H1 + H2/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + H1 + H2/2); H(X + uW/4 + W1, X + uW/4 + W1 + W2/2, Y + H1/2); V(X + uW/4 + W1 + W2/2, Y + H1/2, Y + H1).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.5).
)"},
    {kTypeGreekXi, u8R"(
let: T = uH·max(h1, h2)
nets: m1○ ∧; m1◎ m3○; m1● m2; m2* m3◎; m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + T/2); V(X + W − uW/4, Y + H/2, Y + T + H3/2); M1(X + uW/4, Y; W1 × T) lead 1, side s1; M2(X + uW/4 + W1, Y; W2 × T); M3(X + uW/4 + W1 + W2, Y + T; W3 × H3) side s2; V(X + uW/4 + W1/2, Y + T, Y + T + H3/2); H(X + uW/4 + W1/2, X + uW/4 + W1 + W2, Y + T + H3/2); H(X + uW/4 + W1 + W2, X + uW/4 + W1 + W2 + W3/2, Y + T/2); V(X + uW/4 + W1 + W2 + W3/2, Y + T/2, Y + T).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.5).
)"},
    {kTypeGreekTau, u8R"(
let: T = uH·max(h1, h2); B = uH·max(h3, h4); C = uW·max(w2, w3)
nets: m1○ ∧; m1◎ m3; m1● m2; m2* m4◎; m3* m4○; m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + T/2); V(X + W − uW/4, Y + H/2, Y + T + B/2); M1(X + uW/4, Y; W1 × T) lead 1, side s1; M2(X + uW/4 + W1, Y; C × T); M3(X + uW/4 + W1, Y + T; C × B); M4(X + uW/4 + W1 + C, Y + T; W4 × B) side s2; V(X + uW/4 + W1/2, Y + T, Y + T + B/2); H(X + uW/4 + W1/2, X + uW/4 + W1, Y + T + B/2); H(X + uW/4 + W1 + C, X + uW/4 + W1 + C + W4/2, Y + T/2); V(X + uW/4 + W1 + C + W4/2, Y + T/2, Y + T).
- ∨: mirror of ∧ (exact when nW = w1 + max(w2, w3) + w4 + 0.5).
)"},
    {kTypeGreekEta, u8R"(
let: R = uH·max(h1, h2)
nets: m1○ m2●; m1◎ ∧; m1● m2○; m2◎ ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); V(X + W − uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × R) side s1; M2(X + uW/2 + W1, Y + uH/8; W2 × R) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); H(X + W − uW/4, X + W − uW/2 − W2/2, Y + uH/8); V(X + uW/2, Y + uH/8 + R/2, Y + R + 3·uH/16); V(X + W − uW/2, Y + uH/8 + R/2, Y + R + 3·uH/16); H(X + uW/2, X + W − uW/2, Y + R + 3·uH/16).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 1).
)"},
    {kTypeGreekLamda, u8R"(
let: R = uH·max(h1, h3)
nets: m1○ m2; m1◎ ∧; m1● m3○; m2* m3●; m3◎ ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); V(X + W − uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × R) side s1; M2(X + uW/2 + W1, Y + uH/8 + R; W2 × H2); M3(X + uW/2 + W1 + W2, Y + uH/8; W3 × R) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); H(X + uW/2 + W1, X + uW/2 + W1 + W2, Y + uH/8 + R/2); H(X + W − uW/4, X + W − uW/2 − W3/2, Y + uH/8); V(X + uW/2, Y + uH/8 + R/2, Y + uH/8 + R + H2/2); V(X + W − uW/2, Y + uH/8 + R/2, Y + uH/8 + R + H2/2); H(X + uW/2, X + uW/2 + W1, Y + uH/8 + R + H2/2); H(X + W − uW/2, X + W − uW/2 − W3, Y + uH/8 + R + H2/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 1).
)"},
    {kTypeGreekRho, u8R"(
let: R = uH·max(max(h1, h2), h4)
nets: m1○ m3; m1◎ ∧; m1● m2; m2* m4○; m3* m4●; m4◎ ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); V(X + W − uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × R) side s1; M2(X + uW/2 + W1, Y + uH/8; W2 × R); M4(X + uW/2 + W1 + W2, Y + uH/8; W4 × R) side s2; M3(X + uW/2, Y + uH/8 + R; max(W3, W1 + W2 + W4) × H3); H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); H(X + W − uW/4, X + uW/2 + W1 + W2 + W4/2, Y + uH/8); H(X + W − uW/2, X + uW/2 + W1 + W2 + W4, Y + uH/8 + R/2); V(X + uW/2, Y + uH/8 + R/2, Y + uH/8 + R + H3/2); V(X + W − uW/2, Y + uH/8 + R/2, Y + uH/8 + R + H3/2).
- ∨: mirror of ∧ (exact when nW = max(w3, w1 + w2 + w4) + 1); members in the order m4, m2, m1, m3.
)"},
    {kTypeGreekKappa, u8R"(
nets: m1○ m2○; m1◎ ∧; m1● m2◎; m2● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × H1) side s1; M2(X + uW/2 + W1, Y + uH/8 + H1; W2 × H2) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + H2/2); H(X + uW/2, X + uW/2 + W1, Y + uH/8 + H1 + H2/2); H(X + uW/2 + W1, X + W − uW/4 − W2/2, Y + uH/8 + H1/2); V(X + W − uW/4 − W2/2, Y + uH/8 + H1/2, Y + uH/8 + H1); V(X + W − uW/4, Y + uH/8 + H1 + H2/2, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + 0.75).
)"},
    {kTypeGreekPi, u8R"(
let: T = uH·max(h1, h2)
nets: m1○ m3○; m1◎ ∧; m1● m2; m2* m3◎; m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × T) side s1; M2(X + uW/2 + W1, Y + uH/8; W2 × T); M3(X + uW/2 + W1 + W2, Y + uH/8 + T; W3 × H3) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); V(X + uW/2, Y + uH/8 + T/2, Y + uH/8 + T + H3/2); H(X + uW/2, X + uW/2 + W1 + W2, Y + uH/8 + T + H3/2); H(X + uW/2 + W1 + W2, X + W − uW/4 − W3/2, Y + uH/8 + T/2); V(X + W − uW/4 − W3/2, Y + uH/8 + T/2, Y + uH/8 + T); V(X + W − uW/4, Y + uH/8 + T + H3/2, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.75).
)"},
    {kTypeGreekOmicron, u8R"(
let: B = uH·max(h2, h3)
nets: m1○ m2; m1◎ ∧; m1● m3◎; m2* m3○; m3● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × H1) side s1; M2(X + uW/2 + W1, Y + uH/8 + H1; W2 × B); M3(X + uW/2 + W1 + W2, Y + uH/8 + H1; W3 × B) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); V(X + uW/2, Y + uH/8 + H1/2, Y + uH/8 + H1 + B/2); H(X + uW/2, X + uW/2 + W1, Y + uH/8 + H1 + B/2); H(X + uW/2 + W1, X + W − uW/4 − W3/2, Y + uH/8 + H1/2); V(X + W − uW/4 − W3/2, Y + uH/8 + H1/2, Y + uH/8 + H1); V(X + W − uW/4, Y + uH/8 + H1 + B/2, Y + H/2).
- ∨: mirror of ∧ (exact when nW = w1 + w2 + w3 + 0.75).
)"},
    {kTypeGreekUpsilon, u8R"(
let: T = uH·max(h1, h2); B = uH·max(h3, h4)
nets: m1○ m3; m1◎ ∧; m1● m2; m2* m4◎; m3* m4○; m4● ∨
- Common: pen 0; H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + uH/8); M1(X + uW/2, Y + uH/8; W1 × T) side s1; M2(X + uW/2 + W1, Y + uH/8; W2 × T); M3(X + uW/2, Y + uH/8 + T; max(W3, W1 + W2) × B); M4(X + uW/2 + max(W3, W1 + W2), Y + uH/8 + T; W4 × B) side s2; H(X + uW/4, X + uW/2 + W1/2, Y + uH/8); V(X + uW/2, Y + uH/8 + T/2, Y + uH/8 + T + B/2); H(X + uW/2 + W1 + W2, X + W − uW/4 − W4/2, Y + uH/8 + T/2); V(X + W − uW/4 − W4/2, Y + uH/8 + T/2, Y + uH/8 + T); V(X + W − uW/4, Y + uH/8 + T + B/2, Y + H/2).
- ∨: mirror of ∧ (exact when nW = max(w3, w1 + w2) + w4 + 0.75).
)"},
};
// clang-format on

}  // namespace

// The view covers the file-local array, which has static storage, so it stays valid for the whole
// run, and its length comes from the array, so a new row needs no count changed here. The constant
// in each "exact when" width is the sum of the side margins and must move with them. In the ι row
// ∧ puts uW/4 on both sides, hence 0.5: with w1 = 2 and w2 = 3, m2 spans 2.25 to 5.25 of nW = 5.5.
// The κ row has uW/2 on the left and uW/4 on the right, hence 0.75, and η has uW/2 twice, hence 1.
std::span<const DrawingCaseRow> pair_case_rows_linked_at_two_ends() { return kRows; }
