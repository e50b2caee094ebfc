/*
 * Checks the code that keeps a circuit board's wires, elements and connection nodes consistent
 * while a drawing is edited. The tests work on the shared `board` and `board_ui` state: the
 * fixture resets them, small builders append wires and elements, an editing call runs, and the
 * resulting lists are compared with expected ones. Three helpers judge the result: `nodes_sound`
 * looks at the node list alone, `joined` follows shared wire ids to see what is connected, and
 * `nodes_match_drawing` compares node entries with the geometry. Wires and elements are passed to
 * the tested calls by 1-based index, while nodes refer to wires by id, so the two must not be
 * mixed up.
 */
#include "board/board_connections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_transforms.h"
#include "model/testdata/record_printers.h"

namespace {

using Ids = std::vector<int>;
using Names = std::vector<std::string>;

// The total over the three lists decides both the junction flag and whether a node may stay. A
// wire that starts and ends at the same node counts twice.
size_t entries(const BoardNode& n) { return n.start_wire_ids.size() + n.end_wire_ids.size() + n.terminals.size(); }

// The rules every node list must keep; `after_rewrite` adds the two-entry minimum.
::testing::AssertionResult nodes_sound(bool after_rewrite = true) {
  // Positions are stored as pairs because std::pair brings the ordering that std::set needs.
  std::set<std::pair<int, int>> seen;
  for (const BoardNode& n : board.board_nodes) {
    const auto pos = std::make_pair(n.position.x, n.position.y);
    if (!seen.insert(pos).second)
      return ::testing::AssertionFailure() << "two nodes at " << pos.first << "," << pos.second;
    // Three entries make a junction: a wire end, a wire start and a terminal give 1, while a wire
    // end and a terminal give 0.
    if (n.junction != (entries(n) >= 3 ? 1 : 0))
      return ::testing::AssertionFailure() << "junction wrong at " << pos.first << "," << pos.second;
    // A node with a single entry connects nothing. `add_board_node` may still create one, so tests
    // that only add nodes pass false here.
    if (after_rewrite && entries(n) < 2)
      return ::testing::AssertionFailure()
             << "node with " << entries(n) << " entries at " << pos.first << "," << pos.second;
    // A set drops repeats, so a smaller set means a duplicate within that list. The same id in
    // both the start and the end list is allowed, since a closed wire begins and ends at one
    // point.
    if (std::set<int>(n.start_wire_ids.begin(), n.start_wire_ids.end()).size() != n.start_wire_ids.size() ||
        std::set<int>(n.end_wire_ids.begin(), n.end_wire_ids.end()).size() != n.end_wire_ids.size() ||
        std::set<std::string>(n.terminals.begin(), n.terminals.end()).size() != n.terminals.size())
      return ::testing::AssertionFailure() << "duplicate entry at " << pos.first << "," << pos.second;
  }
  return ::testing::AssertionSuccess();
}

// The pointer leads into `board.board_nodes`, so fetch it again after a call that adds or removes
// nodes. Null means that no node lies at the point.
const BoardNode* node_at(Point p) {
  for (const BoardNode& n : board.board_nodes)
    if (n.position == p) return &n;
  return nullptr;
}

// Ids differ from list positions once wires have been split or deleted, hence the search. Null
// tells `nodes_match_drawing` that a node names a wire that is gone.
const BoardWire* wire_by_id(int id) {
  for (const BoardWire& w : board.board_wires)
    if (w.id == id) return &w;
  return nullptr;
}

// Joins the nodes that share a wire id, as the simplified diagram does, and
// tells whether two terminal names end up in one group.
bool joined(const std::string& a, const std::string& b) {
  // Union-find over node indices: nodes naming the same wire id are merged, and then the groups
  // holding the two terminals are compared. Elements do not link their own terminals, so a
  // resistor's two ends stay apart unless wires join them.
  const auto& nodes = board.board_nodes;
  std::vector<int> parent(nodes.size());
  for (size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
  // Walks up to the group's root and shortens the path on the way by pointing nodes at their
  // grandparents.
  auto find = [&](int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  // Remembers the first node seen for each wire id. If wire 3 starts at node 0 and ends at node 2,
  // the map holds 3 -> 0, and reaching node 2 merges it into node 0's group.
  std::map<int, int> first_with_id;
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const Ids* ids : {&nodes[i].start_wire_ids, &nodes[i].end_wire_ids}) {
      for (int id : *ids) {
        // `emplace` leaves an existing entry alone, so `fresh` is false exactly when an earlier
        // list has already named this id.
        auto [it, fresh] = first_with_id.emplace(id, static_cast<int>(i));
        if (!fresh) parent[find(static_cast<int>(i))] = find(it->second);
      }
    }
  }
  // Sets, because a name could sit in more than one node. A name held by no node leaves its set
  // empty, and the answer is then false.
  std::set<int> groups_a;
  std::set<int> groups_b;
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const std::string& t : nodes[i].terminals) {
      if (t == a) groups_a.insert(find(static_cast<int>(i)));
      if (t == b) groups_b.insert(find(static_cast<int>(i)));
    }
  }
  for (int g : groups_a)
    if (groups_b.count(g)) return true;
  return false;
}

// Gives each test an empty board and short builders for wires, elements and expected nodes. The
// builders append directly to the board's lists and make no connections, so a test decides when
// nodes come into being.
class BoardConnectionsTest : public ::testing::Test {
 protected:
  // Also called directly by the looping tests to start each case from an empty board. The draft's
  // points are cleared as well, so a wire left half drawn in one case cannot be finished in the
  // next.
  void SetUp() override {
    init_global_data();
    reset_board_ui();
    board.board_wire_draft.points.clear();
  }
  // A finished wire with the next id.
  static int wire(std::vector<Point> points, int colour = 0) {
    BoardWire w;
    // Incremented before use, so the first wire on a fresh board gets id 1 and 0 stays free to
    // mean "no wire" in the node calls.
    w.id = ++board.board_wire_counter;
    w.points = std::move(points);
    w.colour = colour;
    board.board_wires.push_back(w);
    return w.id;
  }
  // (x, y) is the upper left corner and y grows downward. The sides lie at (x, y+1) left, (x+2,
  // y+1) right, (x+1, y) top and (x+1, y+2) bottom, with the centre at (x+1, y+1). Returns the
  // 1-based index that `connect_board_element` takes.
  static int element(const std::string& id, int x, int y, int code) {
    BoardElement e;
    e.id = id;
    e.x = x;
    e.y = y;
    e.picture = code;
    e.state = shape_terminal_class(code);
    board.board_elements.push_back(e);
    return static_cast<int>(board.board_elements.size());
  }
  // Builds an expected node. The junction flag is derived from the entry count, so the literals in
  // the tests need not state it.
  static BoardNode node(Point p, Ids starts, Ids ends, Names terminals) {
    BoardNode n;
    n.position = p;
    n.start_wire_ids = std::move(starts);
    n.end_wire_ids = std::move(ends);
    n.terminals = std::move(terminals);
    n.junction = entries(n) >= 3 ? 1 : 0;
    return n;
  }
};

