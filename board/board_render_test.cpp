/*
 * Checks the board's drawing by comparing the exact calls it makes, recorded as text in the order
 * they were made. Each test fills the globals board and board_ui, calls redraw_hand_drawing_board
 * or one of the single drawing functions, and then searches the call list of the recording back
 * canvas. Arrows and labels leave through window hooks instead, so fakes write those to drawn. The
 * fixture connects canvases and hooks before each test and disconnects them afterwards, because
 * this state is global. Tests that draw one element per table row start each row with
 * init_global_data, so that the new element is number 1 again.
 */
#include "board/board_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_tools.h"
#include "board/testdata/board_places.h"
#include "platform/recording_canvas.h"

namespace {

std::vector<std::string> drawn;  // what the fake arrow and label drawers were asked to draw

// The record lists the arguments in the order type, colour, blade, shaft, start, offset. Eight
// ints need at most 12 characters each with their space, 101 with the word, so the 160 bytes
// cannot cut one short.
void fake_arrow(Canvas&, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "arrow %d %d %d %d %d %d %d %d", type, colour, blade, shaft, x, y, dx, dy);
  drawn.push_back(buf);
}

// The numbers after the label are is_ascii, x, y and large, so "label R1 1 120 132 0" is a
// single-byte name at (120, 132) in the normal size.
size_t fake_label(Canvas&, const std::string& label, int is_ascii, int x, int y, int large) {
  drawn.push_back("label " + label + " " + std::to_string(is_ascii) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(large));
  return label.size();
}

// after_copy is a plain function pointer, so its lambda cannot capture the fixture; the counter
// has to live outside the class and be reset in SetUp.
int after_copy_calls = 0;
std::vector<std::string> window_calls;  // what the board asked of its window

class BoardRenderTest : public ::testing::Test {
 protected:
  RecordingCanvas back{621, 502};
  RecordingCanvas front{621, 502};

  // The globals are reset first and filled afterwards; in the other order the reset of board_ui
  // would throw away the pictures added at the end.
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    drawn.clear();
    after_copy_calls = 0;
    board_surfaces = BoardSurfaces{&back, &front, [] { ++after_copy_calls; }};
    // Starting from an empty set of hooks means that a hook left over from an earlier test cannot
    // answer in this one.
    board_window_hooks = BoardWindowHooks{};
    board_window_hooks.draw_arrow = fake_arrow;
    board_window_hooks.draw_label = fake_label;
    window_calls.clear();
    board_window_hooks.hide_editor = [] { window_calls.push_back("hide editor"); };
    board_window_hooks.set_editor_text = [](const std::string& t) { window_calls.push_back("editor text=" + t); };
    board_window_hooks.set_control_text = [](const std::string& c, const std::string& t) {
      window_calls.push_back(c + "=" + t);
    };
    board_window_hooks.set_board_page = [](int page) { window_calls.push_back("page " + std::to_string(page)); };
    // The picture for a code lands at index code - 1, and its name carries the code, so a recorded
    // picture call tells which symbol was chosen.
    for (int code = 1; code <= kBoardPictureCount; ++code) {
      Picture p;
      char name[32];
      std::snprintf(name, sizeof name, "board_symbol_%02d", code);
      p.name = name;
      p.width = p.height = kBoardSymbolSize;
      board_ui.board_symbol_pictures.push_back(p);
    }
  }
  // board_surfaces points at the fixture's own canvases, which are destroyed with it; without this
  // reset the global would keep dangling pointers.
  void TearDown() override {
    board_surfaces = BoardSurfaces{};
    board_window_hooks = BoardWindowHooks{};
    reset_board_ui();
  }

  void add_element(int code, const std::string& label, int is_ascii, int x = 2, int y = 3) {
    BoardElement e;
    // The id is taken before the element is added, so ids run E1, E2 and so on, in step with the
    // numbers from 1 that the drawing functions take.
    e.id = "E" + std::to_string(board.board_elements.size() + 1);
    e.label = label;
    e.label_is_ascii = is_ascii;
    e.picture = code;
    e.x = x;
    e.y = y;
    board.board_elements.push_back(e);
  }
  // The calls of one element drawn alone at (100, 131).
  void draw_one(int code, const std::string& label, int is_ascii) {
    // The element is appended but number 1 is drawn, so the board must be empty beforehand, or the
    // first element must look the same as the new one.
    add_element(code, label, is_ascii);
    back.calls.clear();
    draw_board_element(back, 1, 100, 131);
  }
  std::vector<std::string> named(const std::string& name) { return back.calls_named(name); }
  // Finds the first matching call, or -1. Callers check the result before they look at the
  // neighbouring calls, since -1 plus or minus an offset would point to a wrong or invalid entry.
  int position_of(const std::string& call) {
    auto it = std::find(back.calls.begin(), back.calls.end(), call);
    return it == back.calls.end() ? -1 : static_cast<int>(it - back.calls.begin());
  }
};

