// Whole solves of worked circuits, through solve_circuit and the records.
#include <gtest/gtest.h>

#include <cmath>

#include "model/testdata/record_printers.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
int redraws = 0;
int solving_during_redraw = -1;
std::vector<std::string> hint_texts;
void count_redraw(int after_solve) {
  if (after_solve == 1) ++redraws;
  solving_during_redraw = experiment.solving;
}
void record_hint(const std::string& text) { hint_texts.push_back(text); }

class SolveCircuitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh();
    redraws = 0;
    hint_texts.clear();
    solver_hooks.experiment_redraw = count_redraw;
    solver_hooks.hint_box_text = record_hint;
    source = add("电源", 1);
  }
  void TearDown() override {
    solver_hooks.experiment_redraw = nullptr;
    solver_hooks.hint_box_text = nullptr;
  }
  void supply(double emf, double internal) {
    part(source).param1 = emf;
    part(source).param2 = internal;
  }
  int source = 0;
};
}  // namespace

TEST_F(SolveCircuitTest, RheostatInSeriesWithALampAtThreeWiperPositions) {
  supply(6, 0);
  int ammeter = add("流表双", 1);
  int rheostat = add("变阻器", 1);
  int lamp = add("电灯", 1);
  int voltmeter = add("压表双", 1);
  part(rheostat).param2 = 20;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "变阻器1左∧");
  wire("变阻器1右∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  wire("理想电压表1∧", "电灯1∧");
  wire("理想电压表1∨", "电灯1∨");
  const struct {
    int wiper;
    double current, lamp_volts;
    int level;
  } cases[] = {{0, 0.6, 6, 5}, {50, 0.3, 3, 2}, {100, 0.2, 2, 1}};
  for (const auto& c : cases) {
    part(rheostat).state = c.wiper;
    part(lamp).state = 0;
    solve_experiment();
    EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage) << c.wiper;
    EXPECT_NEAR(part(ammeter).current, c.current, 1e-12) << c.wiper;
    EXPECT_NEAR(part(voltmeter).voltage, c.lamp_volts, 1e-12) << c.wiper;
    EXPECT_EQ(part(lamp).state, c.level) << c.wiper;
    EXPECT_EQ(part(lamp).in_circuit, 1);
  }
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(solving_during_redraw, 1);
  EXPECT_EQ(experiment.solving, 0);
  EXPECT_EQ(hint_texts, (std::vector<std::string>{"", "", ""}));
}

TEST_F(SolveCircuitTest, ShortThroughAnIdealAmmeter) {
  int ammeter = add("流表双", 1);
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "电源1∨");
  const std::pair<double, double> cases[] = {{0.5, 12}, {0, 91929394959.0}};
  for (const auto& [internal, current] : cases) {
    supply(6, internal);
    solve_experiment();
    EXPECT_EQ(experiment.solver_message, kShortCircuitMessage);
    EXPECT_EQ(experiment.source_shorted, 1);
    EXPECT_DOUBLE_EQ(part(ammeter).current, current) << internal;
    EXPECT_EQ(part(ammeter).in_circuit, 1);
  }
}

namespace {
void wire_bridge() {
  for (int k = 1; k <= 5; ++k) part(add("电阻", k)).param2 = k;
  wire("理想电流表1∨", "电阻1∧");
  wire("电阻1∧", "电阻4∧");
  wire("电阻1∨", "电阻2∧");
  wire("电阻2∧", "电阻3∧");
  wire("电阻3∨", "电阻4∨");
  wire("电阻4∨", "电阻5∧");
  wire("电阻2∨", "电阻5∨");
  wire("电阻5∨", "电源1∨");
}
}  // namespace

