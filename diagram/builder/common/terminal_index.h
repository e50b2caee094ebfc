// Where each terminal text stands in a list of node groups, so that the
// rules look up the few groups that hold a text instead of scanning every
// group for it.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/solver.h"

struct TerminalIndex {
  // The places of the groups that hold each text, in list order, each once.
  std::unordered_map<std::string, std::vector<int>> groups;
};

// Fills the index from scratch.
void build_terminal_index(const NodeGroupList& node_groups, TerminalIndex& index);

// The places of the groups that hold the text (none when no group does).
const std::vector<int>& groups_holding(const TerminalIndex& index, const std::string& text);

// 1 when some group holds both texts, as terminals_meet reads it off the list.
int texts_meet(const TerminalIndex& index, const std::string& x, const std::string& y);
