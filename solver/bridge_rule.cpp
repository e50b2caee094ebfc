// Bridge rule: five items around four node groups of three terminals become "#".
#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/internal.h"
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

// Whether the text's last two bytes are the mark's (an end mark is two).
bool ends_with_mark(const std::string& text, const char* mark) {
  return text.size() >= 2 && text.compare(text.size() - 2, 2, mark) == 0;
}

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
  for (size_t g = 0; g < ng; ++g) {
    for (const std::string& t : three_node[g]->terminals) {
      for (const auto& [mark, list] : {std::pair{kEndUp, &up}, std::pair{kEndDown, &down}})
        if (ends_with_mark(t, mark)) {
          const size_t c = index_of(std::string_view(t).substr(0, t.size() - 2));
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

// A bridge record's size in the diagram, from those of its middle and arms 1
// to 4 (`roles`): arms 1 and 3, the middle and arms 2 and 4 side by side;
// arms 1 and 2 above 3 and 4, pushed apart by the middle when its height and
// one more pass half of theirs.
void size_bridge(PseudoComponent& record, const std::string* roles, const PseudoTable& pseudo_table) {
  auto w = [&](int role) { return component_layout_width(roles[role], pseudo_table); };
  auto h = [&](int role) { return component_layout_height(roles[role], pseudo_table); };
  record.width = max_of_two_reals(w(1), w(3)) + w(0) + max_of_two_reals(w(2), w(4)) + 1;
  const double upper = max_of_two_reals(h(1), h(2));
  const double lower = max_of_two_reals(h(3), h(4));
  const double s = upper + lower;
  if (s / 2 - (h(0) + 1) < -kTolerance) record.height = upper / 2 + h(0) + lower / 2 + 1;
  else record.height = s;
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
    if (mode == 4) size_bridge(record, roles, pseudo_table);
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

namespace {
// Sorted, each once.
template <class T>
void sort_unique(std::vector<T>& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Whether two sorted lists share an element.
bool meet(const std::vector<size_t>& a, const std::vector<size_t>& b) {
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) return true;
    if (a[i] < b[j]) ++i;
    else ++j;
  }
  return false;
}

// A bridge found: its middle and the middle's ∧ and ∨ ends, and the
// terminals of arms 1 and 2 in the group of the ∧ end and of arms 3 and 4
// in that of the ∨ end.
struct Found {
  int middle = -1, up = -1, down = -1;
  int k = -1, l = -1, p = -1, q = -1;
};
}  // namespace

// The items that may be the middle of a bridge, each once, in the order
// reduce_bridge's search takes them (the order of their first terminals in
// the groups), and the search for one middle, which reads only the
// three-terminal groups its ends and its arms stand in. An item out of the
// set has no bridge until a group near it changes. An item's place in the
// order moves only when one of its terminals is taken or let go, and such
// an item leaves the set before any comparison is made.
struct BridgeWatch::Candidates {
  struct Order {
    Candidates* c;
    bool operator()(int a, int b) const { return c->before(a, b); }
  };
  WorkingSet* ws = nullptr;
  uint64_t* reads = nullptr;  // the watch's texts_read
  int guarded = -1;
  ListsByKey<int> item_terms;  // by item: the terminals of its name held at some time
  std::vector<char> indexed;   // by terminal: listed in item_terms
  std::set<int, Order> set{Order{this}};
  std::vector<std::set<int, Order>::iterator> where;  // by item, while in the set
  std::vector<char> in_set;                           // by item
  std::vector<size_t> emptied;                        // groups that may be live and empty
  // Scratch of a search and of the reading of the changes.
  std::vector<size_t> up, down, touch[3], tested, changed;
  std::vector<int> upper, lower, moved;

  void start(WorkingSet& set_of_groups);
  void read_changes(BridgeWatch& watch);
  void index(int t) {
    const size_t k = static_cast<size_t>(t);
    if (indexed.size() <= k) indexed.resize(k + 1, 0);
    if (indexed[k]) return;
    indexed[k] = 1;
    item_terms.add(static_cast<size_t>(ws->item(t)), t);
  }
  // The search lists no item of an empty name (a terminal of two bytes).
  bool named(int item) const { return !ws->text(item).empty(); }
  // In the diagram an arm never stands by a three-terminal end.
  bool arm_end(int t) const { return ws->mode() != 4 || !ws->three_end(t); }
  // The terminals of group g, counted as read.
  GroupTerms read(size_t g) const {
    *reads += ws->terms(g).size();
    return ws->terms(g);
  }
  void add(int item) {
    const size_t k = static_cast<size_t>(item);
    if (item == guarded || !named(item) || (k < in_set.size() && in_set[k])) return;
    if (in_set.size() <= k) {
      in_set.resize(k + 1, 0);
      where.resize(k + 1);
    }
    where[k] = set.insert(item).first;
    in_set[k] = 1;
  }
  void remove(int item) {
    const size_t k = static_cast<size_t>(item);
    if (k >= in_set.size() || !in_set[k]) return;
    set.erase(where[k]);
    in_set[k] = 0;
  }
  // An item whose ∧ or ∨ end t is.
  void add_if_end(int t) {
    const std::string& text = ws->text(t);
    if (ends_with_mark(text, kEndUp) || ends_with_mark(text, kEndDown)) add(ws->item(t));
  }
  // The items whose ends stand in a three-terminal group that holds g or an
  // item with a terminal in g: those g can make or unmake a bridge for.
  void add_near(size_t g);
  size_t first_group(int item) const;
  bool before(int a, int b);
  bool is_three(size_t g) const { return ws->live(g) && ws->terms(g).size() == 3; }
  void three_holders(int t, std::vector<size_t>& out) const;
  void touched_by(int item, std::vector<size_t>& out);
  void items_in(const std::vector<size_t>& groups, std::vector<int>& out);
  bool find(int middle, Found& found);
  bool holds_bridge(int a1, int a2, int a3, int a4, Found& found);
};

BridgeWatch::BridgeWatch() = default;
BridgeWatch::BridgeWatch(BridgeWatch&&) noexcept = default;
BridgeWatch& BridgeWatch::operator=(BridgeWatch&&) noexcept = default;
BridgeWatch::~BridgeWatch() = default;

void BridgeWatch::Candidates::start(WorkingSet& set_of_groups) {
  ws = &set_of_groups;
  guarded = ws->id(protected_item(ws->mode()));
  item_terms = ListsByKey<int>();
  indexed.clear();
  set.clear();
  in_set.clear();
  emptied.clear();
  for (size_t g = 0; g < ws->group_slots(); ++g) {
    if (!ws->live(g)) continue;
    if (ws->terms(g).empty()) emptied.push_back(g);
    for (int t : read(g)) index(t);
  }
  for (size_t g = 0; g < ws->group_slots(); ++g)
    if (is_three(g))
      for (int t : read(g)) add_if_end(t);
}

void BridgeWatch::Candidates::read_changes(BridgeWatch& watch) {
  const std::vector<WorkingSet::Change>& changes = ws->changes();
  changed.clear();
  moved.clear();
  const size_t first = ws->change_index(watch.read);
  if (first < changes.size()) *reads += changes.size() - first;
  for (size_t k = first; k < changes.size(); ++k) {
    const WorkingSet::Change& c = changes[k];
    if (c.taken) index(c.terminal);
    else emptied.push_back(c.group);
    const int item = ws->item(c.terminal);
    if (static_cast<size_t>(item) < in_set.size() && in_set[static_cast<size_t>(item)]) {
      remove(item);
      moved.push_back(item);
    }
    changed.push_back(c.group);
  }
  watch.read = ws->changes_noted();
  for (int item : moved)
    if (first_group(item) != WorkingSet::kNowhere) add(item);
  sort_unique(changed);
  for (size_t g : changed)
    if (is_three(g)) add_near(g);
}

void BridgeWatch::Candidates::add_near(size_t g) {
  for (int t : read(g))
    item_terms.for_each(static_cast<size_t>(ws->item(t)), [&](int other) {
      ws->for_each_holder(other, [&](size_t h) {
        if (!is_three(h)) return;
        for (int end : read(h)) add_if_end(end);
      });
    });
}

size_t BridgeWatch::Candidates::first_group(int item) const {
  size_t first = WorkingSet::kNowhere;
  item_terms.for_each(static_cast<size_t>(item),
                      [&](int t) { ws->for_each_holder(t, [&](size_t g) { first = std::min(first, g); }); });
  return first;
}

// Whether a's first terminal comes before b's: by group, then by place in
// the group both stand in first (found at once for both, so that the
// places compare whatever the group's holes).
bool BridgeWatch::Candidates::before(int a, int b) {
  const size_t ga = first_group(a), gb = first_group(b);
  if (ga != gb) return ga < gb;
  int ts[8];
  int owners[8];
  int count = 0;
  bool fits = true;
  for (int item : {a, b})
    item_terms.for_each(static_cast<size_t>(item), [&](int t) {
      if (!ws->held_by(t, ga)) return;
      if (count == 8) fits = false;
      if (!fits) return;
      ts[count] = t;
      owners[count++] = item;
    });
  size_t places[8];
  if (fits && ws->find_once_each(ga, ts, count, places)) {
    size_t pa = WorkingSet::kNowhere, pb = WorkingSet::kNowhere;
    for (int k = 0; k < count; ++k) {
      size_t& p = owners[k] == a ? pa : pb;
      p = std::min(p, places[k]);
    }
    return pa < pb;
  }
  for (int t : read(ga)) {
    const int item = ws->item(t);
    if (item == a) return true;
    if (item == b) return false;
  }
  return false;
}

void BridgeWatch::Candidates::three_holders(int t, std::vector<size_t>& out) const {
  out.clear();
  if (t < 0) return;
  ws->for_each_holder(t, [&](size_t g) {
    if (is_three(g)) out.push_back(g);
  });
  sort_unique(out);
}

void BridgeWatch::Candidates::touched_by(int item, std::vector<size_t>& out) {
  out.clear();
  item_terms.for_each(static_cast<size_t>(item), [&](int t) {
    if (!arm_end(t)) return;
    ws->for_each_holder(t, [&](size_t g) {
      if (is_three(g)) out.push_back(g);
    });
  });
  sort_unique(out);
}

// The items with a terminal in the groups, each once, in the search's order.
void BridgeWatch::Candidates::items_in(const std::vector<size_t>& groups, std::vector<int>& out) {
  out.clear();
  for (size_t g : groups)
    for (int t : read(g))
      if (arm_end(t) && named(ws->item(t))) out.push_back(ws->item(t));
  sort_unique(out);
  std::sort(out.begin(), out.end(), [&](int a, int b) { return before(a, b); });
}

// reduce_bridge's search with the middle fixed: arms 1 and 2 among the items
// of the groups of its ∧ end, arms 3 and 4 among those of its ∨ end, each
// in the search's order, pruned as it prunes.
bool BridgeWatch::Candidates::find(int middle, Found& found) {
  if (middle == guarded) return false;
  const std::string& name = ws->text(middle);
  Terminals& terminals = ws->terminals();
  found.middle = middle;
  found.up = terminals.find(name + kEndUp);
  found.down = terminals.find(name + kEndDown);
  three_holders(found.up, up);
  three_holders(found.down, down);
  if (up.empty() || down.empty()) return false;
  items_in(up, upper);
  items_in(down, lower);
  for (int a1 : upper) {
    if (a1 == guarded || a1 == middle) continue;
    touched_by(a1, touch[0]);
    if (!meet(up, touch[0])) continue;
    for (int a2 : upper) {
      if (a2 == guarded || a2 == middle || a2 == a1) continue;
      touched_by(a2, touch[1]);
      bool shared = false;
      for (size_t g : up) {
        const bool by_a1 = std::binary_search(touch[0].begin(), touch[0].end(), g);
        shared = shared || (by_a1 && std::binary_search(touch[1].begin(), touch[1].end(), g));
      }
      if (!shared) continue;
      // The groups tested depend on arms 1 and 2 alone: made at the first
      // tuple of theirs that is tested.
      tested.clear();
      for (int a3 : lower) {
        if (a3 == guarded || a3 == middle || a3 == a1 || a3 == a2) continue;
        touched_by(a3, touch[2]);
        if (!meet(down, touch[2]) || !meet(touch[0], touch[2])) continue;
        for (int a4 : lower) {
          if (a4 == guarded || a4 == middle || a4 == a1 || a4 == a2 || a4 == a3) continue;
          if (holds_bridge(a1, a2, a3, a4, found)) return true;
        }
      }
    }
  }
  return false;
}

// tuple_is_bridge over the groups a tuple is tested against (up is never
// empty, so an empty list is one find has yet to make for arms 1 and 2),
// the middle and its ends those find noted in `found`.
bool BridgeWatch::Candidates::holds_bridge(int a1, int a2, int a3, int a4, Found& found) {
  if (tested.empty()) {
    tested = up;
    for (const std::vector<size_t>* list : {&down, &touch[0], &touch[1]})
      tested.insert(tested.end(), list->begin(), list->end());
    sort_unique(tested);
  }
  const int middle_up = found.up, middle_down = found.down;
  const int roles[5] = {found.middle, a1, a2, a3, a4};
  bool cond[4] = {false, false, false, false};
  for (size_t g : tested) {
    bool has_up = false, has_down = false;
    int last[5] = {-1, -1, -1, -1, -1};
    for (int t : read(g)) {
      if (t == middle_up) has_up = true;
      if (t == middle_down) has_down = true;
      if (!arm_end(t)) continue;
      const int item = ws->item(t);
      for (int a = 1; a <= 4; ++a)
        if (item == roles[a]) last[a] = t;
    }
    if (has_up && last[1] >= 0 && last[2] >= 0) {
      cond[0] = true;
      found.k = last[1];
      found.l = last[2];
    }
    if (has_down && last[3] >= 0 && last[4] >= 0) {
      cond[1] = true;
      found.p = last[3];
      found.q = last[4];
    }
    if (last[1] >= 0 && last[3] >= 0) cond[2] = true;
    if (last[2] >= 0 && last[4] >= 0) cond[3] = true;
  }
  return cond[0] && cond[1] && cond[2] && cond[3];
}

int fold_bridge(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count,
                BridgeWatch& watch) {
  if (ws.live_count() < 4) return 0;
  if (!watch.candidates) watch.candidates = std::make_unique<BridgeWatch::Candidates>();
  BridgeWatch::Candidates& c = *watch.candidates;
  c.reads = &watch.texts_read;
  if (!watch.started || watch.generation != ws.generation()) {
    c.start(ws);
    watch.started = true;
    watch.generation = ws.generation();
    watch.read = ws.changes_noted();
  } else {
    c.read_changes(watch);
  }
  Terminals& terminals = ws.terminals();
  int result = 0;
  for (;;) {
    if (ws.live_count() < 4) return result;
    Found b;
    bool any = false;
    while (!any && !c.set.empty()) {
      const int middle = *c.set.begin();
      c.remove(middle);
      any = c.find(middle, b);
    }
    if (!any) return result;

    ++pseudo_count;
    PseudoComponent record = ws.new_record();
    int named = 0, up = 0, down = 0;
    terminals.pseudo_name(pseudo_count, record.name, named, up, down);
    record.type_symbol = kTypeBridge;
    record.sides = {std::string()};
    const int middle_up = b.up, middle_down = b.down;
    const int far_k = ws.opposite(b.k), far_l = ws.opposite(b.l), far_p = ws.opposite(b.p), far_q = ws.opposite(b.q);
    const std::vector<int> members = {far_k, b.l, middle_up, far_p, b.q};
    record.members.clear();
    for (int m : members) record.members.push_back(ws.text(m));
    if (ws.mode() == 1 || ws.mode() == 2)
      record.equivalent_resistance = combine_resistances(kTypeBridge, members.size(), [&](size_t k) {
        return ws.resistance(components, pseudo_table, ws.item(members[k]));
      });
    if (ws.mode() == 4) {
      // Arms 1 to 4 are the items of k, l, p and q.
      const std::string roles[5] = {ws.text(b.middle), ws.text(ws.item(b.k)), ws.text(ws.item(b.l)),
                                    ws.text(ws.item(b.p)), ws.text(ws.item(b.q))};
      size_bridge(record, roles, pseudo_table);
    }
    pseudo_table.push_back(std::move(record));
    ws.record_added(pseudo_table, named, members);

    const int olds1[5] = {far_k, far_l, b.k, b.l, middle_up}, news1[5] = {up, down, -1, -1, -1};
    const int olds2[5] = {b.p, b.q, far_p, far_q, middle_down}, gone[5] = {-1, -1, -1, -1, -1};
    ws.rewrite_all(olds1, news1, 5);
    ws.rewrite_all(olds2, gone, 5);
    c.read_changes(watch);
    // As drop_empty_node_groups after the fold: the groups it emptied and
    // those empty before.
    for (size_t g : c.emptied)
      if (ws.live(g) && ws.terms(g).empty()) ws.drop(g);
    c.emptied.clear();
    result = 1;
  }
}