// The code is padded to two digits as in the names made by SetUp: code 3 at (101, 132) gives
// "picture board_symbol_03 101 132 copy".
std::string pic(int code, int x, int y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "picture board_symbol_%02d %d %d copy", code, x, y);
  return buf;
}

// A recorded line call.
std::string line(int x1, int y1, int x2, int y2) {
  return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2);
}
std::string line(Point a, Point b) { return line(a.x, a.y, b.x, b.y); }
Point shifted(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// On the canvas of 621 by 502 the grid runs from 40 to 40 + 18 * 30 = 580 across and from 41 to 41
// + 14 * 30 = 461 down.
TEST_F(BoardRenderTest, EmptyBoardShowsTheDottedGridWithDarkerLinesEverySixtyPixels) {
  redraw_hand_drawing_board();
  EXPECT_EQ(board_ui.board_grid_cols, 18);
  EXPECT_EQ(board_ui.board_grid_rows, 14);
  EXPECT_EQ(board_ui.board_grid_left, 40);
  EXPECT_EQ(board_ui.board_grid_top, 41);
  ASSERT_FALSE(back.calls.empty());
  EXPECT_EQ(back.calls.front(), "clear");
  std::vector<std::string> lines = named("line");
  // 14 rows need 15 horizontal lines and 18 columns need 19 vertical ones. The horizontal ones
  // come first, so the vertical ones start at index 15 and end at 33.
  ASSERT_EQ(lines.size(), 15u + 19u);
  EXPECT_EQ(lines[0], "line 40 41 580 41");
  EXPECT_EQ(lines[14], "line 40 461 580 461");
  EXPECT_EQ(lines[15], "line 40 41 40 461");
  EXPECT_EQ(lines[33], "line 580 41 580 461");
  // Each line follows its own dotted pen: dark for even lines, light for odd.
  for (const auto& [line, pen] :
       std::vector<std::pair<std::string, std::string>>{{"line 40 41 580 41", "pen 1 12632256 dot"},
                                                        {"line 40 71 580 71", "pen 1 15527148 dot"},
                                                        {"line 40 101 580 101", "pen 1 12632256 dot"},
                                                        {"line 70 41 70 461", "pen 1 15527148 dot"},
                                                        {"line 100 41 100 461", "pen 1 12632256 dot"}}) {
    int at = position_of(line);
    // The pen is read from the call just before the line, so the line must not be the first call
    // of all.
    ASSERT_GT(at, 0) << line;
    EXPECT_EQ(back.calls[at - 1], pen) << line;
  }
  // The visible canvas receives a single call, the copy of the finished picture at its origin;
  // nothing is drawn on it directly.
  EXPECT_EQ(front.calls, std::vector<std::string>{"picture canvas 0 0 copy"});
  EXPECT_EQ(after_copy_calls, 1);
}

// Node positions depend on the grid's origin and size, so these must follow the canvas even when
// no lines show. The smaller canvas of 300 by 200 gives 8 columns and 4 rows in place of 18 and
// 14.
TEST_F(BoardRenderTest, HiddenGridDrawsNoLinesButStillRecomputesTheGrid) {
  board_ui.board_grid_visible = 0;
  RecordingCanvas wide{300, 200};
  board_surfaces.back = &wide;
  redraw_hand_drawing_board();
  EXPECT_TRUE(wide.calls_named("line").empty());
  EXPECT_EQ(board_ui.board_grid_cols, 8);
  EXPECT_EQ(board_ui.board_grid_rows, 4);
}

// With no back canvas there is no picture to copy, so the front canvas must stay untouched and
// after_copy must not run.
TEST_F(BoardRenderTest, RedrawWithoutBackCanvasDoesNothing) {
  board_surfaces.back = nullptr;
  add_element(25, "R1", 1);
  redraw_hand_drawing_board();
  EXPECT_TRUE(front.calls.empty());
  EXPECT_EQ(after_copy_calls, 0);
}

// The symbol picture and the name an element shows, by code and label.
TEST_F(BoardRenderTest, SymbolPictureAndNamePerShapeCodeAndLabel) {
  struct Case {
    int code;
    std::string label;
    // ascii goes into the element, while circles and names set board_names_in_circles and
    // board_show_names for the row.
    int ascii, circles, names;
    int picture;
    std::string name_call;  // the label drawer's call, a text call, or empty
  };
  // The element stands at (100, 131) and its picture one pixel in, at (101, 132). In the circle a
  // single letter is plain text at +22, +17, and a two-byte name goes to the label drawer at +22,
  // +20. Beside the circle the label is at +41, +1. The pictures that leave room for a name are 61
  // to 64 for codes 39 to 42, and 59 and 60 for codes 33 and 34.
  const std::vector<Case> cases = {
      {39, "A", 1, 1, 1, 39, ""},                       // its own letter: the ordinary symbol
      {39, "X", 1, 1, 1, 61, "text 122 148 X"},         // another letter, written large in the circle
      {39, "A1", 1, 1, 1, 61, "label A1 1 122 151 0"},  // two bytes: in the circle with subscript
      {39, "A12", 1, 1, 1, 39, "label A12 1 141 132 0"},
      {39, "A1", 1, 0, 1, 39, "label A1 1 141 132 0"},  // names outside the circles
      {39, "X", 1, 1, 0, 39, ""},                       // names hidden
      {40, "A1", 1, 1, 1, 62, "label A1 1 122 151 0"},
      {41, "A1", 1, 1, 1, 63, "label A1 1 122 151 0"},
      {42, "A1", 1, 1, 1, 64, "label A1 1 122 151 0"},
      {43, "V", 1, 1, 1, 43, ""},
      {44, "A", 1, 1, 1, 62, "text 122 148 A"},  // A is not a voltmeter's letter
      {35, "G", 1, 1, 1, 35, ""},
      {37, "G2", 1, 1, 1, 63, "label G2 1 122 151 0"},
      {33, "M", 1, 1, 1, 33, ""},
      {33, "M1", 1, 1, 1, 59, "label M1 1 122 151 0"},
      {34, "M1", 1, 1, 1, 60, "label M1 1 122 151 0"},
      {34, "M", 1, 1, 1, 34, ""},
      {39, "电", 0, 1, 1, 39, "label 电 0 141 132 0"},  // not single-byte: beside the symbol
      {33, "", 1, 1, 1, 33, ""},                        // nothing to write: the ordinary symbol
      {1, "电源", 0, 1, 1, 1, ""},                      // a power supply never shows a name
      {3, "E", 1, 1, 1, 3, ""},
      {25, "R1", 1, 1, 1, 25, "label R1 1 120 132 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.label);
    // Empties the board, so that draw_one's element is number 1. The switches are set after it,
    // for this row alone.
    init_global_data();
    drawn.clear();
    board_ui.board_names_in_circles = c.circles;
    board_ui.board_show_names = c.names;
    draw_one(c.code, c.label, c.ascii);
    EXPECT_EQ(named("picture"), std::vector<std::string>{pic(c.picture, 101, 132)});
    // A name can leave through the label hook or as a text call on the canvas. Joining both lists
    // checks the right way and also catches a name drawn twice.
    std::vector<std::string> names = drawn;
    for (const std::string& t : named("text")) names.push_back(t);
    if (c.name_call.empty()) EXPECT_TRUE(names.empty());
    else EXPECT_EQ(names, std::vector<std::string>{c.name_call});
  }
}

// Code 41 with X takes the way of a single foreign letter. No switch is set here, so the test
// relies on the defaults that show names and put them in the circles.
TEST_F(BoardRenderTest, NameInsideTheCircleUsesTheLargeSerifFaceInBlack) {
  draw_one(41, "X", 1);
  int at = position_of("text 122 148 X");
  // Font and colour must be the two calls right before the text, so at least two calls have to
  // precede it.
  ASSERT_GE(at, 2);
  EXPECT_EQ(back.calls[at - 2], "font 华文中宋 17 0 0 0 0 0");
  EXPECT_EQ(back.calls[at - 1], "textcolour 0");
}

TEST_F(BoardRenderTest, LabelPositionPerShapeCode) {
  board_ui.board_names_in_circles = 0;
  // Seen from the element at (100, 131) the offsets are +41, +1 for the first two rows, then +20,
  // +40, then +20, +1, then +40, +20 and last 0, +20. The pair -1, -1 marks codes that get no
  // label.
  const std::vector<std::pair<std::vector<int>, std::pair<int, int>>> table = {
      {{5, 6, 21, 33, 35, 36, 39, 40, 43, 44, 47, 48}, {141, 132}},
      {{7, 8, 22, 34, 37, 38, 41, 42, 45, 46, 49, 50}, {141, 132}},
      {{9, 10, 11, 23, 29, 51, 52}, {120, 171}},
      {{12, 13, 14, 25, 27, 30, 53, 54}, {120, 132}},
      {{15, 16, 17, 26, 28, 31, 55, 56}, {140, 151}},
      {{18, 19, 20, 24, 32, 57, 58}, {100, 151}},
      {{1, 2, 3, 4, 59, 64, 0, 99}, {-1, -1}},
  };
  for (const auto& [codes, at] : table) {
    for (int code : codes) {
      SCOPED_TRACE(code);
      init_global_data();
      drawn.clear();
      add_element(code, "K1", 1);
      back.calls.clear();
      // Calls the label function directly, so neither a picture nor a stub appears among the
      // recorded calls and the whole list can be compared.
      draw_board_element_label(back, 1, 100, 131);
      if (at.first < 0) {
        EXPECT_TRUE(drawn.empty());
      } else {
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0], "label K1 1 " + std::to_string(at.first) + " " + std::to_string(at.second) + " 0");
        // The drawer sets only size and bold: the face, style and colour are set here.
        EXPECT_EQ(back.calls, (std::vector<std::string>{"font 宋体 9 0 0 0 0 0", "textcolour 0"}));
      }
    }
  }
}

