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

// Takes the groups at places out of the index before they are rewritten, and
// puts them back after: the index then stands as if built anew.
void unindex_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index);
void index_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index);

// The places of the groups that hold the text (none when no group does).
const std::vector<int>& groups_holding(const TerminalIndex& index, const std::string& text);

// 1 when some group holds both texts, as terminals_meet reads it off the list.
int texts_meet(const TerminalIndex& index, const std::string& x, const std::string& y);
