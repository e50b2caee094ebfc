// Circuits nested as deep as a file can make them: ladders of up to 40,000
// stages are solved, measured and their currents handed down to the values a
// hand calculation gives, with no walk of the solver running out of stack.
// The solves run on a small stack (base/test_stack.h), which a walk that
// nests on the call stack would overrun at a few thousand stages.
#include <gtest/gtest.h>

#include <cmath>

#include "base/test_stack.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
const double kGoldenRatio = (1 + std::sqrt(5.0)) / 2;

// A ladder of equal resistors R, series then shunt in each stage, has the
// input resistance R F(2N+1) / F(2N) over N stages: 2R, 5R/3, 13R/8, ...,
// and R (1 + sqrt 5) / 2 to the last bit of a double once N passes some 40.
struct LadderCase {
  const char* name;
  int stages;
  double input_ratio;  // R_in / R
};

const LadderCase kLadders[] = {
    {"OneStage", 1, 2.0},
    {"TwoStages", 2, 5.0 / 3},
    {"ThreeStages", 3, 13.0 / 8},
    {"ThreeThousandStages", 3000, kGoldenRatio},
    {"FortyThousandStages", 40000, kGoldenRatio},
};

std::string case_name(const ::testing::TestParamInfo<LadderCase>& info) { return info.param.name; }

Component resistor(double ohms) {
  Component c = catalogue_part("电阻");
  c.param2 = ohms;
  return c;
}

Component supply(double emf, double internal) {
  Component c = catalogue_part("电源");
  c.param1 = emf;
  c.param2 = internal;
  return c;
}

// By hand: the catalogue's meters draw a zero error from the program's
// random source, which the solves do not read.
Component ideal_ammeter() {
  Component c;
  c.kind = "流表双";
  c.id = "理想电流表1";
  return c;
}

// The supply of 6 V, a 6 ohm resistor and a ladder of ideal ammeters behind
// it, its rail a chain of wires.
void ammeters_behind_a_resistor(ExperimentState& circuit, int stages) {
  circuit.components.push_back(supply(6, 0));
  circuit.components.push_back(resistor(6));
  circuit.wires.push_back(Wire{1, {}, 0, "电源1∧", "电阻1∧"});
  add_ladder(circuit, ideal_ammeter(), stages, "电阻1∨", "电源1∨");
}

// The k-th series meter carries 2^-(k-1) A and the k-th shunt 2^-k A up to
// stage `carrying`, whose shunt carries as much as its series meter; the
// stages after it carry nothing and stand out of the circuit. The meters of
// stage k stand at 2k and 2k + 1, after the supply and the load.
void expect_halving(const ExperimentState& circuit, int stages, int carrying) {
  for (int k = 1; k <= stages; ++k) {
    const Component& series = circuit.components[static_cast<size_t>(2 * k)];
    const Component& shunt = circuit.components[static_cast<size_t>(2 * k + 1)];
    ASSERT_EQ(shunt.id, "理想电流表" + std::to_string(2 * k));
    const double series_current = k <= carrying ? std::ldexp(1.0, -(k - 1)) : 0.0;
    const double shunt_current = k < carrying ? std::ldexp(1.0, -k) : k == carrying ? series_current : 0.0;
    ASSERT_EQ(series.current, series_current) << "stage " << k;
    ASSERT_EQ(shunt.current, shunt_current) << "stage " << k;
    ASSERT_EQ(series.in_circuit, k <= carrying ? 1 : 0) << "stage " << k;
  }
}

// The circuit is each test's own: the model's globals stay as they are.
class DeepLadder : public ::testing::TestWithParam<LadderCase> {
 protected:
  ExperimentState circuit;
  SolveContext context;
};
}  // namespace

