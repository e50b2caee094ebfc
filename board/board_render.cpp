// The board's redraw: grid, element symbols with their names and marks,
// wires, junction dots, annotations and arrows, then the copy to the front.
#include "board/board_render.h"

#include "base/gbk.h"
#include "base/hooks.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_tools.h"
#include "model/board_geometry.h"

// Repaints the whole board from the model into an off-screen canvas, then copies the finished
// frame to the visible one. redraw_hand_drawing_board sets the layers from bottom to top: grid,
// elements, wires, junction dots, annotations, arrows, and last the item being dragged. The
// helpers share the canvas's pen, font and text colour, so each layer sets what it needs before it
// draws. Positions come from the grid origin, the cell size and the pan offset in board_ui, which
// is why the grid is computed first. Clearing the board resets the model and the editing state,
// then runs the same redraw.
BoardSurfaces board_surfaces;
REGISTER_WINDOW_HOOK(board_surfaces.back);
REGISTER_WINDOW_HOOK(board_surfaces.front);
REGISTER_WINDOW_HOOK(board_surfaces.after_copy);

namespace {

constexpr int kGridDark = 0xC0C0C0;
constexpr int kGridLight = 0xECECEC;
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;

bool code_in(int k, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == k) return true;
  return false;
}

bool is_motor_or_meter_code(int k) { return k >= 33 && k <= 46; }

// The ASCII flag makes size() a count of characters as well as bytes. An empty name also passes,
// so callers have to deal with length 0 themselves.
bool names_fit_in_circle(const BoardElement& e) {
  return board_ui.board_names_in_circles == 1 && e.label_is_ascii == 1 && e.label.size() <= 2;
}

void draw_symbol(Canvas& canvas, int code, int a, int b) {
  const Picture* p = picture_at(board_ui.board_symbol_pictures, code);
  // A code without a picture draws nothing, but the caller still goes on to its marks and stubs.
  if (p) canvas.draw_picture(*p, a + kBoardSymbolInset, b + kBoardSymbolInset, PictureMode::Copy);
}

void draw_arrow_on(Canvas& canvas, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy) {
  call_hook(board_window_hooks.draw_arrow, canvas, type, colour, blade, shaft, x, y, dx, dy);
}

// Starts at the second point, so a list of none or one draws nothing. The pen is the caller's.
void draw_wire_points(Canvas& canvas, const std::vector<Point>& points) {
  for (size_t i = 1; i < points.size(); ++i) draw_board_wire_segment(canvas, points[i - 1], points[i]);
}

void draw_grid(Canvas& canvas) {
  const BoardUi& ui = board_ui;
  const int left = ui.board_grid_left, top = ui.board_grid_top;
  const int right = left + ui.board_cell_width * ui.board_grid_cols;
  const int bottom = top + ui.board_cell_height * ui.board_grid_rows;
  // Every second line, on the pitch of the elements, is the darker one.
  auto colour_of = [](int i) { return i % 2 == 1 ? kGridLight : kGridDark; };
  for (int i = 0; i <= ui.board_grid_rows; ++i) {
    canvas.set_pen(1, colour_of(i), PenStyle::Dot);
    const int y = top + ui.board_cell_height * i;
    canvas.line(left, y, right, y);
  }
  for (int i = 0; i <= ui.board_grid_cols; ++i) {
    canvas.set_pen(1, colour_of(i), PenStyle::Dot);
    const int x = left + ui.board_cell_width * i;
    canvas.line(x, top, x, bottom);
  }
}

// The lines that paint out the + and - marks of a meter symbol.
void cover_meter_poles(Canvas& canvas, int k, int a, int b) {
  const int orientation = board_meter_orientation(k);
  // A negative orientation means the symbol has no poles to cover, and it must not index the
  // table.
  if (orientation < 0) return;
  canvas.set_pen(1, kWhite, PenStyle::Solid);
  for (const BoardPoleCover& c : kBoardPoleCovers[orientation]) canvas.line(a + c.x1, b + c.y1, a + c.x2, b + c.y2);
}

