/*
 * Presses the board through handle_board_left_press and checks the records, the UI state, the hook
 * calls and the number of redraws that follow. The fixture gives each test cleared globals, a
 * fixed grid, two recording canvases and hooks that write into the shared plog. Tests build their
 * scene by placing elements or by pushing records directly, set the tool and then press nodes or
 * pixels. The hit tests are also called directly at the edges of their reach. After each test the
 * fixture checks that no press walked a long shaft.
 */
#include "board/board_press.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_move.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "board/testdata/arrow_dots_bound.h"
#include "board/testdata/board_places.h"
#include "model/testdata/record_printers.h"
#include "platform/recording_canvas.h"

namespace {

Annotation make_note(int x, int y, int width, int height) {
  Annotation a;
  a.x = x;
  a.y = y;
  a.width = width;
  a.height = height;
  return a;
}

// The hooks are free functions without access to the fixture, so they write to one global log.
// SetUp replaces it whole, and no entry passes from one test to the next.
struct PressLog {
  std::vector<int> pages;
  std::vector<int> panel;
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<std::pair<std::string, std::string>> control_texts;
  std::vector<std::vector<int>> checks;
  std::vector<std::vector<int>> editor_shows;
  int editor_visible = 0;
};
PressLog plog;

void log_page(int page) { plog.pages.push_back(page); }
void log_panel(int type, int index) {
  // Checked in the hook itself, so each test in which a press shows something in the panel also
  // holds the type to 2.
  EXPECT_EQ(type, 2);
  plog.panel.push_back(index);
}
void log_message(const std::string& text, const std::string& title) { plog.messages.push_back({text, title}); }
void log_control_text(const std::string& control, const std::string& text) {
  plog.control_texts.push_back({control, text});
}
void log_checks(int s, int w, int e) { plog.checks.push_back({s, w, e}); }
void log_show_editor(int left, int top, int width, int height, int colour) {
  plog.editor_shows.push_back({left, top, width, height, colour});
  plog.editor_visible = 1;
}
// A recognisable value, which the annotation test expects to find as the stored caret.
Point fixed_caret() { return {3, 4}; }

// A 621 x 502 canvas gives an 18 x 14 grid with node (0, 0) at (40, 41).
class BoardPress : public ::testing::Test {
 protected:
  RecordingCanvas back{621, 502};
  RecordingCanvas front{621, 502};

  void SetUp() override {
    init_global_data();
    reset_board_ui();
    // The hooks are emptied before the logging ones go in, so a hook that one test sets for
    // itself, such as editor_text, does not reach the next.
    board_window_hooks = BoardWindowHooks{};
    board_window_hooks.set_board_page = log_page;
    board_window_hooks.show_in_settings_panel = log_panel;
    board_window_hooks.message = log_message;
    board_window_hooks.set_control_text = log_control_text;
    board_window_hooks.check_tool_buttons = log_checks;
    board_window_hooks.show_editor = log_show_editor;
    board_window_hooks.editor_caret_position = fixed_caret;
    plog = PressLog{};
    board_surfaces = BoardSurfaces{};
    board_surfaces.back = &back;
    board_surfaces.front = &front;
    // The grid is computed after reset_board_ui and from the same size as the canvases, so nodes
    // and pixels agree in each test.
    compute_board_grid(621, 502);
    board.board_wire_draft.points = {Point{}};  // as at program start
    bound_board_arrow_dots();
  }
  void TearDown() override {
    expect_no_press_walked_a_shaft();
    // back and front die with the fixture, so the global surfaces must let go of them here. The
    // hooks are dropped as well.
    board_surfaces = BoardSurfaces{};
    board_window_hooks = BoardWindowHooks{};
  }

  void press_node(int col, int row) { handle_board_left_press(board_px(col), board_py(row)); }
  // A redraw shows as one clear of the back canvas. Placing redraws too, so tests with a built
  // scene compare the count before and after a press.
  int redraws() const { return static_cast<int>(back.calls_named("clear").size()); }

