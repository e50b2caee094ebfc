// The work limits a solve ships with, each at both its edges: the largest
// circuit it still solves and the next, which it says is beyond it; and
// the texts a kept context keeps. The tests of the mechanism, a limit
// lowered through the context, are beside the rules they stop
// (solve_circuit_test.cpp, meter_reference_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solver/internal.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
Component supply_of(double emf, double internal) {
  Component c;
  init_component_record("电源", {}, 1, 1, 0, 0, c);
  c.param1 = emf;
  c.param2 = internal;
  return c;
}

// A bank of `lamps` across a supply of 6 V and 1 milliohm, rated so that each
// solve burns one more (add_burning_lamp_bank), solved in a context of its
// own with the limits the program ships.
ExperimentState burning_bank(int lamps, SolveContext& context) {
  ExperimentState circuit;
  circuit.components.push_back(supply_of(6, 0.001));
  add_burning_lamp_bank(circuit, lamps, 6, 0.001);
  solve_circuit(circuit, context);
  return circuit;
}

int burnt(const ExperimentState& circuit) {
  int n = 0;
  for (const Component& c : circuit.components) n += c.kind == "电灯" && c.state == 7;
  return n;
}

// The solves again after lamps burn. A bank of m lamps has m + 1 parts and
// 2m wires, so each solve again counts 3m + 1 steps, and the m burns make m
// of them, the last finding the supply open: m (3m + 1) in all. 2,235 lamps
// take 2,235 x 6,706 = 14,987,910 steps and all burn, one a solve, leaving
// the supply open; with 2,236 the solve again after the last burn would
// reach 2,236 x 6,709 = 15,001,324, past the limit: the lamps stay burnt,
// none is in the circuit, and the solve says the circuit is beyond it. (The
// build before the limits burnt a bank of 2,000 lamps one a solve in 1.7 s.)
TEST(SolveLimits, LampsBurningOneASolveUpToTheLastBankWithinTheLimit) {
  SolveContext context;
  const ExperimentState within = burning_bank(2235, context);
  EXPECT_EQ(within.solver_message, kOpenCircuitMessage);
  EXPECT_EQ(context.spent.resolve_steps, 14'987'910u);
  EXPECT_EQ(burnt(within), 2235);
}

TEST(SolveLimits, LampsBurningOneASolvePastTheLimitStopWithTheBurntSoFar) {
  SolveContext context;
  const ExperimentState past = burning_bank(2236, context);
  EXPECT_EQ(past.solver_message, kCapacityMessage);
  EXPECT_EQ(context.spent.resolve_steps, 15'001'324u);
  EXPECT_EQ(burnt(past), 2236);
  for (const Component& c : past.components) ASSERT_EQ(c.in_circuit, 0) << to_utf8(c.id);
}

// What a context keeps: the texts of the circuits it solved, up to 100,000
// and sixteen for each part and wire of the circuit it solves now; past
// that it starts afresh. A bank of N rheostats across the supply by their
// coils' ends makes 10N + 6 texts (work_growth_test.cpp), and a context
// holds one more, made with it. Solving then the bank of the first 1,000 of
// them (1,001 parts, 2,000 wires: a limit of 100,000 + 16 x 3,001 =
// 148,016), a context that solved 14,800 holds 148,007 texts and keeps
// them, making none; one that solved 14,801 holds 148,017 and starts
// afresh, making the small bank's 10,006.
ExperimentState rheostat_bank(int rheostats) {
  ExperimentState circuit;
  circuit.components.push_back(supply_of(6, 0.5));
  Component rheostat;
  init_component_record("变阻器", {}, 1, 1, 0, 0, rheostat);
  add_bank(circuit, rheostat, "变阻器", rheostats, "电源1∧", "电源1∨", "左∧", "右∨");
  return circuit;
}

uint64_t texts_made_after(int rheostats_before, int rheostats) {
  SolveContext context;
  ExperimentState before = rheostat_bank(rheostats_before);
  solve_circuit(before, context);
  ExperimentState now = rheostat_bank(rheostats);
  solve_circuit(now, context);
  EXPECT_EQ(now.solver_message, kClosedCircuitMessage);
  return context.counted.texts_made;
}

