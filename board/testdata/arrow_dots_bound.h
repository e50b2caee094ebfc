// For the tests of the board's presses and of its arrow hit test: the dots
// of arrows' shafts that hit_test_board_arrow(x, y) tries, counted in
// board_ui.board_arrow_dots, are bounded while a test runs, and the test
// fails when a hit test ran into the bound. A press tries at most 9 dots of
// a shaft, however long (board_press_reference_test holds it to that), so
// the few presses of a test stay far below the bound; a hit test that walked
// a shaft, hundreds of millions of dots or more, stops at the bound and
// fails the test at once instead of running past the test's time.
#pragma once
#include <gtest/gtest.h>

#include "board/board_globals.h"

inline constexpr long long kDotsATestsPressesMayTry = 1000;

// After reset_board_ui() in a fixture's SetUp.
inline void bound_board_arrow_dots() {
  board_ui.board_arrow_dots = ShaftDots{};
  board_ui.board_arrow_dots.most = kDotsATestsPressesMayTry;
}

// In the fixture's TearDown: the check, and the counter as the program has it.
inline void expect_no_press_walked_a_shaft() {
  EXPECT_LE(board_ui.board_arrow_dots.tried, board_ui.board_arrow_dots.most)
      << "a press tried more dots of arrows' shafts than its reach holds";
  board_ui.board_arrow_dots = ShaftDots{};
}
