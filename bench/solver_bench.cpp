// Speed of a whole solve on series-parallel ladders: the supply feeds a chain
// of rungs, each a series resistor followed by a resistor to the return rail.
#include <benchmark/benchmark.h>

#include "app/catalogue.h"
#include "app/model.h"
#include "solver/solver.h"

namespace {
void add_part(const char* kind, int serial, double ohms) {
  Component c;
  init_component_record(kind, experiment.components, 1, serial, 0, 0, c);
  c.param2 = ohms;
  experiment.components.push_back(c);
}

void add_wire(const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.end_a = a;
  w.end_b = b;
  experiment.wires.push_back(w);
}

// A ladder of `parts` resistors (an even number) behind 电源1.
void build_ladder(int parts) {
  init_global_data();
  add_part("电源", 1, 0.5);
  std::string node = "电源1∧";
  std::string rail = "电源1∨";
  for (int k = 1; k <= parts / 2; ++k) {
    const std::string series = "电阻" + std::to_string(2 * k - 1);
    const std::string shunt = "电阻" + std::to_string(2 * k);
    add_part("电阻", 2 * k - 1, 1.0 + k % 7);
    add_part("电阻", 2 * k, 10.0 + k % 5);
    add_wire(node, series + "∧");
    add_wire(series + "∨", shunt + "∧");
    add_wire(shunt + "∨", rail);
    node = series + "∨";
    rail = shunt + "∨";
  }
}

void BM_SolveLadder(benchmark::State& state) {
  build_ladder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    solve_circuit();
    benchmark::DoNotOptimize(experiment.components.back().in_circuit);
  }
  if (experiment.solver_message != "提示：电路畅通。") state.SkipWithError("ladder did not fold");
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_SolveLadder)->Arg(10)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMicrosecond)
    ->Complexity();
