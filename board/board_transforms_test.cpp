#include "board/board_transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "model/testdata/record_printers.h"

namespace {

using MapFn = int (*)(int);

// Where each terminal name sits after the element is turned, as a grid point.
std::map<std::string, Point> terminal_points(int index) {
  std::map<std::string, Point> out;
  const BoardElement& e = board.board_elements[index - 1];
  std::string s[4];
  board_element_terminals(index, s[0], s[1], s[2], s[3]);
  const Point p[4] = {{e.x, e.y + 1}, {e.x + 2, e.y + 1}, {e.x + 1, e.y}, {e.x + 1, e.y + 2}};
  for (int i = 0; i < 4; ++i)
    if (!s[i].empty()) out[s[i]] = p[i];
  return out;
}

class BoardTransformsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    board.board_wire_draft.points.clear();
  }
  static int element(const std::string& id, int x, int y, int code, int state) {
    BoardElement e;
    e.id = id;
    e.label = "X1";
    e.x = x;
    e.y = y;
    e.picture = code;
    e.state = state;
    board.board_elements.push_back(e);
    return static_cast<int>(board.board_elements.size());
  }
  static int wire(std::vector<Point> points) {
    BoardWire w;
    w.id = ++board.board_wire_counter;
    w.points = std::move(points);
    board.board_wires.push_back(w);
    return w.id;
  }
};

TEST_F(BoardTransformsTest, CodesOutsideThePicturesMapToZero) {
  for (MapFn map :
       {rotate_shape_code_ccw, rotate_shape_code_cw, flip_shape_code_vertical, flip_shape_code_horizontal}) {
    for (int code : {-1, 0, 65, 1000}) EXPECT_EQ(map(code), 0) << code;
    for (int code = 1; code <= 64; ++code) {
      const int to = map(code);
      EXPECT_GE(to, 1) << code;
      EXPECT_LE(to, 64) << code;
      EXPECT_EQ(to <= 58, code <= 58) << "shape codes and picture-only codes stay apart: " << code;
    }
  }
}

TEST_F(BoardTransformsTest, FourQuarterTurnsAndOppositeTurnsGiveBackTheCode) {
  for (int code = 1; code <= 64; ++code) {
    if (code >= 51 && code <= 58) continue;  // two-lead rheostats come back with three leads
    int c = code;
    int d = code;
    for (int i = 0; i < 4; ++i) {
      c = rotate_shape_code_ccw(c);
      d = rotate_shape_code_cw(d);
    }
    EXPECT_EQ(c, code) << code;
    EXPECT_EQ(d, code) << code;
    EXPECT_EQ(rotate_shape_code_cw(rotate_shape_code_ccw(code)), code) << code;
    EXPECT_EQ(rotate_shape_code_ccw(rotate_shape_code_cw(code)), code) << code;
    EXPECT_EQ(flip_shape_code_vertical(flip_shape_code_vertical(code)), code) << code;
    EXPECT_EQ(flip_shape_code_horizontal(flip_shape_code_horizontal(code)), code) << code;
  }
}

// The maps must move terminals as the picture moves: for each code, turning
// the element moves every terminal side to where the turned side lies.
TEST_F(BoardTransformsTest, TerminalSidesMoveWithThePicture) {
  enum { L, R, T, B };
  // side a terminal on `side` lands on, per map
  const int ccw[4] = {B, T, L, R};
  const int cw[4] = {T, B, R, L};
  const int vflip[4] = {L, R, B, T};
  const int hflip[4] = {R, L, T, B};
  struct M {
    MapFn map;
    const int* to;
    const char* name;
  } maps[] = {{rotate_shape_code_ccw, ccw, "ccw"},
              {rotate_shape_code_cw, cw, "cw"},
              {flip_shape_code_vertical, vflip, "vertical"},
              {flip_shape_code_horizontal, hflip, "horizontal"}};
  auto sides = [](int code) {
    const ShapeSides s = shape_terminal_sides(code);
    return std::array<std::string, 4>{s.left, s.right, s.top, s.bottom};
  };
  // polarised and symmetric two-terminal symbols keep their names with the picture
  for (int code = 1; code <= 50; ++code) {
    if (code >= 9 && code <= 20) continue;   // 双掷 names follow the sides
    if (code >= 29 && code <= 32) continue;  // so do the rheostat ends
    const bool symmetric = (code >= 5 && code <= 8) || (code >= 21 && code <= 28) || code == 33 || code == 34;
    for (const M& m : maps) {
      const auto before = sides(code);
      const auto after = sides(m.map(code));
      for (int side = 0; side < 4; ++side) {
        if (before[side].empty()) continue;
        if (symmetric) {
          EXPECT_FALSE(after[m.to[side]].empty()) << m.name << " " << code;
        } else {
          EXPECT_EQ(after[m.to[side]], before[side]) << m.name << " " << code;
        }
      }
    }
  }
  // the three-terminal symbols keep the pivot (slider) where the picture puts it
  for (int code = 9; code <= 32; ++code) {
    if (code >= 21 && code <= 28) continue;
    for (const M& m : maps) {
      const auto before = sides(code);
      const auto after = sides(m.map(code));
      for (int side = 0; side < 4; ++side) {
        if (before[side] == "右∧") {
          EXPECT_EQ(after[m.to[side]], "右∧") << m.name << " " << code;
        }
        if (before[side].empty()) {
          EXPECT_TRUE(after[m.to[side]].empty()) << m.name << " " << code;
        }
      }
    }
  }
}

