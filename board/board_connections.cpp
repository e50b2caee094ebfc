#include "board/board_connections.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/gbk.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"

namespace {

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

void add_id(std::vector<int>& ids, int id) {
  if (id > 0 && !int_array_contains(ids, id)) ids.push_back(id);
}

void add_terminal(std::vector<std::string>& terminals, const std::string& name) {
  if (!name.empty() && !text_list_contains(terminals, name)) terminals.push_back(name);
}

// Past this many entries a rebuilt list finds the entries it already kept
// through a hash set rather than by reading them all again.
constexpr size_t kShortList = 16;

template <class T>
struct SeenSet {
  using type = std::unordered_set<T>;
};
template <>
struct SeenSet<std::string> {
  using type = std::unordered_set<std::string_view>;
};

// Rebuilds the list in place: each entry becomes what `kept_of` gives for it
// (nullptr: the entry goes), and an entry equal to one kept before it is not
// kept again. One pass over the list, whatever it holds.
template <class T, class KeptOf>
void rebuild_list(std::vector<T>& list, KeptOf kept_of) {
  typename SeenSet<T>::type seen;
  const bool hashed = list.size() > kShortList;
  size_t kept_count = 0;
  for (size_t read = 0; read < list.size(); ++read) {
    const T* kept = kept_of(list[read]);
    if (!kept) continue;
    if (hashed ? seen.count(*kept) > 0
               : std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept_count), *kept) !=
                     list.begin() + static_cast<std::ptrdiff_t>(kept_count))
      continue;
    // Entries before `read` are settled, so the kept one moves forward; the
    // set refers to the settled entries, which stay where they are.
    if (kept != &list[read]) list[kept_count] = *kept;
    else if (kept_count != read) list[kept_count] = std::move(list[read]);
    if (hashed) seen.insert(list[kept_count]);
    ++kept_count;
  }
  list.resize(kept_count);
}

// Each old entry becomes the new one, or goes when there is no new one. The
// new entry is not added twice when the node already holds it.
void replace_ids(std::vector<int>& ids, int old_id, int new_id) {
  rebuild_list(ids, [&](const int& id) -> const int* {
    const int& kept = id == old_id ? new_id : id;
    return kept > 0 ? &kept : nullptr;
  });
}

void replace_terminals(std::vector<std::string>& terminals, const std::string& old_name, const std::string& new_name) {
  rebuild_list(terminals, [&](const std::string& name) -> const std::string* {
    const std::string& kept = name == old_name ? new_name : name;
    return kept.empty() ? nullptr : &kept;
  });
}

// Rewrites every node with `edit`, then keeps the nodes with two or more entries.
template <class Edit>
void rewrite_nodes(Edit edit) {
  std::vector<BoardNode> kept;
  kept.reserve(board.board_nodes.size());
  for (BoardNode& node : board.board_nodes) {
    edit(node);
    update_junction(node);
    if (entry_count(node) >= 2) kept.push_back(std::move(node));
  }
  board.board_nodes = std::move(kept);
}

// What rewrite_board_nodes(id, 0, id, 0) does for each id in turn, in one
// pass over the nodes: removing the ids one after another leaves the nodes
// that removing them all at once leaves.
void remove_wire_ids(const std::vector<int>& ids) {
  std::unordered_set<int> gone;
  for (int id : ids)
    if (id > 0) gone.insert(id);
  if (gone.empty()) return;
  auto kept_of = [&](const int& id) -> const int* { return id > 0 && gone.count(id) == 0 ? &id : nullptr; };
  rewrite_nodes([&](BoardNode& node) {
    rebuild_list(node.start_wire_ids, kept_of);
    rebuild_list(node.end_wire_ids, kept_of);
  });
}

// ---- elements that touch ------------------------------------------------

enum Side { kLeft = kBoardSideLeft, kRight = kBoardSideRight, kTop = kBoardSideTop, kBottom = kBoardSideBottom };

Point side_point_of(const BoardElement& e, int side) { return board_side_point(e.x, e.y, side); }

// The ways a side of the element being connected (first) meets a side of
// another element (second), in the order the connection tries them. Any two
// different sides can meet; equal sides meet only when both elements stand
// at one place, and those stay apart.
constexpr int kTouchOrder[12][2] = {
    {kLeft, kRight}, {kRight, kLeft},   {kTop, kBottom}, {kBottom, kTop}, {kLeft, kTop},    {kLeft, kBottom},
    {kRight, kTop},  {kRight, kBottom}, {kTop, kLeft},   {kTop, kRight},  {kBottom, kLeft}, {kBottom, kRight},
};

