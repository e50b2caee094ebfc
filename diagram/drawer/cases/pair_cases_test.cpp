// The drawing cases of pairs of three-terminal items. Every row of the pairs
// linked at their ends (pair_symbols): it draws what its case joins, at the
// record size the pair rule gives. Every row of the pairs with their outer
// ends linked and their middles joined, and of those with an item across two
// shared nodes (second_pair_symbols): against the structural check and
// against the record sizes of the pair rule's pattern blocks. The worked
// examples of the case lists, the rail rules and the ∨ drawings that are not
// plain mirrors; and the register walk: every type symbol has its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

#include "base/gbk.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/case_table.h"
#include "diagram/drawer/drawer_context.h"
#include "diagram/drawer/test_support/drawer_fixture.h"
#include "diagram/drawer/test_support/rows_outside_the_table.h"
#include "diagram/drawer/test_support/structural_check.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace {

using Calls = std::vector<std::string>;

std::vector<std::string> pair_symbols() {
  std::vector<std::string> out;
  for (const auto& group :
       {pair_case_rows_linked_at_two_ends(), pair_case_rows_middles_linked(), pair_case_rows_middle_to_outer_direct(),
        pair_case_rows_middle_to_outer_through_item(), pair_case_rows_outers_linked_middles_crossed(),
        pair_case_rows_outers_linked_middles_joined()})
    for (const DrawingCaseRow& row : group) out.push_back(row.symbol);
  return out;
}

TEST(PairCaseRows, EveryRowIsATwoTerminalPairOfItsRule) {
  const std::vector<std::string> symbols = pair_symbols();
  EXPECT_EQ(symbols.size(), 98u);
  EXPECT_EQ(std::set<std::string>(symbols.begin(), symbols.end()).size(), symbols.size());
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE(to_utf8(symbol));
    const TypeSymbolEntry* entry = find_type_symbol(symbol);
    const CaseRowFacts* facts = case_row_facts(symbol);
    ASSERT_TRUE(entry && facts);
    EXPECT_EQ(std::string(entry->maker), "reduce_three_terminal_pair");
    EXPECT_EQ(facts->members, entry->members);
    EXPECT_EQ(facts->three_terminal.size(), 2u);
    EXPECT_FALSE(facts->layouts);
    EXPECT_FALSE(facts->has_size);  // its size is the pattern rows'
  }
}

// Both orientations, many rounds of random member sizes: the rare layouts
// (a column wider than the row beside it, a rail that starts below the
// middle line) come up too.
TEST(PairCaseRows, DrawingsJoinWhatTheirCasesJoin) {
  for (const std::string& symbol : pair_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    for (unsigned seed : {3u, 17u, 101u})
      for (const std::string& problem : check_case_structure(structural_case_of_row(symbol), seed, 40))
        ADD_FAILURE() << problem;
  }
}

// A pair whose signature makes every member text of the block name its own
// item 拟组件k, k its place in the members; the table gives those items
// their sizes.
struct BlockPair {
  std::string item_i, item_j;
  PairSignature signature;
  PseudoTable table;
};

std::string* slot(BlockPair& p, const PatternText& t) {
  switch (t.kind) {
    case PatternText::kEnd: return t.side ? &p.item_j : &p.item_i;
    case PatternText::kLone: return &(t.side ? p.signature.lone_j : p.signature.lone_i)[t.end];
    case PatternText::kThird: return &p.signature.third[t.number];
  }
  return nullptr;
}

void name_items(BlockPair& p, const PatternBlock& block) {
  for (size_t k = 0; k < block.members.size(); ++k) {
    std::string* s = slot(p, block.members[k]);
    const std::string item = "拟组件" + std::to_string(k + 1);
    if (s->empty()) *s = block.members[k].kind == PatternText::kEnd ? item : item + kEndUp;
  }
  // A text the condition makes equal to a member's text (a lone neighbour
  // that is also the other item's) names that member's item.
  for (const PatternAtom& atom : block.condition.front())
    if (atom.kind == PatternAtom::kEqual) {
      std::string *left = slot(p, atom.left), *right = slot(p, atom.right);
      if (left->empty() && !right->empty()) *left = *right;
      if (right->empty() && !left->empty()) *right = *left;
    }
}

TEST(PairCaseRows, CaseSizesAreTheSizesEveryPatternBlockGives) {
  const std::vector<std::string> symbols = pair_symbols();
  std::set<std::string> covered;
  std::mt19937 random(5);
  const double steps[] = {1, 1.25, 1.5, 2, 2.5, 3, 4};
  for (const PatternBlock& block : pattern_table()) {
    const std::string symbol = block.type_symbol;
    if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) continue;
    covered.insert(symbol);
    SCOPED_TRACE(to_utf8(symbol) + " block " + std::to_string(block.number));
    BlockPair p;
    name_items(p, block);
    for (int round = 0; round < 60; ++round) {
      std::vector<double> w, h;
      p.table.clear();
      for (size_t k = 0; k < block.members.size(); ++k) {
        PseudoComponent m;
        m.name = "拟组件" + std::to_string(k + 1);
        m.width = steps[random() % 7];
        m.height = steps[random() % 7];
        w.push_back(m.width);
        h.push_back(m.height);
        p.table.push_back(m);
      }
      const PatternPair pair{p.item_i, p.item_j, p.signature};
      double nw = 0, nh = 0;
      ASSERT_EQ(case_record_size(symbol, w, h, nw, nh), 1);
      EXPECT_NEAR(nw, pattern_size(block.width, pair, p.table), 1e-9);
      EXPECT_NEAR(nh, pattern_size(block.height, pair, p.table), 1e-9);
    }
  }
  EXPECT_EQ(covered.size(), symbols.size());
}

