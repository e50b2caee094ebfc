// Where tests, the example files and the benchmarks press on the
// hand-drawing board: the pixel of grid node (col, row) on its canvases,
// without the pan offset. The grid's origin is where the last redraw (or
// compute_board_grid) put node (0, 0); the nodes lie kBoardGridStep apart.
#pragma once

#include "board/board_globals.h"
#include "model/board_geometry.h"
#include "model/geometry.h"

inline int board_px(int col) { return board_ui.board_grid_left + kBoardGridStep * col; }
inline int board_py(int row) { return board_ui.board_grid_top + kBoardGridStep * row; }
inline Point board_node_px(int col, int row) { return {board_px(col), board_py(row)}; }
