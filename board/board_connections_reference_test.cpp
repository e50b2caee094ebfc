// The node rewrites and the joining of touching elements as they stood before
// they were made to read each node once, kept word for word beside the
// current code: on random drawings (with the repeated entries, stray ids and
// wrong junction flags a damaged file may give their nodes) and on the shapes
// that made them slow (a node holding a whole bank, piles of elements at one
// place, two piles side by side, a pile of wires under one element), both
// must leave the same elements, wires and nodes, in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/test_printers.h"
#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_move.h"

namespace before {

int text_list_contains(const std::vector<std::string>& array, const std::string& text) {
  for (const std::string& item : array) {
    if (item == text) return 1;
  }
  return 0;
}

size_t entry_count(const BoardNode& node) {
  return node.start_wire_ids.size() + node.end_wire_ids.size() + node.terminals.size();
}

void update_junction(BoardNode& node) { node.junction = entry_count(node) >= 3 ? 1 : 0; }

void replace_ids(std::vector<int>& ids, int old_id, int new_id) {
  std::vector<int> rebuilt;
  for (int id : ids) {
    int kept = id == old_id ? new_id : id;
    if (kept > 0 && !int_array_contains(rebuilt, kept)) rebuilt.push_back(kept);
  }
  ids = std::move(rebuilt);
}

void replace_terminals(std::vector<std::string>& terminals, const std::string& old_name, const std::string& new_name) {
  std::vector<std::string> rebuilt;
  for (const std::string& name : terminals) {
    const std::string& kept = name == old_name ? new_name : name;
    if (!kept.empty() && !text_list_contains(rebuilt, kept)) rebuilt.push_back(kept);
  }
  terminals = std::move(rebuilt);
}

void rewrite_board_nodes(int old_start = 0, int new_start = 0, int old_end = 0, int new_end = 0,
                         const std::string& old_terminal = "", const std::string& new_terminal = "") {
  std::vector<BoardNode> kept;
  kept.reserve(board.board_nodes.size());
  for (BoardNode& node : board.board_nodes) {
    if (old_start > 0) replace_ids(node.start_wire_ids, old_start, new_start);
    if (old_end > 0) replace_ids(node.end_wire_ids, old_end, new_end);
    if (!old_terminal.empty()) replace_terminals(node.terminals, old_terminal, new_terminal);
    update_junction(node);
    if (entry_count(node) >= 2) kept.push_back(std::move(node));
  }
  board.board_nodes = std::move(kept);
}

void attach_at_board_wire_point(int start_id, int end_id, const std::string& terminal, int wire_index, Point p,
                                int vertex, int at_vertex) {
  BoardWire* wire = at_index(board.board_wires, wire_index);
  if (!wire || wire->points.empty()) return;
  const int n = static_cast<int>(wire->points.size());
  if (vertex < 1 || vertex > n) return;
  const bool nothing_given = start_id <= 0 && end_id <= 0 && terminal.empty();

  if (vertex == 1) {
    if (nothing_given) return;
    add_board_node(p, wire->id, start_id, end_id, 0, terminal);
    return;
  }
  if (vertex == n && at_vertex == 1) {
    if (nothing_given) return;
    add_board_node(p, start_id, 0, wire->id, end_id, terminal);
    return;
  }

  if (at_vertex == 0) {
    wire->points.insert(wire->points.begin() + (vertex - 1), p);
  }
  std::vector<Point> first;
  std::vector<Point> second;
  split_point_list(wire->points, vertex, first, second);
  wire->points = first;
  const int old_id = wire->id;
  BoardWire piece;
  piece.id = ++board.board_wire_counter;
  piece.points = second;
  piece.colour = wire->colour;
  board.board_wires.insert(board.board_wires.begin() + wire_index, piece);  // invalidates `wire`
  rewrite_board_nodes(0, 0, old_id, piece.id);
  add_board_node(p, piece.id, start_id, old_id, end_id, terminal);
}

void connect_board_element(int element_index) {
  const BoardElement* found = at_index(board.board_elements, element_index);
  if (!found) return;
  const int x = found->x;
  const int y = found->y;
  const Point centre{x + 1, y + 1};
  const Point side_point[4] = {{x, y + 1}, {x + 2, y + 1}, {x + 1, y}, {x + 1, y + 2}};
  std::string names[4];
  board_element_terminals(element_index, names[0], names[1], names[2], names[3]);

  for (int side = 0; side < 4; ++side) {
    int vertex = 0;
    int at_vertex = 0;
    const int w = find_board_wire_at_point(side_point[side], vertex, at_vertex);
    if (w > 0) before::attach_at_board_wire_point(0, 0, names[side], w, side_point[side], vertex, at_vertex);
  }

  const Point refs[5] = {centre, side_point[0], side_point[1], side_point[2], side_point[3]};
  std::vector<BoardWire> kept;
  std::vector<int> dropped_ids;
  for (BoardWire& wire : board.board_wires) {
    const size_t n = wire.points.size();
    bool inside = false;
    if (n == 3) {
      inside = wire.points[1] == centre;
    } else if (n == 2) {
      for (int a = 0; a < 5 && !inside; ++a) {
        for (int b = a + 1; b < 5 && !inside; ++b) {
          inside = is_wire_between_points(wire.points, refs[a], refs[b]) == 1;
        }
      }
    }
    if (inside) {
      dropped_ids.push_back(wire.id);
    } else if (n >= 2) {
      kept.push_back(std::move(wire));
    }
  }
  board.board_wires = std::move(kept);
  for (int id : dropped_ids) {
    if (id > 0) rewrite_board_nodes(id, 0, id, 0);
  }

  for (size_t i = 0; i < board.board_elements.size(); ++i) {
    const int other_index = static_cast<int>(i) + 1;
    if (other_index == element_index) continue;
    const BoardElement& o = board.board_elements[i];
    std::string on[4];
    board_element_terminals(other_index, on[0], on[1], on[2], on[3]);
    const int u = o.x;
    const int v = o.y;
    enum { L, R, T, B };
    struct Case {
      int mine;
      int theirs;
      int du;
      int dv;
    };
    static const Case kCases[12] = {
        {L, R, -2, 0}, {R, L, 2, 0},  {T, B, 0, -2}, {B, T, 0, 2},   {L, T, -1, 1}, {L, B, -1, -1},
        {R, T, 1, 1},  {R, B, 1, -1}, {T, L, 1, -1}, {T, R, -1, -1}, {B, L, 1, 1},  {B, R, -1, 1},
    };
    for (const Case& c : kCases) {
      if (names[c.mine].empty() || on[c.theirs].empty()) continue;
      if (u != x + c.du || v != y + c.dv) continue;
      add_board_node(side_point[c.mine], 0, 0, 0, 0, on[c.theirs], names[c.mine]);
    }
  }
}

// The delete tool's double click on an empty place, after it has emptied the
// wires, nodes, annotations and arrows.
void connect_every_element() {
  for (int i = 1; i <= static_cast<int>(board.board_elements.size()); ++i) connect_board_element(i);
}

}  // namespace before

