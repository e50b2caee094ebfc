// Drawing of the hand-drawing board: the whole board is drawn on the hidden
// back canvas (后绘画板) and copied to the visible one (前绘画板). Qt-free;
// BoardWindow hands in its canvases and the drawing helpers of the
// experiment view.
#pragma once
#include <string>

#include "model/model.h"
#include "platform/canvas.h"

// The board window's canvases. The redraw does nothing while back is null;
// a null front or after_copy is skipped. after_copy runs after the copy to
// the front canvas (the window repaints the annotation editor there so it
// stays on top of the picture).
struct BoardSurfaces {
  Canvas* back = nullptr;   // 后绘画板
  Canvas* front = nullptr;  // 前绘画板
  void (*after_copy)() = nullptr;
};
extern BoardSurfaces board_surfaces;

// Loads the 64 symbol pictures ("board_symbol_01".."board_symbol_64") into
// board_ui.board_symbol_pictures; defined with the toolkit (qt_board_pictures.cpp)
// and called by the board window when it opens.
void load_board_pictures();
// Lets the pictures go again (the window closes).
void release_board_pictures();

void redraw_hand_drawing_board();
void clear_hand_drawing_board();

// a, b: pixel position of the element's top-left (its grid node or a drag position).
void draw_board_element(Canvas& canvas, int index, int a, int b);
void draw_board_element_label(Canvas& canvas, int index, int a, int b);
void draw_board_terminal_stubs(Canvas& canvas, int index, int a, int b);
// One wire segment between grid nodes with the pen the caller set.
void draw_board_wire_segment(Canvas& canvas, Point from, Point to);
// At the annotation's stored place, or at (x, y) when at_position is set.
void draw_board_annotation(Canvas& canvas, const Annotation& annotation, bool at_position = false, int x = 0,
                           int y = 0);