// ---------------------------------------------------------------- terminals

TEST_F(BoardConnectionsTest, TerminalNamesFollowTheShapeCode) {
  element("双掷开关1", 0, 0, 17);
  element("电源1", 4, 0, 2);
  element("变阻器1", 8, 0, 58);
  element("电阻1", 0, 4, 0);   // no shape
  element("电阻2", 0, 4, 59);  // picture only
  std::string l, r, t, b;
  board_element_terminals(1, l, r, t, b);
  EXPECT_EQ(l, "双掷开关1右∧") << "the pivot of code 17 is on the left";
  EXPECT_EQ(r, "");
  EXPECT_EQ(t, "双掷开关1左∧");
  EXPECT_EQ(b, "双掷开关1右∨");
  board_element_terminals(2, l, r, t, b);
  EXPECT_EQ(l, "电源1∨");
  EXPECT_EQ(r, "电源1∧");
  // Joining the strings checks in one comparison that both are empty.
  EXPECT_EQ(t + b, "");
  board_element_terminals(3, l, r, t, b);
  EXPECT_EQ(l + t, "");
  EXPECT_EQ(r, "变阻器1右∧");
  EXPECT_EQ(b, "变阻器1右∨");
  // Elements 4 and 5 have codes without terminals, while 0, 6 and -1 lie outside the list of five.
  // The "stale" text proves that the outputs are cleared and not merely left alone.
  for (int index : {4, 5, 0, 6, -1}) {
    l = r = t = b = "stale";
    board_element_terminals(index, l, r, t, b);
    EXPECT_EQ(l + r + t + b, "") << index;
  }
}

// ---------------------------------------------------------------- finding wires

TEST_F(BoardConnectionsTest, FindWireReportsVerticesAndSegmentInsides) {
  wire({{1, 1}, {5, 1}, {5, 4}});  // horizontal then vertical
  wire({{0, 0}, {3, 3}});          // slanting
  wire({{7, 7}, {9, 7}});
  // `vertex` is 1-based. On a vertex it is that vertex's number with `at_vertex` 1; inside a
  // segment it is the number of the vertex ending the segment with `at_vertex` 0. So (3,1),
  // between vertices 1 and 2 of the first wire, gives 2 and 0. A miss gives 0 for all three.
  struct Case {
    Point p;
    int wire, vertex, at_vertex;
  } cases[] = {
      {{1, 1}, 1, 1, 1}, {{3, 1}, 1, 2, 0}, {{5, 1}, 1, 2, 1}, {{5, 2}, 1, 3, 0}, {{5, 4}, 1, 3, 1},
      {{0, 0}, 2, 1, 1}, {{3, 3}, 2, 2, 1}, {{1, 1}, 1, 1, 1}, {{2, 2}, 0, 0, 0},  // inside the slanting segment: never
                                                                                   // found
      {{6, 1}, 0, 0, 0},                                                           // beyond the end, on the same line
      {{5, 5}, 0, 0, 0}, {{8, 7}, 3, 2, 0},
  };
  for (const Case& c : cases) {
    // Starting from 99 shows that both outputs are written even when nothing is found.
    int vertex = 99;
    int at_vertex = 99;
    EXPECT_EQ(find_board_wire_at_point(c.p, vertex, at_vertex), c.wire) << c.p.x << "," << c.p.y;
    EXPECT_EQ(vertex, c.vertex) << c.p.x << "," << c.p.y;
    EXPECT_EQ(at_vertex, c.at_vertex) << c.p.x << "," << c.p.y;
  }
}

// List order decides, not the better match: the second wire has a vertex exactly at (3,2), yet the
// first is reported with the point inside its segment.
TEST_F(BoardConnectionsTest, FindWireTakesTheFirstWireInListOrder) {
  wire({{0, 2}, {6, 2}});
  wire({{3, 0}, {3, 2}, {3, 5}});  // crosses the first at (3, 2) with a vertex there
  int vertex = 0;
  int at_vertex = 0;
  EXPECT_EQ(find_board_wire_at_point({3, 2}, vertex, at_vertex), 1);
  EXPECT_EQ(vertex, 2);
  EXPECT_EQ(at_vertex, 0);
}

// ---------------------------------------------------------------- nodes

TEST_F(BoardConnectionsTest, AddNodeMergesIntoTheNodeAtThePoint) {
  // After the point come two start ids, two end ids and two terminal names. A 0 or an empty name
  // means that nothing is given in that place.
  add_board_node({2, 3}, 5, 0, 0, 0, "电阻1∧");
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({2, 3}, {5}, {}, {"电阻1∧"})));
  // Start id 5 is already listed and is not repeated, but 5 as an end id goes into the other list.
  // The node ends up with two entries of each kind, six in all, and so is a junction.
  add_board_node({2, 3}, 5, 6, 7, 5, "电阻1∧", "电灯1∨");
  add_board_node({2, 3}, 5);  // the same id at the same point is listed once
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({2, 3}, {5, 6}, {7, 5}, {"电阻1∧", "电灯1∨"})));
  EXPECT_EQ(board.board_nodes[0].junction, 1);
  add_board_node({4, 3}, 0, 0, 9);
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_TRUE(same_record(board.board_nodes[1], node({4, 3}, {}, {9}, {})));
  // The node at (4,3) has just one entry, which adding allows, so the two-entry minimum is
  // switched off.
  EXPECT_TRUE(nodes_sound(false));
}

TEST_F(BoardConnectionsTest, AddNodeJunctionCountsAllThreeLists) {
  // One start id and one terminal make two entries, so there is no junction yet. The end id added
  // next brings the count to three.
  add_board_node({1, 1}, 1, 0, 0, 0, "开关1∧");
  EXPECT_EQ(board.board_nodes[0].junction, 0);
  add_board_node({1, 1}, 0, 0, 2);
  EXPECT_EQ(board.board_nodes[0].junction, 1);
  add_board_node({2, 2}, 3, 3, 0, 0, "电阻1∧", "电阻1∧");  // a new node gets no duplicates either
  EXPECT_TRUE(same_record(board.board_nodes[1], node({2, 2}, {3}, {}, {"电阻1∧"})));
  EXPECT_EQ(board.board_nodes[1].junction, 0);
  add_board_node({3, 3});  // nothing given: no empty node
  EXPECT_EQ(board.board_nodes.size(), 2u);
  EXPECT_TRUE(nodes_sound(false));
}