namespace {

// What a drawing is made of; the random drawings mix them.
struct Recipe {
  int elements = 30;
  int span = 8;        // elements stand at columns and rows 0 .. span
  int pile_share = 0;  // percent of the elements put on one of the pile places
  int wires = 20;
  int inner_wires = 0;  // two-point wires between the reference points of the first element's place
  int nodes = 12;
  int node_entries = 6;  // at most, of each kind, in a random node
  int crowded_node = 0;  // a node at the first element's left side listing this many terminals
};

class BoardConnectionsReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    reset_board_ui();
  }
  void TearDown() override {
    init_global_data();
    reset_board_ui();
  }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  // An element of a random shape code; its id names its kind as the board's
  // own ids do, some ids repeat an earlier one, a few are empty.
  BoardElement random_element(int serial) {
    BoardElement e;
    e.picture = chance(4) ? pick(59, 64) : chance(2) ? 0 : pick(1, 58);
    const int code = e.picture;
    std::string prefix = "电阻";
    if (code >= 9 && code <= 20) prefix = "双掷";
    else if ((code >= 29 && code <= 32) || code >= 51) prefix = "变阻器";
    e.id = prefix + std::to_string(serial);
    if (serial > 1 && chance(5)) e.id = board.board_elements[pick(0, serial - 2)].id;
    if (chance(2)) e.id.clear();
    e.state = shape_terminal_class(code);
    return e;
  }

  // Every terminal name an element of the drawing may have.
  std::vector<std::string> all_names() const {
    std::vector<std::string> names;
    for (const BoardElement& e : board.board_elements)
      for (const char* end : {"∧", "∨", "左∧", "右∧", "右∨"}) names.push_back(e.id + end);
    return names;
  }

  std::vector<int> random_ids(int count) {
    std::vector<int> ids;
    const int top = board.board_wire_counter + 2;
    for (int k = pick(0, count); k > 0; --k) ids.push_back(chance(5) ? pick(-2, 0) : pick(1, top));
    return ids;
  }

  void make(const Recipe& r) {
    SetUp();
    const Point piles[4] = {{3, 3}, {5, 3}, {4, 2}, {4, 4}};  // places whose sides meet at (5, 4) and around it
    for (int k = 1; k <= r.elements; ++k) {
      BoardElement e = random_element(k);
      if (chance(r.pile_share)) {
        const Point at = piles[pick(0, 3)];
        e.x = at.x;
        e.y = at.y;
      } else {
        e.x = pick(0, r.span);
        e.y = pick(0, r.span);
      }
      board.board_elements.push_back(e);
    }
    auto add_wire = [&](std::vector<Point> points) {
      BoardWire w;
      w.id = chance(3) ? (chance(50) ? 0 : pick(1, board.board_wire_counter + 1)) : ++board.board_wire_counter;
      w.points = std::move(points);
      w.colour = pick(0, 3);
      board.board_wires.push_back(w);
    };
    for (int k = 0; k < r.wires; ++k) {
      const int form = pick(0, 5);
      const Point a{pick(0, r.span + 2), pick(0, r.span + 2)};
      if (form == 0 && !board.board_elements.empty()) {  // between two reference points of an element
        const BoardElement& e = board.board_elements[pick(0, static_cast<int>(board.board_elements.size()) - 1)];
        const Point refs[5] = {
            {e.x + 1, e.y + 1}, {e.x, e.y + 1}, {e.x + 2, e.y + 1}, {e.x + 1, e.y}, {e.x + 1, e.y + 2}};
        add_wire({refs[pick(0, 4)], refs[pick(0, 4)]});
      } else if (form == 1 && !board.board_elements.empty()) {  // turning at an element's centre
        const BoardElement& e = board.board_elements[pick(0, static_cast<int>(board.board_elements.size()) - 1)];
        add_wire({{e.x, e.y + 1}, {e.x + 1, e.y + 1}, {e.x + 1, e.y + 2}});
      } else if (form == 2) {  // too short to draw
        add_wire(chance(50) ? std::vector<Point>{} : std::vector<Point>{a});
      } else if (form == 3) {  // horizontal, through several nodes
        add_wire({a, {a.x + pick(1, 6), a.y}});
      } else if (form == 4) {  // vertical
        add_wire({a, {a.x, a.y + pick(1, 6)}});
      } else {  // bent
        const Point b{a.x + pick(1, 4), a.y};
        add_wire({a, b, {b.x, b.y + pick(1, 4)}, {b.x + pick(1, 3), b.y + 4}});
      }
    }
    if (!board.board_elements.empty()) {
      const BoardElement& first = board.board_elements.front();
      const Point refs[5] = {{first.x + 1, first.y + 1},
                             {first.x, first.y + 1},
                             {first.x + 2, first.y + 1},
                             {first.x + 1, first.y},
                             {first.x + 1, first.y + 2}};
      for (int k = 0; k < r.inner_wires; ++k) add_wire({refs[pick(0, 4)], refs[pick(0, 4)]});
    }
    const std::vector<std::string> names = all_names();
    for (int k = 0; k < r.nodes; ++k) {
      BoardNode n;
      n.position = {pick(0, r.span + 2), pick(0, r.span + 2)};
      n.start_wire_ids = random_ids(r.node_entries);
      n.end_wire_ids = random_ids(r.node_entries);
      for (int t = pick(0, r.node_entries); t > 0 && !names.empty(); --t)
        n.terminals.push_back(names[static_cast<size_t>(pick(0, static_cast<int>(names.size()) - 1))]);
      n.junction = pick(0, 1);
      board.board_nodes.push_back(n);
    }
    if (r.crowded_node > 0 && !board.board_elements.empty()) {
      BoardNode n;
      n.position = {board.board_elements.front().x, board.board_elements.front().y + 1};
      for (int k = 0; k < r.crowded_node; ++k)
        n.terminals.push_back(names[static_cast<size_t>(pick(0, static_cast<int>(names.size()) - 1))]);
      n.start_wire_ids = random_ids(r.crowded_node);
      n.end_wire_ids = random_ids(r.crowded_node);
      n.junction = 1;
      board.board_nodes.insert(board.board_nodes.begin() + pick(0, static_cast<int>(board.board_nodes.size())), n);
    }
  }

  // Runs `current` on the drawing and `reference` on a copy, and compares.
  template <class Current, class Reference>
  ::testing::AssertionResult same(Current current, Reference reference) {
    const BoardState start = board;
    reference();
    const BoardState expected = board;
    board = start;
    current();
    if (!(board.board_nodes == expected.board_nodes)) return ::testing::AssertionFailure() << "the nodes differ";
    if (!(board.board_wires == expected.board_wires)) return ::testing::AssertionFailure() << "the wires differ";
    if (!(board.board_elements == expected.board_elements))
      return ::testing::AssertionFailure() << "the elements differ";
    if (board.board_wire_counter != expected.board_wire_counter)
      return ::testing::AssertionFailure() << "the wire counter differs";
    return ::testing::AssertionSuccess();
  }

  std::mt19937 rng_{20260601};
};

