#include "board/board_model.h"

#include <gtest/gtest.h>

#include "base/test_printers.h"
#include "board/board_globals.h"
#include "board/testdata/board_places.h"

namespace {

class BoardModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    compute_board_grid(621, 502);  // the window's canvas
  }
  static void place(const std::string& id, int x, int y, int code) {
    BoardElement e;
    e.id = id;
    e.x = x;
    e.y = y;
    e.picture = code;
    board.board_elements.push_back(e);
  }
};

// The grid's numbers: cells of 30 px within margins of 20 px. The tests of
// this file down to the element's box hold the grid to them; the other
// tests of the board find their places from kBoardGridStep and follow it.
TEST_F(BoardModelTest, GridOfTheWindowCanvas) {
  const char* grid = "30 px cells, 20 px margins";
  EXPECT_EQ(board_ui.board_grid_cols, 18) << grid;
  EXPECT_EQ(board_ui.board_grid_rows, 14) << grid;
  EXPECT_EQ(board_ui.board_grid_left, 40) << grid;
  EXPECT_EQ(board_ui.board_grid_top, 41) << grid;
}

TEST_F(BoardModelTest, GridCountsAreAlwaysEvenAndCentred) {
  struct Case {
    int w, h, cols, rows, left, top;
  } cases[] = {
      {100, 100, 2, 2, 20, 20},  // 60 usable: 2 cells exactly
      {130, 130, 2, 2, 35, 35},  // 90 usable: 3 cells, odd, drops to 2
      {40, 40, 0, 0, 20, 20},    // no room at all
      {10, 10, 0, 0, 5, 5},      // smaller than the margins: no cells, no crash
      {161, 131, 4, 2, 20, 35},
  };
  for (const Case& c : cases) {
    compute_board_grid(c.w, c.h);
    EXPECT_EQ(board_ui.board_grid_cols, c.cols) << c.w;
    EXPECT_EQ(board_ui.board_grid_rows, c.rows) << c.h;
    EXPECT_EQ(board_ui.board_grid_cols % 2, 0);
    EXPECT_EQ(board_ui.board_grid_left, c.left) << c.w;
    EXPECT_EQ(board_ui.board_grid_top, c.top) << c.h;
  }
}

TEST_F(BoardModelTest, NodePixelAddsThePanOffset) {
  EXPECT_EQ(board_node_pixel(2, 3), (Point{100, 131}));
  board_ui.board_pan_offset = {7, -4};
  EXPECT_EQ(board_node_pixel(2, 3), (Point{107, 127}));
}

// Files keep positions within kBoardGridLimit, which draws exactly; positions
// panned beyond it are held at the pixel bound instead of wrapping around.
TEST_F(BoardModelTest, NodePixelStaysInRangeFarFromTheGrid) {
  EXPECT_EQ(board_node_pixel(kBoardGridLimit, -kBoardGridLimit),
            (Point{40 + 30 * kBoardGridLimit, 41 - 30 * kBoardGridLimit}));
  board_ui.board_pan_offset = {-5, 5};
  EXPECT_EQ(board_node_pixel(1000000000, -1000000000), (Point{1000000000, -1000000000}));
  EXPECT_EQ(board_node_pixel(-2147483647, 2147483647), (Point{-1000000000, 1000000000}));
  EXPECT_EQ(board_node_pixel(-1000, 1000), (Point{40 - 30000 - 5, 41 + 30000 + 5}));
}

TEST_F(BoardModelTest, SnapColumnsTakeTheFirstNodeRowsTheLowerOne) {
  // left 40, top 41
  Point out{-1, -1};
  ASSERT_EQ(snap_to_board_grid(40 + 30 + 15, 41 + 30, out), 1);
  EXPECT_EQ(out, (Point{1, 1})) << "15 px right of a node stays on it";
  ASSERT_EQ(snap_to_board_grid(40 + 30, 41 + 30 + 15, out), 1);
  EXPECT_EQ(out, (Point{1, 2})) << "15 px below a node goes to the next row";
  ASSERT_EQ(snap_to_board_grid(40 + 30 - 15, 41 + 30 - 15, out), 1);
  EXPECT_EQ(out, (Point{0, 1})) << "15 px left of node 1 is the edge of node 0";
  ASSERT_EQ(snap_to_board_grid(40 - 15, 41 - 15, out), 1);
  EXPECT_EQ(out, (Point{0, 0}));
  ASSERT_EQ(snap_to_board_grid(40 + 18 * 30 + 15, 41 + 14 * 30 + 14, out), 1);
  EXPECT_EQ(out, (Point{18, 14}));
}

