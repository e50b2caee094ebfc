/*
 * Exercises the solve stages one at a time instead of through the driver: the source solve, the
 * ohmmeter solve, the ideal meters' currents, the open voltages and the appliance states. The
 * tests wire up the shared `experiment` or hand in literal groups and results, run a stage and
 * compare messages, result lists and part fields. Where stages are chained they run as groups,
 * source solve, then meter currents or potentials, because the later ones read the earlier
 * results. The parts live in that shared state, so the fixtures and the tests that use it call
 * fresh() first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
// Builds the groups anew from the current parts and wires at each call, so a test may change a
// switch or the wiring between two solves. The meters' list is dropped because these solves do not
// use it.
NodeGroupList wired_groups() {
  NodeGroupList node_groups, meters;
  build_node_groups(experiment, 0, meters, node_groups);
  return node_groups;
}

// The EMF and internal resistance come from the arguments, not from the fields of 电源1, so one
// wiring can be solved with several supplies.
SolveResultList source_solve(double emf, double internal) {
  SolveResultList results;
  solve_source_circuit(experiment, wired_groups(), experiment.components, SourceValues{emf, internal}, results);
  return results;
}

class SourceSolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh();
    add("电源", 1);
  }
};
}  // namespace

TEST_F(SourceSolveTest, LampAcrossTheSupply) {
  add("电灯", 1);
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  // The lamp counts as 10 ohms: 6 V / 10 gives 0.6 A at 6 V, and with 2 ohms inside the supply 6 /
  // 12 gives 0.5 A, leaving 6 - 0.5 x 2 = 5 V at the terminals.
  const struct { double internal, current, terminal; } cases[] = {{0, 0.6, 6}, {2, 0.5, 5}};
  for (const auto& c : cases) {
    SolveResultList r = source_solve(6, c.internal);
    EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
    ASSERT_EQ(r.size(), 2u);
    // The supply's entry comes first. Its current is negative because current is counted from ∧ to
    // ∨ through the part, and inside a supply it runs the other way.
    EXPECT_EQ(r[0], (SolveResult{"电源1", c.terminal, 0, -c.current, 0}));
    EXPECT_EQ(r[1].name, "电灯1");
    EXPECT_DOUBLE_EQ(r[1].potential_a, c.terminal);
    EXPECT_DOUBLE_EQ(r[1].current, c.current);
  }
}

TEST_F(SourceSolveTest, ItemTakenFromSecondTerminalWhenFirstIsTheSupply) {
  add("电灯", 1);
  wire("电源1∨", "电灯1∧");
  wire("电灯1∨", "电源1∧");
  SolveResultList r = source_solve(6, 0);
  ASSERT_EQ(r.size(), 2u);
  // The lamp's ∨ end meets 电源1∧, so its current runs from ∨ to ∧.
  EXPECT_EQ(r[1], (SolveResult{"电灯1", 0, 6, -0.6, 0}));
}

TEST_F(SourceSolveTest, ShortedSupply) {
  wire("电源1∧", "电源1∨");
  // With 0.5 ohm inside, the short carries 6 / 0.5 = 12 A. Without internal resistance that
  // quotient does not exist, and a fixed number takes its place.
  const std::pair<double, double> cases[] = {{0, -91929394959.0}, {0.5, -12}};
  for (const auto& [internal, current] : cases) {
    // Cleared for each case, or the second would pass on the flag the first one left.
    experiment.source_shorted = 0;
    SolveResultList r = source_solve(6, internal);
    EXPECT_EQ(experiment.solver_message, kShortCircuitMessage);
    EXPECT_EQ(experiment.source_shorted, 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (SolveResult{"电源1", 0, 0, current, 0}));
  }
}

TEST_F(SourceSolveTest, SwitchAcrossTheSupply) {
  int s = add("开关", 1);
  wire("电源1∧", "开关1∧");
  wire("开关1∨", "电源1∨");
  part(s).state = 1;
  source_solve(6, 1);
  EXPECT_EQ(experiment.solver_message, kShortCircuitMessage);
  // Opening the switch breaks the only loop. No current flows, so nothing is lost in the 1 ohm
  // inside the supply and the whole 6 V stands across its terminals.
  part(s).state = 0;
  SolveResultList r = source_solve(6, 1);
  EXPECT_EQ(experiment.solver_message, kOpenCircuitMessage);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (SolveResult{"电源1", 6, 0, 0, 0}));
}

// 电灯2 hangs by one terminal and the closed switch has no wire at all. Neither can carry current,
// so the results hold just the supply and 电灯1.
TEST_F(SourceSolveTest, DanglingLampAndStraySwitchDoNotSpoilTheLoop) {
  add("电灯", 1);
  add("电灯", 2);
  part(add("开关", 1)).state = 1;
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  wire("电灯1∧", "电灯2∧");
  SolveResultList r = source_solve(6, 0);
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].name, "电灯1");
}

// Load and internal resistance are both 0, so the loop has nothing to limit the current. The
// outcome is that of a bare wire across the supply, and the resistor gets no entry of its own.
TEST_F(SourceSolveTest, ZeroOhmLoadTakesTheShortOutcome) {
  part(add("电阻", 1)).param2 = 0;
  wire("电源1∧", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  SolveResultList r = source_solve(6, 0);
  EXPECT_EQ(experiment.solver_message, kShortCircuitMessage);
  EXPECT_EQ(experiment.source_shorted, 1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].current, -91929394959.0);
}

// 电阻1, 2, 4 and 5 form a bridge with 电阻3 across its middle, and 电阻6 lies beside the whole bridge,
// straight across the supply. No two resistors are in series or share both nodes. When the solver
// gives up, the list stays empty, without even the supply's entry.
TEST_F(SourceSolveTest, UnfoldableNetworkGivesNoResults) {
  for (int k = 1; k <= 6; ++k) part(add("电阻", k)).param2 = k;
  wire("电源1∧", "电阻1∧");
  wire("电阻1∧", "电阻4∧");
  wire("电阻1∨", "电阻2∧");
  wire("电阻2∧", "电阻3∧");
  wire("电阻3∨", "电阻4∨");
  wire("电阻4∨", "电阻5∧");
  wire("电阻2∨", "电阻5∨");
  wire("电阻5∨", "电源1∨");
  wire("电阻6∧", "电源1∧");
  wire("电阻6∨", "电源1∨");
  SolveResultList r = source_solve(6, 0);
  EXPECT_EQ(experiment.solver_message, kCapacityMessage);
  EXPECT_TRUE(r.empty());
}

namespace {
class MultimeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh();
    meter = add("多用表", 1);
  }
  // Returns the branch results; the reading and the in_circuit mark are written into the
  // multimeter part itself, so tests check both places.
  SolveResultList measure() {
    SolveResultList results;
    solve_multimeter_reading(experiment, wired_groups(), experiment.components, experiment.wires, results);
    return results;
  }
  int meter = 0;
};
}  // namespace

TEST_F(MultimeterTest, ResistorBetweenTheProbes) {
  // Dial 4 puts 1.5 V behind 2000 ohms: 1.5 / 3000 = 0.0005 A, which leaves 0.5 V across the 1000
  // ohm resistor. The ∧ probe is the zero of potential, so the voltage shows at the ∨ end, and the
  // resistor's current has the sign opposite to the meter's.
  part(meter).state = 4;
  part(add("电阻", 1)).param2 = 1000;
  wire("多用表1∧", "电阻1∧");
  wire("多用表1∨", "电阻1∨");
  SolveResultList r = measure();
  EXPECT_EQ(part(meter).reading, 1000);
  EXPECT_EQ(part(meter).in_circuit, 1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].potential_b, 0.5, 1e-12);
  EXPECT_NEAR(r[0].current, 0.0005, 1e-15);
  EXPECT_EQ(r[0].flag, 1);
  EXPECT_EQ(r[1].name, "电阻1");
  EXPECT_NEAR(r[1].potential_b, 0.5, 1e-12);
  EXPECT_NEAR(r[1].current, -0.0005, 1e-15);
  EXPECT_EQ(r[1].flag, 1);
}

TEST_F(MultimeterTest, JoinedProbesOpenProbesAndParallelResistors) {
  part(meter).state = 6;
  wire("多用表1∧", "多用表1∨");
  SolveResultList r = measure();
  EXPECT_EQ(part(meter).reading, 0.0);
  ASSERT_EQ(r.size(), 1u);
  // Joined probes leave just the 20 ohms inside the meter: 1.5 / 20 = 0.075 A.
  EXPECT_EQ(r[0], (SolveResult{"多用表1", 0, 0, 0.075, 1}));

  experiment.wires.clear();
  add("电阻", 1);
  add("电阻", 2);
  // Each probe touches a different resistor whose other end is free, so no loop closes. The full
  // cell voltage then stands between the probes, 9 V on dial 2 and 1.5 V on dial 3.
  wire("多用表1∧", "电阻1∧");
  wire("多用表1∨", "电阻2∨");
  for (const auto& [dial, cell] : {std::pair{2, 9.0}, std::pair{3, 1.5}}) {
    part(meter).state = dial;
    r = measure();
    EXPECT_EQ(part(meter).reading, 91929394959.0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (SolveResult{"多用表1", 0, cell, 0, 1}));
  }

  experiment.wires.clear();
  // Parts are numbered from 1 in the order they were added: the multimeter is 1, the two resistors
  // 2 and 3.
  part(2).param2 = 100;
  part(3).param2 = 100;
  wire("多用表1∧", "电阻1∧");
  wire("电阻1∧", "电阻2∧");
  wire("多用表1∨", "电阻1∨");
  wire("电阻1∨", "电阻2∨");
  // Two 100 ohm resistors side by side make 50. Dial 5 has 200 ohms inside, so 1.5 / 250 = 0.006 A
  // flows, 0.3 V stands across the pair and each resistor takes half the current.
  part(meter).state = 5;
  r = measure();
  EXPECT_DOUBLE_EQ(part(meter).reading, 50);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0].current, 0.006, 1e-15);
  EXPECT_NEAR(r[0].potential_b, 0.3, 1e-12);
  EXPECT_NEAR(std::abs(r[1].current), 0.003, 1e-15);
  EXPECT_NEAR(std::abs(r[2].current), 0.003, 1e-15);
}

// Each ohm range drives its own cell through its own internal resistance: 9 V
// through 200000 ohms on the x10k range, 1.5 V through 20000, 2000, 200 and
// 20 ohms on the x1k, x100, x10 and x1 ranges. A resistor equal to the
// internal resistance reads as itself and takes half the cell, E / 2, at the
// current E / 2Ri.
namespace {
struct OhmRangeCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  int dial;
  double resistor;
  double probe_volts;
  double current;
};

// Joins the multimeter fixture to the parameter interface, so each case starts from a fresh
// experiment with its own meter.
class OhmRangeTest : public MultimeterTest, public ::testing::WithParamInterface<OhmRangeCase> {};
}  // namespace

TEST_P(OhmRangeTest, AResistorOfTheInternalResistanceTakesHalfTheCell) {
  const OhmRangeCase& c = GetParam();
  part(meter).state = c.dial;
  part(add("电阻", 1)).param2 = c.resistor;
  wire("多用表1∧", "电阻1∧");
  wire("多用表1∨", "电阻1∨");
  SolveResultList r = measure();
  EXPECT_EQ(part(meter).reading, c.resistor);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].name, "多用表1");
  EXPECT_NEAR(r[0].potential_b, c.probe_volts, 1e-12);
  // The tolerance is relative because the currents run from 0.0000225 to 0.0375 A; one absolute
  // bound would be too loose for the smallest.
  EXPECT_NEAR(r[0].current, c.current, c.current * 1e-12);
  EXPECT_EQ(r[1].name, "电阻1");
  EXPECT_NEAR(r[1].potential_b, c.probe_volts, 1e-12);
  EXPECT_NEAR(r[1].current, -c.current, c.current * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Dial, OhmRangeTest,
                         ::testing::Values(OhmRangeCase{"2_x10k", 2, 200000, 4.5, 0.0000225},
                                           OhmRangeCase{"3_x1k", 3, 20000, 0.75, 0.0000375},
                                           OhmRangeCase{"4_x100", 4, 2000, 0.75, 0.000375},
                                           OhmRangeCase{"5_x10", 5, 200, 0.75, 0.00375},
                                           OhmRangeCase{"6_x1", 6, 20, 0.75, 0.0375}),
                         [](const ::testing::TestParamInfo<OhmRangeCase>& info) { return std::string(info.param.name); });

// The probes' wires reach no terminal at their far ends, so they must not count as joined, which
// would read 0. The closed loop of supply and lamp touches neither probe and must not change the
// reading.
TEST_F(MultimeterTest, ProbeWiresEndingNowhereReadAsOpen) {
  part(meter).state = 4;
  add("电源", 1);
  add("电灯", 1);
  wire("多用表1∧", "");
  wire("", "多用表1∨");
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  SolveResultList r = measure();
  EXPECT_EQ(part(meter).reading, 91929394959.0);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (SolveResult{"多用表1", 0, 1.5, 0, 1}));
}

TEST_F(MultimeterTest, ContainsSourceSearchesNestedRecords) {
  add("电源", 1);
  // The supply is a member of the first record, which is a member of the second, so the search has
  // to go from member terminals to records and down one level.
  PseudoTable table(2);
  table[0] = PseudoComponent{"拟组件1", "-", {"电灯1∧", "电源1∨"}, {""}, 0, 0, 0};
  table[1] = PseudoComponent{"拟组件2", "|", {"电阻1∧", "拟组件1∨"}, {""}, 0, 0, 0};
  int found = 0;
  item_contains_source("拟组件2", experiment.components, table, found);
  EXPECT_EQ(found, 1);
  found = 0;
  // With a type symbol of no known kind the outer record is not searched, so the supply nested in
  // it stays unfound.
  table[1].type_symbol = "@";
  item_contains_source("拟组件2", experiment.components, table, found);
  EXPECT_EQ(found, 0);
}

namespace {
class IdealMeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh();
    add("电源", 1);
  }
  // The source solve runs on node_groups and the meters' solve on the separate meters list. The
  // order matters: the meters' currents are worked out from the branch results of the source
  // solve. No step here resets the parts' fields between calls.
  void solve() {
    NodeGroupList node_groups, meters;
    build_node_groups(experiment, 1, meters, node_groups);
    SolveResultList results;
    solve_source_circuit(experiment, node_groups, experiment.components, SourceValues{6, 0}, results);
    solve_ideal_meter_currents(experiment, meters, experiment.components, results);
  }
};
}  // namespace

TEST_F(IdealMeterTest, SeriesAmmeterAndItsReversal) {
  // A part added as 流表双 goes by the id 理想电流表 and its number, and the wires must use that id.
  int a = add("流表双", 1);
  part(add("电阻", 1)).param2 = 6;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  solve();
  EXPECT_DOUBLE_EQ(part(a).current, 1);
  EXPECT_EQ(part(a).in_circuit, 1);
  // Swaps the meter's two ends in the wires. The same 6 V / 6 ohms = 1 A now enters at ∨, so the
  // reading turns negative.
  experiment.wires[0].end_b = "理想电流表1∨";
  experiment.wires[1].end_a = "理想电流表1∧";
  solve();
  EXPECT_DOUBLE_EQ(part(a).current, -1);
}

TEST_F(IdealMeterTest, SeriesAndParallelMetersShareTheCurrent) {
  int a1 = add("流表双", 1);
  int a2 = add("流表双", 2);
  part(add("电阻", 1)).param2 = 6;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "理想电流表2∧");
  wire("理想电流表2∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  solve();
  EXPECT_DOUBLE_EQ(part(a1).current, 1);
  EXPECT_DOUBLE_EQ(part(a2).current, 1);

  // Now the meters sit side by side in front of the resistor. Having no resistance to divide the
  // current by, they share the 1 A evenly.
  experiment.wires.clear();
  part(a1).current = part(a2).current = 0;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∧", "理想电流表2∧");
  wire("理想电流表1∨", "理想电流表2∨");
  wire("理想电流表2∨", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  solve();
  EXPECT_DOUBLE_EQ(part(a1).current, 0.5);
  EXPECT_DOUBLE_EQ(part(a2).current, 0.5);
}

// Without a load the source solve gives its fixed number for the short. Each meter shows that
// number whole, not half of it as an ordinary current would be split, and positive because the
// current enters at ∧.
TEST_F(IdealMeterTest, ShortThroughParallelMetersIsUndivided) {
  int a1 = add("流表双", 1);
  int a2 = add("流表双", 2);
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∧", "理想电流表2∧");
  wire("理想电流表1∨", "理想电流表2∨");
  wire("理想电流表2∨", "电源1∨");
  solve();
  EXPECT_EQ(part(a1).current, 91929394959.0);
  EXPECT_EQ(part(a2).current, 91929394959.0);
}

// The meter's ends are wired to each other, apart from the supply's loop, so no solved branch
// feeds it.
TEST_F(IdealMeterTest, MeterWithoutSolvedBranchesKeepsZero) {
  int a = add("流表双", 1);
  add("电灯", 1);
  wire("电源1∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  wire("理想电流表1∧", "理想电流表1∨");
  solve();
  EXPECT_EQ(part(a).current, 0);
  // No results at all: nothing is written.
  solve_ideal_meter_currents(experiment, {}, experiment.components, {});
  EXPECT_EQ(part(a).current, 0);
}

// 电阻2 leads only to an ideal voltmeter and carries no current, so both its ends are at the same
// potential. The potential groups join them, which brings the 6 V of the supply's ∧ node to the
// voltmeter.
TEST(Potentials, JoinsCurrentlessPartsAndMeasuresAcrossThem) {
  fresh();
  add("电源", 1);
  part(add("电阻", 1)).param2 = 10;
  add("电阻", 2);
  int v = add("压表双", 1);
  wire("电源1∧", "电阻1∧");
  wire("电阻1∨", "电源1∨");
  wire("电阻1∧", "电阻2∧");
  wire("电阻2∨", "理想电压表1∧");
  wire("理想电压表1∨", "电源1∨");
  NodeGroupList node_groups, meters, potential_groups;
  build_node_groups(experiment, 0, meters, node_groups);
  SolveResultList results;
  solve_source_circuit(experiment, node_groups, experiment.components, SourceValues{6, 0}, results);
  build_potential_groups(results, experiment.components, node_groups, potential_groups);
  EXPECT_EQ(measure_open_voltages(potential_groups, experiment.components, results, 0), 0);
  EXPECT_EQ(part(v).in_circuit, 1);
  EXPECT_DOUBLE_EQ(part(v).voltage, 6);
}

TEST(Potentials, VoltmeterOnAnUnsolvedNodeIsLeftAlone) {
  fresh();
  int v = add("压表双", 1);
  // The voltmeter's ∨ end shares a node only with a terminal that has no result. One known
  // potential of 6 V is not enough for a difference, so the fields keep their initial zeros.
  NodeGroupList node_groups = groups({{"电源1∧", "电阻1∧", "理想电压表1∧"}, {"理想电压表1∨", "x∧"}});
  SolveResultList results = {{"电源1", 6, 0, -1, 0}, {"电阻1", 6, 0, 1, 0}};
  NodeGroupList pg;
  build_potential_groups(results, experiment.components, node_groups, pg);
  measure_open_voltages(pg, experiment.components, results, 0);
  EXPECT_EQ(part(v).in_circuit, 0);
  EXPECT_EQ(part(v).voltage, 0);
}

TEST(Potentials, RheostatAtZeroJoinsOnlyItsRightHalf) {
  fresh();
  int r = add("变阻器", 1);
  part(r).state = 0;
  NodeGroupList pg;
  // Without results the rheostat carries no current, so its conducting parts join their ends. At
  // position 0 that is just the right half.
  build_potential_groups({}, experiment.components, {}, pg);
  EXPECT_EQ(pg, groups({{"变阻器1右∧", "变阻器1右∨"}}));
  part(r).state = 40;
  // Away from 0 both halves join, and the given middle node grows to all four terminals. Groups
  // compare in insertion order, so the given terminals come first. The list is replaced, not added
  // to: the group of the first call is gone.
  build_potential_groups({}, experiment.components, groups({{"变阻器1左∨", "变阻器1右∧"}}), pg);
  EXPECT_EQ(pg, groups({{"变阻器1左∨", "变阻器1右∧", "变阻器1左∧", "变阻器1右∨"}}));
}

TEST(Potentials, CrossCircuitVoltageIsReferredThroughTheSharedNode) {
  fresh();
  int v = add("压表双", 1);
  // Source circuit: 电阻1 from 6 V to 0 V. Ohmmeter circuit: 电阻2 from 0.5 V
  // to 0 V, sharing the node of 电阻1∨ (0 V there) with 电阻2∧ (0.5 V there).
  SolveResultList results = {{"电阻1", 6, 0, 1, 0}, {"电阻2", 0.5, 0, 0.001, 1}};
  // The path from the voltmeter's ∧ to its ∨ drops 6 V in 电阻1, crosses the shared node and drops
  // 0.5 V in 电阻2, 6.5 V in all. Subtracting the end potentials directly would give 6, since each
  // circuit has its own zero.
  NodeGroupList pg = groups({{"电阻1∧", "理想电压表1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "理想电压表1∨"}});
  measure_open_voltages(pg, experiment.components, results, 0);
  EXPECT_EQ(part(v).in_circuit, 1);
  EXPECT_DOUBLE_EQ(part(v).voltage, 6 - 0 + 0.5 - 0);
  // With the shared node split, nothing relates the two zeros, so the voltage is undefined. The
  // mark and the 6.5 V from the first measurement must be cleared, not kept.
  pg = groups({{"电阻1∧", "理想电压表1∧"}, {"电阻1∨"}, {"电阻2∧"}, {"电阻2∨", "理想电压表1∨"}});
  measure_open_voltages(pg, experiment.components, results, 0);
  EXPECT_EQ(part(v).in_circuit, 0);
  EXPECT_EQ(part(v).voltage, 0);
}

TEST(Appliances, LampLevels) {
  // For a rated 6 V, 1.5 V is still level 0, and an excess of 5e-8 is taken as rounding. Level 6
  // still holds at 7.2 V, 1.2 times the rating, and 7.3 V gives 7.
  const std::pair<double, int> cases[] = {{1.5, 0}, {1.5 + 5e-8, 0}, {1.6, 1}, {2.5, 2}, {3.5, 3},
                                          {4.4, 4}, {6, 5},          {7.2, 6}, {7.3, 7}};
  for (const auto& [volts, level] : cases) {
    EXPECT_EQ(lamp_level(6, volts, 0, 0), level) << volts;
    // Reversed polarity and an earlier level of 3 make no difference; the level follows from the
    // size of the voltage.
    EXPECT_EQ(lamp_level(6, 0, volts, 3), level) << volts;
  }
  // A lamp already at 7 or -1 stays there, although 6 V would otherwise give level 5.
  EXPECT_EQ(lamp_level(6, 6, 0, 7), 7);
  EXPECT_EQ(lamp_level(6, 6, 0, -1), -1);
}

TEST(Appliances, BellAndMotorBands) {
  fresh();
  int bell = add("电铃", 1);
  int motor = add("电动机", 1);
  // The bell rings from 2 V up. A shortfall of 5e-8 is forgiven, one of 2e-7 is not.
  const std::pair<double, int> bell_cases[] = {{2.0, 1}, {2.0 - 5e-8, 1}, {2.0 - 2e-7, 0}, {1.99, 0}, {3, 1}};
  for (const auto& [volts, state] : bell_cases) {
    update_bell_state(bell, experiment.components, volts, 0);
    EXPECT_EQ(part(bell).state, state) << volts;
  }
  // The state falls as the voltage rises: 6 up to 2 V, 3 up to 4 V and 1 above, each limit with
  // the same small tolerance; no voltage gives 0. The aux state tells the direction, 1 for
  // positive and 2 for negative.
  const struct {
    double volts;
    int state, aux;
  } motor_cases[] = {{1.5, 6, 1},      {2, 6, 1},        {2 + 5e-8, 6, 1}, {2 + 2e-7, 3, 1}, {3, 3, 1},   {4, 3, 1},
                     {4 + 5e-8, 3, 1}, {4 + 2e-7, 1, 1}, {4.5, 1, 1},      {0, 0, 0},        {-4.5, 1, 2}};
  for (const auto& c : motor_cases) {
    update_motor_state(motor, experiment.components, c.volts, 0);
    EXPECT_EQ(part(motor).state, c.state) << c.volts;
    EXPECT_EQ(part(motor).aux_state, c.aux) << c.volts;
  }
}

TEST(Appliances, StatesFromResultsAndResetOutsideTheCircuit) {
  fresh();
  int lamp = add("电灯", 1);
  int flask = add("电热烧瓶", 1);
  int ammeter = add_raw("流表单", "电流表1", 0.1);
  int ideal = add("流表双", 1);
  int voltmeter = add_raw("压表单", "电压表1", 1000);
  int thermal = add("温变电灯", 1);
  part(thermal).param2 = 14;
  part(flask).param5 = 50;
  // Stands for a current already found by the meters' own solve. The 2 A in this meter's branch
  // result must not overwrite it; only in_circuit is set.
  part(ideal).current = 0.25;
  SolveResultList results = {{"电灯1", 6, 0, 0.6, 0},
                             {"电热烧瓶1", 3, 1, 0.4, 0},
                             {"电流表1", 1, 0.9, 1.0, 0},
                             {"理想电流表1", 1, 1, 2, 0},
                             {"电压表1", 2, 7, -0.005, 0}};
  update_appliance_states(results, experiment.components);
  EXPECT_EQ(part(lamp).state, 5);
  EXPECT_EQ(part(flask).state, 1);
  EXPECT_DOUBLE_EQ(part(flask).current, 0.4);
  EXPECT_DOUBLE_EQ(part(ammeter).current, 1.0);
  EXPECT_DOUBLE_EQ(part(ideal).current, 0.25);
  EXPECT_EQ(part(ideal).in_circuit, 1);
  // The potentials 2 - 7 and the current -0.005 A through 1000 ohms agree on -5 V, so the sign
  // shows a reversed connection.
  EXPECT_DOUBLE_EQ(part(voltmeter).voltage, -5);
  EXPECT_EQ(part(thermal).in_circuit, 0);
  // The thermal lamp has no result, so its resistance goes from 14 back to 10.
  EXPECT_EQ(part(thermal).param2, 10);

  // The next solve starts from reset fields, as the driver leaves them.
  for (Component& c : experiment.components) c.in_circuit = 0;
  part(flask).param5 = 50;
  // The list names a part that does not exist here. It has to hold something, since an empty list
  // would skip the resets being tested.
  update_appliance_states({{"电阻9", 1, 0, 1, 0}}, experiment.components);
  EXPECT_EQ(part(flask).state, 0);
  EXPECT_EQ(part(flask).param5, 20) << "outside the circuit, the oil at once back at room temperature, 20 degrees";
  EXPECT_EQ(part(ammeter).current, 0);
  EXPECT_EQ(part(voltmeter).voltage, 0);
  // An empty list changes nothing at all.
  part(lamp).state = 4;
  update_appliance_states({}, experiment.components);
  EXPECT_EQ(part(lamp).state, 4);
}
