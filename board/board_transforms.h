// Turning and mirroring the selected board element. A transform changes only
// the shape code (and with it the terminal sides and the blade state); the
// element keeps its grid place and is reconnected where its terminals now lie.
#pragma once

// New shape code after the transform; 0 for a code outside 1..64.
int rotate_shape_code_ccw(int shape_code);
int rotate_shape_code_cw(int shape_code);
int flip_shape_code_vertical(int shape_code);
int flip_shape_code_horizontal(int shape_code);

// The four labels of the element page (逆时针, 顺时针, 上下翻, 左右翻).
void rotate_selected_board_element_ccw();
void rotate_selected_board_element_cw();
void flip_selected_board_element_vertical();
void flip_selected_board_element_horizontal();