// Draws a record whose members are pseudo items of the given sizes, one grid
// unit 100 pixels, and returns its member calls in order, then its lines
// (from their smaller end, sorted).
class PairCaseTest : public DrawerTest {
 protected:
  Calls run(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h,
            const TextArray& members, const std::string& glyph) {
    return run_at(symbol, w, h, members, glyph, 0, 0, 100, 100);
  }
  // The same with the box at (x, y) and a grid unit uw x uh pixels.
  Calls run_at(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h,
               const TextArray& members, const std::string& glyph, int x, int y, double uw, double uh) {
    table.clear();
    for (size_t k = 0; k < members.size(); ++k) {
      PseudoComponent m;
      m.name = "拟组件" + std::to_string(k + 1);
      m.type_symbol = "?";
      m.width = w[k];
      m.height = h[k];
      table.push_back(m);
    }
    double nw = 0, nh = 0;
    case_record_size(symbol, w, h, nw, nh);
    add_record(symbol, members, nw, nh, {"左", "左"});
    Calls out;
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
      char box[80];
      std::snprintf(box, sizeof box, " %d %d %gx%g lead %d ", m.x, m.y, m.w, m.h, m.lead);
      out.push_back("M" + std::to_string(m.member) + " " + m.terminal + box + m.side);
    };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    canvas.calls.clear();
    draw_node(ctx, table.back().name + glyph, x, y, nw * uw, nh * uh, 0, "");
    const Calls lines = unordered_lines(canvas);
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
  }
  static bool has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  static size_t members_in(const Calls& calls) {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c[0] == 'M'; }));
  }
};

// Every pair row entered by a glyph other than ∧ and ∨ draws its common part
// only: no member, at most the two lead lines.
TEST_F(PairCaseTest, OtherGlyphsDrawTheLeadLinesOnly) {
  for (const std::string& symbol : pair_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    const int n = case_row_facts(symbol)->members;
    TextArray members;
    for (int k = 1; k <= n; ++k) members.push_back("拟组件" + std::to_string(k) + kEndUp);
    const Calls calls = run(symbol, std::vector<double>(n, 1.0), std::vector<double>(n, 1.0), members, kEndLeft);
    EXPECT_EQ(members_in(calls), 0u);
    for (const std::string& line : calls) {
      int x1, y1, x2, y2;
      ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &x1, &y1, &x2, &y2), 4);
      EXPECT_EQ(y1, y2);
      EXPECT_EQ(x2 - x1, 25) << line;
    }
  }
}

// т of one-unit members at X = Y = 30, uW = 96, uH = 56: nW = 3.5, nH = 3.
TEST_F(PairCaseTest, CyrillicTeWorkedLayouts) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3∧", "拟组件4●"};
  const std::vector<double> one = {1, 1, 1, 1};
  Calls up = run_at(kTypeCyrillicTe, one, one, members, kEndUp, 30, 30, 96, 56);
  EXPECT_TRUE(has(up, "M3 拟组件3∧ 54 30 192x56 lead 0 "));
  EXPECT_TRUE(has(up, "M4 拟组件4● 246 86 96x56 lead 0 左"));
  EXPECT_TRUE(has(up, "M2 拟组件2∧ 54 142 96x56 lead 0 "));
  EXPECT_TRUE(has(up, "M1 拟组件1○ 150 142 96x56 lead 0 左"));
  EXPECT_EQ(members_in(up), 4u);
  // m4's half height is Y + H/2: the right rail starts there, both dots at 114.
  for (const char* line : {"54 58 54 170", "342 114 342 170", "54 114 54 114", "342 114 342 114"})
    EXPECT_TRUE(has(up, line)) << line;
  Calls down = run_at(kTypeCyrillicTe, one, one, members, kEndDown, 30, 30, 96, 56);
  for (const char* call :
       {"M4 拟组件4● 54 86 96x56 lead 0 右", "M3 拟组件3∨ 150 30 192x56 lead 0 ", "M1 拟组件1○ 150 142 96x56 lead 0 右",
        "M2 拟组件2∨ 246 142 96x56 lead 0 ", "54 114 54 170", "342 58 342 170"})
    EXPECT_TRUE(has(down, call)) << call;
  EXPECT_FALSE(has(down, "342 170 438 170"));

  // m3 two units high: m4's half height (170) lies below Y + H/2 (142).
  up = run_at(kTypeCyrillicTe, one, {1, 1, 2, 1}, members, kEndUp, 30, 30, 96, 56);
  for (const char* line : {"342 142 342 226", "342 170 342 170", "54 142 54 142"}) EXPECT_TRUE(has(up, line)) << line;

  // m3 three units wide: the lower row is closed to the right rail.
  up = run_at(kTypeCyrillicTe, {1, 1, 3, 1}, one, members, kEndUp, 30, 30, 96, 56);
  EXPECT_TRUE(has(up, "246 170 438 170"));
  down = run_at(kTypeCyrillicTe, {1, 1, 3, 1}, one, members, kEndDown, 30, 30, 96, 56);
  EXPECT_TRUE(has(down, "M1 拟组件1○ 150 142 96x56 lead 0 右"));
  EXPECT_TRUE(has(down, "M2 拟组件2∨ 246 142 96x56 lead 0 "));
  EXPECT_TRUE(has(down, "342 170 438 170"));
}

