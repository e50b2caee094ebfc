/*
 * Turns one left press on the canvas into an edit of the board or into the start of a drag.
 * handle_board_left_press first commits an annotation being typed, then hands the press to one
 * handler chosen by the current tool. The handlers share the globals board and board_ui, and a
 * wire is built over several presses, its state kept there between them. Hit tests give 1-based
 * indices with 0 for no hit, so a vector access subtracts one. Wires and elements are joined
 * through the board's nodes, which must be updated along with the records.
 */
#include "board/board_press.h"

#include <cmath>

#include "base/hooks.h"
#include "model/catalogue.h"
#include "base/numbers.h"
#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_tools.h"

namespace {

// The empty name is the select tool. A name not listed here is taken for an element kind, so a new
// tool has to be added both here and to the chain in handle_board_left_press.
bool is_special_tool(const std::string& tool) {
  return tool.empty() || tool == "删除元件及导线" || tool == "导线" || tool == "染色" || tool == "注释" ||
         tool == "箭头";
}

void place_element(int x, int y) {
  const std::string kind = board_ui.board_tool;
  set_board_page(1);
  int hit = hit_test_board_element(x, y, 0);
  // A press on an element already there selects it and leaves the placing tool, so elements are
  // not stacked on one spot.
  if (hit > 0) {
    board.selected_board_element = hit;
    show_board_element_in_panel(hit);
    reset_board_tool_to_select();
    return;
  }
  Point node;
  if (!snap_to_board_grid(x, y, node)) return;
  // Only the board's own kinds have a symbol and a counter slot; a stray
  // kind would give an element without terminals or shape.
  const int slot = board_serial_slot(kind);
  // Slot 0 means the kind has no place on the board. Returning here leaves counters, selection and
  // drawing as they were.
  if (slot == 0) return;
  // The element's box centred on the node, and kept inside the grid.
  int col = node.x - kBoardElementCells / 2;
  int row = node.y - kBoardElementCells / 2;
  // With 18 columns and a two-cell box, a press on column 18 gives 17, which is pulled back to 16
  // so that the right side lies on the last column.
  if (col > board_ui.board_grid_cols - kBoardElementCells) col = board_ui.board_grid_cols - kBoardElementCells;
  if (row > board_ui.board_grid_rows - kBoardElementCells) row = board_ui.board_grid_rows - kBoardElementCells;
  // A press on the first row or column would put the element half outside.
  if (col < 0) col = 0;
  // The lower limit comes after the upper one, so a grid smaller than an element gives 0 and not a
  // negative position.
  if (row < 0) row = 0;

  int serial = 0;
  if (kind == "电源") {
    // For the power supply the counter is a flag, 0 or 1, which remove_board_element clears again.
    // The other kinds count upwards and get no serial back on removal.
    if (board.board_serial_counters[kSlotPowerSupply] != 0) {
      call_hook(board_window_hooks.message, kBoardOneSupplyMessage, kBoardOneSupplyTitle);
      reset_board_tool_to_select();
      return;
    }
    board.board_serial_counters[kSlotPowerSupply] = 1;
    serial = 1;
  } else {
    serial = ++board.board_serial_counters[slot];
  }

  BoardElement record;
  init_component_record(kind, board.board_elements, 0, serial, col, row, record);
  board.board_elements.push_back(record);
  // The size after the push is the new element's 1-based index. The record must be in the list
  // before connect_board_element, which is given that index.
  const int index = static_cast<int>(board.board_elements.size());
  board.selected_board_element = index;
  connect_board_element(index);
  show_board_element_in_panel(index);
  redraw_hand_drawing_board();
}

// A wire starts only on an existing wire or a terminal, takes a bend at each free node pressed
// after that, and ends at the first press that meets a wire or terminal again.
void draw_wire_point(int x, int y) {
  set_board_page(1);
  if (board.board_elements.empty()) return;
  Point p;
  if (!snap_to_board_grid(x, y, p)) return;
  Wire& draft = board.board_wire_draft;
  const Point last = board_ui.board_wire_last_point;
  // Straighten only while a wire is under way: the draft's leftover start
  // point (0, 0) must not pull the first press of a new wire off its node.
  if (board_ui.board_wire_drawing == 1 && !draft.points.empty()) p = board_straightened(p, last);
  // A repeated press on the last node would add a segment of zero length.
  if (board_ui.board_wire_drawing == 1 && p == last) return;

  int vertex = 0;
  int at_vertex = 0;
  const int wire = find_board_wire_at_point(p, vertex, at_vertex);
  std::string terminal;
  // A wire takes precedence over a terminal on the same node: the new wire is then attached to it,
  // and the terminal name stays empty.
  if (wire == 0) terminal = board_terminal_at_point(p);

  if (board_ui.board_wire_drawing == 0 && wire == 0 && terminal.empty()) {
    int hit = hit_test_board_element(x, y, 0);
    if (hit > 0) {
      board.selected_board_element = hit;
      reset_board_tool_to_select();
      show_board_element_in_panel(hit);
      return;
    }
  }

  if (board_ui.board_wire_drawing == 1) {
    // The point goes in before the test for an end, so the closing point belongs to the wire too.
    draft.points.push_back(p);
    if (wire > 0 || !terminal.empty()) {
      board_ui.board_wire_drawing = 0;
      if (wire == 0) {
        add_board_node(p, 0, 0, draft.id, 0, terminal);
      } else {
        attach_at_board_wire_point(0, draft.id, "", wire, p, vertex, at_vertex);
      }
      // The draft is stored after attaching, which may itself add the piece split off another
      // wire. That piece therefore stands before the new wire in the list.
      board.board_wires.push_back(draft);
      draft.points.clear();
    }
  } else if (wire > 0 || !terminal.empty()) {
    board_ui.board_wire_drawing = 1;
    draft.points.clear();
    board.board_wire_counter += 1;
    // The draft takes its id before it is attached. Starting inside wire 1, the draft becomes 2
    // and the piece split off wire 1 becomes 3.
    draft.id = board.board_wire_counter;
    draft.colour = board_ui.board_drawing_colour;
    draft.points.push_back(p);
    if (wire == 0) {
      add_board_node(p, draft.id, 0, 0, 0, terminal);
    } else {
      attach_at_board_wire_point(draft.id, 0, "", wire, p, vertex, at_vertex);
    }
  }
  board_ui.board_wire_last_point = p;
  redraw_hand_drawing_board();
}

// Removes at most one thing a press, tried in the order arrow, annotation, wire, element.
// board_press_deleted tells afterwards whether something went.
void delete_at(int x, int y) {
  board_ui.board_press_deleted = 0;
  set_board_page(1);
  if (int arrow = hit_test_board_arrow(x, y); arrow > 0) {
    board_ui.board_press_deleted = 1;
    board.board_arrows.erase(board.board_arrows.begin() + (arrow - 1));
    redraw_hand_drawing_board();
    return;
  }
  if (int note = hit_test_board_annotation(x, y); note > 0) {
    board_ui.board_press_deleted = 1;
    board.board_annotations.erase(board.board_annotations.begin() + (note - 1));
    redraw_hand_drawing_board();
    return;
  }
  Point p;
  if (snap_to_board_grid(x, y, p)) {
    int vertex = 0;
    int at_vertex = 0;
    if (int wire = find_board_wire_at_point(p, vertex, at_vertex); wire > 0) {
      board_ui.board_press_deleted = 1;
      // Nodes name wires by id, so the id is read before the erase and taken out of the nodes as
      // well.
      const int id = board.board_wires[wire - 1].id;
      rewrite_board_nodes(id, 0, id, 0);
      board.board_wires.erase(board.board_wires.begin() + (wire - 1));
      redraw_hand_drawing_board();
      return;
    }
  }
  if (int element = hit_test_board_element(x, y, 0); element > 0) {
    board_ui.board_press_deleted = 1;
    const BoardElement* selected = at_index(board.board_elements, board.selected_board_element);
    const bool had_selection = selected != nullptr;
    // The id is copied because the removal shifts the list, after which the pointer and the old
    // index no longer stand for the selected element.
    const std::string selected_id = selected ? selected->id : std::string();
    const bool deleting_selected = had_selection && board.selected_board_element == element;
    remove_board_element(element);
    if (had_selection) {
      if (deleting_selected) {
        board.selected_board_element = 0;
        call_hook(board_window_hooks.set_control_text, "名称编辑框", "");
        call_hook(board_window_hooks.set_control_text, "类别编辑框", "");
      } else {
        // With the third of three selected and the first deleted, looking up the id gives index 2.
        board.selected_board_element = find_record_by_id(board.board_elements, selected_id);
      }
    }
    redraw_hand_drawing_board();
  }
}

void recolour_at(int x, int y) {
  set_board_page(1);
  const int colour = board_ui.board_drawing_colour;
  if (int arrow = hit_test_board_arrow(x, y); arrow > 0) {
    board.board_arrows[arrow - 1].colour = colour;
    redraw_hand_drawing_board();
    return;
  }
  if (int note = hit_test_board_annotation(x, y); note > 0) {
    board.board_annotations[note - 1].colour = colour;
    redraw_hand_drawing_board();
    return;
  }
  Point p;
  // Arrows and annotations are tested before this line because they are placed in pixels and need
  // no grid node. Wires do need one.
  if (!snap_to_board_grid(x, y, p)) return;
  int vertex = 0;
  int at_vertex = 0;
  if (int wire = find_board_wire_at_point(p, vertex, at_vertex); wire > 0) {
    board.board_wires[wire - 1].colour = colour;
    redraw_hand_drawing_board();
  }
}

void open_annotation_editor(int x, int y) {
  board_ui.board_annotation_input = 1;
  board_ui.board_annotation_editor_width = board_ui.board_annotation_pad_width;
  board_ui.board_annotation_editor_height = board_ui.board_annotation_line_height + 8;
  set_board_page(2);
  // The editor is centred on the press by height: a line height of 15 and a press at y = 200 give
  // a top of 193.
  call_hook(board_window_hooks.show_editor, x, y - board_ui.board_annotation_line_height / 2,
            board_ui.board_annotation_editor_width, board_ui.board_annotation_editor_height,
            board_ui.board_drawing_colour);
  board_ui.board_annotation_caret =
      call_hook_or(board_ui.board_annotation_caret, board_window_hooks.editor_caret_position);
}

void grab_at(int x, int y) {
  set_board_page(1);
  board_ui.board_press_active = 1;
  board_ui.board_dragged_arrow.index = hit_test_board_arrow(x, y);
  if (board_ui.board_dragged_arrow.index >= 1) {
    const Arrow& arrow = board.board_arrows[board_ui.board_dragged_arrow.index - 1];
    // The grab origin is the arrow's own start in canvas pixels, not the pressed point. Arrows and
    // annotations store offsets from the grid's corner, elements store grid nodes.
    board_ui.board_grab_origin = {arrow.x + board_ui.board_grid_left, arrow.y + board_ui.board_grid_top};
    return;
  }
  board_ui.board_dragged_annotation.index = hit_test_board_annotation(x, y);
  if (board_ui.board_dragged_annotation.index >= 1) {
    const Annotation& note = board.board_annotations[board_ui.board_dragged_annotation.index - 1];
    board_ui.board_grab_origin = {note.x + board_ui.board_grid_left, note.y + board_ui.board_grid_top};
    return;
  }
  board_ui.board_dragged_element = hit_test_board_element(x, y, 0);
  if (board_ui.board_dragged_element >= 1) {
    const BoardElement& element = board.board_elements[board_ui.board_dragged_element - 1];
    board.selected_board_element = board_ui.board_dragged_element;
    board_ui.board_grab_origin = board_grid_pixel(element.x, element.y);
    show_board_element_in_panel(board_ui.board_dragged_element);
  }
}

}  // namespace

