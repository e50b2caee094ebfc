/*
 * Carries a mouse gesture on the board from its first move to its commit, and handles double
 * clicks and right presses. The press point, the grabbed record and the drag flags live in the
 * shared board_ui. A move updates them and redraws a preview; the release writes the result into
 * board and drops the flags. An arrow that reaches the canvas edge is committed by the move
 * itself. Elements, wires and nodes are kept in grid cells, arrows and annotations in pixels from
 * the grid's origin. Record indices are one-based, with 0 for none.
 */
#include "board/board_move.h"

#include <cmath>

#include "base/gbk.h"
#include "base/numbers.h"
#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_tools.h"

namespace {

// Adds the pointer's travel since the press to the grab origin, so the item keeps its offset from
// the pointer: origin (140, 141), press (150, 150), pointer (160, 170) give (150, 161).
void set_drag_position(int x, int y) {
  board_ui.board_drag_position = {board_ui.board_grab_origin.x + x - board_ui.board_press_point.x,
                                  board_ui.board_grab_origin.y + y - board_ui.board_press_point.y};
}

// The three-lead form of a rheostat drawn without one end lead; other codes unchanged.
int three_lead_rheostat_code(int code) {
  // Each pair shares one result, 29 + (code - 51) / 2 in integer division: 54 gives 30, 58 gives
  // 32.
  switch (code) {
    case 51:
    case 52: return 29;
    case 53:
    case 54: return 30;
    case 55:
    case 56: return 31;
    case 57:
    case 58: return 32;
    default: return code;
  }
}

// With neither canvas set, only the left and top margins can be tested.
bool near_canvas_edge(int x, int y) {
  if (x < 15 || y < 15) return true;
  const Canvas* canvas = board_surfaces.front ? board_surfaces.front : board_surfaces.back;
  if (!canvas) return false;
  return x > canvas->width() - 15 || y > canvas->height() - 15;
}

void move_arrow_rubber_band(int x, int y) {
  const Point press = board_ui.board_press_point;
  // Travel of one pixel on both axes does not start an arrow, so a slightly shaky click stores
  // nothing. Once started, the arrow stays in progress even if the pointer returns to the press
  // point.
  if (board_ui.board_arrow_drawing == 0 && (std::abs(x - press.x) >= 2 || std::abs(y - press.y) >= 2)) {
    board_ui.board_arrow_drawing = 1;
  }
  if (board_ui.board_arrow_drawing != 1) return;
  board_ui.board_arrow_end = {x, y};
  redraw_hand_drawing_board();
  if (near_canvas_edge(x, y)) {
    // Both flags drop here so that the release that follows does not store a second arrow.
    board_ui.board_press_active = 0;
    board_ui.board_arrow_drawing = 0;
    store_board_arrow(x, y);
  }
}

void move_wire_rubber_band(int x, int y) {
  redraw_hand_drawing_board();
  const Point last = board_ui.board_wire_last_point;
  const Point a = board_grid_pixel(last.x, last.y);
  Point b{x, y};
  // The first point of a draft has nothing to be straightened against; later segments run
  // horizontally or vertically from the last node.
  if (!board.board_wire_draft.points.empty()) b = board_straightened(b, a);
  if (!board_surfaces.front) return;
  board_surfaces.front->set_pen(2, board.board_wire_draft.colour, PenStyle::Solid);
  board_surfaces.front->line(a.x, a.y, b.x, b.y);
}

// The order settles what moves: a grabbed arrow first, then an annotation, then an element. With
// nothing grabbed the whole board pans.
void move_select_drag(int x, int y) {
  if (board_ui.board_dragged_arrow.index >= 1) {
    board_ui.board_dragged_arrow.moving = 1;
    set_drag_position(x, y);
    redraw_hand_drawing_board();
  } else if (board_ui.board_dragged_annotation.index >= 1) {
    board_ui.board_dragged_annotation.moving = 1;
    set_drag_position(x, y);
    redraw_hand_drawing_board();
  } else if (board_ui.board_dragged_element >= 1) {
    BoardElement* element = at_index(board.board_elements, board_ui.board_dragged_element);
    if (!element) return;
    board_ui.board_element_dragging = 1;
    // Done once per drag, on its first move; the flag holds until drop_element clears it.
    if (board_ui.board_element_detached == 0) {
      detach_board_element_terminals(board_ui.board_dragged_element);
      element->picture = three_lead_rheostat_code(element->picture);
      board_ui.board_element_detached = 1;
    }
    set_drag_position(x, y);
    redraw_hand_drawing_board();
  } else {
    board_ui.board_panning = 1;
    // Panning stays a pixel offset until end_panning; no record changes while the button is held.
    board_ui.board_pan_offset = {x - board_ui.board_press_point.x, y - board_ui.board_press_point.y};
    redraw_hand_drawing_board();
  }
}

void drop_element(int x, int y) {
  board_ui.board_element_dragging = 0;
  board_ui.board_element_detached = 0;
  const BoardElement* dragged = at_index(board.board_elements, board_ui.board_dragged_element);
  if (!dragged) return;
  // Copied because removing the element under the pointer can shift the list, after which the old
  // index and pointer may mean another record. The id finds the dragged one again.
  const std::string id = dragged->id;
  const int other = hit_test_board_element(x, y, board_ui.board_dragged_element);
  if (other > 0) remove_board_element(other);
  board_ui.board_dragged_element = find_record_by_id(board.board_elements, id);
  board.selected_board_element = board_ui.board_dragged_element;
  BoardElement* element = at_index(board.board_elements, board_ui.board_dragged_element);
  if (!element) return;
  Point node;
  // The node becomes the element's middle: a two-cell element dropped at (13, 3) gets x = 12, y =
  // 2. Without a node it keeps its former cell, since the drag never touched x and y, and is still
  // reconnected there.
  if (snap_to_board_grid(x, y, node)) {
    element->x = node.x - kBoardElementCells / 2;
    element->y = node.y - kBoardElementCells / 2;
  }
  connect_board_element(board_ui.board_dragged_element);
  redraw_hand_drawing_board();
}

void end_panning(int x, int y) {
  board_ui.board_panning = 0;
  board_ui.board_pan_offset = {0, 0};
  const int cw = board_ui.board_cell_width;
  const int ch = board_ui.board_cell_height;
  // Travel is rounded to whole cells, halves away from zero: with 30 px cells, 44 px gives 1, 45
  // gives 2 and -45 gives -2.
  const int dc = to_int(round_to_places(safe_divide(x - board_ui.board_press_point.x, cw), 0));
  const int dr = to_int(round_to_places(safe_divide(y - board_ui.board_press_point.y, ch), 0));
  for (BoardElement& element : board.board_elements) {
    element.x += dc;
    element.y += dr;
  }
  for (BoardWire& wire : board.board_wires) {
    for (Point& p : wire.points) {
      p.x += dc;
      p.y += dr;
    }
  }
  for (BoardNode& node : board.board_nodes) {
    node.position.x += dc;
    node.position.y += dr;
  }
  // These are kept in pixels, so they move by the rounded cells times the cell size, not by the
  // raw travel; otherwise they would drift from the elements they stand beside.
  for (Annotation& note : board.board_annotations) {
    note.x += dc * cw;
    note.y += dr * ch;
  }
  for (Arrow& arrow : board.board_arrows) {
    arrow.x += dc * cw;
    arrow.y += dr * ch;
  }
  redraw_hand_drawing_board();
}

// A dragged arrow or annotation lands where the drag left it, kept relative
// to the grid's origin.
template <class Item>
void drop_dragged_item(std::vector<Item>& list, BoardGrab& grab) {
  grab.moving = 0;
  if (Item* item = at_index(list, grab.index)) {
    item->x = board_ui.board_drag_position.x - board_ui.board_grid_left;
    item->y = board_ui.board_drag_position.y - board_ui.board_grid_top;
  }
  grab.index = 0;
  redraw_hand_drawing_board();
}

}  // namespace