  // Places an element of the kind centred on node (col + 1, row + 1), i.e. with top-left (col, row).
  void place(const std::string& kind, int col, int row) {
    // The tool stays set to the kind afterwards, so a test must choose its own tool after its last
    // place. The spot must be free, or the press selects what is there.
    board_ui.board_tool = kind;
    press_node(col + 1, row + 1);
  }
};

TEST_F(BoardPress, PlacesAnElementCentredOnTheNodeAndKeepsTheTool) {
  board_ui.board_tool = "电阻";
  press_node(6, 4);
  ASSERT_EQ(board.board_elements.size(), 1u);
  const BoardElement& r = board.board_elements[0];
  EXPECT_EQ(r.id, "电阻1");
  EXPECT_EQ(r.label, "R1");
  EXPECT_EQ(r.kind, "电阻");
  // The two-cell box is centred on the pressed node (6, 4), so its corner is one less each way:
  // (5, 3).
  EXPECT_EQ(r.x, 5);
  EXPECT_EQ(r.y, 3);
  EXPECT_EQ(r.picture, 25);
  EXPECT_EQ(r.state, 0);
  EXPECT_EQ(board.selected_board_element, 1);
  EXPECT_EQ(plog.panel, std::vector<int>{1});
  // 4 is the resistor's slot, the same one the table of kinds below gives.
  EXPECT_EQ(board.board_serial_counters[4], 1);
  EXPECT_EQ(board_ui.board_tool, "电阻");
  EXPECT_EQ(redraws(), 1);
  EXPECT_EQ(board_ui.board_press_point.x, board_px(6));

  // Column 10 gives a box from 9 to 11, clear of the first from 5 to 7. The press therefore places
  // a second element and does not select the first.
  press_node(10, 4);
  ASSERT_EQ(board.board_elements.size(), 2u);
  EXPECT_EQ(board.board_elements[1].id, "电阻2");
  EXPECT_EQ(board.board_elements[1].label, "R2");
  EXPECT_EQ(board.selected_board_element, 2);
}

TEST_F(BoardPress, PressOnAnElementSelectsItAndLeavesThePlacingTool) {
  place("电阻", 5, 3);
  place("电灯", 9, 3);
  // The selection starts on the lamp, so a change to 1 can only come from the press.
  board.selected_board_element = 2;
  plog.panel.clear();
  board_ui.board_tool = "电灯";
  press_node(6, 4);  // the resistor's centre
  EXPECT_EQ(board.board_elements.size(), 2u);
  EXPECT_EQ(board.selected_board_element, 1);
  EXPECT_EQ(plog.panel, std::vector<int>{1});
  EXPECT_EQ(board_ui.board_tool, "");
  ASSERT_FALSE(plog.checks.empty());
  // Back on the select tool, the first of the three button states is set and the other two are
  // off.
  EXPECT_EQ(plog.checks.back(), (std::vector<int>{1, 0, 0}));
}

// The grid has 18 columns and 14 rows, so the largest corner for a two-cell box is (16, 12). Node
// (17, 13) reaches it exactly, (18, 14) is pulled back to it, and (0, 5) gives column -1, raised
// to 0, with row 4.
TEST_F(BoardPress, PlacingKeepsTheElementInsideTheGridOnEverySide) {
  struct Case {
    int col, row, x, y;
  } cases[] = {{18, 14, 16, 12}, {17, 13, 16, 12}, {0, 0, 0, 0}, {18, 0, 16, 0},
               {0, 14, 0, 12},   {1, 1, 0, 0},     {0, 5, 0, 4}};
  for (const Case& c : cases) {
    // Several cases end on the same box. Without clearing, a later press would hit the earlier
    // lamp and select it.
    board.board_elements.clear();
    board_ui.board_tool = "电灯";
    press_node(c.col, c.row);
    ASSERT_EQ(board.board_elements.size(), 1u) << c.col << "," << c.row;
    EXPECT_EQ(board.board_elements[0].x, c.x) << c.col << "," << c.row;
    EXPECT_EQ(board.board_elements[0].y, c.y) << c.col << "," << c.row;
  }
}

TEST_F(BoardPress, FirstKindCodesAndSerialSlots) {
  struct Case {
    const char* kind;
    const char* id;
    int code;
    int slot;
    int state;
  } cases[] = {
      {"电源", "电源1", 1, 1, 4},          {"开关", "开关1", 5, 2, 0},          {"电灯", "电灯1", 21, 3, 0},
      {"电阻", "电阻1", 25, 4, 0},         {"变阻器", "变阻器1", 29, 5, 50},    {"电动机", "电动机1", 33, 6, 0},
      {"流表双", "理想电流表1", 39, 7, 0}, {"压表双", "理想电压表1", 43, 8, 0}, {"流计单", "理想电流计1", 35, 9, 0},
      {"电阻箱", "电阻箱1", 27, 10, 0},    {"双掷", "双掷开关1", 9, 12, 0},     {"电铃", "电铃1", 23, 13, 0},
      {"二极管", "二极管1", 47, 14, 0}};
  // Steps of three leave a free cell between two-cell boxes, so no press hits a neighbour and no
  // terminals touch. The columns are 1, 4, 7, 10 and 13, which puts the thirteen kinds in rows of
  // 5, 5 and 3.
  int col = 1;
  int row = 1;
  for (const Case& c : cases) {
    place(c.kind, col, row);
    const BoardElement& e = board.board_elements.back();
    // The id need not begin with the tool's name: the tool 流表双 gives 理想电流表1.
    EXPECT_EQ(e.id, c.id) << c.kind;
    EXPECT_EQ(e.picture, c.code) << c.kind;
    EXPECT_EQ(e.state, c.state) << c.kind;
    EXPECT_EQ(board.board_serial_counters[c.slot], 1) << c.kind;
    col += 3;
    if (col > 14) {
      col = 1;
      row += 3;
    }
  }
  EXPECT_EQ(board.board_elements.size(), 13u);
}

TEST_F(BoardPress, KindsTheBoardDoesNotPlaceAreIgnored) {
  board_ui.board_tool = "多用表";
  press_node(6, 4);
  EXPECT_TRUE(board.board_elements.empty());
  // A kind with slot 0 returns before any change, so there is not even a redraw.
  EXPECT_EQ(redraws(), 0);
}

TEST_F(BoardPress, SecondPowerSupplyIsRefusedWithAMessage) {
  place("电源", 2, 2);
  ASSERT_EQ(board.board_elements.size(), 1u);
  const auto before = board.board_elements;
  // The press falls on node (9, 3), away from the first supply's box. It is the counter that
  // refuses the second supply, not the hit test.
  place("电源", 8, 2);
  EXPECT_TRUE(same_records(board.board_elements, before));
  ASSERT_EQ(plog.messages.size(), 1u);
  EXPECT_EQ(plog.messages[0].first, "手绘电路图目前只支持一个电源。");
  EXPECT_EQ(plog.messages[0].second, "提示：");
  EXPECT_EQ(board_ui.board_tool, "");
  // The refusal leaves the flag at 1; the first supply is still on the board.
  EXPECT_EQ(board.board_serial_counters[1], 1);
}

TEST_F(BoardPress, DeletingThePowerSupplyLetsANewOneBePlacedAsSupplyOne) {
  place("电源", 2, 2);
  board_ui.board_tool = "删除元件及导线";
  // Node (3, 3) is the centre of the box at (2, 2), with no wire, arrow or note over it, so the
  // delete tool gets as far as the element.
  press_node(3, 3);
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_EQ(board.board_serial_counters[1], 0);
  // The flag is 0 again, so the supply is accepted without a message and gets serial 1 once more.
  place("电源", 6, 6);
  ASSERT_EQ(board.board_elements.size(), 1u);
  EXPECT_EQ(board.board_elements[0].id, "电源1");
  EXPECT_TRUE(plog.messages.empty());
}

TEST_F(BoardPress, PressOffTheGridPlacesNothing) {
  board_ui.board_tool = "电阻";
  // Half a cell and a pixel (16 px) left of and above node (0, 0).
  handle_board_left_press(board_px(0) - kBoardGridStep / 2 - 1, board_py(0) - kBoardGridStep / 2 - 1);
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_EQ(redraws(), 0);
}

TEST_F(BoardPress, PlacingAcrossAWireInsertsTheElement) {
  board.board_wires.push_back(BoardWire{1, {{2, 5}, {12, 5}}, 0, "", ""});
  // The wire was pushed by hand with id 1, so the counter has to follow. Otherwise the piece split
  // off would get id 1 as well.
  board.board_wire_counter = 1;
  place("电阻", 5, 4);  // terminals at (5, 5) and (7, 5)
  ASSERT_EQ(board.board_wires.size(), 2u);
  for (const BoardWire& w : board.board_wires) {
    // A wire left between the two terminals would bridge the resistor. What remains is one piece
    // on either side.
    EXPECT_FALSE(is_wire_between_points(w.points, {5, 5}, {7, 5}));
  }
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_EQ(board.board_nodes[0].terminals, std::vector<std::string>{"电阻1∧"});
  EXPECT_EQ(board.board_nodes[0].junction, 0);
}

// ---- wire tool -------------------------------------------------------------

TEST_F(BoardPress, WireToolOnAnEmptyBoardDoesNothing) {
  board_ui.board_tool = "导线";
  press_node(4, 3);
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  EXPECT_EQ(board.board_wire_counter, 0);
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_EQ(redraws(), 0);
  // The empty board returns before the last point is stored, unlike a press on an empty node of a
  // board with elements.
  EXPECT_EQ(board_ui.board_wire_last_point, (Point{0, 0}));
}

TEST_F(BoardPress, WireFromTerminalWithABendToAnotherTerminal) {
  place("电阻", 2, 2);  // right terminal (4, 3)
  place("电阻", 6, 4);  // left terminal (6, 5)
  board_ui.board_tool = "导线";
  board_ui.board_drawing_colour = 0x0000FF;
  press_node(4, 3);
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  EXPECT_EQ(board.board_wire_draft.id, 1);
  EXPECT_EQ(board.board_wire_draft.colour, 0x0000FF);
  press_node(6, 4);  // two right, one down: straightened onto row 3
  EXPECT_EQ(board_ui.board_wire_last_point, (Point{6, 3}));
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  // This node lies straight below the last point (6, 3), so straightening leaves it alone, and the
  // terminal found there ends the wire.
  press_node(6, 5);  // the second resistor's left terminal
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  ASSERT_EQ(board.board_wires.size(), 1u);
  const BoardWire& w = board.board_wires[0];
  EXPECT_EQ(w.id, 1);
  EXPECT_EQ(w.colour, 0x0000FF);
  EXPECT_EQ(w.points, (std::vector<Point>{{4, 3}, {6, 3}, {6, 5}}));
  EXPECT_TRUE(w.end_a.empty());
  EXPECT_TRUE(w.end_b.empty());
  // The finished wire has been copied into board_wires; the draft is emptied for the next one.
  EXPECT_TRUE(board.board_wire_draft.points.empty());
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_EQ(board.board_nodes[0].position, (Point{4, 3}));
  // The first press enters the wire's id among the node's starts, the last press among the ends of
  // the other node.
  EXPECT_EQ(board.board_nodes[0].start_wire_ids, std::vector<int>{1});
  EXPECT_EQ(board.board_nodes[0].terminals, std::vector<std::string>{"电阻1∨"});
  EXPECT_EQ(board.board_nodes[1].position, (Point{6, 5}));
  EXPECT_EQ(board.board_nodes[1].end_wire_ids, std::vector<int>{1});
  EXPECT_EQ(board.board_nodes[1].terminals, std::vector<std::string>{"电阻2∧"});
  EXPECT_EQ(board.board_nodes[1].junction, 0);
}

TEST_F(BoardPress, StraighteningTiesGoHorizontalAndSteepPressesVertical) {
  place("电阻", 2, 2);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(6, 5);  // |2| vs |2|: horizontal
  EXPECT_EQ(board_ui.board_wire_last_point, (Point{6, 3}));
  // Measured from the straightened point (6, 3), not from the pressed node (6, 5). From the latter
  // the distances would be 1 and 1, a tie, and the wire would go level.
  press_node(7, 6);  // |1| vs |3|: vertical
  EXPECT_EQ(board_ui.board_wire_last_point, (Point{6, 6}));
  EXPECT_EQ(board.board_wire_draft.points, (std::vector<Point>{{4, 3}, {6, 3}, {6, 6}}));
}

TEST_F(BoardPress, FirstWireOfTheRunStartsWhereThePressIs) {
  // The draft still holds the (0, 0) point of program start; the first press
  // must not be straightened towards it.
  place("电阻", 2, 2);
  // Makes sure the leftover point is really there; with an empty draft the test would pass without
  // trying the case.
  ASSERT_EQ(board.board_wire_draft.points.size(), 1u);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  EXPECT_EQ(board.board_wire_draft.points, std::vector<Point>{(Point{4, 3})});
}

TEST_F(BoardPress, ASecondPressOnTheLastPointAddsNothing) {
  place("电阻", 2, 2);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(7, 3);
  const int before = redraws();
  // The same node again returns before the push and the redraw, so both the two points and the
  // redraw count stay.
  press_node(7, 3);
  EXPECT_EQ(board.board_wire_draft.points.size(), 2u);
  EXPECT_EQ(redraws(), before);
}

TEST_F(BoardPress, WirePressOnAnElementBodySelectsItAndLeavesTheWireTool) {
  place("电阻", 2, 2);
  place("电灯", 8, 2);
  board.selected_board_element = 2;
  plog.panel.clear();
  board_ui.board_tool = "导线";
  handle_board_left_press(board_px(3) + 5, board_py(3) + 5);  // snaps to the centre node (3, 3), no terminal there
  EXPECT_EQ(board.selected_board_element, 1);
  EXPECT_EQ(board_ui.board_tool, "");
  EXPECT_EQ(plog.panel, std::vector<int>{1});
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  // The counter rises only when a wire starts, so a press that merely selects uses up no id.
  EXPECT_EQ(board.board_wire_counter, 0);
}

TEST_F(BoardPress, PressOnAnEmptyNodeStartsNoWire) {
  place("电阻", 2, 2);
  board_ui.board_tool = "导线";
  const int before = redraws();
  press_node(10, 10);
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  EXPECT_EQ(board.board_wire_counter, 0);
  // The point is stored and the board redrawn though no wire began. The stored point does not bend
  // the next wire, because straightening waits until one is under way.
  EXPECT_EQ(board_ui.board_wire_last_point, (Point{10, 10}));
  EXPECT_EQ(redraws(), before + 1);
}

TEST_F(BoardPress, WireEndedInsideAnotherWireSplitsIt) {
  place("电阻", 2, 2);   // right terminal (4, 3)
  place("电阻", 10, 2);  // left terminal (10, 3)
  place("电阻", 6, 6);   // left terminal (6, 7)
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(10, 3);
  ASSERT_EQ(board.board_wires.size(), 1u);
  // This wire starts at the third resistor and takes id 2, before the split at its other end needs
  // an id.
  press_node(6, 7);
  press_node(6, 3);  // inside wire 1
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  ASSERT_EQ(board.board_wires.size(), 3u);
  // Wire 1 keeps its id and its place but is cut short at (6, 3). The piece follows it because
  // attaching stores the piece before the draft is pushed.
  EXPECT_EQ(board.board_wires[0].id, 1);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{4, 3}, {6, 3}}));
  EXPECT_EQ(board.board_wires[1].id, 3);  // the piece split off
  EXPECT_EQ(board.board_wires[1].points, (std::vector<Point>{{6, 3}, {10, 3}}));
  EXPECT_EQ(board.board_wires[2].id, 2);  // the new wire
  EXPECT_EQ(board.board_wires[2].points, (std::vector<Point>{{6, 7}, {6, 3}}));
  const BoardNode* split = nullptr;
  const BoardNode* far_end = nullptr;
  for (const BoardNode& n : board.board_nodes) {
    // Looked up by position, so the test does not depend on the order in which nodes were made.
    if (n.position == Point{6, 3}) split = &n;
    if (n.position == Point{10, 3}) far_end = &n;
  }
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->start_wire_ids, std::vector<int>{3});
  // Wire 1 now ends here, the new wire 2 ends here and piece 3 starts here: three wire ends,
  // marked as a junction.
  EXPECT_EQ(split->end_wire_ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(split->junction, 1);
  ASSERT_NE(far_end, nullptr);
  // The far terminal was the end of wire 1. After the split that end belongs to piece 3, and the
  // node has to say so.
  EXPECT_EQ(far_end->end_wire_ids, std::vector<int>{3});
}