TEST_F(BoardRenderTest, TerminalStubsOnlyAtTheSidesThatCarryTerminals) {
  // The element covers 60 pixels each way from (100, 131), and its terminals sit at the middle of
  // the sides, 30 further: y = 161 for left and right, x = 130 for top and bottom. Each stub is
  // two pixels long and lies at the edge.
  const std::string left = "line 99 161 101 161", right = "line 158 161 160 161";
  const std::string top = "line 130 130 130 132", bottom = "line 130 189 130 191";
  const std::vector<std::pair<int, std::vector<std::string>>> table = {
      {1, {left, right}},
      {3, {top, bottom}},
      {9, {left, right, top}},
      {12, {left, right, bottom}},
      {15, {left, top, bottom}},
      {18, {right, top, bottom}},
      {29, {left, right, top}},
      {52, {right, top}},
      {58, {right, bottom}},
      {59, {}},
      {64, {}},
      {0, {}},
      {77, {}},
  };
  for (const auto& [code, lines] : table) {
    SCOPED_TRACE(code);
    init_global_data();
    add_element(code, "", 1);
    back.calls.clear();
    draw_board_terminal_stubs(back, 1, 100, 131);
    std::vector<std::string> got = named("line");
    std::vector<std::string> want = lines;
    // Which stubs are drawn matters, not their order, so both lists are sorted before they are
    // compared.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    // Codes without terminals have no first call to look at; front() on an empty list would be
    // undefined.
    if (!lines.empty()) {
      EXPECT_EQ(back.calls.front(), "pen 2 0 solid");
    }
  }
}

