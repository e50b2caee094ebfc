/*
 * Drives the board's mouse handlers through whole gestures and checks the shared board and
 * board_ui globals after them. Tests set a tool, press with handle_board_left_press, then send
 * moves and a release, double click or right press, since the later handlers depend on what the
 * press left behind. Two recording canvases stand in for the screen and let tests count redraws
 * and read drawn lines, and hook functions log calls to the window. Positions are given as grid
 * nodes and turned into pixels, so expected cells can be worked out by hand.
 */
#include "board/board_move.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "board/testdata/arrow_dots_bound.h"
#include "board/testdata/board_places.h"
#include "model/testdata/record_printers.h"
#include "platform/recording_canvas.h"

namespace {

// Sets place and size only; the other fields keep their defaults.
Annotation make_note(int x, int y, int width, int height) {
  Annotation a;
  a.x = x;
  a.y = y;
  a.width = width;
  a.height = height;
  return a;
}

// Filled by the two hook functions below and emptied in SetUp, so a test sees just the calls made
// during its own run.
std::vector<int> move_panel_calls;
std::vector<std::vector<int>> move_checks;
void move_log_panel(int, int index) { move_panel_calls.push_back(index); }
void move_log_checks(int s, int w, int e) { move_checks.push_back({s, w, e}); }

// A 621 x 502 canvas gives an 18 x 14 grid with node (0, 0) at (40, 41).
class BoardMove : public ::testing::Test {
 protected:
  RecordingCanvas back{621, 502};
  RecordingCanvas front{621, 502};

  // The board state is global and outlives a test, so it is reset before each one. The grid is
  // computed after reset_board_ui, the same order the panning test repeats for its cases.
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    board_window_hooks = BoardWindowHooks{};
    board_window_hooks.show_in_settings_panel = move_log_panel;
    board_window_hooks.check_tool_buttons = move_log_checks;
    move_panel_calls.clear();
    move_checks.clear();
    board_surfaces = BoardSurfaces{};
    board_surfaces.back = &back;
    board_surfaces.front = &front;
    compute_board_grid(621, 502);
    bound_board_arrow_dots();
  }
  // The canvases are members of the fixture and die with it, so the global surfaces must stop
  // pointing at them.
  void TearDown() override {
    expect_no_press_walked_a_shaft();
    board_surfaces = BoardSurfaces{};
    board_window_hooks = BoardWindowHooks{};
  }

  // Counts clears of the back canvas, taking one clear as one redraw. Tests compare it before and
  // after a call rather than rely on the total.
  int redraws() const { return static_cast<int>(back.calls_named("clear").size()); }

  // col and row name the element's top left node; the press goes to its middle, one cell further
  // each way. A resistor placed at (2, 2) thus has its terminals at (2, 3) and (4, 3).
  void place(const std::string& kind, int col, int row) {
    board_ui.board_tool = kind;
    handle_board_left_press(board_px(col + 1), board_py(row + 1));
  }
  // Presses once per node and leaves the wire tool chosen, so a test that goes on to drag or
  // double click must set the tool back to empty first.
  void wire(std::vector<Point> nodes) {
    board_ui.board_tool = "导线";
    for (Point p : nodes) handle_board_left_press(board_px(p.x), board_py(p.y));
  }
  // The pointer goes into board_nodes, so it holds only until the nodes change; null means no node
  // at p.
  const BoardNode* node_at(Point p) const {
    for (const BoardNode& n : board.board_nodes) {
      if (n.position == p) return &n;
    }
    return nullptr;
  }
};

// ---- arrows ---------------------------------------------------------------------

TEST_F(BoardMove, ArrowNeedsAMoveOfTwoPixels) {
  board_ui.board_tool = "箭头";
  handle_board_left_press(200, 200);
  // One pixel on each axis stays below the threshold of two, so the release finds no arrow in
  // progress.
  handle_board_mouse_move(201, 201);
  EXPECT_EQ(board_ui.board_arrow_drawing, 0);
  handle_board_left_release(201, 201);
  EXPECT_TRUE(board.board_arrows.empty());
  EXPECT_EQ(board_ui.board_press_active, 0);
}