TEST_F(BoardConnectionsTest, RewriteReplacesDropsAndPrunes) {
  // Assigned directly, so that the list can hold a node that is already too short and ids for
  // which no wires exist.
  board.board_nodes = {
      node({0, 0}, {1, 2}, {3}, {"电阻1∧"}), node({1, 0}, {1}, {4}, {}), node({2, 0}, {5}, {}, {"电阻1∧"}),
      node({3, 0}, {6}, {}, {}),  // already short: any rewrite removes it
  };
  // The arguments are old and new start id, old and new end id, old and new terminal name. The
  // replacement keeps its place, so {1, 2} becomes {7, 2}. The node at (3,0) goes although it
  // never named wire 1, because pruning covers the whole list.
  rewrite_board_nodes(1, 7);
  ASSERT_EQ(board.board_nodes.size(), 3u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({0, 0}, {7, 2}, {3}, {"电阻1∧"})));
  EXPECT_TRUE(same_record(board.board_nodes[1], node({1, 0}, {7}, {4}, {})));
  // An empty new name drops the old one. The first node keeps three entries and stays a junction;
  // the node at (2,0) falls to one entry and is removed.
  rewrite_board_nodes(0, 0, 0, 0, "电阻1∧");
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({0, 0}, {7, 2}, {3}, {})));
  EXPECT_EQ(board.board_nodes[0].junction, 1);
  EXPECT_EQ(board.board_nodes[1].position, (Point{1, 0}));
  // A new id of 0 drops the end id. Two entries remain, so the junction flag must be recomputed to
  // 0.
  rewrite_board_nodes(0, 0, 3, 0);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({0, 0}, {7, 2}, {}, {})));
  EXPECT_EQ(board.board_nodes[0].junction, 0);
  rewrite_board_nodes(0, 0, 0, 0, "电灯1∨", "电灯2∨");  // nothing to replace
  EXPECT_EQ(board.board_nodes.size(), 2u);
  // The node at (1,0) loses end id 4 and has only start id 7 left, so it is pruned.
  rewrite_board_nodes(0, 0, 4, 0);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, RewriteOntoAnIdTheNodeHoldsDoesNotDuplicateIt) {
  board.board_nodes = {node({0, 0}, {}, {3, 8}, {"电阻1∨"})};
  // Turning 3 into 8 would list 8 twice, so the two merge into one. With the terminal that leaves
  // two entries, just enough for the node to survive.
  rewrite_board_nodes(0, 0, 3, 8);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({0, 0}, {}, {8}, {"电阻1∨"})));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, DetachRemovesEveryNameTheElementCouldHave) {
  element("变阻器1", 0, 0, 51);  // shows only 左∧ and 右∧
  element("双掷开关2", 4, 0, 9);
  element("电阻1", 8, 0, 25);
  element("电阻11", 8, 4, 25);
  board.board_nodes = {
      node({0, 1}, {1}, {}, {"变阻器1左∧"}),
      node({2, 1}, {2}, {}, {"变阻器1右∨"}),  // a name the present code does not show
      node({1, 0}, {3}, {}, {"变阻器1右∧", "双掷开关2右∧"}),
      node({8, 1}, {4}, {}, {"电阻1∧"}),
      node({8, 5}, {5}, {}, {"电阻11∧"}),
  };
  // The nodes at (0,1) and (2,1) are left with one wire id each and go. The node at (1,0) still
  // has a wire and the switch's terminal, so it stays: five nodes become three.
  detach_board_element_terminals(1);
  ASSERT_EQ(board.board_nodes.size(), 3u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({1, 0}, {3}, {}, {"双掷开关2右∧"})));
  detach_board_element_terminals(2);
  ASSERT_EQ(board.board_nodes.size(), 2u);
  // Names must match in full. Matching by prefix would also strip the terminal of 电阻11.
  detach_board_element_terminals(3);
  ASSERT_EQ(board.board_nodes.size(), 1u) << "电阻11 is not 电阻1";
  EXPECT_EQ(board.board_nodes[0].terminals, Names{"电阻11∧"});
  detach_board_element_terminals(9);  // no such element
  EXPECT_EQ(board.board_nodes.size(), 1u);
}

// ---------------------------------------------------------------- splitting

TEST_F(BoardConnectionsTest, SplitPointListSharesTheSplitVertex) {
  // `k` is a 1-based vertex number. The first part keeps vertices 1 to k and the second k to the
  // end, so both contain vertex k and the two wires meet there.
  const std::vector<Point> pts{{0, 0}, {1, 0}, {2, 0}, {2, 5}};
  struct Case {
    int k;
    std::vector<Point> first, second;
  } cases[] = {
      {1, {{0, 0}}, pts}, {2, {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}, {2, 5}}},
      {4, pts, {{2, 5}}}, {0, {{0, 0}}, pts},  // clamped, never out of range
      {9, pts, {{2, 5}}},
  };
  for (const Case& c : cases) {
    // The outputs start with a foreign point to show that they are replaced and not appended to.
    std::vector<Point> a{{9, 9}};
    std::vector<Point> b{{9, 9}};
    split_point_list(pts, c.k, a, b);
    EXPECT_EQ(a, c.first) << c.k;
    EXPECT_EQ(b, c.second) << c.k;
  }
  std::vector<Point> a{{9, 9}};
  std::vector<Point> b{{9, 9}};
  // With no vertex to clamp to, both parts must come out empty.
  split_point_list({}, 1, a, b);
  EXPECT_TRUE(a.empty() && b.empty());
}

TEST_F(BoardConnectionsTest, IsWireBetweenPointsLooksAtTheFirstTwoPointsOnly) {
  EXPECT_EQ(is_wire_between_points({{1, 1}, {3, 1}}, {1, 1}, {3, 1}), 1);
  EXPECT_EQ(is_wire_between_points({{3, 1}, {1, 1}}, {1, 1}, {3, 1}), 1);
  EXPECT_EQ(is_wire_between_points({{1, 1}, {3, 1}, {3, 4}}, {1, 1}, {3, 1}), 1);
  // The points lie on the same line and the wire does reach (3,1), but its first two points are
  // (1,1) and (2,1), so it does not count.
  EXPECT_EQ(is_wire_between_points({{1, 1}, {2, 1}, {3, 1}}, {1, 1}, {3, 1}), 0);
  // One point is not a wire, even when the two places asked about coincide.
  EXPECT_EQ(is_wire_between_points({{1, 1}}, {1, 1}, {1, 1}), 0);
  EXPECT_EQ(is_wire_between_points({}, {0, 0}, {0, 0}), 0);
}

