// Free circuits (items that hung by one end and were taken out of the fold)
// and the tracing of a pseudo terminal back to the real terminal it stands for.
#pragma once
#include <cstdint>
#include <vector>

#include "diagram/core/record_places.h"
#include "solver/solver.h"

// Appends the free items from the last to the first.
void reverse_free_item_list(const std::vector<FreeItem>& free_items, std::vector<FreeItem>& free_circuits);

// For each free circuit in order, a copy of the prepared node group that holds
// the real terminal it hung from; entry i belongs to free circuit i+1 (an
// empty entry when the terminal leads to no group).
void collect_free_circuit_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups);
// The same, adding to `steps` what it read: each record traced through, each
// text of the groups it read and of the entries it copied.
void collect_free_circuit_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups, uint64_t& steps);

// Whether some group holds exactly one terminal and it is an end of 拟电源1.
bool has_open_source_end(const NodeGroupList& node_groups);

// The terminal of a real component that a terminal of the fold stands for;
// the empty text when it cannot be traced. Texts that do not begin with
// 拟组件 come back unchanged.
std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table);
// The same, the records found through the table's first places
// (first_record_places), for many terminals of one table: made at the first
// record looked up when first_places is empty, and kept there for the next.
std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table,
                                    RecordPlaces& first_places);
// The same, adding to `steps` the records it traced through.
std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table,
                                    RecordPlaces& first_places, uint64_t& steps);
