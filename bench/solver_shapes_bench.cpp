// Speed of a whole solve on the circuits whose solve once grew faster than
// their parts: ladders of every part kind behind the supply 电源1, whole or
// with a wire of their return rail deleted (an edit, solved in the context
// that solved the whole ladder), the ladder of ideal ammeters whose rungs end
// on two rails, meshes of ideal ammeters, banks of lamps in parallel (whole,
// and burning one lamp a solve), chains and towers of bridges, the
// multimeter on each kind of range beside a ladder, paired levels of
// resistors across the supply (alone, beside a resistor whose id is "※§",
// and besides with a wire ending on "※§※"), and random circuits of every
// kind. Each benchmark's argument is the ladder's stages (two parts
// each), the mesh's, the bank's lamps, the bridges or the random circuit's
// parts; each reports the steps its last solve counted against the limits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "diagram/end_to_end/random_circuits.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

namespace {
using testing_circuit::add_ladder;
using testing_circuit::catalogue_part;
using testing_circuit::LadderShape;

// Kept across runs, as the experiment area keeps its own.
SolveContext solve_context;

void put_supply() {
  init_global_data();
  Component supply = catalogue_part("电源");
  supply.param2 = 0.5;
  experiment.components.push_back(supply);
}

// The ladder parts: a kind, the part's two ends in the ladder, its state.
struct LadderPart {
  const char* name;
  const char* kind;
  const char* up_end;
  const char* down_end;
  int state;
};
const LadderPart kLadderParts[] = {
    {"Resistors", "电阻", "∧", "∨", 0},
    {"Lamps", "电灯", "∧", "∨", 0},
    {"Rheostats", "变阻器", "左∧", "右∨", 50},
    {"DoubleThrows", "双掷", "左∧", "右∨", 0},
    {"IdealAmmeters", "流表双", "∧", "∨", 0},
    {"IdealVoltmeters", "压表双", "∧", "∨", 0},
    {"Galvanometers", "流计单", "∧", "∨", 0},
    {"Bells", "电铃", "∧", "∨", 0},
};

// A ladder of the part behind the supply; with `cut`, the rail's wire of the
// middle stage deleted after a solve of the whole ladder. A rail reached at
// its far end leaves the shunts before the cut on a rail of their own.
void put_ladder(const LadderPart& p, int stages, bool cut, bool one_node_rail, bool far_end = false) {
  put_supply();
  Component part = catalogue_part(p.kind);
  part.state = p.state;
  LadderShape shape;
  shape.up_end = p.up_end;
  shape.down_end = p.down_end;
  shape.rail_as_one_node = one_node_rail;
  shape.rail_at_far_end = far_end;
  add_ladder(experiment, part, stages, "电源1∧", "电源1∨", shape);
  if (!cut) return;
  solve_circuit(experiment, solve_context);
  // Stage k's rail wire is its third (stage 1 has none, and two wires, when
  // the rail is reached at its far end).
  experiment.wires.erase(experiment.wires.begin() + 3 * (stages / 2) + 2 - (far_end ? 1 : 0));
}

// The last solve's message, the steps it spent where they are counted and
// what it did that the context and the rules keep in proportion.
void report_solve(benchmark::State& state) {
  state.SetLabel(to_utf8(experiment.solver_message));
  state.counters["meter_steps"] = static_cast<double>(solve_context.spent.meter_steps);
  state.counters["resolve_steps"] = static_cast<double>(solve_context.spent.resolve_steps);
  state.counters["texts_made"] = static_cast<double>(solve_context.counted.texts_made);
  state.counters["pair_reads"] = static_cast<double>(solve_context.counted.pair_reads);
  state.SetComplexityN(state.range(0));
}

// Each run solves in the context kept across runs; with --fresh_context=1
// each run takes a new context, as the first solve of a file does.
bool fresh_context = false;

void solve_each_run(benchmark::State& state) {
  for (auto _ : state) {
    if (fresh_context) {
      state.PauseTiming();
      solve_context = SolveContext();
      state.ResumeTiming();
    }
    solve_circuit(experiment, solve_context);
    benchmark::DoNotOptimize(experiment.components.back().current);
  }
  report_solve(state);
}

// The supply, then in each stage an ideal ammeter in series and one across:
// the odd stages' across the supply's minus rail, the even stages' to a rail
// of their own.
void BM_SolveSplitAmmeterLadder(benchmark::State& state) {
  put_supply();
  LadderShape shape;
  shape.split_rungs = true;
  add_ladder(experiment, catalogue_part("流表双"), static_cast<int>(state.range(0)), "电源1∧", "电源1∨", shape);
  solve_each_run(state);
}

void BM_SolveLadder(benchmark::State& state, const LadderPart& part, bool cut, bool one_node_rail) {
  put_ladder(part, static_cast<int>(state.range(0)), cut, one_node_rail);
  solve_each_run(state);
}

// The ideal ammeters' ladder whose rail is a chain of wires reached at its
// far end, solved whole, then with the rail's wire of the middle stage
// deleted: the first half's shunts end on a rail of their own.
void BM_SolveAmmeterRailCut(benchmark::State& state) {
  put_ladder(kLadderParts[4], static_cast<int>(state.range(0)), true, false, true);
  solve_each_run(state);
}

// The mesh of ideal ammeters behind the supply (add_ammeter_mesh), its
// second stage's resistor named `odd_shunt` when that is not empty; with
// `behind_multimeter`, fed through the multimeter on a current range. A
// resistor named like a record is solved under a name of its own, as the
// plain mesh; one read as the multimeter (kShuntReadAsMultimeter) beside
// the multimeter is an ideal item too, and the currents take the shorting.
void BM_SolveAmmeterMesh(benchmark::State& state, const char* odd_shunt, bool behind_multimeter) {
  put_supply();
  const int stages = static_cast<int>(state.range(0));
  if (behind_multimeter) {
    testing_circuit::add_multimeter_on_amperes(experiment, "电源1∧");
    testing_circuit::add_ammeter_mesh(experiment, stages, "多用表1∨", "电源1∨", odd_shunt);
  } else {
    testing_circuit::add_ammeter_mesh(experiment, stages, "电源1∧", "电源1∨", odd_shunt);
  }
  solve_each_run(state);
}

// Lamps in parallel across the supply (add_burning_lamp_bank), rated so
// that each solve burns one more: every run mends the lamps first, and the
// solve re-solves once for each lamp that burns. With `whole`, rated so
// that none burns: one solve of the bank.
void BM_SolveLampBank(benchmark::State& state, bool whole) {
  put_supply();
  experiment.components.back().param2 = 0.001;
  testing_circuit::add_burning_lamp_bank(experiment, static_cast<int>(state.range(0)), 6, 0.001);
  for (auto _ : state) {
    state.PauseTiming();
    for (Component& c : experiment.components)
      if (c.kind == "电灯") {
        c.state = 0;
        if (whole) c.param4 = 6;
      }
    state.ResumeTiming();
    solve_circuit(experiment, solve_context);
    benchmark::DoNotOptimize(experiment.components.back().state);
  }
  report_solve(state);
}

// A resistor of 1 to 5 ohms in the experiment, numbered after the last one
// made; returns its id.
std::string add_resistor(int& serial) {
  Component c = catalogue_part("电阻");
  c.id = "电阻" + std::to_string(++serial);
  c.param2 = 1 + serial % 5;
  experiment.components.push_back(c);
  return c.id;
}

// Wheatstone bridges of resistors in a chain behind the supply, each joined
// to the next by a resistor (six parts a stage).
void BM_SolveBridgeChain(benchmark::State& state) {
  put_supply();
  int serial = 0;
  auto resistor = [&] { return add_resistor(serial); };
  using testing_circuit::wire;
  std::string input = "电源1∧";
  for (int k = 1; k <= static_cast<int>(state.range(0)); ++k) {
    const std::string ct = resistor(), cm = resistor(), td = resistor(), md = resistor(), tm = resistor();
    wire(input, ct + "∧");
    wire(ct + "∧", cm + "∧");
    wire(ct + "∨", td + "∧");
    wire(td + "∧", tm + "∧");
    wire(cm + "∨", md + "∧");
    wire(md + "∧", tm + "∨");
    const std::string link = resistor();
    wire(td + "∨", md + "∨");
    wire(md + "∨", link + "∧");
    input = link + "∨";
  }
  wire(input, "电源1∨");
  solve_each_run(state);
}

// A resistor across the supply, and hanging from its plus end a tower of
// Wheatstone bridges, each level held by one resistor from the level above:
// it joins a node whence two resistors reach the bridge's two outer nodes,
// and the bridge's second outer node holds the resistor of the level below.
// Nothing folds until the lowest level's resistor, which hangs free, goes;
// then that level's bridge folds, the loop it leaves folds and goes as a
// short, and the resistor holding the level hangs free: each level costs the
// source solve two passes where only the bridge rule or the dangling rule
// folds (eight parts a level).
void BM_SolveHangingBridgeTower(benchmark::State& state) {
  put_supply();
  int serial = 0;
  auto resistor = [&] { return add_resistor(serial); };
  using testing_circuit::wire;
  const std::string load = resistor();
  wire("电源1∧", load + "∧");
  wire("电源1∨", load + "∨");
  std::string above = "电源1∧";
  for (int k = 1; k <= static_cast<int>(state.range(0)); ++k) {
    const std::string hold = resistor(), a = resistor(), b = resistor();
    const std::string tc = resistor(), tm = resistor(), mc = resistor(), td = resistor(), md = resistor();
    wire(above, hold + "∧");
    wire(hold + "∨", a + "∧");
    wire(a + "∧", b + "∧");
    wire(a + "∨", tc + "∨");
    wire(tc + "∨", mc + "∨");
    wire(tc + "∧", tm + "∧");
    wire(tm + "∧", td + "∧");
    wire(mc + "∧", tm + "∨");
    wire(tm + "∨", md + "∧");
    wire(b + "∨", td + "∨");
    wire(td + "∨", md + "∨");
    above = md + "∨";
  }
  const std::string last = resistor();
  wire(above, last + "∧");
  solve_each_run(state);
}

// A ladder of resistors behind the multimeter at a position of its dial: in
// series on a current range, across the supply on a voltage range, alone
// across the ladder on an ohm range.
void BM_SolveMultimeterLadder(benchmark::State& state, int dial) {
  put_supply();
  Component meter = catalogue_part("多用表");
  meter.state = dial;
  experiment.components.push_back(meter);
  experiment.multimeter_index = static_cast<int>(experiment.components.size());
  const int stages = static_cast<int>(state.range(0));
  if (dial >= 17) {
    testing_circuit::wire("电源1∧", "多用表1∧");
    add_ladder(experiment, catalogue_part("电阻"), stages, "多用表1∨", "电源1∨");
  } else if (dial >= 12) {
    testing_circuit::wire("电源1∧", "多用表1∧");
    testing_circuit::wire("电源1∨", "多用表1∨");
    add_ladder(experiment, catalogue_part("电阻"), stages, "电源1∧", "电源1∨");
  } else {
    experiment.components.erase(experiment.components.begin());
    experiment.multimeter_index = 1;
    add_ladder(experiment, catalogue_part("电阻"), stages, "多用表1∧", "多用表1∨");
  }
  solve_each_run(state);
}

// Paired levels of resistors across the supply (paired_levels_circuit): the
// supply's nodes hold an end of every level, where the parallel rule folds.
// Beside them a resistor whose id is `odd_id`, and a wire from 电源1∧ to
// `loose_end`, when not empty.
void BM_SolvePairedLevels(benchmark::State& state, const char* odd_id, const char* loose_end) {
  init_global_data();
  experiment = testing_circuit::paired_levels_circuit(static_cast<int>(state.range(0)), odd_id, loose_end);
  solve_each_run(state);
}

// The random circuits of the end-to-end tests, every fourth part turned into
// an ideal ammeter, voltmeter or galvanometer, a real meter, a bell or a
// motor, one into the diode.
void BM_SolveRandomCircuit(benchmark::State& state) {
  RandomCircuitOptions options;
  options.parts = static_cast<int>(state.range(0));
  RandomCircuit circuit = make_random_circuit(7, options);
  struct Swap {
    const char* kind;
    const char* prefix;
  };
  const Swap swaps[] = {{"流表双", "理想电流表"}, {"压表双", "理想电压表"}, {"流计单", "理想电流计"},
                        {"流表单", "电流表"},     {"压表单", "电压表"},     {"电铃", "电铃"},
                        {"电动机", "电动机"}};
  turn_resistors(circuit, 7, 4, std::size(swaps), [&](size_t choice, int turned) {
    const Swap& s = swaps[choice];
    Component made = catalogue_part(turned > 0 ? s.kind : "二极管");
    made.id = turned > 0 ? s.prefix + std::to_string(turned) : "二极管1";
    if (made.kind == "流表单") made.param2 = 0.1;
    if (made.kind == "压表单") made.param2 = 10000;
    return made;
  });
  put_on_experiment_area(circuit, 7);
  solve_each_run(state);
}
}  // namespace