TEST_F(BoardTransformsTest, SwitchBladeStateFollowsTheContactItLandsOn) {
  // the blade lies on a contact; after the move it lies on the contact at the
  // side that contact moved to, whose name decides the state
  struct Case {
    MapFn map;
    int from, to, state;
  } cases[] = {
      {rotate_shape_code_ccw, 10, 17, 3},  // pivot top → left; 左∧ left → bottom (右∨)
      {rotate_shape_code_cw, 10, 19, 1},       {flip_shape_code_vertical, 10, 13, 1},
      {flip_shape_code_horizontal, 10, 11, 3}, {rotate_shape_code_ccw, 9, 15, 0},
      {rotate_shape_code_cw, 6, 8, 1},  // a closed switch stays closed
      {flip_shape_code_vertical, 7, 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.map(c.from), c.to) << c.from;
    EXPECT_EQ(shape_terminal_class(c.to), c.state) << c.from;
  }
}

TEST_F(BoardTransformsTest, TwoLeadRheostatsKeepOrRegainTheirLeads) {
  EXPECT_EQ(rotate_shape_code_cw(51), 32);
  EXPECT_EQ(rotate_shape_code_ccw(52), 31);
  EXPECT_EQ(flip_shape_code_vertical(51), 53);
  EXPECT_EQ(flip_shape_code_vertical(54), 52);
  EXPECT_EQ(flip_shape_code_horizontal(55), 57);
  EXPECT_EQ(flip_shape_code_horizontal(58), 56);
  // flips that would exchange the two ends give the three-lead form back
  EXPECT_EQ(flip_shape_code_horizontal(51), 29);
  EXPECT_EQ(flip_shape_code_horizontal(54), 30);
  EXPECT_EQ(flip_shape_code_vertical(56), 31);
  EXPECT_EQ(flip_shape_code_vertical(57), 32);
  // a flip that keeps the omitted lead keeps the same end missing
  for (int code = 51; code <= 58; ++code) {
    for (MapFn map : {flip_shape_code_vertical, flip_shape_code_horizontal}) {
      const int to = map(code);
      if (to < 51) continue;
      const ShapeSides a = shape_terminal_sides(code);
      const ShapeSides b = shape_terminal_sides(to);
      const std::string had = a.left + a.right + a.top + a.bottom;
      const std::string has = b.left + b.right + b.top + b.bottom;
      EXPECT_EQ(had.find("左∧") == std::string::npos, has.find("左∧") == std::string::npos) << code;
      EXPECT_EQ(had.find("右∨") == std::string::npos, has.find("右∨") == std::string::npos) << code;
    }
  }
}

TEST_F(BoardTransformsTest, WithoutASelectionOnlyTheToolIsReset) {
  element("电阻1", 2, 2, 25, 0);
  board_ui.board_tool = "导线";
  board.selected_board_element = 0;
  const auto before = board.board_elements;
  rotate_selected_board_element_ccw();
  EXPECT_EQ(board_ui.board_tool, "");
  EXPECT_TRUE(same_records(board.board_elements, before));
  board.selected_board_element = 5;  // stale index
  flip_selected_board_element_vertical();
  EXPECT_TRUE(same_records(board.board_elements, before));
}

