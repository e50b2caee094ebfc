#include "board/board_transforms.h"

#include "model/model.h"
#include "board/board_connections.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_tools.h"

namespace {

// New code per old code 1..64: counter-clockwise, clockwise, up-down flip,
// left-right flip. The two-lead rheostats (51-58) give back a three-lead code
// whenever the turn or mirror would exchange their two ends.
struct TransformRow {
  int ccw;
  int cw;
  int vertical;
  int horizontal;
};

constexpr TransformRow kTransforms[kBoardPictureCount + 1] = {
    {0, 0, 0, 0},
    // 电源 1-4
    {4, 3, 1, 2},
    {3, 4, 2, 1},
    {1, 2, 4, 3},
    {2, 1, 3, 4},
    // 开关 5-8
    {7, 7, 5, 5},
    {8, 8, 6, 6},
    {5, 5, 7, 7},
    {6, 6, 8, 8},
    // 双掷 9-20
    {15, 18, 12, 9},
    {17, 19, 13, 11},
    {16, 20, 14, 10},
    {18, 15, 9, 12},
    {20, 16, 10, 14},
    {19, 17, 11, 13},
    {12, 9, 15, 18},
    {13, 11, 17, 19},
    {14, 10, 16, 20},
    {9, 12, 18, 15},
    {10, 14, 20, 16},
    {11, 13, 19, 17},
    // 电灯, 电铃, 电阻, 电阻箱 21-28
    {22, 22, 21, 21},
    {21, 21, 22, 22},
    {24, 24, 23, 23},
    {23, 23, 24, 24},
    {26, 26, 25, 25},
    {25, 25, 26, 26},
    {28, 28, 27, 27},
    {27, 27, 28, 28},
    // 变阻器 29-32
    {31, 32, 30, 29},
    {32, 31, 29, 30},
    {30, 29, 31, 32},
    {29, 30, 32, 31},
    // 电动机 33-34
    {34, 34, 33, 33},
    {33, 33, 34, 34},
    // 流计单 35-38, 流表双 39-42, 压表双 43-46, 二极管 47-50
    {38, 37, 35, 36},
    {37, 38, 36, 35},
    {35, 36, 38, 37},
    {36, 35, 37, 38},
    {42, 41, 39, 40},
    {41, 42, 40, 39},
    {39, 40, 42, 41},
    {40, 39, 41, 42},
    {46, 45, 43, 44},
    {45, 46, 44, 43},
    {43, 44, 46, 45},
    {44, 43, 45, 46},
    {50, 49, 47, 48},
    {49, 50, 48, 47},
    {47, 48, 50, 49},
    {48, 47, 49, 50},
    // two-lead 变阻器 51-58
    {31, 32, 53, 29},
    {31, 32, 54, 29},
    {32, 31, 51, 30},
    {32, 31, 52, 30},
    {30, 29, 31, 57},
    {30, 29, 31, 58},
    {29, 30, 32, 55},
    {29, 30, 32, 56},
    // pictures only: motor circle 59-60, meter circles 61-64
    {60, 60, 59, 59},
    {59, 59, 60, 60},
    {64, 63, 61, 62},
    {63, 64, 62, 61},
    {61, 62, 64, 63},
    {62, 61, 63, 64},
};

const TransformRow* row_of(int shape_code) {
  if (shape_code < 1 || shape_code > kBoardPictureCount) return nullptr;
  return &kTransforms[shape_code];
}

void transform_selected(int (*map)(int)) {
  reset_board_tool_to_select();
  const int index = board.selected_board_element;
  BoardElement* e = at_index(board.board_elements, index);
  if (!e) return;
  detach_board_element_terminals(index);
  e = at_index(board.board_elements, index);
  // A code no map knows (a damaged file) is kept rather than turned into no
  // symbol at all.
  const int code = map(e->picture);
  if (code > 0) {
    e->picture = code;
    e->state = shape_terminal_class(code);
  }
  connect_board_element(index);
  redraw_hand_drawing_board();
}

}  // namespace

int rotate_shape_code_ccw(int shape_code) {
  const TransformRow* row = row_of(shape_code);
  return row ? row->ccw : 0;
}
int rotate_shape_code_cw(int shape_code) {
  const TransformRow* row = row_of(shape_code);
  return row ? row->cw : 0;
}
int flip_shape_code_vertical(int shape_code) {
  const TransformRow* row = row_of(shape_code);
  return row ? row->vertical : 0;
}
int flip_shape_code_horizontal(int shape_code) {
  const TransformRow* row = row_of(shape_code);
  return row ? row->horizontal : 0;
}

void rotate_selected_board_element_ccw() { transform_selected(rotate_shape_code_ccw); }
void rotate_selected_board_element_cw() { transform_selected(rotate_shape_code_cw); }
void flip_selected_board_element_vertical() { transform_selected(flip_shape_code_vertical); }
void flip_selected_board_element_horizontal() { transform_selected(flip_shape_code_horizontal); }
