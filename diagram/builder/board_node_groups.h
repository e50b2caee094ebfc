// The node groups of the hand-drawing board, gathered from its own lists: the
// one part of the fold's preparation that knows the board.
#pragma once
#include <vector>

#include "model/model.h"
#include "solver/solver.h"

// One group per board node (after joining the nodes each wire touches), in
// node order; the board lists are not changed.
void collect_board_node_groups(const std::vector<BoardWire>& board_wires, const std::vector<BoardNode>& board_nodes,
                               NodeGroupList& node_groups);