// ㄅ of one-unit members at X = Y = 30, uW = 96, uH = 56: nW = 4.5,
// nH = 2.125.
TEST_F(PairCaseTest, BopomofoBWorkedLayout) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3∧", "拟组件4●"};
  const std::vector<double> one = {1, 1, 1, 1};
  const Calls up = run_at(kTypeBopomofoB, one, one, members, kEndUp, 30, 30, 96, 56);
  EXPECT_EQ(std::vector<std::string>(up.begin(), up.begin() + 4),
            (Calls{"M1 拟组件1○ 54 93 96x56 lead 0 左", "M2 拟组件2∧ 150 37 96x56 lead 0 ",
                   "M4 拟组件4● 246 37 96x56 lead 0 左", "M3 拟组件3∧ 342 37 96x56 lead 0 "}));
  for (const char* line : {"54 37 54 121", "438 65 438 121", "54 37 294 37", "150 121 438 121", "102 65 102 93",
                           "102 65 150 65", "54 89 54 89", "438 89 438 89"})
    EXPECT_TRUE(has(up, line)) << line;
  const Calls down = run_at(kTypeBopomofoB, one, one, members, kEndDown, 30, 30, 96, 56);
  EXPECT_EQ(std::vector<std::string>(down.begin(), down.begin() + 4),
            (Calls{"M3 拟组件3∨ 54 37 96x56 lead 0 ", "M4 拟组件4● 150 37 96x56 lead 0 右",
                   "M2 拟组件2∨ 246 37 96x56 lead 0 ", "M1 拟组件1○ 342 93 96x56 lead 0 右"}));
  for (const char* line :
       {"54 65 54 121", "438 37 438 121", "198 37 438 37", "342 65 390 65", "390 65 390 93", "54 121 342 121"})
    EXPECT_TRUE(has(down, line)) << line;
}

// ㄑ: each three-terminal member keeps its own side in ∨ (swapped), and the
// member passed lead 1 is the leftmost one in both drawings (m3, then m1).
TEST_F(PairCaseTest, BopomofoQLeadsAndSides) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3●"};
  const Calls up = run(kTypeBopomofoQ, {1, 1, 1}, {1, 1, 1}, members, kEndUp);
  const Calls down = run(kTypeBopomofoQ, {1, 1, 1}, {1, 1, 1}, members, kEndDown);
  EXPECT_TRUE(has(up, "M3 拟组件3● 25 12 100x100 lead 1 左"));
  EXPECT_TRUE(has(up, "M1 拟组件1○ 225 12 100x100 lead 0 左"));
  EXPECT_TRUE(has(down, "M1 拟组件1○ 25 12 100x100 lead 1 右"));
  EXPECT_TRUE(has(down, "M3 拟组件3● 225 12 100x100 lead 0 右"));
}

// Two real rheostats as θ: nW = 2, nH = 1.125; their boxes run from X to
// X + uW and on to X + 2uW, from Y + uH/16 and uH high, and the wire over
// them joins their third leads.
TEST_F(PairCaseTest, ThetaOfTwoRealRheostats) {
  lead_marks = {DiagramLeadMark{"变阻器1", 0, 0, 0}, DiagramLeadMark{"变阻器2", 0, 0, 0}};
  for (const auto& [id, label] : {std::pair{"变阻器1", "R1"}, std::pair{"变阻器2", "R2"}}) {
    Component c;
    c.id = id;
    c.label = label;
    records.push_back(c);
  }
  add_record(kTypeGreekTheta, {"变阻器1○", "变阻器2●"}, 2, 1.125, {"左", "右"});
  double nw = 0, nh = 0;
  case_record_size(kTypeGreekTheta, {1, 1}, {1, 1}, nw, nh);
  EXPECT_EQ(nw, 2);
  EXPECT_EQ(nh, 1.125);

  // ∧: 变阻器1 (○ at the left) in X .. X + uW, 变阻器2 (side 右: ● at the
  // left) after it; uW = uH = 100, X = 10, Y = 20.
  draw("拟组件1∧", 10, 20, 200, 112.5);
  EXPECT_EQ(calls_of(canvas, "line"), (Calls{"10 76 45 76", "75 76 111 76", "60 26 60 66", "110 76 145 76",
                                             "175 76 211 76", "160 26 160 66", "60 26 160 26"}));
  EXPECT_EQ(calls_of(canvas, "text"), (Calls{"39 50 R", "45 52 1", "139 50 R", "145 52 2"}));

  // ∨: the mirror image, 变阻器2 first (side 左 now), 变阻器1 second (右).
  canvas.calls.clear();
  draw("拟组件1∨", 10, 20, 200, 112.5);
  EXPECT_EQ(calls_of(canvas, "line"), (Calls{"10 76 45 76", "75 76 111 76", "60 26 60 66", "110 76 145 76",
                                             "175 76 211 76", "160 26 160 66", "160 26 60 26"}));
  EXPECT_EQ(calls_of(canvas, "text"), (Calls{"39 50 R", "45 52 2", "139 50 R", "145 52 1"}));
}

TEST_F(PairCaseTest, ThetaMembersTakeTheirSidesAndTheMirroredOnesSwapped) {
  EXPECT_EQ(run(kTypeGreekTheta, {1, 1}, {1, 1}, {"拟组件1○", "拟组件2●"}, kEndUp),
            (Calls{"M1 拟组件1○ 0 6 100x100 lead 0 左", "M2 拟组件2● 100 6 100x100 lead 0 左", "50 6 150 6"}));
  EXPECT_EQ(run(kTypeGreekTheta, {1, 1}, {1, 1}, {"拟组件1○", "拟组件2●"}, kEndDown),
            (Calls{"M2 拟组件2● 0 6 100x100 lead 0 右", "M1 拟组件1○ 100 6 100x100 lead 0 右", "50 6 150 6"}));
}

