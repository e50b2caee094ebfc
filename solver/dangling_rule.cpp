// Dangling rule: items with an end that leads nowhere are removed.
#include <algorithm>
#include <functional>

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

// The terminal of group g alone there, which goes with its item's other
// end: -1 for none (or the source's).
inline int lone_terminal(WorkingSet& ws, size_t g) {
  const int mode = ws.mode();
  if (mode == 4 || !ws.live(g) || ws.terms(g).size() != 1) return -1;
  const int t = ws.terms(g)[0];
  return lone_terminal_is_protected(ws.text(t), mode) ? -1 : t;
}

void remove_lone_terminal(WorkingSet& ws, int t) {
  const int olds[2] = {t, ws.opposite(t)}, gone[2] = {-1, -1};
  ws.rewrite_all(olds, gone, 2);
}

// Whether the item has one end held and the other not (the source's never
// counts), with the ids of its two ends.
inline bool is_dangling(WorkingSet& ws, int item, const char* guarded, int& up, int& down) {
  if (guarded && ws.text(item) == guarded) return false;
  up = ws.terminals().up_of(item);
  down = ws.terminals().down_of(item);
  return ws.held(up) != ws.held(down);
}

void remove_item(WorkingSet& ws, int item, int up, int down, PseudoTable& pseudo_table,
                 std::vector<FreeItem>* free_items) {
  if (ws.mode() == 4 && free_items)
    free_items->push_back(FreeItem{ws.text(ws.held(up) ? up : down),
                                   component_layout_width(ws.text(item), pseudo_table),
                                   component_layout_height(ws.text(item), pseudo_table)});
  const int olds[2] = {up, down}, gone[2] = {-1, -1};
  ws.rewrite_all(olds, gone, 2);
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

// The first run on a generation looks at everything. Later runs look at the
// groups that changed since (with the groups added since, and those left
// alone with one terminal last time before the last group looked at) in
// order, each group changed meanwhile after the one being looked at joining
// the run, as in a run over every group; and at the items whose ends were
// taken or let go since, the only ones that can have come to have one end
// held (the last run left none such but the source's).
int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items,
                  DanglingWatch& watch) {
  if (!watch.started || watch.generation != ws.generation()) {
    for (size_t g = 0; g < ws.group_slots(); ++g)
      if (ws.live(g)) watch.texts_read += 2 * ws.terms(g).size();
    const int result = fold_dangling(ws, pseudo_table, free_items);
    watch.started = true;
    watch.generation = ws.generation();
    watch.groups = ws.group_slots();
    watch.again.clear();
    for (size_t g = 0; g < ws.group_slots(); ++g)
      if (lone_terminal(ws, g) >= 0) watch.again.push_back(g);
    watch.read = ws.changes_noted();
    return result;
  }
  if (watch.marks.size() < ws.group_slots()) watch.marks.resize(ws.group_slots(), 0);
  const unsigned stamp = ++watch.stamp;
  std::vector<size_t> heap;  // groups to look at in this run, the least first
  std::vector<int> terminals;
  auto consider = [&](size_t g) {
    if (g >= watch.marks.size()) watch.marks.resize(ws.group_slots(), 0);
    if (watch.marks[g] == stamp) return;
    watch.marks[g] = stamp;
    heap.push_back(g);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
  };
  size_t read = ws.change_index(watch.read);
  std::vector<size_t> later;  // groups changed during the run before the one looked at
  auto read_changes = [&](size_t current) {
    const std::vector<WorkingSet::Change>& changes = ws.changes();
    for (; read < changes.size(); ++read) {
      ++watch.texts_read;
      terminals.push_back(changes[read].terminal);
      const size_t g = changes[read].group;
      if (g > current || current == WorkingSet::kNowhere) consider(g);
      else later.push_back(g);
    }
  };
  for (size_t g : watch.again) consider(g);
  for (size_t g = watch.groups; g < ws.group_slots(); ++g) consider(g);
  read_changes(WorkingSet::kNowhere);

  int result = 0;
  std::vector<size_t> looked;
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    const size_t g = heap.back();
    heap.pop_back();
    looked.push_back(g);
    ++watch.texts_read;
    const int t = lone_terminal(ws, g);
    if (t < 0) continue;
    remove_lone_terminal(ws, t);
    result = 1;
    read_changes(g);
  }

  // The items whose up or down end was taken or let go, once each.
  std::vector<int> items;
  std::vector<char>& met = watch.items;
  Terminals& names = ws.terminals();
  for (int t : terminals) {
    if (ws.text(t).size() <= 2) continue;
    const int item = names.item(t);
    if (t != names.up_of(item) && t != names.down_of(item)) continue;
    if (met.size() <= static_cast<size_t>(item)) met.resize(names.size(), 0);
    if (met[static_cast<size_t>(item)]) continue;
    met[static_cast<size_t>(item)] = 1;
    items.push_back(item);
  }
  const char* guarded = protected_item_name(ws.mode());
  size_t kept = 0;
  watch.texts_read += items.size();
  for (int item : items) {
    met[static_cast<size_t>(item)] = 0;
    int up = 0, down = 0;
    if (is_dangling(ws, item, guarded, up, down)) items[kept++] = item;
  }
  items.resize(kept);
  // Several: in order of their first terminal, as the first run takes them.
  if (items.size() > 1) {
    for (int item : items) met[static_cast<size_t>(item)] = 1;
    items.clear();
    for (size_t g = 0; g < ws.group_slots() && items.size() < kept; ++g) {
      if (!ws.live(g)) continue;
      watch.texts_read += 1 + ws.terms(g).size();
      for (int t : ws.terms(g)) {
        if (ws.text(t).size() <= 2) continue;
        const size_t item = static_cast<size_t>(ws.item(t));
        if (item >= met.size() || !met[item]) continue;
        met[item] = 0;
        items.push_back(static_cast<int>(item));
      }
    }
  }
  for (int item : items) {
    remove_item(ws, item, names.up_of(item), names.down_of(item), pseudo_table, free_items);
    result = 1;
  }
  // What the removals changed is looked at again next time.
  const std::vector<WorkingSet::Change>& changes = ws.changes();
  for (; read < changes.size(); ++read) later.push_back(changes[read].group);

  // A group is empty only when a change made it so, or new.
  int dropped = 0;
  auto drop_if_empty = [&](size_t g) {
    if (!ws.live(g) || !ws.terms(g).empty()) return;
    ws.drop(g);
    dropped = 1;
  };
  for (size_t g : looked) drop_if_empty(g);
  for (size_t g : later) drop_if_empty(g);
  if (dropped) result = 1;

  watch.again.clear();
  for (size_t g : later)
    if (lone_terminal(ws, g) >= 0) watch.again.push_back(g);
  watch.groups = ws.group_slots();
  watch.read = ws.changes_noted();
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