TEST_F(SolveCircuitTest, FiveResistorBridgeAndTheSameWithASixthAcrossTheSource) {
  supply(1, 0);
  int ammeter = add("流表双", 1);
  int voltmeter = add("压表双", 1);
  wire("电源1∧", "理想电流表1∧");
  wire_bridge();
  wire("理想电压表1∧", "电阻3∧");
  wire("理想电压表1∨", "电阻3∨");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  EXPECT_NEAR(part(ammeter).current, 495.0 / 1431 + 48.0 / 477, 1e-12);
  EXPECT_NEAR(part(voltmeter).voltage, 0.056604, 1e-6);

  part(add("电阻", 6)).param2 = 6;
  wire("电阻6∧", "电源1∧");
  wire("电阻6∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kCapacityMessage);
  EXPECT_EQ(part(ammeter).current, 0);
  EXPECT_EQ(part(voltmeter).in_circuit, 0);
}

TEST_F(SolveCircuitTest, OhmmeterReadingWithoutASupply) {
  experiment.components.clear();
  int meter = add("多用表", 1);
  part(meter).state = 4;
  part(add("电阻", 1)).param2 = 1000;
  wire("多用表1∧", "电阻1∧");
  wire("多用表1∨", "电阻1∨");
  solve_experiment();
  EXPECT_EQ(part(meter).reading, 1000);
  EXPECT_EQ(part(meter).in_circuit, 1);
  EXPECT_EQ(experiment.solver_message, "");
}

TEST_F(SolveCircuitTest, OhmmeterRefusedInALiveCircuitLiftsItsProbesOnce) {
  supply(6, 0);
  add("电灯", 1);
  add("温变电灯", 1);
  int meter = add("多用表", 1);
  part(meter).state = 4;
  const int y1 = part(meter).probe1_y, y2 = part(meter).probe2_y;
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "温变电灯1∧");
  wire("温变电灯1∨", "电源1∨");
  wire("多用表1∧", "电灯1∧");
  wire("电灯1∨", "多用表1∨");
  solve_experiment();
  EXPECT_EQ(part(meter).in_circuit, 0);
  EXPECT_EQ(part(meter).reading, 91929394959.0);
  // The thermal lamp makes the run solve twice; the probes move up once.
  EXPECT_EQ(part(meter).probe1_y, y1 - 25);
  EXPECT_EQ(part(meter).probe2_y, y2 - 25);
  ASSERT_EQ(experiment.wires.size(), 3u);
  for (const Wire& w : experiment.wires) {
    EXPECT_NE(w.end_a.rfind("多用表", 0), 0u);
    EXPECT_NE(w.end_b.rfind("多用表", 0), 0u);
  }
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
}

TEST_F(SolveCircuitTest, IdealMeterSigns) {
  supply(6, 0);
  int ammeter = add("流表双", 1);
  int voltmeter = add("压表双", 1);
  part(add("电阻", 1)).param2 = 12;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  wire("理想电压表1∧", "电阻1∧");
  wire("理想电压表1∨", "电阻1∨");
  solve_experiment();
  EXPECT_DOUBLE_EQ(part(ammeter).current, 0.5);
  EXPECT_DOUBLE_EQ(part(voltmeter).voltage, 6);

  experiment.wires[0].end_b = "理想电流表1∨";
  experiment.wires[1].end_a = "理想电流表1∧";
  experiment.wires[3].end_a = "理想电压表1∨";
  experiment.wires[4].end_a = "理想电压表1∧";
  solve_experiment();
  EXPECT_DOUBLE_EQ(part(ammeter).current, -0.5);
  EXPECT_DOUBLE_EQ(part(voltmeter).voltage, -6);
}