TEST_F(BoardRenderTest, SliderMarkPWhenSwitchedOn) {
  const std::vector<std::pair<std::vector<int>, std::string>> table = {
      {{29, 51, 52}, "text 138 131 P"},
      {{30, 53, 54}, "text 138 175 P"},
      {{31, 55, 56}, "text 105 141 P"},
      {{32, 57, 58}, "text 149 141 P"},
  };
  // With names off the P must still appear, which shows that the mark depends on its own switch
  // and not on the one for names.
  board_ui.board_show_names = 0;
  for (const auto& [codes, call] : table) {
    for (int code : codes) {
      SCOPED_TRACE(code);
      init_global_data();
      board_ui.board_show_slider_mark = 1;
      draw_one(code, "R1", 1);
      EXPECT_EQ(named("text"), std::vector<std::string>{call});
      int at = position_of(call);
      // In the recorded font call the number after the size is the bold flag, so the mark is 12
      // points and bold.
      EXPECT_EQ(back.calls[at - 1], "font 宋体 12 1 0 0 0 0");
      board_ui.board_show_slider_mark = 0;
      // This appends a second element, but number 1 is still the one drawn, and it has the same
      // code and label; only the switch differs from the drawing before.
      draw_one(code, "R1", 1);
      EXPECT_TRUE(named("text").empty());
    }
  }
}