// Arrows and select drags need the button held, while a wire's band follows the pointer between
// clicks.
void handle_board_mouse_move(int x, int y) {
  if (board_ui.board_press_active == 1 && board_ui.board_tool == "箭头") {
    move_arrow_rubber_band(x, y);
  } else if (board_ui.board_wire_drawing == 1) {
    move_wire_rubber_band(x, y);
  } else if (board_ui.board_tool.empty() && board_ui.board_press_active == 1) {
    move_select_drag(x, y);
  }
}

void handle_board_left_release(int x, int y) {
  board_ui.board_press_active = 0;
  if (board_ui.board_arrow_drawing == 1) {
    board_ui.board_arrow_drawing = 0;
    store_board_arrow(x, y);
  } else if (board_ui.board_dragged_arrow.moving == 1) {
    drop_dragged_item(board.board_arrows, board_ui.board_dragged_arrow);
  } else if (board_ui.board_dragged_annotation.moving == 1) {
    drop_dragged_item(board.board_annotations, board_ui.board_dragged_annotation);
  } else if (board_ui.board_element_dragging == 1) {
    drop_element(x, y);
  } else if (board_ui.board_panning == 1) {
    end_panning(x, y);
  }
  // Cleared last, because drop_element still needs the index, and on every release, including one
  // without a move.
  board_ui.board_dragged_element = 0;
}

void store_board_arrow(int x, int y) {
  Arrow arrow;
  arrow.type = board_ui.board_arrow_type;
  arrow.colour = board_ui.board_drawing_colour;
  arrow.blade_length = board_ui.board_arrow_blade_length;
  arrow.shaft_width = board_ui.board_arrow_shaft_width;
  // The tail is stored from the grid's origin, the tip as a vector from the tail. With the origin
  // at (40, 41), press (200, 200) and tip (240, 210) give 160, 159, 40, 10.
  arrow.x = board_ui.board_press_point.x - board_ui.board_grid_left;
  arrow.y = board_ui.board_press_point.y - board_ui.board_grid_top;
  arrow.dx = x - board_ui.board_press_point.x;
  arrow.dy = y - board_ui.board_press_point.y;
  board.board_arrows.push_back(arrow);
  board_ui.board_press_point = {0, 0};
  board_ui.board_arrow_end = {0, 0};
}