TEST(SolveLimits, AContextWithinTheTextsItKeepsKeepsThem) { EXPECT_EQ(texts_made_after(14800, 1000), 0u); }

TEST(SolveLimits, AContextPastTheTextsItKeepsStartsAfresh) { EXPECT_EQ(texts_made_after(14801, 1000), 10'006u); }

// The mesh of ideal ammeters (add_ammeter_mesh), each link's current summed
// over an order found again: six steps a stage squared, so 5,477 stages
// (16,432 parts) take 179,985,174 steps and every meter gets its current,
// and 5,478 stages would take 180,050,904: refused before any current is
// summed, no ideal meter carries one.
// With `shorting`, behind the multimeter on a current range and with a
// resistor read as the multimeter (kShuntReadAsMultimeter).
ExperimentState mesh(int stages, bool shorting, SolveContext& context) {
  ExperimentState circuit;
  circuit.components.push_back(supply_of(6, 0.5));
  if (shorting) {
    add_multimeter_on_amperes(circuit, "电源1∧");
    add_ammeter_mesh(circuit, stages, "多用表1∨", "电源1∨", kShuntReadAsMultimeter);
  } else {
    add_ammeter_mesh(circuit, stages, "电源1∧", "电源1∨");
  }
  solve_circuit(circuit, context);
  return circuit;
}

int meters_carrying(const ExperimentState& circuit) {
  int n = 0;
  for (const Component& c : circuit.components) n += is_ideal_current_meter_id(c.id) && c.current != 0;
  return n;
}

TEST(SolveLimits, TheLargestMeshOfAmmetersWithinTheMetersLimitIsSolved) {
  SolveContext context;
  const ExperimentState within = mesh(5477, false, context);
  EXPECT_EQ(within.solver_message, kClosedCircuitMessage);
  EXPECT_EQ(context.spent.meter_steps, 6ull * 5477 * 5477);
  // The links all carry current; of the ammeters across two links, each
  // joins two nodes of the chain at different potentials too.
  EXPECT_EQ(meters_carrying(within), 2 * 5477 - 1);
}

TEST(SolveLimits, TheNextMeshOfAmmetersIsRefusedBeforeAnyCurrentIsSummed) {
  SolveContext context;
  const ExperimentState past = mesh(5478, false, context);
  EXPECT_EQ(past.solver_message, kCapacityMessage);
  EXPECT_EQ(context.spent.meter_steps, 6ull * 5478 * 5478);
  EXPECT_EQ(meters_carrying(past), 0);
}

// The same mesh behind the multimeter on a current range, with one resistor
// read as the multimeter, takes the shorting of each item, estimated before
// it starts as items x (items + results) x (groups + terminals): at s
// stages 2s + 1 items (the multimeter, s links, s - 1 across, the
// resistor), s + 1 results (the supply's and the resistors'), s + 3 groups
// and the 3s + 1 parts' 6s + 2 terminals. 161 stages: 323 x 485 x 1,132 =
// 177,333,460, solved; 162 stages: 325 x 488 x 1,139 = 180,645,400, refused.
TEST(SolveLimits, TheShortingOfTheLargestMeshWithinTheLimitIsDone) {
  SolveContext context;
  const ExperimentState within = mesh(161, true, context);
  EXPECT_EQ(within.solver_message, kClosedCircuitMessage);
  EXPECT_EQ(context.spent.meter_steps, 323ull * 485 * 1132);
  EXPECT_GT(meters_carrying(within), 0);
}

TEST(SolveLimits, TheShortingOfTheNextMeshIsRefusedBeforeItStarts) {
  SolveContext context;
  const ExperimentState past = mesh(162, true, context);
  EXPECT_EQ(past.solver_message, kCapacityMessage);
  EXPECT_EQ(context.spent.meter_steps, 325ull * 488 * 1139);
  EXPECT_EQ(meters_carrying(past), 0);
}
}  // namespace