TEST_F(BoardPress, WireStartedInsideAnotherWireSplitsIt) {
  place("电阻", 2, 2);
  place("电阻", 10, 2);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(10, 3);
  press_node(7, 3);  // starts a wire in the middle of wire 1
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  EXPECT_EQ(board.board_wire_draft.id, 2);
  // These are wire 1 and its piece 3. Draft 2 joins the list only when it is finished, though the
  // node already names it.
  ASSERT_EQ(board.board_wires.size(), 2u);
  const BoardNode& node = board.board_nodes.back();
  EXPECT_EQ(node.position, (Point{7, 3}));
  // The split enters piece 3 first, and the draft 2 that caused it comes after.
  EXPECT_EQ(node.start_wire_ids, (std::vector<int>{3, 2}));
  EXPECT_EQ(node.end_wire_ids, std::vector<int>{1});
  EXPECT_EQ(node.junction, 1);
}

// ---- delete and recolour -------------------------------------------------------

TEST_F(BoardPress, DeleteToolTakesTheWireOverATerminalNotTheElement) {
  place("电阻", 2, 2);
  place("电阻", 8, 2);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(8, 3);
  ASSERT_EQ(board.board_wires.size(), 1u);
  board_ui.board_tool = "删除元件及导线";
  // The node is both the wire's start and the resistor's right terminal. Wires are tried before
  // elements, so the wire goes and both resistors stay.
  press_node(4, 3);
  EXPECT_EQ(board_ui.board_press_deleted, 1);
  EXPECT_TRUE(board.board_wires.empty());
  // With the wire gone each node would hold a single terminal, and such a node is not kept.
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_EQ(board.board_elements.size(), 2u);
}

