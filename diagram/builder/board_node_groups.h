// The node groups of the hand-drawing board, gathered from its own lists: the
// one part of the fold's preparation that knows the board.
#pragma once
#include <cstdint>
#include <vector>

#include "model/model.h"
#include "solver/solver.h"

// One group per board node (after joining the nodes each wire touches), in
// node order; the board lists are not changed.
void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups);
// The same, adding to `steps` what it read: each wire, each entry of a node
// (wire number or terminal) and each node a wire joins.
void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups, uint64_t& steps);

// Takes out the groups of one terminal. Such a terminal is joined only to
// wires that reach no other terminal (a wire ending on empty board, or such
// wires on through bare junctions), so it is unwired, as the end of a wire
// with a free end is on the experiment area; the other groups keep their
// order.
void drop_terminals_joined_to_nothing(NodeGroupList& node_groups);