TEST_F(BoardRenderTest, HiddenPolesArePaintedOutInWhiteAlsoOnTheCirclePictures) {
  board_ui.board_show_poles = 0;
  // The first two strokes cover one mark at each end of the symbol, and the third crosses one of
  // them, where the plus is. For code 35 the stroke at x = 109 crosses the left mark; for code 40
  // the one at x = 150 crosses the right mark. For 45 and 38 the marks are above and below, with
  // the plus at the top and at the bottom.
  const std::vector<std::pair<int, std::vector<std::string>>> table = {
      {35, {"line 107 154 112 154", "line 147 154 153 154", "line 109 152 109 157"}},
      {40, {"line 107 154 112 154", "line 147 154 153 154", "line 150 152 150 157"}},
      {45, {"line 136 138 136 143", "line 136 179 136 184", "line 134 140 139 140"}},
      {38, {"line 136 138 136 143", "line 136 179 136 184", "line 134 181 139 181"}},
  };
  for (const auto& [code, lines] : table) {
    // K1 has two bytes and goes inside the circle, K123 has four and stays beside the ordinary
    // symbol; the strokes must be the same for both pictures.
    for (const std::string& label : {std::string("K1"), std::string("K123")}) {
      // The poles switch is set once before the loops, so the test counts on init_global_data
      // leaving board_ui.board_show_poles alone.
      SCOPED_TRACE(std::to_string(code) + label);
      init_global_data();
      draw_one(code, label, 1);
      int pen = position_of("pen 1 16777215 solid");
      ASSERT_GE(pen, 0);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(back.calls[pen + 1 + i], lines[i]);
    }
  }
  // Other codes have no marks to cover.
  init_global_data();
  draw_one(25, "R1", 1);
  EXPECT_EQ(position_of("pen 1 16777215 solid"), -1);
  // Poles shown: nothing painted out.
  board_ui.board_show_poles = 1;
  init_global_data();
  draw_one(35, "G1", 1);
  EXPECT_EQ(position_of("pen 1 16777215 solid"), -1);
}

TEST_F(BoardRenderTest, WireSegmentsReachOnePixelFurtherAtTheirUpperOrLeftEnd) {
  // No redraw runs in this test, so the grid has to be computed here before node positions mean
  // anything.
  compute_board_grid(621, 502);
  board_ui.board_pan_offset = Point{5, -2};
  // Grid nodes where the drawing shows them, panned.
  auto at = [](int c, int r) { return shifted(board_node_px(c, r), 5, -2); };
  const std::vector<std::pair<std::pair<Point, Point>, std::string>> table = {
      {{{1, 1}, {1, 3}}, line(shifted(at(1, 1), 0, -1), at(1, 3))},  // down
      {{{1, 3}, {1, 1}}, line(at(1, 3), shifted(at(1, 1), 0, -1))},  // up
      {{{1, 1}, {4, 1}}, line(shifted(at(1, 1), -1, 0), at(4, 1))},  // right
      {{{4, 1}, {1, 1}}, line(at(4, 1), shifted(at(1, 1), -1, 0))},  // left
      {{{1, 1}, {2, 2}}, line(at(1, 1), at(2, 2))},                  // slanted
      {{{2, 2}, {2, 2}}, line(at(2, 2), at(2, 2))},
  };
  for (const auto& [pq, call] : table) {
    back.calls.clear();
    draw_board_wire_segment(back, pq.first, pq.second);
    // The whole list is compared, so a pen set inside the function would fail here; the pen is the
    // caller's.
    EXPECT_EQ(back.calls, std::vector<std::string>{call});
  }
}

