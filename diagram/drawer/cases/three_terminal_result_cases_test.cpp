#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/core/type_symbols.h"
#include "diagram/drawer/drawer_context.h"
#include "diagram/drawer/test_support/drawer_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Draws a record of two real members and returns its member calls in order,
// then its lines (each from its smaller end, sorted: a mirrored line runs the
// other way) and its dots.
class ThreeTerminalCaseTest : public DrawerTest {
 protected:
  Calls run(const std::string& symbol, double nw, double nh, int lead, const std::string& side) {
    table.clear();
    add_record(symbol, {"变阻器1○", "电阻1∧"}, nw, nh, {"左", "左"});
    Calls members;
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
      members.push_back("M" + std::to_string(m.member) + " " + m.terminal + " " + std::to_string(m.x) + " " +
                        std::to_string(m.y) + " lead " + std::to_string(m.lead) + " " + m.side);
    };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    canvas.calls.clear();
    draw_node(ctx, "拟组件1◎", 0, 0, nw * 100, nh * 100, lead, side);
    Calls dots;
    const Calls lines = unordered_lines(canvas, &dots);
    members.insert(members.end(), lines.begin(), lines.end());
    members.insert(members.end(), dots.begin(), dots.end());
    return members;
  }
};

TEST_F(ThreeTerminalCaseTest, WorkedLayoutsOfTheSliderLeadItem) {
  // ┾ in 250 x 237.5 (one unit 100 pixels), lead up, side 左.
  EXPECT_EQ(run(kTypeBoxRightHeavyAndLeftVerticalLight, 2.5, 2.375, 0, "左"),
            (Calls{"M2 电阻1∧ 25 37 lead 0 ", "M1 变阻器1○ 125 137 lead 0 左", "0 118 25 118", "125 0 125 25",
                   "125 25 175 25", "125 87 175 87", "175 25 175 137", "225 118 225 187", "225 118 250 118",
                   "25 187 125 187", "25 87 25 187", "D 25 118", "D 175 87"}));
  // The same box, lead down, side 右: the mirror of the reflection.
  EXPECT_EQ(run(kTypeBoxRightHeavyAndLeftVerticalLight, 2.5, 2.375, 1, "右"),
            (Calls{"M1 变阻器1○ 25 0 lead 1 右", "M2 电阻1∨ 125 100 lead 1 ", "0 118 25 118", "125 212 125 238",
                   "125 50 225 50", "225 118 250 118", "225 50 225 150", "25 50 25 118", "75 100 75 212",
                   "75 150 125 150", "75 212 125 212", "D 225 118", "D 75 150"}));
}

TEST_F(ThreeTerminalCaseTest, WorkedLayoutOfTheStackedItem) {
  EXPECT_EQ(run(kTypeBoxVerticalLightAndHorizontalHeavy, 1.5, 2, 0, "左"),
            (Calls{"M1 变阻器1○ 25 0 lead 0 左", "M2 电阻1∧ 25 100 lead 0 ", "0 100 25 100", "125 100 150 100",
                   "125 50 125 150", "25 50 25 150", "D 25 100", "D 125 100"}));
}

TEST_F(ThreeTerminalCaseTest, OtherLeadsOrSidesDrawTheStubsOnly) {
  for (const auto& [lead, side] : std::vector<std::pair<int, std::string>>{{0, ""}, {2, "左"}, {1, "上"}})
    EXPECT_EQ(run(kTypeGetaMark, 1.75, 2.375, lead, side), (Calls{"0 118 25 118", "150 118 175 118"}));
}

}  // namespace
