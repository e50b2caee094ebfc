#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/symbols.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_self_loop_component(node_groups, pseudo_table, pseudo_count, kept);
}

namespace {

// The shorted items in the order of their first terminals, as
// collect_component_names meets them: the groups read from the first until
// each item's first terminal is met. An item's first terminal is one of its
// name and an end mark: the terminals of a length no item asks for are
// passed over, the others looked up by the name before the mark.
TextArray in_order_of_the_groups(TextArray& shorted, const NodeGroupList& node_groups, const TerminalIndex& index) {
  const size_t mark = std::string(kEndUp).size();
  std::unordered_map<std::string_view, size_t> waiting;  // item -> its place in shorted
  std::vector<char> length_asked;
  for (size_t k = 0; k < shorted.size(); ++k) {
    waiting.emplace(shorted[k], k);
    if (length_asked.size() <= shorted[k].size()) length_asked.resize(shorted[k].size() + 1, 0);
    length_asked[shorted[k].size()] = 1;
  }
  TextArray items;
  for (const NodeGroup& g : node_groups) {
    if (waiting.empty()) break;
    note_texts_read(index, g.terminals.size());
    for (const std::string& t : g.terminals) {
      if (waiting.empty()) break;
      if (t.size() <= mark || t.size() - mark >= length_asked.size() || !length_asked[t.size() - mark]) continue;
      const auto found = waiting.find(std::string_view(t).substr(0, t.size() - mark));
      if (found == waiting.end()) continue;
      items.push_back(std::move(shorted[found->second]));
      waiting.erase(found);
    }
  }
  return items;
}

}  // namespace

bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept) {
  return reduce_self_loop_component(node_groups, pseudo_table, pseudo_count, kept, nullptr);
}

bool reduce_self_loop_component(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept, const TextArray* candidates) {
  int result = 0;
  PseudoComponent record = make_working_record();
  // Taken once: records made by this call are not looked at again. Only the
  // items whose two ends share a group fold, in the order of the items'
  // first terminals (as collect_component_names lists them); a fold renames
  // only its own item's ends.
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  TextArray shorted;
  if (candidates) {
    for (const std::string& item : *candidates)
      if (item != kPseudoSourceItem && texts_meet(index, item + kEndUp, item + kEndDown)) shorted.push_back(item);
  } else {
    const size_t mark = std::string(kEndUp).size();
    note_texts_read(index, index.groups.size());
    for (auto& [text, at] : index.groups) {
      if (text.size() <= mark || text.compare(text.size() - mark, mark, kEndUp) != 0) continue;
      at.catch_up(index.dropped, index.dropped_before);
      std::string item = text.substr(0, text.size() - mark);
      if (!at.empty() && places_meet(at, groups_holding(index, item + kEndDown))) shorted.push_back(std::move(item));
    }
  }
  if (shorted.empty()) {
    keep_terminal_index(kept, node_groups, false);
    return 0;
  }
  // A few items given are put in order where they stand, by the fold's
  // hints; else the groups are read until each is met.
  TextArray items;
  if (candidates && kept.hints) {
    items = std::move(shorted);
    kept.hints->order_as_named(items);
  } else {
    items = in_order_of_the_groups(shorted, node_groups, index);
  }
  std::vector<int> places;
  // The folds read only the index: a node of many shorted items (a bank with
  // each slider on the end its coil is led to) is rewritten by place, each
  // fold costing its own terminals rather than the node.
  LargeGroupRewrites large(node_groups, index);
  for (const std::string& item : items) {
    if (item == kPseudoSourceItem) continue;
    const std::string up = item + kEndUp;
    const std::string down = item + kEndDown;
    if (!texts_meet(index, up, down)) continue;
    record.name = next_pseudo_name(pseudo_count);
    record.width = component_layout_width(item, pseudo_table) + 0.25;
    record.height = component_layout_height(item, pseudo_table) + 0.125;
    record.members[0] = up;
    record.type_symbol = kTypeAt;
    pseudo_table.push_back(record);
    const TerminalPairs pairs = {{up, record.name + kEndUp}, {down, ""}};
    rewrite_indexed_groups(node_groups, pairs, nullptr, index, places, &large);
    result = 1;
  }
  large.close();
  keep_terminal_index(kept, node_groups, result);
  return result;
}