TEST_F(BoardRenderTest, WiresInTheirColoursAndJunctionDotsInBlack) {
  board.board_wires.push_back(BoardWire{1, {{0, 0}, {2, 0}, {2, 1}}, 0x0000FF, {}, {}});
  board.board_wire_draft = BoardWire{2, {{3, 3}, {3, 4}}, 0x00FF00, {}, {}};
  // The node with 1 as its second value gets a dot, the one with 0 gets none; that is why a single
  // ellipse is expected below.
  board.board_nodes.push_back(BoardNode{{2, 0}, 1, {1}, {}, {"a∧", "b∧"}});
  board.board_nodes.push_back(BoardNode{{0, 0}, 0, {1}, {}, {"c∧"}});
  board_ui.board_grid_visible = 0;
  redraw_hand_drawing_board();
  int wire_pen = position_of("pen 2 255 solid");
  ASSERT_GE(wire_pen, 0);
  // Both segments follow one pen call. The first starts a pixel further left, at (39, 41), and the
  // second a pixel higher, at (100, 40).
  EXPECT_EQ(back.calls[wire_pen + 1], line(shifted(board_node_px(0, 0), -1, 0), board_node_px(2, 0)));
  EXPECT_EQ(back.calls[wire_pen + 2], line(shifted(board_node_px(2, 0), 0, -1), board_node_px(2, 1)));
  int draft_pen = position_of("pen 2 65280 solid");
  // The wire still being drawn comes after the stored ones, in its own colour 0x00FF00, which is
  // 65280.
  ASSERT_GT(draft_pen, wire_pen);
  EXPECT_EQ(back.calls[draft_pen + 1], line(shifted(board_node_px(3, 3), 0, -1), board_node_px(3, 4)));
  // A 6-px dot round the node (2, 0).
  const Point n = board_node_px(2, 0);
  const std::string dot_call = "ellipse " + std::to_string(n.x - 3) + " " + std::to_string(n.y - 3) + " " +
                               std::to_string(n.x + 3) + " " + std::to_string(n.y + 3);
  EXPECT_EQ(named("ellipse"), std::vector<std::string>{dot_call});
  int dot = position_of(dot_call);
  EXPECT_EQ(back.calls[dot - 1], "brush 0 filled");
  EXPECT_EQ(back.calls[dot - 2], "pen 2 0 solid");
}

// Node (2, 3) lies at (100, 131); with the pan of (10, 20) and the one pixel inwards its picture
// goes to (111, 152). The positions are worked out after the redraw, which computes the grid they
// need.
TEST_F(BoardRenderTest, ElementsAtTheirGridNodesWithThePanOffset) {
  add_element(25, "R1", 1, 2, 3);
  add_element(21, "L1", 1, 0, 0);
  board_ui.board_pan_offset = Point{10, 20};
  board_ui.board_grid_visible = 0;
  redraw_hand_drawing_board();
  // The pictures one pixel in from the panned nodes.
  EXPECT_EQ(named("picture"), (std::vector<std::string>{pic(25, board_px(2) + 10 + 1, board_py(3) + 20 + 1),
                                                        pic(21, board_px(0) + 10 + 1, board_py(0) + 20 + 1)}));
}

// The selected element is left out of its usual turn and drawn last, so it lies on top of the
// others. The drag position is used as it is, hence 301 and 201 for the picture.
TEST_F(BoardRenderTest, DraggedElementIsDrawnOnceAtTheDragPosition) {
  add_element(25, "R1", 1, 2, 3);
  add_element(21, "L1", 1, 0, 0);
  board.selected_board_element = 1;
  board_ui.board_element_dragging = 1;
  board_ui.board_drag_position = Point{300, 200};
  redraw_hand_drawing_board();
  EXPECT_EQ(named("picture"),
            (std::vector<std::string>{pic(21, board_px(0) + 1, board_py(0) + 1), pic(25, 301, 201)}));
}

