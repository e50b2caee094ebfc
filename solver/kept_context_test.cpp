// A circuit solved, edited as the experiment area edits it (a wire deleted,
// a part deleted with its wires, a switch toggled) and solved again in the
// context that solved it gives, bit for bit, what a fresh context gives for
// the edited circuit: on banks, stars, chains of wires and series of
// parallel pairs, and on a bank whose solve makes more texts than a kept
// context held before it started afresh.
#include <gtest/gtest.h>

#include "model/testdata/record_printers.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
// The supply of 6 V and 0.5 ohm, then the shape, then a closed switch that
// the first wire at the supply's plus end now reaches it through.
ExperimentState shape_circuit(void (*make)(ExperimentState&)) {
  ExperimentState circuit;
  Component supply = catalogue_part("电源", 4);
  supply.param2 = 0.5;
  circuit.components.push_back(supply);
  make(circuit);
  Component sw = catalogue_part("开关", 1);
  sw.id = "开关1";
  circuit.components.push_back(sw);
  for (Wire& w : circuit.wires) {
    if (w.end_a == "电源1∧") {
      w.end_a = "开关1∨";
      break;
    }
    if (w.end_b == "电源1∧") {
      w.end_b = "开关1∨";
      break;
    }
  }
  join(circuit, "电源1∧", "开关1∧");
  return circuit;
}

enum class Edit { kWireDeleted, kPartDeleted, kSwitchToggled };

void edit(ExperimentState& circuit, Edit e) {
  if (e == Edit::kWireDeleted) {
    circuit.wires.erase(circuit.wires.begin() + static_cast<long>(circuit.wires.size() / 2));
  } else if (e == Edit::kPartDeleted) {
    const size_t i = circuit.components.size() / 2;
    const std::string id = circuit.components[i].id;
    circuit.components.erase(circuit.components.begin() + static_cast<long>(i));
    std::erase_if(circuit.wires, [&](const Wire& w) {
      return component_of_terminal(w.end_a) == id || component_of_terminal(w.end_b) == id;
    });
  } else {
    for (Component& c : circuit.components)
      if (c.id == "开关1") c.state = 1 - c.state;
  }
}

void expect_as_fresh(const ExperimentState& kept, const ExperimentState& fresh, const std::string& label) {
  EXPECT_EQ(kept.solver_message, fresh.solver_message) << label;
  EXPECT_EQ(kept.circuit_hint, fresh.circuit_hint) << label;
  EXPECT_EQ(kept.source_shorted, fresh.source_shorted) << label;
  ASSERT_EQ(kept.components.size(), fresh.components.size()) << label;
  for (size_t k = 0; k < kept.components.size(); ++k)
    ASSERT_TRUE(same_record(kept.components[k], fresh.components[k]))
        << label << " part " << to_utf8(fresh.components[k].id);
}

// Solves the circuit, then, for each edit on the circuit as first solved,
// solves the edited circuit in that context and in a fresh one; the edit is
// undone and solved once more in the kept context before the next.
void expect_edits_as_fresh(const ExperimentState& start, const std::string& label,
                           std::initializer_list<Edit> edits = {Edit::kWireDeleted, Edit::kPartDeleted,
                                                                Edit::kSwitchToggled}) {
  SolveContext context;
  ExperimentState circuit = start;
  solve_circuit(circuit, context);
  for (const Edit* e = edits.begin(); e != edits.end(); ++e) {
    if (e != edits.begin()) {
      circuit = start;
      solve_circuit(circuit, context);
    }
    ExperimentState edited = start;
    edit(edited, *e);
    ExperimentState fresh = edited;
    SolveContext fresh_context;
    solve_circuit(fresh, fresh_context);
    solve_circuit(edited, context);
    expect_as_fresh(edited, fresh, label + ", edit " + std::to_string(static_cast<int>(*e)));
  }
}

struct ShapeCase {
  const char* name;
  void (*make)(ExperimentState&);
};

const ShapeCase kShapes[] = {
    {"BankOfLamps", [](ExperimentState& c) { add_bank(c, catalogue_part("电灯"), "电灯", 300, "电源1∧", "电源1∨"); }},
    {"BankOfRheostats",
     [](ExperimentState& c) {
       add_bank(c, catalogue_part("变阻器", 30), "变阻器", 200, "电源1∧", "电源1∨", "左∧", "右∨");
     }},
    {"BankOfIdealVoltmeters",
     [](ExperimentState& c) { add_bank(c, catalogue_part("压表双"), "理想电压表", 200, "电源1∧", "电源1∨"); }},
    {"BankOfDoubleThrows",
     [](ExperimentState& c) {
       add_bank(c, catalogue_part("双掷", 2), "双掷开关", 200, "电源1∧", "电源1∨", "左∧", "右∨");
     }},
    {"WiresBetweenTwoTerminals",
     [](ExperimentState& c) {
       add_copy(c, catalogue_part("电阻"), "电阻", 1);
       add_parallel_wires(c, "电源1∧", "电阻1∧", 300);
       add_parallel_wires(c, "电阻1∨", "电源1∨", 300);
     }},
    {"StarOfPosts",
     [](ExperimentState& c) {
       int posts = 0;
       add_star(c, catalogue_part("电阻"), "电阻", 200, "电源1∧", "", 2, posts);
       add_wire_chain(c, "电源1∧", "电源1∨", 3, posts);
     }},
    {"StarOfChainsToTheSupply",
     [](ExperimentState& c) {
       int posts = 0;
       add_star(c, catalogue_part("电铃"), "电铃", 200, "电源1∧", "电源1∨", 2, posts);
     }},
    {"ChainOfWires",
     [](ExperimentState& c) {
       int posts = 0;
       add_copy(c, catalogue_part("电阻"), "电阻", 1);
       add_wire_chain(c, "电源1∧", "电阻1∧", 600, posts);
       join(c, "电阻1∨", "电源1∨");
     }},
    {"SeriesOfParallelPairs",
     [](ExperimentState& c) { add_parallel_pairs(c, catalogue_part("电阻"), "电阻", 200, "电源1∧", "电源1∨"); }},
};

class KeptContext : public testing::TestWithParam<ShapeCase> {};

TEST_P(KeptContext, SolvesEditsAsAFreshContext) {
  expect_edits_as_fresh(shape_circuit(GetParam().make), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeptContext, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// A bank of 10,500 rheostats makes some 105,000 texts in a solve (each
// rheostat's ends, halves and records), more than a kept context held at
// most before, whatever the circuit, when it started afresh.
TEST(KeptContextOfManyTexts, SolvesAWireDeletedAsAFreshContext) {
  const ExperimentState bank = shape_circuit([](ExperimentState& c) {
    add_bank(c, catalogue_part("变阻器", 30), "变阻器", 10500, "电源1∧", "电源1∨", "左∧", "右∨");
  });
  expect_edits_as_fresh(bank, "bank", {Edit::kWireDeleted});
}
}  // namespace
