#include "board/board_connections.h"

#include <algorithm>
#include <string_view>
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
  const Point centre{x + 1, y + 1};
  const Point side_point[4] = {{x, y + 1}, {x + 2, y + 1}, {x + 1, y}, {x + 1, y + 2}};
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
  for (size_t i = 0; i < board.board_elements.size(); ++i) {
    const int other_index = static_cast<int>(i) + 1;
    if (other_index == element_index) continue;
    const BoardElement& o = board.board_elements[i];
    std::string on[4];  // left, right, top, bottom of the other element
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
