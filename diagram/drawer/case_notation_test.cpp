/*
 * Checks the notation itself on short rows that are not in the table. The fixture reads a row,
 * draws it for one end glyph, lead and side, and records canvas calls and member calls in a single
 * list, so the expected lists fix the order as well as the coordinates. The last two tests draw
 * nothing and look just at the problem text the reader returns, which is empty for a row that
 * reads.
 */
#include <gtest/gtest.h>

#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/test_support/drawer_fixture.h"
#include "diagram/drawer/test_support/rows_outside_the_table.h"

namespace {

using Calls = std::vector<std::string>;

// Draws a row outside the table into a frame whose members are only
// reported, and returns canvas calls and member calls as one list.
class CaseNotationTest : public DrawerTest {
 protected:
  Calls run(const char8_t* text, const std::string& glyph, int x, int y, double w, double h, double nw, double nh,
            int lead = 0, const std::string& side = {}) {
    const DrawingCaseRow row{"?", text};
    EXPECT_EQ(case_row_problem(row), "");
    // Pushes into the canvas's own list, so a member call lands between the lines drawn before and
    // after it. Sizes are cut to whole numbers for printing.
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
      canvas.calls.push_back("M" + std::to_string(m.member) + " " + m.terminal + " " + std::to_string(m.x) + " " +
                             std::to_string(m.y) + " " + std::to_string(static_cast<int>(m.w)) + "x" +
                             std::to_string(static_cast<int>(m.h)) + " lead " + std::to_string(m.lead) + " side " +
                             m.side);
    };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    NodeFrame f;
    f.x = x;
    f.y = y;
    f.w = w;
    f.h = h;
    f.nw = nw;
    f.nh = nh;
    // Pixels per grid unit: a box 400 wide with nW = 4 gives uW = 100, so nw and nh must not be 0.
    f.uw = w / nw;
    f.uh = h / nh;
    f.glyph = glyph;
    f.lead = lead;
    f.side = side;
    f.members = &members;
    f.sides = &sides;
    canvas.calls.clear();
    draw_node_by_row(ctx, row, f);
    return canvas.calls;
  }
  TextArray members{"变阻器1○", "电阻1∧"};
  TextArray sides{"左"};
};

constexpr const char8_t* kRow =
    u8R"(
let: A = uW·max(w1, w2)
Common: H(X, X + uW/4, Y + H/2)
∧: M1(X + uW/4, Y; A × H1) side s1; M2(X + uW/4 + A, Y; W2 × H2);
   if W2 > W1: H(X, X + 10, Y), else [H(X, X + 20, Y); D(X, Y)]; V(x2 + 1, Y, Y + 7)
∨: mirror of ∧ (exact when nW = w1 + w2 + 0.5); members in the order m1, m2
)";

// With uW = uH = 100 and both members 1 × 1, M2 starts at 35 + 100 = 135 and x2 + 1 gives 136. W2
// > W1 fails on equal widths, so the else list is drawn. A dot is a line of no length under pen 5,
// with pen 0 set again after it.
TEST_F(CaseNotationTest, BlocksConditionsAndPositions) {
  EXPECT_EQ(run(kRow, "∧", 10, 20, 400, 100, 4, 1),
            (Calls{"pen 0 0 solid", "line 10 70 35 70", "M1 变阻器1○ 35 20 100x100 lead 0 side 左",
                   "M2 电阻1∧ 135 20 100x100 lead 0 side ", "line 10 20 30 20", "pen 5 0 solid", "line 10 20 10 20",
                   "pen 0 0 solid", "line 136 20 136 27"}));
}

// Here x becomes 420 − x: M1 from 35 to 135 lands at 285, and the line at x2 + 1 = 136 lands at
// 284, so x2 is the place before reflection. The order clause keeps M1 first where a plain mirror
// would start with M2. The remark on nW is no condition: nW is 4 here, not 1 + 1 + 0.5.
TEST_F(CaseNotationTest, MirrorReflectsSwapsSidesFlipsNamesAndOrdersMembers) {
  EXPECT_EQ(run(kRow, "∨", 10, 20, 400, 100, 4, 1),
            (Calls{"pen 0 0 solid", "line 10 70 35 70", "M1 变阻器1○ 285 20 100x100 lead 0 side 右",
                   "M2 电阻1∨ 185 20 100x100 lead 0 side ", "line 410 20 390 20", "pen 5 0 solid", "line 410 20 410 20",
                   "pen 0 0 solid", "line 284 20 284 27"}));
  // Any other end glyph: the common part only.
  EXPECT_EQ(run(kRow, "◎", 10, 20, 400, 100, 4, 1), (Calls{"pen 0 0 solid", "line 10 70 35 70"}));
}

