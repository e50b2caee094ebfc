// Wire ends on texts that are no part's terminal, beside their twins, and
// the circuits the solver's and the diagram's tests try them in.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "solver/testdata/circuit_builder.h"

namespace testing_circuit {

// Wire ends on texts that are no part's terminal, each with its twin of
// plain bytes: the far end the solver gives a text without an end mark,
// one of its length and first bytes, the same with an end mark, a record's
// end, a three-terminal end; a part's id with a mark in the place of its
// end (the loose-end circuits below all hold 电阻2), whose twin ends on a
// plain character there; a half of no part, whose twin's 左 or 右 is a
// plain character; and a text of no part and no end, whose twin is the
// program's own free end.
struct LooseEndCase {
  const char* name;
  const char* end;
  const char* twin;
};
inline constexpr LooseEndCase kLooseEndCases[] = {
    {"NoTerminal", "※§※", "甲乙丙"},
    {"NoTerminalsStart", "※§xy", "甲乙xy"},
    {"NoTerminalsStartWithAnEnd", "※§∧", "甲乙∧"},
    {"RecordsEnd", "拟组件1∨", "甲乙丙1∨"},
    {"ThreeTerminalEndOfNoPart", "变阻器◎", "变阻器甲"},
    {"LeftEndAfterAnId", "电阻2○", "电阻2戊"},
    {"MiddleEndAfterAnId", "电阻2◎", "电阻2戊"},
    {"RightEndAfterAnId", "电阻2●", "电阻2戊"},
    {"ReferenceMarkAfterAnId", "电阻2※", "电阻2戊"},
    {"RightHalfOfNoPart", "右∨", "辛∨"},
    {"LeftHalfOfNoPart", "左∧", "辛∧"},
    {"HalfOfATextOfNoPart", "电阻8右∧", "电阻8辛∧"},
    {"NameOfNoPart", "abc", ""},
};

// The circuits a loose end is tried in, by name, each with the terminal its
// loose wire starts from: files whose ids are all plain, where the solve
// reads the wires' ends to tell whether it runs under names of their own,
// and files where a part's id holds a mark, where it always does.
struct LooseEndCircuit {
  const char* name;
  ExperimentState (*make)(const char* loose_end);
  const char* at;
};
inline constexpr LooseEndCircuit kLooseEndCircuits[] = {
    {"AroundAResistor", [](const char* end) { return circuit_around("电阻9", "电阻", end); }, "电阻2∨"},
    {"LoopThroughASwitch", [](const char* end) { return loop_through("开关", end); }, "开关1∧"},
    {"LoopThroughAnIdealAmmeter", [](const char* end) { return loop_through("流表双", end); }, "理想电流表1∧"},
    {"LoopThroughAnEmptyResistanceBox", [](const char* end) { return loop_through("电阻箱", end); }, "电阻箱1∧"},
    {"SeriesPairBesideAResistor", [](const char* end) { return series_pair_beside_a_resistor(end); }, "电阻2∨"},
    {"AroundAResistorOfAMarkedId", [](const char* end) { return circuit_around("电阻◎", "电阻", end); }, "电阻2∨"},
    {"AroundARheostatOfAMarkedId", [](const char* end) { return circuit_around("变阻器※", "变阻器", end); }, "电阻2∨"},
};

// The end of its wire a loose text stands at: a file may hold it at either.
struct LooseEndSide {
  const char* name;
  bool first;
};
inline constexpr LooseEndSide kLooseEndSides[] = {{"AtTheWiresSecondEnd", false}, {"AtTheWiresFirstEnd", true}};

inline void PrintTo(const LooseEndCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const LooseEndCircuit& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const LooseEndSide& s, std::ostream* os) { *os << s.name; }

// The circuit with its loose wire from `at` to `loose_end`, that text at the
// side's end of the wire. Each circuit joins its loose wire last, from `at`.
inline ExperimentState with_loose_end(const LooseEndCircuit& circuit, const char* loose_end, const LooseEndSide& side) {
  ExperimentState made = circuit.make(loose_end);
  Wire& loose = made.wires.back();
  EXPECT_EQ(loose.end_a, circuit.at);
  EXPECT_EQ(loose.end_b, loose_end);
  if (side.first) std::swap(loose.end_a, loose.end_b);
  return made;
}

// A loose end's case in one of those circuits at one end of its wire, named
// for a parameterised test.
using LooseEndInCircuit = std::tuple<LooseEndCase, LooseEndCircuit, LooseEndSide>;
inline std::string loose_end_case_name(const testing::TestParamInfo<LooseEndInCircuit>& info) {
  return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param).name + std::get<2>(info.param).name;
}
inline auto every_loose_end_in_every_circuit() {
  return testing::Combine(testing::ValuesIn(kLooseEndCases), testing::ValuesIn(kLooseEndCircuits),
                          testing::ValuesIn(kLooseEndSides));
}

}  // namespace testing_circuit