TEST_F(BoardPress, DeleteToolFirstHitWinsArrowThenAnnotationThenWire) {
  place("电阻", 2, 2);
  board.board_wires.push_back(BoardWire{5, {{1, 8}, {9, 8}}, 0, "", ""});
  // Node (4, 8) lies 4 and 8 cells from node (0, 0), where arrows and
  // annotations are placed from.
  const int nx = 4 * kBoardGridStep, ny = 8 * kBoardGridStep;
  board.board_annotations.push_back(make_note(nx - 30, ny - 10, 60, 20));  // covers node (4, 8)
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, nx, ny, 0, 0});          // at node (4, 8)
  board_ui.board_tool = "删除元件及导线";
  // Arrow, annotation and wire all lie on this node, and each press takes one of them. The arrow
  // has no length and is hit at its start.
  press_node(4, 8);
  EXPECT_TRUE(board.board_arrows.empty());
  EXPECT_EQ(board.board_annotations.size(), 1u);
  press_node(4, 8);
  EXPECT_TRUE(board.board_annotations.empty());
  EXPECT_EQ(board.board_wires.size(), 1u);
  press_node(4, 8);
  EXPECT_TRUE(board.board_wires.empty());
  const int before = redraws();
  // Nothing is left on the node. The flag that the earlier presses set must go back to 0, and
  // there is no redraw.
  press_node(4, 8);
  EXPECT_EQ(board_ui.board_press_deleted, 0);
  EXPECT_EQ(redraws(), before);
  EXPECT_EQ(board.board_elements.size(), 1u);
}

