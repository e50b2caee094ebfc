// What keeps a solve's cost in proportion to the circuit, held by the work
// it counts (SolveCounts), at two sizes four times apart: a context that
// kept a circuit's texts makes none when it solves the circuit again, and
// the parallel rule reads a rail's many candidates as a heap, each fold the
// few up to the partner. Counted, never timed: the same on every machine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
ExperimentState supply_circuit() {
  ExperimentState circuit;
  Component supply = catalogue_part("电源", 4);
  supply.param2 = 0.5;
  circuit.components.push_back(supply);
  return circuit;
}

// A bank of n rheostats across the supply, each by the two ends of its
// coil.
ExperimentState rheostat_bank(int rheostats) {
  ExperimentState circuit = supply_circuit();
  add_bank(circuit, catalogue_part("变阻器", 30), "变阻器", rheostats, "电源1∧", "电源1∨", "左∧", "右∨");
  return circuit;
}

// The texts of the bank's solve: the supply's two ends and id; each
// rheostat's four ends (the coil's two and the slider's), its two halves and
// its id; and the records, one of each rheostat's halves in series and one
// of them all side by side, each a name and two ends: 3 + 7n + 3 (n + 1) =
// 10n + 6. A context solving it again makes none; one that made them all
// again at every solve (past 100,000 texts with a limit of one text a part
// and a wire, rather than sixteen) would make 160,006 at each solve of
// 16,000 rheostats.
TEST(SolveWorkGrowth, ABankSolvedAgainInItsContextMakesNoText) {
  const struct {
    int rheostats;
    uint64_t texts;
  } kCases[] = {{4000, 40'006}, {16000, 160'006}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rheostats);
    ExperimentState bank = rheostat_bank(c.rheostats);
    SolveContext context;
    solve_circuit(bank, context);
    EXPECT_EQ(context.counted.texts_made, c.texts);
    for (int again = 0; again < 2; ++again) {
      solve_circuit(bank, context);
      EXPECT_EQ(context.counted.texts_made, 0u);
    }
  }
}

// Rungs from the supply's plus end, each a resistor on to a pair of
// resistors side by side down to the minus end: the minus end's group
// matches every rung's pair twice at once, and the parallel rule folds the
// pairs one by one, each fold reading the rail's candidates up to its
// partner. 4,000 rungs read at most five times what 1,000 do; the whole
// list read at each search would read some sixteen times.
ExperimentState rungs_of_pairs(int rungs) {
  ExperimentState circuit = supply_circuit();
  Component resistor = catalogue_part("电阻");
  for (int k = 1; k <= rungs; ++k) {
    resistor.param2 = 1.0 + k % 5;
    const std::string top = add_copy(circuit, resistor, "电阻", 3 * k - 2);
    const std::string a = add_copy(circuit, resistor, "电阻", 3 * k - 1);
    const std::string b = add_copy(circuit, resistor, "电阻", 3 * k);
    join(circuit, "电源1∧", top + "∧");
    join(circuit, top + "∨", a + "∧");
    join(circuit, top + "∨", b + "∧");
    join(circuit, a + "∨", "电源1∨");
    join(circuit, b + "∨", "电源1∨");
  }
  return circuit;
}

TEST(SolveWorkGrowth, TheParallelRuleReadsARailMatchedByManyRungsAsTheRungsGrow) {
  uint64_t reads[2] = {};
  const int kRungs[2] = {1000, 4000};
  for (int size = 0; size < 2; ++size) {
    ExperimentState circuit = rungs_of_pairs(kRungs[size]);
    SolveContext context;
    solve_circuit(circuit, context);
    ASSERT_EQ(circuit.solver_message, kClosedCircuitMessage);
    reads[size] = context.counted.pair_reads;
  }
  // The rail, searched whole at least once, holds a terminal of each pair.
  EXPECT_GE(reads[0], 2000u);
  EXPECT_LE(reads[1], 5 * reads[0]);
}
}  // namespace
