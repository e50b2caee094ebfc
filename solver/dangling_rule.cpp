// Dangling rule: items with an end that leads nowhere are removed.
#include "solver/internal.h"
#include "solver/working_set.h"

namespace {
bool lone_terminal_is_protected(const std::string& t, int mode) {
  if (mode == 1) return begins_with(t, "电源1");
  if (mode == 2) return begins_with(t, "多用表");
  return false;
}

const char* protected_item_name(int mode) {
  switch (mode) {
    case 1: return "电源1";
    case 2: return "多用表1";
    case 4: return "拟电源1";
    default: return nullptr;
  }
}
}  // namespace

int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items) {
  const int mode = ws.mode();
  const int gone[2] = {-1, -1};
  int result = 0;
  if (mode != 4) {
    for (size_t g = 0; g < ws.group_slots(); ++g) {
      if (!ws.live(g) || ws.terms(g).size() != 1) continue;
      const int t = ws.terms(g)[0];
      if (lone_terminal_is_protected(ws.text(t), mode)) continue;
      const int olds[2] = {t, ws.opposite(t)};
      ws.rewrite_all(olds, gone, 2);
      result = 1;
    }
  }

  // The items in order of their first terminal, as collect_component_names.
  std::vector<int> items;
  std::vector<char> listed;
  for (size_t g = 0; g < ws.group_slots(); ++g) {
    if (!ws.live(g)) continue;
    for (int t : ws.terms(g)) {
      if (ws.text(t).size() <= 2) continue;
      const size_t item = static_cast<size_t>(ws.item(t));
      if (listed.size() <= item) listed.resize(item + 1, 0);
      if (listed[item]) continue;
      listed[item] = 1;
      items.push_back(static_cast<int>(item));
    }
  }
  const char* guarded = protected_item_name(mode);
  for (int item : items) {
    if (guarded && ws.text(item) == guarded) continue;
    const int up = ws.terminals().up_of(item), down = ws.terminals().down_of(item);
    const bool has_up = ws.held(up), has_down = ws.held(down);
    if (has_up == has_down) continue;
    if (mode == 4 && free_items)
      free_items->push_back(FreeItem{ws.text(has_up ? up : down), component_layout_width(ws.text(item), pseudo_table),
                                     component_layout_height(ws.text(item), pseudo_table)});
    const int olds[2] = {up, down};
    ws.rewrite_all(olds, gone, 2);
    result = 1;
  }

  if (ws.drop_empty()) result = 1;
  return result;
}

int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter, PseudoTable& pseudo_table,
                               int& pseudo_count, std::vector<FreeItem>* free_items) {
  KeptWorkingSets kept;
  return reduce_dangling_components(node_groups, mode, include_multimeter, pseudo_table, pseudo_count, free_items,
                                    kept);
}

int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter, PseudoTable& pseudo_table,
                               int& pseudo_count, std::vector<FreeItem>* free_items, KeptWorkingSets& kept) {
  (void)pseudo_count;
  WorkingSet& ws = kept_working_set(kept, node_groups, mode, include_multimeter);
  const int result = fold_dangling(ws, pseudo_table, free_items);
  if (result) ws.store(node_groups);
  return result;
}
