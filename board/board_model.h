// The board's grid geometry and shape codes: which symbol an element shows,
// where its terminals sit, and how a mouse point maps to a grid node or an
// element. The records themselves are in model/model.h (`board`).
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "model/board_geometry.h"
#include "model/catalogue.h"
#include "model/model.h"

// The terminal name endings a shape code puts on the left, right, top and
// bottom terminal sides ("" for a side without a terminal). A code outside
// 1..58 has no terminals.
struct ShapeSides {
  std::string left;
  std::string right;
  std::string top;
  std::string bottom;
};
ShapeSides shape_terminal_sides(int shape_code);

// 1 for the closed switch and blade-on-左∧ codes, 3 for blade-on-右∨, else 0.
int shape_terminal_class(int shape_code);

// Sets cols/rows/left/top of board_ui for a back canvas of that size. Counts
// are even so an element (2 x 2 cells) can be centred on the grid.
void compute_board_grid(int canvas_width, int canvas_height);

// Pixel position of grid node (col, row), pan offset included.
Point board_node_pixel(int col, int row);
// The same without the pan offset: where the press and the drags anchor
// grabs and the wire's rubber band.
Point board_grid_pixel(int col, int row);

// An element's terminal sides, and the grid node each lies on for an element
// whose box starts at grid node (x, y): the middle of the box's left, right,
// top and bottom side, (x, y + 1), (x + 2, y + 1), (x + 1, y), (x + 1, y + 2).
// The press's terminal lookup and the connections read them.
enum BoardSide { kBoardSideLeft, kBoardSideRight, kBoardSideTop, kBoardSideBottom };
inline Point board_side_point(int x, int y, int side) {
  constexpr int half = kBoardElementCells / 2;
  switch (side) {
    case kBoardSideLeft: return {x, y + half};
    case kBoardSideRight: return {x + kBoardElementCells, y + half};
    case kBoardSideTop: return {x + half, y};
    default: return {x + half, y + kBoardElementCells};
  }
}
// The grid node in the middle of the box, (x + 1, y + 1): where a press or a
// drop puts the element's centre.
inline Point board_element_centre(int x, int y) { return {x + kBoardElementCells / 2, y + kBoardElementCells / 2}; }

// A board wire runs only across or down: `p` moved onto the row or the
// column of `from`, whichever it lies nearer to (a tie goes across); a point
// already on either stays. The wire tool's press straightens the grid node
// it adds with it, and the rubber band its pixel end, so the band shows the
// segment the next press makes.
inline Point board_straightened(Point p, Point from) {
  if (p.x == from.x || p.y == from.y) return p;
  if (std::abs(p.x - from.x) >= std::abs(p.y - from.y)) return {p.x, from.y};
  return {from.x, p.y};
}

// The grid node a canvas point snaps to: 1 with `out` set, or 0 with `out`
// untouched when the point is more than half a cell off the grid.
int snap_to_board_grid(int x, int y, Point& out);

// Empties the drawing: elements, wires, nodes, annotations, arrows, the
// selection and the counters (a cleared board numbers from 1 again).
void empty_board_model();

// 1-based index of the first element whose box holds the pixel, skipping the
// index `skip` (0 = none); 0 when none does.
int hit_test_board_element(int x, int y, int skip);

// 1-based index of the first record whose id equals `id` exactly, or 0.
template <class T>
int find_record_by_id(const std::vector<T>& list, const std::string& id) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].id == id) return static_cast<int>(i) + 1;
  }
  return 0;
}
