#include "model/wire_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "base/gbk.h"
#include "model/model.h"

TEST(TerminalHasWire, FindsAWireEndingAtEitherEndOfTheComponent) {
  init_global_data();
  EXPECT_EQ(terminal_has_wire("电流表1"), 0);
  experiment.wires.push_back(Wire{1, {}, 0, "电源1∧", "理想电流表1∨"});
  EXPECT_EQ(terminal_has_wire("理想电流表1"), 1);
  EXPECT_EQ(terminal_has_wire("电源1"), 1);
  EXPECT_EQ(terminal_has_wire("电源"), 0);
  EXPECT_EQ(terminal_has_wire("理想电流表"), 0);
}

TEST(TerminalHasWire, AFreeWireEndNamesNoComponent) {
  init_global_data();
  experiment.wires.push_back(Wire{1, {}, 0, "", "多用表1∧"});
  EXPECT_EQ(terminal_has_wire(""), 0);
  EXPECT_EQ(terminal_has_wire("多用表1"), 1);
}

TEST(TerminalHasWire, RheostatEndsKeepTheirHalfInTheName) {
  init_global_data();
  experiment.wires.push_back(Wire{1, {}, 0, "变阻器1左∧", ""});
  EXPECT_EQ(terminal_has_wire("变阻器1左"), 1);
  EXPECT_EQ(terminal_has_wire("变阻器1"), 0);
}

// The ids made at once answer as terminal_has_wire does for each: both ends
// of a wire, a free end naming nothing, a rheostat's half, a one-byte end
// and an end of a single character.
TEST(WiredComponentIds, AnswerAsTerminalHasWire) {
  init_global_data();
  experiment.wires.push_back(Wire{1, {}, 0, "电源1∧", "理想电流表1∨"});
  experiment.wires.push_back(Wire{2, {}, 0, "", "多用表1∧"});
  experiment.wires.push_back(Wire{3, {}, 0, "变阻器1左∧", "x"});
  experiment.wires.push_back(Wire{4, {}, 0, "接线柱2a", "∨"});
  const std::unordered_set<std::string> ids = wired_component_ids();
  for (const char* id : {"电源1", "理想电流表1", "多用表1", "变阻器1左", "变阻器1", "", "接线柱2", "电源", "x", "∨"})
    EXPECT_EQ(ids.count(id) != 0, terminal_has_wire(id) == 1) << to_utf8(id);
  EXPECT_EQ(ids, (std::unordered_set<std::string>{"电源1", "理想电流表1", "多用表1", "变阻器1左", "", "接线柱2"}));
}

// Any number of questions take at most nine passes over the wires: the
// first eight read them alone, the ninth makes the set that answers the
// rest. Every other part is wired, and each answer is the wires' own.
TEST(WireQuestions, AnyNumberOfQuestionsTakeAtMostNinePasses) {
  const struct {
    int asked;
    long long passes;
  } cases[] = {{0, 0}, {1, 1}, {8, 8}, {9, 9}, {10, 9}, {4000, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    init_global_data();
    for (int k = 1; k <= 4000; k += 2)
      experiment.wires.push_back(Wire{k, {}, 0, "电阻" + std::to_string(k) + "∧", "电源1∨"});
    WireQuestions questions;
    for (int k = 1; k <= c.asked; ++k) {
      const std::string id = "电阻" + std::to_string(k);
      ASSERT_EQ(terminal_has_wire(id, questions), k % 2) << k;
    }
    EXPECT_EQ(questions.work.questions, c.asked);
    EXPECT_EQ(questions.work.passes, c.passes);
  }
  init_global_data();
}