// The first annotation starts at x = 40 + 10 + 1 = 51 and y = 41 + 20 + 2 = 63, and its second
// line follows at 63 + 15 = 78. The line break must not show up in either text call.
TEST_F(BoardRenderTest, AnnotationsLineByLineAndTheDraggedOneOnlyAtTheDragPosition) {
  Annotation a;
  a.x = 10;
  a.y = 20;
  a.line_height = 15;
  a.colour = 0x123456;
  a.font.size = 11;
  a.font.bold = 1;
  a.text = "第一行\r\n第二行";
  board.board_annotations.push_back(a);
  Annotation b = a;
  b.text = "B";
  b.colour = 7;
  board.board_annotations.push_back(b);
  board_ui.board_grid_visible = 0;
  board_ui.board_pan_offset = Point{1, 2};
  redraw_hand_drawing_board();
  // Stored 10 and 20 px from node (0, 0), drawn panned by (1, 2).
  const std::string x = std::to_string(board_px(0) + 10 + 1);
  const int y = board_py(0) + 20 + 2;
  const std::string first_line = "text " + x + " " + std::to_string(y) + " 第一行";
  const std::string second_line = "text " + x + " " + std::to_string(y + 15) + " 第二行";
  const std::string b_line = "text " + x + " " + std::to_string(y) + " B";
  EXPECT_EQ(named("text"), (std::vector<std::string>{first_line, second_line, b_line}));
  int first = position_of(first_line);
  EXPECT_EQ(back.calls[first - 2], "font 宋体 11 1 0 0 0 0");
  EXPECT_EQ(back.calls[first - 1], "textcolour 1193046");

  back.calls.clear();
  // The grab holds the annotation's number, counted from 1, and whether it has moved. Once moved
  // it is drawn last at the drag position, to which the pan of (1, 2) is not added.
  board_ui.board_dragged_annotation = BoardGrab{1, 1};
  board_ui.board_drag_position = Point{200, 100};
  redraw_hand_drawing_board();
  EXPECT_EQ(named("text"), (std::vector<std::string>{b_line, "text 200 100 第一行", "text 200 115 第二行"}));

  // Grabbed but not yet moved: still at its place.
  back.calls.clear();
  board_ui.board_dragged_annotation = BoardGrab{1, 0};
  redraw_hand_drawing_board();
  EXPECT_EQ(named("text").size(), 3u);
  EXPECT_EQ(named("text")[0], first_line);
}

// On the board too, only the lines that can reach the canvas (a recording
// canvas's reach is a line's height, 12 for 9 points): lines 20 apart from
// -5,000 on a canvas of 502 rows show from the one at 0 to the one at 500,
// where it is stored and where a drag holds it. The text stays as it was.
TEST_F(BoardRenderTest, AnAnnotationOfManyLinesDrawsOnlyThoseThatCanReachTheCanvas) {
  Annotation a;
  a.line_height = 20;
  for (int k = 0; k < 10000; ++k) a.text += "第" + std::to_string(k) + "行\r\n";
  const std::string stored = a.text;
  draw_board_annotation(back, a, true, 7, -5000);
  std::vector<std::string> texts = named("text");
  ASSERT_EQ(texts.size(), 26u);
  EXPECT_EQ(texts.front(), "text 7 0 第250行");
  EXPECT_EQ(texts.back(), "text 7 500 第275行");

  // A stored y counts from node (0, 0), so the grid's top is taken off to bring the first line to
  // -5,000 on the canvas again.
  a.y = -5000 - board_ui.board_grid_top;
  back.calls.clear();
  draw_board_annotation(back, a);
  texts = named("text");
  ASSERT_EQ(texts.size(), 26u);
  EXPECT_EQ(texts.front(), "text " + std::to_string(board_ui.board_grid_left) + " 0 第250行");
  EXPECT_EQ(a.text, stored);
}

// The first arrow starts at 40 + 100 + 3 = 143 and 41 + 50 + 4 = 95. Its offset of 40, -10 is a
// length, not a position, so it is passed on without the pan.
TEST_F(BoardRenderTest, ArrowsStoredDrawnOutAndDragged) {
  board.board_arrows.push_back(Arrow{1, 0xFF, 20, 4, 100, 50, 40, -10});
  board.board_arrows.push_back(Arrow{0, 0, 15, 3, 0, 0, 30, 30});
  board_ui.board_pan_offset = Point{3, 4};
  redraw_hand_drawing_board();
  // Started from node (0, 0), panned by (3, 4).
  auto start = [](int x, int y) { return std::to_string(board_px(0) + x + 3) + " " + std::to_string(board_py(0) + y + 4); };
  const std::string second = "arrow 0 0 15 3 " + start(0, 0) + " 30 30";
  EXPECT_EQ(drawn, (std::vector<std::string>{"arrow 1 255 20 4 " + start(100, 50) + " 40 -10", second}));

  drawn.clear();
  board_ui.board_arrow_drawing = 1;
  board_ui.board_arrow_type = 1;
  board_ui.board_drawing_colour = 0xAA;
  board_ui.board_arrow_blade_length = 22;
  board_ui.board_arrow_shaft_width = 5;
  board_ui.board_press_point = Point{300, 300};
  board_ui.board_arrow_end = Point{340, 280};
  redraw_hand_drawing_board();
  ASSERT_EQ(drawn.size(), 3u);
  // The arrow being drawn out comes after the stored ones. Its offset is the end less the press
  // point, 340 - 300 = 40 and 280 - 300 = -20, and its start is not panned, since both points are
  // canvas positions.
  EXPECT_EQ(drawn[2], "arrow 1 170 22 5 300 300 40 -20");

  drawn.clear();
  board_ui.board_arrow_drawing = 0;
  board_ui.board_dragged_arrow = BoardGrab{1, 1};
  board_ui.board_drag_position = Point{10, 11};
  redraw_hand_drawing_board();
  // The dragged arrow is left out of its turn and drawn last at the drag position, with its own
  // offset, colour and sizes.
  EXPECT_EQ(drawn, (std::vector<std::string>{second, "arrow 1 255 20 4 10 11 40 -10"}));
}

