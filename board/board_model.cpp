#include "board/board_model.h"

#include <algorithm>

#include "board/board_globals.h"

namespace {

// Terminal ends per shape code 1..58, as left, right, top, bottom.
struct SideRow {
  const char* l;
  const char* r;
  const char* t;
  const char* b;
};

// Two-terminal symbols share four layouts.
constexpr SideRow kPlusLeft{"∧", "∨", "", ""};
constexpr SideRow kPlusRight{"∨", "∧", "", ""};
constexpr SideRow kPlusTop{"", "", "∧", "∨"};
constexpr SideRow kPlusBottom{"", "", "∨", "∧"};
// Three-terminal symbols (double throw switch, rheostat).
constexpr SideRow kPivotTop{"左∧", "右∨", "右∧", ""};
constexpr SideRow kPivotBottom{"左∧", "右∨", "", "右∧"};
constexpr SideRow kPivotLeft{"右∧", "", "左∧", "右∨"};
constexpr SideRow kPivotRight{"", "右∧", "左∧", "右∨"};

const SideRow kShapeSides[kBoardMaxShapeCode + 1] = {
    {"", "", "", ""},  // 0: no shape
    kPlusLeft,
    kPlusRight,
    kPlusTop,
    kPlusBottom,  // 1-4 电源
    kPlusLeft,
    kPlusLeft,
    kPlusTop,
    kPlusTop,  // 5-8 开关
    kPivotTop,
    kPivotTop,
    kPivotTop,  // 9-11 双掷
    kPivotBottom,
    kPivotBottom,
    kPivotBottom,  // 12-14
    kPivotLeft,
    kPivotLeft,
    kPivotLeft,  // 15-17
    kPivotRight,
    kPivotRight,
    kPivotRight,  // 18-20
    kPlusLeft,
    kPlusTop,  // 21-22 电灯
    kPlusLeft,
    kPlusTop,  // 23-24 电铃
    kPlusLeft,
    kPlusTop,  // 25-26 电阻
    kPlusLeft,
    kPlusTop,  // 27-28 电阻箱
    kPivotTop,
    kPivotBottom,
    kPivotLeft,
    kPivotRight,  // 29-32 变阻器
    kPlusLeft,
    kPlusTop,  // 33-34 电动机
    kPlusLeft,
    kPlusRight,
    kPlusTop,
    kPlusBottom,  // 35-38 流计单
    kPlusLeft,
    kPlusRight,
    kPlusTop,
    kPlusBottom,  // 39-42 流表双
    kPlusLeft,
    kPlusRight,
    kPlusTop,
    kPlusBottom,  // 43-46 压表双
    kPlusLeft,
    kPlusRight,
    kPlusTop,
    kPlusBottom,  // 47-50 二极管
    {"左∧", "", "右∧", ""},
    {"", "右∨", "右∧", ""},  // 51-52 two-lead rheostats
    {"左∧", "", "", "右∧"},
    {"", "右∨", "", "右∧"},  // 53-54
    {"右∧", "", "左∧", ""},
    {"右∧", "", "", "右∨"},  // 55-56
    {"", "右∧", "左∧", ""},
    {"", "右∧", "", "右∨"},  // 57-58
};

}  // namespace

ShapeSides shape_terminal_sides(int shape_code) {
  if (shape_code < 1 || shape_code > kBoardMaxShapeCode) return {};
  const SideRow& row = kShapeSides[shape_code];
  return {row.l, row.r, row.t, row.b};
}

int shape_terminal_class(int shape_code) {
  switch (shape_code) {
    case 6:
    case 8:
    case 10:
    case 13:
    case 16:
    case 19: return 1;
    case 11:
    case 14:
    case 17:
    case 20: return 3;
    default: return 0;
  }
}

void compute_board_grid(int canvas_width, int canvas_height) {
  BoardUi& ui = board_ui;
  const int margin = ui.board_grid_margin;
  auto fit = [&](int extent, int cell, int& count, int& origin) {
    if (cell <= 0) cell = 1;
    int usable = extent - 2 * margin;
    count = usable > 0 ? usable / cell : 0;
    if (count % 2 != 0) count -= 1;
    origin = margin + (usable - cell * count) / 2;
  };
  fit(canvas_width, ui.board_cell_width, ui.board_grid_cols, ui.board_grid_left);
  fit(canvas_height, ui.board_cell_height, ui.board_grid_rows, ui.board_grid_top);
}

namespace {

// Files bound grid positions, but panning moves elements further; the pixel is
// formed wide and kept where the drawing's own offsets cannot overflow it.
constexpr long long kBoardPixelLimit = 1000000000;

int board_pixel(long long origin, long long cell, long long index, long long pan) {
  return static_cast<int>(std::clamp(origin + cell * index + pan, -kBoardPixelLimit, kBoardPixelLimit));
}

}  // namespace

Point board_node_pixel(int col, int row) {
  const BoardUi& ui = board_ui;
  return Point{board_pixel(ui.board_grid_left, ui.board_cell_width, col, ui.board_pan_offset.x),
               board_pixel(ui.board_grid_top, ui.board_cell_height, row, ui.board_pan_offset.y)};
}

Point board_grid_pixel(int col, int row) {
  return {board_ui.board_grid_left + board_ui.board_cell_width * col,
          board_ui.board_grid_top + board_ui.board_cell_height * row};
}

int snap_to_board_grid(int x, int y, Point& out) {
  const BoardUi& ui = board_ui;
  const int half_w = ui.board_cell_width / 2;
  const int half_h = ui.board_cell_height / 2;
  int col = -1;
  for (int g = 0; g <= ui.board_grid_cols; ++g) {
    const int centre = ui.board_grid_left + ui.board_cell_width * g;
    if (x >= centre - half_w && x <= centre + half_w) {
      col = g;
      break;
    }
  }
  // The lower edge of a row belongs to the next row, unlike columns, where
  // the first matching node wins.
  int row = -1;
  for (int h = 0; h <= ui.board_grid_rows; ++h) {
    const int centre = ui.board_grid_top + ui.board_cell_height * h;
    if (y >= centre - half_h && y < centre + half_h) {
      row = h;
      break;
    }
  }
  if (col < 0 || row < 0) return 0;
  out = Point{col, row};
  return 1;
}

int hit_test_board_element(int x, int y, int skip) {
  const BoardUi& ui = board_ui;
  const auto& elements = board.board_elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    if (index == skip) continue;
    const BoardElement& e = elements[i];
    // The element's box less 2 px at the top and left and 3 px at the right
    // and bottom, so neighbours sharing a grid line are told apart.
    const long long left = ui.board_grid_left + static_cast<long long>(ui.board_cell_width) * e.x;
    const long long top = ui.board_grid_top + static_cast<long long>(ui.board_cell_height) * e.y;
    const long long right = left + static_cast<long long>(kBoardElementCells) * ui.board_cell_width - 3;
    const long long bottom = top + static_cast<long long>(kBoardElementCells) * ui.board_cell_height - 3;
    if (x >= left + 2 && x <= right && y >= top + 2 && y <= bottom) return index;
  }
  return 0;
}

void empty_board_model() {
  board.selected_board_element = 0;
  board.board_wire_counter = 0;
  board.board_serial_counters.fill(0);
  board.board_elements.clear();
  board.board_wires.clear();
  board.board_nodes.clear();
  board.board_annotations.clear();
  board.board_arrows.clear();
}
