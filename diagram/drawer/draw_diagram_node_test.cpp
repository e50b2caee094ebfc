#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/test_stack.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/drawer_context.h"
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
  return std::string("diagram_symbol_") + (number < 10 ? "0" : "") + std::to_string(number) + " " + std::to_string(x) +
         " " + std::to_string(y) + " transparent 16777215 34 24";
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
  EXPECT_EQ(canvas.calls,
            (Calls{"pen 0 0 solid", "line 0 56 24 56", "line 120 56 145 56", "line 24 28 24 84", "line 120 28 120 84",
                   "pen 5 0 solid", "line 24 56 24 56", "line 120 56 120 56", "pen 0 0 solid"}));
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
  EXPECT_EQ(canvas.calls, (Calls{"pen 0 0 solid", "line 0 84 24 84", "line 360 84 384 84", "line 120 28 264 28",
                                 "line 144 28 144 84", "line 240 84 240 140", "line 120 140 264 140",
                                 "line 24 28 24 140", "line 360 28 360 140", "pen 5 0 solid", "line 24 84 24 84",
                                 "line 360 84 360 84", "line 144 28 144 28", "line 240 140 240 140", "pen 0 0 solid"}));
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

// Boxes that start part of a pixel in. A member is put at a whole pixel; one
// that then ends short of the line its case runs to its end leaves a white
// pixel there, and every level of nesting can add one (a record inside a
// chain inside a parallel group ended two pixels short of the group's right
// bus). So the members of a chain end where the next begins and the last
// where the chain ends, those of "|" at the right bus, and the rail of "@"
// rises where its member ends.
class PartPixelBoxTest : public DrawerTest {
 protected:
  // The member calls of terminal drawn in the box; the case's own lines stay
  // on the canvas.
  std::vector<MemberCall> members_of(const std::string& terminal, int x, int y, double w, double h) {
    std::vector<MemberCall> seen;
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) { seen.push_back(m); };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    draw_node(ctx, terminal, x, y, w, h, 0, "");
    return seen;
  }
  // The x of the rightmost upright line drawn.
  int rightmost_upright() {
    int right = -1;
    for (const std::string& line : calls_of(canvas, "line")) {
      std::istringstream in(line);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      in >> x1 >> y1 >> x2 >> y2;
      if (x1 == x2 && y1 != y2) right = std::max(right, x1);
    }
    return right;
  }
  // Grid units that put the members part of a pixel in.
  const double units[5] = {97.3, 101.7, 110.45, 123.9, 97.76};
};

TEST_F(PartPixelBoxTest, ChainMembersEndWhereTheNextBegins) {
  add_blank_members(*this, table, 3);
  add_record(kTypeSeries, {"拟组件1∧", "拟组件2∧", "拟组件3∧"}, 3, 1);
  for (const char* end : {"∧", "∨"})
    for (int x : {0, 5})
      for (double u : units) {
        SCOPED_TRACE(to_utf8(end) + " at " + std::to_string(x) + ", unit " + std::to_string(u));
        const std::vector<MemberCall> m = members_of(std::string("拟组件4") + end, x, 0, 3 * u, 56);
        ASSERT_EQ(m.size(), 3u);
        for (size_t k = 0; k < m.size(); ++k) {
          EXPECT_EQ(m[k].x, cut_toward_zero(x + k * u));
          EXPECT_NEAR(m[k].x + m[k].w, x + (k + 1) * u, 1e-9);
        }
      }
}

TEST_F(PartPixelBoxTest, ParallelMembersEndAtTheRightBus) {
  add_blank_members(*this, table, 2);
  add_record(kTypeParallel, {"拟组件1∧", "拟组件2∨"}, 1.5, 2);
  for (int x : {0, 5})
    for (double u : units) {
      SCOPED_TRACE(std::to_string(x) + ", unit " + std::to_string(u));
      canvas.calls.clear();
      const std::vector<MemberCall> m = members_of("拟组件3∧", x, 0, 1.5 * u, 112);
      ASSERT_EQ(m.size(), 2u);
      for (const MemberCall& member : m) {
        EXPECT_EQ(member.x, cut_toward_zero(x + u / 4));
        EXPECT_NEAR(member.x + member.w, x + 1.25 * u, 1e-9);
        EXPECT_EQ(cut_toward_zero(member.x + member.w), rightmost_upright());
      }
    }
}