TEST_F(BoardConnectionsTest, AttachAtAWireEndAddsItsIdWithoutSplitting) {
  const int w = wire({{0, 0}, {4, 0}, {4, 3}});
  // The arguments are start id, end id, terminal name, wire index, point, vertex and at-vertex
  // flag. Vertex 1 is the wire's first point, so its id joins the start list.
  attach_at_board_wire_point(0, 0, "电阻1∧", 1, {0, 0}, 1, 1);
  // Vertex 3 is the last of three, so the wire's id joins the end list, next to the given end id
  // 2.
  attach_at_board_wire_point(0, 2, "", 1, {4, 3}, 3, 1);
  ASSERT_EQ(board.board_wires.size(), 1u);
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({0, 0}, {w}, {}, {"电阻1∧"})));
  EXPECT_TRUE(same_record(board.board_nodes[1], node({4, 3}, {}, {w, 2}, {})));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, NewWireStartedInTheMiddleOfAWireSplitsIt) {
  const int old = wire({{2, 4}, {8, 4}}, 0x0000FF);
  // A second wire in the list shows where the new piece goes: directly after the wire it was cut
  // from, not at the end.
  const int other = wire({{0, 0}, {0, 1}});
  // the old wire ends on a lamp terminal
  add_board_node({8, 4}, 0, 0, old, 0, "电灯1∧");
  // The drawn wire takes its id before the split, so the cut-off piece gets the next one. Here the
  // old wire is 1, the other 2, the drawn one 3 and the piece 4.
  const int drawn = ++board.board_wire_counter;  // the wire being started
  int vertex = 0;
  int at_vertex = 0;
  ASSERT_EQ(find_board_wire_at_point({5, 4}, vertex, at_vertex), 1);
  attach_at_board_wire_point(drawn, 0, "", 1, {5, 4}, vertex, at_vertex);

  ASSERT_EQ(board.board_wires.size(), 3u);
  EXPECT_EQ(board.board_wires[0].id, old);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{2, 4}, {5, 4}}));
  const BoardWire& piece = board.board_wires[1];  // right after the old wire
  EXPECT_EQ(piece.id, drawn + 1);
  EXPECT_EQ(board.board_wire_counter, drawn + 1);
  EXPECT_EQ(piece.points, (std::vector<Point>{{5, 4}, {8, 4}}));
  EXPECT_EQ(piece.colour, 0x0000FF);
  EXPECT_TRUE(piece.end_a.empty() && piece.end_b.empty());
  EXPECT_EQ(board.board_wires[2].id, other);

  const BoardNode* split = node_at({5, 4});
  ASSERT_NE(split, nullptr);
  // The old wire now ends here, while the piece and the drawn wire start here. That makes three
  // entries and therefore a junction.
  EXPECT_EQ(*split, node({5, 4}, {piece.id, drawn}, {old}, {}));
  EXPECT_EQ(split->junction, 1);
  // The old wire no longer reaches (8,4), so the split must rename its end entry there to the
  // piece's id. Otherwise the lamp would be tied to a wire that ends elsewhere.
  const BoardNode* far_end = node_at({8, 4});
  ASSERT_NE(far_end, nullptr);
  EXPECT_EQ(*far_end, node({8, 4}, {}, {piece.id}, {"电灯1∧"})) << "the lamp now hangs on the new piece";
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, AttachAtAnInnerVertexSplitsWithoutAddingAPoint) {
  const int old = wire({{0, 0}, {3, 0}, {3, 3}, {6, 3}});
  // Point (3,3) is already vertex 3 of 4, so it is shared by both parts without being inserted.
  // The results have three and two points.
  attach_at_board_wire_point(0, 40, "", 1, {3, 3}, 3, 1);
  ASSERT_EQ(board.board_wires.size(), 2u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{0, 0}, {3, 0}, {3, 3}}));
  EXPECT_EQ(board.board_wires[1].points, (std::vector<Point>{{3, 3}, {6, 3}}));
  EXPECT_TRUE(same_record(*node_at({3, 3}), node({3, 3}, {board.board_wires[1].id}, {old, 40}, {})));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, AttachInsideTheLastSegmentSplitsIt) {
  const int old = wire({{0, 0}, {0, 6}});
  // Vertex 2 is the wire's last, but the flag 0 says that the point lies inside the segment
  // leading to it. The wire is therefore split at (0,5), not merely joined at its end.
  attach_at_board_wire_point(0, 0, "电阻1∨", 1, {0, 6 - 1}, 2, 0);
  ASSERT_EQ(board.board_wires.size(), 2u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{0, 0}, {0, 5}}));
  EXPECT_EQ(board.board_wires[1].points, (std::vector<Point>{{0, 5}, {0, 6}}));
  EXPECT_TRUE(same_record(*node_at({0, 5}), node({0, 5}, {board.board_wires[1].id}, {old}, {"电阻1∨"})));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, AttachWithBadIndicesChangesNothing) {
  wire({{0, 0}, {4, 0}});
  const auto wires_before = board.board_wires;
  // With one wire of two points, wire indices 0 and 2 and vertices 0 and 7 are all out of range.
  // Neither wires nor nodes may change, not even by adding the given start id 5.
  attach_at_board_wire_point(5, 0, "", 0, {1, 0}, 2, 0);
  attach_at_board_wire_point(5, 0, "", 2, {1, 0}, 2, 0);
  attach_at_board_wire_point(5, 0, "", 1, {1, 0}, 0, 0);
  attach_at_board_wire_point(5, 0, "", 1, {1, 0}, 7, 0);
  EXPECT_TRUE(same_records(board.board_wires, wires_before));
  EXPECT_TRUE(board.board_nodes.empty());
}

// ---------------------------------------------------------------- elements

TEST_F(BoardConnectionsTest, ResistorPutAcrossAWireIsInsertedIntoIt) {
  const int w = wire({{0, 5}, {10, 5}});
  add_board_node({0, 5}, w, 0, 0, 0, "电源1∧");
  add_board_node({10, 5}, 0, 0, w, 0, "电源1∨");
  const int r = element("电阻1", 4, 4, 25);  // left side (4,5), right side (6,5)
  // Both sides lie on the wire, so it is cut at (4,5) and (6,5). The middle piece joins the
  // resistor's two sides and is dropped, leaving one wire on each side.
  connect_board_element(r);

  ASSERT_EQ(board.board_wires.size(), 2u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{0, 5}, {4, 5}}));
  EXPECT_EQ(board.board_wires[1].points, (std::vector<Point>{{6, 5}, {10, 5}}));
  for (const BoardWire& wr : board.board_wires)
    EXPECT_EQ(is_wire_between_points(wr.points, {4, 5}, {6, 5}), 0) << "no wire left inside";
  const BoardNode* left = node_at({4, 5});
  const BoardNode* right = node_at({6, 5});
  ASSERT_TRUE(left && right);
  // Each side now has one wire end or start and one terminal, so neither is a junction.
  EXPECT_EQ(*left, node({4, 5}, {}, {w}, {"电阻1∧"}));
  EXPECT_EQ(*right, node({6, 5}, {board.board_wires[1].id}, {}, {"电阻1∨"}));
  EXPECT_EQ(left->junction + right->junction, 0);
  EXPECT_EQ(board.board_nodes.size(), 4u);
  EXPECT_TRUE(nodes_sound());
  EXPECT_TRUE(joined("电源1∧", "电阻1∧"));
  // Holds only because the far end at (10,5) was renamed from the original wire to the new piece.
  EXPECT_TRUE(joined("电源1∨", "电阻1∨"));
  EXPECT_FALSE(joined("电阻1∧", "电阻1∨")) << "the resistor must not be shorted";
}

