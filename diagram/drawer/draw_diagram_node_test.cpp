#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "diagram/core/type_symbols.h"
#include "diagram/drawer/test_support/drawer_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Records 1..count of a symbol no case knows: members that draw nothing, so
// only the case's own lines are recorded.
void add_blank_members(DrawerTest& t, PseudoTable& table, int count) {
  for (int k = 0; k < count; ++k) {
    PseudoComponent r;
    r.name = "拟组件" + std::to_string(table.size() + 1);
    r.type_symbol = "?";
    r.width = 1;
    r.height = 1;
    table.push_back(r);
  }
}

std::string picture(int number, int x, int y) {
  return std::string("diagram_symbol_") + (number < 10 ? "0" : "") + std::to_string(number) + " " +
         std::to_string(x) + " " + std::to_string(y) + " transparent 16777215 34 24";
}

class GenericCaseTest : public DrawerTest {};

TEST_F(GenericCaseTest, SeriesRunsLeftToRightAndBackwardsByOppositeTerminals) {
  add_record(kTypeSeries, {"电流表1∧", "电压表1∨"}, 2, 1);
  draw("拟组件1∧", 10, 20, 192, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(48, 41, 36), picture(51, 137, 36)}));
  EXPECT_EQ(calls_of(canvas, "line")[0], "10 48 43 48");
  EXPECT_EQ(calls_of(canvas, "line")[1], "73 48 107 48");  // one pixel beyond the member's box
  canvas.calls.clear();
  draw("拟组件1∨", 10, 20, 192, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(50, 41, 36), picture(49, 137, 36)}));
  canvas.calls.clear();
  draw("拟组件1○", 10, 20, 192, 56);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(GenericCaseTest, ParallelStacksMembersBetweenTwoBuses) {
  add_blank_members(*this, table, 2);
  add_record(kTypeParallel, {"拟组件1∧", "拟组件2∨"}, 1.5, 2);
  draw("拟组件3∧", 0, 0, 144, 112);
  EXPECT_EQ(canvas.calls, (Calls{"pen 0 0 solid", "line 0 56 24 56", "line 120 56 145 56", "line 24 28 24 84",
                                 "line 120 28 120 84", "pen 5 0 solid", "line 24 56 24 56", "line 120 56 120 56",
                                 "pen 0 0 solid"}));
}

TEST_F(GenericCaseTest, ParallelKeepsItsOrderWhenFlippedAndDrawsItsBusesForAnyEnd) {
  add_record(kTypeParallel, {"电流表1∧", "电压表1∨"}, 1.5, 2);
  draw("拟组件1∨", 0, 0, 144, 112);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(49, 55, 16), picture(50, 55, 72)}));
  canvas.calls.clear();
  draw("拟组件1◎", 0, 0, 144, 112);
  EXPECT_TRUE(calls_of(canvas, "picture").empty());
  EXPECT_EQ(calls_of(canvas, "line").size(), 6u);
}

// "\" and "∴" have no slider end: nothing they draw reaches their top edge,
// where the enclosing case may run a line of another net (a "\" hanging as
// the lone neighbour of a pair was joined to the pair's top line).
TEST_F(GenericCaseTest, FreeSliderBusesStayOffTheTopEdge) {
  for (const char* symbol : {kTypeBackslash, kTypeTherefore}) {
    SCOPED_TRACE(symbol);
    table.clear();
    canvas.calls.clear();
    add_blank_members(*this, table, 2);
    add_record(symbol, {"拟组件1○", "拟组件2○"}, 2.5, 2.25, {kLeft});
    draw("拟组件3∧", 0, 40, 240, 126);
    ASSERT_FALSE(calls_of(canvas, "line").empty());
    for (const std::string& line : calls_of(canvas, "line")) {
      std::istringstream in(line);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      in >> x1 >> y1 >> x2 >> y2;
      EXPECT_GT(std::min(y1, y2), 40) << line;
    }
  }
}

TEST_F(GenericCaseTest, PseudoSourceFollowsThePowerDirection) {
  add_record(kTypeSource, {"", "电源1∧", "开关1∧"}, 2, 1);
  draw("拟组件1∧", 0, 0, 192, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(1, 31, 16), picture(3, 127, 16)}));
  inputs.source_direction = 1;
  canvas.calls.clear();
  draw("拟组件1∧", 0, 0, 192, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(3, 31, 16), picture(2, 127, 16)}));
  inputs.source_direction = 2;
  canvas.calls.clear();
  draw("拟组件1∧", 0, 0, 192, 56);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(GenericCaseTest, BridgeFromItsRow) {
  add_blank_members(*this, table, 5);
  add_record(kTypeBridge, {"拟组件1∧", "拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5∧"}, 4, 3);
  draw("拟组件6∧", 0, 0, 384, 168);
  EXPECT_EQ(canvas.calls,
            (Calls{"pen 0 0 solid", "line 0 84 24 84", "line 360 84 384 84", "line 120 28 264 28",
                   "line 144 28 144 84", "line 240 84 240 140", "line 120 140 264 140", "line 24 28 24 140",
                   "line 360 28 360 140", "pen 5 0 solid", "line 24 84 24 84", "line 360 84 360 84",
                   "line 144 28 144 28", "line 240 140 240 140", "pen 0 0 solid"}));
  canvas.calls.clear();
  draw("拟组件6●", 0, 0, 384, 168);
  EXPECT_EQ(canvas.calls, (Calls{"pen 0 0 solid", "line 0 84 24 84", "line 360 84 384 84"}));
}