TEST_F(BoardModelTest, PointsOffTheGridDoNotSnapAndLeaveTheOutAlone) {
  const Point untouched{-7, -9};
  const int cases[][2] = {
      {40 - 16, 41 + 30},            // left of column 0
      {40 + 30, 41 - 16},            // above row 0
      {40 + 18 * 30 + 16, 41},       // right of the last column
      {40 + 30, 41 + 14 * 30 + 15},  // the lower edge of the last row is excluded
  };
  for (const auto& c : cases) {
    Point out = untouched;
    EXPECT_EQ(snap_to_board_grid(c[0], c[1], out), 0) << c[0] << "," << c[1];
    EXPECT_EQ(out, untouched);
  }
}

TEST_F(BoardModelTest, ElementBoxIsShrunkTwoPixelsTopLeftThreeBottomRight) {
  place("电阻1", 0, 0, 25);
  const int l = board_ui.board_grid_left;
  const int t = board_ui.board_grid_top;
  EXPECT_EQ(hit_test_board_element(l + 2, t + 2, 0), 1);
  EXPECT_EQ(hit_test_board_element(l + 57, t + 57, 0), 1);
  EXPECT_EQ(hit_test_board_element(l + 1, t + 30, 0), 0);
  EXPECT_EQ(hit_test_board_element(l + 30, t + 1, 0), 0);
  EXPECT_EQ(hit_test_board_element(l + 58, t + 30, 0), 0);
  EXPECT_EQ(hit_test_board_element(l + 30, t + 58, 0), 0);
}

TEST_F(BoardModelTest, FirstElementWinsUnlessSkipped) {
  place("电阻1", 2, 2, 25);
  place("电灯1", 3, 2, 21);  // overlaps the right half of the first
  place("电铃1", 3, 2, 23);
  const int x = board_px(3) + 10;
  const int y = board_py(2) + 10;
  EXPECT_EQ(hit_test_board_element(x, y, 0), 1);
  EXPECT_EQ(hit_test_board_element(x, y, 1), 2);
  EXPECT_EQ(hit_test_board_element(x, y, 2), 1);
  EXPECT_EQ(hit_test_board_element(x + 40, y, 0), 2);
  EXPECT_EQ(hit_test_board_element(x + 40, y, 2), 3);
  EXPECT_EQ(hit_test_board_element(x + 100, y, 0), 0);
}

TEST_F(BoardModelTest, HitTestSurvivesAbsurdPositions) {
  place("电阻1", 2000000000, -2000000000, 25);
  EXPECT_EQ(hit_test_board_element(0, 0, 0), 0);
}

TEST_F(BoardModelTest, FindRecordByIdIsExactAndFirst) {
  place("电阻1", 0, 0, 25);
  place("电阻10", 0, 0, 25);
  place("电阻1", 4, 4, 25);
  EXPECT_EQ(find_record_by_id(board.board_elements, "电阻1"), 1);
  EXPECT_EQ(find_record_by_id(board.board_elements, "电阻10"), 2);
  EXPECT_EQ(find_record_by_id(board.board_elements, "电阻"), 0);
  EXPECT_EQ(find_record_by_id(board.board_elements, ""), 0);
  EXPECT_EQ(find_record_by_id(std::vector<BoardElement>{}, "电阻1"), 0);
}

TEST_F(BoardModelTest, TerminalClassOfShapeCodes) {
  for (int code = -1; code <= 70; ++code) {
    int expected = 0;
    if (code == 6 || code == 8 || code == 10 || code == 13 || code == 16 || code == 19) expected = 1;
    if (code == 11 || code == 14 || code == 17 || code == 20) expected = 3;
    EXPECT_EQ(shape_terminal_class(code), expected) << code;
  }
}

