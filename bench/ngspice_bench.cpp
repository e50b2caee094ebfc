// The solver beside a general-purpose simulator: one solve_circuit of a
// ladder (see ladder.h) against libngspice's DC operating point of the same
// ladder, in the same process, timed alternately so that both see the same
// load of the machine. Reports both times per run and their ratio.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <algorithm>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/ladder.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"

namespace {
int quiet_output(char*, int, void*) { return 0; }

// Seconds on the monotonic clock (<chrono> does not build with the GBK
// execution character set).
double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
int quiet_exit(int, NG_BOOL, NG_BOOL, int, void*) { return 0; }

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The same ladder as a netlist: node n0 at the supply's ∧ end behind its
// internal resistance, node nk after the k-th series resistor, ground the
// return rail.
// One netlist line: the words joined by spaces.
std::string line(std::initializer_list<std::string> words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

void load_netlist(int parts) {
  std::vector<std::string> lines = {"ladder", line({"V1", "s", "0", "DC", number(experiment.components[0].param1)}),
                                    line({"Rint", "s", "n0", number(ladder::kInternalOhms)})};
  for (int k = 1; k <= parts / 2; ++k) {
    const std::string from = std::string(1, 'n') += std::to_string(k - 1);
    const std::string to = std::string(1, 'n') += std::to_string(k);
    lines.push_back(line({std::to_string(2 * k - 1), from, to, number(ladder::series_ohms(k))}).insert(0, 1, 'R'));
    lines.push_back(line({std::to_string(2 * k), to, "0", number(ladder::shunt_ohms(k))}).insert(0, 1, 'R'));
  }
  lines.push_back(".end");
  std::vector<char*> circuit;
  for (std::string& l : lines) circuit.push_back(l.data());
  circuit.push_back(nullptr);
  static bool started = false;
  if (!started) {
    ngSpice_Init(quiet_output, quiet_output, quiet_exit, nullptr, nullptr, nullptr, nullptr);
    started = true;
  } else {
    char remove[] = "remcirc";
    ngSpice_Command(remove);
  }
  ngSpice_Circ(circuit.data());
}

double node_voltage(int node) {
  std::string name = "V(n" + std::to_string(node) + ")";
  pvector_info v = ngGet_Vec_Info(name.data());
  return v && v->v_length > 0 ? v->v_realdata[0] : NAN;
}

// Kept across runs, as the experiment area keeps its own.
SolveContext solve_context;

void BM_SolveBesideNgspice(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  ladder::build(parts);
  load_netlist(parts);
  char op[] = "op", destroy[] = "destroy all";
  double solve_s = 0, ngspice_s = 0;
  for (auto _ : state) {
    const double t0 = now();
    solve_circuit(experiment, solve_context);
    const double t1 = now();
    ngSpice_Command(op);
    const double t2 = now();
    solve_s += t1 - t0;
    ngspice_s += t2 - t1;
    state.SetIterationTime(t2 - t0);
    // Every op leaves a plot behind; dropping them keeps each op alike.
    state.PauseTiming();
    ngSpice_Command(destroy);
    state.ResumeTiming();
  }
  // The two must agree: the ∧ end of 电阻2 sits at node n1.
  ngSpice_Command(op);
  NodeGroupList meter_groups, groups;
  build_node_groups(experiment, 0, meter_groups, groups);
  SolveResultList results;
  const Component& supply = experiment.components[0];
  solve_source_circuit(experiment, groups, experiment.components, SourceValues{supply.param1, supply.param2}, results);
  double solver_v = NAN;
  for (const SolveResult& r : results)
    if (r.name == "电阻2") solver_v = r.potential_a;
  const double spice_v = node_voltage(1);
  if (experiment.solver_message != kClosedCircuitMessage || !(std::fabs(solver_v - spice_v) < 1e-9))
    state.SkipWithError("the solver and ngspice disagree");
  const double n = static_cast<double>(state.iterations());
  state.counters["solve_us"] = 1e6 * solve_s / n;
  state.counters["ngspice_us"] = 1e6 * ngspice_s / n;
  state.counters["ratio"] = solve_s / ngspice_s;
}
}  // namespace

BENCHMARK(BM_SolveBesideNgspice)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Arg(640)
    ->Arg(2560)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

BENCHMARK_MAIN();