int board_serial_slot(const std::string& kind) {
  // The board counts its kinds in the experiment's slots.
  const CatalogueEntry* entry = catalogue_entry(kind);
  return entry && entry->on_board ? entry->slot : 0;
}

void remove_board_element(int index) {
  const BoardElement* element = at_index(board.board_elements, index);
  if (!element) return;
  // The terminals are detached and the kind is read while the element is still in the list; after
  // the erase the index means its successor.
  detach_board_element_terminals(index);
  if (element->kind == "电源") board.board_serial_counters[kSlotPowerSupply] = 0;
  board.board_elements.erase(board.board_elements.begin() + (index - 1));
}

void handle_board_left_press(int x, int y) {
  board_ui.board_annotation_input = 0;
  commit_board_annotation_editor();
  board_ui.board_press_point = {x, y};
  // This is a reference, and a handler may reset the tool to select. The chain compares it only
  // before a handler runs; a check placed after one would see the new tool.
  const std::string& tool = board_ui.board_tool;
  if (!is_special_tool(tool)) {
    place_element(x, y);
  } else if (tool == "导线") {
    draw_wire_point(x, y);
  } else if (tool == "删除元件及导线") {
    delete_at(x, y);
  } else if (tool == "染色") {
    recolour_at(x, y);
  } else if (tool == "注释") {
    open_annotation_editor(x, y);
  } else if (tool == "箭头") {
    set_board_page(3);
    board_ui.board_press_active = 1;
    board_ui.board_press_point = {x, y};
  } else {
    grab_at(x, y);
  }
}

