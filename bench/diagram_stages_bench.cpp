// The whole build of the simplified diagram, every stage the window runs (the
// circuit's node groups, the preparation, the fold, the free circuits, the
// layout, the check of the nesting and the drawing on a recording canvas), on
// the circuits a file can hold whose stages once grew faster than the
// circuit (diagram/builder/testdata/crafted_circuits.h): branches of bridges
// across the supply (plain, with ids of a kilobyte, beside a 3 x 3 mesh no
// rule folds), a tower of bridges hanging from the supply, a board whose
// wires share two numbers, rheostats with items across their ends and two
// ladders, these two with parts named like records or not, and paired levels
// of resistors across the supply (solver/testdata/circuit_builder.h), alone,
// beside a resistor whose id is "※§" and besides with a wire ending on
// "※§※". The build's own
// count of each stage's work is given as counters (DiagramWork), the limit
// lifted so that the growth shows past it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "bench/whole_diagram_build.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/crafted_circuits.h"
#include "solver/testdata/circuit_builder.h"

namespace {

enum Shape {
  kBridgeBranches,
  kBridgeBranchesLongIds,
  kBridgeBranchesBesideAMesh,
  kBridgeTower,
  kSharedWireNumbers,
  kRheostatUnits,
  kRheostatUnitsNamedLikeRecords,
  kTwinLadders,
  kTwinLaddersNamedLikeRecords,
  kPairedLevels,
  kPairedLevelsBesideAnOddId,
  kPairedLevelsBesideAnOddIdAndALooseEnd,
};

// The lists the window reads the circuit from: the experiment area's parts
// and wires, or the board's.
struct Source {
  ComponentList components;
  std::vector<Wire> wires;
  bool on_board = false;
  BoardState board;
  DiagramCircuit gather() const {
    return on_board ? board_circuit(board.board_elements, board.board_wires, board.board_nodes)
                    : experiment_area_circuit(components, wires);
  }
};

// About `parts` parts of the shape (the ladders: `parts` levels each; the
// paired levels: `parts` levels of three).
Source source_of(Shape shape, int parts) {
  using namespace diagram_fixture;
  Source s;
  if (shape == kSharedWireNumbers) {
    s.on_board = true;
    s.board = board_sharing_wire_numbers(parts);
    return s;
  }
  if (shape >= kPairedLevels) {
    const ExperimentState levels = testing_circuit::paired_levels_circuit(
        parts, shape == kPairedLevels ? "" : "※§", shape == kPairedLevelsBesideAnOddIdAndALooseEnd ? "※§※" : "");
    s.components = levels.components;
    s.wires = levels.wires;
    return s;
  }
  CraftedCircuit c;
  switch (shape) {
    case kBridgeBranches: c = bridge_branches(parts / 7); break;
    case kBridgeBranchesLongIds: c = bridge_branches(parts / 7, 1000); break;
    case kBridgeBranchesBesideAMesh: c = bridge_branches(parts / 7, 0, true); break;
    case kBridgeTower: c = bridge_tower(parts / 5); break;
    case kRheostatUnits: c = rheostat_units(parts / 3, false); break;
    case kRheostatUnitsNamedLikeRecords: c = rheostat_units(parts / 3, true); break;
    case kTwinLadders: c = twin_ladders(parts, false); break;
    case kTwinLaddersNamedLikeRecords: c = twin_ladders(parts, true); break;
    default: break;
  }
  s.components = components_of(c.ids);
  s.wires = wires_of(c.wires);
  return s;
}

// Arguments: the shape (above) and the parts.
void BM_WholeDiagramBuild(benchmark::State& state) {
  const Source source = source_of(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  DiagramFoldContext context;
  context.step_limit = std::numeric_limits<uint64_t>::max() / 2;
  bool drawn = false;
  for (auto _ : state) drawn = whole_build([&source] { return source.gather(); }, context);
  const DiagramWork& w = context.work;
  state.counters["drawn"] = drawn ? 1 : 0;
  state.counters["node_groups"] = static_cast<double>(w.node_groups);
  state.counters["preparation"] = static_cast<double>(w.preparation);
  state.counters["fold"] = static_cast<double>(w.fold);
  state.counters["fold_pair_reads"] = static_cast<double>(w.fold_pair_reads);
  state.counters["free_circuits"] = static_cast<double>(w.free_circuits);
  state.counters["nesting"] = static_cast<double>(w.nesting);
  state.counters["drawing"] = static_cast<double>(w.drawing);
}
BENCHMARK(BM_WholeDiagramBuild)
    ->ArgsProduct({{kBridgeBranches, kBridgeBranchesLongIds, kBridgeBranchesBesideAMesh, kBridgeTower,
                    kSharedWireNumbers, kRheostatUnits, kRheostatUnitsNamedLikeRecords},
                   {1000, 4000, 16000}})
    ->ArgsProduct({{kTwinLadders, kTwinLaddersNamedLikeRecords}, {8, 32, 128}})
    ->ArgsProduct({{kPairedLevels, kPairedLevelsBesideAnOddId, kPairedLevelsBesideAnOddIdAndALooseEnd},
                   {1000, 4000, 16000, 64000}})
    ->ArgNames({"shape", "parts"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
