// The fields the table of model/component_fields.h calls unused for a kind
// are ones the solver never reads nor writes: a part of that kind given any
// value there solves exactly as one without it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/component_fields.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {

// Solves a small circuit plain, then again with one field of one part overwritten, and compares
// the component records and the two messages. A FieldCase tells build() how to place and wire its
// part in the global experiment. The parameterized test keeps the plain solve as a baseline, then
// rebuilds, overwrites and solves once for each trial value of a field whose entry in the kind's
// table row is empty. Solving writes its results into the same records, so build() has to run
// before each solve. A last test makes sure that no row of the table lacks a case.
enum class Wiring {
  Series,  // supply +, the part, a 5 ohm resistor, supply -
  Across,  // the part across the resistor
  Node,    // a single terminal between the supply's + and the resistor
  Apart,   // in the experiment but wired to nothing
};

struct FieldCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only characters
  // googletest accepts there.
  const char* name;
  const char* kind;
  const char* id;  // nullptr: the catalogue's; else a part made by hand with this id
  double ohms;     // param2 of a part made by hand
  Wiring wiring;
  // Terminal suffixes appended to the part's id, such as 左∧ and 右∨. A Node case uses only end_a;
  // the supply and Apart cases use neither.
  const char* end_a;
  const char* end_b;
  int state;  // set after placing, where the part must conduct
};

// googletest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Builds the circuit and returns the index of the part under test.
int build(const FieldCase& fc) {
  fresh();
  add("电源", 1);
  add("电阻", 1);
  // The supply is already in the circuit as component 1, so it is tested in place and no second
  // one is added.
  if (std::string(fc.kind) == "电源") {
    wire("电源1∧", "电阻1∧");
    wire("电阻1∨", "电源1∨");
    return 1;
  }
  int p = 0;
  if (fc.id) {
    p = add_raw(fc.kind, fc.id, fc.ohms);
  } else {
    p = add(fc.kind, 1);
  }
  // Zero means the state the part was placed with is kept, not that 0 is written.
  if (fc.state) part(p).state = fc.state;
  // The id is read back from the placed part because it may not be number 1: a resistor under test
  // joins the load resistor 电阻1.
  const std::string a = part(p).id + fc.end_a, b = part(p).id + fc.end_b;
  switch (fc.wiring) {
    case Wiring::Series:
      wire("电源1∧", a);
      wire(b, "电阻1∧");
      wire("电阻1∨", "电源1∨");
      break;
    case Wiring::Across:
      wire("电源1∧", "电阻1∧");
      wire("电阻1∨", "电源1∨");
      wire(a, "电阻1∧");
      wire(b, "电阻1∨");
      break;
    case Wiring::Node:
      wire("电源1∧", a);
      wire(a, "电阻1∧");
      wire("电阻1∨", "电源1∨");
      break;
    case Wiring::Apart:
      wire("电源1∧", "电阻1∧");
      wire("电阻1∨", "电源1∨");
      break;
  }
  return p;
}

void solve_afresh() {
  // A new context for each solve keeps anything remembered from the previous circuit out of the
  // comparison.
  SolveContext context;
  solve_circuit(experiment, context);
}

// The fields that differ, by name; empty when the records agree.
std::string differences(const Component& got, const Component& want) {
  std::ostringstream out;
  auto check = [&](const char* name, double g, double w) {
    // The comparison is exact, with no tolerance, since an unused field must not shift even the
    // last bit of a result. Integer fields pass through double unchanged.
    if (g != w) out << " " << name << " " << g << " (want " << w << ")";
  };
  check("state", got.state, want.state);
  check("aux_state", got.aux_state, want.aux_state);
  check("param1", got.param1, want.param1);
  check("param2", got.param2, want.param2);
  check("param3", got.param3, want.param3);
  check("param4", got.param4, want.param4);
  check("param5", got.param5, want.param5);
  check("current", got.current, want.current);
  check("voltage", got.voltage, want.voltage);
  check("reading", got.reading, want.reading);
  check("in_circuit", got.in_circuit, want.in_circuit);
  if (got.id != want.id || got.kind != want.kind) out << " id or kind";
  return out.str();
}

class UnusedFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(UnusedFields, ChangeNothingTheSolverGives) {
  const FieldCase& fc = GetParam();
  const ComponentFields* row = component_fields(fc.kind);
  // Fatal, because the row is dereferenced below to list the fields.
  ASSERT_NE(row, nullptr);

  int p = build(fc);
  solve_afresh();
  // A copy, since the next build() resets the experiment that holds these records.
  const std::vector<Component> plain = experiment.components;
  const std::string plain_message = experiment.solver_message;
  const std::string plain_hint = experiment.circuit_hint;
  // Part indices count from 1 and the vector from 0. This confirms that p names the part under
  // test before its record is altered.
  ASSERT_EQ(plain[p - 1].kind, fc.kind);