TEST_F(GenericCaseTest, SelfLoopClosesUnderItsMember) {
  add_blank_members(*this, table, 1);
  add_record(kTypeAt, {"拟组件1∧"}, 1.25, 1.125);
  draw("拟组件2∨", 0, 0, 120, 63);
  EXPECT_EQ(canvas.calls, (Calls{"pen 0 0 solid", "line 0 31 24 31", "line 24 31 24 61", "line 120 31 120 61",
                                 "line 24 61 120 61", "pen 5 0 solid", "line 24 31 24 31", "pen 0 0 solid"}));
}

TEST_F(GenericCaseTest, HangingBundleHasNoLeadOutAndNoMembersByItsDownEnd) {
  add_record(kTypeAmpersand, {"电流表1∧", "电压表1∧"}, 1.25, 2);
  draw("拟组件1∧", 0, 0, 120, 112);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(48, 55, 16), picture(50, 55, 72)}));
  canvas.calls.clear();
  draw("拟组件1∨", 0, 0, 120, 112);
  EXPECT_EQ(canvas.calls, (Calls{"pen 0 0 solid", "line 0 56 24 56", "line 24 28 24 84", "pen 5 0 solid",
                                 "line 24 56 24 56", "pen 0 0 solid"}));
}

class DrawerCoreTest : public DrawerTest {};

TEST_F(DrawerCoreTest, UnknownSymbolsAndEmptySymbolsDrawNothing) {
  add_record("?", {"电阻1∧"}, 1, 1);
  add_record("", {"电阻1∧"}, 1, 1);
  draw("拟组件1∧", 0, 0, 96, 56);
  draw("拟组件2∧", 0, 0, 96, 56);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(DrawerCoreTest, TheFirstRecordOfANameIsDrawn) {
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  table.push_back(table[0]);
  table[1].members = {"电压表1∧"};
  draw("拟组件1∧", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(48, 31, 16)}));
}

TEST_F(DrawerCoreTest, AnItemOutsideTheTableIsALeafWhateverItsEnd) {
  draw("拟组件9◎", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "line"), (Calls{"0 28 33 28", "63 28 97 28"}));
}

// A record grown in place holds items folded after it: a member naming a
// later record is drawn like any other, at any depth.
TEST_F(DrawerCoreTest, MembersMayNameLaterRecords) {
  add_record(kTypeSeries, {"拟组件2∧", "电流表1∧"}, 2, 1);
  add_record(kTypeSeries, {"拟组件3∧"}, 1, 1);
  add_record(kTypeSeries, {"电压表1∧"}, 1, 1);
  draw("拟组件1∧", 0, 0, 192, 56);
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(50, 31, 16), picture(48, 127, 16)}));
}

// Records a crafted file can hold: each draws nothing for that node, ends,
// and never reads outside its lists.
TEST_F(DrawerCoreTest, CraftedRecordsDrawNothingForThatNode) {
  add_record(kTypeSeries, {"拟组件1∧"}, 1, 1);                     // names itself
  add_record(kTypeSeries, {"拟组件3∧", "电流表1∧"}, 2, 1);          // a cycle with record 3
  add_record(kTypeParallel, {"拟组件2∧"}, 1.5, 1);                  // a cycle with record 2
  add_record(kTypeBridge, {"电阻1∧", "电阻2∧", "电阻3∧"}, 4, 3);   // too few members
  add_record(kTypeSeries, {"电阻1∧"}, 0, 1);                        // no width
  add_record(kTypeSeries, {"电阻1∧"}, std::numeric_limits<double>::quiet_NaN(), 1);
  add_record(kTypeDollar, {"变阻器1○", "电阻1∧"}, 2.75, 2, {});      // no side entry
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  for (int k = 1; k <= 7; ++k) draw("拟组件" + std::to_string(k) + "∧", 0, 0, 192, 56);
  // Record 2 draws record 3, whose member (record 2 again) stops there, and
  // its sound member; record 3 draws record 2, which stops at record 3 and
  // draws its sound member. The rest draw nothing.
  EXPECT_EQ(calls_of(canvas, "picture"), (Calls{picture(48, 175, 16), picture(48, 143, 16)}));
  canvas.calls.clear();
  draw("拟组件8∧", 0, 0, std::numeric_limits<double>::infinity(), 56);
  EXPECT_TRUE(canvas.calls.empty());
}

// A chain of records each holding the one before, deeper than any circuit
// folds: drawn down to a bounded depth, without exhausting the stack.
TEST_F(DrawerCoreTest, DeepNestingIsBounded) {
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  for (int k = 2; k <= 20000; ++k) add_record(kTypeSeries, {"拟组件" + std::to_string(k - 1) + "∧"}, 1, 1);
  draw("拟组件20000∧", 0, 0, 96, 56);
  EXPECT_TRUE(calls_of(canvas, "picture").empty());
  canvas.calls.clear();
  draw("拟组件1500∧", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "picture").size(), 1u);
}

TEST_F(DrawerCoreTest, AbsentOptionalArgumentsDrawAsTheirDefaults) {
  add_record(kTypeIdenticalTo, {"变阻器1○", "变阻器2●"}, 2.5, 2.25);
  draw_diagram_node(canvas, "拟组件1◎", groups, records, table, inputs, 0, 0, 240, 126);
  const Calls without = canvas.calls;
  canvas.calls.clear();
  draw("拟组件1◎", 0, 0, 240, 126, 0, 0, "");
  EXPECT_EQ(canvas.calls, without);
  EXPECT_FALSE(without.empty());
}

}  // namespace