TEST_F(BoardMove, ArrowDraggedOutIsStoredAtTheRelease) {
  board_ui.board_tool = "箭头";
  board_ui.board_arrow_type = 1;
  board_ui.board_arrow_blade_length = 20;
  board_ui.board_arrow_shaft_width = 4;
  board_ui.board_drawing_colour = 0x123456;
  // Pressed 160 px right of and 159 px below grid node (0, 0).
  const Point press{board_px(0) + 160, board_py(0) + 159};
  handle_board_left_press(press.x, press.y);
  handle_board_mouse_move(press.x + 3, press.y);
  EXPECT_EQ(board_ui.board_arrow_drawing, 1);
  EXPECT_EQ(board_ui.board_arrow_end, (Point{press.x + 3, press.y}));
  const int before = redraws();
  handle_board_left_release(press.x + 40, press.y + 10);
  EXPECT_EQ(redraws(), before);  // the preview stays until the next redraw
  ASSERT_EQ(board.board_arrows.size(), 1u);
  // The four settings come first, then the tail from the grid's origin (160, 159) and the vector
  // to the release point (40, 10). The tip is taken from the release, not from the last move,
  // which was only 3 px away.
  EXPECT_TRUE(same_record(board.board_arrows[0], Arrow{1, 0x123456, 20, 4, 160, 159, 40, 10}));
  EXPECT_EQ(board_ui.board_arrow_drawing, 0);
  EXPECT_EQ(board_ui.board_press_point, (Point{0, 0}));
  EXPECT_EQ(board_ui.board_arrow_end, (Point{0, 0}));
}

TEST_F(BoardMove, ArrowReachingTheCanvasEdgeIsFinishedThere) {
  // On the 621 x 502 canvas the edge begins below 15, above 621 - 15 = 606 in x and above 502 - 15
  // = 487 in y. The rows sit on both sides of these limits.
  struct Case {
    int x, y;
    bool stored;
  } cases[] = {{14, 200, true},   {15, 200, false}, {200, 14, true},  {607, 200, true},
               {606, 200, false}, {200, 488, true}, {200, 487, false}};
  for (const Case& c : cases) {
    board.board_arrows.clear();
    board_ui.board_arrow_drawing = 0;
    board_ui.board_tool = "箭头";
    handle_board_left_press(300, 300);
    handle_board_mouse_move(c.x, c.y);
    EXPECT_EQ(board.board_arrows.size(), c.stored ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(board_ui.board_press_active, c.stored ? 0 : 1) << c.x << "," << c.y;
    // For an arrow already stored at the edge this release must add nothing; for the others it is
    // what stores the arrow. Either way exactly one remains.
    handle_board_left_release(c.x, c.y);
    EXPECT_EQ(board.board_arrows.size(), 1u) << c.x << "," << c.y;  // no second arrow
  }
}

TEST_F(BoardMove, ArrowAndAnnotationDragsMoveThemOnRelease) {
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 100, 100, 40, 0});
  board.board_annotations.push_back(make_note(300, 300, 60, 20));
  board_ui.board_tool = "";
  // Arrows and annotations keep their places from grid node (0, 0).
  const Point origin = board_node_px(0, 0);
  // The press lands on the arrow's tail and the pointer travels (10, 20), so the tail goes from
  // (100, 100) to (110, 120).
  handle_board_left_press(origin.x + 100, origin.y + 100);
  handle_board_mouse_move(origin.x + 110, origin.y + 120);
  EXPECT_EQ(board_ui.board_dragged_arrow.moving, 1);
  EXPECT_EQ(board_ui.board_drag_position, (Point{origin.x + 110, origin.y + 120}));
  handle_board_left_release(origin.x + 110, origin.y + 120);
  EXPECT_EQ(board.board_arrows[0].x, 110);
  EXPECT_EQ(board.board_arrows[0].y, 120);
  EXPECT_EQ(board_ui.board_dragged_arrow, (BoardGrab{0, 0}));

  // Grabbed 10 px inside its corner. The note moves by the pointer's travel of (-20, 10), from
  // (300, 300) to (280, 310), and its corner does not jump to the pointer.
  handle_board_left_press(origin.x + 310, origin.y + 310);
  handle_board_mouse_move(origin.x + 290, origin.y + 320);
  EXPECT_EQ(board_ui.board_dragged_annotation.moving, 1);
  handle_board_left_release(origin.x + 290, origin.y + 320);
  EXPECT_EQ(board.board_annotations[0].x, 280);
  EXPECT_EQ(board.board_annotations[0].y, 310);
  EXPECT_EQ(board_ui.board_dragged_annotation, (BoardGrab{0, 0}));
}