struct NamedRecipe {
  const char* name;
  Recipe recipe;
};

// Plain random drawings, and the crowded shapes: piles at the places whose
// sides meet at one point, a node holding hundreds of terminals and ids, a
// pile of wires under the first element.
const NamedRecipe kRecipes[] = {
    {"sparse", {30, 10, 0, 20, 0, 12, 6, 0}},
    {"dense", {60, 5, 0, 40, 0, 30, 8, 0}},
    {"piles", {90, 8, 70, 20, 0, 10, 6, 0}},
    {"crowded node", {40, 8, 20, 20, 0, 10, 40, 400}},
    {"wires under an element", {20, 8, 10, 10, 60, 10, 30, 0}},
};

TEST_F(BoardConnectionsReferenceTest, RewritesLeaveTheNodesAsTheListRebuildDid) {
  for (const NamedRecipe& r : kRecipes) {
    for (int round = 0; round < 30; ++round) {
      make(r.recipe);
      const std::vector<std::string> names = all_names();
      const int top = board.board_wire_counter + 2;
      for (int step = 0; step < 8; ++step) {
        auto id = [&] { return chance(20) ? pick(-1, 0) : pick(1, top); };
        auto name = [&]() -> std::string {
          return chance(20) || names.empty() ? ""
                                             : names[static_cast<size_t>(pick(0, static_cast<int>(names.size()) - 1))];
        };
        const int old_start = id(), new_start = id(), old_end = id(), new_end = id();
        const std::string old_terminal = name(), new_terminal = name();
        ASSERT_TRUE(same(
            [&] { rewrite_board_nodes(old_start, new_start, old_end, new_end, old_terminal, new_terminal); },
            [&] { before::rewrite_board_nodes(old_start, new_start, old_end, new_end, old_terminal, new_terminal); }))
            << r.name << " round " << round << " step " << step;
      }
    }
  }
}

