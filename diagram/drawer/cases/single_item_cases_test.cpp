#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "base/gbk.h"
#include "base/numbers.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/case_table.h"
#include "diagram/drawer/test_support/drawer_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class SingleItemCaseTest : public DrawerTest {
 protected:
  // Members that draw nothing (unknown symbol, one unit each), then the
  // record under test as record count + 1.
  std::string record_of(const std::string& symbol, int count, double nw, double nh) {
    TextArray members;
    for (int k = 1; k <= count; ++k) {
      add_record("?", {}, 1, 1);
      members.push_back("拟组件" + std::to_string(k) + (k == 1 ? "○" : "∧"));
    }
    add_record(symbol, members, nw, nh, {"左"});
    return "拟组件" + std::to_string(count + 1);
  }
};

// Any end glyph but ∧ and ∨: the stubs only, or nothing for the cases
// without a common part.
TEST_F(SingleItemCaseTest, OtherEndGlyphsDrawTheCommonPartOnly) {
  const std::string nothing[] = {kTypeGreekAlpha, kTypeGreekGamma, kTypeGreekZeta, kTypeGreekBeta};
  std::vector<DrawingCaseRow> rows;
  for (const auto& group : {single_item_case_rows_hanging(), single_item_case_rows_fork_at_middle(),
                            single_item_case_rows_fork_at_outer_end()})
    rows.insert(rows.end(), group.begin(), group.end());
  ASSERT_EQ(rows.size(), 19u);
  for (const DrawingCaseRow& row : rows) {
    const std::string symbol = row.symbol;
    SCOPED_TRACE(to_utf8(symbol));
    table.clear();
    canvas.calls.clear();
    const std::string name = record_of(symbol, case_row_facts(symbol)->members, 4, 3);
    draw(name + "◎", 0, 0, 384, 168);
    Calls lines;
    for (const std::string& l : calls_of(canvas, "line")) lines.push_back(l == "360 84 384 84" ? "384 84 360 84" : l);
    if (std::find(std::begin(nothing), std::end(nothing), symbol) != std::end(nothing)) EXPECT_TRUE(lines.empty());
    else EXPECT_EQ(lines, (Calls{"0 84 24 84", "384 84 360 84"}));
  }
}

// ζ mirrored: members in the order m3, m2, m1; with every member one unit
// the mirror is exact, so each member's box is the ∧ box reflected.
TEST_F(SingleItemCaseTest, MirroredBlocksCallMembersInTheGivenOrder) {
  const std::string name = record_of(kTypeGreekZeta, 3, 2.5, 2);
  std::vector<std::string> order;
  std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
    order.push_back(m.terminal + " " + std::to_string(m.x) + " " + std::to_string(m.y) + " " + m.side);
  };
  DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
  draw_node(ctx, name + "∧", 0, 0, 240, 112, 0, "");
  EXPECT_EQ(order, (Calls{"拟组件1○ 24 56 左", "拟组件3∧ 120 0 ", "拟组件2∧ 120 56 "}));
  order.clear();
  draw_node(ctx, name + "∨", 0, 0, 240, 112, 0, "");
  EXPECT_EQ(order, (Calls{"拟组件3∨ 24 0 ", "拟组件2∨ 24 56 ", "拟组件1○ 120 56 右"}));
}

// ζ and β run a line to the slider lead of their three-terminal member from
// above, at the place they handed that member. Mirrored, the member's box is
// cut to a whole pixel after the mirror, and a line placed from the box
// before the mirror stood up to two pixels off the lead (a slider joined to
// nothing). In every box the line meets the lead at the member's centre, as
// the leaf draws it.
TEST_F(SingleItemCaseTest, SliderLinesMeetTheLeadInPartPixelBoxes) {
  for (const char* symbol : {kTypeGreekZeta, kTypeGreekBeta}) {
    table.clear();
    const std::string name = record_of(symbol, 3, 3.25, 2.25);
    for (const char* end : {"∧", "∨"})
      for (int x : {0, 5})
        for (double u : {96.0, 97.3, 101.7, 110.45, 123.9, 97.76}) {
          SCOPED_TRACE(to_utf8(symbol) + to_utf8(end) + " at " + std::to_string(x) + ", unit " + std::to_string(u));
          canvas.calls.clear();
          MemberCall slider;
          std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
            if (m.member == 1) slider = m;
          };
          DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
          draw_node(ctx, name + end, x, 0, 3.25 * u, 2.25 * 56, 0, "");
          const int centre = to_int(slider.x + slider.w / 2);
          bool met = false;
          for (const std::string& line : calls_of(canvas, "line")) {
            std::istringstream in(line);
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            in >> x1 >> y1 >> x2 >> y2;
            if (x1 == x2 && y1 != y2 && std::max(y1, y2) == slider.y && x1 == centre) met = true;
          }
          EXPECT_TRUE(met) << "slider lead at " << centre << ", " << slider.y;
        }
  }
}

// ∝ with unit members: m1's half height H2 + H1/2 equals H/2, so the left
// bus starts there and its dot sits on the middle line.
TEST_F(SingleItemCaseTest, ConditionAtEqualityTakesTheFirstBranch) {
  const std::string name = record_of(kTypeProportionalTo, 4, 2.5, 3);
  draw(name + "∧", 0, 0, 240, 168);
  EXPECT_EQ(calls_of(canvas, "line"),
            (Calls{"0 84 24 84", "240 84 216 84", "24 84 24 140", "216 28 216 140", "72 28 120 28", "72 28 72 56",
                   "120 84 120 140", "24 84 24 84", "216 84 216 84", "120 140 120 140"}));
}

}  // namespace
