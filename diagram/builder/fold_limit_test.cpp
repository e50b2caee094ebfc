// The fold's work limit at the value the program ships, at both its edges:
// the longest chain of rheostats on one slider node it still folds, and the
// next, which it refuses as beyond the drawing capacity; a chain far past it
// is refused a few passes after the limit, not folded through. A limit
// lowered through the context shows the mechanism on small circuits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace {

using diagram_fixture::ChainShape;

DiagramBuild fold_chain(int items, DiagramFoldContext& context) {
  return fold_simplified_diagram(diagram_fixture::chain_on_experiment_area(ChainShape{}, items), context);
}

// The steps of a chain of k rheostats, each led through a resistor to the
// next, every slider on the supply's minus end (chain_circuits.h). Folding
// one rheostat into the records before it rewrites the node of the sliders:
// the supply's end, the record's end and the sliders not folded yet, k + 1
// texts after the first fold and one fewer after each, counted while more
// than 16: (k + 1)(k + 2) / 2 - 136 in all. Each of those passes the list
// of 2k + 1 groups drops the one group the set folded away, near its front,
// and moves up the groups behind it, 2k - 1 at the first and two fewer at
// each after: k^2 - 1 in all; the last pass moves up the k + 1 groups behind
// the empty ones the set let go at the end: k (k + 1) in all. 1,824
// rheostats take 1,824 x 1,825 + 1,825 x 1,826 / 2 - 136 = 4,994,889 steps;
// 1,825 take 1,825 x 1,826 + 1,826 x 1,827 / 2 - 136 = 5,000,365, past the
// limit of 5,000,000.
TEST(DiagramFoldLimit, TheLongestChainWithinTheLimitIsFolded) {
  ASSERT_EQ(kDiagramFoldSteps, 5'000'000u);
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(1824, context);
  EXPECT_EQ(context.steps_spent, 4'994'889u);
  // Folded through: one record an item and one a resistor between two, the
  // last across the supply (its picture is far too large to draw).
  EXPECT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(build.pseudo_table.size(), 1u + 2 * 1824 - 1);
  EXPECT_EQ(build.final_groups.size(), 2u);
}

TEST(DiagramFoldLimit, TheNextChainIsRefusedAsBeyondTheDrawingCapacity) {
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(1825, context);
  EXPECT_EQ(context.steps_spent, 5'000'365u);
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
}

// A chain of 4,000 rheostats takes some 3 x 4,000 steps a pass at first: the
// fold stops at the pass that passes the limit, some five hundred rheostats
// in, where the whole chain would take 24 million steps.
TEST(DiagramFoldLimit, AChainFarPastTheLimitStopsAtThePassThatPassesIt) {
  DiagramFoldContext context;
  const DiagramBuild build = fold_chain(4000, context);
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_GT(context.steps_spent, kDiagramFoldSteps);
  // The pass before the last stayed within the limit, and no pass of this
  // chain takes more than 3 x 4,000 steps.
  EXPECT_LE(context.steps_spent, kDiagramFoldSteps + 3 * 4000 + 3);
  EXPECT_LT(build.pseudo_table.size(), 1000u);
}

// The context's limit is what the fold reads: lowered below a short chain's
// steps it refuses the chain, and the same context folds a lamp and a
// resistor across the supply, whose pass drops no group and rewrites no
// large one, under a limit of none; the next fold with the limit back at the
// chain's steps folds the chain as before.
TEST(DiagramFoldLimit, ALimitLoweredThroughTheContextRefusesWhatPassesIt) {
  DiagramFoldContext context;
  const DiagramBuild whole = fold_chain(40, context);
  ASSERT_EQ(whole.outcome, DiagramOutcome::kDrawn);
  const uint64_t steps = context.steps_spent;
  // 40 x 41 + 41 x 42 / 2 - 136
  ASSERT_EQ(steps, 2'365u);

  context.step_limit = steps - 1;
  EXPECT_EQ(fold_chain(40, context).outcome, DiagramOutcome::kBeyondCapacity);
  context.step_limit = 0;
  const std::vector<Wire> wires =
      diagram_fixture::wires_of({{"电源1∧", "电灯1∧"}, {"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}, {"电阻1∨", "电源1∨"}});
  const DiagramBuild side_by_side = fold_simplified_diagram(
      experiment_area_circuit(diagram_fixture::components_of({"电源1", "电灯1", "电阻1"}), wires), context);
  EXPECT_EQ(context.steps_spent, 0u);
  EXPECT_EQ(side_by_side.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(side_by_side.pseudo_table.size(), 2u);

  context.step_limit = steps;
  const DiagramBuild again = fold_chain(40, context);
  EXPECT_EQ(again.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(again.pseudo_table, whole.pseudo_table);
  EXPECT_EQ(again.final_groups, whole.final_groups);
}

}  // namespace
