// Speed of a whole solve on the series-parallel ladders (see ladder.h).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/ladder.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"

namespace {
// Kept across runs, as the experiment area keeps its own.
SolveContext solve_context;

void BM_SolveLadder(benchmark::State& state) {
  ladder::build(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    solve_circuit(experiment, solve_context);
    benchmark::DoNotOptimize(experiment.components.back().in_circuit);
  }
  if (experiment.solver_message != kClosedCircuitMessage) state.SkipWithError("ladder did not fold");
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_SolveLadder)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Arg(2560)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity()
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