TEST_F(SolveCircuitTest, MultimeterAsAmmeterAndAsVoltmeter) {
  supply(6, 0);
  int meter = add("多用表", 1);
  part(add("电阻", 1)).param2 = 12;
  wire("电源1∧", "多用表1∧");
  wire("多用表1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  part(meter).state = 18;
  solve_experiment();
  EXPECT_DOUBLE_EQ(part(meter).current, 0.5);

  experiment.wires.clear();
  wire("电源1∧", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  wire("多用表1∧", "电阻1∧");
  wire("多用表1∨", "电阻1∨");
  part(meter).state = 13;
  solve_experiment();
  EXPECT_DOUBLE_EQ(part(meter).voltage, 6);
  EXPECT_EQ(part(meter).current, 0);
}

TEST_F(SolveCircuitTest, DiodeBothWays) {
  supply(6, 0);
  int diode = add("二极管", 1);
  int lamp = add("电灯", 1);
  wire("电源1∧", "二极管1∧");
  wire("二极管1∨", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(diode).state, 1);
  EXPECT_EQ(part(lamp).state, 5);
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);

  experiment.wires[0].end_b = "二极管1∨";
  experiment.wires[1].end_a = "二极管1∧";
  solve_experiment();
  EXPECT_EQ(part(diode).state, 0);
  EXPECT_DOUBLE_EQ(part(diode).voltage, -6);
  EXPECT_EQ(part(lamp).state, 0);
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
}

TEST_F(SolveCircuitTest, ConductingDiodeStaysLitAfterAThermalOrBurntLampResolve) {
  supply(6, 0);
  int diode = add("二极管", 1);
  int thermal = add("温变电灯", 1);
  wire("电源1∧", "二极管1∧");
  wire("二极管1∨", "温变电灯1∧");
  wire("温变电灯1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(diode).state, 1);
  EXPECT_GT(part(thermal).state, 0);

  // A lamp that burns beside a good one forces a new outer pass.
  experiment.wires.clear();
  part(thermal).kind = "电阻";
  experiment.thermal_lamp_present = 0;
  int weak = add("电灯", 1);
  int good = add("电灯", 2);
  part(weak).param4 = 2.5;
  wire("电源1∧", "二极管1∧");
  wire("二极管1∨", "电灯1∧");
  wire("电灯1∧", "电灯2∧");
  wire("电灯1∨", "电源1∨");
  wire("电灯2∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(weak).state, 7);
  EXPECT_EQ(part(good).state, 5);
  EXPECT_EQ(part(diode).state, 1);

  // The diode is tested again in the new pass: once the only lamp behind it
  // has burnt, no current flows and it is dark.
  experiment.wires.erase(experiment.wires.begin() + 2);
  part(weak).state = 0;
  solve_experiment();
  EXPECT_EQ(part(weak).state, 7);
  EXPECT_EQ(part(diode).state, 0);
}

TEST_F(SolveCircuitTest, ALampThatBurns) {
  supply(6, 0);
  int lamp = add("电灯", 1);
  part(lamp).param4 = 2.5;
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(lamp).state, 7);
  EXPECT_EQ(part(lamp).in_circuit, 0);
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
  // A burnt lamp stays burnt.
  part(lamp).param4 = 6;
  solve_experiment();
  EXPECT_EQ(part(lamp).state, 7);
}

// Lamps of 10 ohm in parallel across a supply of 12 V and 0.04 ohm, the
// first half rated 12 V and the rest 6 V. With 120 lamps the bank takes
// 12 x 0.0833 / 0.1233 = 8.11 V: the lamps rated 6 V pass 1.2 times their
// rating and burn, and the others, left alone, take 12 x 0.1667 / 0.2067 =
// 9.68 V, past three quarters of their rating (level 5; 8.11 V would be
// level 4). With four lamps they take 11.8 V, then 11.9 V. With 120 there are
// more pairs of lamps and results than the solve reads one by one, and those
// it reads burn none.
TEST_F(SolveCircuitTest, ABankOfLampsBurnsThoseRatedBelowItsVoltage) {
  for (int count : {4, 120}) {
    SCOPED_TRACE(count);
    fresh();
    source = add("电源", 1);
    supply(12, 0.04);
    std::vector<int> lamps;
    for (int k = 1; k <= count; ++k) {
      lamps.push_back(add("电灯", k));
      part(lamps.back()).param4 = 2 * k > count ? 6 : 12;
      wire("电源1∧", "电灯" + std::to_string(k) + "∧");
      wire("电灯" + std::to_string(k) + "∨", "电源1∨");
    }
    solve_experiment();
    EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
    for (int k = 1; k <= count; ++k) ASSERT_EQ(part(lamps[static_cast<size_t>(k - 1)]).state, 2 * k > count ? 7 : 5) << k;
  }
}

// Six lamps across a supply of 6 V and 1 milliohm behind an ideal ammeter,
// rated so that each solve burns one (add_burning_lamp_bank): the run
// solves again after each of the six burns, each time at the cost of its 8
// parts and 13 wires, 126 steps in all, and ends with the supply open.
// Within the limit of the context nothing changes; past it the run ends at
// the burn that passes it, as one that solved nothing: the lamps burnt so
// far stay burnt, the others and the ammeter are out of the circuit, and
// the hint says the circuit is beyond the solver.
TEST_F(SolveCircuitTest, BurnsOneLampASolveUpToTheLimitOfItsContext) {
  supply(6, 0.001);
  const int meter = add("流表双", 1);
  wire("电源1∧", "理想电流表1∧");
  add_burning_lamp_bank(experiment, 6, 6, 0.001, "理想电流表1∨", "电源1∨");
  auto mend = [] {
    for (Component& c : experiment.components)
      if (c.kind == "电灯") c.state = 0;
  };
  SolveContext unlimited;
  solve_circuit(experiment, unlimited);
  EXPECT_EQ(unlimited.spent.resolve_steps, 126u);
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
  const ComponentList all_burnt = experiment.components;
  for (const Component& c : all_burnt) {
    if (c.kind == "电灯") {
      ASSERT_EQ(c.state, 7) << to_utf8(c.id);
    }
  }

  struct Case {
    uint64_t limit;
    int burnt;  // the first `burnt` lamps
  };
  for (const Case& k : {Case{126, 6}, Case{125, 6}, Case{63, 4}, Case{0, 1}}) {
    SCOPED_TRACE(k.limit);
    mend();
    SolveContext context;
    context.limits.resolve_steps = k.limit;
    solve_circuit(experiment, context);
    if (k.limit == 126) {
      EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
      EXPECT_TRUE(same_records(experiment.components, all_burnt));
      continue;
    }
    EXPECT_EQ(experiment.solver_message, kCapacityMessage);
    EXPECT_EQ(context.spent.resolve_steps, 21u * k.burnt);
    for (int n = 1; n <= 6; ++n) {
      const Component& lamp = part(meter + n);
      EXPECT_EQ(lamp.state, n <= k.burnt ? 7 : 0) << n;
      EXPECT_EQ(lamp.in_circuit, 0) << n;
    }
    EXPECT_EQ(part(meter).current, 0);
    EXPECT_EQ(part(meter).in_circuit, 0);
    EXPECT_EQ(experiment.source_shorted, 0);
  }
}

// A lamp rated 6 V straight across an ideal supply, so that it gets the
// supply's whole voltage: it climbs a level past a quarter, three eighths,
// half, five eighths and three quarters of its rating and past 1.1 times it,
// and past 1.2 times it burns, leaving the supply open. A voltage at an edge,
// or less than 1e-7 over it, stays in the band below.
namespace {
struct LampCase {
  const char* name;
  double volts;
  int state;
  int in_circuit;
};

class LampAcrossASupply : public SolveCircuitTest, public ::testing::WithParamInterface<LampCase> {};
}  // namespace

TEST_P(LampAcrossASupply, GlowsAtTheLevelOfItsBandOrBurns) {
  const LampCase& c = GetParam();
  supply(c.volts, 0);
  int lamp = add("电灯", 1);
  part(lamp).param4 = 6;
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(lamp).state, c.state);
  EXPECT_EQ(part(lamp).in_circuit, c.in_circuit);
  EXPECT_EQ(experiment.solver_message, c.in_circuit == 1 ? kClosedCircuitMessage : kOpenCircuitMessage);
}

INSTANTIATE_TEST_SUITE_P(Rated6Volts, LampAcrossASupply,
                         ::testing::Values(LampCase{"AQuarterOfTheRating", 1.5, 0, 1},
                                           LampCase{"JustOverAQuarter", 1.501, 1, 1},
                                           LampCase{"ThreeEighths", 2.25, 1, 1},
                                           LampCase{"JustOverThreeEighths", 2.251, 2, 1},
                                           LampCase{"Half", 3, 2, 1},
                                           LampCase{"JustOverHalf", 3.001, 3, 1},
                                           LampCase{"FiveEighths", 3.75, 3, 1},
                                           LampCase{"JustOverFiveEighths", 3.751, 4, 1},
                                           LampCase{"ThreeQuarters", 4.5, 4, 1},
                                           LampCase{"JustOverThreeQuarters", 4.501, 5, 1},
                                           LampCase{"TheRating", 6, 5, 1},
                                           LampCase{"ElevenTenths", 6.6, 5, 1},
                                           LampCase{"JustOverElevenTenths", 6.601, 6, 1},
                                           LampCase{"TwelveTenths", 7.2, 6, 1},
                                           LampCase{"WithinTheToleranceOverTwelveTenths", 7.20000005, 6, 1},
                                           LampCase{"JustOverTwelveTenthsBurns", 7.201, 7, 0},
                                           LampCase{"TwiceTheRatingBurns", 12, 7, 0}),
                         [](const ::testing::TestParamInfo<LampCase>& info) { return std::string(info.param.name); });

TEST_F(SolveCircuitTest, TwoLampsInSeries) {
  supply(6, 0);
  int l1 = add("电灯", 1);
  int l2 = add("电灯", 2);
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电灯2∧");
  wire("电灯2∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  EXPECT_EQ(part(l1).state, 2);
  EXPECT_EQ(part(l2).state, 2);
  EXPECT_EQ(part(l1).in_circuit, 1);
}

TEST_F(SolveCircuitTest, TemperatureDependentLampOverSuccessiveSolves) {
  supply(6, 0);
  int ammeter = add("流表双", 1);
  int lamp = add("温变电灯", 1);
  ASSERT_EQ(experiment.thermal_lamp_present, 1);
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "温变电灯1∧");
  wire("温变电灯1∨", "电源1∨");
  // Each run: one step of R := 10 + |6/R| * 100 / 6, then a solve with it.
  const struct { double hot, current; } runs[] = {{20, 0.3}, {15, 0.4}, {10 + 0.4 * 100 / 6, 6 / (10 + 0.4 * 100 / 6)}};
  for (const auto& r : runs) {
    solve_experiment();
    EXPECT_NEAR(part(lamp).param2, r.hot, 1e-9);
    EXPECT_NEAR(part(ammeter).current, r.current, 1e-9);
  }
  for (int k = 0; k < 40; ++k) solve_experiment();
  EXPECT_NEAR(part(lamp).param2, 5 + std::sqrt(125.0), 1e-6);
  // Unwired, the lamp cools at once.
  experiment.wires.clear();
  solve_experiment();
  EXPECT_EQ(part(lamp).param2, 10);
}

TEST_F(SolveCircuitTest, ThermalStepWithZeroRatingStoresNoInfinity) {
  supply(6, 0);
  int lamp = add("温变电灯", 1);
  part(lamp).param4 = 0;
  wire("电源1∧", "温变电灯1∧");
  wire("温变电灯1∨", "电源1∨");
  solve_experiment();
  EXPECT_TRUE(std::isfinite(part(lamp).param2));
}

TEST_F(SolveCircuitTest, NothingToSolveResetsTheResults) {
  int flask = add("电热烧瓶", 1);
  int bell = add("电铃", 1);
  int thermal = add("温变电灯", 1);
  part(flask).state = 1;
  part(flask).param4 = 33;
  part(flask).param5 = 70;
  part(bell).state = 1;
  part(thermal).param2 = 18;
  part(thermal).current = 3;
  solve_experiment();
  EXPECT_EQ(part(flask).state, 0);
  EXPECT_EQ(part(flask).param4, 0);
  EXPECT_EQ(part(flask).param5, 20) << "with nothing to solve, the oil at once back at room temperature, 20 degrees";
  EXPECT_EQ(part(bell).state, 0);
  EXPECT_EQ(part(thermal).param2, 10);
  EXPECT_EQ(part(thermal).current, 0);
  EXPECT_EQ(part(thermal).reading, 91929394959.0);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(experiment.solving, 0);
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
}

TEST_F(SolveCircuitTest, SupplyWireWithAFreeEndDoesNotCloseTheCircuit) {
  add("电灯", 1);
  wire("电源1∧", "电灯1∧");
  wire("电源1∨", "");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
  EXPECT_EQ(part(2).in_circuit, 0);
  EXPECT_EQ(redraws, 1);
}

TEST_F(SolveCircuitTest, BellMotorAndFlaskStatesAfterASolve) {
  supply(6, 0);
  int bell = add("电铃", 1);
  int motor = add("电动机", 1);
  int flask = add("电热烧瓶", 1);
  wire("电源1∧", "电铃1∧");
  wire("电铃1∧", "电动机1∨");
  wire("电动机1∧", "电热烧瓶1∧");
  wire("电热烧瓶1∨", "电源1∨");
  wire("电铃1∨", "电源1∨");
  solve_experiment();
  EXPECT_EQ(part(bell).state, 1);
  // Motor 18 ohm and flask 5 ohm in series: the motor gets 6 * 18/23 V, reversed.
  EXPECT_EQ(part(motor).state, 1);
  EXPECT_EQ(part(motor).aux_state, 2);
  EXPECT_EQ(part(flask).state, 1);
  EXPECT_NEAR(part(flask).current, 6.0 / 23, 1e-12);
}

TEST_F(SolveCircuitTest, VoltmeterAcrossAnOpenSwitchReadsTheFullSupply) {
  supply(6, 0);
  add("开关", 1);
  add("电灯", 1);
  int voltmeter = add("压表双", 1);
  wire("电源1∧", "开关1∧");
  wire("开关1∨", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  wire("理想电压表1∧", "开关1∧");
  wire("理想电压表1∨", "开关1∨");
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
  EXPECT_EQ(part(voltmeter).in_circuit, 1);
  EXPECT_DOUBLE_EQ(part(voltmeter).voltage, 6);
}

TEST_F(SolveCircuitTest, OhmmeterProbeStatesAndFreeProbeWires) {
  experiment.components.clear();
  int meter = add("多用表", 1);
  part(meter).state = 3;
  add("开关", 1);
  wire("多用表1∧", "开关1∧");
  wire("开关1∨", "多用表1∨");
  solve_experiment();
  EXPECT_EQ(part(meter).reading, 91929394959.0);
  EXPECT_EQ(part(meter).in_circuit, 1);

  // Probe wires whose other ends are free still connect the meter.
  experiment.wires.clear();
  wire("多用表1∧", "");
  wire("", "多用表1∨");
  solve_experiment();
  EXPECT_EQ(part(meter).in_circuit, 1);
  EXPECT_EQ(part(meter).reading, 91929394959.0);
}

// The driver keeps its node groups and its parts by id between runs: a run
// after the parts swap places, or after a wire is moved to another end (the
// counts staying the same), must see the circuit as it is now.
TEST_F(SolveCircuitTest, RunsAfterPartsSwapPlacesOrAWireMovesSeeTheNewCircuit) {
  int lamp = add("电灯", 1);
  int resistor = add("电阻", 1);
  const double rating = part(lamp).param4;
  supply(rating, 0);
  part(resistor).param2 = part(lamp).param2 / 3;  // the lamp gets three quarters of the supply
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  const int most = 4;  // three quarters of the rating is the top of level 4
  const int full = 5;  // the rating itself lies in level 5
  solve_experiment();
  EXPECT_EQ(part(lamp).state, most);

  std::swap(experiment.components[lamp - 1], experiment.components[resistor - 1]);
  std::swap(lamp, resistor);
  part(lamp).state = 0;
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  EXPECT_EQ(part(lamp).in_circuit, 1);
  EXPECT_EQ(part(lamp).state, most);
  EXPECT_EQ(part(resistor).in_circuit, 1);

  experiment.wires[1].end_b = "电源1∨";  // the resistor now hangs from the return side
  solve_experiment();
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  EXPECT_EQ(part(lamp).state, full);
  EXPECT_EQ(part(resistor).in_circuit, 0);
}

// The solver reads and writes only the experiment it is handed and keeps what
// it keeps in the context it is handed: experiments built as values, every
// model global left empty, solved in turn with a context each, get what each
// gets alone, and the model stays empty.
namespace {
struct ValueCircuit {
  ExperimentState experiment;
  int add(const std::string& kind) {
    Component c;
    init_component_record(kind, experiment.components, 1, 1, 0, 0, c);
    experiment.components.push_back(c);
    if (kind == "多用表") experiment.multimeter_index = static_cast<int>(experiment.components.size());
    return static_cast<int>(experiment.components.size());
  }
  Component& part(int index) { return experiment.components[static_cast<size_t>(index) - 1]; }
  void wire(const std::string& a, const std::string& b) {
    Wire w;
    w.id = static_cast<int>(experiment.wires.size()) + 1;
    w.end_a = a;
    w.end_b = b;
    experiment.wires.push_back(w);
  }
};
}  // namespace

TEST(SolveHandedOver, ExperimentsAsValuesWithTheirOwnContextsLeaveTheModelEmpty) {
  fresh();
  ValueCircuit metered;  // 6 V across 12 Ω, an ideal ammeter in series, an ideal voltmeter across
  const int source = metered.add("电源");
  metered.part(source).param1 = 6;
  metered.part(source).param2 = 0;
  const int ammeter = metered.add("流表双");
  const int voltmeter = metered.add("压表双");
  const int resistor = metered.add("电阻");
  metered.part(resistor).param2 = 12;
  metered.wire("电源1∧", "理想电流表1∧");
  metered.wire("理想电流表1∨", "电阻1∧");
  metered.wire("电阻1∨", "电源1∨");
  metered.wire("理想电压表1∧", "电阻1∧");
  metered.wire("理想电压表1∨", "电阻1∨");

  ValueCircuit ohmmeter;  // the multimeter on an ohm range across 1000 Ω, no supply
  const int meter = ohmmeter.add("多用表");
  ohmmeter.part(meter).state = 4;
  ohmmeter.part(ohmmeter.add("电阻")).param2 = 1000;
  ohmmeter.wire("多用表1∧", "电阻1∧");
  ohmmeter.wire("多用表1∨", "电阻1∨");

  SolveContext metered_context, ohmmeter_context;
  for (int round = 0; round < 2; ++round) {
    const double ohms = round == 0 ? 12 : 24;
    metered.part(resistor).param2 = ohms;
    solve_circuit(metered.experiment, metered_context);
    solve_circuit(ohmmeter.experiment, ohmmeter_context);
    EXPECT_EQ(metered.experiment.solver_message, kClosedCircuitMessage) << round;
    EXPECT_DOUBLE_EQ(metered.part(ammeter).current, 6 / ohms) << round;
    EXPECT_DOUBLE_EQ(metered.part(voltmeter).voltage, 6) << round;
    EXPECT_EQ(metered.experiment.solving, 0);
    EXPECT_EQ(ohmmeter.part(meter).reading, 1000) << round;
    EXPECT_EQ(ohmmeter.part(meter).in_circuit, 1) << round;
    EXPECT_EQ(ohmmeter.experiment.solver_message, "") << round;
  }
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_EQ(experiment.multimeter_index, 0);
  EXPECT_EQ(experiment.solver_message, "");
  EXPECT_EQ(experiment.circuit_hint, "");
}
