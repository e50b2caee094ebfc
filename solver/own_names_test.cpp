// Parts whose ids hold the marks the solver reads in terminal texts (the far
// end of a text without an end mark "※§※", records' names, the
// three-terminal ends, the halves' 左 and 右), and wires ending on any text:
// each circuit solves as its twin with plain ids, in every result the user
// sees and in the work the solve counts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/testdata/loose_ends.h"
#include "solver/testdata/probe_runs.h"

using namespace testing_circuit;

namespace {

// The two circuits solved, each in a context of its own: the same message,
// the same results in every part (the odd parts' ids and labels as they
// were), the same work counted.
void expect_solved_as_twin(ExperimentState odd, ExperimentState twin) {
  const ExperimentState before = odd;
  SolveContext odd_context, twin_context;
  solve_circuit(odd, odd_context);
  solve_circuit(twin, twin_context);
  EXPECT_EQ(odd.solver_message, twin.solver_message);
  EXPECT_EQ(odd.source_shorted, twin.source_shorted);
  ASSERT_EQ(odd.components.size(), twin.components.size());
  for (size_t k = 0; k < odd.components.size(); ++k) {
    const Component& a = odd.components[k];
    const Component& b = twin.components[k];
    SCOPED_TRACE(to_utf8(b.id));
    EXPECT_EQ(a.id, before.components[k].id);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.current, b.current);
    EXPECT_EQ(a.voltage, b.voltage);
    EXPECT_EQ(a.reading, b.reading);
    EXPECT_EQ(a.in_circuit, b.in_circuit);
    EXPECT_EQ(a.state, b.state);
  }
  ASSERT_EQ(odd.wires.size(), before.wires.size());
  for (size_t k = 0; k < odd.wires.size(); ++k) {
    EXPECT_EQ(odd.wires[k].end_a, before.wires[k].end_a);
    EXPECT_EQ(odd.wires[k].end_b, before.wires[k].end_b);
  }
  EXPECT_EQ(odd_context.counted.pair_reads, twin_context.counted.pair_reads);
  EXPECT_EQ(odd_context.counted.texts_made, twin_context.counted.texts_made);
  EXPECT_EQ(odd_context.spent.meter_steps, twin_context.spent.meter_steps);
  EXPECT_EQ(odd_context.spent.resolve_steps, twin_context.spent.resolve_steps);
}

// A name of its own reads back as the text it was made of, whatever marks,
// "_" and digits stand where; a text of no mark is its own name.
TEST(OwnNames, ANameOfItsOwnReadsBackAsItsText) {
  const char* const pieces[] = {"拟", "※", "○", "◎", "●", "左", "右", "_", "1", "5", "6", "∧", "电阻", "§", "a"};
  std::mt19937 rng(7);
  for (int k = 0; k < 2000; ++k) {
    std::string text;
    for (int n = static_cast<int>(rng() % 6); n > 0; --n) text += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(to_utf8(text));
    std::string named = own_name(text);
    for (const char* mark : {"○", "◎", "●", "左", "右"}) EXPECT_FALSE(gbk_contains(named, mark)) << mark;
    read_back_own_name(named);
    EXPECT_EQ(named, text);
  }
  for (const char* plain : {"电阻1∧", "", "a_1", "电阻1_∨"}) {
    std::string text = plain;
    EXPECT_EQ(own_name(text), text);
    read_back_own_name(text);
    EXPECT_EQ(text, plain);
  }
}

class MarkedIds : public testing::TestWithParam<MarkCase> {};

