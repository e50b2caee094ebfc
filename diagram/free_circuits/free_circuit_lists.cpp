#include "diagram/free_circuits/free_circuits.h"

#include <cstdint>
#include <unordered_map>

void reverse_free_item_list(const std::vector<FreeItem>& free_items, std::vector<FreeItem>& free_circuits) {
  free_circuits.insert(free_circuits.end(), free_items.rbegin(), free_items.rend());
}

bool has_open_source_end(const NodeGroupList& node_groups) {
  for (const NodeGroup& g : node_groups)
    if (g.terminals.size() == 1 && (g.terminals[0] == "拟电源1∧" || g.terminals[0] == "拟电源1∨")) return 1;
  return 0;
}

void collect_free_circuit_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups) {
  uint64_t steps = 0;
  collect_free_circuit_groups(free_circuits, prepared_node_groups, pseudo_table, attachment_groups, steps);
}

void collect_free_circuit_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups, uint64_t& steps) {
  // Entry i stays the entry of free circuit i: the first group that holds its
  // terminal; a terminal that leads to no group gets an empty entry, which
  // marks nothing. The groups are read once for all the terminals.
  if (free_circuits.empty()) return;
  std::unordered_map<std::string, int> first_group;
  std::vector<std::string> terminals;
  // A bit of each terminal looked for, from its length and last bytes: a text
  // whose bit is not among them is not looked for.
  uint64_t looked_for = 0;
  auto filter_bit = [](const std::string& t) {
    size_t h = t.size();
    if (t.size() >= 3)
      h = h * 31 + static_cast<unsigned char>(t[t.size() - 1]) * 7 + static_cast<unsigned char>(t[t.size() - 3]);
    return uint64_t{1} << (h & 63);
  };
  RecordPlaces first_places;  // made when a terminal to trace names a record
  for (const FreeItem& item : free_circuits) {
    terminals.push_back(resolve_pseudo_terminal(item.name, pseudo_table, first_places, steps));
    first_group.emplace(terminals.back(), -1);
    looked_for |= filter_bit(terminals.back());
  }
  size_t unfound = first_group.size();
  for (size_t g = 0; g < prepared_node_groups.size() && unfound > 0; ++g) {
    steps += prepared_node_groups[g].terminals.size();
    for (const std::string& t : prepared_node_groups[g].terminals) {
      if (!(looked_for & filter_bit(t))) continue;
      const auto found = first_group.find(t);
      if (found == first_group.end() || found->second >= 0) continue;
      found->second = static_cast<int>(g);
      --unfound;
    }
  }
  for (const std::string& t : terminals) {
    const int g = first_group[t];
    attachment_groups.push_back(g < 0 ? NodeGroup{} : prepared_node_groups[static_cast<size_t>(g)]);
    steps += 1 + attachment_groups.back().terminals.size();
  }
}