int touch_rank(int mine, int theirs) {
  for (int k = 0; k < 12; ++k)
    if (kTouchOrder[k][0] == mine && kTouchOrder[k][1] == theirs) return k;
  return 12;
}

// The terminal name endings of an element's four sides ("" where none).
std::array<std::string, 4> side_endings(const BoardElement& e) {
  ShapeSides sides = shape_terminal_sides(e.picture);
  return {std::move(sides.left), std::move(sides.right), std::move(sides.top), std::move(sides.bottom)};
}

long long point_key(Point p) {
  return static_cast<long long>(static_cast<unsigned long long>(p.x) << 32) ^ static_cast<unsigned int>(p.y);
}

// The element sides with a terminal that lie on one grid point.
struct PointSides {
  std::vector<int> elements[4];  // 1-based element indices by side, in list order
  // Every element on the other sides has its name in the node here.
  bool others_joined[4] = {false, false, false, false};
};
using SideMap = std::unordered_map<long long, PointSides>;

// Lists the sides of the elements on the points the map holds: every point
// when `every_point`, else only the points the map was given (elements more
// than two cells from `near` are not looked at).
void list_terminal_sides(SideMap& map, bool every_point, Point near = {}) {
  const auto& elements = board.board_elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    const BoardElement& e = elements[i];
    if (!every_point &&
        (std::abs(static_cast<long long>(e.x) - near.x) > 2 || std::abs(static_cast<long long>(e.y) - near.y) > 2))
      continue;
    const std::array<std::string, 4> endings = side_endings(e);
    for (int side = 0; side < 4; ++side) {
      if (endings[side].empty()) continue;
      const long long key = point_key(side_point_of(e, side));
      if (every_point) {
        map[key].elements[side].push_back(static_cast<int>(i) + 1);
      } else if (auto it = map.find(key); it != map.end()) {
        it->second.elements[side].push_back(static_cast<int>(i) + 1);
      }
    }
  }
}

// The nodes found by position as add_board_node finds them (the first node
// at a point), and whether a node holds a terminal name: read by a scan
// while the node is short, through a set of its names once it is long.
class NodesByPlace {
 public:
  // The node at p; a new one at the end of the list when there is none. The
  // nodes are placed in the map when the first is asked for: an element that
  // touches none costs nothing here.
  size_t at(Point p) {
    if (!placed_) {
      placed_ = true;
      for (size_t k = 0; k < board.board_nodes.size(); ++k) first_.emplace(point_key(board.board_nodes[k].position), k);
    }
    const auto [it, fresh] = first_.emplace(point_key(p), board.board_nodes.size());
    if (fresh) {
      BoardNode node;
      node.position = p;
      board.board_nodes.push_back(std::move(node));
    }
    return it->second;
  }

  void add_terminal(size_t k, const std::string& name) {
    std::vector<std::string>& terminals = board.board_nodes[k].terminals;
    if (terminals.size() <= kShortList) {
      if (!text_list_contains(terminals, name)) terminals.push_back(name);
      return;
    }
    std::unordered_set<std::string>& names = names_[k];
    if (names.empty()) names.insert(terminals.begin(), terminals.end());
    if (names.insert(name).second) terminals.push_back(name);
  }

 private:
  bool placed_ = false;
  std::unordered_map<long long, size_t> first_;
  std::unordered_map<size_t, std::unordered_set<std::string>> names_;
};