TEST_F(BoardPress, DeletingAWireKeepsThePiecesSplitFromIt) {
  place("电阻", 2, 2);
  place("电阻", 10, 2);
  board_ui.board_tool = "导线";
  press_node(4, 3);
  press_node(10, 3);
  // Splits wire 1 at (7, 3): wire 1 keeps the stretch from column 4, piece 3 takes the one up to
  // column 10, and the new wire gets id 2.
  press_node(7, 3);
  press_node(7, 6);
  handle_board_right_press();  // keeps the new wire with a free end
  board_ui.board_tool = "删除元件及导线";
  press_node(5, 3);  // inside wire 1 (4,3)-(7,3)
  ASSERT_EQ(board.board_wires.size(), 2u);
  EXPECT_EQ(board.board_wires[0].id, 3);
  EXPECT_EQ(board.board_wires[1].id, 2);
  // Neither list of a node may still name wire 1, or the node would refer to a wire that is gone.
  for (const BoardNode& n : board.board_nodes) {
    EXPECT_FALSE(std::find(n.start_wire_ids.begin(), n.start_wire_ids.end(), 1) != n.start_wire_ids.end());
    EXPECT_FALSE(std::find(n.end_wire_ids.begin(), n.end_wire_ids.end(), 1) != n.end_wire_ids.end());
  }
}

TEST_F(BoardPress, DeletingAnElementKeepsTheSelectionByItsId) {
  place("电阻", 2, 2);
  place("电灯", 6, 2);
  place("开关", 10, 2);
  board.selected_board_element = 3;
  board_ui.board_tool = "删除元件及导线";
  press_node(3, 3);
  EXPECT_EQ(board.board_elements.size(), 2u);
  // The switch was third and moves to second when the first element goes. The selection follows it
  // by id, so the panel's texts are left alone.
  EXPECT_EQ(board.selected_board_element, 2);
  EXPECT_EQ(board.board_elements[1].id, "开关1");
  EXPECT_TRUE(plog.control_texts.empty());

  press_node(11, 3);  // the selected one
  EXPECT_EQ(board.selected_board_element, 0);
  // Deleting the selected element itself leaves nothing to show, so both edit boxes are emptied.
  EXPECT_EQ(plog.control_texts,
            (std::vector<std::pair<std::string, std::string>>{{"名称编辑框", ""}, {"类别编辑框", ""}}));
}

TEST_F(BoardPress, DeletingAnElementTakesItsTerminalsOutOfTheNodes) {
  place("电阻", 2, 2);
  place("电阻", 4, 2);  // touches at (4, 3)
  ASSERT_EQ(board.board_nodes.size(), 1u);
  board_ui.board_tool = "删除元件及导线";
  // The two resistors share a node at (4, 3) without a wire. Node (5, 3) is the second one's
  // centre; once it is gone a lone terminal remains, and the node goes too.
  press_node(5, 3);
  EXPECT_TRUE(board.board_nodes.empty());
}