// ---- wire rubber band ------------------------------------------------------------

TEST_F(BoardMove, WireRubberBandIsHorizontalOrVertical) {
  place("电阻", 0, 1);  // right terminal (2, 2)
  board_ui.board_drawing_colour = 0x00AA00;
  wire({{2, 2}});
  ASSERT_EQ(board_ui.board_wire_drawing, 1);
  // dx, dy is the pointer's offset from the wire's last node; ex, ey is the expected end of the
  // band. The longer axis wins, and the tie (30, 30) goes to horizontal.
  struct Case {
    int dx, dy;
    int ex, ey;
  } cases[] = {{40, 10, 40, 0}, {10, 40, 0, 40}, {30, 30, 30, 0}, {0, 0, 0, 0}};  // from node (2, 2)
  const Point a = board_node_px(2, 2);
  for (const Case& c : cases) {
    front.calls.clear();
    const int before = redraws();
    handle_board_mouse_move(a.x + c.dx, a.y + c.dy);
    EXPECT_EQ(redraws(), before + 1);
    const auto lines = front.calls_named("line");
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared, because the band is drawn after the redraw, which may draw
    // lines of its own.
    EXPECT_EQ(lines.back(), "line " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                                std::to_string(a.x + c.ex) + " " + std::to_string(a.y + c.ey))
        << c.dx;
    EXPECT_EQ(front.pen_width, 2);
    EXPECT_EQ(front.pen_colour, 0x00AA00);
  }
}

TEST_F(BoardMove, MovesWithoutAnythingGoingOnDoNothing) {
  // First a placing tool, then the select tool without a press: neither may redraw or start
  // panning.
  board_ui.board_tool = "电阻";
  handle_board_mouse_move(100, 100);
  board_ui.board_tool = "";
  handle_board_mouse_move(100, 100);
  EXPECT_EQ(redraws(), 0);
  EXPECT_EQ(board_ui.board_panning, 0);
}

// ---- element drags ---------------------------------------------------------------

TEST_F(BoardMove, DraggedElementLeavesItsNodesAndJoinsAtTheDrop) {
  place("电阻", 2, 2);   // right terminal (4, 3)
  place("电阻", 10, 2);  // left terminal (10, 3)
  wire({{4, 3}, {10, 3}});
  board_ui.board_tool = "";
  handle_board_left_press(board_px(3), board_py(3));
  // The first move of the drag detaches the element, so its terminal leaves the node at (4, 3)
  // before any drop.
  handle_board_mouse_move(board_px(3) + 5, board_py(3) + 40);
  EXPECT_EQ(board_ui.board_element_dragging, 1);
  EXPECT_EQ(board_ui.board_element_detached, 1);
  EXPECT_EQ(node_at({4, 3}), nullptr);  // a lone wire end is no node
  // The drag position follows the element's top left node (2, 2), not the pointer, which was
  // pressed at its middle.
  EXPECT_EQ(board_ui.board_drag_position, (Point{board_px(2) + 5, board_py(2) + 40}));
  handle_board_mouse_move(board_px(3) + 9, board_py(3) + 60);  // no second detach
  // Dropped right of the second resistor: the two touch at (12, 3).
  handle_board_left_release(board_px(13), board_py(3));
  const BoardElement& r1 = board.board_elements[0];
  // The drop node 13 becomes the middle of a two-cell element, so its left column is 12.
  EXPECT_EQ(r1.x, 12);
  EXPECT_EQ(r1.y, 2);
  EXPECT_EQ(board_ui.board_element_dragging, 0);
  EXPECT_EQ(board_ui.board_element_detached, 0);
  EXPECT_EQ(board_ui.board_dragged_element, 0);
  EXPECT_EQ(board.selected_board_element, 1);
  const BoardNode* joined = node_at({12, 3});
  ASSERT_NE(joined, nullptr);
  // The right terminal of the second resistor, placed at column 10, and the left terminal of the
  // moved one both lie at (12, 3).
  EXPECT_EQ(joined->terminals, (std::vector<std::string>{"电阻2∨", "电阻1∧"}));
  EXPECT_EQ(joined->junction, 0);
}