// а of one-unit members: nW = 2.5; m2's box runs from X + uW/4 to
// X + 5uW/4, m1 over m3 from X + 5uW/4 to X + 9uW/4, and their third leads
// (m1's drawn downward) meet at x = X + 7uW/4, y = Y + uH; the dots (drawn as
// points) sit where the lead lines meet the rails. The ∨ block draws m2, m1,
// m3 in that order again.
TEST_F(PairCaseTest, CyrillicAOfOneUnitMembers) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3●"};
  EXPECT_EQ(run(kTypeCyrillicA, {1, 1, 1}, {1, 1, 1}, members, kEndUp),
            (Calls{"M2 拟组件2∧ 25 0 100x100 lead 0 ", "M1 拟组件1○ 125 0 100x100 lead 1 左",
                   "M3 拟组件3● 125 100 100x100 lead 0 左", "0 100 25 100", "225 100 225 100", "225 100 250 100",
                   "225 50 225 150", "25 100 25 100", "25 150 125 150", "25 50 25 150"}));
  EXPECT_EQ(run(kTypeCyrillicA, {1, 1, 1}, {1, 1, 1}, members, kEndDown),
            (Calls{"M2 拟组件2∨ 125 0 100x100 lead 0 ", "M1 拟组件1○ 25 0 100x100 lead 1 右",
                   "M3 拟组件3● 25 100 100x100 lead 0 右", "0 100 25 100", "125 150 225 150", "225 100 225 100",
                   "225 100 250 100", "225 50 225 150", "25 100 25 100", "25 50 25 150"}));
}

// и with m4 wider than m3 and m1 together: m4's column takes that width, m2
// and m5 follow it and m5's right end lies on the right rail (x = 525).
TEST_F(PairCaseTest, CyrillicIWithAWideLowerMember) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5●"};
  const Calls up = run(kTypeCyrillicI, {1, 1, 1, 3, 1}, {1, 1, 1, 1, 1}, members, kEndUp);
  EXPECT_TRUE(has(up, "M4 拟组件4∧ 25 200 300x100 lead 0 "));
  EXPECT_TRUE(has(up, "M2 拟组件2∧ 325 100 100x100 lead 0 "));
  EXPECT_TRUE(has(up, "M5 拟组件5● 425 200 100x100 lead 0 左"));
  EXPECT_TRUE(has(up, "325 250 425 250"));  // m4 to m5 under m2
  EXPECT_TRUE(has(up, "175 150 325 150"));  // m1's third lead to m2
  const Calls down = run(kTypeCyrillicI, {1, 1, 1, 3, 1}, {1, 1, 1, 1, 1}, members, kEndDown);
  EXPECT_TRUE(has(down, "M5 拟组件5● 25 200 100x100 lead 0 右"));
  EXPECT_TRUE(has(down, "M4 拟组件4∨ 225 200 300x100 lead 0 "));
  EXPECT_TRUE(has(down, "125 250 225 250"));
}

// ㄤ's ∨ block with m3 wider than m2 and m5: the wire from m5's third lead
// runs on to m4's end at X + uW/4 + B.
TEST_F(PairCaseTest, BopomofoAngWireReachesItsUpperMember) {
  const TextArray members = {"拟组件1○", "拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5●"};
  const Calls down = run(kTypeBopomofoAng, {1, 1, 3, 1, 1}, {1, 1, 1, 1, 1}, members, kEndDown);
  EXPECT_TRUE(has(down, "M4 拟组件4∨ 325 0 100x100 lead 0 "));
  EXPECT_TRUE(has(down, "M5 拟组件5● 25 100 100x100 lead 0 右"));
  EXPECT_TRUE(has(down, "75 50 325 50"));
}

}  // namespace

// ---- the structural check and the stubs ----------------------------------------

namespace {

std::vector<std::string> second_pair_symbols() {
  std::vector<std::string> out;
  for (const auto& group : {pair_case_rows_outers_linked_middles_joined(), pair_case_rows_item_across_shared_nodes()})
    for (const DrawingCaseRow& row : group) out.push_back(row.symbol);
  return out;
}

// What one drawing of a record gave: its lines (unordered ends, sorted), its
// dots, its member calls in order and its pen widths in order.
struct Trace {
  Calls lines, dots, members, pens;
};

class PairCasesSecondTest : public DrawerTest {
 protected:
  // Members 1 … n as records that draw nothing, of sizes w × h (the first and
  // the last stored under ○, the others under ∧), then the record under
  // test, of the size its row gives.
  std::string record_of(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h,
                        const TextArray& sides = {"左", "右"}) {
    table.clear();
    TextArray members;
    for (size_t k = 0; k < w.size(); ++k) {
      add_record("?", {}, w[k], h[k]);
      members.push_back("拟组件" + std::to_string(k + 1) + (k == 0 || k + 1 == w.size() ? "○" : "∧"));
    }
    double nw = 0, nh = 0;
    EXPECT_EQ(case_record_size(symbol, w, h, nw, nh), 1);
    add_record(symbol, members, nw, nh, sides);
    return "拟组件" + std::to_string(w.size() + 1);
  }

