// The solver's messages word for word as the hint box shows them: the one
// place the tests write them out; every other test reads the constants.
#include <gtest/gtest.h>

#include "solver/solver_messages.h"

TEST(SolverMessages, AreTheTextsTheHintBoxShows) {
  EXPECT_STREQ(kShortCircuitMessage, "错误：电源正负极短接！");
  EXPECT_STREQ(kOpenCircuitMessage, "提示：电源没有形成回路。");
  EXPECT_STREQ(kClosedCircuitMessage, "提示：电路畅通。");
  EXPECT_STREQ(kCapacityMessage, "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。");
  EXPECT_STREQ(kProbeCapacityMessage,
               "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。");
}