// Numbers that point past an empty list must be checked before use, since a drag state can name an
// entry that is not there.
TEST_F(BoardRenderTest, DraggedIndexBeyondTheListDrawsNothingExtra) {
  board_ui.board_dragged_arrow = BoardGrab{5, 1};
  board_ui.board_dragged_annotation = BoardGrab{3, 1};
  board_ui.board_element_dragging = 1;
  board.selected_board_element = 9;
  redraw_hand_drawing_board();
  EXPECT_TRUE(drawn.empty());
  EXPECT_TRUE(named("picture").empty());
}

// Fills each kind of board content and sets the flags of an action in progress, so that anything
// the clearing leaves behind shows up. A leftover number or flag could otherwise refer to an
// element that no longer exists.
TEST_F(BoardRenderTest, ClearEmptiesTheBoardAndItsEditingStateThenRedraws) {
  add_element(25, "R1", 1);
  board.board_wires.push_back(BoardWire{1, {{0, 0}, {1, 0}}, 0, {}, {}});
  board.board_nodes.push_back(BoardNode{{0, 0}, 0, {1}, {}, {"E1∧"}});
  board.board_annotations.push_back(Annotation{});
  board.board_arrows.push_back(Arrow{});
  board.board_wire_draft.points = {{1, 1}, {2, 1}};
  board.selected_board_element = 1;
  board.board_wire_counter = 4;
  board.board_serial_counters[4] = 3;
  board_ui.board_wire_drawing = 1;
  board_ui.board_press_active = 1;
  board_ui.board_element_dragging = 1;
  board_ui.board_panning = 1;
  board_ui.board_element_detached = 1;
  clear_hand_drawing_board();
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_TRUE(board.board_wires.empty());
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_TRUE(board.board_annotations.empty());
  EXPECT_TRUE(board.board_arrows.empty());
  EXPECT_TRUE(board.board_wire_draft.points.empty());
  EXPECT_EQ(board.selected_board_element, 0);
  EXPECT_EQ(board.board_wire_counter, 0);
  EXPECT_EQ(board.board_serial_counters, (std::array<int, 16>{}));
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  EXPECT_EQ(board_ui.board_press_active, 0);
  EXPECT_EQ(board_ui.board_element_dragging, 0);
  EXPECT_EQ(board_ui.board_panning, 0);
  EXPECT_EQ(board_ui.board_element_detached, 0);
  // The comparison covers the order too: the editor and both edit boxes are emptied, page 1 is
  // chosen, and the editor is hidden last.
  EXPECT_EQ(window_calls,
            (std::vector<std::string>{"editor text=", "名称编辑框=", "类别编辑框=", "page 1", "hide editor"}));
  // One copy to the front canvas means that the board was redrawn exactly once.
  EXPECT_EQ(after_copy_calls, 1);
  EXPECT_TRUE(named("picture").empty());
}

// Code 25 has a place in the label table and code 200 has none, so one label remains although both
// elements lack a picture.
TEST_F(BoardRenderTest, MissingPicturesAreSkippedNotRead) {
  board_ui.board_symbol_pictures.clear();
  add_element(25, "R1", 1);
  add_element(200, "R2", 1);
  redraw_hand_drawing_board();
  EXPECT_TRUE(named("picture").empty());
  EXPECT_EQ(drawn.size(), 1u);  // R1's label still shows
}

}  // namespace
