// The left press on the board's front canvas 前绘画板: placing elements,
// drawing wires point by point along the grid, deleting, recolouring,
// opening the annotation editor, starting an arrow and grabbing with the
// select tool. The board has no solver; connections live in the nodes.
#pragma once
#include <string>

#include "model/geometry.h"
#include "model/model.h"

// x, y: press position in 前绘画板 pixels.
void handle_board_left_press(int x, int y);

// The terminal name of the first element (list order) with a terminal side
// on grid node p, or "".
std::string board_terminal_at_point(Point p);

// 1-based index of the first arrow within 10 px of a sample of its shaft, or 0.
// The presses' hit tests count the dots they try in
// board_ui.board_arrow_dots, so that a test driving the board by its
// presses can bound them as one that calls the hit test itself does.
int hit_test_board_arrow(int x, int y);
int hit_test_board_arrow(int x, int y, ShaftDots& dots);
// 1-based index of the last-added annotation whose box holds the point
// (edges excluded), or 0.
int hit_test_board_annotation(int x, int y);

// Takes element `index` out of the nodes and out of board_elements; a
// removed power supply frees its slot so a new 电源1 can be placed. The
// selection is the caller's business.
void remove_board_element(int index);

// Serial-number slot of board_serial_counters for a kind the board places,
// 0 for any other kind.
int board_serial_slot(const std::string& kind);

// The texts of the refused second power supply.
inline constexpr const char* kBoardOneSupplyMessage = "手绘电路图目前只支持一个电源。";
inline constexpr const char* kBoardOneSupplyTitle = "提示：";