TEST_F(PartPixelBoxTest, SelfLoopRailRisesWhereItsMemberEnds) {
  add_blank_members(*this, table, 1);
  add_record(kTypeAt, {"拟组件1∧"}, 1.25, 1.125);
  for (int x : {0, 5})
    for (double u : units) {
      SCOPED_TRACE(std::to_string(x) + ", unit " + std::to_string(u));
      canvas.calls.clear();
      const std::vector<MemberCall> m = members_of("拟组件2∧", x, 0, 1.25 * u, 63);
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(rightmost_upright(), cut_toward_zero(m[0].x + m[0].w));
    }
}

// Each "@" places its member part of a pixel below its top and the same
// amount short of its height, so its middle is the box's middle; a member
// drawn at the whole pixel above its place that laid its own members out
// from there moved their middle up by up to a pixel at each level, and three
// levels down the leaf's leads stood two pixels above the outer box's end.
TEST_F(PartPixelBoxTest, NestedBoxesKeepTheirMiddle) {
  add_record(kTypeAt, {"电阻1∧"}, 1.25, 1.125);
  add_record(kTypeAt, {"拟组件1∧"}, 1.5, 1.25);
  add_record(kTypeAt, {"拟组件2∧"}, 1.75, 1.375);
  for (int y : {0, 5})
    for (double u : units) {
      SCOPED_TRACE(std::to_string(y) + ", unit " + std::to_string(u));
      canvas.calls.clear();
      draw("拟组件3∧", 0, y, 1.75 * u, 1.375 * u);
      // The level lines through the middle: the three stubs and the leads.
      std::vector<int> middle;
      for (const std::string& line : calls_of(canvas, "line")) {
        std::istringstream in(line);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        in >> x1 >> y1 >> x2 >> y2;
        if (y1 == y2 && x1 != x2 && y1 < y + 1.375 * u * 0.75) middle.push_back(y1);
      }
      ASSERT_EQ(middle.size(), 5u);
      const int outer = cut_toward_zero(y + 1.375 * u / 2);
      for (int at : middle) EXPECT_LE(std::abs(at - outer), 1) << at << " against " << outer;
    }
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
  add_record(kTypeSeries, {"拟组件1∧"}, 1, 1);                    // names itself
  add_record(kTypeSeries, {"拟组件3∧", "电流表1∧"}, 2, 1);        // a cycle with record 3
  add_record(kTypeParallel, {"拟组件2∧"}, 1.5, 1);                // a cycle with record 2
  add_record(kTypeBridge, {"电阻1∧", "电阻2∧", "电阻3∧"}, 4, 3);  // too few members
  add_record(kTypeSeries, {"电阻1∧"}, 0, 1);                      // no width
  add_record(kTypeSeries, {"电阻1∧"}, std::numeric_limits<double>::quiet_NaN(), 1);
  add_record(kTypeDollar, {"变阻器1○", "电阻1∧"}, 2.75, 2, {});  // no side entry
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
  draw("拟组件" + std::to_string(kMaxDiagramNesting + 1) + "∧", 0, 0, 96, 56);
  EXPECT_TRUE(calls_of(canvas, "picture").empty());
  draw("拟组件" + std::to_string(kMaxDiagramNesting) + "∧", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "picture").size(), 1u);
}