  Trace trace(const std::string& terminal, int x, int y, double w, double h) {
    canvas.calls.clear();
    Trace t;
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
      std::string call = m.terminal + " " + std::to_string(m.x) + " " + std::to_string(m.y) + " " +
                         std::to_string(static_cast<int>(m.w)) + "x" + std::to_string(static_cast<int>(m.h));
      if (m.lead) call += " lead 1";
      if (!m.side.empty()) call += " " + m.side;
      t.members.push_back(call);
    };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    draw_node(ctx, terminal, x, y, w, h, 0, "");
    int pen = 0;
    for (const std::string& call : canvas.calls) {
      if (call.rfind("pen ", 0) == 0) {
        pen = std::stoi(call.substr(4));
        t.pens.push_back(std::to_string(pen));
      } else if (call.rfind("line ", 0) == 0) {
        (pen == 5 ? t.dots : t.lines).push_back(unordered_line(call.substr(5)));
      }
    }
    std::sort(t.lines.begin(), t.lines.end());
    std::sort(t.dots.begin(), t.dots.end());
    return t;
  }
};

Calls sorted(Calls calls) {
  for (std::string& c : calls) c = unordered_line(c);
  std::sort(calls.begin(), calls.end());
  return calls;
}

// Every row reads, has its size and nets, and names two three-terminal
// members: the first and the last.
TEST(PairCasesSecond, RowsHoldTheirThreeTerminalMembersFirstAndLast) {
  const std::vector<std::string> symbols = second_pair_symbols();
  ASSERT_EQ(symbols.size(), 60u);
  for (const std::string& symbol : symbols) {
    SCOPED_TRACE(to_utf8(symbol));
    const CaseRowFacts* facts = case_row_facts(symbol);
    ASSERT_NE(facts, nullptr);
    const TypeSymbolEntry* entry = find_type_symbol(symbol);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->maker, std::string("reduce_three_terminal_pair"));
    EXPECT_EQ(facts->members, entry->members);
    std::vector<int> three = facts->three_terminal;
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<int>{1, facts->members}));
    EXPECT_FALSE(facts->has_size);  // its size is the pattern rows'
    EXPECT_FALSE(facts->nets.empty());
  }
}

// Every case, by ∧ and by ∨, with random member sizes at the record size of
// its row: the drawing connects exactly what the case describes.
TEST(PairCasesSecond, EveryCasePassesTheStructuralCheck) {
  for (const std::string& symbol : second_pair_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    for (unsigned seed : {3u, 11u, 29u})
      for (const std::string& problem : check_case_structure(structural_case_of_row(symbol), seed, 10))
        ADD_FAILURE() << problem;
  }
}

// The layout width and height of every case (the size of its symbol's first
// pattern block) against the record size every pattern block of its symbol
// gives, for random members.
TEST(PairCasesSecond, LayoutSizesAreThoseOfEveryPatternBlock) {
  std::mt19937 random(17);
  const double steps[] = {1, 1.25, 1.5, 2, 2.5, 3};
  for (const std::string& symbol : second_pair_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    int blocks = 0;
    for (const PatternBlock& block : pattern_table()) {
      if (symbol != block.type_symbol) continue;
      ++blocks;
      SCOPED_TRACE("block " + std::to_string(block.number));
      ASSERT_EQ(static_cast<int>(block.members.size()), case_row_facts(symbol)->members);
      for (int round = 0; round < 20; ++round) {
        std::vector<double> w, h;
        for (size_t k = 0; k < block.members.size(); ++k) {
          w.push_back(steps[random() % 6]);
          h.push_back(steps[random() % 6]);
        }
        double bw = 0, bh = 0;
        ASSERT_TRUE(pattern_block_size(block, w, h, bw, bh));
        double nw = 0, nh = 0;
        ASSERT_EQ(case_record_size(symbol, w, h, nw, nh), 1);
        EXPECT_NEAR(nw, bw, 1e-9);
        EXPECT_NEAR(nh, bh, 1e-9);
      }
    }
    EXPECT_GT(blocks, 0);
  }
}

// An end glyph other than ∧ and ∨: the pen and the two stubs, no member.
TEST_F(PairCasesSecondTest, OtherEndGlyphsDrawTheStubsOnly) {
  for (const std::string& symbol : second_pair_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    const int n = case_row_facts(symbol)->members;
    const std::string name = record_of(symbol, std::vector<double>(n, 1), std::vector<double>(n, 1));
    const double w = table.back().width * 32, h = table.back().height * 32;
    const Trace t = trace(name + "○", 0, 0, w, h);
    const int mid = static_cast<int>(h / 2), right = static_cast<int>(w);
    EXPECT_EQ(t.lines, sorted({"0 " + std::to_string(mid) + " 8 " + std::to_string(mid),
                               std::to_string(right - 8) + " " + std::to_string(mid) + " " + std::to_string(right) +
                                   " " + std::to_string(mid)}));
    EXPECT_TRUE(t.members.empty());
    EXPECT_TRUE(t.dots.empty());
    EXPECT_EQ(t.pens, (Calls{"0"}));
  }
}