std::string board_terminal_at_point(Point p) {
  for (const BoardElement& element : board.board_elements) {
    const ShapeSides sides = shape_terminal_sides(element.picture);
    // The order must follow the kBoardSide constants, since side indexes this array and also goes
    // to board_side_point.
    const std::string* endings[4] = {&sides.left, &sides.right, &sides.top, &sides.bottom};
    for (int side = kBoardSideLeft; side <= kBoardSideBottom; ++side) {
      if (!endings[side]->empty() && p == board_side_point(element.x, element.y, side))
        return element.id + *endings[side];
    }
  }
  return "";
}

int hit_test_board_arrow(int x, int y) { return hit_test_board_arrow(x, y, board_ui.board_arrow_dots); }

int hit_test_board_arrow(int x, int y, ShaftDots& dots) {
  for (size_t i = 0; i < board.board_arrows.size(); ++i) {
    const Arrow& arrow = board.board_arrows[i];
    const int sx = arrow.x + board_ui.board_grid_left;
    const int sy = arrow.y + board_ui.board_grid_top;
    const double dx = arrow.dx;
    const double dy = arrow.dy;
    const int length = cut_toward_zero(std::sqrt(dx * dx + dy * dy));
    // A shaft of 100 px gives 14 - 1 = 13 samples, one of 20 px gives 1. Below 14 px there are
    // none, and only the two ends count.
    int n = static_cast<int>(std::floor(length / 7.0)) - 1;
    if (n < 0) n = 0;
    auto near = [&](long long px, long long py) {
      const long long ddx = x - px;
      const long long ddy = y - py;
      return ddx * ddx + ddy * ddy <= 100;
    };
    bool hit = near(sx, sy) || near(sx + arrow.dx, sy + arrow.dy);
    // The samples are at least 7 / sqrt(2) px apart along the shaft's longer
    // axis, so only the few within 11 px of the point on that axis can be
    // near it: a shaft of a billion pixels costs what a short one does.
    long long first = 1, last = n;
    if (n > 0) {
      const double step_x = dx / n, step_y = dy / n;
      const bool along_x = std::abs(step_x) >= std::abs(step_y);
      const double step = along_x ? step_x : step_y;
      const double offset = along_x ? static_cast<double>(x) - sx : static_cast<double>(y) - sy;
      // For 100 px level, the step is 7.69; pressed 46 px from the start, a = 4.55 and b = 7.41,
      // so samples 3 to 9 are tried. A negative step swaps a and b, hence the min and max.
      const double a = (offset - 11) / step, b = (offset + 11) / step;
      first = static_cast<long long>(std::max(1.0, std::floor(std::min(a, b)) - 1));
      last = static_cast<long long>(std::min(static_cast<double>(n), std::ceil(std::max(a, b)) + 1));
    }
    // The count runs on over all arrows and over calls sharing dots. Once it passes the limit,
    // only the ends of the remaining arrows are tested.
    for (long long j = first; !hit && j <= last && ++dots.tried <= dots.most; ++j) {
      const int px = cut_toward_zero(sx + (dx / n) * j);
      const int py = cut_toward_zero(sy + (dy / n) * j);
      hit = near(px, py);
    }
    if (hit) return static_cast<int>(i) + 1;
  }
  return 0;
}

int hit_test_board_annotation(int x, int y) {
  // Going backwards lets the later annotation win where two overlap, while among arrows the
  // earlier one wins.
  for (size_t i = board.board_annotations.size(); i > 0; --i) {
    const Annotation& note = board.board_annotations[i - 1];
    const int left = board_ui.board_grid_left + note.x;
    const int top = board_ui.board_grid_top + note.y;
    if (left < x && x < left + note.width && top < y && y < top + note.height) return static_cast<int>(i);
  }
  return 0;
}