// The window's check before it draws: a node is within the bound exactly
// when the drawer draws all of it, down to the leaf at the bottom of a chain
// of records. The check walks a chain of 20,000 on a small stack: it keeps
// its way down on a stack of its own.
TEST_F(DrawerCoreTest, TheNestingCheckAgreesWithWhatIsDrawn) {
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  for (int k = 2; k <= 20000; ++k) add_record(kTypeSeries, {"拟组件" + std::to_string(k - 1) + "∧"}, 1, 1);
  const int bound = static_cast<int>(kMaxDiagramNesting);
  for (int depth : {1, bound - 1, bound, bound + 1, bound + 2, 20000}) {
    SCOPED_TRACE(depth);
    const std::string top = "拟组件" + std::to_string(depth) + "∧";
    canvas.calls.clear();
    draw(top, 0, 0, 96, 56);
    const bool whole = calls_of(canvas, "picture").size() == 1;
    EXPECT_EQ(whole, depth <= bound);
    bool alone = false, beside = false;
    run_on_small_stack([&] {
      alone = nests_within_drawing_bound({top}, table);
      // Every terminal is judged: a shallow one beside does not pass a deep one.
      beside = nests_within_drawing_bound({"电阻1∧", "拟组件3∨", top}, table);
    });
    EXPECT_EQ(alone, whole);
    EXPECT_EQ(beside, whole);
  }
  EXPECT_TRUE(nests_within_drawing_bound({}, table));
  EXPECT_TRUE(nests_within_drawing_bound({"电流表1∧", "拟组件99999∧"}, table));  // leaves
}

// A record on the way down is not drawn again, so a cycle of a crafted table
// makes no node deeper; a record grown in place is followed into the later
// records it names.
TEST_F(DrawerCoreTest, TheNestingCheckFollowsTheRecordsTheDrawerMeets) {
  add_record(kTypeSeries, {"拟组件1∧", "拟组件2∧"}, 2, 1);  // names itself and the next
  add_record(kTypeSeries, {"拟组件1∧", "拟组件3∧"}, 2, 1);  // and back
  for (int k = 3; k < static_cast<int>(kMaxDiagramNesting); ++k)
    add_record(kTypeSeries, {"拟组件" + std::to_string(k + 1) + "∧"}, 1, 1);
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  // 拟组件1 holds 拟组件2, which holds 3 .. 256 in turn: 256 records deep.
  EXPECT_TRUE(nests_within_drawing_bound({"拟组件1∧"}, table));
  table.back().members = {"拟组件" + std::to_string(table.size() + 1) + "∧"};
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  EXPECT_FALSE(nests_within_drawing_bound({"拟组件1∧"}, table));
  EXPECT_TRUE(nests_within_drawing_bound({"拟组件3∧"}, table));
}

// A table whose records each name the one before twice, as a fold that
// kept parts named like records could leave it: drawn from the top, each
// record is drawn once, at the first place that names it, and the check of
// the nesting walks the same: the records with their members, 2 + 3 x 19
// steps, where the paths through them are 2^19. The leaf at the bottom is
// drawn once.
TEST_F(DrawerCoreTest, ARecordNamedTwiceIsDrawnOnce) {
  add_record(kTypeSeries, {"电流表1∧"}, 1, 1);
  for (int k = 2; k <= 20; ++k) {
    const std::string before = "拟组件" + std::to_string(k - 1) + "∧";
    add_record(kTypeSeries, {before, before}, 2, 1);
  }
  uint64_t drawn = 0;
  inputs.steps = &drawn;
  draw("拟组件20∧", 0, 0, 96 * 20, 56);
  inputs.steps = nullptr;
  EXPECT_EQ(drawn, 2u + 3 * 19);
  EXPECT_EQ(calls_of(canvas, "picture").size(), 1u);
  uint64_t walked = 0;
  EXPECT_TRUE(nests_within_drawing_bound({"拟组件20∧"}, table, walked, UINT64_MAX));
  EXPECT_EQ(walked, drawn);
  // Each terminal drawn from the top is walked on its own, as each node the
  // layout draws is drawn on its own.
  walked = 0;
  EXPECT_TRUE(nests_within_drawing_bound({"拟组件20∧", "拟组件20∨"}, table, walked, UINT64_MAX));
  EXPECT_EQ(walked, 2 * drawn);
  // A walk that would pass the steps given stops there.
  walked = 0;
  EXPECT_FALSE(nests_within_drawing_bound({"拟组件20∧"}, table, walked, drawn - 1));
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