TEST_F(BoardConnectionsTest, VerticalElementOnAVerticalWireAndAPassingWireOutside) {
  const int w = wire({{3, 0}, {3, 9}});
  const int outside = wire({{0, 2}, {8, 2}});   // runs above the element, untouched
  const int lamp = element("电灯1", 2, 3, 22);  // top (3,3), bottom (3,5)
  connect_board_element(lamp);
  // The horizontal wire crosses the vertical one at (3,2), but a crossing without a node does not
  // connect them. It also moves to third place, since the new piece is inserted before it.
  ASSERT_EQ(board.board_wires.size(), 3u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{3, 0}, {3, 3}}));
  EXPECT_EQ(board.board_wires[1].points, (std::vector<Point>{{3, 5}, {3, 9}}));
  EXPECT_EQ(board.board_wires[2].id, outside);
  EXPECT_TRUE(same_record(*node_at({3, 3}), node({3, 3}, {}, {w}, {"电灯1∧"})));
  EXPECT_TRUE(same_record(*node_at({3, 5}), node({3, 5}, {board.board_wires[1].id}, {}, {"电灯1∨"})));
  EXPECT_EQ(board.board_nodes.size(), 2u);
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, ElementOnABentWireDropsThePieceThroughItsCentre) {
  // The wire comes from the left, turns at the element's centre and leaves
  // upward: the corner piece inside the element goes.
  wire({{0, 3}, {5, 3}, {5, 0}});
  const int motor = element("电动机1", 4, 2, 33);  // left (4,3), right (6,3), top (5,2), bottom (5,4)
  // Cuts at the left side (4,3) and the top (5,2) give three pieces. The middle one runs (4,3),
  // (5,3), (5,2), turning at the centre, and is dropped.
  connect_board_element(motor);
  std::vector<std::vector<Point>> shapes;
  for (const BoardWire& w : board.board_wires) shapes.push_back(w.points);
  EXPECT_EQ(shapes, (std::vector<std::vector<Point>>{{{0, 3}, {4, 3}}, {{5, 2}, {5, 0}}}));
  // left holds the wire end and the terminal; top has no terminal, so the
  // wire that starts there is left unconnected and makes no node
  EXPECT_TRUE(same_record(*node_at({4, 3}), node({4, 3}, {}, {board.board_wires[0].id}, {"电动机1∧"})));
  EXPECT_EQ(node_at({5, 2}), nullptr);
  EXPECT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, ADetourAroundTheElementIsKeptAndShortsIt) {
  const int w = wire({{4, 3}, {3, 3}, {3, 1}, {7, 1}, {7, 3}, {6, 3}});
  const int r = element("电阻1", 4, 2, 25);  // left (4,3), right (6,3)
  // Both sides meet the wire at its ends, so nothing is split. It has six points, so it is neither
  // a direct link between the sides nor a corner at the centre, and it stays as drawn.
  connect_board_element(r);
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].id, w);
  EXPECT_TRUE(joined("电阻1∧", "电阻1∨"));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, OnlyThreePointWiresAreDroppedForTurningAtTheCentre) {
  // slanting tails are never split, so the point counts stay as drawn
  const int four = wire({{4, 3}, {5, 3}, {8, 8}, {9, 9}});
  wire({{6, 3}, {5, 3}, {9, 0}});
  const int r = element("电阻1", 4, 2, 25);  // centre (5,3)
  connect_board_element(r);
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].id, four);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  // The right side (6,3) has no node: the wire that started there is gone, and a lone terminal
  // makes none.
  EXPECT_TRUE(same_record(board.board_nodes[0], node({4, 3}, {four}, {}, {"电阻1∧"})));
}

TEST_F(BoardConnectionsTest, TwoPointWiresBetweenAnyTwoReferencePointsAreDropped) {
  // The centre followed by the left, right, top and bottom sides of an element at (4,4). The loops
  // take each unordered pair once.
  const Point refs[5] = {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}};
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      SetUp();
      const int w = wire({refs[a], refs[b]});
      const int keep = wire({{0, 0}, {0, 3}});
      add_board_node(refs[a], w, 0, 0, 0, "电灯1∧");  // pretend a terminal held it
      add_board_node({0, 0}, keep, 0, 0, 0, "电灯1∨");
      connect_board_element(element("电阻1", 4, 4, 25));
      ASSERT_EQ(board.board_wires.size(), 1u) << a << "-" << b;
      EXPECT_EQ(board.board_wires[0].id, keep);
      // Dropping a wire must also remove its id from the nodes, or an entry would name a wire that
      // no longer exists.
      for (const BoardNode& n : board.board_nodes) {
        EXPECT_FALSE(std::count(n.start_wire_ids.begin(), n.start_wire_ids.end(), w)) << a << "-" << b;
        EXPECT_FALSE(std::count(n.end_wire_ids.begin(), n.end_wire_ids.end(), w)) << a << "-" << b;
      }
      EXPECT_TRUE(nodes_sound()) << a << "-" << b;
    }
  }
}