// ┝ with four one-unit members in a 264 × 175 box at (30, 30): the lines,
// members and dots of the worked example, by ∧ and by ∨.
TEST_F(PairCasesSecondTest, VerticalRightHeavyWorkedExample) {
  const std::string name = record_of(kTypeBoxVerticalLightAndRightHeavy, {1, 1, 1, 1}, {1, 1, 1, 1});
  ASSERT_DOUBLE_EQ(table.back().width, 2.75);
  ASSERT_DOUBLE_EQ(table.back().height, 3.125);
  Trace t = trace(name + "∧", 30, 30, 264, 175);
  EXPECT_EQ(t.lines, sorted({"30 117 54 117", "294 117 270 117", "54 37 54 117", "270 177 270 117", "54 37 126 37",
                             "174 65 222 65", "78 65 78 177", "222 65 222 149", "174 121 222 121"}));
  EXPECT_EQ(t.members, (Calls{"拟组件1○ 78 37 96x56 左", "拟组件2∧ 78 93 96x56", "拟组件3∧ 78 149 96x56",
                              "拟组件4○ 174 149 96x56 右"}));
  EXPECT_EQ(t.dots, sorted({"78 121 78 121", "222 121 222 121"}));
  EXPECT_EQ(t.pens, (Calls{"0", "5", "0"}));
  t = trace(name + "∨", 30, 30, 264, 175);
  EXPECT_EQ(t.lines, sorted({"30 117 54 117", "294 117 270 117", "54 177 54 117", "270 37 270 117", "270 37 198 37",
                             "102 65 150 65", "102 65 102 149", "246 65 246 177", "102 121 150 121"}));
  EXPECT_EQ(t.members, (Calls{"拟组件4○ 54 149 96x56 左", "拟组件3∨ 150 149 96x56", "拟组件1○ 150 37 96x56 右",
                              "拟组件2∨ 150 93 96x56"}));
  EXPECT_EQ(t.dots, sorted({"102 121 102 121", "246 121 246 121"}));
}

// ┴ with three one-unit members in a 336 × 119 box at (30, 30): the worked
// example, by ∧ and by ∨.
TEST_F(PairCasesSecondTest, LightUpAndHorizontalWorkedExample) {
  const std::string name = record_of(kTypeBoxLightUpAndHorizontal, {1, 1, 1}, {1, 1, 1});
  ASSERT_DOUBLE_EQ(table.back().width, 3.5);
  ASSERT_DOUBLE_EQ(table.back().height, 2.125);
  Trace t = trace(name + "∧", 30, 30, 336, 119);
  EXPECT_EQ(t.lines, sorted({"30 89 54 89", "366 89 342 89", "54 121 54 89", "342 121 342 89", "102 37 102 93",
                             "294 37 294 93", "150 37 150 65", "246 121 246 65", "102 37 294 37", "150 121 246 121"}));
  EXPECT_EQ(t.members, (Calls{"拟组件1○ 54 93 96x56 左", "拟组件3○ 246 93 96x56 右", "拟组件2∧ 150 37 96x56"}));
  EXPECT_EQ(t.dots, sorted({"150 37 150 37", "246 121 246 121"}));
  t = trace(name + "∨", 30, 30, 336, 119);
  EXPECT_EQ(t.lines, sorted({"30 89 54 89", "366 89 342 89", "54 121 54 89", "342 121 342 89", "102 37 102 93",
                             "294 37 294 93", "246 37 246 65", "150 121 150 65", "102 37 294 37", "150 121 246 121"}));
  EXPECT_EQ(t.members, (Calls{"拟组件3○ 54 93 96x56 左", "拟组件1○ 246 93 96x56 右", "拟组件2∨ 150 37 96x56"}));
  EXPECT_EQ(t.dots, sorted({"246 37 246 37", "150 121 150 121"}));
}

// ┹ with three one-unit members in a 350 × 300 box: the worked example, m1's
// third lead pointing down in both drawings.
TEST_F(PairCasesSecondTest, RightLightLeftUpHeavyWorkedExample) {
  const std::string name = record_of(kTypeBoxRightLightAndLeftUpHeavy, {1, 1, 1}, {1, 1, 1});
  Trace t = trace(name + "∧", 0, 0, 350, 300);
  EXPECT_EQ(t.lines,
            sorted({"0 150 25 150", "350 150 325 150", "25 50 25 150", "325 250 325 150", "75 100 75 250",
                    "125 50 275 50", "75 150 125 150", "225 150 275 150", "275 50 275 200", "75 250 225 250"}));
  EXPECT_EQ(t.members,
            (Calls{"拟组件1○ 25 0 100x100 lead 1 左", "拟组件2∧ 125 100 100x100", "拟组件3○ 225 200 100x100 右"}));
  EXPECT_EQ(t.dots, sorted({"75 150 75 150", "275 150 275 150"}));
  t = trace(name + "∨", 0, 0, 350, 300);
  EXPECT_EQ(t.lines,
            sorted({"0 150 25 150", "350 150 325 150", "25 250 25 150", "325 50 325 150", "75 50 75 200",
                    "125 250 275 250", "75 150 125 150", "225 150 275 150", "275 100 275 250", "75 50 225 50"}));
  EXPECT_EQ(t.members,
            (Calls{"拟组件3○ 25 200 100x100 左", "拟组件2∨ 125 100 100x100", "拟组件1○ 225 0 100x100 lead 1 右"}));
  EXPECT_EQ(t.dots, sorted({"75 150 75 150", "275 150 275 150"}));
}

// The two-way rule of ㄝ: with m1's row middle on the lead-out line the rail
// starts there and the dot is on the lead-out; with the row lower, the rail
// starts at the lead-out and the dot moves to the row's middle.
TEST_F(PairCasesSecondTest, TwoWayRailRule) {
  // h2 = 1.125: H2 + H1/2 = 36 + 16 = 52 = H/2 (uW = uH = 32, the rail at x = 104).
  std::string name = record_of(kTypeBopomofoEh, {1, 1, 1, 1}, {1, 1.125, 1, 1});
  Trace t = trace(name + "∧", 0, 0, table.back().width * 32, table.back().height * 32);
  ASSERT_EQ(table.back().height * 32, 104);
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "104 52 104 84"), t.lines.end());
  EXPECT_EQ(std::count(t.dots.begin(), t.dots.end(), "104 52 104 52"), 1);
  // h2 = 2: H/2 = 66 lies above the row's middle 80.
  name = record_of(kTypeBopomofoEh, {1, 1, 1, 1}, {1, 2, 1, 1});
  t = trace(name + "∧", 0, 0, table.back().width * 32, table.back().height * 32);
  ASSERT_EQ(table.back().height * 32, 132);
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "104 66 104 112"), t.lines.end());
  EXPECT_EQ(std::count(t.dots.begin(), t.dots.end(), "104 80 104 80"), 1);
}