  struct Field {
    const char* name;
    const char* meaning;
    // A plain function pointer is enough because the setters capture nothing. Those for state and
    // aux_state truncate, so -3.5 is stored as -3.
    void (*set)(Component&, double);
  };
  const Field fields[] = {
      {"state", row->state, [](Component& c, double v) { c.state = static_cast<int>(v); }},
      {"aux_state", row->aux_state, [](Component& c, double v) { c.aux_state = static_cast<int>(v); }},
      {"param1", row->param[0], [](Component& c, double v) { c.param1 = v; }},
      {"param2", row->param[1], [](Component& c, double v) { c.param2 = v; }},
      {"param3", row->param[2], [](Component& c, double v) { c.param3 = v; }},
      {"param4", row->param[3], [](Component& c, double v) { c.param4 = v; }},
      {"param5", row->param[4], [](Component& c, double v) { c.param5 = v; }},
  };
  for (const Field& f : fields) {
    // An empty meaning marks the field as unused for this kind; fields with a meaning may change
    // the solution and are skipped.
    if (*f.meaning) continue;
    for (double value : {1.0, 2.0, 7.0, -3.5}) {
      p = build(fc);
      f.set(part(p), value);
      std::vector<Component> want = plain;
      // The expected record carries the same value, so the solver must leave the field alone as
      // well as ignore it. Were param4 set to 7 and the solver to zero it, differences() would
      // return " param4 0 (want 7)".
      f.set(want[p - 1], value);
      solve_afresh();
      SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(value));
      EXPECT_EQ(experiment.solver_message, plain_message);
      EXPECT_EQ(experiment.circuit_hint, plain_hint);
      // Fatal, so that the loop below never indexes past the end of a shorter list.
      ASSERT_EQ(experiment.components.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(differences(experiment.components[i], want[i]), "") << to_utf8(want[i].id);
    }
  }
}

// clang-format off
const FieldCase kFieldCases[] = {
    {"PowerSupply", "电源", nullptr, 0, Wiring::Series, "", "", 0},
    {"ClosedSwitch", "开关", nullptr, 0, Wiring::Series, "∧", "∨", 1},
    {"DoubleThrowSwitch", "双掷", nullptr, 0, Wiring::Series, "左∧", "右∨", 0},
    {"Lamp", "电灯", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"ThermalLamp", "温变电灯", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"Bell", "电铃", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"Resistor", "电阻", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"ResistanceBox", "电阻箱", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"Rheostat", "变阻器", nullptr, 0, Wiring::Series, "左∧", "右∨", 0},
    {"Motor", "电动机", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"IdealGalvanometer", "流计单", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"Galvanometer", "流计单", "电流计1", 0.5, Wiring::Series, "∧", "∨", 0},
    {"IdealAmmeter", "流表单", "理想电流表1", 0, Wiring::Series, "∧", "∨", 0},
    {"Ammeter", "流表单", "电流表1", 0.5, Wiring::Series, "∧", "∨", 0},
    {"IdealDoubleRangeAmmeter", "流表双", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"DoubleRangeAmmeter", "流表双", "电流表1", 0.5, Wiring::Series, "∧", "∨", 0},
    {"IdealVoltmeter", "压表单", "理想电压表1", 0, Wiring::Across, "∧", "∨", 0},
    {"Voltmeter", "压表单", "电压表1", 3000, Wiring::Across, "∧", "∨", 0},
    {"IdealDoubleRangeVoltmeter", "压表双", nullptr, 0, Wiring::Across, "∧", "∨", 0},
    {"DoubleRangeVoltmeter", "压表双", "电压表1", 3000, Wiring::Across, "∧", "∨", 0},
    {"Multimeter", "多用表", nullptr, 0, Wiring::Apart, "", "", 0},
    {"Diode", "二极管", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"TerminalPost", "接线柱", nullptr, 0, Wiring::Node, "∧", "", 0},
    {"TestStand", "电阻测试", nullptr, 0, Wiring::Series, "∧", "∨", 0},
    {"Flask", "电热烧瓶", nullptr, 0, Wiring::Series, "∧", "∨", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryKind, UnusedFields, ::testing::ValuesIn(kFieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(UnusedFieldsCases, CoverEveryKindOfTheTable) {
  // A kind added to the table without a line in kFieldCases fails here instead of going untested.
  for (const ComponentFields& row : kComponentFields) {
    bool covered = false;
    for (const FieldCase& c : kFieldCases) covered = covered || std::string(c.kind) == row.kind;
    EXPECT_TRUE(covered) << to_utf8(row.kind);
  }
}

}  // namespace