BENCHMARK(BM_SolveSplitAmmeterLadder)->Arg(200)->Arg(500)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAmmeterRailCut)->Arg(200)->Arg(500)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveAmmeterMesh, Plain, "", false)
    ->Arg(250)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(5333)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond);
// The meshes with an odd shunt: small ones, where the shorting's work shows,
// and 5,333 stages, the plain mesh's largest within the limits.
void odd_shunt_stages(benchmark::internal::Benchmark* b) {
  for (const int stages : {25, 50, 100, 150, 200, 5333}) b->Arg(stages);
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_SolveAmmeterMesh, RecordNamed, "拟组件999999", false)->Apply(odd_shunt_stages);
BENCHMARK_CAPTURE(BM_SolveAmmeterMesh, ReadAsMultimeter, testing_circuit::kShuntReadAsMultimeter, true)
    ->Apply(odd_shunt_stages);
BENCHMARK_CAPTURE(BM_SolveLampBank, Whole, true)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveLampBank, BurningOneASolve, false)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveBridgeChain)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(2666)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveHangingBridgeTower)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
// 1,000 to 64,000 levels, four times apart.
void level_counts(benchmark::internal::Benchmark* b) {
  for (int levels = 1000; levels <= 64000; levels *= 4) b->Arg(levels);
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_SolvePairedLevels, Plain, "", "")->Apply(level_counts);
BENCHMARK_CAPTURE(BM_SolvePairedLevels, BesideAnOddId, "※§", "")->Apply(level_counts);
BENCHMARK_CAPTURE(BM_SolvePairedLevels, BesideAnOddIdAndALooseEnd, "※§", "※§※")->Apply(level_counts);
BENCHMARK(BM_SolveRandomCircuit)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  for (const LadderPart& part : kLadderParts)
    for (int cut = 0; cut < 2; ++cut)
      for (int one_node = 0; one_node < 2; ++one_node) {
        const std::string name = std::string("BM_SolveLadder/") + part.name + (cut ? "/RailCut" : "/Whole") +
                                 (one_node ? "/OneNodeRail" : "/ChainRail");
        benchmark::RegisterBenchmark(name.c_str(), BM_SolveLadder, part, cut == 1, one_node == 1)
            ->Arg(500)
            ->Arg(2000)
            ->Arg(8000)
            ->Unit(benchmark::kMillisecond);
      }
  for (int dial : {4, 14, 19}) {
    const std::string name = "BM_SolveMultimeterLadder/Dial" + std::to_string(dial);
    benchmark::RegisterBenchmark(name.c_str(), BM_SolveMultimeterLadder, dial)
        ->Arg(500)
        ->Arg(2000)
        ->Arg(8000)
        ->Unit(benchmark::kMillisecond);
  }
  for (int k = 1; k < argc; ++k)
    if (std::string(argv[k]) == "--fresh_context=1") {
      fresh_context = true;
      for (int m = k; m + 1 < argc; ++m) argv[m] = argv[m + 1];
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