// The three-way rule of ㄥ (one-unit widths, 32 pixels a unit, the right rail
// at x = 104): the rail spans the lead-out and both row middles, and the dot
// sits on the one of the three points between the other two.
TEST_F(PairCasesSecondTest, ThreeWayRailRule) {
  struct Case {
    std::vector<double> h;
    std::string rail, dot;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, "104 48 104 80", "104 64 104 64"},     // the lead-out between the rows
      {{1, 1, 1, 3, 1}, "104 48 104 96", "104 80 104 80"},     // both rows above it
      {{1, 3, 1, 1, 1}, "104 96 104 144", "104 112 104 112"},  // both rows below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rail);
    const std::string name = record_of(kTypeBopomofoEng, {1, 1, 1, 1, 1}, c.h);
    const Trace t = trace(name + "∧", 0, 0, table.back().width * 32, table.back().height * 32);
    Calls rails, right_dots;
    for (const std::string& l : t.lines)
      if (l.rfind("104 ", 0) == 0 && l.find(" 104 ") != std::string::npos) rails.push_back(l);
    for (const std::string& d : t.dots)
      if (d.rfind("104 ", 0) == 0) right_dots.push_back(d);
    EXPECT_EQ(rails, (Calls{c.rail}));
    EXPECT_EQ(right_dots, (Calls{c.dot}));
  }
}

// ㄡ by ∨ in a record one unit taller than its layout (one-unit members, 32
// pixels a unit): the lower feeder wire is written from the bottom edge, not
// mirrored, and the members come in the order m2, m3, m1, m4.
TEST_F(PairCasesSecondTest, BopomofoOuLowerFeederByDownFromTheBottomEdge) {
  const std::string name = record_of(kTypeBopomofoOu, {1, 1, 1, 1}, {1, 1, 1, 1});
  ASSERT_DOUBLE_EQ(table.back().height, 2.25);
  table.back().height = 3.25;
  const Trace t = trace(name + "∨", 0, 0, 88, 104);
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "56 100 80 100"), t.lines.end());
  EXPECT_EQ(std::count_if(t.lines.begin(), t.lines.end(),
                          [](const std::string& l) { return l.find(" 68 ") != std::string::npos; }),
            0);
  EXPECT_EQ(t.members, (Calls{"拟组件2∨ 8 4 32x32", "拟组件3∨ 8 36 32x32", "拟组件1○ 40 4 32x32 右",
                              "拟组件4○ 40 36 32x32 lead 1 左"}));
}

// ┐ to ┓ by ∨: every member in the same box, under the same terminal, with
// the same side and in the same order as by ∧; only the outer wiring
// changes: the left rail runs down to the bottom feeder and the right rail up
// to the top one.
TEST_F(PairCasesSecondTest, StackedCasesKeepTheirMembersByDown) {
  for (const char* symbol : {kTypeBoxLightDownAndLeft, kTypeBoxUpLightAndLeftHeavy, kTypeBoxDownLightAndLeftHeavy,
                             kTypeBoxHeavyUpAndLeft, kTypeBoxHeavyDownAndLeft}) {
    SCOPED_TRACE(to_utf8(symbol));
    const int n = case_row_facts(symbol)->members;
    std::vector<double> w(n), h(n);
    for (int k = 0; k < n; ++k) {
      w[k] = 1 + 0.5 * (k % 3);
      h[k] = 1 + 0.25 * (k % 2);
    }
    const std::string name = record_of(symbol, w, h);
    const double width = table.back().width * 32, height = table.back().height * 32;
    const Trace up = trace(name + "∧", 0, 0, width, height);
    const Trace down = trace(name + "∨", 0, 0, width, height);
    EXPECT_EQ(down.members, up.members);
    EXPECT_EQ(down.dots, up.dots);
    const int mid = static_cast<int>(height / 2), top = 4, bottom = static_cast<int>(height - 4),
              right = static_cast<int>(width - 8);
    auto has = [](const Trace& t, const std::string& line) {
      return std::find(t.lines.begin(), t.lines.end(), unordered_line(line)) != t.lines.end();
    };
    EXPECT_TRUE(has(up, "8 " + std::to_string(top) + " 8 " + std::to_string(mid)));
    EXPECT_TRUE(has(up, std::to_string(right) + " " + std::to_string(bottom) + " " + std::to_string(right) + " " +
                            std::to_string(mid)));
    EXPECT_TRUE(has(down, "8 " + std::to_string(bottom) + " 8 " + std::to_string(mid)));
    EXPECT_TRUE(has(down, std::to_string(right) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
                              std::to_string(mid)));
    EXPECT_EQ(down.lines.size(), up.lines.size());
  }
}