TEST_F(BoardTransformsTest, RotatingSetsTheStateFromTheNewCode) {
  const int rh = element("变阻器1", 2, 2, 29, 50);  // a new rheostat keeps its kind's state
  board.selected_board_element = rh;
  rotate_selected_board_element_cw();
  EXPECT_EQ(board.board_elements[0].picture, 32);
  EXPECT_EQ(board.board_elements[0].state, 0);

  const int sw = element("双掷开关1", 6, 2, 10, 1);
  board.selected_board_element = sw;
  rotate_selected_board_element_ccw();
  EXPECT_EQ(board.board_elements[1].picture, 17);
  EXPECT_EQ(board.board_elements[1].state, 3);
  flip_selected_board_element_horizontal();
  EXPECT_EQ(board.board_elements[1].picture, 20);
  EXPECT_EQ(board.board_elements[1].state, 3);
  flip_selected_board_element_vertical();
  EXPECT_EQ(board.board_elements[1].picture, 19);
  EXPECT_EQ(board.board_elements[1].state, 1);
  // nothing else of the element changes
  EXPECT_EQ(board.board_elements[1].x, 6);
  EXPECT_EQ(board.board_elements[1].y, 2);
  EXPECT_EQ(board.board_elements[1].id, "双掷开关1");
  EXPECT_EQ(board.board_elements[1].label, "X1");
}

TEST_F(BoardTransformsTest, TwoLeadRheostatTurnedRegainsAllLeads) {
  const int rh = element("变阻器1", 2, 2, 51, 0);
  board.selected_board_element = rh;
  rotate_selected_board_element_cw();
  EXPECT_EQ(board.board_elements[0].picture, 32);
  EXPECT_EQ(board.board_elements[0].state, 0);
  EXPECT_EQ(terminal_points(rh).size(), 3u);
}

TEST_F(BoardTransformsTest, AnUnknownCodeIsKept) {
  const int e = element("电阻1", 2, 2, 77, 0);
  board.selected_board_element = e;
  rotate_selected_board_element_ccw();
  EXPECT_EQ(board.board_elements[0].picture, 77);
}

TEST_F(BoardTransformsTest, ResistorInAWireRotatedLeavesTheOldNodes) {
  // a resistor sitting in a horizontal wire: wires end at its left and right
  const int a = wire({{0, 3}, {2, 3}});
  const int b = wire({{4, 3}, {9, 3}});
  const int up = wire({{3, 0}, {3, 2}});  // reaches the top side
  const int r = element("电阻1", 2, 2, 25, 0);
  board.board_nodes.clear();
  add_board_node({2, 3}, 0, 0, a, 0, "电阻1∧");
  add_board_node({4, 3}, b, 0, 0, 0, "电阻1∨");
  board.selected_board_element = r;
  rotate_selected_board_element_ccw();
  ASSERT_EQ(board.board_elements[0].picture, 26);
  // the two side nodes held one wire each once the names left: both gone;
  // the new top terminal sits on the end of the upper wire
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].position, (Point{3, 2}));
  EXPECT_EQ(board.board_nodes[0].end_wire_ids, std::vector<int>{up});
  EXPECT_EQ(board.board_nodes[0].terminals, std::vector<std::string>{"电阻1∧"});
  EXPECT_EQ(board.board_wires.size(), 3u);
  // and turned back it joins the horizontal wires again
  rotate_selected_board_element_cw();
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_EQ(board.board_nodes[0].terminals, std::vector<std::string>{"电阻1∧"});
  EXPECT_EQ(board.board_nodes[0].position, (Point{2, 3}));
  EXPECT_EQ(board.board_nodes[1].terminals, std::vector<std::string>{"电阻1∨"});
  for (const BoardNode& n : board.board_nodes) EXPECT_EQ(n.junction, 0);
}

TEST_F(BoardTransformsTest, TurningASourceWithANeighbourSwapsWhichPoleTouches) {
  element("电灯1", 0, 2, 21, 0);               // right side (2,3)
  const int s = element("电源1", 2, 2, 1, 0);  // + left on (2,3)
  connect_board_element(s);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].terminals, (std::vector<std::string>{"电灯1∨", "电源1∧"}));
  board.selected_board_element = s;
  flip_selected_board_element_horizontal();
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].terminals, (std::vector<std::string>{"电灯1∨", "电源1∨"}));
  rotate_selected_board_element_cw();  // vertical: nothing on the left any more
  EXPECT_TRUE(board.board_nodes.empty());
}

}  // namespace