TEST_F(BoardMove, DropOnAnotherElementReplacesIt) {
  place("电源", 2, 2);
  place("电阻", 8, 2);
  board_ui.board_tool = "";
  handle_board_left_press(board_px(9), board_py(3));
  // Without a move the release would not count as a drop, so one is sent first even though the
  // release point decides the cell.
  handle_board_mouse_move(board_px(9) - 30, board_py(3));
  handle_board_left_release(board_px(3), board_py(3));
  ASSERT_EQ(board.board_elements.size(), 1u);
  // The resistor was element 2. Removing the source shifts it to index 1, and the selection has to
  // follow it there.
  EXPECT_EQ(board.board_elements[0].id, "电阻1");
  EXPECT_EQ(board.board_elements[0].x, 2);
  EXPECT_EQ(board.selected_board_element, 1);
  // Removing the source gives its number back, so the next source placed is named 电源1 again.
  EXPECT_EQ(board.board_serial_counters[1], 0);
  place("电源", 8, 8);
  EXPECT_EQ(board.board_elements.back().id, "电源1");
}

TEST_F(BoardMove, DropOutsideTheGridKeepsTheFormerCellAndReconnects) {
  place("电阻", 2, 2);
  place("电阻", 4, 2);  // touching at (4, 3)
  ASSERT_NE(node_at({4, 3}), nullptr);
  board_ui.board_tool = "";
  handle_board_left_press(board_px(5), board_py(3));
  handle_board_mouse_move(board_px(5) + 50, board_py(3));
  EXPECT_EQ(node_at({4, 3}), nullptr);
  // The far corner of the canvas snaps to no node. The element stays in its cell, yet must be
  // connected again because the first move detached it.
  handle_board_left_release(620, 501);
  EXPECT_EQ(board.board_elements[1].x, 4);
  const BoardNode* n = node_at({4, 3});
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->terminals.size(), 2u);
}

TEST_F(BoardMove, DropAtTheLastNodeGoesPartlyOutsideTheGrid) {
  place("电阻", 2, 2);
  board_ui.board_tool = "";
  handle_board_left_press(board_px(3), board_py(3));
  handle_board_mouse_move(board_px(3) + 50, board_py(3));
  // (18, 14) is the last node of the 18 x 14 grid. Taking it as the middle gives (17, 13), with
  // the element's far side one cell beyond the grid; the drop does not clamp it.
  handle_board_left_release(board_px(18), board_py(14));
  EXPECT_EQ(board.board_elements[0].x, 17);
  EXPECT_EQ(board.board_elements[0].y, 13);
}

TEST_F(BoardMove, DraggingATwoLeadRheostatRestoresItsThirdLead) {
  place("变阻器", 2, 2);
  // Set directly to a two-lead form. The drag turns 54 into 30 on its first move and leaves state
  // alone.
  board.board_elements[0].picture = 54;
  board.board_elements[0].state = 0;
  board_ui.board_tool = "";
  handle_board_left_press(board_px(3), board_py(3));
  handle_board_mouse_move(board_px(3) + 30, board_py(3));
  EXPECT_EQ(board.board_elements[0].picture, 30);
  EXPECT_EQ(board.board_elements[0].state, 0);
}

