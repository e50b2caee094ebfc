// Which wire ends and element terminals meet at which grid node. Every
// drawing, splitting, moving, turning or deleting on the board keeps
// board.board_nodes up to date through these operations; the simplified
// diagram is built from them, so they decide the circuit it shows.
//
// Node rules: no two nodes share a position; `junction` is 1 exactly when a
// node holds three or more entries (start ids, end ids and terminals
// together); a rewrite drops every node left with fewer than two entries.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"

// 1 when the list holds the value.
int int_array_contains(const std::vector<int>& array, int value);

// The element's terminal names on its left, right, top and bottom sides by
// its shape code; "" for a side without a terminal, and for every side of an
// unknown index or a code outside 1..58.
void board_element_terminals(int element_index, std::string& left, std::string& right, std::string& top,
                             std::string& bottom);

// Index of the first wire passing through grid point p, or 0. `vertex` is the
// 1-based point equal to p (at_vertex 1) or the end of the horizontal or
// vertical segment that holds p strictly inside (at_vertex 0). Both outs are 0
// when no wire is found.
int find_board_wire_at_point(Point p, int& vertex, int& at_vertex);

// Adds the given entries (ids > 0, non-empty terminals) to the node at p, or
// makes a node there. An entry already in the node is not added again.
void add_board_node(Point p, int start_a = 0, int start_b = 0, int end_a = 0, int end_b = 0,
                    const std::string& terminal_a = "", const std::string& terminal_b = "");

// Records a connection at point p of wire `wire_index` (p, vertex and
// at_vertex as find_board_wire_at_point gave them). A point that is not one
// of the wire's ends splits the wire there: the rest becomes a new wire right
// after it in board_wires.
void attach_at_board_wire_point(int start_id, int end_id, const std::string& terminal, int wire_index, Point p,
                                int vertex, int at_vertex);

// first = points 1..k, second = points k..last; vertex k is in both. An out of
// range k is clamped to the list.
void split_point_list(const std::vector<Point>& points, int k, std::vector<Point>& first, std::vector<Point>& second);

// Replaces each given old entry by the given new one (or drops it when no new
// one is given) in every node, then removes nodes with fewer than two entries.
void rewrite_board_nodes(int old_start = 0, int new_start = 0, int old_end = 0, int new_end = 0,
                         const std::string& old_terminal = "", const std::string& new_terminal = "");

// Takes every terminal name the element may have, whatever its present
// shape, out of all nodes.
void detach_board_element_terminals(int element_index);

// 1 when the list's first two points are p and q in either order.
int is_wire_between_points(const std::vector<Point>& points, Point p, Point q);

// Connects the element to the wires under its terminal sides and to the
// terminals of elements it touches, and removes wire pieces inside it.
void connect_board_element(int element_index);

// Joins every element to the elements it touches: the nodes are left as
// connect_board_element on each element in list order leaves them on a board
// without wires.
void connect_touching_board_elements();

// Ends the wire being drawn: kept with a free last end when it has two or
// more points, else dropped together with its start entry.
void finish_board_wire();