// Behind a supply of 6 V and 0.5 ohm and an ideal ammeter, every resistor
// of 10 ohm: the ammeter reads E / (r + R_in).
TEST_P(DeepLadder, SolvesToTheInputResistance) {
  const LadderCase& c = GetParam();
  circuit.components.push_back(supply(6, 0.5));
  circuit.components.push_back(ideal_ammeter());
  circuit.wires.push_back(Wire{1, {}, 0, "电源1∧", "理想电流表1∧"});
  add_ladder(circuit, resistor(10), c.stages, "理想电流表1∨", "电源1∨");
  run_on_small_stack([&] { solve_circuit(circuit, context); });
  EXPECT_EQ(circuit.solver_message, kClosedCircuitMessage);
  EXPECT_NEAR(circuit.components[1].current, 6 / (0.5 + 10 * c.input_ratio), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Ladders, DeepLadder, ::testing::ValuesIn(kLadders), case_name);

// The multimeter on an ohm range across the ladder, with no supply: it reads
// the input resistance once the whole fold is searched for a source, and
// hands its cell's current down to every resistor, the first taking all of
// it.
TEST(DeepOhmmeter, ReadsTheInputResistanceOfALadder) {
  for (const LadderCase& c : kLadders) {
    SCOPED_TRACE(c.name);
    ExperimentState circuit;
    Component meter;  // by hand, as the ammeter
    meter.kind = "多用表";
    meter.id = "多用表1";
    meter.state = 4;  // x100: 1.5 V through 2000 ohm
    circuit.components.push_back(meter);
    circuit.multimeter_index = 1;
    add_ladder(circuit, resistor(10), c.stages, "多用表1∧", "多用表1∨");
    NodeGroupList node_groups, meter_groups;
    build_node_groups(circuit, 0, meter_groups, node_groups);
    SolveResultList results;
    run_on_small_stack(
        [&] { solve_multimeter_reading(circuit, node_groups, circuit.components, circuit.wires, results); });
    EXPECT_NEAR(circuit.components[0].reading, 10 * c.input_ratio, 1e-10);
    ASSERT_EQ(results.size(), 1 + 2 * static_cast<size_t>(c.stages));
    const SolveResult* first = find_result(results, "电阻1");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(std::fabs(first->current), 1.5 / (2000 + 10 * c.input_ratio), 1e-15);
  }
}

// A ladder of ideal ammeters behind a supply of 6 V and a 6 ohm resistor
// carries 1 A. Ideal meters in parallel share a current equally, so each
// stage halves it: the k-th series meter carries 2^-(k-1) A, the k-th shunt
// 2^-k A, and the last shunt, in series with the last series meter, as much
// as that one. Halving is exact, down to the smallest double and to 0.
TEST(DeepIdealMeters, EachStageOfALadderOfAmmetersHalvesTheCurrent) {
  const int stages = 3000;
  ExperimentState circuit;
  SolveContext context;
  ammeters_behind_a_resistor(circuit, stages);
  run_on_small_stack([&] { solve_circuit(circuit, context); });
  EXPECT_EQ(circuit.solver_message, kClosedCircuitMessage);
  expect_halving(circuit, stages, stages);
}

// The ladder of ideal ammeters with split rungs, four stages behind a supply
// of 6 V and 0.5 ohm that they short: the supply's result carries -12 A.
// The meters A1..A8 (stage k: A(2k-1) in series, A(2k) across) meet, by
// their wires, in the groups
//   G0 {电源1∧, A1∧}   G1 {A1∨, A2∧, A3∧}   G2 {A2∨, 电源1∨, A6∨}
//   G3 {A3∨, A4∧, A5∧} G4 {A5∨, A6∧, A7∧}   G5 {A7∨, A8∧}   G6 {A8∨, A4∨}.
// The fold: A7, A8, A4 in series through G5 and G6 (from G4 to G3), that
// chain beside A5 between G3 and G4, the pair in series with A3 and A6 from
// G1 to G2, all that beside A2, and the whole in series with A1 from G0 to
// G2: one item across the supply. The 12 A that leave the supply's ∧ end
// through G0 run through A1, split equally between A2 and the rest (6 A
// each), run through A3 and A6, split equally at G3 between A5 and the chain
// (3 A each), which runs from G3 through A4 (∧ to ∨), then A8 and A7
// against their own direction.
TEST(SplitLadders, FourStagesOfIdealAmmetersShareTheShortCircuitCurrent) {
  ExperimentState circuit;
  SolveContext context;
  circuit.components.push_back(supply(6, 0.5));
  testing_circuit::LadderShape shape;
  shape.split_rungs = true;
  add_ladder(circuit, ideal_ammeter(), 4, "电源1∧", "电源1∨", shape);
  solve_circuit(circuit, context);
  EXPECT_EQ(circuit.solver_message, kShortCircuitMessage);
  const double expected[8] = {12, 6, 6, 3, 3, 6, -3, -3};
  for (int k = 0; k < 8; ++k) {
    const Component& meter = circuit.components[static_cast<size_t>(k + 1)];
    ASSERT_EQ(meter.id, "理想电流表" + std::to_string(k + 1));
    EXPECT_EQ(meter.current, expected[k]) << to_utf8(meter.id);
    EXPECT_EQ(meter.in_circuit, 1) << to_utf8(meter.id);
  }
}

// The ladder of ideal ammeters behind the supply of 6 V and a 6 ohm
// resistor, its rail a chain of wires, solved; then the rail's wire of stage
// m deleted and solved again in the same context, as the experiment area
// does after the edit. Stages m and on now hang from the rest by one node
// and carry nothing (they fold into one item whose far end leads nowhere);
// the first m - 1 stages halve the current as a ladder of m - 1 stages.
TEST(SplitLadders, ALadderOfAmmetersWithARailWireDeleted) {
  const int stages = 3000, m = 1700;
  ExperimentState circuit;
  SolveContext context;
  ammeters_behind_a_resistor(circuit, stages);
  run_on_small_stack([&] { solve_circuit(circuit, context); });
  // Stage k's rail wire is its third, after the supply's wire.
  const Wire& rail = circuit.wires[static_cast<size_t>(3 * (m - 1) + 3)];
  ASSERT_EQ(rail.end_a, "理想电流表" + std::to_string(2 * m) + "∨");
  circuit.wires.erase(circuit.wires.begin() + 3 * (m - 1) + 3);
  run_on_small_stack([&] { solve_circuit(circuit, context); });
  EXPECT_EQ(circuit.solver_message, kClosedCircuitMessage);
  expect_halving(circuit, stages, m - 1);
}