// What connect_board_element's calls add_board_node(shared point, their
// terminal, my terminal) give for element e and every element touching it,
// made in the order it makes them: by the other element's place in the
// list, then by the way they meet. At a point whose other sides' elements
// are all in the node already, only e's own name can be new.
void join_touching(int e, SideMap& map, NodesByPlace& nodes) {
  const BoardElement& element = board.board_elements[static_cast<size_t>(e) - 1];
  const std::array<std::string, 4> endings = side_endings(element);
  struct Meeting {
    int side;
    int first;  // the first element met there
    int rank;   // the way the first element meets it
    PointSides* at;
  };
  std::vector<Meeting> meetings;
  for (int side = 0; side < 4; ++side) {
    if (endings[side].empty()) continue;
    const auto it = map.find(point_key(side_point_of(element, side)));
    if (it == map.end()) continue;
    Meeting m{side, 0, 0, &it->second};
    for (int theirs = 0; theirs < 4; ++theirs) {
      const std::vector<int>& others = m.at->elements[theirs];
      if (theirs == side || others.empty() || (m.first > 0 && others.front() > m.first)) continue;
      m.first = others.front();
      m.rank = touch_rank(side, theirs);
    }
    if (m.first > 0) meetings.push_back(m);
  }
  std::sort(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) {
    return a.first != b.first ? a.first < b.first : a.rank < b.rank;
  });
  for (const Meeting& m : meetings) {
    const std::string mine = element.id + endings[m.side];
    const size_t k = nodes.at(side_point_of(element, m.side));
    if (m.at->others_joined[m.side]) {
      nodes.add_terminal(k, mine);
    } else {
      // The elements on the other three sides, merged into list order.
      size_t next[4] = {0, 0, 0, 0};
      for (;;) {
        int theirs = -1;
        for (int t = 0; t < 4; ++t) {
          const std::vector<int>& others = m.at->elements[t];
          if (t == m.side || next[t] >= others.size()) continue;
          if (theirs < 0 || others[next[t]] < m.at->elements[theirs][next[theirs]]) theirs = t;
        }
        if (theirs < 0) break;
        const BoardElement& other =
            board.board_elements[static_cast<size_t>(m.at->elements[theirs][next[theirs]++]) - 1];
        nodes.add_terminal(k, other.id + side_endings(other)[theirs]);
        nodes.add_terminal(k, mine);
      }
      m.at->others_joined[m.side] = true;
    }
    update_junction(board.board_nodes[k]);
  }
}

bool strictly_between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

}  // namespace

int int_array_contains(const std::vector<int>& array, int value) {
  for (int item : array) {
    if (item == value) return 1;
  }
  return 0;
}

void board_element_terminals(int element_index, std::string& left, std::string& right, std::string& top,
                             std::string& bottom) {
  left.clear();
  right.clear();
  top.clear();
  bottom.clear();
  const BoardElement* e = at_index(board.board_elements, element_index);
  if (!e) return;
  const ShapeSides sides = shape_terminal_sides(e->picture);
  if (!sides.left.empty()) left = e->id + sides.left;
  if (!sides.right.empty()) right = e->id + sides.right;
  if (!sides.top.empty()) top = e->id + sides.top;
  if (!sides.bottom.empty()) bottom = e->id + sides.bottom;
}

int find_board_wire_at_point(Point p, int& vertex, int& at_vertex) {
  vertex = 0;
  at_vertex = 0;
  const auto& wires = board.board_wires;
  for (size_t w = 0; w < wires.size(); ++w) {
    const auto& points = wires[w].points;
    for (size_t j = 0; j < points.size(); ++j) {
      if (points[j] == p) {
        vertex = static_cast<int>(j) + 1;
        at_vertex = 1;
        return static_cast<int>(w) + 1;
      }
      if (j == 0) continue;
      const Point q = points[j - 1];
      const Point s = points[j];
      const bool on_vertical = q.x == s.x && s.x == p.x && strictly_between(p.y, q.y, s.y);
      const bool on_horizontal = q.y == s.y && s.y == p.y && strictly_between(p.x, q.x, s.x);
      if (on_vertical || on_horizontal) {
        vertex = static_cast<int>(j) + 1;
        at_vertex = 0;
        return static_cast<int>(w) + 1;
      }
    }
  }
  return 0;
}

void add_board_node(Point p, int start_a, int start_b, int end_a, int end_b, const std::string& terminal_a,
                    const std::string& terminal_b) {
  BoardNode* node = nullptr;
  for (BoardNode& n : board.board_nodes) {
    if (n.position == p) {
      node = &n;
      break;
    }
  }
  BoardNode fresh;
  if (!node) {
    fresh.position = p;
    node = &fresh;
  }
  // Duplicates are refused for a new node too: the same id given twice would
  // otherwise count as two entries and draw a junction dot for one wire end.
  add_id(node->start_wire_ids, start_a);
  add_id(node->start_wire_ids, start_b);
  add_id(node->end_wire_ids, end_a);
  add_id(node->end_wire_ids, end_b);
  add_terminal(node->terminals, terminal_a);
  add_terminal(node->terminals, terminal_b);
  update_junction(*node);
  if (node == &fresh) {
    if (entry_count(fresh) == 0) return;  // nothing to record
    board.board_nodes.push_back(std::move(fresh));
  }
}