TEST_F(BoardConnectionsReferenceTest, DetachingFromACrowdedNodeRemovesWhatTheRewritesDid) {
  // A bank: 300 resistors, each joined at its left to one node and at its
  // right to another, as a file may hold them; one name is listed twice.
  for (int k = 1; k <= 300; ++k) {
    BoardElement e;
    e.id = "电阻" + std::to_string(k);
    e.picture = 25;
    e.x = 2 + 4 * (k % 20);
    e.y = 2 + 4 * (k / 20);
    board.board_elements.push_back(e);
  }
  BoardNode left, right;
  left.position = {1, 1};
  right.position = {1, 2};
  for (const BoardElement& e : board.board_elements) {
    left.terminals.push_back(e.id + "∧");
    right.terminals.push_back(e.id + "∨");
  }
  left.terminals.push_back("电阻7∧");
  left.start_wire_ids = {4, 4, 9};
  left.junction = right.junction = 1;
  board.board_nodes = {left, right};
  for (int element : {150, 1, 299, 7}) {
    ASSERT_TRUE(same([&] { detach_board_element_terminals(element); },
                     [&] {
                       const std::string id = board.board_elements[element - 1].id;
                       for (const std::string& name : {id + "∧", id + "∨"})
                         before::rewrite_board_nodes(0, 0, 0, 0, name);
                     }))
        << "element " << element;
    detach_board_element_terminals(element);
  }
  // Every name but the detached ones, each once, in the bank's order.
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_EQ(board.board_nodes[0].terminals.size(), 296u);
  EXPECT_EQ(board.board_nodes[0].terminals.front(), "电阻2∧");
  EXPECT_EQ(board.board_nodes[0].start_wire_ids, (std::vector<int>{4, 4, 9})) << "a terminal's rewrite leaves the ids";
  EXPECT_EQ(board.board_nodes[1].terminals.back(), "电阻300∨");
}