TEST_F(BoardConnectionsTest, TwoPointRheostatSplitsAWireUnderItsEmptySide) {
  // code 51 has no terminal on its right side
  wire({{6, 0}, {6, 6}});
  const int rh = element("变阻器1", 4, 2, 51);  // right side (6,3)
  // A side without a terminal still cuts a wire passing under it. The node joins the two pieces,
  // so the wire goes on conducting, and with two entries it is no junction.
  connect_board_element(rh);
  ASSERT_EQ(board.board_wires.size(), 2u);
  const BoardNode* n = node_at({6, 3});
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(n->terminals.empty());
  EXPECT_EQ(n->start_wire_ids, Ids{board.board_wires[1].id});
  EXPECT_EQ(n->end_wire_ids, Ids{board.board_wires[0].id});
  EXPECT_EQ(n->junction, 0);
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, ElementsSideBySideShareANodeWithoutAWire) {
  const int left = element("电阻1", 2, 2, 25);
  const int right = element("电灯1", 4, 2, 21);
  // Only the lamp is connected, yet the resistor's right side at (4,3) is found too. Neighbours
  // are looked up in the element list and need not have been connected before.
  connect_board_element(right);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({4, 3}, {}, {}, {"电阻1∨", "电灯1∧"})));
  // placing the other one again adds nothing new
  connect_board_element(left);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].junction, 0);
  EXPECT_TRUE(joined("电阻1∨", "电灯1∧"));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, EveryWayATerminalSideCanTouchAnother) {
  // E is a 3-terminal switch with pivot on top (code 9: L, R, T) or bottom
  // (code 12: L, R, B) at (10, 10); O is a four-way source turned as needed.
  struct Case {
    // `u` and `v` place the source, and `shared` is the grid point where one side of each element
    // meets. In the first case the source at (8,10) has its right side at (10,11), which is also
    // the left side of the switch at (10,10).
    int e_code;
    int u, v;
    int o_code;
    Point shared;
    const char* e_name;
    const char* o_name;
  } cases[] = {
      {9, 8, 10, 1, {10, 11}, "双掷开关1左∧", "电源1∨"},  // O right of... on the left
      {9, 12, 10, 1, {12, 11}, "双掷开关1右∨", "电源1∧"},
      {9, 10, 8, 3, {11, 10}, "双掷开关1右∧", "电源1∨"},    // O above, its bottom
      {12, 10, 12, 3, {11, 12}, "双掷开关1右∧", "电源1∧"},  // O below, its top
      {9, 9, 11, 3, {10, 11}, "双掷开关1左∧", "电源1∧"},
      {9, 9, 9, 3, {10, 11}, "双掷开关1左∧", "电源1∨"},
      {9, 11, 11, 3, {12, 11}, "双掷开关1右∨", "电源1∧"},
      {9, 11, 9, 3, {12, 11}, "双掷开关1右∨", "电源1∨"},
      {9, 11, 9, 1, {11, 10}, "双掷开关1右∧", "电源1∧"},
      {9, 9, 9, 1, {11, 10}, "双掷开关1右∧", "电源1∨"},
      {12, 11, 11, 1, {11, 12}, "双掷开关1右∧", "电源1∧"},
      {12, 9, 11, 1, {11, 12}, "双掷开关1右∧", "电源1∨"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SetUp();
    element("电源1", c.u, c.v, c.o_code);
    // The switch is connected and the source is not, so the shared node can only come from the
    // switch finding its neighbour.
    const int e = element("双掷开关1", 10, 10, c.e_code);
    connect_board_element(e);
    ASSERT_EQ(board.board_nodes.size(), 1u) << "case " << i + 1;
    EXPECT_TRUE(same_record(board.board_nodes[0], node(c.shared, {}, {}, {c.o_name, c.e_name}))) << "case " << i + 1;
  }
}

TEST_F(BoardConnectionsTest, TouchingNeedsATerminalOnBothSides) {
  // the source's terminals are top and bottom; the lamp's left side faces
  // the source's empty right side
  element("电源1", 2, 2, 3);
  const int lamp = element("电灯1", 4, 2, 21);
  connect_board_element(lamp);
  EXPECT_TRUE(board.board_nodes.empty());
  // overlapping elements (same place) do not connect either
  const int twin = element("电灯2", 4, 2, 21);
  connect_board_element(twin);
  EXPECT_TRUE(board.board_nodes.empty());
}

TEST_F(BoardConnectionsTest, ElementOnAWireEndJoinsWithoutSplitting) {
  const int w = wire({{0, 3}, {4, 3}});
  add_board_node({0, 3}, w, 0, 0, 0, "电源1∧");
  const int r = element("电阻1", 4, 2, 25);
  connect_board_element(r);
  // The left side falls on the wire's last point, so only the terminal and the end id are
  // recorded. The right side touches nothing and gets no node.
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_TRUE(same_record(*node_at({4, 3}), node({4, 3}, {}, {w}, {"电阻1∧"})));
  EXPECT_TRUE(joined("电源1∧", "电阻1∧"));
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, MovingAnElementOffAWireLeavesNoStaleNodes) {
  const int w = wire({{0, 5}, {10, 5}});
  const int r = element("电阻1", 4, 4, 25);
  connect_board_element(r);
  ASSERT_EQ(board.board_nodes.size(), 2u);
  // Without the resistor's terminals, each node is left with one wire entry and is pruned.
  detach_board_element_terminals(r);
  EXPECT_TRUE(board.board_nodes.empty()) << "wire ends alone do not make nodes";
  // The sides move to (4,8) and (6,8), clear of the wire at y = 5.
  board.board_elements[0].y = 7;
  connect_board_element(r);
  EXPECT_TRUE(board.board_nodes.empty());
  // Moving the element away does not rejoin the wire: the gap stays and both pieces are kept.
  EXPECT_EQ(board.board_wires.size(), 2u);
  EXPECT_EQ(board.board_wires[0].id, w);
}

// ---------------------------------------------------------------- finishing a wire

TEST_F(BoardConnectionsTest, AWireAbandonedAfterOnePointLeavesNoTrace) {
  const int r = element("电阻1", 2, 2, 25);
  (void)r;
  BoardWire& draft = board.board_wire_draft;
  draft.id = ++board.board_wire_counter;
  draft.points = {{2, 3}};
  // The node holds the draft's id and the terminal. Taking the id back leaves one entry, so the
  // node has to go as well.
  add_board_node({2, 3}, draft.id, 0, 0, 0, "电阻1∧");
  board_ui.board_wire_drawing = 1;
  board_ui.board_press_active = 1;
  finish_board_wire();
  EXPECT_TRUE(board.board_wires.empty());
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_TRUE(board.board_wire_draft.points.empty());
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  EXPECT_EQ(board_ui.board_press_active, 0);
}

TEST_F(BoardConnectionsTest, AbandonedWireStartedOnAWireKeepsTheSplit) {
  const int old = wire({{0, 0}, {6, 0}});
  BoardWire& draft = board.board_wire_draft;
  draft.id = ++board.board_wire_counter;
  draft.points = {{3, 0}};
  attach_at_board_wire_point(draft.id, 0, "", 1, {3, 0}, 2, 0);
  // Only the draft's start id is taken back. The node drops from three entries to two and loses
  // its junction flag, but the old wire stays in two pieces.
  finish_board_wire();
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(same_record(board.board_nodes[0], node({3, 0}, {board.board_wires[1].id}, {old}, {})));
  EXPECT_EQ(board.board_nodes[0].junction, 0);
  EXPECT_TRUE(nodes_sound());
}

TEST_F(BoardConnectionsTest, AWireOfTwoPointsIsKeptWithAFreeEnd) {
  BoardWire& draft = board.board_wire_draft;
  draft.id = ++board.board_wire_counter;
  draft.colour = 0x00FF00;
  draft.points = {{2, 3}, {2, 7}, {5, 7}};
  add_board_node({2, 3}, draft.id, 0, 0, 0, "电阻1∧");
  board_ui.board_wire_drawing = 1;
  finish_board_wire();
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].id, 1);
  EXPECT_EQ(board.board_wires[0].colour, 0x00FF00);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{2, 3}, {2, 7}, {5, 7}}));
  // The free end at (5,7) gets no node, as the wire's end would be its only entry.
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_TRUE(board.board_wire_draft.points.empty());
}

TEST_F(BoardConnectionsTest, FinishingWithNoWireBeingDrawnKeepsTheLastWiresStart) {
  // the draft still carries the id of the wire finished before
  BoardWire& draft = board.board_wire_draft;
  draft.id = ++board.board_wire_counter;
  draft.points = {{2, 3}, {6, 3}};
  add_board_node({2, 3}, draft.id, 0, 0, 0, "电阻1∧");
  // The first call stores the wire and empties the draft's points, but the draft keeps its id. The
  // second call must not take the empty draft for an abandoned wire, or it would strip the id of a
  // wire that is in use.
  finish_board_wire();
  finish_board_wire();
  ASSERT_EQ(board.board_wires.size(), 1u);
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].start_wire_ids, Ids{1});
}

// ---------------------------------------------------------------- a whole drawing