// The four code groups differ only in where the letter goes, relative to the symbol's corner: code
// 51 at (100, 100) puts it at (138, 100). Other codes return before the font is touched.
void draw_slider_mark(Canvas& canvas, int k, int a, int b) {
  int x, y;
  if (code_in(k, {29, 51, 52})) x = a + 38, y = b;
  else if (code_in(k, {30, 53, 54})) x = a + 38, y = b + 44;
  else if (code_in(k, {31, 55, 56})) x = a + 5, y = b + 10;
  else if (code_in(k, {32, 57, 58})) x = a + 49, y = b + 10;
  else return;
  FontSpec font;
  font.size = 12;
  font.bold = 1;
  canvas.set_font(font);
  canvas.text(x, y, "P");
}

}  // namespace

void release_board_pictures() { board_ui.board_symbol_pictures.clear(); }

// The index counts from 1, as in the redraw loop, and a and b are the top left corner in canvas
// pixels. The picture goes down first because the name, the slider letter, the pole covers and the
// stubs are all drawn over it.
void draw_board_element(Canvas& canvas, int index, int a, int b) {
  const BoardElement* e = at_index(board.board_elements, index);
  if (!e) return;
  const int k = e->picture;
  const int n = static_cast<int>(e->label.size());
  const bool circle_mode = board_ui.board_show_names == 1 && names_fit_in_circle(*e) && is_motor_or_meter_code(k);
  bool label_done = false;
  // label_done stays false here, so a two-character name is written into the circle by
  // draw_board_element_label further down.
  if (circle_mode && n == 2) {
    draw_symbol(canvas, board_circle_picture(k), a, b);
  } else if (circle_mode && n == 1 && e->label == board_symbol_letter(k)) {
    draw_symbol(canvas, k, a, b);
    label_done = true;
  } else if (circle_mode && n == 1) {
    draw_symbol(canvas, board_circle_picture(k), a, b);
    FontSpec font;
    font.name = "华文中宋";
    font.size = 17;
    canvas.set_font(font);
    canvas.set_text_colour(kBlack);
    canvas.text(a + 22, b + 17, e->label);
    label_done = true;
  } else {
    // An empty name has nothing to write into the circle: the ordinary symbol.
    draw_symbol(canvas, k, a, b);
    if (circle_mode) label_done = true;
  }
  if (board_ui.board_show_names == 1 && !label_done) draw_board_element_label(canvas, index, a, b);
  if (board_ui.board_show_slider_mark == 1) draw_slider_mark(canvas, k, a, b);
  if (board_ui.board_show_poles == 0) cover_meter_poles(canvas, k, a, b);
  draw_board_terminal_stubs(canvas, index, a, b);
}

void draw_board_element_label(Canvas& canvas, int index, int a, int b) {
  const BoardElement* e = at_index(board.board_elements, index);
  if (!e) return;
  const int k = e->picture;
  int x, y;
  // This test must come before the code lists, because codes 33 to 46 appear in them too. A motor
  // or meter whose name is too long or not ASCII falls through and gets its name beside the
  // symbol, at (a + 41, b + 1).
  if (names_fit_in_circle(*e) && is_motor_or_meter_code(k)) {
    x = a + 22, y = b + 20;  // inside the circle
  } else if (code_in(k, {5, 6, 21, 33, 35, 36, 39, 40, 43, 44, 47, 48}) ||
             code_in(k, {7, 8, 22, 34, 37, 38, 41, 42, 45, 46, 49, 50})) {
    x = a + 41, y = b + 1;
  } else if (code_in(k, {9, 10, 11, 23, 29, 51, 52})) {
    x = a + 20, y = b + 40;
  } else if (code_in(k, {12, 13, 14, 25, 27, 30, 53, 54})) {
    x = a + 20, y = b + 1;
  } else if (code_in(k, {15, 16, 17, 26, 28, 31, 55, 56})) {
    x = a + 40, y = b + 20;
  } else if (code_in(k, {18, 19, 20, 24, 32, 57, 58})) {
    x = a, y = b + 20;
  } else {
    return;  // the power supply and unknown codes carry no name
  }
  FontSpec font;  // 宋体, upright, no underline or strike-out; the drawer sets size and bold
  canvas.set_font(font);
  canvas.set_text_colour(kBlack);
  call_hook(board_window_hooks.draw_label, canvas, e->label, e->label_is_ascii, x, y, 0);
}

