// Speed of the simplified diagram's fold and layout on circuits far larger
// than a lesson's, as a file can hold them: what the diagram window does
// before it draws or refuses the picture. Ladders of 4,000 and 16,000 parts
// (diagram/builder/testdata/ladder_circuits.h) from the experiment area and
// from the board, the board's return rail one node or a chain of wired nodes;
// and the end-to-end test's random circuits of those sizes with rheostats and
// double-throw switches, random pairs of them, cross links and bridges; banks
// of items across the supply wired at random, and banks whose items stand
// at crowded nodes, a few or many; branches of bridges across the supply and
// towers of bridges hanging from it. And chains of rheostats and
// double-throw switches (diagram/builder/testdata/chain_circuits.h), each
// folded into the next: the window folds them, lays them out and refuses the
// deeper ones as nested past what the drawer draws. And rheostats with items
// across their ends (diagram/builder/testdata/crafted_circuits.h), a unit
// each, or folded one after another between the other rules' folds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/bank_circuits.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/crafted_circuits.h"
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

// The same with the fold's step limit lifted, so that the growth shows past
// it; the counter `steps` is the fold's count the limit reads. Before each
// build, when given, the context folds `before` (untimed): the circuit is
// then the edit of it that the window folds again.
void fold_and_lay_out_past_the_limit(benchmark::State& state, const DiagramCircuit& circuit,
                                     const DiagramCircuit* before = nullptr) {
  DiagramFoldContext context;
  context.step_limit = std::numeric_limits<uint64_t>::max();
  for (auto _ : state) {
    if (before) {
      state.PauseTiming();
      fold_simplified_diagram(*before, context);
      state.ResumeTiming();
    }
    const DiagramBuild build = fold_simplified_diagram(circuit, context);
    const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
    benchmark::DoNotOptimize(layout.width);
  }
  state.counters["steps"] = static_cast<double>(context.steps_spent);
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

// One timed build of a chain: the fold, the layout and the window's test of
// the nesting. Apart from the fold that checks the chain, so that a profiler
// counts the timed ones alone:
//   valgrind --tool=callgrind --toggle-collect='*timed_chain_build*' ...
[[gnu::noinline]] bool timed_chain_build(const DiagramCircuit& circuit, DiagramFoldContext& context) {
  const DiagramBuild build = fold_simplified_diagram(circuit, context);
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  return nests_within_drawing_bound({layout.root_terminal}, build.pseudo_table);
}

void fold_chain(benchmark::State& state, const diagram_fixture::ChainShape& shape, int items) {
  const DiagramCircuit circuit = diagram_fixture::chain_on_experiment_area(shape, items);
  DiagramFoldContext context;
  // The fold's growth with the chain, the longest ones too: the window
  // refuses those past the step limit before their fold is through.
  context.step_limit = std::numeric_limits<uint64_t>::max();
  if (fold_simplified_diagram(circuit, context).outcome != DiagramOutcome::kDrawn) {
    state.SkipWithError("the chain does not fold to one item across the supply");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(timed_chain_build(circuit, context));
  state.SetComplexityN(items);
}

// Argument: the rheostats of the chain, on the experiment area.
void BM_FoldAndLayOutRheostatChain(benchmark::State& state) {
  fold_chain(state, diagram_fixture::ChainShape{}, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FoldAndLayOutRheostatChain)
    ->ArgName("rheostats")
    ->Arg(4)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(1024)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Banks across the supply wired at random (diagram/builder/testdata/
// bank_circuits.h, seed 1), the window's fold with its limit lifted so that
// the growth shows past it; the counter `steps` is the fold's count the limit
// reads. Arguments: the shape (below) and the items.
void BM_FoldAndLayOutRandomBank(benchmark::State& state) {
  using diagram_fixture::RandomBankItems;
  using diagram_fixture::RandomBankShape;
  static const diagram_fixture::RandomBank kBanks[] = {
      {RandomBankShape::kLoadAndSlider, RandomBankItems::kRheostats},
      {RandomBankShape::kLoadAndSlider, RandomBankItems::kDoubleThrows},
      {RandomBankShape::kSliderOnMinus, RandomBankItems::kRheostats},
      {RandomBankShape::kLoadAndSlider, RandomBankItems::kMixed, true},
      {RandomBankShape::kEndsAtRandom, RandomBankItems::kMixed},
      {RandomBankShape::kEndsAndLoadsAtRandom, RandomBankItems::kMixed},
      {RandomBankShape::kStaircases, RandomBankItems::kDoubleThrows},
      {RandomBankShape::kPairsSideBySide, RandomBankItems::kRheostats}};
  fold_and_lay_out_past_the_limit(state, diagram_fixture::random_bank_on_experiment_area(
                                             kBanks[state.range(0)], static_cast<int>(state.range(1))));
}
BENCHMARK(BM_FoldAndLayOutRandomBank)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1000, 2000, 4000, 8000}})
    ->ArgNames({"shape", "items"})
    ->Unit(benchmark::kMillisecond);

// Banks whose items stand with two or three ends at crowded nodes
// (bank_circuits.h, kCrowdedBanks), the window's fold with its limit lifted;
// the counter `steps` is the fold's count the limit reads. Arguments: the
// shape (its place in kCrowdedBanks), the source (1 experiment area, 2 board,
// 3 the area folded again after its last wire was taken out, with what the
// fold of the whole bank kept) and the items.
void BM_FoldAndLayOutCrowdedBank(benchmark::State& state) {
  const diagram_fixture::CrowdedBank& shape = diagram_fixture::kCrowdedBanks[state.range(0)].shape;
  const int source = static_cast<int>(state.range(1));
  const int items = static_cast<int>(state.range(2));
  const DiagramCircuit circuit = source == 2 ? diagram_fixture::crowded_bank_on_board(shape, items)
                                             : diagram_fixture::crowded_bank_on_experiment_area(shape, items);
  if (source != 3) {
    fold_and_lay_out_past_the_limit(state, circuit);
    return;
  }
  fold_and_lay_out_past_the_limit(state, diagram_fixture::crowded_bank_on_experiment_area(shape, items, 1), &circuit);
}
BENCHMARK(BM_FoldAndLayOutCrowdedBank)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}, {250, 1000, 4000, 16000}})
    ->ArgNames({"shape", "source", "items"})
    ->Unit(benchmark::kMillisecond);