TEST_F(BoardConnectionsTest, SeriesCircuitDrawnAroundElementsConnectsInOrder) {
  // source at (0,4) vertical (+ top): top (1,4), bottom (1,6)
  // lamp at (4,0) horizontal: left (4,1), right (6,1)
  // switch at (8,4) vertical: top (9,4), bottom (9,6)
  element("电源1", 0, 4, 3);
  element("电灯1", 4, 0, 21);
  element("开关1", 8, 4, 7);
  // No sides touch and there are no wires yet, so connecting makes no nodes.
  for (int i = 1; i <= 3; ++i) connect_board_element(i);
  EXPECT_TRUE(board.board_nodes.empty());
  // wires drawn from terminal to terminal
  auto draw = [](std::vector<Point> pts, const std::string& from, const std::string& to) {
    // The id goes into the start node before the wire is stored, the same order as in a real
    // drawing.
    const int id = ++board.board_wire_counter;
    add_board_node(pts.front(), id, 0, 0, 0, from);
    BoardWire w;
    w.id = id;
    w.points = pts;
    board.board_wires.push_back(w);
    add_board_node(pts.back(), 0, 0, id, 0, to);
  };
  draw({{1, 4}, {1, 1}, {4, 1}}, "电源1∧", "电灯1∧");
  draw({{6, 1}, {9, 1}, {9, 4}}, "电灯1∨", "开关1∧");
  draw({{9, 6}, {9, 9}, {1, 9}, {1, 6}}, "开关1∨", "电源1∨");
  EXPECT_TRUE(nodes_sound());
  EXPECT_TRUE(joined("电源1∧", "电灯1∧"));
  EXPECT_TRUE(joined("电灯1∨", "开关1∧"));
  EXPECT_TRUE(joined("开关1∨", "电源1∨"));
  // The loop is closed only through the elements, and `joined` does not follow those. The source
  // must not be shorted.
  EXPECT_FALSE(joined("电源1∧", "电源1∨"));

  // a resistor dropped onto the bottom wire is inserted in series
  const int r = element("电阻1", 4, 8, 25);  // left (4,9), right (6,9)
  connect_board_element(r);
  EXPECT_TRUE(nodes_sound());
  // The bottom wire was drawn from right to left, from (9,9) to (1,9). The switch's part therefore
  // ends at the resistor's right side ∨, and the part from ∧ goes on to the source.
  EXPECT_TRUE(joined("开关1∨", "电阻1∨"));
  EXPECT_TRUE(joined("电阻1∧", "电源1∨"));
  EXPECT_FALSE(joined("开关1∨", "电源1∨"));
  // In a pure series circuit each node joins exactly two entries.
  for (const BoardNode& n : board.board_nodes) EXPECT_EQ(n.junction, 0);

  // a branch wire from the middle of the top wire to the resistor's top side
  // (no terminal there) splits the top wire and makes a dot
  const int branch = ++board.board_wire_counter;
  int vertex = 0;
  int at_vertex = 0;
  const int hit = find_board_wire_at_point({3, 1}, vertex, at_vertex);
  ASSERT_GT(hit, 0);
  attach_at_board_wire_point(branch, 0, "", hit, {3, 1}, vertex, at_vertex);
  // The cut wire's end, the new piece's start and the branch's start make three entries.
  EXPECT_EQ(node_at({3, 1})->junction, 1);
  EXPECT_TRUE(nodes_sound());
  // The path now runs through two wires: source to (3,1), then (3,1) to the lamp, joined at the
  // new node.
  EXPECT_TRUE(joined("电源1∧", "电灯1∧"));
}

// ---------------------------------------------------------------- random editing

// Every entry of every node must describe the drawing as it is: a start id
// names an existing wire whose first point is the node, an end id one whose
// last point is the node, a terminal an element side lying on the node.
::testing::AssertionResult nodes_match_drawing(int drawing_id) {
  // These count how often an id appears as a start or as an end over all nodes. A wire has one of
  // each, so a second appearance means that a stale entry was left behind.
  std::map<int, int> seen_start;
  std::map<int, int> seen_end;
  for (const BoardNode& n : board.board_nodes) {
    for (int id : n.start_wire_ids) {
      // While it is being drawn, a wire is recorded by its start alone, so the end list below
      // needs no such exception.
      if (id == drawing_id) continue;  // the wire being drawn is not stored yet
      const BoardWire* w = wire_by_id(id);
      if (!w) return ::testing::AssertionFailure() << "start id " << id << " names no wire";
      if (w->points.empty() || !(w->points.front() == n.position))
        return ::testing::AssertionFailure() << "wire " << id << " does not start at its node";
      if (++seen_start[id] > 1) return ::testing::AssertionFailure() << "wire " << id << " starts twice";
    }
    for (int id : n.end_wire_ids) {
      const BoardWire* w = wire_by_id(id);
      if (!w) return ::testing::AssertionFailure() << "end id " << id << " names no wire";
      if (!(w->points.back() == n.position))
        return ::testing::AssertionFailure() << "wire " << id << " does not end at its node";
      if (++seen_end[id] > 1) return ::testing::AssertionFailure() << "wire " << id << " ends twice";
    }
    for (const std::string& t : n.terminals) {
      bool found = false;
      for (size_t i = 0; i < board.board_elements.size() && !found; ++i) {
        const BoardElement& e = board.board_elements[i];
        std::string side[4];
        board_element_terminals(static_cast<int>(i) + 1, side[0], side[1], side[2], side[3]);
        // In the same order as `side`: left, right, top, bottom.
        const Point at[4] = {{e.x, e.y + 1}, {e.x + 2, e.y + 1}, {e.x + 1, e.y}, {e.x + 1, e.y + 2}};
        // Name and place must fit together. A name kept after its element was moved or turned
        // fails here although the element still exists.
        for (int k = 0; k < 4; ++k) found = found || (side[k] == t && at[k] == n.position);
      }
      if (!found) return ::testing::AssertionFailure() << "stale terminal at " << n.position.x << "," << n.position.y;
    }
  }
  std::set<int> ids;
  for (const BoardWire& w : board.board_wires) {
    if (!ids.insert(w.id).second) return ::testing::AssertionFailure() << "two wires with id " << w.id;
    // One point is no wire, so neither a split nor a finished draft may leave such a piece.
    if (w.points.size() < 2) return ::testing::AssertionFailure() << "wire " << w.id << " too short";
  }
  return ::testing::AssertionSuccess();
}

// The terminal a wire press would land on: the first element side there.
std::string terminal_at(Point p) {
  // Where several elements meet, the earliest in the list wins, and within it the order left,
  // right, top, bottom. An empty result means that there is no terminal.
  for (size_t i = 0; i < board.board_elements.size(); ++i) {
    const BoardElement& e = board.board_elements[i];
    std::string side[4];
    board_element_terminals(static_cast<int>(i) + 1, side[0], side[1], side[2], side[3]);
    const Point at[4] = {{e.x, e.y + 1}, {e.x + 2, e.y + 1}, {e.x + 1, e.y}, {e.x + 1, e.y + 2}};
    for (int k = 0; k < 4; ++k)
      if (!side[k].empty() && at[k] == p) return side[k];
  }
  return "";
}

