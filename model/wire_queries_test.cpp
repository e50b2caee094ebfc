#include "model/wire_queries.h"

#include <gtest/gtest.h>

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