TEST_F(BoardPress, RecolourToolPaintsArrowAnnotationOrWire) {
  place("电阻", 2, 2);
  board.board_wires.push_back(BoardWire{5, {{1, 8}, {9, 8}}, 0, "", ""});
  board.board_annotations.push_back(make_note(300, 300, 60, 20));
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 400, 30, 40, 0});
  board_ui.board_tool = "染色";
  board_ui.board_drawing_colour = 0x00FF00;
  // 20 px along a 40 px shaft. It has 5 - 1 = 4 samples, 10 px apart, and the press falls on the
  // second.
  handle_board_left_press(board_px(0) + 420, board_py(0) + 30);
  EXPECT_EQ(board.board_arrows[0].colour, 0x00FF00);
  handle_board_left_press(board_px(0) + 310, board_py(0) + 310);
  EXPECT_EQ(board.board_annotations[0].colour, 0x00FF00);
  press_node(5, 8);
  EXPECT_EQ(board.board_wires[0].colour, 0x00FF00);
  const int before = redraws();
  // Elements are not among the things this tool paints, so a press on one changes and redraws
  // nothing.
  press_node(3, 3);  // element alone: nothing
  EXPECT_EQ(redraws(), before);
}

// ---- annotation, arrow and select tools -------------------------------------------

TEST_F(BoardPress, AnnotationToolOpensAnEmptyEditorAtThePress) {
  board_ui.board_tool = "注释";
  board_ui.board_annotation_pad_width = 12;
  board_ui.board_annotation_line_height = 15;
  board_ui.board_drawing_colour = 0xFF0000;
  handle_board_left_press(100, 200);
  EXPECT_EQ(board_ui.board_annotation_input, 1);
  EXPECT_EQ(board_ui.board_annotation_editor_width, 12);
  // The line height of 15 plus 8.
  EXPECT_EQ(board_ui.board_annotation_editor_height, 23);
  ASSERT_EQ(plog.editor_shows.size(), 1u);
  // The top is 200 - 15 / 2 in whole numbers, which is 200 - 7 = 193; the left is the pressed x
  // unchanged.
  EXPECT_EQ(plog.editor_shows[0], (std::vector<int>{100, 193, 12, 23, 0xFF0000}));
  EXPECT_EQ(board_ui.board_annotation_caret, (Point{3, 4}));
  EXPECT_EQ(plog.pages.back(), 2);
}

TEST_F(BoardPress, ArrowToolStartsAnArrow) {
  board_ui.board_tool = "箭头";
  // The press only marks the drag as active and keeps its point; no arrow is added to the board
  // yet.
  handle_board_left_press(100, 200);
  EXPECT_EQ(board_ui.board_press_active, 1);
  EXPECT_EQ(board_ui.board_press_point, (Point{100, 200}));
  EXPECT_EQ(plog.pages.back(), 3);
}

TEST_F(BoardPress, SelectToolGrabsArrowThenAnnotationThenElement) {
  place("电阻", 2, 2);
  board.board_annotations.push_back(make_note(300, 300, 60, 20));
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 400, 30, 40, 0});
  board_ui.board_tool = "";
  const int before = redraws();

  // The arrow and the annotation are placed from node (0, 0).
  const Point origin = board_node_px(0, 0);
  handle_board_left_press(origin.x + 400, origin.y + 30);
  EXPECT_EQ(board_ui.board_press_active, 1);
  EXPECT_EQ(board_ui.board_dragged_arrow.index, 1);
  EXPECT_EQ(board_ui.board_grab_origin, (Point{origin.x + 400, origin.y + 30}));

  handle_board_left_press(origin.x + 310, origin.y + 310);
  EXPECT_EQ(board_ui.board_dragged_arrow.index, 0);
  EXPECT_EQ(board_ui.board_dragged_annotation.index, 1);
  // The press was 10 px inside the note each way, but the origin is the note's corner, at 300.
  EXPECT_EQ(board_ui.board_grab_origin, (Point{origin.x + 300, origin.y + 300}));

  // Cleared so that the selection and the panel entry checked below must come from this grab.
  board.selected_board_element = 0;
  plog.panel.clear();
  press_node(3, 3);
  EXPECT_EQ(board_ui.board_dragged_annotation.index, 0);
  EXPECT_EQ(board_ui.board_dragged_element, 1);
  EXPECT_EQ(board.selected_board_element, 1);
  // Again the corner of the box, node (2, 2), although the press was on its centre (3, 3).
  EXPECT_EQ(board_ui.board_grab_origin, (Point{board_px(2), board_py(2)}));
  EXPECT_EQ(plog.panel, std::vector<int>{1});
  EXPECT_EQ(redraws(), before);

  // An empty spot. No element is held, but the press still counts as active.
  press_node(12, 12);
  EXPECT_EQ(board_ui.board_dragged_element, 0);
  EXPECT_EQ(board_ui.board_press_active, 1);
}

TEST_F(BoardPress, EveryPressCommitsTheAnnotationBeingTyped) {
  // Static because the hooks below are lambdas without captures; they are set afresh here, as
  // statics outlive the test.
  static std::string text;
  static int visible;
  text = "abc";
  visible = 1;
  board_window_hooks.editor_visible = [] { return visible; };
  board_window_hooks.hide_editor = [] { visible = 0; };
  board_window_hooks.editor_text = [] { return text; };
  board_window_hooks.set_editor_text = [](const std::string& t) { text = t; };
  board_ui.board_annotation_input = 1;
  // The select tool adds nothing itself, so the annotation found afterwards can only come from the
  // commit.
  board_ui.board_tool = "";
  press_node(12, 12);
  EXPECT_EQ(board_ui.board_annotation_input, 0);
  ASSERT_EQ(board.board_annotations.size(), 1u);
  EXPECT_EQ(board.board_annotations[0].text, "abc");
  EXPECT_EQ(visible, 0);
  // The text is cleared on commit, so the same words are not there to be committed twice.
  EXPECT_EQ(text, "");
}

