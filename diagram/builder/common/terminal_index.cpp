/*
 * Maps each terminal text to the ascending, duplicate-free list of node groups holding it, so a
 * lookup needs no scan of the groups. To change a group, call unindex_groups while its old
 * terminals are still in place, edit it, then call index_groups.
 */
#include "diagram/builder/common/terminal_index.h"

#include <algorithm>

void build_terminal_index(const NodeGroupList& node_groups, TerminalIndex& index) {
  index.groups.clear();
  size_t count = 0;
  for (const NodeGroup& group : node_groups) count += group.terminals.size();
  index.groups.reserve(count);
  for (size_t g = 0; g < node_groups.size(); ++g)
    for (const std::string& t : node_groups[g].terminals) {
      std::vector<int>& places = index.groups[t];
      // Groups come in ascending order, so a text repeated within one group can only match the
      // last place.
      if (places.empty() || places.back() != static_cast<int>(g)) places.push_back(static_cast<int>(g));
    }
}

const std::vector<int>& groups_holding(const TerminalIndex& index, const std::string& text) {
  static const std::vector<int> kNone;
  const auto found = index.groups.find(text);
  return found == index.groups.end() ? kNone : found->second;
}

int texts_meet(const TerminalIndex& index, const std::string& x, const std::string& y) {
  const std::vector<int>& a = groups_holding(index, x);
  if (a.empty()) return 0;
  const std::vector<int>& b = groups_holding(index, y);
  size_t i = 0, k = 0;
  // Both lists ascend, so the smaller head cannot occur later in the other: {1, 4} and {2, 4} meet
  // after two advances.
  while (i < a.size() && k < b.size()) {
    if (a[i] == b[k]) return 1;
    if (a[i] < b[k]) ++i;
    else ++k;
  }
  return 0;
}

void unindex_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index) {
  for (const int g : places)
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) {
      const auto found = index.groups.find(t);
      // A text repeated in the group may have lost its entry at its first occurrence.
      if (found == index.groups.end()) continue;
      std::vector<int>& at = found->second;
      const auto place = std::lower_bound(at.begin(), at.end(), g);
      if (place != at.end() && *place == g) at.erase(place);
      if (at.empty()) index.groups.erase(found);
    }
}

void index_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index) {
  for (const int g : places)
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) {
      std::vector<int>& at = index.groups[t];
      const auto place = std::lower_bound(at.begin(), at.end(), g);
      if (place == at.end() || *place != g) at.insert(place, g);
    }
}