// Only sides that hold a terminal get a stub. The pen is left black and 2 wide, so a caller
// drawing something else afterwards has to set its own.
void draw_board_terminal_stubs(Canvas& canvas, int index, int a, int b) {
  const BoardElement* e = at_index(board.board_elements, index);
  if (!e) return;
  const ShapeSides sides = shape_terminal_sides(e->picture);
  canvas.set_pen(2, kBlack, PenStyle::Solid);
  // Each stub is 2 px long, from one pixel before a grid node on the box's
  // near sides and two before one on its far sides: it joins the node to the
  // picture's lead, which reaches the picture's edge there.
  constexpr int mid = kBoardElementSpan / 2, far = kBoardElementSpan;
  if (!sides.left.empty()) canvas.line(a - 1, b + mid, a + 1, b + mid);
  if (!sides.right.empty()) canvas.line(a + far - 2, b + mid, a + far, b + mid);
  if (!sides.top.empty()) canvas.line(a + mid, b - 1, a + mid, b + 1);
  if (!sides.bottom.empty()) canvas.line(a + mid, b + far - 2, a + mid, b + far);
}

// Takes grid nodes, not pixels. The extra pixel depends on position, not on direction, so a wire
// drawn from (2, 1) to (2, 3) covers the same pixels as one from (2, 3) to (2, 1). Slanted
// segments and two equal points get no extension.
void draw_board_wire_segment(Canvas& canvas, Point from, Point to) {
  const Point p = board_node_pixel(from.x, from.y);
  const Point q = board_node_pixel(to.x, to.y);
  // A straight segment reaches one pixel further at its upper or left end.
  if (from.x == to.x && from.y < to.y) canvas.line(p.x, p.y - 1, q.x, q.y);
  else if (from.x == to.x && from.y > to.y) canvas.line(p.x, p.y, q.x, q.y - 1);
  else if (from.y == to.y && from.x < to.x) canvas.line(p.x - 1, p.y, q.x, q.y);
  else if (from.y == to.y && from.x > to.x) canvas.line(p.x, p.y, q.x - 1, q.y);
  else canvas.line(p.x, p.y, q.x, q.y);
}

// With at_position set, x and y are canvas pixels and are used as they stand, which is how a
// dragged annotation follows the pointer. Otherwise they are ignored and worked out from the
// stored position.
void draw_board_annotation(Canvas& canvas, const Annotation& annotation, bool at_position, int x, int y) {
  if (!at_position) {
    x = board_ui.board_grid_left + annotation.x + board_ui.board_pan_offset.x;
    y = board_ui.board_grid_top + annotation.y + board_ui.board_pan_offset.y;
  }
  canvas.set_font(annotation.font);
  canvas.set_text_colour(annotation.colour);
  // Only the lines that can reach the canvas, as on the experiment area.
  for_each_line_reaching_canvas(canvas, annotation.text, y, annotation.line_height,
                                [&](long long line, const std::string& piece) {
                                  if (!piece.empty())
                                    canvas.text(x, static_cast<int>(y + annotation.line_height * line), piece);
                                });
}

