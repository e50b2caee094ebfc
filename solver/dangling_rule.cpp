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

namespace {
// The terminal of group g that goes with its item's other end, alone there
// and not the source's: -1 for none.
int lone_terminal(WorkingSet& ws, size_t g) {
  const int mode = ws.mode();
  if (mode == 4 || !ws.live(g) || ws.terms(g).size() != 1) return -1;
  const int t = ws.terms(g)[0];
  return lone_terminal_is_protected(ws.text(t), mode) ? -1 : t;
}

// The items with one end held and the other not, in order of their first
// terminal in the groups, as collect_component_names lists them.
void order_by_first_terminal(WorkingSet& ws, std::vector<int>& dangling) {
  std::vector<char> wanted;
  for (int item : dangling) {
    if (wanted.size() <= static_cast<size_t>(item)) wanted.resize(static_cast<size_t>(item) + 1, 0);
    wanted[static_cast<size_t>(item)] = 1;
  }
  dangling.clear();
  for (size_t g = 0; g < ws.group_slots(); ++g) {
    if (!ws.live(g)) continue;
    for (int t : ws.terms(g)) {
      if (ws.text(t).size() <= 2) continue;
      const size_t item = static_cast<size_t>(ws.item(t));
      if (item >= wanted.size() || !wanted[item]) continue;
      wanted[item] = 0;
      dangling.push_back(static_cast<int>(item));
    }
  }
}
}  // namespace

// A rule that folds one chain per pass runs this after every pass, so it
// looks only at what changed since it last ran: a group alone with one
// terminal or left empty has changed, and an item with one end held has had
// an end taken or let go.
int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items) {
  const int mode = ws.mode();
  const int gone[2] = {-1, -1};
  int result = 0;
  for (size_t g = ws.next_may_dangle(0); g < ws.group_slots(); g = ws.next_may_dangle(g + 1)) {
    const int t = lone_terminal(ws, g);
    if (t < 0) continue;
    const int olds[2] = {t, ws.opposite(t)};
    ws.rewrite_all(olds, gone, 2);
    result = 1;
  }

  std::vector<int> changed, dangling;
  ws.take_held_changes(changed);
  std::vector<char> seen;
  const char* guarded = protected_item_name(mode);
  Terminals& terminals = ws.terminals();
  for (int t : changed) {
    if (ws.text(t).size() <= 2) continue;
    const int item = ws.item(t);
    const int up = terminals.up_of(item), down = terminals.down_of(item);
    if (t != up && t != down) continue;
    if (seen.size() <= static_cast<size_t>(item)) seen.resize(terminals.size(), 0);
    if (seen[static_cast<size_t>(item)]) continue;
    seen[static_cast<size_t>(item)] = 1;
    if (guarded && ws.text(item) == guarded) continue;
    if (ws.held(up) != ws.held(down)) dangling.push_back(item);
  }
  if (dangling.size() > 1) order_by_first_terminal(ws, dangling);
  for (int item : dangling) {
    const int up = terminals.up_of(item), down = terminals.down_of(item);
    const bool has_up = ws.held(up);
    if (mode == 4 && free_items)
      free_items->push_back(FreeItem{ws.text(has_up ? up : down), component_layout_width(ws.text(item), pseudo_table),
                                     component_layout_height(ws.text(item), pseudo_table)});
    const int olds[2] = {up, down};
    ws.rewrite_all(olds, gone, 2);
    result = 1;
  }

  if (ws.drop_empty()) result = 1;
  // A group left alone with one terminal before the one looked at last is
  // looked at next time; every other changed group has been seen.
  for (size_t g = ws.next_may_dangle(0); g < ws.group_slots(); g = ws.next_may_dangle(g + 1))
    if (lone_terminal(ws, g) < 0) ws.dangle_checked(g);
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