TEST_F(BoardMove, ReleaseWithoutAMoveChangesNothing) {
  place("电阻", 2, 2);
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 300, 300, 40, 0});
  const auto elements = board.board_elements;
  const auto arrows = board.board_arrows;
  board_ui.board_tool = "";
  // One press on the element, one on the arrow's tail and one on empty space, covering an element
  // drag, an arrow drag and a pan.
  for (Point p : {board_node_px(3, 3), Point{board_px(0) + 300, board_py(0) + 300}, board_node_px(12, 12)}) {
    const int before = redraws();
    handle_board_left_press(p.x, p.y);
    // The release is 40 px away, but no move event came between. Only a move raises the drag
    // flags, so distance alone commits nothing.
    handle_board_left_release(p.x + 40, p.y + 40);
    EXPECT_EQ(redraws(), before);
    EXPECT_TRUE(same_records(board.board_elements, elements));
    EXPECT_TRUE(same_records(board.board_arrows, arrows));
    EXPECT_EQ(board_ui.board_press_active, 0);
    EXPECT_EQ(board_ui.board_dragged_element, 0);
  }
}

// ---- panning -------------------------------------------------------------------

TEST_F(BoardMove, PanningMovesEverythingByWholeCells) {
  // A cell and a half (45 px of 30) rounds away from zero to two cells; a
  // pixel less, to one.
  constexpr int cell = kBoardGridStep, half = kBoardGridStep / 2;
  // dx, dy is the travel in pixels, dc, dr the expected shift in cells. In the fourth row 14 px
  // rounds to 0 while -15 px rounds to -1.
  struct Case {
    int dx, dy, dc, dr;
  } cases[] = {{cell + half - 1, 0, 1, 0},
               {cell + half, 0, 2, 0},
               {-(cell + half), 0, -2, 0},
               {half - 1, -half, 0, -1},
               {0, 0, 0, 0}};
  for (const Case& c : cases) {
    // Panning shifts every record, so each case builds its board afresh.
    init_global_data();
    const ShaftDots dots = board_ui.board_arrow_dots;  // the test's bound holds over every case
    reset_board_ui();
    board_ui.board_arrow_dots = dots;
    compute_board_grid(621, 502);
    place("电阻", 2, 2);
    place("电阻", 8, 2);
    wire({{4, 3}, {8, 3}});
    board.board_annotations.push_back(make_note(300, 300, 60, 20));
    board.board_arrows.push_back(Arrow{0, 0, 15, 3, 400, 300, 40, 0});
    // A copy from before the pan; the positions expected below are worked out from it.
    const auto nodes = board.board_nodes;
    board_ui.board_tool = "";
    // Node (12, 12) lies on empty space, so the press grabs nothing and the move pans.
    handle_board_left_press(board_px(12), board_py(12));
    handle_board_mouse_move(board_px(12) + c.dx, board_py(12) + c.dy);
    // Holds for the row without travel too: any move with the button down starts panning.
    EXPECT_EQ(board_ui.board_panning, 1);
    EXPECT_EQ(board_ui.board_pan_offset, (Point{c.dx, c.dy}));
    handle_board_left_release(board_px(12) + c.dx, board_py(12) + c.dy);
    EXPECT_EQ(board_ui.board_panning, 0);
    EXPECT_EQ(board_ui.board_pan_offset, (Point{0, 0}));
    EXPECT_EQ(board.board_elements[0].x, 2 + c.dc) << c.dx;
    EXPECT_EQ(board.board_elements[1].y, 2 + c.dr) << c.dx;
    EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{4 + c.dc, 3 + c.dr}, {8 + c.dc, 3 + c.dr}}));
    ASSERT_EQ(board.board_nodes.size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_EQ(board.board_nodes[i].position, (Point{nodes[i].position.x + c.dc, nodes[i].position.y + c.dr}));
    }
    // Annotations and arrows shift by 30 px per cell, not by the raw travel: in the first row 44
    // px of travel moves them 30 px, from 300 to 330.
    EXPECT_EQ(board.board_annotations[0].x, 300 + cell * c.dc);
    EXPECT_EQ(board.board_annotations[0].y, 300 + cell * c.dr);
    EXPECT_EQ(board.board_arrows[0].x, 400 + cell * c.dc);
    EXPECT_EQ(board.board_arrows[0].y, 300 + cell * c.dr);
  }
}