int rheostat_connected_end(int element_index) {
  const BoardElement* element = at_index(board.board_elements, element_index);
  if (!element) return 0;
  // Terminals are compared as whole strings, so element 变阻器1 does not match a terminal of 变阻器12.
  const std::string left = element->id + "左∧";
  const std::string right = element->id + "右∨";
  bool left_found = false;
  bool right_found = false;
  for (const BoardNode& node : board.board_nodes) {
    for (const std::string& terminal : node.terminals) {
      if (terminal == left) left_found = true;
      if (terminal == right) right_found = true;
    }
    if (left_found && right_found) break;
  }
  if (right_found && !left_found) return 1;
  if (left_found && !right_found) return 2;
  return 0;
}

int board_double_click_shape_code(int element_index, int x, int y) {
  const BoardElement* element = at_index(board.board_elements, element_index);
  if (!element) return 0;
  const int code = element->picture;
  // The halves meet on the box's middle grid line.
  const int half_w = board_ui.board_cell_width * (kBoardElementCells / 2);
  const int half_h = board_ui.board_cell_height * (kBoardElementCells / 2);
  // Strictly greater, so a click exactly on the middle line counts as the left or upper half.
  const bool right_half = x > board_ui.board_grid_left + board_ui.board_cell_width * element->x + half_w;
  const bool lower_half = y > board_ui.board_grid_top + board_ui.board_cell_height * element->y + half_h;
  // Three-position blades: the first code is open, +1 on 左∧, +2 on 右∨.
  auto blade = [&](int base, bool second_side) {
    const int k = code - base;  // 0 open, 1 on 左∧, 2 on 右∨
    // Indexed by k. Clicking the side the blade already touches opens it; the other side moves it
    // across. From 9 a right click gives 11, another gives 9 again, while a left click on 11 gives
    // 10.
    static const int kSecond[3] = {2, 2, 0};
    static const int kFirst[3] = {1, 0, 1};
    return base + (second_side ? kSecond[k] : kFirst[k]);
  };
  switch (code) {
    case 5: return 6;
    case 6: return 5;
    case 7: return 8;
    case 8: return 7;
    case 9:
    case 10:
    case 11: return blade(9, right_half);
    case 12:
    case 13:
    case 14: return blade(12, right_half);
    case 15:
    case 16:
    case 17: return blade(15, lower_half);
    case 18:
    case 19:
    case 20: return blade(18, lower_half);
    case 29:
    case 30:
    case 31:
    case 32: {
      // Drops the lead of the unconnected end, if exactly one end is connected: code 30 becomes 54
      // for end 1 and 53 for end 2. three_lead_rheostat_code maps both back to 30.
      const int end = rheostat_connected_end(element_index);
      if (end == 1) return 52 + 2 * (code - 29);
      if (end == 2) return 51 + 2 * (code - 29);
      return code;
    }
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58: return three_lead_rheostat_code(code);
    default: return code;
  }
}

void handle_board_double_click(int x, int y) {
  set_board_page(1);
  if (!board_ui.board_tool.empty()) {
    // A double click comes after a press. If that press already deleted something, the flag keeps
    // the rest of the board from being cleared too.
    if (board_ui.board_tool == "删除元件及导线" && board_ui.board_press_deleted == 0) {
      board.board_wires.clear();
      board.board_nodes.clear();
      board.board_annotations.clear();
      board.board_arrows.clear();
      // Elements that touch stay joined: their nodes come back from where they sit.
      connect_touching_board_elements();
      redraw_hand_drawing_board();
    }
    return;
  }
  const int e = hit_test_board_element(x, y, 0);
  if (e == 0) return;
  board.selected_board_element = e;
  BoardElement& element = board.board_elements[e - 1];
  const int t = board_double_click_shape_code(e, x, y);
  if (t == element.picture) return;
  element.picture = t;
  element.state = shape_terminal_class(t);
  show_board_element_in_panel(board.selected_board_element);
  // A changed shape in this range has just regained its third lead, which may now meet a wire or
  // terminal. The picture must be set before connecting.
  if (t >= 29 && t <= 32) connect_board_element(e);
  redraw_hand_drawing_board();
}

// Steps back one level at a time: a wire in progress or an open annotation input ends first with
// the tool kept, and a further right press returns to select.
void handle_board_right_press() {
  const std::string& tool = board_ui.board_tool;
  if (tool == "导线" && board_ui.board_wire_drawing == 0) {
    reset_board_tool_to_select();
  } else if (tool == "导线") {
    finish_board_wire();
  } else if (tool == "注释" && board_ui.board_annotation_input == 1) {
    board_ui.board_annotation_input = 0;
    commit_board_annotation_editor();
  } else if (!tool.empty()) {
    reset_board_tool_to_select();
  }
}