TEST_F(BoardModelTest, TerminalSidesOfEveryShapeCode) {
  struct Row {
    int code;
    const char* l;
    const char* r;
    const char* t;
    const char* b;
  };
  const Row rows[] = {
      {1, "∧", "∨", "", ""},          // 电源
      {2, "∨", "∧", "", ""},          // 电源
      {3, "", "", "∧", "∨"},          // 电源
      {4, "", "", "∨", "∧"},          // 电源
      {5, "∧", "∨", "", ""},          // 开关
      {6, "∧", "∨", "", ""},          // 开关
      {7, "", "", "∧", "∨"},          // 开关
      {8, "", "", "∧", "∨"},          // 开关
      {9, "左∧", "右∨", "右∧", ""},   // 双掷
      {10, "左∧", "右∨", "右∧", ""},  // 双掷
      {11, "左∧", "右∨", "右∧", ""},  // 双掷
      {12, "左∧", "右∨", "", "右∧"},  // 双掷
      {13, "左∧", "右∨", "", "右∧"},  // 双掷
      {14, "左∧", "右∨", "", "右∧"},  // 双掷
      {15, "右∧", "", "左∧", "右∨"},  // 双掷
      {16, "右∧", "", "左∧", "右∨"},  // 双掷
      {17, "右∧", "", "左∧", "右∨"},  // 双掷
      {18, "", "右∧", "左∧", "右∨"},  // 双掷
      {19, "", "右∧", "左∧", "右∨"},  // 双掷
      {20, "", "右∧", "左∧", "右∨"},  // 双掷
      {21, "∧", "∨", "", ""},         // 电灯
      {22, "", "", "∧", "∨"},         // 电灯
      {23, "∧", "∨", "", ""},         // 电铃
      {24, "", "", "∧", "∨"},         // 电铃
      {25, "∧", "∨", "", ""},         // 电阻
      {26, "", "", "∧", "∨"},         // 电阻
      {27, "∧", "∨", "", ""},         // 电阻箱
      {28, "", "", "∧", "∨"},         // 电阻箱
      {29, "左∧", "右∨", "右∧", ""},  // 变阻器
      {30, "左∧", "右∨", "", "右∧"},  // 变阻器
      {31, "右∧", "", "左∧", "右∨"},  // 变阻器
      {32, "", "右∧", "左∧", "右∨"},  // 变阻器
      {33, "∧", "∨", "", ""},         // 电动机
      {34, "", "", "∧", "∨"},         // 电动机
      {35, "∧", "∨", "", ""},         // 流计单
      {36, "∨", "∧", "", ""},         // 流计单
      {37, "", "", "∧", "∨"},         // 流计单
      {38, "", "", "∨", "∧"},         // 流计单
      {39, "∧", "∨", "", ""},         // 流表双
      {40, "∨", "∧", "", ""},         // 流表双
      {41, "", "", "∧", "∨"},         // 流表双
      {42, "", "", "∨", "∧"},         // 流表双
      {43, "∧", "∨", "", ""},         // 压表双
      {44, "∨", "∧", "", ""},         // 压表双
      {45, "", "", "∧", "∨"},         // 压表双
      {46, "", "", "∨", "∧"},         // 压表双
      {47, "∧", "∨", "", ""},         // 二极管
      {48, "∨", "∧", "", ""},         // 二极管
      {49, "", "", "∧", "∨"},         // 二极管
      {50, "", "", "∨", "∧"},         // 二极管
      {51, "左∧", "", "右∧", ""},     // 变阻器
      {52, "", "右∨", "右∧", ""},     // 变阻器
      {53, "左∧", "", "", "右∧"},     // 变阻器
      {54, "", "右∨", "", "右∧"},     // 变阻器
      {55, "右∧", "", "左∧", ""},     // 变阻器
      {56, "右∧", "", "", "右∨"},     // 变阻器
      {57, "", "右∧", "左∧", ""},     // 变阻器
      {58, "", "右∧", "", "右∨"},     // 变阻器
  };
  ASSERT_EQ(std::size(rows), 58u);
  for (const Row& row : rows) {
    const ShapeSides s = shape_terminal_sides(row.code);
    EXPECT_EQ(s.left, row.l) << row.code;
    EXPECT_EQ(s.right, row.r) << row.code;
    EXPECT_EQ(s.top, row.t) << row.code;
    EXPECT_EQ(s.bottom, row.b) << row.code;
  }
  for (int code : {-3, 0, 59, 60, 64, 65, 1000}) {
    const ShapeSides s = shape_terminal_sides(code);
    EXPECT_TRUE(s.left.empty() && s.right.empty() && s.top.empty() && s.bottom.empty()) << code;
  }
}

// An element's box covers two cells each way from its grid node; each side's
// terminal lies on the middle node of that side, counted by hand for a box
// from (5, 7): the left side runs down x = 5, the right x = 7, the top
// along y = 7, the bottom y = 9.
TEST_F(BoardModelTest, EachSidesTerminalIsTheMiddleNodeOfThatSide) {
  const struct {
    int side;
    const char* name;
    Point at;
  } cases[] = {{kBoardSideLeft, "left", {5, 8}},
               {kBoardSideRight, "right", {7, 8}},
               {kBoardSideTop, "top", {6, 7}},
               {kBoardSideBottom, "bottom", {6, 9}}};
  for (const auto& c : cases) EXPECT_EQ(board_side_point(5, 7, c.side), c.at) << c.name;
  EXPECT_EQ(board_element_centre(5, 7), (Point{6, 8}));
}

TEST_F(BoardModelTest, NewElementsStartWithTheirKindsFirstCode) {
  const std::pair<const char*, int> kinds[] = {{"电源", 1},    {"开关", 5},    {"双掷", 9},    {"电灯", 21},
                                               {"电铃", 23},   {"电阻", 25},   {"电阻箱", 27}, {"变阻器", 29},
                                               {"电动机", 33}, {"流计单", 35}, {"流表双", 39}, {"压表双", 43},
                                               {"二极管", 47}, {"多用表", 0},  {"", 0}};
  for (const auto& [kind, code] : kinds) EXPECT_EQ(board_first_shape_code(kind), code) << kind;
}

}  // namespace