// ---- double click ------------------------------------------------------------------

TEST_F(BoardMove, DoubleClickTogglesSwitchesAndBlades) {
  // For the blades, state is 0 when open, 1 on the first side and 3 on the second. Codes 51 and 58
  // regain their third lead with state 0, and 21 is a shape a double click leaves as it is.
  struct Case {
    int code;
    bool right;  // right half (left/right blades) or lower half (top/bottom blades)
    int new_code;
    int state;
  } cases[] = {{5, false, 6, 1},  {6, true, 5, 0},    {7, false, 8, 1},   {8, false, 7, 0},   {9, true, 11, 3},
               {11, true, 9, 0},  {10, true, 11, 3},  {9, false, 10, 1},  {10, false, 9, 0},  {11, false, 10, 1},
               {12, true, 14, 3}, {13, false, 12, 0}, {15, true, 17, 3},  {16, false, 15, 0}, {17, false, 16, 1},
               {18, true, 20, 3}, {20, true, 18, 0},  {19, false, 18, 0}, {51, true, 29, 0},  {58, false, 32, 0},
               {21, true, 21, 0}};
  for (const Case& c : cases) {
    board.board_elements.clear();
    board.board_nodes.clear();
    BoardElement e;
    e.id = "双掷开关1";
    e.kind = "双掷";
    e.picture = c.code;
    // No row expects 7, so it shows whether state was written: it must be replaced when the shape
    // changes and survive when it does not.
    e.state = 7;
    e.x = 2;
    e.y = 2;
    board.board_elements.push_back(e);
    board_ui.board_tool = "";
    move_panel_calls.clear();
    const int before = redraws();
    // 5 px right of and below the element's middle node (3, 3) is right and
    // lower; 5 px left and above, left and upper.
    const int off = c.right ? 5 : -5;
    handle_board_double_click(board_px(3) + off, board_py(3) + off);
    EXPECT_EQ(board.board_elements[0].picture, c.new_code) << c.code;
    EXPECT_EQ(board.selected_board_element, 1);
    if (c.new_code != c.code) {
      EXPECT_EQ(board.board_elements[0].state, c.state) << c.code;
      EXPECT_EQ(move_panel_calls, std::vector<int>{1}) << c.code;
      EXPECT_EQ(redraws(), before + 1) << c.code;
    } else {
      EXPECT_EQ(board.board_elements[0].state, 7) << c.code;
      EXPECT_EQ(redraws(), before) << c.code;
    }
  }
}

TEST_F(BoardMove, DoubleClickHalvesAreSplitAtTheElementsMiddle) {
  BoardElement e;
  e.id = "双掷开关1";
  e.picture = 9;
  e.x = 2;
  e.y = 2;
  board.board_elements.push_back(e);
  EXPECT_EQ(board_double_click_shape_code(1, board_px(3), board_py(3)), 10);  // exactly the middle: left half
  // The function only returns a code. The picture is still 9, so one pixel to the right gives the
  // other side instead of continuing from 10.
  EXPECT_EQ(board_double_click_shape_code(1, board_px(3) + 1, board_py(3)), 11);
  // Codes 15 to 20 are split by height, so here x stays on the middle and y crosses it.
  board.board_elements[0].picture = 15;
  EXPECT_EQ(board_double_click_shape_code(1, board_px(3), board_py(3)), 16);
  EXPECT_EQ(board_double_click_shape_code(1, board_px(3), board_py(3) + 1), 17);
}