// One wire-tool press at grid point p, as the board's press handler makes it.
void wire_press(Point p) {
  BoardWire& draft = board.board_wire_draft;
  const bool drawing = board_ui.board_wire_drawing == 1;
  if (drawing) {
    const Point last = board_ui.board_wire_last_point;
    // Keeps segments horizontal or vertical by dropping the smaller offset. From (2,3), a press at
    // (6,5) has offsets 4 and 2 and becomes (6,3). Equal offsets go horizontal.
    if (p.x != last.x && p.y != last.y) {
      if (std::abs(p.x - last.x) >= std::abs(p.y - last.y)) p.y = last.y;
      else p.x = last.x;
    }
    // A segment of length zero would repeat a vertex, so the press is ignored.
    if (p == last) return;
  }
  int vertex = 0;
  int at_vertex = 0;
  // The draft is not in the wire list yet, so a press cannot land on the wire being drawn.
  const int m = find_board_wire_at_point(p, vertex, at_vertex);
  // A wire at the point goes first, and a terminal is looked up only when there is none.
  const std::string t = m == 0 ? terminal_at(p) : "";
  if (drawing) {
    draft.points.push_back(p);
    // A press on empty grid just adds a corner. Reaching a wire or a terminal ends the drawing.
    if (m > 0 || !t.empty()) {
      board_ui.board_wire_drawing = 0;
      if (m == 0) add_board_node(p, 0, 0, draft.id, 0, t);
      else attach_at_board_wire_point(0, draft.id, "", m, p, vertex, at_vertex);
      // Stored only after its end has been recorded in a node. The points are then emptied, so
      // that a later `finish_board_wire` does not treat the draft as a wire still to be handled.
      board.board_wires.push_back(draft);
      draft.points.clear();
    }
  } else if (m > 0 || !t.empty()) {
    board_ui.board_wire_drawing = 1;
    draft.points = {p};
    // The id must be taken before attaching, because a split takes the next number from the same
    // counter.
    draft.id = ++board.board_wire_counter;
    if (m == 0) add_board_node(p, draft.id, 0, 0, 0, t);
    else attach_at_board_wire_point(draft.id, 0, "", m, p, vertex, at_vertex);
  }
  // Keeps the straightened point, so the next segment continues from where the wire really ends.
  // It is read only while a wire is being drawn.
  board_ui.board_wire_last_point = p;
}

TEST_F(BoardConnectionsTest, RandomEditingKeepsTheNodesTrue) {
  // The fixed seed repeats the same edits on each run with a given standard library, so a reported
  // round and step can be reproduced.
  std::mt19937 rng(20260512);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Not reset between rounds, so no two elements share an id and a terminal name belongs to one
  // element.
  int serial = 0;
  for (int round = 0; round < 200; ++round) {
    SetUp();
    for (int step = 0; step < 60; ++step) {
      // Values 0 and 1 place an element, 2 to 6 each select one other edit, and 7 to 9 are wire
      // presses. An edit whose condition fails, such as moving with no elements on the board,
      // becomes a press too.
      const int what = pick(0, 9);
      std::string did;
      if (what <= 1) {  // place an element
        const int code = pick(1, 58);
        std::string prefix = "电阻";
        if (code >= 9 && code <= 20) prefix = "双掷开关";
        if ((code >= 29 && code <= 32) || code >= 51) prefix = "变阻器";
        BoardElement e;
        e.id = prefix + std::to_string(++serial);
        e.x = pick(0, 10);
        e.y = pick(0, 10);
        e.picture = code;
        board.board_elements.push_back(e);
        connect_board_element(static_cast<int>(board.board_elements.size()));
        did = "place";
      } else if (what == 2 && !board.board_elements.empty()) {  // move one
        const int i = pick(1, static_cast<int>(board.board_elements.size()));
        // Must come before the position changes: the old nodes would otherwise keep this terminal
        // at a place the element has left. Connecting again then finds the new contacts.
        detach_board_element_terminals(i);
        board.board_elements[i - 1].x = pick(0, 10);
        board.board_elements[i - 1].y = pick(0, 10);
        connect_board_element(i);
        did = "move";
      } else if (what == 3 && !board.board_elements.empty()) {  // turn one
        const int i = pick(1, static_cast<int>(board.board_elements.size()));
        detach_board_element_terminals(i);
        BoardElement& e = board.board_elements[i - 1];
        // Turning moves terminals to other sides, so it needs the same order of detaching,
        // changing and connecting as a move.
        e.picture = pick(0, 1) ? rotate_shape_code_ccw(e.picture) : flip_shape_code_vertical(e.picture);
        connect_board_element(i);
        did = "turn";
      } else if (what == 4 && !board.board_elements.empty()) {  // delete one
        const int i = pick(1, static_cast<int>(board.board_elements.size()));
        // The index is valid only until the erase, after which later elements move down by one.
        detach_board_element_terminals(i);
        board.board_elements.erase(board.board_elements.begin() + (i - 1));
        did = "delete element";
      } else if (what == 5 && !board.board_wires.empty() && board_ui.board_wire_drawing == 0) {
        const int i = pick(1, static_cast<int>(board.board_wires.size()));
        const int id = board.board_wires[i - 1].id;
        // Drops the id from both the start and the end lists, pruning nodes left too short.
        // Without this, nodes would name a deleted wire.
        rewrite_board_nodes(id, 0, id, 0);
        board.board_wires.erase(board.board_wires.begin() + (i - 1));
        did = "delete wire";
      } else if (what == 6 && board_ui.board_wire_drawing == 1) {
        finish_board_wire();
        did = "finish";
      } else {  // a wire press, often on a terminal or a wire
        // Corners go up to 10 and elements are two steps wide, so 0 to 12 covers each possible
        // side.
        Point p{pick(0, 12), pick(0, 12)};
        // Half of these presses aim at an element's side, as random points alone would seldom meet
        // a terminal.
        if (pick(0, 1) && !board.board_elements.empty()) {
          const BoardElement& e = board.board_elements[pick(0, static_cast<int>(board.board_elements.size()) - 1)];
          const Point at[4] = {{e.x, e.y + 1}, {e.x + 2, e.y + 1}, {e.x + 1, e.y}, {e.x + 1, e.y + 2}};
          p = at[pick(0, 3)];
        }
        wire_press(p);
        did = "wire press";
      }
      // Ids count up from 1, so -1 exempts no wire when nothing is being drawn.
      const int drawing_id = board_ui.board_wire_drawing ? board.board_wire_draft.id : -1;
      // Checked after each single step, so a failure names the edit that caused it.
      ASSERT_TRUE(nodes_sound()) << "round " << round << " step " << step << " after " << did;
      ASSERT_TRUE(nodes_match_drawing(drawing_id)) << "round " << round << " step " << step << " after " << did;
    }
  }
}

}  // namespace
