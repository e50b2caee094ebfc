// The arrow hit test as it stood before it looked only at the samples of the
// shaft near the pressed point, kept word for word beside the current code:
// on random arrows, short and long, pressed near their shafts and anywhere,
// both must find the same arrow; and a shaft as long as a file allows answers
// without walking its hundreds of millions of samples.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/numbers.h"
#include "board/board_globals.h"
#include "board/board_press.h"
#include "board/testdata/arrow_dots_bound.h"

namespace before {

int hit_test_board_arrow(int x, int y) {
  for (size_t i = 0; i < board.board_arrows.size(); ++i) {
    const Arrow& arrow = board.board_arrows[i];
    const int sx = arrow.x + board_ui.board_grid_left;
    const int sy = arrow.y + board_ui.board_grid_top;
    const double dx = arrow.dx;
    const double dy = arrow.dy;
    const int length = cut_toward_zero(std::sqrt(dx * dx + dy * dy));
    int n = static_cast<int>(std::floor(length / 7.0)) - 1;
    if (n < 0) n = 0;
    auto near = [&](long long px, long long py) {
      const long long ddx = x - px;
      const long long ddy = y - py;
      return ddx * ddx + ddy * ddy <= 100;
    };
    bool hit = near(sx, sy) || near(sx + arrow.dx, sy + arrow.dy);
    for (int j = 1; !hit && j <= n; ++j) {
      const int px = cut_toward_zero(sx + (dx / n) * j);
      const int py = cut_toward_zero(sy + (dy / n) * j);
      hit = near(px, py);
    }
    if (hit) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace before

namespace {

class BoardArrowHitReference : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    bound_board_arrow_dots();
  }
  void TearDown() override {
    expect_no_press_walked_a_shaft();
    init_global_data();
    reset_board_ui();
  }
};

TEST_F(BoardArrowHitReference, RandomArrowsAreFoundAsBySamplingTheWholeShaft) {
  std::mt19937 rng(20260602);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int reaches[] = {3, 30, 300, 3000, 20000};
  for (int round = 0; round < 60; ++round) {
    SetUp();
    board_ui.board_grid_left = pick(0, 60);
    board_ui.board_grid_top = pick(0, 60);
    for (int k = pick(1, 6); k > 0; --k) {
      const int reach = reaches[pick(0, 4)];
      Arrow a;
      a.x = pick(-500, 500);
      a.y = pick(-500, 500);
      a.dx = pick(0, 3) == 0 ? 0 : pick(-reach, reach);
      a.dy = pick(0, 3) == 0 ? 0 : pick(-reach, reach);
      board.board_arrows.push_back(a);
    }
    for (int press = 0; press < 200; ++press) {
      // Near a point of some shaft, or anywhere.
      const Arrow& a =
          board.board_arrows[static_cast<size_t>(pick(0, static_cast<int>(board.board_arrows.size()) - 1))];
      const double t = std::uniform_real_distribution<double>(-0.05, 1.05)(rng);
      int x = board_ui.board_grid_left + a.x + static_cast<int>(t * a.dx) + pick(-14, 14);
      int y = board_ui.board_grid_top + a.y + static_cast<int>(t * a.dy) + pick(-14, 14);
      if (pick(0, 4) == 0) {
        x = pick(-25000, 25000);
        y = pick(-25000, 25000);
      }
      ShaftDots dots;
      dots.most = 100;
      ASSERT_EQ(hit_test_board_arrow(x, y, dots), before::hit_test_board_arrow(x, y))
          << "round " << round << " press " << x << "," << y;
      ASSERT_LE(dots.tried, 9 * static_cast<long long>(board.board_arrows.size()))
          << "round " << round << " press " << x << "," << y;
    }
  }
}

// However long a file made a shaft, a press tries only the samples within
// its reach. Along the shaft's longer axis they stand at least 7 / sqrt(2)
// px apart, so the 22 px the reach spans there hold at most 5, and the
// bounds take one more either side and one for the rounding: at most 9 a
// shaft. The hit test is given room for 100: one that walked the shaft
// stops there and fails at once, where walking it would take seconds a
// press.
TEST_F(BoardArrowHitReference, AShaftAsLongAsAFileAllowsIsTriedOnlyWithinReach) {
  const int billion = 1000000000;
  const struct {
    Arrow arrow;
    int x, y;
    int hit;
  } cases[] = {
      // Level, 142,857,141 samples of 7.000000049 px: one stands at x = 500,000,000.
      {Arrow{0, 0, 15, 3, 0, 0, billion, 0}, billion / 2, 5, 1},
      {Arrow{0, 0, 15, 3, 0, 0, billion, 0}, billion / 2, 11, 0},
      {Arrow{0, 0, 15, 3, 0, 0, billion, 0}, billion / 2, -500, 0},
      {Arrow{0, 0, 15, 3, 0, 0, billion, 0}, billion + 11, 0, 0},
      // Upright from -1e9 to 1e9: a sample at y = 0.
      {Arrow{0, 0, 15, 3, 0, -billion, 0, 2 * billion}, 5, 0, 1},
      {Arrow{0, 0, 15, 3, 0, -billion, 0, 2 * billion}, 11, 0, 0},
      // Corner to corner, longer than an int: the samples nearest the
      // middle at (3, 3) and (-3, -3).
      {Arrow{0, 0, 15, 3, -billion, -billion, 2 * billion, 2 * billion}, 3, -4, 1},
      {Arrow{0, 0, 15, 3, -billion, -billion, 2 * billion, 2 * billion}, 9, -9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.arrow.dx << "," << c.arrow.dy << " pressed at " << c.x << "," << c.y);
    board.board_arrows = {c.arrow};
    ShaftDots dots;
    dots.most = 100;
    EXPECT_EQ(hit_test_board_arrow(c.x, c.y, dots), c.hit);
    EXPECT_LE(dots.tried, 9);
  }
}

TEST_F(BoardArrowHitReference, AShaftOfABillionPixelsIsFoundAtItsMiddle) {
  // Along x from (0, 0): 142,857,141 steps of 7.000000049 px; the step to
  // 500,000,000.5 lies at x = 500,000,000, so a press 5 px below it is near
  // it and one 11 px below is near no sample.
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 0, 0, 1000000000, 0});
  EXPECT_EQ(hit_test_board_arrow(500000000, 5), 1);
  EXPECT_EQ(hit_test_board_arrow(500000000, 11), 0);
  EXPECT_EQ(hit_test_board_arrow(1000000000, -10), 1) << "the tip";
  // Corner to corner of the positions a file keeps, the press on the sample
  // the steps reach first past the middle.
  board.board_arrows = {Arrow{0, 0, 15, 3, -1000000000, -1000000000, 1000000000, 1000000000}};
  const int n = static_cast<int>(std::floor(cut_toward_zero(std::sqrt(2.0) * 1e9) / 7.0)) - 1;
  const double step = 1e9 / n;
  const int j = n / 2 + 1;
  const int px = cut_toward_zero(-1e9 + step * j);
  EXPECT_EQ(hit_test_board_arrow(px + 3, px - 4), 1);
  EXPECT_EQ(hit_test_board_arrow(px + 9, px - 9), 0) << "12.7 px off the shaft";
}

}  // namespace