TEST_F(BoardMove, DoubleClickOnARheostatDropsItsFreeEndLead) {
  // Rheostat at (4, 2): 左∧ at (4, 3), 右∨ at (6, 3), slider 右∧ at (5, 2).
  place("电阻", 0, 2);   // right terminal (2, 3)
  place("电阻", 10, 2);  // left terminal (10, 3)
  place("变阻器", 4, 2);
  wire({{2, 3}, {4, 3}});
  // The wire ends at the left terminal and nothing meets the right one, hence 2. The double click
  // then turns 29 into 51.
  EXPECT_EQ(rheostat_connected_end(3), 2);
  board_ui.board_tool = "";
  handle_board_double_click(board_px(5), board_py(3));
  EXPECT_EQ(board.board_elements[2].picture, 51);
  EXPECT_EQ(board.board_elements[2].state, 0);
  // Back to three leads: the restored 右∨ lead joins a wire lying there.
  wire({{10, 3}, {6, 3}});  // (6, 3) has no terminal now: a bend
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  // The wire stops at (6, 3) with a free end, as the two-lead shape has no terminal there to close
  // it.
  handle_board_right_press();
  ASSERT_EQ(board.board_wires.size(), 2u);
  // wire() left the wire tool chosen, and a double click with any tool set returns before it looks
  // at elements.
  board_ui.board_tool = "";
  handle_board_double_click(board_px(5), board_py(3));
  EXPECT_EQ(board.board_elements[2].picture, 29);
  // Here 0 means that both ends are connected: the restored lead was joined to the free wire end
  // by the double click itself.
  EXPECT_EQ(rheostat_connected_end(3), 0);
  // Both ends wired: nothing changes.
  const int before = redraws();
  handle_board_double_click(board_px(5), board_py(3));
  EXPECT_EQ(board.board_elements[2].picture, 29);
  EXPECT_EQ(redraws(), before);
}

TEST_F(BoardMove, RheostatConnectedEnd) {
  BoardElement e;
  e.id = "变阻器1";
  e.picture = 29;
  board.board_elements.push_back(e);
  // Each terminal gets a node of its own, so the ends must be found across nodes. The slider
  // terminal 右∧ is not an end, and element 12 must not pass for element 1.
  struct Case {
    std::vector<std::string> terminals;
    int expected;
  } cases[] = {{{"变阻器1右∨", "x"}, 1}, {{"变阻器1左∧", "x"}, 2},  {{"变阻器1左∧", "变阻器1右∨"}, 0},
               {{"变阻器1右∧", "x"}, 0}, {{"变阻器12右∨", "x"}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    board.board_nodes.clear();
    for (const std::string& t : c.terminals) {
      BoardNode n;
      n.terminals = {t};
      board.board_nodes.push_back(n);
    }
    EXPECT_EQ(rheostat_connected_end(1), c.expected);
  }
  // There is no second element; an index out of range gives 0 and not a failure.
  EXPECT_EQ(rheostat_connected_end(2), 0);
}

TEST_F(BoardMove, DeleteToolDoubleClickOnEmptySpaceClearsAllButElementsAndTheirContacts) {
  place("电阻", 2, 2);
  place("电阻", 4, 2);  // touches the first at (4, 3)
  place("电阻", 8, 2);
  wire({{6, 3}, {8, 3}});
  // One contact at (4, 3) and one node at each end of the wire.
  ASSERT_EQ(board.board_nodes.size(), 3u);
  board.board_annotations.push_back(make_note(300, 300, 60, 20));
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 400, 30, 40, 0});
  board_ui.board_tool = "删除元件及导线";
  // This press comes before the double click and finds nothing to delete, which is what allows the
  // clearing.
  handle_board_left_press(board_px(12), board_py(12));
  handle_board_double_click(board_px(12), board_py(12));
  EXPECT_TRUE(board.board_wires.empty());
  EXPECT_TRUE(board.board_annotations.empty());
  EXPECT_TRUE(board.board_arrows.empty());
  EXPECT_EQ(board.board_elements.size(), 3u);
  // All nodes are cleared, then contacts are found again from where the elements sit. Only the
  // touching pair gets one back; the wire's two nodes are gone for good.
  ASSERT_EQ(board.board_nodes.size(), 1u);
  const BoardNode* contact = node_at({4, 3});
  ASSERT_NE(contact, nullptr);
  std::vector<std::string> terminals = contact->terminals;
  // Sorted so that the check does not depend on the order in which the two terminals were joined.
  std::sort(terminals.begin(), terminals.end());
  EXPECT_EQ(terminals, (std::vector<std::string>{"电阻1∨", "电阻2∧"}));
  EXPECT_TRUE(contact->start_wire_ids.empty());
  EXPECT_TRUE(contact->end_wire_ids.empty());
  EXPECT_EQ(contact->junction, 0);
}