// ---- hit tests -------------------------------------------------------------------

TEST_F(BoardPress, TerminalAtPointFollowsTheShapeCode) {
  // The element's corner is (2, 2), so its sides are at (2, 3) left, (4, 3) right, (3, 2) top and
  // (3, 4) bottom. Each row presses one node, and an empty end means no terminal there.
  struct Case {
    int code;
    Point p;
    const char* end;
  } cases[] = {
      {1, {2, 3}, "∧"},    {1, {4, 3}, "∨"},    {1, {3, 2}, ""},     {2, {2, 3}, "∨"},    {4, {3, 2}, "∨"},
      {4, {3, 4}, "∧"},    {17, {2, 3}, "右∧"}, {17, {3, 2}, "左∧"}, {17, {3, 4}, "右∨"}, {17, {4, 3}, ""},
      {52, {2, 3}, ""},    {52, {4, 3}, "右∨"}, {52, {3, 2}, "右∧"}, {53, {4, 3}, ""},    {56, {3, 2}, ""},
      {58, {4, 3}, "右∧"}, {3, {3, 3}, ""},     {59, {2, 3}, ""},
  };
  for (const Case& c : cases) {
    board.board_elements.clear();
    BoardElement e;
    e.id = "变阻器7";
    e.picture = c.code;
    e.x = 2;
    e.y = 2;
    board.board_elements.push_back(e);
    // A side without a terminal must give an empty string, not the bare element id.
    const std::string expected = c.end[0] ? std::string("变阻器7") + c.end : std::string();
    EXPECT_EQ(board_terminal_at_point(c.p), expected) << c.code << " " << c.p.x << "," << c.p.y;
  }
}

TEST_F(BoardPress, TerminalAtPointTakesTheEarlierElement) {
  BoardElement a;
  a.id = "电阻1";
  a.picture = 25;
  a.x = 2;
  a.y = 2;
  BoardElement b = a;
  b.id = "电阻2";
  // Moved two cells right, its left terminal falls on (4, 3), where the first resistor has its
  // right one. The first in the list gives the name.
  b.x = 4;
  board.board_elements = {a, b};
  EXPECT_EQ(board_terminal_at_point({4, 3}), "电阻1∨");
}

TEST_F(BoardPress, ArrowHitUsesSamplesAlongTheShaft) {
  // A 20 px arrow has one inner sample, at its end.
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 100, 100, 20, 0});
  const int sx = board_px(0) + 100, sy = board_py(0) + 100;
  EXPECT_EQ(hit_test_board_arrow(sx - 10, sy), 1);
  EXPECT_EQ(hit_test_board_arrow(sx - 11, sy), 0);
  EXPECT_EQ(hit_test_board_arrow(sx + 30, sy), 1);
  EXPECT_EQ(hit_test_board_arrow(sx + 31, sy), 0);
  // Beside the middle of the shaft the nearest points are the two ends, each 10 px along and 11 px
  // off, about 14.9 px away.
  EXPECT_EQ(hit_test_board_arrow(sx + 10, sy + 11), 0);
  // A long arrow is hit in its middle.
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 300, 100, 0, 100});
  // The second arrow's samples near here are cut to 46 and 53 px from its start. The one at 53 is
  // 5 px across and 3 px along from the press.
  EXPECT_EQ(hit_test_board_arrow(sx + 200 + 5, sy + 50), 2);
  EXPECT_EQ(hit_test_board_arrow(0, 0), 0);
}

TEST_F(BoardPress, ZeroLengthArrowIsHitAtItsStart) {
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 100, 100, 0, 0});
  // No length means no samples, so the start alone answers and no step is divided out.
  EXPECT_EQ(hit_test_board_arrow(board_px(0) + 100, board_py(0) + 100), 1);
}

// A press beside a level or upright arrow, on its line before the start or
// past the tip or a little off its middle, with each tool that takes an
// arrow: it hits exactly where a point of the arrow is within 10 px, and
// tries at most 9 dots of the shaft, counted, however long the shaft (the
// fixture bounds the count for every test; here each press is held to it).
// Places are given from grid node (0, 0), as the arrows keep theirs.
//  - 100 px level from (100, 100): n = 100 / 7 - 1 = 13 dots every 100 / 13
//    px; the sixth at x = 100 + 46.15, cut to 146.
//  - 100 px upright from (100, 100): the sixth dot at y = 146.
//  - 1e9 px level from (0, 0): n = 142,857,141 dots of 1e9 / n = 7 + 13 / n
//    px; dot 71,428,571 at 500,000,003.5 from the start, cut to 500,000,003.
struct ArrowPressCase {
  const char* name;
  Arrow arrow;
  int x, y;
  // The expected index, 1 or 0. The board holds one arrow, so it also serves as a yes or no for
  // recolouring and deleting.
  int hit;
};
// Lets a failing case be printed by its name instead of its raw bytes.
void PrintTo(const ArrowPressCase& c, std::ostream* os) { *os << c.name; }