// The circuit is solved through both ideal ammeters, the parallel and series
// rules, back-substitution and the lamp's level, with the part in parallel.
TEST_P(MarkedIds, SolveAsTheirTwinsWithPlainIds) {
  for (const testing_circuit::KindCase& k : testing_circuit::kKindCases)
    for (const MarkedId& m : ids_at_the_edges_of(GetParam().mark, k.kind)) {
      SCOPED_TRACE(std::string(k.name) + " " + m.edge + " " + to_utf8(m.id));
      expect_solved_as_twin(circuit_around(m.id, k.kind), circuit_around(m.twin, k.kind));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMark, MarkedIds, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// A part whose id is another's and a half's mark, 电阻2左 or 电阻2右 after
// 电阻2 in the parts: its item is by its text 电阻2's left or right half,
// which the solver looks up for a rheostat's halves.
TEST(OwnNames, AnIdThatReadsAsAnotherPartsHalfSolvesAsItsTwin) {
  for (const testing_circuit::KindCase& k : testing_circuit::kKindCases)
    for (const char* id : {"电阻2左", "电阻2右"}) {
      SCOPED_TRACE(std::string(k.name) + " " + to_utf8(id));
      expect_solved_as_twin(circuit_around(id, k.kind), circuit_around("电阻9", k.kind));
    }
}

// A wire ending on a text that is no part's terminal (kLooseEndCases), at
// either end of the wire: the circuit solves as with its twin's plain text
// there, a text of no end as with the wire's end free, never as a short or
// beyond the solver, and the wire keeps its texts as the file gave them.
class LooseWireEnds : public testing::TestWithParam<LooseEndInCircuit> {};

TEST_P(LooseWireEnds, SolveAsTheirPlainTwins) {
  const auto& [end, circuit, side] = GetParam();
  expect_solved_as_twin(with_loose_end(circuit, end.end, side), with_loose_end(circuit, end.twin, side));
  // Each circuit flows: a loose end leaves the current as it is.
  ExperimentState odd = with_loose_end(circuit, end.end, side);
  SolveContext context;
  solve_circuit(odd, context);
  EXPECT_EQ(odd.solver_message, kClosedCircuitMessage);
}

INSTANTIATE_TEST_SUITE_P(EveryText, LooseWireEnds, every_loose_end_in_every_circuit(), loose_end_case_name);

// The shape: a resistor whose id is "※§" across the supply beside
// paired levels, the supply's nodes holding an end of every level; now and
// then with a wire from 电源1∧ to "※§※". The solve does the work of its twin
// (the parallel rule reads the changes, not the supply's node at each fold).
TEST(OwnNames, PairedLevelsBesideAnOddIdTakeTheWorkOfTheirTwin) {
  for (const bool loose : {false, true}) {
    SCOPED_TRACE(loose ? "with a loose end" : "without");
    const ExperimentState odd = paired_levels_circuit(400, "※§", loose ? "※§※" : "");
    const ExperimentState twin = paired_levels_circuit(400, "电阻0", loose ? "甲乙丙" : "");
    expect_solved_as_twin(odd, twin);
  }
}

// The redraw that ends a solve reads the parts as the file gave them.
std::vector<std::string> ids_at_redraw;
void note_ids(int) {
  ids_at_redraw.clear();
  for (const Component& c : experiment.components) ids_at_redraw.push_back(c.id);
}

class OwnNamesOnTheModel : public testing::Test {
 protected:
  void SetUp() override {
    fresh();
    redraw_before_ = solver_hooks.experiment_redraw;
    solver_hooks.experiment_redraw = note_ids;
  }
  void TearDown() override {
    solver_hooks.experiment_redraw = redraw_before_;
    fresh();
  }

 private:
  decltype(solver_hooks.experiment_redraw) redraw_before_ = nullptr;
};

TEST_F(OwnNamesOnTheModel, TheRedrawSeesThePartsIdsAsGiven) {
  experiment = circuit_around("※§※", "电阻", "拟电源1∧");
  const ExperimentState given = experiment;
  solve_experiment();
  ASSERT_EQ(ids_at_redraw.size(), given.components.size());
  for (size_t k = 0; k < given.components.size(); ++k) EXPECT_EQ(ids_at_redraw[k], given.components[k].id);
  EXPECT_EQ(experiment.wires.back().end_b, "拟电源1∧");
  EXPECT_EQ(experiment.solving, 0);
}

// The multimeter's probes on each kind of dial (probe_runs): an ohmmeter
// refused in a live circuit takes its probes' wires away during the run, a
// voltmeter or an ammeter keeps them. The wires left keep their texts as the
// file gave them, the ends of no end mark among them, before, between and
// after the probes' wires, and on a probe's own wire where that stays.
class ProbesOnTheModel : public OwnNamesOnTheModel, public testing::WithParamInterface<ProbeRun> {};

TEST_P(ProbesOnTheModel, EndsOfNoEndMarkAreGivenBackWhereTheWiresStand) {
  const ProbeRun& run = GetParam();
  const int meter = put_probe_run(run);
  solve_experiment();
  EXPECT_EQ(part(meter).in_circuit, run.meter_in_circuit);
  EXPECT_EQ(part(meter).reading, run.reading);
  EXPECT_NEAR(part(meter).current, run.amperes, 1e-9);
  EXPECT_NEAR(part(meter).voltage, run.volts, 1e-9);
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  expect_wire_ends(experiment.wires, run.left);
  EXPECT_EQ(part(2).id, "电灯◎1");
}

INSTANTIATE_TEST_SUITE_P(EveryDial, ProbesOnTheModel, testing::ValuesIn(probe_runs()),
                         [](const testing::TestParamInfo<ProbeRun>& info) { return std::string(info.param.name); });

}  // namespace
