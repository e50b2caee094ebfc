// The fold's work limit at the value the program ships, at both its edges:
// the longest chain of rheostats on one slider node it still folds, and the
// next, which it refuses as beyond the drawing capacity; a chain far past it
// is refused a few passes after the limit, not folded through. A limit
// lowered through the context shows the mechanism on small circuits. Banks
// of items across the supply, each with a link in series or wired at random,
// whose diagrams the window draws, fold in steps that grow as the bank, up to
// the largest the picture holds; so do branches of bridges, the texts the
// bridge rule reads counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/bank_circuits.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/crafted_circuits.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/drawer/draw_diagram_node.h"

namespace {

using diagram_fixture::ChainShape;

DiagramBuild fold_chain(int items, DiagramFoldContext& context) {
  return fold_simplified_diagram(diagram_fixture::chain_on_experiment_area(ChainShape{}, items), context);
}

// The steps of a chain of k rheostats, each led through a resistor to the next,
// every slider on the supply's minus end (chain_circuits.h). Folding one
// rheostat into the records before it rewrites the node of the sliders, one
// fold a call of the rule: the supply's end, the first resistor's and the k
// sliders, k + 2 texts at the first fold, one fewer at each after (the record's
// end takes the place of the slider folded, the end it was folded with goes,
// from the node's second place), counted while more than 16:
// (k + 2)(k + 3) / 2 - 136 in all, were the node read through at every call.
// The first four calls read it through, k + 2, k + 1, k and k - 1 texts; when
// the fifth finds it of more than 128 texts (k > 130), it reads its k - 2 to
// make the table of where its texts stand, which the fold keeps from call to
// call while the node holds more than 128, and from then on a call of a node of
// n texts moves up the n - 1 behind the end that goes, the fifth too, until the
// node is down to 128 and each call reads it through again: one fewer for each
// of the k - 130 calls from the node of k - 2 to that of 129, and k - 2 more,
// (k + 2)(k + 3) / 2 - 8 in all. Each of those passes the list of 2k + 1 groups
// drops the one group the set folded away, near its front, and moves up the
// groups behind it, 2k - 1 at the first and two fewer at each after: k^2 - 1 in
// all; the last pass moves up the k + 1 groups behind the empty ones the set
// let go at the end: k (k + 1) in all. The first pass reads more, once: the
// rule of items hanging at a node reads the node of the sliders through, its
// k + 1 texts after the first fold, and the rule of items shorted by their own
// ends walks the index of every text the fold has met: the supply's two, the k
// resistors' 2k, the rheostats' 3k and the first record's two, 5k + 4: 6k + 5
// more. The rules that run only in a pass where nothing before them folds run
// in the last, on the two groups left: the dangling rule reads both, two texts
// each, and lists their items after, 8 texts; fewer than a bridge's four
// groups, the bridge rule reads none. The fold:
// k (k + 1) + (k + 2)(k + 3) / 2 - 8 + 6k + 13 steps (k > 130).
// Before it, the chain's 3k + 1 wires are read, 6k + 2 ends; the
// preparation's ten passes read them again, ten times, and each of the
// 2k + 1 parts' ids once: 62k + 21. The build may take 5,000,000 steps and 32
// for each wire end, 5,000,064 + 192k: the fold has 5,000,041 + 124k of them.
// 1,864 rheostats fold in 1,864 x 1,865 + 1,866 x 1,867 / 2 - 8 + 6 x 1,864
// + 13 = 5,229,460 steps, within 5,000,041 + 124 x 1,864 = 5,231,177; 1,865
// would take 5,235,063, past 5,231,301.
TEST(DiagramFoldLimit, TheLongestChainWithinTheLimitIsFolded) {
  ASSERT_EQ(kDiagramFoldSteps, 5'000'000u);
  ASSERT_EQ(kDiagramStepsPerCircuitStep, 32u);
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(1864, context);
  EXPECT_EQ(context.steps_spent, 5'229'460u);
  EXPECT_EQ(context.work.node_groups, 6u * 1864 + 2);
  EXPECT_EQ(context.work.preparation, 62u * 1864 + 21);
  EXPECT_EQ(context.work.allowed, 5'000'064u + 192 * 1864);
  // Folded through: one record an item and one a resistor between two, the
  // last across the supply (its picture is far too large to draw).
  EXPECT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(build.pseudo_table.size(), 1u + 2 * 1864 - 1);
  EXPECT_EQ(build.final_groups.size(), 2u);
}

// The fold of 1,865, whose share of the limit is 5,231,301 steps, stops in
// the pass that passes it. Its first pass reads k + 2 + 6k + 5 = 13,062
// texts; pass p after it first moves up 2k + 3 - 2p groups, then reads
// k + 3 - p texts of the sliders' node, 3k + 6 - 3p = 5,601 - 3p steps: after
// P passes 13,062 + 5,601 (P - 1) - 3 (P (P + 1) / 2 - 1), were the node read
// through at every pass. The fifth reads the node's k - 2 = 1,863 texts more,
// for the table of where they stand, and each pass after it moves up one
// text fewer than it would read until the node is down to 128, 1,735 passes:
// 128 more from then on. After 1,829 passes 13,062 + 10,238,628 - 5,020,602 +
// 128 = 5,231,216 steps; pass 1,830 moves up 3,733 - 3,660 = 73 groups,
// 5,231,289, and its rule reads the 38 texts of the sliders' node, 5,231,327,
// past the limit, before the chain is through: no rule runs after that.
TEST(DiagramFoldLimit, TheNextChainIsRefusedAsBeyondTheDrawingCapacity) {
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(1865, context);
  EXPECT_EQ(context.steps_spent, 5'231'327u);
  EXPECT_EQ(context.work.allowed, 5'000'064u + 192 * 1865);
  EXPECT_TRUE(context.work.past_limit());
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
}

// A chain of 4,000 rheostats takes some 3 x 4,000 steps a pass at first: the
// fold stops at the pass that passes the limit, some five hundred rheostats
// in, where the whole chain would take 24 million steps.
TEST(DiagramFoldLimit, AChainFarPastTheLimitStopsAtThePassThatPassesIt) {
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(4000, context);
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_GT(context.work.total(), context.work.allowed);
  // The pass before the last stayed within the limit, and no pass of this
  // chain takes more than 3 x 4,000 steps.
  EXPECT_LE(context.work.total(), context.work.allowed + 3 * 4000 + 3);
  EXPECT_LT(build.pseudo_table.size(), 1000u);
}

// The context's limit is what the build reads: lowered below a chain's
// steps it refuses the chain, and the same context folds a lamp and a
// resistor across the supply under a limit of none: what its circuit allows
// (its eight wire ends, 256 steps) holds the 8 + 10 x 8 + 3 = 91 steps of
// reading and preparing it, and the fold's 8 (its pass drops no group and
// rewrites no large one; the dangling rule then reads the two groups left,
// two texts each, and their items). The next fold with the limit back
// folds the chain as before.
TEST(DiagramFoldLimit, ALimitLoweredThroughTheContextRefusesWhatPassesIt) {
  DiagramFoldContext context;
  const DiagramBuild whole = fold_chain(200, context);
  ASSERT_EQ(whole.outcome, DiagramOutcome::kDrawn);
  const uint64_t steps = context.steps_spent;
  // 200 x 201 + 202 x 203 / 2 - 8 + 6 x 200 + 13: the node of the sliders
  // holds more than 128 texts from the fifth call, and its table is kept.
  ASSERT_EQ(steps, 61'908u);
  // The chain's 601 wires, 1,202 ends, allow 38,464 steps; it reads them
  // and prepares them in 1,202 + 62 x 200 + 21 = 13,623 before the fold:
  // 75,531 in all, which a limit of 37,067 just holds.
  ASSERT_EQ(context.work.allowed, kDiagramFoldSteps + 38'464);
  ASSERT_EQ(context.work.total(), 13'623u + steps);

  context.step_limit = 37'066;
  EXPECT_EQ(fold_chain(200, context).outcome, DiagramOutcome::kBeyondCapacity);
  context.step_limit = 0;
  const std::vector<Wire> wires =
      diagram_fixture::wires_of({{"电源1∧", "电灯1∧"}, {"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}, {"电阻1∨", "电源1∨"}});
  const DiagramBuild side_by_side = fold_simplified_diagram(
      experiment_area_circuit(diagram_fixture::components_of({"电源1", "电灯1", "电阻1"}), wires), context);
  EXPECT_EQ(context.steps_spent, 8u);
  EXPECT_EQ(context.work.total(), 99u);
  EXPECT_EQ(context.work.allowed, 256u);
  EXPECT_EQ(side_by_side.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(side_by_side.pseudo_table.size(), 2u);

  context.step_limit = 37'067;
  const DiagramBuild again = fold_chain(200, context);
  EXPECT_EQ(again.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(again.pseudo_table, whole.pseudo_table);
  EXPECT_EQ(again.final_groups, whole.final_groups);
}


using diagram_fixture::BankSlider;
using diagram_fixture::ChainItem;
using diagram_fixture::ChainLink;
using diagram_fixture::LinkedBank;

// The bank folded, laid out as the window lays it out, and whether the
// window would draw it: its picture within the bound, nested within the
// drawer's bound.
struct FoldedBank {
  DiagramBuild build;
  uint64_t steps = 0;
  int width = 0, height = 0;
  bool drawable = false;
};

FoldedBank fold_bank(DiagramCircuit circuit) {
  DiagramFoldContext context;
  FoldedBank folded;
  folded.build = fold_simplified_diagram(std::move(circuit), context);
  folded.steps = context.steps_spent;
  if (folded.build.outcome != DiagramOutcome::kDrawn) return folded;
  const DiagramLayout layout = plan_diagram_layout(folded.build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  diagram_picture_size(layout, folded.width, folded.height);
  TextArray drawn = {layout.source_end};
  if (layout.one_item_across_source) drawn.push_back(layout.root_terminal);
  folded.drawable =
      diagram_picture_fits(folded.width, folded.height) && nests_within_drawing_bound(drawn, folded.build.pseudo_table);
  return folded;
}

FoldedBank fold_bank(const LinkedBank& shape, int items) {
  return fold_bank(diagram_fixture::linked_bank_on_experiment_area(shape, items));
}

// A bank four times another: both folded and the larger drawn, in at most
// five times the smaller's steps (the square of the bank would take sixteen).
void expect_steps_grow_as_the_bank(const FoldedBank& small, const FoldedBank& large) {
  ASSERT_EQ(small.build.outcome, DiagramOutcome::kDrawn);
  ASSERT_EQ(large.build.outcome, DiagramOutcome::kDrawn);
  EXPECT_TRUE(large.drawable);
  EXPECT_GT(small.steps, 0u);
  EXPECT_LE(large.steps, 5 * small.steps);
}

// A bank of n rheostats, each led from 电源1∧ through a resistor to its ○
// end, its ● end on 电源1∨ and its slider on 电源1∧: the node of 电源1∧
// holds 2n + 1 texts (the supply's end, each resistor's and each slider),
// that of 电源1∨ n + 1. One call of the rule of single items folds every
// rheostat with its resistor, each fold renaming the slider to the record's
// end and taking the resistor's end out of the one node, renaming the ● end
// in the other. Its first four folds read both nodes through, 2n + 1, 2n,
// 2n - 1 and 2n - 2 texts (one end out each time) and 4 (n + 1); the fifth
// reads them once more to find their texts by place, 2n - 3 and n + 1; the
// call closes the first node's gaps in one pass over its 2n - 3 places:
// 17n - 3. The set then folds the n records side by side into one, and the
// list's copies of the two nodes, n + 1 texts each, take the set's again
// whole: 2n + 2; the n nodes between a resistor and its rheostat go, and the
// n + 1 groups from the first of them move up: 20n. In the same pass the
// rule of items shorted by their own ends walks the index of every text the
// fold has met, the supply's two, the n rheostats' 3n, the resistors' 2n
// and the records' 2n: 7n + 2; and the rule of items hanging at a node reads
// both nodes through, n + 1 texts each. In the last pass alone the dangling
// rule reads the two groups left, two texts each, and their items after: 8
// (the bridge rule meets two groups and reads none): 29n + 12 in all, 14,512
// steps for 500, 58,012 for 2,000, which the limit refused before the fold
// followed the groups (its steps grew as 2n^2, past the limit from 1,581).
TEST(DiagramFoldLimit, ABankOfRheostatsEachWithAResistorFoldsInStepsThatGrowAsTheBank) {
  const struct {
    int items;
    uint64_t steps;
  } kCases[] = {{500, 14'512}, {2000, 58'012}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.items);
    const FoldedBank folded = fold_bank(LinkedBank{}, c.items);
    EXPECT_EQ(folded.steps, c.steps);
    ASSERT_EQ(folded.build.outcome, DiagramOutcome::kDrawn);
    // One record for each rheostat with its resistor and one of them all.
    EXPECT_EQ(folded.build.pseudo_table.size(), 1u + c.items + 1);
    EXPECT_TRUE(folded.drawable);
  }
}

// The banks' other shapes: double-throw switches, lamps, a resistor and a
// lamp in turn, the slider at the other end or at each in turn, the link at
// the minus end. Each folds and is drawn at 2,000 items, its steps at most
// five times those of 500 (four times as many items; the square of the items
// would be sixteen).
struct BankCase {
  const char* name;
  LinkedBank shape;
};

class DiagramFoldLimitBank : public testing::TestWithParam<BankCase> {};

TEST_P(DiagramFoldLimitBank, FoldsAndIsDrawnInStepsThatGrowAsTheBank) {
  expect_steps_grow_as_the_bank(fold_bank(GetParam().shape, 500), fold_bank(GetParam().shape, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DiagramFoldLimitBank,
    testing::Values(
        BankCase{"DoubleThrowsWithResistors", {ChainItem::kDoubleThrow, ChainLink::kResistor}},
        BankCase{"RheostatsWithLamps", {ChainItem::kRheostat, ChainLink::kLamp}},
        BankCase{"DoubleThrowsWithLampsAndResistorsInTurn",
                 {ChainItem::kDoubleThrow, ChainLink::kResistor, true, BankSlider::kInTurn}},
        BankCase{"RheostatsWithLampsAndResistorsInTurn",
                 {ChainItem::kRheostat, ChainLink::kResistor, true, BankSlider::kInTurn}},
        BankCase{"RheostatsSlidersAtTheOtherEnd",
                 {ChainItem::kRheostat, ChainLink::kResistor, false, BankSlider::kAtOther}},
        BankCase{"RheostatsLinksAtTheMinusEnd",
                 {ChainItem::kRheostat, ChainLink::kLamp, true, BankSlider::kAtLink, true}}),
    [](const testing::TestParamInfo<BankCase>& info) { return info.param.name; });

using diagram_fixture::RandomBank;
using diagram_fixture::RandomBankItems;
using diagram_fixture::RandomBankShape;

// Banks wired at random from a fixed seed (bank_circuits.h), of every shape
// whose steps grew as the square of the bank: items whose two ends share the
// supply's node (shorted), hanging at it, side by side in pairs or in pairs of
// staircase switches, of every kind, with and without loads, behind an ideal
// ammeter or straight across the supply. Each folds and is drawn at the
// larger size, its steps at most five times those at a quarter of the size
// (the square of the bank would take sixteen). The banks whose records are
// wide (loads at random on any terminal) are drawn up to 1,000 items.
struct RandomBankCase {
  const char* name;
  RandomBank bank;
  int small = 500, large = 2000;
};

class DiagramFoldLimitRandomBank : public testing::TestWithParam<RandomBankCase> {};

TEST_P(DiagramFoldLimitRandomBank, FoldsAndIsDrawnInStepsThatGrowAsTheBank) {
  const RandomBankCase& c = GetParam();
  ASSERT_EQ(c.large, 4 * c.small);
  expect_steps_grow_as_the_bank(fold_bank(diagram_fixture::random_bank_on_experiment_area(c.bank, c.small)),
                                fold_bank(diagram_fixture::random_bank_on_experiment_area(c.bank, c.large)));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DiagramFoldLimitRandomBank,
    testing::Values(
        RandomBankCase{"RheostatsWithLoadsSlidersAtRandom", {RandomBankShape::kLoadAndSlider, RandomBankItems::kRheostats}},
        RandomBankCase{"DoubleThrowsWithLoadsThrowsAtRandom",
                       {RandomBankShape::kLoadAndSlider, RandomBankItems::kDoubleThrows}},
        RandomBankCase{"MixedPartsWithLoadsBehindAnIdealAmmeter",
                       {RandomBankShape::kLoadAndSlider, RandomBankItems::kMixed, true}},
        RandomBankCase{"RheostatsSliderOnMinus", {RandomBankShape::kSliderOnMinus, RandomBankItems::kRheostats}},
        RandomBankCase{"DoubleThrowsEndsAtRandomNoLoads",
                       {RandomBankShape::kEndsAtRandom, RandomBankItems::kDoubleThrows}},
        RandomBankCase{"MixedPartsEndsAtRandomNoLoads", {RandomBankShape::kEndsAtRandom, RandomBankItems::kMixed}},
        RandomBankCase{"MixedPartsEndsAtRandomBehindAnIdealAmmeter",
                       {RandomBankShape::kEndsAtRandom, RandomBankItems::kMixed, true}},
        RandomBankCase{"RheostatsEndsAndLoadsAtRandom",
                       {RandomBankShape::kEndsAndLoadsAtRandom, RandomBankItems::kRheostats},
                       250,
                       1000},
        RandomBankCase{"DoubleThrowsEndsAndLoadsAtRandom",
                       {RandomBankShape::kEndsAndLoadsAtRandom, RandomBankItems::kDoubleThrows},
                       250,
                       1000},
        RandomBankCase{"MixedPartsEndsAndLoadsAtRandomBehindAnIdealAmmeter",
                       {RandomBankShape::kEndsAndLoadsAtRandom, RandomBankItems::kMixed, true},
                       250,
                       1000},
        RandomBankCase{"StaircaseDoubleThrows", {RandomBankShape::kStaircases, RandomBankItems::kDoubleThrows}},
        RandomBankCase{"RheostatPairsSideBySide", {RandomBankShape::kPairsSideBySide, RandomBankItems::kRheostats}},
        RandomBankCase{"MixedPairsSideBySide", {RandomBankShape::kPairsSideBySide, RandomBankItems::kMixed}}),
    [](const testing::TestParamInfo<RandomBankCase>& info) { return info.param.name; });

// Banks whose items stand with two or three ends at crowded nodes
// (bank_circuits.h), of every three-terminal kind, on the experiment area, on
// the board, and on the area folded again after an edit (the last wire taken
// out) with what the first fold kept: each folds as it does at a quarter of
// the size, in at most five times the steps, the steps counting every text a
// rule reads past a small group's few (the square of the bank would take
// sixteen times as many), and the limit refuses neither. Their pictures are
// far too large to draw past a hundred items or so.
enum class CrowdedSource { kArea, kBoard, kAreaAfterAnEdit };

struct CrowdedCase {
  diagram_fixture::NamedCrowdedBank bank;
  CrowdedSource source;
};

FoldedBank fold_crowded_bank(const CrowdedCase& c, int items) {
  const diagram_fixture::CrowdedBank& shape = c.bank.shape;
  if (c.source == CrowdedSource::kBoard) return fold_bank(diagram_fixture::crowded_bank_on_board(shape, items));
  if (c.source == CrowdedSource::kArea) return fold_bank(diagram_fixture::crowded_bank_on_experiment_area(shape, items));
  DiagramFoldContext context;
  fold_simplified_diagram(diagram_fixture::crowded_bank_on_experiment_area(shape, items), context);
  FoldedBank folded;
  folded.build = fold_simplified_diagram(diagram_fixture::crowded_bank_on_experiment_area(shape, items, 1), context);
  folded.steps = context.steps_spent;
  return folded;
}

void PrintTo(const CrowdedCase& c, std::ostream* os) { *os << c.bank.name << " " << static_cast<int>(c.source); }

class DiagramFoldLimitCrowdedBank : public testing::TestWithParam<CrowdedCase> {};

TEST_P(DiagramFoldLimitCrowdedBank, FoldsInStepsThatGrowAsTheBank) {
  const FoldedBank small = fold_crowded_bank(GetParam(), 500);
  const FoldedBank large = fold_crowded_bank(GetParam(), 2000);
  EXPECT_EQ(small.build.outcome, large.build.outcome);
  EXPECT_GT(small.steps, 0u);
  EXPECT_LE(large.steps, 5 * small.steps);
  EXPECT_LE(large.steps, kDiagramFoldSteps);
}

std::vector<CrowdedCase> crowded_cases() {
  std::vector<CrowdedCase> cases;
  for (const diagram_fixture::NamedCrowdedBank& bank : diagram_fixture::kCrowdedBanks)
    for (const CrowdedSource source : {CrowdedSource::kArea, CrowdedSource::kBoard, CrowdedSource::kAreaAfterAnEdit})
      cases.push_back({bank, source});
  return cases;
}

std::string crowded_case_name(const testing::TestParamInfo<CrowdedCase>& info) {
  static const char* const kSources[] = {"OnTheArea", "OnTheBoard", "AfterAnEdit"};
  return std::string(info.param.bank.name) + kSources[static_cast<int>(info.param.source)];
}

INSTANTIATE_TEST_SUITE_P(Shapes, DiagramFoldLimitCrowdedBank, testing::ValuesIn(crowded_cases()), crowded_case_name);

// A bank at three crowded nodes folds every rheostat into one "≡" record of
// them all, in their order, each by its ○ end: 299 merges for 300, each of
// the record of those before with the next. A record folded into the next
// holds its members no more (nothing reads it after), so that the table
// holds each item once, not the square of the bank.
TEST(DiagramFoldLimit, ACrowdedBankFoldsIntoOneRecordHoldingEachItemOnce) {
  const int items = 300;
  const FoldedBank folded = fold_bank(diagram_fixture::crowded_bank_on_experiment_area({}, items));
  ASSERT_EQ(folded.build.outcome, DiagramOutcome::kDrawn);
  std::vector<const PseudoComponent*> pairs, holding;
  for (const PseudoComponent& r : folded.build.pseudo_table) {
    if (r.type_symbol != "≡") continue;
    pairs.push_back(&r);
    if (!r.members.empty()) holding.push_back(&r);
  }
  EXPECT_EQ(pairs.size(), static_cast<size_t>(items - 1));
  ASSERT_EQ(holding.size(), 1u);
  EXPECT_EQ(holding[0], pairs.back());
  ASSERT_EQ(holding[0]->members.size(), static_cast<size_t>(items));
  for (int k = 0; k < items; ++k)
    EXPECT_EQ(holding[0]->members[static_cast<size_t>(k)], "变阻器" + std::to_string(k + 1) + "○");
}

// Twenty rheostats, each with its slider on the supply's plus node, its ○
// end on one node Q and its ● end led through a resistor of its own to the
// supply's minus end; the plus node and Q padded with resistors hanging free,
// so that the three nodes an item's side terminals stand in (the minus node
// by its load's far end) hold `held` terminals in all.
DiagramCircuit rheostats_in_large_groups(size_t held) {
  const int items = 20;
  std::vector<std::string> ids = {"电源1"};
  diagram_fixture::WirePairs wires;
  int resistors = 0;
  for (int k = 1; k <= items; ++k) {
    const std::string item = "变阻器" + std::to_string(k), load = "电阻" + std::to_string(++resistors);
    ids.insert(ids.end(), {item, load});
    wires.push_back({"电源1∧", item + "左∨"});
    wires.push_back({"变阻器1左∧", item + "左∧"});
    wires.push_back({item + "右∨", load + "∧"});
    wires.push_back({load + "∨", "电源1∨"});
  }
  // The plus node holds the supply's end and the sliders, Q the ○ ends, the
  // minus node the supply's end and the loads'.
  for (size_t at = (1 + items) + items + (1 + items); at < held; ++at) {
    const std::string pad = "电阻" + std::to_string(++resistors);
    ids.push_back(pad);
    wires.push_back({at % 2 ? "电源1∧" : "变阻器1左∧", pad + "∧"});
  }
  return experiment_area_circuit(diagram_fixture::components_of(ids), diagram_fixture::wires_of(wires));
}

// The pair rule's first call looks at every rheostat above for the items
// that may fold with it. Standing in large groups of 64 terminals in all or
// fewer, a rheostat reads them through, 64 texts at least; in more, it looks
// its partners up by the classes standing there and reads none of them. So
// the fold of 64 takes more than 20 x 64 steps beyond that of 65, and that
// of 65 fewer than 20 x 64 in all.
TEST(DiagramFoldLimit, ThePairRuleReadsAFewTerminalsThroughAndLooksUpMore) {
  DiagramFoldContext context;
  const DiagramBuild read_through = fold_simplified_diagram(rheostats_in_large_groups(64), context);
  const uint64_t few = context.steps_spent;
  const DiagramBuild looked_up = fold_simplified_diagram(rheostats_in_large_groups(65), context);
  const uint64_t more = context.steps_spent;
  EXPECT_GT(few, more + 20 * 64);
  EXPECT_LT(more, 20u * 64);
  // Either way the rheostats stay, their ● ends apart behind their loads.
  EXPECT_EQ(read_through.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_EQ(looked_up.outcome, DiagramOutcome::kBeyondCapacity);
}

// A rule that reads past the limit stops where it stands, not at the end of
// its call: the bank at three crowded nodes with one more rheostat named
// like the second record the fold makes, 拟组件3 (its slider on 电源1∨, its ○
// end on X, its ● end on 电源1∧), whose ends and that record's then stand in
// different groups, so that the rule of items joined end to end looks at
// the items one by one, each look reading the crowded nodes through (some
// 3n texts). Of 2,000 rheostats the fold would read some ten million texts
// in that one call; it is refused within a look of the limit. The context
// keeps the part's name, so that the rules read it as a record's.
TEST(DiagramFoldLimit, ARuleReadingPastTheLimitStopsWithinALook) {
  const int items = 2000;
  diagram_fixture::CrowdedBankCircuit bank = diagram_fixture::crowded_bank({}, items);
  bank.ids.push_back("拟组件3");
  bank.nodes[1].push_back("拟组件3左∨");
  bank.nodes[2].push_back("拟组件3左∧");
  bank.nodes[0].push_back("拟组件3右∨");
  DiagramFoldContext context;
  context.keep_record_names = true;
  const DiagramBuild build = fold_simplified_diagram(
      experiment_area_circuit(diagram_fixture::components_of(bank.ids),
                              diagram_fixture::wires_of(diagram_fixture::wires_joining(bank.nodes))),
      context);
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_GT(context.work.total(), context.work.allowed);
  EXPECT_LE(context.work.total(), context.work.allowed + 8u * items);
}

// Rheostats in series across the supply, each with a resistor across its
// coil and one from its slider to its ● end (crafted_circuits.h): 2,000 fold
// in at most five times the steps of 500 (the square of the units would take
// sixteen).
TEST(DiagramFoldLimit, RheostatUnitsFoldInStepsThatGrowAsTheUnits) {
  DiagramFoldContext context;
  ASSERT_EQ(fold_simplified_diagram(diagram_fixture::rheostat_units(500, false).on_experiment_area(), context).outcome,
            DiagramOutcome::kDrawn);
  const uint64_t small = context.steps_spent;
  ASSERT_EQ(fold_simplified_diagram(diagram_fixture::rheostat_units(2000, false).on_experiment_area(), context).outcome,
            DiagramOutcome::kDrawn);
  EXPECT_GT(small, 0u);
  EXPECT_LE(context.steps_spent, 5 * small);
}

// Rheostats each folded once the one after it is (crafted_circuits.h): the
// rule of items across an item's ends folds one a call, between the other
// rules' folds, through the index the fold keeps in step with its working
// set, so that the set is never loaded from the list again: one run of hints
// from the first pass to the last, where a load after each call that folded
// made one a rheostat.
TEST(DiagramFoldLimit, ARelayOfRheostatsFoldsWithoutLoadingTheSetAgain) {
  DiagramFoldContext context;
  const uint64_t runs = context.terminal_index.hint_runs;
  const DiagramBuild build = fold_simplified_diagram(diagram_fixture::rheostat_relay(50).on_experiment_area(), context);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(context.terminal_index.hint_runs, runs + 1);
}

// Rheostats each folded once the one after it is (crafted_circuits.h), every
// ○ end on 电源1∨'s node, which holds two texts a rheostat: each call of the
// rule of single items and of the rule of items across an item's ends renames
// or takes out a terminal or two of that node, between the other rules'
// folds. The fold keeps where the node's texts stand from one call to the
// next, so that a call costs what it changes, not the node: 1,000 rheostats
// fold in at most five times the steps of 250 (the square of the rheostats
// would take sixteen).
TEST(DiagramFoldLimit, ARelayOfRheostatsFoldsInStepsThatGrowAsTheRelay) {
  DiagramFoldContext context;
  ASSERT_EQ(fold_simplified_diagram(diagram_fixture::rheostat_relay(250).on_experiment_area(), context).outcome,
            DiagramOutcome::kDrawn);
  const uint64_t small = context.steps_spent;
  ASSERT_EQ(fold_simplified_diagram(diagram_fixture::rheostat_relay(1000).on_experiment_area(), context).outcome,
            DiagramOutcome::kDrawn);
  EXPECT_GT(small, 0u);
  EXPECT_LE(context.steps_spent, 5 * small);
}

// The largest bank of the first shape whose picture the window holds: 348
// pixels wide, 70 a rheostat and 136 more high. 2,752 rheostats make
// 348 x 192,776 = 67,086,048 pixels, within 64 Mi (67,108,864), and fold in
// 29 x 2,752 + 12 = 79,820 steps; 2,753 make 348 x 192,846 = 67,110,408,
// past it: the window refuses that picture as too large, after a fold the
// limit leaves alone.
TEST(DiagramFoldLimit, TheLargestBankThePictureHoldsIsFoldedAndDrawn) {
  const FoldedBank largest = fold_bank(LinkedBank{}, 2752);
  EXPECT_EQ(largest.steps, 79'820u);
  ASSERT_EQ(largest.build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(largest.width, 348);
  EXPECT_EQ(largest.height, 192'776);
  EXPECT_TRUE(largest.drawable);

  const FoldedBank next = fold_bank(LinkedBank{}, 2753);
  ASSERT_EQ(next.build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(next.height, 192'846);
  EXPECT_FALSE(diagram_picture_fits(next.width, next.height));
}

// One bridge of five resistors across the supply: the node of 拟电源1∧ holds
// 电阻1∧ and 电阻2∧, that of 拟电源1∨ 电阻3∨ and 电阻4∨, the middle 电阻5
// stands between 电阻1∨ with 电阻3∧ and 电阻2∨ with 电阻4∧: four groups of
// three, which no rule before the bridge rule folds and no rule of the list
// reads past a small group's few. The bridge rule starts by reading every
// group, once to note the texts and once for the items whose ends stand in a
// group of three, 24 texts. It tries the middles in the order of their first
// terminals, 电阻1, 电阻2, 电阻3 and 电阻5 before 电阻4, each reading the
// group of its ∧ end and that of its ∨ end for the arms that may stand there,
// 6 texts; the first three find no second arm beside the first (or no third
// arm that shares a group with it); 电阻5 finds 电阻1 and 电阻3 above, 电阻2
// and 电阻4 below, and reads the four groups of the tuple, 12 more: 36. The
// fold renames 电阻1∧ and 电阻3∨ to the record's ends (a terminal let go and
// one taken each) and takes the other eight of the five resistors out, 12
// changes that it reads after: 72 texts. The two groups left empty go, and
// the list moves up the three groups from the first of them: 75 steps, where
// the fold counted none while the rule read the list uncounted. The dangling
// rule runs before it in that pass, its first run reading the four groups'
// 12 texts and listing their items, 24; and in the next pass, on the two
// groups left, it reads the 12 changes, looks at the 4 groups they changed
// and at the 6 items of their texts: 46. 121 steps in all.
TEST(DiagramFoldLimit, TheTextsTheBridgeRuleReadsAreCounted) {
  diagram_fixture::CraftedCircuit c;
  const std::string r1 = c.part("电阻"), r2 = c.part("电阻"), r3 = c.part("电阻");
  const std::string r4 = c.part("电阻"), r5 = c.part("电阻");
  c.wires = {{"电源1∧", r1 + "∧"}, {"电源1∧", r2 + "∧"}, {r1 + "∨", r3 + "∧"}, {r2 + "∨", r4 + "∧"},
             {r1 + "∨", r5 + "∧"}, {r2 + "∨", r5 + "∨"},  {r3 + "∨", r4 + "∨"}, {r3 + "∨", "电源1∨"}};
  DiagramFoldContext context;
  const DiagramBuild build = fold_simplified_diagram(c.on_experiment_area(), context);
  EXPECT_EQ(context.steps_spent, 121u);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  ASSERT_EQ(build.pseudo_table.size(), 2u);
  EXPECT_EQ(build.pseudo_table[1].type_symbol, "#");
  EXPECT_EQ(build.pseudo_table[1].members, (TextArray{"电阻1∧", "电阻3∧", "电阻5∧", "电阻2∧", "电阻4∧"}));
}

// Branches of bridges across the supply (crafted_circuits.h), each a
// resistor, a bridge and a resistor: plain, with ids of 1,000 bytes more, and
// beside a mesh no rule folds (refused at both sizes). The bridge rule folds
// every bridge in one call, reading each branch's groups a few times; the
// list rules of the last passes read what is left. 280 branches fold in at
// most five times the steps of 70 (the square would take sixteen), as the
// rule that read the list whole for each bridge did in time.
struct BridgeCase {
  const char* name;
  size_t padding;
  bool mesh;
};

class DiagramFoldLimitBridges : public testing::TestWithParam<BridgeCase> {};

TEST_P(DiagramFoldLimitBridges, FoldInStepsThatGrowAsTheBranches) {
  const BridgeCase& c = GetParam();
  const FoldedBank small = fold_bank(diagram_fixture::bridge_branches(70, c.padding, c.mesh).on_experiment_area());
  const FoldedBank large = fold_bank(diagram_fixture::bridge_branches(280, c.padding, c.mesh).on_experiment_area());
  if (c.mesh) {
    EXPECT_EQ(small.build.outcome, DiagramOutcome::kBeyondCapacity);
    EXPECT_EQ(large.build.outcome, DiagramOutcome::kBeyondCapacity);
    EXPECT_GT(small.steps, 0u);
    EXPECT_LE(large.steps, 5 * small.steps);
    return;
  }
  expect_steps_grow_as_the_bank(small, large);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DiagramFoldLimitBridges,
                         testing::Values(BridgeCase{"Plain", 0, false}, BridgeCase{"LongIds", 1000, false},
                                         BridgeCase{"BesideAMesh", 0, true}),
                         [](const testing::TestParamInfo<BridgeCase>& info) { return info.param.name; });

}  // namespace
