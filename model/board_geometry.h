// The hand-drawing board's geometry: its grid, the box an element covers,
// the symbol pictures that fill the box, and the shape codes whose pictures
// the board draws over (the motor's and the meters' circles, letters and
// pole marks). The board draws, snaps and hits with these numbers (board/),
// the picture generator draws the 64 symbol pictures with them
// (tools/picture_fragments.cpp) and resources_test checks the pictures
// against them, so the pictures and what the board draws on them agree.
#pragma once

// Highest shape code an element can carry; codes above it up to
// kBoardPictureCount are pictures only.
constexpr int kBoardMaxShapeCode = 58;
constexpr int kBoardPictureCount = 64;

// ---- the grid ----------------------------------------------------------------

// The grid step: a cell of the board is this many pixels across and down.
// board_ui.board_cell_width and board_cell_height take it when the program
// starts and again when the board window opens; the redraw, the snap, the hit
// tests, the press, the drags, the release and the double click read those.
inline constexpr int kBoardGridStep = 30;
// Pixels kept free between the back canvas's edges and the grid
// (board_ui.board_grid_margin, set alike).
inline constexpr int kBoardGridMargin = 20;

// ---- an element's box ------------------------------------------------------------

// An element covers kBoardElementCells x kBoardElementCells cells from its
// grid node (x, y); its terminal sides lie in the middle of the box's sides
// (board_side_point, board/board_model.h), one cell in. The box is
// kBoardElementSpan pixels across: the render's terminal stubs reach its far
// side, the hit test takes it less a few pixels.
inline constexpr int kBoardElementCells = 2;
inline constexpr int kBoardElementSpan = kBoardElementCells * kBoardGridStep;

// The symbol pictures (board_symbol_01 .. _64) fill the box less
// kBoardSymbolInset pixels all round: the board draws them at the box's
// corner + (1, 1), kBoardSymbolSize (58) pixels square. Their leads, 2 px
// wide, run along the line kBoardSymbolLead (29) of the picture, across and
// down, out to the picture's edges on the sides where the code has a
// terminal; the board's 2-px terminal stubs join them there to the grid
// nodes. The manifest gives the pictures this size; resources_test holds it
// to this.
inline constexpr int kBoardSymbolInset = 1;
inline constexpr int kBoardSymbolSize = kBoardElementSpan - 2 * kBoardSymbolInset;
inline constexpr int kBoardSymbolLead = kBoardElementSpan / 2 - kBoardSymbolInset;

// ---- the motor's and the meters' symbols ------------------------------------------

// The meters' shape codes (流计单 35-38, 流表双 39-42, 压表双 43-46) come in
// four orientations: 0 + left, 1 + right, 2 + top, 3 + bottom; -1 for any
// other code.
constexpr int board_meter_orientation(int code) { return code >= 35 && code <= 46 ? (code - 35) % 4 : -1; }

// The empty circles drawn for a motor or a meter whose name is written inside
// its circle: kBoardMotorCircle (59) and the next for the motor's codes 33
// and 34, kBoardMeterCircle (61) + orientation for a meter, with the meter's
// + and - marks. Any other code: the code itself.
inline constexpr int kBoardMotorCircle = 59;
inline constexpr int kBoardMeterCircle = 61;
constexpr int board_circle_picture(int code) {
  if (code == 33 || code == 34) return kBoardMotorCircle + (code - 33);
  const int orientation = board_meter_orientation(code);
  return orientation >= 0 ? kBoardMeterCircle + orientation : code;
}

// The letter a motor's or meter's symbol shows in its circle ("" for any
// other code): an element whose name is that letter alone gets the ordinary
// symbol and no name written.
constexpr const char* board_symbol_letter(int code) {
  if (code == 33 || code == 34) return "M";
  if (code >= 35 && code <= 38) return "G";
  if (code >= 39 && code <= 42) return "A";
  if (code >= 43 && code <= 46) return "V";
  return "";
}

// The meters' + and - marks, per orientation: three lines each, from (x1, y1)
// to (x2, y2), in pixels from the element's box corner. With poles hidden the
// board paints these lines in white, one pixel wide, over the meter's picture
// and over its empty circle; the picture generator draws the marks on exactly
// the pixels the lines paint (each line without its last point, one pixel
// less in the picture, which starts at the corner + (1, 1)).
struct BoardPoleCover {
  int x1, y1, x2, y2;
};
inline constexpr BoardPoleCover kBoardPoleCovers[4][3] = {
    {{7, 23, 12, 23}, {47, 23, 53, 23}, {9, 21, 9, 26}},    // + left
    {{7, 23, 12, 23}, {47, 23, 53, 23}, {50, 21, 50, 26}},  // + right
    {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 9, 39, 9}},    // + top
    {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 50, 39, 50}},  // + bottom
};