// ├ and ┥ by ∨: the top row is packed against the lower member's column; a
// filler closes the gap to the node vertical only when m2 is wider than the
// row (one-unit members but m2, 32 pixels a unit: the row's mid-line at 20).
TEST_F(PairCasesSecondTest, CornerCasesFillTheShortTopRowByDown) {
  for (const char* symbol : {kTypeBoxLightVerticalAndRight, kTypeBoxVerticalLightAndLeftHeavy}) {
    SCOPED_TRACE(to_utf8(symbol));
    for (double w2 : {2.0, 3.0}) {
      const std::string name = record_of(symbol, {1, w2, 1, 1}, {1, 1, 1, 1});
      const Trace t = trace(name + "∨", 0, 0, table.back().width * 32, table.back().height * 32);
      Calls on_row;
      for (const std::string& l : t.lines) {
        int x1, y1, x2, y2;
        std::sscanf(l.c_str(), "%d %d %d %d", &x1, &y1, &x2, &y2);
        if (y1 == 20 && y2 == 20) on_row.push_back(l);
      }
      EXPECT_EQ(on_row, w2 > 2 ? (Calls{"104 20 136 20", "24 20 40 20"}) : (Calls{"24 20 40 20"}));
    }
  }
}

// The notation these rows brought to the engine: conditions joined by "and"
// (with "else if"), and a block that is another block's numbered list with
// some operations replaced, its members drawn exactly as there.
TEST_F(PairCasesSecondTest, AndConditionsAndReplacedOperations) {
  const DrawingCaseRow row{"?",
                           u8R"(
∧:
   1. H(X, X + 10, Y)
   2. H(X, X + 20, Y)
   3. M1(X + 5, Y; W1 × H1) side s1
   4. if W > 100 and H > 50: D(X + 1, Y + 1), else if W > 100: D(X + 2, Y + 2), else D(X + 3, Y + 3)
∨: the ∧ list with its operations 1 to 2 replaced by V(X, Y, Y + 10), V(X, Y, Y + 20);
   all members are drawn exactly as in ∧ (same boxes, unswapped sides)
)"};
  ASSERT_EQ(case_row_problem(row), "");
  const TextArray members{"变阻器1○"}, sides{"左"};
  auto run = [&](const std::string& glyph, double w, double h) {
    canvas.calls.clear();
    std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
      canvas.calls.push_back("M " + m.terminal + " " + std::to_string(m.x) + " " + m.side);
    };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    NodeFrame f;
    f.w = w;
    f.h = h;
    f.nw = 2;
    f.nh = 1;
    f.uw = w / 2;
    f.uh = h;
    f.glyph = glyph;
    f.members = &members;
    f.sides = &sides;
    draw_node_by_row(ctx, row, f);
    Calls out;
    for (const std::string& c : canvas.calls)
      if (c.rfind("pen", 0) != 0) out.push_back(c);
    return out;
  };
  EXPECT_EQ(run("∧", 200, 100), (Calls{"line 0 0 10 0", "line 0 0 20 0", "M 变阻器1○ 5 左", "line 1 1 1 1"}));
  EXPECT_EQ(run("∧", 200, 40).back(), "line 2 2 2 2");
  EXPECT_EQ(run("∧", 50, 100).back(), "line 3 3 3 3");
  EXPECT_EQ(run("∨", 200, 100), (Calls{"line 0 0 0 10", "line 0 0 0 20", "M 变阻器1○ 5 左", "line 1 1 1 1"}));
  for (const char8_t* wrong : {u8"∧: H(X, X, Y)\n∨: the ∧ list with its operations 1 to 2 replaced by V(X, Y, Y)",
                               u8"∧: H(X, X, Y)\n∨: the ∧ list with its operations 2 to 2 replaced by V(X, Y, Y)",
                               u8"∧: H(X, X, Y)\n∨: the ∧ list with its operations 1 to 1 replaced by V(X, Y, Y); more",
                               u8"∧: H(X, X, Y)\n∨: mirror of ∧; except H(X, X, Y + 1) becomes V(X, Y, Y)"})
    EXPECT_NE(case_row_problem({"?", wrong}), "") << reinterpret_cast<const char*>(wrong);
}

// The register walk: a record of every type symbol, with one-unit members
// and entered as its maker attaches it, draws something (lines or members).
TEST_F(PairCasesSecondTest, EveryTypeSymbolOfTheRegisterHasItsDrawing) {
  for (const TypeSymbolEntry& entry : kTypeSymbolRegister) {
    const std::string symbol = entry.symbol;
    SCOPED_TRACE(to_utf8(symbol));
    const CaseRowFacts* facts = case_row_facts(symbol);
    const int n = std::max(entry.members, facts ? facts->members : 0);
    table.clear();
    TextArray members;
    for (int k = 1; k <= n; ++k) {
      add_record("?", {}, 1, 1);
      const bool three = facts && std::find(facts->three_terminal.begin(), facts->three_terminal.end(), k) !=
                                      facts->three_terminal.end();
      members.push_back("拟组件" + std::to_string(k) + (three ? "○" : "∧"));
    }
    double nw = n + 1, nh = 2;
    if (facts) case_record_size(symbol, std::vector<double>(n, 1), std::vector<double>(n, 1), nw, nh);
    add_record(symbol, members, nw, nh, {"左", "左"});
    canvas.calls.clear();
    int member_calls = 0;
    std::function<void(const MemberCall&)> observer = [&](const MemberCall&) { ++member_calls; };
    DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
    const bool three = entry.ends == SymbolEnds::kThree;
    draw_node(ctx, table.back().name + (three ? "◎" : "∧"), 0, 0, nw * 32, nh * 32, 0, three ? "左" : "");
    EXPECT_TRUE(member_calls > 0 || !calls_of(canvas, "line").empty()) << "no drawing";
  }
}

}  // namespace
