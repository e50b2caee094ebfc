// Circuits nested as deep as a file can make them: ladders of up to 40,000
// stages are solved, measured and their currents handed down to the values a
// hand calculation gives, with no walk of the solver running out of stack.
// The solves run on a small stack (base/test_stack.h), which a walk that
// nests on the call stack would overrun at a few thousand stages.
#include <gtest/gtest.h>

#include <cmath>

#include "base/test_stack.h"
#include "solver/solver.h"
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

Component catalogue_part(const std::string& kind) {
  Component c;
  init_component_record(kind, {}, 1, 1, 0, 0, c);
  return c;
}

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
  EXPECT_EQ(circuit.solver_message, "提示：电路畅通。");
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
  circuit.components.push_back(supply(6, 0));
  circuit.components.push_back(resistor(6));
  circuit.wires.push_back(Wire{1, {}, 0, "电源1∧", "电阻1∧"});
  add_ladder(circuit, ideal_ammeter(), stages, "电阻1∨", "电源1∨");
  run_on_small_stack([&] { solve_circuit(circuit, context); });
  EXPECT_EQ(circuit.solver_message, "提示：电路畅通。");
  // The meters of stage k stand at 2k and 2k + 1, after the supply and the load.
  for (int k = 1; k <= stages; ++k) {
    const Component& series = circuit.components[static_cast<size_t>(2 * k)];
    const Component& shunt = circuit.components[static_cast<size_t>(2 * k + 1)];
    ASSERT_EQ(shunt.id, "理想电流表" + std::to_string(2 * k));
    ASSERT_EQ(series.current, std::ldexp(1.0, -(k - 1))) << "stage " << k;
    ASSERT_EQ(shunt.current, std::ldexp(1.0, k < stages ? -k : -(k - 1))) << "stage " << k;
  }
}