void split_point_list(const std::vector<Point>& points, int k, std::vector<Point>& first, std::vector<Point>& second) {
  first.clear();
  second.clear();
  if (points.empty()) return;
  const int n = static_cast<int>(points.size());
  if (k < 1) k = 1;
  if (k > n) k = n;
  first.assign(points.begin(), points.begin() + k);
  second.assign(points.begin() + (k - 1), points.end());
}

void attach_at_board_wire_point(int start_id, int end_id, const std::string& terminal, int wire_index, Point p,
                                int vertex, int at_vertex) {
  BoardWire* wire = at_index(board.board_wires, wire_index);
  if (!wire || wire->points.empty()) return;
  const int n = static_cast<int>(wire->points.size());
  if (vertex < 1 || vertex > n) return;
  const bool nothing_given = start_id <= 0 && end_id <= 0 && terminal.empty();

  if (vertex == 1) {
    // An end of a wire under a side without a terminal connects nothing; a
    // node there would hold the single wire id.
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

void rewrite_board_nodes(int old_start, int new_start, int old_end, int new_end, const std::string& old_terminal,
                         const std::string& new_terminal) {
  rewrite_nodes([&](BoardNode& node) {
    if (old_start > 0) replace_ids(node.start_wire_ids, old_start, new_start);
    if (old_end > 0) replace_ids(node.end_wire_ids, old_end, new_end);
    if (!old_terminal.empty()) replace_terminals(node.terminals, old_terminal, new_terminal);
  });
}

void detach_board_element_terminals(int element_index) {
  const BoardElement* e = at_index(board.board_elements, element_index);
  if (!e || e->id.empty()) return;
  const std::string id = e->id;
  std::vector<std::string> names;
  if (gbk_find(id, "变阻") == 0 || gbk_find(id, "双掷") == 0) {
    names = {id + "左∧", id + "右∧", id + "右∨"};
  } else {
    names = {id + "∧", id + "∨"};
  }
  for (const std::string& name : names) rewrite_board_nodes(0, 0, 0, 0, name);
}

int is_wire_between_points(const std::vector<Point>& points, Point p, Point q) {
  if (points.size() < 2) return 0;
  return ((points[0] == p && points[1] == q) || (points[0] == q && points[1] == p)) ? 1 : 0;
}

void connect_board_element(int element_index) {
  const BoardElement* found = at_index(board.board_elements, element_index);
  if (!found) return;
  const int x = found->x;
  const int y = found->y;
  const Point centre = board_element_centre(x, y);
  const Point side_point[4] = {side_point_of(*found, kLeft), side_point_of(*found, kRight), side_point_of(*found, kTop),
                               side_point_of(*found, kBottom)};
  std::string names[4];
  board_element_terminals(element_index, names[0], names[1], names[2], names[3]);

  // Attach at each side, left, right, top, bottom; each search sees the
  // wires as the sides before it left them.
  for (int side = 0; side < 4; ++side) {
    int vertex = 0;
    int at_vertex = 0;
    const int w = find_board_wire_at_point(side_point[side], vertex, at_vertex);
    if (w > 0) attach_at_board_wire_point(0, 0, names[side], w, side_point[side], vertex, at_vertex);
  }

  // Drop the wire pieces that now run inside the element (and any wire too
  // short to draw, which no node can be tied to).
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
  remove_wire_ids(dropped_ids);

  // Terminals of neighbours that fall on this element's terminal sides.
  SideMap sides;
  for (int side = 0; side < 4; ++side)
    if (!names[side].empty()) sides[point_key(side_point[side])];
  list_terminal_sides(sides, false, Point{x, y});
  NodesByPlace nodes;
  join_touching(element_index, sides, nodes);
}

void connect_touching_board_elements() {
  SideMap sides;
  list_terminal_sides(sides, true);
  NodesByPlace nodes;
  for (int e = 1; e <= static_cast<int>(board.board_elements.size()); ++e) join_touching(e, sides, nodes);
}

void finish_board_wire() {
  board_ui.board_press_active = 0;
  board_ui.board_wire_drawing = 0;
  BoardWire& draft = board.board_wire_draft;
  if (draft.points.size() >= 2) {
    board.board_wires.push_back(draft);
  } else if (draft.points.size() == 1) {
    // Only a wire actually begun has a start entry to take back; an empty
    // draft may still carry the id of the last finished wire.
    rewrite_board_nodes(draft.id, 0);
  }
  draft.points.clear();
  redraw_hand_drawing_board();
}