// Rheostats and double-throw switches each end at one of many crowded nodes
// at random (bank_circuits.h, scattered_bank, seed 7), on the experiment
// area, the window's fold with its limit lifted. Arguments: the nodes and
// the items.
void BM_FoldAndLayOutScatteredBank(benchmark::State& state) {
  const diagram_fixture::CrowdedBankCircuit bank =
      diagram_fixture::scattered_bank(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  fold_and_lay_out_past_the_limit(
      state, experiment_area_circuit(diagram_fixture::components_of(bank.ids),
                                     diagram_fixture::wires_of(diagram_fixture::wires_joining(bank.nodes))));
}
BENCHMARK(BM_FoldAndLayOutScatteredBank)
    ->ArgsProduct({{8, 20, 60, 200}, {1000, 4000, 16000}})
    ->ArgNames({"nodes", "items"})
    ->Unit(benchmark::kMillisecond);

// Chains of other shapes. Arguments: the shape (below) and the items.
void BM_FoldAndLayOutChain(benchmark::State& state) {
  using diagram_fixture::ChainItem;
  using diagram_fixture::ChainLink;
  static const diagram_fixture::ChainShape kShapes[] = {
      {ChainItem::kRheostat, ChainLink::kLamp, true},       {ChainItem::kRheostat, ChainLink::kNone, false},
      {ChainItem::kDoubleThrow, ChainLink::kResistor, false}, {ChainItem::kDoubleThrow, ChainLink::kLamp, true},
      {ChainItem::kDoubleThrow, ChainLink::kNone, true}};
  fold_chain(state, kShapes[state.range(0)], static_cast<int>(state.range(1)));
}
BENCHMARK(BM_FoldAndLayOutChain)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {5, 256, 1024, 4096}})
    ->ArgNames({"shape", "items"})
    ->Unit(benchmark::kMillisecond);

// Bridges (diagram/builder/testdata/crafted_circuits.h), the window's fold
// with its limit lifted; the counter `steps` is the fold's count the limit
// reads. The shapes (the first argument): 0 branches across the supply, each
// a resistor, a bridge and a resistor; 1 the same with ids of 1,000 bytes
// more; 2 the same with a 3 x 3 mesh across the supply, which no rule folds;
// 3 a tower of bridges hanging from the supply one below the other.
// Arguments: the shape and about that many parts.
void BM_FoldAndLayOutBridges(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const int parts = static_cast<int>(state.range(1));
  const diagram_fixture::CraftedCircuit circuit =
      shape == 3 ? diagram_fixture::bridge_tower(parts / 5)
                 : diagram_fixture::bridge_branches(parts / 7, shape == 1 ? 1000 : 0, shape == 2);
  fold_and_lay_out_past_the_limit(state, circuit.on_experiment_area());
}
BENCHMARK(BM_FoldAndLayOutBridges)
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 4000, 16000}})
    ->ArgNames({"shape", "parts"})
    ->Unit(benchmark::kMillisecond);

// Rheostats each with a resistor across its coil and one from its slider to
// its ● end (rheostat_units), those resistors named like the fold's records
// or not, and rheostats each folded once the one after it is
// (rheostat_relay), for which the rule of items across a three-terminal
// item's ends is called once a rheostat, between the other rules' folds: the
// window's fold with its limit lifted; the counter `steps` is the fold's
// count the limit reads. Arguments: the shape (0 units, 1 units whose
// resistors are named like records, 2 the relay) and about that many parts.
void BM_FoldAndLayOutRheostatsWithItemsAcross(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const int parts = static_cast<int>(state.range(1));
  const diagram_fixture::CraftedCircuit circuit =
      shape == 2 ? diagram_fixture::rheostat_relay(parts / 4) : diagram_fixture::rheostat_units(parts / 3, shape == 1);
  fold_and_lay_out_past_the_limit(state, circuit.on_experiment_area());
}
BENCHMARK(BM_FoldAndLayOutRheostatsWithItemsAcross)
    ->ArgsProduct({{0, 1, 2}, {1000, 4000, 16000}})
    ->ArgNames({"shape", "parts"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
