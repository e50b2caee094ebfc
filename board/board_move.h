// The other mouse events of the board's front canvas 前绘画板: the move
// (rubber bands of a wire or arrow, drags of what the select press grabbed,
// panning the whole drawing), the left release that commits a drag, the
// double click (switch blades, rheostat leads, clearing with the delete
// tool) and the right press (ends a wire or the annotation input, or goes
// back to the select tool).
#pragma once

// x, y: pixels on 前绘画板.
void handle_board_mouse_move(int x, int y);
void handle_board_left_release(int x, int y);
void handle_board_double_click(int x, int y);
void handle_board_right_press();

// Appends the arrow dragged out from board_press_point to the tip (x, y) and
// clears the press point and arrow end. Does not redraw.
void store_board_arrow(int x, int y);

// For a rheostat element: 1 when only its "右∨" end is in a node, 2 when
// only its "左∧" end is, else 0.
int rheostat_connected_end(int element_index);

// The shape code a double click at pixel (x, y) gives element e's code
// (the same code when nothing changes).
int board_double_click_shape_code(int element_index, int x, int y);
