// Bridge rule: five items around four node groups of three terminals become "#".
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

int drop_empty_node_groups(NodeGroupList& node_groups) {
  NodeGroupList kept;
  kept.reserve(node_groups.size());
  for (NodeGroup& g : node_groups)
    if (!g.terminals.empty()) kept.push_back(std::move(g));
  int dropped = kept.size() != node_groups.size();
  node_groups = std::move(kept);
  return dropped;
}

namespace {
const char* protected_item(int mode) {
  switch (mode) {
    case 1: return "电源1";
    case 2: return "多用表1";
    case 4: return "拟电源1";
    default: return "";
  }
}

struct Bridge {
  std::string k, l, p, q;  // arm 1 and arm 2 in T, arm 3 and arm 4 in M
};

// Tests one ordered tuple of items against the three-node groups (those
// where the middle's ends and arms 1 and 2 stand are enough: no other meets
// a condition).
bool tuple_is_bridge(const std::vector<const NodeGroup*>& three_node, const std::string* roles, int mode,
                     Bridge& bridge) {
  const std::string middle_up = roles[0] + "∧";
  const std::string middle_down = roles[0] + "∨";
  bool cond[4] = {false, false, false, false};
  for (const NodeGroup* g : three_node) {
    bool has_up = false, has_down = false;
    bool arm[5] = {false, false, false, false, false};
    const std::string* last[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    for (const std::string& t : g->terminals) {
      if (t == middle_up) has_up = true;
      if (t == middle_down) has_down = true;
      if (mode == 4 && is_three_terminal_end(t)) continue;
      const std::string item = component_of_terminal(t);
      for (int a = 1; a <= 4; ++a)
        if (item == roles[a]) {
          arm[a] = true;
          last[a] = &t;
        }
    }
    if (has_up && arm[1] && arm[2]) {
      cond[0] = true;
      bridge.k = *last[1];
      bridge.l = *last[2];
    }
    if (has_down && arm[3] && arm[4]) {
      cond[1] = true;
      bridge.p = *last[3];
      bridge.q = *last[4];
    }
    if (arm[1] && arm[3]) cond[2] = true;
    if (arm[2] && arm[4]) cond[3] = true;
  }
  return cond[0] && cond[1] && cond[2] && cond[3];
}

// A run of places (groups or items) in one of the flat lists below.
struct Places {
  const size_t* from;
  const size_t* to;
  const size_t* begin() const { return from; }
  const size_t* end() const { return to; }
  bool empty() const { return from == to; }
};

// Lists of groups, one per item, filled in group order (a group noted twice
// in a row for an item is noted once) and then cut into one flat list.
class FlatLists {
 public:
  explicit FlatLists(size_t items) : last_(items, kNone), from_(items + 1, 0) {}
  void note(size_t item, size_t group) {
    if (last_[item] == group) return;
    last_[item] = group;
    notes_.emplace_back(item, group);
    ++from_[item + 1];
  }
  // Puts each item's groups together, in the order noted.
  void cut() {
    for (size_t c = 1; c < from_.size(); ++c) from_[c] += from_[c - 1];
    places_.resize(notes_.size());
    std::vector<size_t> next(from_.begin(), from_.end() - 1);
    for (const auto& [item, group] : notes_) places_[next[item]++] = group;
    notes_.clear();
    notes_.shrink_to_fit();
  }
  Places operator[](size_t item) const { return {places_.data() + from_[item], places_.data() + from_[item + 1]}; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<size_t> last_;
  std::vector<size_t> from_;
  std::vector<std::pair<size_t, size_t>> notes_;
  std::vector<size_t> places_;
};

// Nested search over ordered five-tuples: middle outermost, then arms 1 to 4.
// The first tuple in that order that forms a bridge decides the fold, so the
// search only skips tuples that cannot meet the conditions (an item placed
// where no three-node group can hold it); the full test decides the rest.
// Each depth tries, in item order, only the items of the three-node groups
// that the middle's ends stand in: no other item can meet the conditions
// there.
bool find_bridge(const NodeGroupList& groups, const TextArray& items, int mode, std::string* roles, Bridge& bridge) {
  std::vector<const NodeGroup*> three_node;
  for (const NodeGroup& g : groups)
    if (g.terminals.size() == 3) three_node.push_back(&g);
  const size_t n = items.size(), ng = three_node.size();
  std::unordered_map<std::string_view, size_t> item_index;
  item_index.reserve(n);
  for (size_t c = 0; c < n; ++c) item_index.emplace(items[c], c);
  auto index_of = [&](std::string_view item) {
    const auto it = item_index.find(item);
    return it == item_index.end() ? n : it->second;
  };
  // Per item, in group order: the groups it has an arm terminal in (touch)
  // and the groups that hold its "∧" / "∨" end (up / down). Per group, the
  // items with an arm terminal in it. Each is one flat list cut at offsets,
  // so that a circuit of many items costs a few allocations, not several
  // per item.
  FlatLists touch(n), up(n), down(n);
  std::vector<size_t> group_items, group_items_from(1, 0);
  const std::string up_mark = kEndUp, down_mark = kEndDown;
  auto ends_with = [](const std::string& t, const std::string& mark) {
    return t.size() >= mark.size() && t.compare(t.size() - mark.size(), mark.size(), mark) == 0;
  };
  for (size_t g = 0; g < ng; ++g) {
    for (const std::string& t : three_node[g]->terminals) {
      for (const auto& [mark, list] : {std::pair{&up_mark, &up}, std::pair{&down_mark, &down}})
        if (ends_with(t, *mark)) {
          const size_t c = index_of(std::string_view(t).substr(0, t.size() - mark->size()));
          if (c < n) list->note(c, g);
        }
      if (mode == 4 && is_three_terminal_end(t)) continue;
      const size_t c = index_of(component_of_terminal(t));
      if (c == n) continue;
      touch.note(c, g);
      group_items.push_back(c);
    }
    group_items_from.push_back(group_items.size());
  }
  for (FlatLists* lists : {&touch, &up, &down}) lists->cut();
  auto items_in = [&](size_t g) {
    return Places{group_items.data() + group_items_from[g], group_items.data() + group_items_from[g + 1]};
  };
  auto touches = [&](size_t c, size_t g) {
    for (size_t h : touch[c])
      if (h == g) return true;
    return false;
  };
  size_t u[5];
  auto possible = [&](int depth) {
    switch (depth) {
      case 0: return !up[u[0]].empty() && !down[u[0]].empty();
      case 1:
        for (size_t g : up[u[0]])
          if (touches(u[1], g)) return true;
        return false;
      case 2:
        for (size_t g : up[u[0]])
          if (touches(u[1], g) && touches(u[2], g)) return true;
        return false;
      case 3: {
        bool below = false, shared = false;
        for (size_t g : down[u[0]]) below = below || touches(u[3], g);
        for (size_t g : touch[u[1]]) shared = shared || touches(u[3], g);
        return below && shared;
      }
      default: return true;
    }
  };
  // The items that may stand at a depth below the middle, in item order:
  // arms 1 and 2 in a group with the middle's ∧ end, arms 3 and 4 in one
  // with its ∨ end.
  std::vector<size_t> candidates[5];
  auto gather = [&](int depth) {
    std::vector<size_t>& list = candidates[depth];
    list.clear();
    for (size_t g : depth <= 2 ? up[u[0]] : down[u[0]]) {
      const Places items_here = items_in(g);
      list.insert(list.end(), items_here.begin(), items_here.end());
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  };
  // The groups a full tuple is tested against, in order.
  std::vector<size_t> places;
  std::vector<const NodeGroup*> tested;
  auto test_tuple = [&] {
    places.clear();
    for (const Places list : {up[u[0]], down[u[0]], touch[u[1]], touch[u[2]]})
      places.insert(places.end(), list.begin(), list.end());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    tested.clear();
    for (const size_t g : places) tested.push_back(three_node[g]);
    return tuple_is_bridge(tested, roles, mode, bridge);
  };
  const std::string guarded = protected_item(mode);
  auto search = [&](auto&& self, int depth) -> bool {
    if (depth == 5) return test_tuple();
    const size_t count = depth == 0 ? n : (gather(depth), candidates[depth].size());
    for (size_t k = 0; k < count; ++k) {
      const size_t c = depth == 0 ? k : candidates[depth][k];
      if (!guarded.empty() && items[c] == guarded) continue;
      bool taken = false;
      for (int d = 0; d < depth; ++d) taken = taken || u[d] == c;
      if (taken) continue;
      u[depth] = c;
      if (!possible(depth)) continue;
      roles[depth] = items[c];
      if (self(self, depth + 1)) return true;
    }
    return false;
  };
  return search(search, 0);
}
}  // namespace

int reduce_bridge(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                  PseudoTable& pseudo_table, int& pseudo_count) {
  (void)include_multimeter;
  int result = 0;
  for (;;) {
    if (node_groups.size() < 4) return result;
    TextArray items;
    collect_component_names(node_groups, items);
    std::string roles[5];  // middle, arm 1 .. arm 4
    Bridge b;
    if (!find_bridge(node_groups, items, mode, roles, b)) return result;

    const std::string& middle = roles[0];
    ++pseudo_count;
    const std::string name = "拟组件" + int_to_text(pseudo_count);
    PseudoComponent record;
    record.name = name;
    record.type_symbol = kTypeBridge;
    record.sides = {std::string()};
    record.members = {opposite_terminal(b.k), b.l, middle + "∧", opposite_terminal(b.p), b.q};
    if (mode == 1 || mode == 2)
      record.equivalent_resistance = equivalent_resistance(components, pseudo_table, record.members, kTypeBridge);
    if (mode == 4) {
      auto w = [&](const std::string& item) { return component_layout_width(item, pseudo_table); };
      auto h = [&](const std::string& item) { return component_layout_height(item, pseudo_table); };
      record.width =
          max_of_two_reals(w(roles[1]), w(roles[3])) + w(middle) + max_of_two_reals(w(roles[2]), w(roles[4])) + 1;
      const double upper = max_of_two_reals(h(roles[1]), h(roles[2]));
      const double lower = max_of_two_reals(h(roles[3]), h(roles[4]));
      const double s = upper + lower;
      if (s / 2 - (h(middle) + 1) < -kTolerance) record.height = upper / 2 + h(middle) + lower / 2 + 1;
      else record.height = s;
    }
    pseudo_table.push_back(std::move(record));

    // The texts of the rewrite are worked out once, not once per group.
    const std::string far_k = opposite_terminal(b.k), far_l = opposite_terminal(b.l);
    const std::string far_p = opposite_terminal(b.p), far_q = opposite_terminal(b.q);
    const std::string name_up = name + "∧", name_down = name + "∨";
    const std::string middle_up = middle + "∧", middle_down = middle + "∨";
    const std::string none;
    for (NodeGroup& g : node_groups) {
      replace_terminals_in_node_group(g, far_k, name_up, far_l, name_down, b.k, none, b.l, none, middle_up, none);
      replace_terminals_in_node_group(g, b.p, none, b.q, none, far_p, none, far_q, none, middle_down, none);
    }
    drop_empty_node_groups(node_groups);
    result = 1;
  }
}

int fold_bridge(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  if (ws.live_count() < 4) return 0;
  NodeGroupList groups;
  ws.store(groups);
  const int result = reduce_bridge(groups, ws.mode(), ws.include_multimeter(), components, pseudo_table, pseudo_count);
  if (result) ws.load(groups);
  return result;
}
