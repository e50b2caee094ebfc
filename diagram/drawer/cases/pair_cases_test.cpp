// The drawing cases of pairs of three-terminal items, θ to ㄩ: every row
// draws what its case joins, at the record size the pair rule gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "base/gbk.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/drawer_context.h"
#include "diagram/drawer/test_support/drawer_fixture.h"
#include "diagram/drawer/test_support/structural_check.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace {

using Calls = std::vector<std::string>;

std::vector<std::string> pair_symbols() {
  std::vector<std::string> out;
  for (const auto& group : {pair_case_rows_theta_to_upsilon(), pair_case_rows_a_to_es(), pair_case_rows_te_to_ya(),
                            pair_case_rows_b_to_an(), pair_case_rows_er_to_q(), pair_case_rows_sh_to_iu()})
    for (const DrawingCaseRow& row : group) out.push_back(row.symbol);
  return out;
}

TEST(PairCaseRows, EveryRowIsATwoTerminalPairOfItsRule) {
  const std::vector<std::string> symbols = pair_symbols();
  EXPECT_EQ(symbols.size(), 83u);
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
  for (const char* call : {"M4 拟组件4● 54 86 96x56 lead 0 右", "M3 拟组件3∨ 150 30 192x56 lead 0 ",
                           "M1 拟组件1○ 150 142 96x56 lead 0 右", "M2 拟组件2∨ 246 142 96x56 lead 0 ",
                           "54 114 54 170", "342 58 342 170"})
    EXPECT_TRUE(has(down, call)) << call;
  EXPECT_FALSE(has(down, "342 170 438 170"));

  // m3 two units high: m4's half height (170) lies below Y + H/2 (142).
  up = run_at(kTypeCyrillicTe, one, {1, 1, 2, 1}, members, kEndUp, 30, 30, 96, 56);
  for (const char* line : {"342 142 342 226", "342 170 342 170", "54 142 54 142"})
    EXPECT_TRUE(has(up, line)) << line;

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
  for (const char* line : {"54 65 54 121", "438 37 438 121", "198 37 438 37", "342 65 390 65", "390 65 390 93",
                           "54 121 342 121"})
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
  EXPECT_EQ(calls_of(canvas, "line"),
            (Calls{"10 76 45 76", "75 76 111 76", "60 26 60 66", "110 76 145 76", "175 76 211 76", "160 26 160 66",
                   "60 26 160 26"}));
  EXPECT_EQ(calls_of(canvas, "text"), (Calls{"39 50 R", "45 52 1", "139 50 R", "145 52 2"}));

  // ∨: the mirror image, 变阻器2 first (side 左 now), 变阻器1 second (右).
  canvas.calls.clear();
  draw("拟组件1∨", 10, 20, 200, 112.5);
  EXPECT_EQ(calls_of(canvas, "line"),
            (Calls{"10 76 45 76", "75 76 111 76", "60 26 60 66", "110 76 145 76", "175 76 211 76", "160 26 160 66",
                   "160 26 60 26"}));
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
