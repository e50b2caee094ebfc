// The generic cases that are fixed lists: the bridge "#" and the item whose
// two ends meet in one node "@". (The pseudo source, "-", "|" and "&" run
// over their member lists and are code in draw_diagram_node.cpp.) The rail
// of "@" rises where its member ends (x1 + W − uW/4), not at the box's edge:
// the member starts at a whole pixel and keeps its width.
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_table.h"

namespace {

// clang-format off
const DrawingCaseRow kRows[] = {
    {kTypeBridge, u8R"(
let: A = uW·max(w1, w4); B = uW·max(w2, w5); T = uH·max(h1, h2); U = uH·max(h4, h5)
size: nW = max(w1, w4) + w3 + max(w2, w5) + 1; nH = max(max(h1, h2) + max(h4, h5), max(h1, h2)/2 + h3 + max(h4, h5)/2 + 1)
nets: ∧ m1 m4; m1* m2 m3; m4* m5 m3*; m2* m5* ∨
Common: H(X, X + uW/4, Y + H/2); H(X + W − uW/4, X + W, Y + H/2)
∧: M1(X + uW/4, Y; A × T); M2(X + nW·uW − uW/4 − B, Y; B × T); H(X + uW/4 + A, X + nW·uW − uW/4 − B, Y + T/2);
   M3(X + uW/2 + A, Y + T/2 + uH/2; W3 × H3); V(X + uW/2 + A, Y + T/2, y3 + H3/2);
   V(X + uW/2 + A + W3, y3 + H3/2, Y + nH·uH − U/2); M4(X + uW/4, Y + nH·uH − U; A × U);
   M5(X + nW·uW − uW/4 − B, Y + nH·uH − U; B × U); H(X + uW/4 + A, X + nW·uW − uW/4 − B, y4 + U/2);
   V(X + uW/4, Y + T/2, Y + H − U/2); V(X + W − uW/4, Y + T/2, Y + H − U/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/2 + A, Y + T/2); D(X + uW/2 + A + W3, Y + nH·uH − U/2)
∨: M2*(X + uW/4, Y; B × T); M1*(X + nW·uW − uW/4 − A, Y; A × T); H(X + uW/4 + B, X + nW·uW − uW/4 − A, Y + T/2);
   M3(X + uW/2 + B, Y + T/2 + uH/2; W3 × H3); V(X + uW/2 + B, Y + T/2, y3 + H3/2);
   V(X + uW/2 + B + W3, y3 + H3/2, Y + nH·uH − U/2); M5*(X + uW/4, Y + nH·uH − U; B × U);
   M4*(X + nW·uW − uW/4 − A, Y + nH·uH − U; A × U); H(X + uW/4 + B, X + nW·uW − uW/4 − A, y5 + U/2);
   V(X + uW/4, Y + T/2, Y + H − U/2); V(X + W − uW/4, Y + T/2, Y + H − U/2);
   D(X + uW/4, Y + H/2); D(X + W − uW/4, Y + H/2); D(X + uW/2 + B, Y + T/2); D(X + uW/2 + B + W3, Y + nH·uH − U/2)
)"},
    {kTypeAt, u8R"(
size: nW = w1 + 0.25; nH = h1 + 0.125
nets: ∧ m1 m1*
then: M1(X + uW/4, Y + uH/16; (W − uW/4) × (H − uH/8)); H(X, X + uW/4, Y + H/2);
      V(X + uW/4, Y + H/2, Y + H − uH/32); V(x1 + W − uW/4, Y + H/2, Y + H − uH/32);
      H(X + uW/4, x1 + W − uW/4, Y + H − uH/32); D(X + uW/4, Y + H/2)
)"},
};
// clang-format on

}  // namespace

std::span<const DrawingCaseRow> bridge_and_self_loop_case_rows() { return kRows; }
