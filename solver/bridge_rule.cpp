// Bridge rule: five items around four node groups of three terminals become "#".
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

// Tests one ordered tuple of items against the three-node groups.
bool tuple_is_bridge(const std::vector<const NodeGroup*>& three_node, const std::string* roles,
                     int mode, Bridge& bridge) {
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

// Nested search over ordered five-tuples: middle outermost, then arms 1 to 4.
// The first tuple in that order that forms a bridge decides the fold, so the
// search only skips tuples that cannot meet the conditions (an item placed
// where no three-node group can hold it); the full test decides the rest.
bool find_bridge(const NodeGroupList& groups, const TextArray& items, int mode,
                 std::string* roles, Bridge& bridge) {
  std::vector<const NodeGroup*> three_node;
  for (const NodeGroup& g : groups)
    if (g.terminals.size() == 3) three_node.push_back(&g);
  const size_t n = items.size(), ng = three_node.size();
  // touch[c * ng + g]: item c has an arm terminal in group g; up/down: the
  // group holds c + "∧" / c + "∨".
  std::vector<char> touch(n * ng, 0), up(n * ng, 0), down(n * ng, 0);
  for (size_t c = 0; c < n; ++c) {
    const std::string item_up = items[c] + "∧", item_down = items[c] + "∨";
    for (size_t g = 0; g < ng; ++g)
      for (const std::string& t : three_node[g]->terminals) {
        if (t == item_up) up[c * ng + g] = 1;
        if (t == item_down) down[c * ng + g] = 1;
        if (mode == 4 && is_three_terminal_end(t)) continue;
        if (component_of_terminal(t) == items[c]) touch[c * ng + g] = 1;
      }
  }
  auto some_group = [&](auto&& holds) {
    for (size_t g = 0; g < ng; ++g)
      if (holds(g)) return true;
    return false;
  };
  size_t u[5];
  auto possible = [&](int depth) {
    const size_t m = u[0] * ng;
    switch (depth) {
      case 0:
        return some_group([&](size_t g) { return up[m + g]; }) &&
               some_group([&](size_t g) { return down[m + g]; });
      case 1: return some_group([&](size_t g) { return up[m + g] && touch[u[1] * ng + g]; });
      case 2:
        return some_group([&](size_t g) {
          return up[m + g] && touch[u[1] * ng + g] && touch[u[2] * ng + g];
        });
      case 3:
        return some_group([&](size_t g) { return down[m + g] && touch[u[3] * ng + g]; }) &&
               some_group([&](size_t g) { return touch[u[1] * ng + g] && touch[u[3] * ng + g]; });
      default: return true;
    }
  };
  const std::string guarded = protected_item(mode);
  auto search = [&](auto&& self, int depth) -> bool {
    if (depth == 5) return tuple_is_bridge(three_node, roles, mode, bridge);
    for (size_t c = 0; c < n; ++c) {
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

int reduce_bridge(NodeGroupList& node_groups, int mode, int include_multimeter,
                  const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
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
      record.equivalent_resistance =
          equivalent_resistance(components, pseudo_table, record.members, kTypeBridge);
    if (mode == 4) {
      auto w = [&](const std::string& item) { return component_layout_width(item, pseudo_table); };
      auto h = [&](const std::string& item) { return component_layout_height(item, pseudo_table); };
      record.width = max_of_two_reals(w(roles[1]), w(roles[3])) + w(middle) +
                     max_of_two_reals(w(roles[2]), w(roles[4])) + 1;
      const double upper = max_of_two_reals(h(roles[1]), h(roles[2]));
      const double lower = max_of_two_reals(h(roles[3]), h(roles[4]));
      const double s = upper + lower;
      if (s / 2 - (h(middle) + 1) < -kTolerance)
        record.height = upper / 2 + h(middle) + lower / 2 + 1;
      else
        record.height = s;
    }
    pseudo_table.push_back(std::move(record));

    for (NodeGroup& g : node_groups) {
      replace_terminals_in_node_group(g, opposite_terminal(b.k), name + "∧", opposite_terminal(b.l),
                                      name + "∨", b.k, "", b.l, "", middle + "∧", "");
      replace_terminals_in_node_group(g, b.p, "", b.q, "", opposite_terminal(b.p), "",
                                      opposite_terminal(b.q), "", middle + "∨", "");
    }
    drop_empty_node_groups(node_groups);
    result = 1;
  }
}

int fold_bridge(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table,
                int& pseudo_count) {
  if (ws.live_count() < 4) return 0;
  NodeGroupList groups;
  ws.store(groups);
  const int result =
      reduce_bridge(groups, ws.mode(), ws.include_multimeter(), components, pseudo_table, pseudo_count);
  if (result) ws.load(groups);
  return result;
}