constexpr const char8_t* kLayouts =
    u8R"(
Common: pen 0
(0, 左): M1(X, Y + 10; W1 × H1) side S, lead 0; V(X + W/2, Y, Y + 10)
(0, 右): mirror of (0, 左)
(1, 左): reflection of (0, 左); except V(X + W/2, Y, Y + 10) becomes V(X + W/2, Y + H + 1, Y + H − 10)
(1, 右): mirror of (1, 左)
)";

// The member keeps y = 10 under reflection, as 120 − 10 − 100 = 10, so the vertical line has to
// show the difference: plain reflection would start it at 120, and 121 proves that the replacement
// is drawn as written.
TEST_F(CaseNotationTest, LayoutsByLeadAndSideWithReflectionAndException) {
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 0, "左"),
            (Calls{"pen 0 0 solid", "M1 变阻器1○ 0 10 100x100 lead 0 side 左", "line 100 0 100 10"}));
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 0, "右"),
            (Calls{"pen 0 0 solid", "M1 变阻器1○ 100 10 100x100 lead 0 side 右", "line 100 0 100 10"}));
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 1, "左"),
            (Calls{"pen 0 0 solid", "M1 变阻器1○ 0 10 100x100 lead 1 side 左", "line 100 121 100 110"}));
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 1, "右"),
            (Calls{"pen 0 0 solid", "M1 变阻器1○ 100 10 100x100 lead 1 side 右", "line 100 121 100 110"}));
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 0, ""), (Calls{"pen 0 0 solid"}));
  EXPECT_EQ(run(kLayouts, "◎", 0, 0, 200, 120, 2, 1.2, 2, "左"), (Calls{"pen 0 0 solid"}));
}

TEST_F(CaseNotationTest, PartTextReadsAsItStandsAndNumberedListsContinueABlock) {
  const DrawingCaseRow pasted{"?",
                              u8R"(
- Common: H(X, X + uW/4, Y + H/2); H(X + W, X + W − uW/4, Y + H/2).
- ∧: V(X + uW/4, Y + H/2, Y + H2 + H1/2); M1(X + uW/4, Y + H2; W1 × H1) side s1 lead 0; M2(X + uW/4 + W1, Y; W2 × H2).
- ∨ (not a mirror: the members keep their places):
   1. M1(X + uW/4, Y + H2; W1 × H1) side s1′
   2. if H2 + H1/2 ≤ H/2: [V(X + uW/4, Y + H2 + H1/2, Y + H − 3·uH/16)] else [D(X, Y)]
)"};
  EXPECT_EQ(case_row_problem(pasted), "");
}

TEST_F(CaseNotationTest, ProblemsAreNamed) {
  // A non-empty problem is enough here, whatever its wording. The cast is needed for the failure
  // text, since a char8_t string cannot be streamed to a char stream.
  for (const char8_t* bad :
       {u8"∧: H(X, X + Q, Y)", u8"∧: M1(X, Y; W1 × H1) side q1", u8"up: H(X, X, Y)", u8"∧: mirror of ∧",
        u8"∧: H(X, X, Y) D(X, Y)", u8"let: W1 = 3", u8"∧: max(1)", u8"(0, 左): H(X, X, Y)\n∧: H(X, X, Y)",
        u8"nets: ∧ m1\n∧: H(X, X, Y)", u8"∨: mirror of ∧; members in a heap"})
    EXPECT_NE(case_row_problem(DrawingCaseRow{"?", bad}), "") << reinterpret_cast<const char*>(bad);
  // A pair symbol's size has one home, the pattern rows: its row names none.
  const char8_t* pair_row = u8"nets: ∧ m1○; ∨ m2●\n∧: M1(X, Y; W1 × H1) side s1; M2(X, Y; W2 × H2) side s2";
  EXPECT_EQ(case_row_problem(DrawingCaseRow{kTypeGreekTheta, pair_row}), "");
  // The row holds bare pointers, so this string must live until the check is done.
  const std::u8string sized = std::u8string(u8"size: nW = w1 + w2; nH = h1\n") + pair_row;
  EXPECT_EQ(case_row_problem(DrawingCaseRow{kTypeGreekTheta, sized.c_str()}),
            "a size line for a symbol sized by the pattern rows");
}

}  // namespace
