// The work of the diagram's build, stage by stage, as the build counts it
// (DiagramWork): on circuits a file can hold whose stages once grew faster
// than the circuit, each stage at two sizes four times apart takes at most
// five times the work, counted by the build itself and never timed; and the
// one limit holds every stage, the check of the nesting and the drawing too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/crafted_circuits.h"
#include "diagram/builder/testdata/work_checks.h"
#include "platform/recording_canvas.h"
#include "solver/testdata/circuit_builder.h"

namespace {

using diagram_fixture::CraftedCircuit;

// The build as the window makes it, in memory: the fold, the layout, the
// check of the nesting and the drawing on a recording.
struct Built {
  DiagramBuild build;
  DiagramLayout layout;
  DiagramWork work;
  bool drawn = false;
};

Built build_and_draw(DiagramCircuit circuit) {
  DiagramFoldContext context;
  Built b;
  b.build = fold_simplified_diagram(std::move(circuit), context);
  if (b.build.outcome == DiagramOutcome::kDrawn) {
    b.layout = plan_diagram_layout(b.build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
    if (drawing_within_bounds(b.build, b.layout, context)) {
      RecordingCanvas canvas(b.layout.width, b.layout.height);
      DiagramDrawInputs inputs;
      inputs.steps = &context.work.drawing;
      draw_diagram_layout(canvas, b.build, b.layout, kDiagramCellWidth, kDiagramCellHeight, inputs);
      b.drawn = true;
    }
  }
  b.work = context.work;
  return b;
}

void expect_grows_as_the_circuit(uint64_t small, uint64_t large, const char* stage) {
  SCOPED_TRACE(stage);
  EXPECT_GT(small, 0u);
  EXPECT_LE(large, 5 * small);
}

// n wires numbered 1 and 2 in turn, each of n nodes listing one of them: the
// board's nodes are joined reading each node's number (n), each wire (n), the
// nodes of each number once, at its first wire (n in all), and each node
// with its terminals as it joins its group (n and the four terminals):
// 4n + 4 steps. Reading the nodes of a number at each of its wires took n^2.
TEST(DiagramWork, BoardNodesSharingWireNumbersAreJoinedInStepsThatGrowAsTheBoard) {
  for (const int wires : {4000, 16000}) {
    SCOPED_TRACE(wires);
    const DiagramCircuit circuit = diagram_fixture::board_with_shared_wire_numbers(wires);
    EXPECT_EQ(circuit.steps, 4u * wires + 4);
    ASSERT_EQ(circuit.joined_terminals.size(), 2u);
    EXPECT_EQ(circuit.joined_terminals[0].terminals, (TextArray{"电源1∧", "电阻1∧"}));
    EXPECT_EQ(circuit.joined_terminals[1].terminals, (TextArray{"电源1∨", "电阻1∨"}));
    const Built b = build_and_draw(circuit);
    EXPECT_TRUE(b.drawn);
    EXPECT_EQ(b.work.node_groups, circuit.steps);
  }
}

// Two ladders across the supply whose series resistors are named like the
// fold's records: they fold, lay out and draw as the same ladders with
// resistors of their own names, records alike, and the check of the nesting
// and the drawing walk each record once: the records with their members,
// which grow with the ladders. Walked through every path a part's name led
// to, 20 levels took seconds and 30 never ended.
TEST(DiagramWork, LaddersOfPartsNamedLikeRecordsDrawEachRecordOnce) {
  Built sizes[2];
  for (const int levels : {8, 32}) {
    SCOPED_TRACE(levels);
    const Built named = build_and_draw(diagram_fixture::twin_ladders(levels, true).on_experiment_area());
    const Built plain = build_and_draw(diagram_fixture::twin_ladders(levels, false).on_experiment_area());
    ASSERT_TRUE(named.drawn);
    ASSERT_TRUE(plain.drawn);
    ASSERT_EQ(named.build.pseudo_table.size(), plain.build.pseudo_table.size());
    uint64_t walk = 0;
    for (size_t r = 0; r < named.build.pseudo_table.size(); ++r) {
      EXPECT_EQ(named.build.pseudo_table[r].type_symbol, plain.build.pseudo_table[r].type_symbol);
      EXPECT_EQ(named.build.pseudo_table[r].width, plain.build.pseudo_table[r].width);
      EXPECT_EQ(named.build.pseudo_table[r].height, plain.build.pseudo_table[r].height);
      walk += 1 + named.build.pseudo_table[r].members.size();
    }
    EXPECT_EQ(named.layout.width, plain.layout.width);
    EXPECT_EQ(named.layout.height, plain.layout.height);
    // Every record is drawn, each once, at the place the layout gave it:
    // each holds two members or more, so the walk takes at most three steps
    // for each part the picture shows.
    EXPECT_EQ(named.work.nesting, walk);
    EXPECT_EQ(named.work.drawing, walk);
    EXPECT_LE(named.work.drawing, 3 * named.build.components.size());
    EXPECT_EQ(named.work.total(), plain.work.total());
    sizes[levels == 8 ? 0 : 1] = named;
  }
  expect_grows_as_the_circuit(sizes[0].work.nesting, sizes[1].work.nesting, "nesting");
  expect_grows_as_the_circuit(sizes[0].work.drawing, sizes[1].work.drawing, "drawing");
  expect_grows_as_the_circuit(sizes[0].work.total(), sizes[1].work.total(), "all");
}

// Rheostats with items across their ends, named like records or not: the
// same fold, and every stage grows as the circuit.
TEST(DiagramWork, RheostatUnitsOfPartsNamedLikeRecordsFoldAsThoseOfOtherNames) {
  Built sizes[2];
  for (const int units : {100, 400}) {
    SCOPED_TRACE(units);
    const Built named = build_and_draw(diagram_fixture::rheostat_units(units, true).on_experiment_area());
    const Built plain = build_and_draw(diagram_fixture::rheostat_units(units, false).on_experiment_area());
    ASSERT_EQ(named.build.outcome, DiagramOutcome::kDrawn);
    ASSERT_EQ(named.build.pseudo_table.size(), plain.build.pseudo_table.size());
    for (size_t r = 0; r < named.build.pseudo_table.size(); ++r)
      EXPECT_EQ(named.build.pseudo_table[r].type_symbol, plain.build.pseudo_table[r].type_symbol);
    EXPECT_EQ(named.work.fold, plain.work.fold);
    EXPECT_EQ(named.work.drawing, plain.work.drawing);
    sizes[units == 100 ? 0 : 1] = named;
  }
  expect_grows_as_the_circuit(sizes[0].work.preparation, sizes[1].work.preparation, "preparation");
  expect_grows_as_the_circuit(sizes[0].work.fold, sizes[1].work.fold, "fold");
  expect_grows_as_the_circuit(sizes[0].work.drawing, sizes[1].work.drawing, "drawing");
}

// A tower of bridges hanging from the supply, each bridge's bottom the next
// one's top: the last level folds into an item shorted on its top node, then
// hangs free, a level a pass. Each pass's rule of shorted items and dangling
// rule look at what the pass changed, not at every text met (the square of
// the tower), and each level is taken out as a free circuit, traced to where
// it hung: the fold, the free circuits' stage and the drawing grow as the
// tower.
TEST(DiagramWork, AHangingTowerOfBridgesFoldsAndListsItsFreeCircuitsInStepsThatGrowAsTheTower) {
  const Built small = build_and_draw(diagram_fixture::bridge_tower(25).on_experiment_area());
  const Built large = build_and_draw(diagram_fixture::bridge_tower(100).on_experiment_area());
  ASSERT_TRUE(small.drawn);
  ASSERT_TRUE(large.drawn);
  EXPECT_EQ(large.build.free_circuits.size(), 100u);
  expect_grows_as_the_circuit(small.work.fold, large.work.fold, "fold");
  expect_grows_as_the_circuit(small.work.free_circuits, large.work.free_circuits, "free circuits");
  expect_grows_as_the_circuit(small.work.drawing, large.work.drawing, "drawing");
}

// The check of the nesting and the drawing after it share the build's limit
// with the stages before: a limit that leaves the drawing one step short of
// what the check and the drawing walk refuses the build there, and one more
// step lets it draw.
TEST(DiagramWork, TheDrawingIsHeldByTheBuildsLimit) {
  DiagramFoldContext context;
  const DiagramBuild build =
      fold_simplified_diagram(diagram_fixture::twin_ladders(20, false).on_experiment_area(), context);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  ASSERT_TRUE(drawing_within_bounds(build, layout, context));
  const uint64_t walk = context.work.nesting;
  ASSERT_GT(walk, 0u);
  const uint64_t before = context.work.total() - walk;
  // The build's limit leaving exactly the walk twice over, then one less.
  context.work.allowed = before + 2 * walk;
  EXPECT_TRUE(drawing_within_bounds(build, layout, context));
  EXPECT_EQ(context.work.nesting, walk);
  context.work.allowed = before + 2 * walk - 1;
  EXPECT_FALSE(drawing_within_bounds(build, layout, context));
}

// A limit lifted to the largest count is no limit: what the circuit allows
// besides does not wrap the build's limit round to itself.
TEST(DiagramWork, ALimitLiftedToTheLargestCountLimitsNothing) {
  DiagramFoldContext context;
  context.step_limit = UINT64_MAX;
  const DiagramBuild build =
      fold_simplified_diagram(diagram_fixture::bridge_tower(40).on_experiment_area(), context);
  EXPECT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(context.work.allowed, UINT64_MAX);
  EXPECT_FALSE(context.work.past_limit());
}

// The shape: a resistor whose id is "※§" across the supply beside
// paired levels (the supply's nodes hold an end of every level), now and
// then with a wire from 电源1∧ to "※§※": the build does the work of its twin
// with plain texts, stage by stage, the parallel rule's reads among it, and
// that work grows as the levels. Once such a resistor held the fold's
// parallel rule to reading the supply's node at every search.
TEST(DiagramWork, PairedLevelsBesideAnOddIdTakeTheWorkOfTheirTwin) {
  for (const bool loose : {false, true}) {
    SCOPED_TRACE(loose ? "with a loose end" : "without");
    DiagramWork sizes[2];
    for (const int levels : {100, 400}) {
      SCOPED_TRACE(levels);
      auto built = [&](const char* odd, const char* end) {
        const ExperimentState c = testing_circuit::paired_levels_circuit(levels, odd, loose ? end : "");
        return build_and_draw(experiment_area_circuit(c.components, c.wires));
      };
      const Built odd = built("※§", "※§※");
      const Built twin = built("电阻0", "甲乙丙");
      ASSERT_EQ(odd.build.outcome, twin.build.outcome);
      EXPECT_EQ(odd.drawn, twin.drawn);
      EXPECT_EQ(odd.build.pseudo_table.size(), twin.build.pseudo_table.size());
      diagram_fixture::expect_same_work(odd.work, twin.work);
      sizes[levels == 100 ? 0 : 1] = odd.work;
    }
    expect_grows_as_the_circuit(sizes[0].fold, sizes[1].fold, "fold");
    expect_grows_as_the_circuit(sizes[0].fold_pair_reads, sizes[1].fold_pair_reads, "parallel rule's reads");
  }
}

}  // namespace