// BoardPress is already a Test, so the parameter comes in through WithParamInterface; deriving
// from TestWithParam would bring in a second Test base.
class BoardPressBesideAnArrow : public BoardPress, public ::testing::WithParamInterface<ArrowPressCase> {
 protected:
  // Presses with the tool and gives the dots it tried.
  long long press_with(const std::string& tool) {
    // Put back before each press, since recolouring changes the arrow and deleting removes it.
    board.board_arrows = {GetParam().arrow};
    board_ui.board_tool = tool;
    // The count runs on from press to press, so the share of this one is a difference.
    const long long before = board_ui.board_arrow_dots.tried;
    handle_board_left_press(board_px(0) + GetParam().x, board_py(0) + GetParam().y);
    return board_ui.board_arrow_dots.tried - before;
  }
};

TEST_P(BoardPressBesideAnArrow, HitsWithinTenPixelsTryingOnlyTheDotsWithinReach) {
  const ArrowPressCase& c = GetParam();
  EXPECT_LE(press_with(""), 9);
  EXPECT_EQ(board_ui.board_dragged_arrow.index, c.hit) << "select";
  board_ui.board_drawing_colour = 0x00FF00;
  EXPECT_LE(press_with("染色"), 9);
  // The arrows of the table start with colour 0, which a miss must leave as it is.
  EXPECT_EQ(board.board_arrows[0].colour, c.hit ? 0x00FF00 : 0) << "recolour";
  EXPECT_LE(press_with("删除元件及导线"), 9);
  EXPECT_EQ(board.board_arrows.size(), c.hit ? 0u : 1u) << "delete";
}

constexpr int kBillion = 1000000000;
const Arrow kLevel{0, 0, 15, 3, 100, 100, 100, 0};
const Arrow kUpright{0, 0, 15, 3, 100, 100, 0, 100};
const Arrow kLongLevel{0, 0, 15, 3, 0, 0, kBillion, 0};

// Most places come in pairs, 10 px away for a hit and 11 px for a miss, which pins the limit and
// its inclusive edge beside a dot, before the start and past the tip.
INSTANTIATE_TEST_SUITE_P(
    Presses, BoardPressBesideAnArrow,
    ::testing::Values(ArrowPressCase{"LevelTenBesideADot", kLevel, 146, 110, 1},
                      ArrowPressCase{"LevelElevenBesideADot", kLevel, 146, 111, 0},
                      ArrowPressCase{"LevelOnItsLineTenBeforeTheStart", kLevel, 90, 100, 1},
                      ArrowPressCase{"LevelOnItsLineElevenBeforeTheStart", kLevel, 89, 100, 0},
                      ArrowPressCase{"LevelOnItsLineTenPastTheTip", kLevel, 210, 100, 1},
                      ArrowPressCase{"LevelOnItsLineElevenPastTheTip", kLevel, 211, 100, 0},
                      ArrowPressCase{"UprightTenBesideADot", kUpright, 110, 146, 1},
                      ArrowPressCase{"UprightElevenBesideADot", kUpright, 111, 146, 0},
                      ArrowPressCase{"UprightOnItsLineTenAboveTheStart", kUpright, 100, 90, 1},
                      ArrowPressCase{"UprightOnItsLineElevenAboveTheStart", kUpright, 100, 89, 0},
                      ArrowPressCase{"UprightOnItsLineTenPastTheTip", kUpright, 100, 210, 1},
                      ArrowPressCase{"UprightOnItsLineElevenPastTheTip", kUpright, 100, 211, 0},
                      ArrowPressCase{"LongLevelFiveBesideTheMiddleDot", kLongLevel, 500000003, 5, 1},
                      ArrowPressCase{"LongLevelElevenBesideTheMiddleDot", kLongLevel, 500000003, 11, 0},
                      ArrowPressCase{"LongLevelOnTheMiddleDot", kLongLevel, 500000003, 0, 1},
                      ArrowPressCase{"LongLevelOnItsLineTenBeforeTheStart", kLongLevel, -10, 0, 1},
                      ArrowPressCase{"LongLevelOnItsLineElevenBeforeTheStart", kLongLevel, -11, 0, 0},
                      ArrowPressCase{"LongLevelOnItsLineTenPastTheTip", kLongLevel, kBillion + 10, 0, 1},
                      ArrowPressCase{"LongLevelOnItsLineElevenPastTheTip", kLongLevel, kBillion + 11, 0, 0}),
    [](const ::testing::TestParamInfo<ArrowPressCase>& info) { return std::string(info.param.name); });

TEST_F(BoardPress, AnnotationHitIsStrictAndTakesTheLaterOne) {
  board.board_annotations.push_back(make_note(100, 100, 50, 20));
  board.board_annotations.push_back(make_note(120, 110, 50, 20));
  const int left = board_px(0) + 100, top = board_py(0) + 100;
  EXPECT_EQ(hit_test_board_annotation(left + 1, top + 1), 1);
  EXPECT_EQ(hit_test_board_annotation(left, top + 1), 0);
  EXPECT_EQ(hit_test_board_annotation(left + 50, top + 1), 0);
  // Offset (30, 15) from the first note's corner lies in both boxes: the first spans 0 to 50 by 0
  // to 20, the second 20 to 70 by 10 to 30. The later one answers.
  EXPECT_EQ(hit_test_board_annotation(left + 30, top + 15), 2);
  // One pixel inside the second box's far corner still hits, and the next press, on its right edge
  // at 70, does not.
  EXPECT_EQ(hit_test_board_annotation(left + 69, top + 29), 2);
  EXPECT_EQ(hit_test_board_annotation(left + 70, top + 29), 0);
}

}  // namespace
