// Speed of the simplified diagram's fold and layout on circuits far larger
// than a lesson's, as a file can hold them: what the diagram window does
// before it draws or refuses the picture. Ladders of 4,000 and 16,000 parts
// (diagram/builder/testdata/ladder_circuits.h) from the experiment area and
// from the board, the board's return rail one node or a chain of wired nodes;
// and the end-to-end test's random circuits of those sizes with rheostats and
// double-throw switches, random pairs of them, cross links and bridges.
#include <benchmark/benchmark.h>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/ladder_circuits.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/end_to_end/random_circuits.h"

namespace {

// One build as the window makes it, with the context it keeps.
void fold_and_lay_out(benchmark::State& state, const DiagramCircuit& circuit) {
  DiagramFoldContext context;
  for (auto _ : state) {
    const DiagramBuild build = fold_simplified_diagram(circuit, context);
    const DiagramLayout layout =
        plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
    benchmark::DoNotOptimize(layout.width);
  }
  state.SetComplexityN(state.range(0));
}

// Arguments: the source (1 experiment area, 2 board with the rail one node,
// 3 board with the rail wired) and the parts.
void BM_FoldAndLayOutLadder(benchmark::State& state) {
  const int source = static_cast<int>(state.range(0));
  const int stages = static_cast<int>(state.range(1)) / 2;
  const DiagramCircuit circuit =
      source == 1 ? diagram_fixture::ladder_on_experiment_area(stages)
                  : diagram_fixture::ladder_on_board(stages, source == 2 ? diagram_fixture::BoardRail::kOneNode
                                                                          : diagram_fixture::BoardRail::kWiredNodes);
  fold_and_lay_out(state, circuit);
}
BENCHMARK(BM_FoldAndLayOutLadder)
    ->ArgsProduct({{1, 2, 3}, {4000, 16000}})
    ->ArgNames({"source", "parts"})
    ->Unit(benchmark::kMillisecond);

// Arguments: the source (1 experiment area, 2 board) and about that many parts.
void BM_FoldAndLayOutRandomCircuit(benchmark::State& state) {
  const int source = static_cast<int>(state.range(0));
  RandomCircuitOptions o;
  o.parts = static_cast<int>(state.range(1));
  const RandomCircuit random = make_random_circuit(1, o);
  init_global_data();
  if (source == 1) put_on_experiment_area(random, 1);
  else put_on_board(random, 1);
  const DiagramCircuit circuit = diagram_fixture::model_circuit(source);
  fold_and_lay_out(state, circuit);
  init_global_data();
}
BENCHMARK(BM_FoldAndLayOutRandomCircuit)
    ->ArgsProduct({{1, 2}, {4000, 16000}})
    ->ArgNames({"source", "parts"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