TEST_F(BoardConnectionsReferenceTest, ConnectingAnElementJoinsAndCutsAsBefore) {
  for (const NamedRecipe& r : kRecipes) {
    for (int round = 0; round < 40; ++round) {
      make(r.recipe);
      if (board.board_elements.empty()) continue;
      for (int step = 0; step < 4; ++step) {
        const int e = step == 0 ? 1 : pick(1, static_cast<int>(board.board_elements.size()));
        ASSERT_TRUE(same([&] { connect_board_element(e); }, [&] { before::connect_board_element(e); }))
            << r.name << " round " << round << " element " << e;
        connect_board_element(e);
      }
    }
  }
}

TEST_F(BoardConnectionsReferenceTest, ClearingWithTheDeleteToolJoinsTouchingElementsAsBefore) {
  for (const NamedRecipe& r : kRecipes) {
    for (int round = 0; round < 40; ++round) {
      make(r.recipe);
      board.board_wires.clear();
      board.board_nodes.clear();
      ASSERT_TRUE(same([] { connect_touching_board_elements(); }, [] { before::connect_every_element(); }))
          << r.name << " round " << round;
    }
  }
}

TEST_F(BoardConnectionsReferenceTest, TwoPilesSideBySideJoinAtTheirMeetingPoint) {
  // Forty resistors at (3, 3) and forty at (5, 3), in turns, and a switch
  // standing upright below the meeting point (5, 4), its top on it.
  for (int k = 1; k <= 80; ++k) {
    BoardElement e;
    e.id = "电阻" + std::to_string(k);
    e.picture = 25;
    e.x = k % 2 ? 3 : 5;
    e.y = 3;
    board.board_elements.push_back(e);
  }
  BoardElement upright;
  upright.id = "开关1";
  upright.picture = 7;
  upright.x = 4;
  upright.y = 4;
  board.board_elements.insert(board.board_elements.begin() + 40, upright);
  board_ui.board_tool = "删除元件及导线";
  board_ui.board_press_deleted = 0;
  ASSERT_TRUE(same([] { handle_board_double_click(5, 5); },
                   [] {
                     board.board_wires.clear();
                     board.board_nodes.clear();
                     board.board_annotations.clear();
                     board.board_arrows.clear();
                     before::connect_every_element();
                   }));
  // One node: the first resistor's right end meets the second's left end
  // first, then every other resistor and the switch's top join it.
  ASSERT_EQ(board.board_nodes.size(), 1u);
  const BoardNode& joint = board.board_nodes[0];
  EXPECT_EQ(joint.position, (Point{5, 4}));
  EXPECT_EQ(joint.terminals.size(), 81u);
  EXPECT_EQ(joint.terminals[0], "电阻2∧");
  EXPECT_EQ(joint.terminals[1], "电阻1∨");
  EXPECT_EQ(joint.junction, 1);
}

}  // namespace