void redraw_hand_drawing_board() {
  Canvas* back = board_surfaces.back;
  // Without a back canvas nothing happens at all, and the after_copy hook is not called either.
  if (!back) return;
  Canvas& canvas = *back;
  BoardUi& ui = board_ui;
  canvas.clear();
  canvas.set_text_colour(kBlack);
  canvas.set_font(mouse.annotation_font);
  canvas.set_pen(1, kBlack, PenStyle::Dot);
  // Has to run before anything is placed, so that the layout matches the present canvas size.
  compute_board_grid(canvas.width(), canvas.height());
  if (ui.board_grid_visible == 1) draw_grid(canvas);

  canvas.set_pen(2, kBlack, PenStyle::Solid);
  const int elements = static_cast<int>(board.board_elements.size());
  for (int i = 1; i <= elements; ++i) {
    // The dragged element is left out here and drawn at the pointer near the end, above all the
    // other layers. Annotations and arrows are treated the same way.
    if (ui.board_element_dragging == 1 && i == board.selected_board_element) continue;
    const BoardElement& e = board.board_elements[i - 1];
    const Point at = board_node_pixel(e.x, e.y);
    draw_board_element(canvas, i, at.x, at.y);
  }
  for (const BoardWire& w : board.board_wires) {
    canvas.set_pen(2, w.colour, PenStyle::Solid);
    draw_wire_points(canvas, w.points);
  }
  // The unfinished wire is drawn whenever it has points, whatever board_wire_drawing says.
  canvas.set_pen(2, board.board_wire_draft.colour, PenStyle::Solid);
  draw_wire_points(canvas, board.board_wire_draft.points);

  canvas.set_pen(2, kBlack, PenStyle::Solid);
  canvas.set_brush(kBlack, true);
  for (const BoardNode& node : board.board_nodes) {
    if (node.junction != 1) continue;
    const Point c = board_node_pixel(node.position.x, node.position.y);
    // The box reaches 3 pixels each way from the node: a node at (50, 80) gives (47, 77) to (53,
    // 83).
    canvas.ellipse(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
  }

  const int annotations = static_cast<int>(board.board_annotations.size());
  for (int i = 1; i <= annotations; ++i) {
    if (ui.board_dragged_annotation.moving == 1 && ui.board_dragged_annotation.index == i) continue;
    draw_board_annotation(canvas, board.board_annotations[i - 1]);
  }
  const int arrows = static_cast<int>(board.board_arrows.size());
  for (int i = 1; i <= arrows; ++i) {
    if (ui.board_dragged_arrow.moving == 1 && ui.board_dragged_arrow.index == i) continue;
    const Arrow& a = board.board_arrows[i - 1];
    draw_arrow_on(canvas, a.type, a.colour, a.blade_length, a.shaft_width,
                  ui.board_grid_left + a.x + ui.board_pan_offset.x, ui.board_grid_top + a.y + ui.board_pan_offset.y,
                  a.dx, a.dy);
  }
  // The arrow being drawn is held in canvas pixels, so no grid origin or pan is added. A press at
  // (100, 80) with the end at (160, 50) gives dx = 60 and dy = -30.
  if (ui.board_arrow_drawing == 1) {
    draw_arrow_on(canvas, ui.board_arrow_type, ui.board_drawing_colour, ui.board_arrow_blade_length,
                  ui.board_arrow_shaft_width, ui.board_press_point.x, ui.board_press_point.y,
                  ui.board_arrow_end.x - ui.board_press_point.x, ui.board_arrow_end.y - ui.board_press_point.y);
  }

  const Point drag = ui.board_drag_position;
  const Arrow* dragged_arrow =
      ui.board_dragged_arrow.moving == 1 ? at_index(board.board_arrows, ui.board_dragged_arrow.index) : nullptr;
  const Annotation* dragged_annotation = ui.board_dragged_annotation.moving == 1
                                             ? at_index(board.board_annotations, ui.board_dragged_annotation.index)
                                             : nullptr;
  // At most one item is drawn at the pointer: arrow, then annotation, then element. The loops
  // above skip each flagged item on its own, so only one of these drags may be active at a time,
  // or the later one would be missing from the frame.
  if (dragged_arrow) {
    draw_arrow_on(canvas, dragged_arrow->type, dragged_arrow->colour, dragged_arrow->blade_length,
                  dragged_arrow->shaft_width, drag.x, drag.y, dragged_arrow->dx, dragged_arrow->dy);
  } else if (dragged_annotation) {
    draw_board_annotation(canvas, *dragged_annotation, true, drag.x, drag.y);
  } else if (ui.board_element_dragging == 1) {
    draw_board_element(canvas, board.selected_board_element, drag.x, drag.y);
  }

  // The copy comes after every layer, so the front never shows a half-drawn frame. The hook runs
  // even when there is no front canvas.
  if (board_surfaces.front) canvas.copy_to(*board_surfaces.front);
  call_hook(board_surfaces.after_copy);
}

void clear_hand_drawing_board() {
  const BoardWindowHooks& window = board_window_hooks;
  call_hook(window.set_editor_text, "");
  call_hook(window.set_control_text, "名称编辑框", "");
  call_hook(window.set_control_text, "类别编辑框", "");
  set_board_page(1);
  empty_board_model();
  // The draft must be emptied as well as the flag reset, since the redraw paints its points
  // without looking at the flag.
  board.board_wire_draft.points.clear();
  board_ui.board_wire_drawing = 0;
  board_ui.board_press_active = 0;
  // Cleared before the redraw, which would otherwise still try to draw the selected element at the
  // pointer.
  board_ui.board_element_dragging = 0;
  board_ui.board_panning = 0;
  board_ui.board_element_detached = 0;
  call_hook(window.hide_editor);
  redraw_hand_drawing_board();
}