TEST_F(BoardMove, DoubleClickWhosePressDeletedClearsNothingMore) {
  place("电阻", 2, 2);
  place("电阻", 8, 2);
  wire({{4, 3}, {8, 3}});
  board_ui.board_tool = "删除元件及导线";
  handle_board_left_press(board_px(3), board_py(9));  // nothing
  handle_board_left_press(board_px(9), board_py(3));  // deletes the second resistor
  handle_board_double_click(board_px(9), board_py(3));
  // The wire outlives the deleted resistor, and the double click after that press must not clear
  // it either.
  EXPECT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_elements.size(), 1u);
  // Other tools never clear.
  board_ui.board_tool = "导线";
  // Set to 0 so that the choice of tool alone decides that nothing is cleared.
  board_ui.board_press_deleted = 0;
  handle_board_double_click(board_px(12), board_py(12));
  EXPECT_EQ(board.board_wires.size(), 1u);
}

// ---- right press ---------------------------------------------------------------

TEST_F(BoardMove, RightPressByTool) {
  // No wire is being drawn in any row. Only the open annotation input keeps its tool; the other
  // tools go back to empty, and an empty tool stays so without a call to the hook.
  struct Case {
    const char* tool;
    int wire_drawing;
    int annotation_input;
    const char* tool_after;
    int input_after;
  } cases[] = {{"导线", 0, 0, "", 0},           {"注释", 0, 1, "注释", 0}, {"注释", 0, 0, "", 0}, {"电阻", 0, 0, "", 0},
               {"删除元件及导线", 0, 0, "", 0}, {"染色", 0, 0, "", 0},     {"箭头", 0, 0, "", 0}, {"", 0, 0, "", 0}};
  for (const Case& c : cases) {
    board_ui.board_tool = c.tool;
    board_ui.board_wire_drawing = c.wire_drawing;
    board_ui.board_annotation_input = c.annotation_input;
    move_checks.clear();
    handle_board_right_press();
    EXPECT_EQ(board_ui.board_tool, c.tool_after) << c.tool;
    EXPECT_EQ(board_ui.board_annotation_input, c.input_after) << c.tool;
    const bool reset = std::string(c.tool) != c.tool_after;
    // A reset reports to the button hook once, so the log tells a reset from a press that changed
    // nothing.
    EXPECT_EQ(move_checks.size(), reset ? 1u : 0u) << c.tool;
  }
}

TEST_F(BoardMove, RightPressEndsTheWireBeingDrawn) {
  place("电阻", 2, 2);
  wire({{4, 3}});
  ASSERT_EQ(board.board_nodes.size(), 1u);
  handle_board_right_press();  // a one-point wire is dropped with its node
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  EXPECT_TRUE(board.board_wires.empty());
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_EQ(board_ui.board_tool, "导线");

  // No terminal lies at (7, 5), so the wire is still in progress after three presses and the right
  // press is what ends it.
  wire({{4, 3}, {7, 3}, {7, 5}});
  handle_board_right_press();  // kept with a free end
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{4, 3}, {7, 3}, {7, 5}}));
  EXPECT_EQ(board_ui.board_tool, "导线");
  // With no wire in progress any more, the same button now leaves the tool.
  handle_board_right_press();
  EXPECT_EQ(board_ui.board_tool, "");
}

}  // namespace
